// SPDX-License-Identifier: GPL-3.0-or-later
// The traverse as a task of the catalogue: its table's columns, its options and the
// solution that reads them from the task state (geodesy/traverse.h computes).
//
// The table is the traverse form as the field book has it, one row per point in the
// order of the traverse: the orientation point at the start (when the kind has one),
// the stations from A to B, the orientation point at the end (when the kind has one).
// The given points' rows hold their Y and X (and mXY); a station's row its angle, the
// length to the next station and, if measured, the length back, with the mean errors
// of its angle and length when they differ from the option's. The kinds (opt1):
//   0 connected, oriented at both ends   rows P, A … B, K
//   1 connected, oriented at the start   rows P, A … B
//   2 connected, oriented at the end     rows A … B, K
//   3 connected, not oriented            rows A … B
//   4 closed                             rows P, A … A (the loop's last row is A again)
//   5 open                               rows P, A …
// opt2 the angles (0 left, 1 right); opt3 the limits: the mean errors and coefficient of
// kLimitPresets. The solution writes the computed columns of every station row (NaN
// elsewhere), val1 = Oω (gon; NaN when the kind has none), val2 = the linear misclosure
// (m; NaN for an open traverse), val3 and val4 their limits.
//
// Nothing here knows about Qt.
#pragma once

#include <cstddef>

#include "core/trace.h"
#include "geodesy/steps.h"
#include "geodesy/taskstate.h"
#include "geodesy/traverse.h"

enum TraverseColumn : std::size_t {
    kTravName,        ///< the point number
    kTravY,           ///< a given point's Y, m
    kTravX,           ///< its X, m
    kTravMXY,         ///< its mean coordinate error, m
    kTravAngle,       ///< the angle at the station, gon
    kTravLength,      ///< the length to the next station, m
    kTravBack,        ///< the same measured back, m
    kTravAngleError,  ///< the angle's mean error, gon
    kTravLengthError, ///< the length's mean error, m
    kTravVomega,      ///< computed: the angle's correction, gon
    kTravSigma,       ///< the bearing of the side to the next station, gon
    kTravDY,          ///< the side's ΔY, m
    kTravDX,          ///< ΔX, m
    kTravVY,          ///< the correction of ΔY, m
    kTravVX,          ///< of ΔX, m
    kTravAdjustedY,   ///< the station's adjusted Y, m
    kTravAdjustedX,   ///< X, m
    kTravCount,
};

/// The limits offered: the coefficient and the default mean errors of an angle and a
/// length; the first is the default.
inline constexpr traverse::Tolerance kLimitPresets[] = {
    {2, 0.0020, 0.010}, {2, 0.0010, 0.005}, {2, 0.0050, 0.020}, {3, 0.0020, 0.010}};

/// The traverse the state's table and options describe (not yet validated: solve does
/// that). Throws traverse::Error for a table too short for its kind's given rows.
traverse::Input traverseInput(const TaskState& s);
/// The limits the state's option chooses.
traverse::Tolerance traverseTolerance(const TaskState& s);
/// The table row (from 0) of station i of the traverse.
std::size_t traverseRow(const TaskState& s, int station);

/// Also traces every cell of the form (teaching/traversecheck.h's keys, in its order).
/// A traverse::Error it raises names the table's row (from 0).
void solveTraverse(TaskState& s, trace::Record* trace = nullptr);
/// The a-priori standard deviations of the misclosures (traverse::judge): of Oω (gon)
/// and of the linear misclosure (m); NaN where the kind has none.
double traverseAngularError(const TaskState& s);
double traverseLinearError(const TaskState& s);

namespace solutions {
/// The traverse's named steps: none (its form is the protocol's traverse form).
const steps::Solution& traverseSteps();
} // namespace solutions
