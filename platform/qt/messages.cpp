// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>

#include "core/fpu.h"

namespace platform {

namespace {
// Brings errors, domain reports and questions together in showMessage(), which either shows a
// modal box or returns the interceptor's answer. The error functions differ only in how they
// prepare the text before they fill in a MessageRequest. The interceptor is one object shared by
// the whole program, created at its first use, and an empty one means real boxes.
MessageInterceptor& interceptor() {
    static MessageInterceptor hook;
    return hook;
}
} // namespace

void setMessageInterceptor(MessageInterceptor hook) { interceptor() = std::move(hook); }

QMessageBox::StandardButton showMessage(const MessageRequest& request) {
    if (interceptor())
        return interceptor()(request);
    QMessageBox box(request.icon, request.title, request.text, request.buttons, request.parent);
    if (!request.informativeText.isEmpty())
        box.setInformativeText(request.informativeText);
    if (request.defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(request.defaultButton);
    // button() gives null for a button the box does not have, so texts for buttons that were not
    // requested are skipped.
    for (auto it = request.buttonTexts.cbegin(); it != request.buttonTexts.cend(); ++it)
        if (QAbstractButton* button = box.button(it.key()))
            button->setText(it.value());
    // exec() runs an event loop of its own, so other events are handled before this returns.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString applicationTitle() {
    const QStringList args = QCoreApplication::arguments();
    // Only the last extension is dropped: "plan.v2.exe" gives "plan.v2".
    if (!args.isEmpty())
        return QFileInfo(args.first()).completeBaseName();
    return QCoreApplication::applicationName();
}

DetailedError::DetailedError(const std::string& message, const QString& detail)
    : PlatformError(message), detail_(detail) {}

void showErrorBox(const QString& text, const QString& informativeText, QWidget* parent) {
    MessageRequest request;
    // With no active window either, the parent stays null and the box stands alone.
    request.parent = parent ? parent : QApplication::activeWindow();
    request.title = applicationTitle();
    request.text = text;
    request.informativeText = informativeText;
    request.icon = QMessageBox::Critical;
    request.buttons = QMessageBox::Ok;
    showMessage(request);
}

void showError(const QString& message, const QString& informativeText) {
    // A message that already ends in a full stop does not get a second one.
    showErrorBox(message.endsWith(QLatin1Char('.')) ? message : message + QLatin1Char('.'),
                 informativeText);
}

void installDomainErrorBox() {
    fpu::setDomainReporter([](const char* function, const char* kind) {
        showErrorBox(QStringLiteral("%1: %2 error")
                         .arg(QString::fromLatin1(function), QString::fromLatin1(kind)));
    });
}

} // namespace platform
