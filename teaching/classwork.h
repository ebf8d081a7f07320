// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises for a class: true figures drawn at random, their measured values computed
// from the truth, rounded as a field book would have them and, when asked, perturbed
// by random errors of the stated mean errors.
//
// Each exercise of the class is drawn from its own stream of the program's generator
// (model/random.h), seeded by the class's seed and the exercise's number, so the same
// settings give the same exercises on every machine. A figure is drawn again until
//   - every point lies in the coordinate range and every sight and base line has a
//     length in the range of distances,
//   - the task's solution of the exact (unrounded) measured values gives the true new
//     points back (the figure is the one the task's formulas find: the right side of
//     the base line in the intersection from distances, the branch of Hansen's problem),
//   - the Compute command computes the exercise as a student gets it, and
//   - the diagnostics (model/diagnostics.h) do not call the computed figure weak, and
//   - the mean coordinate error mXY of every new point, computed from the settings' mean
//     errors (also when the exercises leave the accuracy out), is within the limit,
// so every student gets an equally well conditioned task.
//
// Coordinates in metres with two decimals, angles in gon. Nothing here knows about Qt.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/progress.h"
#include "geodesy/taskstate.h"
#include "tasks/exercise.h"
#include "teaching/roster.h"

namespace classwork {

struct Range {
    double min = 0, max = 0;
};

/// The coordinate ranges offered: a local system, and the national grid (S-JTSK sized).
inline constexpr Range kLocalY{1000, 9000}, kLocalX{1000, 9000};
inline constexpr Range kNationalY{400000, 600000}, kNationalX{1100000, 1300000};

struct Settings {
    /// How many exercises of which task (code 1 to 6), in the order they are numbered.
    std::vector<std::pair<int, int>> counts;
    Range Y = kLocalY, X = kLocalX; ///< every point of a figure lies in these, m
    Range distances{100, 2000};     ///< the lengths of the sights and base lines, m
    bool accuracy = false;          ///< the exercises compute the accuracy too
    double pointError = 0.02;       ///< mXY of the given points, m
    double angleError = 0.001;      ///< mean error of a measured angle or bearing, gon
    double distanceError = 0.01;    ///< mean error of a measured distance, m
    int angleDecimals = 4;          ///< 4: angles to 0.1 mgon, 3: to 1 mgon
    int distanceDecimals = 3;       ///< 3: distances to 1 mm
    /// Add random errors of the mean errors above; the exercises then state those mean
    /// errors, with the accuracy on or off.
    bool perturb = false;
    /// The largest mXY of a new point a figure may have, m; 0 takes defaultMxyLimit().
    double mxyLimit = 0;
    std::uint64_t seed = 1;
    /// The students, one exercise each in their order; empty for a class numbered only.
    /// With a roster the counts add up to its size (countsForRoster).
    std::vector<roster::Student> roster;
};

/// The counts of the tasks for a roster of `students`: the class split in the tasks'
/// order into blocks as even as can be (the first tasks one more), so that student i
/// gets the exercise i. No task gives no counts.
std::vector<std::pair<int, int>> countsForRoster(const std::vector<int>& tasks, int students);

/// Settings that cannot give exercises; what() is a Slovak sentence.
class SettingsError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One exercise of the class.
struct Generated {
    int number = 0;              ///< 1, 2, … across the class
    exercise::Exercise exercise; ///< as the student gets it: no results
    TaskState truth;             ///< the true figure: the given and the new points
    int draws = 0;               ///< the figures drawn until one passed
    roster::Student student;     ///< whose it is; empty without a roster
};

/// At most this many figures are drawn for one exercise before the settings are
/// called unable to give one.
inline constexpr int kMaxDraws = 20000;
/// The most exercises of one class.
inline constexpr int kMaxExercises = 1000;
/// The bounds of the ranges and mean errors: coordinates within 10 000 km of the origin,
/// distances from 1 m to 1 000 km, mean errors up to 10 m or 10 gon.
inline constexpr double kMaxCoordinate = 1e7;
inline constexpr double kMinDistance = 1, kMaxDistance = 1e6;
inline constexpr double kMaxMeanError = 10;

/// The limit of mXY when the teacher sets none: three times the mean coordinate error of
/// a point fixed by one sight of the longest distance from a given point,
/// 3·√(mXY² + mS² + (S·mω)²) with the given points' mXY, the distance's mS and the
/// angle's mω (in radians) at the longest distance S. Every task's figures with good
/// angles lie mostly well within it; those beyond it hang on a short sight.
double defaultMxyLimit(const Settings& settings);
/// The limit the figures are held to: the teacher's, or else the default.
double mxyLimitOf(const Settings& settings);

/// The first problem of the settings, or an empty text: a count or a range out of its
/// bounds, before any figure is drawn.
std::string problem(const Settings& settings);

/// The class's exercises, numbered from 1 in the order of the counts, each with its
/// student of the roster (and the student's name and id in its assignment). Throws
/// SettingsError for settings with a problem, or when no good figure is found, and
/// progress::Cancelled when the callback (called after each exercise, from this thread)
/// stops it. The exercises are drawn on several threads; the result does not depend on
/// how many.
std::vector<Generated> generate(const Settings& settings, const progress::Callback& progress = {});

/// The exercise with that number, of that task, as generate() draws it.
Generated generateOne(const Settings& settings, int task, int number);

/// The texts of the measured values of a figure, rounded to the settings' decimals
/// (angles into [0, 400)).
std::string angleText(double gon, int decimals);
std::string distanceText(double metres, int decimals);

} // namespace classwork
