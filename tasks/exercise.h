// SPDX-License-Identifier: GPL-3.0-or-later
// An exercise: everything the user typed for one computation, as the window shows it,
// independent of how it is stored.
//
// The texts are kept by the objectName of the main window's field (the catalogue,
// model/tasks.h, says which fields a task uses) exactly as they are shown, with the
// user's decimal separator; a field that is not set reads as its start text. The
// results of the last successful Compute of exactly these texts may ride along for
// people and tools that read the file; nothing that opens an exercise uses them.
//
// Nothing here knows about Qt.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "geodesy/taskstate.h"
#include "tasks/compute.h"

namespace exercise {

/// The computed elements of one new point.
struct PointResult {
    std::string name; ///< its point number as typed
    double Y = 0, X = 0;
    bool hasAccuracy = false;
    double mXY = 0, ellA = 0, ellB = 0, ellRot = 0; ///< m, m, m, gon
};

/// Whose exercise of a class it is and how it is checked (all empty for an exercise of
/// one's own).
///
/// A class for hand-in gives its students files whose exercises hold no results and
/// nothing from which they follow beyond the task's given and measured values: the
/// teacher's key is the only source of the program's values. Such an exercise's file is
/// written without results, and the check of it without the key shows the program's
/// values never, and whether a student's value is right only when `selfCheck` says the
/// class allows it (check::visibility).
struct Assignment {
    std::string student;    ///< the student's name as in the roster, or empty
    std::string studentId;  ///< the roster's id, or empty
    bool handIn = false;    ///< handed in for marks (otherwise self-study)
    bool selfCheck = false; ///< handIn: the check may say whether a value is right

    bool empty() const { return student.empty() && studentId.empty() && !handIn && !selfCheck; }
    bool operator==(const Assignment& o) const {
        return student == o.student && studentId == o.studentId && handIn == o.handIn &&
               selfCheck == o.selfCheck;
    }
};

/// A computed value that is not a point, by its key in the catalogue ("sigma12", "P").
struct ValueResult {
    std::string key;
    double value = 0;
    bool hasAccuracy = false;
    double meanError = 0;
};

struct Exercise {
    int task = 1;
    bool accuracy = false;   ///< "Počítaj presnosť"
    bool scheme = false;     ///< "Zobraz schemu"
    bool background = false; ///< "Zobraz pozadie"
    std::map<std::string, std::string> texts;
    std::vector<PointResult> results; ///< empty when there are none to report
    std::vector<ValueResult> values;  ///< the computed values of those results
    /// A student's own values of the quantities of the computation, as typed, by the id
    /// of the checked quantity (model/check.h); not an input of the computation.
    std::map<std::string, std::string> studentValues;
    /// Whose it is and how it is checked, for an exercise of a class.
    Assignment assignment;

    /// The text of a field: as set, or the field's start text (a cell of the task's
    /// table beyond its start rows: "0", or an empty point number).
    std::string text(const std::string& field) const;
    /// The rows of the task's table (its row-count field's number; 0 without a table).
    int rowCount() const;
};

/// Whether two exercises have the same task, switches and texts (results, a student's
/// values and the assignment aside).
bool sameInputs(const Exercise& a, const Exercise& b);

/// The texts of the main window's input fields at start: "1", "2", "3" for the given
/// points' numbers, "4" and "5" for the new points', "0" in every number field.
const std::map<std::string, std::string>& startTexts();

/// The fields an exercise of that task keeps: the numbers, coordinates and mean errors
/// of its given points, its measured values with their mean errors, its options, the
/// numbers of its new points and the count of its table's rows (the cells: cellFields).
std::vector<std::string> taskFields(int task);

/// The cells of the task's table that an exercise keeps: those of its rows, row by row,
/// every column but the computed ones.
std::vector<std::string> cellFields(const Exercise& e);

/// The point numbers of the rows of the task's table, as typed.
std::vector<std::string> rowNames(const Exercise& e);

/// The results of a state after a successful Compute of its task, for the file.
std::vector<PointResult> resultsOf(const TaskState& state, const Exercise& inputs);
/// The computed values of a state after a successful Compute of its task.
std::vector<ValueResult> valuesOf(const TaskState& state);

/// An exercise computed as a freshly started window computes it when the exercise is
/// opened: a zeroed task state with the exercise's task and accuracy switch, its texts,
/// and the Compute command; the messages go nowhere but into the outcome. The thread's
/// decimal separator must be that of the texts.
struct Computed {
    TaskState state;
    computation::Outcome outcome;
};
Computed compute(const Exercise& e);

/// Reads an exercise's texts for the Compute command.
class Reader : public computation::FieldReader {
public:
    explicit Reader(const Exercise& e) : e_(e) {}
    std::string text(const char* field) const override { return e_.text(field); }

private:
    const Exercise& e_;
};

} // namespace exercise
