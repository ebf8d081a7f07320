// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/explain.h"
#include "core/translate.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "accuracy/accuracy.h"
#include "core/numtext.h"
#include "geodesy/angles.h"
#include "geodesy/traversetask.h"
#include "tasks/tasks.h"

namespace explain {

namespace {

using computation::Message;
using computation::Stage;

using geodesy::kPi;

/// A no-break space: a number stays on one line with its unit and its symbol.
const std::string kNb = "\u00a0";
// The number comes through number(), so 100.500 reads as 100 with a 5 after the separator, without
// the trailing zeros.
std::string metres(double v) { return number(v) + kNb + "m"; }
std::string gons(double v) { return number(v) + kNb + "gon"; }

// A null catalogue name matches nothing. The test comes first because comparing a std::string with
// a null pointer is undefined.
bool same(const std::string& a, const char* b) { return b && a == b; }

std::string quoted(const std::string& text) { return "„" + text + "“"; }

std::string taskRef(int code) { return quoted(tasks::task(code).name); }

/// How to select a task: its menu and key.
std::string howToSelect(int code) {
    // Only the fixed words go through the translation; the task's name and its key are put between
    // them as the catalogue gives them.
    return i18n::translate("explain", "Úlohy → ") + std::string(tasks::task(code).name) +
           i18n::translate("explain", ", kláves ") + tasks::shortcutOf(tasks::task(code));
}

// Asked for at each use and not stored, so every text built here agrees with the separator the
// number parser uses at that moment.
char separator() { return numtext::decimalSeparator(); }

std::string separatorWord() {
    return separator() == ',' ? i18n::translate("explain", "čiarkou")
                              : i18n::translate("explain", "bodkou");
}

/// "12,5" with the user's separator.
std::string example() { return std::string("12") + separator() + "5"; }

std::string numberShape() {
    // With a comma as separator the examples at the end read 12,5, then -0,75 and 1,5E3.
    const std::string s(1, separator());
    return i18n::translate("explain", "Číslo sa píše číslicami, desatinná časť sa oddeľuje ") +
           separatorWord() +
           i18n::translate(
               "explain",
               " (podľa nastavení systému), bez medzier medzi číslicami a bez oddeľovačov "
               "tisícov, napríklad ") +
           example() + ", -0" + s + i18n::translate("explain", "75 alebo 1") + s + "5E3.";
}

/// The task with the most new points, whose fields name them all.
const tasks::Task& mostNewPoints() {
    // On equal counts the first task wins, because the comparison is strict. The catalogue must
    // hold at least one task for front() to be valid.
    const tasks::Task* most = &tasks::all().front();
    for (const tasks::Task& t : tasks::all())
        if (t.newPoints.size() > most->newPoints.size())
            most = &t;
    return *most;
}

/// The measured value of a task that is read from, or has its mean error in, the field.
const tasks::Measured* measuredOf(const tasks::Task& t, const std::string& field) {
    // Both fields of a measured value lead to the same entry; callers that need to tell them apart
    // compare the field with value.field again. The result points into the given task's own list,
    // and is null when the field is neither.
    for (const tasks::Measured& m : t.measured)
        if (same(field, m.value.field) || same(field, m.meanError.field))
            return &m;
    return nullptr;
}

/// The task whose names describe the field: the task itself when it uses the field,
/// else the first task that does.
int describingTask(int task, const std::string& field) {
    // When no task uses the field, as with a point-number field, the given task is returned, so
    // the caller still has a task to look in.
    const std::vector<int> users = tasksUsing(field);
    for (int code : users)
        if (code == task)
            return task;
    return users.empty() ? task : users.front();
}

bool usesField(int task, const std::string& field) {
    for (int code : tasksUsing(field))
        if (code == task)
            return true;
    return false;
}

// The comparison is exact: points a millimetre apart count as different. Near coincidence after
// rounding is judged elsewhere, by figureCondition in the accuracy notice.
bool coincide(double ya, double xa, double yb, double xb) { return ya == yb && xa == xb; }

/// A multiple of 200 gon, up to rounding of the typed values.
bool multipleOf200(double gon) {
    // The remainder may land just above 0 or just below 200, so both ends are tested. A value of
    // -200 gives 0 and matches, 399.9999999999 leaves about 1E-10 to 200 and matches, while 300
    // leaves 100 and does not. Zero itself counts as a multiple.
    const double r = std::fmod(std::fabs(gon), 200.0);
    return r < 1e-9 || 200.0 - r < 1e-9;
}

std::string unitOf(tasks::Quantity q) { return q == tasks::Quantity::Angle ? "gon" : "m"; }

// ---- Texts that are not numbers ---------------------------------------------------

/// The text with the wrong separator put right, when that makes it a number.
std::string withRightSeparator(const std::string& text) {
    // Gives a suggestion the user can copy. With a comma as separator "12.5" becomes "12,5" and is
    // returned, while "12.x" becomes "12,x", which still does not parse, and the result is empty.
    const char wrong = separator() == ',' ? '.' : ',';
    if (text.find(wrong) == std::string::npos)
        return {};
    std::string fixed = text;
    for (char& c : fixed)
        if (c == wrong)
            c = separator();
    // The parsed value is dropped; what matters is whether the parser throws.
    try {
        numtext::StrToFloat(fixed);
    } catch (const fpu::PlatformError&) {
        return {};
    }
    return fixed;
}

// Builds two parts separately: what is wrong with the text, and where the field is when the user
// cannot see it. The first is shown first, then the second as a paragraph of its own, and the
// focus goes to the field itself.
Explanation badText(const Message& m, const Situation& s, int task) {
    const std::string name = fieldName(task, m.field);
    Explanation e;
    e.focus = m.field;
    // rfind with position 0 tests for a prefix: it looks at the start of the text alone and
    // ignores whatever follows the known words.
    const bool overflow = m.text.rfind("Floating point overflow", 0) == 0;
    std::string where;
    // The accuracy step reads mean-error fields of other tasks too, so the faulty field may not be
    // on the screen. The user is sent to the task that shows the field, and then back.
    if (!usesField(task, m.field)) {
        const int owner = describingTask(task, m.field);
        where = i18n::translate("explain", "Pole ") + name +
                i18n::translate("explain", " patrí k úlohe ") + taskRef(owner) +
                i18n::translate("explain", " a v úlohe ") + taskRef(task) +
                i18n::translate(
                    "explain",
                    " sa nezobrazuje; výpočet presnosti však číta všetky polia stredných chýb, aj "
                    "skryté. Zvoľte úlohu ") +
                taskRef(owner) + " (" + howToSelect(owner) +
                i18n::translate("explain", "), opravte pole a vráťte sa k úlohe ") + taskRef(task) +
                " (" + tasks::shortcutOf(tasks::task(task)) + ").";
    } else if (!s.fieldShown) {
        where =
            i18n::translate("explain", "Pole ") + name + i18n::translate("explain", " v úlohe ") +
            taskRef(task) +
            i18n::translate(
                "explain",
                " sa teraz nezobrazuje, lebo presnosť bola zapnutá až po výbere úlohy; ukáže sa, "
                "keď úlohu zvolíte znova (") +
            tasks::shortcutOf(tasks::task(task)) + ").";
    }
    std::string what;
    // Overflow is tested before the other cases because such a text is a well-formed number;
    // calling it "not a number" would mislead the user.
    if (overflow) {
        what =
            i18n::translate("explain", "Číslo ") + quoted(s.fieldText) +
            i18n::translate("explain", " v poli ") + name +
            i18n::translate("explain", " v úlohe ") + taskRef(task) +
            i18n::translate("explain", " je mimo rozsahu, s ktorým program počíta (najviac asi 1") +
            separator() + "7E308).";
    } else if (s.fieldText.find_first_not_of(' ') == std::string::npos) {
        // Reached by an empty text as well as by one made of spaces, since neither contains a
        // character other than a space.
        what = i18n::translate("explain", "Pole ") + name +
               i18n::translate("explain", " v úlohe ") + taskRef(task) +
               i18n::translate("explain", " je prázdne. Napíšte doň číslo, napríklad ") +
               example() + i18n::translate("explain", " alebo 0.");
    } else {
        what = i18n::translate("explain", "Text ") + quoted(s.fieldText) +
               i18n::translate("explain", " v poli ") + name +
               i18n::translate("explain", " v úlohe ") + taskRef(task) +
               i18n::translate("explain", " nie je číslo.");
        // A concrete correction is offered when swapping the separator is enough; otherwise the
        // whole rule for writing numbers is spelled out.
        const std::string fixed = withRightSeparator(s.fieldText);
        if (!fixed.empty())
            what +=
                i18n::translate("explain", " Desatinná časť sa podľa nastavení systému oddeľuje ") +
                separatorWord() + i18n::translate("explain", ": napíšte ") + fixed + ".";
        else
            what += " " + numberShape();
    }
    e.text = what;
    if (!where.empty())
        e.text += "\n\n" + where;
    // At this stage the coordinates are already there and just the estimate is missing, so the
    // user is told that the results can still be read.
    if (m.stage == Stage::Errors)
        e.text += i18n::translate("explain",
                                  "\n\nSúradnice sú vypočítané; odhad presnosti sa nevykonal.");
    return e;
}

// ---- Solutions that fail --------------------------------------------------------

using Cause = tasks::FaultCause;

// One coordinate pair is enough for both points, because the callers use this after coincide()
// found them equal.
std::string pointsCoincide(int a, int b, double y, double x) {
    return i18n::translate("explain", "Body ") + std::to_string(a) +
           i18n::translate("explain", " a ") + std::to_string(b) +
           i18n::translate("explain", " majú rovnaké súradnice (Y") + kNb + "=" + kNb + metres(y) +
           i18n::translate("explain", ", X") + kNb + "=" + kNb + metres(x) + ").";
}

/// Task 4: why the two circles give no triangle with the base 1–2, or empty.
std::string circlesCause(const TaskState& st) {
    // With the base 100 m long, d1 = 40 and d2 = 50 add up to 90, so the circles stay apart; d1 =
    // 150 and d2 = 30 differ by 120, so one lies inside the other. Circles that touch or cross
    // give no cause here.
    const double s12 = std::hypot(st.Y2 - st.Y1, st.X2 - st.X1);
    const double d1 = st.obs1, d2 = st.obs2;
    const std::string circles =
        i18n::translate("explain", "Kružnica okolo bodu 1 s polomerom d1 = ") + metres(d1) +
        i18n::translate("explain", " a kružnica okolo bodu 2 s polomerom d2 = ") + metres(d2) + " ";
    // The comparisons of sums and differences describe circles only for positive lengths and a
    // base that is not zero; negative lengths are handled below.
    if (d1 > 0 && d2 > 0 && s12 > 0) {
        if (d1 + d2 < s12)
            return circles + i18n::translate("explain", "sa nestretnú: d1 + d2 = ") +
                   metres(d1 + d2) +
                   i18n::translate("explain", " je menej ako vzdialenosť bodov 1 a 2, s12 = ") +
                   metres(s12) + ".";
        if (std::fabs(d1 - d2) > s12)
            return circles +
                   i18n::translate("explain",
                                   "sa nestretnú, jedna leží vnútri druhej: |d1 − d2| = ") +
                   metres(std::fabs(d1 - d2)) +
                   i18n::translate("explain", " je viac ako vzdialenosť bodov 1 a 2, s12 = ") +
                   metres(s12) + ".";
    }
    // A zero length is not caught here; distancesFault deals with it before it asks for this
    // cause.
    if (d1 < 0 || d2 < 0)
        return i18n::translate("explain", "Dĺžka je záporná (d1 = ") + metres(d1) +
               i18n::translate("explain", ", d2 = ") + metres(d2) +
               i18n::translate("explain", "), takže z dĺžok a základnice 1–2 (s12 = ") +
               metres(s12) + i18n::translate("explain", ") sa trojuholník nedá zostrojiť.");
    return {};
}

// Translates the platform's error by its opening words. An unknown text gives an empty string,
// which callers can test to see whether a cause was found.
std::string genericFault(const std::string& text) {
    if (text.rfind("Invalid floating point operation", 0) == 0)
        return i18n::translate(
            "explain",
            "Výpočet narazil na neurčitý výraz (napríklad 0 / 0). Najčastejšie to znamená, "
            "že dva body majú rovnaké súradnice.");
    if (text.rfind("Floating point division by zero", 0) == 0)
        return i18n::translate(
            "explain",
            "Výpočet delil nulou: obrazec je nevhodný (rovnobežné smery, nulový uhol alebo "
            "nulová dĺžka).");
    if (text.rfind("Floating point overflow", 0) == 0)
        return i18n::translate(
            "explain",
            "Niektorý medzivýsledok prekročil rozsah čísel; skontrolujte, či zadané hodnoty "
            "nie sú príliš veľké.");
    return {};
}

// Tries the most telling cause first: the task's own diagnosis from its state, then the general
// meaning of the platform error. The closing sentence is added in either case, so the explanation
// is not empty even when no cause is known.
Explanation solveFailure(const Message& m, const TaskState& st, bool resultsShown) {
    // A task code outside the catalogue and a task without a diagnosis both end up as a null
    // function, so the next step has one case to test.
    const tasks::SolveFault fault =
        st.task >= 1 && st.task <= tasks::kTaskCount ? tasks::task(st.task).solveFault : nullptr;
    Cause cause = fault ? fault(st) : Cause{};
    // The diagnosis returns an empty text when it finds nothing wrong with the inputs it knows
    // about.
    if (cause.text.empty())
        cause.text = genericFault(m.text);
    Explanation e;
    e.focus = cause.focus;
    e.text = cause.text;
    // The blank line separates the cause from the closing sentence, so it is left out when there
    // is no cause.
    if (!e.text.empty())
        e.text += "\n\n";
    // Old figures may still stand in the window after the stop; the longer sentence keeps the user
    // from taking them for the results of the new inputs.
    e.text +=
        resultsShown
            ? i18n::translate(
                  "explain",
                  "Výpočet sa zastavil; výsledky sa nezmenili a patria k predchádzajúcim vstupom.")
            : i18n::translate("explain", "Výpočet sa zastavil.");
    return e;
}

Explanation domainReport(const Message& m, const Situation& s) {
    // The state pointer is dereferenced without a test because explain() has already turned away a
    // null one.
    const TaskState& st = *s.state;
    Explanation e;
    if (m.stage == Stage::Solve && st.task >= 1 && st.task <= tasks::kTaskCount)
        if (const tasks::DomainFault fault = tasks::task(st.task).domainFault) {
            // The index tells the diagnosis which report of the run this is, so that a second one
            // can refer back to the first instead of repeating it, as distancesDomainFault does.
            const Cause cause = fault(st, s.domainIndex);
            e.text = cause.text;
            e.focus = cause.focus;
            return e;
        }
    // The general text serves the other stages and tasks with no diagnosis of their own; it sets
    // no focus, as no field can be singled out.
    e.text = i18n::translate(
        "explain", "Funkcia dostala hodnotu mimo svojho definičného oboru (arkus kosínus alebo "
                   "odmocnina); výsledok tohto kroku nie je číslo.");
    return e;
}

// Looks for a computed point that lies exactly on a given one, since no direction leads from a
// point to itself, and falls back on the platform error's general meaning.
Explanation accuracyFailure(const Message& m, const TaskState& st) {
    const tasks::Task& t = tasks::task(st.task);
    std::string cause;
    // A computed point on top of a given one: no direction from it.
    for (std::size_t k = 0; k < t.newPoints.size(); ++k) {
        const tasks::NewPoint& p = t.newPoints[k];
        const double y = st.*p.y.member, x = st.*p.x.member;
        // The test for an empty cause ends the search at the first match; for later new points the
        // loop body is then skipped as well.
        for (int i = 0; i < t.givenPointCount && cause.empty(); ++i) {
            const tasks::GivenPoint& g = tasks::givenPoints()[static_cast<std::size_t>(i)];
            // New points are numbered from 4 and given points from 1, so k = 1 with i = 0 reports
            // point 5 on point 1.
            if (coincide(y, x, st.*g.y.member, st.*g.x.member))
                cause = i18n::translate("explain", "Vypočítaný bod ") + std::to_string(k + 4) +
                        i18n::translate("explain", " leží na danom bode ") + std::to_string(i + 1) +
                        i18n::translate("explain", ", takže smer z neho sa nedá určiť.");
        }
    }
    if (cause.empty())
        cause = genericFault(m.text);
    Explanation e;
    e.text = cause + i18n::translate(
                         "explain",
                         "\n\nSúradnice sú vypočítané správne; stredná chyba mXY sa nezmenila a "
                         "patrí k predchádzajúcemu výpočtu.");
    return e;
}

/// A small number in the exponent form, two digits, with the user's separator: "4,4E-12".
std::string small(double v) { return numtext::exponentText(v, 1); }

/// Why a figure has no first-order mean error, for the notice of the accuracy step.
Explanation accuracyNotice(const TaskState& st) {
    if (st.task < 1 || st.task > tasks::kTaskCount)
        return {};
    // The geometry is classified from the computed state and the task's observations; the result
    // carries the kind, the points concerned and the sine that was compared with the limit.
    const FigureCondition c = figureCondition(st, tasks::task(st.task).network);
    const std::string point = std::to_string(c.point), other = std::to_string(c.other);
    // Prepared here because both parallel cases show it: the sine found next to the limit it fell
    // under, so the user sees how close the figure is.
    const std::string sine = "|sin" + kNb + "γ|" + kNb + "=" + kNb + small(c.sine) +
                             i18n::translate("explain", ", hranica ") + small(kParallelSine);
    std::string cause;
    switch (c.kind) {
    case Degeneracy::None:
        // Without a degeneracy there is nothing to explain, and the empty result says so.
        return {};
    case Degeneracy::OnGivenPoint:
    // The two cases share their text except for its opening. They differ in the second point: a
    // given point by its number, or new point 4.
    case Degeneracy::NewPointsCoincide: {
        const bool given = c.kind == Degeneracy::OnGivenPoint;
        // The first point is 5 when the condition names it and 4 otherwise.
        const double y = c.point == 5 ? st.Y5 : st.Y4, x = c.point == 5 ? st.X5 : st.X4;
        // Point 4 is the starting choice for the second point and stands when the two new points
        // coincide; the branch below replaces it by the given point.
        double oy = st.Y4, ox = st.X4;
        if (given) {
            // The condition counts given points from 1 and the list from 0, so point 3 is read at
            // index 2.
            const tasks::GivenPoint& g =
                tasks::givenPoints()[static_cast<std::size_t>(c.other - 1)];
            oy = st.*g.y.member;
            ox = st.*g.x.member;
        }
        // An exact 0 is reported as equal coordinates; any other distance is shown in exponent
        // form, because with three decimals a value such as 4.4E-12 would read as 0.
        const double d = std::hypot(y - oy, x - ox);
        cause =
            std::string(given ? i18n::translate("explain", "Vypočítaný bod ") + point +
                                    i18n::translate("explain", " leží na danom bode ") + other
                              : std::string(i18n::translate(
                                    "explain", "Vypočítané body 4 a 5 ležia na sebe"))) +
            ": " +
            (d == 0 ? std::string(i18n::translate("explain", "majú rovnaké súradnice"))
                    : i18n::translate("explain", "ich vzdialenosť ") + small(d) + kNb +
                          i18n::translate("explain", "m je v rámci zaokrúhlenia súradníc")) +
            i18n::translate(
                "explain",
                ". Smer medzi nimi, z ktorého sa zostavuje riadok podmienky merania, preto "
                "neexistuje alebo ho tvoria len zaokrúhľovacie chyby; z tak zostaveného riadku by "
                "vyšla stredná chyba, ktorá vyzerá rozumne, ale je nesprávna.");
        break;
    }
    case Degeneracy::ParallelRays:
        // The point meant here is the one that the rays from 4 and 5 aim at, so its number is
        // repeated wherever the text speaks of it.
        cause =
            i18n::translate("explain", "Lúče z bodov 4 a 5 k bodu ") + other +
            i18n::translate("explain", " sú rovnobežné (") + sine +
            i18n::translate(
                "explain",
                "): súčet uhlov alfa a beta k tomuto bodu je 0 alebo 200 gon, alebo bod ") +
            other +
            i18n::translate("explain", " leží na priamke 4–5. Tvar trojuholníka z bodov 4, 5 a ") +
            other +
            i18n::translate("explain",
                            " potom uhly neurčujú a matica A sústavy podmienok je singulárna.");
        break;
    case Degeneracy::ParallelRows: {
        // Which figure makes the two rows parallel depends on the task, so that part of the
        // sentence comes from the catalogue.
        const std::string figure = tasks::task(st.task).parallelRowsCause;
        cause =
            i18n::translate("explain", "Obe podmienky merania určujú bod 4 v tom istom smere (") +
            sine + "): " + figure +
            i18n::translate(
                "explain", ". Matica A je tak až na zaokrúhlenie singulárna a jej inverzia by dala "
                           "nezmyselné číslo.");
        break;
    }
    }
    Explanation e;
    // The ending is common to the degenerate cases. It quotes the same constant that stands for a
    // missing mean error, so the text and the symbol cannot drift apart.
    e.text = cause +
             i18n::translate(
                 "explain",
                 "\n\nOdhad presnosti šíri stredné chyby lineárne, cez podmienky merania "
                 "linearizované vo vypočítanom bode; pri takomto útvare sa stredná chyba prvého "
                 "rádu odhadnúť nedá. Súradnice sú vypočítané; stredná chyba mXY sa ukazuje ako ") +
             quoted(computation::kNoMeanError) +
             i18n::translate("explain", " a elipsa chýb sa nekreslí.");
    return e;
}

// ---- Tooltips ---------------------------------------------------------------------

/// The role of given point i (0-based) in a task.
std::string givenRole(int task, int i) {
    // The last role in the list serves the remaining points too: with two roles, the third point
    // (i = 2) gets the one at index 1. An empty list gives the general wording.
    const std::vector<const char*>& roles = tasks::task(task).givenRoles;
    if (roles.empty())
        return i18n::translate("explain", " – daný bod");
    return roles[std::min(static_cast<std::size_t>(i), roles.size() - 1)];
}

/// What the measured value of the field is in the task: its meaning and, for an angle
/// or a bearing, how it is counted.
std::string measuredMeaning(int task, const std::string& field) {
    const tasks::Task& t = tasks::task(task);
    const tasks::Measured* m = measuredOf(t, field);
    if (!m)
        return {};
    // The observation is matched to the measured value by the state member both refer to. Angles
    // and bearings are both in gon but are counted from different directions, so each gets its own
    // addition; a length keeps its plain meaning.
    for (const observation::Observation& o : t.network.observations)
        if (o.value == m->value.member) {
            if (o.kind == observation::Kind::Angle)
                return m->meaning +
                       std::string(i18n::translate(
                           "explain",
                           " v gonoch, v smere hodinových ručičiek (400 gon je plný uhol)"));
            if (o.kind == observation::Kind::Bearing)
                return m->meaning +
                       std::string(i18n::translate(
                           "explain", " v gonoch, od osi +X k osi +Y (400 gon je plný uhol)"));
        }
    return m->meaning;
}

} // namespace

std::string number(double value) {
    std::string text = numtext::FormatFloat("0.000", value);
    const std::size_t sep = text.find(separator());
    // Without a separator the zeros belong to the whole number, and 100 would shrink to 1; in an
    // exponent form they may belong to the exponent. Both are therefore left as they are. The
    // separator also stops the loop below from running into the whole part.
    if (sep != std::string::npos && text.find('E') == std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        // After the zeros are gone the separator may be last, as in 100.000, and goes too.
        if (text.back() == separator())
            text.pop_back();
    }
    return text;
}

// Counts fields that supply numbers to a task: measured values, table cells, and coordinates and
// mean errors of given points. Point numbers and the fields of new points do not count. The codes
// keep the order of the catalogue, on which describingTask relies for its "first" task.
std::vector<int> tasksUsing(const std::string& field) {
    std::vector<int> codes;
    for (const tasks::Task& t : tasks::all()) {
        bool uses = measuredOf(t, field) != nullptr || tasks::cellOf(t.table, field).row > 0;
        // The list of given points is shared by the tasks, and each uses its first few, so a field
        // of point 3 belongs just to tasks with three given points or more.
        for (int i = 0; i < t.givenPointCount; ++i) {
            const tasks::GivenPoint& g = tasks::givenPoints()[static_cast<std::size_t>(i)];
            uses = uses || same(field, g.y.field) || same(field, g.x.field) ||
                   same(field, g.meanError.field);
        }
        if (uses)
            codes.push_back(t.code);
    }
    return codes;
}

// Goes from names that are the same in every task to those that depend on it: given points, then
// table cells and measured values of the describing task, then new points. A field found nowhere
// is returned under its own name, so a message still has something to show.
std::string fieldName(int task, const std::string& field) {
    const std::vector<tasks::GivenPoint>& given = tasks::givenPoints();
    for (std::size_t i = 0; i < given.size(); ++i) {
        const std::string n = std::to_string(i + 1);
        if (same(field, given[i].nameField))
            return i18n::translate("explain", "číslo bodu ") + n;
        if (same(field, given[i].y.field))
            return i18n::translate("explain", "Y bodu ") + n;
        if (same(field, given[i].x.field))
            return i18n::translate("explain", "X bodu ") + n;
        if (same(field, given[i].meanError.field))
            return i18n::translate("explain", "mXY bodu ") + n;
    }
    // Taking the describing task and not the current one lets a hidden field of another task be
    // named as its own task labels it.
    const tasks::Task& t = tasks::task(describingTask(task, field));
    // A cell of the task's table: its column and row.
    if (const tasks::Cell cell = tasks::cellOf(t.table, field); cell.row > 0)
        return quoted(t.table.columns[cell.column].header) +
               i18n::translate("explain", " v riadku ") + std::to_string(cell.row) +
               i18n::translate("explain", " tabuľky");
    // The comparison with value.field separates the measured value from its mean error, which
    // measuredOf reports alike.
    if (const tasks::Measured* m = measuredOf(t, field))
        return same(field, m->value.field)
                   ? quoted(m->label)
                   : i18n::translate("explain", "stredná chyba k ") + quoted(m->label);
    // The task with the most new points is used in place of the current one, so the fields of
    // point 5 are recognised even when the current task computes just point 4.
    const tasks::Task& six = mostNewPoints();
    for (std::size_t k = 0; k < six.newPoints.size(); ++k) {
        const tasks::NewPoint& p = six.newPoints[k];
        const std::string n = k == 0 ? "4" : "5";
        if (same(field, p.nameField))
            return i18n::translate("explain", "číslo bodu ") + n;
        if (same(field, p.y.field))
            return i18n::translate("explain", "Y bodu ") + n;
        if (same(field, p.x.field))
            return i18n::translate("explain", "X bodu ") + n;
        if (same(field, p.meanError.field))
            return i18n::translate("explain", "mXY bodu ") + n;
    }
    return field;
}

// Sorts a message by its kind, then by its field and last by its stage, and hands it to the helper
// for that case. The order matters, because one message may satisfy several of these tests.
Explanation explain(const Message& m, const Situation& s) {
    // This check protects the helpers, which look up the task in the catalogue and read the state
    // without testing them again.
    if (!s.state || s.state->task < 1 || s.state->task > tasks::kTaskCount)
        return {};
    const int task = s.state->task;
    if (m.kind == Message::Kind::Domain)
        return domainReport(m, s);
    if (m.kind == Message::Kind::Notice)
        return accuracyNotice(*s.state);
    // A named field means its text could not be read, whatever the stage, so this comes before the
    // stages; otherwise an unreadable mean error could be explained as a failure of the geometry.
    if (!m.field.empty())
        return badText(m, s, task);
    if (m.stage == Stage::Solve)
        return solveFailure(m, *s.state, s.resultsShown);
    if (m.stage == Stage::Accuracy)
        return accuracyFailure(m, *s.state);
    // For the remaining stages there is the general meaning of the platform error, with no field
    // to focus.
    return {genericFault(m.text), {}};
}

// Searches in an order like that of fieldName, then adds the computed values that are not points.
// An unknown field gives an empty tooltip.
std::string tooltip(int task, const std::string& field) {
    const std::string sep = separatorWord();
    // Appended to the fields where a number is typed, and left out for point numbers, which are
    // free text, and for computed results.
    const std::string typing =
        i18n::translate("explain", "\nDesatinná časť sa oddeľuje ") + sep + ".";
    const std::vector<tasks::GivenPoint>& given = tasks::givenPoints();
    for (std::size_t i = 0; i < given.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        // The role belongs to the current task, so the same field is described differently from
        // task to task.
        const std::string role = givenRole(task, static_cast<int>(i));
        const std::string point = i18n::translate("explain", "bodu ") + std::to_string(n) + role;
        if (same(field, given[i].nameField))
            return i18n::translate("explain", "Číslo bodu ") + std::to_string(n) + role +
                   i18n::translate("explain", ": ľubovoľný text, ktorým plán bod označí.");
        if (same(field, given[i].y.field))
            return i18n::translate("explain", "Súradnica Y ") + point +
                   i18n::translate("explain", ", v metroch.\nSúradnice sa píšu Y pred X.") + typing;
        if (same(field, given[i].x.field))
            return i18n::translate("explain", "Súradnica X ") + point +
                   i18n::translate("explain", ", v metroch.\nSúradnice sa píšu Y pred X.") + typing;
        if (same(field, given[i].meanError.field))
            return i18n::translate("explain", "Stredná súradnicová chyba mXY ") + point +
                   i18n::translate("explain", ", v metroch;\nplatí pre Y aj pre X.") + typing;
    }
    const int describing = describingTask(task, field);
    const tasks::Task& t = tasks::task(describing);
    // Says which task the description comes from when the current one does not use the field; it
    // stays empty otherwise.
    const std::string other = describing == task ? std::string()
                                                 : i18n::translate("explain", "\n(Pole úlohy ") +
                                                       taskRef(describing) + ".)";
    if (const tasks::Measured* m = measuredOf(t, field)) {
        if (same(field, m->value.field))
            return quoted(m->label) + ": " + measuredMeaning(describing, field) + "." + typing +
                   other;
        // The unit follows the measured quantity, so an angle's error is announced in gon and a
        // length's in metres.
        return i18n::translate("explain", "Stredná chyba hodnoty ") + quoted(m->label) +
               i18n::translate("explain", " v jednotke tej hodnoty (") + unitOf(m->quantity) +
               ")." + typing + other;
    }
    // Chosen for the same reason as in fieldName: its list covers both points, 4 and 5.
    const tasks::Task& six = mostNewPoints();
    for (std::size_t k = 0; k < six.newPoints.size(); ++k) {
        const tasks::NewPoint& p = six.newPoints[k];
        const std::string n = k == 0 ? "4" : "5";
        if (same(field, p.nameField))
            return i18n::translate("explain", "Číslo nového bodu ") + n +
                   i18n::translate("explain", ": ľubovoľný text, ktorým plán bod označí.");
        if (same(field, p.y.field))
            return i18n::translate("explain", "Súradnica Y nového bodu ") + n +
                   i18n::translate(
                       "explain",
                       ", v metroch, vypočítaná tlačidlom Rataj (na 2 desatinné miesta).");
        if (same(field, p.x.field))
            return i18n::translate("explain", "Súradnica X nového bodu ") + n +
                   i18n::translate(
                       "explain",
                       ", v metroch, vypočítaná tlačidlom Rataj (na 2 desatinné miesta).");
        if (same(field, p.meanError.field))
            return i18n::translate("explain", "Stredná súradnicová chyba mXY nového bodu ") + n +
                   i18n::translate(
                       "explain",
                       ", v metroch: √((mY² + mX²) / 2).\nPočíta sa, keď je zapnuté Nastavenia → "
                       "Počítaj presnosť (F9); ") +
                   quoted(computation::kNoMeanError) +
                   i18n::translate("explain", " znamená, že pri takom útvare sa odhadnúť nedá.");
    }
    // The computed values that are not points: of this task, else of the first that has
    // the field.
    for (const bool own : {true, false})
        for (const tasks::Task& owner : tasks::all()) {
            // The first pass lets through just the current task and the second the others, so when
            // tasks share a result field the current task's meaning wins.
            if (own != (owner.code == task))
                continue;
            for (const tasks::Value& v : owner.values) {
                if (same(field, v.field))
                    return std::string(v.meaning) +
                           i18n::translate("explain", ", vypočítaná tlačidlom Rataj (") + v.label +
                           ").";
                // A value without a mean error has no error field, so a null is passed over here.
                if (v.errorField && same(field, v.errorField))
                    return i18n::translate("explain", "Stredná chyba hodnoty ") + quoted(v.label) +
                           i18n::translate("explain",
                                           " zo stredných súradnicových chýb bodov (prvý rád): ") +
                           v.errorFormula +
                           i18n::translate(
                               "explain",
                               ".\nPočíta sa, keď je zapnuté Nastavenia → Počítaj presnosť (F9).");
            }
        }
    return {};
}

std::string staleNote() {
    return i18n::translate(
        "explain",
        "Tento výsledok patrí k predchádzajúcim vstupom; nový výpočet: Rataj alebo Enter.");
}

// Finds one cause, equal points; for other failures the empty result lets solveFailure use the
// general text. The focus goes to Edit11, although either point could be the one to correct.
tasks::FaultCause inverseFault(const TaskState& st) {
    if (coincide(st.Y1, st.X1, st.Y2, st.X2))
        return {pointsCoincide(1, 2, st.Y1, st.X1) +
                    i18n::translate(
                        "explain",
                        " Smerník z bodu do toho istého bodu nie je určený a dĺžka je nulová. "
                        "Zadajte súradnice dvoch rôznych bodov."),
                "Edit11"};
    return {};
}

// The state is not examined: the message itself names the rows, and this advice on their order is
// the same for every polygon. The empty focus leaves the choice of row to the user.
tasks::FaultCause areaFault(const TaskState&) {
    return {i18n::translate(
                "explain",
                "Body polygónu sa zadávajú do tabuľky v poradí po jeho obvode, v smere alebo "
                "proti smeru hodinových ručičiek, každý bod raz; strany polygónu sa potom "
                "nepretínajú. Opravte poradie alebo súradnice bodov v riadkoch, ktoré správa "
                "menuje, alebo pridajte chýbajúce body (Pridať bod)."),
            ""};
}

// Point 1 is the station and point 2 the orientation, so equal coordinates leave the measured
// angle without a starting direction. This is the one cause tested.
tasks::FaultCause polarFault(const TaskState& st) {
    const double y1 = st.Y1, x1 = st.X1, y2 = st.Y2, x2 = st.X2;
    if (coincide(y1, x1, y2, x2))
        return {pointsCoincide(1, 2, y1, x1) +
                    i18n::translate(
                        "explain",
                        " Uhol sa meria na bode 1 (stanovisko) od smeru na bod 2 (orientačný "
                        "bod); z bodu do toho istého bodu žiadny smer nevedie. Zadajte súradnice "
                        "oboch bodov."),
                "Edit11"};
    return {};
}

tasks::FaultCause bearingsFault(const TaskState& st) {
    // Bearings of 50 and 250 gon differ by 200 and give parallel lines. The tangents are compared
    // as well, which catches a pair whose slopes come out equal in floating point although the
    // difference misses the tolerance.
    if (multipleOf200(st.obs3 - st.obs4) ||
        std::tan(st.obs3 * kPi / 200) == std::tan(st.obs4 * kPi / 200))
        return {i18n::translate("explain", "Smerníky 1 (") + gons(st.obs3) +
                    i18n::translate("explain", ") a 2 (") + gons(st.obs4) +
                    i18n::translate("explain",
                                    ") sa líšia o 0 alebo 200 gon, takže priamky z bodov 1 a 2 sú "
                                    "rovnobežné (alebo splývajú) a nepretínajú sa v jednom bode."),
                "Edit41"};
    return {};
}

tasks::FaultCause anglesFault(const TaskState& st) {
    const double y1 = st.Y1, x1 = st.X1, y2 = st.Y2, x2 = st.X2;
    if (coincide(y1, x1, y2, x2))
        return {pointsCoincide(1, 2, y1, x1) +
                    i18n::translate(
                        "explain", " Uhly sa merajú od smeru medzi bodmi 1 a 2, a ten neexistuje."),
                "Edit11"};
    // The sign of the difference does not matter: 60 and 260 gon give -200, which is a multiple
    // too.
    if (multipleOf200(st.obs3 - st.obs4))
        return {
            i18n::translate("explain", "Uhly 1 (") + gons(st.obs3) +
                i18n::translate("explain", ") a 2 (") + gons(st.obs4) +
                i18n::translate("explain",
                                ") sa líšia o 0 alebo 200 gon, takže lúče z bodov 1 a 2 k novému "
                                "bodu sú rovnobežné a nepretnú sa."),
            "Edit41"};
    return {};
}

tasks::FaultCause distancesFault(const TaskState& st) {
    const double y1 = st.Y1, x1 = st.X1, y2 = st.Y2, x2 = st.X2;
    // The tests run from the base to the lengths: equal points first, then a zero length, then
    // circles that do not meet. Each later text assumes that the earlier faults are absent.
    if (coincide(y1, x1, y2, x2))
        return {pointsCoincide(1, 2, y1, x1) +
                    i18n::translate(
                        "explain",
                        " Medzi nimi nie je základnica, na ktorej by sa z dĺžok dal zostrojiť "
                        "trojuholník."),
                "Edit11"};
    // circlesCause says nothing about a zero length, so it is caught here. When both are zero,
    // length 1 is reported, and the focus follows the length named in the text.
    if (st.obs1 == 0 || st.obs2 == 0)
        return {std::string(i18n::translate("explain", "Dĺžka ")) + (st.obs1 == 0 ? "1" : "2") +
                    i18n::translate(
                        "explain",
                        " je nula: nový bod by ležal na danom bode a uhol trojuholníka pri ňom sa "
                        "nedá určiť."),
                st.obs1 == 0 ? "Edit31" : "Edit41"};
    if (const std::string c = circlesCause(st); !c.empty())
        return {c + i18n::translate("explain", " Opravte dĺžky alebo súradnice bodov."), "Edit31"};
    return {};
}

tasks::FaultCause resectionFault(const TaskState& st) {
    const double y1 = st.Y1, x1 = st.X1, y2 = st.Y2, x2 = st.X2;
    if (coincide(y1, x1, y2, x2))
        return {pointsCoincide(1, 2, y1, x1) +
                    i18n::translate("explain", " Smer medzi nimi neexistuje."),
                "Edit11"};
    // Neighbouring points are compared in pairs, 1 with 2 and then 2 with 3, since the text speaks
    // of the direction between them. The focus moves to Edit21 for the second pair.
    if (coincide(y2, x2, st.Y3, st.X3))
        return {pointsCoincide(2, 3, y2, x2) +
                    i18n::translate("explain", " Smer medzi nimi neexistuje."),
                "Edit21"};
    // Only an exact zero is caught, the value under which points 1 and 2 would be seen in one
    // direction.
    if (st.obs3 == 0)
        return {i18n::translate(
                    "explain",
                    "Uhol 1 je nula: body 1 a 2 by sa z nového bodu videli v tom istom smere, a "
                    "z takého merania sa poloha nového bodu nedá určiť."),
                "Edit31"};
    return {};
}

tasks::FaultCause hansenFault(const TaskState& st) {
    // Ties each angle to its label and its input field, so the message and the focus cannot
    // disagree. The members do not follow the labels in order: alfa 1 and alfa 2 are obs3 and
    // obs4, beta 1 and beta 2 are obs1 and obs2.
    const struct {
        double angle;
        const char* label;
        const char* field;
    } angles[] = {{st.obs3, i18n::translate("explain", "alfa 1"), "Edit31"},
                  {st.obs4, i18n::translate("explain", "alfa 2"), "Edit32"},
                  {st.obs1, i18n::translate("explain", "beta 1"), "Edit41"},
                  {st.obs2, i18n::translate("explain", "beta 2"), "Edit42"}};
    // A zero angle is looked for before the sums, because it gives a more precise cause. With
    // several zeros the first in the list is reported.
    for (const auto& a : angles)
        if (a.angle == 0)
            return {i18n::translate("explain", "Uhol ") + quoted(a.label) +
                        i18n::translate(
                            "explain",
                            " je nula: daný bod by ležal na priamke 4–5 a lúče k nemu by sa "
                            "nepretli."),
                    a.field};
    if (multipleOf200(st.obs3 + st.obs1))
        return {i18n::translate("explain", "alfa 1 + beta 1 = ") + gons(st.obs3 + st.obs1) +
                    i18n::translate(
                        "explain", ": lúče z bodov 4 a 5 k bodu 2 sú rovnobežné, takže sa v bode 2 "
                                   "nestretnú."),
                "Edit31"};
    if (multipleOf200(st.obs4 + st.obs2))
        return {i18n::translate("explain", "alfa 2 + beta 2 = ") + gons(st.obs4 + st.obs2) +
                    i18n::translate(
                        "explain", ": lúče z bodov 4 a 5 k bodu 1 sú rovnobežné, takže sa v bode 1 "
                                   "nestretnú."),
                "Edit32"};
    // Equality is exact here. Each ray pair meets by itself, but both meet at the same place,
    // which leaves no distance between points 1 and 2 to set the scale.
    if (st.obs3 == st.obs4 && st.obs1 == st.obs2)
        return {i18n::translate(
                    "explain",
                    "alfa 1 = alfa 2 a beta 1 = beta 2: body 1 a 2 by sa z bodov 4 a 5 videli v "
                    "tých istých smeroch, teda na jednom mieste, hoci majú rôzne súradnice."),
                "Edit32"};
    return {};
}

tasks::FaultCause distancesDomainFault(const TaskState& st, int domainIndex) {
    // The second report of a run has the same reason as the first, so it refers back to it and
    // announces the message that ends the computation.
    if (domainIndex > 1)
        return {i18n::translate(
                    "explain",
                    "Z toho istého dôvodu sa nedá vypočítať ani uhol trojuholníka pri bode 2. "
                    "Ďalšie hlásenie ukončí výpočet."),
                "Edit31"};
    std::string text = i18n::translate(
        "explain", "Uhol trojuholníka pri bode 1 sa nedá vypočítať: jeho kosínus vyšiel mimo "
                   "intervalu od −1 do 1.");
    // The measured comparison of the circles is added when there is one; otherwise the sentence
    // about the cosine stands alone.
    if (const std::string cause = circlesCause(st); !cause.empty())
        text += "\n\n" + cause;
    return {text, "Edit31"};
}

tasks::FaultCause traverseFault(const TaskState& s) {
    // The solution is run again to learn which row and column it rejects. It works on a copy, so
    // explaining a failure does not change the caller's state.
    TaskState copy = s;
    try {
        solveTraverse(copy, nullptr);
    } catch (const traverse::Error& e) {
        const tasks::Table& table = tasks::task(s.task).table;
        // The station column needs no assignment of its own: this starting key already points to
        // it, and its case just leaves the switch.
        const char* key = "cislo";
        switch (e.column()) {
        case traverse::Column::Angle:
            key = "uhol";
            break;
        case traverse::Column::Length:
            key = "dlzka";
            break;
        case traverse::Column::BackLength:
            key = "spat";
            break;
        case traverse::Column::Given:
            key = "Y";
            break;
        case traverse::Column::Station:
            break;
        }
        const int rows = static_cast<int>(s.rows.size());
        // The error counts rows from 0 and the table from 1. The result is kept inside the table:
        // with 5 rows an error at index 7 points to row 5. The upper bound is at least 1 even for
        // an empty table, because std::clamp requires its lower bound not to exceed the upper.
        const int row = std::clamp(e.row() + 1, 1, std::max(rows, 1));
        return {
            i18n::translate("explain", "Oprav riadok ") + std::to_string(row) +
                i18n::translate(
                    "explain",
                    " tabuľky ťahu; riadky idú v poradí ťahu: "
                    "orientačný bod na začiatku (ak ho druh ťahu má), stanoviská od začiatku po "
                    "koniec, "
                    "orientačný bod na konci."),
            tasks::cellField(table, row, *tasks::column(table, key))};
    } catch (const fpu::PlatformError&) {
    }
    // Reached when the second run succeeds or ends in a platform error; the empty cause makes
    // solveFailure explain the original message in general terms.
    return {};
}

} // namespace explain
