// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/steps.h"

#include <array>
#include <cstring>

namespace steps {

namespace {

// Count stands last in Id, so its value is the number of quantities only while no enumerator is
// given an explicit value.
constexpr std::size_t kCount = static_cast<std::size_t>(Id::Count);

// The position is the link: entry i must be the key of the Id whose value is i. A new Id needs its
// string at the same place here; a list too short still compiles and ends in null pointers.
const char* const kKeys[kCount] = {
    "sigma12", "sigma21", "sigma23", "sigma32", "sigma14", "sigma24", "sigma43", "sigma1", "sigma2",
    "t1",      "t2",      "k",       "s12",     "s23",     "omega1",  "omega2",  "x14",    "delta",
    "H",       "mu",      "tH",      "m",       "Delta",   "phi",     "eps",     "s14",    "cotA1",
    "cotA2",   "cotB1",   "cotB2",   "S",       "S1",      "u",       "v",       "dY",     "dX",
    "n",       "p",       "q",       "c",       "Y4",      "X4",      "Y5",      "X5",     "qXX",
    "qYY",     "qXY",     "mXY",     "w",       "a",       "b",       "t",       "rot",    "P1",
    "P2",      "dP",      "P",       "O",
};

std::size_t index(Id id) { return static_cast<std::size_t>(id); }

/// The values of one run.
class RunValues : public Values {
public:
    using Values::Values;
    fpu::Real operator[](Id id) const override {
        // A formula that reads a step not yet run stops here instead of computing with the zero
        // that values_ starts from.
        if (!known_[index(id)])
            throw Missing{};
        return values_[index(id)];
    }
    bool known(Id id) const { return known_[index(id)]; }
    void set(Id id, fpu::Real v) {
        values_[index(id)] = v;
        known_[index(id)] = true;
    }

private:
    // A computed zero and an unset entry look alike here; known_ tells them apart.
    std::array<fpu::Real, kCount> values_{};
    std::array<bool, kCount> known_{};
};

} // namespace

const char* key(Id id) { return kKeys[index(id)]; }

std::optional<Id> fromKey(const std::string& key) {
    // The match is exact and case counts: "delta" and "Delta" are two quantities. A suffix is not
    // stripped, so "x144" (x14 with suffix "4") finds nothing.
    for (std::size_t i = 0; i < kCount; ++i)
        if (key == kKeys[i])
            return static_cast<Id>(i);
    return std::nullopt;
}

Computed run(const Solution& solution, TaskState& state, trace::Record* trace,
             const std::vector<Preset>& preset, const std::string& suffix) {
    RunValues values(state);
    // Presets count as known before the first step; a step with the same id overwrites its preset.
    for (const Preset& p : preset)
        values.set(p.id, p.value);
    std::vector<const Step*> results;
    // Each value is stored before the next formula runs, so a step may read those before it. Steps
    // with a result are only remembered, as pointers into the solution.
    const auto runAll = [&](const std::vector<Step>& steps) {
        for (const Step& step : steps) {
            const fpu::Real v = step.formula(values);
            values.set(step.id, v);
            if (step.result)
                results.push_back(&step);
            else if (trace)
                trace->add((key(step.id) + suffix).c_str(), step.kind, v.value());
        }
    };
    runAll(solution.common);
    // The chooser runs after the common steps, because it may read their values; no route value
    // exists yet.
    const std::size_t route = solution.choose ? solution.choose(values) : 0;
    // An index past the last route, or a solution without routes, leaves only the common steps
    // run.
    if (route < solution.routes.size())
        runAll(solution.routes[route]);
    // The formulas read the state by reference, so writing a point earlier would change what later
    // steps see.
    for (const Step* step : results)
        state.*step->result = values[step->id].value();
    Computed computed;
    // Presets are copied out as well, since they are marked known.
    for (std::size_t i = 0; i < kCount; ++i)
        if (values.known(static_cast<Id>(i)))
            computed[static_cast<Id>(i)] = values[static_cast<Id>(i)].value();
    return computed;
}

std::vector<const Step*> stepsOf(const Solution& solution, const trace::Record& record,
                                 const std::string& suffix) {
    std::vector<const Step*> out;
    for (const Step& s : solution.common)
        out.push_back(&s);
    // A route starting with a result step is accepted without a lookup, because such a step is not
    // traced and could never be found. The order of the routes therefore matters.
    for (const std::vector<Step>& route : solution.routes)
        if (route.empty() || record.find(key(route.front().id) + suffix) ||
            route.front().result != nullptr) {
            for (const Step& s : route)
                out.push_back(&s);
            break;
        }
    return out;
}

const Step* find(const Solution& solution, const std::string& k) {
    for (const Step& s : solution.common)
        if (k == key(s.id))
            return &s;
    for (const std::vector<Step>& route : solution.routes)
        for (const Step& s : route)
            if (k == key(s.id))
                return &s;
    return nullptr;
}

} // namespace steps
