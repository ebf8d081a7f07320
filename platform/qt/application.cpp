// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/application.h"

#include <QLibraryInfo>
#include <QLocale>

#include "platform/qt/messages.h"

namespace platform {

// Shows exceptions from event handlers as messages and gives Qt's own texts a second place to be
// looked up.
Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event) {
    bool handled = false;
    // When a handler throws, the assignment never happens, so Qt is told false, as for an event
    // nobody handled.
    guarded([&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

bool QtTexts::loadFor(const QLocale& locale) {
    return load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QString QtTexts::translate(const char* context, const char* sourceText, const char* disambiguation,
                           int n) const {
    QString text = QTranslator::translate(context, sourceText, disambiguation, n);
    // The fallback runs only on an empty result, so a text the catalogue does keep under
    // QPlatformTheme wins.
    if (text.isEmpty() && qstrcmp(context, "QPlatformTheme") == 0)
        text = QTranslator::translate("QDialogButtonBox", sourceText, disambiguation, n);
    return text;
}

} // namespace platform
