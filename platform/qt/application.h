// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: a QApplication whose event delivery shows any exception a
// handler lets escape in the default error display, so that no exception ever crosses
// the Qt event loop and the program goes on.
#pragma once

#include <QApplication>
#include <QTranslator>

namespace platform {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

/// Qt's own texts (the Yes and No of the message boxes, for one) from Qt's catalogue of
/// the user's language. Qt 6 asks for the standard button texts in the context
/// QPlatformTheme, which some catalogues (the Slovak one among them) still keep under
/// QDialogButtonBox: those are looked up there too.
class QtTexts : public QTranslator {
public:
    /// Loads qtbase_<language>.qm from Qt's translations folder; false when there is none.
    bool loadFor(const QLocale& locale);
    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
};

} // namespace platform
