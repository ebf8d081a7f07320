// SPDX-License-Identifier: GPL-3.0-or-later
// The traverse: the classical solution of every kind, its checks, the refusals of bad
// input, the verdict against the limits, the mean errors of the new points and the form.
#include <QtTest>

#include <cmath>
#include <optional>
#include <vector>

#include "accuracy/traverseaccuracy.h"
#include "core/numtext.h"
#include "geodesy/angles.h"
#include "geodesy/traverse.h"
#include "geodesy/traversetask.h"
#include "planmodel/plan.h"
#include "tasks/exercise.h"
#include "tasks/explain.h"
#include "tasks/tasks.h"
#include "teaching/check.h"
#include "teaching/traversecheck.h"
#include "teaching/traverseclass.h"
#include "teaching/traverseform.h"

using traverse::AngleSide;
using traverse::Column;
using traverse::Kind;
using traverse::Point;

namespace {

// Compared with ==, which is exact here because the table stores this very constant. A real angle
// of 0 stays an angle.
constexpr double kNone = -1; // no angle at this station in the table below

// Filled by brace lists in member order, so moving a member changes the meaning of every list
// below. angles holds one entry per station and lengths one per side, so angles must be one
// longer.
struct Figure {
    Kind kind = Kind::BothOriented;
    AngleSide side = AngleSide::Left;
    std::vector<double> A, B; // {Y, X}; B empty when there is none
    std::optional<Point> P, K;
    std::vector<double> angles, lengths;
};

// Turns the short form of the table into the solver's input. A missing angle becomes an empty
// optional, not a number, so that the solver sees a cell left blank.
traverse::Input inputOf(const Figure& f) {
    traverse::Input in;
    in.kind = f.kind;
    in.side = f.side;
    // n sides join n + 1 stations, and the loop reads angles up to index n without a check of its
    // own.
    const std::size_t n = f.lengths.size();
    for (std::size_t i = 0; i <= n; ++i) {
        traverse::Station s;
        // A loop comes back to its start, so its last station repeats the name 1; with five sides
        // the names are 1, 2, 3, 4, 5, 1.
        s.name = f.kind == Kind::Closed && i == n ? "1" : std::to_string(i + 1);
        if (f.angles[i] != kNone)
            s.angle = f.angles[i];
        // A length belongs to the side that leaves the station, so the last station has none.
        if (i < n)
            s.length = f.lengths[i];
        in.stations.push_back(s);
    }
    in.start = {"1", f.A[0], f.A[1], 0};
    // The given end takes the name of the last station, since both are the same point. A loop and
    // an open traverse have an empty B and get no end.
    if (!f.B.empty())
        in.end = Point{in.stations.back().name, f.B[0], f.B[1], 0};
    in.startOrientation = f.P;
    in.endOrientation = f.K;
    return in;
}

using Coordinates = std::vector<std::vector<double>>;

} // namespace

// These declarations let the types be table columns and be fetched back. They must stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(AngleSide)
Q_DECLARE_METATYPE(Column)
Q_DECLARE_METATYPE(std::optional<Point>)
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(Coordinates)

class TestTraverse : public QObject {
    Q_OBJECT

private slots:
    // The tests climb from the bare solver through the verdict and the mean errors to the form,
    // the check of a student's form, the drawing of class exercises and finally the whole task.
    // The both-oriented traverse of the first row returns in most of them, so its numbers are
    // repeated and have to be changed together.
    void solve_data();
    void solve();
    void backLengthsAreMeaned();
    void badInput_data();
    void badInput();
    void verdictMarksAnExcessButComputes();
    void straightTraverseErrors();
    void givenPointErrorCarriesOver();
    void leastSquaresOfAConnectedTraverse_data();
    void leastSquaresOfAConnectedTraverse();
    void formHasEveryStationAndTheChecks();
    void checkTellsSlipsFromConsequences_data();
    void checkTellsSlipsFromConsequences();
    void classDrawsTraversesWithinTheLimits_data();
    void classDrawsTraversesWithinTheLimits();
    void theTaskReadsItsTable_data();
    void theTaskReadsItsTable();
};

// The figures: true stations chosen, their angles and lengths computed and disturbed by a
// few tenths of a milligon and a few millimetres, then the whole classical computation
// done again by an independent script (/usr/bin/python3, atan2 bearings written from the
// textbook formulas: the equal distribution of Oω, the distribution of OY and OX in
// proportion to the lengths, the rotation and scale of the closing line about A). The
// expected values are that script's, to 0.1 mgon and to the millimetre.
void TestTraverse::solve_data() {
    // The columns are filled by position in the lambda below and fetched by name in solve(), so a
    // new column needs a change in all three places.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<AngleSide>("side");
    QTest::addColumn<std::vector<double>>("A");
    QTest::addColumn<std::vector<double>>("B");
    QTest::addColumn<std::optional<Point>>("P");
    QTest::addColumn<std::optional<Point>>("K");
    QTest::addColumn<std::vector<double>>("angles");
    QTest::addColumn<std::vector<double>>("lengths");
    QTest::addColumn<double>("Oomega");
    QTest::addColumn<double>("OY");
    QTest::addColumn<double>("OX");
    QTest::addColumn<double>("Os");
    QTest::addColumn<double>("epsilon");
    QTest::addColumn<double>("q");
    QTest::addColumn<Coordinates>("coordinates");

    // The typed parameters turn brace lists, std::nullopt and a plain 0 into the exact type of the
    // column. Streamed directly, 0 would be an int and not match a double column.
    auto row = [](const char* name, Kind kind, AngleSide side, std::vector<double> A,
                  std::vector<double> B, std::optional<Point> P, std::optional<Point> K,
                  std::vector<double> angles, std::vector<double> lengths, double Oomega, double OY,
                  double OX, double Os, double epsilon, double q, Coordinates coordinates) {
        QTest::newRow(name) << kind << side << A << B << P << K << angles << lengths << Oomega << OY
                            << OX << Os << epsilon << q << coordinates;
    };
    // With orientation at both ends the misclosures are distributed and the traverse is not turned
    // or scaled, hence rotation 0 and scale 1. The six angles share Oω, about −0.0003 gon each,
    // and Os is the hypotenuse of OY and OX, 0.0016654.
    row("both ends oriented, left angles", Kind::BothOriented, AngleSide::Left, {1000.00, 2000.00},
        {1890.11, 2402.55}, Point{"P", 905.12, 2310.44, 0}, Point{"K", 2120.70, 2150.33, 0},
        {87.9073, 242.6407, 153.9685, 181.9318, 228.9182, 276.3686},
        {204.038, 193.688, 215.057, 217.299, 200.712}, -0.0018656, -0.0014303, 0.0008531, 0.0016654,
        0, 1,
        {{1000.0000, 2000.0000},
         {1180.3573, 2095.4079},
         {1370.8031, 2060.1182},
         {1555.2763, 2170.6581},
         {1702.9391, 2330.0775},
         {1890.1100, 2402.5500}});
    // The first angle only ties the loop to P, and the last, at station 1 again, closes it. The
    // five angles from station 2 on add up to 600.0055 gon, where a five-sided loop has 3 · 200 =
    // 600, which leaves the expected 0.0055.
    row("closed loop, right angles", Kind::Closed, AngleSide::Right, {5000.00, 3000.00}, {},
        Point{"P", 4850.00, 3150.00, 0}, std::nullopt,
        {283.4040, 125.8642, 121.7881, 125.9535, 115.1949, 111.2048},
        {176.092, 172.348, 172.133, 169.277, 210.514}, 0.0055000, -0.0003718, 0.0027477, 0.0027727,
        0, 1,
        {{5000.0000, 3000.0000},
         {5152.4022, 3088.2158},
         {5290.6592, 2985.3142},
         {5240.1849, 2820.7483},
         {5071.9320, 2802.1561},
         {5000.0000, 3000.0000}});
    // Nothing checks the angles here, so Oω is 0. The error shows in the closing line instead: its
    // small rotation and a scale just under 1 lay the computed end on the given one.
    row("connected, oriented at the start", Kind::Connected, AngleSide::Left, {2000.00, 1000.00},
        {2600.14, 1098.29}, Point{"P", 1900.00, 1210.00, 0}, std::nullopt,
        {90.1726, 260.7944, 145.1802, 250.7844, kNone}, {181.868, 149.646, 189.016, 150.648}, 0,
        -0.0054427, 0.0032310, 0.0063295, -0.0004259, 0.99999203,
        {{2000.0000, 1000.0000},
         {2150.2246, 1102.5085},
         {2290.4780, 1050.3304},
         {2455.9037, 1141.7681},
         {2600.1400, 1098.2900}});
    // The same traverse with the orientation at the other end. The misclosures and the rotation
    // differ, but the scale and the coordinates are those of the row above, because turning the
    // figure about A takes out whatever orientation it started with.
    row("connected, oriented at the end", Kind::Connected, AngleSide::Left, {2000.00, 1000.00},
        {2600.14, 1098.29}, std::nullopt, Point{"K", 2700.00, 900.00, 0},
        {kNone, 260.7944, 145.1802, 250.7844, 251.6617}, {181.868, 149.646, 189.016, 150.648}, 0,
        -0.0042132, -0.0042759, 0.0060029, 0.0003704, 0.99999203,
        {{2000.0000, 1000.0000},
         {2150.2246, 1102.5085},
         {2290.4780, 1050.3304},
         {2455.9037, 1141.7681},
         {2600.1400, 1098.2900}});
    // Without orientation the provisional bearing of the first side is 0, so OY and OX
    // hold the whole rotation, and only the lengths of the closing line are a check.
    row("connected, not oriented, right angles", Kind::Connected, AngleSide::Right,
        {2000.00, 1000.00}, {2600.14, 1098.29}, std::nullopt, std::nullopt,
        {kNone, 139.2034, 254.8226, 149.2116, kNone}, {181.868, 149.646, 189.016, 150.648}, 0,
        343.0536710, -452.8300542, 0.0018491, 61.8785174, 1.00000304,
        {{2000.0000, 1000.0000},
         {2150.2246, 1102.5121},
         {2290.4786, 1050.3310},
         {2455.9037, 1141.7739},
         {2600.1400, 1098.2900}});
    // The first three sides of the first row without a given end. Nothing is corrected, so station
    // 2 comes out at Y 1180.3581 and not at the adjusted 1180.3573.
    row("open", Kind::Open, AngleSide::Left, {1000.00, 2000.00}, {}, Point{"P", 905.12, 2310.44, 0},
        std::nullopt, {87.9073, 242.6407, 153.9685, kNone}, {204.038, 193.688, 215.057}, 0, 0, 0, 0,
        0, 1,
        {{1000.0000, 2000.0000},
         {1180.3581, 2095.4068},
         {1370.8037, 2060.1152},
         {1555.2789, 2170.6521}});
}

void TestTraverse::solve() {
    QFETCH(Kind, kind);
    QFETCH(AngleSide, side);
    QFETCH(std::vector<double>, A);
    QFETCH(std::vector<double>, B);
    QFETCH(std::optional<Point>, P);
    QFETCH(std::optional<Point>, K);
    QFETCH(std::vector<double>, angles);
    QFETCH(std::vector<double>, lengths);
    QFETCH(double, Oomega);
    QFETCH(double, OY);
    QFETCH(double, OX);
    QFETCH(double, Os);
    QFETCH(double, epsilon);
    QFETCH(double, q);
    QFETCH(Coordinates, coordinates);

    // The braces build a Figure in member order.
    const traverse::Input in = inputOf({kind, side, A, B, P, K, angles, lengths});
    const traverse::Result r = traverse::solve(in);
    // Half of 0.1 mgon and half of a millimetre, in the solver's units of gon and metres.
    const double mgon = 0.00005, mm = 0.0005;
    QVERIFY2(std::fabs(r.angularMisclosure - Oomega) <= mgon,
             qPrintable(QString::number(r.angularMisclosure, 'f', 7)));
    QVERIFY2(std::fabs(r.misclosureY - OY) <= mm,
             qPrintable(QString::number(r.misclosureY, 'f', 7)));
    QVERIFY2(std::fabs(r.misclosureX - OX) <= mm,
             qPrintable(QString::number(r.misclosureX, 'f', 7)));
    // Without orientation Os is not the hypotenuse of OY and OX, which would be about 568 m. It is
    // the difference in length of the closing line: 608.136 m · 0.00000304 is about 0.0018 m.
    QVERIFY2(std::fabs(r.linearMisclosure - Os) <= mm,
             qPrintable(QString::number(r.linearMisclosure, 'f', 7)));
    QVERIFY2(std::fabs(r.rotation - epsilon) <= mgon,
             qPrintable(QString::number(r.rotation, 'f', 7)));
    QVERIFY(std::fabs(r.scale - q) <= 1e-8);
    // Has to come before the loop, which indexes the lines by the size of the table; a failure
    // here ends the test.
    QCOMPARE(r.lines.size(), coordinates.size());
    for (std::size_t i = 0; i < coordinates.size(); ++i) {
        const traverse::Line& l = r.lines[i];
        QVERIFY2(std::fabs(l.Y - coordinates[i][0]) <= mm &&
                     std::fabs(l.X - coordinates[i][1]) <= mm,
                 qPrintable(QStringLiteral("station %1: %2 %3")
                                .arg(i)
                                .arg(l.Y, 0, 'f', 4)
                                .arg(l.X, 0, 'f', 4)));
    }
    // The checks of the form: the corrections add up to the misclosures (of the angles:
    // Oω; of the coordinates: OY and OX), and the carried coordinates reach the end.
    double sumVomega = 0;
    for (const traverse::Line& l : r.lines)
        sumVomega += l.angleCorrection;
    // Only the sizes are compared, since the sign depends on the side of the angles. In the loop
    // with right angles the sum is 0.0055 too large, so the corrections add up to −0.0055 while Oω
    // is +0.0055.
    QVERIFY(std::fabs(std::fabs(sumVomega) - std::fabs(r.angularMisclosure)) <= 1e-9);
    // Far tighter than the comparison with the table, because both sides come from the same result
    // and differ only by rounding.
    QVERIFY(std::fabs(r.sumVY - r.misclosureY) <= 1e-9 &&
            std::fabs(r.sumVX - r.misclosureX) <= 1e-9);
    // An open traverse has no given end that the carried coordinates could reach. In the other
    // kinds the last row of the table is that end, for a loop the start again.
    if (kind != Kind::Open) {
        QVERIFY(std::fabs(r.closingY - coordinates.back()[0]) <= 1e-6);
        QVERIFY(std::fabs(r.closingX - coordinates.back()[1]) <= 1e-6);
    }
    // An angular check needs a known bearing at both ends or a loop. A linear one needs a given
    // end point, which only the open kind lacks.
    QCOMPARE(r.hasAngularCheck, kind == Kind::BothOriented || kind == Kind::Closed);
    QCOMPARE(r.hasLinearCheck, kind != Kind::Open);
}

void TestTraverse::backLengthsAreMeaned() {
    // The first side measured 204.034 there and 204.042 back is the 204.038 of the table.
    traverse::Input in = inputOf({Kind::BothOriented,
                                  AngleSide::Left,
                                  {1000.00, 2000.00},
                                  {1890.11, 2402.55},
                                  Point{"P", 905.12, 2310.44, 0},
                                  Point{"K", 2120.70, 2150.33, 0},
                                  {87.9073, 242.6407, 153.9685, 181.9318, 228.9182, 276.3686},
                                  {204.034, 193.688, 215.057, 217.299, 200.712}});
    // Only the first side is measured back; the others keep their single length, so the two ways
    // of filling the table are mixed in one input.
    in.stations[0].backLength = 204.042;
    const traverse::Result r = traverse::solve(in);
    QVERIFY(std::fabs(r.lines[0].length - 204.038) <= 1e-9);
    // There minus back, with its sign: 204.034 − 204.042 = −0.008.
    QVERIFY(std::fabs(r.lines[0].lengthDifference - (-0.008)) <= 1e-9);
    // The adjusted station 2 equals that of the table, which shows that the mean enters the
    // computation and is not merely reported.
    QVERIFY(std::fabs(r.lines[1].Y - 1180.3573) <= 0.0005 &&
            std::fabs(r.lines[1].X - 2095.4079) <= 0.0005);
}

void TestTraverse::badInput_data() {
    // The word selects the damage done in badInput(); row and column are the cell that the error
    // has to name.
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("row");
    QTest::addColumn<Column>("column");
    // Rows count the stations from 0. Two stations remain here, rows 0 and 1, so the error points
    // at row 2, the first one that is missing.
    QTest::newRow("one side") << "one side" << 2 << Column::Station;
    QTest::newRow("a length missing") << "length" << 1 << Column::Length;
    QTest::newRow("an angle missing") << "angle" << 2 << Column::Angle;
    QTest::newRow("a station repeated") << "repeat" << 3 << Column::Station;
    QTest::newRow("a length of zero") << "zero" << 2 << Column::Length;
    QTest::newRow("a back length of zero") << "zero back" << 0 << Column::BackLength;
    // Faults of the given end are reported at the last of the six stations, row 5, and in the
    // column of the given points.
    QTest::newRow("no end point") << "no end" << 5 << Column::Given;
    QTest::newRow("no orientation at the end") << "no K" << 5 << Column::Given;
    QTest::newRow("the end on the start") << "end on start" << 5 << Column::Given;
    QTest::newRow("a loop not closing") << "loop open" << 5 << Column::Station;
}

void TestTraverse::badInput() {
    QFETCH(QString, fault);
    QFETCH(int, row);
    QFETCH(Column, column);
    // Starts from a correct traverse with one fault added, so the refusal can come only from that
    // fault.
    traverse::Input in = inputOf({Kind::BothOriented,
                                  AngleSide::Left,
                                  {1000.00, 2000.00},
                                  {1890.11, 2402.55},
                                  Point{"P", 905.12, 2310.44, 0},
                                  Point{"K", 2120.70, 2150.33, 0},
                                  {87.9073, 242.6407, 153.9685, 181.9318, 228.9182, 276.3686},
                                  {204.038, 193.688, 215.057, 217.299, 200.712}});
    if (fault == "one side")
        in.stations.resize(2);
    else if (fault == "length")
        in.stations[1].length.reset();
    else if (fault == "angle")
        in.stations[2].angle.reset();
    else if (fault == "repeat")
        in.stations[3].name = "2";
    else if (fault == "zero")
        in.stations[2].length = 0.0;
    else if (fault == "zero back")
        in.stations[0].backLength = 0.0;
    else if (fault == "no end")
        in.end.reset();
    else if (fault == "no K")
        in.endOrientation.reset();
    else if (fault == "end on start")
        in.end = Point{"6", 1000.00, 2000.00, 0};
    else if (fault == "loop open") {
        // The kind is changed and the given end removed, so what remains wrong is the last
        // station, named 6 where a loop would return to 1.
        in.kind = Kind::Closed;
        in.end.reset();
    }
    // QFAIL does not throw a traverse::Error, so reaching it is not taken for the expected refusal
    // by the catch below.
    try {
        traverse::solve(in);
        QFAIL("accepted");
    } catch (const traverse::Error& e) {
        QCOMPARE(e.row(), row);
        QCOMPARE(e.column(), column);
        // The exact wording is left open; the test only asks for more than ten characters, so an
        // empty or token message fails.
        QVERIFY(std::string(e.what()).size() > 10);
    }
}

void TestTraverse::verdictMarksAnExcessButComputes() {
    traverse::Input in = inputOf({Kind::BothOriented,
                                  AngleSide::Left,
                                  {1000.00, 2000.00},
                                  {1890.11, 2402.55},
                                  Point{"P", 905.12, 2310.44, 0},
                                  Point{"K", 2120.70, 2150.33, 0},
                                  {87.9073, 242.6407, 153.9685, 181.9318, 228.9182, 276.3686},
                                  {204.038, 193.688, 215.057, 217.299, 200.712}});
    const traverse::Tolerance tolerance; // 2 × σ, mω 0.002 gon, ms 0.01 m
    // The limit is 2 · 0.002 · √6, about 0.0098 gon, and the misclosure of this traverse is 0.0019
    // in size, well inside it.
    const traverse::Verdict good = traverse::judge(in, traverse::solve(in), tolerance);
    // σOω = 0.002 · √6 gon for the six angles that share it.
    QVERIFY(std::fabs(good.angularLimit - 2 * 0.002 * std::sqrt(6.0)) <= 1e-12);
    QVERIFY(good.angularWithin && good.linearWithin);

    // The angles are left ones, so a larger angle lowers Oω by the same amount: −0.0018656 −
    // 0.0200 = −0.0218656, more than twice the limit.
    in.stations[2].angle = *in.stations[2].angle + 0.0200; // a slip of 2 cgon
    const traverse::Result bad = traverse::solve(in);
    const traverse::Verdict v = traverse::judge(in, bad, tolerance);
    QVERIFY(!v.angularWithin);
    QVERIFY(std::fabs(bad.angularMisclosure - (-0.0218656)) <= 0.00005);
    QCOMPARE(bad.lines.size(), std::size_t(6)); // still computed
    // The misclosure is distributed even when it is too large, so the end is still reached. That
    // agreement alone therefore says nothing about the quality of the measurement; the verdict
    // does.
    QVERIFY(std::fabs(bad.closingY - 1890.11) <= 1e-6);
}

// A straight traverse of n equal sides d, oriented at the start: the end's error along
// the line is √n · ms; across it, each angle at station j turns the remaining (n − j)
// sides, √(Σ k²) · d · mω = d · mω · √(n(n + 1)(2n + 1)/6). Connected at the end, that
// is the misclosure's standard deviation; left open, it is the last point's.
void TestTraverse::straightTraverseErrors() {
    // The formula gives 1 + 4 + 9 + 16 = 30 for the four sides, and √30 is the factor of the error
    // across the line.
    const int n = 4;
    const double d = 100, mw = 0.005, ms = 0.01; // across 43 mm, along 20 mm
    traverse::Input in;
    // The side of the angles is left at its default, because 200 gon is the same measured from the
    // left or the right.
    in.kind = Kind::Open;
    for (int i = 0; i <= n; ++i) {
        traverse::Station s;
        s.name = std::to_string(i + 1);
        s.angle = 200.0;
        if (i < n)
            s.length = d;
        in.stations.push_back(s);
    }
    in.start = {"1", 0, 0, 0};
    in.startOrientation = Point{"P", 0, -100, 0}; // behind the start, the traverse along +X
    const double along = std::sqrt(double(n)) * ms;
    // mω has to be in radians to turn a length into a shift: 100 · 0.005 · π/200 · √30 is about
    // 0.0430 m.
    const double across = d * mw * geodesy::kGonToRad * std::sqrt(n * (n + 1) * (2 * n + 1) / 6.0);
    // In this order: the multiple of σ that sets the limit, the mean error of an angle in gon, the
    // mean error of a length in metres.
    const traverse::Tolerance tolerance{2, mw, ms};

    const traverse::Result open = traverse::solve(in);
    const std::vector<traverse::PointAccuracy> acc = traverse::accuracy(in, open, tolerance);
    // Four points for five stations: the given start has no entry, and the free end has one
    // because nothing fixes it.
    QCOMPARE(acc.size(), std::size_t(n));
    const traverse::PointAccuracy& last = acc.back();
    // mXY is the root of the mean of the two squared axes: √((0.0200² + 0.0430²) / 2), about
    // 0.0335 m.
    QVERIFY2(std::fabs(last.mXY - std::sqrt((along * along + across * across) / 2)) <= 1e-9,
             qPrintable(QString::number(last.mXY, 'g', 12)));
    // a is the larger axis, and it lies across the line only because 43 mm exceeds 20 mm. With a
    // smaller mω the two would change places, and the bearing checked next would change too.
    QVERIFY(std::fabs(last.a - across) <= 1e-9 && std::fabs(last.b - along) <= 1e-9);
    QVERIFY(std::fabs(last.rot - 100) <= 1e-6); // the major axis across the line, along Y

    // The same input is used again, now with a given end. That end is exactly where the errorless
    // traverse arrives, so the misclosure is zero and only its standard deviation is tested.
    in.kind = Kind::Connected;
    in.end = Point{"5", 0, n * d, 0};
    const traverse::Verdict v = traverse::judge(in, traverse::solve(in), tolerance);
    QVERIFY(v.hasLinear && !v.hasAngular);
    // Both parts together, √(0.0200² + 0.0430²), about 0.0474 m. Unlike mXY it is not divided by
    // two.
    QVERIFY2(std::fabs(v.sigmaLinear - std::hypot(along, across)) <= 1e-7,
             qPrintable(QString::number(v.sigmaLinear, 'g', 12)));
}

// Observations all but errorless and a far orientation point: every new point inherits
// the start's mXY, the least squares carrying it through T·Qc·Tᵀ.
void TestTraverse::givenPointErrorCarriesOver() {
    // P is 10 000 km away, so a shift of the start by 0.010 m turns the bearing to it by only 1e-9
    // rad. Over the 612.783 m of the traverse that is about 6e-7 m, below the tolerance of the
    // test; a near P would add a rotation.
    traverse::Input in = inputOf({Kind::Open,
                                  AngleSide::Left,
                                  {1000.00, 2000.00},
                                  {},
                                  Point{"P", 1000.00, 2000.00 + 1e7, 0},
                                  std::nullopt,
                                  {150.0, 230.0, 170.0, kNone},
                                  {204.038, 193.688, 215.057}});
    in.start.meanError = 0.010;
    // Very small but not zero, since least squares weights observations by the inverse square of
    // their mean error.
    const traverse::Tolerance tiny{2, 1e-9, 1e-9};
    const std::vector<traverse::PointAccuracy> acc =
        traverse::accuracy(in, traverse::solve(in), tiny);
    // The three new stations; the start, whose error they inherit, is not among them.
    QCOMPARE(acc.size(), std::size_t(3));
    for (const traverse::PointAccuracy& p : acc)
        QVERIFY2(std::fabs(p.mXY - 0.010) <= 1e-6, qPrintable(QString::number(p.mXY, 'g', 10)));
}

// The both-oriented traverse of the table, mω 0.002 gon, ms 0.01 m: the covariances of
// its four new stations from an independent least squares (/usr/bin/python3: numeric
// Jacobians of the eleven observations, Gauss-Jordan inverse of N, the start's mXY
// through T·Qc·Tᵀ), to 0.1 mm.
void TestTraverse::leastSquaresOfAConnectedTraverse_data() {
    // The error of the start is the only thing that differs between the rows; the observations and
    // their mean errors stay the same.
    QTest::addColumn<double>("startError");
    QTest::addColumn<std::vector<double>>("mXY");
    QTest::addColumn<std::vector<double>>("qXY");
    QTest::newRow("given points errorless")
        << 0.0 << std::vector<double>{0.0070408, 0.0091553, 0.0090856, 0.0069959}
        << std::vector<double>{2.2652751e-05, 1.6399049e-05, 2.7299115e-05, 2.1088534e-05};
    // The start's error fades toward the given end: mXY of station 2 grows from 0.0070 to 0.0176
    // m, that of station 5 only from 0.0070 to 0.0080 m.
    QTest::newRow("the start with mXY 0.02 m")
        << 0.02 << std::vector<double>{0.0175806, 0.0169510, 0.0129106, 0.0079819}
        << std::vector<double>{4.6878082e-05, 7.6975927e-05, 5.9838609e-05, 3.0278804e-05};
}

void TestTraverse::leastSquaresOfAConnectedTraverse() {
    QFETCH(double, startError);
    QFETCH(std::vector<double>, mXY);
    QFETCH(std::vector<double>, qXY);
    traverse::Input in = inputOf({Kind::BothOriented,
                                  AngleSide::Left,
                                  {1000.00, 2000.00},
                                  {1890.11, 2402.55},
                                  Point{"P", 905.12, 2310.44, 0},
                                  Point{"K", 2120.70, 2150.33, 0},
                                  {87.9073, 242.6407, 153.9685, 181.9318, 228.9182, 276.3686},
                                  {204.038, 193.688, 215.057, 217.299, 200.712}});
    // Set after inputOf(), which gives the start no error of its own.
    in.start.meanError = startError;
    const std::vector<traverse::PointAccuracy> acc =
        traverse::accuracy(in, traverse::solve(in), {2, 0.002, 0.01});
    // Six stations less the two given ends. The entries follow the traverse, so index 0 is station
    // 2.
    QCOMPARE(acc.size(), std::size_t(4));
    for (std::size_t i = 0; i < 4; ++i) {
        // One unit of the last decimal in the table. qXY is a product of two lengths and far
        // smaller, so it has a limit of its own.
        QVERIFY2(std::fabs(acc[i].mXY - mXY[i]) <= 1e-7,
                 qPrintable(QString::number(acc[i].mXY, 'f', 7)));
        QVERIFY2(std::fabs(acc[i].qXY - qXY[i]) <= 1e-10,
                 qPrintable(QString::number(acc[i].qXY, 'e', 7)));
    }
}

void TestTraverse::formHasEveryStationAndTheChecks() {
    // The separator is shared by the whole program, and the expected texts below are written with
    // a comma.
    numtext::setDecimalSeparator(',');
    traverse::Input in = inputOf({Kind::BothOriented,
                                  AngleSide::Left,
                                  {1000.00, 2000.00},
                                  {1890.11, 2402.55},
                                  Point{"P", 905.12, 2310.44, 0},
                                  Point{"K", 2120.70, 2150.33, 0},
                                  {87.9073, 242.6407, 153.9685, 181.9318, 228.9182, 276.3686},
                                  {204.038, 193.688, 215.057, 217.299, 200.712}});
    const traverse::Tolerance tolerance;
    const traverse::Result r = traverse::solve(in);
    const traverse::Verdict v = traverse::judge(in, r, tolerance);
    // Numbers become text here, while the comma is in force, so the cells keep it after the
    // separator is set back.
    protocol::Document doc{"Protokol", protocol::traverseForm(in, r, v, tolerance, {})};
    const std::string text = protocol::toText(doc);
    // Set back before the first comparison, because a failing one returns at once and would leave
    // the comma to the tests that run later.
    numtext::setDecimalSeparator('.');
    const protocol::Table& form = doc.sections[1].blocks[0].table;
    // A row for each station even though the last has no side of its own, then one row of sums
    // that must be as wide as the header.
    QCOMPARE(form.rows.size(), std::size_t(6 + 1)); // six stations and the sums
    for (const auto& row : form.rows)
        QCOMPARE(row.size(), form.header.size());
    // Station 2: ω 242,6407, vω −0,0003 (−0,0018656 / 6), Y 1180,357, X 2095,408.
    QCOMPARE(form.rows[1][1], std::string("242,6407"));
    // Rows count from 0, so station 2 is row 1. The text is rounded to four decimals like an
    // angle; the unrounded correction is −0.00031 gon.
    QCOMPARE(form.rows[1][2], std::string("-0,0003"));
    QCOMPARE(form.rows[1][11], std::string("1180,357"));
    QCOMPARE(form.rows[1][12], std::string("2095,408"));
    QCOMPARE(form.rows.back()[5], std::string("1030,794")); // [s]
    QVERIFY(text.find("= Oω, súhlasí") != std::string::npos);
    QVERIFY(text.find("= OY, OX, súhlasí") != std::string::npos);
    QVERIFY(text.find("= dané súradnice 6, súhlasí") != std::string::npos);
    // This word would mark a misclosure over its limit, so its absence is the good verdict as the
    // form prints it.
    QVERIFY(text.find("nevyhovuje") == std::string::npos);
}

void TestTraverse::checkTellsSlipsFromConsequences_data() {
    // Cells are named by quantity and number. For angles and coordinates the number is the
    // station, for bearings, differences and their corrections the station where the side starts,
    // so dY.5 leads to Y.6.
    QTest::addColumn<QString>("slip");             // the cell the student got wrong, "" for none
    QTest::addColumn<double>("by");                // by how much
    QTest::addColumn<QStringList>("consequences"); // some of the cells that must follow
    QTest::addColumn<QStringList>("right");        // some that must stay right
    QTest::newRow("all right") << "" << 0.0 << QStringList{} << QStringList{"sigma.3", "Y.6"};
    // A bearing 1 cgon off turns every side after it: their bearings, coordinate
    // differences, the misclosures, all corrections and coordinates follow.
    QTest::newRow("a bearing") << "sigma.2" << 0.0100
                               << QStringList{"dY.2", "dX.2", "sigma.3", "dY.5", "OY",
                                              "Os",   "vY.1", "Y.3",     "X.5"}
                               // the end's coordinates come out right all the same
                               << QStringList{"sigma.1", "dY.1", "omega'.3", "Y.6", "X.6"};
    // An arithmetic slip in one ΔY: the misclosure and the corrections follow, and the
    // coordinates from that side on.
    QTest::newRow("a coordinate difference")
        << "dY.3" << 0.0500 << QStringList{"OY", "vY.1", "vY.5", "Y.4", "Y.2"}
        << QStringList{"dX.3", "OX", "vX.2", "X.4"};
    // The angular misclosure mistaken: every correction and adjusted angle follows.
    QTest::newRow("the angular misclosure")
        << "Oomega" << 0.0060 << QStringList{"vomega.1", "omega'.4", "sigma.1", "sigma.5"}
        << QStringList{};
}

void TestTraverse::checkTellsSlipsFromConsequences() {
    QFETCH(QString, slip);
    QFETCH(double, by);
    QFETCH(QStringList, consequences);
    QFETCH(QStringList, right);
    const traverse::Input in = inputOf({Kind::BothOriented,
                                        AngleSide::Left,
                                        {1000.00, 2000.00},
                                        {1890.11, 2402.55},
                                        Point{"P", 905.12, 2310.44, 0},
                                        Point{"K", 2120.70, 2150.33, 0},
                                        {87.9073, 242.6407, 153.9685, 181.9318, 228.9182, 276.3686},
                                        {204.038, 193.688, 215.057, 217.299, 200.712}});
    // The program's own solution without the slip. It is handed to the check together with the
    // typed cells, while the figures below are worked out separately from the observations.
    const traverse::Result r = traverse::solve(in);
    // The student computes the whole form by hand, rounding as the form does and going
    // on from the rounded values, with the slip where it is made.
    std::map<std::string, std::string> typed;
    // The rounded numbers the student goes on with. They are read by name, and a misspelt or not
    // yet written name would silently give 0, so the calls of put() have to follow the order of
    // the form.
    std::map<std::string, double> own;
    // Left angles take the misclosure with its own sign; right ones would need −1 here.
    const double sign = 1;
    // Adds the slip if this is the cell, rounds to four decimals for angles and three for lengths,
    // and stores the value as a number and as text. The slip comes before the rounding and is
    // large enough to survive it, and from then on everything computed from the cell carries it.
    auto put = [&](const std::string& id, double value, bool angle) {
        if (QString::fromStdString(id) == slip)
            value += by;
        value = std::round(value * (angle ? 1e4 : 1e3)) / (angle ? 1e4 : 1e3);
        own[id] = value;
        typed[id] = QString::number(value, 'f', angle ? 4 : 3).replace('.', ',').toStdString();
    };
    const double sAP = bearing(1000.00, 2000.00, 905.12, 2310.44);
    const double sBK = bearing(1890.11, 2402.55, 2120.70, 2150.33);
    double sum = 0;
    for (const traverse::Station& st : in.stations)
        sum += *st.angle;
    // The carried bearing runs through several turns: about 381.12 + 1171.74 + 1000 = 2552.85 gon,
    // which is six turns and 152.85. reducedGon leaves the small signed difference from the given
    // bearing.
    put("Oomega", reducedGon(sBK - (sAP + sum + 5 * 200)), true); // five sides turn half round
    // The bearing back to the point just left: P at the start, later the previous station. The
    // clockwise angle is added to it.
    double behind = sAP, sumDY = 0, sumDX = 0;
    for (int i = 0; i < 6; ++i) {
        const std::string k = std::to_string(i + 1);
        put("vomega." + k, sign * own["Oomega"] / 6, true);
        // Uses the correction as rounded, not Oω / 6 itself, so the rounding of one column is
        // passed on to the next as in work by hand.
        put("omega'." + k, *in.stations[std::size_t(i)].angle + own["vomega." + k], true);
        // Station 6 has an angle, which shares the misclosure, but no side, so there is no bearing
        // and no difference for it.
        if (i == 5)
            break;
        // At station 1 the sum 381.1169 + 87.9070 = 469.0239 passes the full turn and is written
        // as 69.0239.
        put("sigma." + k, gonInTurn(behind + own["omega'." + k]), true);
        // The next station looks back along the same side, in the opposite direction, hence half a
        // turn more.
        behind = gonInTurn(own["sigma." + k] + 200);
        const double s = *in.stations[std::size_t(i)].length;
        put("dY." + k, s * std::sin(own["sigma." + k] * geodesy::kGonToRad), false);
        put("dX." + k, s * std::cos(own["sigma." + k] * geodesy::kGonToRad), false);
        sumDY += own["dY." + k];
        sumDX += own["dX." + k];
    }
    // Taken from the student's own differences, slip included. The corrections spread just this
    // amount, so the coordinates still arrive at the given end, and Y.6 stays right after a wrong
    // bearing.
    put("OY", (1890.11 - 1000.00) - sumDY, false);
    put("OX", (2402.55 - 2000.00) - sumDX, false);
    put("Os", std::hypot(own["OY"], own["OX"]), false);
    double Y = 1000.00, X = 2000.00;
    for (int i = 0; i < 5; ++i) {
        const std::string k = std::to_string(i + 1), next = std::to_string(i + 2);
        // The share of the side in the whole length of 1030.794 m; for the first side 204.038 /
        // 1030.794, about 0.198. The five shares add up to 1.
        const double part = *in.stations[std::size_t(i)].length / 1030.794;
        put("vY." + k, own["OY"] * part, false);
        put("vX." + k, own["OX"] * part, false);
        put("Y." + next, Y + own["dY." + k] + own["vY." + k], false);
        put("X." + next, X + own["dX." + k] + own["vX." + k], false);
        // The rounded coordinates are carried on, so an error in one station moves the ones after
        // it.
        Y = own["Y." + next];
        X = own["X." + next];
    }
    const traversecheck::Result result = traversecheck::evaluate(in, r, typed);
    // Together with the next line this shows that the student filled in each cell the check asks
    // for, in a form it can read, decimal comma included.
    QCOMPARE(result.count(check::Status::Empty), 0);
    QCOMPARE(result.count(check::Status::Unreadable), 0);
    auto statusOf = [&](const QString& id) {
        for (const traversecheck::Cell& c : result.cells)
            if (QString::fromStdString(c.id) == id)
                return c.status;
        // A misspelt name in the table stops the program, so a cell that does not exist cannot
        // pass for a tested one. qFatal does not return, which is why the lambda needs no value
        // here.
        qFatal("no cell %s", qPrintable(id));
    };
    if (slip.isEmpty()) {
        // The values rounded at each step differ a little from the program's full precision, and
        // the check has to accept them as right.
        QCOMPARE(result.count(check::Status::Right), int(result.cells.size()));
        QCOMPARE(result.firstFault, -1);
    } else {
        // One slip must count as one mistake, however many cells it spoils, and firstFault is an
        // index into the cells that must lead to it.
        QCOMPARE(result.count(check::Status::Wrong), 1);
        QCOMPARE(QString::fromStdString(result.cells[std::size_t(result.firstFault)].id), slip);
    }
    for (const QString& id : consequences)
        QVERIFY2(statusOf(id) == check::Status::Consequence, qPrintable(id));
    for (const QString& id : right)
        QVERIFY2(statusOf(id) == check::Status::Right, qPrintable(id));
}

void TestTraverse::classDrawsTraversesWithinTheLimits_data() {
    // The two flags say at which end an orientation point is drawn. They have to suit the kind:
    // the both-oriented row sets both, the open one only the start.
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<bool>("atStart");
    QTest::addColumn<bool>("atEnd");
    QTest::addColumn<int>("sides");
    QTest::newRow("both oriented, 10 sides") << Kind::BothOriented << true << true << 10;
    QTest::newRow("connected at the end") << Kind::Connected << false << true << 5;
    QTest::newRow("connected, not oriented") << Kind::Connected << false << false << 4;
    QTest::newRow("closed") << Kind::Closed << true << false << 7;
    QTest::newRow("open") << Kind::Open << true << false << 3;
}

void TestTraverse::classDrawsTraversesWithinTheLimits() {
    QFETCH(Kind, kind);
    QFETCH(bool, atStart);
    QFETCH(bool, atEnd);
    QFETCH(int, sides);
    traverseclass::Settings settings;
    settings.kind = kind;
    settings.orientedAtStart = atStart;
    settings.orientedAtEnd = atEnd;
    settings.sides = sides;
    settings.side = AngleSide::Right;
    // Two generators with the same seed must draw the same exercise, so that a class can be drawn
    // again from its number. The second length is compared as a sample.
    rng::Generator first(7), again(7);
    const traverseclass::Drawn d = traverseclass::draw(first, settings);
    const traverseclass::Drawn same = traverseclass::draw(again, settings);
    QCOMPARE(d.input.stations.size(), std::size_t(sides + 1));
    QCOMPARE(*d.input.stations[1].length, *same.input.stations[1].length);
    const traverse::Result r = traverse::solve(d.input);
    // Judged by the mean errors the exercise was drawn with and the double of σ, so the limits fit
    // the errors put into the observations.
    const traverse::Verdict v =
        traverse::judge(d.input, r, {2, settings.angleError, settings.lengthError});
    // Required of the open traverse too, so where there is no check the verdict has to read as
    // within the limit.
    QVERIFY(v.angularWithin && v.linearWithin);
    QCOMPARE(v.hasLinear, kind != Kind::Open);
    // The computation finds the true stations again, within what the errors allow.
    for (std::size_t i = 0; i < d.truth.size(); ++i)
        QVERIFY2(std::hypot(r.lines[i].Y - d.truth[i].Y, r.lines[i].X - d.truth[i].X) < 0.05,
                 qPrintable(QString::number(i)));
    // The true stations, not the computed ones, have to lie inside the range set for the
    // coordinates, its borders included.
    for (const traverse::Point& p : d.truth)
        QVERIFY(p.Y >= settings.Y.min && p.Y <= settings.Y.max && p.X >= settings.X.min &&
                p.X <= settings.X.max);
}

void TestTraverse::theTaskReadsItsTable_data() {
    // A column key and a station number with a space between them, taken apart in the test; empty
    // for the table as it is.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("message"); // a part of the failure's message, "" for none
    QTest::addColumn<QString>("focus");   // the cell the explanation puts the cursor in
    QTest::newRow("as typed") << QString() << QString() << QString();
    // The focus is table, row and column. Row 1 holds P, so station 3 is in row 4.
    QTest::newRow("an angle left out") << "uhol 3"
                                       << "Chýba uhol na bode 3"
                                       << "TabulkaTahu:4:uhol";
    // Only X is blank, yet the message speaks of both coordinates and the cursor goes to Y, the
    // first of the pair.
    QTest::newRow("the end's X left out") << "X 6"
                                          << "Chýbajú súradnice Y a X konca ťahu"
                                          << "TabulkaTahu:7:Y";
    // Station 4 is renamed 2, and the repetition is reported at its second appearance, in row 5.
    QTest::newRow("a station twice") << "cislo 4"
                                     << "Bod 2 je v ťahu dvakrát"
                                     << "TabulkaTahu:5:cislo";
}

// The both-oriented traverse of the table above typed in the task's table, rows P, 1 … 6,
// K, through the Compute command as the window and the batch tool run it.
void TestTraverse::theTaskReadsItsTable() {
    QFETCH(QString, change);
    QFETCH(QString, message);
    QFETCH(QString, focus);
    const tasks::Task& task = tasks::task(9);
    // The focus texts of the table above begin with this name, so a renamed table is noticed here
    // first.
    QCOMPARE(QString(task.table.objectName), QString("TabulkaTahu"));
    exercise::Exercise e;
    e.task = 9;
    e.accuracy = true;
    const std::vector<double> angles{87.9073, 242.6407, 153.9685, 181.9318, 228.9182, 276.3686};
    const std::vector<double> lengths{204.038, 193.688, 215.057, 217.299, 200.712};
    // Writes one cell under the name the task gives it. The column found is dereferenced at once,
    // so the key has to exist in the table.
    auto set = [&](int row, const char* key, const std::string& text) {
        e.texts[tasks::cellField(task.table, row, *tasks::column(task.table, key))] = text;
    };
    e.texts[tasks::rowCountField(task.table)] = "8";
    // Creates the cells a user could type in, blank, before any value is set; run later it would
    // wipe the values. Computed columns are left out because they are not input.
    for (int r = 1; r <= 8; ++r)
        for (const tasks::Column& c : task.table.columns)
            if (c.kind != tasks::ColumnKind::Computed)
                set(r, c.key, "");
    set(1, "cislo", "P");
    set(1, "Y", "905.12");
    set(1, "X", "2310.44");
    // Station i + 1 stands in row i + 2, below the row of P. Rows count from 1 here, the vectors
    // from 0.
    for (int i = 0; i < 6; ++i) {
        set(i + 2, "cislo", std::to_string(i + 1));
        set(i + 2, "uhol", QString::number(angles[std::size_t(i)], 'f', 4).toStdString());
        // The sixth station ends the traverse, so its length stays blank.
        if (i < 5)
            set(i + 2, "dlzka", QString::number(lengths[std::size_t(i)], 'f', 3).toStdString());
    }
    set(2, "Y", "1000.00");
    set(2, "X", "2000.00");
    set(7, "Y", "1890.11");
    set(7, "X", "2402.55");
    set(8, "cislo", "K");
    set(8, "Y", "2120.70");
    set(8, "X", "2150.33");
    // Done last, so the change falls on a complete and correct table. A station number is replaced
    // by 2, which station 2 already has; in another column the cell is emptied.
    if (!change.isEmpty()) {
        const QStringList what = change.split(' ');
        const int station = what[1].toInt();
        set(station + 1, qPrintable(what[0]), what[0] == "cislo" ? "2" : "");
    }
    const exercise::Computed c = exercise::compute(e);
    if (!message.isEmpty()) {
        QVERIFY(!c.outcome.ok());
        QVERIFY2(c.outcome.messages.back().text.find(message.toStdString()) != std::string::npos,
                 c.outcome.messages.back().text.c_str());
        // The explanation needs the computed state besides the message to find the cell; it holds
        // only a pointer, and c stays alive for the whole test.
        explain::Situation situation;
        situation.state = &c.state;
        QCOMPARE(
            QString::fromStdString(explain::explain(c.outcome.messages.back(), situation).focus),
            focus);
        // A refused table has no results, so the comparisons below apply only to the row without a
        // change.
        return;
    }
    QVERIFY2(c.outcome.ok(),
             c.outcome.messages.empty() ? "" : c.outcome.messages.back().text.c_str());
    // The angular misclosure, with the same value and limit as in the solver's own table; the next
    // line is the linear one.
    QVERIFY(std::fabs(c.state.val1 - (-0.0018656)) <= 0.00005);
    QVERIFY(std::fabs(c.state.val2 - 0.0016654) <= 0.0005);
    // The state's rows count from 0 with P as row 0, so row 2 is station 2.
    QVERIFY(std::fabs(c.state.rows[2][kTravAdjustedY] - 1180.3573) <= 0.0005);
    // NaN marks a result that does not exist, here because no side of the traverse starts at P.
    QVERIFY(std::isnan(c.state.rows[0][kTravSigma])); // the orientation point's row
    // The plan: the eight points, the five sides solid, the two orientation lines dashed.
    plan::Plan plan;
    QCOMPARE(plan.refresh(c.state, {}, 538, 348), plan::Figure::Scaled);
    plan::DisplayList list;
    plan.displayList(list);
    // P, the six stations and K make eight labels, and five sides with two orientation lines make
    // seven lines.
    QCOMPARE(list.labels.size(), std::size_t(8));
    QCOMPARE(list.lines.size(), std::size_t(7));
    // The order in the list follows the traverse: the line to P first, then the sides, the line to
    // K last.
    QVERIFY(list.lines.front().style == tasks::LineStyle::Dash &&
            list.lines.back().style == tasks::LineStyle::Dash);
    QVERIFY(list.lines[1].style == tasks::LineStyle::Solid);
    const plan::Ground ground = plan.ground();
    QVERIFY(std::fabs(ground.points[2].y - 1180.3573) <= 0.0005); // at its adjusted place
    // The check of the program's own form finds nothing wrong; a bearing off by 1 cgon
    // is the fault and the coordinates after it its consequences.
    std::map<std::string, std::string> student;
    // The expected values are written out as a student would type them and fed back, so a value
    // that did not survive its own rounding would show as a fault.
    for (const check::Row& row : check::rowsOf(c.state, c.outcome, e))
        student[row.id] = check::valueText(row, row.expected);
    QCOMPARE(check::evaluate(c.state, c.outcome, e, student).firstFault, -1);
    student["sigma.2"] = check::valueText({}, 111.6743 + 0.01);
    const check::Result slip = check::evaluate(c.state, c.outcome, e, student);
    // Checked before it is used as an index, since −1 stands for no fault.
    QVERIFY(slip.firstFault >= 0);
    QCOMPARE(slip.rows[std::size_t(slip.firstFault)].id, std::string("sigma.2"));
}

QTEST_APPLESS_MAIN(TestTraverse)
#include "tst_traverse.moc"
