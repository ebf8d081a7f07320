// SPDX-License-Identifier: GPL-3.0-or-later
// Colours of the program's own, whatever the desktop's theme.
#pragma once

#include <QPalette>

namespace platform {

/// Black writing on white, as on paper: the windows that are printed or read like a book
/// (the plan, the help) keep it under a dark desktop theme too.
QPalette paperPalette(QPalette base);

} // namespace platform
