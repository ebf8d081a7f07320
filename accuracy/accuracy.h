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
 * Orders: inside the matrices the coordinates are X before Y. The result Q is 2 × 2 in
 * the order X4, Y4 for tasks 1 to 5, and 4 × 4 in the order X5, Y5, X4, Y4 for Hansen's
 * problem. Notation below: σij the bearing from point i to point j, dij the distance,
 * sij = sin σij, cij = cos σij.
 *
 *   task 1  rows: distance 1–4 (m31), angle σ14 − σ12 (m41); B: X1 Y1 X2 Y2
 *   2 and 3 rows: angle at 1 σ14 − σ12 (m31), angle at 2 σ24 − σ21 (m41); B: X1 Y1 X2 Y2.
 *           The bearings of task 2 are handled as these angles, so the errors of points 1
 *           and 2 also act through the direction 1–2.
 *   task 4  rows: distance 2–4 (m41), distance 1–4 (m31); B: X2 Y2 X1 Y1
 *   task 5  rows: ω1 = σ24 − σ14 at 4 from 1 to 2 (m31), ω2 = σ34 − σ24 at 4 from 2 to 3
 *           (m41); B: X2 Y2 X3 Y3 X1 Y1
 *   task 6  rows: at 5 from 4 to 1 (β2, m42), at 5 from 4 to 2 (β1, m41), at 4 from 5 to 2
 *           (α1, m31), at 4 from 5 to 1 (α2, m32); A: X5 Y5 X4 Y4; B: X1 Y1 X2 Y2
 *
 * Degenerate cases. Nothing is tested beforehand. A⁻¹ is formed with row exchanges
 * (accuracy/matrix.h), so A's leading element may be zero or tiny: tasks 2 and 3 with
 * the new point straight ±X of point 1 (a first bearing of 0, 200 or 400), task 5 with
 * s14/d14 = s24/d24, task 6 with s51/d51 = s54/d54 all come out right. A singular A (a
 * figure without a unique point) stops the step with "Floating point division by
 * zero" or "Invalid floating point operation". A computed point on top of a given one
 * fails in its bearing ("Invalid floating point operation").
 *
 * Given a trace record, an accuracy step adds the matrices A (n × n), B (n × g), Ql
 * (n × n) and Qc (g × g) as they go into the propagation and the result Q (n × n), then
 * per point the values qXX, qYY, qXY (Variance), mXY4 (Length) and the ellipse's w, a,
 * b, t, rot (accuracy/ellipse.h). In Hansen's problem the values of point 4 come first
 * and every id ends in the point's number: qXX4 … rot4, then qXX5 … rot5.
 *
 * The accuracy steps expect the mean errors (mXY1 … mXY3, m31, m32, m41, m42) already
 * parsed into the task state. They compute everything first and write mXY4 (and mXY5)
 * and the ellipse elements only at the end, so a failure leaves the state unchanged.
 */
#pragma once

#include "accuracy/matrix.h"
#include "geodesy/taskstate.h"
#include "model/trace.h"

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
void conditionsPolar(const TaskState& s, Conditions& c);        ///< task 1
void conditionsIntersection(const TaskState& s, Conditions& c); ///< tasks 2 and 3
void conditionsDistances(const TaskState& s, Conditions& c);    ///< task 4
void conditionsResection(const TaskState& s, Conditions& c);    ///< task 5
void conditionsHansen(const TaskState& s, Conditions& c);       ///< task 6

// The covariance Q of the computed point(s), from the task state: the conditions, then
// propagateCovariance; nothing is written.
/// task 1, 2 × 2: X4, Y4
void covariancePolar(const TaskState& s, Matrix& Q, trace::Record* trace = nullptr);
/// tasks 2 and 3, 2 × 2
void covarianceIntersection(const TaskState& s, Matrix& Q, trace::Record* trace = nullptr);
/// task 4, 2 × 2
void covarianceDistances(const TaskState& s, Matrix& Q, trace::Record* trace = nullptr);
/// task 5, 2 × 2
void covarianceResection(const TaskState& s, Matrix& Q, trace::Record* trace = nullptr);
/// task 6, 4 × 4: X5, Y5, X4, Y4
void covarianceHansen(const TaskState& s, Matrix& Q, trace::Record* trace = nullptr);

// The accuracy steps: the covariance, then mXY4 = √((qXX + qYY)/2) and the ellipse
// ellA4, ellB4, ellRot4 of point 4 (task 6 also mXY5 and ellA5, ellB5, ellRot5).
void accuracyPolar(TaskState& s, trace::Record* trace = nullptr);        ///< task 1
void accuracyIntersection(TaskState& s, trace::Record* trace = nullptr); ///< tasks 2 and 3
void accuracyDistances(TaskState& s, trace::Record* trace = nullptr);    ///< task 4
void accuracyResection(TaskState& s, trace::Record* trace = nullptr);    ///< task 5
void accuracyHansen(TaskState& s, trace::Record* trace = nullptr);       ///< task 6
