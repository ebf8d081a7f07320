// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HelpWindow.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "files/language.h"
#include "platform/qt/colours.h"

HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent), text_(new QTextBrowser(this)) {
    setWindowFlag(Qt::Window);
    setObjectName(QStringLiteral("Pomocnik"));
    setWindowTitle(tr("Pomocník – Súradnice"));
    setAttribute(Qt::WA_QuitOnClose, false);
    // Black on white, as the plan: the text is read, and compared with a printed book.
    QPalette colours = platform::paperPalette(palette());
    colours.setColor(QPalette::Link, QColor(0, 0, 0xcc));
    setPalette(colours);

    text_->setObjectName(QStringLiteral("helpText"));
    text_->setOpenLinks(true);
    text_->setOpenExternalLinks(false);
    // The help in the language of the texts (files/language.h): pomocnik.html is the
    // Slovak one, pomocnik_cs.html and pomocnik_en.html the others.
    QFile file(QStringLiteral(":/help/pomocnik_%1.html").arg(language::installed()));
    if (!file.exists())
        file.setFileName(QStringLiteral(":/help/pomocnik.html"));
    if (file.open(QIODevice::ReadOnly))
        text_->setHtml(QString::fromUtf8(file.readAll()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    resize(640, 600);
}

QString HelpWindow::plainText() const { return text_->toPlainText(); }
