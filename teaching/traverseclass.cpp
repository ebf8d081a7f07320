// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/traverseclass.h"
#include "core/translate.h"

#include <cmath>

#include "geodesy/angles.h"

namespace traverseclass {

namespace {

// Rounds to the given number of decimals, halves away from zero: 123.456 to 2 decimals is 123.46.
double rounded(double value, int decimals) {
    const double f = std::pow(10.0, decimals);
    return std::round(value * f) / f;
}

// The limits themselves count as inside.
bool inside(const Settings& s, const traverse::Point& p) {
    return p.Y >= s.Y.min && p.Y <= s.Y.max && p.X >= s.X.min && p.X <= s.X.max;
}

// The point at bearing sigma (gon) and distance d from another. It is rounded here, before any
// angle or length is computed, so the measurements agree with the two-decimal coordinates that are
// handed out.
traverse::Point at(const traverse::Point& from, double sigma, double d, std::string name) {
    traverse::Point p{std::move(name), 0, 0, 0};
    polarPoint(from.Y, from.X, sigma, d, p.Y, p.X);
    p.Y = rounded(p.Y, 2);
    p.X = rounded(p.X, 2);
    return p;
}

/// The clockwise angle at S from A to B.
double angleAt(const traverse::Point& S, const traverse::Point& A, const traverse::Point& B) {
    // With A at bearing 350 and B at 50 the difference is -300, which a full turn makes 100.
    return gonInTurn(bearing(S.Y, S.X, B.Y, B.X) - bearing(S.Y, S.X, A.Y, A.X));
}

} // namespace

// Draws a whole traverse, computes its measurements, solves it and keeps it only if all checks
// pass; otherwise everything is drawn afresh. Nothing is mended in place, so a returned traverse
// has passed each check as a whole.
Drawn draw(rng::Generator& random, const Settings& s) {
    using traverse::Kind;
    if (s.sides < 2 || s.sides > 30)
        throw classwork::SettingsError(
            i18n::translate("traverseclass", "Ťah má mať 2 až 30 strán."));
    // Written as a negation so that a minimum that is not a number is refused too.
    if (!(s.lengths.min > 0) || s.lengths.max < s.lengths.min)
        throw classwork::SettingsError(
            i18n::translate("traverseclass", "Rozsah dĺžok strán ťahu nie je platný."));
    const int n = s.sides;
    const bool closed = s.kind == Kind::Closed;
    // Only a connected traverse may lack the orientation at its start.
    const bool atStart = s.kind != Kind::Connected || s.orientedAtStart;
    const bool atEnd =
        s.kind == Kind::BothOriented || (s.kind == Kind::Connected && s.orientedAtEnd);
    for (int draws = 1; draws <= classwork::kMaxDraws; ++draws) {
        std::vector<traverse::Point> truth;
        truth.push_back({"5001", rounded(random.uniform(s.Y.min, s.Y.max), 2),
                         rounded(random.uniform(s.X.min, s.X.max), 2), 0});
        const double heading = random.uniform(0, 400);
        if (closed) {
            // Round a circle whose chords have the middle length.
            const double chord = (s.lengths.min + s.lengths.max) / 2;
            // A chord spanning 1/n of the circle is 2r·sin(π/n) long. For six sides of 200 m the
            // sine is 0.5 and the radius 200 m.
            const double radius = chord / (2 * std::sin(geodesy::kPi / n));
            const traverse::Point centre = at(truth[0], heading, radius, "");
            // The centre lies at the heading from the first station, so seen from the centre that
            // station lies the opposite way, 200 gon on.
            const double start = gonInTurn(heading + 200);
            for (int k = 1; k < n; ++k) {
                // At most 15 % of the step between vertices, so two neighbours cannot change
                // places: with six sides the step is 66.7 gon and the shift at most 10.
                const double off = random.uniform(-0.15, 0.15) * 400.0 / n;
                truth.push_back(at(centre, start + 400.0 * k / n + off,
                                   radius * random.uniform(0.9, 1.1), std::to_string(5001 + k)));
            }
            // The loop closes on an exact copy of the first station, name included, so truth has n
            // + 1 points here as well.
            truth.push_back(truth[0]);
        } else {
            // The turn is taken from the common heading and not from the previous side, so the
            // turns do not add up and the line cannot curl back on itself.
            for (int k = 1; k <= n; ++k)
                truth.push_back(at(truth.back(), heading + random.uniform(-60, 60),
                                   random.uniform(s.lengths.min, s.lengths.max),
                                   std::to_string(5001 + k)));
        }
        const traverse::Point P =
            at(truth[0], random.uniform(0, 400), random.uniform(300, 1000), "9001");
        const traverse::Point K = at(truth[static_cast<std::size_t>(n)], random.uniform(0, 400),
                                     random.uniform(300, 1000), "9002");
        bool fits = inside(s, P) && (!atEnd || inside(s, K));
        for (int k = 0; k <= n && fits; ++k) {
            fits = inside(s, truth[static_cast<std::size_t>(k)]);
            if (k > 0) {
                const double d = distance(truth[static_cast<std::size_t>(k - 1)].Y,
                                          truth[static_cast<std::size_t>(k - 1)].X,
                                          truth[static_cast<std::size_t>(k)].Y,
                                          truth[static_cast<std::size_t>(k)].X);
                // A loop's sides come from the shifted vertices and not from the range of lengths,
                // so they get some leeway: for 100 to 300 m, anything from 80 to 360 m passes.
                fits = fits && d >= s.lengths.min * 0.8 && d <= s.lengths.max * 1.2;
            }
        }
        if (!fits)
            continue;

        traverse::Input in;
        in.kind = s.kind;
        in.side = s.side;
        in.start = truth[0];
        // Only these kinds have a given end point; for the others the input's end is left unset.
        if (s.kind == Kind::BothOriented || s.kind == Kind::Connected)
            in.end = truth.back();
        if (atStart)
            in.startOrientation = P;
        if (atEnd)
            in.endOrientation = K;
        for (int k = 0; k <= n; ++k) {
            const traverse::Point& S = truth[static_cast<std::size_t>(k)];
            traverse::Station st;
            st.name = S.name;
            // The neighbours between which the angle is measured. At the ends the orientation
            // points stand in, and a loop's last station looks ahead to the second one, which
            // gives the loop's own angle at its start. Null means there is nothing to sight, so no
            // angle.
            const traverse::Point* behind = k > 0     ? &truth[static_cast<std::size_t>(k - 1)]
                                            : atStart ? &P
                                                      : nullptr;
            const traverse::Point* ahead = k < n    ? &truth[static_cast<std::size_t>(k + 1)]
                                           : closed ? &truth[1]
                                           : atEnd  ? &K
                                                    : nullptr;
            const bool measured = behind && ahead && !(s.kind == Kind::Open && k == n);
            if (measured) {
                // The right angle is the left one with its arms exchanged: looking back at 250 and
                // ahead at 80, the left angle is 230 and the right 170.
                double w = s.side == traverse::AngleSide::Left ? angleAt(S, *behind, *ahead)
                                                               : angleAt(S, *ahead, *behind);
                if (s.perturb)
                    w += random.normal() * s.angleError;
                // The error may push the angle past either end of the turn, so it is brought back
                // before rounding. Rounding comes last, to leave only the decimals of a field
                // book.
                st.angle = rounded(gonInTurn(w), s.angleDecimals);
            }
            // The last station has no side after it, so it gets no length.
            if (k < n) {
                const traverse::Point& T = truth[static_cast<std::size_t>(k + 1)];
                double d = distance(S.Y, S.X, T.Y, T.X);
                if (s.perturb)
                    d += random.normal() * s.lengthError;
                st.length = rounded(d, s.lengthDecimals);
            }
            in.stations.push_back(st);
        }
        try {
            const traverse::Result r = traverse::solve(in);
            // The limits come from the same mean errors that scale the disturbance, so larger
            // errors are judged against their own size.
            const traverse::Verdict v =
                traverse::judge(in, r, {s.coefficient, s.angleError, s.lengthError});
            if (!v.angularWithin || !v.linearWithin)
                continue;
        } catch (const fpu::PlatformError&) {
            // A traverse that cannot be solved is dropped like one beyond its limits, and the next
            // one is drawn. Other kinds of exception go on to the caller.
            continue;
        }
        return {in, truth, draws};
    }
    // Reached only when kMaxDraws traverses in a row were turned down.
    throw classwork::SettingsError(i18n::translate(
        "traverseclass", "Nepodarilo sa vylosovať ťah, ktorý by sa zmestil do rozsahu "
                         "súradníc a splnil medzné odchýlky."));
}

} // namespace traverseclass
