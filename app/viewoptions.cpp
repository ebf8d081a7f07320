// The commands that change only what is seen: the background picture, the scheme
// panel and the About box.
#include "app/HlavneOkno.h"

#include "platform/qt/messages.h"
#include "ui_HlavneOkno.h"

void THlavne::setUpBackground() {}

void THlavne::mn_pozadieClick() {
    if (!ui->mn_pozadie->isChecked()) {
        ui->Image2->show();
        ui->mn_pozadie->setChecked(true);
    } else {
        ui->Image2->hide();
        ui->mn_pozadie->setChecked(false);
    }
}

void THlavne::mn_schemaClick() {
    if (isMaximized())
        return;
    if (!ui->mn_schema->isChecked()) {
        ui->mn_pozadie->setChecked(false);
        ui->Image2->hide();
        ui->mn_schema->setChecked(true);
        resize(718, 383);
        move(50, frameGeometry().top());
    } else {
        ui->mn_schema->setChecked(false);
        resize(455, height());
    }
}

void THlavne::Oprograme1Click() {
    platform::MessageRequest request;
    request.parent = this;
    request.title = QStringLiteral("O programe");
    request.text = QStringList{QString(),
                               QStringLiteral("    Súradnice: výpočty súradníc v rovinnej geodézii"),
                               QStringLiteral("*  Kontakt:"),
                               QStringLiteral("    pozri README projektu"),
                               QStringLiteral("*  Verzia: 0.91 (beta)"),
                               QStringLiteral("*  Dátum : 4.4.2001"), QString()}
                       .join(QStringLiteral("\r\n"));
    request.icon = QMessageBox::NoIcon;
    request.buttons = QMessageBox::Ok;
    platform::showMessage(request);
}
