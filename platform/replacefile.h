// SPDX-License-Identifier: GPL-3.0-or-later
// Putting a finished file in the place of another: a rename that replaces the file of
// that name at once, where one is, or leaves both as they were.
//
// Nothing here knows about Qt.
#pragma once

#include <string>

namespace platform {

/// Renames `from` to `to` (UTF-8 paths in one folder), over a file `to` when there is
/// one. Returns the system's reason when it cannot, or an empty text.
std::string replaceFile(const std::string& from, const std::string& to);

} // namespace platform
