#include "geodesy/solutions.h"

#include "geodesy/angles.h"

using fpu::Real;
using geodesy::cosGon;
using geodesy::sinGon;
using geodesy::tanGon;

namespace {

// A value below zero is brought up by one turn.
Real reduced(Real x) { return x < 0.0 ? x + 400.0 : x; }

Real cotGon(Real g) { return 1.0 / tanGon(g); }

} // namespace

void intersectBearings(double Y1, double X1, double s1, double Y2, double X2, double s2, double& Y,
                       double& X) {
    const Real t1 = tanGon(s1);
    const Real t2 = tanGon(s2);
    const Real k = ((Real(Y1) - Y2) - (Real(X1) - X2) * t2) / (t2 - t1);
    const Real x = X1 + k;
    const Real y = Y1 + t1 * k;
    X = x.value();
    Y = y.value();
}

void intersectDistances(double Y1, double X1, double d1, double Y2, double X2, double d2, double& Y,
                        double& X) {
    const Real s = geodesy::distance(Y1, X1, Y2, X2);
    const Real D1 = d1, D2 = d2;
    const Real w1 = fpu::acos((D1 * D1 + s * s - D2 * D2) / (2.0 * D1 * s)) * fpu::kRadToGon;
    const Real w2 = fpu::acos((D2 * D2 + s * s - D1 * D1) / (2.0 * D2 * s)) * fpu::kRadToGon;
    const Real s24 = geodesy::normalizeGon(geodesy::bearing(Y2, X2, Y1, X1) + w2);
    const Real s14 = geodesy::normalizeGon(geodesy::bearing(Y1, X1, Y2, X2) - w1);
    intersectBearings(Y1, X1, s14.value(), Y2, X2, s24.value(), Y, X);
}

void resection(double Y1, double X1, double Y2, double X2, double Y3, double X3, double w1,
               double w2, double& Y, double& X) {
    const Real s12 = geodesy::bearing(Y1, X1, Y2, X2);
    const Real s23 = geodesy::bearing(Y2, X2, Y3, X3);
    const Real d12 = geodesy::distance(Y1, X1, Y2, X2);
    const Real d23 = geodesy::distance(Y2, X2, Y3, X3);
    const Real s32 = s23 >= 200.0 ? s23 - 200.0 : s23 + 200.0;
    const Real delta = reduced(s12 - s32);
    const Real H = reduced(400.0 - delta - w1 - w2) / 2.0;
    const Real mu = fpu::atan((d12 * sinGon(w2)) / (d23 * sinGon(w1))) * fpu::kRadToGon;
    const Real tH = tanGon(H);
    const Real m = reduced(mu + 50.0);
    const Real Delta = fpu::atan(tH / tanGon(m)) * fpu::kRadToGon;
    const Real phi = reduced(H + Delta);
    const Real eps = reduced(200.0 - phi - w1);
    const Real s14 = d12 * sinGon(eps) / sinGon(w1);
    const Real sigma14 = geodesy::normalizeGon(phi + s12);
    const Real y = Y1 + s14 * sinGon(sigma14);
    const Real x = X1 + s14 * cosGon(sigma14);
    Y = y.value();
    X = x.value();
}

void hansen(double Y1, double X1, double Y2, double X2, double a1, double a2, double b1, double b2,
            double& Y4, double& X4, double& Y5, double& X5) {
    const Real cotA1 = cotGon(a1), cotA2 = cotGon(a2);
    const Real cotB1 = cotGon(b1), cotB2 = cotGon(b2);
    const Real S = cotA2 + cotB2;
    const Real S1 = cotA1 + cotB1;
    const Real u = 100.0 / S1 - 100.0 / S;
    const Real v = 100.0 * cotA1 / S1 - 100.0 * cotA2 / S;
    const Real dY = Real(Y2) - Y1;
    const Real dX = Real(X2) - X1;
    const Real n = u * u + v * v;
    const Real p = (dX * v + dY * u) / n;
    const Real q = (dY * v - dX * u) / n;
    const Real c = 100.0 / S;
    const Real x4 = X1 + c * (q - p * cotA2);
    const Real y4 = Y1 - c * (p + q * cotA2);
    const Real x5 = X1 + c * (q + p * (S - cotA2));
    const Real y5 = Y1 + c * (q * (S - cotA2) - p);
    X4 = x4.value();
    Y4 = y4.value();
    X5 = x5.value();
    Y5 = y5.value();
}

void solvePolar(TaskState& s, [[maybe_unused]] trace::Record* trace) {
    const Real s12 = geodesy::bearing(s.Y1, s.X1, s.Y2, s.X2);
    const Real s14 = geodesy::normalizeGon(s12 + s.obs3);
    polarPoint(s.Y1, s.X1, s14.value(), s.obs1, s.Y4, s.X4);
}

void solveBearings(TaskState& s, [[maybe_unused]] trace::Record* trace) {
    const Real s1 = geodesy::normalizeGon(s.obs3);
    const Real s2 = geodesy::normalizeGon(s.obs4);
    intersectBearings(s.Y1, s.X1, s1.value(), s.Y2, s.X2, s2.value(), s.Y4, s.X4);
}

void solveAngles(TaskState& s, [[maybe_unused]] trace::Record* trace) {
    const Real s21 = geodesy::bearing(s.Y2, s.X2, s.Y1, s.X1);
    const Real s24 = geodesy::normalizeGon(s21 + s.obs4);
    const Real s12 = geodesy::bearing(s.Y1, s.X1, s.Y2, s.X2);
    const Real s14 = geodesy::normalizeGon(s12 + s.obs3);
    intersectBearings(s.Y1, s.X1, s14.value(), s.Y2, s.X2, s24.value(), s.Y4, s.X4);
}

void solveDistances(TaskState& s, [[maybe_unused]] trace::Record* trace) {
    intersectDistances(s.Y1, s.X1, s.obs1, s.Y2, s.X2, s.obs2, s.Y4, s.X4);
}

void solveResection(TaskState& s, [[maybe_unused]] trace::Record* trace) {
    resection(s.Y1, s.X1, s.Y2, s.X2, s.Y3, s.X3, s.obs3, s.obs4, s.Y4, s.X4);
}

void solveHansen(TaskState& s, [[maybe_unused]] trace::Record* trace) {
    hansen(s.Y1, s.X1, s.Y2, s.X2, s.obs3, s.obs4, s.obs1, s.obs2, s.Y4, s.X4, s.Y5, s.X5);
}
