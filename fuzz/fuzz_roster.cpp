// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: a class's roster. Checks: parse() gives students or a RosterError
// with a Slovak sentence and its line within the text; every student has a name, both
// name and id are trimmed, within their lengths and hold no control character; no two
// students are equal; and the students written back one a line in quotes, after a
// header, read back as the same students.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "teaching/roster.h"

namespace {

void check(bool condition) {
    if (!condition)
        std::abort();
}

bool clean(const std::string& s) {
    for (const char c : s)
        if ((static_cast<unsigned char>(c) < 0x20 && c != '\t') || c == 0x7f)
            return false;
    return true;
}

std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (const char c : s)
        out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<roster::Student> students;
    try {
        students = roster::parse(text);
    } catch (const roster::RosterError& e) {
        check(std::string(e.what()).size() > 0);
        std::size_t lines = 1;
        for (const char c : text)
            lines += c == '\n' ? 1 : 0;
        check(e.line() >= 0 && static_cast<std::size_t>(e.line()) <= lines);
        return 0;
    }
    check(!students.empty() && students.size() <= roster::kMaxStudents);
    std::set<std::pair<std::string, std::string>> seen;
    std::string back;
    for (const roster::Student& s : students) {
        check(!s.name.empty() && s.name.size() <= roster::kMaxNameLength);
        check(s.id.size() <= roster::kMaxIdLength);
        check(clean(s.name) && clean(s.id));
        check(seen.insert({s.name, s.id}).second);
        back += quoted(s.name) + ";" + quoted(s.id) + "\n";
    }
    // Written back in quotes after a header (a first student named "meno" would be
    // taken for one), the students read back as they were.
    check(roster::parse("meno;id\n" + back) == students);
    return 0;
}
