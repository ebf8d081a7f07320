// SPDX-License-Identifier: GPL-3.0-or-later
// Round trips: true figures with known points, their observations computed from the
// points with bearing and distance, solved back to the known points.
#include <QtTest>

#include <cmath>

#include "geodesy/angles.h"
#include "geodesy/solutions.h"

namespace {

// A micrometre, applied to Y and X separately. Near 1234567.89 neighbouring doubles lie about
// 2.3e-10 m apart, so even the national grid rows leave some four thousand such steps for
// rounding.
constexpr double kTolerance = 1e-6; // metres

// The clockwise angle at S from A to B.
double angleAt(double Ys, double Xs, double Ya, double Xa, double Yb, double Xb) {
    // The plain difference of two bearings can be negative, so it is brought into one turn: with A
    // at 350 gon and B at 50 gon, 50 − 350 = −300 becomes 100. Exchanging A and B gives the rest
    // of the turn, 300, so the order of the arguments matters in the tests below.
    return normalizeGon(bearing(Ys, Xs, Yb, Xb) - bearing(Ys, Xs, Ya, Xa));
}

// The mirror image of P in the line through A and B.
void mirror(double Ya, double Xa, double Yb, double Xb, double& Y, double& X) {
    // Works in place: Y and X enter as P and leave as its image. A and B must differ, otherwise
    // the projection below divides by zero.
    const double dy = Yb - Ya, dx = Xb - Xa;
    // t places the foot of the perpendicular on the line, 0 at A and 1 at B. For A (0, 0), B (0,
    // 100) and P (50, 0) it is 0, the foot is A itself and the image is (−50, 0).
    const double t = ((Y - Ya) * dy + (X - Xa) * dx) / (dy * dy + dx * dx);
    const double fy = Ya + t * dy, fx = Xa + t * dx;
    Y = 2 * fy - Y;
    X = 2 * fx - X;
}

// A macro and not a function, because QVERIFY2 returns from the function it stands in and so ends
// the test itself. The do/while makes it one statement, which the unbraced if/else in distances()
// needs. The arguments are evaluated more than once, so they must have no side effects. A NaN
// result fails, since its comparison with the tolerance is false.
#define CHECK_POINT(Y, X, expectedY, expectedX)                                                    \
    do {                                                                                           \
        const double ey = std::fabs((Y) - (expectedY)), ex = std::fabs((X) - (expectedX));         \
        QVERIFY2(ey <= kTolerance && ex <= kTolerance,                                             \
                 qPrintable(QStringLiteral("(%1, %2) instead of (%3, %4)")                         \
                                .arg((Y), 0, 'f', 9)                                               \
                                .arg((X), 0, 'f', 9)                                               \
                                .arg((expectedY), 0, 'f', 9)                                       \
                                .arg((expectedX), 0, 'f', 9)));                                    \
    } while (false)

} // namespace

// Qt Test calls the slot named with _data first and then runs its partner once for every row of
// the table. A test computes observations from known points, puts them in a fresh TaskState,
// solves and compares; the true new point itself is not given to the solver.
class TestRoundTrip : public QObject {
    Q_OBJECT

private slots:
    void polar_data();
    void polar();
    void bearings_data();
    void bearings();
    void angles_data();
    void angles();
    void distances_data();
    void distances();
    void resection_data();
    void resection();
    void hansen_data();
    void hansen();

private:
    // Not a slot, so Qt Test does not run it as a test of its own; bearings, angles and distances
    // call it to share one table.
    static void intersectionFigures();
};

// Two given points and a new point; "left" when the new point lies against the
// clockwise sense from the line 1→2 (to the left of it in the plan).
void TestRoundTrip::intersectionFigures() {
    // The column types are exact: a row must stream doubles, so whole numbers are written 1000.0,
    // and a bool last.
    QTest::addColumn<double>("Y1");
    QTest::addColumn<double>("X1");
    QTest::addColumn<double>("Y2");
    QTest::addColumn<double>("X2");
    QTest::addColumn<double>("Y4");
    QTest::addColumn<double>("X4");
    QTest::addColumn<bool>("left");
    // From point 1 the bearing of point 2 is about 89.49 gon and of the new point 34.40 gon. The
    // clockwise angle is 34.40 − 89.49 + 400 = 344.91 gon, over 200, hence left.
    QTest::newRow("example figure, left")
        << 1000.0 << 2000.0 << 1300.0 << 2050.0 << 1150.0 << 2250.0 << true;
    QTest::newRow("example base, right")
        << 1000.0 << 2000.0 << 1300.0 << 2050.0 << 1200.0 << 1800.0 << false;
    QTest::newRow("obtuse at point 1, right")
        << 1000.0 << 2000.0 << 1300.0 << 2050.0 << 900.0 << 1850.0 << false;
    QTest::newRow("obtuse at point 2, left")
        << 1000.0 << 2000.0 << 1300.0 << 2050.0 << 1450.0 << 2200.0 << true;
    QTest::newRow("distant point, right")
        << 1000.0 << 2000.0 << 1300.0 << 2050.0 << 5000.0 << -3000.0 << false;
    // This row and the three after it lay the base along an axis, so that one coordinate
    // difference is exactly zero and the bearing of the base is 0, 100 or 300 gon.
    QTest::newRow("base along +X, point on +Y from 1, right")
        << 0.0 << 0.0 << 0.0 << 100.0 << 50.0 << 0.0 << false;
    QTest::newRow("base along +X, point on -Y, left")
        << 0.0 << 0.0 << 0.0 << 100.0 << -60.0 << 40.0 << true;
    QTest::newRow("base along +Y, left") << 0.0 << 0.0 << 100.0 << 0.0 << 50.0 << 80.0 << true;
    QTest::newRow("base along -Y, point toward +X")
        << 100.0 << 0.0 << 0.0 << 0.0 << 50.0 << 80.0 << false;
    QTest::newRow("negative coordinates")
        << -500.0 << -300.0 << -200.0 << -800.0 << -900.0 << -700.0 << false;
    QTest::newRow("national grid coordinates") << -512345.67 << -1234567.89 << -511987.12
                                               << -1234870.05 << -512003.5 << -1234411.25 << true;
}

void TestRoundTrip::polar_data() {
    QTest::addColumn<double>("Y1");
    QTest::addColumn<double>("X1");
    QTest::addColumn<double>("Y2");
    QTest::addColumn<double>("X2");
    QTest::addColumn<double>("Y4");
    QTest::addColumn<double>("X4");
    QTest::newRow("example points")
        << 1000.0 << 2000.0 << 1250.0 << 2300.0 << 1110.2921 << 1944.5422;
    // The bearing of point 2 is about 44.23 gon and the angle 374.62 gon; their sum 418.85 passes
    // the full turn and has to act as 18.85.
    QTest::newRow("angle past a turn") << 1000.0 << 2000.0 << 1250.0 << 2300.0 << 1036.0 << 2118.0;
    // The two limiting angles: here the new point lies on the line to point 2 and the angle is 0,
    // in the next row it lies opposite and the angle is 200 gon. The distance is 5 m in both.
    QTest::newRow("new point toward point 2") << 0.0 << 0.0 << 30.0 << 40.0 << 3.0 << 4.0;
    QTest::newRow("new point behind the station") << 0.0 << 0.0 << 30.0 << 40.0 << -3.0 << -4.0;
}

void TestRoundTrip::polar() {
    QFETCH(double, Y1);
    QFETCH(double, X1);
    QFETCH(double, Y2);
    QFETCH(double, X2);
    QFETCH(double, Y4);
    QFETCH(double, X4);
    TaskState s;
    s.Y1 = Y1;
    s.X1 = X1;
    s.Y2 = Y2;
    s.X2 = X2;
    // The angle is taken at point 1 from point 2 to the new point, the same sense in which the
    // solver adds it to the bearing of 1→2.
    s.obs3 = angleAt(Y1, X1, Y2, X2, Y4, X4);
    s.obs1 = distance(Y1, X1, Y4, X4);
    solvePolar(s);
    CHECK_POINT(s.Y4, s.X4, Y4, X4);
}

void TestRoundTrip::bearings_data() { intersectionFigures(); }

void TestRoundTrip::bearings() {
    QFETCH(double, Y1);
    QFETCH(double, X1);
    QFETCH(double, Y2);
    QFETCH(double, X2);
    QFETCH(double, Y4);
    QFETCH(double, X4);
    TaskState s;
    s.Y1 = Y1;
    s.X1 = X1;
    s.Y2 = Y2;
    s.X2 = X2;
    s.obs3 = bearing(Y1, X1, Y4, X4);
    s.obs4 = bearing(Y2, X2, Y4, X4);
    solveBearings(s);
    CHECK_POINT(s.Y4, s.X4, Y4, X4);
    // The opposite bearings describe the same lines.
    s.obs3 = normalizeGon(s.obs3 + 200);
    // One bearing is turned forward and the other back, so both ends of the range are crossed: 34
    // − 200 = −166 has to come back as 234.
    s.obs4 = normalizeGon(s.obs4 - 200);
    solveBearings(s);
    CHECK_POINT(s.Y4, s.X4, Y4, X4);
}

void TestRoundTrip::angles_data() { intersectionFigures(); }

void TestRoundTrip::angles() {
    QFETCH(double, Y1);
    QFETCH(double, X1);
    QFETCH(double, Y2);
    QFETCH(double, X2);
    QFETCH(double, Y4);
    QFETCH(double, X4);
    TaskState s;
    s.Y1 = Y1;
    s.X1 = X1;
    s.Y2 = Y2;
    s.X2 = X2;
    // Both angles run clockwise from the other given point to the new one, so one is under and one
    // over 200 gon. In the first row they are about 344.92 at point 1 and 69.55 at point 2.
    s.obs3 = angleAt(Y1, X1, Y2, X2, Y4, X4);
    s.obs4 = angleAt(Y2, X2, Y1, X1, Y4, X4);
    solveAngles(s);
    CHECK_POINT(s.Y4, s.X4, Y4, X4);
}

void TestRoundTrip::distances_data() { intersectionFigures(); }

void TestRoundTrip::distances() {
    QFETCH(double, Y1);
    QFETCH(double, X1);
    QFETCH(double, Y2);
    QFETCH(double, X2);
    QFETCH(double, Y4);
    QFETCH(double, X4);
    QFETCH(bool, left);
    // The data's side agrees with the clockwise angle at point 1 from point 2.
    QCOMPARE(angleAt(Y1, X1, Y2, X2, Y4, X4) > 200.0, left);

    const double d1 = distance(Y1, X1, Y4, X4), d2 = distance(Y2, X2, Y4, X4);
    // mirror() overwrites its point, so it works on copies and Y4, X4 stay as the expected values.
    // Two circles meet in the point and its image in the line of their centres, which is the other
    // solution.
    double Ym = Y4, Xm = X4;
    mirror(Y1, X1, Y2, X2, Ym, Xm);

    // From 1 to 2 the routine takes the left intersection, from 2 to 1 the other one.
    double y = 0, x = 0;
    intersectDistances(Y1, X1, d1, Y2, X2, d2, y, x);
    if (left)
        CHECK_POINT(y, x, Y4, X4);
    else
        CHECK_POINT(y, x, Ym, Xm);
    // The distances change places together with their points; the circles are the same and only
    // the direction of the line, and with it the side chosen, is reversed.
    intersectDistances(Y2, X2, d2, Y1, X1, d1, y, x);
    if (left)
        CHECK_POINT(y, x, Ym, Xm);
    else
        CHECK_POINT(y, x, Y4, X4);
}

void TestRoundTrip::resection_data() {
    QTest::addColumn<double>("Y1");
    QTest::addColumn<double>("X1");
    QTest::addColumn<double>("Y2");
    QTest::addColumn<double>("X2");
    QTest::addColumn<double>("Y3");
    QTest::addColumn<double>("X3");
    QTest::addColumn<double>("Y4");
    QTest::addColumn<double>("X4");
    QTest::newRow("example figure")
        << 1000.0 << 2000.0 << 1300.0 << 2050.0 << 1450.0 << 1800.0 << 1150.0 << 1700.0;
    // Points 1 and 3 exchanged turn both angles past half a turn: about 55.29 and 53.74 gon in the
    // row above become 346.26 and 344.71 here. A row added to this table must keep the new point
    // off the circle through the three given points, where the angles do not determine it.
    QTest::newRow("example figure, opposite order")
        << 1450.0 << 1800.0 << 1300.0 << 2050.0 << 1000.0 << 2000.0 << 1150.0 << 1700.0;
    // Seen from inside, the two angles are about 134.40 gon each, so together they exceed half a
    // turn.
    QTest::newRow("inside the triangle")
        << 0.0 << 0.0 << 500.0 << 800.0 << 1000.0 << 0.0 << 500.0 << 300.0;
    QTest::newRow("inside the triangle, opposite order")
        << 1000.0 << 0.0 << 500.0 << 800.0 << 0.0 << 0.0 << 420.0 << 250.0;
    QTest::newRow("beyond the middle point")
        << 0.0 << 0.0 << 500.0 << 300.0 << 1000.0 << 0.0 << 480.0 << 900.0;
    QTest::newRow("far from the figure")
        << 0.0 << 0.0 << 500.0 << 300.0 << 1000.0 << 0.0 << 450.0 << -2500.0;
    QTest::newRow("beside point 1")
        << 0.0 << 0.0 << 500.0 << 300.0 << 1000.0 << 0.0 << -200.0 << -150.0;
    QTest::newRow("national grid coordinates")
        << -512345.67 << -1234567.89 << -511987.12 << -1234870.05 << -511700.4 << -1234500.3
        << -512003.5 << -1234411.25;
}

void TestRoundTrip::resection() {
    QFETCH(double, Y1);
    QFETCH(double, X1);
    QFETCH(double, Y2);
    QFETCH(double, X2);
    QFETCH(double, Y3);
    QFETCH(double, X3);
    QFETCH(double, Y4);
    QFETCH(double, X4);
    TaskState s;
    s.Y1 = Y1;
    s.X1 = X1;
    s.Y2 = Y2;
    s.X2 = X2;
    s.Y3 = Y3;
    s.X3 = X3;
    // The two angles share the direction to point 2: the first ends there and the second starts
    // there.
    s.obs3 = angleAt(Y4, X4, Y1, X1, Y2, X2);
    s.obs4 = angleAt(Y4, X4, Y2, X2, Y3, X3);
    solveResection(s);
    CHECK_POINT(s.Y4, s.X4, Y4, X4);
}

void TestRoundTrip::hansen_data() {
    QTest::addColumn<double>("Y1");
    QTest::addColumn<double>("X1");
    QTest::addColumn<double>("Y2");
    QTest::addColumn<double>("X2");
    QTest::addColumn<double>("Y4");
    QTest::addColumn<double>("X4");
    QTest::addColumn<double>("Y5");
    QTest::addColumn<double>("X5");
    QTest::newRow("example, given points right of 4→5")
        << 1000.0 << 2000.0 << 1300.0 << 2050.0 << 1350.0 << 1750.0 << 1100.0 << 1700.0;
    QTest::newRow("example, given points left of 4→5")
        << 1000.0 << 2000.0 << 1300.0 << 2050.0 << 1100.0 << 1700.0 << 1350.0 << 1750.0;
    // The angles at point 4 fall on both sides of 200 gon: about 339.5 to point 2 and 74.2 to
    // point 1.
    QTest::newRow("given points on either side")
        << 0.0 << 0.0 << 400.0 << 300.0 << 100.0 << 250.0 << 300.0 << 50.0;
    QTest::newRow("given points on either side, exchanged")
        << 400.0 << 300.0 << 0.0 << 0.0 << 100.0 << 250.0 << 300.0 << 50.0;
    QTest::newRow("short base, distant given points")
        << 0.0 << 0.0 << 800.0 << 0.0 << 380.0 << 500.0 << 430.0 << 520.0;
    QTest::newRow("long base") << 0.0 << 0.0 << 100.0 << 50.0 << -600.0 << 400.0 << 700.0 << 350.0;
    QTest::newRow("national grid coordinates")
        << -512345.67 << -1234567.89 << -511987.12 << -1234870.05 << -512003.5 << -1234411.25
        << -511650.75 << -1234600.5;
}

void TestRoundTrip::hansen() {
    QFETCH(double, Y1);
    QFETCH(double, X1);
    QFETCH(double, Y2);
    QFETCH(double, X2);
    QFETCH(double, Y4);
    QFETCH(double, X4);
    QFETCH(double, Y5);
    QFETCH(double, X5);
    TaskState s;
    s.Y1 = Y1;
    s.X1 = X1;
    s.Y2 = Y2;
    s.X2 = X2;
    // At point 4 the angles start from the base 4→5, at point 5 they end on it, so the arguments
    // are not in the same order in the two pairs. In each pair the first angle belongs to given
    // point 2 and the second to point 1.
    s.obs3 = angleAt(Y4, X4, Y5, X5, Y2, X2); // alfa 1
    s.obs4 = angleAt(Y4, X4, Y5, X5, Y1, X1); // alfa 2
    s.obs1 = angleAt(Y5, X5, Y2, X2, Y4, X4); // beta 1
    s.obs2 = angleAt(Y5, X5, Y1, X1, Y4, X4); // beta 2
    solveHansen(s);
    CHECK_POINT(s.Y4, s.X4, Y4, X4);
    CHECK_POINT(s.Y5, s.X5, Y5, X5);
}

QTEST_APPLESS_MAIN(TestRoundTrip)
#include "tst_roundtrip.moc"
