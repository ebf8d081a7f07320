// SPDX-License-Identifier: GPL-3.0-or-later
// The tasks that compute from coordinates alone: the bearing and the distance between two
// points (the inverse problem), and the area and the perimeter of a polygon.
//
// Both are solutions of named steps (geodesy/steps.h) like the six, with their mean
// errors propagated to first order from the mean coordinate errors of the points (each
// point's mXY the mean error of both its Y and X, nothing correlated):
//   mσ12 = √(mXY1² + mXY2²) / s12 · 200/π gon, ms12 = √(mXY1² + mXY2²);
//   2P = Σ Xi (Yi+1 − Yi−1) = Σ Yi (Xi−1 − Xi+1) (positive for points numbered
//   clockwise), so ∂P/∂Xi = (Yi+1 − Yi−1)/2, ∂P/∂Yi = (Xi−1 − Xi+1)/2 and
//   mP = ½ √(Σ mXYi² · di²), di the length of the diagonal from point i−1 to i+1.
//
// The polygon's points are the rows of the task state, with the numbers in the columns
// of PolygonColumn; the catalogue declares its table's columns in that order.
//
// Nothing here knows about Qt.
#pragma once

#include <cstddef>
#include <string>

#include "core/fpu.h"
#include "core/trace.h"
#include "geodesy/steps.h"
#include "geodesy/taskstate.h"

/// The columns of a polygon's row in the task state.
enum PolygonColumn : std::size_t {
    kPolyName,  ///< the point number (NaN: a text)
    kPolyY,     ///< Y, m
    kPolyX,     ///< X, m
    kPolyMXY,   ///< the point's mean coordinate error, m
    kPolyDY,    ///< Yi+1 − Yi−1, m (computed: the first Gauss form's factor)
    kPolyDX,    ///< Xi−1 − Xi+1, m (computed: the second form's factor)
    kPolySide,  ///< the side from this point to the next, m (computed)
    kPolyCount, ///< the number of columns
};

/// Why a polygon has no area: fewer than three points, two points on one another, or
/// sides that cross or touch. The message names the rows (from 1).
class PolygonError : public fpu::PlatformError {
public:
    using fpu::PlatformError::PlatformError;
};

/// The inverse problem: σ12 and s12 into val1 and val2. Coincident points divide by zero
/// in σ12 (an invalid operation).
void solveInverse(TaskState& s, trace::Record* trace = nullptr);
/// The area (both Gauss forms), its difference, the area and the perimeter of the
/// polygon of the rows into val1 (the area P) and val2 (the perimeter O); the rows get
/// their differences and sides. A polygon without an area raises PolygonError.
void solveArea(TaskState& s, trace::Record* trace = nullptr);

/// The first-order mean errors of the values above.
double inverseBearingError(const TaskState& s);
double inverseDistanceError(const TaskState& s);
double areaError(const TaskState& s);

namespace solutions {
const steps::Solution& inverse(); ///< σ12, s12
const steps::Solution& area();    ///< P1, P2, dP, P, O
} // namespace solutions
