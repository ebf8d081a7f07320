// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/traversecheck.h"

#include <cmath>
#include <functional>

#include "core/numtext.h"
#include "geodesy/angles.h"

namespace traversecheck {

namespace {

using Get = std::function<double(const std::string&)>;

// How a cell is computed from cells before it. The inputs are cell ids, and each has to belong to
// a cell that build added, since evaluate looks them up with at(). Their number also widens the
// tolerance. The function gets its values through a Get, so the same formula can run on the
// student's numbers.
struct Formula {
    std::vector<std::string> inputs;
    std::function<double(const Get&)> value; ///< empty: a cell of no formula
};

std::string key(const std::string& column, const std::string& station) {
    return column + "." + station;
}

/// A typed number with either separator; false when it is none.
bool readNumber(std::string text, double& value) {
    // A comma becomes a point, so both separators reach the parser in one form.
    for (char& c : text)
        if (c == ',')
            c = '.';
    // The decimal separator is a setting shared through numtext, so it is put to a point for this
    // one conversion and then restored. The catch below keeps a failed conversion from skipping
    // the restore.
    const char keep = numtext::decimalSeparator();
    numtext::setDecimalSeparator('.');
    bool ok = true;
    try {
        value = numtext::StrToFloat(text);
    } catch (const std::exception&) {
        ok = false;
    }
    numtext::setDecimalSeparator(keep);
    return ok && std::isfinite(value);
}

// Student minus expected. Angles go through reducedGon, so that values on either side of the zero
// direction are compared as neighbours. The scale q carries the angle flag but is a plain ratio,
// so it is only subtracted.
double differenceOf(const Cell& c, double expected, double student) {
    return c.angle && c.column != "q" ? reducedGon(student - expected) : student - expected;
}

/// Within the cell's tolerance, `terms` times over (a value recomputed from the student's
/// rounded values carries the rounding of each).
bool withinOf(const Cell& c, double expected, double student, double terms = 1) {
    // With terms = 3 an angle may be off by 0.0003 gon and a length by 0.003 m. The factor on the
    // next line raises the limit by one part in 10^9, so that a difference a hair over it from
    // floating-point arithmetic still passes.
    const double allowed = terms * (c.column == "q" ? 1e-7 : c.angle ? 0.0001 : 0.001);
    return std::fabs(differenceOf(c, expected, student)) <= allowed * (1 + 1e-9);
}

// Two lists in step: formulas[i] belongs to cells[i], and evaluate relies on the shared index.
struct Built {
    std::vector<Cell> cells;
    std::vector<Formula> formulas;
};

// Lays out the form's cells in the order of the computation, each with its expected value from r
// and its formula. A formula's inputs have to be added before it, because evaluate goes through
// the cells once and needs the status of the inputs by then. Some formulas hold r by reference, so
// r must outlive them.
Built build(const traverse::Input& in, const traverse::Result& r) {
    using traverse::Kind;
    Built b;
    const int n = static_cast<int>(r.lines.size()) - 1;
    // Left angles add to the bearing and right angles subtract from it; the same sign carries over
    // to the corrections.
    const double sign = r.side == traverse::AngleSide::Left ? 1.0 : -1.0;
    auto name = [&](int i) { return r.lines[static_cast<std::size_t>(i)].name; };
    // A closed loop's last station has the first one's number: its cells are keyed "n+1".
    auto station = [&](int i) {
        // The loop's closing station shares its name with the start, so it is marked with an
        // apostrophe, as in "Y.5001'".
        return r.kind == Kind::Closed && i == n ? name(i) + "'" : name(i);
    };
    // Adds a cell and its formula together, which keeps the two lists in step. A row of -1 means a
    // cell of the whole traverse, with no station and the bare column as its id.
    auto add = [&](const std::string& column, int row, bool angle, double expected,
                   Formula formula) {
        Cell c;
        c.column = column;
        c.station = row >= 0 ? station(row) : "";
        c.id = row >= 0 ? key(column, c.station) : column;
        c.angle = angle;
        c.expected = expected;
        b.cells.push_back(c);
        b.formulas.push_back(std::move(formula));
    };
    const traverse::Line* L = r.lines.data();

    // Without a formula, a misclosure outside the tolerance can only be judged a fault, not a
    // consequence.
    if (r.hasAngularCheck)
        add("Oomega", -1, true, r.angularMisclosure, {});
    for (int i = 0; i < n; ++i) {
        const traverse::Line& l = L[i];
        const std::string vw = key("vomega", station(i)), w = key("omega'", station(i));
        // In a closed loop the angle at row 0 takes no share of the misclosure and enters the
        // bearing as measured. The closing station's angle is added after this loop.
        if (r.hasAngularCheck && l.hasAngle && !(r.kind == Kind::Closed && i == 0)) {
            // The misclosure is shared equally: 0.0060 gon over 6 angles gives 0.0010 each for
            // left angles and -0.0010 for right ones.
            add("vomega", i, true, l.angleCorrection,
                {{"Oomega"}, [=, &r](const Get& g) { return sign * g("Oomega") / r.angleCount; }});
            add("omega'", i, true, l.adjustedAngle,
                {{vw}, [=](const Get& g) { return l.angle + g(vw); }});
        }
        const bool corrected = r.hasAngularCheck && !(r.kind == Kind::Closed && i == 0);
        // An empty id means that the bearing uses the measured angle, because there is no adjusted
        // one in the form to depend on.
        const std::string angleId = corrected ? w : "";
        if (i == 0) {
            const bool fromOrientation = traverse::orientedAtStart(in);
            if (fromOrientation)
                add("sigma", 0, true, l.bearing,
                    {angleId.empty() ? std::vector<std::string>{} : std::vector{angleId},
                     [=, &r](const Get& g) {
                         return gonInTurn(r.startBearing +
                                          sign * (angleId.empty() ? l.angle : g(angleId)));
                     }});
            else
                add("sigma", 0, true, l.bearing, {});
        } else {
            const std::string before = key("sigma", station(i - 1));
            std::vector<std::string> inputs{before};
            if (!angleId.empty())
                inputs.push_back(angleId);
            // Adding 200 gon turns the previous bearing round to look back. From 100 with a left
            // angle of 150 the sum is 450, which is 50 after a full turn; with a right angle of
            // 150 it is 150.
            add("sigma", i, true, l.bearing,
                {inputs, [=](const Get& g) {
                     return gonInTurn(g(before) + 200.0 +
                                      sign * (angleId.empty() ? l.angle : g(angleId)));
                 }});
        }
        const std::string s = key("sigma", station(i));
        add("dY", i, false, l.dY,
            {{s}, [=](const Get& g) { return l.length * geodesy::sinGon(g(s)).value(); }});
        add("dX", i, false, l.dX,
            {{s}, [=](const Get& g) { return l.length * geodesy::cosGon(g(s)).value(); }});
    }
    if (r.hasAngularCheck) { // the angle at the end, which no side follows
        const traverse::Line& l = L[n];
        const std::string vw = key("vomega", station(n));
        add("vomega", n, true, l.angleCorrection,
            {{"Oomega"}, [=, &r](const Get& g) { return sign * g("Oomega") / r.angleCount; }});
        add("omega'", n, true, l.adjustedAngle,
            {{vw}, [=](const Get& g) { return l.angle + g(vw); }});
    }
    std::vector<std::string> dYs, dXs, all;
    for (int i = 0; i < n; ++i) {
        dYs.push_back(key("dY", station(i)));
        dXs.push_back(key("dX", station(i)));
    }
    // All coordinate differences together, for the formulas that need the whole computed line from
    // start to end. With six sides these have 12 inputs, so evaluate allows them 13 times the
    // tolerance.
    all = dYs;
    all.insert(all.end(), dXs.begin(), dXs.end());
    auto sum = [](const Get& g, const std::vector<std::string>& ids) {
        double t = 0;
        for (const std::string& id : ids)
            t += g(id);
        return t;
    };
    if (r.hasLinearCheck) {
        // The difference between the end coordinates in r. If it is 500.00 and the dY cells add up
        // to 499.98, OY is 0.02.
        const double toY = L[n].Y - L[0].Y, toX = L[n].X - L[0].X;
        add("OY", -1, false, r.misclosureY, {dYs, [=](const Get& g) { return toY - sum(g, dYs); }});
        add("OX", -1, false, r.misclosureX, {dXs, [=](const Get& g) { return toX - sum(g, dXs); }});
        // With neither end oriented, the direction of the line is not checked by anything
        // measured, so Os compares only its length: 500.00 given against 499.97 computed is 0.03.
        // Otherwise it is the length of the vector (OY, OX), so 0.03 and 0.04 give 0.05.
        const bool lengthOnly = r.kind == Kind::Connected && !traverse::orientedAtStart(in) &&
                                !traverse::orientedAtEnd(in);
        if (lengthOnly)
            add("Os", -1, false, r.linearMisclosure,
                {all, [=](const Get& g) {
                     return std::hypot(toY, toX) - std::hypot(sum(g, dYs), sum(g, dXs));
                 }});
        else
            add("Os", -1, false, r.linearMisclosure,
                {{"OY", "OX"}, [](const Get& g) { return std::hypot(g("OY"), g("OX")); }});
        if (r.kind == Kind::Connected) {
            // The turn that brings the computed line from start to end onto the given one.
            add("eps", -1, true, r.rotation,
                {all, [=](const Get& g) {
                     return reducedGon(bearing(0, 0, toY, toX) -
                                       bearing(0, 0, sum(g, dYs), sum(g, dXs)));
                 }});
            // Given length over computed length, so 500.05 against 500.00 is 1.0001. It is added
            // as an angle, and differenceOf and withinOf tell it apart by its column.
            add("q", -1, true, r.scale, {all, [=](const Get& g) {
                                             return std::hypot(toY, toX) /
                                                    std::hypot(sum(g, dYs), sum(g, dXs));
                                         }});
        }
        for (int i = 0; i < n; ++i) {
            const traverse::Line& l = L[i];
            const std::string dY = dYs[static_cast<std::size_t>(i)],
                              dX = dXs[static_cast<std::size_t>(i)];
            if (r.kind == Kind::Connected) {
                // Rotates the side by eps, stretches it by q and takes the side itself away, which
                // leaves the correction. With eps = 0, q = 1.0001 and dY = 100, vY is 0.01.
                auto share = [=](const Get& g, bool y) {
                    const double e = g("eps") * geodesy::kGonToRad, q = g("q");
                    const double c = std::cos(e), s = std::sin(e);
                    return y ? q * (g(dY) * c + g(dX) * s) - g(dY)
                             : q * (g(dX) * c - g(dY) * s) - g(dX);
                };
                add("vY", i, false, l.vY,
                    {{"eps", "q", dY, dX}, [=](const Get& g) { return share(g, true); }});
                add("vX", i, false, l.vX,
                    {{"eps", "q", dY, dX}, [=](const Get& g) { return share(g, false); }});
            } else {
                // The misclosure is shared by length: a side of 100 m out of 500 m takes a fifth,
                // so an OY of 0.05 gives a vY of 0.01.
                const double part = l.length / r.lengthSum;
                add("vY", i, false, l.vY, {{"OY"}, [=](const Get& g) { return g("OY") * part; }});
                add("vX", i, false, l.vX, {{"OX"}, [=](const Get& g) { return g("OX") * part; }});
            }
        }
    }
    // Station i builds on the side from station i - 1, so the keys of dY and vY carry the previous
    // station's name.
    for (int i = 1; i <= n; ++i) {
        const std::string before = station(i - 1);
        const bool corrected = r.hasLinearCheck;
        for (const char* axis : {"Y", "X"}) {
            const bool y = axis[0] == 'Y';
            // The first computed station starts from the given coordinates, which have no cell of
            // their own. An empty key marks that case.
            const std::string previous = i == 1 ? "" : key(axis, before);
            const double start = y ? L[0].Y : L[0].X;
            const std::string d = key(y ? "dY" : "dX", before), v = key(y ? "vY" : "vX", before);
            std::vector<std::string> inputs{d};
            if (!previous.empty())
                inputs.push_back(previous);
            // The correction cells exist only with a linear check, so only then may they be named
            // as inputs.
            if (corrected)
                inputs.push_back(v);
            add(axis, i, false, y ? L[i].Y : L[i].X,
                {inputs, [=](const Get& g) {
                     return (previous.empty() ? start : g(previous)) + g(d) +
                            (corrected ? g(v) : 0.0);
                 }});
        }
    }
    return b;
}

} // namespace

int Result::count(check::Status status) const {
    int k = 0;
    for (const Cell& c : cells)
        k += c.status == status;
    return k;
}

std::vector<Cell> cellsOf(const traverse::Input& input, const traverse::Result& result) {
    return build(input, result).cells;
}

// Judges the cells in a single pass from the first to the last. When a cell's turn comes, its
// inputs already have their status, so one mistake is reported where it arises and the cells
// computed from it as consequences.
Result evaluate(const traverse::Input& input, const traverse::Result& result,
                const std::map<std::string, std::string>& studentValues) {
    using check::Status;
    Built b = build(input, result);
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < b.cells.size(); ++i)
        index[b.cells[i].id] = i;
    // The student's value where it is a number, else the program's.
    const Get own = [&](const std::string& id) {
        const Cell& c = b.cells[index.at(id)];
        return c.status == Status::Empty || c.status == Status::Unreadable ? c.expected : c.student;
    };
    Result out;
    for (std::size_t i = 0; i < b.cells.size(); ++i) {
        Cell& c = b.cells[i];
        const auto typed = studentValues.find(c.id);
        if (typed == studentValues.end() ||
            typed->second.find_first_not_of(" \t") == std::string::npos) {
            c.status = Status::Empty;
            continue;
        }
        c.typed = typed->second;
        if (!readNumber(c.typed, c.student)) {
            c.status = Status::Unreadable;
            continue;
        }
        c.difference = differenceOf(c, c.expected, c.student);
        if (withinOf(c, c.expected, c.student)) {
            c.status = Status::Right;
            continue;
        }
        const Formula& f = b.formulas[i];
        // Notes the inputs that check::differs singles out; they become the causes if the cell
        // turns out to follow from them.
        for (const std::string& id : f.inputs)
            if (check::differs(b.cells[index.at(id)].status))
                c.causes.push_back(id);
        // Computed rightly from the student's own values: right when those are right (the
        // rounding of the values before it carried on), else a consequence of them.
        bool followsFormula = false;
        if (f.value) {
            try {
                // One tolerance for each input and one for the cell's own rounding: a bearing with
                // two inputs may be 0.0003 gon from what the student's own values give.
                followsFormula =
                    withinOf(c, f.value(own), c.student, static_cast<double>(f.inputs.size() + 1));
            } catch (const std::exception&) {
                // A formula that cannot be computed from the student's values explains nothing, so
                // the cell is left to count as wrong.
                followsFormula = false;
            }
        }
        if (followsFormula && c.causes.empty()) {
            c.status = Status::Right;
            continue;
        }
        // If the first bearing is a fault and the second was computed correctly from it, the
        // second is a consequence and names the first as its cause.
        c.status = followsFormula ? Status::Consequence : Status::Wrong;
        // A fault stands on its own, even with wrong cells before it, so it names no causes.
        if (!followsFormula)
            c.causes.clear();
        // Consequences do not count here: the index is that of the first cell judged wrong, and
        // stays -1 when there is none.
        if (c.status == Status::Wrong && out.firstFault < 0) {
            out.firstFault = static_cast<int>(i);
            c.firstFault = true;
        }
    }
    out.cells = std::move(b.cells);
    return out;
}

} // namespace traversecheck
