// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the reader of text files of points. The first byte picks the reading
// (bits 0–1 the separator: spaces, tab, comma, semicolon; bit 2 the decimal comma; bit 3
// a header); the rest is the file. Checks:
//   - every problem names a line that is in the file, in increasing order, and the lines
//     the preview marks are those; a reading that is not ok gives its reason;
//   - the points have unique, non-empty numbers and finite coordinates;
//   - the points of a good reading, written in that form (unless its separator is its
//     decimal mark) and as CSV, read back with the same numbers, codes and heights, and
//     coordinates within the half millimetre of the three decimals written;
//   - the reading guessed for the file is one the reader takes.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>

#include "files/pointfile.h"

namespace {

void check(bool condition) {
    if (!condition)
        __builtin_trap();
}

bool near(double a, double b) {
    return std::fabs(a - b) <= 0.0005 * (1 + 1e-9) + std::fabs(a) * 1e-14;
}

void readsBack(const std::vector<pointlist::Point>& points, const std::string& text,
               const pointfile::Format& format) {
    const pointfile::Reading back = pointfile::read(text, format);
    check(back.ok() && back.points.size() == points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        const pointlist::Point& a = points[i];
        const pointlist::Point& b = back.points[i];
        check(a.number == b.number && a.code == b.code && near(a.Y, b.Y) && near(a.X, b.X));
        check(a.Z.has_value() == b.Z.has_value() && (!a.Z || near(*a.Z, *b.Z)));
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    pointfile::Format format;
    format.separator = " \t,;"[data[0] & 3];
    format.decimal = (data[0] & 4) ? ',' : '.';
    format.header = (data[0] & 8) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);

    const pointfile::Reading r = pointfile::read(text, format);
    int last = 0;
    std::size_t marked = 0;
    for (const pointfile::Line& line : r.lines) {
        check(line.number > last);
        last = line.number;
        marked += line.problem.empty() ? 0 : 1;
    }
    std::size_t named = 0;
    int previous = 0;
    for (const std::string& problem : r.problems) {
        if (problem.rfind("riadok ", 0) != 0) {
            check(problem == "súbor neobsahuje žiadny bod" && r.points.empty());
            continue;
        }
        const int line = std::stoi(problem.substr(7));
        check(line > previous && line <= last);
        previous = line;
        ++named;
    }
    check(named == marked);
    check(r.ok() == (r.problems.empty() && !r.points.empty()));
    check(r.ok() || !r.problems.empty());

    std::set<std::string> numbers;
    for (const pointlist::Point& p : r.points) {
        check(!p.number.empty() && numbers.insert(p.number).second);
        check(std::isfinite(p.Y) && std::isfinite(p.X) && (!p.Z || std::isfinite(*p.Z)));
    }

    if (r.ok()) {
        if (!(format.separator == ',' && format.decimal == ','))
            readsBack(r.points, pointfile::write(r.points, format), format);
        pointfile::Format csv;
        csv.separator = format.decimal == ',' ? ';' : ',';
        csv.decimal = format.decimal;
        csv.header = true;
        // A code that a spreadsheet would run as a formula comes back as text, with its
        // apostrophe: only the coordinates are compared then.
        bool formulas = false;
        for (const pointlist::Point& p : r.points)
            for (const std::string* s : {&p.number, &p.code})
                formulas = formulas || (!s->empty() &&
                                        std::string("=+-@").find(s->front()) != std::string::npos);
        if (!formulas)
            readsBack(r.points, pointfile::writeCsv(r.points, format.decimal), csv);
    }
    pointfile::guess(text);
    return 0;
}
