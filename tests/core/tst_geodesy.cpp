// SPDX-License-Identifier: GPL-3.0-or-later
// The survey computations: the angle conventions, the primitives and the six task
// solutions, with the intermediate values of the worked examples and every fault.
#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

#include "geodesy/angles.h"
#include "geodesy/solutions.h"
#include "platform/fpu.h"
#include "taskstate_support.h"

using fpu::FloatError;
using Kind = FloatError::Kind;

Q_DECLARE_METATYPE(FloatError::Kind)

namespace {

constexpr double kRho = 200.0 / 3.14159265358979323846; // gon per radian

double sinG(double g) { return std::sin(g / kRho); }
double tanG(double g) { return std::tan(g / kRho); }
double cotG(double g) { return 1.0 / tanG(g); }
double reduced(double x) { return x < 0.0 ? x + 400.0 : x; }

// Half a unit of the last digit given, so that a value quoted to that many decimals is
// matched however it was rounded.
double digits(int decimals) { return 0.5 * std::pow(10.0, -decimals) * (1.0 + 1e-9); }

bool near(double actual, double expected, double tolerance) {
    return std::fabs(actual - expected) <= tolerance;
}

#define CHECK_NEAR(actual, expected, tolerance)                                                    \
    do {                                                                                           \
        const double a_ = (actual), e_ = (expected), t_ = (tolerance);                             \
        QVERIFY2(near(a_, e_, t_), qPrintable(QStringLiteral("%1 = %2, expected %3 within %4")     \
                                                  .arg(QLatin1String(#actual))                     \
                                                  .arg(a_, 0, 'g', 17)                             \
                                                  .arg(e_, 0, 'g', 17)                             \
                                                  .arg(t_)));                                      \
    } while (false)

const char* messageOf(Kind kind) {
    switch (kind) {
    case Kind::Invalid:
        return "Invalid floating point operation";
    case Kind::DivideByZero:
        return "Floating point division by zero";
    case Kind::Overflow:
        return "Floating point overflow";
    }
    return "";
}

// What a computation raised: nothing, or a FloatError of some kind with its message.
struct Outcome {
    bool raised = false;
    Kind kind = Kind::Invalid;
    std::string message;
};

template <class F> Outcome outcomeOf(F&& computation) {
    Outcome out;
    try {
        computation();
    } catch (const FloatError& e) {
        out.raised = true;
        out.kind = e.kind();
        out.message = e.what();
    }
    return out;
}

#define CHECK_FAULT(outcome, expectedKind)                                                         \
    do {                                                                                           \
        const Outcome o_ = (outcome);                                                              \
        QVERIFY2(o_.raised, "no fault raised");                                                    \
        QCOMPARE(static_cast<int>(o_.kind), static_cast<int>(expectedKind));                       \
        QCOMPARE(QString::fromStdString(o_.message),                                               \
                 QString::fromLatin1(messageOf(expectedKind)));                                    \
    } while (false)

// Domain reports of sqrt and acos, counted while a test runs.
std::vector<std::string> domainReports;
void recordDomainReport(const char* function, const char* kind) {
    domainReports.push_back(std::string(function) + ": " + kind + " error");
}

// Sentinels for outputs that a failed computation must leave alone.
constexpr double kSentinelY = 12345.678;
constexpr double kSentinelX = -9876.5;

// A task state whose every field holds a distinct value, so that a solve step that
// touches a field it should not is noticed.
TaskState filledState() {
    TaskState s;
    s.Y1 = 1.5;
    s.X1 = 2.5;
    s.Y2 = 3.5;
    s.X2 = 4.5;
    s.Y3 = 5.5;
    s.X3 = 6.5;
    s.Y4 = kSentinelY;
    s.X4 = kSentinelX;
    s.Y5 = -kSentinelY;
    s.X5 = -kSentinelX;
    s.obs1 = 7.5;
    s.obs2 = 8.5;
    s.obs3 = 9.5;
    s.obs4 = 10.5;
    s.mXY1 = 0.01;
    s.mXY2 = 0.02;
    s.mXY3 = 0.03;
    s.mXY4 = 0.04;
    s.mXY5 = 0.05;
    s.m31 = 0.31;
    s.m32 = 0.32;
    s.m41 = 0.41;
    s.m42 = 0.42;
    s.ellA4 = 1.4;
    s.ellB4 = 2.4;
    s.ellRot4 = 3.4;
    s.ellA5 = 1.5;
    s.ellB5 = 2.5;
    s.ellRot5 = 3.5;
    s.task = 3;
    s.accuracyOn = 1;
    return s;
}

} // namespace

using testsupport::solveTask;
using testsupport::stateDifference;

class TestGeodesy : public QObject {
    Q_OBJECT

private slots:
    void init() { domainReports.clear(); }
    void cleanup() { fpu::setDomainReporter(nullptr); }

    // Angles, bearings, distances and the polar point.
    void bearingDirections_data();
    void bearingDirections();
    void bearingOfCoincidentPoints();
    void normalizeGonTable_data();
    void normalizeGonTable();
    void distances_data();
    void distances();
    void polarPoints_data();
    void polarPoints();
    void polarExamples_data();
    void polarExamples();
    void polarCoincidentPoints();

    // Forward intersections.
    void bearingsExample_data();
    void bearingsExample();
    void intersectBearingsLines();
    void anglesExample();
    void distancesExample_data();
    void distancesExample();
    void touchingCirclesStayOnBase();

    // Resection and Hansen's problem.
    void resectionExample();
    void resectionOppositeOrder();
    void hansenExample();
    void hansenPointsExchanged();
    void hansenDegenerateButFinite_data();
    void hansenDegenerateButFinite();

    // Faults: kind, message, domain reports, outputs left alone.
    void intersectionFaults_data();
    void intersectionFaults();
    void distanceFaults_data();
    void distanceFaults();
    void resectionFaults_data();
    void resectionFaults();
    void hansenFaults_data();
    void hansenFaults();
    void solveStepsFailWithoutWriting_data();
    void solveStepsFailWithoutWriting();
    void solveStepsWriteOnlyTheirPoints_data();
    void solveStepsWriteOnlyTheirPoints();
};

// ---- Angles, bearings, distances, polar point ---------------------------------------

void TestGeodesy::bearingDirections_data() {
    QTest::addColumn<double>("Ya");
    QTest::addColumn<double>("Xa");
    QTest::addColumn<double>("Yb");
    QTest::addColumn<double>("Xb");
    QTest::addColumn<double>("expected");
    QTest::newRow("+X") << 0.0 << 0.0 << 0.0 << 10.0 << 0.0;
    QTest::newRow("+Y+X") << 0.0 << 0.0 << 10.0 << 10.0 << 50.0;
    QTest::newRow("+Y") << 0.0 << 0.0 << 10.0 << 0.0 << 100.0;
    QTest::newRow("+Y-X") << 0.0 << 0.0 << 10.0 << -10.0 << 150.0;
    QTest::newRow("-X") << 0.0 << 0.0 << 0.0 << -10.0 << 200.0;
    QTest::newRow("-Y-X") << 0.0 << 0.0 << -10.0 << -10.0 << 250.0;
    QTest::newRow("-Y") << 0.0 << 0.0 << -10.0 << 0.0 << 300.0;
    QTest::newRow("-Y+X") << 0.0 << 0.0 << -10.0 << 10.0 << 350.0;
    QTest::newRow("3,4") << 0.0 << 0.0 << 3.0 << 4.0 << 40.96655293982669;
    QTest::newRow("3,4 from a station")
        << 1000.0 << 2000.0 << 1003.0 << 2004.0 << 40.96655293982669;
    QTest::newRow("4,3") << 0.0 << 0.0 << 4.0 << 3.0 << 100.0 - 40.96655293982669;
    QTest::newRow("3,-4") << 0.0 << 0.0 << 3.0 << -4.0 << 200.0 - 40.96655293982669;
    QTest::newRow("-3,-4") << 0.0 << 0.0 << -3.0 << -4.0 << 200.0 + 40.96655293982669;
    QTest::newRow("-3,4") << 0.0 << 0.0 << -3.0 << 4.0 << 400.0 - 40.96655293982669;
    QTest::newRow("tiny dY below +X") << 0.0 << 0.0 << -1e-300 << 10.0 << 400.0;
}

void TestGeodesy::bearingDirections() {
    QFETCH(double, Ya);
    QFETCH(double, Xa);
    QFETCH(double, Yb);
    QFETCH(double, Xb);
    QFETCH(double, expected);
    const double b = bearing(Ya, Xa, Yb, Xb);
    CHECK_NEAR(b, expected, 1e-12);
    // The axis directions are exact: +X is 0, never 400.
    if (expected == 0.0 || expected == 100.0 || expected == 200.0 || expected == 300.0)
        QCOMPARE(b, expected);
    // The reverse line differs by 200 gon.
    CHECK_NEAR(std::fabs(bearing(Yb, Xb, Ya, Xa) - b), 200.0, 1e-12);
}

void TestGeodesy::bearingOfCoincidentPoints() {
    const Outcome out = outcomeOf([] { (void)bearing(5, 5, 5, 5); });
    CHECK_FAULT(out, Kind::Invalid);
}

void TestGeodesy::normalizeGonTable_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("expected");
    QTest::newRow("400") << 400.0 << 0.0;
    QTest::newRow("0") << 0.0 << 0.0;
    QTest::newRow("399.99") << 399.99 << 399.99;
    QTest::newRow("-0.5") << -0.5 << 399.5;
    QTest::newRow("450") << 450.0 << 50.0;
    QTest::newRow("-400") << -400.0 << 0.0;
    QTest::newRow("800 (one turn only)") << 800.0 << 400.0;
    QTest::newRow("-500 (one turn only)") << -500.0 << -100.0;
    QTest::newRow("799.5") << 799.5 << 399.5;
}

void TestGeodesy::normalizeGonTable() {
    QFETCH(double, angle);
    QFETCH(double, expected);
    QCOMPARE(normalizeGon(angle), expected);
}

void TestGeodesy::distances_data() {
    QTest::addColumn<double>("Ya");
    QTest::addColumn<double>("Xa");
    QTest::addColumn<double>("Yb");
    QTest::addColumn<double>("Xb");
    QTest::addColumn<double>("expected");
    QTest::newRow("3,4,5") << 0.0 << 0.0 << 3.0 << 4.0 << 5.0;
    QTest::newRow("reversed") << 3.0 << 4.0 << 0.0 << 0.0 << 5.0;
    QTest::newRow("same point") << 7.0 << -2.0 << 7.0 << -2.0 << 0.0;
    QTest::newRow("base of the examples")
        << 1000.0 << 2000.0 << 1300.0 << 2050.0 << 304.138126514911;
}

void TestGeodesy::distances() {
    QFETCH(double, Ya);
    QFETCH(double, Xa);
    QFETCH(double, Yb);
    QFETCH(double, Xb);
    QFETCH(double, expected);
    CHECK_NEAR(distance(Ya, Xa, Yb, Xb), expected, 1e-11);
}

void TestGeodesy::polarPoints_data() {
    QTest::addColumn<double>("sigma");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("Y");
    QTest::addColumn<double>("X");
    // From the station (100, 200).
    QTest::newRow("toward +X") << 0.0 << 10.0 << 100.0 << 210.0;
    QTest::newRow("toward +Y") << 100.0 << 10.0 << 110.0 << 200.0;
    QTest::newRow("toward -X") << 200.0 << 10.0 << 100.0 << 190.0;
    QTest::newRow("toward -Y") << 300.0 << 10.0 << 90.0 << 200.0;
    QTest::newRow("3,4,5") << 40.96655293982669 << 5.0 << 103.0 << 204.0;
    QTest::newRow("bearing beyond a turn") << 440.96655293982669 << 5.0 << 103.0 << 204.0;
    QTest::newRow("negative bearing") << -359.03344706017331 << 5.0 << 103.0 << 204.0;
    QTest::newRow("negative length") << 40.96655293982669 << -5.0 << 97.0 << 196.0;
    QTest::newRow("zero length") << 123.0 << 0.0 << 100.0 << 200.0;
}

void TestGeodesy::polarPoints() {
    QFETCH(double, sigma);
    QFETCH(double, length);
    QFETCH(double, Y);
    QFETCH(double, X);
    double y = kSentinelY, x = kSentinelX;
    polarPoint(100.0, 200.0, sigma, length, y, x);
    CHECK_NEAR(y, Y, 1e-11);
    CHECK_NEAR(x, X, 1e-11);
}

void TestGeodesy::polarExamples_data() {
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("length");
    QTest::addColumn<double>("sigma14");
    QTest::addColumn<double>("Y4");
    QTest::addColumn<double>("X4");
    QTest::newRow("worked example") << 85.4321 << 123.45 << 129.6605123 << 1110.2921 << 1944.5422;
    QTest::newRow("angle past a turn") << 375.0 << 123.45 << 19.2284123 << 1036.7224 << 2117.8617;
    QTest::newRow("negative length") << 85.4321 << -123.45 << 129.6605123 << 889.7079 << 2055.4578;
    QTest::newRow("zero length") << 85.4321 << 0.0 << 129.6605123 << 1000.0 << 2000.0;
}

void TestGeodesy::polarExamples() {
    QFETCH(double, angle);
    QFETCH(double, length);
    QFETCH(double, sigma14);
    QFETCH(double, Y4);
    QFETCH(double, X4);
    TaskState s = filledState();
    s.Y1 = 1000;
    s.X1 = 2000;
    s.Y2 = 1250;
    s.X2 = 2300;
    s.obs3 = angle;
    s.obs1 = length;

    const double s12 = bearing(s.Y1, s.X1, s.Y2, s.X2);
    CHECK_NEAR(s12, 44.2284123, digits(7));
    CHECK_NEAR(normalizeGon(s12 + angle), sigma14, digits(7));

    solvePolar(s);
    CHECK_NEAR(s.Y4, Y4, digits(4));
    CHECK_NEAR(s.X4, X4, digits(4));
    if (length == 0.0) {
        QCOMPARE(s.Y4, 1000.0);
        QCOMPARE(s.X4, 2000.0);
    } else {
        // Point 4 lies at the reduced bearing and the given length from point 1.
        CHECK_NEAR(distance(s.Y1, s.X1, s.Y4, s.X4), std::fabs(length), 1e-9);
        const double s14 = bearing(s.Y1, s.X1, s.Y4, s.X4);
        CHECK_NEAR(length > 0 ? s14 : normalizeGon(s14 - 200.0), sigma14, digits(7));
    }
}

void TestGeodesy::polarCoincidentPoints() {
    TaskState s = filledState();
    s.Y2 = s.Y1;
    s.X2 = s.X1;
    const TaskState before = s;
    const Outcome out = outcomeOf([&] { solvePolar(s); });
    CHECK_FAULT(out, Kind::Invalid);
    QCOMPARE(stateDifference(s, before), QString());
}

// ---- Forward intersections ---------------------------------------------------------

void TestGeodesy::bearingsExample_data() {
    QTest::addColumn<double>("bearing1");
    QTest::addColumn<double>("bearing2");
    QTest::newRow("worked example") << 34.4042 << 359.0334;
    QTest::newRow("opposite bearing at point 2") << 34.4042 << 159.0334;
    QTest::newRow("opposite bearing at point 1") << 234.4042 << 359.0334;
    QTest::newRow("bearings a turn off") << 434.4042 << -40.9666;
}

void TestGeodesy::bearingsExample() {
    QFETCH(double, bearing1);
    QFETCH(double, bearing2);
    // The intermediate values of the worked example.
    const double t1 = tanG(34.4042), t2 = tanG(359.0334);
    CHECK_NEAR(t1, 0.6000006, digits(7));
    CHECK_NEAR(t2, -0.7500012, digits(7));
    const double k = ((1000.0 - 1300.0) - (2000.0 - 2050.0) * t2) / (t2 - t1);
    CHECK_NEAR(k, 249.99973, digits(5));

    TaskState s = filledState();
    s.Y1 = 1000;
    s.X1 = 2000;
    s.Y2 = 1300;
    s.X2 = 2050;
    s.obs3 = bearing1;
    s.obs4 = bearing2;
    solveBearings(s);
    CHECK_NEAR(s.Y4, 1150.0000, digits(4));
    CHECK_NEAR(s.X4, 2249.9997, digits(4));
    // k is the X difference from point 1, t1·k the Y difference.
    CHECK_NEAR(s.X4 - s.X1, k, 1e-9);
    CHECK_NEAR(s.Y4 - s.Y1, t1 * k, 1e-9);

    double y = kSentinelY, x = kSentinelX;
    intersectBearings(1000, 2000, normalizeGon(bearing1), 1300, 2050, normalizeGon(bearing2), y, x);
    QCOMPARE(y, s.Y4);
    QCOMPARE(x, s.X4);
}

void TestGeodesy::intersectBearingsLines() {
    double y = kSentinelY, x = kSentinelX;
    intersectBearings(0, 0, 100, 50, -50, 0, y, x);
    CHECK_NEAR(y, 50.0, 1e-9);
    CHECK_NEAR(x, 0.0, 1e-9);
    // Full lines, not rays: the point lies behind both stations.
    intersectBearings(0, 0, 300, 50, -50, 200, y, x);
    CHECK_NEAR(y, 50.0, 1e-9);
    CHECK_NEAR(x, 0.0, 1e-9);
}

void TestGeodesy::anglesExample() {
    const double s21 = bearing(1300, 2050, 1000, 2000);
    const double s12 = bearing(1000, 2000, 1300, 2050);
    CHECK_NEAR(s21, 289.4863087, digits(7));
    CHECK_NEAR(s12, 89.4863087, digits(7));
    const double s14 = normalizeGon(s12 + 344.9179);
    const double s24 = normalizeGon(s21 + 69.5471);
    CHECK_NEAR(s14, 34.4042087, digits(7));
    CHECK_NEAR(s24, 359.0334087, digits(7));

    TaskState s = filledState();
    s.Y1 = 1000;
    s.X1 = 2000;
    s.Y2 = 1300;
    s.X2 = 2050;
    s.obs3 = 344.9179;
    s.obs4 = 69.5471;
    solveAngles(s);
    CHECK_NEAR(s.Y4, 1150.0000, digits(4));
    CHECK_NEAR(s.X4, 2249.9997, digits(4));
    // Point 4 lies on both lines.
    CHECK_NEAR(bearing(s.Y1, s.X1, s.Y4, s.X4), s14, 1e-9);
    CHECK_NEAR(bearing(s.Y2, s.X2, s.Y4, s.X4), s24, 1e-9);
}

void TestGeodesy::distancesExample_data() {
    QTest::addColumn<double>("Y1");
    QTest::addColumn<double>("X1");
    QTest::addColumn<double>("d1");
    QTest::addColumn<double>("Y2");
    QTest::addColumn<double>("X2");
    QTest::addColumn<double>("d2");
    QTest::addColumn<double>("omega1");
    QTest::addColumn<double>("omega2");
    QTest::addColumn<double>("sigma24");
    QTest::addColumn<double>("sigma14");
    QTest::addColumn<double>("Y4");
    QTest::addColumn<double>("X4");
    QTest::newRow("worked example")
        << 1000.0 << 2000.0 << 291.548 << 1300.0 << 2050.0 << 250.0 << 55.0820987 << 69.5472498
        << 359.0335585 << 34.4042100 << 1150.0004 << 2250.0003;
    // Exchanged points: the angles swap places and the other intersection comes out.
    QTest::newRow("points exchanged")
        << 1300.0 << 2050.0 << 250.0 << 1000.0 << 2000.0 << 291.548 << 69.5472498 << 55.0820987
        << normalizeGon(89.4863087 + 55.0820987) << normalizeGon(289.4863087 - 69.5472498)
        << 1222.9734 << 1812.1620;
}

void TestGeodesy::distancesExample() {
    QFETCH(double, Y1);
    QFETCH(double, X1);
    QFETCH(double, d1);
    QFETCH(double, Y2);
    QFETCH(double, X2);
    QFETCH(double, d2);
    QFETCH(double, omega1);
    QFETCH(double, omega2);
    QFETCH(double, sigma24);
    QFETCH(double, sigma14);
    QFETCH(double, Y4);
    QFETCH(double, X4);

    const double s = distance(Y1, X1, Y2, X2);
    CHECK_NEAR(s, 304.138127, digits(6));
    const double w1 = std::acos((d1 * d1 + s * s - d2 * d2) / (2 * d1 * s)) * kRho;
    const double w2 = std::acos((d2 * d2 + s * s - d1 * d1) / (2 * d2 * s)) * kRho;
    CHECK_NEAR(w1, omega1, digits(7));
    CHECK_NEAR(w2, omega2, digits(7));
    const double s24 = normalizeGon(bearing(Y2, X2, Y1, X1) + w2);
    const double s14 = normalizeGon(bearing(Y1, X1, Y2, X2) - w1);
    CHECK_NEAR(s24, sigma24, 2 * digits(7));
    CHECK_NEAR(s14, sigma14, 2 * digits(7));

    TaskState st = filledState();
    st.Y1 = Y1;
    st.X1 = X1;
    st.Y2 = Y2;
    st.X2 = X2;
    st.obs1 = d1;
    st.obs2 = d2;
    solveDistances(st);
    CHECK_NEAR(st.Y4, Y4, digits(4));
    CHECK_NEAR(st.X4, X4, digits(4));
    // The point lies at the two distances and on the two lines built from them; it is
    // reached from the line 1→2 against the clockwise sense.
    CHECK_NEAR(distance(Y1, X1, st.Y4, st.X4), d1, 1e-8);
    CHECK_NEAR(distance(Y2, X2, st.Y4, st.X4), d2, 1e-8);
    CHECK_NEAR(bearing(Y1, X1, st.Y4, st.X4), s14, 1e-9);
    CHECK_NEAR(bearing(Y2, X2, st.Y4, st.X4), s24, 1e-9);
}

void TestGeodesy::touchingCirclesStayOnBase() {
    // d1 + d2 = s: both lines are the base line; rounding decides the point on it.
    double y = kSentinelY, x = kSentinelX;
    const Outcome out = outcomeOf([&] { intersectDistances(0, 0, 40, 0, 100, 60, y, x); });
    if (out.raised) {
        QVERIFY(out.kind == Kind::Invalid || out.kind == Kind::DivideByZero);
        QCOMPARE(y, kSentinelY);
        QCOMPARE(x, kSentinelX);
    } else {
        QVERIFY(std::isfinite(x));
        QCOMPARE(y, 0.0);
    }
}

// ---- Resection ---------------------------------------------------------------------

void TestGeodesy::resectionExample() {
    const double w1 = 55.2929, w2 = 53.7405;
    // Each documented step, from the public primitives and the formulas.
    const double s12 = bearing(1000, 2000, 1300, 2050);
    const double s23 = bearing(1300, 2050, 1450, 1800);
    const double d12 = distance(1000, 2000, 1300, 2050);
    const double d23 = distance(1300, 2050, 1450, 1800);
    CHECK_NEAR(s12, 89.4863087, digits(7));
    CHECK_NEAR(s23, 165.5958261, digits(7));
    CHECK_NEAR(d12, 304.138127, digits(6));
    CHECK_NEAR(d23, 291.547595, digits(6));
    const double s32 = s23 >= 200 ? s23 - 200 : s23 + 200;
    CHECK_NEAR(s32, 365.5958261, digits(7));
    const double delta = reduced(s12 - s32);
    CHECK_NEAR(delta, 123.8904826, digits(7));
    const double H = reduced(400 - delta - w1 - w2) / 2;
    CHECK_NEAR(H, 83.5380587, digits(7));
    const double mu = std::atan((d12 * sinG(w2)) / (d23 * sinG(w1))) * kRho;
    CHECK_NEAR(mu, 50.6724689, digits(7));
    const double m = reduced(mu + 50);
    CHECK_NEAR(m, 100.6724689, digits(7));
    const double Delta = std::atan(tanG(H) / tanG(m)) * kRho;
    CHECK_NEAR(Delta, -2.5411075, digits(7));
    const double phi = reduced(H + Delta);
    CHECK_NEAR(phi, 80.9969512, digits(7));
    const double eps = reduced(200 - phi - w1);
    CHECK_NEAR(eps, 63.7101488, digits(7));
    const double s14 = d12 * sinG(eps) / sinG(w1);
    CHECK_NEAR(s14, 335.410529, digits(6));
    const double sigma14 = normalizeGon(phi + s12);
    CHECK_NEAR(sigma14, 170.4832599, digits(7));

    TaskState s = filledState();
    s.Y1 = 1000;
    s.X1 = 2000;
    s.Y2 = 1300;
    s.X2 = 2050;
    s.Y3 = 1450;
    s.X3 = 1800;
    s.obs3 = w1;
    s.obs4 = w2;
    solveResection(s);
    CHECK_NEAR(s.Y4, 1150.0002, digits(4));
    CHECK_NEAR(s.X4, 1699.9997, digits(4));
    // The new point is the polar point of step 12.
    CHECK_NEAR(bearing(s.Y1, s.X1, s.Y4, s.X4), sigma14, 1e-9);
    CHECK_NEAR(distance(s.Y1, s.X1, s.Y4, s.X4), s14, 1e-9);
}

void TestGeodesy::resectionOppositeOrder() {
    double yf = kSentinelY, xf = kSentinelX, yb = kSentinelY, xb = kSentinelX;
    resection(1000, 2000, 1300, 2050, 1450, 1800, 55.2929, 53.7405, yf, xf);
    resection(1450, 1800, 1300, 2050, 1000, 2000, 400 - 53.7405, 400 - 55.2929, yb, xb);
    CHECK_NEAR(yb, 1150.0002, digits(4));
    CHECK_NEAR(xb, 1699.9997, digits(4));
    CHECK_NEAR(yb, yf, 1e-8);
    CHECK_NEAR(xb, xf, 1e-8);
}

// ---- Hansen's problem ----------------------------------------------------------------

void TestGeodesy::hansenExample() {
    const double a1 = 102.0529, a2 = 52.0529, b1 = 54.3835, b2 = 107.9167;
    const double ca1 = cotG(a1), ca2 = cotG(a2), cb1 = cotG(b1), cb2 = cotG(b2);
    CHECK_NEAR(ca1, -0.0322581, digits(7));
    CHECK_NEAR(ca2, 0.9375000, digits(7));
    CHECK_NEAR(cb1, 0.8709689, digits(7));
    CHECK_NEAR(cb2, -0.1250002, digits(7));
    const double S = ca2 + cb2;
    CHECK_NEAR(S, 0.8124998, digits(7));
    const double u = 100 / (ca1 + cb1) - 100 / S;
    const double v = 100 * ca1 / (ca1 + cb1) - 100 * ca2 / S;
    CHECK_NEAR(u, -3.8463479, digits(7));
    CHECK_NEAR(v, -119.2307978, digits(7));
    const double dY = 300, dX = 50, n = u * u + v * v;
    const double p = (dX * v + dY * u) / n, q = (dY * v - dX * u) / n;
    CHECK_NEAR(p, -0.5000039, digits(7));
    CHECK_NEAR(q, -2.4999985, digits(7));
    const double c = 100 / S;
    CHECK_NEAR(c, 123.0769584, digits(7));

    TaskState s = filledState();
    s.Y1 = 1000;
    s.X1 = 2000;
    s.Y2 = 1300;
    s.X2 = 2050;
    s.obs3 = a1;
    s.obs4 = a2;
    s.obs1 = b1;
    s.obs2 = b2;
    solveHansen(s);
    CHECK_NEAR(s.Y4, 1350.0004, digits(4));
    CHECK_NEAR(s.X4, 1750.0006, digits(4));
    CHECK_NEAR(s.Y5, 1100.0006, digits(4));
    CHECK_NEAR(s.X5, 1700.0002, digits(4));
    // Steps 7 to 10 with the coefficients above; the base 4-5 is 100·√(p² + q²).
    CHECK_NEAR(s.X4, 2000 + c * (q - p * ca2), 1e-9);
    CHECK_NEAR(s.Y4, 1000 - c * (p + q * ca2), 1e-9);
    CHECK_NEAR(s.X5, 2000 + c * (q + p * (S - ca2)), 1e-9);
    CHECK_NEAR(s.Y5, 1000 + c * (q * (S - ca2) - p), 1e-9);
    CHECK_NEAR(100 * std::sqrt(p * p + q * q), 254.951, digits(3));
    CHECK_NEAR(distance(s.Y4, s.X4, s.Y5, s.X5), 100 * std::sqrt(p * p + q * q), 1e-9);
}

void TestGeodesy::hansenPointsExchanged() {
    double y4 = kSentinelY, x4 = kSentinelX, y5 = kSentinelY, x5 = kSentinelX;
    hansen(1000, 2000, 1300, 2050, 345.6165, 292.0833, 297.9471, 347.9471, y4, x4, y5, x5);
    CHECK_NEAR(y4, 1100.0006, digits(4));
    CHECK_NEAR(x4, 1700.0002, digits(4));
    CHECK_NEAR(y5, 1350.0004, digits(4));
    CHECK_NEAR(x5, 1750.0006, digits(4));
}

void TestGeodesy::hansenDegenerateButFinite_data() {
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("b2");
    // Nearly cancelling cotangents and an angle of 200 gon: no fault, meaningless points.
    QTest::newRow("alfa 2 + beta 2 = 200, not cancelling exactly")
        << 102.0529 << 52.0529 << 54.3835 << 147.9471;
    QTest::newRow("alfa 1 = 200") << 200.0 << 52.0529 << 54.3835 << 107.9167;
}

void TestGeodesy::hansenDegenerateButFinite() {
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(double, b1);
    QFETCH(double, b2);
    double y4 = kSentinelY, x4 = kSentinelX, y5 = kSentinelY, x5 = kSentinelX;
    const Outcome out =
        outcomeOf([&] { hansen(1000, 2000, 1300, 2050, a1, a2, b1, b2, y4, x4, y5, x5); });
    QVERIFY2(!out.raised, out.message.c_str());
    QVERIFY(std::isfinite(y4) && std::isfinite(x4) && std::isfinite(y5) && std::isfinite(x5));
    QVERIFY(y4 != kSentinelY && y5 != kSentinelY);
}

// ---- Faults --------------------------------------------------------------------------

void TestGeodesy::intersectionFaults_data() {
    QTest::addColumn<double>("Y1");
    QTest::addColumn<double>("X1");
    QTest::addColumn<double>("s1");
    QTest::addColumn<double>("Y2");
    QTest::addColumn<double>("X2");
    QTest::addColumn<double>("s2");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("equal bearings")
        << 0.0 << 0.0 << 50.0 << 100.0 << 0.0 << 50.0 << Kind::DivideByZero;
    QTest::newRow("equal bearings, example points")
        << 1000.0 << 2000.0 << 34.4042 << 1300.0 << 2050.0 << 34.4042 << Kind::DivideByZero;
    QTest::newRow("one line through both points, 0/0")
        << 0.0 << 0.0 << 0.0 << 0.0 << 100.0 << 0.0 << Kind::Invalid;
}

void TestGeodesy::intersectionFaults() {
    QFETCH(double, Y1);
    QFETCH(double, X1);
    QFETCH(double, s1);
    QFETCH(double, Y2);
    QFETCH(double, X2);
    QFETCH(double, s2);
    QFETCH(Kind, kind);
    double y = kSentinelY, x = kSentinelX;
    CHECK_FAULT(outcomeOf([&] { intersectBearings(Y1, X1, s1, Y2, X2, s2, y, x); }), kind);
    QCOMPARE(y, kSentinelY);
    QCOMPARE(x, kSentinelX);
}

void TestGeodesy::distanceFaults_data() {
    QTest::addColumn<double>("Y1");
    QTest::addColumn<double>("X1");
    QTest::addColumn<double>("d1");
    QTest::addColumn<double>("Y2");
    QTest::addColumn<double>("X2");
    QTest::addColumn<double>("d2");
    QTest::addColumn<int>("domainReports");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("distances too short")
        << 0.0 << 0.0 << 30.0 << 0.0 << 100.0 << 40.0 << 2 << Kind::Invalid;
    QTest::newRow("difference too long")
        << 0.0 << 0.0 << 300.0 << 0.0 << 100.0 << 100.0 << 2 << Kind::Invalid;
    QTest::newRow("distance 1 zero")
        << 1000.0 << 2000.0 << 0.0 << 1300.0 << 2050.0 << 250.0 << 0 << Kind::DivideByZero;
    // Step 2 meets an acos argument above 1 before step 3 divides by zero.
    QTest::newRow("distance 2 zero")
        << 1000.0 << 2000.0 << 291.548 << 1300.0 << 2050.0 << 0.0 << 1 << Kind::DivideByZero;
    QTest::newRow("coincident points")
        << 5.0 << 5.0 << 30.0 << 5.0 << 5.0 << 40.0 << 0 << Kind::DivideByZero;
    QTest::newRow("coincident points, equal distances")
        << 5.0 << 5.0 << 30.0 << 5.0 << 5.0 << 30.0 << 0 << Kind::Invalid;
}

void TestGeodesy::distanceFaults() {
    QFETCH(double, Y1);
    QFETCH(double, X1);
    QFETCH(double, d1);
    QFETCH(double, Y2);
    QFETCH(double, X2);
    QFETCH(double, d2);
    QFETCH(int, domainReports);
    QFETCH(Kind, kind);
    fpu::setDomainReporter(&recordDomainReport);
    double y = kSentinelY, x = kSentinelX;
    CHECK_FAULT(outcomeOf([&] { intersectDistances(Y1, X1, d1, Y2, X2, d2, y, x); }), kind);
    QCOMPARE(static_cast<int>(::domainReports.size()), domainReports);
    for (const std::string& report : ::domainReports)
        QCOMPARE(QString::fromStdString(report), QStringLiteral("acos: DOMAIN error"));
    QCOMPARE(y, kSentinelY);
    QCOMPARE(x, kSentinelX);
}

void TestGeodesy::resectionFaults_data() {
    QTest::addColumn<double>("Y2");
    QTest::addColumn<double>("X2");
    QTest::addColumn<double>("Y3");
    QTest::addColumn<double>("X3");
    QTest::addColumn<double>("w1");
    QTest::addColumn<double>("w2");
    QTest::addColumn<Kind>("kind");
    // Point 1 is (1000, 2000) in every row.
    QTest::newRow("point 2 = point 1")
        << 1000.0 << 2000.0 << 1450.0 << 1800.0 << 55.2929 << 53.7405 << Kind::Invalid;
    QTest::newRow("point 3 = point 2")
        << 1300.0 << 2050.0 << 1300.0 << 2050.0 << 55.2929 << 53.7405 << Kind::Invalid;
    QTest::newRow("angle 1 zero") << 1300.0 << 2050.0 << 1450.0 << 1800.0 << 0.0 << 53.7405
                                  << Kind::DivideByZero;
    QTest::newRow("both angles zero")
        << 1300.0 << 2050.0 << 1450.0 << 1800.0 << 0.0 << 0.0 << Kind::Invalid;
    // Equal sides and sin ω2 = −sin ω1: μ = −50, m = 0, tan m = 0 in step 7.
    QTest::newRow("m exactly zero")
        << 1000.0 << 2100.0 << 1100.0 << 2100.0 << 100.0 << 300.0 << Kind::DivideByZero;
}

void TestGeodesy::resectionFaults() {
    QFETCH(double, Y2);
    QFETCH(double, X2);
    QFETCH(double, Y3);
    QFETCH(double, X3);
    QFETCH(double, w1);
    QFETCH(double, w2);
    QFETCH(Kind, kind);
    double y = kSentinelY, x = kSentinelX;
    CHECK_FAULT(outcomeOf([&] { resection(1000, 2000, Y2, X2, Y3, X3, w1, w2, y, x); }), kind);
    QCOMPARE(y, kSentinelY);
    QCOMPARE(x, kSentinelX);
}

void TestGeodesy::hansenFaults_data() {
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("b2");
    QTest::addColumn<Kind>("kind");
    QTest::newRow("alfa 1 zero") << 0.0 << 52.0529 << 54.3835 << 107.9167 << Kind::DivideByZero;
    QTest::newRow("alfa 2 zero") << 102.0529 << 0.0 << 54.3835 << 107.9167 << Kind::DivideByZero;
    QTest::newRow("beta 1 zero") << 102.0529 << 52.0529 << 0.0 << 107.9167 << Kind::DivideByZero;
    QTest::newRow("beta 2 zero") << 102.0529 << 52.0529 << 54.3835 << 0.0 << Kind::DivideByZero;
    // tan 50 and tan 150 gon cancel exactly, so S (or cot α1 + cot β1) is 0.
    QTest::newRow("alfa 2 + beta 2 = 200")
        << 102.0529 << 50.0 << 54.3835 << 150.0 << Kind::DivideByZero;
    QTest::newRow("alfa 1 + beta 1 = 200")
        << 50.0 << 52.0529 << 150.0 << 107.9167 << Kind::DivideByZero;
    QTest::newRow("alfa 1 = alfa 2, beta 1 = beta 2")
        << 52.0529 << 52.0529 << 107.9167 << 107.9167 << Kind::Invalid;
    // A zero angle is met before the coincident local points.
    QTest::newRow("alfa 1 = alfa 2 = 0")
        << 0.0 << 0.0 << 107.9167 << 107.9167 << Kind::DivideByZero;
}

void TestGeodesy::hansenFaults() {
    QFETCH(double, a1);
    QFETCH(double, a2);
    QFETCH(double, b1);
    QFETCH(double, b2);
    QFETCH(Kind, kind);
    double y4 = kSentinelY, x4 = kSentinelX, y5 = -kSentinelY, x5 = -kSentinelX;
    CHECK_FAULT(outcomeOf([&] { hansen(1000, 2000, 1300, 2050, a1, a2, b1, b2, y4, x4, y5, x5); }),
                kind);
    QCOMPARE(y4, kSentinelY);
    QCOMPARE(x4, kSentinelX);
    QCOMPARE(y5, -kSentinelY);
    QCOMPARE(x5, -kSentinelX);
}

// The solve steps over the task state: on a fault nothing at all changes.
void TestGeodesy::solveStepsFailWithoutWriting_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<QVector<double>>("inputs"); // Y1 X1 Y2 X2 Y3 X3 obs1 obs2 obs3 obs4
    QTest::addColumn<int>("domainReports");
    QTest::addColumn<Kind>("kind");
    using V = QVector<double>;
    QTest::newRow("polar, coincident points")
        << 1 << V{5, 5, 5, 5, 0, 0, 10, 0, 20, 0} << 0 << Kind::Invalid;
    QTest::newRow("bearings equal")
        << 2 << V{0, 0, 100, 0, 0, 0, 0, 0, 50, 50} << 0 << Kind::DivideByZero;
    QTest::newRow("bearings 400 and 0 on one line")
        << 2 << V{0, 0, 0, 100, 0, 0, 0, 0, 400, 0} << 0 << Kind::Invalid;
    QTest::newRow("angles, coincident points")
        << 3 << V{1000, 2000, 1000, 2000, 0, 0, 0, 0, 10, 20} << 0 << Kind::Invalid;
    QTest::newRow("angles equal modulo 200")
        << 3 << V{0, 0, 100, 0, 0, 0, 0, 0, 50, 250} << 0 << Kind::DivideByZero;
    QTest::newRow("distances, no triangle")
        << 4 << V{0, 0, 0, 100, 0, 0, 30, 40, 0, 0} << 2 << Kind::Invalid;
    QTest::newRow("distances, zero distance")
        << 4 << V{1000, 2000, 1300, 2050, 0, 0, 0, 250, 0, 0} << 0 << Kind::DivideByZero;
    QTest::newRow("distances, coincident points, equal distances")
        << 4 << V{7, 7, 7, 7, 0, 0, 25, 25, 0, 0} << 0 << Kind::Invalid;
    QTest::newRow("resection, angle 1 zero")
        << 5 << V{1000, 2000, 1300, 2050, 1450, 1800, 0, 0, 0, 53.7405} << 0 << Kind::DivideByZero;
    QTest::newRow("resection, point 2 = point 1")
        << 5 << V{1000, 2000, 1000, 2000, 1450, 1800, 0, 0, 55.2929, 53.7405} << 0 << Kind::Invalid;
    QTest::newRow("hansen, alfa 1 zero")
        << 6 << V{1000, 2000, 1300, 2050, 0, 0, 54.3835, 107.9167, 0, 52.0529} << 0
        << Kind::DivideByZero;
    QTest::newRow("hansen, equal pairs")
        << 6 << V{1000, 2000, 1300, 2050, 0, 0, 107.9167, 107.9167, 52.0529, 52.0529} << 0
        << Kind::Invalid;
}

namespace {
void applyInputs(TaskState& s, const QVector<double>& in) {
    s.Y1 = in[0];
    s.X1 = in[1];
    s.Y2 = in[2];
    s.X2 = in[3];
    s.Y3 = in[4];
    s.X3 = in[5];
    s.obs1 = in[6];
    s.obs2 = in[7];
    s.obs3 = in[8];
    s.obs4 = in[9];
}

} // namespace

void TestGeodesy::solveStepsFailWithoutWriting() {
    QFETCH(int, task);
    QFETCH(QVector<double>, inputs);
    QFETCH(int, domainReports);
    QFETCH(Kind, kind);
    fpu::setDomainReporter(&recordDomainReport);
    TaskState s = filledState();
    applyInputs(s, inputs);
    const TaskState before = s;
    CHECK_FAULT(outcomeOf([&] { solveTask(task, s); }), kind);
    QCOMPARE(static_cast<int>(::domainReports.size()), domainReports);
    QCOMPARE(stateDifference(s, before), QString());
}

void TestGeodesy::solveStepsWriteOnlyTheirPoints_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<QVector<double>>("inputs");
    using V = QVector<double>;
    QTest::newRow("polar") << 1 << V{1000, 2000, 1250, 2300, 0, 0, 123.45, 0, 85.4321, 0};
    QTest::newRow("bearings") << 2 << V{1000, 2000, 1300, 2050, 0, 0, 0, 0, 34.4042, 359.0334};
    QTest::newRow("angles") << 3 << V{1000, 2000, 1300, 2050, 0, 0, 0, 0, 344.9179, 69.5471};
    QTest::newRow("distances") << 4 << V{1000, 2000, 1300, 2050, 0, 0, 291.548, 250, 0, 0};
    QTest::newRow("resection") << 5
                               << V{1000, 2000, 1300, 2050, 1450, 1800, 0, 0, 55.2929, 53.7405};
    QTest::newRow("hansen") << 6 << V{1000, 2000,    1300,     2050,     0,
                                      0,    54.3835, 107.9167, 102.0529, 52.0529};
}

void TestGeodesy::solveStepsWriteOnlyTheirPoints() {
    QFETCH(int, task);
    QFETCH(QVector<double>, inputs);
    TaskState s = filledState();
    applyInputs(s, inputs);
    const TaskState before = s;
    solveTask(task, s);
    QCOMPARE(
        stateDifference(s, before,
                        task == 6 ? QStringList{"Y4", "X4", "Y5", "X5"} : QStringList{"Y4", "X4"}),
        QString());
    QVERIFY(s.Y4 != before.Y4 && s.X4 != before.X4);
    if (task == 6)
        QVERIFY(s.Y5 != before.Y5 && s.X5 != before.X5);
}

QTEST_APPLESS_MAIN(TestGeodesy)
#include "tst_geodesy.moc"
