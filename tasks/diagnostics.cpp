// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/diagnostics.h"
#include "core/translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/numtext.h"
#include "geodesy/angles.h"

namespace diagnostics {

namespace {

using geodesy::kRadToGon;

struct P {
    double y, x;
};

bool same(P a, P b) { return a.y == b.y && a.x == b.x; }

/// The bearing from a to b in [0, 400), as geodesy/angles.h defines it.
double bearing(P a, P b) {
    double t = std::atan2(b.y - a.y, b.x - a.x) * kRadToGon;
    if (t < 0)
        t += 400;
    if (t >= 400)
        t -= 400;
    return t;
}

double length(P a, P b) { return std::hypot(b.y - a.y, b.x - a.x); }

/// The clockwise angle at s from a to b, in [0, 400).
double angle(P s, P a, P b) {
    double t = bearing(s, b) - bearing(s, a);
    if (t < 0)
        t += 400;
    return t;
}

/// An angle difference brought into (−200, 200].
double reducedDifference(double d) { return reducedGon(d); }

/// A number with the thread's decimal separator (to_chars, not printf: the C library's
/// locale is the user's under Qt).
std::string number(double v, int decimals) {
    char text[64];
    const auto end =
        std::to_chars(text, text + sizeof text, v, std::chars_format::fixed, decimals).ptr;
    std::string s(text, end);
    for (char& c : s)
        if (c == '.')
            c = numtext::decimalSeparator();
    return s;
}

/// The centroid of three points. The circle is found in coordinates reduced to it: its
/// formula squares the coordinates, and squares of national-grid or larger coordinates
/// would leave none of the figure's own digits.
P centroid(P a, P b, P c) { return {a.y / 3 + b.y / 3 + c.y / 3, a.x / 3 + b.x / 3 + c.x / 3}; }

P minus(P a, P g) { return {a.y - g.y, a.x - g.x}; }

/// The circle through a, b and c, in coordinates reduced to g: its centre (reduced) and
/// radius; false when the three lie on a line (no circle).
bool reducedCircle(P a, P b, P c, P g, P& centre, double& r) {
    a = minus(a, g), b = minus(b, g), c = minus(c, g);
    const double d = 2 * (a.y * (b.x - c.x) + b.y * (c.x - a.x) + c.y * (a.x - b.x));
    if (d == 0)
        return false;
    const double a2 = a.y * a.y + a.x * a.x, b2 = b.y * b.y + b.x * b.x, c2 = c.y * c.y + c.x * c.x;
    centre = {(a2 * (b.x - c.x) + b2 * (c.x - a.x) + c2 * (a.x - b.x)) / d,
              (a2 * (c.y - b.y) + b2 * (a.y - c.y) + c2 * (b.y - a.y)) / d};
    r = length(centre, a);
    return r > 0 && std::isfinite(r);
}

/// The circle through a, b and c; false when the three lie on a line (no circle).
bool circle(P a, P b, P c, P& centre, double& r) {
    const P g = centroid(a, b, c);
    if (!reducedCircle(a, b, c, g, centre, r))
        return false;
    centre = {centre.y + g.y, centre.x + g.x};
    return true;
}

/// The relative distance |d − r| / r of p from the circle through a, b and c, or a
/// negative value when the three lie on a line (no circle).
double circleDistance(P a, P b, P c, P p) {
    const P g = centroid(a, b, c);
    P centre{};
    double r = 0;
    if (!reducedCircle(a, b, c, g, centre, r))
        return -1;
    return std::fabs(length(centre, minus(p, g)) - r) / r;
}

Finding circleFinding(const char* id, const char* description, const char* point, double rho) {
    Finding f;
    f.id = id;
    f.description = description;
    f.value = rho;
    f.limits = i18n::translate("diagnostics", "slabý útvar pod ") + number(kMinCircleDistance, 2) +
               i18n::translate("diagnostics", " polomeru");
    f.weak = rho < kMinCircleDistance;
    if (f.weak)
        f.warning = std::string(i18n::translate("diagnostics", "Slabý útvar: bod ")) + point +
                    i18n::translate("diagnostics", " leží blízko kružnice cez ostatné tri body (") +
                    number(rho, 3) + i18n::translate("diagnostics", " polomeru, hranica ") +
                    number(kMinCircleDistance, 2) +
                    i18n::translate("diagnostics", "); výsledok je neistý.");
    return f;
}

} // namespace

std::vector<BackValue> backComputation(const TaskState& s) {
    const tasks::Task& task = tasks::task(s.task);
    const auto point = [&s](int k) {
        return P{observation::pointY(s, k), observation::pointX(s, k)};
    };
    const std::vector<observation::Observation>& observations = task.network.observations;
    std::vector<BackValue> values;
    for (const tasks::Measured& m : task.measured) {
        const auto o = std::find_if(
            observations.begin(), observations.end(),
            [&m](const observation::Observation& x) { return x.value == m.value.member; });
        BackValue v;
        v.measured = &m;
        v.typed = s.*m.value.member;
        if (o == observations.end()) {
            values.push_back(v);
            continue;
        }
        const P at = point(o->at), to = point(o->to);
        const P from = o->kind == observation::Kind::Distance ? at : point(o->from);
        // A polar point (a distance and a direction from one station to the same point)
        // whose distance is typed negative lies the other way: the distance is computed
        // back negative, and the angle or the bearing half a turn less.
        bool distance = false, direction = false, negative = false;
        for (const observation::Observation& d : observations) {
            if (d.at != o->at || d.to != o->to)
                continue;
            if (d.kind == observation::Kind::Distance) {
                distance = true;
                negative = s.*d.value < 0;
            } else {
                direction = true;
            }
        }
        const bool reversed = distance && direction && negative;
        switch (o->kind) {
        case observation::Kind::Distance:
            v.available = true;
            v.computed = reversed ? -length(at, to) : length(at, to);
            break;
        case observation::Kind::Bearing:
            v.available = !same(at, to);
            v.computed = reversed ? std::fmod(bearing(at, to) + 200.0, 400.0) : bearing(at, to);
            break;
        case observation::Kind::Angle:
            v.available = !same(at, from) && !same(at, to);
            v.computed =
                reversed ? std::fmod(angle(at, from, to) + 200.0, 400.0) : angle(at, from, to);
            break;
        }
        if (m.quantity == tasks::Quantity::Angle) {
            v.difference = reducedDifference(v.typed - v.computed);
            // A bearing and the opposite one (σ ± 200) give the same ray.
            if (o->kind == observation::Kind::Bearing && std::fabs(v.difference) > 100)
                v.difference = reducedDifference(v.difference + (v.difference > 0 ? -200 : 200));
        } else {
            v.difference = v.typed - v.computed;
        }
        values.push_back(v);
    }
    return values;
}

bool Report::weakFigure() const {
    for (const Finding& f : findings)
        if (f.weak && !f.inherent)
            return true;
    return false;
}

bool Report::weak() const {
    for (const Finding& f : findings)
        if (f.weak)
            return true;
    return false;
}

std::string Report::warnings() const {
    std::string text;
    for (const Finding& f : findings)
        if (f.weak)
            text += (text.empty() ? "" : " ") + f.warning;
    return text;
}

Report assess(const TaskState& s) {
    Report report;
    if (s.task >= 1 && s.task <= tasks::kTaskCount)
        if (const tasks::FigureFindings findings = tasks::task(s.task).figureFindings)
            findings(s, report);
    return report;
}

void intersectionFindings(const TaskState& s, Report& report) {
    const P p1{s.Y1, s.X1}, p2{s.Y2, s.X2}, p4{s.Y4, s.X4};
    if (same(p4, p1) || same(p4, p2))
        return;
    double gamma = angle(p4, p1, p2);
    if (gamma > 200)
        gamma = 400 - gamma;
    Finding f;
    f.id = "intersectionAngle";
    f.description = i18n::translate("diagnostics", "uhol pretnutia zámer v novom bode");
    f.value = gamma;
    f.unit = "gon";
    f.limits = i18n::translate("diagnostics", "dobrý útvar medzi ") +
               number(kMinIntersectionAngle, 0) + i18n::translate("diagnostics", " a ") +
               number(kMaxIntersectionAngle, 0) + i18n::translate("diagnostics", " gon");
    f.weak = gamma < kMinIntersectionAngle || gamma > kMaxIntersectionAngle;
    if (f.weak)
        f.warning = i18n::translate("diagnostics",
                                    "Slabý útvar: zámery sa v novom bode pretínajú pod uhlom ") +
                    number(gamma, 1) + i18n::translate("diagnostics", " gon (mimo ") +
                    number(kMinIntersectionAngle, 0) + "–" + number(kMaxIntersectionAngle, 0) +
                    i18n::translate("diagnostics", " gon); výsledok je neistý.");
    report.findings.push_back(f);
}

void resectionFindings(const TaskState& s, Report& report) {
    const P p1{s.Y1, s.X1}, p2{s.Y2, s.X2}, p3{s.Y3, s.X3}, p4{s.Y4, s.X4};
    double off = std::fmod(std::fabs(s.obs3), 200.0);
    off = std::fmin(off, 200.0 - off);
    Finding line;
    line.id = "lineAngle";
    line.description = i18n::translate(
        "diagnostics", "odchýlka uhla ω1 od 0 alebo 200 gon (bod 4 na priamke 1–2)");
    line.value = off;
    line.unit = "gon";
    line.limits = i18n::translate("diagnostics", "slabý útvar pod ") + number(kLineAngle, 3) +
                  i18n::translate("diagnostics", " gon");
    line.weak = off > 0 && off < kLineAngle; // exactly on the line it is solved apart
    if (line.weak)
        line.warning = i18n::translate(
            "diagnostics", "Slabý útvar: uhol ω1 je takmer 0 alebo 200 gon, bod 4 leží takmer na "
                           "priamke 1–2 a sínusová veta stráca platné číslice.");
    report.findings.push_back(line);
    const double rho = circleDistance(p1, p2, p3, p4);
    if (rho >= 0)
        report.findings.push_back(circleFinding(
            "dangerCircle",
            i18n::translate(
                "diagnostics",
                "vzdialenosť bodu 4 od nebezpečnej kružnice cez body 1, 2, 3 (podiel polomeru)"),
            "4", rho));
}

void hansenFindings(const TaskState& s, Report& report) {
    const P p1{s.Y1, s.X1}, p2{s.Y2, s.X2}, p4{s.Y4, s.X4}, p5{s.Y5, s.X5};
    // Every intersection that fixes the new points counts. Seen from a new point under
    // a small angle, the base 1–2 fixes it poorly: its mean error grows about as the
    // inverse square of that angle. The line 4–5 carries the measured angles: a ray to
    // a given point nearly along it (α or β near 0 or 200 gon) turns the figure on that
    // point, and the rays from 4 and 5 to a given point meeting at a small angle leave
    // the shape of the figure loose. Each is judged like an intersection.
    const auto judged = [](double a) { return a > 200 ? 400 - a : a; };
    const auto goodRange = [] {
        return i18n::translate("diagnostics", "dobrý útvar medzi ") +
               number(kMinIntersectionAngle, 0) + i18n::translate("diagnostics", " a ") +
               number(kMaxIntersectionAngle, 0) + i18n::translate("diagnostics", " gon");
    };
    const auto outside = [] {
        return i18n::translate("diagnostics", " gon (mimo ") + number(kMinIntersectionAngle, 0) +
               "–" + number(kMaxIntersectionAngle, 0) +
               i18n::translate("diagnostics", " gon); výsledok je neistý.");
    };
    const auto add = [&](Finding f, const std::string& warning) {
        f.unit = "gon";
        f.limits = goodRange();
        f.weak = f.value < kMinIntersectionAngle || f.value > kMaxIntersectionAngle;
        if (f.weak)
            f.warning = warning + number(f.value, 1) + outside();
        report.findings.push_back(f);
    };
    for (const auto& [point, name] : {std::pair{p4, "4"}, std::pair{p5, "5"}}) {
        if (same(point, p1) || same(point, p2))
            continue;
        Finding f;
        f.id = std::string("baseAngle") + name;
        f.description = std::string(i18n::translate(
                            "diagnostics", "uhol, pod ktorým vidieť základňu 1–2 z bodu ")) +
                        name;
        f.value = judged(angle(point, p1, p2));
        add(f, std::string(i18n::translate("diagnostics", "Slabý útvar: z bodu ")) + name +
                   i18n::translate("diagnostics", " vidieť základňu 1–2 pod uhlom "));
    }
    if (!same(p4, p5)) {
        // At each new point, the ray to the other new point and the ray to a given one.
        const struct {
            P at, other, given;
            const char *atName, *otherName, *givenName;
        } rays[] = {{p4, p5, p1, "4", "5", "1"},
                    {p4, p5, p2, "4", "5", "2"},
                    {p5, p4, p1, "5", "4", "1"},
                    {p5, p4, p2, "5", "4", "2"}};
        for (const auto& r : rays) {
            if (same(r.at, r.given))
                continue;
            Finding f;
            f.id = std::string("rayAngle") + r.atName + "_" + r.otherName + r.givenName;
            f.description =
                std::string(i18n::translate("diagnostics", "uhol medzi zámerami z bodu ")) +
                r.atName + i18n::translate("diagnostics", " na body ") + r.otherName +
                i18n::translate("diagnostics", " a ") + r.givenName;
            f.value = judged(angle(r.at, r.other, r.given));
            add(f, std::string(i18n::translate("diagnostics", "Slabý útvar: zámery z bodu ")) +
                       r.atName + i18n::translate("diagnostics", " na body ") + r.otherName +
                       i18n::translate("diagnostics", " a ") + r.givenName +
                       i18n::translate("diagnostics", " zvierajú uhol "));
        }
        // At each given point, the rays from both new points.
        for (const auto& [given, name] : {std::pair{p1, "1"}, std::pair{p2, "2"}}) {
            if (same(given, p4) || same(given, p5))
                continue;
            Finding f;
            f.id = std::string("givenAngle") + name;
            f.description = std::string(i18n::translate(
                                "diagnostics", "uhol pretnutia zámer z bodov 4 a 5 v bode ")) +
                            name;
            f.value = judged(angle(given, p4, p5));
            add(f, std::string(i18n::translate("diagnostics",
                                               "Slabý útvar: zámery z bodov 4 a 5 sa v bode ")) +
                       name + i18n::translate("diagnostics", " pretínajú pod uhlom "));
        }
    }
}

SwapHint swappedCoordinates(const TaskState& s, const std::vector<std::string>& names) {
    if (s.task < 1 || s.task > tasks::kTaskCount)
        return {};
    const int count = tasks::task(s.task).givenPointCount;
    const P given[] = {{s.Y1, s.X1}, {s.Y2, s.X2}, {s.Y3, s.X3}};
    const auto nearest = [&](P p, int skip) {
        double d = INFINITY;
        for (int j = 0; j < count; ++j)
            if (j != skip)
                d = std::fmin(d, length(p, given[j]));
        return d;
    };
    SwapHint hint;
    for (int i = 0; i < count; ++i) {
        const P p = given[i];
        bool othersInOrder = count > 1;
        for (int j = 0; j < count; ++j)
            if (j != i && !(given[j].y < given[j].x))
                othersInOrder = false;
        const double apart = nearest(p, i);
        if (!(p.y > p.x) || !othersInOrder || !(apart > kSwapDistance) || !std::isfinite(apart) ||
            !(nearest({p.x, p.y}, i) < apart / 10))
            continue;
        const std::size_t k = static_cast<std::size_t>(i);
        const std::string name =
            k < names.size() && !names[k].empty() ? names[k] : std::to_string(i + 1);
        hint.point = i + 1;
        hint.brief = i18n::translate("diagnostics", "Bod ") + name +
                     i18n::translate("diagnostics", ": Y a X asi zamenené?");
        hint.text = i18n::translate("diagnostics", "Bod ") + name +
                    i18n::translate(
                        "diagnostics",
                        " má Y väčšie ako X, kým ostatné dané body majú Y menšie ako X, a leží od "
                        "nich ďalej ako ") +
                    number(kSwapDistance / 1000, 0) +
                    i18n::translate(
                        "diagnostics",
                        " km; so zamenenými Y a X by ležal pri nich. V S-JTSK je Y vždy menšie ako "
                        "X: skontrolujte poradie súradníc. Výpočet použil hodnoty, ako sú zadané.");
        break;
    }
    return hint;
}

bool circleThrough(double Ya, double Xa, double Yb, double Xb, double Yc, double Xc,
                   Circle& result) {
    P centre{};
    double r = 0;
    if (!circle({Ya, Xa}, {Yb, Xb}, {Yc, Xc}, centre, r))
        return false;
    result = {centre.y, centre.x, r};
    return true;
}

void traverseFindings(const TaskState& s, Report& report) {
    const auto limit = [&](const char* id, const char* what, const char* whatObject, double value,
                           double bound, const char* unit, int decimals) {
        if (std::isnan(value) || std::isnan(bound))
            return;
        Finding f;
        f.id = id;
        f.description = what;
        f.value = value;
        f.unit = unit;
        const std::string pattern = decimals == 4 ? "0.0000" : "0.000";
        f.limits = i18n::translate("diagnostics", "|odchýlka| ≤ ") +
                   numtext::FormatFloat(pattern, bound) + " " + unit;
        f.weak = std::fabs(value) > bound;
        if (f.weak)
            f.warning = std::string(i18n::translate("diagnostics", "Ťah prekračuje medznú ")) +
                        whatObject + ": " + numtext::FormatFloat(pattern, value) + " " + unit +
                        i18n::translate("diagnostics", " pri medzi ") +
                        numtext::FormatFloat(pattern, bound) + " " + unit + ".";
        report.findings.push_back(f);
    };
    limit("angularMisclosure", i18n::translate("diagnostics", "uhlová odchýlka"),
          i18n::translate("diagnostics", "uhlovú odchýlku"), s.val1, s.val3, "gon", 4);
    limit("linearMisclosure", i18n::translate("diagnostics", "polohová odchýlka"),
          i18n::translate("diagnostics", "polohovú odchýlku"), s.val2, s.val4, "m", 3);
    if (std::isnan(s.val1) && std::isnan(s.val2)) {
        Finding f;
        f.id = "noCheck";
        f.description = i18n::translate("diagnostics", "kontrola voľného ťahu");
        f.value = 0;
        f.limits = i18n::translate("diagnostics", "voľný ťah nemá kontrolu");
        f.weak = true;
        f.warning = i18n::translate(
            "diagnostics", "Voľný ťah nemá žiadnu kontrolu: chybu v uhle ani v dĺžke neodhalí.");
        f.inherent = true;
        report.findings.push_back(f);
    }
}

} // namespace diagnostics
