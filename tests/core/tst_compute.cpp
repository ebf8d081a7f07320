// SPDX-License-Identifier: GPL-3.0-or-later
// The Compute command without a window: field texts from a map, results and messages
// into a recorder. The same command runs behind the main window's button.
#include <QtTest>

#include <cmath>
#include <map>
#include <string>

#include "core/context.h"
#include "tasks/compute.h"
#include "tasks/tasks.h"

namespace {

// Drives computation::run end to end and checks what it leaves behind. One Fields object is passed
// as both reader and sink, so a test loads texts, runs the command on a TaskState, then looks at
// three places: the shown texts and messages in Fields, the stored numbers in the state, and the
// returned Outcome. The cases cover success, accuracy estimation, unparsable text, a failed
// solution, a comma separator and degenerate figures. A field that was not loaded reads as "0", so
// a case lists just the inputs that matter to it.
struct Fields : computation::FieldReader, computation::Sink {
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> shown;
    std::vector<std::string> messages;

    std::string text(const char* field) const override {
        const auto it = texts.find(field);
        return it == texts.end() ? std::string("0") : it->second;
    }
    void show(const char* field, const std::string& text) override { shown[field] = text; }
    // Keeps the text alone; a test that needs the kind or stage of a message takes it from
    // Outcome::messages.
    void message(const computation::Message& m) override { messages.push_back(m.text); }
};

// The polar point of the worked example: from point 1 (1000, 2000) toward point 2
// (1250, 2300), the angle 85.4321 gon and the distance 123.45 m give (1110.29, 1944.54).
Fields polarExample() {
    Fields f;
    // Within each point the Y field comes before the X field: Edit11 ends up in Y2 and Edit12 in
    // X2. Edit31 is stored as obs1 and Edit41 as obs3.
    f.texts = {{"Edit01", "1000"}, {"Edit02", "2000"},   {"Edit11", "1250"},
               {"Edit12", "2300"}, {"Edit31", "123.45"}, {"Edit41", "85.4321"}};
    return f;
}

} // namespace

// Q_OBJECT in a .cpp file needs the .moc include at the end of the file. QtTest runs each private
// slot as a test, except that a slot ending in _data supplies the rows for the slot of the same
// name.
class TestCompute : public QObject {
    Q_OBJECT

private slots:
    void polarPointShownWithTwoDecimals();
    void accuracyReadsTheErrorFieldsAndShowsFourDecimals();
    void badTextStopsAfterStoringTheFieldsBefore();
    void domainReportsComeBeforeTheFailure();
    void separatorComesFromTheContext();
    void degenerateFigureShowsTheMark_data();
    void degenerateFigureShowsTheMark();
};

void TestCompute::polarPointShownWithTwoDecimals() {
    Fields f = polarExample();
    TaskState s;
    const computation::Outcome out = computation::run(s, f, f);
    QVERIFY(out.ok());
    QCOMPARE(out.task, 1);
    QVERIFY(f.messages.empty());
    // The count is taken before the lookups below, because operator[] on the map inserts an empty
    // entry for a missing field and would change the size.
    QCOMPARE(f.shown.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(f.shown["EditV11"]), QStringLiteral("1110.29"));
    QCOMPARE(QString::fromStdString(f.shown["EditV12"]), QStringLiteral("1944.54"));
    QCOMPARE(s.obs1, 123.45);
    QCOMPARE(s.obs3, 85.4321);
    // The solution's trace is filled.
    QVERIFY(!out.solution.values().empty());
}

void TestCompute::accuracyReadsTheErrorFieldsAndShowsFourDecimals() {
    Fields f = polarExample();
    f.texts["Edit03"] = "0.01";
    f.texts["Edit13"] = "0.02";
    f.texts["Edit23"] = "0.5"; // hidden in task 1, read all the same
    f.texts["Edit31m"] = "0.005";
    f.texts["Edit41m"] = "0.001";
    TaskState s;
    s.accuracyOn = 1;
    const computation::Outcome out = computation::run(s, f, f);
    QVERIFY(out.ok());
    // 0.5 comes from Edit23, so the mean error of point 3 is stored even though this task does not
    // use that point.
    QCOMPARE(s.mXY3, 0.5);
    QCOMPARE(s.m31, 0.005);
    // A plausibility band only; the next check ties the shown text to the state, rounded to four
    // decimals.
    QVERIFY(s.mXY4 > 0.005 && s.mXY4 < 0.05);
    QCOMPARE(QString::fromStdString(f.shown["EditV13"]), QString::number(s.mXY4, 'f', 4));
    // Uses find, since operator[] would create the very entry whose absence is being checked.
    QVERIFY(f.shown.find("EditV23") == f.shown.end());
}

void TestCompute::badTextStopsAfterStoringTheFieldsBefore() {
    Fields f = polarExample();
    // Two letters O, not zeros. The text starts with a valid 23, so a parser that stopped quietly
    // at the first bad character would let it through.
    f.texts["Edit12"] = "23OO";
    TaskState s;
    // Stands for the result of an earlier run; a failed parse must leave it alone.
    s.Y4 = 7;
    const computation::Outcome out = computation::run(s, f, f);
    QVERIFY(!out.ok());
    QCOMPARE(out.stage, computation::Stage::Parse);
    QCOMPARE(QString::fromStdString(out.failedField), QStringLiteral("Edit12"));
    QCOMPARE(f.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(f.messages[0]),
             QStringLiteral("'23OO' is not a valid floating point value."));
    // Fields are parsed and stored one by one, so Y1 and Y2, read before Edit12, hold the new
    // values while X2 keeps its initial 0. There is no rollback of the inputs on failure.
    QCOMPARE(s.Y1, 1000.0);
    QCOMPARE(s.Y2, 1250.0);
    QCOMPARE(s.X2, 0.0);
    QCOMPARE(s.Y4, 7.0);
    QVERIFY(f.shown.empty());
}

void TestCompute::domainReportsComeBeforeTheFailure() {
    // Circles 30 m and 40 m about points 100 m apart do not meet.
    Fields f;
    f.texts = {{"Edit01", "0"},   {"Edit02", "0"},  {"Edit11", "0"},
               {"Edit12", "100"}, {"Edit31", "30"}, {"Edit41", "40"}};
    TaskState s;
    s.task = 4;
    const computation::Outcome out = computation::run(s, f, f);
    QCOMPARE(out.stage, computation::Stage::Solve);
    QVERIFY(out.failedField.empty());
    // In a triangle with sides 30, 40 and 100 the law of cosines gives (900 + 10000 - 1600) / 6000
    // = 1.55 at point 1 and (1600 + 10000 - 900) / 8000 = 1.3375 at point 2. Both lie outside the
    // range of acos, hence two reports before the failure that ends the command.
    const std::vector<std::string> expected{"acos: DOMAIN error", "acos: DOMAIN error",
                                            "Invalid floating point operation."};
    QCOMPARE(f.messages, expected);
    QCOMPARE(out.messages.size(), expected.size());
    QCOMPARE(out.messages[0].kind, computation::Message::Kind::Domain);
    QCOMPARE(out.messages[2].kind, computation::Message::Kind::Failure);
    QVERIFY(f.shown.empty());
}

void TestCompute::separatorComesFromTheContext() {
    core::Context comma;
    comma.decimalSeparator = ',';
    // The comma context holds until this object goes out of scope, so it must be a named local
    // that outlives the run. It governs both the parsing of the inputs and the formatting of the
    // results.
    const core::ScopedContext scope(comma);
    Fields f = polarExample();
    f.texts["Edit31"] = "123,45";
    f.texts["Edit41"] = "85,4321";
    TaskState s;
    QVERIFY(computation::run(s, f, f).ok());
    QCOMPARE(QString::fromStdString(f.shown["EditV11"]), QStringLiteral("1110,29"));
}

// Figures whose mean error has no first-order value at the computed point, exactly and
// within rounding, at a local scale and on the national grid: the coordinates are those
// of the same Compute without accuracy, the mean errors show the mark and one notice
// names the cause; the command ends as done and runs no accuracy step. Each starts with
// a mean error of an earlier figure in the state, which must not stay.
void TestCompute::degenerateFigureShowsTheMark_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("cause");

    // Each entry is "field=text"; the test splits it at the first equals sign. These four entries
    // place points 1 and 2 and are shared by several rows.
    const QStringList local{"Edit01=1000", "Edit02=2000", "Edit11=1350", "Edit12=2600"};
    const QStringList national{"Edit01=487494.54", "Edit02=1330970.47", "Edit11=475741.45",
                               "Edit12=1318463.95"};
    const QString on2 = QStringLiteral("bod 4 leží na danom bode 2");
    QTest::newRow("angles, point 4 on point 2, local")
        << 3 << local + QStringList{"Edit31=0", "Edit41=37.3"} << on2;
    // 400 gon is a full turn, the same direction as 0, but in double precision the sine of that
    // angle is about -2.4e-16 instead of 0. The row covers a figure that is degenerate only up to
    // rounding.
    QTest::newRow("angles, point 4 within rounding of point 2, local")
        << 3 << local + QStringList{"Edit31=400", "Edit41=37.3"} << on2;
    QTest::newRow("angles, point 4 on point 2, national grid")
        << 3 << national + QStringList{"Edit31=0", "Edit41=27"} << on2;
    QTest::newRow("angles, point 4 within rounding of point 2, national grid")
        << 3 << national + QStringList{"Edit31=400", "Edit41=27"} << on2;
    QTest::newRow("polar, distance 0") << 1 << local + QStringList{"Edit31=0", "Edit41=50"}
                                       << QStringLiteral("bod 4 leží na danom bode 1");
    // The centres differ by 300 and 400, so they are 500 apart, exactly the sum of the radii 200
    // and 300.
    QTest::newRow("touching circles, national grid")
        << 4 << QStringList{"Edit01=487494.54",  "Edit02=1330970.47", "Edit11=487794.54",
                            "Edit12=1331370.47", "Edit31=200",        "Edit41=300"}
        << QStringLiteral("kružnice okolo bodov 1 a 2 sa v bode 4 dotýkajú");
    // The sum is 345.405921 + 254.594079 = 600, a whole number of half turns.
    QTest::newRow("hansen, alfa 1 + beta 1 = 600")
        << 6 << QStringList{"Edit01=1000",       "Edit02=2000",       "Edit11=1600",
                            "Edit12=2100",       "Edit31=345.405921", "Edit32=293.437621",
                            "Edit41=254.594079", "Edit42=337.937319"}
        << QStringLiteral("bod 4 leží na danom bode 1");
}

void TestCompute::degenerateFigureShowsTheMark() {
    QFETCH(int, task);
    QFETCH(QStringList, texts);
    QFETCH(QString, cause);
    Fields f;
    for (const QString& t : texts)
        f.texts[t.section('=', 0, 0).toStdString()] = t.section('=', 1).toStdString();
    // Nonzero input errors, so that the mark can come only from the figure and not from missing
    // accuracy data.
    f.texts["Edit03"] = "0.02";
    f.texts["Edit13"] = "0.03";
    f.texts["Edit31m"] = "0.002";
    f.texts["Edit32m"] = "0.002";
    f.texts["Edit41m"] = "0.003";
    f.texts["Edit42m"] = "0.003";

    TaskState plain;
    plain.task = task;
    // Copied before either run, so the reference run records its shown texts and messages apart
    // from those of the accuracy run.
    Fields withoutAccuracy = f;
    QVERIFY(computation::run(plain, withoutAccuracy, withoutAccuracy).ok());

    TaskState s;
    s.task = task;
    s.accuracyOn = 1;
    // Seeds points 4 and 5 alike, because a task may compute either or both; the loop at the end
    // follows the task's own list of new points.
    s.mXY4 = s.ellA4 = s.mXY5 = s.ellA5 = 0.0123; // an earlier figure's
    const computation::Outcome out = computation::run(s, f, f);
    QVERIFY2(out.ok(), out.messages.empty() ? "" : out.messages.back().text.c_str());
    QCOMPARE(out.messages.size(), std::size_t(1));
    QCOMPARE(out.messages[0].kind, computation::Message::Kind::Notice);
    QCOMPARE(out.messages[0].stage, computation::Stage::Accuracy);
    const QString notice = QString::fromStdString(out.messages[0].text);
    QVERIFY2(notice.startsWith(QStringLiteral("Strednú chybu nemožno odhadnúť: ")) &&
                 notice.contains(cause),
             qPrintable(notice));
    QVERIFY(out.condition.degenerate());
    QVERIFY(out.propagation.values().empty());

    const tasks::Task& t = tasks::task(task);
    // The task table names the field and the TaskState member of each quantity, so one loop serves
    // every task in the rows. The coordinates must match the reference run as text, and the stale
    // 0.0123 must have become NaN, not merely be hidden behind the mark.
    for (const tasks::NewPoint& p : t.newPoints) {
        QCOMPARE(f.shown[p.y.field], withoutAccuracy.shown[p.y.field]);
        QCOMPARE(f.shown[p.x.field], withoutAccuracy.shown[p.x.field]);
        QCOMPARE(QString::fromStdString(f.shown[p.meanError.field]), QStringLiteral("—"));
        QVERIFY(std::isnan(s.*p.meanError.member));
        QVERIFY(std::isnan(s.*p.ellA));
        QVERIFY(std::isnan(s.*p.ellB));
        QVERIFY(std::isnan(s.*p.ellRot));
    }
}

QTEST_APPLESS_MAIN(TestCompute)
#include "tst_compute.moc"
