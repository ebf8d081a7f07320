// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/roster.h"
#include "core/translate.h"

#include <set>
#include <utility>

namespace roster {

namespace {

// Cuts spaces and tabs off both ends and copies what is left. A carriage return is not among the
// characters cut, so parse takes it off the line beforehand.
std::string trimmed(std::string_view s) {
    const char* spaces = " \t";
    const std::size_t from = s.find_first_not_of(spaces);
    // A text that is empty or all blanks has no first character to keep. Leaving here also means
    // the second search below is certain to find one.
    if (from == std::string_view::npos)
        return {};
    const std::size_t to = s.find_last_not_of(spaces);
    return std::string(s.substr(from, to - from + 1));
}

/// Whether the bytes are UTF-8 without control characters (a tab aside).
bool cleanUtf8(std::string_view s) {
    for (std::size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            if ((c < 0x20 && c != '\t') || c == 0x7f)
                return false;
            ++i;
            continue;
        }
        int more = 0;
        unsigned min = 0, code = 0;
        // The lead byte fixes how many bytes follow and the least code point that needs that many.
        // 0xc0 and 0xc1 are left out because they could only begin an overlong form of an ASCII
        // character, and bytes above 0xf4 would pass 0x10ffff.
        if (c >= 0xc2 && c <= 0xdf)
            more = 1, min = 0x80, code = c & 0x1f;
        else if (c >= 0xe0 && c <= 0xef)
            more = 2, min = 0x800, code = c & 0x0f;
        else if (c >= 0xf0 && c <= 0xf4)
            more = 3, min = 0x10000, code = c & 0x07;
        else
            return false;
        // The sequence has to end within the text: with i = 3, two bytes to follow and a size of
        // 5, the last one would be at index 5, so the text is refused before anything is read
        // there.
        if (i + static_cast<std::size_t>(more) >= s.size())
            return false;
        for (int k = 1; k <= more; ++k) {
            const auto d = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
            if ((d & 0xc0) != 0x80)
                return false;
            code = (code << 6) | (d & 0x3f);
        }
        // Refuses overlong forms (E0 80 80 gives 0, below the 0x800 of three bytes), values past
        // the end of Unicode, and surrogates (ED A0 80 gives 0xd800).
        if (code < min || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
            return false;
        i += static_cast<std::size_t>(more) + 1;
    }
    return true;
}

/// The cells of a line, split at semicolons and tabs outside double quotes ("" inside
/// them is one quote). Throws for a quote that does not close.
std::vector<std::string> cellsOf(std::string_view line, int number) {
    std::vector<std::string> cells;
    std::string cell;
    bool quoted = false, wasQuoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            // A doubled quote has to be tested before a single one, or the first of the pair would
            // close the cell. The text "a""b" gives a"b, and the extra step of i passes over the
            // second quote.
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
                cell += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == '"' && trimmed(cell).empty() && !wasQuoted) {
            cell.clear();
            quoted = wasQuoted = true;
        } else if (c == ';' || c == '\t') {
            // A quoted cell keeps its blanks as written, while an unquoted one is trimmed. The
            // flag is reset so that the next cell may open quotes of its own.
            cells.push_back(wasQuoted ? cell : trimmed(cell));
            cell.clear();
            wasQuoted = false;
        } else if (wasQuoted) {
            // Between the closing quote and the separator only spaces may stand, and they are
            // dropped. A tab does not reach this branch, because it was already taken as a
            // separator.
            if (c != ' ')
                throw RosterError(
                    number, i18n::translate("roster", "Riadok ") + std::to_string(number) +
                                i18n::translate("roster", ": za úvodzovkami bunky je ešte text."));
        } else {
            cell += c;
        }
    }
    if (quoted)
        throw RosterError(number, i18n::translate("roster", "Riadok ") + std::to_string(number) +
                                      i18n::translate("roster", ": úvodzovky sa neuzatvárajú."));
    // The last cell has no separator after it, so it is added here. The result thus holds at least
    // one cell, which lets parse read cells[0] unasked, and "Ján;" gives two cells, the second
    // empty.
    cells.push_back(wasQuoted ? cell : trimmed(cell));
    return cells;
}

// Compares without regard to case, lowering ASCII letters only, so "Meno" and "NAME" both match.
bool isHeader(const std::string& cell) {
    std::string lower;
    for (const char c : cell)
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower == "meno" || lower == "name";
}

} // namespace

// Takes the text line by line: each line is checked for encoding, passed over if blank or a
// comment, split by cellsOf, then checked as a student. The first failure throws, so a caller gets
// the whole roster or none of it.
std::vector<Student> parse(std::string_view text) {
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<Student> students;
    std::set<std::pair<std::string, std::string>> seen;
    int number = 0;
    bool first = true;
    // The second condition lets an empty text through once, so that it ends at the check for no
    // students below.
    while (!text.empty() || number == 0) {
        // Lines are cut before quotes are looked at, so a quoted cell cannot run over a line end;
        // it is reported as not closed.
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        // Windows line ends leave a carriage return here, which cleanUtf8 would refuse as a
        // control character.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string where =
            i18n::translate("roster", "Riadok ") + std::to_string(number) + ": ";
        if (!cleanUtf8(line))
            throw RosterError(
                number,
                where + i18n::translate("roster", "text nie je v UTF-8 alebo má riadiaci znak."));
        // The trimmed copy serves only to spot blank lines and comments. cellsOf gets the line
        // itself, because a leading tab is a separator: a tab followed by 123 is an empty name
        // with an id, not a name.
        const std::string bare = trimmed(line);
        if (bare.empty() || bare[0] == '#') {
            if (text.empty())
                break;
            continue;
        }
        const std::vector<std::string> cells = cellsOf(line, number);
        // Blank lines and comments do not clear the flag, so a header may follow them. After the
        // first line with cells, "meno" is an ordinary name.
        const bool header = first && isHeader(cells[0]);
        first = false;
        if (header) {
            if (text.empty())
                break;
            continue;
        }
        if (cells.size() > 2)
            throw RosterError(
                number,
                where + i18n::translate("roster", "má byť meno a najviac jedno id (meno;id)."));
        Student s{cells[0], cells.size() > 1 ? cells[1] : std::string()};
        // Trimmed again because a quoted cell of nothing but blanks arrives here with its blanks.
        if (trimmed(s.name).empty())
            throw RosterError(number, where + i18n::translate("roster", "chýba meno."));
        // The size counts bytes, not letters: "Ján" takes 4.
        if (s.name.size() > kMaxNameLength)
            throw RosterError(number, where + i18n::translate("roster", "meno je dlhšie ako ") +
                                          std::to_string(kMaxNameLength) +
                                          i18n::translate("roster", " bajtov."));
        if (s.id.size() > kMaxIdLength)
            throw RosterError(number, where + i18n::translate("roster", "id je dlhšie ako ") +
                                          std::to_string(kMaxIdLength) +
                                          i18n::translate("roster", " bajtov."));
        // The pair of name and id has to be new. A name without an id and the same name with one
        // count as two different students.
        if (!seen.insert({s.name, s.id}).second)
            throw RosterError(
                number,
                where + "„" + displayName(s) +
                    i18n::translate("roster", "“ už v zozname je; rovnaké mená rozlíšte id."));
        // Tested before the student is added, so a roster of exactly kMaxStudents passes and the
        // next student throws.
        if (static_cast<int>(students.size()) == kMaxStudents)
            throw RosterError(number, i18n::translate("roster", "Zoznam má viac ako ") +
                                          std::to_string(kMaxStudents) +
                                          i18n::translate("roster", " študentov."));
        students.push_back(std::move(s));
        if (text.empty())
            break;
    }
    if (students.empty())
        throw RosterError(0, i18n::translate("roster", "Zoznam neobsahuje žiadneho študenta."));
    return students;
}

std::string displayName(const Student& s) {
    return s.id.empty() ? s.name : s.name + " (" + s.id + ")";
}

} // namespace roster
