// SPDX-License-Identifier: GPL-3.0-or-later
// The mean errors of a traverse's new points, by least squares on its observations.
//
// The observations are the angles and the mean lengths that the traverse's solution
// uses (geodesy/traverse.h): each angle at station i from the point behind to the point
// ahead (the other way round for right angles), each side's length. The unknowns are the
// coordinates of the new stations, linearised at the adjusted coordinates of the
// classical solution; the given points are fixed, and their mean errors mXY (a given
// point's Point::meanError, on Y and X alike, uncorrelated) are carried as in the rest of
// the program: Q = N⁻¹ + T·Qc·Tᵀ with N = AᵀPA, T = −N⁻¹AᵀPB. The weights are 1/m² of
// the observations' mean errors (a row's own, else the tolerance's defaults), angles in
// radians; the estimate is a-priori (not scaled by the a-posteriori unit error), which
// is what a course compares. An open traverse has no redundancy: its least squares is
// the first-order propagation itself.
//
// For each new station: qXX, qYY, qXY (m²), mXY = √((qXX + qYY)/2) and the ellipse of
// accuracy/ellipse.h. A singular normal matrix (a side of no length, which the solution
// refuses before) raises "Floating point division by zero".
//
// Nothing here knows about Qt.
#pragma once

#include <string>
#include <vector>

#include "geodesy/traverse.h"

namespace traverse {

struct PointAccuracy {
    int station = 0; ///< its row, from 0
    std::string name;
    double qXX = 0, qYY = 0, qXY = 0;
    double mXY = 0;
    double a = 0, b = 0, rot = 0; ///< the ellipse: semi-axes (m) and the bearing of A (gon)
};

std::vector<PointAccuracy> accuracy(const Input& input, const Result& result,
                                    const Tolerance& defaults);

} // namespace traverse
