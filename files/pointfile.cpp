// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/pointfile.h"
#include "core/translate.h"

#include <cmath>
#include <map>

#include "core/context.h"
#include "core/numtext.h"

namespace pointfile {

namespace {

// ---- Cells --------------------------------------------------------------------------

bool isSpace(char c) { return c == ' ' || c == '\t'; }

std::string trimmed(const std::string& s) {
    // [b, e) is what remains. For a text of blanks only, b reaches e and the result is empty; the
    // second loop stops at b, so it cannot run past the start.
    std::size_t b = 0, e = s.size();
    while (b < e && isSpace(s[b]))
        ++b;
    while (e > b && isSpace(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

// The length of the UTF-8 sequence that begins at s[i], or 0 when it is not one.
std::size_t utf8Length(const std::string& s, std::size_t i) {
    // Plain char may be signed, and bytes from 0x80 up would then compare as negative numbers.
    const auto b = static_cast<unsigned char>(s[i]);
    if (b < 0x80)
        return 1;
    std::size_t n;
    unsigned min;
    unsigned code;
    // The high bits of the first byte tell the length of the sequence; `min` is the smallest code
    // that needs that length, for the check at the end.
    if ((b & 0xE0) == 0xC0) {
        n = 2;
        min = 0x80;
        code = b & 0x1F;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3;
        min = 0x800;
        code = b & 0x0F;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4;
        min = 0x10000;
        code = b & 0x07;
    } else {
        // A continuation byte without a first byte, or a byte from 0xF8 up.
        return 0;
    }
    // A sequence cut off by the end of the text; without this test the loop would read beyond it.
    if (i + n > s.size())
        return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        // Each further byte adds six bits: "č" is C4 8D, so 0x04 shifted by six gives 0x100, and
        // with 0x0D the code is 0x10D.
        code = (code << 6) | (c & 0x3F);
    }
    // Refuses codes written longer than needed (C0 AF would give 0x2F, below 0x80), codes beyond
    // Unicode's last one and the surrogates, which UTF-8 does not allow.
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return n;
}

// Why a line's text cannot be read as text at all, or empty.
std::string textProblem(const std::string& line) {
    for (std::size_t i = 0; i < line.size();) {
        const std::size_t n = utf8Length(line, i);
        if (n == 0)
            return i18n::translate("pointfile", "nie je text v kódovaní UTF-8");
        const auto b = static_cast<unsigned char>(line[i]);
        // Only a one-byte sequence can be one of these characters. The tab is let through because
        // it may separate the cells.
        if (n == 1 && ((b < 0x20 && b != '\t') || b == 0x7F))
            return i18n::translate("pointfile", "obsahuje riadiaci znak");
        i += n;
    }
    return std::string();
}

// Splits a line into cells; false for an unterminated quote.
bool splitCells(const std::string& line, char separator, std::vector<std::string>& cells) {
    cells.clear();
    std::size_t i = 0;
    const std::size_t n = line.size();
    // With a space as separator, tabs separate too and a run of blanks counts as one separator.
    // With the others each separator counts, so "A;;5" has three cells, the middle one empty.
    const bool spaces = separator == ' ';
    for (;;) {
        if (spaces) {
            // Blanks at the end of the line are used up here and add no cell. An empty cell can
            // therefore be given only as "" in quotes.
            while (i < n && isSpace(line[i]))
                ++i;
            if (i == n)
                return true;
        } else {
            // Skips spaces but not tabs: a tab may be the separator itself, and skipping it would
            // lose an empty cell.
            while (i < n && line[i] == ' ')
                ++i;
        }
        std::string cell;
        if (i < n && line[i] == '"') {
            ++i;
            for (;;) {
                if (i == n)
                    return false;
                if (line[i] == '"') {
                    // Two quotes inside a quoted cell stand for one: "a""b" in quotes reads as
                    // a"b.
                    if (i + 1 < n && line[i + 1] == '"') {
                        cell += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += line[i++];
            }
            // What follows the closing quote up to the separator belongs to the cell, the
            // spaces before the separator aside.
            std::string rest;
            while (i < n && !(spaces ? isSpace(line[i]) : line[i] == separator))
                rest += line[i++];
            // Only the rest after the quote is trimmed; blanks inside the quotes are part of the
            // cell, which is what cellText() relies on.
            cells.push_back(cell + trimmed(rest));
        } else {
            while (i < n && !(spaces ? isSpace(line[i]) : line[i] == separator))
                cell += line[i++];
            cells.push_back(spaces ? cell : trimmed(cell));
        }
        // A line split at blanks ends at the top of the loop, after the blanks are skipped.
        if (spaces)
            continue;
        if (i == n)
            return true;
        // The loop goes round once more even if the separator was the last character, so "A;B;"
        // gives a third, empty cell.
        ++i; // the separator
    }
}

// The lines of a text: "\n", "\r\n" or "\r" end one; a byte order mark at the start is
// no part of the first.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t i = 0;
    // A text shorter than three bytes simply compares unequal.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        i = 3;
    std::string line;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            // Empty lines are kept too, since read() counts a line's number from its place in this
            // list.
            lines.push_back(line);
            line.clear();
            // "\r\n" is one line end; taken as two it would add an empty line and shift the
            // numbers in the messages.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
        } else {
            line += c;
        }
    }
    // The last line may lack a line end. After a final line end nothing is added.
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// ---- Numbers ------------------------------------------------------------------------

enum class NumberRead { Ok, NotANumber, OutOfRange };

NumberRead number(const std::string& cell, char decimal, double& value) {
    // The number reader takes its decimal separator from the current context, so a copy with the
    // file's separator is in force while `scope` lives; the rest of the context stays the same.
    core::Context context = core::currentContext();
    context.decimalSeparator = decimal;
    const core::ScopedContext scope(context);
    try {
        value = numtext::StrToFloat(cell);
    } catch (const fpu::FloatError&) {
        // The two exceptions keep a number that is too large apart from a text that is no number,
        // so that coordinate() can name the right problem.
        return NumberRead::OutOfRange;
    } catch (const fpu::PlatformError&) {
        return NumberRead::NotANumber;
    }
    // An infinity or a NaN that came through without an exception counts as out of range, so no
    // such value reaches a point.
    return std::isfinite(value) ? NumberRead::Ok : NumberRead::OutOfRange;
}

bool isNumber(const std::string& cell, char decimal) {
    double v;
    return number(cell, decimal, v) == NumberRead::Ok;
}

std::string marked(const std::string& s) { return "„" + s + "“"; }

// Reads a coordinate cell; empty, or the problem.
std::string coordinate(const std::string& cell, const char* name, char decimal, double& value) {
    switch (number(cell, decimal, value)) {
    case NumberRead::Ok:
        return std::string();
    case NumberRead::OutOfRange:
        return std::string(name) + " " + marked(cell) +
               i18n::translate("pointfile", " je mimo rozsahu čísel");
    case NumberRead::NotANumber:
        break;
    }
    // Asked only once the cell has been refused as a number, so that an empty one is told as
    // missing.
    if (cell.empty())
        return std::string(name) + i18n::translate("pointfile", " chýba");
    return std::string(name) + " " + marked(cell) +
           i18n::translate("pointfile", " nie je číslo s desatinnou ") +
           (decimal == ',' ? i18n::translate("pointfile", "čiarkou") : "bodkou");
}

std::string upper(std::string s) {
    // Changes only ASCII letters; the bytes of other UTF-8 characters stay as they are.
    for (char& c : s)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return s;
}

// Why a header's columns do not stand for number, Y, X: X named before Y.
std::string headerProblem(const std::vector<std::string>& cells) {
    // Just this one order is refused, in either case of letters: "b;x;y" is a problem, while
    // headings in other words pass, since the columns are read by their place.
    if (cells.size() >= 3 && upper(cells[1]) == "X" && upper(cells[2]) == "Y")
        return i18n::translate("pointfile",
                               "hlavička uvádza X pred Y; stĺpce sa čítajú v poradí číslo, Y, X");
    return std::string();
}

std::string columnsProblem(std::size_t count) {
    // Slovak has three forms of the noun: 1 stĺpec, 2 stĺpce, 6 stĺpcov; 0 takes the last one as
    // well.
    const char* word = count == 1
                           ? i18n::translate("pointfile", "stĺpec")
                           : (count >= 2 && count <= 4 ? i18n::translate("pointfile", "stĺpce")
                                                       : i18n::translate("pointfile", "stĺpcov"));
    return i18n::translate("pointfile", "má ") + std::to_string(count) + " " + word +
           i18n::translate("pointfile", "; čítajú sa číslo bodu, Y, X, prípadne Z a kód");
}

// ---- Writing ------------------------------------------------------------------------

std::string numberText(double value, char decimal) {
    core::Context context = core::currentContext();
    context.decimalSeparator = decimal;
    const core::ScopedContext scope(context);
    // Three decimals are written, so a value read back from the file is the rounded one.
    return numtext::FormatFloat("0.000", value);
}

// A text in quotes, a quote doubled in it.
std::string quoted(const std::string& s, char mark) {
    std::string q(1, mark);
    for (const char c : s) {
        if (c == mark)
            q += mark;
        q += c;
    }
    return q + mark;
}

// A cell quoted when it would not read back alone with this separator.
std::string cellText(const std::string& s, char separator) {
    // A byte order mark at the start of a file would be taken for the file's.
    bool quote = (s.empty() && separator == ' ') || (!s.empty() && s.front() == '"') ||
                 s.compare(0, 3, "\xEF\xBB\xBF") == 0;
    // With a space as separator a tab has to be quoted too, because splitCells() ends a cell at
    // either.
    for (const char c : s)
        if (c == '"' || c == separator || (separator == ' ' && c == '\t'))
            quote = true;
    // splitCells() trims unquoted cells, so blanks at the ends would be lost. With a space as
    // separator the loop above has already asked for quotes.
    if (separator != ' ' && !s.empty() && (isSpace(s.front()) || isSpace(s.back())))
        quote = true;
    return quote ? quoted(s, '"') : s;
}

} // namespace

// Goes through the whole text even after a problem, so one reading tells the problems of all the
// lines, at most one for each. `lines` gets each line that is not blank, `points` only those from
// lines without a problem.
Reading read(const std::string& text, const Format& format) {
    Reading reading;
    const std::vector<std::string> lines = splitLines(text);
    std::map<std::string, int> seen; // point number → its line
    // The header is the first line that is not blank, wherever it stands in the file.
    bool headerPending = format.header;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (trimmed(lines[i]).empty())
            continue;
        Line line;
        // Counted over all the lines, blank ones included, so the number agrees with a text
        // editor.
        line.number = static_cast<int>(i + 1);
        line.problem = textProblem(lines[i]);
        // Cells are split only from valid text; a line with a problem already keeps the first one.
        if (line.problem.empty() && !splitCells(lines[i], format.separator, line.cells))
            line.problem = i18n::translate("pointfile", "úvodzovky nie sú uzavreté");
        if (headerPending) {
            headerPending = false;
            line.header = true;
            if (line.problem.empty())
                line.problem = headerProblem(line.cells);
        } else if (line.problem.empty()) {
            const std::vector<std::string>& c = line.cells;
            pointlist::Point p;
            p.origin = pointlist::Origin::Imported;
            if (c.size() < 3 || c.size() > 5) {
                line.problem = columnsProblem(c.size());
            } else if (c[0].empty()) {
                line.problem = i18n::translate("pointfile", "chýba číslo bodu");
            } else if (c[0].size() > kMaxTextBytes) {
                line.problem = i18n::translate("pointfile", "číslo bodu je dlhšie ako ") +
                               std::to_string(kMaxTextBytes) +
                               i18n::translate("pointfile", " bajtov");
            } else {
                p.number = c[0];
                line.problem = coordinate(c[1], "Y", format.decimal, p.Y);
                // X is read only when Y was good, and so on along the line: the first problem is
                // the one told.
                if (line.problem.empty())
                    line.problem = coordinate(c[2], "X", format.decimal, p.X);
                std::string code;
                if (line.problem.empty() && c.size() >= 4) {
                    // The fourth of four cells may be a height or a code, and its content decides:
                    // "310.5" is taken as Z, "roh" as the code. With five cells the fourth is the
                    // height, and an empty one leaves Z unset.
                    const bool fourthIsHeight = c.size() == 5 || isNumber(c[3], format.decimal);
                    if (fourthIsHeight && !c[3].empty()) {
                        double z = 0;
                        line.problem = coordinate(c[3], "Z", format.decimal, z);
                        p.Z = z;
                    } else if (!fourthIsHeight) {
                        code = c[3];
                    }
                    if (c.size() == 5)
                        code = c[4];
                }
                if (line.problem.empty() && code.size() > kMaxTextBytes)
                    line.problem = i18n::translate("pointfile", "kód je dlhší ako ") +
                                   std::to_string(kMaxTextBytes) +
                                   i18n::translate("pointfile", " bajtov");
                p.code = code;
            }
            if (line.problem.empty()) {
                // emplace() keeps the first entry, so a third line with the same number also names
                // the first one. Lines refused above are not entered and do not reserve their
                // number.
                const auto [it, fresh] = seen.emplace(p.number, line.number);
                if (!fresh)
                    line.problem = i18n::translate("pointfile", "číslo bodu ") + marked(p.number) +
                                   i18n::translate("pointfile", " je už na riadku ") +
                                   std::to_string(it->second);
                else
                    reading.points.push_back(p);
            }
        }
        // line.problem stays without the line's number; only the text in `problems` carries it.
        if (!line.problem.empty())
            reading.problems.push_back(i18n::translate("pointfile", "riadok ") +
                                       std::to_string(line.number) + ": " + line.problem);
        // Moved from, so this has to remain the last use of `line`.
        reading.lines.push_back(std::move(line));
    }
    // A text without points is a problem in itself, told only when no line has given another.
    if (reading.problems.empty() && reading.points.empty())
        reading.problems.push_back(i18n::translate("pointfile", "súbor neobsahuje žiadny bod"));
    return reading;
}

// Works in three steps, each building on the one before: the separator from the cells it gives,
// the decimal mark from the coordinates split with that separator, and the header from whether the
// first line then has numbers for Y and X.
Format guess(const std::string& text) {
    std::vector<std::string> sample;
    for (const std::string& line : splitLines(text)) {
        if (!trimmed(line).empty())
            sample.push_back(line);
        // Twenty lines that are not blank are enough of a sample, however long the file is.
        if (sample.size() == 20)
            break;
    }
    Format f;
    const auto anyHas = [&](char c) {
        for (const std::string& line : sample)
            if (line.find(c) != std::string::npos)
                return true;
        return false;
    };
    // A separator that gives every line after the first (which may be a header) three to
    // five cells, with numbers for Y and X.
    std::vector<std::string> cells;
    const auto fits = [&](char separator) {
        if (!anyHas(separator))
            return false;
        // The first line is passed over because it may be a header, unless it is the only one. The
        // decimal mark is not known yet, so a number with either will do.
        for (std::size_t i = sample.size() > 1 ? 1 : 0; i < sample.size(); ++i)
            if (!splitCells(sample[i], separator, cells) || cells.size() < 3 || cells.size() > 5 ||
                !(isNumber(cells[1], '.') || isNumber(cells[1], ',')) ||
                !(isNumber(cells[2], '.') || isNumber(cells[2], ',')))
                return false;
        return true;
    };
    // The comma comes last because it may also be the decimal mark: "1;100,5;200,5" is settled by
    // the semicolon before the comma is tried. When none of them fits, the separator Format begins
    // with remains.
    for (const char separator : {';', '\t', ','})
        if (fits(separator)) {
            f.separator = separator;
            break;
        }
    // The decimal mark most coordinates of the lines after the first have.
    int commas = 0, points = 0;
    for (std::size_t i = sample.size() > 1 ? 1 : 0; i < sample.size(); ++i)
        if (splitCells(sample[i], f.separator, cells) && cells.size() >= 3)
            for (std::size_t k = 1; k <= 2; ++k) {
                commas += cells[k].find(',') != std::string::npos ? 1 : 0;
                points += cells[k].find('.') != std::string::npos ? 1 : 0;
            }
    // A tie goes to the point, and a comma that separates the cells is not taken for the decimal
    // mark as well.
    f.decimal = commas > points && f.separator != ',' ? ',' : '.';
    // The first line counts as a header when it is too short or its Y or X is not a number:
    // "číslo;Y;X" does, "1;100.5;200.5" does not.
    if (!sample.empty() && splitCells(sample.front(), f.separator, cells))
        f.header =
            cells.size() < 3 || !isNumber(cells[1], f.decimal) || !isNumber(cells[2], f.decimal);
    return f;
}

std::string write(const std::vector<pointlist::Point>& points, const Format& format) {
    // The columns for height and code are written only if at least one point has such a value, and
    // then for all the points, so that each line has the same number of cells.
    bool heights = false, codes = false;
    for (const pointlist::Point& p : points) {
        heights = heights || p.Z.has_value();
        codes = codes || !p.code.empty();
    }
    const std::string sep(1, format.separator);
    std::string out;
    if (format.header) {
        out += i18n::translate("pointfile", "číslo") + sep + "Y" + sep + "X";
        // Codes bring the Z column with them even if no point has a height. In a line of four
        // cells, read() would take a code such as "12" for a height; as the fifth cell it remains
        // a code.
        if (heights || codes)
            out += sep + "Z";
        if (codes)
            out += sep + i18n::translate("pointfile", "kód");
        out += "\n";
    }
    for (const pointlist::Point& p : points) {
        out += cellText(p.number, format.separator) + sep + numberText(p.Y, format.decimal) + sep +
               numberText(p.X, format.decimal);
        // A missing height still needs its cell. Between two spaces it would vanish in the run of
        // blanks and the code would move into its place, hence the pair of quotes.
        if (heights || codes)
            out += sep + (p.Z                       ? numberText(*p.Z, format.decimal)
                          : format.separator == ' ' ? std::string("\"\"")
                                                    : std::string());
        if (codes)
            out += sep + cellText(p.code, format.separator);
        out += "\n";
    }
    return out;
}

std::string writeCsv(const std::vector<pointlist::Point>& points, char decimal) {
    // A decimal comma leaves the comma unfit as separator, so the semicolon is used; with a point
    // it is the comma.
    const char separator = decimal == ',' ? ';' : ',';
    const std::string sep(1, separator);
    // A text cell a spreadsheet would run as a formula, as text.
    const auto text = [&](const std::string& s) {
        std::string cell = s;
        // A number with a sign, such as "-5", is left alone; "=A1" becomes "'=A1".
        if (!s.empty() && (s[0] == '=' || s[0] == '+' || s[0] == '-' || s[0] == '@') &&
            !isNumber(s, decimal))
            cell = "'" + s;
        bool quote = false;
        for (const char c : cell)
            quote = quote || c == '"' || c == separator;
        quote = quote || (!cell.empty() && (isSpace(cell.front()) || isSpace(cell.back())));
        return quote ? quoted(cell, '"') : cell;
    };
    // The byte order mark lets a spreadsheet recognise UTF-8; splitLines() skips it when the file
    // is read back. All five columns are written here, even when no point has a height or a code.
    std::string out = "\xEF\xBB\xBF";
    out += i18n::translate("pointfile", "číslo") + sep + "Y" + sep + "X" + sep + "Z" + sep +
           i18n::translate("pointfile", "kód\n");
    for (const pointlist::Point& p : points)
        out += text(p.number) + sep + numberText(p.Y, decimal) + sep + numberText(p.X, decimal) +
               sep + (p.Z ? numberText(*p.Z, decimal) : std::string()) + sep + text(p.code) + "\n";
    return out;
}

} // namespace pointfile
