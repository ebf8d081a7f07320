// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of a computed figure: the measured values computed back from the result, and
// the diagnostics that say whether the figure determines the new point well.
//
// Both work on the task state after a successful Compute (the given points, the typed
// measured values and the computed points); neither changes it. They compute with plain
// doubles and never raise a fault: a quantity that cannot be formed (a new point on a
// given point) is reported as not available.
//
// Angles in gon, lengths in metres. Nothing here knows about Qt.
#pragma once

#include <string>
#include <vector>

#include "geodesy/taskstate.h"
#include "tasks/tasks.h"

namespace diagnostics {

/// One measured value computed back from the result.
struct BackValue {
    const tasks::Measured* measured; ///< its catalogue entry (label, key, unit)
    double typed = 0;                ///< as parsed into the task state
    double computed = 0;             ///< from the computed and the given points
    double difference = 0;           ///< typed − computed (an angle reduced into (−200, 200])
    bool available = false;          ///< false when the geometry gives no value
};

/// The measured values of the state's task, computed back, in the catalogue's order.
std::vector<BackValue> backComputation(const TaskState& s);

/// A diagnostic quantity with the limits it is judged against.
struct Finding {
    /// "intersectionAngle", "lineAngle", "dangerCircle"; in Hansen's problem "baseAngle4",
    /// "baseAngle5", "rayAngle4_51", "rayAngle4_52", "rayAngle5_41", "rayAngle5_42",
    /// "givenAngle1", "givenAngle2"
    std::string id;
    std::string description; ///< what it is, in Slovak
    double value = 0;
    std::string unit;   ///< "gon" or "" for a ratio
    std::string limits; ///< the thresholds, in Slovak
    bool weak = false;
    std::string warning; ///< the warning in words when weak, in Slovak
};

struct Report {
    std::vector<Finding> findings;
    bool weak() const;
    /// The warnings of the weak findings, one sentence each.
    std::string warnings() const;
};

/// Thresholds: the intersection angle at the new point (tasks 2 to 4), and in Hansen's
/// problem every angle between the rays that fix the new points (the base 1–2 seen from
/// each new point, the line 4–5 against each ray to a given point, the rays from 4 and 5
/// meeting at each given point), should lie between 30 and 170 gon; in resection point 4 should lie
/// farther than a tenth of the radius from the circle through the given points.
inline constexpr double kMinIntersectionAngle = 30;
inline constexpr double kMaxIntersectionAngle = 170;
inline constexpr double kMinCircleDistance = 0.1;
/// In resection an angle ω1 within this of 0 or 200 gon puts point 4 on the line 1–2,
/// where the sine rule divides two small numbers and loses digits.
inline constexpr double kLineAngle = 0.001;

Report assess(const TaskState& s);

// The findings of the figures, which the task entries name (assess runs the state's):
/// the intersection angle at the new point
void intersectionFindings(const TaskState& s, Report& report);
/// the angle ω1 near 0 or 200 gon and the danger circle
void resectionFindings(const TaskState& s, Report& report);
/// every intersection that fixes Hansen's two new points
void hansenFindings(const TaskState& s, Report& report);
/// The traverse: its misclosures against their limits (geodesy/traversetask.h), an open
/// traverse's lack of any check.
void traverseFindings(const TaskState& s, Report& report);

/// Given points whose Y and X look typed the wrong way round. In the national grid Y is
/// always the smaller coordinate; a given point is suspect when its Y is larger than its
/// X while every other given point of the task has Y smaller than X, it lies farther than
/// kSwapDistance from every other given point, and with its Y and X exchanged it would
/// lie within a tenth of that distance of one of them (so at most one point is suspect).
/// Nothing is changed: the Compute uses the values as typed.
inline constexpr double kSwapDistance = 10000;
struct SwapHint {
    int point = 0;     ///< the suspect given point, 1 to 3, or 0
    std::string brief; ///< one short line for beside the results, in Slovak
    std::string text;  ///< the hint in full sentences, in Slovak
};
/// The hint of the state's given points; names[i] is the point number of point i + 1
/// (its role number when missing or empty). No suspect point: 0 and empty texts.
SwapHint swappedCoordinates(const TaskState& s, const std::vector<std::string>& names = {});

/// The circle through three points (Y, X): its centre and radius; false when the three
/// lie on a line or coincide (no circle).
struct Circle {
    double centreY = 0, centreX = 0, radius = 0;
};
bool circleThrough(double Ya, double Xa, double Yb, double Xb, double Yc, double Xc,
                   Circle& circle);

} // namespace diagnostics
