// SPDX-License-Identifier: GPL-3.0-or-later
// The six tasks: the polar point, the three forward intersections, the resection and
// Hansen's problem.
//
// Free functions over doubles, coordinates in metres (Y first), angles and bearings in
// gon; results through output references. Each routine raises fpu::FloatError at the
// first arithmetic fault and writes its outputs only after its last operation that can
// fail, so a failed computation leaves the outputs as they were. Nothing is tested
// beforehand; ill-conditioned figures give distant or meaningless points silently.
//
// Each solution is a sequence of named steps (geodesy/steps.h), whose formulas are the
// computation; the solve steps below run them on the task state and write only the
// computed point(s) into it. Given a trace record, they and the routines below add each
// intermediate value to it under its step's key, in the order of computation:
//   intersectBearings   t1, t2 (Number), k (Coordinate)
//   intersectDistances  s12 (Length), omega1, omega2, sigma21, sigma24, sigma12, sigma14
//                       (Angle), then those of intersectBearings; for touching circles
//                       s12 and x14 (Coordinate: the point's distance from point 1
//                       along the line toward point 2)
//   resection           sigma12, sigma23 (Angle), s12, s23 (Length), sigma32, delta, H, mu
//                       (Angle), tH (Number), m, Delta, phi, eps (Angle), s14 (Length),
//                       sigma14 (Angle)
//   hansen              cotA1, cotA2, cotB1, cotB2, S, S1 (Number), u, v, dY, dX
//                       (Coordinate), n, p, q (Number), c (Coordinate)
//   solvePolar          sigma12, sigma14 (Angle)
//   solveBearings       sigma1, sigma2 (Angle), then those of intersectBearings
//   solveAngles         sigma21, sigma24, sigma12, sigma14 (Angle), then intersectBearings'
// The computed points themselves are in the task state.
#pragma once

#include "core/trace.h"
#include "geodesy/steps.h"
#include "geodesy/taskstate.h"

/// Intersection of two full lines, each through a point with a bearing (gon):
///   t1 = tan σ1, t2 = tan σ2, k = ((Y1 − Y2) − (X1 − X2)·t2) / (t2 − t1),
///   X = X1 + k, Y = Y1 + t1·k.
/// Equal tangents divide by zero ("Floating point division by zero", or an invalid
/// operation when the dividend is zero too). σ and σ ± 200 give the same point.
void intersectBearings(double Y1, double X1, double s1, double Y2, double X2, double s2, double& Y,
                       double& X, trace::Record* trace = nullptr);

/// Intersection of the circle of radius d1 about point 1 with the circle of radius d2
/// about point 2 that lies left of the line from point 1 to point 2 in the plan (against
/// the clockwise sense). Circles that touch (d1 + d2 = s12 or |d1 − d2| = s12, up to
/// 4ε times the sum of the magnitudes of the coordinates, the distances and s12, which
/// covers the rounding of the typed decimals) give their one common point on the line
/// 1–2, at d1 from point 1. Otherwise the acos arguments are used unclamped: circles
/// that do not meet report "acos: DOMAIN error" twice and then fail with an invalid
/// operation. A zero distance or coincident points divide by zero.
void intersectDistances(double Y1, double X1, double d1, double Y2, double X2, double d2, double& Y,
                        double& X, trace::Record* trace = nullptr);

/// Resection: the standpoint 4 from which the clockwise angles ω1 (from point 1 to
/// point 2) and ω2 (from point 2 to point 3) were measured. Coincident points 1, 2 or
/// 2, 3 are an invalid operation. ω1 of exactly 200 gon (± whole turns: point 4 between
/// points 1 and 2) is solved as the intersection of the line 1–2 with the line through
/// point 3 at σ12 + ω2, since the sine rule fails there; parallel lines then divide by
/// zero. ω1 = 0 or a whole number of turns divides by zero (an invalid operation when
/// ω2 = 0 too). A new point on the circle through 1, 2 and 3 has no unique solution and
/// gives a wrong point silently. The trace of the ω1 = 200 route is sigma12, sigma23,
/// s12, s23, sigma43 and the intersection's t1, t2, k.
void resection(double Y1, double X1, double Y2, double X2, double Y3, double X3, double w1,
               double w2, double& Y, double& X, trace::Record* trace = nullptr);

/// Hansen's problem: points 4 and 5 from the given points 1 and 2 and four clockwise
/// angles: α1 at 4 from 5 to 2, α2 at 4 from 5 to 1, β1 at 5 from 2 to 4, β2 at 5 from
/// 1 to 4. An angle of exactly 0 divides by zero; parallel rays toward a given point
/// (α + β = 200) divide by zero or give meaningless points; α1 = α2 with β1 = β2 is an
/// invalid operation (0 / 0). Writes X4, Y4, X5, Y5 after the last division.
void hansen(double Y1, double X1, double Y2, double X2, double a1, double a2, double b1, double b2,
            double& Y4, double& X4, double& Y5, double& X5, trace::Record* trace = nullptr);

// Solve steps. obs3 is the angle at point 1 from point 2 to point 4, obs1 the distance.
void solvePolar(TaskState& s, trace::Record* trace = nullptr); ///< task 1: writes Y4, X4
void solveBearings(
    TaskState& s, trace::Record* trace = nullptr); ///< task 2: bearings obs3 (at 1) and obs4 (at 2)
void solveAngles(
    TaskState& s,
    trace::Record* trace = nullptr); ///< task 3: angles obs3 (at 1 from 2) and obs4 (at 2 from 1)
void solveDistances(
    TaskState& s,
    trace::Record* trace = nullptr); ///< task 4: distances obs1 (from 1) and obs2 (from 2)
void solveResection(TaskState& s,
                    trace::Record* trace = nullptr); ///< task 5: angles obs3 (ω1) and obs4 (ω2)
void solveHansen(TaskState& s,
                 trace::Record* trace = nullptr); ///< task 6: α1 obs3, α2 obs4, β1 obs1, β2 obs2

/// The named steps of the six solutions, which the solve steps above run.
namespace solutions {
const steps::Solution& polar();     ///< task 1
const steps::Solution& bearings();  ///< task 2
const steps::Solution& angles();    ///< task 3
const steps::Solution& distances(); ///< task 4
const steps::Solution& resection(); ///< task 5
const steps::Solution& hansen();    ///< task 6
} // namespace solutions
