// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan/ExportPlanu.h"

#include <QPushButton>
#include <QSettings>

#include "ui_ExportPlanu.h"

namespace {

// Fills the export dialog from QSettings, turns its widgets into planexport::Options and writes
// them back when the user confirms. The constructor fills the scale list, then load() selects the
// stored values and updateEnabled() greys out what the chosen format does not use. From then on
// the widgets hold the state: options() reads them afresh at each call, and store() saves what
// options() returns. The static storedOptions() takes the same path through a dialog that is never
// shown, so printing gets the values the dialog would open with.
const QString kChoice = QStringLiteral("planExport/format");
const QString kPaper = QStringLiteral("planExport/paper");
const QString kLandscape = QStringLiteral("planExport/landscape");
const QString kScale = QStringLiteral("planExport/scale");
const QString kFactor = QStringLiteral("planExport/ellipseFactor");
const QString kDpi = QStringLiteral("planExport/dpi");
const QString kPlainAxes = QStringLiteral("planExport/plainAxes");
const QString kAuthor = QStringLiteral("planExport/author");

// Indexed by the value of Choice, so the order must stay that of the enum: PngWindow is 2 and is
// stored as "png-window". Renaming an entry makes settings saved under the old name fall back to
// PDF.
const char* const kChoiceNames[] = {"pdf", "svg", "png-window", "png", "dxf"};

TExportPlanu::Choice choiceNamed(const QString& name) {
    for (int i = 0; i < 5; ++i)
        if (name == QLatin1String(kChoiceNames[i]))
            return static_cast<TExportPlanu::Choice>(i);
    return TExportPlanu::Choice::PdfSheet;
}

// Text that is no number converts to 0, matches no offered resolution and so gives 300.
int storedDpi(const QSettings& settings) {
    const int dpi = settings.value(kDpi, 300).toInt();
    for (const int offered : planexport::kResolutions)
        if (dpi == offered)
            return dpi;
    return 300;
}

} // namespace

TExportPlanu::TExportPlanu(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TExportPlanu>()) {
    ui->setupUi(this);
    // The item data carries the scale itself; 0 stands for the largest scale that fits. The list
    // must be filled before load(), which looks the stored scale up in it.
    ui->cb_mierka->addItem(tr("najväčšia, v ktorej sa zmestí"), 0);
    for (const int scale : sheet::scaleSeries())
        ui->cb_mierka->addItem(QString::fromStdString(sheet::scaleText(scale)), scale);
    ui->tlacidla->button(QDialogButtonBox::Ok)->setText(tr("Exportovať"));
    ui->tlacidla->button(QDialogButtonBox::Cancel)->setText(tr("Zrušiť"));
    connect(ui->tlacidla, &QDialogButtonBox::accepted, this, &TExportPlanu::accept);
    connect(ui->tlacidla, &QDialogButtonBox::rejected, this, &TExportPlanu::reject);
    connect(ui->cb_format, qOverload<int>(&QComboBox::currentIndexChanged), this,
            [this] { updateEnabled(); });
    connect(ui->ch_zvacsenie, &QCheckBox::toggled, this, [this] { updateEnabled(); });
    load();
    // Needed even after load(): the signals fire only on a change, so stored values equal to the
    // form's initial ones would leave the enabling untouched.
    updateEnabled();
}

// Defined here because unique_ptr needs the complete Ui::TExportPlanu to delete it, and the header
// only declares that class.
TExportPlanu::~TExportPlanu() = default;

TExportPlanu::Choice TExportPlanu::choice() const {
    return static_cast<Choice>(ui->cb_format->currentIndex());
}

planexport::Options TExportPlanu::options() const {
    planexport::Options o;
    switch (choice()) {
    case Choice::PdfSheet:
    // The window picture has no format of its own here; the plan window tells it apart by choice()
    // and saves it without these options.
    case Choice::PngWindow:
        o.format = planexport::Format::Pdf;
        break;
    case Choice::SvgSheet:
        o.format = planexport::Format::Svg;
        break;
    case Choice::PngSheet:
        o.format = planexport::Format::Png;
        break;
    case Choice::Dxf:
        o.format = planexport::Format::Dxf;
        break;
    }
    o.sheet.paper = ui->cb_papier->currentIndex() == 1 ? sheet::Paper::A3 : sheet::Paper::A4;
    o.sheet.landscape = ui->cb_orientacia->currentIndex() == 1;
    o.sheet.scale = ui->cb_mierka->currentData().toInt();
    // A factor of 0 means the magnification is off, and load() reads it back that way.
    o.sheet.ellipseFactor = ui->ch_zvacsenie->isChecked() ? ui->sp_zvacsenie->value() : 0;
    o.sheet.author = ui->ed_meno->text().trimmed().toStdString();
    // With nothing selected the index is -1, which max turns into the first resolution.
    o.dpi = planexport::kResolutions[std::max(0, ui->cb_rozlisenie->currentIndex())];
    o.plainAxes = ui->ch_osi->isChecked();
    return o;
}

TExportPlanu::Choice TExportPlanu::storedChoice() {
    return choiceNamed(QSettings().value(kChoice).toString());
}

planexport::Options TExportPlanu::storedOptions() {
    // Constructing the dialog runs load(), so stored values pass the same fallbacks as on screen.
    // Being a widget, it needs a running QApplication and the GUI thread.
    const TExportPlanu dialog;
    return dialog.options();
}

QString TExportPlanu::extension(Choice choice) {
    switch (choice) {
    case Choice::PdfSheet:
        return QStringLiteral(".pdf");
    case Choice::SvgSheet:
        return QStringLiteral(".svg");
    case Choice::PngWindow:
    case Choice::PngSheet:
        return QStringLiteral(".png");
    case Choice::Dxf:
        break;
    }
    return QStringLiteral(".dxf");
}

QString TExportPlanu::filter(Choice choice) {
    switch (choice) {
    case Choice::PdfSheet:
        return QStringLiteral("PDF (*.pdf)");
    case Choice::SvgSheet:
        return QStringLiteral("SVG (*.svg)");
    case Choice::PngWindow:
    case Choice::PngSheet:
        return QStringLiteral("PNG (*.png)");
    case Choice::Dxf:
        break;
    }
    return QStringLiteral("DXF (*.dxf)");
}

void TExportPlanu::accept() {
    store();
    QDialog::accept();
}

void TExportPlanu::load() {
    const QSettings settings;
    ui->cb_format->setCurrentIndex(
        static_cast<int>(choiceNamed(settings.value(kChoice).toString())));
    ui->cb_papier->setCurrentIndex(settings.value(kPaper).toString() == QLatin1String("A3") ? 1
                                                                                            : 0);
    ui->cb_orientacia->setCurrentIndex(settings.value(kLandscape, false).toBool() ? 1 : 0);
    // findData gives -1 for a scale not in the list; max then selects entry 0, the automatic
    // scale.
    const int scale = ui->cb_mierka->findData(settings.value(kScale, 0).toInt());
    ui->cb_mierka->setCurrentIndex(std::max(0, scale));
    const double factor = settings.value(kFactor, 0.0).toDouble();
    ui->ch_zvacsenie->setChecked(factor > 0);
    // With a stored 0 the spin box keeps the form's initial value, so a magnification switched off
    // is not remembered.
    if (factor > 0)
        ui->sp_zvacsenie->setValue(factor);
    const int dpi = storedDpi(settings);
    for (int i = 0; i < 3; ++i)
        if (planexport::kResolutions[i] == dpi)
            ui->cb_rozlisenie->setCurrentIndex(i);
    ui->ch_osi->setChecked(settings.value(kPlainAxes, false).toBool());
    ui->ed_meno->setText(settings.value(kAuthor).toString());
}

void TExportPlanu::store() const {
    QSettings settings;
    const planexport::Options o = options();
    // Saved from choice(), not from o.format, which is Pdf for both PdfSheet and PngWindow.
    settings.setValue(kChoice, QLatin1String(kChoiceNames[static_cast<int>(choice())]));
    settings.setValue(kPaper, o.sheet.paper == sheet::Paper::A3 ? QStringLiteral("A3")
                                                                : QStringLiteral("A4"));
    settings.setValue(kLandscape, o.sheet.landscape);
    settings.setValue(kScale, o.sheet.scale);
    settings.setValue(kFactor, o.sheet.ellipseFactor);
    settings.setValue(kDpi, o.dpi);
    settings.setValue(kPlainAxes, o.plainAxes);
    settings.setValue(kAuthor, QString::fromStdString(o.sheet.author));
}

// Disabling only greys a widget out: its value stays, and options() and store() still read it.
// Paper chosen for a PDF thus survives an export of the window picture.
void TExportPlanu::updateEnabled() {
    const Choice c = choice();
    const bool sheetChoice = c != Choice::PngWindow;
    ui->cb_papier->setEnabled(sheetChoice);
    ui->cb_orientacia->setEnabled(sheetChoice);
    ui->cb_mierka->setEnabled(sheetChoice);
    ui->ch_zvacsenie->setEnabled(sheetChoice);
    // Depends on two things, the format and the tick, which is why both signals lead here.
    ui->sp_zvacsenie->setEnabled(sheetChoice && ui->ch_zvacsenie->isChecked());
    ui->cb_rozlisenie->setEnabled(c == Choice::PngSheet);
    ui->ch_osi->setEnabled(c == Choice::Dxf);
    ui->ed_meno->setEnabled(sheetChoice && c != Choice::Dxf);
}
