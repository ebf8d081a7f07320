// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/exercise.h"

#include "tasks/tasks.h"

namespace exercise {

std::string Exercise::text(const std::string& field) const {
    const auto it = texts.find(field);
    if (it != texts.end())
        return it->second;
    const auto start = startTexts().find(field);
    return start != startTexts().end() ? start->second : std::string();
}

bool sameInputs(const Exercise& a, const Exercise& b) {
    return a.task == b.task && a.accuracy == b.accuracy && a.scheme == b.scheme &&
           a.background == b.background && a.texts == b.texts;
}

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
        for (const tasks::Task& task : tasks::all())
            for (const tasks::Measured& m : task.measured) {
                t[m.value.field] = "0";
                t[m.meanError.field] = "0";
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
    for (const tasks::NewPoint& p : task.newPoints)
        fields.emplace_back(p.nameField);
    return fields;
}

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
    const Reader reader(e);
    Silent sink;
    c.outcome = computation::run(c.state, reader, sink);
    return c;
}

} // namespace exercise
