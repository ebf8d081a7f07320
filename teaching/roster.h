// SPDX-License-Identifier: GPL-3.0-or-later
// A class's roster: the students, each with a name and an optional id, one a line.
//
// The text is UTF-8 (a byte order mark at the start is passed over), one student a line:
// the name, and after a semicolon or a tab the id ("Ján Novák;12345"); a CSV cell in
// double quotes may hold the separator ("\"Novák; Ján\";12345"). Blank lines and lines
// that begin with '#' are passed over, and so is a first line whose first cell is
// "meno" or "name" (a spreadsheet's header). A name is trimmed and may not be empty; an
// id may be. Two students of one name need different ids.
//
// Nothing here knows about Qt.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace roster {

struct Student {
    std::string name; ///< as in the roster, trimmed
    std::string id;   ///< empty when the roster gives none

    bool operator==(const Student& o) const { return name == o.name && id == o.id; }
};

/// The roster cannot be read; what() is a Slovak sentence naming the line.
class RosterError : public std::runtime_error {
public:
    RosterError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
    int line() const { return line_; } ///< from 1; 0 for the whole text
private:
    int line_;
};

/// The most students of a roster (the most exercises of a class) and the longest name
/// and id, in bytes.
inline constexpr int kMaxStudents = 1000;
inline constexpr std::size_t kMaxNameLength = 200;
inline constexpr std::size_t kMaxIdLength = 64;

/// The students of a roster's text, in its order. Throws RosterError: a line that is no
/// student (an empty name, a cell in quotes that does not close, more than two cells),
/// a name or id too long, a text that is no UTF-8 or holds a control character, two
/// equal students, more than kMaxStudents, or no student at all.
std::vector<Student> parse(std::string_view text);

/// "Ján Novák (12345)", or the name alone without an id.
std::string displayName(const Student& student);

} // namespace roster
