// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a class's file of 10 000 and 100 000 exercises (the six worked examples in
// turn) in the window's document: read by its index with the first exercise parsed, beside
// the reference, the whole document parsed as the window read it before.
//
//   ctest -R tst_open_bench -V
#include <QtTest>

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include "files/exercisedocument.h"
#include "files/exercisefile.h"

namespace {

/// A file of `count` exercises: the examples in turn, one a line.
QString generate(const QTemporaryDir& dir, int count) {
    QList<QByteArray> list;
    const QDir examples(qEnvironmentVariable("SURADNICE_SOURCE_DIR") + QStringLiteral("/examples"));
    for (const QString& name : examples.entryList({QStringLiteral("*.sur")}))
        list << QJsonDocument(QJsonDocument::fromJson(
                                  exercisefile::readFile(examples.filePath(name)))["cvicenia"][0]
                                  .toObject())
                    .toJson(QJsonDocument::Compact);
    const QString path = dir.filePath(QStringLiteral("trieda%1.sur").arg(count));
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
    return path;
}

} // namespace

class TestOpenBench : public QObject {
    Q_OBJECT

private slots:
    void open_data();
    void open();

private:
    QTemporaryDir dir_;
};

void TestOpenBench::open_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("whole");
    QTest::addColumn<int>("count");
    for (const int count : {10000, 100000}) {
        const QString path = generate(dir_, count);
        QTest::addRow("%d exercises, the window's document", count) << path << false << count;
        QTest::addRow("%d exercises, the whole document parsed", count) << path << true << count;
    }
}

void TestOpenBench::open() {
    QFETCH(QString, path);
    QFETCH(bool, whole);
    QFETCH(int, count);
    std::size_t read = 0;
    QBENCHMARK {
        if (whole) {
            read = exercisefile::loadDocument(path).exercises.size();
        } else {
            exercisefile::ExerciseDocument document;
            document.load(path);
            read = document.exerciseCount();
        }
    }
    QCOMPARE(read, static_cast<std::size_t>(count));
}

QTEST_GUILESS_MAIN(TestOpenBench)
#include "tst_open_bench.moc"
