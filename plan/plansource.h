// SPDX-License-Identifier: GPL-3.0-or-later
// What the situation plan reads from the main window: the task state and the texts of
// the five point-number fields. The plan never writes back.
#pragma once

#include <QString>

#include "geodesy/taskstate.h"

class PlanSource {
public:
    /// Indices of the point-number fields, in the plan's order.
    enum PointName { Name1 = 0, Name2 = 1, Name3 = 2, Name4 = 3, Name5 = 4 };

    virtual ~PlanSource() = default;
    virtual const TaskState& planState() const = 0;
    /// Current text of Edit00, Edit10, Edit20, EditV10 or EditV20 (index 0 to 4), as typed.
    virtual QString planPointName(int index) const = 0;
    /// The point number of a row of the task's table (from 0), as typed.
    virtual QString planRowName(int row) const {
        Q_UNUSED(row);
        return QString();
    }
    /// The name of the exercise file the data come from, for the heading of an exported
    /// plan; empty when there is none.
    virtual QString planFileName() const { return QString(); }
};
