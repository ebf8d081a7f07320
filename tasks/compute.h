// SPDX-License-Identifier: GPL-3.0-or-later
// The Compute command: what the "Rataj" button runs, without a window.
//
// It reads the current task's input fields in the catalogue's parse order, storing each
// number in the task state as soon as it is read (a bad text stops the command there,
// with the fields before it already stored), then the count of the rows of the task's
// table and their typed numbers, row by row; runs the task's solve step; shows the new
// point(s) with two decimals, the computed values that are not points and the table's
// computed columns; and, with accuracy on, reads the seven mean-error fields (hidden
// ones included) and the table's mean errors, propagates the values' mean errors, runs
// the accuracy step of the new points and shows the mean coordinate error(s) with four
// decimals. A figure that has no first-order mean error at its computed point
// (figureCondition, accuracy/accuracy.h: a new point within rounding of a given point,
// touching circles, …) runs no accuracy step: its mean errors and ellipse elements become
// NaN, the mean-error fields show the mark kNoMeanError and a notice says why; the command
// ends as done. Every message it gives goes to the sink in the order a user sees
// the boxes: the maths functions' domain reports while the solution runs ("acos: DOMAIN
// error"), then the fault that ended the command, with a final full stop ("Invalid
// floating point operation.", "'12,5' is not a valid floating point value.").
//
// A failure leaves the result fields and the stored results as they were; the fields
// the parse step had read before the fault keep their new values.
//
// The window, the batch tool and the tests all run this one command; they differ only
// in their FieldReader (where the texts come from) and Sink (where texts and messages
// go). Nothing here knows about Qt.
#pragma once

#include <string>
#include <vector>

#include "accuracy/accuracy.h"
#include "core/trace.h"
#include "geodesy/taskstate.h"

namespace computation {

/// The texts of the input fields, by the objectName of the main window's control.
class FieldReader {
public:
    virtual ~FieldReader() = default;
    virtual std::string text(const char* field) const = 0;
};

/// The stage a command ended in.
enum class Stage {
    Done,     ///< everything succeeded
    Parse,    ///< a value of the parse step was not a number
    Solve,    ///< the solution faulted
    Errors,   ///< a mean error was not a number
    Accuracy, ///< the accuracy step faulted
};

/// A message of the command, as the user sees it.
struct Message {
    enum class Kind {
        Domain,  ///< a domain report while computing; the command goes on
        Failure, ///< the fault that ended the command
        Notice,  ///< the mean error cannot be estimated; the command ends as done
    };
    Kind kind = Kind::Failure;
    std::string text;
    Stage stage = Stage::Done; ///< the stage the command was in when it gave the message
    std::string field;         ///< the field being read when a text failed, else empty
};

/// Where the command's output goes.
class Sink {
public:
    virtual ~Sink() = default;
    /// A result field gets a new text.
    virtual void show(const char* field, const std::string& text) = 0;
    /// A message box, at the moment it is due.
    virtual void message(const Message& message) = 0;
};

/// What one Compute did.
struct Outcome {
    int task = 0;          ///< the task computed
    bool accuracy = false; ///< accuracy was on
    Stage stage = Stage::Done;
    std::string failedField;       ///< the field whose text was not a number
    std::vector<Message> messages; ///< every message, in order
    trace::Record solution;        ///< the solve step's intermediate values
    trace::Record propagation;     ///< the accuracy step's matrices and values
    /// The figure's condition as judged before the accuracy step (with accuracy on); a
    /// degenerate one ran no accuracy step.
    FigureCondition condition;

    bool ok() const { return stage == Stage::Done; }
};

/// Runs the Compute command on the task state. Only fpu::PlatformError (arithmetic
/// faults and texts that are not numbers) is turned into a message; anything else
/// propagates.
Outcome run(TaskState& state, const FieldReader& fields, Sink& sink);

/// What a mean-error field shows for a mean error that cannot be estimated: a dash, which
/// no one takes for a number and which fits the narrow field; the notice says why.
inline constexpr const char* kNoMeanError = "—";

/// The texts the command shows for a computed value: two decimals for coordinates,
/// four for mean coordinate errors (kNoMeanError for NaN, a mean error not estimated).
std::string coordinateText(double value);
std::string meanErrorText(double value);

} // namespace computation
namespace tasks {
enum class ValueKind;
}
namespace computation {

/// The texts of a computed value that is not a point and of its mean error: a bearing
/// with four decimals, a length or an area with two; the mean error of a bearing or a
/// length with four, of an area with two (kNoMeanError for NaN).
std::string valueText(tasks::ValueKind kind, double value);
std::string valueErrorText(tasks::ValueKind kind, double value);
/// The trace's kind of such a value (its unit).
trace::Kind traceKind(tasks::ValueKind kind);

/// The notice of a figure without a first-order mean error, one sentence in Slovak
/// naming the cause; empty for a sound figure.
std::string noticeText(int task, const FigureCondition& condition);

} // namespace computation
