// SPDX-License-Identifier: GPL-3.0-or-later
// A roster's file (teaching/roster.h): a text or CSV file, one student a line, read as a
// regular file of at most kMaxSize bytes.
#pragma once

#include <QString>
#include <vector>

#include "files/fileerror.h"
#include "teaching/roster.h"

namespace rosterfile {

/// A roster of 1000 students with long names stays far below it.
inline constexpr qint64 kMaxSize = 1024 * 1024;

/// The students of the file; throws files::FileError naming the file (and the line).
std::vector<roster::Student> load(const QString& path);

} // namespace rosterfile
