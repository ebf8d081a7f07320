// SPDX-License-Identifier: GPL-3.0-or-later
// Accuracy of the six tasks: the worked figures, the zero pivot of the intersections,
// and the hand-written condition rows against a numerical Jacobian of each solution.
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

#include "accuracy/accuracy.h"
#include "geodesy/angles.h"
#include "geodesy/solutions.h"
#include "platform/numtext.h"
#include "taskstate_support.h"

Q_DECLARE_METATYPE(TaskState)

namespace {

constexpr double kNotGiven = std::numeric_limits<double>::quiet_NaN();

// ---- Figures ----------------------------------------------------------------------

TaskState given(double Y1, double X1, double Y2, double X2, double Y3 = 0, double X3 = 0) {
    TaskState s;
    s.Y1 = Y1;
    s.X1 = X1;
    s.Y2 = Y2;
    s.X2 = X2;
    s.Y3 = Y3;
    s.X3 = X3;
    return s;
}

/// The mean errors as readErrors leaves them; the seven fields in their screen order.
TaskState withErrors(TaskState s, double mXY1, double mXY2, double mXY3, double m31, double m32,
                     double m41, double m42) {
    s.mXY1 = mXY1;
    s.mXY2 = mXY2;
    s.mXY3 = mXY3;
    s.m31 = m31;
    s.m32 = m32;
    s.m41 = m41;
    s.m42 = m42;
    return s;
}

TaskState polar(TaskState s, double distance14, double angle) {
    s.task = 1;
    s.obs1 = distance14;
    s.obs3 = angle;
    return s;
}

/// Task 2 (bearings) or 3 (angles): the first value at point 1, the second at point 2.
TaskState pair(int task, TaskState s, double first, double second) {
    s.task = task;
    s.obs3 = first;
    s.obs4 = second;
    return s;
}

TaskState distances(TaskState s, double d1, double d2) {
    s.task = 4;
    s.obs1 = d1;
    s.obs2 = d2;
    return s;
}

TaskState resectionFigure(TaskState s, double w1, double w2) {
    s.task = 5;
    s.obs3 = w1;
    s.obs4 = w2;
    return s;
}

TaskState hansenFigure(TaskState s, double a1, double a2, double b1, double b2) {
    s.task = 6;
    s.obs3 = a1;
    s.obs4 = a2;
    s.obs1 = b1;
    s.obs2 = b2;
    return s;
}

/// The clockwise angle at S from P to Q, in [0, 400).
double angleAt(double YS, double XS, double YP, double XP, double YQ, double XQ) {
    return normalizeGon(bearing(YS, XS, YQ, XQ) - bearing(YS, XS, YP, XP));
}

void solve(TaskState& s) { testsupport::solveTask(s.task, s); }

void covariance(const TaskState& s, Matrix& Q) {
    switch (s.task) {
    case 1:
        covariancePolar(s, Q);
        break;
    case 2:
    case 3:
        covarianceIntersection(s, Q);
        break;
    case 4:
        covarianceDistances(s, Q);
        break;
    case 5:
        covarianceResection(s, Q);
        break;
    case 6:
        covarianceHansen(s, Q);
        break;
    default:
        QFAIL("no such task");
    }
}

void accuracy(TaskState& s) {
    switch (s.task) {
    case 1:
        accuracyPolar(s);
        break;
    case 2:
    case 3:
        accuracyIntersection(s);
        break;
    case 4:
        accuracyDistances(s);
        break;
    case 5:
        accuracyResection(s);
        break;
    case 6:
        accuracyHansen(s);
        break;
    default:
        QFAIL("no such task");
    }
}

/// |actual − expected| within half a unit of the last of `decimals` decimals.
bool toDecimals(double actual, double expected, int decimals) {
    return std::fabs(actual - expected) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
}

/// The same to `digits` significant digits.
bool toDigits(double actual, double expected, int digits) {
    if (expected == 0.0)
        return actual == 0.0;
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(expected))));
    return toDecimals(actual, expected, digits - 1 - exponent);
}

#define CHECK_DECIMALS(actual, expected, decimals)                                                 \
    QVERIFY2(toDecimals(actual, expected, decimals),                                               \
             qPrintable(QStringLiteral(#actual " = %1, expected %2")                               \
                            .arg(actual, 0, 'g', 12)                                               \
                            .arg(expected, 0, 'g', 12)))

#define CHECK_DIGITS(actual, expected)                                                             \
    do {                                                                                           \
        if (!std::isnan(expected))                                                                 \
            QVERIFY2(toDigits(actual, expected, 7),                                                \
                     qPrintable(QStringLiteral(#actual " = %1, expected %2")                       \
                                    .arg(actual, 0, 'e', 8)                                        \
                                    .arg(expected, 0, 'e', 6)));                                   \
    } while (false)

QString fixed4(double v) { return QString::fromStdString(numtext::FormatFloat("0.0000", v)); }

// ---- Numerical Jacobian -----------------------------------------------------------

/// An input of a solution with its mean error and the step of the central difference.
struct Input {
    double TaskState::*field;
    double sigma;
    double step;
};

constexpr double kMetreStep = 1e-3; // coordinates and distances
constexpr double kGonStep = 1e-4;   // angles

std::vector<Input> inputs(const TaskState& s) {
    std::vector<Input> in;
    auto point = [&in](double TaskState::*Y, double TaskState::*X, double m) {
        in.push_back({Y, m, kMetreStep});
        in.push_back({X, m, kMetreStep});
    };
    switch (s.task) {
    case 1:
        in.push_back({&TaskState::obs1, s.m31, kMetreStep});
        in.push_back({&TaskState::obs3, s.m41, kGonStep});
        break;
    case 3:
        in.push_back({&TaskState::obs3, s.m31, kGonStep});
        in.push_back({&TaskState::obs4, s.m41, kGonStep});
        break;
    case 4:
        in.push_back({&TaskState::obs1, s.m31, kMetreStep});
        in.push_back({&TaskState::obs2, s.m41, kMetreStep});
        break;
    case 5:
        in.push_back({&TaskState::obs3, s.m31, kGonStep});
        in.push_back({&TaskState::obs4, s.m41, kGonStep});
        point(&TaskState::Y3, &TaskState::X3, s.mXY3);
        break;
    case 6:
        in.push_back({&TaskState::obs3, s.m31, kGonStep}); // alfa 1
        in.push_back({&TaskState::obs4, s.m32, kGonStep}); // alfa 2
        in.push_back({&TaskState::obs1, s.m41, kGonStep}); // beta 1
        in.push_back({&TaskState::obs2, s.m42, kGonStep}); // beta 2
        break;
    default:
        break;
    }
    point(&TaskState::Y1, &TaskState::X1, s.mXY1);
    point(&TaskState::Y2, &TaskState::X2, s.mXY2);
    return in;
}

/// The coordinates sought in the order of the covariance: X4, Y4 or X5, Y5, X4, Y4.
std::vector<double> sought(const TaskState& s) {
    if (s.task == 6)
        return {s.X5, s.Y5, s.X4, s.Y4};
    return {s.X4, s.Y4};
}

/// Q = Σ J·σ²·Jᵀ over the inputs, J by central differences of the solution.
std::vector<std::vector<double>> numericalCovariance(const TaskState& s) {
    const std::size_t n = sought(s).size();
    std::vector<std::vector<double>> Q(n, std::vector<double>(n, 0.0));
    for (const Input& input : inputs(s)) {
        TaskState plus = s, minus = s;
        plus.*input.field += input.step;
        minus.*input.field -= input.step;
        solve(plus);
        solve(minus);
        const std::vector<double> up = sought(plus), down = sought(minus);
        std::vector<double> J(n);
        for (std::size_t i = 0; i < n; ++i)
            J[i] = (up[i] - down[i]) / (2 * input.step);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < n; ++j)
                Q[i][j] += J[i] * input.sigma * input.sigma * J[j];
    }
    return Q;
}

} // namespace

class TestAccuracy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { numtext::setDecimalSeparator('.'); }

    void singlePoint_data();
    void singlePoint();
    void hansen_data();
    void hansen();
    void zeroPivotLeavesOutputs_data();
    void zeroPivotLeavesOutputs();
    void rowsAgreeWithSolution_data();
    void rowsAgreeWithSolution();
};

// Tasks 1 to 5, at the solved point. The resection's figure is the exact point
// (1450, 1500): its angles, given to 1e-6 gon, put the solved point 37 µm off, which
// moves the covariance in its seventh digit, so its covariance is checked at the
// figure's point ("atFigure"); mXY4 and the ellipse at the solved point all the same.
void TestAccuracy::singlePoint_data() {
    QTest::addColumn<TaskState>("state");
    QTest::addColumn<double>("Y4");
    QTest::addColumn<double>("X4");
    QTest::addColumn<int>("pointDecimals");
    QTest::addColumn<bool>("atFigure");
    QTest::addColumn<double>("qXX");
    QTest::addColumn<double>("qYY");
    QTest::addColumn<double>("qXY");
    QTest::addColumn<QString>("mXY4");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("rot");

    const TaskState p12 = given(1000, 2000, 1350, 2600);
    QTest::newRow("polar, measured errors only")
        << withErrors(polar(p12, 250, 137.25), 0, 0, 0, 0.01, 0, 0.002, 0) << 1110.4491 << 1775.7212
        << 4 << false << 9.252152e-5 << 6.916350e-5 << -1.518585e-5 << "0.0090" << 0.010000
        << 0.007854 << 170.8683;
    QTest::newRow("polar, with point errors")
        << withErrors(polar(p12, 250, 137.25), 0.02, 0.03, 0, 0.01, 0, 0.002, 0) << 1110.4491
        << 1775.7212 << 4 << false << 4.612945e-4 << 8.278062e-4 << 4.141846e-5 << "0.0254"
        << 0.028852 << 0.021370 << 92.9246;
    QTest::newRow("polar, 50 gon from +X")
        << withErrors(polar(given(0, 0, 0, 100), 100, 50), 0, 0, 0, 0.01, 0, 0.001, 0) << 70.710678
        << 70.710678 << 6 << false << kNotGiven << kNotGiven << kNotGiven << "0.0072" << 0.01
        << 0.001571 << 50.0;
    QTest::newRow("polar, all errors 0")
        << withErrors(polar(p12, 250, 137.25), 0, 0, 0, 0, 0, 0, 0) << 1110.4491 << 1775.7212 << 4
        << false << 0.0 << 0.0 << 0.0 << "0.0000" << 0.0 << 0.0 << 50.0;
    QTest::newRow("angles") << withErrors(pair(3, p12, 63.2, 341.7), 0.02, 0.03, 0, 0.002, 0, 0.003,
                                          0)
                            << 1583.1101 << 2029.1673 << 4 << false << 1.277265e-3 << 1.951041e-3
                            << -8.494919e-5 << "0.0402" << 0.044290 << 0.035591 << 107.8625;
    QTest::newRow("bearings") << withErrors(pair(2, p12, 96.818264, 175.318264), 0.02, 0.03, 0,
                                            0.002, 0, 0.003, 0)
                              << 1583.1101 << 2029.1673 << 4 << false << 1.277265e-3 << 1.951041e-3
                              << -8.494919e-5 << "0.0402" << 0.044290 << 0.035591 << 107.8625;
    QTest::newRow("distances") << withErrors(distances(p12, 600, 450), 0.02, 0.03, 0, 0.01, 0,
                                             0.015, 0)
                               << 900.0780 << 2591.6212 << 4 << false << 5.429444e-4 << 1.118521e-3
                               << 1.793659e-4 << "0.0288" << 0.034203 << 0.022173 << 82.2592;

    const TaskState p123 = given(1000, 2000, 1400, 2300, 1900, 1950);
    QTest::newRow("resection, measured errors only")
        << withErrors(resectionFigure(p123, 42.678753, 53.973705), 0, 0, 0, 0.002, 0, 0.003, 0)
        << 1450.0 << 1500.0 << 4 << true << 7.320752e-4 << 3.890993e-2 << 1.527803e-3 << "0.1408"
        << 0.197411 << 0.025904 << 97.4578;
    QTest::newRow("resection, with point errors")
        << withErrors(resectionFigure(p123, 42.678753, 53.973705), 0.02, 0.03, 0.05, 0.002, 0,
                      0.003, 0)
        << 1450.0 << 1500.0 << 4 << true << kNotGiven << kNotGiven << kNotGiven << "0.3100"
        << 0.436222 << 0.043431 << 96.7756;
}

void TestAccuracy::singlePoint() {
    QFETCH(TaskState, state);
    QFETCH(double, Y4);
    QFETCH(double, X4);
    QFETCH(int, pointDecimals);
    QFETCH(bool, atFigure);
    QFETCH(double, qXX);
    QFETCH(double, qYY);
    QFETCH(double, qXY);
    QFETCH(QString, mXY4);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, rot);

    TaskState s = state;
    solve(s);
    CHECK_DECIMALS(s.Y4, Y4, pointDecimals);
    CHECK_DECIMALS(s.X4, X4, pointDecimals);

    TaskState at = s;
    if (atFigure) {
        at.Y4 = Y4;
        at.X4 = X4;
    }
    Matrix Q;
    covariance(at, Q);
    CHECK_DIGITS(Q[0][0], qXX);
    CHECK_DIGITS(Q[1][1], qYY);
    CHECK_DIGITS(Q[0][1], qXY);
    QCOMPARE(Q[1][0], Q[0][1]);

    accuracy(s);
    QCOMPARE(fixed4(s.mXY4), mXY4);
    CHECK_DECIMALS(s.ellA4, a, 6);
    CHECK_DECIMALS(s.ellB4, b, 6);
    CHECK_DECIMALS(s.ellRot4, rot, 4);
    QCOMPARE(s.mXY5, 0.0); // point 5 is not touched
    QCOMPARE(s.ellA5, 0.0);
}

void TestAccuracy::hansen_data() {
    QTest::addColumn<TaskState>("state");
    QTest::addColumn<double>("qXX4");
    QTest::addColumn<double>("qYY4");
    QTest::addColumn<double>("qXY4");
    QTest::addColumn<QString>("mXY4");
    QTest::addColumn<double>("a4");
    QTest::addColumn<double>("b4");
    QTest::addColumn<double>("rot4");
    QTest::addColumn<double>("qXX5");
    QTest::addColumn<double>("qYY5");
    QTest::addColumn<double>("qXY5");
    QTest::addColumn<QString>("mXY5");
    QTest::addColumn<double>("a5");
    QTest::addColumn<double>("b5");
    QTest::addColumn<double>("rot5");

    const TaskState h =
        hansenFigure(given(1000, 2000, 1600, 2100), 345.405921, 293.437621, 281.248595, 337.937319);
    QTest::newRow("equal angle errors")
        << withErrors(h, 0, 0, 0, 0.002, 0.002, 0.002, 0.002) << 1.632826e-3 << 1.302715e-2
        << -3.313853e-3 << "0.0856" << 0.117987 << 0.027187 << 116.7695 << 1.369566e-3
        << 1.347990e-2 << 2.831437e-3 << "0.0862" << 0.118782 << 0.027208 << 86.0772;
    QTest::newRow("equal angle errors, point errors")
        << withErrors(h, 0.02, 0.03, 0, 0.002, 0.002, 0.002, 0.002) << kNotGiven << kNotGiven
        << kNotGiven << "0.0949" << 0.124900 << 0.049175 << 116.7695 << kNotGiven << kNotGiven
        << kNotGiven << "0.0961" << 0.126177 << 0.050515 << 86.0772;
    QTest::newRow("each angle its own error")
        << withErrors(h, 0, 0, 0, 0.001, 0.002, 0.003, 0.004) << kNotGiven << kNotGiven << kNotGiven
        << "0.1193" << 0.166419 << 0.027817 << 127.2295 << kNotGiven << kNotGiven << kNotGiven
        << "0.1086" << 0.151484 << 0.025176 << 98.5908;
    QTest::newRow("each angle its own error, point errors")
        << withErrors(h, 0.02, 0.03, 0, 0.001, 0.002, 0.003, 0.004) << kNotGiven << kNotGiven
        << kNotGiven << "0.1261" << 0.171389 << 0.049526 << 127.2295 << kNotGiven << kNotGiven
        << kNotGiven << "0.1166" << 0.157350 << 0.049450 << 98.5908;
    QTest::newRow("all errors 0") << withErrors(h, 0, 0, 0, 0, 0, 0, 0) << 0.0 << 0.0 << 0.0
                                  << "0.0000" << 0.0 << 0.0 << 50.0 << 0.0 << 0.0 << 0.0 << "0.0000"
                                  << 0.0 << 0.0 << 50.0;
}

void TestAccuracy::hansen() {
    QFETCH(TaskState, state);
    QFETCH(double, qXX4);
    QFETCH(double, qYY4);
    QFETCH(double, qXY4);
    QFETCH(QString, mXY4);
    QFETCH(double, a4);
    QFETCH(double, b4);
    QFETCH(double, rot4);
    QFETCH(double, qXX5);
    QFETCH(double, qYY5);
    QFETCH(double, qXY5);
    QFETCH(QString, mXY5);
    QFETCH(double, a5);
    QFETCH(double, b5);
    QFETCH(double, rot5);

    TaskState s = state;
    solve(s);
    CHECK_DECIMALS(s.Y4, 1150.0, 4);
    CHECK_DECIMALS(s.X4, 1400.0, 4);
    CHECK_DECIMALS(s.Y5, 1500.0, 4);
    CHECK_DECIMALS(s.X5, 1450.0, 4);

    Matrix Q; // X5, Y5, X4, Y4
    covariance(s, Q);
    CHECK_DIGITS(Q[2][2], qXX4);
    CHECK_DIGITS(Q[3][3], qYY4);
    CHECK_DIGITS(Q[2][3], qXY4);
    CHECK_DIGITS(Q[0][0], qXX5);
    CHECK_DIGITS(Q[1][1], qYY5);
    CHECK_DIGITS(Q[0][1], qXY5);

    accuracy(s);
    QCOMPARE(fixed4(s.mXY4), mXY4);
    CHECK_DECIMALS(s.ellA4, a4, 6);
    CHECK_DECIMALS(s.ellB4, b4, 6);
    CHECK_DECIMALS(s.ellRot4, rot4, 4);
    QCOMPARE(fixed4(s.mXY5), mXY5);
    CHECK_DECIMALS(s.ellA5, a5, 6);
    CHECK_DECIMALS(s.ellB5, b5, 6);
    CHECK_DECIMALS(s.ellRot5, rot5, 4);
}

// Point 4 straight +X of point 1 (σ14 exactly 0): A's first pivot is 0 although A is
// invertible.
void TestAccuracy::zeroPivotLeavesOutputs_data() {
    QTest::addColumn<TaskState>("state");
    const TaskState p12 =
        withErrors(given(1000, 2000, 1500, 2000), 0.02, 0.03, 0, 0.002, 0, 0.003, 0);
    QTest::newRow("bearings, first bearing 0") << pair(2, p12, 0, 350);
    QTest::newRow("angles, point 2 at 100 gon") << pair(3, p12, 300, 50);
}

void TestAccuracy::zeroPivotLeavesOutputs() {
    QFETCH(TaskState, state);
    TaskState s = state;
    solve(s);
    QCOMPARE(s.Y4, s.Y1);
    QVERIFY(s.X4 > s.X1);
    s.mXY4 = 1;
    s.ellA4 = 2;
    s.ellB4 = 3;
    s.ellRot4 = 4;
    const TaskState before = s;
    try {
        accuracyIntersection(s);
        QFAIL("no error raised");
    } catch (const fpu::FloatError& e) {
        QCOMPARE(e.kind(), fpu::FloatError::Kind::DivideByZero);
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Floating point division by zero"));
    }
    QCOMPARE(s.mXY4, before.mXY4);
    QCOMPARE(s.ellA4, before.ellA4);
    QCOMPARE(s.ellB4, before.ellB4);
    QCOMPARE(s.ellRot4, before.ellRot4);
}

// Every error different from the others, so that a row, a column or a variance put in
// the wrong place shows.
void TestAccuracy::rowsAgreeWithSolution_data() {
    QTest::addColumn<TaskState>("state");

    const TaskState p12 = given(1000, 2000, 1350, 2600);
    QTest::newRow("polar, figure")
        << withErrors(polar(p12, 250, 137.25), 0.02, 0.03, 0, 0.01, 0, 0.002, 0);
    QTest::newRow("polar, steep") << withErrors(polar(given(5000, 3000, 4200, 3500), 180, 277.3),
                                                0.01, 0.04, 0, 0.005, 0, 0.0015, 0);

    QTest::newRow("bearings, figure")
        << withErrors(pair(2, p12, 96.818264, 175.318264), 0.02, 0.03, 0, 0.002, 0, 0.003, 0);
    {
        const TaskState g = given(2000, 1000, 2600, 1700);
        const double Y4 = 2150, X4 = 1900;
        QTest::newRow("bearings, north-east")
            << withErrors(pair(2, g, bearing(g.Y1, g.X1, Y4, X4), bearing(g.Y2, g.X2, Y4, X4)),
                          0.015, 0.025, 0, 0.004, 0, 0.001, 0);
    }
    QTest::newRow("angles, figure")
        << withErrors(pair(3, p12, 63.2, 341.7), 0.02, 0.03, 0, 0.002, 0, 0.003, 0);
    {
        const TaskState g = given(-300, 400, 500, -200);
        const double Y4 = -600, X4 = -500;
        QTest::newRow("angles, other side")
            << withErrors(pair(3, g, angleAt(g.Y1, g.X1, g.Y2, g.X2, Y4, X4),
                               angleAt(g.Y2, g.X2, g.Y1, g.X1, Y4, X4)),
                          0.03, 0.01, 0, 0.005, 0, 0.002, 0);
    }

    QTest::newRow("distances, figure")
        << withErrors(distances(p12, 600, 450), 0.02, 0.03, 0, 0.01, 0, 0.015, 0);
    QTest::newRow("distances, short base") << withErrors(
        distances(given(100, 100, 700, 50), 420, 380), 0.005, 0.04, 0, 0.02, 0, 0.008, 0);

    QTest::newRow("resection, figure") << withErrors(
        resectionFigure(given(1000, 2000, 1400, 2300, 1900, 1950), 42.678753, 53.973705), 0.02,
        0.03, 0.05, 0.002, 0, 0.003, 0);
    {
        const TaskState g = given(0, 0, 400, 300, 900, -100);
        const double Y4 = 350, X4 = -600;
        QTest::newRow("resection, other figure")
            << withErrors(resectionFigure(g, angleAt(Y4, X4, g.Y1, g.X1, g.Y2, g.X2),
                                          angleAt(Y4, X4, g.Y2, g.X2, g.Y3, g.X3)),
                          0.01, 0.04, 0.02, 0.003, 0, 0.0015, 0);
    }

    QTest::newRow("hansen, figure") << withErrors(
        hansenFigure(given(1000, 2000, 1600, 2100), 345.405921, 293.437621, 281.248595, 337.937319),
        0.02, 0.03, 0, 0.001, 0.002, 0.003, 0.004);
    {
        const TaskState g = given(0, 0, 500, 100);
        const double Y4 = 100, X4 = -400, Y5 = 450, X5 = -350;
        QTest::newRow("hansen, other figure") << withErrors(
            hansenFigure(g, angleAt(Y4, X4, Y5, X5, g.Y2, g.X2),
                         angleAt(Y4, X4, Y5, X5, g.Y1, g.X1), angleAt(Y5, X5, g.Y2, g.X2, Y4, X4),
                         angleAt(Y5, X5, g.Y1, g.X1, Y4, X4)),
            0.03, 0.01, 0, 0.004, 0.001, 0.002, 0.003);
    }
}

void TestAccuracy::rowsAgreeWithSolution() {
    QFETCH(TaskState, state);
    TaskState s = state;
    solve(s);

    // The bearings of task 2 are modelled as the angles at points 1 and 2 from the
    // base, so its solution is differentiated through the angle solution.
    TaskState model = s;
    if (s.task == 2) {
        model.task = 3;
        model.obs3 = angleAt(s.Y1, s.X1, s.Y2, s.X2, s.Y4, s.X4);
        model.obs4 = angleAt(s.Y2, s.X2, s.Y1, s.X1, s.Y4, s.X4);
        TaskState again = model;
        solveAngles(again);
        QVERIFY(std::fabs(again.Y4 - s.Y4) < 1e-9 && std::fabs(again.X4 - s.X4) < 1e-9);
    }

    Matrix Q;
    covariance(s, Q);
    const std::vector<std::vector<double>> N = numericalCovariance(model);
    const std::size_t n = N.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int ii = static_cast<int>(i);
        QVERIFY(Q[ii][ii] > 0.0);
        for (std::size_t j = 0; j < n; ++j) {
            const int jj = static_cast<int>(j);
            const double scale = std::sqrt(Q[ii][ii] * Q[jj][jj]);
            QVERIFY2(std::fabs(Q[ii][jj] - N[i][j]) <= 1e-6 * scale,
                     qPrintable(QStringLiteral("Q(%1,%2): rows %3, Jacobian %4")
                                    .arg(i)
                                    .arg(j)
                                    .arg(Q[ii][jj], 0, 'e', 10)
                                    .arg(N[i][j], 0, 'e', 10)));
        }
    }
}

QTEST_APPLESS_MAIN(TestAccuracy)
#include "tst_accuracy.moc"
