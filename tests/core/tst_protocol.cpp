// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation protocol: its intermediate values and results are the published ones,
// the back computation closes on exact data, the diagnostics fire at their thresholds
// and judge a figure alike wherever it lies, a point with Y and X exchanged is named, a
// failed Compute shows no result, and the text is the same for the same record.
#include <QtTest>

#include <clocale>
#include <cmath>
#include <string>

#include "core/numtext.h"
#include "reference_figures.h"
#include "tasks/compute.h"
#include "tasks/diagnostics.h"
#include "tasks/exercise.h"
#include "tasks/explain.h"
#include "tasks/tasks.h"
#include "teaching/protocol.h"

namespace {

exercise::Exercise exerciseOf(const reference::Example& example) {
    exercise::Exercise e;
    e.task = example.task;
    e.accuracy = example.accuracy;
    for (const reference::Typed& t : example.typed)
        e.texts[t.field] = t.text;
    return e;
}

protocol::Record recordOf(const exercise::Exercise& e) {
    const exercise::Computed c = exercise::compute(e);
    protocol::Record r = protocol::makeRecord(e, c.state, c.outcome);
    r.program = "Súradnice test";
    r.dateTime = "1. 1. 2027 12:00";
    return r;
}

const protocol::Section* section(const protocol::Document& d, const std::string& title) {
    for (const protocol::Section& s : d.sections)
        if (s.title == title)
            return &s;
    return nullptr;
}

const protocol::Table* firstTable(const protocol::Section& s) {
    for (const protocol::Block& b : s.blocks)
        if (b.kind == protocol::Block::Kind::Table)
            return &b.table;
    return nullptr;
}

double number(const std::string& text) { return numtext::StrToFloat(text); }

/// A task state of task 2 to 4 whose new point sees points 1 (0, 0) and 2 (100, 0) under
/// the angle gamma (gon).
TaskState intersectionSeenUnder(int task, double gamma) {
    TaskState s;
    s.task = task;
    s.Y2 = 100;
    s.Y4 = 50;
    s.X4 = 50 / std::tan(gamma / 2 * M_PI / 200);
    return s;
}

/// A task state of Hansen's problem in which the point at sees the points from and to
/// under the clockwise angle gamma (gon): at the origin, from 100 m north of it, to 100 m
/// away at the bearing gamma; the fourth point of 1, 2, 4, 5 far off to the south-west.
TaskState hansenSeenUnder(char at, char from, char to, double gamma) {
    TaskState s;
    s.task = 6;
    const auto place = [&s](char point, double y, double x) {
        double* coordinates[][2] = {{&s.Y1, &s.X1}, {&s.Y2, &s.X2}, {&s.Y4, &s.X4}, {&s.Y5, &s.X5}};
        const int i = point == '1' ? 0 : point == '2' ? 1 : point == '4' ? 2 : 3;
        *coordinates[i][0] = y;
        *coordinates[i][1] = x;
    };
    for (const char point : {'1', '2', '4', '5'})
        place(point, -500, -300);
    place(at, 0, 0);
    place(from, 0, 100);
    place(to, 100 * std::sin(gamma * M_PI / 200), 100 * std::cos(gamma * M_PI / 200));
    return s;
}

} // namespace

Q_DECLARE_METATYPE(TaskState)

class TestProtocol : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { numtext::setDecimalSeparator('.'); }
    void publishedFigures_data();
    void publishedFigures();
    void diagnostics_data();
    void diagnostics();
    void failedCompute();
    void numbersHaveTheProgramsSeparator_data();
    void numbersHaveTheProgramsSeparator();
    void meanErrorNotEstimated();
    void textIsStable();
    void figureJudgedWhereverItLies_data();
    void figureJudgedWhereverItLies();
    void swappedCoordinates_data();
    void swappedCoordinates();
    void swappedCoordinatesInTheProtocol();
};

void TestProtocol::publishedFigures_data() {
    QTest::addColumn<int>("index");
    const auto& examples = reference::examples();
    for (std::size_t i = 0; i < examples.size(); ++i)
        QTest::newRow(examples[i].name) << static_cast<int>(i);
}

void TestProtocol::publishedFigures() {
    QFETCH(int, index);
    const reference::Example& example = reference::examples()[static_cast<std::size_t>(index)];
    const protocol::Record r = recordOf(exerciseOf(example));
    if (!r.outcome.ok())
        QSKIP("a failing example: covered by failedCompute");
    const protocol::Document d = protocol::build(r);

    // Every published intermediate value stands in the protocol, at its place in the order
    // of the computation, within the published rounding and the protocol's own.
    const protocol::Section* steps = section(d, "Medzivýsledky");
    QVERIFY(steps);
    const protocol::Table* table = firstTable(*steps);
    QVERIFY(table);
    const std::vector<trace::Value>& traced = r.outcome.solution.values();
    QCOMPARE(table->rows.size(), traced.size());
    const protocol::Section* accuracy = section(d, "Presnosť");
    for (const reference::Quantity& q : example.intermediate) {
        bool found = false;
        const auto lookIn = [&](const protocol::Table& t, const std::vector<trace::Value>& v) {
            for (std::size_t i = 0; i < v.size() && !found; ++i)
                if (v[i].id == q.id) {
                    const double scale = v[i].kind == trace::Kind::Variance ? 1e-6 : 1.0;
                    const double shown = number(t.rows[i][2]) * scale;
                    const double rounding = v[i].kind == trace::Kind::Variance ? 0.5e-10 : 0.5e-4;
                    QVERIFY2(std::fabs(shown - q.value) <= q.tolerance + rounding,
                             qPrintable(QStringLiteral("%1: %2 instead of %3")
                                            .arg(q.id, QString::fromStdString(t.rows[i][2]))
                                            .arg(q.value, 0, 'g', 12)));
                    QCOMPARE(QString::fromStdString(t.rows[i][0]),
                             QString::fromStdString(protocol::quantity(example.task, q.id).symbol));
                    found = true;
                }
        };
        lookIn(*table, traced);
        if (!found && accuracy) {
            const protocol::Table* values = nullptr;
            for (const protocol::Block& b : accuracy->blocks)
                if (b.text == "Prvky presnosti")
                    values = &b.table;
            QVERIFY(values);
            lookIn(*values, r.outcome.propagation.values());
        }
        QVERIFY2(found, q.id);
    }

    // The results, with four decimals.
    const protocol::Table* result = firstTable(*section(d, "Výsledok"));
    for (const reference::Quantity& q : example.results) {
        const std::string id = q.id;
        int row = -1, column = -1;
        if (id == "Y4" || id == "X4" || id == "mXY4")
            row = 0;
        if (id == "Y5" || id == "X5" || id == "mXY5")
            row = 1;
        if (id[0] == 'Y')
            column = 1;
        else if (id[0] == 'X')
            column = 2;
        else if (id.rfind("mXY", 0) == 0)
            column = 3;
        if (row < 0 || column < 0)
            continue; // the ellipse elements are checked among the accuracy values
        QVERIFY(static_cast<int>(result->rows.size()) > row);
        const double shown =
            number(result->rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
        QVERIFY2(std::fabs(shown - q.value) <= q.tolerance + 0.5e-4, q.id);
    }

    // Computed back from the result, the measured values close on the typed ones.
    const std::vector<diagnostics::BackValue>& back = r.back;
    QCOMPARE(back.size(), tasks::task(example.task).measured.size());
    for (const diagnostics::BackValue& v : back) {
        if (!v.available) {
            // Only where the new point falls on a given point is there no angle to form.
            QVERIFY(r.state.Y4 == r.state.Y1 && r.state.X4 == r.state.X1);
            continue;
        }
        QVERIFY2(std::fabs(v.difference) < 1e-7, v.measured->label);
    }
    QVERIFY(section(d, "Kontrola výpočtom späť"));
    QCOMPARE(section(d, "Presnosť") != nullptr, example.accuracy);
}

void TestProtocol::diagnostics_data() {
    QTest::addColumn<TaskState>("state");
    QTest::addColumn<QString>("finding");
    QTest::addColumn<bool>("weak");

    for (const int task : {2, 3, 4}) {
        QTest::addRow("task %d, rays at 29.9 gon", task)
            << intersectionSeenUnder(task, 29.9) << "intersectionAngle" << true;
        QTest::addRow("task %d, rays at 30.1 gon", task)
            << intersectionSeenUnder(task, 30.1) << "intersectionAngle" << false;
        QTest::addRow("task %d, rays at 100 gon", task)
            << intersectionSeenUnder(task, 100) << "intersectionAngle" << false;
        QTest::addRow("task %d, rays at 169.9 gon", task)
            << intersectionSeenUnder(task, 169.9) << "intersectionAngle" << false;
        QTest::addRow("task %d, rays at 170.1 gon", task)
            << intersectionSeenUnder(task, 170.1) << "intersectionAngle" << true;
    }
    // Resection: points 1, 2, 3 on the circle of radius 100 about the origin; point 4 at
    // a distance from the centre.
    const auto resection = [](double distance, double omega1) {
        TaskState s;
        s.task = 5;
        s.Y1 = -100;
        s.X1 = 0;
        s.Y2 = 0;
        s.X2 = 100;
        s.Y3 = 100;
        s.X3 = 0;
        s.Y4 = 0;
        s.X4 = -distance;
        s.obs3 = omega1;
        return s;
    };
    QTest::newRow("resection 0.09 r from the circle")
        << resection(91, 50) << "dangerCircle" << true;
    QTest::newRow("resection 0.11 r from the circle")
        << resection(89, 50) << "dangerCircle" << false;
    QTest::newRow("resection outside, 0.11 r") << resection(111, 50) << "dangerCircle" << false;
    QTest::newRow("resection, omega 1 = 200.0009")
        << resection(50, 200.0009) << "lineAngle" << true;
    QTest::newRow("resection, omega 1 = 200.0011")
        << resection(50, 200.0011) << "lineAngle" << false;
    QTest::newRow("resection, omega 1 = 399.9995")
        << resection(50, 399.9995) << "lineAngle" << true;
    QTest::newRow("resection, omega 1 = 200 exactly") << resection(50, 200) << "lineAngle" << false;
    // Hansen: the base from (−100, 0) to (100, 0), point 4 at (0, 100) seeing it under
    // 100 gon, point 5 on the other side at a distance that makes the angle at 5.
    const auto hansen = [](double gamma5) {
        TaskState s;
        s.task = 6;
        s.Y1 = -100;
        s.Y2 = 100;
        s.X4 = 100;
        s.X5 = -100 / std::tan(gamma5 / 2 * M_PI / 200);
        return s;
    };
    QTest::newRow("hansen, base seen from 5 at 29.9 gon") << hansen(29.9) << "baseAngle5" << true;
    QTest::newRow("hansen, base seen from 5 at 30.1 gon") << hansen(30.1) << "baseAngle5" << false;
    QTest::newRow("hansen, base seen from 4 at 100 gon") << hansen(29.9) << "baseAngle4" << false;
    QTest::newRow("hansen, base seen from 5 at 170.1 gon") << hansen(170.1) << "baseAngle5" << true;
    // Hansen: the line 4–5 against each ray to a given point, and the rays from 4 and 5
    // meeting at each given point.
    const struct {
        const char* finding;
        char at, from, to;
    } rays[] = {{"rayAngle4_51", '4', '5', '1'}, {"rayAngle4_52", '4', '5', '2'},
                {"rayAngle5_41", '5', '4', '1'}, {"rayAngle5_42", '5', '4', '2'},
                {"givenAngle1", '1', '4', '5'},  {"givenAngle2", '2', '4', '5'}};
    for (const auto& r : rays)
        for (const auto& [gamma, weak] :
             {std::pair{29.9, true}, std::pair{30.1, false}, std::pair{169.9, false},
              std::pair{170.1, true}, std::pair{370.1, true}})
            QTest::addRow("hansen, %s at %.1f gon", r.finding, gamma)
                << hansenSeenUnder(r.at, r.from, r.to, gamma) << r.finding << weak;
}

void TestProtocol::diagnostics() {
    QFETCH(TaskState, state);
    QFETCH(QString, finding);
    QFETCH(bool, weak);
    const diagnostics::Report report = diagnostics::assess(state);
    const diagnostics::Finding* f = nullptr;
    for (const diagnostics::Finding& candidate : report.findings)
        if (candidate.id == finding.toStdString())
            f = &candidate;
    QVERIFY(f);
    QCOMPARE(f->weak, weak);
    QCOMPARE(!f->warning.empty(), weak);
    QCOMPARE(report.warnings().find(f->warning) != std::string::npos || !weak, true);
    QVERIFY(!f->limits.empty());
}

void TestProtocol::numbersHaveTheProgramsSeparator_data() {
    // Under a C library locale with a decimal comma (as Qt sets the user's), the numbers
    // of the protocol and of the diagnostics keep the program's own separator.
    QTest::addColumn<char>("separator");
    // 0: a small exponent, 1: a large one, 2: a weak figure, 3: the explanation of a figure
    // without a mean error
    QTest::addColumn<int>("what");
    for (const char sep : {'.', ','}) {
        QTest::addRow("%c, matrix element 1.031272E-05", sep) << sep << 0;
        QTest::addRow("%c, matrix element -2.5E+07", sep) << sep << 1;
        QTest::addRow("%c, rays at 190 gon", sep) << sep << 2;
        QTest::addRow("%c, rays at 200 gon explained", sep) << sep << 3;
    }
}

void TestProtocol::numbersHaveTheProgramsSeparator() {
    QFETCH(char, separator);
    QFETCH(int, what);
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "sk_SK.UTF-8"))
        QSKIP("locale sk_SK.UTF-8 is not generated here");
    numtext::setDecimalSeparator(separator);
    std::string shown, expected;
    const std::string sep(1, separator);
    if (what == 0) {
        shown = protocol::exponentText(1.031272e-05);
        expected = "1" + sep + "031272E-05";
    } else if (what == 1) {
        shown = protocol::exponentText(-2.5e7);
        expected = "-2" + sep + "500000E+07";
    } else if (what == 3) {
        computation::Message notice;
        notice.kind = computation::Message::Kind::Notice;
        const TaskState s = intersectionSeenUnder(2, 200);
        explain::Situation situation;
        situation.state = &s;
        const std::string text = explain::explain(notice, situation).text;
        const std::size_t at = text.find("1" + sep + "0E-08");
        shown = at == std::string::npos ? text : text.substr(at, 7);
        expected = "1" + sep + "0E-08";
    } else {
        const std::string warning = diagnostics::assess(intersectionSeenUnder(2, 190)).warnings();
        const std::size_t at = warning.find("190");
        shown = at == std::string::npos ? warning : warning.substr(at, 9);
        expected = "190" + sep + "0 gon";
    }
    std::setlocale(LC_ALL, saved.c_str());
    numtext::setDecimalSeparator('.');
    QCOMPARE(QString::fromStdString(shown), QString::fromStdString(expected));
}

void TestProtocol::failedCompute() {
    // Circles that do not meet.
    exercise::Exercise e;
    e.task = 4;
    e.texts = {{"Edit01", "0"},   {"Edit02", "0"},  {"Edit11", "0"},
               {"Edit12", "100"}, {"Edit31", "30"}, {"Edit41", "40"}};
    const protocol::Document d = protocol::build(recordOf(e));
    QVERIFY(section(d, "Výpočet sa nepodaril"));
    QVERIFY(!section(d, "Výsledok"));
    QVERIFY(!section(d, "Kontrola výpočtom späť"));
    const std::string text = protocol::toText(d);
    QVERIFY(text.find("! acos: DOMAIN error\n! acos: DOMAIN error\n! Invalid floating point "
                      "operation.") != std::string::npos);
    // The intermediate values before the fault are there; the result is not.
    QVERIFY(text.find("s12") != std::string::npos);
    QVERIFY(text.find("Nové body") == std::string::npos);
}

// Hansen's problem with alfa 1 + beta 1 = 600 gon: points 4 and 5 fall within rounding
// of point 1. The protocol has the result with the mark for both mean errors, the notice
// and its reasons in place of the matrices, and no verdict against the tolerance.
void TestProtocol::meanErrorNotEstimated() {
    exercise::Exercise e;
    e.task = 6;
    e.accuracy = true;
    e.texts = {{"Edit01", "1000"},       {"Edit02", "2000"},       {"Edit11", "1600"},
               {"Edit12", "2100"},       {"Edit31", "345.405921"}, {"Edit32", "293.437621"},
               {"Edit41", "254.594079"}, {"Edit42", "337.937319"}, {"Edit31m", "0.002"},
               {"Edit32m", "0.002"},     {"Edit41m", "0.002"},     {"Edit42m", "0.002"}};
    protocol::Record r = recordOf(e);
    r.hasTolerance = true;
    r.tolerance = 0.05;
    const protocol::Document d = protocol::build(r);
    QVERIFY(!section(d, "Výpočet sa nepodaril"));

    const protocol::Section* result = section(d, "Výsledok");
    QVERIFY(result);
    const protocol::Table* points = firstTable(*result);
    QVERIFY(points);
    QCOMPARE(points->rows.size(), std::size_t(2));
    for (const auto& row : points->rows) {
        QCOMPARE(QString::fromStdString(row.at(1)), QStringLiteral("1000.0000"));
        QCOMPARE(QString::fromStdString(row.at(3)), QStringLiteral("—"));
    }

    const protocol::Section* accuracy = section(d, "Presnosť");
    QVERIFY(accuracy);
    bool notice = false, reason = false;
    for (const protocol::Block& b : accuracy->blocks) {
        QVERIFY(b.kind != protocol::Block::Kind::Table); // no matrix
        notice = notice || (b.kind == protocol::Block::Kind::Warning &&
                            b.text == "Strednú chybu nemožno odhadnúť: vypočítaný bod 4 leží na "
                                      "danom bode 1 (v rámci zaokrúhlenia).");
        reason = reason || b.text.find("je v rámci zaokrúhlenia súradníc") != std::string::npos;
    }
    QVERIFY(notice);
    QVERIFY(reason);

    const protocol::Section* tolerance = section(d, "Tolerancia");
    QVERIFY(tolerance);
    const protocol::Table* verdicts = firstTable(*tolerance);
    QVERIFY(verdicts);
    QCOMPARE(verdicts->rows.size(), std::size_t(2));
    for (const auto& row : verdicts->rows) {
        QCOMPARE(QString::fromStdString(row.at(1)), QStringLiteral("—"));
        QCOMPARE(QString::fromStdString(row.at(3)), QStringLiteral("nedá sa posúdiť"));
    }
}

void TestProtocol::textIsStable() {
    const exercise::Exercise e = exerciseOf(reference::examples().back());
    const std::string a = protocol::toText(protocol::build(recordOf(e)));
    const std::string b = protocol::toText(protocol::build(recordOf(e)));
    QCOMPARE(a, b);
    QVERIFY(a.rfind("Protokol výpočtu – ", 0) == 0);
    const std::string html = protocol::toHtml(protocol::build(recordOf(e)));
    QVERIFY(html.rfind("<!DOCTYPE html>", 0) == 0);
    QVERIFY(html.find("<td class=\"n\"") != std::string::npos);
}

void TestProtocol::figureJudgedWhereverItLies_data() {
    QTest::addColumn<int>("example");
    QTest::addColumn<double>("shiftY");
    QTest::addColumn<double>("shiftX");
    const std::vector<reference::Example>& examples = reference::examples();
    for (std::size_t i = 0; i < examples.size(); ++i) {
        if (examples[i].task < 2)
            continue;
        QTest::addRow("%s, national grid", examples[i].name) << int(i) << 5e5 << 1.2e6;
        QTest::addRow("%s, 1e11 m off", examples[i].name) << int(i) << 1e11 << 1e11;
        QTest::addRow("%s, −1e11 m in Y only", examples[i].name) << int(i) << -1e11 << 0.0;
    }
}

void TestProtocol::figureJudgedWhereverItLies() {
    // The same figure moved far away is the same figure: every diagnostic keeps its
    // value to what the coordinates' own digits allow, and its verdict.
    QFETCH(int, example);
    QFETCH(double, shiftY);
    QFETCH(double, shiftX);
    const reference::Example& ex = reference::examples()[static_cast<std::size_t>(example)];
    const exercise::Computed c = exercise::compute(exerciseOf(ex));
    QVERIFY(c.outcome.ok());
    TaskState moved = c.state;
    for (double* y : {&moved.Y1, &moved.Y2, &moved.Y3, &moved.Y4, &moved.Y5})
        *y += shiftY;
    for (double* x : {&moved.X1, &moved.X2, &moved.X3, &moved.X4, &moved.X5})
        *x += shiftX;
    const diagnostics::Report here = diagnostics::assess(c.state);
    const diagnostics::Report there = diagnostics::assess(moved);
    QVERIFY(!here.findings.empty());
    QCOMPARE(there.findings.size(), here.findings.size());
    for (std::size_t i = 0; i < here.findings.size(); ++i) {
        const diagnostics::Finding& a = here.findings[i];
        const diagnostics::Finding& b = there.findings[i];
        QCOMPARE(b.id, a.id);
        QVERIFY2(std::fabs(b.value - a.value) < 1e-4 * std::fmax(1.0, std::fabs(a.value)),
                 (a.id + ": " + std::to_string(a.value) + " → " + std::to_string(b.value)).c_str());
        QCOMPARE(b.weak, a.weak);
    }
}

void TestProtocol::swappedCoordinates_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<QList<double>>("coordinates"); // Y1, X1, Y2, X2, Y3, X3
    QTest::addColumn<int>("suspect");
    const QList<double> two{452310.12, 1231025.40, 452890.55, 1230610.31};
    const QList<double> three{452310.12, 1231025.40, 452890.55, 1230610.31, 451980.07, 1230220.66};
    const auto exchanged = [](QList<double> c, int point) {
        std::swap(c[2 * (point - 1)], c[2 * (point - 1) + 1]);
        return c;
    };
    QTest::addRow("national grid, as surveyed") << 1 << two << 0;
    QTest::addRow("national grid, point 2 exchanged") << 1 << exchanged(two, 2) << 2;
    QTest::addRow("national grid, point 1 exchanged") << 6 << exchanged(two, 1) << 1;
    QTest::addRow("resection, point 3 exchanged") << 5 << exchanged(three, 3) << 3;
    QTest::addRow("resection, two exchanged: which is right is unknown")
        << 5 << exchanged(exchanged(three, 1), 2) << 0;
    QTest::addRow("both exchanged: a grid with Y above X")
        << 2 << exchanged(exchanged(two, 1), 2) << 0;
    QTest::addRow("local system, a point with Y above X")
        << 3 << QList<double>{1000, 2000, 2050, 1300} << 0;
    QTest::addRow("far off, and still far when exchanged")
        << 1 << QList<double>{300000, 900000, 1200000, 500000} << 0;
    QTest::addRow("exchanged, 9 km from the other: a long figure")
        << 4 << QList<double>{1000, 7500, 7500, 1000} << 0;
}

void TestProtocol::swappedCoordinates() {
    // A point typed with Y and X exchanged in the national grid is named; figures that
    // merely have a point with Y above X are not.
    QFETCH(int, task);
    QFETCH(QList<double>, coordinates);
    QFETCH(int, suspect);
    TaskState s;
    s.task = task;
    double* members[] = {&s.Y1, &s.X1, &s.Y2, &s.X2, &s.Y3, &s.X3};
    for (int i = 0; i < coordinates.size(); ++i)
        *members[i] = coordinates[i];
    const diagnostics::SwapHint hint = diagnostics::swappedCoordinates(s, {"501", "", "503"});
    QCOMPARE(hint.point, suspect);
    QCOMPARE(hint.text.empty(), suspect == 0);
    if (suspect != 0) {
        const std::string name = suspect == 2 ? "2" : "50" + std::to_string(suspect);
        QVERIFY2(hint.brief.find("Bod " + name + ":") == 0, hint.brief.c_str());
        QVERIFY2(hint.text.find("Bod " + name + " ") == 0, hint.text.c_str());
    }
}

void TestProtocol::swappedCoordinatesInTheProtocol() {
    // The protocol names the point by the number typed for it, also for a polar point,
    // whose figure is not judged.
    exercise::Exercise e;
    e.task = 1;
    e.texts = {{"Edit00", "4410"},       {"Edit10", "7021"},       {"Edit01", "452310.12"},
               {"Edit02", "1231025.40"}, {"Edit11", "1230610.31"}, {"Edit12", "452890.55"},
               {"Edit31", "250"},        {"Edit41", "85"}};
    const std::string text = protocol::toText(protocol::build(recordOf(e)));
    QVERIFY2(text.find("Bod 7021 má Y väčšie ako X") != std::string::npos, text.c_str());
    e.texts["Edit11"] = "452890.55";
    e.texts["Edit12"] = "1230610.31";
    QVERIFY(protocol::toText(protocol::build(recordOf(e))).find("Y väčšie ako X") ==
            std::string::npos);
}

QTEST_APPLESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
