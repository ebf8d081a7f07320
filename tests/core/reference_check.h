// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a worked example of the reference table through the program's own steps and
// compares what they recorded and wrote with the published figures.
#pragma once

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstring>

#include "accuracy/accuracy.h"
#include "core/numtext.h"
#include "core/trace.h"
#include "geodesy/taskstate.h"
#include "reference_figures.h"
#include "tasks/tasks.h"

namespace referencecheck {

/// The task-state member of a computed field named in the table, or nullptr.
inline double TaskState::*resultMember(const char* id) {
    struct Field {
        const char* id;
        double TaskState::*member;
    };
    static const Field fields[] = {
        {"Y4", &TaskState::Y4},           {"X4", &TaskState::X4},
        {"Y5", &TaskState::Y5},           {"X5", &TaskState::X5},
        {"mXY4", &TaskState::mXY4},       {"mXY5", &TaskState::mXY5},
        {"ellA4", &TaskState::ellA4},     {"ellB4", &TaskState::ellB4},
        {"ellRot4", &TaskState::ellRot4}, {"ellA5", &TaskState::ellA5},
        {"ellB5", &TaskState::ellB5},     {"ellRot5", &TaskState::ellRot5},
    };
    for (const Field& f : fields)
        if (std::strcmp(f.id, id) == 0)
            return f.member;
    return nullptr;
}

/// The typed texts read into a fresh task state through the task catalogue, the way the
/// Compute command reads its fields. A field the catalogue does not know is a fault of
/// the table: the state's task is then 0.
inline TaskState typedState(const reference::Example& example) {
    TaskState s;
    s.task = example.task;
    s.accuracyOn = example.accuracy ? 1 : 0;
    std::vector<tasks::Input> inputs = tasks::parseOrder(tasks::task(example.task));
    const std::vector<tasks::Input>& errors = tasks::errorInputs();
    inputs.insert(inputs.end(), errors.begin(), errors.end());
    for (const reference::Typed& t : example.typed) {
        bool known = false;
        for (const tasks::Input& in : inputs)
            if (std::strcmp(in.field, t.field) == 0) {
                s.*in.member = numtext::StrToFloat(t.text);
                known = true;
            }
        if (!known)
            s.task = 0;
    }
    return s;
}

/// Runs the example's solve step and, when it has one, its accuracy step, into one trace.
inline void run(const reference::Example& example, TaskState& s, trace::Record& record) {
    const tasks::Task& t = tasks::task(example.task);
    t.solve(s, &record);
    if (example.accuracy)
        accuracyOf(s, t.network, &record);
}

inline QString describe(const reference::Quantity& q, double actual) {
    return QStringLiteral("%1 = %2, published %3 within %4")
        .arg(QLatin1String(q.id))
        .arg(actual, 0, 'g', 17)
        .arg(q.value, 0, 'g', 17)
        .arg(q.tolerance, 0, 'g', 3);
}

inline bool agrees(const reference::Quantity& q, double actual) {
    return std::fabs(actual - q.value) <= q.tolerance;
}

/// Every published quantity that the program's trace or state does not match, one line
/// each; empty when all agree. A published intermediate value the steps did not record
/// is a mismatch too, and so is a shown text that the result does not format to.
inline QStringList mismatches(const reference::Example& example, const TaskState& s,
                              const trace::Record& record) {
    QStringList out;
    for (const reference::Quantity& q : example.intermediate) {
        const trace::Value* v = record.find(q.id);
        if (!v)
            out << QStringLiteral("%1 not recorded").arg(QLatin1String(q.id));
        else if (!agrees(q, v->value))
            out << describe(q, v->value);
    }
    for (const reference::Quantity& q : example.results) {
        double TaskState::*member = resultMember(q.id);
        if (!member) {
            out << QStringLiteral("%1 is no result field").arg(QLatin1String(q.id));
            continue;
        }
        const double actual = s.*member;
        if (!agrees(q, actual))
            out << describe(q, actual);
        if (q.shown) {
            const int decimals = static_cast<int>(std::strlen(std::strchr(q.shown, '.') + 1));
            const std::string pattern = "0." + std::string(static_cast<std::size_t>(decimals), '0');
            const QString text = QString::fromStdString(numtext::FormatFloat(pattern, actual));
            if (text != QLatin1String(q.shown))
                out << QStringLiteral("%1 shown as %2, published %3")
                           .arg(QLatin1String(q.id), text, QLatin1String(q.shown));
        }
    }
    return out;
}

} // namespace referencecheck
