// SPDX-License-Identifier: GPL-3.0-or-later
// Accuracy of the six tasks: the worked figures, a zero or tiny leading pivot of A, and
// the hand-written condition rows against a numerical Jacobian of each solution.
#include <QtTest>

#include <cmath>
#include <limits>
#include <vector>

#include "accuracy/accuracy.h"
#include "core/reference_check.h"
#include "geodesy/angles.h"
#include "geodesy/solutions.h"
#include "model/trace.h"
#include "platform/numtext.h"
#include "reference_figures.h"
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

} // namespace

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
    const trace::MatrixValue* traceQ = record.findMatrix("Q");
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
        accuracyResection(at, &exact);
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
        accuracyIntersection(s, &record);
    } catch (const fpu::FloatError& e) {
        QFAIL(e.what());
    }
    const trace::MatrixValue* A = record.findMatrix("A");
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

QTEST_APPLESS_MAIN(TestAccuracy)
#include "tst_accuracy.moc"
