// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark of suradnice-batch: a generated file of the six worked examples with accuracy
// on, 1 000 and 100 000 exercises, through the program on one thread. It reports the
// exercises per second and the peak memory of the program beside the core's own time
// per exercise (the solution and the accuracy step alone, and the whole Compute
// command), so that the cost of reading and writing shows. The one check: the peak
// memory does not grow with the file.
//
//   ctest -R tst_batch_bench -V
#include <QtTest>

#include <QDir>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "accuracy/accuracy.h"
#include "files/exercisefile.h"
#include "tasks/tasks.h"
#include "tools/batch/batch.h"

extern char** environ;

namespace {

struct Measured {
    int status = -1;
    double seconds = 0; ///< wall clock
    double cpu = 0;     ///< user and system
    long peakKiB = 0;   ///< the largest resident set
    qint64 lines = 0;   ///< on the standard output
};

/// The program on a file, its output into a file; its own resource use.
Measured runProgram(const QString& input, const QString& output) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const QByteArray out = output.toLocal8Bit();
    posix_spawn_file_actions_addopen(&actions, 1, out.constData(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    const QByteArray exe = SURADNICE_BATCH_EXE;
    const QByteArray file = input.toLocal8Bit();
    char* argv[] = {const_cast<char*>(exe.constData()), const_cast<char*>(file.constData()),
                    nullptr};
    Measured m;
    QElapsedTimer clock;
    clock.start();
    pid_t pid = 0;
    if (posix_spawn(&pid, exe.constData(), &actions, nullptr, argv, environ) != 0)
        qFatal("suradnice-batch does not start");
    int status = 0;
    rusage use{};
    wait4(pid, &status, 0, &use);
    m.seconds = double(clock.nsecsElapsed()) * 1e-9;
    posix_spawn_file_actions_destroy(&actions);
    m.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m.cpu = double(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
            double(use.ru_utime.tv_usec + use.ru_stime.tv_usec) * 1e-6;
    m.peakKiB = use.ru_maxrss;
    QFile result(output);
    if (result.open(QIODevice::ReadOnly))
        m.lines = result.readAll().count('\n');
    return m;
}

/// The six worked examples, one line each.
QList<QByteArray> examples() {
    QList<QByteArray> list;
    const QDir dir(qEnvironmentVariable("SURADNICE_SOURCE_DIR") + QStringLiteral("/examples"));
    for (const QString& name : dir.entryList({QStringLiteral("*.sur")})) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::ReadOnly))
            qFatal("no example %s", qPrintable(name));
        list << QJsonDocument(QJsonDocument::fromJson(f.readAll())["cvicenia"][0].toObject())
                    .toJson(QJsonDocument::Compact);
    }
    return list;
}

/// A file of `count` exercises: the examples in turn.
void generate(const QString& path, int count) {
    const QList<QByteArray> list = examples();
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    f.write(R"({"format": "suradnice-cvicenia", "version": 1, "cvicenia": [)"
            "\n");
    for (int i = 0; i < count; ++i) {
        f.write(list[i % list.size()]);
        f.write(i + 1 < count ? ",\n" : "\n");
    }
    f.write("]}\n");
}

} // namespace

class TestBatchBench : public QObject {
    Q_OBJECT

private slots:
    void throughputAndMemory();
};

void TestBatchBench::throughputAndMemory() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());

    // The core alone: the six examples parsed once, then the solution and the accuracy
    // step, and the whole Compute command, over and over.
    std::vector<exercise::Exercise> exercises;
    for (const QByteArray& e : examples())
        exercises.push_back(exercisefile::exerciseFromJson(e, 0, {}));
    QCOMPARE(exercises.size(), std::size_t(tasks::kTaskCount));
    std::vector<TaskState> parsed;
    for (const exercise::Exercise& e : exercises) {
        const batch::Computed c = batch::compute(e);
        QVERIFY(c.outcome.ok() && c.state.accuracyOn == 1);
        parsed.push_back(c.state);
    }
    constexpr int kCoreRuns = 200000;
    QElapsedTimer clock;
    clock.start();
    double sink = 0;
    for (int i = 0; i < kCoreRuns; ++i) {
        TaskState s = parsed[std::size_t(i) % parsed.size()];
        const tasks::Task& t = tasks::task(s.task);
        t.solve(s, nullptr);
        accuracyOf(s, t.network, nullptr);
        sink += s.mXY4;
    }
    const double solveMicros = double(clock.nsecsElapsed()) * 1e-3 / kCoreRuns;
    clock.restart();
    for (int i = 0; i < kCoreRuns; ++i)
        sink += batch::compute(exercises[std::size_t(i) % exercises.size()]).state.mXY4;
    const double commandMicros = double(clock.nsecsElapsed()) * 1e-3 / kCoreRuns;
    QVERIFY(sink > 0);
    qInfo("core: solution and accuracy %.2f µs per exercise; the Compute command with its "
          "text parsing and traces %.2f µs",
          solveMicros, commandMicros);

    long peak[2] = {0, 0};
    int k = 0;
    for (const int count : {1000, 100000}) {
        const QString input = dir.filePath(QStringLiteral("trieda%1.sur").arg(count));
        generate(input, count);
        const Measured m = runProgram(input, dir.filePath(QStringLiteral("vystup.txt")));
        QCOMPARE(m.status, 0);
        QCOMPARE(m.lines, qint64(count));
        peak[k++] = m.peakKiB;
        const double perExercise = m.cpu * 1e6 / count;
        qInfo("suradnice-batch, %6d exercises (%.1f MB): %.3f s wall, %.3f s CPU, %.0f "
              "exercises/s, %.2f µs per exercise = %.1f x the solution and accuracy, %.1f x "
              "the Compute command; peak memory %ld KiB",
              count, double(QFileInfo(input).size()) / 1e6, m.seconds, m.cpu, count / m.seconds,
              perExercise, perExercise / solveMicros, perExercise / commandMicros, m.peakKiB);
    }
    // Streaming: a hundred times the exercises, not a hundred times the memory.
    QVERIFY2(peak[1] < peak[0] + 4 * 1024,
             qPrintable(QStringLiteral("%1 KiB against %2 KiB").arg(peak[1]).arg(peak[0])));
}

QTEST_APPLESS_MAIN(TestBatchBench)
#include "tst_batch_bench.moc"
