// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a student's computation: one row per quantity of the task's protocol, in the
// protocol's order (the intermediate values of the solution, the new points, and with
// accuracy on the elements of the propagation and the ellipse), each with the value the
// program computed, the tolerance of its kind, the student's value and a verdict.
//
// A value outside its tolerance is wrong, and the first wrong row is the step where the
// computation went wrong. A later row is a consequence rather than a new fault when one
// of the quantities it is computed from is itself wrong (or a consequence): the row's
// step (geodesy/steps.h; every quantity of the solution, the mean coordinate error and
// the ellipse, not the covariances, which come from matrices) is run again on the
// student's own values of its inputs, and the row is a consequence only when the
// student's value agrees with that; where there is no step, or it cannot be evaluated on
// those values, the row is marked as following from the error above without that proof.
// The program's values stand in for inputs the student left empty.
//
// The student's values are texts as typed, keyed by the row's id (the trace id, or
// "Y4", "X4", "Y5", "X5" for the new points); a comma or a point is taken as the decimal
// separator. Variances are typed, shown and compared in mm², as the protocol shows them.
//
// Nothing here knows about Qt.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "geodesy/taskstate.h"
#include "tasks/compute.h"
#include "tasks/exercise.h"

namespace check {

/// The kinds of quantity with a tolerance of their own.
enum class Category {
    Angle,         ///< angles and bearings of the solution, gon
    Length,        ///< lengths, m
    Coordinate,    ///< coordinates and coordinate differences, m
    Number,        ///< dimensionless (tangents, cotangents, ratios)
    Accuracy,      ///< covariances, mean errors and semi-axes: relative
    AccuracyAngle, ///< the angles of the ellipse, gon
    Area,          ///< areas, m²
};

struct Tolerance {
    double absolute = 0; ///< in the row's unit
    double relative = 0; ///< of the program's value
};

/// The tolerance of a kind; a value is right when |student − program| is at most
/// max(absolute, relative·|program|) (the edge included).
Tolerance toleranceOf(Category category);
/// The kind's name and its tolerance in words, for the legend of the table.
std::string categoryName(Category category);
std::string toleranceText(Category category);
/// The tolerance alone, short, for a column: "± 0,0005 gon", "± 0,01 %".
std::string toleranceBrief(Category category);
inline constexpr Category kCategories[] = {
    Category::Angle,    Category::Length,        Category::Coordinate, Category::Number,
    Category::Accuracy, Category::AccuracyAngle, Category::Area};

enum class Status {
    Empty,       ///< nothing typed: not judged
    Right,       ///< within the tolerance
    Wrong,       ///< outside it, and not explained by a wrong value above
    Unreadable,  ///< not a number
    Consequence, ///< wrong, but computed correctly from the student's wrong values above
    Follows,     ///< wrong, and a value it is computed from is wrong; not recomputed
};

/// Whether a status says the student's value differs from the program's.
bool differs(Status status);
/// The verdict in words: "správne", "chybné", …
std::string statusText(Status status);

struct Row {
    std::string id;          ///< the key of the student's value
    std::string symbol;      ///< "σ12", "Y4", "qXX"
    std::string description; ///< what it is
    std::string unit;        ///< "gon", "m", "mm²", ""
    Category category = Category::Number;
    double expected = 0;             ///< the program's value, in the row's unit
    std::vector<std::string> inputs; ///< ids of the rows it is computed from
    std::string typed;               ///< the student's text
    double student = 0;              ///< its value, when it is a number
    Status status = Status::Empty;
    double difference = 0;           ///< student − program (an angle reduced), when judged
    bool firstFault = false;         ///< the step where the computation went wrong
    std::vector<std::string> causes; ///< symbols of the wrong rows it follows from
    /// A quantity the exercise asks for: a new point's coordinate, and with accuracy its
    /// mXY and the elements of its ellipse (A, B, ROT). The sheets leave a place for
    /// each, the Moodle quiz asks each.
    bool asked = false;
};

struct Result {
    std::vector<Row> rows;
    int firstFault = -1; ///< index of the first wrong row, or −1
    int count(Status status) const;
};

/// The rows of a successful Compute (no rows when it failed), with the program's values
/// and no student's values.
std::vector<Row> rowsOf(const TaskState& state, const computation::Outcome& outcome,
                        const exercise::Exercise& inputs);

/// The rows judged against the student's values.
Result evaluate(const TaskState& state, const computation::Outcome& outcome,
                const exercise::Exercise& inputs,
                const std::map<std::string, std::string>& studentValues);

/// Whether a student's value is within the tolerance of the program's (angles compared
/// modulo the full turn, the ellipse's rotation modulo the half turn).
bool within(const Row& row, double expected, double student);

/// The text of a value as the table shows it: the protocol's decimals.
std::string valueText(const Row& row, double value);

/// What a check may show of an exercise: the program's values (and the differences),
/// and whether each of the student's values is right (the verdicts, the first fault and
/// the consequences).
///   - self-study: both, as always;
///   - hand-in, checked against the teacher's key: both;
///   - hand-in without the key: never the values; the verdicts only when the class
///     allows self-checking (exercise::Assignment::selfCheck).
struct Visibility {
    bool values = true;
    bool verdicts = true;
};
Visibility visibility(const exercise::Assignment& assignment, bool withKey);

} // namespace check
