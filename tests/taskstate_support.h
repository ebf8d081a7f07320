// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers the tests share: the solve step of a task by its code, and a bit-for-bit
// comparison of two task states.
#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "geodesy/solutions.h"
#include "geodesy/taskstate.h"

namespace testsupport {

/// Runs the solve step of task 1 to 6 on the state.
inline void solveTask(int task, TaskState& s) {
    switch (task) {
    case 1:
        solvePolar(s);
        break;
    case 2:
        solveBearings(s);
        break;
    case 3:
        solveAngles(s);
        break;
    case 4:
        solveDistances(s);
        break;
    case 5:
        solveResection(s);
        break;
    case 6:
        solveHansen(s);
        break;
    default:
        qFatal("no task %d", task);
    }
}

/// The first field in which a differs from b ("X4: 1 instead of 2"), or an empty text
/// when they are equal bit for bit; the fields named in `ignored` are not compared.
inline QString stateDifference(const TaskState& a, const TaskState& b,
                               const QStringList& ignored = {}) {
    struct Field {
        const char* name;
        double TaskState::*member;
    };
    static const Field fields[] = {
        {"Y1", &TaskState::Y1},           {"X1", &TaskState::X1},
        {"Y2", &TaskState::Y2},           {"X2", &TaskState::X2},
        {"Y3", &TaskState::Y3},           {"X3", &TaskState::X3},
        {"Y4", &TaskState::Y4},           {"X4", &TaskState::X4},
        {"Y5", &TaskState::Y5},           {"X5", &TaskState::X5},
        {"obs1", &TaskState::obs1},       {"obs2", &TaskState::obs2},
        {"obs3", &TaskState::obs3},       {"obs4", &TaskState::obs4},
        {"mXY1", &TaskState::mXY1},       {"mXY2", &TaskState::mXY2},
        {"mXY3", &TaskState::mXY3},       {"mXY4", &TaskState::mXY4},
        {"mXY5", &TaskState::mXY5},       {"m31", &TaskState::m31},
        {"m32", &TaskState::m32},         {"m41", &TaskState::m41},
        {"m42", &TaskState::m42},         {"ellA4", &TaskState::ellA4},
        {"ellB4", &TaskState::ellB4},     {"ellRot4", &TaskState::ellRot4},
        {"ellA5", &TaskState::ellA5},     {"ellB5", &TaskState::ellB5},
        {"ellRot5", &TaskState::ellRot5},
    };
    for (const Field& f : fields) {
        if (ignored.contains(QLatin1String(f.name)))
            continue;
        if (!(a.*f.member == b.*f.member))
            return QStringLiteral("%1: %2 instead of %3")
                .arg(QLatin1String(f.name))
                .arg(a.*f.member, 0, 'g', 17)
                .arg(b.*f.member, 0, 'g', 17);
    }
    if (a.task != b.task)
        return QStringLiteral("task");
    if (a.accuracyOn != b.accuracyOn)
        return QStringLiteral("accuracyOn");
    return QString();
}

} // namespace testsupport
