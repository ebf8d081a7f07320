// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own number format, as the operating system keeps it.
//
// Nothing here knows about Qt.
#pragma once

namespace platform {

/// The user's decimal separator, or '.' when it is not a single byte: on Linux (and other
/// Unix systems) that of the C library's current LC_NUMERIC locale (after
/// setlocale(LC_ALL, ""), which QApplication calls, that is the user's); on Windows that
/// of the user's regional settings.
char userDecimalSeparator();

} // namespace platform
