// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/colours.h"

namespace platform {

// Recolours four roles in a copy, for active, inactive and disabled widgets alike; other roles
// keep the given colours.
QPalette paperPalette(QPalette colours) {
    for (const auto role : {QPalette::Window, QPalette::Base})
        colours.setColor(role, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text})
        colours.setColor(role, Qt::black);
    return colours;
}

} // namespace platform
