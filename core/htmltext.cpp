// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/htmltext.h"

namespace htmltext {

// Copies the text byte by byte, so UTF-8 sequences pass unchanged. Apostrophes do too, so
// attributes need double quotes. Escape once only: a second pass turns &lt; into &amp;lt;.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace htmltext
