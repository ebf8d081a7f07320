// SPDX-License-Identifier: GPL-3.0-or-later
// Text in HTML: the one escaper of the pages the program writes (the protocol's page and
// the key of a class's exercises).
#pragma once

#include <string>

namespace htmltext {

/// The text with & < > and " written as entities, fit for an element or an attribute.
std::string escaped(const std::string& text);

} // namespace htmltext
