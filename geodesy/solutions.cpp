// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/solutions.h"
#include "core/translate.h"

#include <cmath>
#include <limits>

#include "geodesy/angles.h"

using fpu::Real;
using geodesy::cosGon;
using geodesy::sinGon;
using geodesy::tanGon;
using steps::Id;
using steps::Step;
using steps::Values;
using trace::Kind;

namespace {

// A value below zero is brought up by one turn.
Real reduced(Real x) { return x < 0.0 ? x + 400.0 : x; }

// Formed as the reciprocal of the tangent, so an angle whose tangent is exactly 0 divides by zero
// here, in the first four steps of Hansen's solution, before any point is computed.
Real cotGon(Real g) { return 1.0 / tanGon(g); }

/// Circles about two points at the distance s that touch, within the rounding of the
/// typed values: the touching point, at x from point 1 along the line toward point 2,
/// or nothing. The gap between the circles, d1 + d2 − s outside or s − |d1 − d2|
/// inside, is compared with 4ε (ε = 2⁻⁵², four units in the last place) times the sum
/// of the magnitudes of the coordinates, the distances and s: a bound on what rounding
/// the typed decimals, forming s and forming the gap can leave of a zero gap. Zero or
/// negative distances and coincident points are left to the general formulas and their
/// faults.
bool touchingCircles(double Y1, double X1, double d1, double Y2, double X2, double d2, Real s,
                     Real& x) {
    // The condition is a negated conjunction, so a NaN distance also returns false. Wherever the
    // function returns false, x is left as the caller had it and must not be read.
    if (!(d1 > 0.0 && d2 > 0.0 && s > 0.0))
        return false;
    // With point 1 at the origin, point 2 at X = 10, d1 = 6 and d2 = 4, the sum is 10 + 6 + 4 + 10
    // = 30 and the tolerance about 2.7e-14. Large coordinates widen it in proportion, because
    // their rounding passes into s.
    const Real magnitude =
        fpu::fabs(Y1) + fpu::fabs(X1) + fpu::fabs(Y2) + fpu::fabs(X2) + d1 + d2 + s;
    const Real tolerance = 4.0 * std::numeric_limits<double>::epsilon() * magnitude;
    // Copies of type Real, so that the sum and the difference below are done in Real arithmetic;
    // with d1 and d2 themselves they would be plain double operations.
    const Real D1 = d1, D2 = d2;
    // For d1 = 6, d2 = 4, s = 10 the gap is 0 and x = 6, which leaves 4 to point 2.
    if (fpu::fabs(D1 + D2 - s) <= tolerance) { // outside each other, between the points
        x = D1;
        return true;
    }
    if (fpu::fabs(s - fpu::fabs(D1 - D2)) <= tolerance) { // one inside the other
        // The sign tells which circle holds the other. For d1 = 10, d2 = 4, s = 6 the point is at
        // x = 10, 4 past point 2. For d1 = 4, d2 = 10, s = 6 it is at x = −4, which is 10 from
        // point 2.
        x = d1 > d2 ? D1 : -D1;                           // beyond point 2, or behind point 1
        return true;
    }
    return false;
}

// ---- The given points ------------------------------------------------------------------

template <int P> Real Y(const Values& v) {
    // The point number is a template argument from 1 to 3 that picks a member pointer. The double
    // is returned as a Real, so differences of these coordinates are Real arithmetic without a
    // cast at the place of use.
    const double TaskState::*const ys[] = {&TaskState::Y1, &TaskState::Y2, &TaskState::Y3};
    return v.s.*ys[P - 1];
}
template <int P> Real X(const Values& v) {
    const double TaskState::*const xs[] = {&TaskState::X1, &TaskState::X2, &TaskState::X3};
    return v.s.*xs[P - 1];
}
// The bearing runs from A to B, so swapping the arguments turns it by 200 gon. Being a template
// over the point numbers, an instance such as bearingOf<1, 2> can stand directly as a step's
// formula.
template <int A, int B> Real bearingOf(const Values& v) {
    return geodesy::bearing(Y<A>(v), X<A>(v), Y<B>(v), X<B>(v));
}
template <int A, int B> Real distanceOf(const Values& v) {
    return geodesy::distance(Y<A>(v), X<A>(v), Y<B>(v), X<B>(v));
}

// ---- The intersection of two rays --------------------------------------------------------

/// The rays from points A and B at the bearings of steps First and Second: tangents, k
/// and point 4 (X, then Y).
template <int A, int B, Id First, Id Second> std::vector<Step> rays() {
    // Each step gives its key, the kind of its value, the keys its formula reads, the formula, the
    // label and a description; the last two steps also name the task state member that takes the
    // result. First and Second are template arguments, so the lambdas use them without a capture.
    // The bearings must already have values under those keys, either from earlier steps or handed
    // to the run.
    return {
        {Id::t1,
         Kind::Number,
         {First},
         [](const Values& v) { return tanGon(v[First]); },
         i18n::translate("solutions", "tg σ1"),
         i18n::translate("solutions", "tangens smerníka z bodu 1")},
        {Id::t2,
         Kind::Number,
         {Second},
         [](const Values& v) { return tanGon(v[Second]); },
         i18n::translate("solutions", "tg σ2"),
         i18n::translate("solutions", "tangens smerníka z bodu 2")},
        {Id::k,
         Kind::Coordinate,
         {Id::t1, Id::t2},
         [](const Values& v) {
             // k is the X increment from point A to the intersection, found by equating Y on both
             // lines: YA + t1·k = YB + t2·(XA + k − XB). With A at the origin, B at Y = 10, X = 0,
             // t1 = 1 and t2 = −1, it is k = (−10 − 0) / (−2) = 5, so X4 = 5 and Y4 = 0 + 1·5 = 5.
             const Real t1 = v[Id::t1], t2 = v[Id::t2];
             return ((Y<A>(v) - Y<B>(v)) - (X<A>(v) - X<B>(v)) * t2) / (t2 - t1);
         },
         "k",
         i18n::translate("solutions",
                         "prírastok X od bodu 1: ((Y1 − Y2) − (X1 − X2)·tg σ2) / (tg σ2 − tg σ1)")},
        {Id::X4,
         Kind::Coordinate,
         {Id::k},
         [](const Values& v) { return X<A>(v) + v[Id::k]; },
         "X4",
         "",
         &TaskState::X4},
        {Id::Y4,
         Kind::Coordinate,
         {Id::t1, Id::k},
         [](const Values& v) { return Y<A>(v) + v[Id::t1] * v[Id::k]; },
         "Y4",
         "",
         &TaskState::Y4},
    };
}

// No step here computes sigma1 or sigma2, so a run must be given both as starting values, as
// intersectBearings does. Like the other solutions it is a function-local static, built on the
// first call and then shared by reference.
const steps::Solution& raysSolution() {
    static const steps::Solution s{rays<1, 2, Id::sigma1, Id::sigma2>(), {}, nullptr};
    return s;
}

// ---- The six solutions -------------------------------------------------------------------

const steps::Solution& polar() {
    // The bearing is counted from the X axis toward Y, hence the sine for Y and the cosine for X.
    // The sum σ12 + obs3 may pass a full turn and is normalized first: 350 + 100 gives σ14 = 50.
    static const steps::Solution s{
        {{Id::sigma12,
          Kind::Angle,
          {},
          bearingOf<1, 2>,
          "σ12",
          i18n::translate("solutions", "smerník z bodu 1 na bod 2")},
         {Id::sigma14,
          Kind::Angle,
          {Id::sigma12},
          [](const Values& v) { return geodesy::normalizeGon(v[Id::sigma12] + v.s.obs3); },
          "σ14",
          i18n::translate("solutions", "smerník z bodu 1 na nový bod: σ12 + uhol")},
         {Id::Y4,
          Kind::Coordinate,
          {Id::sigma14},
          [](const Values& v) { return Real(v.s.Y1) + Real(v.s.obs1) * sinGon(v[Id::sigma14]); },
          "Y4",
          "",
          &TaskState::Y4},
         {Id::X4,
          Kind::Coordinate,
          {Id::sigma14},
          [](const Values& v) { return Real(v.s.X1) + Real(v.s.obs1) * cosGon(v[Id::sigma14]); },
          "X4",
          "",
          &TaskState::X4}},
        {},
        nullptr};
    return s;
}

const steps::Solution& bearings() {
    // The typed bearings are normalized under the keys that the ray steps then read. The tangents
    // would be the same without it, but the recorded σ1 and σ2 are the reduced values. The ray
    // steps form the sole branch, so there is no selector.
    static const steps::Solution s{
        {{Id::sigma1,
          Kind::Angle,
          {},
          [](const Values& v) { return geodesy::normalizeGon(v.s.obs3); },
          "σ1",
          i18n::translate("solutions", "smerník 1, zredukovaný do <0, 400)")},
         {Id::sigma2,
          Kind::Angle,
          {},
          [](const Values& v) { return geodesy::normalizeGon(v.s.obs4); },
          "σ2",
          i18n::translate("solutions", "smerník 2, zredukovaný do <0, 400)")}},
        {rays<1, 2, Id::sigma1, Id::sigma2>()},
        nullptr};
    return s;
}

const steps::Solution& angles() {
    static const steps::Solution s{
        {{Id::sigma21,
          Kind::Angle,
          {},
          bearingOf<2, 1>,
          "σ21",
          i18n::translate("solutions", "smerník z bodu 2 na bod 1")},
         {Id::sigma24,
          Kind::Angle,
          {Id::sigma21},
          [](const Values& v) { return geodesy::normalizeGon(v[Id::sigma21] + v.s.obs4); },
          "σ24",
          i18n::translate("solutions", "smerník z bodu 2 na nový bod: σ21 + uhol 2")},
         {Id::sigma12,
          Kind::Angle,
          {},
          bearingOf<1, 2>,
          "σ12",
          i18n::translate("solutions", "smerník z bodu 1 na bod 2")},
         {Id::sigma14,
          Kind::Angle,
          {Id::sigma12},
          [](const Values& v) { return geodesy::normalizeGon(v[Id::sigma12] + v.s.obs3); },
          "σ14",
          i18n::translate("solutions", "smerník z bodu 1 na nový bod: σ12 + uhol 1")}},
        {rays<1, 2, Id::sigma14, Id::sigma24>()},
        nullptr};
    return s;
}

/// The point where two circles touch, at x14 from point 1 along the line 1–2.
Real touching(const Values& v) {
    // Serves both as the formula of step x14 and as the test in the branch selector of
    // distances(), so the two cannot disagree. NaN stands for circles that do not touch. s12 must
    // have been computed before either use.
    Real along;
    if (!touchingCircles(v.s.Y1, v.s.X1, v.s.obs1, v.s.Y2, v.s.X2, v.s.obs2, v[Id::s12], along))
        return std::numeric_limits<double>::quiet_NaN();
    return along;
}

const steps::Solution& distances() {
    // s12 is computed ahead of the branches because the selector at the end needs it. The selector
    // returns 0, the touching branch, when touching() gives a number and 1, the cosine rule
    // branch, when it gives NaN; the order of the two branches must match these indices.
    static const steps::Solution s{
        {{Id::s12,
          Kind::Length,
          {},
          distanceOf<1, 2>,
          "s12",
          i18n::translate("solutions", "dĺžka 1–2")}},
        {// Circles that touch: both angles of the triangle are 0 or 200 and both lines
         // below would be the base line; the one common point lies on it.
         {{Id::x14, Kind::Coordinate, {Id::s12}, touching, "x14", ""},
          {Id::X4,
           Kind::Coordinate,
           {Id::x14, Id::s12},
           [](const Values& v) {
               // The quotient is the X component of the unit vector from point 1 to point 2, and
               // x14 carries the sign, so a negative value places the point behind point 1. The
               // cast to Real keeps the subtraction out of plain double arithmetic.
               return v.s.X1 + v[Id::x14] * ((Real(v.s.X2) - v.s.X1) / v[Id::s12]);
           },
           "X4",
           "",
           &TaskState::X4},
          {Id::Y4,
           Kind::Coordinate,
           {Id::x14, Id::s12},
           [](const Values& v) {
               return v.s.Y1 + v[Id::x14] * ((Real(v.s.Y2) - v.s.Y1) / v[Id::s12]);
           },
           "Y4",
           "",
           &TaskState::Y4}},
         [] {
             // Built by a lambda called on the spot, since the vector that rays() returns cannot
             // be spliced into a braced list.
             std::vector<Step> r{
                 {Id::omega1,
                  Kind::Angle,
                  {Id::s12},
                  [](const Values& v) {
                      // For D1 = 6, D2 = 8, s12 = 10 the argument is (36 + 100 − 64) / 120 = 0.6
                      // and ω1 about 59.03 gon. Circles too far apart leave the domain of acos: D1
                      // = D2 = 1 with s12 = 10 gives 100 / 20 = 5. D1 = 0 makes the divisor zero.
                      const Real D1 = v.s.obs1, D2 = v.s.obs2, s12 = v[Id::s12];
                      return fpu::acos((D1 * D1 + s12 * s12 - D2 * D2) / (2.0 * D1 * s12)) *
                             geodesy::kRadToGon;
                  },
                  "ω1",
                  i18n::translate("solutions", "uhol pri bode 1 z kosínusovej vety")},
                 {Id::omega2,
                  Kind::Angle,
                  {Id::s12},
                  [](const Values& v) {
                      // The formula of ω1 with D1 and D2 exchanged; the same figures give (64 +
                      // 100 − 36) / 160 = 0.8 and about 40.97 gon.
                      const Real D1 = v.s.obs1, D2 = v.s.obs2, s12 = v[Id::s12];
                      return fpu::acos((D2 * D2 + s12 * s12 - D1 * D1) / (2.0 * D2 * s12)) *
                             geodesy::kRadToGon;
                  },
                  "ω2",
                  i18n::translate("solutions", "uhol pri bode 2 z kosínusovej vety")},
                 {Id::sigma21,
                  Kind::Angle,
                  {},
                  bearingOf<2, 1>,
                  "σ21",
                  i18n::translate("solutions", "smerník z bodu 2 na bod 1")},
                 {Id::sigma24,
                  Kind::Angle,
                  {Id::sigma21, Id::omega2},
                  [](const Values& v) {
                      return geodesy::normalizeGon(v[Id::sigma21] + v[Id::omega2]);
                  },
                  "σ24",
                  i18n::translate("solutions", "smerník z bodu 2 na nový bod: σ21 + ω2")},
                 {Id::sigma12,
                  Kind::Angle,
                  {},
                  bearingOf<1, 2>,
                  "σ12",
                  i18n::translate("solutions", "smerník z bodu 1 na bod 2")},
                 {Id::sigma14,
                  Kind::Angle,
                  {Id::sigma12, Id::omega1},
                  [](const Values& v) {
                      // With point 1 at the origin, point 2 at X = 10 and distances 6 and 8, σ14 =
                      // 0 − 59.03, normalized to 340.97, and σ24 = 240.97. The tangents −4/3 and
                      // 3/4 then give k = 7.5 / 2.0833 = 3.6, so X4 = 3.6 and Y4 = −4.8, which is
                      // 6 from point 1.
                      return geodesy::normalizeGon(v[Id::sigma12] - v[Id::omega1]);
                  },
                  "σ14",
                  i18n::translate("solutions", "smerník z bodu 1 na nový bod: σ12 − ω1")}};
             // The ray steps go last because they read sigma14 and sigma24, set by the steps
             // above.
             const std::vector<Step> tail = rays<1, 2, Id::sigma14, Id::sigma24>();
             r.insert(r.end(), tail.begin(), tail.end());
             return r;
         }()},
        [](const Values& v) -> std::size_t { return std::isnan(touching(v).value()) ? 1 : 0; }};
    return s;
}

/// ω1 of the resection: whole turns are the angle 0, whose sine is exactly 0.
Real omega1(const Values& v) {
    // Multiples of 400 of either sign become 0, so a divisor with sin ω1 is a true zero and faults
    // instead of being a tiny rounding residue. Other angles pass unreduced: 800 gives 0, but 450
    // stays 450.
    return std::fmod(v.s.obs3, 400.0) == 0.0 ? 0.0 : v.s.obs3; // fmod is exact
}

const steps::Solution& resectionSolution() {
    // The two bearings and two lengths come first for both branches, so coincident points 1, 2 or
    // 2, 3 fail before a route is chosen. The selector at the end picks branch 0 for an ω1 of half
    // a turn and branch 1, the sine rule, for the rest.
    static const steps::Solution s{
        {{Id::sigma12,
          Kind::Angle,
          {},
          bearingOf<1, 2>,
          "σ12",
          i18n::translate("solutions", "smerník z bodu 1 na bod 2")},
         {Id::sigma23,
          Kind::Angle,
          {},
          bearingOf<2, 3>,
          "σ23",
          i18n::translate("solutions", "smerník z bodu 2 na bod 3")},
         {Id::s12,
          Kind::Length,
          {},
          distanceOf<1, 2>,
          "s12",
          i18n::translate("solutions", "dĺžka 1–2")},
         {Id::s23,
          Kind::Length,
          {},
          distanceOf<2, 3>,
          "s23",
          i18n::translate("solutions", "dĺžka 2–3")}},
        {// Point 4 on the line between points 1 and 2, where the sine rule divides the
         // rounding noise of sin ω1 by itself. From there point 2 lies at σ12, so point 3
         // at σ12 + ω2: point 4 is where that line through point 3 meets the line 1–2.
         [] {
             // sigma43 is the bearing from point 4 to point 3 but is used for the line through
             // point 3, which is sound because a tangent repeats every 200 gon. With point 1 at
             // the origin, point 2 at X = 10, point 3 at Y = 5, X = 10 and ω2 = 50, σ43 = 50 and k
             // = ((0 − 5) − (0 − 10)·1) / (1 − 0) = 5, so point 4 is at X = 5, Y = 0.
             std::vector<Step> r{
                 {Id::sigma43,
                  Kind::Angle,
                  {Id::sigma12},
                  [](const Values& v) { return geodesy::normalizeGon(v[Id::sigma12] + v.s.obs4); },
                  "sigma43",
                  ""}};
             const std::vector<Step> tail = rays<1, 3, Id::sigma12, Id::sigma43>();
             r.insert(r.end(), tail.begin(), tail.end());
             return r;
         }(),
         {{Id::sigma32,
           Kind::Angle,
           {Id::sigma23},
           [](const Values& v) {
               // Half a turn is taken off or added so that a bearing in <0, 400) stays in that
               // range: 250 gives 50 and 50 gives 250.
               const Real s23 = v[Id::sigma23];
               return s23 >= 200.0 ? s23 - 200.0 : s23 + 200.0;
           },
           "σ32",
           i18n::translate("solutions", "smerník z bodu 3 na bod 2")},
          {Id::delta,
           Kind::Angle,
           {Id::sigma12, Id::sigma32},
           [](const Values& v) { return reduced(v[Id::sigma12] - v[Id::sigma32]); },
           "δ",
           i18n::translate("solutions", "uhol pri bode 2 medzi smermi na body 1 a 3: σ12 − σ32")},
          {Id::H,
           Kind::Angle,
           {Id::delta},
           [](const Values& v) {
               // The angles of the quadrilateral 1–2–3–4 sum to 400, so what δ, ω1 and ω2 leave is
               // the sum at points 1 and 3. A turn added by reduced() before the halving moves H
               // by 200. That leaves tan H and Δ alone and turns φ and ε by half a turn, so s14
               // changes sign while σ14 reverses, and the point is the same. A negative s14 is
               // therefore legitimate and must not be made positive.
               return reduced(400.0 - v[Id::delta] - omega1(v) - v.s.obs4) / 2.0;
           },
           "H",
           i18n::translate("solutions",
                           "polovičný súčet uhlov pri bodoch 1 a 3: (400 − δ − ω1 − ω2) / 2")},
          {Id::mu,
           Kind::Angle,
           {Id::s12, Id::s23},
           [](const Values& v) {
               // The side 2–4 belongs to both triangles, 1–2–4 and 2–3–4. Equating its two sine
               // rule expressions gives the ratio of the sines of the angles at points 3 and 1 as
               // s12·sin ω2 / (s23·sin ω1), which is stored as the tangent of μ. omega1() rather
               // than obs3 is used so that whole turns divide by an exact zero.
               return fpu::atan((v[Id::s12] * sinGon(v.s.obs4)) /
                                (v[Id::s23] * sinGon(omega1(v)))) *
                      geodesy::kRadToGon;
           },
           "μ",
           i18n::translate("solutions", "pomocný uhol: tg μ = s12·sin ω2 / (s23·sin ω1)")},
          {Id::tH,
           Kind::Number,
           {Id::H},
           [](const Values& v) { return tanGon(v[Id::H]); },
           i18n::translate("solutions", "tg H"),
           i18n::translate("solutions", "tangens H")},
          {Id::m,
           Kind::Angle,
           {Id::mu},
           [](const Values& v) { return reduced(v[Id::mu] + 50.0); },
           "μ + 50",
           i18n::translate("solutions", "pomocný uhol zväčšený o 50 gon")},
          {Id::Delta,
           Kind::Angle,
           {Id::tH, Id::m},
           [](const Values& v) {
               // Half the difference follows from that ratio: (1 − tan μ) / (1 + tan μ) equals 1 /
               // tan(μ + 50), and multiplied by tan H it is tan Δ. Take s12 = s23 = 10, ω1 = ω2 =
               // 50 and δ = 200: H = 50, μ is about 50, the tangent of m is very large and Δ is
               // close to 0. So φ = 50, ε = 100 and s14 = 10 / sin 50 gon, about 14.14.
               return fpu::atan(v[Id::tH] / tanGon(v[Id::m])) * geodesy::kRadToGon;
           },
           "Δ",
           i18n::translate("solutions",
                           "polovičný rozdiel uhlov pri bodoch 1 a 3: tg Δ = tg H / tg(μ + 50)")},
          {Id::phi,
           Kind::Angle,
           {Id::H, Id::Delta},
           [](const Values& v) { return reduced(v[Id::H] + v[Id::Delta]); },
           "φ",
           i18n::translate("solutions", "uhol pri bode 1 v trojuholníku 1–2–4: H + Δ")},
          {Id::eps,
           Kind::Angle,
           {Id::phi},
           [](const Values& v) { return reduced(200.0 - v[Id::phi] - omega1(v)); },
           "ε",
           i18n::translate("solutions", "uhol pri bode 2 v trojuholníku 1–2–4: 200 − φ − ω1")},
          {Id::s14,
           Kind::Length,
           {Id::s12, Id::eps},
           [](const Values& v) { return v[Id::s12] * sinGon(v[Id::eps]) / sinGon(omega1(v)); },
           "s14",
           i18n::translate("solutions", "dĺžka 1–4 zo sínusovej vety: s12·sin ε / sin ω1")},
          {Id::sigma14,
           Kind::Angle,
           {Id::phi, Id::sigma12},
           [](const Values& v) { return geodesy::normalizeGon(v[Id::phi] + v[Id::sigma12]); },
           "σ14",
           i18n::translate("solutions", "smerník z bodu 1 na bod 4: σ12 + φ")},
          {Id::Y4,
           Kind::Coordinate,
           {Id::s14, Id::sigma14},
           [](const Values& v) { return v.s.Y1 + v[Id::s14] * sinGon(v[Id::sigma14]); },
           "Y4",
           "",
           &TaskState::Y4},
          {Id::X4,
           Kind::Coordinate,
           {Id::s14, Id::sigma14},
           [](const Values& v) { return v.s.X1 + v[Id::s14] * cosGon(v[Id::sigma14]); },
           "X4",
           "",
           &TaskState::X4}}},
        [](const Values& v) -> std::size_t {
            // fmod keeps the sign of the dividend, so both signs are tested: 600 leaves 200 and
            // −600 leaves −200. The comparison is exact on purpose of the route: an angle merely
            // close to 200 still goes through the sine rule.
            const double turns = std::fmod(v.s.obs3, 400.0); // exact
            return turns == 200.0 || turns == -200.0 ? 0 : 1;
        }};
    return s;
}

const steps::Solution& hansenSolution() {
    static const steps::Solution s{
        {{Id::cotA1,
          Kind::Number,
          {},
          [](const Values& v) { return cotGon(v.s.obs3); },
          i18n::translate("solutions", "cotg α1"),
          i18n::translate("solutions", "kotangens uhla α1")},
         {Id::cotA2,
          Kind::Number,
          {},
          [](const Values& v) { return cotGon(v.s.obs4); },
          i18n::translate("solutions", "cotg α2"),
          i18n::translate("solutions", "kotangens uhla α2")},
         {Id::cotB1,
          Kind::Number,
          {},
          [](const Values& v) { return cotGon(v.s.obs1); },
          i18n::translate("solutions", "cotg β1"),
          i18n::translate("solutions", "kotangens uhla β1")},
         {Id::cotB2,
          Kind::Number,
          {},
          [](const Values& v) { return cotGon(v.s.obs2); },
          i18n::translate("solutions", "cotg β2"),
          i18n::translate("solutions", "kotangens uhla β2")},
         {Id::S,
          Kind::Number,
          {Id::cotA2, Id::cotB2},
          [](const Values& v) { return v[Id::cotA2] + v[Id::cotB2]; },
          "S",
          i18n::translate("solutions", "cotg α2 + cotg β2")},
         {Id::S1,
          Kind::Number,
          {Id::cotA1, Id::cotB1},
          [](const Values& v) { return v[Id::cotA1] + v[Id::cotB1]; },
          "S1",
          i18n::translate("solutions", "cotg α1 + cotg β1")},
         {Id::u,
          Kind::Coordinate,
          {Id::S1, Id::S},
          [](const Values& v) { return 100.0 / v[Id::S1] - 100.0 / v[Id::S]; },
          "u",
          "100/S1 − 100/S"},
         {Id::v,
          Kind::Coordinate,
          {Id::cotA1, Id::S1, Id::cotA2, Id::S},
          [](const Values& v) {
              // Height times cotangent is the distance from point 4 to the foot of the
              // perpendicular, here for point 2 less the same for point 1. With α2 = β2 = 50, S =
              // 2 and point 1 is 50 along the line and 50 above it.
              return 100.0 * v[Id::cotA1] / v[Id::S1] - 100.0 * v[Id::cotA2] / v[Id::S];
          },
          "v",
          i18n::translate("solutions", "100·cotg α1/S1 − 100·cotg α2/S")},
         {Id::dY,
          Kind::Coordinate,
          {},
          [](const Values& v) { return Real(v.s.Y2) - v.s.Y1; },
          "ΔY12",
          "Y2 − Y1"},
         {Id::dX,
          Kind::Coordinate,
          {},
          [](const Values& v) { return Real(v.s.X2) - v.s.X1; },
          "ΔX12",
          "X2 − X1"},
         {Id::n,
          Kind::Number,
          {Id::u, Id::v},
          [](const Values& v) { return v[Id::u] * v[Id::u] + v[Id::v] * v[Id::v]; },
          "n",
          "u² + v²"},
         {Id::p,
          Kind::Number,
          {Id::dX, Id::dY, Id::u, Id::v, Id::n},
          [](const Values& v) { return (v[Id::dX] * v[Id::v] + v[Id::dY] * v[Id::u]) / v[Id::n]; },
          "p",
          "(ΔX12·v + ΔY12·u) / n"},
         {Id::q,
          Kind::Number,
          {Id::dX, Id::dY, Id::u, Id::v, Id::n},
          [](const Values& v) { return (v[Id::dY] * v[Id::v] - v[Id::dX] * v[Id::u]) / v[Id::n]; },
          "q",
          "(ΔY12·v − ΔX12·u) / n"},
         {Id::c,
          Kind::Coordinate,
          {Id::S},
          [](const Values& v) { return 100.0 / v[Id::S]; },
          "c",
          "100/S"},
         {Id::X4,
          Kind::Coordinate,
          {Id::c, Id::q, Id::p, Id::cotA2},
          [](const Values& v) { return v.s.X1 + v[Id::c] * (v[Id::q] - v[Id::p] * v[Id::cotA2]); },
          "X4",
          "",
          &TaskState::X4},
         {Id::Y4,
          Kind::Coordinate,
          {Id::c, Id::q, Id::p, Id::cotA2},
          [](const Values& v) { return v.s.Y1 - v[Id::c] * (v[Id::p] + v[Id::q] * v[Id::cotA2]); },
          "Y4",
          "",
          &TaskState::Y4},
         {Id::X5,
          Kind::Coordinate,
          {Id::c, Id::q, Id::p, Id::S, Id::cotA2},
          [](const Values& v) {
              return v.s.X1 + v[Id::c] * (v[Id::q] + v[Id::p] * (v[Id::S] - v[Id::cotA2]));
          },
          "X5",
          "",
          &TaskState::X5},
         {Id::Y5,
          Kind::Coordinate,
          {Id::c, Id::q, Id::p, Id::S, Id::cotA2},
          [](const Values& v) {
              // The same offsets put through the Y half of the transformation, p·u + q·v with u =
              // −c.
              return v.s.Y1 + v[Id::c] * (v[Id::q] * (v[Id::S] - v[Id::cotA2]) - v[Id::p]);
          },
          "Y5",
          "",
          &TaskState::Y5}},
        {},
        nullptr};
    return s;
}

} // namespace

namespace solutions {
// The leading :: reaches the functions of the unnamed namespace. Without it the name would resolve
// to the wrapper itself and call it without end.
const steps::Solution& polar() { return ::polar(); }
const steps::Solution& bearings() { return ::bearings(); }
const steps::Solution& angles() { return ::angles(); }
const steps::Solution& distances() { return ::distances(); }
const steps::Solution& resection() { return resectionSolution(); }
const steps::Solution& hansen() { return hansenSolution(); }
} // namespace solutions

void intersectBearings(double Y1, double X1, double s1, double Y2, double X2, double s2, double& Y,
                       double& X, trace::Record* trace) {
    // The steps run on a local state, and the output references are assigned after the run
    // returns, so an exception leaves the caller's values untouched.
    TaskState s;
    s.Y1 = Y1, s.X1 = X1, s.Y2 = Y2, s.X2 = X2;
    // The bearings have no members of their own in this call: they enter as ready values under the
    // keys that the ray steps read, and are not normalized first.
    steps::run(raysSolution(), s, trace, {{Id::sigma1, s1}, {Id::sigma2, s2}});
    Y = s.Y4;
    X = s.X4;
}

void intersectDistances(double Y1, double X1, double d1, double Y2, double X2, double d2, double& Y,
                        double& X, trace::Record* trace) {
    TaskState s;
    // obs1 and obs2 carry the distances here, the radius about point 1 first; in Hansen's problem
    // the same two members hold angles.
    s.Y1 = Y1, s.X1 = X1, s.Y2 = Y2, s.X2 = X2, s.obs1 = d1, s.obs2 = d2;
    steps::run(::distances(), s, trace);
    Y = s.Y4;
    X = s.X4;
}

void resection(double Y1, double X1, double Y2, double X2, double Y3, double X3, double w1,
               double w2, double& Y, double& X, trace::Record* trace) {
    TaskState s;
    // The angles go into obs3 and obs4, where the steps and the branch selector read ω1 and ω2.
    s.Y1 = Y1, s.X1 = X1, s.Y2 = Y2, s.X2 = X2, s.Y3 = Y3, s.X3 = X3, s.obs3 = w1, s.obs4 = w2;
    steps::run(resectionSolution(), s, trace);
    Y = s.Y4;
    X = s.X4;
}

void hansen(double Y1, double X1, double Y2, double X2, double a1, double a2, double b1, double b2,
            double& Y4, double& X4, double& Y5, double& X5, trace::Record* trace) {
    TaskState s;
    s.Y1 = Y1, s.X1 = X1, s.Y2 = Y2, s.X2 = X2;
    // The α angles go to obs3 and obs4 and the β angles to obs1 and obs2, so the members do not
    // follow the order of the parameters. Exchanging the pairs would swap the roles of points 4
    // and 5 in the formulas.
    s.obs3 = a1, s.obs4 = a2, s.obs1 = b1, s.obs2 = b2;
    steps::run(hansenSolution(), s, trace);
    X4 = s.X4;
    Y4 = s.Y4;
    X5 = s.X5;
    Y5 = s.Y5;
}

// The solve steps run on the caller's own state, which is both the input and, through the member
// pointers in the coordinate steps, the place of the result.
void solvePolar(TaskState& s, trace::Record* trace) { steps::run(::polar(), s, trace); }
void solveBearings(TaskState& s, trace::Record* trace) { steps::run(::bearings(), s, trace); }
void solveAngles(TaskState& s, trace::Record* trace) { steps::run(::angles(), s, trace); }
void solveDistances(TaskState& s, trace::Record* trace) { steps::run(::distances(), s, trace); }
void solveResection(TaskState& s, trace::Record* trace) {
    steps::run(resectionSolution(), s, trace);
}
void solveHansen(TaskState& s, trace::Record* trace) { steps::run(hansenSolution(), s, trace); }
