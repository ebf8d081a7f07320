// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Protokol.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTextDocument>

#include "core/numtext.h"
#include "files/fileerror.h"
#include "platform/qt/messages.h"
#include "platform/qt/printing.h"
#include "render/protocolwriter.h"
#include "ui_Protokol.h"

namespace {

// Both keys are read in the constructor and again in refresh(), and the fallbacks there have to
// agree: limit off, 0.03. If they differed, a first run would show one limit in the field and
// judge by another.
const QString kLimitOn = QStringLiteral("protokol/hranicaZapnuta");
const QString kLimit = QStringLiteral("protokol/hranicaMXY");

} // namespace

TProtokol::TProtokol(std::function<protocol::Record()> record, QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TProtokol>()), record_(std::move(record)) {
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    // An open protocol window does not count for Qt's quitting on the last closed window, so it
    // cannot keep the application running by itself.
    setAttribute(Qt::WA_QuitOnClose, false);

    const QSettings settings;
    // The stored values go into the fields before the signals are connected. The other way round,
    // filling the check box could call limitChanged(), which writes the settings and asks record_
    // for a record during construction.
    ui->cb_limit->setChecked(settings.value(kLimitOn, false).toBool());
    ui->EditLimit->setText(QString::fromStdString(
        numtext::FormatFloat("0.000", settings.value(kLimit, 0.03).toDouble())));
    ui->EditLimit->setEnabled(ui->cb_limit->isChecked());
    connect(ui->cb_limit, &QCheckBox::toggled, this, [this] { limitChanged(); });
    connect(ui->EditLimit, &QLineEdit::editingFinished, this, [this] { limitChanged(); });

    connect(ui->bt_kopirovat, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_kopirovatClick(); }); });
    connect(ui->bt_tlacit, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_tlacitClick(); }); });
    connect(ui->bt_ulozit, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_ulozitClick(); }); });
    connect(ui->bt_zavriet, &QPushButton::clicked, this, &QWidget::close);
}

TProtokol::~TProtokol() = default;

// Serves both the check box and the edit field. The limit reaches the protocol only through the
// settings: it is written here and refresh() reads it back.
void TProtokol::limitChanged() {
    QSettings settings;
    settings.setValue(kLimitOn, ui->cb_limit->isChecked());
    ui->EditLimit->setEnabled(ui->cb_limit->isChecked());
    try {
        const double limit = numtext::StrToFloat(ui->EditLimit->text().toStdString());
        // Zero and negative limits are not stored: after 0.05, typing 0 leaves 0.05 in force.
        if (limit > 0)
            settings.setValue(kLimit, limit);
    } catch (const fpu::PlatformError&) {
        // A text that is no number keeps the limit before it.
    }
    refresh();
}

// Lays the tolerance from the settings over the fresh record and keeps the result in document_.
// Copying, printing and saving all take document_, so they give what was last shown, not a newer
// calculation.
void TProtokol::refresh() {
    protocol::Record r = record_();
    const QSettings settings;
    r.hasTolerance = settings.value(kLimitOn, false).toBool();
    r.tolerance = settings.value(kLimit, 0.03).toDouble();
    document_ = protocol::build(r);
    ui->MemoProtokol->setHtml(QString::fromStdString(protocol::toHtml(document_)));
    setWindowTitle(QString::fromStdString(document_.title));
}

void TProtokol::bt_kopirovatClick() {
    QApplication::clipboard()->setText(QString::fromStdString(protocol::toText(document_)));
}

void TProtokol::printOn(QPagedPaintDevice& printer) {
    protocolwriter::textDocument(document_)->print(&printer);
}

void TProtokol::bt_tlacitClick() {
    try {
        // A null printer means there is nothing to print on, and the handler ends without a
        // message.
        if (const auto printer = printing::choosePrinter(this, tr("Tlačiť protokol")))
            printOn(*printer);
    } catch (const printing::Unavailable& e) {
        printing::showUnavailable(e, this);
    }
}

// Turns only a FileError into a box and false; other exceptions go on to the caller, which for the
// button is platform::guarded.
bool TProtokol::saveTo(const QString& path) {
    try {
        protocolwriter::save(path, document_, protocolwriter::formatOf(path));
    } catch (const files::FileError& e) {
        platform::showErrorBox(tr("Protokol sa nepodarilo uložiť."), e.problem(), this);
        return false;
    }
    return true;
}

void TProtokol::bt_ulozitClick() {
    const QString suggested = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                              QStringLiteral("/protokol.pdf");
    // The chooser set by setFileChooser replaces the dialog entirely; both report a cancel as an
    // empty path.
    const QString path = chooseFile_
                             ? chooseFile_(suggested)
                             : QFileDialog::getSaveFileName(
                                   this, tr("Uložiť protokol"), suggested,
                                   QStringLiteral("PDF (*.pdf);;HTML (*.html);;Text (*.txt)"));
    if (!path.isEmpty())
        saveTo(path);
}
