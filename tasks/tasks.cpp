// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/tasks.h"

#include <limits>
#include <stdexcept>

#include "accuracy/traverseaccuracy.h"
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

/// The traverse's new stations' mean errors by least squares (accuracy/traverseaccuracy.h):
/// into the column "mXYv" and the rows' ellipses.
void traverseRowAccuracy(TaskState& s) {
    const traverse::Input in = traverseInput(s);
    const traverse::Tolerance tolerance = traverseTolerance(s);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    s.rowEllipses.assign(s.rows.size(), {nan, nan, nan});
    for (std::vector<double>& row : s.rows)
        row[kTravAdjustedMXY] = nan;
    for (const traverse::PointAccuracy& p :
         traverse::accuracy(in, traverse::solve(in), tolerance)) {
        const std::size_t row = traverseRow(s, p.station);
        s.rows[row][kTravAdjustedMXY] = p.mXY;
        s.rowEllipses[row] = {p.a, p.b, p.rot};
    }
}

std::vector<Task> makeCatalogue() {
    std::vector<Task> t;
    // 1. The polar point: from point 1, the angle from point 2 and the distance.
    t.push_back({1,
                 "Rajón",
                 "Výpočet súradnic bodu riešením rajónu",
                 "Rajon.jpg",
                 "rajon",
                 "mn_rajon",
                 2,
                 {length("Edit31", &S::obs1, "Edit31m", &S::m31, "Label31", "dĺžka", "dlzka",
                         "Vodorovná dĺžka z bodu 1 (stanovisko) k novému bodu 4, v metroch"),
                  angle("Edit41", &S::obs3, "Edit41m", &S::m41, "Label41", "uhol", "uhol",
                        "Uhol na bode 1 od bodu 2 k novému bodu 4")},
                 {kPoint4},
                 &solvePolar,
                 &solutions::polar,
                 {{observation::distance(1, 4, &S::obs1, &S::m31, "dĺžka 1–4"),
                   observation::angle(1, 2, 4, &S::obs3, &S::m41, "uhol pri 1")},
                  {4},
                  {1, 2}},
                 {kSlot1, kSlot2, kSlot4},
                 {{1, 0, L::Solid, 2}, {0, 2, L::Dash, 1}},
                 {{2, 0}},
                 {{2, 0}},
                 "Výpočet súradníc bodu riešením rajónu"});
    t.back().solveFault = &explain::polarFault;
    t.back().givenRoles = {" – stanovisko", " – orientačný bod"};
    t.back().drawFigure = &taskfigures::polarFigure;
    // 2. Forward intersection from the bearings at points 1 and 2.
    t.push_back({2,
                 "Pretínanie napred z orientovaných smerov",
                 "Pretínanie napred z orientovaných smerov",
                 "PretNsmerov.jpg",
                 "smery",
                 "mn_zorient",
                 2,
                 {angle("Edit31", &S::obs3, "Edit31m", &S::m31, "Label31", "smernik 1", "smernik1",
                        "Smerník z bodu 1 k novému bodu 4"),
                  angle("Edit41", &S::obs4, "Edit41m", &S::m41, "Label41", "smerník 2", "smernik2",
                        "Smerník z bodu 2 k novému bodu 4")},
                 {kPoint4},
                 &solveBearings,
                 &solutions::bearings,
                 {{observation::bearing(1, 4, 2, &S::obs3, &S::m31, "uhol pri 1"),
                   observation::bearing(2, 4, 1, &S::obs4, &S::m41, "uhol pri 2")},
                  {4},
                  {1, 2}},
                 {kSlot1, kSlot2, kSlot4},
                 {{1, 0, L::Solid, 2}, {1, 2, L::Dash, 1}, {0, 2, L::Dash, 1}},
                 {{2, 0}},
                 {{2, 0}},
                 nullptr,
                 "priamky z bodov 1 a 2 sa v bode 4 pretínajú pod uhlom 0 alebo 200 gon."});
    t.back().figureFindings = &diagnostics::intersectionFindings;
    t.back().solveFault = &explain::bearingsFault;
    t.back().drawFigure = &taskfigures::intersectionFigure;
    // 3. Forward intersection from the angles at points 1 and 2.
    t.push_back({3,
                 "Pretínanie napred z uhlov",
                 "Pretínanie napred z uhlov",
                 "PretNzuhlov.jpg",
                 "uhly",
                 "mn_zuhlov",
                 2,
                 {angle("Edit31", &S::obs3, "Edit31m", &S::m31, "Label31", "uhol 1", "uhol1",
                        "Uhol na bode 1 od bodu 2 k novému bodu 4"),
                  angle("Edit41", &S::obs4, "Edit41m", &S::m41, "Label41", "uhol 2", "uhol2",
                        "Uhol na bode 2 od bodu 1 k novému bodu 4")},
                 {kPoint4},
                 &solveAngles,
                 &solutions::angles,
                 {{observation::angle(1, 2, 4, &S::obs3, &S::m31, "uhol pri 1"),
                   observation::angle(2, 1, 4, &S::obs4, &S::m41, "uhol pri 2")},
                  {4},
                  {1, 2}},
                 {kSlot1, kSlot2, kSlot4},
                 {{1, 0, L::Solid, 2}, {1, 2, L::Dash, 1}, {0, 2, L::Dash, 1}},
                 {{2, 0}},
                 {{2, 0}},
                 nullptr,
                 "priamky z bodov 1 a 2 sa v bode 4 pretínajú pod uhlom 0 alebo 200 gon."});
    t.back().figureFindings = &diagnostics::intersectionFindings;
    t.back().solveFault = &explain::anglesFault;
    t.back().drawFigure = &taskfigures::intersectionFigure;
    // 4. Forward intersection from the distances from points 1 and 2.
    t.push_back({4,
                 "Pretínanie napred z dĺžok",
                 "Pretínanie napred z dĺžok",
                 "PretNzdlzok.jpg",
                 "dlzky",
                 "mn_zdlzok",
                 2,
                 {length("Edit31", &S::obs1, "Edit31m", &S::m31, "Label31", "dlzka 1", "dlzka1",
                         "Vodorovná dĺžka z bodu 1 k novému bodu 4, v metroch"),
                  length("Edit41", &S::obs2, "Edit41m", &S::m41, "Label41", "dlzka 2", "dlzka2",
                         "Vodorovná dĺžka z bodu 2 k novému bodu 4, v metroch")},
                 {kPoint4},
                 &solveDistances,
                 &solutions::distances,
                 {{observation::distance(2, 4, &S::obs2, &S::m41, "dĺžka 2–4"),
                   observation::distance(1, 4, &S::obs1, &S::m31, "dĺžka 1–4")},
                  {4},
                  {2, 1}},
                 {kSlot1, kSlot2, kSlot4},
                 {{1, 0, L::Solid, 2}, {1, 2, L::Dash, 1}, {0, 2, L::Dash, 1}},
                 {{2, 0}},
                 {{2, 0}},
                 nullptr,
                 "kružnice okolo bodov 1 a 2 sa v bode 4 dotýkajú."});
    t.back().figureFindings = &diagnostics::intersectionFindings;
    t.back().solveFault = &explain::distancesFault;
    t.back().domainFault = &explain::distancesDomainFault;
    t.back().parallelRowsCause = "kružnice okolo bodov 1 a 2 sa v bode 4 dotýkajú";
    t.back().drawFigure = &taskfigures::intersectionFigure;
    // 5. Resection: the angles ω1 (from point 1 to 2) and ω2 (from 2 to 3) at point 4.
    t.push_back({5,
                 "Pretínanie nazad",
                 "Pretínanie nazad",
                 "PretNazad.jpg",
                 "nazad",
                 "mn_nazad",
                 3,
                 {angle("Edit31", &S::obs3, "Edit31m", &S::m31, "Label31", "uhol 1", "uhol1",
                        "Uhol na novom bode 4 od bodu 1 k bodu 2"),
                  angle("Edit41", &S::obs4, "Edit41m", &S::m41, "Label41", "uhol 2", "uhol2",
                        "Uhol na novom bode 4 od bodu 2 k bodu 3")},
                 {kPoint4},
                 &solveResection,
                 &solutions::resection,
                 {{observation::angle(4, 1, 2, &S::obs3, &S::m31, "ω1"),
                   observation::angle(4, 2, 3, &S::obs4, &S::m41, "ω2")},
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
                 "bod 4 leží na nebezpečnej kružnici cez body 1, 2 a 3.",
                 true});
    t.back().figureFindings = &diagnostics::resectionFindings;
    t.back().solveFault = &explain::resectionFault;
    t.back().parallelRowsCause =
        "bod 4 leží na nebezpečnej kružnici, ktorá prechádza bodmi 1, 2 a 3";
    t.back().givenRoles = {" – daný bod, pozorovaný z nového bodu 4"};
    t.back().drawFigure = &taskfigures::resectionFigure;
    // 6. Hansen's problem: points 4 and 5 from the angles α1, α2 at 4 and β1, β2 at 5.
    t.push_back({6,
                 "Hansenova úloha",
                 "Riešenie Hansenovej úlohy",
                 "Hansen.jpg",
                 "hansen",
                 "mn_hansenova",
                 2,
                 {angle("Edit31", &S::obs3, "Edit31m", &S::m31, "Label31", "alfa 1", "alfa1",
                        "Uhol na novom bode 4 od bodu 5 k bodu 2"),
                  angle("Edit32", &S::obs4, "Edit32m", &S::m32, "Label32", "alfa 2", "alfa2",
                        "Uhol na novom bode 4 od bodu 5 k bodu 1"),
                  angle("Edit41", &S::obs1, "Edit41m", &S::m41, "Label41", "beta 1", "beta1",
                        "Uhol na novom bode 5 od bodu 2 k bodu 4"),
                  angle("Edit42", &S::obs2, "Edit42m", &S::m42, "Label42", "beta 2", "beta2",
                        "Uhol na novom bode 5 od bodu 1 k bodu 4")},
                 {kPoint4, kPoint5},
                 &solveHansen,
                 &solutions::hansen,
                 // β at 5 is measured from the given point to 4; its rows are written
                 // for the angle from 4 to the given point.
                 {{observation::angle(5, 1, 4, &S::obs2, &S::m42, "β2", -1),
                   observation::angle(5, 2, 4, &S::obs1, &S::m41, "β1", -1),
                   observation::angle(4, 5, 2, &S::obs3, &S::m31, "α1"),
                   observation::angle(4, 5, 1, &S::obs4, &S::m32, "α2")},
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
    // 7. The bearing and the distance from point 1 to point 2 (the inverse problem).
    t.push_back({7,
                 "Smerník a dĺžka",
                 "Výpočet smerníka a dĺžky z pravouhlých súradníc",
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
    t.back().givenRoles = {" – začiatok strany", " – koniec strany"};
    t.back().drawFigure = &taskfigures::inverseFigure;
    t.back().solveFault = &explain::inverseFault;
    t.back().shortcut = "Ctrl+7";
    t.back().values = {{"sigma12", "σ12 [gon]", "EditH1", "EditH1m", "LabelH1", &S::val1, &S::mVal1,
                        ValueKind::Bearing, "Smerník z bodu 1 na bod 2", &inverseBearingError,
                        "mσ12 = √(mXY1² + mXY2²) / s12 · 200/π"},
                       {"s12", "s12 [m]", "EditH2", "EditH2m", "LabelH2", &S::val2, &S::mVal2,
                        ValueKind::Length, "Vodorovná dĺžka z bodu 1 na bod 2",
                        &inverseDistanceError, "ms12 = √(mXY1² + mXY2²)"}};
    // 8. The area and the perimeter of a polygon of points typed in order in a table.
    t.push_back({8,
                 "Výmera",
                 "Výmera z pravouhlých súradníc",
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
    t.back().drawFigure = &taskfigures::areaFigure;
    t.back().solveFault = &explain::areaFault;
    t.back().shortcut = "Ctrl+8";
    t.back().values = {{"P", "P [m²]", "EditH1", "EditH1m", "LabelH1", &S::val1, &S::mVal1,
                        ValueKind::Area, "Výmera polygónu, priemer oboch Gaussových vzorcov",
                        &areaError, "mP = ½ √(Σ mXYi² · ((Yi+1 − Yi−1)² + (Xi+1 − Xi−1)²))"},
                       {"O", "O [m]", "EditH2", nullptr, "LabelH2", &S::val2, nullptr,
                        ValueKind::Length, "Obvod polygónu, súčet dĺžok jeho strán"}};
    // The columns in the order of PolygonColumn (geodesy/fromcoordinates.h).
    t.back().table = {
        "TabulkaVymery",
        "vrcholy",
        {{"cislo", "Číslo", ColumnKind::Name, "Číslo bodu polygónu"},
         {"Y", "Y [m]", ColumnKind::Number, "Súradnica Y bodu polygónu, v metroch"},
         {"X", "X [m]", ColumnKind::Number, "Súradnica X bodu polygónu, v metroch"},
         {"mXY", "mXY [m]", ColumnKind::MeanError, "Stredná súradnicová chyba bodu, v metroch"},
         {"dY", "Yi+1 − Yi−1", ColumnKind::Computed,
          "Rozdiel súradníc Y nasledujúceho a predchádzajúceho bodu (prvý "
          "Gaussov vzorec)"},
         {"dX", "Xi−1 − Xi+1", ColumnKind::Computed,
          "Rozdiel súradníc X predchádzajúceho a nasledujúceho bodu (druhý "
          "Gaussov vzorec)"},
         {"s", "strana [m]", ColumnKind::Computed, "Dĺžka strany od tohto bodu k nasledujúcemu"}},
        4,
        "Body polygónu",
        true};
    // 9. The traverse: its stations in a table, as the field book has them.
    t.push_back({9,
                 "Polygónový ťah",
                 "Výpočet polygónového ťahu",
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
    t.back().drawFigure = &taskfigures::traverseFigure;
    t.back().solveFault = &explain::traverseFault;
    t.back().tableTruth = &taskfigures::traverseTruth;
    t.back().figureFindings = &diagnostics::traverseFindings;
    t.back().values = {
        {"Oomega", "Oω [gon]", "EditH1", "EditH1m", "LabelH1", &S::val1, &S::mVal1,
         ValueKind::Bearing, "Uhlová odchýlka ťahu: smerník na konci daný mínus vypočítaný",
         &traverseAngularError, "mOω = √(Σ mω²) cez uhly, ktoré sa o ňu delia"},
        {"Os", "Os [m]", "EditH2", "EditH2m", "LabelH2", &S::val2, &S::mVal2, ValueKind::Offset,
         "Polohová odchýlka ťahu √(OY² + OX²) (bez orientácie dĺžková)", &traverseLinearError,
         "mOs zo stredných chýb všetkých uhlov a dĺžok ťahu (prvý rád)"}};
    t.back().options = {
        {"cb_druhtahu",
         "druh",
         "Druh ťahu",
         {"pripojený, obojstranne orientovaný", "pripojený, orientovaný na začiatku",
          "pripojený, orientovaný na konci", "pripojený, neorientovaný", "uzavretý", "voľný"},
         &S::opt1,
         "Druh ťahu; určuje, ktoré riadky tabuľky sú dané body: orientačný bod na začiatku "
         "(prvý riadok), začiatok, koniec a orientačný bod na konci (posledný riadok)"},
        {"cb_uhlytahu",
         "uhly",
         "Uhly",
         {"ľavostranné", "pravostranné"},
         &S::opt2,
         "Ľavostranné uhly sa merajú v smere hodinových ručičiek od bodu vzad k bodu vpred, "
         "pravostranné od bodu vpred k bodu vzad"},
        {"cb_medzetahu",
         "medze",
         "Medzné odchýlky",
         {"2 · m, mω 0,0020 gon, ms 0,010 m", "2 · m, mω 0,0010 gon, ms 0,005 m",
          "2 · m, mω 0,0050 gon, ms 0,020 m", "3 · m, mω 0,0020 gon, ms 0,010 m"},
         &S::opt3,
         "Medzná odchýlka je k-násobok strednej chyby odchýlky zo stredných chýb uhlov a "
         "dĺžok (riadok môže mať vlastné)"}};
    // The columns in the order of TraverseColumn (geodesy/traversetask.h).
    using M = Column::Measure;
    const auto typed = [](const char* key, const char* header, const char* meaning,
                          M measure = M::Coordinate) {
        return Column{key, header, ColumnKind::Number, meaning, "0.00", true, measure};
    };
    const auto computed = [](const char* key, const char* header, const char* meaning,
                             const char* format) {
        return Column{key, header, ColumnKind::Computed, meaning, format, false, M::None};
    };
    t.back().table = {
        "TabulkaTahu",
        "tah",
        {{"cislo", "Číslo", ColumnKind::Name, "Číslo bodu ťahu"},
         typed("Y", "Y [m]",
               "Súradnica Y daného bodu (začiatok, koniec, orientačný bod), v metroch"),
         typed("X", "X [m]", "Súradnica X daného bodu, v metroch"),
         typed("mXY", "mXY [m]", "Stredná súradnicová chyba daného bodu, v metroch", M::None),
         typed("uhol", "ω [gon]",
               "Vrcholový uhol na stanovisku (ľavostranný alebo pravostranný), v gonoch", M::Angle),
         typed("dlzka", "s [m]", "Vodorovná dĺžka strany k nasledujúcemu stanovisku, v metroch",
               M::Distance),
         typed("spat", "s späť [m]", "Dĺžka tej istej strany meraná späť, v metroch (nepovinná)",
               M::Distance),
         typed("muhol", "mω [gon]", "Stredná chyba uhla, ak sa líši od zvolených medzí", M::None),
         typed("mdlzka", "ms [m]", "Stredná chyba dĺžky, ak sa líši od zvolených medzí", M::None),
         computed("vomega", "vω [gon]", "Oprava uhla z uhlovej odchýlky", "0.0000"),
         computed("sigma", "σ [gon]", "Smerník strany k nasledujúcemu stanovisku", "0.0000"),
         computed("dY", "ΔY [m]", "Súradnicový rozdiel ΔY strany", "0.000"),
         computed("dX", "ΔX [m]", "Súradnicový rozdiel ΔX strany", "0.000"),
         computed("vY", "vY [m]", "Oprava ΔY z odchýlky OY", "0.000"),
         computed("vX", "vX [m]", "Oprava ΔX z odchýlky OX", "0.000"),
         computed("Yv", "Y vyr. [m]", "Vyrovnaná súradnica Y stanoviska", "0.000"),
         computed("Xv", "X vyr. [m]", "Vyrovnaná súradnica X stanoviska", "0.000"),
         {"mXYv", "mXY vyr. [m]", ColumnKind::Computed,
          "Stredná súradnicová chyba nového bodu z vyrovnania metódou najmenších štvorcov, v "
          "metroch",
          "0.0000", false, M::None, true}},
        6,
        "Body ťahu",
        false,
        &traverseRowAccuracy,
        &S::closureY,
        &S::closureX,
        &S::closureRow,
        "Yv",
        "Xv",
        "mXYv"};
    if (t.size() != static_cast<std::size_t>(kTaskCount))
        throw std::logic_error("kTaskCount is not the catalogue's size");
    return t;
}

} // namespace

const std::vector<Task>& all() {
    static const std::vector<Task> catalogue = makeCatalogue();
    return catalogue;
}

std::string cellField(const Table& table, int row, const Column& column) {
    return std::string(table.objectName) + ':' + std::to_string(row) + ':' + column.key;
}

Cell cellOf(const Table& table, const std::string& field) {
    if (!table.objectName)
        return {};
    const std::string head = std::string(table.objectName) + ':';
    if (field.compare(0, head.size(), head) != 0)
        return {};
    const std::size_t colon = field.find(':', head.size());
    if (colon == std::string::npos || colon == head.size() || colon - head.size() > 6)
        return {};
    int row = 0;
    for (std::size_t i = head.size(); i < colon; ++i) {
        if (field[i] < '0' || field[i] > '9')
            return {};
        row = row * 10 + (field[i] - '0');
    }
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        if (field.compare(colon + 1, std::string::npos, table.columns[c].key) == 0)
            return {row, c};
    return {};
}

const Column* column(const Table& table, const char* key) {
    for (const Column& c : table.columns)
        if (std::string(c.key) == key)
            return &c;
    return nullptr;
}

std::size_t columnIndex(const Table& table, const char* key) {
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        if (std::string(table.columns[c].key) == key)
            return c;
    throw std::out_of_range("no column with that key");
}

std::string rowCountField(const Table& table) { return std::string(table.objectName) + ":n"; }

const Task& task(int code) {
    if (code < 1 || code > kTaskCount)
        throw std::out_of_range("no task with that code");
    return all()[static_cast<std::size_t>(code - 1)];
}

const char* sheetCaption(const Task& t) { return t.sheetCaption ? t.sheetCaption : t.caption; }

std::string shortcutOf(const Task& t) {
    return t.shortcut ? t.shortcut : "F" + std::to_string(t.code);
}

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
    for (const Option& o : t.options)
        order.push_back({o.field, o.member});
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
