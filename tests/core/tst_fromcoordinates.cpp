// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks that compute from coordinates alone: the bearing and distance between two
// points and the area of a polygon, through the Compute command as the window and the
// batch tool run it, with their mean errors, the polygons the area refuses, the plan's
// figure and the check of a student's values.
//
// The reference values are computed independently by a short Python script (math.atan2
// and math.hypot for the bearing and the distance; the area by the cross products
// Σ (Xi·Yi+1 − Xi+1·Yi) / 2 in exact rational arithmetic (fractions.Fraction), which is
// neither of the program's two Gauss forms; its mean error from the finite differences
// of that area, step 1e-4 m, also exact since the area is linear in each coordinate), or
// by hand where the figure is a unit square.
#include <QtTest>

#include <string>
#include <vector>

#include "core/context.h"
#include "core/numtext.h"
#include "planmodel/plan.h"
#include "tasks/compute.h"
#include "tasks/exercise.h"
#include "tasks/explain.h"
#include "tasks/tasks.h"
#include "teaching/check.h"

namespace {

constexpr int kInverse = 7;
constexpr int kArea = 8;

/// An exercise of the inverse problem.
exercise::Exercise inverse(double y1, double x1, double y2, double x2, double m1, double m2) {
    exercise::Exercise e;
    e.task = kInverse;
    e.accuracy = true;
    const auto text = [](double v) { return QByteArray::number(v, 'g', 17).toStdString(); };
    e.texts = {{"Edit01", text(y1)}, {"Edit02", text(x1)}, {"Edit03", text(m1)},
               {"Edit11", text(y2)}, {"Edit12", text(x2)}, {"Edit13", text(m2)}};
    return e;
}

/// An exercise of the area with the rows (Y, X, mXY), numbered from 1.
exercise::Exercise polygon(const std::vector<std::vector<double>>& rows) {
    exercise::Exercise e;
    e.task = kArea;
    e.accuracy = true;
    const tasks::Table& table = tasks::task(kArea).table;
    e.texts[tasks::rowCountField(table)] = std::to_string(rows.size());
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const int row = static_cast<int>(r + 1);
        const char* keys[] = {"Y", "X", "mXY"};
        e.texts[tasks::cellField(table, row, *tasks::column(table, "cislo"))] =
            "P" + std::to_string(row);
        for (std::size_t k = 0; k < 3; ++k)
            e.texts[tasks::cellField(table, row, *tasks::column(table, keys[k]))] =
                QByteArray::number(k < rows[r].size() ? rows[r][k] : 0, 'g', 17).toStdString();
    }
    return e;
}

double traced(const trace::Record& r, const char* id) {
    const trace::Value* v = r.find(id);
    return v ? v->value : std::nan("");
}

using Rows = std::vector<std::vector<double>>;

} // namespace

class TestFromCoordinates : public QObject {
    Q_OBJECT

private slots:
    void init() { numtext::setDecimalSeparator('.'); }

    void bearingAndDistance_data();
    void bearingAndDistance();
    void coincidentPointsFail();
    void area_data();
    void area();
    void refusedPolygons_data();
    void refusedPolygons();
    void badCellIsNamed();
    void planDrawsTheClosedPolygonAndListsTheValues();
    void checkJudgesBothGaussForms();
};

void TestFromCoordinates::bearingAndDistance_data() {
    QTest::addColumn<exercise::Exercise>("e");
    QTest::addColumn<double>("sigma");
    QTest::addColumn<double>("s");
    QTest::addColumn<double>("mSigma");
    QTest::addColumn<double>("mS");
    QTest::newRow("first quadrant, with mean errors")
        << inverse(1000, 2000, 1350, 2600, 0.02, 0.03) << 33.61826351503252 << 694.6221994724903
        << 0.0033044800957825315 << 0.03605551275463989;
    QTest::newRow("third quadrant")
        << inverse(1000, 2000, 900, 1900, 0, 0) << 250.0 << 141.4213562373095 << 0.0 << 0.0;
    QTest::newRow("toward -Y (by hand)")
        << inverse(10, 0, 5, 0, 0.01, 0) << 300.0 << 5.0 << 0.01 / 5 * 200 / M_PI << 0.01;
}

void TestFromCoordinates::bearingAndDistance() {
    QFETCH(exercise::Exercise, e);
    QFETCH(double, sigma);
    QFETCH(double, s);
    QFETCH(double, mSigma);
    QFETCH(double, mS);
    const exercise::Computed c = exercise::compute(e);
    QVERIFY(c.outcome.ok());
    const std::vector<exercise::ValueResult> v = exercise::valuesOf(c.state);
    QCOMPARE(v.size(), std::size_t(2));
    QCOMPARE(v[0].key, std::string("sigma12"));
    QVERIFY(std::fabs(v[0].value - sigma) < 1e-10);
    QVERIFY(std::fabs(v[1].value - s) < 1e-9);
    QVERIFY(std::fabs(v[0].meanError - mSigma) < 1e-13);
    QVERIFY(std::fabs(v[1].meanError - mS) < 1e-13);
    // The protocol and the check find both in the solution's trace.
    QCOMPARE(traced(c.outcome.solution, "sigma12"), v[0].value);
    QCOMPARE(traced(c.outcome.solution, "s12"), v[1].value);
}

void TestFromCoordinates::coincidentPointsFail() {
    const exercise::Computed c = exercise::compute(inverse(5, 5, 5, 5, 0, 0));
    QCOMPARE(c.outcome.stage, computation::Stage::Solve);
    QVERIFY(!c.outcome.messages.empty());
}

void TestFromCoordinates::area_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<double>("area");
    QTest::addColumn<double>("perimeter");
    QTest::addColumn<double>("mArea");
    QTest::newRow("unit square clockwise, one point uncertain (by hand)")
        << Rows{{0, 0, 0.01}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}} << 1.0 << 4.0
        << 0.007071067811865475;
    QTest::newRow("the worked example's parcel")
        << Rows{{1000, 2000, 0.02}, {1010, 2060, 0.02}, {1070, 2055, 0.02}, {1065, 1995, 0.02}}
        << 3787.5 << 246.43559514293165 << 1.7421251390184347;
    QTest::newRow("the same parcel numbered counter-clockwise")
        << Rows{{1065, 1995, 0.02}, {1070, 2055, 0.02}, {1010, 2060, 0.02}, {1000, 2000, 0.02}}
        << 3787.5 << 246.43559514293165 << 1.7421251390184347;
    QTest::newRow("a concave pentagon on the national grid")
        << Rows{{-512345.12, -1234567.89, 0.03},
                {-512300.40, -1234500.10, 0.03},
                {-512320.00, -1234540.00, 0.03},
                {-512250.75, -1234530.25, 0.03},
                {-512280.30, -1234600.60, 0.03}}
        << 3834.387 << 344.5087586637212 << 2.634974819614032;
}

void TestFromCoordinates::area() {
    QFETCH(Rows, rows);
    QFETCH(double, area);
    QFETCH(double, perimeter);
    QFETCH(double, mArea);
    const exercise::Computed c = exercise::compute(polygon(rows));
    QVERIFY2(c.outcome.ok(), c.outcome.messages.empty() ? "" : c.outcome.messages[0].text.c_str());
    const std::vector<exercise::ValueResult> v = exercise::valuesOf(c.state);
    QCOMPARE(v[0].key, std::string("P"));
    QVERIFY2(std::fabs(v[0].value - area) < 1e-6, QByteArray::number(v[0].value, 'g', 17));
    QVERIFY2(std::fabs(v[1].value - perimeter) < 1e-8, QByteArray::number(v[1].value, 'g', 17));
    QVERIFY2(std::fabs(v[0].meanError - mArea) < 1e-5 * mArea + 1e-12,
             QByteArray::number(v[0].meanError, 'g', 17));
    QVERIFY(!v[1].hasAccuracy); // the perimeter has no mean error
    // Both Gauss forms give the area, with the sign of the numbering's sense.
    const double p1 = traced(c.outcome.solution, "P1"), p2 = traced(c.outcome.solution, "P2");
    QVERIFY(std::fabs(std::fabs(p1) - area) < 1e-6);
    QVERIFY(std::fabs(std::fabs(p2) - area) < 1e-6);
    QCOMPARE(traced(c.outcome.solution, "dP"), p1 - p2);
}

void TestFromCoordinates::refusedPolygons_data() {
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<QString>("why");
    QTest::newRow("two points") << Rows{{0, 0}, {10, 0}} << "2 body, potrebuje aspoň tri";
    QTest::newRow("no point") << Rows{} << "0 body, potrebuje aspoň tri";
    QTest::newRow("a point twice")
        << Rows{{0, 0}, {0, 10}, {10, 10}, {0, 10}, {10, 0}} << "riadkoch 2 a 4 majú rovnaké";
    QTest::newRow("crossing sides (a bow tie)")
        << Rows{{0, 0}, {0, 10}, {10, 0}, {10, 10}} << "strany 2–3 a 4–1 sa pretínajú";
    QTest::newRow("a corner on a side") << Rows{{0, 0}, {0, 10}, {10, 10}, {0, 5}, {10, 0}}
                                        << "strany 1–2 a 3–4 sa pretínajú alebo dotýkajú";
    QTest::newRow("three points on a line")
        << Rows{{0, 0}, {0, 5}, {0, 10}} << "sa vracia po strane";
}

void TestFromCoordinates::refusedPolygons() {
    QFETCH(Rows, rows);
    QFETCH(QString, why);
    const exercise::Computed c = exercise::compute(polygon(rows));
    QCOMPARE(c.outcome.stage, computation::Stage::Solve);
    QCOMPARE(c.outcome.messages.size(), std::size_t(1));
    const QString text = QString::fromStdString(c.outcome.messages[0].text);
    QVERIFY2(text.startsWith(QStringLiteral("Výmeru nemožno vypočítať:")) && text.contains(why),
             qPrintable(text));
    // Nothing of the refused polygon is taken for a result.
    QCOMPARE(c.state.val1, 0.0);
}

void TestFromCoordinates::badCellIsNamed() {
    exercise::Exercise e = polygon(Rows{{0, 0}, {0, 1}, {1, 1}});
    const tasks::Table& table = tasks::task(kArea).table;
    const std::string cell = tasks::cellField(table, 2, *tasks::column(table, "X"));
    e.texts[cell] = "1,5";
    const exercise::Computed c = exercise::compute(e);
    QCOMPARE(c.outcome.stage, computation::Stage::Parse);
    QCOMPARE(c.outcome.failedField, cell);
    // Its box names the cell by its column and row and puts the cursor there.
    explain::Situation situation;
    situation.state = &c.state;
    situation.fieldText = "1,5";
    const explain::Explanation why = explain::explain(c.outcome.messages.back(), situation);
    QVERIFY2(why.text.find("„X [m]“ v riadku 2 tabuľky v úlohe „Výmera“") != std::string::npos,
             why.text.c_str());
    QCOMPARE(why.focus, cell);
    QCOMPARE(tasks::cellOf(table, cell).row, 2);
    QCOMPARE(tasks::cellOf(table, cell).column, tasks::columnIndex(table, "X"));
    // Neither another table's cell nor a count is one of its cells.
    QCOMPARE(tasks::cellOf(table, "Tabulka:2:X").row, 0);
    QCOMPARE(tasks::cellOf(table, tasks::rowCountField(table)).row, 0);
}

void TestFromCoordinates::planDrawsTheClosedPolygonAndListsTheValues() {
    const exercise::Exercise e = polygon(Rows{{0, 0, 0.01}, {0, 100, 0}, {100, 100, 0}});
    const exercise::Computed c = exercise::compute(e);
    QVERIFY(c.outcome.ok());
    plan::Plan p;
    p.refresh(c.state, {"1", "2", "3", "4", "5"}, 538, 348, exercise::rowNames(e));
    const plan::Ground g = p.ground();
    QCOMPARE(g.points.size(), std::size_t(3));
    QCOMPARE(g.points[2].name, std::string("P3"));
    QCOMPARE(g.lines.size(), std::size_t(3)); // the last side back to the first point
    QCOMPARE(g.lines.back().from, 2);
    QCOMPARE(g.lines.back().to, 0);
    const std::string listing = p.listing();
    QVERIFY2(listing.find("P3 [ 100.00   100.00 ]") != std::string::npos, listing.c_str());
    QVERIFY2(listing.find("P [m²] = 5000.00 ± 0.50") != std::string::npos, listing.c_str());
    QVERIFY2(listing.find("O [m] = 341.42") != std::string::npos, listing.c_str());
}

void TestFromCoordinates::checkJudgesBothGaussForms() {
    exercise::Exercise e = polygon(Rows{{0, 0}, {0, 1}, {1, 1}, {1, 0}});
    const exercise::Computed c = exercise::compute(e);
    QVERIFY(c.outcome.ok());
    const check::Result r =
        check::evaluate(c.state, c.outcome, e, {{"P1", "1.0000"}, {"P2", "1.5"}, {"O", "4.00"}});
    const auto status = [&](const char* id) {
        for (const check::Row& row : r.rows)
            if (row.id == id)
                return row.status;
        return check::Status::Empty;
    };
    QCOMPARE(status("P1"), check::Status::Right);
    QCOMPARE(status("P2"), check::Status::Wrong);
    QCOMPARE(status("O"), check::Status::Right);
    // The difference and the area follow from the wrong second form.
    QCOMPARE(status("dP"), check::Status::Empty);
}

QTEST_APPLESS_MAIN(TestFromCoordinates)
#include "tst_fromcoordinates.moc"
