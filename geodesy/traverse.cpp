// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/traverse.h"
#include "core/translate.h"

#include <cmath>
#include <set>

#include "geodesy/angles.h"

namespace traverse {

namespace {

/// The angle measured at station i enters the computation.
bool measuresAngle(const Input& in, int i) {
    const int n = static_cast<int>(in.stations.size()) - 1;
    // Closed answers true for station 0 too: its angle ties the loop to the orientation point. In
    // an open traverse the last station has no side ahead, so nothing is measured there.
    switch (in.kind) {
    case Kind::BothOriented:
    case Kind::Closed:
        return true;
    case Kind::Connected:
        return (i > 0 && i < n) || (i == 0 && orientedAtStart(in)) || (i == n && orientedAtEnd(in));
    case Kind::Open:
        return i < n;
    }
    return false;
}

// The comparison is exact: it catches the same point given twice, between which no bearing is
// defined, while points a millimetre apart count as different.
bool coincide(const Point& a, const Point& b) { return a.Y == b.Y && a.X == b.X; }

// Refuses input at the first failed check. solve() relies on it when it dereferences angles,
// lengths and points without testing them again, so a relaxed check here needs a matching test
// there.
void validate(const Input& in) {
    const int rows = static_cast<int>(in.stations.size());
    if (rows < 3)
        throw Error(
            i18n::translate("traverse", "Polygónový ťah potrebuje aspoň dve strany (tri body)."),
            rows, Column::Station);
    const int n = rows - 1;
    std::set<std::string> seen;
    for (int i = 0; i < rows; ++i) {
        const Station& s = in.stations[static_cast<std::size_t>(i)];
        if (s.name.empty())
            throw Error(i18n::translate("traverse", "V riadku ") + std::to_string(i + 1) +
                            i18n::translate("traverse", " chýba číslo bodu."),
                        i, Column::Station);
        // The last row of a loop repeats the first number on purpose, so it is compared with the
        // first row and kept out of the duplicate test.
        const bool closing = in.kind == Kind::Closed && i == n;
        if (closing) {
            if (s.name != in.stations.front().name)
                throw Error(
                    i18n::translate(
                        "traverse",
                        "Uzavretý ťah sa musí vrátiť na svoj začiatok: posledný bod má byť ") +
                        in.stations.front().name + i18n::translate("traverse", ", nie ") + s.name +
                        ".",
                    i, Column::Station);
        } else if (!seen.insert(s.name).second) {
            // The message counts rows from 1 for the reader, while the row carried by the Error
            // counts from 0.
            throw Error(i18n::translate("traverse", "Bod ") + s.name +
                            i18n::translate("traverse", " je v ťahu dvakrát (riadok ") +
                            std::to_string(i + 1) + ").",
                        i, Column::Station);
        }
        if (measuresAngle(in, i) && !s.angle)
            throw Error(i18n::translate("traverse", "Chýba uhol na bode ") + s.name + ".", i,
                        Column::Angle);
        // The last station starts no side, so its lengths are not looked at.
        if (i < n) {
            if (!s.length)
                throw Error(i18n::translate("traverse", "Chýba dĺžka strany z bodu ") + s.name +
                                ".",
                            i, Column::Length);
            // Written as a negation so that a NaN, for which every comparison is false, is refused
            // as well.
            if (!(*s.length > 0))
                throw Error(i18n::translate("traverse", "Dĺžka strany z bodu ") + s.name +
                                i18n::translate("traverse", " musí byť väčšia ako nula."),
                            i, Column::Length);
            if (s.backLength && !(*s.backLength > 0))
                throw Error(i18n::translate("traverse", "Dĺžka späť na bod ") + s.name +
                                i18n::translate("traverse", " musí byť väčšia ako nula."),
                            i, Column::BackLength);
        }
    }
    // Only these two kinds end on a given point; the other two ignore an end if one is filled in.
    const bool needsEnd = in.kind == Kind::BothOriented || in.kind == Kind::Connected;
    if (needsEnd && !in.end)
        throw Error(
            i18n::translate("traverse", "Pripojený ťah potrebuje súradnice koncového bodu ") +
                in.stations.back().name + ".",
            n, Column::Given);
    // With equal ends the closing line would have no length and no bearing to turn the traverse
    // onto.
    if (needsEnd && coincide(in.start, *in.end))
        throw Error(
            i18n::translate(
                "traverse",
                "Začiatok a koniec pripojeného ťahu sú totožné; ťah, ktorý sa vracia na svoj "
                "začiatok, je uzavretý."),
            n, Column::Given);
    // A connected traverse may lack this orientation, since it is computed from a provisional
    // bearing; the other kinds take their first bearing from it.
    if (in.kind != Kind::Connected && !in.startOrientation)
        throw Error(i18n::translate("traverse", "Ťah potrebuje orientačný bod na začiatku (") +
                        in.stations.front().name + ").",
                    0, Column::Given);
    if (in.kind == Kind::BothOriented && !in.endOrientation)
        throw Error(
            i18n::translate("traverse",
                            "Obojstranne orientovaný ťah potrebuje orientačný bod na konci (") +
                in.stations.back().name + ").",
            n, Column::Given);
    // The bearing from the station to its orientation point is undefined when the two coincide.
    if (in.startOrientation && coincide(*in.startOrientation, in.start))
        throw Error(i18n::translate("traverse", "Orientačný bod ") + in.startOrientation->name +
                        i18n::translate("traverse", " je totožný so začiatkom ťahu."),
                    0, Column::Given);
    if (in.endOrientation && in.end && coincide(*in.endOrientation, *in.end))
        throw Error(i18n::translate("traverse", "Orientačný bod ") + in.endOrientation->name +
                        i18n::translate("traverse", " je totožný s koncom ťahu."),
                    n, Column::Given);
    // As a connected traverse, solve() would take its bearings from the start alone and leave the
    // end orientation unused, so the angular check would be lost.
    if (in.kind == Kind::Connected && in.startOrientation && in.endOrientation)
        throw Error(
            i18n::translate(
                "traverse",
                "Ťah orientovaný na oboch koncoch je obojstranne orientovaný; zvoľte ten druh."),
            n, Column::Given);
}

double sideLength(const Station& s) {
    // Forward 100.02 and back 99.98 give 100.00; without a back length the forward one stands
    // alone.
    return s.backLength ? (*s.length + *s.backLength) / 2 : *s.length;
}

/// The bearing ahead from the bearing behind and the angle at the station.
double ahead(double behind, double angle, AngleSide side) {
    // With 350 behind and an angle of 100, a left angle gives 450, which is 50 within the turn; a
    // right angle gives 250.
    return gonInTurn(side == AngleSide::Left ? behind + angle : behind - angle);
}

} // namespace

bool orientedAtStart(const Input& in) {
    // For the other kinds the answer comes from the kind alone, because validate() refuses them
    // without a start orientation.
    return in.kind != Kind::Connected ? true : in.startOrientation.has_value();
}

bool orientedAtEnd(const Input& in) {
    // A closed traverse answers false although it returns to its oriented start: its angles are
    // checked against its own first side, not against an end orientation.
    return in.kind == Kind::BothOriented ||
           (in.kind == Kind::Connected && in.endOrientation.has_value());
}

// Validates, then works in a fixed order: angles, bearings, coordinate differences, misclosures,
// corrections, coordinates. Each stage reads what the one before left in the lines, so the stages
// cannot be swapped.
Result solve(const Input& in) {
    validate(in);
    const int n = static_cast<int>(in.stations.size()) - 1;
    // Raising a left angle raises the bearing ahead, raising a right one lowers it; the sign turns
    // a bearing misclosure into an angle correction.
    const double sign = in.side == AngleSide::Left ? 1.0 : -1.0;

    Result r;
    r.kind = in.kind;
    r.side = in.side;
    r.lines.resize(static_cast<std::size_t>(n + 1));
    for (int i = 0; i <= n; ++i) {
        const Station& s = in.stations[static_cast<std::size_t>(i)];
        Line& l = r.lines[static_cast<std::size_t>(i)];
        l.name = s.name;
        l.hasAngle = measuresAngle(in, i);
        l.angle = l.hasAngle ? *s.angle : 0;
        l.hasSide = i < n;
        if (l.hasSide) {
            l.length = sideLength(s);
            l.hasBackLength = s.backLength.has_value();
            l.lengthDifference = s.backLength ? *s.length - *s.backLength : 0;
            r.lengthSum += l.length;
        }
    }
    r.lines.front().given = true;
    // Marks the last station as given, which later makes it keep its given coordinates. An open
    // traverse stays unmarked even when an end is filled in.
    if (in.end)
        r.lines.back().given = in.kind == Kind::BothOriented || in.kind == Kind::Connected;
    if (in.kind == Kind::Closed)
        r.lines.back().given = true;

    // The angles: the angular misclosure and its equal parts.
    const bool oriented = orientedAtStart(in);
    // This is the bearing from the start to its orientation point, not that of the first side. A
    // connected traverse without a start orientation gets 0 here and does not use it.
    const double startBearing =
        in.startOrientation && oriented
            ? bearing(in.start.Y, in.start.X, in.startOrientation->Y, in.startOrientation->X)
            : 0.0;
    r.startBearing = startBearing;
    // In a loop the angle at station 0 turns the first side and the computed closing bearing
    // alike, so it cancels from the misclosure and takes no share of it.
    const int firstShared = in.kind == Kind::Closed ? 1 : 0;
    for (int i = firstShared; i <= n; ++i)
        if (r.lines[static_cast<std::size_t>(i)].hasAngle) {
            r.angleSum += r.lines[static_cast<std::size_t>(i)].angle;
            ++r.angleCount;
        }

    // Carries the bearings along the sides from the adjusted angles. With throughStart,
    // firstBehind is the bearing to the point behind station 0 and the angle there is applied;
    // without it, firstBehind is itself the bearing of the first side. For example, 100 behind and
    // a left angle of 150 give a first side of 250.
    auto sideBearings = [&](double firstBehind, bool throughStart) {
        std::vector<double> sigma(static_cast<std::size_t>(n));
        double behind = firstBehind;
        for (int i = 0; i < n; ++i) {
            const Line& l = r.lines[static_cast<std::size_t>(i)];
            const double a = l.adjustedAngle;
            sigma[static_cast<std::size_t>(i)] =
                i == 0 && !throughStart ? firstBehind : ahead(behind, a, in.side);
            // Seen from the next station, the side just computed points back, half a turn away:
            // 250 becomes 50, and a left angle of 200 there leads straight on at 250.
            behind = gonInTurn(sigma[static_cast<std::size_t>(i)] + 200.0);
        }
        return sigma;
    };
    // sideBearings() reads the adjusted angles, so they must hold the measured ones before the
    // first pass. Open and connected traverses keep them like this.
    for (Line& l : r.lines)
        l.adjustedAngle = l.angle;

    std::vector<double> sigma;
    if (in.kind == Kind::BothOriented || in.kind == Kind::Closed) {
        // The first pass uses measured angles and serves only to find the misclosure; its bearings
        // are replaced below.
        sigma = sideBearings(startBearing, true);
        double computedEnd = 0, givenEnd = 0;
        const double backAtEnd = gonInTurn(sigma.back() + 200.0);
        if (in.kind == Kind::BothOriented) {
            // The angle at the last station leads from the side behind to the end's orientation
            // point, whose given bearing it should reproduce.
            computedEnd = ahead(backAtEnd, r.lines.back().angle, in.side);
            givenEnd = bearing(in.end->Y, in.end->X, in.endOrientation->Y, in.endOrientation->X);
            r.endBearing = givenEnd;
        } else {
            computedEnd = ahead(backAtEnd, r.lines.back().angle, in.side);
            // In a loop the last angle leads back to the first side, so the computed bearing is
            // compared with the one the loop began with.
            givenEnd = sigma.front();
            r.endBearing = givenEnd;
        }
        r.hasAngularCheck = true;
        // The reduction matters near the zero direction: given 0.0010 and computed 399.9990 differ
        // by −399.9980, which reduces to a misclosure of 0.0020.
        r.angularMisclosure = reducedGon(givenEnd - computedEnd);
        // A misclosure of 0.0060 over six angles gives 0.0010 on each left angle and −0.0010 on
        // each right one. Validation ensures at least two sides, so the count is not zero.
        const double v = sign * r.angularMisclosure / r.angleCount;
        // Starting at firstShared leaves the connecting angle of a loop with its measured value
        // and a zero correction.
        for (int i = firstShared; i <= n; ++i) {
            Line& l = r.lines[static_cast<std::size_t>(i)];
            l.angleCorrection = v;
            l.adjustedAngle = l.angle + v;
        }
        // The coordinate differences must come from the corrected angles, so the bearings are
        // carried through once more.
        sigma = sideBearings(startBearing, true);
    } else if (in.kind == Kind::Open) {
        sigma = sideBearings(startBearing, true);
    } else { // Connected: the provisional bearing
        if (oriented) {
            sigma = sideBearings(startBearing, true);
        } else {
            // With no orientation at the start, the first side is laid along bearing 0; the shape
            // is right and only its direction is arbitrary.
            sigma = sideBearings(0.0, false);
            if (orientedAtEnd(in)) {
                const double computedEnd =
                    ahead(gonInTurn(sigma.back() + 200.0), r.lines.back().angle, in.side);
                const double givenEnd =
                    bearing(in.end->Y, in.end->X, in.endOrientation->Y, in.endOrientation->X);
                r.endBearing = givenEnd;
                // Turning the first side turns every later bearing by the same amount, so the
                // difference at the end is the first bearing needed. Provisional 120 against given
                // 150 means starting at 30; the reverse gives −30, that is 370.
                sigma = sideBearings(gonInTurn(reducedGon(givenEnd - computedEnd)), false);
            }
        }
        r.startBearing = oriented ? startBearing : sigma.front();
    }

    // The coordinate differences and the coordinate misclosures.
    for (int i = 0; i < n; ++i) {
        Line& l = r.lines[static_cast<std::size_t>(i)];
        l.bearing = sigma[static_cast<std::size_t>(i)];
        // Starting from the origin makes the resulting point the coordinate difference of the side
        // itself.
        polarPoint(0.0, 0.0, l.bearing, l.length, l.dY, l.dX);
        r.sumDY += l.dY;
        r.sumDX += l.dX;
    }
    // A loop's target is its own start, so its misclosures are the negated sums of the
    // differences.
    const Point target = in.kind == Kind::Closed ? in.start : in.end ? *in.end : in.start;
    if (in.kind != Kind::Open) {
        r.hasLinearCheck = true;
        // Given less computed, so adding the corrections to the differences closes the traverse.
        r.misclosureY = (target.Y - in.start.Y) - r.sumDY;
        r.misclosureX = (target.X - in.start.X) - r.sumDX;
        r.linearMisclosure = std::hypot(r.misclosureY, r.misclosureX);
    }

    if (in.kind == Kind::BothOriented || in.kind == Kind::Closed) {
        for (int i = 0; i < n; ++i) {
            Line& l = r.lines[static_cast<std::size_t>(i)];
            // With a misclosure of 0.030 m, a side of 100 m in a total of 300 m takes 0.010 m. The
            // shares add up to the misclosure, apart from rounding.
            l.vY = r.misclosureY * l.length / r.lengthSum;
            l.vX = r.misclosureX * l.length / r.lengthSum;
        }
    } else if (in.kind == Kind::Connected) {
        const double givenLength = distance(in.start.Y, in.start.X, in.end->Y, in.end->X);
        const double provisionalLength = std::hypot(r.sumDY, r.sumDX);
        // A provisional end on the start has no direction to rotate from and would make the scale
        // a division by zero.
        if (!(provisionalLength > 0))
            throw Error(
                i18n::translate(
                    "traverse",
                    "Vypočítaný koniec ťahu padne na jeho začiatok; uzáver nemožno otočiť."),
                n, Column::Given);
        // Both lines start at the given start, so the difference of their bearings is the turn
        // that lays the computed closing line on the given one.
        r.rotation = reducedGon(bearing(in.start.Y, in.start.X, in.end->Y, in.end->X) -
                                bearing(0.0, 0.0, r.sumDY, r.sumDX));
        r.scale = givenLength / provisionalLength;
        // Without any orientation the coordinate misclosures depend on the arbitrary first
        // bearing, so the signed length difference replaces the value computed above.
        if (!oriented && !orientedAtEnd(in))
            r.linearMisclosure = givenLength - provisionalLength;
        const double c = std::cos(r.rotation * geodesy::kGonToRad);
        const double s = std::sin(r.rotation * geodesy::kGonToRad);
        for (int i = 0; i < n; ++i) {
            Line& l = r.lines[static_cast<std::size_t>(i)];
            // Bearings turn from X toward Y, which sets the signs here. A side with dX = 10 and dY
            // = 0, turned by 100 gon at scale 1, becomes dX = 0 and dY = 10, so vX is −10 and vY
            // is 10.
            l.vY = r.scale * (l.dY * c + l.dX * s) - l.dY;
            l.vX = r.scale * (l.dX * c - l.dY * s) - l.dX;
        }
    }

    // The adjusted coordinates, carried along; the last is the check.
    double Y = in.start.Y, X = in.start.X;
    // A station takes the running position before its own side is added, so station 0 gets the
    // start exactly. For an open traverse the corrections are zero and the plain differences add
    // up.
    for (int i = 0; i <= n; ++i) {
        Line& l = r.lines[static_cast<std::size_t>(i)];
        l.Y = Y;
        l.X = X;
        if (i < n) {
            r.sumVY += l.vY;
            r.sumVX += l.vX;
            Y += l.dY + l.vY;
            X += l.dX + l.vX;
        }
    }
    // Saved before a given end is put back, so that the carried position can still be compared
    // with the given one.
    r.closingY = r.lines.back().Y;
    r.closingX = r.lines.back().X;
    if (r.lines.back().given) { // a given end keeps its coordinates
        r.lines.back().Y = target.Y;
        r.lines.back().X = target.X;
    }
    return r;
}

namespace {

/// The misclosures the verdict judges: the linear one (coordinate or length) and, for
/// the derivatives, its coordinate parts.
struct Misclosure {
    double Y = 0, X = 0, s = 0;
};

// Runs the whole solution again for one displaced set of observations, including its validation
// and its errors.
Misclosure misclosureOf(const Input& in) {
    const Result r = solve(in);
    return {r.misclosureY, r.misclosureX, r.linearMisclosure};
}

} // namespace

// The input must be the one the result came from, as both are indexed by the same stations. Where
// a check does not exist, its within flag stays true, so the has flag must be read first.
Verdict judge(const Input& in, const Result& result, const Tolerance& tolerance) {
    Verdict v;
    const int n = static_cast<int>(in.stations.size()) - 1;
    auto angleError = [&](int i) {
        const Station& s = in.stations[static_cast<std::size_t>(i)];
        return s.angleMeanError ? *s.angleMeanError : tolerance.angleMeanError;
    };
    auto lengthError = [&](int i) {
        const Station& s = in.stations[static_cast<std::size_t>(i)];
        return s.lengthMeanError ? *s.lengthMeanError : tolerance.lengthMeanError;
    };
    if (result.hasAngularCheck) {
        double sum = 0;
        // Leaves out the connecting angle of a loop, as solve() does when it shares the
        // misclosure; it has no influence on it.
        const int first = in.kind == Kind::Closed ? 1 : 0;
        for (int i = first; i <= n; ++i)
            if (result.lines[static_cast<std::size_t>(i)].hasAngle)
                sum += angleError(i) * angleError(i);
        v.hasAngular = true;
        v.sigmaAngular = std::sqrt(sum);
        // Four angles of 0.0020 gon each give a standard deviation of 0.0040, and a coefficient of
        // 2 a limit of 0.0080.
        v.angularLimit = tolerance.coefficient * v.sigmaAngular;
        v.angularWithin = std::fabs(result.angularMisclosure) <= v.angularLimit;
    }
    if (result.hasLinearCheck) {
        // Mirrors the condition under which solve() reports the length difference as the linear
        // misclosure; the two must stay in step.
        const bool lengthOnly =
            in.kind == Kind::Connected && !orientedAtStart(in) && !orientedAtEnd(in);
        // Central differences: the misclosures are smooth in the observations, and a step
        // of 10⁻⁴ leaves a truncation far below a micrometre at any length of side.
        const double h = 1e-4;
        double varY = 0, varX = 0, covYX = 0, varS = 0;
        // Multiplies each derivative by the observation's mean error and sums the squares, which
        // treats the observations as independent.
        auto add = [&](const Misclosure& plus, const Misclosure& minus, double m) {
            const double dY = (plus.Y - minus.Y) / (2 * h) * m;
            const double dX = (plus.X - minus.X) / (2 * h) * m;
            const double dS = (plus.s - minus.s) / (2 * h) * m;
            varY += dY * dY;
            varX += dX * dX;
            covYX += dY * dX;
            varS += dS * dS;
        };
        // One observation at a time is displaced in this copy and put back before the next, so
        // each pair of solutions differs in a single quantity. This costs two solutions per angle
        // and per side.
        Input work = in;
        for (int i = 0; i <= n; ++i) {
            Station& s = work.stations[static_cast<std::size_t>(i)];
            const Station& original = in.stations[static_cast<std::size_t>(i)];
            // Unlike the angular sum, this includes a loop's angle at station 0, since that angle
            // enters every bearing.
            if (result.lines[static_cast<std::size_t>(i)].hasAngle) {
                s.angle = *original.angle + h;
                const Misclosure plus = misclosureOf(work);
                s.angle = *original.angle - h;
                const Misclosure minus = misclosureOf(work);
                s.angle = original.angle;
                add(plus, minus, angleError(i));
            }
            if (i < n) {
                // The mean error belongs to the mean length, so both measurements move together;
                // shifting the forward one alone would move the mean by only half the step.
                auto shift = [&](double d) {
                    s.length = *original.length + d;
                    if (original.backLength)
                        s.backLength = *original.backLength + d;
                };
                shift(h);
                const Misclosure plus = misclosureOf(work);
                shift(-h);
                const Misclosure minus = misclosureOf(work);
                shift(0);
                add(plus, minus, lengthError(i));
            }
        }
        (void)covYX;
        v.hasLinear = true;
        // Standard deviations of 0.012 m in Y and 0.016 m in X combine to 0.020 m.
        v.sigmaLinear = lengthOnly ? std::sqrt(varS) : std::sqrt(varY + varX);
        v.linearLimit = tolerance.coefficient * v.sigmaLinear;
        // The absolute value is needed because the length difference of a traverse without
        // orientation can be negative.
        v.linearWithin = std::fabs(result.linearMisclosure) <= v.linearLimit;
    }
    return v;
}

} // namespace traverse
