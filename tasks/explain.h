// SPDX-License-Identifier: GPL-3.0-or-later
// Explanations for people: what a field of the main window is, and what a message of
// the Compute command means in the user's terms.
//
// The Compute command's messages are the platform's terse ones ("Invalid floating point
// operation."); they stay as they are. What this module adds is the informative text
// under them: the field by its label and task (and, for a field of another task that
// is hidden now, how to reach it), what a number must look like with the user's
// decimal separator, or the geometric cause of a failed solution read from the inputs
// that the parse step stored (points 1 and 2 coincide, the circles do not meet, the
// rays are parallel, an angle of zero). It also gives the tooltips of the fields: what
// each is in the current task, its unit and its convention.
//
// Texts are Slovak, UTF-8. Numbers in them use the current decimal separator
// (numtext::decimalSeparator()). Nothing here knows about Qt.
#pragma once

#include <string>
#include <vector>

#include "geodesy/taskstate.h"
#include "tasks/compute.h"
#include "tasks/tasks.h"

namespace explain {

/// What the window knows about a message's moment beyond the message itself.
struct Situation {
    const TaskState* state = nullptr; ///< the task state (inputs as parsed so far)
    std::string fieldText;            ///< the current text of Message::field
    bool fieldShown = true;           ///< whether Message::field is visible now
    int domainIndex = 0;              ///< 1, 2, … for the domain reports of one run
    bool resultsShown = false;        ///< the result fields hold texts of earlier runs
};

struct Explanation {
    std::string text;  ///< the box's informative text; empty: nothing to add
    std::string focus; ///< the field to give the focus after the box; empty: none
};

/// The informative text for one message of the Compute command on the task in
/// Situation::state.
Explanation explain(const computation::Message& message, const Situation& situation);

/// The field in the user's words within a task: "Y bodu 1", "„uhol“", "stredná chyba
/// k „uhol“", "mXY bodu 4". A measured-value field that the task does not use is named
/// by its label in the task that uses it.
std::string fieldName(int task, const std::string& field);

/// The codes of the tasks that read the field (input or mean error), in code order.
std::vector<int> tasksUsing(const std::string& field);

/// The tooltip of an input or result field in a task: what it is, its unit and its
/// convention. Empty for a name that is no field of the window.
std::string tooltip(int task, const std::string& field);

/// The line a result field's tooltip gains while it shows a value of earlier inputs.
std::string staleNote();

/// A number as the explanations write it: up to three decimals, trailing zeros dropped.
std::string number(double value);

// Why each task's solution fails, which the task entries name.
tasks::FaultCause polarFault(const TaskState& st);
tasks::FaultCause bearingsFault(const TaskState& st);
tasks::FaultCause anglesFault(const TaskState& st);
tasks::FaultCause distancesFault(const TaskState& st);
tasks::FaultCause resectionFault(const TaskState& st);
tasks::FaultCause hansenFault(const TaskState& st);
tasks::FaultCause inverseFault(const TaskState& st);
tasks::FaultCause areaFault(const TaskState& st);
/// The circles of the distances that do not meet: the cosine of the triangle's angle at
/// point 1 (n = 1) or point 2 outside [−1, 1].
tasks::FaultCause distancesDomainFault(const TaskState& st, int n);

/// The traverse's refusal: the cell of the table it names (geodesy/traversetask.h).
tasks::FaultCause traverseFault(const TaskState& s);

} // namespace explain
