// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/fromcoordinates.h"
#include "core/translate.h"

#include <cmath>
#include <string>

#include "geodesy/angles.h"

using fpu::Real;
using steps::Id;
using steps::Values;
using trace::Kind;

namespace {

using geodesy::kRadToGon;

// ---- The inverse problem -------------------------------------------------------------

const steps::Solution& inverseSolution() {
    // Built on the first call and shared afterwards. Both steps read only the input coordinates,
    // so their lists of needed steps are empty.
    static const steps::Solution s{
        {{Id::sigma12,
          Kind::Angle,
          {},
          [](const Values& v) { return geodesy::bearing(v.s.Y1, v.s.X1, v.s.Y2, v.s.X2); },
          "σ12",
          i18n::translate(
              "fromcoordinates",
              "smerník z bodu 1 na bod 2: arctg ((Y2 − Y1) / (X2 − X1)) v kvadrante znamienok")},
         {Id::s12,
          Kind::Length,
          {},
          [](const Values& v) { return geodesy::distance(v.s.Y1, v.s.X1, v.s.Y2, v.s.X2); },
          "s12",
          i18n::translate("fromcoordinates", "dĺžka 1–2: √((Y2 − Y1)² + (X2 − X1)²)")}},
        {},
        nullptr};
    return s;
}

// ---- The polygon -----------------------------------------------------------------------

std::size_t count(const TaskState& s) { return s.rows.size(); }
// The index wraps, so row i + 1 of the last row is the first row and the polygon closes itself.
// There must be at least one row, or the remainder divides by zero.
double Yof(const TaskState& s, std::size_t i) { return s.rows[i % count(s)][kPolyY]; }
double Xof(const TaskState& s, std::size_t i) { return s.rows[i % count(s)][kPolyX]; }
/// The row before i, cyclically.
std::size_t before(const TaskState& s, std::size_t i) { return (i + count(s) - 1) % count(s); }

// Twice the signed area; the sign follows the direction in which the corners are listed. The (Y,
// X) corners (0, 0), (4, 0), (0, 3) give 3 · (0 − 4) = −12, and the reverse order gives +12.
Real twiceFirst(const Values& v) {
    Real sum = 0.0;
    for (std::size_t i = 0; i < count(v.s); ++i)
        sum = sum + Real(Xof(v.s, i)) * (Real(Yof(v.s, i + 1)) - Yof(v.s, before(v.s, i)));
    return sum;
}
// The same signed quantity from other products: the triangle above gives 4 · (0 − 3) = −12 again.
// That makes the difference of the two a check on the arithmetic.
Real twiceSecond(const Values& v) {
    Real sum = 0.0;
    for (std::size_t i = 0; i < count(v.s); ++i)
        sum = sum + Real(Yof(v.s, i)) * (Real(Xof(v.s, before(v.s, i))) - Xof(v.s, i + 1));
    return sum;
}

// P1 and P2 keep their sign, so ΔP compares like with like; only P drops it, and the order of the
// corners doesn't matter there. For the triangle above P1 = P2 = −6, ΔP = 0 and P = |−12| / 2 = 6.
const steps::Solution& areaSolution() {
    static const steps::Solution s{
        {{Id::P1,
          Kind::Area,
          {},
          [](const Values& v) { return twiceFirst(v) / 2.0; },
          "P1",
          i18n::translate("fromcoordinates",
                          "výmera podľa prvého Gaussovho vzorca: ½ Σ Xi (Yi+1 − Yi−1)")},
         {Id::P2,
          Kind::Area,
          {},
          [](const Values& v) { return twiceSecond(v) / 2.0; },
          "P2",
          i18n::translate("fromcoordinates",
                          "výmera podľa druhého Gaussovho vzorca: ½ Σ Yi (Xi−1 − Xi+1)")},
         {Id::dP,
          Kind::Area,
          {Id::P1, Id::P2},
          [](const Values& v) { return v[Id::P1] - v[Id::P2]; },
          "ΔP",
          i18n::translate("fromcoordinates",
                          "rozdiel oboch vzorcov: P1 − P2 (kontrola, len zaokrúhlenie)")},
         {Id::P,
          Kind::Area,
          {Id::P1, Id::P2},
          [](const Values& v) { return fpu::fabs(v[Id::P1] + v[Id::P2]) / 2.0; },
          "P",
          i18n::translate("fromcoordinates", "výmera: |P1 + P2| / 2")},
         {Id::O,
          Kind::Length,
          {},
          [](const Values& v) {
              // The wrapped index makes the last term the closing side, from the last row back to
              // the first.
              Real sum = 0.0;
              for (std::size_t i = 0; i < count(v.s); ++i)
                  sum = sum + geodesy::distance(Real(Yof(v.s, i)), Real(Xof(v.s, i)),
                                                Real(Yof(v.s, i + 1)), Real(Xof(v.s, i + 1)));
              return sum;
          },
          "O",
          i18n::translate("fromcoordinates", "obvod: súčet dĺžok strán")}},
        {},
        nullptr};
    return s;
}

// Messages count rows from 1, the code from 0.
std::string rowText(std::size_t i) { return std::to_string(i + 1); }

/// (b − a) × (c − a) in (Y, X): its sign tells the side of the line a–b that c is on.
double turn(double ay, double ax, double by, double bx, double cy, double cx) {
    // With a = (0, 0) and b = (1, 0), c = (0, 1) gives 1 and c = (0, −1) gives −1; zero means the
    // three are on one line.
    return (by - ay) * (cx - ax) - (bx - ax) * (cy - ay);
}

/// Whether c, known to be on the line through a and b, lies within the segment a–b.
bool within(double ay, double ax, double by, double bx, double cy, double cx) {
    // This only tests the box around a and b, which is enough because c is already known to be on
    // their line. The ends count as inside.
    return std::fmin(ay, by) <= cy && cy <= std::fmax(ay, by) && std::fmin(ax, bx) <= cx &&
           cx <= std::fmax(ax, bx);
}

/// Whether the sides i → i+1 and j → j+1 meet (cross, touch or overlap).
bool meet(const TaskState& s, std::size_t i, std::size_t j) {
    const double ay = Yof(s, i), ax = Xof(s, i), by = Yof(s, i + 1), bx = Xof(s, i + 1);
    const double cy = Yof(s, j), cx = Xof(s, j), dy = Yof(s, j + 1), dx = Xof(s, j + 1);
    const double d1 = turn(ay, ax, by, bx, cy, cx), d2 = turn(ay, ax, by, bx, dy, dx);
    const double d3 = turn(cy, cx, dy, dx, ay, ax), d4 = turn(cy, cx, dy, dx, by, bx);
    // A true crossing: the ends of each side lie strictly on opposite sides of the other. A zero
    // is left to the tests below.
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // A zero puts an end on the other side's line, and within() tells whether it is on the side
    // itself. This catches a corner touching a side and sides overlapping on one line, while sides
    // on one line but apart do not meet.
    return (d1 == 0 && within(ay, ax, by, bx, cy, cx)) ||
           (d2 == 0 && within(ay, ax, by, bx, dy, dx)) ||
           (d3 == 0 && within(cy, cx, dy, dx, ay, ax)) ||
           (d4 == 0 && within(cy, cx, dy, dx, by, bx));
}

/// Refuses a polygon that has no area: fewer than three points, a point twice, sides
/// that meet elsewhere than at their common corner, or a side that turns back along the
/// one before.
void checkPolygon(const TaskState& s) {
    const std::size_t n = count(s);
    // This comes first because the wrapped index needs a row, and the checks below need three
    // corners to form sides.
    if (n < 3)
        throw PolygonError(
            i18n::translate("fromcoordinates", "Výmeru nemožno vypočítať: polygón má ") +
            std::to_string(n) +
            (n == 1 ? i18n::translate("fromcoordinates", " bod")
                    : i18n::translate("fromcoordinates", " body")) +
            i18n::translate("fromcoordinates", ", potrebuje aspoň tri"));
    // Coordinates are compared exactly. Once this passes, no side has zero length, so a zero
    // turn() below speaks of direction and not of coincident corners.
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = i + 1; j < n; ++j)
            if (Yof(s, i) == Yof(s, j) && Xof(s, i) == Xof(s, j))
                throw PolygonError(i18n::translate("fromcoordinates",
                                                   "Výmeru nemožno vypočítať: body v riadkoch ") +
                                   rowText(i) + " a " + rowText(j) +
                                   i18n::translate("fromcoordinates", " majú rovnaké súradnice"));
    for (std::size_t i = 0; i < n; ++i) {
        // The corner i+1: the next side may not turn back along this one.
        const double ay = Yof(s, i), ax = Xof(s, i), by = Yof(s, i + 1), bx = Xof(s, i + 1);
        const double cy = Yof(s, i + 2), cx = Xof(s, i + 2);
        // Zero turn with a negative scalar product means the next side runs back. From (0, 0) to
        // (0, 10), going on to (0, 4) gives 10 · (−6) = −60 and is refused; going on to (0, 15)
        // gives 50, a straight corner, which is allowed.
        if (turn(ay, ax, by, bx, cy, cx) == 0 && (by - ay) * (cy - by) + (bx - ax) * (cx - bx) < 0)
            throw PolygonError(
                i18n::translate("fromcoordinates", "Výmeru nemožno vypočítať: strana ") +
                rowText((i + 1) % n) + "–" + rowText((i + 2) % n) +
                i18n::translate("fromcoordinates", " sa vracia po strane ") + rowText(i) + "–" +
                rowText((i + 1) % n));
        // Side i + 1 shares a corner with side i and would always meet it, so j starts at i + 2.
        // Each remaining pair is tested once.
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1)
                continue; // the last side ends where the first begins
            if (meet(s, i, j))
                throw PolygonError(
                    i18n::translate("fromcoordinates", "Výmeru nemožno vypočítať: strany ") +
                    rowText(i) + "–" + rowText((i + 1) % n) + " a " + rowText(j) + "–" +
                    rowText((j + 1) % n) +
                    i18n::translate("fromcoordinates", " sa pretínajú alebo dotýkajú"));
        }
    }
}

} // namespace

namespace solutions {
// These hand out the same objects that solveInverse and solveArea run, so the steps a caller sees
// are those computed.
const steps::Solution& inverse() { return inverseSolution(); }
const steps::Solution& area() { return areaSolution(); }
} // namespace solutions

void solveInverse(TaskState& s, trace::Record* trace) {
    const steps::Computed c = steps::run(inverseSolution(), s, trace);
    // The results are stored only after the run has returned; coincident points raise in the
    // bearing step and leave both values as they were.
    s.val1 = c[Id::sigma12];
    s.val2 = c[Id::s12];
}

void solveArea(TaskState& s, trace::Record* trace) {
    checkPolygon(s);
    const steps::Computed c = steps::run(areaSolution(), s, trace);
    // The shape checks do not look at the computed area, so a result that is not above zero is
    // refused here, before any result is stored.
    if (!(c[Id::P] > 0))
        throw PolygonError(
            i18n::translate("fromcoordinates", "Výmeru nemožno vypočítať: polygón nemá plochu"));
    s.val1 = c[Id::P];
    s.val2 = c[Id::O];
    // The two differences are the brackets of the Gauss formulas: Σ X · kPolyDY is twice P1 and Σ
    // Y · kPolyDX is twice P2. The loop reads only the coordinate columns, so filling one row does
    // not disturb the next. The last row's side is the closing one.
    for (std::size_t i = 0; i < count(s); ++i) {
        std::vector<double>& row = s.rows[i];
        row[kPolyDY] = Yof(s, i + 1) - Yof(s, before(s, i));
        row[kPolyDX] = Xof(s, before(s, i)) - Xof(s, i + 1);
        row[kPolySide] = ::distance(Yof(s, i), Xof(s, i), Yof(s, i + 1), Xof(s, i + 1));
    }
}

// The two point errors combine as a root of squares; divided by the length they are an angle in
// radians, then turned into gons. Errors of 0.03 and 0.04 at a length of 100 give 0.05 / 100 ·
// 63.66 ≈ 0.032 gon. The points must differ, or the length divides by zero.
double inverseBearingError(const TaskState& s) {
    const double d = ::distance(s.Y1, s.X1, s.Y2, s.X2);
    return std::sqrt(s.mXY1 * s.mXY1 + s.mXY2 * s.mXY2) / d * kRadToGon;
}

// Unlike the bearing's error, this does not depend on the length: 0.03 and 0.04 give 0.05 at any
// distance.
double inverseDistanceError(const TaskState& s) {
    return std::sqrt(s.mXY1 * s.mXY1 + s.mXY2 * s.mXY2);
}

// Moving corner i changes the area by half the difference of its neighbours' coordinates, so each
// corner adds m² times the squared distance between its neighbours. The sign of dx is lost in the
// square. With m = 0.01 at each corner of the triangle (0, 0), (4, 0), (0, 3), the squares 25, 9
// and 16 make 50, and the error is 0.01 · √50 / 2 ≈ 0.035.
double areaError(const TaskState& s) {
    double sum = 0;
    for (std::size_t i = 0; i < count(s); ++i) {
        const double m = s.rows[i][kPolyMXY];
        const double dy = Yof(s, i + 1) - Yof(s, before(s, i));
        const double dx = Xof(s, i + 1) - Xof(s, before(s, i));
        sum += m * m * (dy * dy + dx * dx);
    }
    return std::sqrt(sum) / 2.0;
}
