// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/ImportBodov.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>

#include "ui_ImportBodov.h"

namespace {

// Lets a user try out readings of a text of points and accept the dialog once reading_.ok() holds.
// The constructor guesses a format and hands it to setFormat(), which puts it into the widgets;
// from then on the widgets hold the format, and format() takes it back out of them. reread() is
// the one place that reads text_ and fills the table, the list of problems, the state line and the
// Ok button, so that these agree with reading_. The positions in kSeparators are those of the
// entries in cb_oddelovac.
const char kSeparators[] = {' ', '\t', ',', ';'};

QString columnName(int column) {
    switch (column) {
    case 0:
        return QCoreApplication::translate("ImportBodov", "Číslo");
    case 1:
        return QStringLiteral("Y");
    case 2:
        return QStringLiteral("X");
    case 3:
        return QCoreApplication::translate("ImportBodov", "Z alebo kód");
    case 4:
        return QCoreApplication::translate("ImportBodov", "Kód");
    default:
        return QCoreApplication::translate("ImportBodov", "(navyše)");
    }
}

// Slovak counts in three forms: 1 riadok, 2 to 4 riadky, 5 and more riadkov. The state line in
// reread() pairs the word with a verb that changes at the same bounds.
QString linesWord(std::size_t n) {
    return n == 1 ? QStringLiteral("riadok")
                  : (n <= 4 ? QStringLiteral("riadky") : QStringLiteral("riadkov"));
}

QString pointsWord(std::size_t n) {
    return n == 1 ? QStringLiteral("bod")
                  : (n <= 4 ? QStringLiteral("body") : QStringLiteral("bodov"));
}

} // namespace

TImportBodov::TImportBodov(std::string text, const QString& fileName, QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TImportBodov>()), text_(std::move(text)) {
    ui->setupUi(this);
    setWindowTitle(QCoreApplication::translate("ImportBodov", "Import bodov – %1").arg(fileName));
    ui->bb_tlacidla->button(QDialogButtonBox::Ok)
        ->setText(QCoreApplication::translate("ImportBodov", "Importovať"));
    ui->bb_tlacidla->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("bt_importovat"));
    ui->bb_tlacidla->button(QDialogButtonBox::Cancel)
        ->setText(QCoreApplication::translate("ImportBodov", "Zrušiť"));
    connect(ui->bb_tlacidla, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(ui->bb_tlacidla, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // setFormat() may change three widgets in a row; setting_ holds this back meanwhile, so the
    // text is read once at the end and not after each half-set format.
    const auto changed = [this] {
        if (!setting_)
            reread();
    };
    connect(ui->cb_oddelovac, qOverload<int>(&QComboBox::currentIndexChanged), this, changed);
    connect(ui->cb_desatinna, qOverload<int>(&QComboBox::currentIndexChanged), this, changed);
    connect(ui->ch_hlavicka, &QCheckBox::toggled, this, changed);
    ui->TabulkaNahladu->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setFormat(pointfile::guess(text_));
}

TImportBodov::~TImportBodov() = default;

pointfile::Format TImportBodov::format() const {
    pointfile::Format f;
    // A box without a selection has the index -1, which max turns into 0, the space; -1 itself
    // would lie before the array.
    f.separator = kSeparators[std::max(0, ui->cb_oddelovac->currentIndex())];
    f.decimal = ui->cb_desatinna->currentIndex() == 1 ? ',' : '.';
    f.header = ui->ch_hlavicka->isChecked();
    return f;
}

void TImportBodov::setFormat(const pointfile::Format& format) {
    setting_ = true;
    // A separator that is not in the table leaves the box at the entry it had. The 4 is the length
    // of kSeparators and has to change with it.
    for (int i = 0; i < 4; ++i)
        if (kSeparators[i] == format.separator)
            ui->cb_oddelovac->setCurrentIndex(i);
    ui->cb_desatinna->setCurrentIndex(format.decimal == ',' ? 1 : 0);
    ui->ch_hlavicka->setChecked(format.header);
    setting_ = false;
    // Called here directly, as widgets that already showed the format send no signal and the
    // signals of the others were held back.
    reread();
}

void TImportBodov::reread() {
    reading_ = pointfile::read(text_, format());
    QTableWidget* t = ui->TabulkaNahladu;
    const int rows = static_cast<int>(std::min<std::size_t>(reading_.lines.size(), kPreviewLines));
    // An empty file still gets the columns for the number, Y and X. A line of 6 cells widens the
    // table to 6, the last one headed "(navyše)".
    int columns = 3;
    for (int r = 0; r < rows; ++r)
        columns = std::max(columns, static_cast<int>(reading_.lines[std::size_t(r)].cells.size()));
    // clear() drops the headers along with the cells, so both are set again further down; the size
    // stays until the next two calls.
    t->clear();
    t->setRowCount(rows);
    t->setColumnCount(columns);
    QStringList names;
    for (int c = 0; c < columns; ++c)
        names << columnName(c);
    t->setHorizontalHeaderLabels(names);
    QStringList lineNumbers;
    for (int r = 0; r < rows; ++r) {
        const pointfile::Line& line = reading_.lines[std::size_t(r)];
        lineNumbers << QString::number(line.number);
        for (std::size_t c = 0; c < line.cells.size(); ++c) {
            auto* item = new QTableWidgetItem(QString::fromStdString(line.cells[c]));
            if (line.header) {
                QFont font = item->font();
                font.setItalic(true);
                item->setFont(font);
                item->setForeground(QColor(110, 110, 110));
            }
            t->setItem(r, static_cast<int>(c), item);
        }
        if (!line.problem.empty()) {
            const QString problem = QString::fromStdString(line.problem);
            // The mark goes across the whole row. A line of 2 cells in a table of 4 columns has no
            // items in columns 2 and 3, so empty ones are made to carry the colour and the reason.
            for (int c = 0; c < columns; ++c) {
                QTableWidgetItem* item = t->item(r, c);
                if (!item) {
                    item = new QTableWidgetItem;
                    t->setItem(r, c, item);
                }
                item->setBackground(QColor(255, 215, 215));
                item->setToolTip(problem);
            }
        }
    }
    t->setVerticalHeaderLabels(lineNumbers);

    QStringList problems;
    // Taken from the reading and not from the table, so a problem beyond the last row shown is
    // listed too.
    for (const std::string& p : reading_.problems)
        problems << QString::fromStdString(p);
    ui->tx_chyby->setPlainText(problems.join(QLatin1Char('\n')));
    ui->tx_chyby->setVisible(!problems.isEmpty());
    const std::size_t bad = reading_.problems.size();
    // One problem that does not begin with "riadok" concerns no single line and is told as a file
    // without points; in the remaining case the problems are counted as unread lines.
    if (reading_.ok())
        ui->lb_stav->setText(QCoreApplication::translate("ImportBodov", "Importuje sa %1 %2.")
                                 .arg(reading_.points.size())
                                 .arg(pointsWord(reading_.points.size())));
    else if (bad == 1 && reading_.problems.front().rfind("riadok", 0) != 0)
        ui->lb_stav->setText(
            QCoreApplication::translate("ImportBodov", "Súbor neobsahuje žiadny bod."));
    else
        ui->lb_stav->setText(
            QCoreApplication::translate("ImportBodov",
                                        "%1 %2 %3 prečítať; neimportuje sa nič. Zvoľte iné čítanie "
                                        "alebo opravte súbor.")
                .arg(bad)
                .arg(linesWord(bad), bad >= 2 && bad <= 4
                                         ? QCoreApplication::translate("ImportBodov", "sa nedajú")
                                         : QCoreApplication::translate("ImportBodov", "sa nedá")));
    ui->bb_tlacidla->button(QDialogButtonBox::Ok)->setEnabled(reading_.ok());
}
