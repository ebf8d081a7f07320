// SPDX-License-Identifier: GPL-3.0-or-later
// Message boxes and the program's default error display.
//
// Every box of the program goes through showMessage(), so that tests can answer them
// without a person (setMessageInterceptor). The error display titles its box with the
// application's title (the program file name without extension), shows the error icon
// and an OK button, and ends the message with a full stop. An error that knows why it
// happened (a DetailedError) shows the reason as the box's informative text, under the
// message.
#pragma once

#include <QMap>
#include <QMessageBox>
#include <QString>
#include <exception>
#include <functional>

#include "core/fpu.h"

class QWidget;

namespace platform {

struct MessageRequest {
    QWidget* parent = nullptr;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    QString informativeText; ///< shown below the text when not empty
    /// Texts of the program's own for standard buttons (e.g. "Neuložiť" for Discard).
    QMap<QMessageBox::StandardButton, QString> buttonTexts;
};

/// Shows a modal box and returns the button pressed (or the interceptor's answer).
QMessageBox::StandardButton showMessage(const MessageRequest& request);

/// Replaces every box by a call (tests); an empty function restores the real boxes.
using MessageInterceptor = std::function<QMessageBox::StandardButton(const MessageRequest&)>;
void setMessageInterceptor(MessageInterceptor interceptor);

/// The title of the application's boxes: the program file name without extension.
QString applicationTitle();

/// A platform error with the reason for it, in the user's language: what() is the
/// message as ever ("Cannot open file Rajon.jpg"), detail() the informative text of its
/// box.
class DetailedError : public fpu::PlatformError {
public:
    DetailedError(const std::string& message, const QString& detail);
    const QString& detail() const noexcept { return detail_; }

private:
    QString detail_;
};

/// The default error display: error icon, OK, the message with a final full stop, and
/// the informative text, when there is one, under it.
void showError(const QString& message, const QString& informativeText = QString());

/// An error box with the text exactly as given (a domain report has no full stop).
/// Over `parent`, or the active window when none is given.
void showErrorBox(const QString& text, const QString& informativeText = QString(),
                  QWidget* parent = nullptr);

/// Connects the computations' domain reports ("acos: DOMAIN error") to a box.
void installDomainErrorBox();

/// Runs a command; an exception it throws is shown by the default error display and
/// goes no further.
template <class F> void guarded(F&& command) {
    try {
        command();
    } catch (const DetailedError& e) {
        showError(QString::fromUtf8(e.what()), e.detail());
    } catch (const std::exception& e) {
        showError(QString::fromUtf8(e.what()));
    } catch (...) {
        showError(QStringLiteral("Unknown error"));
    }
}

} // namespace platform
