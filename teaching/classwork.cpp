// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/classwork.h"
#include "core/translate.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>

#include "core/numtext.h"
#include "core/parallel.h"
#include "core/random.h"
#include "geodesy/angles.h"
#include "tasks/compute.h"
#include "tasks/diagnostics.h"
#include "tasks/taskfigures.h"
#include "tasks/tasks.h"

namespace classwork {

namespace {

using geodesy::kGonToRad;

using P = taskfigures::FigurePoint;
using taskfigures::FigureDraw;

/// The zeros pattern of FormatFloat for n decimals.
std::string pattern(int decimals) {
    // A negative count is taken as 0, so the size given to the string can't wrap round to a huge
    // one; 3 gives "0.000".
    return "0." + std::string(static_cast<std::size_t>(decimals < 0 ? 0 : decimals), '0');
}

/// A mean error as a short text: its value to ten decimals without trailing zeros.
std::string shortText(double value) {
    std::string t = numtext::FormatFloat(pattern(10), value);
    const char separator = numtext::decimalSeparator();
    // Zeros are stripped only behind a decimal separator, or a whole number such as 100 would lose
    // its own. 0.0100000000 becomes 0.01, and 2.0000000000 loses its zeros and then the bare
    // separator.
    if (t.find(separator) != std::string::npos) {
        while (!t.empty() && t.back() == '0')
            t.pop_back();
        if (!t.empty() && t.back() == separator)
            t.pop_back();
    }
    return t;
}

// Draws figures for one exercise from one random stream, which runs on from attempt to attempt.
// The sequence of random calls therefore decides the result: adding, removing or reordering a draw
// changes the exercises a given seed produces. The settings are held by reference and must outlive
// the object.
class Drawing {
public:
    Drawing(const Settings& s, int task, int number)
        : s_(s), task_(tasks::task(task)), random_(streamSeed(s.seed, number)) {}

    /// One figure drawn, or false when it leaves the ranges.
    bool draw(TaskState& truth) {
        // Starts from an empty state on each attempt, since table rows are appended below and
        // would otherwise pile up on those of a rejected figure.
        truth = TaskState{};
        truth.task = task_.code;
        truth.accuracyOn = s_.accuracy ? 1 : 0;
        Drawer drawer(*this);
        // The options first: the figure is drawn for them.
        for (const tasks::Option& o : task_.options) {
            // An option the settings don't mention gets choice 0; if a key is listed twice, the
            // last entry wins.
            int choice = 0;
            for (const auto& [key, index] : s_.options)
                if (key == o.key)
                    choice = index;
            const int count = static_cast<int>(o.choices.size());
            // Only a free choice uses up a random number, and it is drawn afresh on each attempt.
            // With 3 choices, 2.99 truncates to 2; the minimum keeps the index valid even if the
            // draw came out as 3.
            if (choice == kAnyChoice)
                choice = std::min(count - 1, static_cast<int>(random_.uniform(0, count)));
            drawer.options.push_back(choice);
            truth.*o.member = choice;
        }
        // Points are indexed by their number: 1 to 5 go to the state's Y1, X1 to Y5, X5, and index
        // 0 is not read here.
        P p[6];
        if (!task_.drawFigure(drawer, p))
            return false;
        truth.Y1 = p[1].y, truth.X1 = p[1].x;
        truth.Y2 = p[2].y, truth.X2 = p[2].x;
        truth.Y3 = p[3].y, truth.X3 = p[3].x;
        truth.Y4 = p[4].y, truth.X4 = p[4].x;
        truth.Y5 = p[5].y, truth.X5 = p[5].x;
        // A task with its own table function fills the state itself. For other tables only the Y
        // and X columns get drawn values, and the remaining cells stay 0.
        if (task_.tableTruth) {
            task_.tableTruth(drawer.rows, truth);
        } else if (task_.hasTable()) {
            const std::size_t y = tasks::columnIndex(task_.table, "Y");
            const std::size_t x = tasks::columnIndex(task_.table, "X");
            for (const P& row : drawer.rows) {
                std::vector<double> cells(task_.table.columns.size(), 0.0);
                cells[y] = row.y;
                cells[x] = row.x;
                truth.rows.push_back(cells);
            }
        }
        return true;
    }

    /// The exercise of a true figure: the given points, the measured values computed,
    /// perturbed when asked and rounded, and the mean errors when the accuracy or the
    /// random errors use them (so the file says the errors the values were given).
    exercise::Exercise exerciseOf(const TaskState& truth) {
        // Noise is taken in a fixed order: given points, table cells row by row, then measured
        // values. The figure must have passed solvesBack first, because the back-computed values
        // are used below without looking at whether they are available.
        exercise::Exercise e;
        e.task = task_.code;
        e.accuracy = s_.accuracy;
        // Every field of the task gets its start text first, so one that nothing below overwrites
        // still has a value.
        for (const std::string& field : exercise::taskFields(task_.code))
            e.texts[field] = exercise::startTexts().at(field);
        for (int i = 0; i < task_.givenPointCount; ++i) {
            const tasks::GivenPoint& g = tasks::givenPoints()[static_cast<std::size_t>(i)];
            e.texts[g.y.field] =
                numtext::FormatFloat("0.00", noisy(truth.*g.y.member, s_.pointError));
            e.texts[g.x.field] =
                numtext::FormatFloat("0.00", noisy(truth.*g.x.member, s_.pointError));
            if (s_.accuracy || s_.perturb)
                e.texts[g.meanError.field] = shortText(s_.pointError);
        }
        for (const tasks::Option& o : task_.options)
            e.texts[o.field] = std::to_string(static_cast<int>(truth.*o.member));
        if (task_.hasTable()) {
            // The rows: numbered from 1, their coordinates like a given point's.
            const tasks::Table& table = task_.table;
            e.texts[tasks::rowCountField(table)] = std::to_string(truth.rows.size());
            for (std::size_t r = 0; r < truth.rows.size(); ++r)
                for (std::size_t c = 0; c < table.columns.size(); ++c) {
                    const tasks::Column& column = table.columns[c];
                    const std::string field =
                        tasks::cellField(table, static_cast<int>(r + 1), column);
                    using M = tasks::Column::Measure;
                    // A NaN marks a value the row does not have; in an optional column it becomes
                    // an empty text.
                    const double v = truth.rows[r][c];
                    // The order of the tests matters: the blank optional cell must be caught
                    // before the measure branches, which would format the NaN. A number that is
                    // neither angle nor distance ends up as a coordinate with two decimals. Mean
                    // errors are written as 0 when neither the accuracy nor the perturbation is
                    // on.
                    if (column.kind == tasks::ColumnKind::Name)
                        e.texts[field] =
                            r < truth.rowNames.size() ? truth.rowNames[r] : std::to_string(r + 1);
                    else if (column.kind == tasks::ColumnKind::Number && column.optional &&
                             (std::isnan(v) || column.measure == M::None))
                        e.texts[field] = std::string();
                    else if (column.kind == tasks::ColumnKind::Number && column.measure == M::Angle)
                        e.texts[field] =
                            angleText(gonInTurn(noisy(v, s_.angleError)), s_.angleDecimals);
                    else if (column.kind == tasks::ColumnKind::Number &&
                             column.measure == M::Distance)
                        e.texts[field] =
                            distanceText(noisy(v, s_.distanceError), s_.distanceDecimals);
                    else if (column.kind == tasks::ColumnKind::Number)
                        e.texts[field] = numtext::FormatFloat("0.00", noisy(v, s_.pointError));
                    else if (column.kind == tasks::ColumnKind::MeanError)
                        e.texts[field] = shortText(s_.accuracy || s_.perturb ? s_.pointError : 0);
                }
        }
        // Measured values come from the unrounded true figure, not from the coordinate texts
        // written above, so the rounding and noise of the given points don't leak into them.
        const std::vector<diagnostics::BackValue> values = diagnostics::backComputation(truth);
        for (const diagnostics::BackValue& v : values) {
            const tasks::Measured& m = *v.measured;
            const bool angle = m.quantity == tasks::Quantity::Angle;
            const double error = angle ? s_.angleError : s_.distanceError;
            // Noise may push an angle below 0 or past the full turn; angleText brings it back.
            const double value = noisy(v.computed, error);
            e.texts[m.value.field] = angle ? angleText(value, s_.angleDecimals)
                                           : distanceText(value, s_.distanceDecimals);
            if (s_.accuracy || s_.perturb)
                e.texts[m.meanError.field] = shortText(error);
        }
        return e;
    }

    /// The exercise as the generator judges it: with the accuracy on and the settings'
    /// mean errors, whether or not the students get them.
    exercise::Exercise judged(exercise::Exercise e) const {
        // Works on its own copy, so the exercise handed to the student keeps its accuracy setting
        // and its texts. The accuracy has to be on here because withinLimit reads the mean errors
        // of the new points.
        e.accuracy = true;
        for (int i = 0; i < task_.givenPointCount; ++i)
            e.texts[tasks::givenPoints()[static_cast<std::size_t>(i)].meanError.field] =
                shortText(s_.pointError);
        for (const tasks::Measured& m : task_.measured)
            e.texts[m.meanError.field] =
                shortText(m.quantity == tasks::Quantity::Angle ? s_.angleError : s_.distanceError);
        for (const std::string& field : exercise::cellFields(e))
            if (task_.table.columns[tasks::cellOf(task_.table, field).column].kind ==
                tasks::ColumnKind::MeanError)
                e.texts[field] = shortText(s_.pointError);
        return e;
    }

    /// Whether every new point's mXY is within the limit.
    bool withinLimit(const TaskState& computed) const {
        // The comparison is negated so that a NaN mean error is refused as well; a value equal to
        // the limit passes.
        const double limit = mxyLimitOf(s_);
        for (const tasks::NewPoint& n : task_.newPoints)
            if (!(computed.*n.meanError.member <= limit))
                return false;
        return true;
    }

    /// Whether the exact measured values of the figure solve back to its new points.
    bool solvesBack(const TaskState& truth) const {
        // The measured values are replaced by the back-computed ones and the task is solved on
        // this copy, leaving the true figure intact for the comparison.
        TaskState s = truth;
        for (const diagnostics::BackValue& v : diagnostics::backComputation(truth)) {
            if (!v.available)
                return false;
            s.*v.measured->value.member = v.computed;
        }
        try {
            task_.solve(s, nullptr);
        } catch (const fpu::PlatformError&) {
            // A numeric failure only rejects this figure, and generateOne goes on to the next
            // attempt.
            return false;
        }
        // Agreement means less than 0.00001 m in both coordinates. Written as a negated "less
        // than", the test also rejects a NaN result.
        for (const tasks::NewPoint& n : task_.newPoints)
            if (!(std::fabs(s.*n.y.member - truth.*n.y.member) < 1e-5) ||
                !(std::fabs(s.*n.x.member - truth.*n.x.member) < 1e-5))
                return false;
        return true;
    }

private:
    /// The figure functions' view of the drawing.
    class Drawer : public FigureDraw {
    public:
        explicit Drawer(Drawing& d) : d_(d) {}
        double uniform(double from, double to) override { return d_.random_.uniform(from, to); }
        P inRange() override { return d_.inRange(); }
        double distance() override { return d_.distance(); }
        bool inside(P p) const override { return d_.inside(p); }
        bool fits(double d) const override { return d_.fits(d); }

    private:
        Drawing& d_;
    };

    // The same seed and number give the same stream, whichever thread asks. The step is odd, so
    // under one seed different exercise numbers get different stream seeds, the sum wrapping
    // modulo 2^64.
    static std::uint64_t streamSeed(std::uint64_t seed, int number) {
        std::uint64_t state = seed;
        const std::uint64_t base = rng::splitmix64(state);
        const std::uint64_t step = 0xD1B54A32D192ED03u;
        return base + step * static_cast<unsigned>(number);
    }

    P inRange() {
        // Braces evaluate left to right, so Y is drawn before X. Passing the two draws as ordinary
        // function arguments would leave their order to the compiler, and with it the figure.
        return {random_.uniform(s_.Y.min, s_.Y.max), random_.uniform(s_.X.min, s_.X.max)};
    }
    double distance() { return random_.uniform(s_.distances.min, s_.distances.max); }
    bool inside(P p) const {
        return p.y >= s_.Y.min && p.y <= s_.Y.max && p.x >= s_.X.min && p.x <= s_.X.max;
    }
    bool fits(double d) const { return d >= s_.distances.min && d <= s_.distances.max; }
    // Without perturbation no random number is used up, so switching it on also shifts the later
    // draws of the stream, not just the values.
    double noisy(double value, double meanError) {
        return s_.perturb ? value + meanError * random_.normal() : value;
    }

    const Settings& s_;
    const tasks::Task& task_;
    rng::Generator random_;
};

} // namespace

// Reduces any angle to the full turn before formatting; fmod keeps the sign, so −50 stays −50 and
// becomes 350.
std::string angleText(double gon, int decimals) {
    double v = std::fmod(gon, 400.0);
    if (v < 0)
        v += 400.0;
    // The test is made on the rounded text because v itself is below 400: 399.99996 to four
    // decimals reads 400.0000 and is formatted again from v − 400, whereas 399.9996 stays as it
    // is.
    std::string t = numtext::FormatFloat(pattern(decimals), v);
    // A value just below a full turn rounds up to it.
    if (numtext::StrToFloat(t) >= 400.0)
        t = numtext::FormatFloat(pattern(decimals), v - 400.0);
    return t;
}

std::string distanceText(double metres, int decimals) {
    return numtext::FormatFloat(pattern(decimals), metres);
}

// Three times the combined effect of the point, distance and angle errors, the last taken as the
// sideways shift at the longest distance. With 0.01 m, 0.01 m, 0.001 gon and 1000 m the shift is
// about 0.0157 m and the limit about 0.063 m.
double defaultMxyLimit(const Settings& s) {
    const double across = s.distances.max * s.angleError * kGonToRad;
    return 3 * std::sqrt(s.pointError * s.pointError + s.distanceError * s.distanceError +
                         across * across);
}

double mxyLimitOf(const Settings& s) { return s.mxyLimit > 0 ? s.mxyLimit : defaultMxyLimit(s); }

// Returns the first problem found as a message for the user, or an empty text when the settings
// can be used. generate calls it before drawing; generateOne does not repeat these checks.
std::string problem(const Settings& s) {
    // Each count is bounded before it is added, so that no sum of counts can overflow.
    int total = 0;
    for (const auto& [task, count] : s.counts) {
        if (task < 1 || task > tasks::kTaskCount)
            return i18n::translate("classwork", "Úloha s kódom ") + std::to_string(task) +
                   i18n::translate("classwork", " neexistuje.");
        if (count < 0)
            return i18n::translate("classwork", "Počet cvičení nemôže byť záporný.");
        if (count > kMaxExercises - total)
            return i18n::translate("classwork", "Naraz sa dá vytvoriť najviac ") +
                   std::to_string(kMaxExercises) + i18n::translate("classwork", " cvičení.");
        total += count;
    }
    // A single task may have a count of 0, as countsForRoster can produce, but not all of them
    // together.
    if (total == 0)
        return i18n::translate("classwork", "Zvoľte aspoň jedno cvičenie.");
    // An empty roster means exercises without names. Otherwise the sizes must match exactly, since
    // generate pairs the i-th student with the i-th exercise.
    if (!s.roster.empty() && total != static_cast<int>(s.roster.size()))
        return i18n::translate("classwork", "Zoznam má ") + std::to_string(s.roster.size()) +
               i18n::translate("classwork", " študentov, úlohy však ") + std::to_string(total) +
               i18n::translate("classwork", " cvičení.");
    const auto good = [](Range r, double limit) {
        return std::isfinite(r.min) && std::isfinite(r.max) && r.min < r.max &&
               std::fabs(r.min) <= limit && std::fabs(r.max) <= limit;
    };
    if (!good(s.Y, kMaxCoordinate) || !good(s.X, kMaxCoordinate))
        return i18n::translate(
                   "classwork",
                   "Rozsah súradníc má mať dolnú hranicu menšiu ako hornú, obe najviac ") +
               numtext::FormatFloat("0", kMaxCoordinate) +
               i18n::translate("classwork", " m od nuly.");
    if (!good(s.distances, kMaxDistance) || s.distances.min < kMinDistance)
        return i18n::translate("classwork", "Rozsah dĺžok má byť od ") +
               numtext::FormatFloat("0", kMinDistance) + i18n::translate("classwork", " do ") +
               numtext::FormatFloat("0", kMaxDistance) +
               i18n::translate("classwork", " m, s dolnou hranicou menšou ako horná.");
    // The diagonal is the longest distance the coordinate rectangle can hold: for 300 by 400 m a
    // shortest distance of 500 passes and 501 does not. Passing this does not promise that a good
    // figure will be found.
    if (s.distances.min > std::hypot(s.Y.max - s.Y.min, s.X.max - s.X.min))
        return i18n::translate("classwork", "Najkratšia dĺžka sa nezmestí do rozsahu súradníc.");
    // Zero errors are accepted only when neither the accuracy nor the perturbation needs them.
    for (const double m : {s.pointError, s.angleError, s.distanceError})
        if (!std::isfinite(m) || m < 0 || ((s.accuracy || s.perturb) && !(m > 0)))
            return i18n::translate("classwork", "Stredné chyby majú byť kladné čísla.");
    for (const double m : {s.pointError, s.angleError, s.distanceError})
        if (m > kMaxMeanError)
            return i18n::translate("classwork", "Stredné chyby majú byť najviac ") +
                   numtext::FormatFloat("0", kMaxMeanError) +
                   i18n::translate("classwork", " (m alebo gon).");
    if (!std::isfinite(s.mxyLimit) || s.mxyLimit < 0)
        return i18n::translate("classwork",
                               "Hranica mXY má byť kladné číslo alebo 0 pre predvolenú.");
    // The key is looked up in all tasks, not just the chosen ones, and the search goes on after a
    // match: where several tasks share a key, the index must be valid in each of them.
    for (const auto& [key, index] : s.options) {
        bool known = false;
        for (const tasks::Task& t : tasks::all())
            for (const tasks::Option& o : t.options)
                if (key == o.key) {
                    known = true;
                    if (index != kAnyChoice &&
                        (index < 0 || index >= static_cast<int>(o.choices.size())))
                        return i18n::translate("classwork", "Voľba „") + key +
                               i18n::translate("classwork", "“ má ") +
                               std::to_string(o.choices.size()) +
                               i18n::translate("classwork", " možností, číslované od 0.");
                }
        if (!known)
            return i18n::translate("classwork", "Žiadna úloha nemá voľbu „") + key +
                   i18n::translate("classwork", "“.");
    }
    if (s.angleDecimals < 3 || s.angleDecimals > 4)
        return i18n::translate("classwork", "Uhly sa zaokrúhľujú na 0,1 mgon alebo na 1 mgon.");
    if (s.distanceDecimals < 2 || s.distanceDecimals > 4)
        return i18n::translate("classwork", "Dĺžky sa zaokrúhľujú na 2 až 4 desatinné miesta.");
    return {};
}

// Repeats the drawing until a figure passes every test. The result depends only on the settings,
// the task and the number, so an exercise can be drawn alone or in any order. On success draws
// holds the number of attempts, the good one included.
Generated generateOne(const Settings& settings, int task, int number) {
    Drawing drawing(settings, task, number);
    Generated g;
    g.number = number;
    for (g.draws = 1; g.draws <= kMaxDraws; ++g.draws) {
        // Tested before the exercise is written, because exerciseOf relies on available
        // back-computed values and uses up noise.
        if (!drawing.draw(g.truth) || !drawing.solvesBack(g.truth))
            continue;
        g.exercise = drawing.exerciseOf(g.truth);
        // The judgement runs on the rounded and possibly perturbed texts the student will get, not
        // on the true figure.
        const exercise::Computed c = exercise::compute(drawing.judged(g.exercise));
        // The computed state is consulted only after a successful outcome; the order of these
        // conditions keeps it so.
        if (c.outcome.ok() && !diagnostics::assess(c.state).weakFigure() &&
            drawing.withinLimit(c.state))
            return g;
    }
    throw SettingsError(
        i18n::translate("classwork", "V daných rozsahoch súradníc a dĺžok a s hranicou mXY ") +
        numtext::FormatFloat("0.0000", mxyLimitOf(settings)) +
        i18n::translate("classwork", " m sa pre úlohu „") + std::string(tasks::task(task).name) +
        i18n::translate("classwork", "“ nenašiel dobrý útvar ani po ") + std::to_string(kMaxDraws) +
        i18n::translate("classwork", " pokusoch."));
}

// Spreads the students evenly, the first tasks taking the remainder: 10 students on 3 tasks give
// 4, 3 and 3. The counts add up to the number of students. With no tasks the loop never runs, so
// nothing is divided by zero.
std::vector<std::pair<int, int>> countsForRoster(const std::vector<int>& tasks, int students) {
    std::vector<std::pair<int, int>> counts;
    const int n = static_cast<int>(tasks.size());
    for (int i = 0; i < n; ++i)
        counts.emplace_back(tasks[static_cast<std::size_t>(i)],
                            students / n + (i < students % n ? 1 : 0));
    return counts;
}

std::vector<Generated> generate(const Settings& settings, const progress::Callback& progress) {
    const std::string p = problem(settings);
    if (!p.empty())
        throw SettingsError(p);
    // One entry per exercise, in the order of the counts: 2 of task 3 and 1 of task 1 give 3, 3,
    // 1.
    std::vector<int> taskOf;
    for (const auto& [task, count] : settings.counts)
        for (int i = 0; i < count; ++i)
            taskOf.push_back(task);
    // Each exercise has its own stream of the generator: the threads do not change them.
    // The first exercise without a good figure is the one the error names, as when they
    // are drawn one after another; those after it are not drawn.
    std::vector<Generated> out(taskOf.size());
    // Holds the lowest failed index, the largest int meaning none. Results and messages go to each
    // exercise's own slot, so this is the only value the workers compete to write.
    std::atomic<int> firstFailure{std::numeric_limits<int>::max()};
    std::vector<std::string> failures(taskOf.size());
    parallel::forEach(
        static_cast<int>(taskOf.size()),
        [&](int i) {
            const auto at = static_cast<std::size_t>(i);
            // Only exercises after a known failure are skipped. Earlier ones still run, as one of
            // them may fail too and must then be the one reported.
            if (i > firstFailure.load())
                return;
            try {
                out[at] = generateOne(settings, taskOf[at], i + 1);
            } catch (const SettingsError& e) {
                failures[at] = e.what();
                int seen = firstFailure.load();
                // Lowers the shared index to i unless it is already lower. A failed exchange
                // reloads seen and the test is repeated, so with 7 stored, 3 replaces it and 9
                // does not.
                while (i < seen && !firstFailure.compare_exchange_weak(seen, i)) {
                }
                return;
            }
            // Names are attached after drawing, so the roster has no influence on the figures.
            if (at < settings.roster.size()) {
                out[at].student = settings.roster[at];
                out[at].exercise.assignment.student = out[at].student.name;
                out[at].exercise.assignment.studentId = out[at].student.id;
            }
        },
        progress);
    // One failure discards the whole batch: the caller gets either all the exercises or an
    // exception.
    if (firstFailure.load() != std::numeric_limits<int>::max())
        throw SettingsError(failures[static_cast<std::size_t>(firstFailure.load())]);
    return out;
}

} // namespace classwork
