// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/marks.h"
#include "core/translate.h"

#include <charconv>
#include <cmath>
#include <map>

namespace marks {

namespace {

// Wrong and unreadable entries are slips of the student's own and earn nothing. An empty row is
// not a slip and is counted apart, so the sum of slips says nothing about values left out.
bool slip(check::Status s) { return s == check::Status::Wrong || s == check::Status::Unreadable; }
// Both statuses earn full points in earned() and share one counter in the summaries, so the two
// always have to be treated alike here.
bool consequence(check::Status s) {
    return s == check::Status::Consequence || s == check::Status::Follows;
}

} // namespace

// The loop gives each kind one point first, so the override for the new points has to come after
// it. With these points, ten intermediate values and one new point's Y and X are worth 10·1 + 2·2
// = 14.
Points defaultPoints() {
    Points p;
    for (const Kind k : kKinds)
        p[k] = 1;
    p[Kind::NewPoint] = 2;
    return p;
}

// parsePoints() compares typed keys with these strings, so they have to stay distinct, and
// changing one makes texts that use the old key fail.
std::string kindKey(Kind kind) {
    switch (kind) {
    case Kind::Angle:
        return "uhol";
    case Kind::Length:
        return "dlzka";
    case Kind::Coordinate:
        return "suradnica";
    case Kind::Number:
        return "cislo";
    case Kind::Accuracy:
        return "presnost";
    case Kind::AccuracyAngle:
        return "uhol_elipsy";
    case Kind::NewPoint:
        return "novy_bod";
    case Kind::Area:
        return "vymera";
    }
    return {};
}

std::string kindName(Kind kind) {
    switch (kind) {
    case Kind::Angle:
        return i18n::translate("marks", "uhly a smerníky");
    case Kind::Length:
        return i18n::translate("marks", "dĺžky");
    case Kind::Coordinate:
        return i18n::translate("marks", "rozdiely súradníc a iné súradnice výpočtu");
    case Kind::Number:
        return i18n::translate("marks", "bezrozmerné veličiny");
    case Kind::Accuracy:
        return i18n::translate("marks", "prvky presnosti (rozptyly, mXY, polosi elipsy)");
    case Kind::AccuracyAngle:
        return i18n::translate("marks", "uhly elipsy (2θ, ROT)");
    case Kind::NewPoint:
        return i18n::translate("marks", "súradnice nových bodov");
    case Kind::Area:
        return i18n::translate("marks", "výmery");
    }
    return {};
}

// Works on a copy and assigns it to points only at the end, so a text with an error in its last
// item changes nothing. Kinds that the text does not name keep the points they came with, and a
// kind named twice takes the later value.
bool parsePoints(const std::string& text, Points& points, std::string& error) {
    Points p = points;
    std::size_t from = 0;
    // The last item has no comma, so its end is set to the text's size and from then passes the
    // size, which ends the loop. An empty text gives one empty item, which is skipped, and the
    // call succeeds.
    while (from <= text.size()) {
        std::size_t to = text.find(',', from);
        if (to == std::string::npos)
            to = text.size();
        const std::string item = text.substr(from, to - from);
        from = to + 1;
        if (item.empty())
            continue;
        // An item without "=" is taken whole as the key. "uhol" alone therefore finds its kind but
        // has an empty value and gets the number error, while "uhol=0,5" is split at the comma and
        // fails on the item "5" as an unknown kind.
        const std::size_t eq = item.find('=');
        const std::string key = item.substr(0, eq);
        bool found = false;
        for (const Kind k : kKinds) {
            if (kindKey(k) != key)
                continue;
            found = true;
            const std::string value = eq == std::string::npos ? "" : item.substr(eq + 1);
            // Not strtod: that one reads the C locale's separator, which a program's
            // locale may have made a comma.
            double v = NAN;
            const char* end = value.data() + value.size();
            const std::from_chars_result read = std::from_chars(value.data(), end, v);
            // The read has to end exactly at the end of the value, which rejects "2x". from_chars
            // also accepts "nan" and "inf", so the finite test is needed besides the range: a NaN
            // would pass both comparisons.
            if (value.empty() || read.ec != std::errc() || read.ptr != end || !std::isfinite(v) ||
                v < 0 || v > 100) {
                error = "„" + item +
                        i18n::translate(
                            "marks", "“: body majú byť číslo od 0 do 100 (s desatinnou bodkou).");
                return false;
            }
            p[k] = v;
        }
        if (!found) {
            std::string keys;
            for (const Kind k : kKinds)
                keys += (keys.empty() ? "" : ", ") + kindKey(k);
            error =
                "„" + item + i18n::translate("marks", "“ nie je DRUH=BODY (druhy: ") + keys + ").";
            return false;
        }
    }
    points = p;
    return true;
}

// The asked coordinates are picked out before the switch, which would otherwise count them as
// ordinary coordinates with fewer default points.
Kind kindOf(const check::Row& row) {
    if (row.asked && row.category == check::Category::Coordinate)
        return Kind::NewPoint;
    switch (row.category) {
    case check::Category::Angle:
        return Kind::Angle;
    case check::Category::Length:
        return Kind::Length;
    case check::Category::Coordinate:
        return Kind::Coordinate;
    case check::Category::Number:
        return Kind::Number;
    case check::Category::Accuracy:
        return Kind::Accuracy;
    case check::Category::AccuracyAngle:
        return Kind::AccuracyAngle;
    case check::Category::Area:
        return Kind::Area;
    }
    return Kind::Number;
}

double worth(const check::Row& row, const Points& points) { return points[kindOf(row)]; }

// An unreadable, wrong or empty row gives 0 here but still adds its worth to the maximum in
// ofStudent(), so leaving a value out lowers the percentage.
double earned(const check::Row& row, const Points& points) {
    return row.status == check::Status::Right || consequence(row.status) ? worth(row, points) : 0;
}

double StudentMarks::percent() const { return maximum > 0 ? 100 * points / maximum : 0; }

StudentMarks ofStudent(const check::Result& result, const Points& points) {
    StudentMarks m;
    m.firstFault = result.firstFault;
    // Points and maximum are summed over the same rows with the same points. Ten right
    // intermediate values and two empty new coordinates give 10 of 14 by default, about 71.4 per
    // cent.
    for (const check::Row& row : result.rows) {
        m.points += earned(row, points);
        m.maximum += worth(row, points);
        m.right += row.status == check::Status::Right ? 1 : 0;
        m.wrong += slip(row.status) ? 1 : 0;
        m.consequences += consequence(row.status) ? 1 : 0;
        m.empty += row.status == check::Status::Empty ? 1 : 0;
    }
    return m;
}

std::vector<QuantityMarks>
ofQuantities(const std::vector<std::pair<int, const check::Result*>>& results) {
    std::vector<QuantityMarks> out;
    // Maps a task and row id to a position in out. The task belongs to the key because the same id
    // may occur in several tasks; the map only finds the entry, while out keeps the order of first
    // appearance.
    std::map<std::pair<int, std::string>, std::size_t> index;
    for (const auto& [task, result] : results) {
        if (!result)
            continue;
        for (std::size_t i = 0; i < result->rows.size(); ++i) {
            const check::Row& row = result->rows[i];
            // out.size() is the position the new entry will get, so the push below has to follow
            // before the next insertion. For a known pair try_emplace leaves the stored position
            // as it is.
            const auto [it, added] = index.try_emplace({task, row.id}, out.size());
            if (added) {
                QuantityMarks q;
                q.task = task;
                q.id = row.id;
                q.symbol = row.symbol;
                q.description = row.description;
                out.push_back(q);
            }
            // The reference is taken after the push, since push_back may move the vector's
            // elements and leave an earlier reference dangling.
            QuantityMarks& q = out[it->second];
            ++q.students;
            q.right += row.status == check::Status::Right ? 1 : 0;
            q.wrong += slip(row.status) ? 1 : 0;
            q.consequences += consequence(row.status) ? 1 : 0;
            q.empty += row.status == check::Status::Empty ? 1 : 0;
            q.firstFaults += row.firstFault ? 1 : 0;
        }
    }
    return out;
}

// The strict comparison keeps the earlier of two equal counts: slips of 0, 3, 5 and 5 give index
// 2. Consequences do not count, so a hard early step is not hidden by the later values it spoils.
int mostMissed(const std::vector<QuantityMarks>& quantities) {
    int best = -1;
    for (std::size_t i = 0; i < quantities.size(); ++i)
        if (quantities[i].wrong > 0 &&
            (best < 0 || quantities[i].wrong > quantities[static_cast<std::size_t>(best)].wrong))
            best = static_cast<int>(i);
    return best;
}

} // namespace marks
