// SPDX-License-Identifier: GPL-3.0-or-later
// suradnice-batch: the window's results and messages for every exercise, the published
// figures, the three outputs, the exit statuses, standard input, and a long file with
// broken exercises in it.
#include <QtTest>

#include <QBuffer>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "core/numtext.h"
#include "fifo_support.h"
#include "files/exercisefile.h"
#include "gui/mainwindow_driver.h"
#include "tasks/tasks.h"
#include "teaching/protocol.h"
#include "tools/batch/batch.h"
#include "tools/batch/commandline.h"

namespace {

// Runs the batch calculator on exercise files built as JSON text and compares its output, error
// lines and exit status with the window, with worked figures and with direct library calls. A Run
// comes from runLibrary, which calls batch::run in this process on memory buffers, or from
// runProgram, which starts the built executable; a status of -1 marks a crash. Exercises are put
// together by point, value and element, wrapped by document and usually saved by TestBatch::write
// into a folder the tests share. initTestCase must set the decimal separator before anything is
// compared with the window.
struct Run {
    int status = -1;
    QByteArray out, err;
    QList<QByteArray> outLines() const { return lines(out); }
    QList<QByteArray> errLines() const { return lines(err); }
    static QList<QByteArray> lines(QByteArray text) {
        // Only the newline that ends the last line is dropped, so "a\nb\n" counts as two lines,
        // while an extra blank line at the end would still be counted and noticed.
        if (text.endsWith('\n'))
            text.chop(1);
        // split() on an empty array gives one empty entry, and silence would then count as one
        // line.
        return text.isEmpty() ? QList<QByteArray>() : text.split('\n');
    }
};

/// The library's run, with `input` as the standard input.
Run runLibrary(const batch::Options& options, const QByteArray& input = {}) {
    QBuffer in, out, err;
    // The data must be set before the buffer is opened, because QBuffer ignores setData() while it
    // is open.
    in.setData(input);
    in.open(QIODevice::ReadOnly);
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    Run r;
    // The status is the return value of the call, not that of a process, so these runs say nothing
    // about how the program itself parses its arguments.
    r.status = batch::run(options, in, out, err);
    r.out = out.data();
    r.err = err.data();
    return r;
}

Run runLibrary(const QStringList& files, batch::Format format = batch::Format::Text,
               char separator = '.') {
    // The other options keep the defaults of batch::Options, so no protocols or plans are asked
    // for by these runs.
    batch::Options o;
    o.files = files;
    o.format = format;
    o.separator = separator;
    return runLibrary(o);
}

/// The program itself.
Run runProgram(const QStringList& arguments, const QByteArray& input = {}) {
    QProcess p;
    // The path of the executable is a macro that the build has to define.
    p.start(QStringLiteral(SURADNICE_BATCH_EXE), arguments);
    // Without a limit of its own (ctest's bounds the test): under Wine on a loaded
    // machine a start can take longer than QProcess's 30 s.
    if (!p.waitForStarted(-1))
        qFatal("suradnice-batch does not start");
    // The input is written and the channel closed before the wait. A program that reads its
    // standard input waits for its end, and as the wait below has no limit, an open channel would
    // hang the test.
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(-1);
    Run r;
    // The exit code means nothing after a crash, so -1 is stored, a status that none of the tests
    // expects.
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

QString source(const QString& path) {
    // The root of the sources comes from the environment. Without the variable the path would
    // start at "/examples", and initTestCase would stop at the number of examples.
    return qEnvironmentVariable("SURADNICE_SOURCE_DIR") + QLatin1Char('/') + path;
}

// Full paths of the example exercises, in the name order that QDir uses by default.
QStringList examples() {
    QStringList files;
    for (const QString& name :
         QDir(source(QStringLiteral("examples"))).entryList({QStringLiteral("*.sur")}))
        files << source(QStringLiteral("examples/") + name);
    return files;
}

QByteArray document(const QList<QByteArray>& elements) {
    return R"({"format": "suradnice-cvicenia", "version": 1, "cvicenia": [)" +
           elements.join(",\n") + "]}\n";
}

/// An exercise of a task from "key": "text" pairs of its file form.
QByteArray element(const char* task, bool accuracy, const QByteArray& given,
                   const QByteArray& measured) {
    // `given` and `measured` are JSON already, lists joined with commas by the caller. The text
    // ends with the braces of the last value, of "merane" and of the exercise, "}}}", which
    // fullPrecisionOutputs looks for when it adds a key.
    return QByteArray(R"({"uloha": ")") + task + R"(", "presnost": )" +
           (accuracy ? "true" : "false") + R"(, "dane_body": [)" + given + R"(], "merane": {)" +
           measured + "}}";
}

// The file keeps numbers as the text that was typed, hence the quotes: point("0", "100") gives
// {"Y": "0", "X": "100", "mXY": "0"}.
QByteArray point(const char* y, const char* x, const char* m = "0") {
    return QByteArray(R"({"Y": ")") + y + R"(", "X": ")" + x + R"(", "mXY": ")" + m + R"("})";
}

// `text` goes in as raw JSON and needs its own quotes from the caller, while the mean error is
// quoted here. That lets a failing exercise put an object where a text belongs.
QByteArray value(const char* key, const QByteArray& text, const char* m = "0") {
    return QByteArray("\"") + key + R"(": {"hodnota": )" + text + R"(, "m": ")" + m + R"("})";
}

/// Exercises the window cannot compute, with what goes wrong.
QList<QPair<QString, QByteArray>> failingExercises() {
    // The order counts, because other tests take entries 0 and 1 by index. In entry 0 the radii
    // add up to 30 + 40 = 70 m while the centres are 100 m apart; in entry 1 both bearings are 50
    // gon. The fourth entry swaps its mean error for an object afterwards, since value() would
    // quote it. In the last one the rays do meet, at Y 0 and X 200, so only the accuracy fails.
    return {
        {"circles that do not meet",
         element("dlzky", false, point("0", "0") + ", " + point("0", "100"),
                 value("dlzka1", "\"30\"") + ", " + value("dlzka2", "\"40\""))},
        {"parallel bearings",
         element("smery", true, point("0", "0") + ", " + point("100", "0"),
                 value("smernik1", "\"50\"") + ", " + value("smernik2", "\"50\""))},
        {"a distance that is not a number",
         element("rajon", false, point("1000", "2000") + ", " + point("1250", "2300"),
                 value("dlzka", R"({"text": "12,5"})") + ", " + value("uhol", "\"85.4321\""))},
        {"a mean error that is not a number",
         element("rajon", true, point("1000", "2000") + ", " + point("1250", "2300"),
                 value("dlzka", "\"123.45\"", "1 cm") + ", " + value("uhol", "\"85.4321\""))
             .replace(R"("m": "1 cm")", R"("m": {"text": "1 cm"})")},
        {"zero pivot of the accuracy",
         element("smery", true, point("0", "0", "0.01") + ", " + point("100", "100", "0.01"),
                 value("smernik1", "\"0\"", "0.001") + ", " +
                     value("smernik2", "\"350\"", "0.001"))},
    };
}

/// The figures of the documented worked examples and accuracy cases: the exercise, the
/// text output after the label and the task, and Y, X per point to four decimals.
struct Figure {
    // Becomes the name of the data row in the tests that loop over the figures.
    const char* name;
    QByteArray exercise;
    // The tab-separated cells of each point in order: its number, Y, X and, with accuracy on, mXY,
    // the two half-axes and the rotation of the ellipse.
    QStringList shown;
    // Y and X in turn, so two numbers per point; Hansen's problem has four.
    QList<double> precise;
};

QList<Figure> figures() {
    QList<Figure> list;
    const QByteArray p12 = point("1000", "2000") + ", " + point("1300", "2050");
    // Worked through: the bearing from point 1 to point 2 is atan(250 / 300) = 44.2284 gon, and
    // adding 85.4321 gives 129.6605 gon. Over 123.45 m that is +110.29 in Y and -55.46 in X.
    list.append({"polar point",
                 element("rajon", false, point("1000", "2000") + ", " + point("1250", "2300"),
                         value("dlzka", "\"123.45\"") + ", " + value("uhol", "\"85.4321\"")),
                 QStringList{"4", "1110.29", "1944.54"}, QList<double>{1110.2921, 1944.5422}});
    // The target is Y 1150, X 2250. From point 1 it lies 150 m in Y and 250 m in X away, and
    // atan(0.6) is 34.4042 gon. Bearings rounded to four decimals bring it back only to X
    // 2249.9997.
    list.append(
        {"bearings",
         element("smery", false, p12,
                 value("smernik1", "\"34.4042\"") + ", " + value("smernik2", "\"359.0334\"")),
         QStringList{"4", "1150.00", "2250.00"}, QList<double>{1150.0000, 2249.9997}});
    // 159.0334 is 359.0334 - 200 gon, the same line seen the other way. The result must not
    // change, so a bearing counts as a line and not as a one-sided ray.
    list.append(
        {"opposite bearing",
         element("smery", false, p12,
                 value("smernik1", "\"34.4042\"") + ", " + value("smernik2", "\"159.0334\"")),
         QStringList{"4", "1150.00", "2250.00"}, QList<double>{1150.0000, 2249.9997}});
    // The same point again, by angles from the line between the given points. That line has a
    // bearing of 89.4863 gon, and 34.4042 - 89.4863 + 400 = 344.9179 gon.
    list.append({"angles",
                 element("uhly", false, p12,
                         value("uhol1", "\"344.9179\"") + ", " + value("uhol2", "\"69.5471\"")),
                 QStringList{"4", "1150.00", "2250.00"}, QList<double>{1150.0000, 2249.9997}});
    // The distances to the same target: √(150² + 250²) = 291.548 m and √(150² + 200²) = 250 m.
    list.append({"distances",
                 element("dlzky", false, p12,
                         value("dlzka1", "\"291.548\"") + ", " + value("dlzka2", "\"250\"")),
                 QStringList{"4", "1150.00", "2250.00"}, QList<double>{1150.0004, 2250.0003}});
    // The circles are the ones above, but the given points have changed places, and the other
    // intersection comes out. The order of the points decides on which side of their line the new
    // point lies.
    list.append({"distances, points exchanged",
                 element("dlzky", false, point("1300", "2050") + ", " + point("1000", "2000"),
                         value("dlzka1", "\"250\"") + ", " + value("dlzka2", "\"291.548\"")),
                 QStringList{"4", "1222.97", "1812.16"}, QList<double>{1222.9734, 1812.1620}});
    // The new point is Y 1150, X 1700. The bearings from it to the three given points are
    // 370.4833, 25.7762 and 79.5167 gon, and their differences are the two angles.
    list.append({"resection",
                 element("nazad", false, p12 + ", " + point("1450", "1800"),
                         value("uhol1", "\"55.2929\"") + ", " + value("uhol2", "\"53.7405\"")),
                 QStringList{"4", "1150.00", "1700.00"}, QList<double>{1150.0002, 1699.9997}});
    // The one task here with two new points, so `shown` carries on with the number and coordinates
    // of point 5 after those of point 4.
    list.append(
        {"Hansen",
         element("hansen", false, p12,
                 value("alfa1", "\"102.0529\"") + ", " + value("alfa2", "\"52.0529\"") + ", " +
                     value("beta1", "\"54.3835\"") + ", " + value("beta2", "\"107.9167\"")),
         QStringList{"4", "1350.00", "1750.00", "5", "1100.00", "1700.00"},
         QList<double>{1350.0004, 1750.0006, 1100.0006, 1700.0002}});

    // The accuracy figures: mXY as the window shows it, the ellipse to four decimals.
    list.append(
        {"polar point, measurement errors only",
         element("rajon", true, point("1000", "2000") + ", " + point("1350", "2600"),
                 value("dlzka", "\"250\"", "0.01") + ", " + value("uhol", "\"137.25\"", "0.002")),
         QStringList{"4", "1110.45", "1775.72", "0.0090", "0.0100", "0.0079", "170.8683"},
         QList<double>{1110.4491, 1775.7212}});
    // The figure of the entry above with mean errors on the given points: the position stays and
    // mXY grows from 0.0090 to 0.0254. The cells can be checked against each other, as mXY is
    // √((A² + B²) / 2): 0.0289 and 0.0214 give 0.0254.
    list.append(
        {"polar point, with the given points' errors",
         element("rajon", true,
                 point("1000", "2000", "0.02") + ", " + point("1350", "2600", "0.03"),
                 value("dlzka", "\"250\"", "0.01") + ", " + value("uhol", "\"137.25\"", "0.002")),
         QStringList{"4", "1110.45", "1775.72", "0.0254", "0.0289", "0.0214", "92.9246"},
         QList<double>{1110.4491, 1775.7212}});
    list.append(
        {"angles with accuracy",
         element("uhly", true, point("1000", "2000", "0.02") + ", " + point("1350", "2600", "0.03"),
                 value("uhol1", "\"63.2\"", "0.002") + ", " + value("uhol2", "\"341.7\"", "0.003")),
         QStringList{"4", "1583.11", "2029.17", "0.0402", "0.0443", "0.0356", "107.8625"},
         QList<double>{1583.1101, 2029.1673}});
    list.append(
        {"distances with accuracy",
         element("dlzky", true,
                 point("1000", "2000", "0.02") + ", " + point("1350", "2600", "0.03"),
                 value("dlzka1", "\"600\"", "0.01") + ", " + value("dlzka2", "\"450\"", "0.015")),
         QStringList{"4", "900.08", "2591.62", "0.0288", "0.0342", "0.0222", "82.2592"},
         QList<double>{900.0780, 2591.6212}});
    // An ellipse that can be worked out by hand. The error of the distance, 0.01 m, lies along the
    // ray and is the larger half-axis, so the rotation equals the bearing of 50 gon. Across the
    // ray 0.001 gon over 100 m makes 100 · 0.001 · π / 200 = 0.0016 m.
    list.append(
        {"polar point at 50 gon",
         element("rajon", true, point("0", "0") + ", " + point("0", "100"),
                 value("dlzka", "\"100\"", "0.01") + ", " + value("uhol", "\"50\"", "0.001")),
         QStringList{"4", "70.71", "70.71", "0.0072", "0.0100", "0.0016", "50.0000"},
         QList<double>{70.7107, 70.7107}});
    return list;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration, initTestCase first, and calls
// a slot ending in _data to supply the rows of the test it is named after.
class TestBatch : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void windowsResultsAndMessages_data();
    void windowsResultsAndMessages();
    void publishedFigures_data();
    void publishedFigures();
    void fullPrecisionOutputs();
    void jsonLinesHoldTheFilesResultsRecord_data();
    void jsonLinesHoldTheFilesResultsRecord();
    void exitStatusesAndStandardInput_data();
    void exitStatusesAndStandardInput();
    void exitStatusAndErrorLinesOfEveryCommand_data();
    void exitStatusAndErrorLinesOfEveryCommand();
    void planScaleIsOneOfTheSeries_data();
    void planScaleIsOneOfTheSeries();
    void thousandsOfExercisesWithBrokenOnes();
    void protocolsAreTheWindowsProtocols();
    void unreadableExerciseHasAProtocol_data();
    void unreadableExerciseHasAProtocol();
    void weakFigureIsAWarning();
    void meanErrorNotEstimatedIsAWarning();
    void swappedCoordinatesAreAWarning();
    void generateAndCheckSubcommands();
    void helpOfEveryCommand_data();
    void helpOfEveryCommand();
    void versionOfEveryCommand_data();
    void versionOfEveryCommand();
    void usageErrorsOfEveryCommand_data();
    void usageErrorsOfEveryCommand();
    void refusalsWriteNothing_data();
    void refusalsWriteNothing();
    void forceReplacesExactlyTheEarlierClass();
    void separatorOfProtocolsAndWarnings();
    void namedPipesAreRefused_data();
    void namedPipesAreRefused();

private:
    // One folder for the whole run, removed with the object. A file written by one test is still
    // there for the next, so two files needed at the same time must have different names.
    QTemporaryDir dir_;
    // An existing file of the same name is overwritten, which publishedFigures uses to write
    // figure.sur anew for each row.
    QString write(const QString& name, const QByteArray& contents) const {
        QFile f(dir_.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(contents) != contents.size())
            qFatal("cannot write %s", qPrintable(name));
        // The file is flushed and closed as `f` goes out of scope, so the returned path can be
        // given to another process at once.
        return f.fileName();
    }
};

void TestBatch::initTestCase() {
    QVERIFY(dir_.isValid());
    // The window with a point for the separator, as the batch computes.
    numtext::setDecimalSeparator('.');
    // One example per task. A wrong source folder gives no files and stops here, before the loops
    // over examples() could run empty without a complaint.
    QCOMPARE(examples().size(), tasks::kTaskCount);
}

// Rows come from three places: the examples, the worked figures and the exercises that fail. The
// files are written while the rows are made, so they are on the disk before the test reads them.
void TestBatch::windowsResultsAndMessages_data() {
    QTest::addColumn<QString>("file");
    for (const QString& path : examples())
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
    // The counter runs on through both loops: the 13 figures become obrazec1 to obrazec13 and the
    // failing exercises start at chyba14.
    int n = 0;
    for (const Figure& f : figures())
        QTest::newRow(f.name) << write(QStringLiteral("obrazec%1.sur").arg(++n),
                                       document({f.exercise}));
    for (const auto& [name, exercise] : failingExercises())
        QTest::newRow(qPrintable(name))
            << write(QStringLiteral("chyba%1.sur").arg(++n), document({exercise}));
}

// The window is the reference. Its message boxes decide which half of the test applies: none means
// a line of results to compare cell by cell, any box means an ERROR line made of the same words.
void TestBatch::windowsResultsAndMessages() {
    QFETCH(QString, file);
    // The window: a fresh one opens the file, which computes it.
    guitest::MainWindowDriver ui;
    QVERIFY(ui.open());
    QVERIFY(ui.window().openFile(file));
    const QStringList boxes = ui.boxTexts();

    const Run r = runLibrary({file});
    if (boxes.isEmpty()) {
        QCOMPARE(r.status, 0);
        QCOMPARE(r.err, QByteArray());
        // One exercise gives one line, which the checks below take apart at its tabs.
        QCOMPARE(r.outLines().size(), 1);
        const QList<QByteArray> f = r.outLines().first().split('\t');
        const tasks::Task& task = tasks::task(ui.window().taskState().task);
        QCOMPARE(f.at(0), file.toUtf8() + "#1");
        QCOMPARE(f.at(1), QByteArray(task.stateKey));
        const bool accuracy = ui.window().taskState().accuracyOn != 0;
        // With accuracy a point has its number, Y, X, mXY and three cells of the ellipse,
        // otherwise only the first three.
        const int perPoint = accuracy ? 7 : 3;
        // Each computed value that is not a point: its key, its text and its mean error's.
        int valueFields = 0;
        // A computed value takes its key and its text, and a third cell for the mean error only
        // when accuracy is on and the value has one. The total is checked before any cell is read,
        // so that at() below stays within the list.
        for (const tasks::Value& v : task.values)
            valueFields += accuracy && v.meanError ? 3 : 2;
        QCOMPARE(f.size(), 2 + perPoint * int(task.newPoints.size()) + valueFields);
        // The values stand behind the cells of the last point: after two points with accuracy they
        // begin at cell 2 + 7 · 2 = 16.
        int next = 2 + perPoint * int(task.newPoints.size());
        for (const tasks::Value& v : task.values) {
            QCOMPARE(f.at(next++), QByteArray(v.key));
            QCOMPARE(QString::fromUtf8(f.at(next++)), ui.text(QLatin1String(v.field)));
            if (accuracy && v.meanError)
                QCOMPARE(QString::fromUtf8(f.at(next++)), ui.text(QLatin1String(v.errorField)));
        }
        // Texts are compared, not numbers, so the rounding and the number of decimals have to
        // match the window too. Of the accuracy cells only the mean error is checked here;
        // publishedFigures covers the ellipse.
        for (std::size_t i = 0; i < task.newPoints.size(); ++i) {
            const tasks::NewPoint& p = task.newPoints[i];
            const int at = 2 + perPoint * int(i);
            QCOMPARE(QString::fromUtf8(f.at(at)), ui.text(QLatin1String(p.nameField)));
            QCOMPARE(QString::fromUtf8(f.at(at + 1)), ui.text(QLatin1String(p.y.field)));
            QCOMPARE(QString::fromUtf8(f.at(at + 2)), ui.text(QLatin1String(p.x.field)));
            if (accuracy)
                QCOMPARE(QString::fromUtf8(f.at(at + 3)),
                         ui.text(QLatin1String(p.meanError.field)));
        }
    } else {
        // A failed exercise leaves the standard output empty, so a script reading results does not
        // meet half a line.
        QCOMPARE(r.status, 1);
        QCOMPARE(r.out, QByteArray());
        // Each box's message and, on the same line, the informative text under it.
        QStringList explained;
        for (const guitest::Box& box : ui.boxes()) {
            QString informative = box.informativeText;
            // A box may split its explanation with a blank line. It becomes a space, because the
            // tool keeps an exercise's problem on one line.
            informative.replace(QStringLiteral("\n\n"), QStringLiteral(" "));
            explained << box.text + (informative.isEmpty() ? QString() : " – " + informative);
        }
        // The messages of several boxes are joined by "; " in the order the window showed them.
        // The comparison covers the whole error output, so an extra line fails it as well.
        QCOMPARE(
            QString::fromUtf8(r.err),
            QStringLiteral("ERROR: %1#1: %2\n").arg(file, explained.join(QStringLiteral("; "))));
    }
}

void TestBatch::publishedFigures_data() {
    QTest::addColumn<QByteArray>("exercise");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QList<double>>("precise");
    for (const Figure& f : figures())
        QTest::newRow(f.name) << f.exercise << f.shown << f.precise;
}

// Each figure is computed twice, once as text for the digits on show and once as JSON for the
// precise coordinates, which two decimals could not prove.
void TestBatch::publishedFigures() {
    QFETCH(QByteArray, exercise);
    QFETCH(QStringList, shown);
    QFETCH(QList<double>, precise);
    const QString file = write(QStringLiteral("figure.sur"), document({exercise}));

    const Run text = runLibrary({file});
    QCOMPARE(text.err, QByteArray());
    QCOMPARE(text.status, 0);
    const QStringList fields = QString::fromUtf8(text.out).trimmed().split(QLatin1Char('\t'));
    // The first two cells, the label and the task, are skipped; the rest must match in number as
    // well as in content.
    QCOMPARE(fields.mid(2), shown);

    const Run json = runLibrary({file}, batch::Format::JsonLines);
    const QJsonArray points =
        QJsonDocument::fromJson(json.out).object().value(QStringLiteral("vysledky")).toArray();
    // Checked first, because the loop takes precise[2 * i + 1] without a test of its own.
    QCOMPARE(points.size() * 2, precise.size());
    for (int i = 0; i < points.size(); ++i) {
        const QJsonObject p = points.at(i).toObject();
        for (const auto& [key, expected] :
             {std::pair{"Y", precise[2 * i]}, std::pair{"X", precise[2 * i + 1]}}) {
            // A missing key reads as 0, which lies far from any expected coordinate and therefore
            // fails below.
            const double actual = p.value(QLatin1String(key)).toDouble();
            // Half a unit of the fourth decimal: 2249.9997 stands for 2249.99965 to 2249.99975.
            // The extra 1e-9 leaves room for a difference that falls right on the limit.
            QVERIFY2(std::fabs(actual - expected) <= 0.00005 + 1e-9,
                     qPrintable(QStringLiteral("%1 %2 is %3").arg(key).arg(expected).arg(actual)));
        }
    }
}

// A JSON line's "vysledky" is the record the exercise file keeps for the same exercise:
// the same points, keys and doubles, null where a mean error cannot be estimated.
void TestBatch::jsonLinesHoldTheFilesResultsRecord_data() {
    QTest::addColumn<QByteArray>("exercise");
    QTest::addRow("polar point without accuracy")
        << element("rajon", false, point("1000", "2000") + ", " + point("1250", "2300"),
                   value("dlzka", "\"123.45\"") + ", " + value("uhol", "\"85.4321\""));
    QTest::addRow("angles with accuracy") << element(
        "uhly", true, point("1000", "2000", "0.02") + ", " + point("1350", "2600", "0.03"),
        value("uhol1", "\"63.2\"", "0.002") + ", " + value("uhol2", "\"341.7\"", "0.003"));
    QTest::addRow("Hansen's two points") << element(
        "hansen", true, point("1000", "2000", "0.01") + ", " + point("1300", "2050", "0.01"),
        value("alfa1", "\"102.0529\"", "0.001") + ", " + value("alfa2", "\"52.0529\"", "0.001") +
            ", " + value("beta1", "\"54.3835\"", "0.001") + ", " +
            value("beta2", "\"107.9167\"", "0.001"));
    // The given points are √(300² + 400²) = 500 m apart and the radii are 200 + 300 = 500 m, so
    // the circles meet in a single point. This row brings the null values into the comparison.
    QTest::addRow("circles that touch, no mean error") << element(
        "dlzky", true, point("1000", "2000", "0.02") + ", " + point("1300", "2400", "0.03"),
        value("dlzka1", "\"200\"", "0.01") + ", " + value("dlzka2", "\"300\"", "0.015"));
}

void TestBatch::jsonLinesHoldTheFilesResultsRecord() {
    QFETCH(QByteArray, exercise);
    const QString file = write(QStringLiteral("zaznam.sur"), document({exercise}));
    const Run json = runLibrary({file}, batch::Format::JsonLines);
    QCOMPARE(json.status, 0);
    QCOMPARE(json.outLines().size(), 1);
    QJsonParseError error;
    const QJsonDocument line = QJsonDocument::fromJson(json.outLines()[0], &error);
    QCOMPARE(error.error, QJsonParseError::NoError);

    // The second way to the same record: read the exercise, compute it directly, store the results
    // in it, write it as a file and read that back. Both sides are then parsed JSON, so the
    // doubles must be equal and not merely close.
    exercise::Exercise e = exercisefile::fromJson(document({exercise})).front();
    const batch::Computed c = batch::compute(e);
    QVERIFY(c.outcome.ok());
    e.results = exercise::resultsOf(c.state, e);
    const QJsonArray kept = QJsonDocument::fromJson(exercisefile::toJson({e}))
                                .object()
                                .value(QStringLiteral("cvicenia"))[0]
                                .toObject()
                                .value(QStringLiteral("vysledky"))
                                .toArray();
    // Two empty arrays would compare equal, so an empty record has to fail here.
    QVERIFY(!kept.isEmpty());
    QCOMPARE(line.object().value(QStringLiteral("vysledky")).toArray(), kept);
}

void TestBatch::fullPrecisionOutputs() {
    // Hansen's problem (two points with accuracy), and a polar point without accuracy
    // whose point number needs quoting in CSV.
    QByteArray hansen;
    for (const QString& path : examples())
        if (path.endsWith(QLatin1String("hansen.sur"))) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            hansen = f.readAll();
        }
    // The polar exercise has no key for the number of its new point. "}}}" occurs in it once, at
    // its end, and the replacement closes the measurements, adds "nove_body" and closes the
    // exercise again. The number holds a semicolon and quotes, the characters that CSV has to
    // escape.
    const std::vector<exercise::Exercise> e = {
        exercisefile::fromJson(hansen).front(),
        exercisefile::fromJson(
            document({element("rajon", false, point("1000", "2000") + ", " + point("1250", "2300"),
                              value("dlzka", "\"123.45\"") + ", " + value("uhol", "\"85.4321\""))
                          .replace("}}}", R"(}}, "nove_body": [{"cislo": "P;4 \"a\""}]})")}))
            .front()};
    const QString file = write(QStringLiteral("dva.sur"), exercisefile::toJson(e));
    // Computed here from the same exercises, as the reference for all three formats. The
    // references taken below stay valid because this array lives to the end of the test.
    const batch::Computed direct[] = {batch::compute(e[0]), batch::compute(e[1])};
    QVERIFY(direct[0].outcome.ok() && direct[1].outcome.ok());
    const TaskState& h = direct[0].state;
    const TaskState& p = direct[1].state;

    // JSON Lines: the very doubles of the computation.
    const Run json = runLibrary({file}, batch::Format::JsonLines);
    QCOMPARE(json.status, 0);
    QCOMPARE(json.outLines().size(), 2);
    const QJsonObject first = QJsonDocument::fromJson(json.outLines()[0]).object();
    QCOMPARE(first.value("subor").toString(), file);
    QCOMPARE(first.value("poradie").toInt(), 1);
    QCOMPARE(first.value("uloha").toString(), QStringLiteral("hansen"));
    const QJsonArray points = first.value("vysledky").toArray();
    QCOMPARE(points.size(), 2);
    // Compared as doubles with the state of the computation, so a writer that rounded to the
    // digits on show would fail.
    QCOMPARE(points[0].toObject().value("Y").toDouble(), h.Y4);
    QCOMPARE(points[0].toObject().value("X").toDouble(), h.X4);
    QCOMPARE(points[0].toObject().value("mXY").toDouble(), h.mXY4);
    QCOMPARE(points[1].toObject().value("X").toDouble(), h.X5);
    const QJsonObject ellipse = points[1].toObject().value("elipsa").toObject();
    QCOMPARE(ellipse.value("A").toDouble(), h.ellA5);
    QCOMPARE(ellipse.value("B").toDouble(), h.ellB5);
    QCOMPARE(ellipse.value("rot").toDouble(), h.ellRot5);
    const QJsonObject second = QJsonDocument::fromJson(json.outLines()[1]).object();
    QCOMPARE(second.value("vysledky")[0].toObject().value("cislo").toString(),
             QStringLiteral("P;4 \"a\""));
    // Without accuracy the key is left out altogether. That differs from null, which stands for a
    // mean error that was asked for but could not be estimated.
    QVERIFY(!second.value("vysledky")[0].toObject().contains("mXY"));

    // CSV with a decimal comma: fields separated by semicolons, the name quoted.
    const Run csv = runLibrary({file}, batch::Format::Csv, ',');
    // A heading and one row per exercise. With a comma for the decimals the cells are separated by
    // semicolons, otherwise a number such as 1110,29 would break in two.
    QCOMPARE(csv.outLines().size(), 3);
    QVERIFY(csv.outLines()[0].startsWith("subor;poradie;uloha;presnost;cislo1;Y1;X1;mXY1;"));
    // Splitting at each semicolon also cuts the quoted number in two, so the cells behind it sit
    // one place further than in the heading: Y1 is heading 5 but entry 6 of this list.
    const QList<QByteArray> row = csv.outLines()[2].split(';');
    // The quoted name "P;4 ""a""" is split in two by the naive split above.
    QCOMPARE(row[4] + ';' + row[5], QByteArray("\"P;4 \"\"a\"\"\""));
    QCOMPARE(QByteArray(row[6]).replace(',', '.').toDouble(), p.Y4);
    QCOMPARE(QByteArray(row[7]).replace(',', '.').toDouble(), p.X4);
    QCOMPARE(row[8], QByteArray()); // no accuracy
    // The point columns, those of the computed values that are not points, the warnings.
    QCOMPARE(csv.outLines()[2].count(';'), 18 + 3 * 2 + 1);

    // Text: the window's digits, with the separator asked for.
    const Run text = runLibrary({file}, batch::Format::Text, ',');
    // Text output separates with tabs, so the same number appears without any quoting.
    QVERIFY2(text.outLines()[1].endsWith("\trajon\tP;4 \"a\"\t1110,29\t1944,54"),
             text.outLines()[1].constData());
}

void TestBatch::exitStatusesAndStandardInput_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("status");
    // A value of -1 means that the lines are not counted, as for the help, whose length is free to
    // change.
    QTest::addColumn<int>("lines");         // on the standard output
    QTest::addColumn<QString>("errorText"); // a part of it; empty: nothing there

    const QString rajon = source(QStringLiteral("examples/rajon.sur"));
    const QString hansen = source(QStringLiteral("examples/hansen.sur"));
    QFile h(hansen);
    QVERIFY(h.open(QIODevice::ReadOnly));
    const QByteArray hansenText = h.readAll();
    // Entry 1 of the failing exercises, the parallel bearings, whose message the row "one failed"
    // expects.
    const QString failing =
        write(QStringLiteral("zle.sur"), document({failingExercises().at(1).second}));
    const QString notJson = write(QStringLiteral("text.sur"), "Toto nie je cvičenie.\n");

    QTest::newRow("all computed") << QStringList{rajon, hansen} << QByteArray() << 0 << 2
                                  << QString();
    QTest::newRow("one failed") << QStringList{failing, rajon} << QByteArray() << 1 << 1
                                << QStringLiteral("ERROR: %1#1: Floating point division by "
                                                  "zero. – Smerníky 1")
                                       .arg(failing);
    // Three files, three outcomes: one cannot be opened, one fails and one is computed. The status
    // is the 2 of the missing file, not the 1 of the failure, and the last file still gives its
    // line.
    QTest::newRow("a file that is not there, the next one computed")
        << QStringList{dir_.filePath("nie.sur"), failing, rajon} << QByteArray() << 2 << 1
        << QStringLiteral("sa nedá čítať");
    // The window's words for it.
    QString notJsonProblem;
    // The expected message comes from the library itself. If load() did not throw, the text would
    // stay empty and the check of its beginning would fail.
    try {
        exercisefile::load(notJson);
    } catch (const exercisefile::FileError& e) {
        notJsonProblem = e.problem();
    }
    QVERIFY(notJsonProblem.startsWith("Súbor nie je platný JSON: riadok 1, stĺpec "));
    QTest::newRow("not an exercise file")
        << QStringList{notJson} << QByteArray() << 2 << 0
        << QStringLiteral("ERROR: %1: %2\n").arg(notJson, notJsonProblem);
    QTest::newRow("standard input") << QStringList{"-"} << hansenText << 0 << 1 << QString();
    // The two replacements move "format" and "version" behind the exercises, so the reader meets
    // the exercises before it knows what kind of file it has. They match the spacing of toJson
    // exactly and must follow any change of its layout. The two lines expected are the CSV heading
    // and one row.
    QTest::newRow("standard input, head last")
        << QStringList{"--format", "csv", "-"}
        << exercisefile::toJson(exercisefile::fromJson(hansenText))
               .replace("\"format\": \"suradnice-cvicenia\",\n    \"version\": 1,\n", "")
               .replace("\n}\n", ", \"version\": 1, \"format\": \"suradnice-cvicenia\"}\n")
        << 0 << 2 << QString();
    QTest::newRow("no file") << QStringList{} << QByteArray() << 2 << 0
                             << QStringLiteral("Nie je zadaný žiadny súbor cvičení");
    QTest::newRow("unknown option")
        << QStringList{"--fast", rajon} << QByteArray() << 2 << 0 << QStringLiteral("fast");
    QTest::newRow("unknown format")
        << QStringList{"-f", "xml", rajon} << QByteArray() << 2 << 0 << QStringLiteral("xml");
    QTest::newRow("separator") << QStringList{"-s", ";", rajon} << QByteArray() << 2 << 0
                               << QStringLiteral("separator");
    QTest::newRow("unknown protocol format")
        << QStringList{"--protocol", dir_.path(), "--protocol-format", "doc", rajon} << QByteArray()
        << 2 << 0 << QStringLiteral("Neznámy formát protokolu „doc“");
    QTest::newRow("plan format") << QStringList{"--plan", dir_.path(), "--plan-format", "jpg",
                                                rajon}
                                 << QByteArray() << 2 << 0 << QStringLiteral("„jpg“");
    QTest::newRow("plan options without --plan")
        << QStringList{"--plan-scale", "1000", rajon} << QByteArray() << 2 << 0
        << QStringLiteral("potrebujú --plan");
    QTest::newRow("plan scale") << QStringList{"--plan", dir_.path(), "--plan-scale", "0", rajon}
                                << QByteArray() << 2 << 0 << QStringLiteral("„0“");
    QTest::newRow("plan resolution")
        << QStringList{"--plan", dir_.path(), "--plan-dpi", "72", rajon} << QByteArray() << 2 << 0
        << QStringLiteral("„72“");
    // The folder would have to lie inside a regular file, which cannot be made, and the run stops
    // with 2 before it computes anything.
    QTest::newRow("plan folder under a file")
        << QStringList{"--plan", rajon + QStringLiteral("/plany"), rajon} << QByteArray() << 2 << 0
        << QStringLiteral("Priečinok sa nedá vytvoriť");
    QTest::newRow("help") << QStringList{"--help"} << QByteArray() << 0 << -1 << QString();
    QTest::newRow("version") << QStringList{"--version"} << QByteArray() << 0 << 1 << QString();
}

// The executable is started here, not the library, because the parsing of the arguments and the
// status of the process are what is being tested.
void TestBatch::exitStatusesAndStandardInput() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, input);
    QFETCH(int, status);
    QFETCH(int, lines);
    QFETCH(QString, errorText);
    const Run r = runProgram(arguments, input);
    QCOMPARE(r.status, status);
    // An empty text asks for a silent error output; a given one only has to appear somewhere in
    // it.
    if (errorText.isEmpty())
        QCOMPARE(r.err, QByteArray());
    else
        QVERIFY2(QString::fromUtf8(r.err).contains(errorText), r.err.constData());
    if (lines >= 0)
        QCOMPARE(r.outLines().size(), lines);
    // Exercises from the standard input carry "-" where a file's path would stand, with the number
    // counted from 1 as usual.
    if (arguments == QStringList{"-"})
        QVERIFY2(r.out.startsWith("-#1\thansen\t4\t1350.00\t1750.00\t"), r.out.constData());
    if (arguments == QStringList{"--help"})
        QVERIFY(r.out.contains("--format") && r.out.contains("--separator") &&
                r.out.contains("--protocol") && r.out.contains("--plan"));
    if (arguments == QStringList{"--version"})
        QVERIFY2(r.out.startsWith("suradnice-batch "), r.out.constData());
}

void TestBatch::exitStatusAndErrorLinesOfEveryCommand_data() {
    // One rule for the tool and its subcommands: 1 when an exercise or an output of it
    // failed, 2 when the command could not be carried out as given, 2 before 1; an
    // ERROR line numbers an exercise from 1 and names its keys from the exercise.
    // <d>: a fresh folder with good.sur (the polar example), its copy good-1.dxf,
    // bad.sur (the example, a failing exercise, an unknown task), a folder p holding a
    // folder good-1.txt, and <d>/k, a class of one exercise; student.sur has values for
    // it, iny.sur is another exercise with values, zlomeny.sur is student.sur's exercise
    // and one of an unknown task.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("errorLines"); // how each line on standard error begins
    const QString bad2 = "ERROR: <d>/bad.sur#2: Floating point division by zero. – ";
    const QString bad3 = "ERROR: <d>/bad.sur#3: „uloha“ „nivelacia“ nie je úloha";
    QTest::newRow("a failed and an unreadable exercise")
        << QStringList{"<d>/bad.sur"} << 1 << QStringList{bad2, bad3};
    // The missing file adds its line after those of the first file, and its status 2 outranks the
    // 1 of the failed exercises.
    QTest::newRow("and a file that is not there, 2 before 1")
        << QStringList{"<d>/bad.sur", "<d>/nie.sur"} << 2
        << QStringList{bad2, bad3, "ERROR: <d>/nie.sur: Súbor „nie.sur“ sa nedá čítať"};
    // The protocol would be called good-1.txt, and in the folder p that name is taken by a folder,
    // so the file cannot be opened for writing.
    QTest::newRow("a protocol that cannot be written")
        << QStringList{"--protocol", "<d>/p", "<d>/good.sur"} << 1
        << QStringList{"ERROR: <d>/good.sur#1: protokol: "};
    // The first plan of good.sur is good-1.dxf, which is also given as an input. Writing over an
    // input is a wrong command, so the status is 2 even though the line names an exercise.
    QTest::newRow("a plan over an input")
        << QStringList{"--plan", "<d>", "--plan-format", "dxf", "<d>/good.sur", "<d>/good-1.dxf"}
        << 2
        << QStringList{"ERROR: <d>/good.sur#1: plán: súbor „<d>/good-1.dxf“ by prepísal vstupný "
                       "súbor."};
    QTest::newRow("check, every value checked")
        << QStringList{"check", "<d>/k/kluc.sur", "<d>/student.sur"} << 0 << QStringList{};
    QTest::newRow("check, an exercise that cannot be read")
        << QStringList{"check", "<d>/k/kluc.sur", "<d>/zlomeny.sur"} << 1
        << QStringList{"ERROR: <d>/zlomeny.sur#2: „uloha“ „nivelacia“ nie je úloha"};
    // Both problems are reported, in the order of the arguments. The missing file decides the
    // status of 2.
    QTest::newRow("check, a file that is not there and an exercise not in the key")
        << QStringList{"check", "<d>/k/kluc.sur", "<d>/nie.sur", "<d>/iny.sur"} << 2
        << QStringList{"ERROR: <d>/nie.sur: Súbor „nie.sur“ sa nedá čítať",
                       "ERROR: <d>/iny.sur#1: Cvičenie súboru nie je v kľúči"};
    // The summary is aimed at p, which is a folder.
    QTest::newRow("check, a summary that cannot be written")
        << QStringList{"check", "<d>/k/kluc.sur", "<d>/student.sur", "--summary", "<d>/p"} << 1
        << QStringList{"ERROR: <d>/p: "};
    // All points would have to lie in a strip half a metre wide while the distances are at least
    // 100 m, so they stand almost in one line and no good figure can be found.
    QTest::newRow("generate, ranges without a good figure")
        << QStringList{"generate", "--out", "<d>/t", "--task",      "uhly=1",  "--y",
                       "0:1000",   "--x",   "0:0.5", "--distances", "100:900", "--no-pdf"}
        << 2 << QStringList{"generate: "};
    QTest::newRow("generate, a folder that cannot be made")
        << QStringList{"generate", "--out", "<d>/good.sur/t", "--task", "rajon=1", "--no-pdf"} << 2
        << QStringList{"generate: Priečinok „<d>/good.sur/t“ sa nedá vytvoriť."};
}

void TestBatch::exitStatusAndErrorLinesOfEveryCommand() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, errorLines);
    // A folder per row, so files left by one command cannot change the outcome of the next.
    QTemporaryDir d;
    const QDir folder(d.path());
    QFile example(source(QStringLiteral("examples/rajon.sur")));
    QVERIFY(example.open(QIODevice::ReadOnly));
    const QByteArray rajon = example.readAll();
    // The single exercise is cut out of the example so that it can be combined with others in
    // document().
    const QByteArray rajonElement =
        QJsonDocument(QJsonDocument::fromJson(rajon)["cvicenia"][0].toObject())
            .toJson(QJsonDocument::Compact);
    const QByteArray unknownTask = R"({"uloha": "nivelacia"})";
    // A failed QVERIFY in here leaves only the lambda, but the row is still marked as failed.
    const auto put = [&](const QString& name, const QByteArray& bytes) {
        QFile f(folder.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    };
    put("good.sur", rajon);
    put("good-1.dxf", rajon);
    put("bad.sur", document({rajonElement, failingExercises().at(1).second, unknownTask}));
    // Makes a folder with the name the protocol file would have, which is the obstacle one of the
    // rows needs.
    QVERIFY(folder.mkpath("p/good-1.txt"));
    // Only the rows of check need a class, so the generator is not started for the others. The
    // fixed seed gives the same exercise on each run.
    if (arguments.first() == QLatin1String("check")) {
        QCOMPARE(runProgram({"generate", "--out", folder.filePath("k"), "--task", "uhly=1",
                             "--seed", "8", "--no-pdf"})
                     .status,
                 0);
        exercise::Exercise e = exercisefile::load(folder.filePath("k/cvicenie-01.sur")).front();
        // One value of the student's own, so that check has something to compare with the key.
        e.studentValues = {{"sigma12", "1.0"}};
        exercisefile::save(folder.filePath("student.sur"), {e});
        const QByteArray studentElement =
            QJsonDocument(
                QJsonDocument::fromJson(exercisefile::toJson({e}))["cvicenia"][0].toObject())
                .toJson(QJsonDocument::Compact);
        put("zlomeny.sur", document({studentElement, unknownTask}));
        // With one of its texts changed the exercise is no longer the one in the key, which is the
        // error the row with iny.sur expects. student.sur is saved before this and keeps the
        // original.
        e.texts["Edit01"] = "1.00";
        exercisefile::save(folder.filePath("iny.sur"), {e});
    }
    // The rows are made before the folder exists, so its path is put in only now, here and in the
    // expected lines below.
    arguments.replaceInStrings(QStringLiteral("<d>"), d.path());
    const Run r = runProgram(arguments);
    const QStringList lines = QString::fromUtf8(r.err).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // The number of lines is checked first, which keeps the index into errorLines valid and
    // catches an extra message.
    QCOMPARE(lines.size(), errorLines.size());
    for (int i = 0; i < lines.size(); ++i) {
        const QString expected = QString(errorLines[i]).replace(QStringLiteral("<d>"), d.path());
        // Only the beginning is compared, because the rest of a line may hold words of the system
        // or of the computation.
        QVERIFY2(lines[i].startsWith(expected), qPrintable(lines[i]));
    }
    QCOMPARE(r.status, status);
}

void TestBatch::planScaleIsOneOfTheSeries_data() {
    // The plan's export dialog offers the scales of the series and nothing else; the
    // command line takes the same ones.
    QTest::addColumn<QString>("scale");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("the largest, 1 : 200") << "200" << true;
    QTest::newRow("one between, 1 : 2 500") << "2500" << true;
    QTest::newRow("the smallest, 1 : 50 000") << "50000" << true;
    QTest::newRow("larger than the series, 1 : 100") << "100" << false;
    QTest::newRow("between two of the series") << "12345" << false;
    QTest::newRow("smaller than the series, 1 : 100 000") << "100000" << false;
    // A minus in front of the number must not make the parser take the value for another option;
    // it has to be refused as a scale.
    QTest::newRow("negative") << "-500" << false;
}

void TestBatch::planScaleIsOneOfTheSeries() {
    QFETCH(QString, scale);
    QFETCH(bool, accepted);
    // Only the arguments are parsed and nothing is run, so x.sur does not have to exist.
    const batch::RunCommand c =
        batch::parseRun({"--plan", dir_.path(), "--plan-scale", scale, "x.sur"});
    if (accepted) {
        QCOMPARE(c.kind, batch::cli::Kind::Run);
        QCOMPARE(c.options.plan.sheet.scale, scale.toInt());
    } else {
        QCOMPARE(c.kind, batch::cli::Kind::UsageError);
        // The message has to quote the refused value and to list the series, of which 50000 is
        // looked for as the smallest scale.
        QVERIFY2(c.text.contains("„" + scale + "“") && c.text.contains("50000"),
                 qPrintable(c.text));
    }
}

// Shows that a fault inside one exercise costs only that exercise: the 2997 others keep their
// numbers and their results.
void TestBatch::thousandsOfExercisesWithBrokenOnes() {
    // The six worked examples over and over; number 1235 is not JSON inside, number 2500
    // cannot be computed, number 2999 has an unknown task.
    QList<QByteArray> examplesJson;
    QList<QByteArray> expected; // each example's line after the label
    for (const QString& path : examples()) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // One line each, so that the line of an exercise is its number.
        examplesJson << QJsonDocument(QJsonDocument::fromJson(text)["cvicenia"][0].toObject())
                            .toJson(QJsonDocument::Compact);
        const QByteArray line = runLibrary({path}).outLines().value(0);
        // The label with the path is cut off and the tab kept, so that the rest can be compared
        // behind another label.
        expected << line.mid(line.indexOf('\t'));
    }
    constexpr int kCount = 3000;
    QList<QByteArray> elements;
    // Counted from 1 like the labels of the tool, so `i` is the number of the exercise and,
    // through the line breaks of document(), its line in the file. Number 1235 lacks the comma
    // between its two keys.
    for (int i = 1; i <= kCount; ++i) {
        if (i == 1235)
            elements << R"({"uloha": "rajon" "presnost": true})";
        else if (i == 2500)
            elements << failingExercises().at(1).second;
        else if (i == 2999)
            elements << R"({"uloha": "trigonometria"})";
        else
            elements << examplesJson[i % examplesJson.size()];
    }
    const QString file = write(QStringLiteral("trieda.sur"), document(elements));

    const Run r = runLibrary({file});
    QCOMPARE(r.status, 1);
    const QList<QByteArray> errors = r.errLines();
    QCOMPARE(errors.size(), 3);
    const QByteArray label = file.toUtf8();
    // Where the whole-document reader finds the same fault.
    QString whole;
    // The reader of whole documents stops at the first fault, which is in exercise 1235. Its
    // words, with the position in the whole file, are what the batch has to report for that
    // exercise even though it goes on reading.
    try {
        exercisefile::fromJson(document(elements));
    } catch (const exercisefile::FileError& e) {
        whole = e.problem();
    }
    QVERIFY2(whole.contains(QLatin1String("riadok 1235, ")), qPrintable(whole));
    QCOMPARE(QString::fromUtf8(errors[0]), QStringLiteral("ERROR: %1#1235: %2").arg(file, whole));
    // The failed exercise's line is the one it has in a file of its own.
    const Run alone = runLibrary(
        {write(QStringLiteral("zle2500.sur"), document({failingExercises().at(1).second}))});
    // Adding 4 skips "#1: " itself, so only the message is left to compare behind the number 2500.
    const QByteArray message = alone.err.mid(alone.err.indexOf("#1: ") + 4).trimmed();
    QVERIFY2(message.startsWith("Floating point division by zero. – "), alone.err.constData());
    QCOMPARE(errors[1], "ERROR: " + label + "#2500: " + message);
    // The exercise's keys named from the exercise, which the line numbers from 1.
    QVERIFY2(errors[2].startsWith("ERROR: " + label + "#2999: „uloha“ „trigonometria“"),
             errors[2].constData());
    const QList<QByteArray> lines = r.outLines();
    // 3000 exercises less the three broken ones leave 2997 lines.
    QCOMPARE(lines.size(), kCount - 3);
    // Two counters: `i` goes through the exercises and `at` through the lines, which have no entry
    // for the broken ones. Without the second counter the comparison would be off by one from
    // exercise 1236 on.
    int at = 0;
    for (int i = 1; i <= kCount; ++i) {
        if (i == 1235 || i == 2500 || i == 2999)
            continue;
        const QByteArray& line = lines[at++];
        const QByteArray number = label + '#' + QByteArray::number(i);
        // The tab belongs to the comparison, otherwise #123 would also match a line of #1234.
        QVERIFY2(line.startsWith(number + '\t'), line.constData());
        // Picks the example by the same remainder as the loop that built the file; with six
        // examples, exercise 7 uses index 1 in both.
        QCOMPARE(line.mid(number.size()), expected[i % expected.size()]);
    }
}

void TestBatch::protocolsAreTheWindowsProtocols() {
    // Two computed exercises and a failed one in one file.
    QFile hansen(source(QStringLiteral("examples/hansen.sur")));
    QVERIFY(hansen.open(QIODevice::ReadOnly));
    const QByteArray good =
        QJsonDocument(QJsonDocument::fromJson(hansen.readAll())["cvicenia"][0].toObject())
            .toJson(QJsonDocument::Compact);
    // The failed exercise stands between the good ones, to show that it neither stops the run nor
    // shifts the numbers of the files.
    const QString file = write(QStringLiteral("protokoly.sur"),
                               document({good, failingExercises().at(0).second, good}));
    const QString folder = dir_.filePath(QStringLiteral("protokoly"));
    // The date is given as an option because the text is compared byte for byte below and the
    // current time would differ.
    const Run r =
        runProgram({QStringLiteral("--protocol"), folder, QStringLiteral("--protocol-date"),
                    QStringLiteral("1. 9. 2027"), file});
    QCOMPARE(r.status, 1);
    // The failed exercise has a file as well; the number in the name is its place in the exercise
    // file.
    QCOMPARE(QDir(folder).entryList(QDir::Files),
             (QStringList{"protokoly-1.txt", "protokoly-2.txt", "protokoly-3.txt"}));

    // The text is the protocol the window builds from the same Compute.
    const std::vector<exercise::Exercise> all = exercisefile::load(file);
    for (int i = 0; i < 3; ++i) {
        const batch::Computed c = batch::compute(all[static_cast<std::size_t>(i)]);
        protocol::Record record =
            protocol::makeRecord(all[static_cast<std::size_t>(i)], c.state, c.outcome);
        // The program names itself with its version.
        const QByteArray version = runProgram({QStringLiteral("--version")}).out.trimmed();
        // The program's line in the protocol takes the last word of the --version output, so the
        // test needs no change when the version does.
        record.program = "Súradnice " + version.mid(version.lastIndexOf(' ') + 1).toStdString();
        record.dateTime = "1. 9. 2027";
        // The name alone, without the folder it was read from.
        record.fileName = "protokoly.sur";
        QFile written(QDir(folder).filePath(QStringLiteral("protokoly-%1.txt").arg(i + 1)));
        QVERIFY(written.open(QIODevice::ReadOnly));
        const QByteArray text = written.readAll();
        QCOMPARE(text, QByteArray::fromStdString(protocol::toText(protocol::build(record))));
        // Only the middle protocol, the one of the failed exercise, may say that the computation
        // failed.
        QCOMPARE(text.contains("Výpočet sa nepodaril"), i == 1);
    }

    // PDF protocols: the program lays them out on the offscreen platform.
    const QString pdfs = dir_.filePath(QStringLiteral("pdf"));
    const Run pdf =
        runProgram({QStringLiteral("--protocol"), pdfs, QStringLiteral("--protocol-format"),
                    QStringLiteral("pdf"), source(QStringLiteral("examples/rajon.sur"))});
    QCOMPARE(pdf.status, 0);
    QFile rajon(QDir(pdfs).filePath(QStringLiteral("rajon-1.pdf")));
    QVERIFY(rajon.open(QIODevice::ReadOnly));
    // The signature at the start shows that a PDF was written; its contents are not compared.
    QVERIFY(rajon.readAll().startsWith("%PDF-"));

    // A folder that cannot be made is a usage problem of the run.
    const Run bad = runProgram({QStringLiteral("--protocol"), QStringLiteral("/proc/nie"), file});
    QCOMPARE(bad.status, 2);
}

void TestBatch::unreadableExerciseHasAProtocol_data() {
    QTest::addColumn<QByteArray>("element");
    // The rows are faults of four kinds: a task the program does not know, valid JSON that lacks
    // the second measurement, broken JSON, and a string in place of an object.
    QTest::newRow("unknown task") << QByteArray(R"({"uloha": "nivelacia"})");
    QTest::newRow("a missing key")
        << element("rajon", false, point("1000", "2000") + ", " + point("1250", "2300"),
                   value("dlzka", "\"123.45\""));
    QTest::newRow("bad JSON inside") << QByteArray(R"({"uloha": "rajon", oops})");
    QTest::newRow("not an object") << QByteArray(R"("rajon")");
}

void TestBatch::unreadableExerciseHasAProtocol() {
    // Every exercise gets a protocol, computed or failed; one that cannot be read, a
    // protocol that says why, in the words of its ERROR line.
    QFETCH(QByteArray, element);
    // The first exercise can be read but not computed and the second cannot be read, so there are
    // two ERROR lines and the second one belongs to the exercise under test.
    const QString file = write(QStringLiteral("necitatelne.sur"),
                               document({failingExercises().at(0).second, element}));
    QTemporaryDir folder;
    const Run r = runProgram({"--protocol", folder.path(), "--protocol-date", "d", file});
    QCOMPARE(r.status, 1);
    const QList<QByteArray> errors = r.errLines();
    QCOMPARE(errors.size(), 2);
    const QByteArray prefix = "ERROR: " + file.toUtf8() + "#2: ";
    QVERIFY2(errors[1].startsWith(prefix), errors[1].constData());
    // What follows the prefix is the bare problem, without its newline, and the protocol has to
    // repeat it as a line of its own marked with "! ".
    const QByteArray problem = errors[1].mid(prefix.size());
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             (QStringList{"necitatelne-1.txt", "necitatelne-2.txt"}));
    QFile protocol(QDir(folder.path()).filePath(QStringLiteral("necitatelne-2.txt")));
    QVERIFY(protocol.open(QIODevice::ReadOnly));
    const QByteArray text = protocol.readAll();
    QVERIFY2(text.contains("\n! " + problem + "\n"), text.constData());
    QVERIFY2(text.contains("Cvičenie sa nedá prečítať") && text.contains("necitatelne.sur"),
             text.constData());
}

void TestBatch::weakFigureIsAWarning() {
    // Rays from points 0 m and 100 m apart meeting at 190 gon.
    const QString file =
        write(QStringLiteral("slaby.sur"),
              document({element("uhly", false, point("0", "0") + ", " + point("0", "100"),
                                value("uhol1", "\"5\"") + ", " + value("uhol2", "\"395\""))}));
    // The bearings of the rays are 0 + 5 = 5 gon and 200 + 395 - 400 = 195 gon. They differ by 190
    // gon, only 10 short of being parallel. The point is still computed, so the status is 0 and
    // the notice goes to the standard output.
    const Run r = runLibrary({file});
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.contains("\twarning: Slabý útvar: zámery sa v novom bode pretínajú pod uhlom "
                            "190.0 gon"),
             r.out.constData());
}

// Circles that touch: the point is computed, its mean error has no first-order value.
// The line is no ERROR: it has the point, the mark in place of mXY and the ellipse, and
// the notice among its warnings; CSV leaves the cells empty and JSON writes null.
void TestBatch::meanErrorNotEstimatedIsAWarning() {
    // The radii 200 and 300 m add up to the 500 m between the given points.
    const QString file = write(
        QStringLiteral("dotyk.sur"),
        document({element(
            "dlzky", true, point("1000", "2000", "0.02") + ", " + point("1300", "2400", "0.03"),
            value("dlzka1", "\"200\"", "0.01") + ", " + value("dlzka2", "\"300\"", "0.015"))}));
    const QByteArray notice =
        "Strednú chybu nemožno odhadnúť: kružnice okolo bodov 1 a 2 sa v bode 4 dotýkajú.";

    const Run text = runLibrary({file});
    QCOMPARE(text.status, 0);
    QCOMPARE(text.err, QByteArray());
    const QList<QByteArray> cells = text.out.trimmed().split('\t');
    QVERIFY2(cells.size() >= 10, text.out.constData());
    // The point lies 200 / 500 of the way from point 1 to point 2: 1000 + 0.4 · 300 = 1120 and
    // 2000 + 0.4 · 400 = 2160.
    QCOMPARE(cells.mid(2, 3), (QList<QByteArray>{"4", "1120.00", "2160.00"}));
    // The mark fills the cell of the mean error and the three of the ellipse, so the cells behind
    // them keep their places.
    QCOMPARE(cells.mid(5, 4), (QList<QByteArray>{"—", "—", "—", "—"}));
    QVERIFY2(cells.contains("warning: " + notice), text.out.constData());

    const Run csv = runLibrary({file}, batch::Format::Csv);
    QCOMPARE(csv.status, 0);
    // With the default decimal point the CSV cells are separated by commas. The four empty ones
    // begin at 7, after four cells of the exercise and the number, Y and X of the point.
    const QList<QByteArray> row = csv.outLines().value(1).split(',');
    QVERIFY2(row.size() > 11, csv.out.constData());
    QCOMPARE(row.mid(7, 4), (QList<QByteArray>{"", "", "", ""}));
    QVERIFY2(csv.out.contains(notice), csv.out.constData());

    const Run json = runLibrary({file}, batch::Format::JsonLines);
    QCOMPARE(json.status, 0);
    // Accuracy was asked for, so the keys are present with null; an exercise without accuracy has
    // no such keys.
    QVERIFY2(json.out.contains(R"("mXY": null, "elipsa": {"A": null, "B": null, "rot": null})"),
             json.out.constData());
    QVERIFY2(json.out.contains(notice), json.out.constData());
}

void TestBatch::swappedCoordinatesAreAWarning() {
    // Point 2 of a polar point in the national grid typed with Y and X exchanged: it is
    // computed as typed, and said.
    const QString file =
        write(QStringLiteral("zamenene.sur"),
              document({element("rajon", false,
                                point("452310.12", "1231025.40") + ", " +
                                    point("1230610.31", "452890.55"),
                                value("dlzka", "\"250\"") + ", " + value("uhol", "\"85\""))}));
    const Run r = runLibrary({file});
    // Point 2 has Y 1230610.31 and X 452890.55, the other way round than point 1. That is a reason
    // to warn but not to refuse, so the result and the status 0 remain.
    QCOMPARE(r.status, 0);
    QVERIFY2(r.out.contains("\twarning: Bod 2 má Y väčšie ako X"), r.out.constData());
}

void TestBatch::generateAndCheckSubcommands() {
    const QString folder = dir_.filePath(QStringLiteral("trieda"));
    // The exercises are numbered in the order of the tasks: two of angles and then Hansen's, which
    // is therefore cvicenie-03. The seed keeps the class the same on each run.
    const QStringList generate{
        QStringLiteral("generate"), QStringLiteral("--out"),           folder,
        QStringLiteral("--task"),   QStringLiteral("uhly=2,hansen=1"), QStringLiteral("--seed"),
        QStringLiteral("11")};
    const Run made = runProgram(generate);
    QCOMPARE(made.status, 0);
    const QStringList files = QDir(folder).entryList(QDir::Files);
    for (const char* name :
         {"cvicenie-01.sur", "cvicenie-03.sur", "kluc.sur", "zadania.pdf", "kluc.pdf"})
        QVERIFY2(files.contains(QLatin1String(name)), qPrintable(files.join(' ')));
    // The students' exercises compute like any other exercise file.
    const Run computed = runProgram({QDir(folder).filePath(QStringLiteral("cvicenie-03.sur"))});
    QCOMPARE(computed.status, 0);
    // Shows both that a generated file can be read by the ordinary command and that the third
    // exercise is of the expected task.
    QVERIFY(computed.out.contains("\thansen\t"));

    // A student's file without values of their own is said per student.
    const Run checked = runProgram({QStringLiteral("check"), QDir(folder).filePath("kluc.sur"),
                                    QDir(folder).filePath("cvicenie-01.sur")});
    // Only the line about the student is checked, since the generated exercise holds no values to
    // judge.
    QVERIFY2(checked.out.contains("cvicenie-01.sur"), checked.out.constData());
    const Run wrong = runProgram({QStringLiteral("check")});
    // Without a key and a student's file the command is incomplete, which is a usage error.
    QCOMPARE(wrong.status, 2);
}

// Every command names the program and its version in one line, the same line, and
// writes nothing else.
void TestBatch::versionOfEveryCommand_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("main, -v") << QStringList{"-v"};
    QTest::newRow("generate --version") << QStringList{"generate", "--version"};
    QTest::newRow("check -v") << QStringList{"check", "-v"};
}

void TestBatch::versionOfEveryCommand() {
    QFETCH(QStringList, arguments);
    // The plain --version is the reference, so the subcommands are compared with it and not with a
    // fixed number.
    const Run main = runProgram({QStringLiteral("--version")});
    const Run r = runProgram(arguments);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.out, main.out);
    QCOMPARE(r.outLines().size(), 1);
    // "suradnice-batch " has 16 characters, so anything longer after trimming means that a version
    // follows the name.
    QVERIFY2(r.out.startsWith("suradnice-batch ") && r.out.trimmed().size() > 16,
             r.out.constData());
}

void TestBatch::helpOfEveryCommand_data() {
    QTest::addColumn<QStringList>("arguments");
    // Only the beginning of the first line is given; what comes after it may change.
    QTest::addColumn<QString>("usage");        // the first line after "Použitie: "
    QTest::addColumn<QStringList>("mentions"); // options and subcommands it names
    QTest::newRow("main, --help") << QStringList{"--help"} << "suradnice-batch [voľby] SÚBOR…"
                                  << QStringList{"--format", "--separator", "--protocol",
                                                 "--plan",   "generate",    "check"};
    QTest::newRow("main, -h") << QStringList{"-h"} << "suradnice-batch [voľby] SÚBOR…"
                              << QStringList{"--plan-dpi"};
    QTest::newRow("generate --help")
        << QStringList{"generate", "--help"} << "suradnice-batch generate --out PRIEČINOK"
        << QStringList{"--task", "--force", "--separator", "--no-pdf", "--seed"};
    QTest::newRow("check --help") << QStringList{"check", "--help"}
                                  << "suradnice-batch check KĽÚČ SÚBOR…"
                                  << QStringList{"--summary", "--separator"};
    QTest::newRow("check -h") << QStringList{"check", "-h"} << "suradnice-batch check KĽÚČ"
                              << QStringList{"--summary"};
}

void TestBatch::helpOfEveryCommand() {
    // One language, one layout, and every --help answers with 0.
    QFETCH(QStringList, arguments);
    QFETCH(QString, usage);
    QFETCH(QStringList, mentions);
    const Run r = runProgram(arguments);
    QCOMPARE(r.status, 0);
    QCOMPARE(r.err, QByteArray());
    // The layout is checked on the text as printed. For the rule of the exit status, white space
    // is folded on both sides, because the help may break the sentence at different places.
    const QString help = QString::fromUtf8(r.out);
    QVERIFY2(help.startsWith("Použitie: " + usage), qPrintable(help));
    QVERIFY2(help.contains("\nVoľby:\n") && help.contains("Zobrazí túto pomoc."), qPrintable(help));
    // These are words that Qt's own command line parser prints, so finding one means that a part
    // of the help bypassed the Slovak text.
    for (const char* english : {"Usage:", "Options:", "Displays"})
        QVERIFY2(!help.contains(QLatin1String(english)), english);
    for (const QString& m : mentions)
        QVERIFY2(help.contains(m), qPrintable(m));
    // Every command states the one rule of the exit status.
    QVERIFY2(help.simplified().contains(batch::cli::exitStatusHelp().simplified()),
             qPrintable(help));
}

void TestBatch::usageErrorsOfEveryCommand_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // the whole first line
    QTest::newRow("main, unknown option")
        << QStringList{"--fast", "x.sur"} << "suradnice-batch: Neznáma voľba „--fast“.";
    QTest::newRow("main, a value missing") << QStringList{"x.sur", "--protocol"}
                                           << "suradnice-batch: Voľbe „--protocol“ chýba hodnota.";
    QTest::newRow("generate, unknown option")
        << QStringList{"generate", "--fast"} << "suradnice-batch generate: Neznáma voľba „--fast“.";
    // "--accuracy" takes no value, so "=1" has to be refused and not quietly dropped. The other
    // arguments are there so that the switch is the thing to complain about.
    QTest::newRow("generate, a switch with a value")
        << QStringList{"generate", "--out", "x", "--task", "1=1", "--accuracy=1"}
        << "suradnice-batch generate: Voľba „--accuracy“ nemá hodnotu.";
    QTest::newRow("check, unknown option") << QStringList{"check", "k.sur", "s.sur", "--fast"}
                                           << "suradnice-batch check: Neznáma voľba „--fast“.";
    QTest::newRow("check, a value missing")
        << QStringList{"check", "k.sur", "s.sur", "--summary"}
        << "suradnice-batch check: Voľbe „--summary“ chýba hodnota.";
    QTest::newRow("check, a separator")
        << QStringList{"check", "k.sur", "s.sur", "-s", ";"}
        << "suradnice-batch check: Desatinný oddeľovač (--separator) je . alebo , (nie „;“).";
}

void TestBatch::usageErrorsOfEveryCommand() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    const Run r = runProgram(arguments);
    QCOMPARE(r.status, 2);
    // A wrong command leaves the standard output empty, so its message cannot be taken for
    // results.
    QCOMPARE(r.out, QByteArray());
    const QStringList lines = QString::fromUtf8(r.err).split(QLatin1Char('\n'));
    QCOMPARE(lines.value(0), message);
    // The part before the first colon is the command as the user should type it: "suradnice-batch
    // generate: …" gives "suradnice-batch generate", and the second line has to point to the help
    // of that same command.
    const QString command = message.left(message.indexOf(QLatin1Char(':')));
    QCOMPARE(lines.value(1), "Pozri „" + command + " --help“.");
}

void TestBatch::refusalsWriteNothing_data() {
    // Each run finds before it writes that it would lose data, and writes nothing.
    // <d>: a fresh folder that holds copies of the polar example as a/x.sur, b/x.sur,
    // stdin.sur, r.sur, r-1.txt, kluc.sur and stara/kluc.sur (an earlier class).
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("standardInput"); // the example on it
    QTest::addColumn<QString>("errorText");
    QTest::addColumn<QStringList>("absent"); // under <d>
    // The files written are named after the input without its folder, so both inputs would write
    // x-1.txt and the second would replace the first.
    QTest::newRow("protocols of two inputs of one name")
        << QStringList{"--protocol", "<d>/p", "<d>/a/x.sur", "<d>/b/x.sur"} << false
        << "by zapísali tie isté súbory x-N" << QStringList{"p"};
    QTest::newRow("plans of two inputs of one name")
        << QStringList{"--plan", "<d>/q", "--plan-format", "dxf", "<d>/a/x.sur", "<d>/b/x.sur"}
        << false << "by zapísali tie isté súbory x-N" << QStringList{"q"};
    // Outputs of the standard input are named stdin-N, the same as those of a file called
    // stdin.sur.
    QTest::newRow("stdin.sur and -")
        << QStringList{"--protocol", "<d>/p", "<d>/stdin.sur", "-"} << true
        << "by zapísali tie isté súbory stdin-N" << QStringList{"p"};
    // Protocol and plan would both be r-1.pdf in the same folder. No plan format is given, so the
    // clash arises with the default one.
    QTest::newRow("the PDF plan over the PDF protocol")
        << QStringList{"--protocol", "<d>/o", "--protocol-format", "pdf",
                       "--plan",     "<d>/o", "<d>/r.sur"}
        << false << "protokoly a plány by mali tie isté mená" << QStringList{"o"};
    // The first protocol of r.sur is r-1.txt, which is listed as an input too.
    QTest::newRow("a protocol over an input")
        << QStringList{"--protocol", "<d>", "<d>/r.sur", "<d>/r-1.txt"} << false
        << "by prepísal vstupný súbor" << QStringList{};
    QTest::newRow("check, the summary over the key")
        << QStringList{"check", "<d>/kluc.sur", "<d>/r.sur", "--summary", "<d>/kluc.sur"} << false
        << "by prepísal vstupný súbor" << QStringList{};
    // The same file spelled by another path, so comparing the arguments as plain text would miss
    // it.
    QTest::newRow("check, the summary over a student's file")
        << QStringList{"check", "<d>/kluc.sur", "<d>/r.sur", "--summary", "<d>/a/../r.sur"} << false
        << "by prepísal vstupný súbor" << QStringList{};
    // 1 + 2147483647 does not fit a 32-bit int and could wrap to a negative total that passes the
    // limit. The limit has to hold without that sum.
    QTest::newRow("generate, counts whose sum overflows")
        << QStringList{"generate", "--out", "<d>/t", "--task", "rajon=1,smery=2147483647",
                       "--no-pdf"}
        << false << "najviac 1000 cvičení" << QStringList{"t"};
    QTest::newRow("generate, one count past the limit")
        << QStringList{"generate", "--out", "<d>/t", "--task", "rajon=1001", "--no-pdf"} << false
        << "najviac 1000 cvičení" << QStringList{"t"};
    // The square of 1e300 is beyond the range of a double, so distances between such points could
    // not be computed.
    QTest::newRow("generate, coordinates of 1e300 m")
        << QStringList{"generate", "--out", "<d>/t",        "--task",
                       "rajon=1",  "--y",   "-1e300:1e300", "--no-pdf"}
        << false << "Rozsah súradníc" << QStringList{"t"};
    // The folder already has a kluc.sur and --force is not given, so the new exercise must not
    // appear beside it.
    QTest::newRow("generate, a folder with an earlier class")
        << QStringList{"generate", "--out", "<d>/stara", "--task", "rajon=1", "--no-pdf"} << false
        << "súbory skoršej triedy (kluc.sur)" << QStringList{"stara/cvicenie-01.sur"};
}

void TestBatch::refusalsWriteNothing() {
    QFETCH(QStringList, arguments);
    QFETCH(bool, standardInput);
    QFETCH(QString, errorText);
    QFETCH(QStringList, absent);
    QTemporaryDir d;
    QFile example(source(QStringLiteral("examples/rajon.sur")));
    QVERIFY(example.open(QIODevice::ReadOnly));
    const QByteArray bytes = example.readAll();
    const QStringList prepared{"a/x.sur", "b/x.sur",  "stdin.sur",     "r.sur",
                               "r-1.txt", "kluc.sur", "stara/kluc.sur"};
    for (const QString& name : prepared) {
        // Makes the folders a, b and stara as the names ask for them.
        QVERIFY(QDir(d.path()).mkpath(QFileInfo(d.filePath(name)).path()));
        QFile f(d.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
    }
    arguments.replaceInStrings(QStringLiteral("<d>"), d.path());
    const Run r = runProgram(arguments, standardInput ? bytes : QByteArray());
    QCOMPARE(r.status, 2);
    QVERIFY2(QString::fromUtf8(r.err).contains(errorText), r.err.constData());
    // The files are read back byte by byte: a refusal that came after a file had been truncated or
    // rewritten would show here.
    for (const QString& name : prepared) {
        QFile f(d.filePath(name));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QVERIFY2(f.readAll() == bytes, qPrintable(name));
    }
    // Covers the folders as well, so a run that created an output folder before refusing fails
    // too.
    for (const QString& name : absent)
        QVERIFY2(!QFileInfo::exists(d.filePath(name)), qPrintable(name));
}

void TestBatch::forceReplacesExactlyTheEarlierClass() {
    // A class of three with its PDFs, and a note of the teacher's; then a class of two
    // with --force and without PDFs: no file of the first class stays behind, the note
    // does.
    QTemporaryDir d;
    const QStringList first{"generate", "--out", d.path(), "--task", "rajon=3", "--seed", "5"};
    QCOMPARE(runProgram(first).status, 0);
    QFile note(d.filePath(QStringLiteral("poznamky.txt")));
    QVERIFY(note.open(QIODevice::WriteOnly) && note.write("moje poznámky") > 0);
    // Closed before the program runs again, so that the note is really on the disk.
    note.close();
    // Without --force the same command is refused, which shows that the success below is due to
    // the option.
    QCOMPARE(runProgram({"generate", "--out", d.path(), "--task", "rajon=2", "--no-pdf"}).status,
             2);
    const Run second = runProgram(
        {"generate", "--out", d.path(), "--task", "rajon=2", "--seed", "6", "--no-pdf", "--force"});
    QCOMPARE(second.status, 0);
    // cvicenie-03.sur and the PDFs of the first class are gone although the second run writes no
    // files of those names. The whole list is compared, sorted by name, so a leftover shows as an
    // extra entry.
    QCOMPARE(QDir(d.path()).entryList(QDir::Files, QDir::Name),
             (QStringList{"cvicenie-01.sur", "cvicenie-02.sur", "kluc.sur", "kluc.txt",
                          "poznamky.txt"}));
    // The files are the second class's.
    QCOMPARE(exercisefile::load(d.filePath(QStringLiteral("kluc.sur"))).size(), std::size_t(2));
}

void TestBatch::separatorOfProtocolsAndWarnings() {
    // With -s , every number of the line, of its warnings and of the protocol has a
    // comma; with the default, a point. The protocol of a comma is the protocol of a
    // point with its separators exchanged.
    const QString file =
        write(QStringLiteral("slaby2.sur"),
              document({element(
                  "uhly", true, point("0", "0", "0.01") + ", " + point("0", "100", "0.01"),
                  value("uhol1", "\"5\"", "0.001") + ", " + value("uhol2", "\"395\"", "0.001"))}));
    QMap<QString, QByteArray> protocols, lines;
    for (const QString& sep : {QStringLiteral("."), QStringLiteral(",")}) {
        // A folder for each separator, as both runs would write a file of the same name.
        const QString folder = dir_.filePath("protokoly" + QString(sep == "." ? "P" : "C"));
        const Run r = runProgram({"-s", sep, "--protocol", folder, "--protocol-date", "d", file});
        QCOMPARE(r.status, 0);
        lines[sep] = r.out;
        QFile p(QDir(folder).filePath(QStringLiteral("slaby2-1.txt")));
        QVERIFY(p.open(QIODevice::ReadOnly));
        // Its numbers; the program's version is no number of the computation.
        protocols[sep] = QString::fromUtf8(p.readAll())
                             .remove(QRegularExpression(QStringLiteral("Program .*\n")))
                             .toUtf8();
    }
    QVERIFY2(lines["."].contains("190.0 gon"), lines["."].constData());
    QVERIFY2(lines[","].contains("190,0 gon"), lines[","].constData());
    // Only a point with a digit on each side counts as a decimal separator. 190.0 matches, while
    // the end of a sentence or the name slaby2.sur does not.
    const QRegularExpression pointNumber(QStringLiteral("(\\d)\\.(\\d)"));
    QVERIFY(protocols["."].contains("190.0 gon"));
    QVERIFY(!QString::fromUtf8(protocols[","]).contains(pointNumber));
    // Exchanging the points in one protocol has to give the other exactly, so the separator is the
    // only thing the option changes. The date is the plain letter "d" in both, which keeps it out
    // of the comparison.
    QCOMPARE(QString::fromUtf8(protocols[","]),
             QString::fromUtf8(protocols["."]).replace(pointNumber, QStringLiteral("\\1,\\2")));
}

void TestBatch::namedPipesAreRefused_data() {
    QTest::addColumn<QStringList>("arguments"); // "PIPE" stands for the pipe's name
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("errorText");
    const QString rajon = source(QStringLiteral("examples/rajon.sur"));
    const QString refused = QStringLiteral("Súbor „rura.sur“ sa nedá čítať: je to pomenovaná "
                                           "rúra, nie obyčajný súbor.");
    // Opening a named pipe for reading waits for a writer, and here none comes, so a program that
    // simply opened it would hang. The refusal has to come from the kind of the file.
    QTest::newRow("an exercise file, the next one computed")
        << QStringList{"PIPE", rajon} << 2 << "ERROR: PIPE: " + refused;
    // A key that cannot be read ends the command, whereas a student's pipe in the row below is
    // reported under its own name.
    QTest::newRow("the key of check")
        << QStringList{"check", "PIPE", rajon} << 2 << "check: kľúč: " + refused;
    QTest::newRow("a student's file of check")
        << QStringList{"check", rajon, "PIPE"} << 2 << "PIPE: " + refused;
}

void TestBatch::namedPipesAreRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, errorText);
    const QString name = dir_.filePath(QStringLiteral("rura.sur"));
    // Ends the test as skipped where the platform has no named pipes, before one is made.
    SKIP_WITHOUT_NAMED_PIPES();
    // Declared in the scope of the test, so that the object outlives the run of the program below.
    const NamedPipe pipe(name);
    QVERIFY(pipe.made());
    arguments.replaceInStrings(QStringLiteral("PIPE"), name);
    const Run r = runProgram(arguments);
    QCOMPARE(r.status, status);
    // The expected text names the pipe by the same placeholder as the arguments, so it gets the
    // real path here.
    QVERIFY2(QString::fromUtf8(r.err).contains(errorText.replace("PIPE", name)), r.err.constData());
    // Two arguments occur only in the first row. There the example after the pipe must still be
    // computed and give its one line.
    if (arguments.size() == 2)
        QCOMPARE(r.outLines().size(), 1);
}

// Makes the main function, which creates the application object before the tests run; the window
// needs one. The class is declared in this source file, so the output of moc has to be included
// after it.
QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
