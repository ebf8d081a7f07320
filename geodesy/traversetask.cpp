// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/traversetask.h"
#include "core/translate.h"

#include <cmath>
#include <limits>
#include <optional>

#include "geodesy/steps.h"

namespace {

// Turns the traverse table of a TaskState into the solver's input and writes the solved values
// back into the same table. The choice in opt1 fixes which rows are orientation points and which
// are stations, and both reading and writing derive their row offsets from it, so the two stay
// aligned. Solving clears the computed columns, reads the input, solves and judges it, then fills
// the station rows, the closure vector and the four summary values, with an optional trace in form
// order. The two a-priori error functions run the same read, solve and judge chain without
// changing the state.
struct Layout {
    traverse::Kind kind;
    bool startOrientation, endOrientation;
};

Layout layoutOf(const TaskState& s) {
    using traverse::Kind;
    // Option 0 and every unlisted value fall to the default, oriented at both ends.
    switch (static_cast<int>(s.opt1)) {
    case 1:
        return {Kind::Connected, true, false};
    case 2:
        return {Kind::Connected, false, true};
    case 3:
        return {Kind::Connected, false, false};
    case 4:
        return {Kind::Closed, true, false};
    case 5:
        return {Kind::Open, true, false};
    default:
        return {Kind::BothOriented, true, true};
    }
}

// NaN marks an empty cell, so it becomes nullopt here. Neither index is checked; the caller must
// pass a row and column that exist.
std::optional<double> cell(const TaskState& s, std::size_t row, TraverseColumn c) {
    const double v = s.rows[row][c];
    return std::isnan(v) ? std::nullopt : std::optional<double>(v);
}

// rowNames may be shorter than rows; a row beyond its end gets an empty name.
std::string nameOf(const TaskState& s, std::size_t row) {
    return row < s.rowNames.size() ? s.rowNames[row] : std::string();
}

// Y and X are mandatory, while an empty mXY counts as 0. The message shows the row counted from 1,
// but the exception carries it from 0.
traverse::Point given(const TaskState& s, std::size_t row, const char* role) {
    const std::optional<double> y = cell(s, row, kTravY), x = cell(s, row, kTravX);
    if (!y || !x)
        throw traverse::Error(
            std::string(i18n::translate("traversetask", "Chýbajú súradnice Y a X ")) + role + " (" +
                nameOf(s, row) + i18n::translate("traversetask", ", riadok ") +
                std::to_string(row + 1) + ").",
            static_cast<int>(row), traverse::Column::Given);
    const std::optional<double> m = cell(s, row, kTravMXY);
    return {nameOf(s, row), *y, *x, m ? *m : 0.0};
}

} // namespace

traverse::Tolerance traverseTolerance(const TaskState& s) {
    const int i = static_cast<int>(s.opt3);
    // An index outside 0 to 3 selects preset 0 instead of reading past the array.
    return kLimitPresets[i >= 0 && i < 4 ? i : 0];
}

std::size_t traverseRow(const TaskState& s, int station) {
    // With a start orientation point in row 0, station 0 is in row 1; without one, station and row
    // numbers coincide.
    return static_cast<std::size_t>(station) + (layoutOf(s).startOrientation ? 1 : 0);
}

traverse::Input traverseInput(const TaskState& s) {
    const Layout l = layoutOf(s);
    traverse::Input in;
    in.kind = l.kind;
    in.side = s.opt2 == 1 ? traverse::AngleSide::Right : traverse::AngleSide::Left;
    const std::size_t first = l.startOrientation ? 1 : 0;
    const std::size_t extra = first + (l.endOrientation ? 1 : 0);
    // Three stations are the minimum, so a traverse oriented at both ends needs 2 + 3 = 5 rows.
    // Passing this check also keeps the unsigned subtraction below from wrapping.
    if (s.rows.size() < extra + 3)
        throw traverse::Error(
            i18n::translate("traversetask",
                            "Polygónový ťah potrebuje aspoň dve strany (tri body) a riadky "
                            "orientačných bodov, ktoré jeho druh vyžaduje."),
            static_cast<int>(s.rows.size()), traverse::Column::Station);
    // With 7 rows and both orientations, last is 7 - 1 - 1 = 5, so the stations are rows 1 to 5.
    const std::size_t last = s.rows.size() - 1 - (l.endOrientation ? 1 : 0);
    for (std::size_t r = first; r <= last; ++r) {
        traverse::Station st;
        st.name = nameOf(s, r);
        st.angle = cell(s, r, kTravAngle);
        // No side leaves the last station, so lengths typed in its row are ignored.
        if (r < last) {
            st.length = cell(s, r, kTravLength);
            st.backLength = cell(s, r, kTravBack);
        }
        st.angleMeanError = cell(s, r, kTravAngleError);
        st.lengthMeanError = cell(s, r, kTravLengthError);
        in.stations.push_back(st);
    }
    in.start = given(s, first, i18n::translate("traversetask", "začiatku ťahu"));
    // Closed and open traverses leave the end unset, so coordinates in their last row are neither
    // required nor read.
    if (l.kind == traverse::Kind::BothOriented || l.kind == traverse::Kind::Connected)
        in.end = given(s, last, i18n::translate("traversetask", "konca ťahu"));
    if (l.startOrientation)
        in.startOrientation =
            given(s, 0, i18n::translate("traversetask", "orientačného bodu na začiatku"));
    if (l.endOrientation)
        in.endOrientation = given(s, s.rows.size() - 1,
                                  i18n::translate("traversetask", "orientačného bodu na konci"));
    return in;
}

namespace {

/// The form's cells as traced values, keyed and ordered as teaching/traversecheck.h keys
/// and orders a student's form.
void traceForm(const traverse::Input& in, const traverse::Result& r, trace::Record& t) {
    using K = trace::Kind;
    // Index of the last station, which is also the number of sides.
    const int n = static_cast<int>(r.lines.size()) - 1;
    const auto station = [&](int i) {
        const std::string& name = r.lines[static_cast<std::size_t>(i)].name;
        // A closed traverse ends on its starting point; the added prime keeps the keys of the two
        // rows apart, as in Y.1 and Y.1'.
        return r.kind == traverse::Kind::Closed && i == n ? name + "'" : name;
    };
    const auto add = [&](const std::string& column, int i, K kind, double value) {
        // A negative index means a value of the whole traverse, keyed by the column alone.
        t.add((i < 0 ? column : column + "." + station(i)).c_str(), kind, value);
    };
    if (r.hasAngularCheck)
        add("Oomega", -1, K::Angle, r.angularMisclosure);
    for (int i = 0; i < n; ++i) {
        const traverse::Line& l = r.lines[static_cast<std::size_t>(i)];
        // In a closed traverse the angle at the start point is not traced here but after the loop,
        // under the primed name of the last row.
        if (r.hasAngularCheck && l.hasAngle && !(r.kind == traverse::Kind::Closed && i == 0)) {
            add("vomega", i, K::Angle, l.angleCorrection);
            add("omega'", i, K::Angle, l.adjustedAngle);
        }
        add("sigma", i, K::Angle, l.bearing);
        add("dY", i, K::Coordinate, l.dY);
        add("dX", i, K::Coordinate, l.dX);
    }
    if (r.hasAngularCheck) {
        add("vomega", n, K::Angle, r.lines.back().angleCorrection);
        add("omega'", n, K::Angle, r.lines.back().adjustedAngle);
    }
    if (r.hasLinearCheck) {
        add("OY", -1, K::Coordinate, r.misclosureY);
        add("OX", -1, K::Coordinate, r.misclosureX);
        add("Os", -1, K::Coordinate, r.linearMisclosure);
        if (r.kind == traverse::Kind::Connected) {
            add("eps", -1, K::Angle, r.rotation);
            add("q", -1, K::Number, r.scale);
        }
        // A second pass, because the corrections must follow the misclosures in the trace.
        for (int i = 0; i < n; ++i) {
            add("vY", i, K::Coordinate, r.lines[static_cast<std::size_t>(i)].vY);
            add("vX", i, K::Coordinate, r.lines[static_cast<std::size_t>(i)].vX);
        }
    }
    // Starts at 1 because station 0 is the given start point.
    for (int i = 1; i <= n; ++i) {
        add("Y", i, K::Coordinate, r.lines[static_cast<std::size_t>(i)].Y);
        add("X", i, K::Coordinate, r.lines[static_cast<std::size_t>(i)].X);
    }
    (void)in;
}

} // namespace

double traverseAngularError(const TaskState& s) {
    // Reads and solves afresh, so it does not depend on an earlier solveTraverse.
    const traverse::Input in = traverseInput(s);
    const traverse::Verdict v = traverse::judge(in, traverse::solve(in), traverseTolerance(s));
    return v.hasAngular ? v.sigmaAngular : std::numeric_limits<double>::quiet_NaN();
}

double traverseLinearError(const TaskState& s) {
    const traverse::Input in = traverseInput(s);
    const traverse::Verdict v = traverse::judge(in, traverse::solve(in), traverseTolerance(s));
    return v.hasLinear ? v.sigmaLinear : std::numeric_limits<double>::quiet_NaN();
}

void solveTraverse(TaskState& s, trace::Record* trace) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Clearing comes before anything that can throw, so failed input leaves no old results in
    // these columns. The input columns lie before kTravVomega and are untouched.
    for (std::vector<double>& row : s.rows)
        for (std::size_t c = kTravVomega; c < kTravCount && c < row.size(); ++c)
            row[c] = nan;
    s.rowEllipses.assign(s.rows.size(), {nan, nan, nan});
    s.closureRow = -1;
    // Kept outside the try block: these errors already carry table rows, and the conversion below
    // would shift them a second time.
    const traverse::Input in = traverseInput(s);
    traverse::Result r;
    try {
        r = traverse::solve(in);
    } catch (const traverse::Error& e) { // its row, a station, as the table's row
        // With a start orientation, an error at station 2 is reported at row 3.
        throw traverse::Error(e.what(), static_cast<int>(traverseRow(s, e.row())), e.column());
    }
    const traverse::Verdict v = traverse::judge(in, r, traverseTolerance(s));
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        const traverse::Line& l = r.lines[i];
        std::vector<double>& row = s.rows[traverseRow(s, static_cast<int>(i))];
        if (l.hasAngle && r.hasAngularCheck)
            row[kTravVomega] = l.angleCorrection;
        // A line without a side keeps NaN in these cells.
        if (l.hasSide) {
            row[kTravSigma] = l.bearing;
            row[kTravDY] = l.dY;
            row[kTravDX] = l.dX;
            row[kTravVY] = l.vY;
            row[kTravVX] = l.vX;
        }
        row[kTravAdjustedY] = l.Y;
        row[kTravAdjustedX] = l.X;
    }
    if (trace)
        traceForm(in, r, *trace);
    // A connected traverse gets a closure vector only if oriented at one end at least; otherwise
    // closureRow stays -1.
    const bool vector =
        r.hasLinearCheck && (r.kind != traverse::Kind::Connected || traverse::orientedAtStart(in) ||
                             traverse::orientedAtEnd(in));
    if (vector) {
        s.closureY = r.misclosureY;
        s.closureX = r.misclosureX;
        s.closureRow = static_cast<double>(traverseRow(s, static_cast<int>(r.lines.size()) - 1));
    }
    s.val1 = r.hasAngularCheck ? r.angularMisclosure : nan;
    s.val2 = r.hasLinearCheck ? r.linearMisclosure : nan;
    s.val3 = v.hasAngular ? v.angularLimit : nan;
    s.val4 = v.hasLinear ? v.linearLimit : nan;
}

namespace solutions {
const steps::Solution& traverseSteps() {
    // Built once on first call, so the returned reference stays valid afterwards.
    static const steps::Solution s{{}, {{}}, nullptr};
    return s;
}
} // namespace solutions
