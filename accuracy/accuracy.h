// SPDX-License-Identifier: GPL-3.0-or-later
/**
 * \file accuracy.h
 * \brief First-order propagation of mean errors for the six tasks.
 *
 * Each task's new point is tied to the measured values and the given coordinates by
 * one condition equation per measured value. Linearised at the computed point they
 * read A·dx + B·dc = dl, so
 *
 *   Q = A⁻¹·Ql·A⁻ᵀ + T·Qc·Tᵀ,  T = −A⁻¹·B,
 *
 * with Ql the covariance of the measured values (in the order of the rows) and Qc that
 * of the given coordinates (in the order of B's columns). Every bearing and distance is
 * recomputed from the coordinates in the task state (the observation slots are not
 * read), so the accuracy is evaluated at the computed point.
 *
 * Units: coordinates and distances in metres, angles and bearings in gons. A row of an
 * angle is differentiated in radians per metre and its variance is the typed error
 * squared times (π/200)²; every covariance is in square metres. A given point's mXY is
 * the standard deviation of both its coordinates; nothing is correlated, so Ql and Qc
 * are diagonal.
 *
 * The equations are those of the task's observations (accuracy/observation.h), declared
 * in its catalogue entry with the order of A's and B's columns; one linearisation per
 * kind of observation gives its row. With σij the bearing from point i to point j and
 * dij the distance, the bearing σij has the derivatives sin σij/dij by Xi and −cos σij/dij
 * by Yi (the opposite ones by Xj, Yj), in radians per metre; an angle at S from A to B
 * is σSB − σSA; the distance dij has −cos σij, −sin σij by Xi, Yi and the opposite by
 * Xj, Yj. Inside the matrices the coordinates are X before Y.
 *
 * Degenerate cases. The steps themselves test nothing. A⁻¹ is formed with row exchanges
 * (accuracy/matrix.h), so A's leading element may be zero or tiny: tasks 2 and 3 with
 * the new point straight ±X of point 1 (a first bearing of 0, 200 or 400), task 5 with
 * s14/d14 = s24/d24, task 6 with s51/d51 = s54/d54 all come out right. A singular A (a
 * figure without a unique point) stops the step with "Floating point division by
 * zero" or "Invalid floating point operation"; one that is singular only up to rounding
 * gives a number that means nothing. A computed point on top of a given one fails in its
 * bearing ("Invalid floating point operation"), and one within rounding of it gives a
 * bearing made of rounding errors and a plausible but wrong mean error. figureCondition
 * below tells these figures apart beforehand; the Compute command and the accuracy map
 * run no step on them.
 *
 * Given a trace record, an accuracy step adds the matrices A (n × n), B (n × g), Ql
 * (n × n) and Qc (g × g) as they go into the propagation and the result Q (n × n), then
 * per point the values qXX, qYY, qXY (Variance), mXY4 (Length) and the ellipse's w, a,
 * b, t, rot (accuracy/ellipse.h). With two new points the values of point 4 come first
 * and every id ends in the point's number: qXX4 … rot4, then qXX5 … rot5.
 *
 * The accuracy steps expect the mean errors (mXY1 … mXY3, m31, m32, m41, m42) already
 * parsed into the task state. They compute everything first and write mXY4 (and mXY5)
 * and the ellipse elements only at the end, so a failure leaves the state unchanged.
 */
#pragma once

#include "accuracy/observation.h"
#include "core/matrix.h"
#include "core/trace.h"
#include "geodesy/taskstate.h"

/// The ids under which the propagation traces its matrices.
namespace matrixid {
inline constexpr const char* kA = "A";
inline constexpr const char* kB = "B";
inline constexpr const char* kQl = "Ql";
inline constexpr const char* kQc = "Qc";
inline constexpr const char* kQ = "Q";
} // namespace matrixid

/**
 * The propagation shared by all tasks: R (n × n) := A⁻¹·Ql·A⁻ᵀ + T·Qc·Tᵀ with
 * T = −A⁻¹·B, for n coordinates sought (A n × n, Ql n × n) and g given coordinates
 * (B n × g, Qc g × g). A and B are overwritten (with the two parts of the sum).
 */
void propagateCovariance(Matrix& A, Matrix& B, const Matrix& Ql, const Matrix& Qc, int n, int g,
                         Matrix& R, trace::Record* trace = nullptr);

/// The condition equations of a task linearised at the point(s) of the state, as they go
/// into the propagation: A (n × n), B (n × g), Ql (n × n) and Qc (g × g), Ql and Qc
/// diagonal. Faults like the covariance (a computed point on a given one).
struct Conditions {
    Matrix A, B, Ql, Qc;
    int n = 0, g = 0;
};
void conditionsOf(const TaskState& s, const observation::Network& net, Conditions& c);

/// The covariance Q of the computed point(s), from the task state: the conditions, then
/// propagateCovariance; nothing is written. Its order is that of net.sought (X, Y of
/// each point).
void covarianceOf(const TaskState& s, const observation::Network& net, Matrix& Q,
                  trace::Record* trace = nullptr);

/// The accuracy step: the covariance, then for each new point mXY = √((qXX + qYY)/2) and
/// its ellipse (mXY4, ellA4, ellB4, ellRot4; with two new points also those of point 5).
void accuracyOf(TaskState& s, const observation::Network& net, trace::Record* trace = nullptr);

/**
 * Whether the figure at the computed point(s) has a first-order mean error at all. The
 * tests are relative, so they judge a figure alike at any scale and anywhere on the
 * grid:
 *
 *  - a new point within rounding of a given point of the task, or in Hansen's problem of
 *    the other new point: closer than kRoundingFactor · ε · M, with ε the double's
 *    epsilon and M the largest magnitude of a coordinate of the figure. There the
 *    direction between the two points is made of rounding errors (or does not exist),
 *    and so is every row of A that holds it.
 *  - tasks 1 to 5: the two rows of A (the gradients of the two measured values at the
 *    new point) nearly parallel, |sin γ| = |det A| / (|a₁|·|a₂|) below kParallelSine:
 *    the intersecting lines, the touching circles, the point on the danger circle of
 *    the resection. A is then singular up to rounding.
 *  - Hansen's problem: the rays from points 4 and 5 toward a given point nearly
 *    parallel (|sin| of the angle under which 4–5 is seen from that point below
 *    kParallelSine), as when α + β of the angles toward that point is 0 or 200 gon up to
 *    rounding, or the point lies on the line 4–5. The triangle of 4, 5 and that point
 *    has then no shape that the four angles fix.
 *
 * Plain double arithmetic, no fault is raised; a NaN coordinate counts as degenerate
 * (OnGivenPoint). The tests run in the order above and the first that holds is
 * reported.
 */
enum class Degeneracy {
    None,
    OnGivenPoint,      ///< new point `point` on given point `other` (1 to 3)
    NewPointsCoincide, ///< points 4 and 5 of Hansen's problem on each other
    ParallelRows,      ///< the two rows of A nearly parallel (tasks 1 to 5)
    ParallelRays,      ///< Hansen: the rays from 4 and 5 toward given point `other`
};

struct FigureCondition {
    Degeneracy kind = Degeneracy::None;
    int point = 0;     ///< the new point concerned: 4 or 5
    int other = 0;     ///< the given point (1 to 3), or the other new point
    double sine = 1.0; ///< |sin γ| of ParallelRows and ParallelRays, else 1
    bool degenerate() const { return kind != Degeneracy::None; }
};

/// A new point within kRoundingFactor · ε · M of a given point counts as on it.
inline constexpr double kRoundingFactor = 16384;
/// Rows or rays with |sin γ| below this count as parallel.
inline constexpr double kParallelSine = 1e-8;

/// The condition of the state's figure at its computed point(s).
FigureCondition figureCondition(const TaskState& s, const observation::Network& net);
/// The same, with the rows of a single new point taken from conditions already formed at
/// the state's point (c is not read with two new points).
FigureCondition figureCondition(const TaskState& s, const observation::Network& net,
                                const Conditions& c);

/**
 * The mean error mXY4 of the new point 4 placed at many places of one figure (the nodes
 * of the accuracy map). What does not move with point 4 is formed once from the state:
 * the lines between the other points, Ql, Qc and the columns of each point. at(Y, X) is
 * then, bit for bit, the mXY4 that accuracyOf gives for the state with point 4 at (Y, X):
 * the same operations on the same numbers in the same order, of Q only its diagonal. It
 * is NaN where figureCondition finds the figure degenerate, where the step would fault
 * and where it gives no number. at() allocates nothing and may run on many threads at
 * once; the domain reports of its roots go to the handler of the thread's context.
 */
class PointFourAccuracy {
public:
    PointFourAccuracy(const TaskState& s, const observation::Network& net);
    double at(double Y, double X) const;

    static constexpr int kMax = 6; ///< rows, unknowns, given coordinates

private:
    static constexpr int kMaxLines = 12; ///< two lines per row at most
    /// A line of the network's direction between two points: formed per place when it
    /// ends in point 4, else once (s, c: sine and cosine of its bearing, d its length).
    struct LineSlot {
        int from = 0, to = 0;
        bool moves = false;
        double s = 0, c = 0, d = 0;
    };
    /// An observation's line: the index of the line, and whether it is taken the other
    /// way round.
    struct LineUse {
        int line = 0;
        bool reversed = false;
    };
    struct Row {
        observation::Kind kind = observation::Kind::Angle;
        int at = 0, from = 0, to = 0;
        LineUse toward, back;
        bool negated = false;
    };
    /// Where a point's derivatives go: matrix 1 for A, 2 for B, 0 nowhere.
    struct Column {
        int matrix = 0, column = 0;
    };

    bool fails_ = false; ///< what does not move faults: no place has a value
    int n_ = 0, g_ = 0, k_ = 0, rows_ = 0, lines_ = 0;
    Row row_[kMax];
    LineSlot line_[kMaxLines];
    Column column_[6]; ///< of point 1 … 5
    double y_[6] = {}, x_[6] = {};
    double ql_[kMax] = {}, qc_[kMax] = {};
    // The figure of figureCondition: the given points joined to a new point, the largest
    // magnitude of a coordinate but point 4's.
    int givenCount_ = 0;
    int givenNumber_[3] = {};
    bool two_ = false;
    double magnitude_ = 0;
};
