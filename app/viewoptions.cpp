// SPDX-License-Identifier: GPL-3.0-or-later
// The commands that change only what is seen: the background picture, the scheme
// panel and the About box. None of them touches the task state.
#include "app/HlavneOkno.h"

#include <QFile>
#include <QIcon>
#include <QPixmap>
#include <QStringList>

#include "platform/fpu.h"
#include "platform/qt/lazyicon.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"
#include "ui_HlavneOkno.h"

// The resources live in a static library; registering them here keeps the linker from
// dropping them. (Q_INIT_RESOURCE must be used outside any namespace.)
static void registerResources() { Q_INIT_RESOURCE(resources); }

void THlavne::registerStoredResources() { registerResources(); }

QIcon THlavne::programIcon() {
    registerResources();
    // The window's own icon, in the title bar, the task bar and the window list, is the
    // 48-pixel one; a desktop showing a larger one takes it from the installed icon theme
    // (the menu entry's icon). The 256-pixel picture is read only when a pixmap that large
    // is asked for, not handed to the window manager with every window.
    return platform::lazyIcon({{QSize(48, 48), QStringLiteral(":/suradnice-48.png")},
                               {QSize(256, 256), QStringLiteral(":/suradnice.png"), false}});
}

void THlavne::decodeBackground() {
    // The background is stored inside the program and decoded like every other picture,
    // when it is first shown. Image2 is the first child of Panel1, so everything else on
    // the panel (the edit fields and the button, and also the labels and the scheme
    // picture) is drawn in front of it.
    if (backgroundDecoded_)
        return;
    QFile file(QStringLiteral(":/background.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        throw fpu::PlatformError("Cannot open file background.jpg");
    ui->Image2->setPixmap(
        QPixmap::fromImage(platform::decodeJpeg(file.readAll(), QStringLiteral("background.jpg"))));
    backgroundDecoded_ = true;
}

bool THlavne::schemeInView() const {
    // The panel spans the window's width; at the narrow width the picture lies just
    // beyond its right edge.
    return ui->Image1->x() < width();
}

void THlavne::decodeSchemePicture() {
    if (schemeData_.isEmpty())
        return;
    // Taken out first: a picture that fails is said once, not at every resize.
    const QByteArray bytes = std::move(schemeData_);
    schemeData_.clear();
    ui->Image1->setPixmap(QPixmap::fromImage(platform::decodeJpeg(bytes, schemeFile_)));
}

void THlavne::mn_pozadieClick() {
    if (!ui->mn_pozadie->isChecked()) {
        decodeBackground();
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
        // The window is wide whatever the picture: a damaged one is said now, and the
        // picture before stays.
        decodeSchemePicture();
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
