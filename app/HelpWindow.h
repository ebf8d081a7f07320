// SPDX-License-Identifier: GPL-3.0-or-later
// The help window ("Pomocník"): the program's conventions, what each task needs and
// gives, how to read the situation plan and the accuracy model, in Slovak, Czech or
// English. The texts are stored in the program (resources/help/pomocnik.html and
// pomocnik_cs.html, pomocnik_en.html).
#pragma once

#include <QWidget>

class QTextBrowser;

class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent = nullptr);

    /// The text shown, without markup.
    QString plainText() const;

private:
    QTextBrowser* text_;
};
