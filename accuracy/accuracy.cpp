// SPDX-License-Identifier: GPL-3.0-or-later
#include "accuracy/accuracy.h"

#include <cmath>
#include <limits>
#include <string>

#include "accuracy/ellipse.h"
#include "geodesy/angles.h"
#include "platform/fpu.h"

using fpu::Real;

namespace {

/// The line from point i to point j: sin and cos of its bearing, and its length.
struct Line {
    Real s, c, d;
};

Line line(double Yi, double Xi, double Yj, double Xj) {
    const Real sigma = geodesy::bearing(Yi, Xi, Yj, Xj);
    const Real d = geodesy::distance(Yi, Xi, Yj, Xj);
    return {geodesy::sinGon(sigma), geodesy::cosGon(sigma), d};
}

/// Variance in square radians of an angle whose mean error m is in gons.
Real angleVariance(double m) {
    const Real r = Real(m) * geodesy::kGonToRad;
    return r * r;
}

Real square(double m) { return Real(m) * m; }

void put(Matrix& a, int i, int j, Real v) { a[i][j] = v.value(); }

/// The point's elements from its 2 × 2 block of Q starting at row and column k. The
/// trace ids end in `suffix` ("4", "5") where the task has two points.
struct PointAccuracy {
    double mXY = 0, a = 0, b = 0, rot = 0;
};

PointAccuracy pointAccuracy(const Matrix& Q, int k, trace::Record* trace, const char* qSuffix,
                            const char* mSuffix) {
    if (trace) {
        const std::string q(qSuffix);
        trace->add(("qXX" + q).c_str(), trace::Kind::Variance, Q[k][k]);
        trace->add(("qYY" + q).c_str(), trace::Kind::Variance, Q[k + 1][k + 1]);
        trace->add(("qXY" + q).c_str(), trace::Kind::Variance, Q[k][k + 1]);
    }
    PointAccuracy p;
    p.mXY = fpu::sqrt((Real(Q[k][k]) + Q[k + 1][k + 1]) * 0.5).value();
    if (trace)
        trace->add(("mXY" + std::string(mSuffix)).c_str(), trace::Kind::Length, p.mXY);
    errorEllipse(Q[k][k], Q[k + 1][k + 1], Q[k][k + 1], p.a, p.b, p.rot, trace, qSuffix);
    return p;
}

void writePoint4(TaskState& s, const PointAccuracy& p) {
    s.mXY4 = p.mXY;
    s.ellA4 = p.a;
    s.ellB4 = p.b;
    s.ellRot4 = p.rot;
}

void writePoint5(TaskState& s, const PointAccuracy& p) {
    s.mXY5 = p.mXY;
    s.ellA5 = p.a;
    s.ellB5 = p.b;
    s.ellRot5 = p.rot;
}

/// Accuracy of the single point 4 of tasks 1 to 5 from its 2 × 2 covariance.
void outputPoint4(TaskState& s, void (*covariance)(const TaskState&, Matrix&, trace::Record*),
                  trace::Record* trace) {
    Matrix Q;
    covariance(s, Q, trace);
    writePoint4(s, pointAccuracy(Q, 0, trace, "", "4"));
}

} // namespace

void propagateCovariance(Matrix& A, Matrix& B, const Matrix& Ql, const Matrix& Qc, int n, int g,
                         Matrix& R, trace::Record* trace) {
    if (trace) {
        trace->addMatrix("A", A, n, n);
        trace->addMatrix("B", B, n, g);
        trace->addMatrix("Ql", Ql, n, n);
        trace->addMatrix("Qc", Qc, g, g);
    }
    Matrix Ainv, T;
    matInverse(A, Ainv, n);
    matMultiply(Ainv, B, n, n, g, R);
    matScale(R, n, g, -1.0, T);
    matTranspose(Ainv, n, n, R);
    matTripleProduct(Ainv, Ql, R, n, n, n, n, A); // due to the measured values
    matTranspose(T, n, g, R);
    matTripleProduct(T, Qc, R, n, g, g, n, B); // due to the given coordinates
    matAdd(A, B, n, n, R);
    if (trace)
        trace->addMatrix("Q", R, n, n);
}

void conditionsPolar(const TaskState& s, Conditions& c) {
    const Line l14 = line(s.Y1, s.X1, s.Y4, s.X4);
    const Line l12 = line(s.Y1, s.X1, s.Y2, s.X2);
    Matrix &A = c.A, &B = c.B, &Ql = c.Ql, &Qc = c.Qc;
    // Distance 1–4.
    put(A, 0, 0, l14.c);
    put(A, 0, 1, l14.s);
    put(B, 0, 0, -l14.c);
    put(B, 0, 1, -l14.s);
    put(Ql, 0, 0, square(s.m31));
    // Angle at 1 from 2 to 4.
    put(A, 1, 0, -l14.s / l14.d);
    put(A, 1, 1, l14.c / l14.d);
    put(B, 1, 0, l14.s / l14.d - l12.s / l12.d);
    put(B, 1, 1, l12.c / l12.d - l14.c / l14.d);
    put(B, 1, 2, l12.s / l12.d);
    put(B, 1, 3, -l12.c / l12.d);
    put(Ql, 1, 1, angleVariance(s.m41));
    // Points 1 and 2.
    put(Qc, 0, 0, square(s.mXY1));
    put(Qc, 1, 1, square(s.mXY1));
    put(Qc, 2, 2, square(s.mXY2));
    put(Qc, 3, 3, square(s.mXY2));
    c.n = 2;
    c.g = 4;
}

void covariancePolar(const TaskState& s, Matrix& Q, trace::Record* trace) {
    Conditions c;
    conditionsPolar(s, c);
    propagateCovariance(c.A, c.B, c.Ql, c.Qc, c.n, c.g, Q, trace);
}

void conditionsIntersection(const TaskState& s, Conditions& c) {
    const Line l14 = line(s.Y1, s.X1, s.Y4, s.X4);
    const Line l24 = line(s.Y2, s.X2, s.Y4, s.X4);
    const Line l12 = line(s.Y1, s.X1, s.Y2, s.X2);
    Matrix &A = c.A, &B = c.B, &Ql = c.Ql, &Qc = c.Qc;
    // Angle at 1 from 2 to 4.
    put(A, 0, 0, -l14.s / l14.d);
    put(A, 0, 1, l14.c / l14.d);
    put(B, 0, 0, (l14.s * l12.d - l12.s * l14.d) / (l14.d * l12.d));
    put(B, 0, 1, (l12.c * l14.d - l14.c * l12.d) / (l14.d * l12.d));
    put(B, 0, 2, l12.s / l12.d);
    put(B, 0, 3, -l12.c / l12.d);
    put(Ql, 0, 0, angleVariance(s.m31));
    // Angle at 2 from 1 to 4.
    put(A, 1, 0, -l24.s / l24.d);
    put(A, 1, 1, l24.c / l24.d);
    put(B, 1, 0, -l12.s / l12.d);
    put(B, 1, 1, l12.c / l12.d);
    put(B, 1, 2, (l24.s * l12.d + l12.s * l24.d) / (l24.d * l12.d));
    put(B, 1, 3, (-l24.c * l12.d - l12.c * l24.d) / (l24.d * l12.d));
    put(Ql, 1, 1, angleVariance(s.m41));
    put(Qc, 0, 0, square(s.mXY1));
    put(Qc, 1, 1, square(s.mXY1));
    put(Qc, 2, 2, square(s.mXY2));
    put(Qc, 3, 3, square(s.mXY2));
    c.n = 2;
    c.g = 4;
}

void covarianceIntersection(const TaskState& s, Matrix& Q, trace::Record* trace) {
    Conditions c;
    conditionsIntersection(s, c);
    propagateCovariance(c.A, c.B, c.Ql, c.Qc, c.n, c.g, Q, trace);
}

void conditionsDistances(const TaskState& s, Conditions& c) {
    const Line l14 = line(s.Y1, s.X1, s.Y4, s.X4);
    const Line l24 = line(s.Y2, s.X2, s.Y4, s.X4);
    Matrix &A = c.A, &B = c.B, &Ql = c.Ql, &Qc = c.Qc;
    // Distance 2–4; B's columns start with point 2.
    put(A, 0, 0, l24.c);
    put(A, 0, 1, l24.s);
    put(B, 0, 0, -l24.c);
    put(B, 0, 1, -l24.s);
    put(Ql, 0, 0, square(s.m41));
    // Distance 1–4.
    put(A, 1, 0, l14.c);
    put(A, 1, 1, l14.s);
    put(B, 1, 2, -l14.c);
    put(B, 1, 3, -l14.s);
    put(Ql, 1, 1, square(s.m31));
    put(Qc, 0, 0, square(s.mXY2));
    put(Qc, 1, 1, square(s.mXY2));
    put(Qc, 2, 2, square(s.mXY1));
    put(Qc, 3, 3, square(s.mXY1));
    c.n = 2;
    c.g = 4;
}

void covarianceDistances(const TaskState& s, Matrix& Q, trace::Record* trace) {
    Conditions c;
    conditionsDistances(s, c);
    propagateCovariance(c.A, c.B, c.Ql, c.Qc, c.n, c.g, Q, trace);
}

void conditionsResection(const TaskState& s, Conditions& c) {
    const Line l14 = line(s.Y1, s.X1, s.Y4, s.X4);
    const Line l24 = line(s.Y2, s.X2, s.Y4, s.X4);
    const Line l34 = line(s.Y3, s.X3, s.Y4, s.X4);
    const Real sd14 = l14.s / l14.d, cd14 = l14.c / l14.d;
    const Real sd24 = l24.s / l24.d, cd24 = l24.c / l24.d;
    const Real sd34 = l34.s / l34.d, cd34 = l34.c / l34.d;
    Matrix &A = c.A, &B = c.B, &Ql = c.Ql, &Qc = c.Qc; // B: X2, Y2, X3, Y3, X1, Y1
    // ω1 = σ24 − σ14, the angle at 4 from 1 to 2.
    put(A, 0, 0, sd14 - sd24);
    put(A, 0, 1, cd24 - cd14);
    put(B, 0, 0, sd24);
    put(B, 0, 1, -cd24);
    put(B, 0, 4, -sd14);
    put(B, 0, 5, cd14);
    put(Ql, 0, 0, angleVariance(s.m31));
    // ω2 = σ34 − σ24, the angle at 4 from 2 to 3.
    put(A, 1, 0, sd24 - sd34);
    put(A, 1, 1, cd34 - cd24);
    put(B, 1, 0, -sd24);
    put(B, 1, 1, cd24);
    put(B, 1, 2, sd34);
    put(B, 1, 3, -cd34);
    put(Ql, 1, 1, angleVariance(s.m41));
    put(Qc, 0, 0, square(s.mXY2));
    put(Qc, 1, 1, square(s.mXY2));
    put(Qc, 2, 2, square(s.mXY3));
    put(Qc, 3, 3, square(s.mXY3));
    put(Qc, 4, 4, square(s.mXY1));
    put(Qc, 5, 5, square(s.mXY1));
    c.n = 2;
    c.g = 6;
}

void covarianceResection(const TaskState& s, Matrix& Q, trace::Record* trace) {
    Conditions c;
    conditionsResection(s, c);
    propagateCovariance(c.A, c.B, c.Ql, c.Qc, c.n, c.g, Q, trace);
}

void conditionsHansen(const TaskState& s, Conditions& c) {
    const Line l54 = line(s.Y5, s.X5, s.Y4, s.X4);
    const Line l41 = line(s.Y4, s.X4, s.Y1, s.X1);
    const Line l42 = line(s.Y4, s.X4, s.Y2, s.X2);
    const Line l51 = line(s.Y5, s.X5, s.Y1, s.X1);
    const Line l52 = line(s.Y5, s.X5, s.Y2, s.X2);
    const Real sd54 = l54.s / l54.d, cd54 = l54.c / l54.d;
    const Real sd41 = l41.s / l41.d, cd41 = l41.c / l41.d;
    const Real sd42 = l42.s / l42.d, cd42 = l42.c / l42.d;
    const Real sd51 = l51.s / l51.d, cd51 = l51.c / l51.d;
    const Real sd52 = l52.s / l52.d, cd52 = l52.c / l52.d;
    Matrix &A = c.A, &B = c.B, &Ql = c.Ql, &Qc = c.Qc; // A: X5, Y5, X4, Y4; B: X1, Y1, X2, Y2
    // At 5 from 4 to 1: σ51 − σ54, the angle β2.
    put(A, 0, 0, sd51 - sd54);
    put(A, 0, 1, cd54 - cd51);
    put(A, 0, 2, sd54);
    put(A, 0, 3, -cd54);
    put(B, 0, 0, -sd51);
    put(B, 0, 1, cd51);
    put(Ql, 0, 0, angleVariance(s.m42));
    // At 5 from 4 to 2: σ52 − σ54, the angle β1.
    put(A, 1, 0, sd52 - sd54);
    put(A, 1, 1, cd54 - cd52);
    put(A, 1, 2, sd54);
    put(A, 1, 3, -cd54);
    put(B, 1, 2, -sd52);
    put(B, 1, 3, cd52);
    put(Ql, 1, 1, angleVariance(s.m41));
    // At 4 from 5 to 2: σ42 − σ45, the angle α1.
    put(A, 2, 0, -sd54);
    put(A, 2, 1, cd54);
    put(A, 2, 2, sd42 + sd54);
    put(A, 2, 3, -cd54 - cd42);
    put(B, 2, 2, -sd42);
    put(B, 2, 3, cd42);
    put(Ql, 2, 2, angleVariance(s.m31));
    // At 4 from 5 to 1: σ41 − σ45, the angle α2.
    put(A, 3, 0, -sd54);
    put(A, 3, 1, cd54);
    put(A, 3, 2, sd41 + sd54);
    put(A, 3, 3, -cd54 - cd41);
    put(B, 3, 0, -sd41);
    put(B, 3, 1, cd41);
    put(Ql, 3, 3, angleVariance(s.m32));
    put(Qc, 0, 0, square(s.mXY1));
    put(Qc, 1, 1, square(s.mXY1));
    put(Qc, 2, 2, square(s.mXY2));
    put(Qc, 3, 3, square(s.mXY2));
    c.n = 4;
    c.g = 4;
}

void covarianceHansen(const TaskState& s, Matrix& Q, trace::Record* trace) {
    Conditions c;
    conditionsHansen(s, c);
    propagateCovariance(c.A, c.B, c.Ql, c.Qc, c.n, c.g, Q, trace);
}

void accuracyPolar(TaskState& s, trace::Record* trace) { outputPoint4(s, covariancePolar, trace); }
void accuracyIntersection(TaskState& s, trace::Record* trace) {
    outputPoint4(s, covarianceIntersection, trace);
}
void accuracyDistances(TaskState& s, trace::Record* trace) {
    outputPoint4(s, covarianceDistances, trace);
}
void accuracyResection(TaskState& s, trace::Record* trace) {
    outputPoint4(s, covarianceResection, trace);
}

void accuracyHansen(TaskState& s, trace::Record* trace) {
    Matrix Q;
    covarianceHansen(s, Q, trace);
    const PointAccuracy p4 = pointAccuracy(Q, 2, trace, "4", "4");
    const PointAccuracy p5 = pointAccuracy(Q, 0, trace, "5", "5");
    writePoint4(s, p4);
    writePoint5(s, p5);
}

// ---- The condition of the figure ------------------------------------------------------

namespace {

struct Pt {
    double y, x;
};

/// The points of the figure: the given points that the task's rows hold, then the new
/// points (4, and 5 in Hansen's problem).
struct Figure {
    Pt given[3];
    int givenCount = 0;
    Pt p4{}, p5{};
    bool two = false;
    double magnitude = 0; ///< the largest |coordinate|
};

Figure figureOf(const TaskState& s) {
    Figure f;
    f.given[0] = {s.Y1, s.X1};
    f.given[1] = {s.Y2, s.X2};
    f.given[2] = {s.Y3, s.X3};
    // The polar point's rows hold no direction from point 2 to point 4.
    f.givenCount = s.task == 1 ? 1 : s.task == 5 ? 3 : 2;
    f.p4 = {s.Y4, s.X4};
    f.p5 = {s.Y5, s.X5};
    f.two = s.task == 6;
    const int all = s.task == 5 ? 3 : 2;
    double m = 0;
    const auto take = [&m](Pt p) { m = std::fmax(m, std::fmax(std::fabs(p.y), std::fabs(p.x))); };
    for (int i = 0; i < all; ++i)
        take(f.given[i]);
    take(f.p4);
    if (f.two)
        take(f.p5);
    f.magnitude = m;
    return f;
}

/// Whether a lies within rounding of b. A NaN distance is no distance. Squares, so that a
/// map's many nodes take no root.
bool withinRounding(Pt a, Pt b, double magnitude) {
    const double dy = a.y - b.y, dx = a.x - b.x;
    const double limit = kRoundingFactor * std::numeric_limits<double>::epsilon() * magnitude;
    return !(dy * dy + dx * dx > limit * limit);
}

FigureCondition coincidence(const Figure& f) {
    FigureCondition c;
    const Pt* news[] = {&f.p4, &f.p5};
    for (int k = 0; k < (f.two ? 2 : 1); ++k)
        for (int i = 0; i < f.givenCount; ++i)
            if (withinRounding(*news[k], f.given[i], f.magnitude)) {
                c.kind = Degeneracy::OnGivenPoint;
                c.point = 4 + k;
                c.other = i + 1;
                return c;
            }
    if (f.two && withinRounding(f.p5, f.p4, f.magnitude)) {
        c.kind = Degeneracy::NewPointsCoincide;
        c.point = 5;
        c.other = 4;
    }
    return c;
}

/// Whether the vectors (ay, ax) and (by, bx) are nearly parallel, |sin| of their angle
/// below kParallelSine (a zero vector or a NaN counts as parallel); the |sin| into `sine`
/// when they are.
bool parallel(double ay, double ax, double by, double bx, double& sine) {
    const double cross = ay * bx - ax * by;
    const double lengths = (ay * ay + ax * ax) * (by * by + bx * bx);
    if (lengths > 0 && cross * cross >= kParallelSine * kParallelSine * lengths)
        return false;
    sine = lengths > 0 ? std::fabs(cross) / std::sqrt(lengths) : 0.0;
    return true;
}

/// Hansen's problem: the rays from 4 and 5 toward each given point.
FigureCondition rays(const Figure& f) {
    FigureCondition c;
    for (int i = 0; i < 2; ++i) {
        const Pt g = f.given[i];
        if (parallel(f.p4.y - g.y, f.p4.x - g.x, f.p5.y - g.y, f.p5.x - g.x, c.sine)) {
            c.kind = Degeneracy::ParallelRays;
            c.point = 4;
            c.other = i + 1;
            return c;
        }
    }
    return c;
}

FigureCondition rows(const Conditions& cs) {
    FigureCondition c;
    const Matrix& A = cs.A;
    if (parallel(A[0][0], A[0][1], A[1][0], A[1][1], c.sine)) {
        c.kind = Degeneracy::ParallelRows;
        c.point = 4;
    }
    return c;
}

} // namespace

FigureCondition figureCondition(const TaskState& s, const Conditions& c) {
    const Figure f = figureOf(s);
    const FigureCondition close = coincidence(f);
    if (close.degenerate())
        return close;
    return f.two ? rays(f) : rows(c);
}

FigureCondition figureCondition(const TaskState& s) {
    const Figure f = figureOf(s);
    const FigureCondition close = coincidence(f);
    if (close.degenerate() || f.two)
        return close.degenerate() ? close : rays(f);
    // Away from the given points every bearing and distance of the rows exists.
    Conditions c;
    switch (s.task) {
    case 1:
        conditionsPolar(s, c);
        break;
    case 2:
    case 3:
        conditionsIntersection(s, c);
        break;
    case 4:
        conditionsDistances(s, c);
        break;
    case 5:
        conditionsResection(s, c);
        break;
    default:
        return close;
    }
    return rows(c);
}
