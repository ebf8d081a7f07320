// SPDX-License-Identifier: GPL-3.0-or-later
// A solution as a sequence of named steps.
//
// Each step computes one quantity from the given values of the task state and from the
// quantities of earlier steps, which it names as its inputs. The solve runs the steps in
// order and adds each value to the trace under the step's key; the protocol takes the
// step's symbol and description; the check evaluates a step again on a student's own
// values of its inputs to tell a slip from its consequences. So a formula is written once,
// in its step, and the order of operations inside it is the order of the computation.
//
// A solution has common steps, run first, and one or more routes after them; its chooser
// picks the route from the state and the common values (the touching circles, the
// standpoint on the line 1–2). A step that yields a new point's coordinate names its
// member of the task state: it is not traced, and the solve writes it only after the last
// step, so a failure leaves the state as it was.
//
// Ids are typed: key() gives the text under which the trace, the protocol and the
// check's files know a quantity, in this one place.
//
// Nothing here knows about Qt.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "core/fpu.h"
#include "core/trace.h"
#include "geodesy/taskstate.h"

namespace steps {

enum class Id {
    sigma12,
    sigma21,
    sigma23,
    sigma32,
    sigma14,
    sigma24,
    sigma43,
    sigma1,
    sigma2,
    t1,
    t2,
    k,
    s12,
    s23,
    omega1,
    omega2,
    x14,
    delta,
    H,
    mu,
    tH,
    m,
    Delta,
    phi,
    eps,
    s14,
    cotA1,
    cotA2,
    cotB1,
    cotB2,
    S,
    S1,
    u,
    v,
    dY,
    dX,
    n,
    p,
    q,
    c,
    Y4,
    X4,
    Y5,
    X5,
    qXX,
    qYY,
    qXY,
    mXY,
    w,
    a,
    b,
    t,
    rot,
    P1,
    P2,
    dP,
    P,
    O,
    Count
};

/// The quantity's key: "sigma12", "omega1", "Y4", …
const char* key(Id id);
/// The id of a key, if it names a step's quantity.
std::optional<Id> fromKey(const std::string& key);

/// What a formula reads: the task state's given and measured values, and the values of
/// earlier steps. A value that is not there raises Missing.
class Values {
public:
    struct Missing {};
    explicit Values(const TaskState& state) : s(state) {}
    virtual ~Values() = default;
    virtual fpu::Real operator[](Id id) const = 0;
    const TaskState& s;
};

using Formula = fpu::Real (*)(const Values&);
using Member = double TaskState::*;

struct Step {
    Id id;
    trace::Kind kind;
    std::vector<Id> inputs; ///< the earlier steps it reads
    Formula formula;
    const char* symbol;      ///< for the protocol: "σ12"
    const char* description; ///< what it is, in Slovak
    Member result = nullptr; ///< a new point's coordinate: where the solve writes it
};

struct Solution {
    std::vector<Step> common;
    std::vector<std::vector<Step>> routes;
    /// The route after the common steps; nullptr: the first.
    std::size_t (*choose)(const Values&) = nullptr;
};

/// Runs the solution on the state: every step in order, each traced value added to the
/// record (when there is one) right after it is computed, the new points written at the
/// end. `preset` holds values that stand in for steps before the first one run (the
/// plain routines of solutions.h start there).
struct Preset {
    Id id;
    double value;
};
/// The values of a run, by id (NaN for a step that did not run).
class Computed {
public:
    double operator[](Id id) const { return values_[static_cast<std::size_t>(id)]; }
    double& operator[](Id id) { return values_[static_cast<std::size_t>(id)]; }

private:
    std::vector<double> values_ = std::vector<double>(static_cast<std::size_t>(Id::Count),
                                                      std::numeric_limits<double>::quiet_NaN());
};
/// `suffix` follows every key in the trace ("4" for point 4 of two).
Computed run(const Solution& solution, TaskState& state, trace::Record* trace = nullptr,
             const std::vector<Preset>& preset = {}, const std::string& suffix = "");

/// The steps of the route that a record of a run holds (the common ones, then the
/// first route whose first step the record holds, under its key and `suffix`).
std::vector<const Step*> stepsOf(const Solution& solution, const trace::Record& record,
                                 const std::string& suffix = "");

/// The step of a key among the solution's steps (the first route's step where routes
/// share a key), or nullptr.
const Step* find(const Solution& solution, const std::string& key);

} // namespace steps
