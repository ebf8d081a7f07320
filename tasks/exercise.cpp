// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/exercise.h"

#include "core/fpu.h"
#include "core/numtext.h"
#include "tasks/tasks.h"

namespace exercise {

// Looks in three places, from the most specific to the most general: the exercise's own entry, the
// shared start text, then a default worked out from the task's table. An own entry counts by its
// presence, so a field the user emptied reads as empty and not as its start text.
std::string Exercise::text(const std::string& field) const {
    const auto it = texts.find(field);
    if (it != texts.end())
        return it->second;
    const auto start = startTexts().find(field);
    if (start != startTexts().end())
        return start->second;
    // A cell of a row beyond the start rows: a number reads as 0, a point number is empty.
    if (task >= 1 && task <= tasks::kTaskCount) {
        const tasks::Table& table = tasks::task(task).table;
        const tasks::Cell cell = tasks::cellOf(table, field);
        // Row 0 means the field is no cell of this table; testing it first keeps the column index
        // from being used in that case.
        if (cell.row > 0 && table.columns[cell.column].kind != tasks::ColumnKind::Name &&
            !table.columns[cell.column].optional)
            return "0";
    }
    // Reached by optional cells, point-number cells and names that belong to nothing known here.
    return std::string();
}

// The count is parsed from the text on each call, so it follows an edited row-count field without
// any cached number to refresh.
int Exercise::rowCount() const {
    if (task < 1 || task > tasks::kTaskCount || !tasks::task(task).hasTable())
        return 0;
    try {
        const double n = numtext::StrToFloat(text(tasks::rowCountField(tasks::task(task).table)));
        // The fraction is cut off, so 12.7 gives 12 rows; a negative number, one above 10000 or a
        // NaN fails the test and gives 0.
        return n >= 0 && n <= 10000 ? static_cast<int>(n) : 0;
    } catch (const fpu::PlatformError&) {
        return 0;
    }
}

// The maps are compared entry by entry, so a field explicitly set to its start text differs from
// the same field left unset, though text() returns the same for both.
bool sameInputs(const Exercise& a, const Exercise& b) {
    return a.task == b.task && a.accuracy == b.accuracy && a.scheme == b.scheme &&
           a.background == b.background && a.texts == b.texts;
}

// The map is built on the first call and shared from then on; the returned reference stays valid
// for the rest of the run.
const std::map<std::string, std::string>& startTexts() {
    static const std::map<std::string, std::string> texts = [] {
        std::map<std::string, std::string> t;
        const std::vector<const char*>& names = tasks::pointNameFields();
        for (std::size_t i = 0; i < names.size(); ++i)
            t[names[i]] = std::to_string(i + 1);
        for (const tasks::GivenPoint& p : tasks::givenPoints()) {
            t[p.y.field] = "0";
            t[p.x.field] = "0";
            t[p.meanError.field] = "0";
        }
        for (const tasks::Task& task : tasks::all()) {
            // A field that several tasks share is simply written again with the same "0".
            for (const tasks::Measured& m : task.measured) {
                t[m.value.field] = "0";
                t[m.meanError.field] = "0";
            }
            for (const tasks::Option& o : task.options)
                t[o.field] = "0";
            if (!task.hasTable())
                continue;
            // The start rows: numbered from 1, every number 0.
            t[tasks::rowCountField(task.table)] = std::to_string(task.table.startRows);
            // Computed columns get no entry. In row 2 a point-number cell starts as "2", an
            // optional cell as empty and any other as "0".
            for (int r = 1; r <= task.table.startRows; ++r)
                for (const tasks::Column& c : task.table.columns)
                    if (c.kind != tasks::ColumnKind::Computed)
                        t[tasks::cellField(task.table, r, c)] = c.kind == tasks::ColumnKind::Name
                                                                    ? std::to_string(r)
                                                                : c.optional ? ""
                                                                             : "0";
        }
        return t;
    }();
    return texts;
}

std::vector<std::string> taskFields(int code) {
    const tasks::Task& task = tasks::task(code);
    std::vector<std::string> fields;
    for (int i = 0; i < task.givenPointCount; ++i) {
        const tasks::GivenPoint& p = tasks::givenPoints()[static_cast<std::size_t>(i)];
        fields.insert(fields.end(), {p.nameField, p.y.field, p.x.field, p.meanError.field});
    }
    for (const tasks::Measured& m : task.measured)
        fields.insert(fields.end(), {m.value.field, m.meanError.field});
    for (const tasks::Option& o : task.options)
        fields.emplace_back(o.field);
    // New points add just their number field, because their coordinates are results and not
    // inputs.
    for (const tasks::NewPoint& p : task.newPoints)
        fields.emplace_back(p.nameField);
    if (task.hasTable())
        fields.push_back(tasks::rowCountField(task.table));
    return fields;
}

std::vector<std::string> cellFields(const Exercise& e) {
    std::vector<std::string> fields;
    const tasks::Table& table = tasks::task(e.task).table;
    const int rows = e.rowCount();
    // Without a table rowCount() gives 0, so the loop adds nothing.
    for (int r = 1; r <= rows; ++r)
        for (const tasks::Column& c : table.columns)
            if (c.kind != tasks::ColumnKind::Computed)
                fields.push_back(tasks::cellField(table, r, c));
    return fields;
}

std::vector<std::string> rowNames(const Exercise& e) {
    std::vector<std::string> names;
    if (e.task < 1 || e.task > tasks::kTaskCount || !tasks::task(e.task).hasTable())
        return names;
    const tasks::Table& table = tasks::task(e.task).table;
    for (int r = 1; r <= e.rowCount(); ++r)
        for (const tasks::Column& c : table.columns)
            if (c.kind == tasks::ColumnKind::Name) {
                names.push_back(e.text(tasks::cellField(table, r, c)));
                // One name per row, from its first point-number column, keeps the list in step
                // with the row numbers.
                break;
            }
    return names;
}

std::vector<ValueResult> valuesOf(const TaskState& s) {
    std::vector<ValueResult> values;
    for (const tasks::Value& v : tasks::task(s.task).values) {
        ValueResult r;
        r.key = v.key;
        r.value = s.*v.member;
        // A value without a mean-error member reports no accuracy even with the switch on, and its
        // meanError stays 0.
        r.hasAccuracy = s.accuracyOn != 0 && v.meanError;
        if (r.hasAccuracy)
            r.meanError = s.*v.meanError;
        values.push_back(r);
    }
    return values;
}

// Names come from the exercise's texts and figures from the state, so both must belong to the same
// computation.
std::vector<PointResult> resultsOf(const TaskState& s, const Exercise& inputs) {
    std::vector<PointResult> results;
    for (const tasks::NewPoint& p : tasks::task(s.task).newPoints) {
        PointResult r;
        r.name = inputs.text(p.nameField);
        r.Y = s.*p.y.member;
        r.X = s.*p.x.member;
        r.hasAccuracy = s.accuracyOn != 0;
        if (r.hasAccuracy) {
            r.mXY = s.*p.meanError.member;
            r.ellA = s.*p.ellA;
            r.ellB = s.*p.ellB;
            r.ellRot = s.*p.ellRot;
        }
        results.push_back(r);
    }
    return results;
}

namespace {

struct Silent : computation::Sink {
    void show(const char*, const std::string&) override {}
    void message(const computation::Message&) override {}
};

} // namespace

Computed compute(const Exercise& e) {
    Computed c;
    c.state.task = e.task;
    c.state.accuracyOn = e.accuracy ? 1 : 0;
    // The reader keeps a reference to the exercise, which therefore has to outlive the run.
    const Reader reader(e);
    Silent sink;
    c.outcome = computation::run(c.state, reader, sink);
    return c;
}

} // namespace exercise
