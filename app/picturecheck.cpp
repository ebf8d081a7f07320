// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/picturecheck.h"

#include <QAction>
#include <QString>

#include <cstdio>

#include "app/Hlavne.h"
#include "platform/qt/messages.h"

namespace picturecheck {

bool requested() { return qEnvironmentVariableIsSet("SURADNICE_CHECK_PICTURES"); }

int run() {
    int boxes = 0;
    platform::setMessageInterceptor([&boxes](const platform::MessageRequest& request) {
        std::fprintf(stderr, "%s: %s\n", request.title.toUtf8().constData(),
                     request.text.toUtf8().constData());
        if (!request.informativeText.isEmpty())
            std::fprintf(stderr, "  %s\n", request.informativeText.toUtf8().constData());
        ++boxes;
        return QMessageBox::Ok;
    });
    platform::guarded([&boxes] {
        THlavne window; // its creation selects task 1
        // With the scheme shown each selection decodes its picture at once, so that a
        // picture damaged past its header is found too.
        window.findChild<QAction*>(QStringLiteral("mn_schema"))->trigger();
        for (const char* name :
             {"mn_zorient", "mn_zuhlov", "mn_zdlzok", "mn_nazad", "mn_hansenova", "mn_rajon"}) {
            QAction* action = window.findChild<QAction*>(QString::fromLatin1(name));
            if (!action) {
                std::fprintf(stderr, "no menu item %s\n", name);
                ++boxes;
                continue;
            }
            action->trigger();
        }
    });
    platform::setMessageInterceptor({});
    return boxes == 0 ? 0 : 1;
}

} // namespace picturecheck
