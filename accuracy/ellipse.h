// SPDX-License-Identifier: GPL-3.0-or-later
/**
 * \file ellipse.h
 * \brief The mean error ellipse of one computed point.
 *
 * From the 2 × 2 covariance of a point, its coordinates taken in the order X, Y
 * (square metres), errorEllipse gives the semi-major axis A and the semi-minor axis B
 * (metres, A ≥ B) and the rotation: the bearing of the semi-major axis in gons,
 * counted like every bearing from +X toward +Y, always in [0, 200) since an axis has
 * no direction.
 *
 *   w = √((qXX − qYY)² + 4·qXY²),  A = √((qXX + qYY + w)/2),  B = √((qXX + qYY − w)/2).
 *
 * The rotation is half the double angle atan(2·qXY / (qXX − qYY)) in gons, put into
 * its quadrant by the signs of qXX − qYY and qXY (−0 counts as 0). A circle
 * (qXX = qYY, qXY = 0), the all-zero covariance included, has the rotation 50; a
 * major axis along −X is reported as 0.
 *
 * A covariance of rank one (one error source alone) makes the radicand of B zero in
 * exact arithmetic, and rounding may leave it a little below zero: the radicand is
 * clamped at zero, so B comes out 0 without a domain report.
 *
 * Given a trace record, it adds w (m²), a and b (the semi-axes, m), t (the half double
 * angle, gon, only when qXX ≠ qYY) and rot (gon), each id followed by `suffix` ("4" and
 * "5" for the two points of Hansen's problem, empty otherwise).
 */
#pragma once

#include "core/trace.h"
#include "geodesy/steps.h"

/**
 * @param[in] qXX variance of X (m²).
 * @param[in] qYY variance of Y (m²).
 * @param[in] qXY covariance of X and Y (m²).
 * @param[out] a semi-major axis A (m).
 * @param[out] b semi-minor axis B (m).
 * @param[out] rot bearing of the semi-major axis (gon, [0, 200)).
 *
 * The outputs are written together at the end; a NaN input is an invalid operation
 * ("Invalid floating point operation") and leaves them unchanged.
 */
void errorEllipse(double qXX, double qYY, double qXY, double& a, double& b, double& rot,
                  trace::Record* trace = nullptr, const char* suffix = "");

/// The steps of the point's mean coordinate error (mXY from qXX and qYY) and of its
/// ellipse (w, a, b, then t and rot, or rot alone for a circle), which errorEllipse and
/// the accuracy step run and the check evaluates again on a student's values.
const steps::Solution& meanErrorSteps();
const steps::Solution& ellipseSteps();
