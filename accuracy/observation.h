// SPDX-License-Identifier: GPL-3.0-or-later
// The observations of a task: what each of its measured values measures in the figure of
// its points, declared once in the task's catalogue entry (model/tasks.h).
//
// The points of a figure are numbered as in the task state: 1 to 3 the given points, 4
// and 5 the new ones. An observation is of one of three kinds:
//   Angle     the clockwise angle at `at` from `from` to `to`, σ(at, to) − σ(at, from)
//   Distance  the distance from `at` to `to`
//   Bearing   the bearing from `at` to `to`, oriented on the known direction from `at`
//             to `from`: it enters the propagation as the angle at `at` from `from` to
//             `to`, so the errors of both given points also act through that direction
// One linearisation per kind (accuracy/accuracy.h) gives the observation's row of A and
// B; the propagation, the back computation of the diagnostics, the protocol's labels and
// the accuracy map all read the same declaration.
//
// Nothing here knows about Qt.
#pragma once

#include <vector>

#include "geodesy/taskstate.h"

namespace observation {

using Member = double TaskState::*;

enum class Kind { Angle, Distance, Bearing };

struct Observation {
    Kind kind = Kind::Angle;
    int at = 0;                 ///< the station, or the first end of a distance
    int from = 0;               ///< the first target of an angle, the orienting point of a bearing
    int to = 0;                 ///< the target, or the other end of a distance
    Member value = nullptr;     ///< the measured value in the task state
    Member meanError = nullptr; ///< its mean error (gon, or m for a distance)
    /// −1: the row is written for the angle taken the other way round (from `to` to
    /// `from`, 400 gon less the value), as Hansen's β rows always have been; a row's sign
    /// leaves the covariance unchanged.
    int rowSign = 1;
    const char* label = ""; ///< the row's label in the protocol ("uhol pri 1", "ω1")
};

inline Observation angle(int at, int from, int to, Member value, Member meanError,
                         const char* label, int rowSign = 1) {
    return {Kind::Angle, at, from, to, value, meanError, rowSign, label};
}
inline Observation distance(int at, int to, Member value, Member meanError, const char* label) {
    return {Kind::Distance, at, 0, to, value, meanError, 1, label};
}
inline Observation bearing(int at, int to, int orientedOn, Member value, Member meanError,
                           const char* label) {
    return {Kind::Bearing, at, orientedOn, to, value, meanError, 1, label};
}

/// A task's observations and the order of the unknowns.
struct Network {
    std::vector<Observation> observations; ///< in the order of A's rows
    std::vector<int> sought;               ///< the new points in A's columns (X, Y of each)
    std::vector<int> given;                ///< the given points in B's columns (X, Y of each)
    /// The lines of the linearisation are formed from the higher-numbered point to the
    /// lower (as Hansen's problem always has), else from the lower to the higher; the
    /// other direction is the same line turned half round.
    bool descending = false;
};

/// The coordinates of point 1 to 5 of the state.
inline double pointY(const TaskState& s, int point) {
    const Member y[] = {&TaskState::Y1, &TaskState::Y2, &TaskState::Y3, &TaskState::Y4,
                        &TaskState::Y5};
    return s.*y[point - 1];
}
inline double pointX(const TaskState& s, int point) {
    const Member x[] = {&TaskState::X1, &TaskState::X2, &TaskState::X3, &TaskState::X4,
                        &TaskState::X5};
    return s.*x[point - 1];
}
/// The mean coordinate error of given point 1 to 3.
inline double pointMeanError(const TaskState& s, int point) {
    const Member m[] = {&TaskState::mXY1, &TaskState::mXY2, &TaskState::mXY3};
    return s.*m[point - 1];
}

} // namespace observation
