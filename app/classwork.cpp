// SPDX-License-Identifier: GPL-3.0-or-later
// Class work in the main window: "Nové cvičenia…" in the menu "Súbor" opens the
// teacher's dialog, "Skontrolovať výpočet" in the menu "Výstup" the check of a student's
// values; the student's values live with the exercise (saved, printed in the protocol).
#include <QAction>

#include "app/CheckWindow.h"
#include "app/GenerateDialog.h"
#include "app/HlavneOkno.h"
#include "platform/qt/messages.h"
#include "ui_HlavneOkno.h"

void THlavne::setUpClasswork() {
    connectCommand(ui->mn_novecvicenia, &THlavne::mn_novecviceniaClick);
    connectCommand(ui->mn_skontroluj, &THlavne::mn_skontrolujClick);
}

void THlavne::mn_novecviceniaClick() {
    if (!generate_) {
        generate_ = new TNoveCvicenia(this);
        generate_->setAttribute(Qt::WA_QuitOnClose, false);
    }
    generate_->show();
    generate_->raise();
    generate_->activateWindow();
}

void THlavne::mn_skontrolujClick() {
    if (!check_) {
        check_ = new TKontrola(
            [this] { return protocolRecord(); },
            [this](const std::string& id, const std::string& text) { setStudentValue(id, text); },
            this);
        check_->resize(900, 600);
        connect(this, &THlavne::computed, check_, [this] {
            if (check_->isVisible())
                check_->refresh();
        });
    }
    check_->refresh();
    check_->show();
    check_->raise();
    check_->activateWindow();
}

void THlavne::setStudentValue(const std::string& id, const std::string& text) {
    if (text.empty())
        studentValues_.erase(id);
    else
        studentValues_[id] = text;
    updateModified();
}
