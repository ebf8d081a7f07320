// SPDX-License-Identifier: GPL-3.0-or-later
#include "accuracy/accuracy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "accuracy/ellipse.h"
#include "core/fpu.h"
#include "geodesy/angles.h"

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
    const steps::Id q[] = {steps::Id::qXX, steps::Id::qYY, steps::Id::qXY};
    const double values[] = {Q[k][k], Q[k + 1][k + 1], Q[k][k + 1]};
    if (trace)
        for (int i = 0; i < 3; ++i)
            trace->add((steps::key(q[i]) + std::string(qSuffix)).c_str(), trace::Kind::Variance,
                       values[i]);
    PointAccuracy p;
    TaskState none;
    p.mXY = steps::run(meanErrorSteps(), none, trace,
                       {{q[0], values[0]}, {q[1], values[1]}, {q[2], values[2]}},
                       mSuffix)[steps::Id::mXY];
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

} // namespace

void propagateCovariance(Matrix& A, Matrix& B, const Matrix& Ql, const Matrix& Qc, int n, int g,
                         Matrix& R, trace::Record* trace) {
    if (trace) {
        trace->addMatrix(matrixid::kA, A, n, n);
        trace->addMatrix(matrixid::kB, B, n, g);
        trace->addMatrix(matrixid::kQl, Ql, n, n);
        trace->addMatrix(matrixid::kQc, Qc, g, g);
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
        trace->addMatrix(matrixid::kQ, R, n, n);
}

namespace {

/// The observation's row i of A and B: each point's derivatives go to A's columns when it
/// is sought, to B's when it is given.
class Row {
public:
    Row(const observation::Network& net, Conditions& c, int i) : net_(net), c_(c), i_(i) {}
    void add(int point, Real dX, Real dY) {
        for (std::size_t k = 0; k < net_.sought.size(); ++k)
            if (net_.sought[k] == point)
                return put(c_.A, static_cast<int>(2 * k), dX, dY);
        for (std::size_t k = 0; k < net_.given.size(); ++k)
            if (net_.given[k] == point)
                return put(c_.B, static_cast<int>(2 * k), dX, dY);
    }
    /// The bearing from p to q: its derivatives in radians per metre.
    void bearing(int p, int q, const Line& l, Real sign) {
        const Real sd = l.s / l.d, cd = l.c / l.d;
        add(p, sign * sd, -(sign * cd));
        add(q, -(sign * sd), sign * cd);
    }
    void negate() {
        for (int j = 0; j < c_.n; ++j)
            c_.A[i_][j] = -c_.A[i_][j];
        for (int j = 0; j < c_.g; ++j)
            c_.B[i_][j] = -c_.B[i_][j];
    }

private:
    void put(Matrix& m, int column, Real dX, Real dY) {
        m[i_][column] = (Real(m[i_][column]) + dX).value();
        m[i_][column + 1] = (Real(m[i_][column + 1]) + dY).value();
    }
    const observation::Network& net_;
    Conditions& c_;
    int i_;
};

/// The line from point `from` to point `to`, formed in the network's direction: the
/// other way round it is the same line with its sine and cosine negated.
Line lineOf(const TaskState& s, const observation::Network& net, int from, int to) {
    using observation::pointX;
    using observation::pointY;
    if ((from > to) == net.descending)
        return line(pointY(s, from), pointX(s, from), pointY(s, to), pointX(s, to));
    const Line l = line(pointY(s, to), pointX(s, to), pointY(s, from), pointX(s, from));
    return {-l.s, -l.c, l.d};
}

} // namespace

void conditionsOf(const TaskState& s, const observation::Network& net, Conditions& c) {
    using observation::Kind;
    c.n = static_cast<int>(2 * net.sought.size());
    c.g = static_cast<int>(2 * net.given.size());
    for (std::size_t i = 0; i < net.observations.size(); ++i) {
        const observation::Observation& o = net.observations[i];
        const int r = static_cast<int>(i);
        Row row(net, c, r);
        if (o.kind == Kind::Distance) {
            const Line l = lineOf(s, net, o.at, o.to);
            row.add(o.at, -l.c, -l.s);
            row.add(o.to, l.c, l.s);
            put(c.Ql, r, r, square(s.*o.meanError));
        } else {
            // σ(at, to) − σ(at, from); a bearing is oriented on the direction at–from.
            const Line toward = lineOf(s, net, o.at, o.to);
            const Line back = lineOf(s, net, o.at, o.from);
            row.bearing(o.at, o.to, toward, 1.0);
            row.bearing(o.at, o.from, back, -1.0);
            put(c.Ql, r, r, angleVariance(s.*o.meanError));
        }
        if (o.rowSign < 0)
            row.negate();
    }
    for (std::size_t k = 0; k < net.given.size(); ++k) {
        const Real m2 = square(observation::pointMeanError(s, net.given[k]));
        const int j = static_cast<int>(2 * k);
        put(c.Qc, j, j, m2);
        put(c.Qc, j + 1, j + 1, m2);
    }
}

void covarianceOf(const TaskState& s, const observation::Network& net, Matrix& Q,
                  trace::Record* trace) {
    Conditions c;
    conditionsOf(s, net, c);
    propagateCovariance(c.A, c.B, c.Ql, c.Qc, c.n, c.g, Q, trace);
}

void accuracyOf(TaskState& s, const observation::Network& net, trace::Record* trace) {
    Matrix Q;
    covarianceOf(s, net, Q, trace);
    // The points in the order of their numbers; their ids carry the number where the
    // task has two.
    std::vector<int> points = net.sought;
    std::sort(points.begin(), points.end());
    std::vector<PointAccuracy> results;
    for (const int p : points) {
        const auto k = std::find(net.sought.begin(), net.sought.end(), p) - net.sought.begin();
        const std::string number = std::to_string(p);
        results.push_back(pointAccuracy(Q, static_cast<int>(2 * k), trace,
                                        points.size() > 1 ? number.c_str() : "", number.c_str()));
    }
    for (std::size_t i = 0; i < points.size(); ++i)
        (points[i] == 5 ? writePoint5 : writePoint4)(s, results[i]);
}

// ---- The condition of the figure ------------------------------------------------------

namespace {

struct Pt {
    double y, x;
};

/// The points of the figure: the given points joined to a new point by a line of some
/// observation (those whose direction the rows hold), then the new points (4, and 5 in
/// Hansen's problem).
struct Figure {
    Pt given[3];
    int number[3] = {}; ///< the given points' numbers
    int givenCount = 0;
    Pt p4{}, p5{};
    bool two = false;
    double magnitude = 0; ///< the largest |coordinate|
};

Figure figureOf(const TaskState& s, const observation::Network& net) {
    Figure f;
    bool joined[4] = {}, used[4] = {};
    const auto line = [&](int a, int b) {
        if (a <= 3 && b >= 4)
            joined[a] = true;
        if (b <= 3 && a >= 4)
            joined[b] = true;
    };
    for (const observation::Observation& o : net.observations) {
        for (const int p : {o.at, o.from, o.to})
            if (p >= 1 && p <= 3)
                used[p] = true;
        line(o.at, o.to);
        if (o.kind != observation::Kind::Distance)
            line(o.at, o.from);
    }
    double m = 0;
    const auto take = [&m](Pt p) { m = std::fmax(m, std::fmax(std::fabs(p.y), std::fabs(p.x))); };
    for (int p = 1; p <= 3; ++p) {
        const Pt point{observation::pointY(s, p), observation::pointX(s, p)};
        if (used[p])
            take(point);
        if (joined[p]) {
            f.number[f.givenCount] = p;
            f.given[f.givenCount++] = point;
        }
    }
    f.p4 = {s.Y4, s.X4};
    f.p5 = {s.Y5, s.X5};
    f.two = net.sought.size() > 1;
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
                c.other = f.number[i];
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

/// Two new points: the rays from 4 and 5 toward each given point.
FigureCondition rays(const Figure& f) {
    FigureCondition c;
    for (int i = 0; i < f.givenCount; ++i) {
        const Pt g = f.given[i];
        if (parallel(f.p4.y - g.y, f.p4.x - g.x, f.p5.y - g.y, f.p5.x - g.x, c.sine)) {
            c.kind = Degeneracy::ParallelRays;
            c.point = 4;
            c.other = f.number[i];
            return c;
        }
    }
    return c;
}

/// The two rows of A of a single new point: (a00, a01) and (a10, a11).
FigureCondition rows(double a00, double a01, double a10, double a11) {
    FigureCondition c;
    if (parallel(a00, a01, a10, a11, c.sine)) {
        c.kind = Degeneracy::ParallelRows;
        c.point = 4;
    }
    return c;
}

FigureCondition rows(const Conditions& cs) {
    const Matrix& A = cs.A;
    return rows(A[0][0], A[0][1], A[1][0], A[1][1]);
}

} // namespace

FigureCondition figureCondition(const TaskState& s, const observation::Network& net,
                                const Conditions& c) {
    const Figure f = figureOf(s, net);
    const FigureCondition close = coincidence(f);
    if (close.degenerate())
        return close;
    return f.two ? rays(f) : rows(c);
}

FigureCondition figureCondition(const TaskState& s, const observation::Network& net) {
    const Figure f = figureOf(s, net);
    const FigureCondition close = coincidence(f);
    if (close.degenerate() || f.two)
        return close.degenerate() ? close : rays(f);
    // Away from the given points every bearing and distance of the rows exists.
    Conditions c;
    conditionsOf(s, net, c);
    return rows(c);
}

// ---- Point 4 at many places ---------------------------------------------------------

PointFourAccuracy::PointFourAccuracy(const TaskState& s, const observation::Network& net) {
    using observation::Kind;
    for (int p = 1; p <= 5; ++p) {
        y_[p] = observation::pointY(s, p);
        x_[p] = observation::pointX(s, p);
    }
    n_ = static_cast<int>(2 * net.sought.size());
    g_ = static_cast<int>(2 * net.given.size());
    rows_ = static_cast<int>(net.observations.size());
    if (n_ > kMax || g_ > kMax || rows_ > kMax || rows_ != n_) {
        fails_ = true; // no figure of the catalogue
        return;
    }
    k_ = static_cast<int>(
        2 * (std::find(net.sought.begin(), net.sought.end(), 4) - net.sought.begin()));
    if (k_ + 1 >= n_) {
        fails_ = true;
        return;
    }
    for (std::size_t k = 0; k < net.sought.size(); ++k)
        column_[net.sought[k]] = {1, static_cast<int>(2 * k)};
    for (std::size_t k = 0; k < net.given.size(); ++k)
        if (column_[net.given[k]].matrix == 0)
            column_[net.given[k]] = {2, static_cast<int>(2 * k)};
    // The line as lineOf forms it: in the network's direction, the other way round it is
    // the same line with its sine and cosine negated.
    const auto use = [&](int from, int to) {
        const bool reversed = (from > to) != net.descending;
        const int a = reversed ? to : from, b = reversed ? from : to;
        for (int k = 0; k < lines_; ++k)
            if (line_[k].from == a && line_[k].to == b)
                return LineUse{k, reversed};
        LineSlot& l = line_[lines_];
        l.from = a;
        l.to = b;
        l.moves = a == 4 || b == 4;
        return LineUse{lines_++, reversed};
    };
    try {
        for (int r = 0; r < rows_; ++r) {
            const observation::Observation& o = net.observations[static_cast<std::size_t>(r)];
            Row& row = row_[r];
            row.kind = o.kind;
            row.at = o.at;
            row.from = o.from;
            row.to = o.to;
            row.negated = o.rowSign < 0;
            row.toward = use(o.at, o.to);
            if (o.kind == Kind::Distance) {
                ql_[r] = square(s.*o.meanError).value();
            } else {
                row.back = use(o.at, o.from);
                ql_[r] = angleVariance(s.*o.meanError).value();
            }
        }
        for (int k = 0; k < lines_; ++k) {
            LineSlot& l = line_[k];
            if (l.moves)
                continue;
            const ::Line fixed = line(y_[l.from], x_[l.from], y_[l.to], x_[l.to]);
            l.s = fixed.s.value();
            l.c = fixed.c.value();
            l.d = fixed.d.value();
        }
        for (std::size_t k = 0; k < net.given.size(); ++k) {
            const Real m2 = square(observation::pointMeanError(s, net.given[k]));
            qc_[2 * k] = qc_[2 * k + 1] = m2.value();
        }
    } catch (const fpu::FloatError&) {
        fails_ = true; // as the conditions at every place
        return;
    }
    // figureOf without point 4.
    const Figure f = figureOf(s, net);
    givenCount_ = f.givenCount;
    for (int i = 0; i < f.givenCount; ++i)
        givenNumber_[i] = f.number[i];
    two_ = f.two;
    bool used[4] = {};
    for (const observation::Observation& o : net.observations)
        for (const int p : {o.at, o.from, o.to})
            if (p >= 1 && p <= 3)
                used[p] = true;
    for (int p = 1; p <= 3; ++p)
        if (used[p])
            magnitude_ = std::fmax(magnitude_, std::fmax(std::fabs(y_[p]), std::fabs(x_[p])));
    if (two_)
        magnitude_ = std::fmax(magnitude_, std::fmax(std::fabs(y_[5]), std::fabs(x_[5])));
}

namespace {

/// The diagonal of Q from the rows of A (n × n) and B (n × g) and the diagonals of Ql and
/// Qc, in plain doubles: matInverse, then propagateCovariance, with the operations of
/// both in their order. N is n where it is known when compiling (0: n given). False when
/// the trapping arithmetic would have faulted.
template <int N>
bool diagonalOfQ(const double (*A)[PointFourAccuracy::kMax],
                 const double (*B)[PointFourAccuracy::kMax], const double* ql, const double* qc,
                 int g, double* q, int count = N) {
    constexpr int kMax = PointFourAccuracy::kMax;
    const int n = N > 0 ? N : count;
    // matInverse: gaussJordanInverse of a copy of A, v its inverse.
    double w[kMax * kMax], v[kMax * kMax];
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            w[i * n + j] = A[i][j];
            v[i * n + j] = i == j ? 1.0 : 0.0;
        }
    const auto eliminate = [&](int i, int j) {
        const double f = w[j * n + i], p = w[i * n + i];
        for (int k = 0; k < n; ++k) {
            v[j * n + k] = v[j * n + k] - (v[i * n + k] * f) / p;
            w[j * n + k] = w[j * n + k] - (w[i * n + k] * f) / p;
        }
    };
    for (int i = 0; i <= n - 2; ++i) {
        int best = i;
        for (int r = i + 1; r < n; ++r)
            if (std::fabs(w[r * n + i]) > std::fabs(w[best * n + i]))
                best = r;
        if (best != i)
            for (int k = 0; k < n; ++k) {
                std::swap(w[i * n + k], w[best * n + k]);
                std::swap(v[i * n + k], v[best * n + k]);
            }
        for (int j = i + 1; j <= n - 1; ++j)
            eliminate(i, j);
    }
    for (int i = n - 1; i >= 0; --i)
        for (int j = i - 1; j >= 0; --j)
            eliminate(i, j);
    bool finite = true;
    for (int i = 0; i < n; ++i) {
        const double p = w[i * n + i];
        for (int k = 0; k < n; ++k) {
            v[i * n + k] = v[i * n + k] / p;
            w[i * n + k] = w[i * n + k] / p;
            finite &= std::isfinite(w[i * n + k]);
        }
    }

    // propagateCovariance's diagonal. With Ql and Qc diagonal every other term of its
    // products is a zero, which leaves each sum as it is: R = A⁻¹·B (sums in order),
    // T = R·(−1), Q[i][i] = Σj (A⁻¹[i][j]·Ql[j][j])·A⁻¹[i][j] + Σj (T[i][j]·Qc[j][j])·T[i][j].
    // Every row, as the whole product faults or not.
    for (int i = 0; i < n; ++i) {
        const double* inv = v + i * n;
        double measured = 0.0;
        for (int j = 0; j < n; ++j)
            measured = (inv[j] * ql[j]) * inv[j] + measured;
        double given = 0.0;
        for (int j = 0; j < g; ++j) {
            double sum = 0.0;
            for (int m = 0; m < n; ++m)
                sum = inv[m] * B[m][j] + sum;
            const double t = sum * -1.0;
            given = (t * qc[j]) * t + given;
        }
        q[i] = measured + given;
        finite &= std::isfinite(q[i]);
    }
    return finite;
}

} // namespace

double PointFourAccuracy::at(double Y, double X) const {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    if (fails_)
        return kNaN;
    // The figure's condition, as figureCondition judges it.
    Figure figure;
    figure.givenCount = givenCount_;
    for (int i = 0; i < givenCount_; ++i) {
        figure.number[i] = givenNumber_[i];
        figure.given[i] = {y_[givenNumber_[i]], x_[givenNumber_[i]]};
    }
    figure.p4 = {Y, X};
    figure.p5 = {y_[5], x_[5]};
    figure.two = two_;
    figure.magnitude = std::fmax(magnitude_, std::fmax(std::fabs(Y), std::fabs(X)));
    if (coincidence(figure).degenerate() || (two_ && rays(figure).degenerate()))
        return kNaN;

    // The lines, through the routines of the step itself.
    double s[kMaxLines], c[kMaxLines], d[kMaxLines];
    try {
        for (int k = 0; k < lines_; ++k) {
            const LineSlot& l = line_[k];
            if (!l.moves) {
                s[k] = l.s;
                c[k] = l.c;
                d[k] = l.d;
                continue;
            }
            const double y0 = l.from == 4 ? Y : y_[l.from], x0 = l.from == 4 ? X : x_[l.from];
            const double y1 = l.to == 4 ? Y : y_[l.to], x1 = l.to == 4 ? X : x_[l.to];
            const ::Line formed = line(y0, x0, y1, x1);
            s[k] = formed.s.value();
            c[k] = formed.c.value();
            d[k] = formed.d.value();
        }
    } catch (const fpu::FloatError&) {
        return kNaN;
    }

    // The rest in plain doubles: each operation gives the bits of its trapping twin, and
    // one of those faults exactly where a result is an infinity or a NaN made of finite
    // operands. Such a value stays in every sum and product after it, and the divisions
    // (by the lines' lengths and the pivots) leave it in the element divided, so a fault
    // anywhere shows as a number that is not finite in the inverse's work matrix or on
    // Q's diagonal. The lines are finite: line() faults where they would not be.
    double A[kMax][kMax], B[kMax][kMax];
    for (int r = 0; r < rows_; ++r) {
        double* a = A[r];
        double* b = B[r];
        for (int j = 0; j < n_; ++j)
            a[j] = 0.0;
        for (int j = 0; j < g_; ++j)
            b[j] = 0.0;
        const auto add = [&](int point, double dX, double dY) {
            const Column& col = column_[point];
            if (col.matrix == 0)
                return;
            double* m = col.matrix == 1 ? a : b;
            m[col.column] += dX;
            m[col.column + 1] += dY;
        };
        const Row& row = row_[r];
        const auto lineOf = [&](LineUse u, double& ls, double& lc, double& ld) {
            ls = u.reversed ? -s[u.line] : s[u.line];
            lc = u.reversed ? -c[u.line] : c[u.line];
            ld = d[u.line];
        };
        double ls, lc, ld;
        lineOf(row.toward, ls, lc, ld);
        if (row.kind == observation::Kind::Distance) {
            add(row.at, -lc, -ls);
            add(row.to, lc, ls);
        } else {
            // Row::bearing with the sign 1 toward `to` and −1 back to `from`.
            double sd = ls / ld, cd = lc / ld;
            add(row.at, sd, -cd);
            add(row.to, -sd, cd);
            lineOf(row.back, ls, lc, ld);
            sd = ls / ld;
            cd = lc / ld;
            add(row.at, -1.0 * sd, -(-1.0 * cd));
            add(row.from, -(-1.0 * sd), -1.0 * cd);
        }
        if (row.negated) {
            for (int j = 0; j < n_; ++j)
                a[j] = -a[j];
            for (int j = 0; j < g_; ++j)
                b[j] = -b[j];
        }
    }
    if (!two_ && rows(A[0][0], A[0][1], A[1][0], A[1][1]).degenerate())
        return kNaN;

    double q[kMax];
    const bool finite = n_ == 2   ? diagonalOfQ<2>(A, B, ql_, qc_, g_, q)
                        : n_ == 4 ? diagonalOfQ<4>(A, B, ql_, qc_, g_, q)
                                  : diagonalOfQ<0>(A, B, ql_, qc_, g_, q, n_);
    if (!finite)
        return kNaN;
    // As the accuracy step forms mXY4.
    const double m = fpu::sqrt((Real(q[k_]) + q[k_ + 1]) * 0.5).value();
    return std::isfinite(m) ? m : kNaN;
}
