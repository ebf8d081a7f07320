// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/tasks.h"

#include <atomic>
#include <charconv>
#include <cstring>
#include <deque>
#include <limits>
#include <mutex>
#include <stdexcept>

#include "accuracy/traverseaccuracy.h"
#include "core/translate.h"
#include "geodesy/fromcoordinates.h"
#include "geodesy/solutions.h"
#include "geodesy/traversetask.h"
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
    // The entry holds pointers to members of TaskState, not values, so one catalogue serves every
    // state. The strings are kept as bare pointers and must outlive the catalogue, as literals do.
    return {{field, member}, {errorField, error}, labelField, label, key, Quantity::Angle, meaning};
}
// The quantity has to come from the entry because the members are shared: obs1 is a length in task
// 1 but the angle β1 in task 6. The mean error goes with the field instead, so Edit31 pairs with
// m31 whether its value is in obs1 or obs3.
Measured length(const char* field, Member member, const char* errorField, Member error,
                const char* labelField, const char* label, const char* key, const char* meaning) {
    return {{field, member}, {errorField, error}, labelField, label, key, Quantity::Distance,
            meaning};
}

// Tasks 1 to 6 share this one description of point 4, and pointNameFields() takes its name field
// from here, so a changed field name reaches all of them at once.
const NewPoint kPoint4{"EditV10", {"EditV11", &S::Y4}, {"EditV12", &S::X4}, {"EditV13", &S::mXY4},
                       &S::ellA4, &S::ellB4,           &S::ellRot4};
const NewPoint kPoint5{"EditV20", {"EditV21", &S::Y5}, {"EditV22", &S::X5}, {"EditV23", &S::mXY5},
                       &S::ellA5, &S::ellB5,           &S::ellRot5};

// Plan slots: the given points 1 and 2 come first in every task.
const PlanSlot kSlot1{&S::Y1, &S::X1, 0};
// The last number follows the order of pointNameFields(): the given points are 0 to 2, point 4 is
// 3 and point 5 is 4. It stays the same in every task, even where a task leaves out point 3.
const PlanSlot kSlot2{&S::Y2, &S::X2, 1};
const PlanSlot kSlot3{&S::Y3, &S::X3, 2};
const PlanSlot kSlot4{&S::Y4, &S::X4, 3};
const PlanSlot kSlot5{&S::Y5, &S::X5, 4};

/// The traverse's new stations' mean errors by least squares (accuracy/traverseaccuracy.h):
/// into the column "mXYv" and the rows' ellipses.
void traverseRowAccuracy(TaskState& s) {
    // The input and the tolerance are both read from the state as it stands now, and the solution
    // is worked out again from that same input, so the accuracy cannot belong to older values of
    // the table.
    const traverse::Input in = traverseInput(s);
    const traverse::Tolerance tolerance = traverseTolerance(s);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Every row starts as NaN, both here and in the column below, so a row that gets no result
    // shows none and values of an earlier, longer or different traverse do not linger.
    s.rowEllipses.assign(s.rows.size(), {nan, nan, nan});
    for (std::vector<double>& row : s.rows)
        row[kTravAdjustedMXY] = nan;
    // Only the points that the adjustment returns are written. If it returns none, the whole
    // column and all the ellipses stay NaN.
    for (const traverse::PointAccuracy& p :
         traverse::accuracy(in, traverse::solve(in), tolerance)) {
        // The result counts stations while the table counts rows, and an orientation point can
        // take the first row, so the station number must be converted before it is used as an
        // index.
        const std::size_t row = traverseRow(s, p.station);
        // The index is not checked: each row must already be wide enough for the column
        // kTravAdjustedMXY.
        s.rows[row][kTravAdjustedMXY] = p.mXY;
        s.rowEllipses[row] = {p.a, p.b, p.rot};
    }
}

// Builds the entries with their Slovak texts; translated() makes the shown ones from them. The
// order of the push_back calls is the order of the codes, because task() finds an entry at index
// code − 1. The braces fill the members by position, so a value put in or left out in the middle
// shifts all that follow.
std::vector<Task> makeCatalogue() {
    // The plan lines of an entry name its slots by their index in that entry's list, not by point
    // number. Task 1 lists the points 1, 2 and 4, so its line {0, 2} joins points 1 and 4. In task
    // 6, with the points 1, 2, 4 and 5, the line {2, 3} joins points 4 and 5.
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
    // t.back() is the entry just pushed, so these assignments must stay between its push_back and
    // the next one; moved further down, they would change another task.
    t.back().solveFault = &explain::polarFault;
    // The roles follow the order of the given points and begin with a space and a dash, as endings
    // to put after a point's name. A translation has to keep that beginning.
    t.back().givenRoles = {SUR_TRANSLATE_NOOP("tasks", " – stanovisko"),
                           SUR_TRANSLATE_NOOP("tasks", " – orientačný bod")};
    // The figure function must fill the points that the entry uses: polarFigure sets 1, 2 and 4,
    // the same points as the plan slots above.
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
    // Tasks 2, 3 and 4 all fix point 4 by two lines or circles from points 1 and 2, so they share
    // one check of the figure and one way to draw it; a change to either touches all three.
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
    // The angle at point 2 turns from point 1 to point 4, while the one at point 1 turns from
    // point 2 to point 4. The findings can still be those of task 2, as they concern the same
    // triangle of points 1, 2 and 4.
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
    // Lengths can rule out a solution altogether: circles of 30 m and 40 m around points 100 m
    // apart do not meet. This is the one entry that sets a domainFault.
    t.back().domainFault = &explain::distancesDomainFault;
    // The same cause as in the entry's parallelRows above, but without the full stop, so that it
    // can stand inside a longer sentence. The two texts are translated separately and have to be
    // changed together.
    t.back().parallelRowsCause =
        SUR_TRANSLATE_NOOP("tasks", "kružnice okolo bodov 1 a 2 sa v bode 4 dotýkajú");
    // Here both lengths are the measured values themselves, and intersectionFigure keeps both in
    // the range: it draws 1–4 from it and tests 2–4 against it.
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
    // Resection has its own check, as its weak case is a circle through three given points and not
    // the angle at which two lines cross.
    t.back().figureFindings = &diagnostics::resectionFindings;
    t.back().solveFault = &explain::resectionFault;
    t.back().parallelRowsCause = SUR_TRANSLATE_NOOP(
        "tasks", "bod 4 leží na nebezpečnej kružnici, ktorá prechádza bodmi 1, 2 a 3");
    // One text is enough here, as it is true of all three given points; in tasks 1 and 7 the two
    // points have different roles and a text each.
    t.back().givenRoles = {SUR_TRANSLATE_NOOP("tasks", " – daný bod, pozorovaný z nového bodu 4")};
    // The figure is drawn from point 4 outwards, so the angles it draws between neighbouring
    // points are ω1 and ω2 themselves, each from 30 to 170 gon, apart from the rounding of the
    // given points.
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
    // Four angles fix the four unknown coordinates of points 4 and 5, so no measurement is left
    // over to check the others, and the shape of the figure has to be judged by itself.
    t.back().figureFindings = &diagnostics::hansenFindings;
    t.back().solveFault = &explain::hansenFault;
    // hansenFigure fills both new points and keeps all four lengths from the given to the new
    // points, and the length 4–5, in the class's range.
    t.back().drawFigure = &taskfigures::hansenFigure;
    // 7. The bearing and the distance from point 1 to point 2 (the inverse problem).
    t.push_back({7,
                 SUR_TRANSLATE_NOOP("tasks", "Smerník a dĺžka"),
                 SUR_TRANSLATE_NOOP("tasks", "Výpočet smerníka a dĺžky z pravouhlých súradníc"),
                 "Smernik.jpg",
                 "smernik",
                 "mn_smernik",
                 2,
                 {},
                 {},
                 &solveInverse,
                 &solutions::inverse,
                 {},
                 {kSlot1, kSlot2},
                 {{0, 1, L::Solid, 2}},
                 {},
                 {}});
    // The order matters for the result: the bearing runs from the first point to the second, and
    // exchanging them turns it by 200 gon.
    t.back().givenRoles = {SUR_TRANSLATE_NOOP("tasks", " – začiatok strany"),
                           SUR_TRANSLATE_NOOP("tasks", " – koniec strany")};
    // There is no new point here, so the function fills points 1 and 2 and nothing else.
    t.back().drawFigure = &taskfigures::inverseFigure;
    t.back().solveFault = &explain::inverseFault;
    // Without this, shortcutOf() would make it "F7" from the code. Tasks 1 to 6 set no shortcut
    // and get F1 to F6 that way.
    t.back().shortcut = "Ctrl+7";
    // Each value names its own result member, error member and error function, and these must stay
    // paired. With mXY1 = 0.03 and mXY2 = 0.04 the error of the length is √(0.0009 + 0.0016) =
    // 0.05 m; at s12 = 100 m the bearing's error is 0.05 / 100 · 200/π = 0.0318 gon.
    t.back().values = {
        {"sigma12", SUR_TRANSLATE_NOOP("tasks", "σ12 [gon]"), "EditH1", "EditH1m", "LabelH1",
         &S::val1, &S::mVal1, ValueKind::Bearing,
         SUR_TRANSLATE_NOOP("tasks", "Smerník z bodu 1 na bod 2"), &inverseBearingError,
         SUR_TRANSLATE_NOOP("tasks", "mσ12 = √(mXY1² + mXY2²) / s12 · 200/π")},
        {"s12", "s12 [m]", "EditH2", "EditH2m", "LabelH2", &S::val2, &S::mVal2, ValueKind::Length,
         SUR_TRANSLATE_NOOP("tasks", "Vodorovná dĺžka z bodu 1 na bod 2"), &inverseDistanceError,
         SUR_TRANSLATE_NOOP("tasks", "ms12 = √(mXY1² + mXY2²)")}};
    // 8. The area and the perimeter of a polygon of points typed in order in a table.
    t.push_back({8,
                 SUR_TRANSLATE_NOOP("tasks", "Výmera"),
                 SUR_TRANSLATE_NOOP("tasks", "Výmera z pravouhlých súradníc"),
                 "Vymera.jpg",
                 "vymera",
                 "mn_vymera",
                 0,
                 {},
                 {},
                 &solveArea,
                 &solutions::area,
                 {},
                 {},
                 {},
                 {},
                 {}});
    // The corners go to the rows of FigureDraw, not to the points 1 to 5, as this task has no
    // given points and takes its input from the table.
    t.back().drawFigure = &taskfigures::areaFigure;
    t.back().solveFault = &explain::areaFault;
    t.back().shortcut = "Ctrl+8";
    // The perimeter has no mean error: its error field and error member are both null, and it
    // names no error function, so code that walks the values has to test for null. For the area of
    // a square with sides of 100 m and mXY = 0.01 at each corner, the sum is 4 · 0.0001 · 20000 =
    // 8 and mP = ½ · √8 = 1.41 m².
    t.back().values = {
        {"P", "P [m²]", "EditH1", "EditH1m", "LabelH1", &S::val1, &S::mVal1, ValueKind::Area,
         SUR_TRANSLATE_NOOP("tasks", "Výmera polygónu, priemer oboch Gaussových vzorcov"),
         &areaError,
         SUR_TRANSLATE_NOOP("tasks", "mP = ½ √(Σ mXYi² · ((Yi+1 − Yi−1)² + (Xi+1 − Xi−1)²))")},
        {"O", "O [m]", "EditH2", nullptr, "LabelH2", &S::val2, nullptr, ValueKind::Length,
         SUR_TRANSLATE_NOOP("tasks", "Obvod polygónu, súčet dĺžok jeho strán")}};
    // The columns in the order of PolygonColumn (geodesy/fromcoordinates.h).
    t.back().table = {
        "TabulkaVymery",
        "vrcholy",
        {{"cislo", SUR_TRANSLATE_NOOP("tasks", "Číslo"), ColumnKind::Name,
          SUR_TRANSLATE_NOOP("tasks", "Číslo bodu polygónu")},
         {"Y", "Y [m]", ColumnKind::Number,
          SUR_TRANSLATE_NOOP("tasks", "Súradnica Y bodu polygónu, v metroch")},
         {"X", "X [m]", ColumnKind::Number,
          SUR_TRANSLATE_NOOP("tasks", "Súradnica X bodu polygónu, v metroch")},
         {"mXY", SUR_TRANSLATE_NOOP("tasks", "mXY [m]"), ColumnKind::MeanError,
          SUR_TRANSLATE_NOOP("tasks", "Stredná súradnicová chyba bodu, v metroch")},
         {"dY", SUR_TRANSLATE_NOOP("tasks", "Yi+1 − Yi−1"), ColumnKind::Computed,
          SUR_TRANSLATE_NOOP("tasks",
                             "Rozdiel súradníc Y nasledujúceho a predchádzajúceho bodu (prvý "
                             "Gaussov vzorec)")},
         {"dX", SUR_TRANSLATE_NOOP("tasks", "Xi−1 − Xi+1"), ColumnKind::Computed,
          SUR_TRANSLATE_NOOP("tasks",
                             "Rozdiel súradníc X predchádzajúceho a nasledujúceho bodu (druhý "
                             "Gaussov vzorec)")},
         {"s", SUR_TRANSLATE_NOOP("tasks", "strana [m]"), ColumnKind::Computed,
          SUR_TRANSLATE_NOOP("tasks", "Dĺžka strany od tohto bodu k nasledujúcemu")}},
        4,
        SUR_TRANSLATE_NOOP("tasks", "Body polygónu"),
        true};
    // 9. The traverse: its stations in a table, as the field book has them.
    t.push_back({9,
                 SUR_TRANSLATE_NOOP("tasks", "Polygónový ťah"),
                 SUR_TRANSLATE_NOOP("tasks", "Výpočet polygónového ťahu"),
                 "Polygon.jpg",
                 "polygon",
                 "mn_polygon",
                 0,
                 {},
                 {},
                 &solveTraverse,
                 &solutions::traverseSteps,
                 {},
                 {},
                 {},
                 {},
                 {}});
    t.back().form = "tah";
    t.back().shortcut = "Ctrl+9";
    // The drawn rows are P, the stations from A to B and K, which is the traverse oriented at both
    // ends, the first choice of the option "druh" below.
    t.back().drawFigure = &taskfigures::traverseFigure;
    t.back().solveFault = &explain::traverseFault;
    // The drawn rows are only coordinates, while this table is typed mostly as angles and lengths.
    // traverseTruth() works those out from the rows and sets all three options to 0, so it depends
    // on the order of the choices below.
    t.back().tableTruth = &taskfigures::traverseTruth;
    t.back().figureFindings = &diagnostics::traverseFindings;
    // Os joins the two coordinate misclosures: OY = 0.03 and OX = 0.04 give 0.05 m. Nine angles
    // with mω = 0.0020 that share Oω give mOω = √9 · 0.0020 = 0.0060 gon.
    t.back().values = {
        {"Oomega", SUR_TRANSLATE_NOOP("tasks", "Oω [gon]"), "EditH1", "EditH1m", "LabelH1",
         &S::val1, &S::mVal1, ValueKind::Bearing,
         SUR_TRANSLATE_NOOP("tasks",
                            "Uhlová odchýlka ťahu: smerník na konci daný mínus vypočítaný"),
         &traverseAngularError,
         SUR_TRANSLATE_NOOP("tasks", "mOω = √(Σ mω²) cez uhly, ktoré sa o ňu delia")},
        {"Os", SUR_TRANSLATE_NOOP("tasks", "Os [m]"), "EditH2", "EditH2m", "LabelH2", &S::val2,
         &S::mVal2, ValueKind::Offset,
         SUR_TRANSLATE_NOOP("tasks",
                            "Polohová odchýlka ťahu √(OY² + OX²) (bez orientácie dĺžková)"),
         &traverseLinearError,
         SUR_TRANSLATE_NOOP("tasks",
                            "mOs zo stredných chýb všetkých uhlov a dĺžok ťahu (prvý rád)")}};
    // The state keeps a choice as its number, counted from 0, and not as its text, so the texts
    // can be translated freely but their order cannot change without changing what opt1, opt2 and
    // opt3 mean. For the limits, an mOω of 0.0060 gon allows 0.0120 gon under the first choice and
    // 0.0180 gon under the last.
    t.back().options = {
        {"cb_druhtahu",
         "druh",
         SUR_TRANSLATE_NOOP("tasks", "Druh ťahu"),
         {SUR_TRANSLATE_NOOP("tasks", "pripojený, obojstranne orientovaný"),
          SUR_TRANSLATE_NOOP("tasks", "pripojený, orientovaný na začiatku"),
          SUR_TRANSLATE_NOOP("tasks", "pripojený, orientovaný na konci"),
          SUR_TRANSLATE_NOOP("tasks", "pripojený, neorientovaný"),
          SUR_TRANSLATE_NOOP("tasks", "uzavretý"), SUR_TRANSLATE_NOOP("tasks", "voľný")},
         &S::opt1,
         SUR_TRANSLATE_NOOP(
             "tasks",
             "Druh ťahu; určuje, ktoré riadky tabuľky sú dané body: orientačný bod na začiatku "
             "(prvý riadok), začiatok, koniec a orientačný bod na konci (posledný riadok)")},
        {"cb_uhlytahu",
         "uhly",
         "Uhly",
         {SUR_TRANSLATE_NOOP("tasks", "ľavostranné"), SUR_TRANSLATE_NOOP("tasks", "pravostranné")},
         &S::opt2,
         SUR_TRANSLATE_NOOP(
             "tasks",
             "Ľavostranné uhly sa merajú v smere hodinových ručičiek od bodu vzad k bodu vpred, "
             "pravostranné od bodu vpred k bodu vzad")},
        {"cb_medzetahu",
         "medze",
         SUR_TRANSLATE_NOOP("tasks", "Medzné odchýlky"),
         {SUR_TRANSLATE_NOOP("tasks", "2 · m, mω 0,0020 gon, ms 0,010 m"),
          SUR_TRANSLATE_NOOP("tasks", "2 · m, mω 0,0010 gon, ms 0,005 m"),
          SUR_TRANSLATE_NOOP("tasks", "2 · m, mω 0,0050 gon, ms 0,020 m"),
          SUR_TRANSLATE_NOOP("tasks", "3 · m, mω 0,0020 gon, ms 0,010 m")},
         &S::opt3,
         SUR_TRANSLATE_NOOP(
             "tasks",
             "Medzná odchýlka je k-násobok strednej chyby odchýlky zo stredných chýb uhlov a "
             "dĺžok (riadok môže mať vlastné)")}};
    // The columns in the order of TraverseColumn (geodesy/traversetask.h).
    using M = Column::Measure;
    // A typed column is a coordinate unless it says otherwise. The angle and the lengths pass
    // their own measure, and the mean errors pass M::None, so that they are not taken for any of
    // these.
    const auto typed = [](const char* key, const char* header, const char* meaning,
                          M measure = M::Coordinate) {
        return Column{key, header, ColumnKind::Number, meaning, "0.00", true, measure};
    };
    // The caller gives the number format, because angles and bearings are shown to four decimals
    // and lengths and coordinates to three.
    const auto computed = [](const char* key, const char* header, const char* meaning,
                             const char* format) {
        return Column{key, header, ColumnKind::Computed, meaning, format, false, M::None};
    };
    // The three strings at the end are keys of columns in this same table, so renaming "Yv", "Xv"
    // or "mXYv" above means renaming it there too. The column "mXYv" is written out in full
    // because its last flag is true, which computed() does not set; traverseRowAccuracy() fills
    // it.
    t.back().table = {
        "TabulkaTahu",
        "tah",
        {{"cislo", SUR_TRANSLATE_NOOP("tasks", "Číslo"), ColumnKind::Name,
          SUR_TRANSLATE_NOOP("tasks", "Číslo bodu ťahu")},
         typed(
             "Y", "Y [m]",
             SUR_TRANSLATE_NOOP(
                 "tasks", "Súradnica Y daného bodu (začiatok, koniec, orientačný bod), v metroch")),
         typed("X", "X [m]", SUR_TRANSLATE_NOOP("tasks", "Súradnica X daného bodu, v metroch")),
         typed("mXY", SUR_TRANSLATE_NOOP("tasks", "mXY [m]"),
               SUR_TRANSLATE_NOOP("tasks", "Stredná súradnicová chyba daného bodu, v metroch"),
               M::None),
         typed("uhol", SUR_TRANSLATE_NOOP("tasks", "ω [gon]"),
               SUR_TRANSLATE_NOOP(
                   "tasks",
                   "Vrcholový uhol na stanovisku (ľavostranný alebo pravostranný), v gonoch"),
               M::Angle),
         typed("dlzka", "s [m]",
               SUR_TRANSLATE_NOOP("tasks",
                                  "Vodorovná dĺžka strany k nasledujúcemu stanovisku, v metroch"),
               M::Distance),
         typed("spat", SUR_TRANSLATE_NOOP("tasks", "s späť [m]"),
               SUR_TRANSLATE_NOOP("tasks",
                                  "Dĺžka tej istej strany meraná späť, v metroch (nepovinná)"),
               M::Distance),
         typed("muhol", SUR_TRANSLATE_NOOP("tasks", "mω [gon]"),
               SUR_TRANSLATE_NOOP("tasks", "Stredná chyba uhla, ak sa líši od zvolených medzí"),
               M::None),
         typed("mdlzka", SUR_TRANSLATE_NOOP("tasks", "ms [m]"),
               SUR_TRANSLATE_NOOP("tasks", "Stredná chyba dĺžky, ak sa líši od zvolených medzí"),
               M::None),
         computed("vomega", SUR_TRANSLATE_NOOP("tasks", "vω [gon]"),
                  SUR_TRANSLATE_NOOP("tasks", "Oprava uhla z uhlovej odchýlky"), "0.0000"),
         computed("sigma", SUR_TRANSLATE_NOOP("tasks", "σ [gon]"),
                  SUR_TRANSLATE_NOOP("tasks", "Smerník strany k nasledujúcemu stanovisku"),
                  "0.0000"),
         computed("dY", "ΔY [m]", SUR_TRANSLATE_NOOP("tasks", "Súradnicový rozdiel ΔY strany"),
                  "0.000"),
         computed("dX", "ΔX [m]", SUR_TRANSLATE_NOOP("tasks", "Súradnicový rozdiel ΔX strany"),
                  "0.000"),
         computed("vY", SUR_TRANSLATE_NOOP("tasks", "vY [m]"),
                  SUR_TRANSLATE_NOOP("tasks", "Oprava ΔY z odchýlky OY"), "0.000"),
         computed("vX", SUR_TRANSLATE_NOOP("tasks", "vX [m]"),
                  SUR_TRANSLATE_NOOP("tasks", "Oprava ΔX z odchýlky OX"), "0.000"),
         computed("Yv", SUR_TRANSLATE_NOOP("tasks", "Y vyr. [m]"),
                  SUR_TRANSLATE_NOOP("tasks", "Vyrovnaná súradnica Y stanoviska"), "0.000"),
         computed("Xv", SUR_TRANSLATE_NOOP("tasks", "X vyr. [m]"),
                  SUR_TRANSLATE_NOOP("tasks", "Vyrovnaná súradnica X stanoviska"), "0.000"),
         {"mXYv", SUR_TRANSLATE_NOOP("tasks", "mXY vyr. [m]"), ColumnKind::Computed,
          SUR_TRANSLATE_NOOP("tasks", "Stredná súradnicová chyba nového bodu z vyrovnania "
                                      "metódou najmenších štvorcov, v metroch"),
          "0.0000", false, M::None, true}},
        6,
        SUR_TRANSLATE_NOOP("tasks", "Body ťahu"),
        false,
        &traverseRowAccuracy,
        &S::closureY,
        &S::closureX,
        &S::closureRow,
        "Yv",
        "Xv",
        "mXYv"};
    // task() tests a code against kTaskCount and then indexes without another check, so a count
    // that is too high would read past the end and one that is too low would hide a task. The
    // exception comes at the first call of all(), where the catalogue is built.
    if (t.size() != static_cast<std::size_t>(kTaskCount))
        throw std::logic_error("kTaskCount is not the catalogue's size");
    return t;
}

// The entry's texts in the language of the program's texts (core/translate.h).
const char* text(const char* slovak) { return slovak ? i18n::translate("tasks", slovak) : nullptr; }

// The catalogue comes in by value, so the Slovak one stays as it was and can be translated again
// for the next language. The texts are looked up by their Slovak wording, so the input must be
// that catalogue and not one already translated.
std::vector<Task> translated(std::vector<Task> catalogue) {
    for (Task& t : catalogue) {
        t.name = text(t.name);
        t.caption = text(t.caption);
        // A null text stays null through text(). sheetCaption() relies on this: it takes the
        // caption when an entry has none of its own.
        t.sheetCaption = text(t.sheetCaption);
        t.parallelRows = text(t.parallelRows);
        t.parallelRowsCause = text(t.parallelRowsCause);
        // The loop variable is a reference to the pointer; without the & only a copy would be
        // translated and the entry would keep its Slovak text. The choices of the options below
        // need the same.
        for (const char*& role : t.givenRoles)
            role = text(role);
        for (Measured& m : t.measured) {
            m.label = text(m.label);
            m.meaning = text(m.meaning);
        }
        for (observation::Observation& o : t.network.observations)
            o.label = text(o.label);
        for (Value& v : t.values) {
            v.label = text(v.label);
            v.meaning = text(v.meaning);
            v.errorFormula = text(v.errorFormula);
        }
        // The key of a column is left alone, although it looks like a word: field names are built
        // from it, and cellOf(), column() and columnIndex() search by it, so it must be the same
        // in every language.
        for (Column& c : t.table.columns) {
            c.header = text(c.header);
            c.meaning = text(c.meaning);
        }
        for (Option& o : t.options) {
            o.label = text(o.label);
            o.meaning = text(o.meaning);
            for (const char*& choice : o.choices)
                choice = text(choice);
        }
    }
    // The entries keep the pointers that i18n::translate() returned, not copies of the texts, so
    // these strings have to live as long as the catalogue.
    return catalogue;
}

} // namespace

// The catalogue in the language of the texts: translated again when another translator
// is set (core/translate.h). Every translated catalogue is kept, so that an entry taken
// before stays valid.
const std::vector<Task>& all() {
    // Built once, on the first call; the language makes thread-safe the initialization of a local
    // static. If makeCatalogue() throws, the next call tries again.
    static const std::vector<Task> slovak = makeCatalogue();
    static std::mutex mutex;
    // A deque does not move its elements when one is added at the end, so references returned
    // earlier stay good; a vector could move them. Each build for a new generation adds one
    // catalogue, and none is removed.
    static std::deque<std::vector<Task>> kept;
    static std::atomic<const std::vector<Task>*> current{nullptr};
    static std::atomic<unsigned> builtFor{0};
    // The number is read once and used for both tests and for builtFor, so one call works with a
    // single generation even if the translator changes meanwhile.
    const unsigned generation = i18n::generation();
    const std::vector<Task>* shown = current.load();
    // The usual way out, without the mutex: the newest catalogue was built for the present
    // generation.
    if (shown && builtFor.load() == generation)
        return *shown;
    const std::lock_guard<std::mutex> lock(mutex);
    // Looked up again under the lock, because another thread may have built the catalogue while
    // this one waited; without this, each waiting thread would add one more.
    shown = current.load();
    if (!shown || builtFor.load() != generation) {
        // The catalogue is finished and stored before current points to it, so a thread that reads
        // without the lock does not meet a half-built one. If the translation throws, neither
        // atomic has changed and a later call starts afresh.
        kept.push_back(translated(slovak));
        shown = &kept.back();
        builtFor.store(generation);
        current.store(shown);
    }
    return *shown;
}

// Makes the name of a table's cell as table, row and column key with colons between:
// "TabulkaTahu", row 12 and "uhol" give "TabulkaTahu:12:uhol". cellOf() reads the same form back,
// so the two must change together.
std::string cellField(const Table& table, int row, const Column& column) {
    // Sixteen characters hold any 32-bit int, the longest having ten digits and a sign, so
    // to_chars() cannot run out of room. It writes no terminating zero, which is why the length is
    // kept.
    char number[16];
    const auto digits =
        static_cast<std::size_t>(std::to_chars(number, number + sizeof number, row).ptr - number);
    const std::size_t name = std::strlen(table.objectName), key = std::strlen(column.key);
    // The string starts as nothing but colons, and the three copies below leave two of them
    // standing as separators. In the example the size is 11 + 2 + 4 + 2 = 19, with the row at
    // offset 12 and the key at 15.
    std::string field(name + digits + key + 2, ':');
    std::memcpy(field.data(), table.objectName, name);
    std::memcpy(field.data() + name + 1, number, digits);
    std::memcpy(field.data() + name + digits + 2, column.key, key);
    return field;
}

Cell cellOf(const Table& table, const std::string& field) {
    // A task without a table has no object name, and a std::string must not be made from a null
    // pointer.
    if (!table.objectName)
        return {};
    const std::string head = std::string(table.objectName) + ':';
    // The colon is part of what is compared, so a table whose name merely begins with this one's
    // does not match.
    if (field.compare(0, head.size(), head) != 0)
        return {};
    const std::size_t colon = field.find(':', head.size());
    // Turns away names without a second colon, such as the "TabulkaTahu:n" of rowCountField(), and
    // names with an empty row. At most six digits are taken, so the row stays at 999999 or below
    // and the sum in the loop cannot overflow.
    if (colon == std::string::npos || colon == head.size() || colon - head.size() > 6)
        return {};
    int row = 0;
    for (std::size_t i = head.size(); i < colon; ++i) {
        // Only digits pass, so a sign is refused and the row cannot be negative. Leading zeros are
        // accepted: "007" is row 7.
        if (field[i] < '0' || field[i] > '9')
            return {};
        row = row * 10 + (field[i] - '0');
    }
    // The rest of the field must equal the key as a whole, so "Yv" is not taken for the column
    // "Y". The row is not compared with the table's length here; a caller that uses it as an index
    // has to do that.
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        if (field.compare(colon + 1, std::string::npos, table.columns[c].key) == 0)
            return {row, c};
    return {};
}

// Returns null for an unknown key, for callers that can do without the column; columnIndex()
// throws instead. The pointer leads into the table and is good as long as the table's columns stay
// in place.
const Column* column(const Table& table, const char* key) {
    // One side becomes a std::string so that the characters are compared; == between two const
    // char* would compare addresses.
    for (const Column& c : table.columns)
        if (std::string(c.key) == key)
            return &c;
    return nullptr;
}

std::size_t columnIndex(const Table& table, const char* key) {
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        if (std::string(table.columns[c].key) == key)
            return c;
    // An index has no spare value for "not found", and a wrong one would be used to read a row, so
    // an unknown key ends in an exception.
    throw std::out_of_range("no column with that key");
}

// The table must have an object name. As "n" has no colon after it, cellOf() does not take this
// field for a cell.
std::string rowCountField(const Table& table) { return std::string(table.objectName) + ":n"; }

const Task& task(int code) {
    // Tested before the subtraction below, where code 0 would become a huge index after the cast
    // to an unsigned type.
    if (code < 1 || code > kTaskCount)
        throw std::out_of_range("no task with that code");
    // The reference leads into the catalogue of the language in use now. It stays good after a
    // change of language but keeps its old texts, so ask again to get the new ones.
    return all()[static_cast<std::size_t>(code - 1)];
}

const char* sheetCaption(const Task& t) { return t.sheetCaption ? t.sheetCaption : t.caption; }

std::string shortcutOf(const Task& t) {
    // Code 3 without a shortcut of its own gives "F3"; task 7 gives its "Ctrl+7".
    return t.shortcut ? t.shortcut : "F" + std::to_string(t.code);
}

const std::vector<GivenPoint>& givenPoints() {
    // Point 1 is at index 0, and parseOrder() takes the first givenPointCount of these, so their
    // order is part of the result. Tasks with two given points leave the third unused.
    static const std::vector<GivenPoint> points{
        {"Edit00", {"Edit01", &S::Y1}, {"Edit02", &S::X1}, {"Edit03", &S::mXY1}},
        {"Edit10", {"Edit11", &S::Y2}, {"Edit12", &S::X2}, {"Edit13", &S::mXY2}},
        {"Edit20", {"Edit21", &S::Y3}, {"Edit22", &S::X3}, {"Edit23", &S::mXY3}},
    };
    return points;
}

const std::vector<const char*>& pointNameFields() {
    // The given points come first and then the new points 4 and 5, in the numbering of the plan
    // slots. The names are taken from the descriptions of the points, so they cannot drift apart.
    static const std::vector<const char*> names{
        givenPoints()[0].nameField, givenPoints()[1].nameField, givenPoints()[2].nameField,
        kPoint4.nameField, kPoint5.nameField};
    return names;
}

// Lists the single fields of a task in a fixed order: Y and X of each given point, the measured
// values, then the options. Task 1 gives Y1, X1, Y2, X2, obs1 and obs3; the traverse gives its
// three options and the area nothing, as table cells are not listed. Mean errors are left to
// errorInputs().
std::vector<Input> parseOrder(const Task& t) {
    std::vector<Input> order;
    for (int i = 0; i < t.givenPointCount; ++i) {
        // The index is not checked, so an entry's givenPointCount may not exceed the three points
        // that givenPoints() holds.
        const GivenPoint& p = givenPoints()[static_cast<std::size_t>(i)];
        order.push_back(p.y);
        order.push_back(p.x);
    }
    for (const Measured& m : t.measured)
        order.push_back(m.value);
    // Options go in as ordinary inputs, a field and its member, so the caller can treat a choice
    // like a typed number.
    for (const Option& o : t.options)
        order.push_back({o.field, o.member});
    return order;
}

const std::vector<Input>& errorInputs() {
    // One list for all tasks, with fields that a given task may not have: Edit23 belongs to point
    // 3, and Edit32m and Edit42m are used by task 6 alone. The names and members repeat those in
    // givenPoints() and in the entries, so a change there has to be made here as well.
    static const std::vector<Input> inputs{
        {"Edit03", &S::mXY1}, {"Edit13", &S::mXY2}, {"Edit23", &S::mXY3}, {"Edit31m", &S::m31},
        {"Edit32m", &S::m32}, {"Edit41m", &S::m41}, {"Edit42m", &S::m42},
    };
    return inputs;
}

} // namespace tasks
