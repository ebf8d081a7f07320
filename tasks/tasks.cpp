// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/tasks.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <stdexcept>

#include "core/translate.h"
#include "geodesy/solutions.h"
#include "tasks/diagnostics.h"
#include "tasks/explain.h"
#include "tasks/taskfigures.h"

namespace tasks {

namespace {

using S = TaskState;
using L = LineStyle;

// The measured-value fields and their mean-error fields.
Measured angle(const char* field, Member member, const char* errorField, Member error,
               const char* labelField, const char* label, const char* key, const char* meaning) {
    return {{field, member}, {errorField, error}, labelField, label, key, Quantity::Angle, meaning};
}
Measured length(const char* field, Member member, const char* errorField, Member error,
                const char* labelField, const char* label, const char* key, const char* meaning) {
    return {{field, member}, {errorField, error}, labelField, label, key, Quantity::Distance,
            meaning};
}

const NewPoint kPoint4{"EditV10", {"EditV11", &S::Y4}, {"EditV12", &S::X4}, {"EditV13", &S::mXY4},
                       &S::ellA4, &S::ellB4,           &S::ellRot4};
const NewPoint kPoint5{"EditV20", {"EditV21", &S::Y5}, {"EditV22", &S::X5}, {"EditV23", &S::mXY5},
                       &S::ellA5, &S::ellB5,           &S::ellRot5};

// Plan slots: the given points 1 and 2 come first in every task.
const PlanSlot kSlot1{&S::Y1, &S::X1, 0};
const PlanSlot kSlot2{&S::Y2, &S::X2, 1};
const PlanSlot kSlot3{&S::Y3, &S::X3, 2};
const PlanSlot kSlot4{&S::Y4, &S::X4, 3};
const PlanSlot kSlot5{&S::Y5, &S::X5, 4};

std::vector<Task> makeCatalogue() {
    std::vector<Task> t;
    // 1. The polar point: from point 1, the angle from point 2 and the distance.
    t.push_back(
        {1,
         SUR_TRANSLATE_NOOP("tasks", "Rajón"),
         SUR_TRANSLATE_NOOP("tasks", "Výpočet súradnic bodu riešením rajónu"),
         "Rajon.jpg",
         "rajon",
         "mn_rajon",
         2,
         {length("Edit31", &S::obs1, "Edit31m", &S::m31, "Label31",
                 SUR_TRANSLATE_NOOP("tasks", "dĺžka"), "dlzka",
                 SUR_TRANSLATE_NOOP(
                     "tasks", "Vodorovná dĺžka z bodu 1 (stanovisko) k novému bodu 4, v metroch")),
          angle("Edit41", &S::obs3, "Edit41m", &S::m41, "Label41", "uhol", "uhol",
                SUR_TRANSLATE_NOOP("tasks", "Uhol na bode 1 od bodu 2 k novému bodu 4"))},
         {kPoint4},
         &solvePolar,
         &solutions::polar,
         {{observation::distance(1, 4, &S::obs1, &S::m31, SUR_TRANSLATE_NOOP("tasks", "dĺžka 1–4")),
           observation::angle(1, 2, 4, &S::obs3, &S::m41,
                              SUR_TRANSLATE_NOOP("tasks", "uhol pri 1"))},
          {4},
          {1, 2}},
         {kSlot1, kSlot2, kSlot4},
         {{1, 0, L::Solid, 2}, {0, 2, L::Dash, 1}},
         {{2, 0}},
         {{2, 0}},
         SUR_TRANSLATE_NOOP("tasks", "Výpočet súradníc bodu riešením rajónu")});
    t.back().solveFault = &explain::polarFault;
    t.back().givenRoles = {SUR_TRANSLATE_NOOP("tasks", " – stanovisko"),
                           SUR_TRANSLATE_NOOP("tasks", " – orientačný bod")};
    t.back().drawFigure = &taskfigures::polarFigure;
    // 2. Forward intersection from the bearings at points 1 and 2.
    t.push_back(
        {2,
         SUR_TRANSLATE_NOOP("tasks", "Pretínanie napred z orientovaných smerov"),
         SUR_TRANSLATE_NOOP("tasks", "Pretínanie napred z orientovaných smerov"),
         "PretNsmerov.jpg",
         "smery",
         "mn_zorient",
         2,
         {angle("Edit31", &S::obs3, "Edit31m", &S::m31, "Label31",
                SUR_TRANSLATE_NOOP("tasks", "smernik 1"), "smernik1",
                SUR_TRANSLATE_NOOP("tasks", "Smerník z bodu 1 k novému bodu 4")),
          angle("Edit41", &S::obs4, "Edit41m", &S::m41, "Label41",
                SUR_TRANSLATE_NOOP("tasks", "smerník 2"), "smernik2",
                SUR_TRANSLATE_NOOP("tasks", "Smerník z bodu 2 k novému bodu 4"))},
         {kPoint4},
         &solveBearings,
         &solutions::bearings,
         {{observation::bearing(1, 4, 2, &S::obs3, &S::m31,
                                SUR_TRANSLATE_NOOP("tasks", "uhol pri 1")),
           observation::bearing(2, 4, 1, &S::obs4, &S::m41,
                                SUR_TRANSLATE_NOOP("tasks", "uhol pri 2"))},
          {4},
          {1, 2}},
         {kSlot1, kSlot2, kSlot4},
         {{1, 0, L::Solid, 2}, {1, 2, L::Dash, 1}, {0, 2, L::Dash, 1}},
         {{2, 0}},
         {{2, 0}},
         nullptr,
         SUR_TRANSLATE_NOOP(
             "tasks", "priamky z bodov 1 a 2 sa v bode 4 pretínajú pod uhlom 0 alebo 200 gon.")});
    t.back().figureFindings = &diagnostics::intersectionFindings;
    t.back().solveFault = &explain::bearingsFault;
    t.back().drawFigure = &taskfigures::intersectionFigure;
    // 3. Forward intersection from the angles at points 1 and 2.
    t.push_back(
        {3,
         SUR_TRANSLATE_NOOP("tasks", "Pretínanie napred z uhlov"),
         SUR_TRANSLATE_NOOP("tasks", "Pretínanie napred z uhlov"),
         "PretNzuhlov.jpg",
         "uhly",
         "mn_zuhlov",
         2,
         {angle("Edit31", &S::obs3, "Edit31m", &S::m31, "Label31",
                SUR_TRANSLATE_NOOP("tasks", "uhol 1"), "uhol1",
                SUR_TRANSLATE_NOOP("tasks", "Uhol na bode 1 od bodu 2 k novému bodu 4")),
          angle("Edit41", &S::obs4, "Edit41m", &S::m41, "Label41",
                SUR_TRANSLATE_NOOP("tasks", "uhol 2"), "uhol2",
                SUR_TRANSLATE_NOOP("tasks", "Uhol na bode 2 od bodu 1 k novému bodu 4"))},
         {kPoint4},
         &solveAngles,
         &solutions::angles,
         {{observation::angle(1, 2, 4, &S::obs3, &S::m31,
                              SUR_TRANSLATE_NOOP("tasks", "uhol pri 1")),
           observation::angle(2, 1, 4, &S::obs4, &S::m41,
                              SUR_TRANSLATE_NOOP("tasks", "uhol pri 2"))},
          {4},
          {1, 2}},
         {kSlot1, kSlot2, kSlot4},
         {{1, 0, L::Solid, 2}, {1, 2, L::Dash, 1}, {0, 2, L::Dash, 1}},
         {{2, 0}},
         {{2, 0}},
         nullptr,
         SUR_TRANSLATE_NOOP(
             "tasks", "priamky z bodov 1 a 2 sa v bode 4 pretínajú pod uhlom 0 alebo 200 gon.")});
    t.back().figureFindings = &diagnostics::intersectionFindings;
    t.back().solveFault = &explain::anglesFault;
    t.back().drawFigure = &taskfigures::intersectionFigure;
    // 4. Forward intersection from the distances from points 1 and 2.
    t.push_back(
        {4,
         SUR_TRANSLATE_NOOP("tasks", "Pretínanie napred z dĺžok"),
         SUR_TRANSLATE_NOOP("tasks", "Pretínanie napred z dĺžok"),
         "PretNzdlzok.jpg",
         "dlzky",
         "mn_zdlzok",
         2,
         {length(
              "Edit31", &S::obs1, "Edit31m", &S::m31, "Label31",
              SUR_TRANSLATE_NOOP("tasks", "dlzka 1"), "dlzka1",
              SUR_TRANSLATE_NOOP("tasks", "Vodorovná dĺžka z bodu 1 k novému bodu 4, v metroch")),
          length(
              "Edit41", &S::obs2, "Edit41m", &S::m41, "Label41",
              SUR_TRANSLATE_NOOP("tasks", "dlzka 2"), "dlzka2",
              SUR_TRANSLATE_NOOP("tasks", "Vodorovná dĺžka z bodu 2 k novému bodu 4, v metroch"))},
         {kPoint4},
         &solveDistances,
         &solutions::distances,
         {{observation::distance(2, 4, &S::obs2, &S::m41, SUR_TRANSLATE_NOOP("tasks", "dĺžka 2–4")),
           observation::distance(1, 4, &S::obs1, &S::m31,
                                 SUR_TRANSLATE_NOOP("tasks", "dĺžka 1–4"))},
          {4},
          {2, 1}},
         {kSlot1, kSlot2, kSlot4},
         {{1, 0, L::Solid, 2}, {1, 2, L::Dash, 1}, {0, 2, L::Dash, 1}},
         {{2, 0}},
         {{2, 0}},
         nullptr,
         SUR_TRANSLATE_NOOP("tasks", "kružnice okolo bodov 1 a 2 sa v bode 4 dotýkajú.")});
    t.back().figureFindings = &diagnostics::intersectionFindings;
    t.back().solveFault = &explain::distancesFault;
    t.back().domainFault = &explain::distancesDomainFault;
    t.back().parallelRowsCause =
        SUR_TRANSLATE_NOOP("tasks", "kružnice okolo bodov 1 a 2 sa v bode 4 dotýkajú");
    t.back().drawFigure = &taskfigures::intersectionFigure;
    // 5. Resection: the angles ω1 (from point 1 to 2) and ω2 (from 2 to 3) at point 4.
    t.push_back(
        {5,
         SUR_TRANSLATE_NOOP("tasks", "Pretínanie nazad"),
         SUR_TRANSLATE_NOOP("tasks", "Pretínanie nazad"),
         "PretNazad.jpg",
         "nazad",
         "mn_nazad",
         3,
         {angle("Edit31", &S::obs3, "Edit31m", &S::m31, "Label31",
                SUR_TRANSLATE_NOOP("tasks", "uhol 1"), "uhol1",
                SUR_TRANSLATE_NOOP("tasks", "Uhol na novom bode 4 od bodu 1 k bodu 2")),
          angle("Edit41", &S::obs4, "Edit41m", &S::m41, "Label41",
                SUR_TRANSLATE_NOOP("tasks", "uhol 2"), "uhol2",
                SUR_TRANSLATE_NOOP("tasks", "Uhol na novom bode 4 od bodu 2 k bodu 3"))},
         {kPoint4},
         &solveResection,
         &solutions::resection,
         {{observation::angle(4, 1, 2, &S::obs3, &S::m31, SUR_TRANSLATE_NOOP("tasks", "ω1")),
           observation::angle(4, 2, 3, &S::obs4, &S::m41, SUR_TRANSLATE_NOOP("tasks", "ω2"))},
          {4},
          {2, 3, 1}},
         {kSlot1, kSlot2, kSlot3, kSlot4},
         {{1, 0, L::Solid, 2},
          {1, 2, L::Solid, 2},
          {0, 3, L::Dot, 1},
          {1, 3, L::Dot, 1},
          {2, 3, L::Dot, 1}},
         {{3, 0}},
         {{3, 0}},
         nullptr,
         SUR_TRANSLATE_NOOP("tasks", "bod 4 leží na nebezpečnej kružnici cez body 1, 2 a 3."),
         true});
    t.back().figureFindings = &diagnostics::resectionFindings;
    t.back().solveFault = &explain::resectionFault;
    t.back().parallelRowsCause = SUR_TRANSLATE_NOOP(
        "tasks", "bod 4 leží na nebezpečnej kružnici, ktorá prechádza bodmi 1, 2 a 3");
    t.back().givenRoles = {SUR_TRANSLATE_NOOP("tasks", " – daný bod, pozorovaný z nového bodu 4")};
    t.back().drawFigure = &taskfigures::resectionFigure;
    // 6. Hansen's problem: points 4 and 5 from the angles α1, α2 at 4 and β1, β2 at 5.
    t.push_back(
        {6,
         SUR_TRANSLATE_NOOP("tasks", "Hansenova úloha"),
         SUR_TRANSLATE_NOOP("tasks", "Riešenie Hansenovej úlohy"),
         "Hansen.jpg",
         "hansen",
         "mn_hansenova",
         2,
         {angle("Edit31", &S::obs3, "Edit31m", &S::m31, "Label31",
                SUR_TRANSLATE_NOOP("tasks", "alfa 1"), "alfa1",
                SUR_TRANSLATE_NOOP("tasks", "Uhol na novom bode 4 od bodu 5 k bodu 2")),
          angle("Edit32", &S::obs4, "Edit32m", &S::m32, "Label32",
                SUR_TRANSLATE_NOOP("tasks", "alfa 2"), "alfa2",
                SUR_TRANSLATE_NOOP("tasks", "Uhol na novom bode 4 od bodu 5 k bodu 1")),
          angle("Edit41", &S::obs1, "Edit41m", &S::m41, "Label41",
                SUR_TRANSLATE_NOOP("tasks", "beta 1"), "beta1",
                SUR_TRANSLATE_NOOP("tasks", "Uhol na novom bode 5 od bodu 2 k bodu 4")),
          angle("Edit42", &S::obs2, "Edit42m", &S::m42, "Label42",
                SUR_TRANSLATE_NOOP("tasks", "beta 2"), "beta2",
                SUR_TRANSLATE_NOOP("tasks", "Uhol na novom bode 5 od bodu 1 k bodu 4"))},
         {kPoint4, kPoint5},
         &solveHansen,
         &solutions::hansen,
         // β at 5 is measured from the given point to 4; its rows are written
         // for the angle from 4 to the given point.
         {{observation::angle(5, 1, 4, &S::obs2, &S::m42, SUR_TRANSLATE_NOOP("tasks", "β2"), -1),
           observation::angle(5, 2, 4, &S::obs1, &S::m41, SUR_TRANSLATE_NOOP("tasks", "β1"), -1),
           observation::angle(4, 5, 2, &S::obs3, &S::m31, SUR_TRANSLATE_NOOP("tasks", "α1")),
           observation::angle(4, 5, 1, &S::obs4, &S::m32, SUR_TRANSLATE_NOOP("tasks", "α2"))},
          {5, 4},
          {1, 2},
          true},
         {kSlot1, kSlot2, kSlot4, kSlot5},
         {{1, 0, L::Solid, 2},
          {0, 2, L::Dash, 1},
          {1, 2, L::Dash, 1},
          {0, 3, L::Dash, 1},
          {1, 3, L::Dash, 1},
          {2, 3, L::DashDot, 1}},
         {{2, 0}, {3, 1}},
         {{3, 1}, {2, 0}}});
    t.back().figureFindings = &diagnostics::hansenFindings;
    t.back().solveFault = &explain::hansenFault;
    t.back().drawFigure = &taskfigures::hansenFigure;
    return t;
}

// The entry's texts in the language of the program's texts (core/translate.h).
const char* text(const char* slovak) { return slovak ? i18n::translate("tasks", slovak) : nullptr; }

std::vector<Task> translated(std::vector<Task> catalogue) {
    for (Task& t : catalogue) {
        t.name = text(t.name);
        t.caption = text(t.caption);
        t.sheetCaption = text(t.sheetCaption);
        t.parallelRows = text(t.parallelRows);
        t.parallelRowsCause = text(t.parallelRowsCause);
        for (const char*& role : t.givenRoles)
            role = text(role);
        for (Measured& m : t.measured) {
            m.label = text(m.label);
            m.meaning = text(m.meaning);
        }
        for (observation::Observation& o : t.network.observations)
            o.label = text(o.label);
    }
    return catalogue;
}

} // namespace

// The catalogue in the language of the texts: translated again when another translator
// is set (core/translate.h). Every translated catalogue is kept, so that an entry taken
// before stays valid.
const std::vector<Task>& all() {
    static const std::vector<Task> slovak = makeCatalogue();
    static std::mutex mutex;
    static std::deque<std::vector<Task>> kept;
    static std::atomic<const std::vector<Task>*> current{nullptr};
    static std::atomic<unsigned> builtFor{0};
    const unsigned generation = i18n::generation();
    const std::vector<Task>* shown = current.load();
    if (shown && builtFor.load() == generation)
        return *shown;
    const std::lock_guard<std::mutex> lock(mutex);
    shown = current.load();
    if (!shown || builtFor.load() != generation) {
        kept.push_back(translated(slovak));
        shown = &kept.back();
        builtFor.store(generation);
        current.store(shown);
    }
    return *shown;
}

const Task& task(int code) {
    if (code < 1 || code > kTaskCount)
        throw std::out_of_range("no task with that code");
    return all()[static_cast<std::size_t>(code - 1)];
}

const char* sheetCaption(const Task& t) { return t.sheetCaption ? t.sheetCaption : t.caption; }

const std::vector<GivenPoint>& givenPoints() {
    static const std::vector<GivenPoint> points{
        {"Edit00", {"Edit01", &S::Y1}, {"Edit02", &S::X1}, {"Edit03", &S::mXY1}},
        {"Edit10", {"Edit11", &S::Y2}, {"Edit12", &S::X2}, {"Edit13", &S::mXY2}},
        {"Edit20", {"Edit21", &S::Y3}, {"Edit22", &S::X3}, {"Edit23", &S::mXY3}},
    };
    return points;
}

const std::vector<const char*>& pointNameFields() {
    static const std::vector<const char*> names{
        givenPoints()[0].nameField, givenPoints()[1].nameField, givenPoints()[2].nameField,
        kPoint4.nameField, kPoint5.nameField};
    return names;
}

std::vector<Input> parseOrder(const Task& t) {
    std::vector<Input> order;
    for (int i = 0; i < t.givenPointCount; ++i) {
        const GivenPoint& p = givenPoints()[static_cast<std::size_t>(i)];
        order.push_back(p.y);
        order.push_back(p.x);
    }
    for (const Measured& m : t.measured)
        order.push_back(m.value);
    return order;
}

const std::vector<Input>& errorInputs() {
    static const std::vector<Input> inputs{
        {"Edit03", &S::mXY1}, {"Edit13", &S::mXY2}, {"Edit23", &S::mXY3}, {"Edit31m", &S::m31},
        {"Edit32m", &S::m32}, {"Edit41m", &S::m41}, {"Edit42m", &S::m42},
    };
    return inputs;
}

} // namespace tasks
