// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/compute.h"
#include "core/translate.h"

#include <cmath>
#include <limits>

#include "core/context.h"
#include "core/numtext.h"
#include "tasks/tasks.h"

namespace computation {

namespace {

/// The most rows a table is read with; a count beyond reads none.
constexpr double kMaxRows = 10000;

/// The user's form of an error: the message with a final full stop.
std::string sentence(const std::string& text) {
    // An empty text also gets the stop and becomes "."; a text that already ends in one is
    // returned unchanged.
    if (!text.empty() && text.back() == '.')
        return text;
    return text + '.';
}

// One run of a task over state, fields, sink and outcome that belong to the caller and must
// outlive it. Results go into the state first and are then shown from there. The object's own
// state is the name of the field being read, which outlives an exception so that the caller can
// tell where reading stopped.
class Command {
public:
    Command(TaskState& state, const FieldReader& fields, Sink& sink, Outcome& outcome)
        : s_(state), fields_(fields), sink_(sink), out_(outcome) {}

    // The name is cleared only after the conversion has succeeded. When StrToFloat throws, the
    // clearing is skipped, and current() still names the field for the failure report.
    void read(const tasks::Input& input) {
        current_ = input.field;
        s_.*input.member = numtext::StrToFloat(fields_.text(input.field));
        current_.clear();
    }

    // Each message is both kept in the outcome and sent to the sink, stamped with the stage and
    // field of this moment; the stage must therefore be set before the work it covers.
    void say(Message::Kind kind, const std::string& text) {
        const Message m{kind, text, out_.stage, current_};
        out_.messages.push_back(m);
        sink_.message(m);
    }

    // Goes through Parse, Solve, Errors and Accuracy to Done. An exception leaves out_.stage at
    // the step it came from, and what was shown before it stays shown.
    void run() {
        // A number outside 1 to kTaskCount returns before the task is looked up, leaving the
        // outcome as constructed and without a message.
        if (s_.task < 1 || s_.task > tasks::kTaskCount)
            return;
        const tasks::Task& task = tasks::task(s_.task);
        // Domain reports of the solution and of the accuracy step come as messages.
        const core::ScopedDomainHandler domain([this](const char* f, const char* k) {
            say(Message::Kind::Domain, std::string(f) + ": " + k + " error");
        });
        out_.task = task.code;
        out_.accuracy = s_.accuracyOn != 0;

        out_.stage = Stage::Parse;
        for (const tasks::Input& input : tasks::parseOrder(task))
            read(input);
        if (task.hasTable())
            readRows(task.table);

        out_.stage = Stage::Solve;
        // Nothing is shown until solve has returned, so an exception inside it leaves no partial
        // results in the sink.
        task.solve(s_, &out_.solution);
        for (const tasks::NewPoint& p : task.newPoints) {
            sink_.show(p.y.field, coordinateText(s_.*p.y.member));
            sink_.show(p.x.field, coordinateText(s_.*p.x.member));
        }
        for (const tasks::Value& v : task.values)
            sink_.show(v.field, valueText(v.kind, s_.*v.member));
        if (task.hasTable())
            showComputedColumns(task.table);
        // With accuracy off the mean error fields are not read at all, so an unreadable text in
        // them cannot fail the run.
        if (s_.accuracyOn == 0) {
            out_.stage = Stage::Done;
            return;
        }

        // The mean errors are read only after the solution is on show; a bad one ends the run but
        // keeps the computed values visible.
        out_.stage = Stage::Errors;
        for (const tasks::Input& input : tasks::errorInputs())
            read(input);
        if (task.hasTable())
            readCells(task.table, tasks::ColumnKind::MeanError);
        out_.stage = Stage::Accuracy;
        for (const tasks::Value& v : task.values)
            if (v.meanError && v.propagate) {
                s_.*v.meanError = v.propagate(s_);
                sink_.show(v.errorField, valueErrorText(v.kind, s_.*v.meanError));
                // The trace name is the value's key with "m" before it: key "s" is recorded as
                // "ms".
                out_.propagation.add((std::string("m") + v.key).c_str(), traceKind(v.kind),
                                     s_.*v.meanError);
            }
        // The row accuracy works on the state's rows, so the computed columns are sent to the sink
        // a second time.
        if (task.hasTable() && task.table.rowAccuracy) {
            task.table.rowAccuracy(s_);
            showComputedColumns(task.table);
        }
        if (task.newPoints.empty()) {
            out_.stage = Stage::Done;
            return;
        }
        // The figure is tested before accuracyOf() runs, because a degenerate one must end here
        // with a notice instead of numbers.
        out_.condition = figureCondition(s_, task.network);
        if (out_.condition.degenerate()) {
            // No step runs: nothing of an earlier figure may pass for this one's accuracy.
            const double none = std::numeric_limits<double>::quiet_NaN();
            for (const tasks::NewPoint& p : task.newPoints) {
                s_.*p.meanError.member = none;
                s_.*p.ellA = none;
                s_.*p.ellB = none;
                s_.*p.ellRot = none;
                sink_.show(p.meanError.field, kNoMeanError);
            }
            say(Message::Kind::Notice, noticeText(s_.task, out_.condition));
            out_.stage = Stage::Done;
            return;
        }
        // The new points' mean errors are read back from the state afterwards; one that is NaN is
        // shown as kNoMeanError.
        accuracyOf(s_, task.network, &out_.propagation);
        for (const tasks::NewPoint& p : task.newPoints)
            sink_.show(p.meanError.field, meanErrorText(s_.*p.meanError.member));
        out_.stage = Stage::Done;
    }

    // Not empty after run() has thrown while converting a field; empty when the exception came
    // from the solution or the accuracy step.
    const std::string& current() const { return current_; }

private:
    /// The table's count of rows, then the typed numbers of every row, row by row.
    void readRows(const tasks::Table& table) {
        const std::string countField = tasks::rowCountField(table);
        current_ = countField;
        const double n = numtext::StrToFloat(fields_.text(countField.c_str()));
        current_.clear();
        // The range is tested before the cast, since converting a negative or huge double to an
        // unsigned integer is undefined. NaN fails both comparisons and gives 0 rows, 10001 gives
        // 0 too, and 3.7 is cut to 3.
        const auto rows = n >= 0 && n <= kMaxRows ? static_cast<std::size_t>(n) : 0;
        // Replaces the rows of an earlier run. Every cell starts as NaN, so a computed cell that
        // the solution does not fill is shown empty and not as a zero.
        s_.rows.assign(rows, std::vector<double>(table.columns.size(),
                                                 std::numeric_limits<double>::quiet_NaN()));
        s_.rowNames.assign(rows, std::string());
        // Only the first Name column is read, then the loop stops. Field names count rows from 1
        // and the vectors from 0, hence r + 1.
        for (std::size_t c = 0; c < table.columns.size(); ++c)
            if (table.columns[c].kind == tasks::ColumnKind::Name) {
                for (std::size_t r = 0; r < rows; ++r)
                    s_.rowNames[r] = fields_.text(
                        tasks::cellField(table, static_cast<int>(r + 1), table.columns[c]).c_str());
                break;
            }
        readCells(table, tasks::ColumnKind::Number);
    }

    // Fills just the columns of the given kind and leaves the others alone. This lets the Errors
    // stage add the mean errors to rows that already hold numbers and computed values.
    void readCells(const tasks::Table& table, tasks::ColumnKind kind) {
        for (std::size_t r = 0; r < s_.rows.size(); ++r)
            for (std::size_t c = 0; c < table.columns.size(); ++c)
                if (table.columns[c].kind == kind) {
                    const std::string field =
                        tasks::cellField(table, static_cast<int>(r + 1), table.columns[c]);
                    current_ = field;
                    const std::string text = fields_.text(field.c_str());
                    // A blank optional cell, even one of spaces or tabs, becomes NaN, which keeps
                    // it apart from a typed 0. A blank cell in a required column goes to
                    // StrToFloat like any other text.
                    s_.rows[r][c] = table.columns[c].optional &&
                                            text.find_first_not_of(" \t") == std::string::npos
                                        ? std::numeric_limits<double>::quiet_NaN()
                                        : numtext::StrToFloat(text);
                    current_.clear();
                }
    }

    // A NaN cell is sent as an empty text and not skipped, so the sink is told about every
    // computed cell each time.
    void showComputedColumns(const tasks::Table& table) {
        for (std::size_t r = 0; r < s_.rows.size(); ++r)
            for (std::size_t c = 0; c < table.columns.size(); ++c)
                if (table.columns[c].kind == tasks::ColumnKind::Computed)
                    sink_.show(
                        tasks::cellField(table, static_cast<int>(r + 1), table.columns[c]).c_str(),
                        std::isnan(s_.rows[r][c])
                            ? std::string()
                            : numtext::FormatFloat(table.columns[c].format, s_.rows[r][c]));
    }

    TaskState& s_;
    const FieldReader& fields_;
    Sink& sink_;
    Outcome& out_;
    std::string current_; ///< the field being read, else empty
};

} // namespace

// Turns an fpu::PlatformError into a Failure message and returns the outcome as far as it was
// filled; exceptions of other types pass through to the caller.
Outcome run(TaskState& state, const FieldReader& fields, Sink& sink) {
    Outcome outcome;
    Command command(state, fields, sink, outcome);
    try {
        command.run();
    } catch (const fpu::PlatformError& e) {
        if (!command.current().empty())
            outcome.failedField = command.current();
        // The message also carries the failed field, because say() copies the name that is still
        // set.
        command.say(Message::Kind::Failure, sentence(e.what()));
    }
    return outcome;
}

// Offsets are traced as lengths: both leave the switch for the last return.
trace::Kind traceKind(tasks::ValueKind kind) {
    switch (kind) {
    case tasks::ValueKind::Bearing:
        return trace::Kind::Angle;
    case tasks::ValueKind::Length:
    case tasks::ValueKind::Offset:
        break;
    case tasks::ValueKind::Area:
        return trace::Kind::Area;
    }
    return trace::Kind::Length;
}

// Bearings get four decimals, offsets three, and lengths and areas two: 12.3456 is formatted with
// "0.0000", "0.000" or "0.00".
std::string valueText(tasks::ValueKind kind, double value) {
    return numtext::FormatFloat(kind == tasks::ValueKind::Bearing  ? "0.0000"
                                : kind == tasks::ValueKind::Offset ? "0.000"
                                                                   : "0.00",
                                value);
}

// NaN is tested first and gives the kNoMeanError text. Areas keep two decimals; the other kinds
// get four, so a length's error is shown finer than the length itself.
std::string valueErrorText(tasks::ValueKind kind, double value) {
    if (std::isnan(value))
        return kNoMeanError;
    return numtext::FormatFloat(kind == tasks::ValueKind::Area ? "0.00" : "0.0000", value);
}

std::string coordinateText(double value) { return numtext::FormatFloat("0.00", value); }
std::string meanErrorText(double value) {
    return std::isnan(value) ? kNoMeanError : numtext::FormatFloat("0.0000", value);
}

// The task number matters only for ParallelRows, whose wording comes from the task itself. Without
// a degeneracy the switch falls through to an empty text.
std::string noticeText(int task, const FigureCondition& c) {
    const std::string head = i18n::translate("compute", "Strednú chybu nemožno odhadnúť: ");
    const std::string point = std::to_string(c.point), other = std::to_string(c.other);
    switch (c.kind) {
    case Degeneracy::None:
        break;
    case Degeneracy::OnGivenPoint:
        return head + i18n::translate("compute", "vypočítaný bod ") + point +
               i18n::translate("compute", " leží na danom bode ") + other +
               i18n::translate("compute", " (v rámci zaokrúhlenia).");
    case Degeneracy::NewPointsCoincide:
        return head + i18n::translate(
                          "compute", "vypočítané body 4 a 5 ležia na sebe (v rámci zaokrúhlenia).");
    case Degeneracy::ParallelRays:
        return head + i18n::translate("compute", "lúče z bodov 4 a 5 k bodu ") + other +
               i18n::translate(
                   "compute",
                   " sú rovnobežné (súčet uhlov alfa a beta k nemu je 0 alebo 200 gon).");
    case Degeneracy::ParallelRows:
        return head + tasks::task(task).parallelRows;
    }
    return {};
}

} // namespace computation
