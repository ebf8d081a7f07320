// SPDX-License-Identifier: GPL-3.0-or-later
// The survey computations: the angle conventions, the primitives and the six task
// solutions, with the intermediate values of the worked examples and every fault.
#include <QtTest>

#include <cmath>
#include <string>
#include <vector>

#include "accuracy/ellipse.h"
#include "core/context.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "core/reference_check.h"
#include "core/trace.h"
#include "geodesy/angles.h"
#include "geodesy/solutions.h"
#include "reference_figures.h"
#include "tasks/tasks.h"
#include "taskstate_support.h"

using fpu::FloatError;
using Kind = FloatError::Kind;

// The fault tables pass a Kind through a QtTest data column, which stores it in a QVariant, so the
// type is made known to the meta-type system. The macro has to stand at global scope and before
// the first addColumn<Kind>, hence its place ahead of the unnamed namespace.
Q_DECLARE_METATYPE(FloatError::Kind)

namespace {

// Half a unit of the last digit given, so that a value quoted to that many decimals is
// matched however it was rounded.
double digits(int decimals) { return 0.5 * std::pow(10.0, -decimals) * (1.0 + 1e-9); }

// The limit itself still passes. A NaN on either side makes the comparison false, so a value that
// traced() did not find fails here without a check of its own.
bool near(double actual, double expected, double tolerance) {
    return std::fabs(actual - expected) <= tolerance;
}

/// The clockwise angle at S from A to B, in [0, 400).
double angleAt(double YS, double XS, double YA, double XA, double YB, double XB) {
    // normalizeGon shifts by one turn at most, which is enough because a difference of two
    // bearings lies between -400 and 400. With A at 350 gon and B at 50, 50 - 350 = -300 becomes
    // 100. If S coincides with A or B, bearing raises its fault and the exception leaves the test.
    return normalizeGon(bearing(YS, XS, YB, XB) - bearing(YS, XS, YA, XA));
}

/// How far an angle is from another, modulo `period` gon: in [0, period/2].
double offBy(double angle, double expected, double period) {
    // std::remainder subtracts the nearest multiple of the period, so 399.9999 against 0 is 0.0001
    // and not nearly 400. With period 200 a direction and its opposite count as equal, 234.4042
    // against 34.4042 giving 0; that is how the tests compare lines and not rays.
    return std::fabs(std::remainder(angle - expected, period));
}

/// The value recorded under the id, or NaN (which no check accepts) when there is none.
double traced(const trace::Record& record, const char* id) {
    const trace::Value* v = record.find(id);
    return v ? v->value : std::nan("");
}

// The reference returned is to the const table entry itself, so a test that wants to change an
// example copies it first, as sameLinesSamePoint does.
const reference::Example& example(const QString& name) {
    for (const reference::Example& e : reference::examples())
        if (QLatin1String(e.name) == name)
            return e;
    // qFatal ends the process, so no return has to follow it. A misspelt name therefore stops the
    // whole run and not just one row.
    qFatal("no worked example %s", qPrintable(name));
}

// This is a macro because QVERIFY2 leaves the enclosing function with a plain return: used
// directly in a test it ends that test, inside a helper it would end just the helper. Both values
// are evaluated once into locals, so the message shows the numbers compared, and 17 significant
// digits are enough to tell any two doubles apart.
#define CHECK_NEAR(actual, expected, tolerance)                                                    \
    do {                                                                                           \
        const double a_ = (actual), e_ = (expected), t_ = (tolerance);                             \
        QVERIFY2(near(a_, e_, t_), qPrintable(QStringLiteral("%1 = %2, expected %3 within %4")     \
                                                  .arg(QLatin1String(#actual))                     \
                                                  .arg(a_, 0, 'g', 17)                             \
                                                  .arg(e_, 0, 'g', 17)                             \
                                                  .arg(t_)));                                      \
    } while (false)

// CHECK_FAULT compares these texts word for word with what() of the exception, so a change of
// wording in FloatError has to be made here as well. The switch has no default, which lets the
// compiler point out a new kind without a case; until it gets one, the expected text is empty.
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
    // Meaningful just when raised is true: an outcome without a fault also carries Invalid, so
    // raised has to be read first.
    Kind kind = Kind::Invalid;
    std::string message;
};

// Runs the computation once and turns a FloatError into plain data, so that a test can go on
// afterwards to look at the outputs and the domain reports. An exception of another type is not
// caught here and passes on to the caller.
template <class F> Outcome outcomeOf(F&& computation) {
    Outcome out;
    try {
        computation();
    } catch (const FloatError& e) {
        out.raised = true;
        out.kind = e.kind();
        // The text is copied because the exception, and with it the buffer behind what(), is gone
        // once the handler ends.
        out.message = e.what();
    }
    return out;
}

// The outcome expression is evaluated once, so the computation runs a single time. The check of
// raised comes first: without it a computation that raised nothing would pass for Invalid, the
// default kind, and fail later with a misleading message about the text.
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
// A plain function has no object to write to, hence the global vector. From the function "acos"
// and the kind "DOMAIN" it builds "acos: DOMAIN error", the exact text that distanceFaults
// expects.
void recordDomainReport(const char* function, const char* kind) {
    domainReports.push_back(std::string(function) + ": " + kind + " error");
}

// Sentinels for outputs that a failed computation must leave alone.
constexpr double kSentinelY = 12345.678;
// filledState and hansenFaults give point 5 the negated pair, so the four outputs start out
// different and one point's values written into the other would show.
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
    // Tests that start from this state leave the number at 3 whatever step they run: they hand
    // solveTask the number as its own argument or call the solve function directly.
    s.task = 3;
    s.accuracyOn = 1;
    return s;
}

} // namespace

using testsupport::solveTask;
using testsupport::stateDifference;

// QtTest runs the private slots in the order declared and calls each X_data before X, which then
// runs once per row. The tests share the global domainReports and the reporter installed in fpu;
// init and cleanup reset these around every row, so that no row depends on another.
class TestGeodesy : public QObject {
    Q_OBJECT

private slots:
    // Runs before each row, not just before each function. Without it the reports of one row would
    // be added to the count of the next.
    void init() { domainReports.clear(); }
    // The tests that install recordDomainReport do not take it out themselves. QtTest calls
    // cleanup even after a failed check has left the test early, so the reporter does not carry
    // over into the next row.
    void cleanup() { fpu::setDomainReporter(nullptr); }

    // Angles, bearings, distances and the polar point.
    void bearingDirections_data();
    void bearingDirections();
    void bearingOfCoincidentPoints();
    void normalizeGonTable_data();
    void normalizeGonTable();
    void reductionOfAnyAngle_data();
    void reductionOfAnyAngle();
    void distances_data();
    void distances();
    void polarPoints_data();
    void polarPoints();
    void polarCoincidentPoints();

    // The worked examples of all six tasks.
    void workedExamples_data();
    void workedExamples();
    void sameLinesSamePoint_data();
    void sameLinesSamePoint();
    void stepsReadOnlyTheirInputs_data();
    void stepsReadOnlyTheirInputs();

    // Forward intersections.
    void intersectBearingsLines();
    void touchingCircles_data();
    void touchingCircles();

    // Resection and Hansen's problem.
    void resectionOnTheBaseLine_data();
    void resectionOnTheBaseLine();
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
    // dY = 3 and dX = 4 give atan(3/4) = 36.8699 degrees, times 10/9 = 40.9666 gon. The rows below
    // mirror this triangle: swapping the sides gives 100 minus the angle, and the other quadrants
    // give 200 minus, 200 plus and 400 minus it.
    QTest::newRow("3,4") << 0.0 << 0.0 << 3.0 << 4.0 << 40.96655293982669;
    QTest::newRow("3,4 from a station")
        << 1000.0 << 2000.0 << 1003.0 << 2004.0 << 40.96655293982669;
    QTest::newRow("4,3") << 0.0 << 0.0 << 4.0 << 3.0 << 100.0 - 40.96655293982669;
    QTest::newRow("3,-4") << 0.0 << 0.0 << 3.0 << -4.0 << 200.0 - 40.96655293982669;
    QTest::newRow("-3,-4") << 0.0 << 0.0 << -3.0 << -4.0 << 200.0 + 40.96655293982669;
    QTest::newRow("-3,4") << 0.0 << 0.0 << -3.0 << 4.0 << 400.0 - 40.96655293982669;
    // The true bearing lies below 400 by some 6e-300 gon, far less than the spacing of doubles
    // there, so it rounds to 400 itself. A caller of bearing therefore has to allow for 400 as
    // well as for 0; a result of 0 would fail this row.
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
    // A point has no direction to itself. The C function atan2 returns 0 for (0, 0) without
    // complaint, so the fault tested here is one that bearing has to raise and that does not come
    // from the plain arithmetic.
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
    // One subtraction leaves 800 - 400 = 400, outside [0, 400), and the next row leaves -500 + 400
    // = -100. Callers may use normalizeGon just for angles within one turn of the range; gonInTurn
    // is the function for the rest.
    QTest::newRow("800 (one turn only)") << 800.0 << 400.0;
    QTest::newRow("-500 (one turn only)") << -500.0 << -100.0;
    QTest::newRow("799.5") << 799.5 << 399.5;
}

void TestGeodesy::normalizeGonTable() {
    QFETCH(double, angle);
    QFETCH(double, expected);
    // QCOMPARE on doubles allows a relative difference of about 1e-12. Against an expected 0 that
    // leaves no room, so the rows for 400 and -400 demand a true zero.
    QCOMPARE(normalizeGon(angle), expected);
}

void TestGeodesy::reductionOfAnyAngle_data() {
    // Any number of turns in one step, the full turn and the half-turn period alike.
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("period");
    QTest::addColumn<double>("inTurn");  // gonInTurn
    QTest::addColumn<double>("reduced"); // reducedGon with the period
    QTest::newRow("in the turn") << 123.5 << 400.0 << 123.5 << 123.5;
    QTest::newRow("half a turn stays") << 200.0 << 400.0 << 200.0 << 200.0;
    // The half-turn range is open below and closed above, (-200, 200], so -200 goes to 200 while
    // 200 stays. In the next row 200.5 is past the upper end and becomes 200.5 - 400 = -199.5.
    QTest::newRow("minus half a turn") << -200.0 << 400.0 << 200.0 << 200.0;
    QTest::newRow("just past half a turn") << 200.5 << 400.0 << 200.5 << -199.5;
    QTest::newRow("three turns and a bit") << 1250.25 << 400.0 << 50.25 << 50.25;
    // Adding 400 to -1e-20 rounds to 400, which lies outside the half-open turn, so gonInTurn has
    // to give 0 here. reducedGon needs no shift and keeps the tiny negative value.
    QTest::newRow("a hair below zero") << -1e-20 << 400.0 << 0.0 << -1e-20;
    QTest::newRow("a billion turns") << 4e11 + 12.5 << 400.0 << 12.5 << 12.5;
    // std::fmod computes its remainder without rounding error even at this size, where
    // neighbouring doubles lie far more than a turn apart, so it can supply the expected value.
    QTest::newRow("1e300: a whole number of turns")
        << 1e300 << 400.0 << std::fmod(1e300, 400.0) << std::fmod(1e300, 400.0);
    // The period affects reducedGon alone. For an axis of period 200 the range is (-100, 100]: 150
    // - 200 = -50, and in the next row -100 is the excluded lower end and becomes 100. gonInTurn
    // keeps to the full turn and gives 150 and 300.
    QTest::newRow("an axis, 150 gon") << 150.0 << 200.0 << 150.0 << -50.0;
    QTest::newRow("an axis, -100 gon") << -100.0 << 200.0 << 300.0 << 100.0;
    QTest::newRow("infinite") << HUGE_VAL << 400.0 << qQNaN() << qQNaN();
}

void TestGeodesy::reductionOfAnyAngle() {
    QFETCH(double, angle);
    QFETCH(double, period);
    QFETCH(double, inTurn);
    QFETCH(double, reduced);
    const double t = gonInTurn(angle), r = reducedGon(angle, period);
    // An infinite angle has no remainder, so both functions are expected to give NaN. The row ends
    // here because the range checks below are comparisons, and these are false for NaN.
    if (std::isnan(inTurn)) {
        QVERIFY(std::isnan(t) && std::isnan(r));
        return;
    }
    QCOMPARE(t, inTurn);
    QCOMPARE(r, reduced);
    QVERIFY(t >= 0 && t < 400);
    QVERIFY(r > -period / 2 && r <= period / 2);
}

void TestGeodesy::distances_data() {
    QTest::addColumn<double>("Ya");
    QTest::addColumn<double>("Xa");
    QTest::addColumn<double>("Yb");
    QTest::addColumn<double>("Xb");
    QTest::addColumn<double>("expected");
    QTest::newRow("3,4,5") << 0.0 << 0.0 << 3.0 << 4.0 << 5.0;
    QTest::newRow("reversed") << 3.0 << 4.0 << 0.0 << 0.0 << 5.0;
    // Coincident points are an ordinary input for distance, with the result 0, whereas bearing
    // raises a fault for them.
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
    // Y = 100 + 5·sin σ and X = 200 + 5·cos σ with sin σ = 0.6 and cos σ = 0.8, so (103, 204). The
    // next two rows add and subtract 400 gon and have to reach the same point: no reduction by the
    // caller is needed.
    QTest::newRow("3,4,5") << 40.96655293982669 << 5.0 << 103.0 << 204.0;
    QTest::newRow("bearing beyond a turn") << 440.96655293982669 << 5.0 << 103.0 << 204.0;
    QTest::newRow("negative bearing") << -359.03344706017331 << 5.0 << 103.0 << 204.0;
    // A negative length runs the opposite way along the same bearing, 100 - 3 and 200 - 4. The
    // first task relies on it: workedExamples expects a negative obs1 to turn the direction by 200
    // gon.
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

void TestGeodesy::polarCoincidentPoints() {
    TaskState s = filledState();
    s.Y2 = s.Y1;
    s.X2 = s.X1;
    // The copy is taken after the two edits, so that stateDifference shows just what solvePolar
    // changed. Point 4 holds the sentinels from filledState, so a half-written result would be
    // seen too.
    const TaskState before = s;
    const Outcome out = outcomeOf([&] { solvePolar(s); });
    CHECK_FAULT(out, Kind::Invalid);
    QCOMPARE(stateDifference(s, before), QString());
}

// ---- Worked examples -----------------------------------------------------------------

// Each worked example of the reference table as typed: the program's own intermediate
// values and results against the published figures, and the computed point against the
// figure it was computed from (the typed angles and distances measured back at it).
namespace {

/// A step's view of a run that holds only the inputs the step names.
class DeclaredInputs : public steps::Values {
public:
    DeclaredInputs(const TaskState& state, const steps::Computed& run, const steps::Step& step)
        : steps::Values(state), run_(run), step_(step) {}
    // An id that the step does not list is refused even when the run has a value for it. An
    // undeclared read thus becomes a visible failure and does not quietly succeed on the complete
    // run.
    fpu::Real operator[](steps::Id id) const override {
        for (const steps::Id in : step_.inputs)
            if (in == id)
                return run_[id];
        throw Missing{};
    }

private:
    // Run and step are held by reference, so this view must not outlive them; checkDeclaredInputs
    // creates it as a temporary for a single call of the formula.
    const steps::Computed& run_;
    const steps::Step& step_;
};

/// Every step of the route the record went through gives its own value again from the
/// inputs it names alone: the check, which recomputes it from a student's inputs, sees
/// every value it depends on.
void checkDeclaredInputs(const steps::Solution& solution, const TaskState& s,
                         const steps::Computed& run, const trace::Record& record) {
    // A solution can have more than one route. The record tells which steps this run took, and
    // just these are recomputed, with the values the run holds for them.
    const std::vector<const steps::Step*> taken = steps::stepsOf(solution, record);
    // With no steps the loop below would check nothing and the test would pass emptily.
    QVERIFY(!taken.empty());
    for (const steps::Step* step : taken) {
        double again = 0;
        try {
            again = step->formula(DeclaredInputs(s, run, *step)).value();
        } catch (const steps::Values::Missing&) {
            // QFAIL returns from this helper alone, so the calling test carries on after it. The
            // callers make the helper their last action and would need a check of their own before
            // doing more.
            QFAIL(qPrintable(QStringLiteral("%1 reads an input it does not name")
                                 .arg(QLatin1String(steps::key(step->id)))));
        }
        // Compared with == and not QCOMPARE: the same formula on the same inputs has to give the
        // same number, and the relative margin of QCOMPARE could hide an input that differs
        // slightly.
        QVERIFY2(again == run[step->id], steps::key(step->id));
    }
}

} // namespace

// Every route of the solutions and of the ellipse: the worked examples, circles that
// touch, a standpoint on the line 1–2 and a round ellipse.
void TestGeodesy::stepsReadOnlyTheirInputs_data() {
    QTest::addColumn<TaskState>("state");
    QTest::addColumn<QVector<double>>("covariance"); // qXX, qYY, qXY of an ellipse, or none
    for (const reference::Example& e : reference::examples())
        QTest::newRow(e.name) << referencecheck::typedState(e) << QVector<double>{};
    // The fields not set here have to start at zero. Point 1 is then (0, 0) and point 2 (0, 100),
    // and 40 + 60 equals the base of 100, so the circles have one common point.
    TaskState touching;
    touching.task = 4;
    touching.X2 = 100;
    touching.obs1 = 40;
    touching.obs2 = 60;
    QTest::newRow("circles that touch") << touching << QVector<double>{};
    // Point 1 is (0, 0), point 2 (0, 100) and point 3 (80, 40). With 200 gon between points 1 and
    // 2 the standpoint is on their line, and 120 gon from point 2 to point 3 puts it near (0,
    // 65.99): the bearing from there to point 3 is 120.
    TaskState onLine;
    onLine.task = 5;
    onLine.X2 = 100;
    onLine.Y3 = 80, onLine.X3 = 40, onLine.obs3 = 200, onLine.obs4 = 120;
    QTest::newRow("standpoint on the line 1-2") << onLine << QVector<double>{};
    QTest::newRow("ellipse") << TaskState{} << QVector<double>{4e-4, 1e-4, -5e-5};
    // qXX = qYY and qXY = 0: no direction has a larger variance than another, so the axes have no
    // direction that could be computed, and a separate route has to deal with it.
    QTest::newRow("round ellipse") << TaskState{} << QVector<double>{4e-4, 4e-4, 0};
}

void TestGeodesy::stepsReadOnlyTheirInputs() {
    QFETCH(TaskState, state);
    QFETCH(QVector<double>, covariance);
    TaskState s = state;
    trace::Record record;
    if (!covariance.isEmpty()) {
        // The ellipse steps do not start from the observations. The three covariance elements are
        // handed to the run as given values, and the state is an empty one.
        const steps::Computed run = steps::run(ellipseSteps(), s, &record,
                                               {{steps::Id::qXX, covariance[0]},
                                                {steps::Id::qYY, covariance[1]},
                                                {steps::Id::qXY, covariance[2]}});
        checkDeclaredInputs(ellipseSteps(), s, run, record);
        return;
    }
    const steps::Solution& solution = tasks::task(s.task).solution();
    const steps::Computed run = steps::run(solution, s, &record);
    // The recomputation reads the untouched state, not the copy s that was handed to the run, so
    // it does not depend on what the run may have done to s.
    checkDeclaredInputs(solution, state, run, record);
}

void TestGeodesy::workedExamples_data() {
    QTest::addColumn<QString>("name");
    // Examples that come with an accuracy calculation get no row here, though
    // stepsReadOnlyTheirInputs takes them too. A row carries just the name, and workedExamples
    // looks the example up again, so Example itself need not be a column type.
    for (const reference::Example& e : reference::examples())
        if (!e.accuracy)
            QTest::newRow(e.name) << QString::fromLatin1(e.name);
}

void TestGeodesy::workedExamples() {
    QFETCH(QString, name);
    const reference::Example& e = example(name);
    TaskState s = referencecheck::typedState(e);
    QCOMPARE(s.task, e.task); // every typed field is one of the task's
    trace::Record record;
    referencecheck::run(e, s, record);
    // The mismatches are joined into one text and compared with the empty string, so a failure
    // prints every figure that differs and not just the first.
    QCOMPARE(referencecheck::mismatches(e, s, record).join(QLatin1Char('\n')), QString());

    const double kAngle = 1e-8, kLength = 1e-8; // gon, m: rounding of the figures
    switch (e.task) {
    case 1:
        // With distance 0 the new point is point 1 itself. It then has no direction from point 1,
        // and angleAt below would raise a fault, so this case ends here.
        if (s.obs1 == 0.0) {
            QCOMPARE(s.Y4, s.Y1);
            QCOMPARE(s.X4, s.X1);
            break;
        }
        CHECK_NEAR(distance(s.Y1, s.X1, s.Y4, s.X4), std::fabs(s.obs1), kLength);
        // A negative distance is laid off backwards. The angle measured back at point 1 then
        // differs from the typed one by 200 gon, which is added to the expected value.
        CHECK_NEAR(offBy(angleAt(s.Y1, s.X1, s.Y2, s.X2, s.Y4, s.X4),
                         s.obs3 + (s.obs1 < 0 ? 200 : 0), 400),
                   0.0, kAngle);
        break;
    case 2:
    case 3:
        // Point 4 on both lines; k is its X difference from point 1, t1·k the Y one.
        CHECK_NEAR(s.X4 - s.X1, traced(record, "k"), 1e-9);
        CHECK_NEAR(s.Y4 - s.Y1, traced(record, "t1") * traced(record, "k"), 1e-9);
        // The two tasks differ in what obs3 and obs4 mean: bearings in task 2, clockwise angles
        // from the base line at each station in task 3. Both are compared with period 200, because
        // the intersection may lie on either half of a line.
        if (e.task == 2) {
            CHECK_NEAR(offBy(bearing(s.Y1, s.X1, s.Y4, s.X4), s.obs3, 200), 0.0, kAngle);
            CHECK_NEAR(offBy(bearing(s.Y2, s.X2, s.Y4, s.X4), s.obs4, 200), 0.0, kAngle);
        } else {
            CHECK_NEAR(offBy(angleAt(s.Y1, s.X1, s.Y2, s.X2, s.Y4, s.X4), s.obs3, 200), 0.0,
                       kAngle);
            CHECK_NEAR(offBy(angleAt(s.Y2, s.X2, s.Y1, s.X1, s.Y4, s.X4), s.obs4, 200), 0.0,
                       kAngle);
        }
        break;
    case 4:
        // At the two distances, on the two lines built from them, and reached from the
        // line 1→2 against the clockwise sense.
        CHECK_NEAR(distance(s.Y1, s.X1, s.Y4, s.X4), s.obs1, kLength);
        CHECK_NEAR(distance(s.Y2, s.X2, s.Y4, s.X4), s.obs2, kLength);
        CHECK_NEAR(bearing(s.Y1, s.X1, s.Y4, s.X4), traced(record, "sigma14"), kAngle);
        CHECK_NEAR(bearing(s.Y2, s.X2, s.Y4, s.X4), traced(record, "sigma24"), kAngle);
        QVERIFY(angleAt(s.Y1, s.X1, s.Y2, s.X2, s.Y4, s.X4) > 200.0);
        break;
    case 5:
        // The polar point of the last step, where the two angles were measured.
        CHECK_NEAR(offBy(bearing(s.Y1, s.X1, s.Y4, s.X4), traced(record, "sigma14"), 200), 0.0,
                   kAngle);
        // s14 may be negative, with point 4 then lying opposite to sigma14. That is why the length
        // is compared by its absolute value and the bearing above with period 200.
        CHECK_NEAR(distance(s.Y1, s.X1, s.Y4, s.X4), std::fabs(traced(record, "s14")), kLength);
        // The two angles are compared over the full turn, without a period of 200: they run
        // clockwise at point 4, from point 1 to 2 and from point 2 to 3, and a point that sees
        // them the other way round is not accepted.
        CHECK_NEAR(angleAt(s.Y4, s.X4, s.Y1, s.X1, s.Y2, s.X2), s.obs3, kAngle);
        CHECK_NEAR(angleAt(s.Y4, s.X4, s.Y2, s.X2, s.Y3, s.X3), s.obs4, kAngle);
        break;
    case 6: {
        // The four angles measured back at points 4 and 5; the base 4–5 is 100·√(p² + q²),
        // 254.951 m in this figure.
        CHECK_NEAR(angleAt(s.Y4, s.X4, s.Y5, s.X5, s.Y2, s.X2), s.obs3, kAngle);
        CHECK_NEAR(angleAt(s.Y4, s.X4, s.Y5, s.X5, s.Y1, s.X1), s.obs4, kAngle);
        CHECK_NEAR(angleAt(s.Y5, s.X5, s.Y2, s.X2, s.Y4, s.X4), s.obs1, kAngle);
        CHECK_NEAR(angleAt(s.Y5, s.X5, s.Y1, s.X1, s.Y4, s.X4), s.obs2, kAngle);
        const double base = distance(s.Y4, s.X4, s.Y5, s.X5);
        CHECK_NEAR(base, 254.951, digits(3));
        // Checked just when the run recorded p, so an example solved without that value still gets
        // the angle checks above.
        if (record.find("p")) {
            const double p = traced(record, "p"), q = traced(record, "q");
            CHECK_NEAR(base, 100.0 * std::sqrt(p * p + q * q), 1e-9);
        }
        break;
    }
    default:
        QFAIL("no such task");
    }
}

// Bearings that describe the same two lines as the worked example of task 2 give its
// point: full lines, not rays, and angles a turn off.
void TestGeodesy::sameLinesSamePoint_data() {
    QTest::addColumn<QString>("bearing1");
    QTest::addColumn<QString>("bearing2");
    QTest::newRow("opposite bearing at point 1") << "234.4042"
                                                 << "359.0334";
    QTest::newRow("both opposite") << "234.4042"
                                   << "159.0334";
    // All three rows come from the bearings 34.4042 and 359.0334. Here 34.4042 + 400 = 434.4042
    // and 359.0334 - 400 = -40.9666; the rows above use 34.4042 + 200 and 359.0334 - 200.
    QTest::newRow("bearings a turn off") << "434.4042"
                                         << "-40.9666";
}

void TestGeodesy::sameLinesSamePoint() {
    QFETCH(QString, bearing1);
    QFETCH(QString, bearing2);
    const reference::Example& worked = example(QStringLiteral("bearings, worked example"));
    reference::Example e = worked;
    // The intermediate figures belong to the bearings of the original example. Others are typed
    // here, so just the remaining figures can be compared.
    e.intermediate.clear();
    // The strings are declared outside the loop so that the pointers from c_str() stay valid as
    // long as the changed example is in use.
    const std::string b1 = bearing1.toStdString(), b2 = bearing2.toStdString();
    for (reference::Typed& t : e.typed) {
        if (std::string(t.field) == "Edit31")
            t.text = b1.c_str();
        if (std::string(t.field) == "Edit41")
            t.text = b2.c_str();
    }
    TaskState s = referencecheck::typedState(e);
    trace::Record record;
    referencecheck::run(e, s, record);
    QCOMPARE(referencecheck::mismatches(e, s, record).join(QLatin1Char('\n')), QString());
    // The intersection itself, called with the reduced bearings, gives the same bits.
    double y = kSentinelY, x = kSentinelX;
    // One turn is enough for these rows: 434.4042 becomes 34.4042 and -40.9666 becomes 359.0334.
    // The opposite bearings 234.4042 and 159.0334 are already in the turn and reach the
    // intersection as they are.
    intersectBearings(s.Y1, s.X1, normalizeGon(s.obs3), s.Y2, s.X2, normalizeGon(s.obs4), y, x);
    QCOMPARE(y, s.Y4);
    QCOMPARE(x, s.X4);
}

// ---- Forward intersections ---------------------------------------------------------

void TestGeodesy::intersectBearingsLines() {
    double y = kSentinelY, x = kSentinelX;
    // The first line runs along +Y at X = 0, the second along +X at Y = 50, so they meet at (50,
    // 0). A bearing of 100 gon is the hard case for Y4 - Y1 = t1·k: the tangent has its pole
    // there, so a huge t1 meets a k near 0 and their product still has to come to 50.
    intersectBearings(0, 0, 100, 50, -50, 0, y, x);
    CHECK_NEAR(y, 50.0, 1e-9);
    CHECK_NEAR(x, 0.0, 1e-9);
    // Full lines, not rays: the point lies behind both stations.
    intersectBearings(0, 0, 300, 50, -50, 200, y, x);
    CHECK_NEAR(y, 50.0, 1e-9);
    CHECK_NEAR(x, 0.0, 1e-9);
}

// Circles that touch: one common point on the line 1–2, at d1 from point 1 and d2 from
// point 2, without a domain report. The decimal rows touch in the typed values but not
// in their binary ones; before, rounding decided between the domain reports, a division
// by zero and a point elsewhere on the base line.
void TestGeodesy::touchingCircles_data() {
    QTest::addColumn<QString>("Y1");
    QTest::addColumn<QString>("X1");
    QTest::addColumn<QString>("d1");
    QTest::addColumn<QString>("Y2");
    QTest::addColumn<QString>("X2");
    QTest::addColumn<QString>("d2");
    QTest::addColumn<double>("Y");
    QTest::addColumn<double>("X");
    // Base (1000, 2000)–(1300, 2400): 500 m along (0.6, 0.8).
    QTest::newRow("outside each other (was 1384, 2512)") << "1000"
                                                         << "2000"
                                                         << "200"
                                                         << "1300"
                                                         << "2400"
                                                         << "300" << 1120.0 << 2160.0;
    // 700 - 200 equals the base of 500, so the common point lies 700 m from point 1 in the
    // direction of point 2: 1000 + 0.6·700 = 1420 and 2000 + 0.8·700 = 2560.
    QTest::newRow("circle 2 inside, point beyond point 2") << "1000"
                                                           << "2000"
                                                           << "700"
                                                           << "1300"
                                                           << "2400"
                                                           << "200" << 1420.0 << 2560.0;
    // Again the difference of the distances is the base, but now circle 1 is the small one. The
    // point lies 200 m behind point 1: 1000 - 0.6·200 = 880 and 2000 - 0.8·200 = 1840.
    QTest::newRow("circle 1 inside, point behind point 1 (was a division by zero)")
        << "1000"
        << "2000"
        << "200"
        << "1300"
        << "2400"
        << "700" << 880.0 << 1840.0;
    QTest::newRow("on an axis") << "0"
                                << "0"
                                << "40"
                                << "0"
                                << "100"
                                << "60" << 0.0 << 40.0;
    QTest::newRow("decimals, outside each other") << "1000.1"
                                                  << "2000.3"
                                                  << "200.3"
                                                  << "1300.1"
                                                  << "2400.3"
                                                  << "299.7" << 1120.28 << 2160.54;
    // The base is (0.3, 0.4), 0.5 m long, and 0.1 + 0.4 = 0.5. The point is 0.1 m along (0.6,
    // 0.8): 0.3 + 0.06 = 0.36 and 0.1 + 0.08 = 0.18.
    QTest::newRow("decimals, short base (was point 1)") << "0.3"
                                                        << "0.1"
                                                        << "0.1"
                                                        << "0.6"
                                                        << "0.5"
                                                        << "0.4" << 0.36 << 0.18;
    QTest::newRow("decimals, circle 1 inside") << "1000.7"
                                               << "2000.1"
                                               << "0.7"
                                               << "1000.1"
                                               << "2000.9"
                                               << "0.3" << 1000.28 << 2000.66;
    // Doubles near 654321 lie about 1.2e-10 apart, so the base of 1 m formed from these
    // coordinates is known far less closely than in the rows with small coordinates, and 0.3 + 0.7
    // still has to count as touching.
    QTest::newRow("large coordinates") << "123456.3"
                                       << "654321.7"
                                       << "0.3"
                                       << "123456.9"
                                       << "654322.5"
                                       << "0.7" << 123456.48 << 654321.94;
}

void TestGeodesy::touchingCircles() {
    QFETCH(QString, Y1);
    QFETCH(QString, X1);
    QFETCH(QString, d1);
    QFETCH(QString, Y2);
    QFETCH(QString, X2);
    QFETCH(QString, d2);
    QFETCH(double, Y);
    QFETCH(double, X);
    fpu::setDomainReporter(&recordDomainReport);
    TaskState s = filledState();
    s.Y1 = numtext::StrToFloat(Y1.toStdString());
    s.X1 = numtext::StrToFloat(X1.toStdString());
    s.obs1 = numtext::StrToFloat(d1.toStdString());
    s.Y2 = numtext::StrToFloat(Y2.toStdString());
    s.X2 = numtext::StrToFloat(X2.toStdString());
    s.obs2 = numtext::StrToFloat(d2.toStdString());
    const Outcome out = outcomeOf([&] { solveDistances(s); });
    QVERIFY2(!out.raised, out.message.c_str());
    QCOMPARE(static_cast<int>(::domainReports.size()), 0);
    // The tolerance grows with the coordinates, since their rounding limits the result: about 4e-8
    // m in the row on an axis, about 8e-4 m in the one with large coordinates.
    const double tolerance = 1e-9 * (1.0 + std::fabs(Y) + std::fabs(X));
    CHECK_NEAR(s.Y4, Y, tolerance);
    CHECK_NEAR(s.X4, X, tolerance);
}

// ---- Resection ---------------------------------------------------------------------

// Point 4 on the line 1–2. ω1 of exactly 200 gon (between the points) is solved on the
// line; the sine rule gave point 1 or a point elsewhere. Angles a hair off 200 keep the
// general formulas, which are still right there. ω2 is the figure's to 1e-4 gon, which
// moves the point by 0.4 mm.
void TestGeodesy::resectionOnTheBaseLine_data() {
    QTest::addColumn<double>("w1");
    QTest::addColumn<double>("w2");
    QTest::addColumn<double>("Y");
    QTest::addColumn<double>("X");
    QTest::newRow("200 (was point 1)") << 200.0 << 51.4802 << 1150.0 << 2025.0;
    QTest::newRow("200 - 400") << -200.0 << 51.4802 << 1150.0 << 2025.0;
    QTest::newRow("200 + 400") << 600.0 << 51.4802 << 1150.0 << 2025.0;
    QTest::newRow("199.99999") << 199.99999 << 51.4802 << 1150.0 << 2025.0;
    QTest::newRow("200.00001") << 200.00001 << 51.4802 << 1150.0 << 2025.0;
    // Beyond point 2: ω1 near a whole turn, the general formulas.
    QTest::newRow("399.99999") << 399.99999 << 340.0304 << 1600.0 << 2100.0;
    // From (1600, 2100) points 1 and 2 lie in the same direction, 289.4863, so ω1 is close to 0.
    // Point 3 has the bearing 229.5167, and 229.5167 - 289.4863 + 400 gives ω2 = 340.0304.
    QTest::newRow("0.00001") << 0.00001 << 340.0304 << 1600.0 << 2100.0;
}

void TestGeodesy::resectionOnTheBaseLine() {
    QFETCH(double, w1);
    QFETCH(double, w2);
    QFETCH(double, Y);
    QFETCH(double, X);
    TaskState s = filledState();
    s.Y1 = 1000;
    s.X1 = 2000;
    s.Y2 = 1300;
    s.X2 = 2050;
    s.Y3 = 1450;
    s.X3 = 1800;
    s.obs3 = w1;
    s.obs4 = w2;
    trace::Record record;
    solveResection(s, &record);
    CHECK_NEAR(s.Y4, Y, digits(2));
    CHECK_NEAR(s.X4, X, digits(2));
    // The angle at 4 from 2 to 3 is ω2 as typed; the sine rule near its singularity
    // loses digits of it.
    CHECK_NEAR(angleAt(s.Y4, s.X4, s.Y2, s.X2, s.Y3, s.X3), w2, 1e-6);
    // std::fmod keeps the sign of its first argument: 600 gives 200 but -200 stays -200, so both
    // values have to be tested for.
    if (std::fmod(w1, 400.0) == 200.0 || std::fmod(w1, 400.0) == -200.0) {
        QVERIFY(!record.find("H")); // the line, not the sine rule
        CHECK_NEAR(traced(record, "sigma43"), normalizeGon(89.4863087 + w2), digits(7));
    } else {
        QVERIFY(record.find("s14"));
    }
}

// ---- Hansen's problem ----------------------------------------------------------------

void TestGeodesy::hansenDegenerateButFinite_data() {
    QTest::addColumn<double>("a1");
    QTest::addColumn<double>("a2");
    QTest::addColumn<double>("b1");
    QTest::addColumn<double>("b2");
    // Nearly cancelling cotangents and an angle of 200 gon: no fault, meaningless points.
    QTest::newRow("alfa 2 + beta 2 = 200, not cancelling exactly")
        << 102.0529 << 52.0529 << 54.3835 << 147.9471;
    // In floating point the tangent of 200 gon comes out tiny and not 0, so its cotangent is huge
    // but finite. An angle of 0 typed as such divides by zero instead, as in hansenFaults.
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
    // Equal bearings make the difference of the two tangents, the divisor, zero. The stations are
    // 100 m apart across the lines, so the numerator is not zero and the fault is a division by
    // zero.
    QTest::newRow("equal bearings")
        << 0.0 << 0.0 << 50.0 << 100.0 << 0.0 << 50.0 << Kind::DivideByZero;
    QTest::newRow("equal bearings, example points")
        << 1000.0 << 2000.0 << 34.4042 << 1300.0 << 2050.0 << 34.4042 << Kind::DivideByZero;
    // Both stations lie on the one line of bearing 0, so the numerator vanishes along with the
    // divisor. 0/0 counts as Invalid, which tells identical lines from merely parallel ones.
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
    // The outputs may be written just after the last operation that can fail; a result stored
    // earlier would have replaced the sentinel by now.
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
    // The cosine rule gives (900 + 10000 - 1600) / 6000 = 1.55 at point 1 and (1600 + 10000 - 900)
    // / 8000 = 1.3375 at point 2. Both are beyond the range of acos, hence two reports before the
    // fault is raised.
    QTest::newRow("distances too short")
        << 0.0 << 0.0 << 30.0 << 0.0 << 100.0 << 40.0 << 2 << Kind::Invalid;
    QTest::newRow("difference too long")
        << 0.0 << 0.0 << 300.0 << 0.0 << 100.0 << 100.0 << 2 << Kind::Invalid;
    // Distance 1 is a factor of the first divisor, so the fault comes before acos is reached and
    // no report is expected.
    QTest::newRow("distance 1 zero")
        << 1000.0 << 2000.0 << 0.0 << 1300.0 << 2050.0 << 250.0 << 0 << Kind::DivideByZero;
    // Step 2 meets an acos argument above 1 before step 3 divides by zero.
    QTest::newRow("distance 2 zero")
        << 1000.0 << 2000.0 << 291.548 << 1300.0 << 2050.0 << 0.0 << 1 << Kind::DivideByZero;
    // The base is 0 and so is the divisor. The numerator 30² - 40² = -700 makes this a division by
    // zero; in the next row 30² - 30² = 0 makes it 0/0, which is Invalid.
    QTest::newRow("coincident points")
        << 5.0 << 5.0 << 30.0 << 5.0 << 5.0 << 40.0 << 0 << Kind::DivideByZero;
    QTest::newRow("coincident points, equal distances")
        << 5.0 << 5.0 << 30.0 << 5.0 << 5.0 << 30.0 << 0 << Kind::Invalid;
    // Circles that miss touching by more than rounding: base 500 m.
    QTest::newRow("1 mm apart") << 1000.0 << 2000.0 << 200.0 << 1300.0 << 2400.0 << 299.999 << 2
                                << Kind::Invalid;
    // Marks the other side of the touching rule: rounding of the typed decimals must be forgiven,
    // but a gap of 1e-9 m on a base of 500 m must not. Widening the margin for touchingCircles is
    // limited by this row.
    QTest::newRow("1 nm apart") << 1000.0 << 2000.0 << 200.0 << 1300.0 << 2400.0 << 299.999999999
                                << 2 << Kind::Invalid;
    QTest::newRow("circle 1 inside, 1 mm apart")
        << 1000.0 << 2000.0 << 200.0 << 1300.0 << 2400.0 << 700.001 << 2 << Kind::Invalid;
    QTest::newRow("circle 2 inside, 1 mm apart")
        << 1000.0 << 2000.0 << 700.001 << 1300.0 << 2400.0 << 200.0 << 2 << Kind::Invalid;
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
    // QFETCH declares a local domainReports with the expected count, which hides the vector of
    // that name; the leading :: reaches the vector.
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
    // A whole turn is the angle 0 (point 4 on the line 1–2 beyond the points); the sine
    // rule gave (1471.35, 2078.56) for 400.
    QTest::newRow("angle 1 = 400")
        << 1300.0 << 2050.0 << 1450.0 << 1800.0 << 400.0 << 340.0304 << Kind::DivideByZero;
    QTest::newRow("angle 1 = -400")
        << 1300.0 << 2050.0 << 1450.0 << 1800.0 << -400.0 << 340.0304 << Kind::DivideByZero;
    // Two whole turns: normalizeGon would leave 400 here, so a reduction by a single turn would
    // not recognise the angle as 0.
    QTest::newRow("angle 1 = 800")
        << 1300.0 << 2050.0 << 1450.0 << 1800.0 << 800.0 << 53.7405 << Kind::DivideByZero;
    QTest::newRow("angle 1 = 400, angle 2 = 0")
        << 1300.0 << 2050.0 << 1450.0 << 1800.0 << 400.0 << 0.0 << Kind::Invalid;
    // Point 4 between points 1 and 2 with point 3 straight ahead: the two lines are
    // parallel.
    QTest::newRow("angle 1 = 200, angle 2 = 0")
        << 1300.0 << 2050.0 << 1450.0 << 1800.0 << 200.0 << 0.0 << Kind::DivideByZero;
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
    // Equal angles at both ends of each pair put points 1 and 2 on the same spot in the local
    // figure. A line between them has no bearing, so the fault is Invalid.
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
    // 400 has to be reduced to 0 first. Both bearings then describe the X axis, on which both
    // points lie, and the intersection is 0/0.
    QTest::newRow("bearings 400 and 0 on one line")
        << 2 << V{0, 0, 0, 100, 0, 0, 0, 0, 400, 0} << 0 << Kind::Invalid;
    QTest::newRow("angles, coincident points")
        << 3 << V{1000, 2000, 1000, 2000, 0, 0, 0, 0, 10, 20} << 0 << Kind::Invalid;
    // The base has the bearing 100 from point 1 and 300 from point 2. The lines get 100 + 50 = 150
    // and 300 + 250 - 400 = 150, so they are parallel.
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
    // In the state the alfa angles are obs3 and obs4 and the beta angles obs1 and obs2, so the
    // order differs from the arguments of hansen: 54.3835 and 107.9167 come first here.
    QTest::newRow("hansen, alfa 1 zero")
        << 6 << V{1000, 2000, 1300, 2050, 0, 0, 54.3835, 107.9167, 0, 52.0529} << 0
        << Kind::DivideByZero;
    QTest::newRow("hansen, equal pairs")
        << 6 << V{1000, 2000, 1300, 2050, 0, 0, 107.9167, 107.9167, 52.0529, 52.0529} << 0
        << Kind::Invalid;
}

namespace {
// Reads by position and needs ten values in the order given at the column of
// solveStepsFailWithoutWriting_data. Points 4 and 5, the mean errors and the ellipses keep the
// values of filledState, which is what the comparisons of the state rely on.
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
    // The names passed last are the fields allowed to change. Anything else the step touches, such
    // as an ellipse or an input, appears in the text and fails the comparison.
    QCOMPARE(
        stateDifference(s, before,
                        task == 6 ? QStringList{"Y4", "X4", "Y5", "X5"} : QStringList{"Y4", "X4"}),
        QString());
    // The comparison above lets point 4 differ but does not demand it, so a step that wrote
    // nothing would pass there. This check closes that gap.
    QVERIFY(s.Y4 != before.Y4 && s.X4 != before.X4);
    if (task == 6)
        QVERIFY(s.Y5 != before.Y5 && s.X5 != before.X5);
}

// The tests need no application object or event loop, so the main without one is enough. The moc
// output has to be included below because the class with Q_OBJECT is declared in a source file and
// not in a header.
QTEST_APPLESS_MAIN(TestGeodesy)
#include "tst_geodesy.moc"
