// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy map: its values are the accuracy step's, the geometry puts its best and
// worst places where surveying says they are, the bands and isolines follow the field,
// the levels follow their rule, and the protocol's lines state the map's numbers.
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

#include "accuracy/accuracy.h"
#include "core/context.h"
#include "core/numtext.h"
#include "geodesy/angles.h"
#include "planmodel/accuracybands.h"
#include "planmodel/accuracymap.h"
#include "tasks/diagnostics.h"
#include "tasks/tasks.h"
#include "taskstate_support.h"

Q_DECLARE_METATYPE(TaskState)

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using geodesy::kPi;

TaskState base(int task) {
    TaskState s;
    s.task = task;
    s.Y1 = 1000;
    s.X1 = 2000;
    s.Y2 = 1400;
    s.X2 = 2300;
    s.Y3 = 1900;
    s.X3 = 1950;
    s.mXY1 = 0.02;
    s.mXY2 = 0.03;
    s.mXY3 = 0.05;
    s.m31 = task == 1 || task == 4 ? 0.01 : 0.002;
    s.m41 = task == 4 ? 0.015 : 0.003;
    s.m32 = 0.0025;
    s.m42 = 0.0035;
    return s;
}

/// The accuracy step of the state's task; it writes mXY4.
void accuracyStep(TaskState& s) { accuracyOf(s, tasks::task(s.task).network); }

/// Nodes every `step` metres from the origin.
accuracymap::Grid grid(double Y0, double X0, double step, int nx, int ny) {
    accuracymap::Grid g;
    g.originY = Y0;
    g.originX = X0;
    g.step = step;
    g.nx = nx;
    g.ny = ny;
    return g;
}

/// The clockwise angle at S from P to Q folded into [0, 200].
double intersectionAngle(double YS, double XS, double YP, double XP, double YQ, double XQ) {
    const double a = normalizeGon(bearing(YS, XS, YQ, XQ) - bearing(YS, XS, YP, XP));
    return a > 200 ? 400 - a : a;
}

/// A map over nx × ny nodes of the given values (row by row), step 1 m from (0, 0).
accuracymap::Map mapOf(int nx, int ny, const std::vector<double>& values) {
    accuracymap::Map m;
    m.grid = grid(0, 0, 1, nx, ny);
    m.mXY = values;
    return m;
}

double polygonArea(const accuracymap::Polyline& p) {
    double twice = 0;
    for (std::size_t k = 0; k < p.size(); ++k) {
        const accuracymap::Point& a = p[k];
        const accuracymap::Point& b = p[(k + 1) % p.size()];
        twice += a.Y * b.X - b.Y * a.X;
    }
    return std::fabs(twice) / 2;
}

double bandArea(const accuracymap::Band& band) {
    double area = 0;
    for (const accuracymap::Polyline& p : band.polygons)
        area += polygonArea(p);
    return area;
}

} // namespace

class TestAccuracyMap : public QObject {
    Q_OBJECT

private slots:
    void nodeValueIsTheAccuracyStep_data();
    void nodeValueIsTheAccuracyStep();
    void everyNodeIsTheAccuracyStep_data();
    void everyNodeIsTheAccuracyStep();
    void threadsGiveTheSameMap();
    void threadsGiveTheSameContours();
    void gridCoversTheRegion();
    void intersectionFromAnglesIsBestAtAWideAngle();
    void resectionGrowsTowardTheDangerCircle();
    void bandsTileTheField();
    void closedIsolineIsJoined();
    void levelsFollowTheRoundValues_data();
    void levelsFollowTheRoundValues();
    void protocolLinesStateTheMap();
    void degenerateNodesAreBlank_data();
    void degenerateNodesAreBlank();
};

void TestAccuracyMap::nodeValueIsTheAccuracyStep_data() {
    QTest::addColumn<TaskState>("state");
    // Point 5 of Hansen's problem stays where the computation put it.
    TaskState hansen = base(6);
    hansen.Y5 = 1600;
    hansen.X5 = 1800;
    QTest::newRow("polar") << base(1);
    QTest::newRow("bearings") << base(2);
    QTest::newRow("angles") << base(3);
    QTest::newRow("distances") << base(4);
    QTest::newRow("resection") << base(5);
    QTest::newRow("hansen") << hansen;
}

// At nodes of a grid whose first node lies on point 1 the map holds what the accuracy
// step gives for a new point there; and what the whole computation gives when the
// measured values are taken from that position and solved. On point 1 itself the step
// fails and the map has no value.
void TestAccuracyMap::nodeValueIsTheAccuracyStep() {
    QFETCH(TaskState, state);
    const accuracymap::Grid g = grid(state.Y1, state.X1, 75, 6, 5);
    const accuracymap::Map map = accuracymap::compute(state, g, 1);
    QCOMPARE(map.task, state.task);
    QVERIFY(std::isnan(map.at(0, 0)));
    {
        TaskState s = state;
        s.Y4 = s.Y1;
        s.X4 = s.X1;
        QVERIFY_THROWS_EXCEPTION(fpu::FloatError, accuracyStep(s));
    }
    const int nodes[][2] = {{1, 0}, {3, 2}, {5, 4}, {2, 4}, {4, 1}};
    for (const auto& n : nodes) {
        const double Y = g.Y(n[0]), X = g.X(n[1]);
        TaskState s = state;
        s.Y4 = Y;
        s.X4 = X;
        accuracyStep(s);
        // The same operations on the same numbers: the same bits.
        QVERIFY2(map.at(n[0], n[1]) == s.mXY4, qPrintable(QStringLiteral("%1 against %2")
                                                              .arg(map.at(n[0], n[1]), 0, 'g', 17)
                                                              .arg(s.mXY4, 0, 'g', 17)));

        // The measured values of a new point at the node, solved and estimated again.
        TaskState measured = state;
        measured.Y4 = Y;
        measured.X4 = X;
        for (const diagnostics::BackValue& b : diagnostics::backComputation(measured))
            measured.*b.measured->value.member = b.computed;
        testsupport::solveTask(measured.task, measured);
        if (std::hypot(measured.Y4 - Y, measured.X4 - X) > 1e-6)
            continue; // a figure with two solutions solved to the other one
        accuracyStep(measured);
        QVERIFY2(std::fabs(map.at(n[0], n[1]) - measured.mXY4) <= 1e-9 * measured.mXY4,
                 qPrintable(QStringLiteral("node %1 %2: %3 against %4")
                                .arg(n[0])
                                .arg(n[1])
                                .arg(map.at(n[0], n[1]), 0, 'g', 17)
                                .arg(measured.mXY4, 0, 'g', 17)));
    }
}

void TestAccuracyMap::everyNodeIsTheAccuracyStep_data() {
    nodeValueIsTheAccuracyStep_data();
    TaskState together = base(3);
    together.Y2 = together.Y1;
    together.X2 = together.X1;
    QTest::newRow("angles, points 1 and 2 on each other") << together;
}

// Every node of a grid whose nodes lie on the given points (and on point 5 of Hansen's
// problem), and so on the lines through them parallel to the axes: the map holds, bit
// for bit, the mXY4 of the accuracy step for a new point there, and no value where the
// Compute command runs no accuracy step or the step faults.
void TestAccuracyMap::everyNodeIsTheAccuracyStep() {
    QFETCH(TaskState, state);
    const core::ScopedDomainHandler quiet([](const char*, const char*) {});
    const accuracymap::Grid g = grid(900, 1700, 50, 25, 15);
    const accuracymap::Map map = accuracymap::compute(state, g, 1);
    const observation::Network& net = tasks::task(state.task).network;
    int values = 0;
    for (int j = 0; j < g.ny; ++j)
        for (int i = 0; i < g.nx; ++i) {
            TaskState s = state;
            s.Y4 = g.Y(i);
            s.X4 = g.X(j);
            double expected = kNaN;
            try {
                if (!figureCondition(s, net).degenerate()) {
                    accuracyStep(s);
                    if (std::isfinite(s.mXY4))
                        expected = s.mXY4;
                }
            } catch (const fpu::FloatError&) {
            }
            values += !std::isnan(expected);
            const double v = map.at(i, j);
            QVERIFY2(v == expected || (std::isnan(v) && std::isnan(expected)),
                     qPrintable(QStringLiteral("node %1 %2: %3 against %4")
                                    .arg(i)
                                    .arg(j)
                                    .arg(v, 0, 'g', 17)
                                    .arg(expected, 0, 'g', 17)));
        }
    // A figure of given points apart has values nearly everywhere.
    QCOMPARE(values > g.nx * g.ny / 2, state.X2 != state.X1);
}

void TestAccuracyMap::threadsGiveTheSameMap() {
    TaskState s = base(5);
    s.Y4 = 1300;
    s.X4 = 1700;
    const accuracymap::Grid g = grid(700, 1500, 7.3, 151, 97);
    const accuracymap::Map one = accuracymap::compute(s, g, 1);
    const accuracymap::Map many = accuracymap::compute(s, g, 6);
    QCOMPARE(many.mXY.size(), one.mXY.size());
    for (std::size_t k = 0; k < one.mXY.size(); ++k)
        QVERIFY(one.mXY[k] == many.mXY[k] || (std::isnan(one.mXY[k]) && std::isnan(many.mXY[k])));
    QCOMPARE(many.bestMXY, one.bestMXY);
    QCOMPARE(many.bestY, one.bestY);
    QCOMPARE(many.bestX, one.bestX);
}

namespace {

bool samePolylines(const std::vector<accuracymap::Polyline>& a,
                   const std::vector<accuracymap::Polyline>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t k = 0; k < a.size(); ++k) {
        if (a[k].size() != b[k].size())
            return false;
        for (std::size_t n = 0; n < a[k].size(); ++n)
            if (a[k][n].Y != b[k][n].Y || a[k][n].X != b[k][n].X)
                return false;
    }
    return true;
}

} // namespace

// A resection whose danger circle and given points cross the grid (blank nodes, bands
// of many pieces, open and closed isolines), and a grid of two rows of cells: the bands'
// pieces and the isolines in the same order, point for point, on any number of threads.
void TestAccuracyMap::threadsGiveTheSameContours() {
    TaskState s = base(5);
    s.Y4 = 1300;
    s.X4 = 1700;
    for (const accuracymap::Grid& g :
         {grid(700, 1500, 7.3, 151, 97), grid(700, 1500, 7.3, 151, 3)}) {
        const accuracymap::Map map = accuracymap::compute(s, g, 0);
        const accuracymap::Contours one = accuracymap::contour(map, {}, 1);
        QVERIFY(one.bands.size() >= 3);
        for (const unsigned threads : {2u, 6u, 64u}) {
            const accuracymap::Contours many = accuracymap::contour(map, {}, threads);
            QCOMPARE(many.levels, one.levels);
            QCOMPARE(many.bands.size(), one.bands.size());
            for (std::size_t k = 0; k < one.bands.size(); ++k)
                QVERIFY2(samePolylines(many.bands[k].polygons, one.bands[k].polygons),
                         qPrintable(QStringLiteral("band %1, %2 threads").arg(k).arg(threads)));
            QCOMPARE(many.isolines.size(), one.isolines.size());
            for (std::size_t k = 0; k < one.isolines.size(); ++k) {
                QCOMPARE(many.isolines[k].level, one.isolines[k].level);
                QVERIFY2(samePolylines(many.isolines[k].lines, one.isolines[k].lines),
                         qPrintable(QStringLiteral("isoline %1, %2 threads").arg(k).arg(threads)));
            }
        }
    }
}

// The plan's region 538 × 348 at (50, 50): the first node of the first row at its
// top-right corner (the smallest Y and X), a node every 4 pixels to the left and down,
// the last ones at or just beyond the left and bottom edges.
void TestAccuracyMap::gridCoversTheRegion() {
    accuracymap::PlanTransform t;
    t.metresPerPixel = 0.75;
    t.minY = 1000;
    t.minX = 2000;
    t.drawWidth = 538;
    t.drawHeight = 348;
    t.marginLeft = t.marginTop = 50;
    const accuracymap::Grid g = accuracymap::gridForRegion(t, 50, 50, 538, 348, 4);
    QCOMPARE(g.nx, 136); // ⌈538 / 4⌉ + 1
    QCOMPARE(g.ny, 88);  // ⌈348 / 4⌉ + 1
    QCOMPARE(g.step, 3.0);
    QCOMPARE(t.col(g.Y(0)), 588.0);
    QCOMPARE(t.row(g.X(0)), 50.0);
    QCOMPARE(t.col(g.Y(1)), 584.0);
    QCOMPARE(t.row(g.X(1)), 54.0);
    QVERIFY(t.col(g.Y(g.nx - 1)) <= 50 && t.col(g.Y(g.nx - 1)) > 46);
    QVERIFY(t.row(g.X(g.ny - 1)) >= 398 && t.row(g.X(g.ny - 1)) < 402);
}

// A symmetric intersection from angles, errors in the angles only: the best place lies
// on the perpendicular bisector of the base where the rays cross at a wide angle, and
// where they graze (far out, or near the base) the error is much larger.
void TestAccuracyMap::intersectionFromAnglesIsBestAtAWideAngle() {
    TaskState s;
    s.task = 3;
    s.Y1 = 0;
    s.X1 = 0;
    s.Y2 = 200;
    s.X2 = 0;
    s.m31 = s.m41 = 0.001;
    const accuracymap::Grid g = grid(-300, 2, 2, 401, 300); // Y −300 … 500, X 2 … 600
    const accuracymap::Map map = accuracymap::compute(s, g, 0);
    QVERIFY(map.hasBest);
    QVERIFY2(std::fabs(map.bestY - 100) <= g.step, qPrintable(QString::number(map.bestY)));
    const double gamma = intersectionAngle(map.bestY, map.bestX, 0, 0, 200, 0);
    QVERIFY2(gamma >= 80 && gamma <= 140, qPrintable(QString::number(gamma)));
    int grazing = 0;
    for (int j = 0; j < g.ny; ++j)
        for (int i = 0; i < g.nx; ++i) {
            const double a = intersectionAngle(g.Y(i), g.X(j), 0, 0, 200, 0);
            if (a > 20 && a < 180)
                continue;
            ++grazing;
            QVERIFY(map.at(i, j) > 2 * map.bestMXY);
        }
    QVERIFY(grazing > 100);
}

// Resection: toward the circle through the given points the error grows without bound
// (about as the inverse of the distance to the circle, from inside and from outside),
// and on the map the nodes next to the circle lie in the saturated band or are blank
// (except close to the given points, which lie on the circle and pull the error down).
void TestAccuracyMap::resectionGrowsTowardTheDangerCircle() {
    const double cY = 500, cX = 500, r = 200;
    TaskState s;
    s.task = 5;
    const auto onCircle = [&](double gon, double& Y, double& X) {
        Y = cY + r * std::sin(gon * kPi / 200);
        X = cX + r * std::cos(gon * kPi / 200);
    };
    onCircle(0, s.Y1, s.X1);
    onCircle(100, s.Y2, s.X2);
    onCircle(230, s.Y3, s.X3);
    s.m31 = s.m41 = 0.001;
    s.mXY1 = s.mXY2 = s.mXY3 = 0.01;

    const accuracymap::Grid g = grid(100, 100, 4, 201, 201);
    const accuracymap::Map map = accuracymap::compute(s, g, 0);
    QVERIFY(map.circle.present);
    QVERIFY(std::fabs(map.circle.centreY - cY) < 1e-9);
    QVERIFY(std::fabs(map.circle.centreX - cX) < 1e-9);
    QVERIFY(std::fabs(map.circle.radius - r) < 1e-9);

    // Along the ray at 330 gon, away from the given points.
    const double dY = std::sin(330 * kPi / 200), dX = std::cos(330 * kPi / 200);
    for (const double side : {-1.0, 1.0}) {
        double previous = 0;
        for (const double delta : {0.3, 0.1, 0.03, 0.01, 0.003}) {
            const double d = r * (1 + side * delta);
            const double v = accuracymap::nodeValue(s, cY + d * dY, cX + d * dX);
            QVERIFY2(v > previous, qPrintable(QStringLiteral("%1 at %2").arg(v).arg(delta)));
            if (delta == 0.003)
                QVERIFY2(v > 20 * accuracymap::nodeValue(s, cY + r * (1 + side * 0.3) * dY,
                                                         cX + r * (1 + side * 0.3) * dX),
                         "grows about as 1/distance");
            previous = v;
        }
    }

    const accuracymap::Contours contours = accuracymap::contour(map);
    QVERIFY(contours.levels.size() >= 2);
    const int saturated = static_cast<int>(contours.levels.size()) - 1;
    QVERIFY(contours.bands.back().saturated);
    int near = 0;
    for (int j = 0; j < g.ny; ++j)
        for (int i = 0; i < g.nx; ++i) {
            const double d = std::hypot(g.Y(i) - cY, g.X(j) - cX);
            const double fromGiven = std::min({std::hypot(g.Y(i) - s.Y1, g.X(j) - s.X1),
                                               std::hypot(g.Y(i) - s.Y2, g.X(j) - s.X2),
                                               std::hypot(g.Y(i) - s.Y3, g.X(j) - s.X3)});
            if (std::fabs(d - r) > 0.01 * r || fromGiven < 0.25 * r)
                continue;
            ++near;
            const int band = accuracymap::bandOf(map.at(i, j), contours.levels);
            QVERIFY2(band == saturated || band == -1, qPrintable(QString::number(map.at(i, j))));
        }
    QVERIFY(near > 100);
}

// A linear field over 6 × 5 nodes with one node without a value: the bands cover each
// valued cell exactly once, with the areas the field gives (measured on a fine raster),
// the blank cells are left out, and the isoline is the straight line of its level.
void TestAccuracyMap::bandsTileTheField() {
    const int nx = 6, ny = 5;
    const auto field = [](double Y, double X) { return 0.001 * (X + 0.5 * Y); };
    std::vector<double> values;
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            values.push_back(field(i, j));
    values[4 * nx + 0] = kNaN; // node (0, 4): the cell (0, 3) is blank
    const accuracymap::Map map = mapOf(nx, ny, values);
    const std::vector<double> levels{0.001, 0.002, 0.004};
    const accuracymap::Contours c = accuracymap::contour(map, levels);
    QCOMPARE(c.bands.size(), std::size_t{3});
    QVERIFY(!c.bands[0].saturated && !c.bands[1].saturated && c.bands[2].saturated);
    QCOMPARE(QString::fromStdString(c.bands[1].legend), QStringLiteral("2 – 4 mm"));
    QCOMPARE(QString::fromStdString(c.bands[2].legend), QStringLiteral("≥ 4 mm"));

    // The expected areas: cell midpoints of a fine raster, counted by band.
    const int fine = 400;
    std::vector<double> expected(3, 0.0);
    for (int b = 0; b < (nx - 1) * fine; ++b)
        for (int a = 0; a < (ny - 1) * fine; ++a) {
            const double Y = (b + 0.5) / fine, X = (a + 0.5) / fine;
            if (Y < 1 && X > 3) // the blank cell
                continue;
            expected[static_cast<std::size_t>(accuracymap::bandOf(field(Y, X), levels))] +=
                1.0 / (fine * fine);
        }
    double total = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        const double area = bandArea(c.bands[k]);
        QVERIFY2(
            std::fabs(area - expected[k]) < 0.01,
            qPrintable(QStringLiteral("band %1: %2 against %3").arg(k).arg(area).arg(expected[k])));
        total += area;
    }
    QVERIFY(std::fabs(total - ((nx - 1) * (ny - 1) - 1)) < 1e-9);

    // Level 2 mm: X + Y/2 = 2, from (0, 2) to (4, 0), clear of the blank cell.
    QCOMPARE(c.isolines.size(), std::size_t{2});
    QCOMPARE(c.isolines[0].level, 0.002);
    QCOMPARE(c.isolines[0].lines.size(), std::size_t{1});
    const accuracymap::Polyline& line = c.isolines[0].lines[0];
    for (const accuracymap::Point& p : line)
        QVERIFY(std::fabs(field(p.Y, p.X) - 0.002) < 1e-12);
    const auto end = [&](const accuracymap::Point& p, double Y, double X) {
        return std::hypot(p.Y - Y, p.X - X) < 1e-9;
    };
    QVERIFY((end(line.front(), 0, 2) && end(line.back(), 4, 0)) ||
            (end(line.front(), 4, 0) && end(line.back(), 0, 2)));
}

// A cone: the isoline of a level inside the grid is one closed line around the apex,
// repeating its first point, every point at about the level's distance.
void TestAccuracyMap::closedIsolineIsJoined() {
    const int n = 21;
    std::vector<double> values;
    for (int j = 0; j < n; ++j)
        for (int i = 0; i < n; ++i)
            values.push_back(0.001 * (1 + std::hypot(i - 10.0, j - 10.0)));
    const accuracymap::Contours c = accuracymap::contour(mapOf(n, n, values), {0.001, 0.008, 0.02});
    QCOMPARE(c.isolines[0].lines.size(), std::size_t{1});
    const accuracymap::Polyline& ring = c.isolines[0].lines[0];
    QVERIFY(ring.size() > 20);
    QCOMPARE(ring.front().Y, ring.back().Y);
    QCOMPARE(ring.front().X, ring.back().X);
    for (const accuracymap::Point& p : ring)
        QVERIFY(std::fabs(std::hypot(p.Y - 10, p.X - 10) - 7) < 0.1);
}

void TestAccuracyMap::levelsFollowTheRoundValues_data() {
    QTest::addColumn<std::vector<double>>("millimetres");
    QTest::addColumn<std::vector<double>>("levels");
    // The 90th percentile is the value at index (count − 1)·9/10 in order.
    QTest::newRow("3.2 to 40 mm, 90 % at 38")
        << std::vector<double>{40, 3.2, 5, 8, 12, 20, 25, 30, 35, 38}
        << std::vector<double>{2, 5, 10, 20, 50};
    // 1, 2, 5 would give 0.2, 0.5, 1: fewer than four levels, so the finer series.
    QTest::newRow("below a millimetre, 90 % at 0.6, finer series")
        << std::vector<double>{0.25, 0.3, 0.4, 0.5, 0.6, 0.9}
        << std::vector<double>{0.2, 0.3, 0.4, 0.5, 0.6};
    QTest::newRow("round smallest, two levels at least")
        << std::vector<double>{5, 6} << std::vector<double>{5, 6};
    QTest::newRow("six decades, eight levels at most")
        << std::vector<double>{1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9}
        << std::vector<double>{1, 2, 5, 10, 20, 50, 100, 200};
    QTest::newRow("nodes without a value are left out")
        << std::vector<double>{kNaN, 12, kNaN, 15} << std::vector<double>{10, 15};
    QTest::newRow("no value") << std::vector<double>{kNaN, kNaN} << std::vector<double>{};
}

void TestAccuracyMap::levelsFollowTheRoundValues() {
    QFETCH(std::vector<double>, millimetres);
    QFETCH(std::vector<double>, levels);
    std::vector<double> metres;
    for (const double v : millimetres)
        metres.push_back(v / 1000);
    const accuracymap::Map map = mapOf(static_cast<int>(metres.size()), 1, metres);
    const std::vector<double> chosen = accuracymap::chooseLevels(map);
    QCOMPARE(chosen.size(), levels.size());
    for (std::size_t k = 0; k < levels.size(); ++k)
        QVERIFY2(std::fabs(chosen[k] * 1000 - levels[k]) < 1e-9 * levels[k],
                 qPrintable(QString::number(chosen[k] * 1000)));

    // Lighter bands for the better values, all of them light enough for black lines.
    const accuracymap::Contours c = accuracymap::contour(map, chosen);
    for (std::size_t k = 0; k + 1 < c.bands.size(); ++k) {
        QVERIFY(c.bands[k].grey >= 150 && c.bands[k].grey <= 240);
        if (k > 0)
            QVERIFY(c.bands[k].grey < c.bands[k - 1].grey);
    }
}

void TestAccuracyMap::protocolLinesStateTheMap() {
    TaskState s = base(3);
    s.Y4 = 1312.5;
    s.X4 = 1700.25;
    TaskState step = s;
    accuracyStep(step);
    const accuracymap::Map map = accuracymap::compute(s, grid(900, 1600, 25, 41, 33), 2);
    QVERIFY(map.hasBest);
    QCOMPARE(map.computedMXY, step.mXY4);

    const core::ScopedContext comma(core::Context{',', {}});
    const std::vector<std::string> lines = accuracymap::protocolLines(map, "17");
    QCOMPARE(lines.size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(lines[0]),
             QStringLiteral("mXY vo vypočítanom bode 17: %1 mm")
                 .arg(QString::fromStdString(numtext::FormatFloat("0.0", step.mXY4 * 1000))));
    QVERIFY(lines[0].find(',') != std::string::npos);
    QCOMPARE(QString::fromStdString(lines[1]),
             QStringLiteral("najmenšia mXY na mape: %1 mm v bode Y = %2 m, X = %3 m")
                 .arg(QString::fromStdString(numtext::FormatFloat("0.0", map.bestMXY * 1000)),
                      QString::fromStdString(numtext::FormatFloat("0.00", map.bestY)),
                      QString::fromStdString(numtext::FormatFloat("0.00", map.bestX))));
    // The best is the smallest value on the map.
    for (const double v : map.mXY)
        QVERIFY(std::isnan(v) || v >= map.bestMXY);
}

// Nodes where the figure has no first-order mean error are blank, as the Compute command
// shows no mXY there; a node 1 mm away holds the accuracy step's value. Without the
// judgement the step gives a number at each blank node (10⁹ m and more, or a plausible
// one from a bearing of rounding errors).
void TestAccuracyMap::degenerateNodesAreBlank_data() {
    QTest::addColumn<TaskState>("state");
    QTest::addColumn<double>("Y");
    QTest::addColumn<double>("X");
    QTest::addColumn<double>("nearY");
    QTest::addColumn<double>("nearX");

    TaskState circles = base(4);
    circles.Y2 = 1300;
    circles.X2 = 2400;
    // On the base 500 m long, 200 m from point 1: the circles of 200 and 300 m touch.
    QTest::newRow("distances, where the circles touch")
        << circles << 1120.0 << 2160.0 << 1120.0008 << 2159.9994;
    const TaskState angles = base(3);
    QTest::newRow("angles, within rounding of point 2")
        << angles << angles.Y2 + 1e-12 << angles.X2 << angles.Y2 + 1e-3 << angles.X2;
    // Point 5 held at (1375, 1750): point 2 lies on the line through 4 and 5.
    TaskState hansen = base(6);
    hansen.Y2 = 1600;
    hansen.X2 = 2100;
    hansen.Y5 = 1375;
    hansen.X5 = 1750;
    QTest::newRow("hansen, point 2 on the line 4-5")
        << hansen << 1150.0 << 1400.0 << 1150.001 << 1400.0;
}

void TestAccuracyMap::degenerateNodesAreBlank() {
    QFETCH(TaskState, state);
    QFETCH(double, Y);
    QFETCH(double, X);
    QFETCH(double, nearY);
    QFETCH(double, nearX);
    QVERIFY(std::isnan(accuracymap::nodeValue(state, Y, X)));

    TaskState near = state;
    near.Y4 = nearY;
    near.X4 = nearX;
    accuracyStep(near);
    QCOMPARE(accuracymap::nodeValue(state, nearY, nearX), near.mXY4);

    // At the computed point: no value, and the protocol says so.
    TaskState at = state;
    at.Y4 = Y;
    at.X4 = X;
    const accuracymap::Map map = accuracymap::compute(at, grid(nearY, nearX, 10, 2, 2), 1);
    QVERIFY(std::isnan(map.computedMXY));
    QCOMPARE(QString::fromStdString(accuracymap::protocolLines(map, "4").front()),
             QStringLiteral("mXY vo vypočítanom bode 4: nedá sa určiť"));
}

QTEST_APPLESS_MAIN(TestAccuracyMap)
#include "tst_accuracymap.moc"
