// SPDX-License-Identifier: GPL-3.0-or-later
// Accuracy of the six tasks: the worked figures, a zero or tiny leading pivot of A, the
// hand-written condition rows against a numerical Jacobian of each solution, and the
// figures without a first-order mean error told from the near-degenerate ones that have
// one.
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

#include "accuracy/accuracy.h"
#include "core/context.h"
#include "core/numtext.h"
#include "core/reference_check.h"
#include "core/trace.h"
#include "geodesy/angles.h"
#include "geodesy/solutions.h"
#include "reference_figures.h"
#include "tasks/tasks.h"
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
    if (s.task < 1 || s.task > tasks::kTaskCount)
        QFAIL("no such task");
    covarianceOf(s, tasks::task(s.task).network, Q);
}

/// The value recorded under the id, or NaN (which no check accepts) when there is none.
double traced(const trace::Record& record, const char* id) {
    const trace::Value* v = record.find(id);
    return v ? v->value : std::nan("");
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

/// mXY4 to first order from the solution itself: central differences with `step` on
/// every input (metres and gons alike), at the typed figure. The reference of figures
/// too close to a degeneracy for the steps of numericalCovariance.
double firstOrderMXY4(const TaskState& s, double step) {
    double q = 0;
    for (const Input& input : inputs(s)) {
        TaskState plus = s, minus = s;
        plus.*input.field += step;
        minus.*input.field -= step;
        solve(plus);
        solve(minus);
        const double jY = (plus.Y4 - minus.Y4) / (2 * step), jX = (plus.X4 - minus.X4) / (2 * step);
        q += (jY * jY + jX * jX) * input.sigma * input.sigma;
    }
    return std::sqrt(q / 2);
}

/// The figure's mXY4 by the accuracy step alone, or NaN where the step faults.
double stepMXY4(TaskState s) {
    try {
        accuracyOf(s, tasks::task(s.task).network);
    } catch (const fpu::FloatError&) {
        return std::nan("");
    }
    return s.mXY4;
}

/// The same errors for every figure below: each different, so that none cancels.
TaskState errors(TaskState s) {
    return withErrors(s, 0.02, 0.03, 0.05, 0.001, 0.002, 0.003, 0.004);
}

/// Given points on the national grid, about 18 km apart, and the same 500 m base there.
const TaskState kNational = given(487494.54, 1330970.47, 475741.45, 1318463.95);
const TaskState kNationalBase = given(487494.54, 1330970.47, 487794.54, 1331370.47);
/// A local figure and a base of exactly 500 m.
const TaskState kLocal = given(1000, 2000, 1350, 2600);
const TaskState kLocalBase = given(1000, 2000, 1300, 2400);

/// Hansen's problem with the points 4 and 5 given: the four angles from the coordinates.
TaskState hansenThrough(TaskState g, double Y4, double X4, double Y5, double X5) {
    return hansenFigure(g, angleAt(Y4, X4, Y5, X5, g.Y2, g.X2), angleAt(Y4, X4, Y5, X5, g.Y1, g.X1),
                        angleAt(Y5, X5, g.Y2, g.X2, Y4, X4), angleAt(Y5, X5, g.Y1, g.X1, Y4, X4));
}

/// Resection with point 4 given: the two angles from the coordinates.
TaskState resectionFrom(TaskState g, double Y4, double X4) {
    return resectionFigure(g, angleAt(Y4, X4, g.Y1, g.X1, g.Y2, g.X2),
                           angleAt(Y4, X4, g.Y2, g.X2, g.Y3, g.X3));
}

} // namespace

Q_DECLARE_METATYPE(Degeneracy)

class TestAccuracy : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { numtext::setDecimalSeparator('.'); }

    void workedFigures_data();
    void workedFigures();
    void leadingPivot_data();
    void leadingPivot();
    void rowsAgreeWithSolution_data();
    void rowsAgreeWithSolution();
    void observationsOfTheFigure_data() { rowsAgreeWithSolution_data(); }
    void observationsOfTheFigure();
    void degenerateFigures_data();
    void degenerateFigures();
    void soundNearDegenerateFigures_data();
    void soundNearDegenerateFigures();
};

// Each worked example of the reference table with the accuracy estimation: the
// program's own covariance (from its trace), mean errors and ellipses against the
// published figures, and the matrices recorded with the sizes of the task.
void TestAccuracy::workedFigures_data() {
    QTest::addColumn<QString>("name");
    for (const reference::Example& e : reference::examples())
        if (e.accuracy)
            QTest::newRow(e.name) << QString::fromLatin1(e.name);
}

void TestAccuracy::workedFigures() {
    QFETCH(QString, name);
    const reference::Example* found = nullptr;
    for (const reference::Example& e : reference::examples())
        if (QLatin1String(e.name) == name)
            found = &e;
    QVERIFY(found);
    const reference::Example& e = *found;
    TaskState s = referencecheck::typedState(e);
    QCOMPARE(s.task, e.task);
    trace::Record record;
    referencecheck::run(e, s, record);
    QCOMPARE(referencecheck::mismatches(e, s, record).join(QLatin1Char('\n')), QString());

    const int n = e.task == 6 ? 4 : 2, g = e.task == 5 ? 6 : 4;
    const struct {
        const char* id;
        int rows, cols;
    } sizes[] = {{"A", n, n}, {"B", n, g}, {"Ql", n, n}, {"Qc", g, g}, {"Q", n, n}};
    for (const auto& size : sizes) {
        const trace::MatrixValue* m = record.findMatrix(size.id);
        QVERIFY2(m, size.id);
        QCOMPARE(m->rows, size.rows);
        QCOMPARE(m->cols, size.cols);
    }
    const trace::MatrixValue* traceQ = record.findMatrix(matrixid::kQ);
    QVERIFY(traceQ);
    const Matrix& Q = traceQ->m;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            QCOMPARE(Q[i][j], Q[j][i]);
    if (e.task != 6) {
        QCOMPARE(s.mXY5, 0.0); // point 5 is not touched
        QCOMPARE(s.ellA5, 0.0);
    }

    // The resection's variances are published for the figure's exact point, to seven
    // digits: there the program's agree to seven.
    if (e.task == 5) {
        TaskState at = s;
        at.Y4 = 1450.0;
        at.X4 = 1500.0;
        trace::Record exact;
        accuracyOf(at, tasks::task(5).network, &exact);
        for (const reference::Quantity& q : e.intermediate)
            QVERIFY2(toDigits(traced(exact, q.id), q.value, 7), q.id);
    }
}

// A whose leading element is tiny although A is invertible: the point of task 2 straight
// −X of point 1, where the bearing 1–4 is exactly 200 and its sine 1.2e-16 in doubles
// (the first bearing 0, 200 or 400 gives that one line). The inverse without row
// exchanges gave qXY −1.67222e-6 and a rotation of 197.805 gon. A leading element of
// exactly 0 (the point straight +X) is among the rows checked against the Jacobian.
void TestAccuracy::leadingPivot_data() {
    QTest::addColumn<double>("bearing1");
    // The same line through point 1 each time, so the same point and covariance.
    QTest::newRow("first bearing 200") << 200.0;
    QTest::newRow("first bearing 0") << 0.0;
    QTest::newRow("first bearing 400") << 400.0;
}

void TestAccuracy::leadingPivot() {
    QFETCH(double, bearing1);
    TaskState s = withErrors(pair(2, given(1000, 2000, 1300, 2050), bearing1, 260), 0.01, 0.01, 0,
                             0.001, 0, 0.001, 0);
    solve(s);
    QCOMPARE(s.Y4, s.Y1);
    trace::Record record;
    try {
        accuracyOf(s, tasks::task(s.task).network, &record);
    } catch (const fpu::FloatError& e) {
        QFAIL(e.what());
    }
    const trace::MatrixValue* A = record.findMatrix(matrixid::kA);
    QVERIFY(A);
    QVERIFY(std::fabs(A->m[0][0]) < 1e-15 * std::fabs(A->m[1][0])); // the fixture shows the fault
    CHECK_DIGITS(traced(record, "qXX"), 2.346688e-4);
    CHECK_DIGITS(traced(record, "qYY"), 1.861169e-4);
    CHECK_DIGITS(traced(record, "qXY"), 5.057394e-6);
    CHECK_DECIMALS(s.ellRot4, 6.538, 3);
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
    // Point 4 straight +X or −X of point 1: A's leading element is 0 or tiny.
    {
        const TaskState g = given(1000, 2000, 1500, 2000);
        QTest::newRow("bearings, first bearing 0")
            << withErrors(pair(2, g, 0, 350), 0.02, 0.03, 0, 0.002, 0, 0.003, 0);
        QTest::newRow("bearings, first bearing 200")
            << withErrors(pair(2, g, 200, 250), 0.02, 0.03, 0, 0.002, 0, 0.003, 0);
        QTest::newRow("angles, point 2 at 100 gon")
            << withErrors(pair(3, g, 300, 50), 0.02, 0.03, 0, 0.002, 0, 0.003, 0);
    }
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
    try {
        covariance(s, Q);
    } catch (const fpu::FloatError& e) {
        QFAIL(e.what());
    }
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

namespace {

/// An observation of the catalogue evaluated on plain coordinates: gon for an angle or a
/// bearing, m for a distance. A bearing's row is that of the angle from its orienting
/// direction.
double observed(const observation::Observation& o, const TaskState& s, bool row = false) {
    const auto bearingTo = [&s](int a, int b) {
        const double t = std::atan2(observation::pointY(s, b) - observation::pointY(s, a),
                                    observation::pointX(s, b) - observation::pointX(s, a)) *
                         200 / M_PI;
        return t < 0 ? t + 400 : t;
    };
    switch (o.kind) {
    case observation::Kind::Distance:
        return std::hypot(observation::pointY(s, o.to) - observation::pointY(s, o.at),
                          observation::pointX(s, o.to) - observation::pointX(s, o.at));
    case observation::Kind::Bearing:
        if (!row)
            return bearingTo(o.at, o.to);
        break;
    case observation::Kind::Angle:
        break;
    }
    const double t = bearingTo(o.at, o.to) - bearingTo(o.at, o.from);
    return t < 0 ? t + 400 : t;
}

double& coordinate(TaskState& s, int point, bool x) {
    double TaskState::*const ys[] = {&TaskState::Y1, &TaskState::Y2, &TaskState::Y3, &TaskState::Y4,
                                     &TaskState::Y5};
    double TaskState::*const xs[] = {&TaskState::X1, &TaskState::X2, &TaskState::X3, &TaskState::X4,
                                     &TaskState::X5};
    return s.*(x ? xs : ys)[point - 1];
}

} // namespace

// The catalogue's observations of each task, on its solved figure: each gives back the
// value it declares as measured (a bearing up to the opposite ray), and its rows of A and
// B are its central differences by the coordinates of the declared columns (angles in
// radians, a row written the other way round negated).
void TestAccuracy::observationsOfTheFigure() {
    QFETCH(TaskState, state);
    TaskState s = state;
    solve(s);
    const observation::Network& net = tasks::task(s.task).network;
    QCOMPARE(net.observations.size(), tasks::task(s.task).measured.size());
    Conditions c;
    conditionsOf(s, net, c);
    QCOMPARE(c.n, static_cast<int>(2 * net.sought.size()));
    QCOMPARE(c.g, static_cast<int>(2 * net.given.size()));
    for (std::size_t i = 0; i < net.observations.size(); ++i) {
        const observation::Observation& o = net.observations[i];
        double miss = std::fmod(std::fabs(observed(o, s) - s.*o.value), 400.0);
        if (o.kind != observation::Kind::Distance)
            miss = std::fmin(miss, 400 - miss);
        if (o.kind == observation::Kind::Bearing)
            miss = std::fmin(miss, std::fabs(miss - 200));
        QVERIFY2(miss < 1e-7, qPrintable(QStringLiteral("row %1 misses by %2").arg(i).arg(miss)));

        const double unit = o.kind == observation::Kind::Distance ? 1.0 : M_PI / 200;
        const int r = static_cast<int>(i);
        const auto check = [&](const Matrix& m, const std::vector<int>& points) {
            for (std::size_t k = 0; k < points.size(); ++k)
                for (const bool x : {true, false}) {
                    constexpr double h = 1e-4;
                    TaskState plus = s, minus = s;
                    coordinate(plus, points[k], x) += h;
                    coordinate(minus, points[k], x) -= h;
                    double d = observed(o, plus, true) - observed(o, minus, true);
                    if (o.kind != observation::Kind::Distance)
                        d = std::remainder(d, 400.0);
                    const double expected = o.rowSign * d / (2 * h) * unit;
                    const double actual = m[r][static_cast<int>(2 * k) + (x ? 0 : 1)];
                    QVERIFY2(std::fabs(actual - expected) <= 1e-6 * (std::fabs(expected) + 1e-3),
                             qPrintable(QStringLiteral("row %1, point %2 %3: %4, differences %5")
                                            .arg(i)
                                            .arg(points[k])
                                            .arg(x ? "X" : "Y")
                                            .arg(actual, 0, 'e', 10)
                                            .arg(expected, 0, 'e', 10)));
                }
        };
        check(c.A, net.sought);
        check(c.B, net.given);
    }
}

// Figures whose computed point has no first-order mean error to compute there, at a
// local scale and on the national grid. `gap` says what the fixture is: the computed
// point exactly on the other point (0), within rounding of it (> 0), or -1 where the
// figure is degenerate otherwise. The accuracy step alone gives a plausible wrong value,
// a huge one or a fault on each; the figure is judged degenerate beforehand.
void TestAccuracy::degenerateFigures_data() {
    QTest::addColumn<TaskState>("state");
    QTest::addColumn<Degeneracy>("kind");
    QTest::addColumn<int>("point");
    QTest::addColumn<int>("other");
    QTest::addColumn<int>("gap");
    constexpr int exact = 0, rounding = 1, none = -1;
    const Degeneracy on = Degeneracy::OnGivenPoint, rows = Degeneracy::ParallelRows;

    // The ray from point 1 passes through point 2, so point 4 falls on it.
    QTest::newRow("angles 400 and 37.3, local")
        << errors(pair(3, kLocal, 400, 37.3)) << on << 4 << 2 << rounding;
    QTest::newRow("angles 0 and 37.3, local")
        << errors(pair(3, kLocal, 0, 37.3)) << on << 4 << 2 << exact;
    QTest::newRow("angles 400 and 27, national grid")
        << errors(pair(3, kNational, 400, 27)) << on << 4 << 2 << rounding;
    QTest::newRow("angles 0 and 27, national grid")
        << errors(pair(3, kNational, 0, 27)) << on << 4 << 2 << exact;
    QTest::newRow("polar, distance 0") << errors(polar(kLocal, 0, 50)) << on << 4 << 1 << exact;
    // The circles touch: the rows of A are the two unit vectors toward 4, (anti)parallel.
    QTest::newRow("circles touching outside, local")
        << errors(distances(kLocalBase, 200, 300)) << rows << 4 << 0 << none;
    QTest::newRow("circles touching inside, local")
        << errors(distances(kLocalBase, 700, 200)) << rows << 4 << 0 << none;
    QTest::newRow("circles touching outside, national grid")
        << errors(distances(kNationalBase, 200, 300)) << rows << 4 << 0 << none;
    // Point 4 on the circle through 1, 2 and 3: the solution puts it on point 1.
    QTest::newRow("resection on the circle")
        << errors(resectionFrom(given(1000, 2000, 1500, 2500, 2000, 2000), 1500, 1500)) << on << 4
        << 1 << exact;
    // α1 + β1 ≡ 200: the rays toward point 2 are parallel, and 4 and 5 collapse on 1.
    QTest::newRow("hansen, alfa 1 + beta 1 = 600, local")
        << errors(hansenFigure(given(1000, 2000, 1600, 2100), 345.405921, 293.437621, 254.594079,
                               337.937319))
        << on << 4 << 1 << rounding;
    QTest::newRow("hansen, alfa 1 + beta 1 = 200, local")
        << errors(hansenFigure(given(1000, 2000, 1600, 2100), 45.405921, 293.437621, 154.594079,
                               337.937319))
        << on << 4 << 1 << rounding;
    QTest::newRow("hansen, alfa 1 + beta 1 = 600, national grid")
        << errors(hansenFigure(given(487494.54, 1330970.47, 488094.54, 1331070.47), 345.405921,
                               293.437621, 254.594079, 337.937319))
        << on << 4 << 1 << exact;
    // Point 2 on the line 4–5 (alfa 1 = 400, beta 1 = 200): the rays from 4 and 5 to it
    // are one line.
    {
        TaskState s = hansenThrough(given(1000, 2000, 1600, 2100), 1150, 1400, 1375, 1750);
        s.obs3 = 400;
        s.obs1 = 200;
        QTest::newRow("hansen, point 2 on the line 4-5")
            << errors(s) << Degeneracy::ParallelRays << 4 << 2 << none;
    }
}

void TestAccuracy::degenerateFigures() {
    QFETCH(TaskState, state);
    QFETCH(Degeneracy, kind);
    QFETCH(int, point);
    QFETCH(int, other);
    QFETCH(int, gap);
    TaskState s = state;
    solve(s);

    // The fixture is what its name says.
    if (gap >= 0) {
        const double Yp = point == 5 ? s.Y5 : s.Y4, Xp = point == 5 ? s.X5 : s.X4;
        const double Yo = other == 1 ? s.Y1 : s.Y2, Xo = other == 1 ? s.X1 : s.X2;
        const double d = std::hypot(Yp - Yo, Xp - Xo);
        // An exact coincidence is exact with glibc's maths; another library's rounding
        // (MinGW's) may leave a sliver, which is then judged as one.
        if (gap == 0 && d != 0)
            qInfo("the maths of this platform leave %g m between the points", d);
        QVERIFY2(gap == 0 ? d < 1e-9 : d > 0 && d < 1e-9, qPrintable(QString::number(d)));
    }
    // The step alone gives no first-order value here: a fault, a number beyond any
    // figure, or one that differs from the solution's own derivatives at the figure.
    const double step = stepMXY4(s);
    double reference = std::nan(""); // none where the solution fails beside the figure
    {
        const core::ScopedDomainHandler quiet([](const char*, const char*) {});
        try {
            reference = firstOrderMXY4(s, 1e-6);
        } catch (const fpu::FloatError&) {
        }
    }
    QVERIFY2(!(std::fabs(step - reference) <= 0.01 * reference),
             qPrintable(QStringLiteral("step %1, reference %2").arg(step).arg(reference)));

    const FigureCondition c = figureCondition(s, tasks::task(s.task).network);
    QCOMPARE(c.kind, kind);
    QCOMPARE(c.point, point);
    if (kind != Degeneracy::ParallelRows)
        QCOMPARE(c.other, other);
    if (kind == Degeneracy::ParallelRows || kind == Degeneracy::ParallelRays)
        QVERIFY(c.sine < kParallelSine);
}

// Figures near the same degeneracies that still have a point: a ray, a circle or a line
// 1 mm away, a sum of angles 1e-6 gon off. Their mean errors are large and right: the
// figure is judged sound and the step agrees with the solution's own derivatives.
void TestAccuracy::soundNearDegenerateFigures_data() {
    QTest::addColumn<TaskState>("state");
    const auto oneMillimetre = [](const TaskState& g) { // in gon, at point 1 toward point 2
        return 1e-3 / std::hypot(g.Y2 - g.Y1, g.X2 - g.X1) * 200 / M_PI;
    };
    QTest::newRow("angles, ray 1 mm beside point 2, local")
        << errors(pair(3, kLocal, oneMillimetre(kLocal), 37.3));
    QTest::newRow("angles, ray 1 mm beside point 2, national grid")
        << errors(pair(3, kNational, oneMillimetre(kNational), 27));
    QTest::newRow("circles overlapping by 1 mm, local")
        << errors(distances(kLocalBase, 200, 300.001));
    QTest::newRow("circles overlapping by 1 mm, inside")
        << errors(distances(kLocalBase, 700, 200.001));
    QTest::newRow("circles overlapping by 1 mm, national grid")
        << errors(distances(kNationalBase, 200, 300.001));
    QTest::newRow("resection 1 mm off the circle")
        << errors(resectionFrom(given(1000, 2000, 1500, 2500, 2000, 2000), 1500, 1499.999));
    {
        // Point 2 moved 1 mm off the line 4–5.
        const double Y4 = 1150, X4 = 1400, Y5 = 1375, X5 = 1750;
        const double dY = 1600 - Y4, dX = 2100 - X4, l = std::hypot(dY, dX);
        QTest::newRow("hansen, point 2 1 mm off the line 4-5") << errors(hansenThrough(
            given(1000, 2000, 1600 + 1e-3 * dX / l, 2100 - 1e-3 * dY / l), Y4, X4, Y5, X5));
    }
    QTest::newRow("hansen, alfa 1 + beta 1 = 600 + 1e-6") << errors(hansenFigure(
        given(1000, 2000, 1600, 2100), 345.405921, 293.437621, 254.594080, 337.937319));
}

void TestAccuracy::soundNearDegenerateFigures() {
    QFETCH(TaskState, state);
    TaskState s = state;
    solve(s);
    const FigureCondition c = figureCondition(s, tasks::task(s.task).network);
    QCOMPARE(c.kind, Degeneracy::None);
    const double reference = firstOrderMXY4(s, 1e-7);
    const double step = stepMXY4(s);
    QVERIFY2(std::fabs(step - reference) <= 0.01 * reference,
             qPrintable(QStringLiteral("step %1, reference %2")
                            .arg(step, 0, 'g', 8)
                            .arg(reference, 0, 'g', 8)));
}

QTEST_APPLESS_MAIN(TestAccuracy)
#include "tst_accuracy.moc"
