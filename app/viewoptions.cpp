// The commands that change only what is seen: the background picture, the scheme
// panel and the About box. None of them touches the task state.
#include "app/HlavneOkno.h"

#include <QFile>
#include <QPixmap>
#include <QStringList>

#include "platform/fpu.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"
#include "ui_HlavneOkno.h"

// The resources live in a static library; registering them here keeps the linker from
// dropping them. (Q_INIT_RESOURCE must be used outside any namespace.)
static void registerResources() { Q_INIT_RESOURCE(resources); }

void THlavne::setUpBackground() {
    // The background is stored inside the program and decoded like every other picture.
    // Image2 is the first child of Panel1, so everything else on the panel (the edit
    // fields and the button, and also the labels and the scheme picture) is drawn in
    // front of it.
    registerResources();
    QFile file(QStringLiteral(":/background.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        throw fpu::PlatformError("Cannot open file background.jpg");
    ui->Image2->setPixmap(
        QPixmap::fromImage(platform::decodeJpeg(file.readAll(), QStringLiteral("background.jpg"))));
}

void THlavne::mn_pozadieClick() {
    if (!ui->mn_pozadie->isChecked()) {
        ui->Image2->show();
        ui->mn_pozadie->setChecked(true);
    } else {
        ui->Image2->hide();
        ui->mn_pozadie->setChecked(false);
    }
}

// The window sizes are the Qt window's own: the outer 726 x 410 and 463 of the form
// less a 4-pixel border on each side and the 23-pixel caption. The left edge is that of
// the frame.
void THlavne::mn_schemaClick() {
    if (isMaximized())
        return;
    if (!ui->mn_schema->isChecked()) {
        ui->mn_pozadie->setChecked(false);
        ui->Image2->hide();
        ui->mn_schema->setChecked(true);
        const int top = frameGeometry().top();
        resize(718, 383);
        move(50, top);
    } else {
        ui->mn_schema->setChecked(false);
        resize(455, height());
    }
}

void THlavne::Oprograme1Click() {
    platform::MessageRequest request;
    request.parent = this;
    request.title = QStringLiteral("O programe");
    request.text = QStringList{QStringLiteral("*  Súradnice"),
                               QStringLiteral("    výpočty súradníc bodov v rovinnej geodézii"),
                               QStringLiteral("*  Kontakt:"),
                               QStringLiteral("    projekt Súradnice, zdrojové kódy a README"),
                               QStringLiteral("*  Verzia: 0.91 (beta)"),
                               QStringLiteral("*  Dátum : 4.4.2001"),
                               QString()}
                       .join(QStringLiteral("\r\n"));
    request.icon = QMessageBox::NoIcon;
    request.buttons = QMessageBox::Ok;
    platform::showMessage(request);
}
