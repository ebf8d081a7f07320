// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Zoznam.h"
#include "core/translate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>

#include "app/ImportBodov.h"
#include "core/numtext.h"
#include "files/fileerror.h"
#include "platform/qt/messages.h"
#include "ui_Zoznam.h"

namespace {

/// Files of points larger than this are not read.
constexpr qint64 kMaxPointFileSize = 16 * 1024 * 1024;

// Three decimals are for display only: the cells may show fewer digits than list_ holds, and
// exportFile() writes from list_, not from the cells.
QString coordinateText(double v) {
    return QString::fromStdString(numtext::FormatFloat("0.000", v));
}
QString meanErrorText(double v) {
    return QString::fromStdString(numtext::FormatFloat("0.0000", v));
}

QString u(const std::string& s) { return QString::fromStdString(s); }

// Slovak has three forms here: 1 bod, 2 to 4 body, and bodov for 0 and from 5 up. The whole number
// decides, not its last digit, so 22 gives "22 bodov".
QString pointsCount(std::size_t n) {
    const QString word =
        n == 1 ? QStringLiteral("bod")
               : (n >= 2 && n <= 4 ? QStringLiteral("body") : QStringLiteral("bodov"));
    return QStringLiteral("%1 %2").arg(n).arg(word);
}

QString described(const pointlist::Point& p) {
    return QStringLiteral("Y %1, X %2 (%3)")
        .arg(coordinateText(p.Y), coordinateText(p.X), u(pointlist::originText(p)));
}

} // namespace

TZoznam::TZoznam(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TZoznam>()) {
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    QTableWidget* t = ui->TabulkaBodov;
    t->setColumnCount(Columns);
    t->setHorizontalHeaderLabels(
        {QCoreApplication::translate("Zoznam", "Číslo"), QStringLiteral("Y"), QStringLiteral("X"),
         QStringLiteral("Z"), QStringLiteral("mXY"), QCoreApplication::translate("Zoznam", "Kód"),
         QCoreApplication::translate("Zoznam", "Pôvod")});
    t->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    // Has to follow the call above it, which sets the mode of all the sections and would undo the
    // stretching.
    t->horizontalHeader()->setSectionResizeMode(Origin, QHeaderView::Stretch);
    t->horizontalHeader()->setSectionsClickable(true);
    t->verticalHeader()->hide();
    t->horizontalHeaderItem(Y)->setToolTip(
        QCoreApplication::translate("Zoznam", "Súradnica Y v metroch"));
    t->horizontalHeaderItem(X)->setToolTip(
        QCoreApplication::translate("Zoznam", "Súradnica X v metroch"));
    t->horizontalHeaderItem(Z)->setToolTip(
        QCoreApplication::translate("Zoznam", "Výška v metroch, ak je známa"));
    t->horizontalHeaderItem(MXY)->setToolTip(
        QCoreApplication::translate("Zoznam", "Stredná súradnicová chyba v metroch, ak je známa"));
    t->horizontalHeaderItem(Origin)->setToolTip(QString::fromUtf8(i18n::translate(
        "Zoznam", "Odkiaľ bod pochádza: zadaný, importovaný alebo úloha, ktorá ho vypočítala")));
    // From here on, filling the table also reaches cellChanged(); the filling_ flag tells the
    // program's own changes from the user's.
    connect(t, &QTableWidget::cellChanged, this, &TZoznam::cellChanged);
    connect(t->horizontalHeader(), &QHeaderView::sectionClicked, this, &TZoznam::sortBy);
    connect(ui->ed_hladaj, &QLineEdit::textChanged, this, &TZoznam::find);
    // Enter repeats the search for an unchanged text, for which textChanged is not emitted, for
    // example after the selection has moved or the list has changed.
    connect(ui->ed_hladaj, &QLineEdit::returnPressed, this,
            [this] { find(ui->ed_hladaj->text()); });
    connect(ui->bt_pridaj, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_pridajClick(); }); });
    connect(ui->bt_odstran, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_odstranClick(); }); });
    connect(ui->bt_importuj, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_importujClick(); }); });
    connect(ui->bt_exportuj, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_exportujClick(); }); });
    refresh();
}

TZoznam::~TZoznam() = default;

// Replaces the whole list without emitting listChanged, so whoever hands a list in does not get it
// back as a change by the user.
void TZoznam::showList(const pointlist::PointList& list) {
    list_ = list;
    refresh();
    ui->lb_stav->setText(
        QCoreApplication::translate("Zoznam", "V zozname: %1.").arg(pointsCount(list_.size())));
}

namespace {

// The texts of a point's cells, by column.
QStringList cellTexts(const pointlist::Point& p) {
    // The order has to follow the column constants, because refresh() and refreshRow() index these
    // texts by column. An unknown Z or mXY becomes an empty cell, which cellChanged() reads back
    // as unknown.
    return {u(p.number),
            coordinateText(p.Y),
            coordinateText(p.X),
            p.Z ? coordinateText(*p.Z) : QString(),
            p.mXY ? meanErrorText(*p.mXY) : QString(),
            u(p.code),
            u(pointlist::originText(p))};
}

} // namespace

void TZoznam::refresh() {
    // Each setItem below makes the table emit cellChanged. Without the flag, every filled cell
    // would be taken for an edit, and the rounded texts would be written back into list_ with the
    // origin set to Typed.
    filling_ = true;
    QTableWidget* t = ui->TabulkaBodov;
    t->setRowCount(static_cast<int>(list_.size()));
    for (std::size_t i = 0; i < list_.size(); ++i) {
        const QStringList texts = cellTexts(list_.at(i));
        for (int column = 0; column < Columns; ++column) {
            auto* item = new QTableWidgetItem(texts[column]);
            if (column != Number && column != Code && column != Origin)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            // The origin is derived from the point and cellChanged() has no way to store a typed
            // one, so its cells are read-only.
            if (column == Origin)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            t->setItem(static_cast<int>(i), column, item);
        }
    }
    // Stops before Origin, whose width comes from the stretching set in the constructor.
    for (int column = Number; column < Origin; ++column)
        t->resizeColumnToContents(column);
    ui->bt_odstran->setEnabled(!list_.empty());
    ui->bt_exportuj->setEnabled(!list_.empty());
    filling_ = false;
}

// Puts the stored values of one row back into its cells: after a refused entry the old ones, after
// an accepted one the new ones in the common format, so a typed 5 gets its three decimals. The row
// must already exist in both the table and list_.
void TZoznam::refreshRow(int row) {
    filling_ = true;
    const QStringList texts = cellTexts(list_.at(static_cast<std::size_t>(row)));
    for (int column = 0; column < Columns; ++column)
        ui->TabulkaBodov->item(row, column)->setText(texts[column]);
    filling_ = false;
}

// The common end of adding, removing, sorting and importing, where rows come, go or move and the
// table has to be rebuilt. An edit of one cell does not come here, as refresh() would replace the
// item being edited.
void TZoznam::changed(const QString& status) {
    refresh();
    ui->lb_stav->setText(status);
    emit listChanged(list_);
}

// Checks the typed text first and changes only the copy p; list_ is written once everything has
// passed. A refusal therefore only needs to redraw the row from list_.
void TZoznam::cellChanged(int row, int column) {
    if (filling_ || row < 0 || static_cast<std::size_t>(row) >= list_.size())
        return;
    pointlist::Point p = list_.at(static_cast<std::size_t>(row));
    const QString text = ui->TabulkaBodov->item(row, column)->text().trimmed();
    // The cells change in place: the item that is being edited stays.
    const auto refuse = [this, row](const QString& why) {
        refreshRow(row);
        platform::showErrorBox(why, QString(), this);
    };
    double value = 0;
    // An empty Z or mXY means the value is not known and skips the number check. Y and X have no
    // such state, so their text always goes through the conversion.
    const bool optional = column == Z || column == MXY;
    if (column != Number && column != Code && !(optional && text.isEmpty())) {
        try {
            value = numtext::StrToFloat(text.toStdString());
        } catch (const fpu::PlatformError&) {
            refuse(QCoreApplication::translate("Zoznam", "„%1“ nie je číslo.").arg(text));
            return;
        }
        // Zero is accepted, only values below it are refused.
        if (column == MXY && value < 0) {
            refuse(QCoreApplication::translate("Zoznam", "Stredná chyba nemôže byť záporná."));
            return;
        }
    }
    switch (column) {
    case Number:
        if (text.isEmpty()) {
            refuse(QCoreApplication::translate("Zoznam", "Bod musí mať číslo."));
            return;
        }
        // The comparison with the old number comes first because find() would otherwise meet the
        // edited point itself and refuse an unchanged number. Numbers have to stay unique, since
        // bt_odstranClick() removes points by number.
        if (text.toStdString() != p.number && list_.find(text.toStdString())) {
            refuse(QCoreApplication::translate("Zoznam", "Bod „%1“ už je v zozname.").arg(text));
            return;
        }
        p.number = text.toStdString();
        break;
    case Y:
        p.Y = value;
        break;
    case X:
        p.X = value;
        break;
    case Z:
        p.Z = text.isEmpty() ? std::optional<double>() : value;
        break;
    case MXY:
        p.mXY = text.isEmpty() ? std::optional<double>() : value;
        break;
    case Code:
        p.code = text.toStdString();
        break;
    default:
        return;
    }
    // A point whose values were typed over is the user's own.
    if (column != Number && column != Code) {
        // Z and mXY count as well, even when they were only emptied. A new number or code leaves
        // the origin as it was, because the position is still the same.
        p.origin = pointlist::Origin::Typed;
        p.task.clear();
    }
    list_.set(static_cast<std::size_t>(row), p);
    refreshRow(row);
    ui->lb_stav->clear();
    emit listChanged(list_);
}

// Sorts list_ itself, not just the view, so row i of the table stays point i of the list; editing,
// searching and removing depend on that. The keys are indexed by column and must keep the column
// order.
void TZoznam::sortBy(int column) {
    static const pointlist::SortKey keys[] = {pointlist::SortKey::Number, pointlist::SortKey::Y,
                                              pointlist::SortKey::X,      pointlist::SortKey::Z,
                                              pointlist::SortKey::MXY,    pointlist::SortKey::Code,
                                              pointlist::SortKey::Origin};
    if (column < 0 || column >= Columns)
        return;
    // Compares with the column of the previous sort, so it has to run before sortColumn_ is set.
    // Clicking Y after another column gives false, ascending; a second click gives true && !false,
    // descending; a third is ascending again.
    descending_ = column == sortColumn_ && !descending_;
    sortColumn_ = column;
    list_.sort(keys[column], descending_);
    QHeaderView* header = ui->TabulkaBodov->horizontalHeader();
    header->setSortIndicatorShown(true);
    header->setSortIndicator(column, descending_ ? Qt::DescendingOrder : Qt::AscendingOrder);
    // The new order is passed on through listChanged too, and an export afterwards writes the
    // points in it.
    changed(QString());
}

void TZoznam::find(const QString& text) {
    if (text.isEmpty())
        return;
    const std::string wanted = text.toStdString();
    // Searching backwards from position 0 can match only at the start, so this is a test for a
    // prefix: "12" finds "12" and "120" but not "512". The first match in the current order wins,
    // so sorting can change which point is selected.
    for (std::size_t i = 0; i < list_.size(); ++i)
        if (list_.at(i).number.rfind(wanted, 0) == 0) {
            ui->TabulkaBodov->selectRow(static_cast<int>(i));
            ui->TabulkaBodov->scrollToItem(ui->TabulkaBodov->item(static_cast<int>(i), Number));
            ui->lb_stav->clear();
            return;
        }
    ui->TabulkaBodov->clearSelection();
    ui->lb_stav->setText(
        QCoreApplication::translate("Zoznam", "Bod „%1“ v zozname nie je.").arg(text));
}

void TZoznam::bt_pridajClick() {
    pointlist::Point p;
    // The count plus one is only a proposal and may be taken: with points 1 to 4 and 2 removed,
    // three are left and the proposal is "4", which is still in the list. Hence the way through
    // freeNumber().
    p.number = list_.freeNumber(std::to_string(list_.size() + 1));
    list_.add(p);
    changed(QCoreApplication::translate("Zoznam", "Pridaný bod „%1“; zapíšte jeho súradnice.")
                .arg(u(p.number)));
    // Relies on the new point standing last in the list. The editor is opened only after
    // changed(), because refresh() replaces the items and would take an open editor's item away.
    const int row = static_cast<int>(list_.size()) - 1;
    ui->TabulkaBodov->setCurrentCell(row, Y);
    ui->TabulkaBodov->editItem(ui->TabulkaBodov->item(row, Y));
}

void TZoznam::bt_odstranClick() {
    // The numbers are gathered before anything is removed, since each removal shifts the rows
    // after it: with rows 1 and 2 selected, removing row 1 first would make row 2 mean another
    // point.
    std::vector<std::string> numbers;
    for (const QModelIndex& index : ui->TabulkaBodov->selectionModel()->selectedRows())
        numbers.push_back(list_.at(static_cast<std::size_t>(index.row())).number);
    // selectedRows() gives only rows selected in full. With nothing but a current cell, its row is
    // the one removed.
    if (numbers.empty() && ui->TabulkaBodov->currentRow() >= 0)
        numbers.push_back(
            list_.at(static_cast<std::size_t>(ui->TabulkaBodov->currentRow())).number);
    if (numbers.empty())
        return;
    for (const std::string& n : numbers)
        list_.remove(n);
    changed(
        QCoreApplication::translate("Zoznam", "Odstránené: %1.").arg(pointsCount(numbers.size())));
}

// The position in this list is the meaning: bt_exportujClick() casts it to Form, and exportFile()
// picks the separator by it. A filter added or moved here needs the same change in both.
QStringList TZoznam::exportFilters() {
    return {QCoreApplication::translate("Zoznam", "Text oddelený medzerami (*.txt)"),
            QCoreApplication::translate("Zoznam", "Text oddelený tabulátormi (*.txt)"),
            QCoreApplication::translate("Zoznam", "Text oddelený čiarkami (*.txt)"),
            QCoreApplication::translate("Zoznam", "Text oddelený bodkočiarkami (*.txt)"),
            QCoreApplication::translate("Zoznam", "CSV pre tabuľkový procesor (*.csv)")};
}

// The filter works both ways: it brings in the preselected one and takes out the one the user
// picked. Import and export share folder_, so each opens where the last chosen file was; a cancel
// leaves it alone.
QString TZoznam::chooseFile(bool save, QString& filter) {
    if (chooseFile_)
        return chooseFile_(save, filter);
    if (folder_.isEmpty())
        folder_ = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QString path;
    if (save)
        path = QFileDialog::getSaveFileName(
            this, QCoreApplication::translate("Zoznam", "Exportovať zoznam súradníc"),
            QFileInfo(folder_, QStringLiteral("body.txt")).filePath(),
            exportFilters().join(QStringLiteral(";;")), &filter);
    else
        path = QFileDialog::getOpenFileName(
            this, QCoreApplication::translate("Zoznam", "Importovať body"), folder_,
            QCoreApplication::translate(
                "Zoznam", "Textové súbory bodov (*.txt *.csv *.dat *.xyz);;Všetky súbory (*)"),
            &filter);
    if (!path.isEmpty())
        folder_ = QFileInfo(path).absolutePath();
    return path;
}

void TZoznam::bt_importujClick() {
    QString filter;
    const QString path = chooseFile(false, filter);
    if (!path.isEmpty())
        importFile(path);
}

void TZoznam::bt_exportujClick() {
    QString filter = exportFilters().front();
    const QString path = chooseFile(true, filter);
    if (path.isEmpty())
        return;
    // A filter that is not in the list gives -1, which becomes 0, the text separated by spaces.
    // The tab filter gives 1.
    const int form = std::max(0, static_cast<int>(exportFilters().indexOf(filter)));
    exportFile(path, static_cast<Form>(form));
}

// Reads the file, lets the user confirm the preview, then merges the points. list_ changes only
// after the last question is answered; a read error, a cancel or an unusable preview returns false
// and leaves it as it was.
bool TZoznam::importFile(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    QByteArray bytes;
    try {
        QFile file;
        files::openForReading(file, path);
        if (file.size() > kMaxPointFileSize)
            throw files::FileError(
                QCoreApplication::translate("Zoznam", "Súbor má %1 MiB; bodov sa číta najviac zo "
                                                      "súboru do %2 MiB.")
                    .arg(file.size() / (1024 * 1024))
                    .arg(kMaxPointFileSize / (1024 * 1024)));
        bytes = file.read(kMaxPointFileSize + 1);
        // read() returns only the bytes it got, so an error has to be asked for separately;
        // otherwise a file read in part or not at all would go on to the preview.
        if (file.error() != QFileDevice::NoError)
            throw files::FileError(QCoreApplication::translate("Zoznam", "Súbor sa nedá čítať: %1.")
                                       .arg(file.errorString()));
    } catch (const files::FileError& e) {
        platform::showErrorBox(
            QCoreApplication::translate("Zoznam", "Súbor „%1“ sa nepodarilo otvoriť.").arg(name),
            e.problem(), this);
        return false;
    }
    TImportBodov preview(bytes.toStdString(), name, this);
    const bool accepted = runPreview_ ? runPreview_(preview) : preview.exec() == QDialog::Accepted;
    // Acceptance alone is not enough: runPreview_ can answer in place of the dialog, so the
    // reading itself is checked as well.
    if (!accepted || !preview.reading().ok())
        return false;

    // The merge runs on a copy because it stops for questions to the user, and the table must keep
    // matching list_ meanwhile.
    pointlist::PointList working = list_;
    const pointlist::Taken taken = pointlist::takeImported(
        working, preview.reading().points,
        [this, &working](const pointlist::Point& inList, const pointlist::Point& incoming) {
            // Worked out before the question so that the button can show the number. It asks
            // working, not list_, so that points already taken from this file count as well.
            const QString renamed = u(working.freeNumber(incoming.number));
            platform::MessageRequest question;
            question.parent = this;
            question.title = platform::applicationTitle();
            question.text =
                QCoreApplication::translate("Zoznam", "Bod „%1“ už je v zozname súradníc.")
                    .arg(u(inList.number));
            question.informativeText =
                QCoreApplication::translate("Zoznam", "V zozname: %1.\nV súbore: %2.")
                    .arg(described(inList), described(incoming));
            question.icon = QMessageBox::Question;
            // The platform has no standard button for renaming, so Apply stands for it under its
            // own text; the switch below has to keep the same pairing.
            question.buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Apply;
            question.defaultButton = QMessageBox::No;
            question.buttonTexts = {
                {QMessageBox::No, QCoreApplication::translate("Zoznam", "Ponechať")},
                {QMessageBox::Yes, QCoreApplication::translate("Zoznam", "Nahradiť")},
                {QMessageBox::Apply,
                 QCoreApplication::translate("Zoznam", "Premenovať na „%1“").arg(renamed)}};
            switch (platform::showMessage(question)) {
            case QMessageBox::Yes:
                return pointlist::Duplicate::Replace;
            case QMessageBox::Apply:
                return pointlist::Duplicate::Rename;
            default:
                // Any other answer keeps the point already in the list, so nothing is overwritten
                // without an explicit choice.
                return pointlist::Duplicate::Keep;
            }
        });
    list_ = working;
    // The number of added points is always told, the other counts only when they are not zero, for
    // example "Z „a.txt“ pridané: 3 body, nahradené: 1 bod."
    QStringList said{QCoreApplication::translate("Zoznam", "Z „%1“ pridané: %2")
                         .arg(name, pointsCount(taken.added.size()))};
    if (!taken.replaced.empty())
        said << QCoreApplication::translate("Zoznam", "nahradené: %1")
                    .arg(pointsCount(taken.replaced.size()));
    if (!taken.renamed.empty())
        said << QCoreApplication::translate("Zoznam", "premenované: %1")
                    .arg(pointsCount(taken.renamed.size()));
    if (!taken.kept.empty())
        said << QCoreApplication::translate("Zoznam", "ponechané v zozname: %1")
                    .arg(pointsCount(taken.kept.size()));
    changed(said.join(QStringLiteral(", ")) + QLatin1Char('.'));
    return true;
}

bool TZoznam::exportFile(const QString& path, Form form) {
    QString target = path;
    // Only a name without an extension gets one: "body" becomes "body.txt" or "body.csv", while
    // "body.dat" stays, whatever the form.
    if (QFileInfo(target).suffix().isEmpty())
        target += form == Form::Csv ? QStringLiteral(".csv") : QStringLiteral(".txt");
    const char decimal = numtext::decimalSeparator();
    std::string text;
    if (form == Form::Csv) {
        text = pointfile::writeCsv(list_.points(), decimal);
    } else {
        static const char separators[] = {' ', '\t', ',', ';'};
        pointfile::Format f;
        // Csv has left through the branch above, so the form is an index from 0 to 3 here, in the
        // order of exportFilters().
        f.separator = separators[static_cast<int>(form)];
        // Commas between the cells take the decimal point.
        f.decimal = f.separator == ',' ? '.' : decimal;
        f.header = true;
        text = pointfile::write(list_.points(), f);
    }
    try {
        // The text is complete before the file is touched, so a failure while composing it cannot
        // affect an existing file.
        files::saveAtomically(target, QByteArray::fromStdString(text));
    } catch (const files::FileError& e) {
        platform::showErrorBox(
            QCoreApplication::translate("Zoznam", "Zoznam sa nepodarilo uložiť do súboru „%1“.")
                .arg(QFileInfo(target).fileName()),
            e.problem(), this);
        return false;
    }
    // Names the target, which may have gained an extension, so the user sees the file that was
    // really written.
    ui->lb_stav->setText(QCoreApplication::translate("Zoznam", "Do „%1“ zapísané: %2.")
                             .arg(QFileInfo(target).fileName(), pointsCount(list_.size())));
    return true;
}
