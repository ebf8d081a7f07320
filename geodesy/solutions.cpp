// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/solutions.h"

#include <cmath>
#include <limits>

#include "geodesy/angles.h"

using fpu::Real;
using geodesy::cosGon;
using geodesy::sinGon;
using geodesy::tanGon;

namespace {

// A value below zero is brought up by one turn.
Real reduced(Real x) { return x < 0.0 ? x + 400.0 : x; }

Real cotGon(Real g) { return 1.0 / tanGon(g); }

using trace::Kind;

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
    if (!(d1 > 0.0 && d2 > 0.0 && s > 0.0))
        return false;
    const Real magnitude =
        fpu::fabs(Y1) + fpu::fabs(X1) + fpu::fabs(Y2) + fpu::fabs(X2) + d1 + d2 + s;
    const Real tolerance = 4.0 * std::numeric_limits<double>::epsilon() * magnitude;
    const Real D1 = d1, D2 = d2;
    if (fpu::fabs(D1 + D2 - s) <= tolerance) { // outside each other, between the points
        x = D1;
        return true;
    }
    if (fpu::fabs(s - fpu::fabs(D1 - D2)) <= tolerance) { // one inside the other
        x = d1 > d2 ? D1 : -D1;                           // beyond point 2, or behind point 1
        return true;
    }
    return false;
}

/// Adds the value to the record, when there is one.
void note(trace::Record* trace, const char* id, Kind kind, Real value) {
    if (trace)
        trace->add(id, kind, value.value());
}

} // namespace

void intersectBearings(double Y1, double X1, double s1, double Y2, double X2, double s2, double& Y,
                       double& X, trace::Record* trace) {
    const Real t1 = tanGon(s1);
    note(trace, "t1", Kind::Number, t1);
    const Real t2 = tanGon(s2);
    note(trace, "t2", Kind::Number, t2);
    const Real k = ((Real(Y1) - Y2) - (Real(X1) - X2) * t2) / (t2 - t1);
    note(trace, "k", Kind::Coordinate, k);
    const Real x = X1 + k;
    const Real y = Y1 + t1 * k;
    X = x.value();
    Y = y.value();
}

void intersectDistances(double Y1, double X1, double d1, double Y2, double X2, double d2, double& Y,
                        double& X, trace::Record* trace) {
    const Real s = geodesy::distance(Y1, X1, Y2, X2);
    note(trace, "s12", Kind::Length, s);
    Real along;
    if (touchingCircles(Y1, X1, d1, Y2, X2, d2, s, along)) {
        // Both angles of the triangle are 0 or 200 and both lines below would be the
        // base line; the one common point lies on it.
        note(trace, "x14", Kind::Coordinate, along);
        const Real x = X1 + along * ((Real(X2) - X1) / s);
        const Real y = Y1 + along * ((Real(Y2) - Y1) / s);
        X = x.value();
        Y = y.value();
        return;
    }
    const Real D1 = d1, D2 = d2;
    const Real w1 = fpu::acos((D1 * D1 + s * s - D2 * D2) / (2.0 * D1 * s)) * geodesy::kRadToGon;
    note(trace, "omega1", Kind::Angle, w1);
    const Real w2 = fpu::acos((D2 * D2 + s * s - D1 * D1) / (2.0 * D2 * s)) * geodesy::kRadToGon;
    note(trace, "omega2", Kind::Angle, w2);
    const Real s21 = geodesy::bearing(Y2, X2, Y1, X1);
    note(trace, "sigma21", Kind::Angle, s21);
    const Real s24 = geodesy::normalizeGon(s21 + w2);
    note(trace, "sigma24", Kind::Angle, s24);
    const Real s12 = geodesy::bearing(Y1, X1, Y2, X2);
    note(trace, "sigma12", Kind::Angle, s12);
    const Real s14 = geodesy::normalizeGon(s12 - w1);
    note(trace, "sigma14", Kind::Angle, s14);
    intersectBearings(Y1, X1, s14.value(), Y2, X2, s24.value(), Y, X, trace);
}

void resection(double Y1, double X1, double Y2, double X2, double Y3, double X3, double w1,
               double w2, double& Y, double& X, trace::Record* trace) {
    const Real s12 = geodesy::bearing(Y1, X1, Y2, X2);
    note(trace, "sigma12", Kind::Angle, s12);
    const Real s23 = geodesy::bearing(Y2, X2, Y3, X3);
    note(trace, "sigma23", Kind::Angle, s23);
    const Real d12 = geodesy::distance(Y1, X1, Y2, X2);
    note(trace, "s12", Kind::Length, d12);
    const Real d23 = geodesy::distance(Y2, X2, Y3, X3);
    note(trace, "s23", Kind::Length, d23);
    const double turns = std::fmod(w1, 400.0); // exact
    if (turns == 200.0 || turns == -200.0) {
        // Point 4 on the line between points 1 and 2, where the sine rule of step 10
        // divides the rounding noise of sin ω1 by itself. From there point 2 lies at
        // σ12, so point 3 at σ12 + ω2: point 4 is where that line through point 3 meets
        // the line 1–2.
        const Real sigma43 = geodesy::normalizeGon(s12 + w2);
        note(trace, "sigma43", Kind::Angle, sigma43);
        intersectBearings(Y1, X1, s12.value(), Y3, X3, sigma43.value(), Y, X, trace);
        return;
    }
    if (turns == 0.0)
        w1 = 0.0; // whole turns are the angle 0, whose sine is exactly 0 in step 5
    const Real s32 = s23 >= 200.0 ? s23 - 200.0 : s23 + 200.0;
    note(trace, "sigma32", Kind::Angle, s32);
    const Real delta = reduced(s12 - s32);
    note(trace, "delta", Kind::Angle, delta);
    const Real H = reduced(400.0 - delta - w1 - w2) / 2.0;
    note(trace, "H", Kind::Angle, H);
    const Real mu = fpu::atan((d12 * sinGon(w2)) / (d23 * sinGon(w1))) * geodesy::kRadToGon;
    note(trace, "mu", Kind::Angle, mu);
    const Real tH = tanGon(H);
    note(trace, "tH", Kind::Number, tH);
    const Real m = reduced(mu + 50.0);
    note(trace, "m", Kind::Angle, m);
    const Real Delta = fpu::atan(tH / tanGon(m)) * geodesy::kRadToGon;
    note(trace, "Delta", Kind::Angle, Delta);
    const Real phi = reduced(H + Delta);
    note(trace, "phi", Kind::Angle, phi);
    const Real eps = reduced(200.0 - phi - w1);
    note(trace, "eps", Kind::Angle, eps);
    const Real s14 = d12 * sinGon(eps) / sinGon(w1);
    note(trace, "s14", Kind::Length, s14);
    const Real sigma14 = geodesy::normalizeGon(phi + s12);
    note(trace, "sigma14", Kind::Angle, sigma14);
    const Real y = Y1 + s14 * sinGon(sigma14);
    const Real x = X1 + s14 * cosGon(sigma14);
    Y = y.value();
    X = x.value();
}

void hansen(double Y1, double X1, double Y2, double X2, double a1, double a2, double b1, double b2,
            double& Y4, double& X4, double& Y5, double& X5, trace::Record* trace) {
    const Real cotA1 = cotGon(a1);
    note(trace, "cotA1", Kind::Number, cotA1);
    const Real cotA2 = cotGon(a2);
    note(trace, "cotA2", Kind::Number, cotA2);
    const Real cotB1 = cotGon(b1);
    note(trace, "cotB1", Kind::Number, cotB1);
    const Real cotB2 = cotGon(b2);
    note(trace, "cotB2", Kind::Number, cotB2);
    const Real S = cotA2 + cotB2;
    note(trace, "S", Kind::Number, S);
    const Real S1 = cotA1 + cotB1;
    note(trace, "S1", Kind::Number, S1);
    const Real u = 100.0 / S1 - 100.0 / S;
    note(trace, "u", Kind::Coordinate, u);
    const Real v = 100.0 * cotA1 / S1 - 100.0 * cotA2 / S;
    note(trace, "v", Kind::Coordinate, v);
    const Real dY = Real(Y2) - Y1;
    note(trace, "dY", Kind::Coordinate, dY);
    const Real dX = Real(X2) - X1;
    note(trace, "dX", Kind::Coordinate, dX);
    const Real n = u * u + v * v;
    note(trace, "n", Kind::Number, n);
    const Real p = (dX * v + dY * u) / n;
    note(trace, "p", Kind::Number, p);
    const Real q = (dY * v - dX * u) / n;
    note(trace, "q", Kind::Number, q);
    const Real c = 100.0 / S;
    note(trace, "c", Kind::Coordinate, c);
    const Real x4 = X1 + c * (q - p * cotA2);
    const Real y4 = Y1 - c * (p + q * cotA2);
    const Real x5 = X1 + c * (q + p * (S - cotA2));
    const Real y5 = Y1 + c * (q * (S - cotA2) - p);
    X4 = x4.value();
    Y4 = y4.value();
    X5 = x5.value();
    Y5 = y5.value();
}

void solvePolar(TaskState& s, trace::Record* trace) {
    const Real s12 = geodesy::bearing(s.Y1, s.X1, s.Y2, s.X2);
    note(trace, "sigma12", Kind::Angle, s12);
    const Real s14 = geodesy::normalizeGon(s12 + s.obs3);
    note(trace, "sigma14", Kind::Angle, s14);
    polarPoint(s.Y1, s.X1, s14.value(), s.obs1, s.Y4, s.X4);
}

void solveBearings(TaskState& s, trace::Record* trace) {
    const Real s1 = geodesy::normalizeGon(s.obs3);
    note(trace, "sigma1", Kind::Angle, s1);
    const Real s2 = geodesy::normalizeGon(s.obs4);
    note(trace, "sigma2", Kind::Angle, s2);
    intersectBearings(s.Y1, s.X1, s1.value(), s.Y2, s.X2, s2.value(), s.Y4, s.X4, trace);
}

void solveAngles(TaskState& s, trace::Record* trace) {
    const Real s21 = geodesy::bearing(s.Y2, s.X2, s.Y1, s.X1);
    note(trace, "sigma21", Kind::Angle, s21);
    const Real s24 = geodesy::normalizeGon(s21 + s.obs4);
    note(trace, "sigma24", Kind::Angle, s24);
    const Real s12 = geodesy::bearing(s.Y1, s.X1, s.Y2, s.X2);
    note(trace, "sigma12", Kind::Angle, s12);
    const Real s14 = geodesy::normalizeGon(s12 + s.obs3);
    note(trace, "sigma14", Kind::Angle, s14);
    intersectBearings(s.Y1, s.X1, s14.value(), s.Y2, s.X2, s24.value(), s.Y4, s.X4, trace);
}

void solveDistances(TaskState& s, trace::Record* trace) {
    intersectDistances(s.Y1, s.X1, s.obs1, s.Y2, s.X2, s.obs2, s.Y4, s.X4, trace);
}

void solveResection(TaskState& s, trace::Record* trace) {
    resection(s.Y1, s.X1, s.Y2, s.X2, s.Y3, s.X3, s.obs3, s.obs4, s.Y4, s.X4, trace);
}

void solveHansen(TaskState& s, trace::Record* trace) {
    hansen(s.Y1, s.X1, s.Y2, s.X2, s.obs3, s.obs4, s.obs1, s.obs2, s.Y4, s.X4, s.Y5, s.X5, trace);
}
