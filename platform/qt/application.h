// The application object: a QApplication whose event delivery shows any exception a
// handler lets escape in the default error display, so that no exception ever crosses
// the Qt event loop and the program goes on.
#pragma once

#include <QApplication>

namespace platform {

class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace platform
