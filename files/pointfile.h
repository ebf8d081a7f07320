// SPDX-License-Identifier: GPL-3.0-or-later
// Text files of points, one point a line: number, Y, X[, Z][, code], in this order of
// the columns (Y before X), separated by spaces (and tabs), by tabs, commas or
// semicolons, with a decimal point or comma, a header line or none.
//
// Reading is one pure function of the file's text and the chosen reading, which the
// import's preview, the tests and the fuzz target call alike: it gives the cells of every
// line as the preview shows them, the points, and every line that cannot be read, with
// its number and the reason. A file with such a line gives no points to import: nothing
// is imported half. Writing gives the same forms back and a CSV file for a spreadsheet.
//
// A cell may be quoted ("…", a quote doubled inside), so that a number or a code with
// the separator in it reads back. The text is UTF-8 (a byte order mark is skipped).
//
// Nothing here knows about Qt.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "tasks/pointlist.h"

namespace pointfile {

/// How a file is read or written.
struct Format {
    /// ' ' for any run of spaces and tabs, or '\t', ',' or ';'.
    char separator = ' ';
    char decimal = '.';  ///< '.' or ','
    bool header = false; ///< the first line that is not empty names the columns
    bool operator==(const Format& o) const {
        return separator == o.separator && decimal == o.decimal && header == o.header;
    }
};

/// A line of the file as read: its number (from 1), its cells, and why it cannot be read
/// (empty for a good line and for the header).
struct Line {
    int number = 0;
    std::vector<std::string> cells;
    bool header = false;
    std::string problem;
};

struct Reading {
    std::vector<Line> lines;              ///< every line that is not empty, in order
    std::vector<pointlist::Point> points; ///< of the good lines, origin Imported
    /// The lines that cannot be read, "riadok 7: …" each; and a file without any point.
    std::vector<std::string> problems;
    /// Whether the points may be imported: at least one, and no line that cannot be read.
    bool ok() const { return problems.empty() && !points.empty(); }
};

/// The longest point number and code read, in bytes.
inline constexpr std::size_t kMaxTextBytes = 100;

/// Reads the text as the format says. Points of two lines with the same number, a line
/// of fewer than three or more than five cells, a coordinate that is not a number with
/// that decimal mark, an empty number, a text that is not UTF-8 or holds a control
/// character are problems; so is a header whose second and third columns name X before Y.
/// Of four cells the fourth is the height Z when it is a number, else the code.
Reading read(const std::string& text, const Format& format);

/// The reading a file most likely has, for the preview to start with: semicolons, else
/// tabs, else commas where every line but the first has three to five cells with them and
/// numbers for Y and X, else spaces; the decimal comma where more coordinates have a comma
/// than a point (with another separator); a header when the first line's Y or X is no
/// number.
Format guess(const std::string& text);

/// The points as text of the format: a header "číslo Y X Z kód" when the format has one;
/// numbers with three decimals; the column Z only when a point has a height, the code
/// only when a point has one; a cell quoted when it would not read back alone.
std::string write(const std::vector<pointlist::Point>& points, const Format& format);

/// The points as CSV for a spreadsheet: a byte order mark, the header "číslo;Y;X;Z;kód",
/// every column, semicolons with the decimal comma (commas with the point), cells that a
/// spreadsheet would run as formulas written as text.
std::string writeCsv(const std::vector<pointlist::Point>& points, char decimal);

} // namespace pointfile
