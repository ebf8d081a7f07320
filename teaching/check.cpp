// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/check.h"
#include "core/translate.h"

#include "geodesy/traversetask.h"
#include "teaching/traversecheck.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <optional>

#include "accuracy/ellipse.h"
#include "core/context.h"
#include "core/numtext.h"
#include "geodesy/angles.h"
#include "tasks/tasks.h"
#include "teaching/protocol.h"

namespace check {

namespace {

/// Variances are shown in mm².
constexpr double kVarianceScale = 1e6;

// ---- The values the steps read -------------------------------------------------------

/// A value a formula needs is not among the rows.
struct Missing {};

/// The values a formula reads: the given and measured data of the task state, and the
/// rows' values (the student's where they typed a number, else the program's), in the
/// quantities' own units (variances in m²).
class Values {
public:
    // The state is kept by reference and the lookup by value, so the state must outlive this
    // object. The lookup answers nothing for an id that has no row.
    Values(const TaskState& state, std::function<std::optional<double>(const std::string&)> row)
        : s(state), row_(std::move(row)) {}
    // Throws instead of returning a default, so that a formula stops at the first value it lacks
    // and never yields a number built on a made-up input.
    double operator()(const std::string& id) const {
        const std::optional<double> v = row_(id);
        if (!v)
            throw Missing{};
        return *v;
    }

    // Public because StepValues hands the same state to its base class, where the formulas find
    // the given and measured data.
    const TaskState& s;

private:
    std::function<std::optional<double>(const std::string&)> row_;
};

/// The same values for a step; the keys of the rows it reads end in `suffix`.
class StepValues : public steps::Values {
public:
    // Holds the rows by reference, so it must not outlive them; recompute creates it as a
    // temporary for a single formula call. The parameter is written check::Values because inside
    // this class the plain name Values means the base class.
    StepValues(const check::Values& rows, std::string suffix)
        : steps::Values(rows.s), rows_(rows), suffix_(std::move(suffix)) {}
    // The formulas name their inputs without a point number. With the suffix "5" a formula that
    // asks for a covariance gets the one of point 5; with an empty suffix it gets the row of the
    // bare key.
    fpu::Real operator[](steps::Id id) const override {
        try {
            return rows_(steps::key(id) + suffix_);
        } catch (const Missing&) {
            throw steps::Values::Missing{};
        }
    }

private:
    const check::Values& rows_;
    std::string suffix_;
};

// Takes the place of the domain error handler during a recomputation and drops the report.
void silent(const char*, const char*) {}

/// The step's value from the rows' values, or nothing where one of them is missing or
/// the formula faults on them.
std::optional<double> recompute(const steps::Step& step, const Values& values,
                                const std::string& suffix = "") {
    // A student's wrong number can push a formula out of its domain, which is no error of the
    // program to announce. The handler has to be a named object so that it stays in force until
    // the function returns.
    const core::ScopedDomainHandler quiet(silent);
    try {
        return step.formula(StepValues(values, suffix)).value();
    } catch (const steps::Values::Missing&) {
    } catch (const fpu::PlatformError&) {
    }
    // Reached from either handler above. The caller then has no number to compare with and can
    // only say that the row follows from an earlier mistake.
    return std::nullopt;
}

/// The steps of the solution the outcome's record went through.
std::vector<const steps::Step*> stepsTaken(const computation::Outcome& outcome) {
    return steps::stepsOf(tasks::task(outcome.task).solution(), outcome.solution);
}

// Gives nullptr for an id that no step taken carries; callers then leave the row without inputs or
// without a recomputed value.
const steps::Step* stepOf(const std::vector<const steps::Step*>& taken, const std::string& id) {
    for (const steps::Step* s : taken)
        if (id == steps::key(s->id))
            return s;
    return nullptr;
}

// The keys come without a point suffix. For rows of the propagation the caller must append
// covarianceSuffix, or the names would not match the row ids of a task with two new points.
std::vector<std::string> inputsOf(const steps::Step& step) {
    std::vector<std::string> in;
    for (const steps::Id id : step.inputs)
        in.push_back(steps::key(id));
    return in;
}

// ---- The elements of the propagation ---------------------------------------------------

/// An id of the propagation split into its element and its point's suffix.
struct Element {
    steps::Id base;
    std::string suffix;
};

// Matches by prefix and then accepts only an empty rest, "4" or "5": "mXY4" splits into mXY and
// "4". The test on the rest matters because some keys are very short, and a longer id that merely
// starts with one must not pass as an element.
std::optional<Element> elementOf(const std::string& id) {
    using steps::Id;
    for (const Id base :
         {Id::qXX, Id::qYY, Id::qXY, Id::mXY, Id::w, Id::a, Id::b, Id::t, Id::rot}) {
        const std::string b(steps::key(base));
        if (id.compare(0, b.size(), b) == 0) {
            const std::string rest = id.substr(b.size());
            if (rest.empty() || rest == "4" || rest == "5")
                return Element{base, rest};
        }
    }
    return std::nullopt;
}

/// The suffix of the covariances an element is computed from: its point's number where
/// the task has two new points; a single point's carry none (its mXY is mXY4).
std::string covarianceSuffix(int task, const Element& e) {
    // With one new point "mXY4" gives an empty suffix, so its formula reads the covariances by
    // their bare keys; with two new points "mXY5" gives "5".
    return tasks::task(task).newPoints.size() > 1 ? e.suffix : "";
}

/// The step of an element, along the route of the ellipse that the record went through;
/// nullptr for the covariances, which come from matrices.
const steps::Step* elementStep(int task, const Element& e, const trace::Record& record) {
    // The steps common to both routes are searched first, since they need no look at the record.
    // Only then is the route settled, from the record's ids with this point's suffix.
    for (const steps::Step& s : meanErrorSteps().common)
        if (s.id == e.base)
            return &s;
    for (const steps::Step* s : steps::stepsOf(ellipseSteps(), record, covarianceSuffix(task, e)))
        if (s->id == e.base)
            return s;
    return nullptr;
}

// ---- Rows ------------------------------------------------------------------------------

Category categoryOf(trace::Kind kind, bool propagation) {
    // The same kind of quantity is judged differently in the propagation: an angle of the ellipse
    // gets 0.1 gon instead of 0.0005 gon, and a length such as a semi-axis gets one percent of its
    // value instead of 0.005 m.
    switch (kind) {
    case trace::Kind::Angle:
        return propagation ? Category::AccuracyAngle : Category::Angle;
    case trace::Kind::Length:
        return propagation ? Category::Accuracy : Category::Length;
    case trace::Kind::Coordinate:
        return Category::Coordinate;
    case trace::Kind::Variance:
        return Category::Accuracy;
    case trace::Kind::Area:
        return Category::Area;
    case trace::Kind::Number:
        break;
    }
    return propagation ? Category::Accuracy : Category::Number;
}

/// The scale from a quantity's own unit to the row's.
double scaleOf(const Row& row) { return row.unit == "mm²" ? kVarianceScale : 1.0; }

// Reads the text as it stands first and only then with the separators exchanged, so both "12.5"
// and "12,5" are read whichever separator is set. Failure comes back as an empty result, not as an
// exception.
std::optional<double> parse(const std::string& typed) {
    try {
        return numtext::StrToFloat(typed);
    } catch (const fpu::PlatformError&) {
    }
    // The other separator of the two in use.
    std::string other = typed;
    // Both characters are mapped to the separator in use, so it does not matter which of them that
    // is.
    const char separator = numtext::decimalSeparator();
    for (char& c : other)
        if (c == '.' || c == ',')
            c = separator;
    try {
        return numtext::StrToFloat(other);
    } catch (const fpu::PlatformError&) {
        return std::nullopt;
    }
}

/// An angle's difference reduced by whole turns (ROT by half turns: an axis points both
/// ways). A difference so large that a double does not hold it to the tolerance tells
/// nothing about the angle: NaN, not judged.
double reduce(const Row& row, double d, double period) {
    // The rounding error of a double grows with its size. For an angle with a tolerance of 0.0005
    // gon the limit lies near 2.25e12 gon; beyond it the remainder after whole turns would be
    // noise. evaluate marks such a NaN as wrong.
    if (std::fabs(d) * std::numeric_limits<double>::epsilon() > toleranceOf(row.category).absolute)
        return std::nan("");
    return reducedGon(d, period);
}

// The sign is student less expected. Both numbers must be in the row's unit. An infinite or NaN
// difference is returned untouched, before any reduction by turns.
double differenceOf(const Row& row, double expected, double student) {
    const double d = student - expected;
    if (!std::isfinite(d))
        return d;
    // Expected 399.9998 and typed 0.0001 differ by -399.9997, which a full turn reduces to 0.0003
    // gon, within the tolerance.
    if (row.category == Category::Angle)
        return reduce(row, d, 400);
    // Only ROT is reduced, by 200 gon: 199.95 against 0.01 is a difference of 0.06 gon. The other
    // angle of this category is compared as it stands.
    if (row.category == Category::AccuracyAngle)
        return elementOf(row.id) && elementOf(row.id)->base == steps::Id::rot ? reduce(row, d, 200)
                                                                              : d;
    return d;
}

// Builds the mask from the count, so 4 gives "0.0000". The count must not be negative, because it
// is cast to an unsigned size.
std::string fixed(double value, int decimals) {
    return numtext::FormatFloat("0." + std::string(static_cast<std::size_t>(decimals), '0'), value);
}

} // namespace

// The absolute part is in the row's unit and the relative part is a fraction of the expected
// value; within takes the larger of the two.
Tolerance toleranceOf(Category category) {
    switch (category) {
    case Category::Angle:
        return {0.0005, 0};
    case Category::Length:
        return {0.005, 0};
    case Category::Coordinate:
        return {0.01, 0};
    case Category::Number:
        // The relative part takes over once the expected value exceeds 0.01 in size; below that
        // the fixed 0.000001 holds, so that a value near zero can still be met.
        return {0.000001, 0.0001};
    case Category::Accuracy:
        // There is no absolute floor here, so an expected zero is matched by zero alone.
        return {0, 0.01};
    case Category::AccuracyAngle:
        return {0.1, 0};
    case Category::Area:
        return {0.01, 0};
    }
    return {};
}

std::string categoryName(Category category) {
    switch (category) {
    case Category::Angle:
        return i18n::translate("check", "uhly a smerníky");
    case Category::Length:
        return i18n::translate("check", "dĺžky");
    case Category::Coordinate:
        return i18n::translate("check", "súradnice a ich rozdiely");
    case Category::Number:
        return i18n::translate("check", "bezrozmerné (tangensy, kotangensy, pomery)");
    case Category::Accuracy:
        return i18n::translate("check", "prvky presnosti (rozptyly, mXY, polosi elipsy)");
    case Category::AccuracyAngle:
        return i18n::translate("check", "uhly elipsy (2θ, ROT)");
    case Category::Area:
        return i18n::translate("check", "výmery");
    }
    return {};
}

// The numbers come from toleranceOf, but the count of decimals is fixed here. A finer tolerance
// needs more decimals as well, or the text would show it rounded.
std::string toleranceText(Category category) {
    const Tolerance t = toleranceOf(category);
    switch (category) {
    case Category::Angle:
    case Category::AccuracyAngle:
        return "± " + fixed(t.absolute, category == Category::Angle ? 4 : 1) +
               i18n::translate("check", " gon");
    case Category::Length:
        return "± " + fixed(t.absolute, 3) + i18n::translate("check", " m");
    case Category::Coordinate:
        return "± " + fixed(t.absolute, 2) + i18n::translate("check", " m");
    case Category::Number:
        // The relative part is turned into percent: 0.0001 is shown as 0.01 %, followed by the
        // absolute floor with six decimals.
        return "± " + fixed(t.relative * 100, 2) +
               i18n::translate("check", " % hodnoty, najmenej ± ") + fixed(t.absolute, 6);
    case Category::Accuracy:
        return "± " + fixed(t.relative * 100, 0) + " % hodnoty";
    case Category::Area:
        return "± " + fixed(t.absolute, 2) + " m²";
    }
    return {};
}

// Only the dimensionless numbers have a two-part text; the short form leaves out their floor.
std::string toleranceBrief(Category category) {
    if (category == Category::Number)
        return "± " + fixed(toleranceOf(category).relative * 100, 2) + " %";
    return toleranceText(category);
}

// Tells whether a row can be the cause of a mistake below it. Consequences count too, so a fault
// is passed on along a whole chain of steps.
bool differs(Status status) {
    return status == Status::Wrong || status == Status::Unreadable ||
           status == Status::Consequence || status == Status::Follows;
}

std::string statusText(Status status) {
    switch (status) {
    case Status::Empty:
        return i18n::translate("check", "nevyplnené");
    case Status::Right:
        return i18n::translate("check", "správne");
    case Status::Wrong:
        return i18n::translate("check", "chybné");
    case Status::Unreadable:
        return i18n::translate("check", "nie je číslo");
    case Status::Consequence:
        return i18n::translate("check", "následok (správne z vašich hodnôt)");
    case Status::Follows:
        return i18n::translate("check", "nasleduje z chyby vyššie");
    }
    return {};
}

int Result::count(Status status) const {
    int n = 0;
    for (const Row& r : rows)
        n += r.status == status ? 1 : 0;
    return n;
}

bool within(const Row& row, double expected, double student) {
    const Tolerance t = toleranceOf(row.category);
    // An expected 2.5 of the Number category allows 0.00025, while an expected 0.001 would allow
    // only 0.0000001 and gets the floor of 0.000001 instead.
    const double allowed = std::fmax(t.absolute, t.relative * std::fabs(expected));
    // The edge belongs to the tolerance, also when the decimal texts of both values
    // come out a hair apart in binary.
    const double d = std::fabs(differenceOf(row, expected, student));
    // The second term matters for large values: near 1 200 000 m neighbouring doubles lie about
    // 2e-10 apart, more than the 1e-11 that the factor adds to a tolerance of 0.01 m. A NaN
    // difference fails the comparison and so is never within.
    return d <= allowed * (1 + 1e-9) + 1e-15 * std::fabs(expected);
}

std::string valueText(const Row& row, double value) {
    switch (row.category) {
    case Category::Angle:
    case Category::AccuracyAngle:
        return fixed(value, 6);
    case Category::Length:
    case Category::Coordinate:
    case Category::Area:
        return fixed(value, 4);
    case Category::Accuracy:
    case Category::Number:
        break;
    }
    // Outside this range fixed decimals would lose the leading digits of a small value or grow too
    // long. Zero takes the exponent form as well.
    if (std::fabs(value) >= 1e-3 && std::fabs(value) < 1e6)
        return fixed(value, 8);
    return protocol::exponentText(value);
}

// The order of the rows is part of the result: solution values, then coordinates of the new
// points, then the propagation. evaluate looks for causes only among earlier rows, so inputs must
// stand before the values computed from them.
std::vector<Row> rowsOf(const TaskState& state, const computation::Outcome& outcome,
                        const exercise::Exercise& inputs) {
    std::vector<Row> rows;
    // The range is tested before the catalogue is asked, because tasks::task throws for an unknown
    // code.
    if (!outcome.ok() || outcome.task < 1 || outcome.task > tasks::kTaskCount)
        return rows;
    const int task = outcome.task;
    const std::vector<const steps::Step*> taken = stepsTaken(outcome);
    const auto traced = [&](const trace::Record& record, bool propagation) {
        for (const trace::Value& v : record.values()) {
            Row r;
            r.id = v.id;
            const protocol::Quantity q = protocol::quantity(task, v.id);
            r.symbol = q.symbol;
            r.description = q.description;
            r.unit = protocol::unitOf(v.kind);
            r.category = categoryOf(v.kind, propagation);
            // A computed value's mean error is judged as the other mean errors are.
            for (const tasks::Value& value : tasks::task(task).values)
                if (propagation && v.id == std::string("m") + value.key)
                    r.category = Category::Accuracy;
            // The unit must already be set, since scaleOf reads it: a variance of 0.000004 m²
            // becomes 4 mm².
            r.expected = v.value * scaleOf(r);
            if (propagation)
                if (const std::optional<Element> e = elementOf(v.id))
                    r.asked = e->base == steps::Id::mXY || e->base == steps::Id::a ||
                              e->base == steps::Id::b || e->base == steps::Id::rot;
            if (propagation) {
                // The inputs get the suffix of the element's own point, so that they equal the ids
                // of the covariance rows. Covariances have no step and keep an empty list; a
                // mistake in one is therefore never blamed on another row.
                if (const std::optional<Element> e = elementOf(v.id))
                    if (const steps::Step* s = elementStep(task, *e, record))
                        for (const std::string& in : inputsOf(*s))
                            r.inputs.push_back(in + covarianceSuffix(task, *e));
            } else if (const steps::Step* s = stepOf(taken, v.id)) {
                r.inputs = inputsOf(*s);
            }
            rows.push_back(r);
        }
    };
    traced(outcome.solution, false);
    // The coordinates are taken from the task state, in the order Y, X for each new point. Their
    // symbols use the point number the user entered.
    for (const tasks::NewPoint& p : tasks::task(task).newPoints) {
        const std::string name = inputs.text(p.nameField);
        for (const bool y : {true, false}) {
            Row r;
            // The key of the step that writes the coordinate.
            const steps::Member member = y ? p.y.member : p.x.member;
            // The step is found by the member it writes. The loop does not stop at a match, so the
            // last step taken that writes the member gives the id.
            for (const steps::Step* st : taken)
                if (st->result == member)
                    r.id = steps::key(st->id);
            r.symbol = (y ? "Y" : "X") + name;
            r.description = std::string(i18n::translate("check", "súradnica ")) + (y ? "Y" : "X") +
                            i18n::translate("check", " nového bodu ") + name;
            r.unit = "m";
            r.category = Category::Coordinate;
            r.expected = state.*member;
            r.asked = true;
            if (const steps::Step* s = stepOf(taken, r.id))
                r.inputs = inputsOf(*s);
            rows.push_back(r);
        }
    }
    if (outcome.accuracy)
        traced(outcome.propagation, true);
    return rows;
}

// Works in a single pass from top to bottom. Each verdict relies on the final statuses of the rows
// above, so neither the order of the rows nor that of the tests can be changed freely.
Result evaluate(const TaskState& state, const computation::Outcome& outcome,
                const exercise::Exercise& inputs,
                const std::map<std::string, std::string>& studentValues) {
    Result result;
    result.rows = rowsOf(state, outcome, inputs);
    std::vector<Row>& rows = result.rows;
    // Should an id occur twice, it leads to its last row.
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < rows.size(); ++i)
        index[rows[i].id] = i;
    // A row's value for the formulas below it: the student's number, else the program's,
    // in the quantity's own unit.
    const auto value = [&](const std::string& id) -> std::optional<double> {
        const auto it = index.find(id);
        if (it == index.end())
            return std::nullopt;
        const Row& r = rows[it->second];
        // The lookup reads the rows as they are at the moment of the call. Unreadable text and
        // empty rows fall back to the program's number, so a formula can still be evaluated around
        // a gap.
        const bool typed = r.status != Status::Empty && r.status != Status::Unreadable;
        // The formulas work in m², so a typed 4 mm² is handed to them as 0.000004.
        return (typed ? r.student : r.expected) / scaleOf(r);
    };
    const Values values(state, value);
    const std::vector<const steps::Step*> taken = stepsTaken(outcome);

    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row& r = rows[i];
        const auto typed = studentValues.find(r.id);
        // Text made of spaces and tabs alone counts as not filled in, not as unreadable.
        if (typed == studentValues.end() ||
            typed->second.find_first_not_of(" \t") == std::string::npos)
            continue;
        r.typed = typed->second;
        const std::optional<double> number = parse(r.typed);
        if (!number) {
            r.status = Status::Unreadable;
            continue;
        }
        r.student = *number;
        r.difference = differenceOf(r, r.expected, r.student);
        // This has to come before the search for causes, because no recomputation could make such
        // a number a consequence.
        if (!std::isfinite(r.difference)) {
            // Too large to be compared (an angle of 1e300 gon): wrong in its own right.
            r.status = Status::Wrong;
            continue;
        }
        // A right value is accepted even when its inputs are wrong, so it never receives causes.
        if (within(r, r.expected, r.student)) {
            r.status = Status::Right;
            continue;
        }
        for (const std::string& in : r.inputs) {
            const auto it = index.find(in);
            // Inputs that have no row, or stand at or below this one, are passed over: their
            // verdict is missing or not settled yet.
            if (it != index.end() && it->second < i && differs(rows[it->second].status))
                r.causes.push_back(rows[it->second].symbol);
        }
        // With no faulty input the mistake was made in this very step.
        if (r.causes.empty()) {
            r.status = Status::Wrong;
            continue;
        }
        // Recomputed from the student's own values of its inputs.
        std::optional<double> recomputed;
        try {
            const bool element =
                r.category == Category::Accuracy || r.category == Category::AccuracyAngle;
            // The category is tested along with the id, because a value of the solution may be
            // spelled like an element of the ellipse and must then go to the steps of the
            // solution.
            if (const std::optional<Element> e = elementOf(r.id); e && element) {
                if (const steps::Step* s = elementStep(outcome.task, *e, outcome.propagation))
                    recomputed = recompute(*s, values, covarianceSuffix(outcome.task, *e));
            } else if (const steps::Step* s = stepOf(taken, r.id))
                recomputed = recompute(*s, values);
        } catch (const Missing&) {
            // Without a complete set of inputs nothing can be judged, and the row ends as Follows.
            recomputed.reset();
        }
        // Say a length should be 100.000 and the student has 100.100. If the formula gives 100.098
        // from the student's own inputs, the 0.002 m left is within 0.005 m and the row is a
        // consequence; if it gives 100.050, the row holds a new mistake. The recomputed value is
        // scaled to the row's unit first.
        if (recomputed && std::isfinite(*recomputed))
            r.status = within(r, *recomputed * scaleOf(r), r.student) ? Status::Consequence
                                                                      : Status::Wrong;
        else
            r.status = Status::Follows;
    }
    // Marks the topmost row with a mistake of its own. Consequences and followers are passed over,
    // since correcting them would not remove the cause.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (rows[i].status == Status::Wrong || rows[i].status == Status::Unreadable) {
            rows[i].firstFault = true;
            result.firstFault = static_cast<int>(i);
            break;
        }
    // A traverse's form: its cells judged by their own formulas (teaching/traversecheck.h).
    if (std::string(tasks::task(state.task).form) == "tah" && !rows.empty()) {
        // The form's input is rebuilt from the task state and solved again, so its cells are
        // compared with a solution of their own.
        const traverse::Input in = traverseInput(state);
        const traversecheck::Result form =
            traversecheck::evaluate(in, traverse::solve(in), studentValues);
        // The form's verdicts replace those of the general pass, so the first fault has to be
        // found afresh.
        result.firstFault = -1;
        for (const traversecheck::Cell& c : form.cells) {
            // A cell without a row of the same id is skipped; no rows are added here.
            const auto at = index.find(c.id);
            if (at == index.end())
                continue;
            Row& row = rows[at->second];
            // Only the verdict, the difference and the causes are replaced; the typed text, the
            // number read and the expected value stay from the general pass.
            row.status = c.status;
            row.difference = c.difference;
            row.causes.clear();
            // The form names causes by id while rows list them by symbol; an id without a row is
            // dropped.
            for (const std::string& cause : c.causes)
                if (const auto k = index.find(cause); k != index.end())
                    row.causes.push_back(rows[k->second].symbol);
            row.firstFault = false;
        }
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].status == Status::Wrong) {
                rows[i].firstFault = true;
                result.firstFault = static_cast<int>(i);
                break;
            }
    }
    return result;
}

Visibility visibility(const exercise::Assignment& assignment, bool withKey) {
    // The key, or an assignment that is not to be handed in, opens both flags. Otherwise the first
    // stays closed and the second depends on whether the assignment permits a self-check.
    if (!assignment.handIn || withKey)
        return {true, true};
    return {false, assignment.selfCheck};
}

} // namespace check
