// SPDX-License-Identifier: GPL-3.0-or-later
// The Compute command of the main window for tasks 2 to 6: the worked examples typed as
// texts, and every arithmetic fault with its message boxes and the state it leaves.
#include <QtTest>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <cmath>
#include <memory>

#include "app/Hlavne.h"
#include "core/numtext.h"
#include "mainwindow_driver.h"
#include "reference_figures.h"
#include "taskstate_support.h"

using guitest::Box;

namespace {

// The parse step of each task: the fields it reads and where it stores them.
struct ParsedField {
    // Object name of the input field, as the driver looks it up.
    const char* field;
    // A pointer to member lets one loop read or write whichever quantity the row names, as in
    // s.*f.member.
    double TaskState::*member;
};
// Both workedExamples and failures rely on this list: the first checks that the typed values were
// stored, the second builds the expected state from it. A field missing here would go unchecked in
// the first and leave an outdated value in the second.
QList<ParsedField> parsedFields(int task) {
    QList<ParsedField> list{{"Edit01", &TaskState::Y1},
                            {"Edit02", &TaskState::X1},
                            {"Edit11", &TaskState::Y2},
                            {"Edit12", &TaskState::X2}};
    switch (task) {
    case 2:
    case 3:
        list << ParsedField{"Edit31", &TaskState::obs3} << ParsedField{"Edit41", &TaskState::obs4};
        break;
    case 4:
        // The same two fields that fill obs3 and obs4 in tasks 2, 3 and 5 hold distances here and
        // go to obs1 and obs2.
        list << ParsedField{"Edit31", &TaskState::obs1} << ParsedField{"Edit41", &TaskState::obs2};
        break;
    case 5:
        list << ParsedField{"Edit21", &TaskState::Y3} << ParsedField{"Edit22", &TaskState::X3}
             << ParsedField{"Edit31", &TaskState::obs3} << ParsedField{"Edit41", &TaskState::obs4};
        break;
    case 6:
        // Four angles: the pair in row 3 goes to obs3 and obs4, the pair in row 4 to obs1 and
        // obs2, so the numbering does not follow the order of the fields.
        list << ParsedField{"Edit31", &TaskState::obs3} << ParsedField{"Edit32", &TaskState::obs4}
             << ParsedField{"Edit41", &TaskState::obs1} << ParsedField{"Edit42", &TaskState::obs2};
        break;
    default:
        break;
    }
    return list;
}

// The worked example of each task, as typed.
QStringList exampleInputs(int task) {
    // Points 1 (1000, 2000) and 2 (1300, 2050), given as Y and X, are shared by all the examples;
    // the failure rows type their changes over them.
    const QStringList base{"Edit01=1000", "Edit02=2000", "Edit11=1300", "Edit12=2050"};
    switch (task) {
    case 2:
        // Bearings in gon to the point (1150, 2250): from point 1 the differences 150 and 250 give
        // atan(150/250) = 34.4042, from point 2 the differences -150 and 200 give 400 - 40.9666 =
        // 359.0334.
        return base + QStringList{"Edit31=34.4042", "Edit41=359.0334"};
    case 3:
        // The same two bearings less those of the line between the points: 34.4042 - 89.4863 + 400
        // = 344.9179 at point 1, and 359.0334 - 289.4863 = 69.5471 at point 2.
        return base + QStringList{"Edit31=344.9179", "Edit41=69.5471"};
    case 4:
        // Distances to the same point: the root of 150² + 250² is 291.548, the root of 150² + 200²
        // is 250.
        return base + QStringList{"Edit31=291.548", "Edit41=250"};
    case 5:
        // Seen from (1150, 1700), points 1, 2 and 3 have the bearings 370.4833, 25.7762 and
        // 79.5167, so the angles between neighbours are 55.2929 and 53.7405.
        return base + QStringList{"Edit21=1450", "Edit22=1800", "Edit31=55.2929", "Edit41=53.7405"};
    default:
        // At (1350, 1750) the angles run from the other new point to point 2 (102.0529) and to
        // point 1 (52.0529); at (1100, 1700) they run from point 2 (54.3835) and from point 1
        // (107.9167) to the other new point.
        return base + QStringList{"Edit31=102.0529", "Edit32=52.0529", "Edit41=54.3835",
                                  "Edit42=107.9167"};
    }
}

// The fields that failures marks before the faulty run; EditV13 and EditV23 show mXY4 and mXY5,
// the rest coordinates.
const char* const kResultFields[] = {"EditV11", "EditV12", "EditV21",
                                     "EditV22", "EditV13", "EditV23"};

} // namespace

class TestComputeTasks : public QObject {
    Q_OBJECT

private slots:
    // The inputs and the expected texts are written with a decimal point, so the separator is set
    // once before any window parses or shows a number.
    void initTestCase();
    void init();
    void cleanup();

    void workedExamples_data();
    void workedExamples();
    void referenceFigures_data();
    void referenceFigures();
    void failures_data();
    void failures();

private:
    // Made in init and dropped in cleanup, so each data row has a window of its own and no field
    // or state is left from the row before.
    std::unique_ptr<guitest::MainWindowDriver> ui;
};

void TestComputeTasks::initTestCase() { numtext::setDecimalSeparator('.'); }

// If the window does not open, Qt Test skips the test function of that row.
void TestComputeTasks::init() {
    ui = std::make_unique<guitest::MainWindowDriver>();
    QVERIFY(ui->open());
}

void TestComputeTasks::cleanup() { ui.reset(); }

// ---- Worked examples -------------------------------------------------------------

void TestComputeTasks::workedExamples_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QStringList>("shown");      // EditV11, EditV12 (EditV21, EditV22)
    QTest::addColumn<QVector<double>>("points"); // Y4, X4 (Y5, X5) to four decimals

    const QStringList base{"Edit01=1000", "Edit02=2000", "Edit11=1300", "Edit12=2050"};
    // The angles are typed to four decimals, so the point comes out as 2249.9997 and not 2250; the
    // field rounds this to 2250.00.
    QTest::newRow("bearings") << 2 << exampleInputs(2) << QStringList{"1150.00", "2250.00"}
                              << QVector<double>{1150.0000, 2249.9997};
    // 159.0334 is 359.0334 - 200, the opposite direction on the same line, so the intersection
    // does not move.
    QTest::newRow("bearings, opposite at point 2")
        << 2 << base + QStringList{"Edit31=34.4042", "Edit41=159.0334"}
        << QStringList{"1150.00", "2250.00"} << QVector<double>{1150.0000, 2249.9997};
    QTest::newRow("angles") << 3 << exampleInputs(3) << QStringList{"1150.00", "2250.00"}
                            << QVector<double>{1150.0000, 2249.9997};
    QTest::newRow("distances") << 4 << exampleInputs(4) << QStringList{"1150.00", "2250.00"}
                               << QVector<double>{1150.0004, 2250.0003};
    // Exchanging the points together with their distances gives the other intersection of the two
    // circles: (1150, 2250) mirrored in the line through the points is (1222.97, 1812.16).
    QTest::newRow("distances, points exchanged")
        << 4 << QStringList{"Edit01=1300", "Edit02=2050", "Edit11=1000",
                            "Edit12=2000", "Edit31=250",  "Edit41=291.548"}
        << QStringList{"1222.97", "1812.16"} << QVector<double>{1222.9734, 1812.1620};
    QTest::newRow("resection") << 5 << exampleInputs(5) << QStringList{"1150.00", "1700.00"}
                               << QVector<double>{1150.0002, 1699.9997};
    // Points 1 and 3 change places, so the angles run the other way and change places too: 400 -
    // 53.7405 = 346.2595 and 400 - 55.2929 = 344.7071.
    QTest::newRow("resection, opposite order")
        << 5 << QStringList{"Edit01=1450", "Edit02=1800", "Edit11=1300",     "Edit12=2050",
                            "Edit21=1000", "Edit22=2000", "Edit31=346.2595", "Edit41=344.7071"}
        << QStringList{"1150.00", "1700.00"} << QVector<double>{1150.0002, 1699.9997};
    QTest::newRow("hansen") << 6 << exampleInputs(6)
                            << QStringList{"1350.00", "1750.00", "1100.00", "1700.00"}
                            << QVector<double>{1350.0004, 1750.0006, 1100.0006, 1700.0002};
    // Each angle is 400 less one of the example's, with the two stations swapped: 400 - 54.3835 =
    // 345.6165 now stands first. The same two points come out in the opposite order.
    QTest::newRow("hansen, points 4 and 5 exchanged")
        << 6
        << base + QStringList{"Edit31=345.6165", "Edit32=292.0833", "Edit41=297.9471",
                              "Edit42=347.9471"}
        << QStringList{"1100.00", "1700.00", "1350.00", "1750.00"}
        << QVector<double>{1100.0006, 1700.0002, 1350.0004, 1750.0006};
}

// Checks one computation at three levels: the texts shown, the unrounded coordinates in the task
// state, and the inputs as they were parsed.
void TestComputeTasks::workedExamples() {
    QFETCH(int, task);
    QFETCH(QStringList, inputs);
    QFETCH(QStringList, shown);
    QFETCH(QVector<double>, points);

    ui->selectTask(task);
    QCOMPARE(ui->window().taskState().task, task);
    ui->type(inputs);
    // Tasks 2 to 5 leave the point 5 fields alone.
    ui->set("EditV21", QStringLiteral("left 1"));
    ui->set("EditV22", QStringLiteral("left 2"));

    // compute returns the message boxes, so an empty list means that the run ended without a
    // fault.
    QCOMPARE(guitest::texts(ui->compute()), QStringList());
    QCOMPARE(ui->field("EditV11")->text(), shown[0]);
    QCOMPARE(ui->field("EditV12")->text(), shown[1]);
    QCOMPARE(ui->field("EditV21")->text(), task == 6 ? shown[2] : QStringLiteral("left 1"));
    QCOMPARE(ui->field("EditV22")->text(), task == 6 ? shown[3] : QStringLiteral("left 2"));

    const TaskState& s = ui->window().taskState();
    // In the order of the points column; rows with two values stop before Y5 and X5, so only task
    // 6 has the second point compared.
    const double computed[] = {s.Y4, s.X4, s.Y5, s.X5};
    // Half a unit of the fourth decimal, with 1e-9 for binary rounding: an expected 2249.9997
    // accepts about 2249.99965 to 2249.99975.
    for (int i = 0; i < points.size(); ++i)
        QVERIFY2(std::fabs(computed[i] - points[i]) <= 0.5e-4 + 1e-9,
                 qPrintable(QStringLiteral("coordinate %1: %2 instead of %3")
                                .arg(i)
                                .arg(computed[i], 0, 'f', 6)
                                .arg(points[i], 0, 'f', 4)));
    // The parse step stored every typed value.
    for (const ParsedField& f : parsedFields(task))
        QCOMPARE(s.*f.member, numtext::StrToFloat(ui->field(f.field)->text().toStdString()));
}

// Every worked example of the shared table, typed into the window: the fields show the
// published figures, and the task state holds them within their tolerance.
void TestComputeTasks::referenceFigures_data() {
    // The row carries only an index, and referenceFigures looks the example up again in the same
    // table.
    QTest::addColumn<int>("index");
    const auto& examples = reference::examples();
    for (std::size_t i = 0; i < examples.size(); ++i)
        QTest::newRow(examples[i].name) << static_cast<int>(i);
}

void TestComputeTasks::referenceFigures() {
    QFETCH(int, index);
    const reference::Example& e = reference::examples()[static_cast<std::size_t>(index)];
    // Only examples that ask for accuracy trigger this command, and they do so before the task is
    // chosen and the fields are filled.
    if (e.accuracy)
        ui->trigger(QStringLiteral("mn_presnost"));
    ui->selectTask(e.task);
    for (const reference::Typed& t : e.typed)
        ui->set(QLatin1String(t.field), QString::fromLatin1(t.text));
    QCOMPARE(guitest::texts(ui->compute()), QStringList());
    const TaskState& s = ui->window().taskState();
    // Ties the id of a reference quantity to its member and to the field that shows it; nullptr
    // marks quantities compared in the state only.
    const struct {
        const char* id;
        double TaskState::*member;
        const char* field;
    } results[] = {
        {"Y4", &TaskState::Y4, "EditV11"},         {"X4", &TaskState::X4, "EditV12"},
        {"mXY4", &TaskState::mXY4, "EditV13"},     {"Y5", &TaskState::Y5, "EditV21"},
        {"X5", &TaskState::X5, "EditV22"},         {"mXY5", &TaskState::mXY5, "EditV23"},
        {"ellA4", &TaskState::ellA4, nullptr},     {"ellB4", &TaskState::ellB4, nullptr},
        {"ellRot4", &TaskState::ellRot4, nullptr}, {"ellA5", &TaskState::ellA5, nullptr},
        {"ellB5", &TaskState::ellB5, nullptr},     {"ellRot5", &TaskState::ellRot5, nullptr}};
    // Quantities are matched by id and an unmatched id is passed over, so a new id in the
    // reference table needs a row in results as well.
    for (const reference::Quantity& q : e.results)
        for (const auto& r : results)
            if (qstrcmp(q.id, r.id) == 0) {
                QVERIFY2(std::fabs(s.*r.member - q.value) <= q.tolerance,
                         qPrintable(QStringLiteral("%1: %2 instead of %3")
                                        .arg(q.id)
                                        .arg(s.*r.member, 0, 'g', 12)
                                        .arg(q.value, 0, 'g', 12)));
                // The text is compared only where the reference gives one and the quantity has a
                // field.
                if (q.shown && r.field)
                    QCOMPARE(ui->field(QLatin1String(r.field))->text(),
                             QString::fromLatin1(q.shown));
            }
}

// ---- Faults through Compute --------------------------------------------------------

void TestComputeTasks::failures_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<QStringList>("changes"); // typed over the worked example of the task
    QTest::addColumn<QStringList>("messages");

    // In floating-point arithmetic a non-zero number divided by zero is a division by zero, while
    // zero by zero is an invalid operation. The rows below tell the two apart.
    const QString divide = QStringLiteral("Floating point division by zero.");
    const QString invalid = QStringLiteral("Invalid floating point operation.");
    // Reported when acos gets an argument outside -1 to 1.
    const QString domain = QStringLiteral("acos: DOMAIN error");

    // Two bearings of 50 gon from different points are parallel lines, which have no intersection.
    QTest::newRow("bearings equal")
        << 2
        << QStringList{"Edit01=0", "Edit02=0", "Edit11=100", "Edit12=0", "Edit31=50", "Edit41=50"}
        << QStringList{divide};
    // 400 gon is the full circle and so the same direction as 0, and both points have Y = 0: the
    // two lines coincide and no single point is determined.
    QTest::newRow("bearings on the line through both points")
        << 2
        << QStringList{"Edit01=0", "Edit02=0", "Edit11=0", "Edit12=100", "Edit31=400", "Edit41=0"}
        << QStringList{invalid};
    // Only point 2 is typed over, with the coordinates of point 1; the example's angles stay, but
    // there is no line left to measure them from.
    QTest::newRow("angles, coincident points")
        << 3 << QStringList{"Edit11=1000", "Edit12=2000"} << QStringList{invalid};
    // The line from point 1 to point 2 has the bearing 100, so the directions are 100 + 50 = 150
    // and 300 + 250 - 400 = 150: parallel again.
    QTest::newRow("angles equal modulo 200")
        << 3
        << QStringList{"Edit01=0", "Edit02=0", "Edit11=100", "Edit12=0", "Edit31=50", "Edit41=250"}
        << QStringList{divide};
    // 30 + 40 is less than 100, so the circles do not meet. The cosines of the triangle's angles
    // at the points would be 9300 / 6000 = 1.55 and 10700 / 8000 = 1.34, both above 1, hence two
    // domain reports before the final error.
    QTest::newRow("distances, no triangle")
        << 4
        << QStringList{"Edit01=0", "Edit02=0", "Edit11=0", "Edit12=100", "Edit31=30", "Edit41=40"}
        << QStringList{domain, domain, invalid};
    QTest::newRow("distances, distance 1 zero")
        << 4 << QStringList{"Edit31=0"} << QStringList{divide};
    // The length between the points is zero but the distances 291.548 and 250 differ, so a
    // non-zero difference of squares meets a zero divisor.
    QTest::newRow("distances, coincident points")
        << 4 << QStringList{"Edit11=1000", "Edit12=2000"} << QStringList{divide};
    // With equal distances that difference is zero too, and the message changes to the invalid
    // operation.
    QTest::newRow("distances, coincident points, equal distances")
        << 4 << QStringList{"Edit11=1000", "Edit12=2000", "Edit41=291.548"} << QStringList{invalid};
    // Here and in the next row two neighbouring given points coincide, although the angle between
    // them stays non-zero.
    QTest::newRow("resection, point 2 = point 1")
        << 5 << QStringList{"Edit11=1000", "Edit12=2000"} << QStringList{invalid};
    QTest::newRow("resection, point 3 = point 2")
        << 5 << QStringList{"Edit21=1300", "Edit22=2050"} << QStringList{invalid};
    QTest::newRow("resection, angle 1 zero") << 5 << QStringList{"Edit31=0"} << QStringList{divide};
    // With one angle zero the fault is a division by zero; with both it becomes the invalid
    // operation.
    QTest::newRow("resection, both angles zero")
        << 5 << QStringList{"Edit31=0", "Edit41=0"} << QStringList{invalid};
    // Each of the four angles is set to zero in a row of its own, with the other three left as in
    // the example.
    QTest::newRow("hansen, alfa 1 zero") << 6 << QStringList{"Edit31=0"} << QStringList{divide};
    QTest::newRow("hansen, alfa 2 zero") << 6 << QStringList{"Edit32=0"} << QStringList{divide};
    QTest::newRow("hansen, beta 1 zero") << 6 << QStringList{"Edit41=0"} << QStringList{divide};
    QTest::newRow("hansen, beta 2 zero") << 6 << QStringList{"Edit42=0"} << QStringList{divide};
    // 50 + 150 = 200 gon makes the rays from the two stations to point 1 parallel, so they fix no
    // position for it.
    QTest::newRow("hansen, alfa 2 + beta 2 = 200")
        << 6 << QStringList{"Edit32=50", "Edit42=150"} << QStringList{divide};
    // Both stations see points 1 and 2 in one direction, so in the figure built from the angles
    // the two fall together and there is no length to scale by.
    QTest::newRow("hansen, alfa 1 = alfa 2 and beta 1 = beta 2")
        << 6
        << QStringList{"Edit31=52.0529", "Edit32=52.0529", "Edit41=107.9167", "Edit42=107.9167"}
        << QStringList{invalid};
}

// Runs the task twice in one window, first with the example and then with the fault, to show what
// a failed run leaves as it was.
void TestComputeTasks::failures() {
    QFETCH(int, task);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, messages);

    // A successful computation first, so that the result fields and points hold values.
    ui->selectTask(task);
    QCOMPARE(ui->window().taskState().task, task);
    ui->type(exampleInputs(task));
    ui->compute();
    QCOMPARE(ui->boxTexts(), QStringList());
    QVERIFY(!ui->field("EditV11")->text().isEmpty());
    // Marked texts in the result fields show whether the display step runs again.
    QStringList shownBefore;
    for (const char* name : kResultFields) {
        // The mark sets the old text apart from a fresh display of the same number, which would
        // otherwise look unchanged.
        ui->field(name)->setText(ui->field(name)->text() + QStringLiteral(" (before)"));
        shownBefore << ui->field(name)->text();
    }
    // A copy, not a reference, so the faulty run cannot change it.
    const TaskState before = ui->window().taskState();

    // Only the changed fields are typed; the others still hold the example.
    ui->type(changes);
    const QList<Box> shown = ui->compute();

    // The boxes, in order: the maths library's domain reports titled with the program's
    // file name, then the error display with its full stop; all with the error icon.
    QCOMPARE(guitest::texts(shown), messages);
    // completeBaseName drops the last suffix, such as .exe, so the title expected is the bare
    // program name.
    const QString programName =
        QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    for (const Box& box : shown) {
        QCOMPARE(box.title, programName);
        QCOMPARE(box.icon, QMessageBox::Critical);
    }

    // The result fields and the computed points stay; the parsed inputs are stored.
    for (int i = 0; i < shownBefore.size(); ++i)
        QCOMPARE(ui->field(kResultFields[i])->text(), shownBefore[i]);
    // Starts from the state after the good run and replaces only the parsed inputs, so Y4, X4 and
    // the other results are expected to keep their earlier values. In the row with distance 1 zero
    // only obs1 differs from before.
    TaskState expected = before;
    for (const ParsedField& f : parsedFields(task))
        expected.*f.member = numtext::StrToFloat(ui->field(f.field)->text().toStdString());
    // An empty string stands for no difference; otherwise the text helps to find the member that
    // changed.
    QCOMPARE(testsupport::stateDifference(ui->window().taskState(), expected), QString());
    QCOMPARE(ui->window().taskState().task, task);
}

// Supplies the main function with the application object that the widgets need before any window
// is made.
QTEST_MAIN(TestComputeTasks)
#include "tst_compute_tasks.moc"
