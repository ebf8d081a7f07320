// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/traverseform.h"
#include "core/translate.h"

#include <cmath>

#include "core/numtext.h"

namespace protocol {

namespace {

// Turns an already computed traverse into the sections of a protocol: the given points, the
// station form, the misclosures with their checks, the verdict and, if there is any, the accuracy
// of the new points. traverseForm fills each section locally and then pushes a copy, so a block
// has to be added before its section is pushed. Measured and computed values become text through
// fixed, which cuts a number pattern to length: 3 decimals take 5 characters, "0.000". The input
// must hold at least one station and the result at least one line, since front(), back() and
// size() - 1 are used without a test.
std::string fixed(double value, int decimals) {
    static const std::string kZeros = "0.0000000000";
    return numtext::FormatFloat(kZeros.substr(0, static_cast<std::size_t>(decimals + 2)), value);
}
std::string gon(double v) { return fixed(v, 4); }
std::string metres(double v) { return fixed(v, 3); }

Block paragraph(const std::string& text) { return {Block::Kind::Paragraph, text, {}}; }
Block warning(const std::string& text) { return {Block::Kind::Warning, text, {}}; }

} // namespace

// The two flags matter only for a connected traverse; the other kinds ignore them. When both are
// set there, the start wins, because it is tested first.
std::string traverseKindText(traverse::Kind kind, bool orientedAtStart, bool orientedAtEnd) {
    switch (kind) {
    case traverse::Kind::BothOriented:
        return i18n::translate("traverseform", "pripojený a obojstranne orientovaný");
    case traverse::Kind::Connected:
        return orientedAtStart
                   ? i18n::translate("traverseform", "pripojený, orientovaný na začiatku")
               : orientedAtEnd ? i18n::translate("traverseform", "pripojený, orientovaný na konci")
                               : i18n::translate("traverseform", "pripojený, neorientovaný");
    case traverse::Kind::Closed:
        return i18n::translate("traverseform", "uzavretý");
    case traverse::Kind::Open:
        return i18n::translate("traverseform", "voľný (otvorený)");
    }
    // Reached only by a value that matches none of the four cases, each of which returns. The
    // caller then prints an empty name.
    return "";
}

// Takes the given points from `in` and the computed values from `r`. The one figure added up here
// is the sum of the angle corrections, kept apart from the result so that it can be checked
// against the misclosure. Returns four sections, or five when `accuracy` has points.
std::vector<Section> traverseForm(const traverse::Input& in, const traverse::Result& r,
                                  const traverse::Verdict& verdict,
                                  const traverse::Tolerance& tolerance,
                                  const std::vector<traverse::PointAccuracy>& accuracy) {
    using traverse::Kind;
    std::vector<Section> sections;
    // Both flags are read once and reused for the name of the kind, the rows of the orientation
    // points and the labels of the bearings, so these cannot disagree within one form.
    const bool atStart = traverse::orientedAtStart(in);
    const bool atEnd = traverse::orientedAtEnd(in);

    Section given{i18n::translate("traverseform", "Polygónový ťah"), {}};
    // There is one line per station, so a traverse of 5 lines has 5 - 1 = 4 sides. size() is
    // unsigned: with no lines the subtraction would wrap to a huge count.
    given.blocks.push_back(paragraph(
        i18n::translate("traverseform", "Druh: ") + traverseKindText(r.kind, atStart, atEnd) +
        i18n::translate("traverseform", "; uhly ") +
        (r.side == traverse::AngleSide::Left ? i18n::translate("traverseform", "ľavostranné")
                                             : i18n::translate("traverseform", "pravostranné")) +
        ", " + std::to_string(r.lines.size() - 1) + i18n::translate("traverseform", " strán.")));
    // A table is its headings, its rows and one flag per column; here the flag is true for the
    // columns that hold numbers. A new column needs an entry in the headings, in the flags and in
    // each row.
    Table points{{"bod", i18n::translate("traverseform", "úloha"), "Y [m]", "X [m]"},
                 {},
                 {false, false, true, true}};
    points.rows.push_back({in.stations.front().name, i18n::translate("traverseform", "začiatok"),
                           metres(in.start.Y), metres(in.start.X)});
    // The test of the optional guards the dereferences below, and atStart keeps out a point that
    // is present but does not orient the traverse.
    if (in.startOrientation && atStart)
        points.rows.push_back({in.startOrientation->name,
                               i18n::translate("traverseform", "orientácia na začiatku"),
                               metres(in.startOrientation->Y), metres(in.startOrientation->X)});
    // The end point gets a row only for the kinds that run between two given points. A closed
    // traverse comes back to its start, which is already listed.
    if (in.end && (r.kind == Kind::BothOriented || r.kind == Kind::Connected))
        points.rows.push_back(
            {in.stations.back().name, "koniec", metres(in.end->Y), metres(in.end->X)});
    if (in.endOrientation && atEnd)
        points.rows.push_back({in.endOrientation->name,
                               i18n::translate("traverseform", "orientácia na konci"),
                               metres(in.endOrientation->Y), metres(in.endOrientation->X)});
    given.blocks.push_back(
        {Block::Kind::Table, i18n::translate("traverseform", "Dané body"), points});
    if (r.kind == Kind::Open)
        given.blocks.push_back(warning(i18n::translate(
            "traverseform", "Voľný ťah nemá žiadnu kontrolu: chyba v uhle alebo v dĺžke "
                            "sa neprejaví v žiadnej odchýlke.")));
    sections.push_back(given);

    // The form: one line per station.
    Section form{i18n::translate("traverseform", "Výpočtový zápisník polygónového ťahu"), {}};
    // Thirteen columns. Each row below has to fill them all: 1 for the name, 3 for the angle, 7
    // for the side and 2 for the coordinates.
    Table t{{"č. b.", i18n::translate("traverseform", "ω [gon]"),
             i18n::translate("traverseform", "vω [gon]"),
             i18n::translate("traverseform", "ω' [gon]"),
             i18n::translate("traverseform", "σ [gon]"), "s [m]",
             i18n::translate("traverseform", "s tam − späť [m]"), "ΔY [m]",
             i18n::translate("traverseform", "vY [m]"), "ΔX [m]",
             i18n::translate("traverseform", "vX [m]"), "Y [m]", "X [m]"},
            {},
            {false, true, true, true, true, true, true, true, true, true, true, true, true}};
    // Added up from the same corrections that the rows print, then used in the Σ row and again in
    // the check against the misclosure.
    double sumCorrections = 0;
    for (const traverse::Line& l : r.lines) {
        std::vector<std::string> row{l.name};
        if (l.hasAngle) {
            row.push_back(gon(l.angle));
            // Without an angular check there is no correction to speak of, so the cell stays blank
            // instead of showing 0.0000.
            row.push_back(r.hasAngularCheck ? gon(l.angleCorrection) : "");
            row.push_back(gon(l.adjustedAngle));
            sumCorrections += l.angleCorrection;
        } else {
            // Three blanks hold the places of the angle, its correction and the adjusted angle;
            // without them the bearing would slide into the column of the angle.
            row.insert(row.end(), {"", "", ""});
        }
        if (l.hasSide) {
            row.push_back(gon(l.bearing));
            row.push_back(metres(l.length));
            // The difference exists only where the side was also measured back; a blank keeps that
            // apart from a true difference of 0.000.
            row.push_back(l.hasBackLength ? metres(l.lengthDifference) : "");
            row.insert(row.end(), {metres(l.dY), metres(l.vY), metres(l.dX), metres(l.vX)});
        } else {
            // A station with no side after it still needs seven blanks, or its coordinates would
            // land under the bearing and the length.
            row.insert(row.end(), {"", "", "", "", "", "", ""});
        }
        row.push_back(metres(l.Y));
        row.push_back(metres(l.X));
        t.rows.push_back(row);
    }
    // The Σ row has the same thirteen cells. Bearings, adjusted angles, length differences and
    // coordinates have no sum here and stay blank.
    t.rows.push_back({"Σ", gon(r.angleSum), r.hasAngularCheck ? gon(sumCorrections) : "", "", "",
                      metres(r.lengthSum), "", metres(r.sumDY), metres(r.sumVY), metres(r.sumDX),
                      metres(r.sumVX), "", ""});
    form.blocks.push_back({Block::Kind::Table, "", t});
    sections.push_back(form);

    // The misclosures and the checks.
    Section m{i18n::translate("traverseform", "Odchýlky a kontroly"), {}};
    Table o{{i18n::translate("traverseform", "veličina"), "hodnota",
             i18n::translate("traverseform", "poznámka")},
            {},
            {false, true, false}};
    // startBearing is printed under one of two labels: with an orientation at the start it is the
    // bearing to that point, otherwise the preliminary bearing of the first side.
    if (atStart)
        o.rows.push_back({i18n::translate("traverseform", "σ na začiatku (na orientačný bod)"),
                          gon(r.startBearing) + i18n::translate("traverseform", " gon"), ""});
    else
        o.rows.push_back({i18n::translate("traverseform", "σ' prvej strany (predbežný)"),
                          gon(r.startBearing) + i18n::translate("traverseform", " gon"), ""});
    if (atEnd)
        o.rows.push_back({i18n::translate("traverseform", "σ na konci (na orientačný bod)"),
                          gon(r.endBearing) + i18n::translate("traverseform", " gon"), ""});
    if (r.hasAngularCheck) {
        o.rows.push_back({i18n::translate("traverseform", "uhlová odchýlka Oω"),
                          gon(r.angularMisclosure) + i18n::translate("traverseform", " gon"),
                          i18n::translate("traverseform", "rozdelená rovným dielom na ") +
                              std::to_string(r.angleCount) +
                              i18n::translate("traverseform", " uhlov")});
        // Absolute values are compared, so the check holds whether the corrections carry the sign
        // of the misclosure or the opposite one: a sum of -0.0060 agrees with 0.0060. The 1e-9 gon
        // only absorbs rounding of the doubles and lies far below the four decimals shown.
        o.rows.push_back(
            {"Σ vω", gon(sumCorrections) + i18n::translate("traverseform", " gon"),
             std::fabs(std::fabs(sumCorrections) - std::fabs(r.angularMisclosure)) < 1e-9
                 ? i18n::translate("traverseform", "= Oω, súhlasí")
                 : "≠ Oω"});
    }
    if (r.kind == Kind::Connected) {
        o.rows.push_back({i18n::translate("traverseform", "pootočenie ε"),
                          gon(r.rotation) + i18n::translate("traverseform", " gon"),
                          i18n::translate("traverseform", "σAB − σAB'")});
        // Eight decimals, because the scale lies close to 1: 1.00001234 would read 1.000 with the
        // three decimals of a length.
        o.rows.push_back({i18n::translate("traverseform", "zmena mierky q"), fixed(r.scale, 8),
                          i18n::translate("traverseform", "sAB / sAB'")});
    }
    if (r.hasLinearCheck) {
        o.rows.push_back(
            {i18n::translate("traverseform", "odchýlka OY"), metres(r.misclosureY) + " m", ""});
        o.rows.push_back(
            {i18n::translate("traverseform", "odchýlka OX"), metres(r.misclosureX) + " m", ""});
        // Without an orientation at either end only the distance between the two end points can be
        // compared, so the label changes while the value still comes from linearMisclosure.
        const bool lengthOnly = r.kind == Kind::Connected && !atStart && !atEnd;
        o.rows.push_back(
            {lengthOnly ? i18n::translate("traverseform", "dĺžková odchýlka Os = sAB − sAB'")
                        : i18n::translate("traverseform", "polohová odchýlka Os = √(OY² + OX²)"),
             metres(r.linearMisclosure) + " m", ""});
        // Unlike the angles, the signs count here: a sum of 0.012 m agrees with a misclosure of
        // 0.012 m but not with -0.012 m. Both axes must agree to half a micrometre.
        const bool sums =
            std::fabs(r.sumVY - r.misclosureY) < 5e-7 && std::fabs(r.sumVX - r.misclosureX) < 5e-7;
        o.rows.push_back({i18n::translate("traverseform", "Σ vY, Σ vX"),
                          metres(r.sumVY) + "; " + metres(r.sumVX) + " m",
                          sums ? i18n::translate("traverseform", "= OY, OX, súhlasí")
                               : i18n::translate("traverseform", "≠ OY, OX")});
        const traverse::Line& last = r.lines.back();
        // Half a millimetre is half of the last decimal printed, so points that agree here differ
        // by at most one unit in the last place of the form.
        const bool reproduced =
            std::fabs(r.closingY - last.Y) < 5e-4 && std::fabs(r.closingX - last.X) < 5e-4;
        o.rows.push_back({i18n::translate("traverseform", "koncový bod z výpočtu"),
                          metres(r.closingY) + "; " + metres(r.closingX) + " m",
                          reproduced
                              ? i18n::translate("traverseform", "= dané súradnice ") + last.name +
                                    i18n::translate("traverseform", ", súhlasí")
                              : i18n::translate("traverseform", "≠ dané súradnice ") + last.name});
    }
    m.blocks.push_back({Block::Kind::Table, "", o});
    sections.push_back(m);

    // The verdict.
    Section v{i18n::translate("traverseform", "Posúdenie odchýlok"), {}};
    // With neither misclosure there is nothing to hold against a limit, so a warning takes the
    // place of both the explanation and the table.
    if (!verdict.hasAngular && !verdict.hasLinear) {
        v.blocks.push_back(warning(
            i18n::translate("traverseform", "Ťah nemá odchýlky, ktoré by sa dali posúdiť.")));
    } else {
        v.blocks.push_back(paragraph(
            i18n::translate("traverseform", "Medzná odchýlka je ") +
            fixed(tolerance.coefficient, 1) +
            i18n::translate(
                "traverseform",
                "-násobok strednej chyby odchýlky, ktorú dávajú stredné chyby meraní (uhol ") +
            gon(tolerance.angleMeanError) + i18n::translate("traverseform", " gon, dĺžka ") +
            metres(tolerance.lengthMeanError) +
            i18n::translate("traverseform", " m, ak riadok nemá vlastnú).")));
        Table j{{i18n::translate("traverseform", "odchýlka"), "hodnota",
                 i18n::translate("traverseform", "stredná chyba"),
                 i18n::translate("traverseform", "medzná"),
                 i18n::translate("traverseform", "posúdenie")},
                {},
                {false, true, true, true, false}};
        if (verdict.hasAngular)
            j.rows.push_back({i18n::translate("traverseform", "uhlová Oω [gon]"),
                              gon(r.angularMisclosure), gon(verdict.sigmaAngular),
                              gon(verdict.angularLimit),
                              verdict.angularWithin ? "vyhovuje" : "nevyhovuje"});
        if (verdict.hasLinear)
            j.rows.push_back({i18n::translate("traverseform", "polohová Os [m]"),
                              metres(r.linearMisclosure), metres(verdict.sigmaLinear),
                              metres(verdict.linearLimit),
                              verdict.linearWithin ? "vyhovuje" : "nevyhovuje"});
        v.blocks.push_back({Block::Kind::Table, "", j});
        // Both flags are read even when the traverse lacks one of the checks. The verdict must
        // therefore leave the flag of a missing check true, or the warning appears without a row
        // that explains it.
        if (!verdict.angularWithin || !verdict.linearWithin)
            v.blocks.push_back(warning(i18n::translate(
                "traverseform", "Ťah prekračuje medznú odchýlku; je vypočítaný, ale meranie treba "
                                "preveriť.")));
    }
    sections.push_back(v);

    // No accuracy means no section at all, rather than a heading over an empty table.
    if (!accuracy.empty()) {
        Section a{i18n::translate("traverseform", "Presnosť nových bodov"), {}};
        a.blocks.push_back(paragraph(i18n::translate(
            "traverseform", "Vyrovnanie metódou najmenších štvorcov na meraných uhloch a "
                            "dĺžkach ťahu, stredné chyby a priori; dané body pevné alebo so "
                            "svojou mXY.")));
        Table q{{"č. b.", i18n::translate("traverseform", "mXY [m]"), "A [m]", "B [m]",
                 i18n::translate("traverseform", "ROT [gon]")},
                {},
                {false, true, true, true, true}};
        // Mean errors and half-axes get four decimals, one more than the coordinates, since they
        // are often only a few millimetres.
        for (const traverse::PointAccuracy& p : accuracy)
            q.rows.push_back({p.name, fixed(p.mXY, 4), fixed(p.a, 4), fixed(p.b, 4), gon(p.rot)});
        a.blocks.push_back({Block::Kind::Table, "", q});
        sections.push_back(a);
    }
    return sections;
}

} // namespace protocol
