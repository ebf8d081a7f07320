// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Kontrola.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QProgressBar>
#include <QTableWidget>

#include "core/context.h"
#include "core/fpu.h"
#include "platform/qt/messages.h"
#include "render/markssheet.h"
#include "tasks/tasks.h"
#include "ui_Kontrola.h"

namespace {

// Judges a student's typed values against the program's, row by row, and on request the files of a
// whole class. refresh() takes a record from record_, has check::evaluate fill result_ and builds
// the table from it; an edit goes out through setValue_ and comes back with the next record, so
// the values have one owner outside this window. filling_ keeps the table's own changes from
// passing for edits. The class check asks for its files first and then hands a job to work_;
// classProblems_ and marksWritten_ are the job's until classFinished() reads them.
QString q(const std::string& s) { return QString::fromStdString(s); }

/// The colours of the verdicts, light enough to read black writing on.
QColor colourOf(check::Status s) {
    // Wrong shares its colour with Unreadable, and Consequence with Follows; showVerdicts() adds
    // up the same pairs in its summary, so a new status needs a place in both.
    switch (s) {
    case check::Status::Right:
        return QColor(0xd8, 0xf0, 0xd8);
    case check::Status::Wrong:
    case check::Status::Unreadable:
        return QColor(0xf8, 0xd0, 0xd0);
    case check::Status::Consequence:
    case check::Status::Follows:
        return QColor(0xfa, 0xec, 0xc8);
    case check::Status::Empty:
        // Leaves the switch for the white below, which also wipes an earlier colour when a student
        // empties a cell.
        break;
    }
    return QColor(Qt::white);
}

// Without Qt::ItemIsEditable the cell can be selected and copied from but not typed into. The item
// has no owner until setItem() takes it.
QTableWidgetItem* fixedItem(const QString& text, bool right = false) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (right)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

TKontrola::TKontrola(std::function<protocol::Record()> record,
                     std::function<void(const std::string&, const std::string&)> setValue,
                     QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TKontrola>()), record_(std::move(record)),
      setValue_(std::move(setValue)) {
    ui->setupUi(this);
    // Makes a window of its own of the widget although it has a parent, which still deletes it.
    setWindowFlag(Qt::Window);
    // This window does not count when Qt looks for the last one open, so leaving it open does not
    // keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    QTableWidget* t = ui->tw_kontrola;
    // Columns stands after the last real column in the enum and so equals their number, 8. The
    // labels follow the order of the enum; a new column needs its label at the same place.
    t->setColumnCount(Columns);
    t->setHorizontalHeaderLabels({tr("Krok"), tr("Veličina"), tr("Význam"), tr("Vaša hodnota"),
                                  tr("Jednotka"), tr("Tolerancia"), tr("Posúdenie"),
                                  tr("Program")});
    t->verticalHeader()->hide();
    t->setWordWrap(false);
    t->horizontalHeader()->setSectionResizeMode(Meaning, QHeaderView::Stretch);
    // Hidden until refresh() has asked what may be shown.
    t->setColumnHidden(Program, true);

    QString legend = QCoreApplication::translate("Kontrola", "<b>Tolerancie:</b> ");
    QStringList parts;
    for (const check::Category k : check::kCategories)
        parts << q(check::categoryName(k)) + QStringLiteral(" ") + q(check::toleranceText(k));
    legend += parts.join(QStringLiteral("; ")) +
              tr(".<br><b>Následok</b>: hodnota sa líši od hodnoty programu, ale je "
                 "správne vypočítaná z vašich chybných hodnôt vyššie (program ju "
                 "prepočítal z nich). <b>Nasleduje z chyby vyššie</b>: hodnota sa "
                 "líši a počíta sa z chybnej hodnoty vyššie; program ju z vašich "
                 "hodnôt prepočítať nevie.");
    ui->LabelVysvetlivky->setText(legend);

    // The table sends this for changes made by code as well, and for colours and fonts as much as
    // for text; cellChanged() sorts them out by filling_ and the column.
    connect(t, &QTableWidget::cellChanged, this,
            [this](int row, int column) { cellChanged(row, column); });
    // The tick alone is not enough: visibility() is asked again at each toggle, so the column
    // stays hidden when the assignment withholds the values.
    connect(ui->cb_hodnoty, &QCheckBox::toggled, this, [this](bool on) {
        ui->tw_kontrola->setColumnHidden(Program, !on || !visibility().values);
    });
    connect(ui->bt_vymazat, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_vymazatClick(); }); });
    connect(ui->bt_zavriet, &QPushButton::clicked, this, &QWidget::close);

    // The figure shown for all the other kinds is that of Angle. Should the defaults of those
    // kinds ever differ from one another, this text has to name them.
    ui->EditBody->setPlaceholderText(
        QCoreApplication::translate("Kontrola", "predvolené: %1=%2, ostatné %3")
            .arg(q(marks::kindKey(marks::Kind::NewPoint)))
            .arg(marks::defaultPoints()[marks::Kind::NewPoint])
            .arg(marks::defaultPoints()[marks::Kind::Angle]));
    connect(ui->bt_trieda, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_triedaClick(); }); });
    connect(ui->bt_zrusit, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_zrusitClick(); }); });
    // The first report also ends the busy state that showClassWorking() gave the bar, as it sets a
    // real range.
    connect(&work_, &BackgroundWork::progressed, this, [this](int done, int total) {
        ui->pb_priebeh->setRange(0, total);
        ui->pb_priebeh->setValue(done);
    });
    connect(&work_, &BackgroundWork::finished, this,
            [this] { platform::guarded([this] { classFinished(); }); });
    showClassWorking(false);
}

TKontrola::~TKontrola() = default;

void TKontrola::refresh() {
    // One record serves the whole pass, so the rows, the typed values and the task in the title
    // belong to the same Compute.
    const protocol::Record r = record_();
    result_ = check::evaluate(r.state, r.outcome, r.inputs, r.inputs.studentValues);
    const check::Visibility shown = visibility();
    // setItem() makes the table send cellChanged. Without the flag each Student cell would be
    // stored again as if typed, and result_ replaced while the loop still reads its rows.
    filling_ = true;
    QTableWidget* t = ui->tw_kontrola;
    t->setRowCount(static_cast<int>(result_.rows.size()));
    for (int i = 0; i < t->rowCount(); ++i) {
        const check::Row& row = result_.rows[static_cast<std::size_t>(i)];
        t->setItem(i, Step, fixedItem(QString::number(i + 1), true));
        t->setItem(i, Symbol, fixedItem(q(row.symbol)));
        t->setItem(i, Meaning, fixedItem(q(row.description)));
        // Not a fixedItem(): the default flags leave this one column open to typing.
        auto* value = new QTableWidgetItem(q(row.typed));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The row's id travels with the cell, so cellChanged() can name the value to setValue_
        // without looking into result_.
        value->setData(Qt::UserRole, q(row.id));
        t->setItem(i, Student, value);
        t->setItem(i, Unit, fixedItem(q(row.unit)));
        t->setItem(i, Tolerance, fixedItem(q(check::toleranceBrief(row.category))));
        // Left empty here, but it has to exist: showVerdicts() takes the item of this column
        // without testing for null.
        t->setItem(i, Verdict, fixedItem(QString()));
        t->setItem(
            i, Program,
            fixedItem(shown.values ? q(check::valueText(row, row.expected)) : QString(), true));
    }
    filling_ = false;
    // A hand-in's exercise: no box to tick for the program's values, which the table does
    // not even hold, and the verdicts only with self-checking.
    if (!shown.values)
        ui->cb_hodnoty->setChecked(false);
    ui->cb_hodnoty->setVisible(shown.values);
    t->setColumnHidden(Program, !shown.values || !ui->cb_hodnoty->isChecked());
    t->setColumnHidden(Verdict, !shown.verdicts);
    // Comes after the rows are filled, as it writes into their items, and before the columns and
    // rows are fitted to their contents.
    showVerdicts();
    t->resizeColumnToContents(Step);
    t->resizeColumnToContents(Symbol);
    t->resizeColumnToContents(Unit);
    t->resizeColumnToContents(Tolerance);
    t->setColumnWidth(Student, 110);
    t->setColumnWidth(Verdict, 260);
    t->setColumnWidth(Program, 110);
    t->resizeRowsToContents();
    // Without a computed task the number is not above 0 and no name is looked up; the title then
    // ends after the dash.
    setWindowTitle(tr("Kontrola výpočtu – %1")
                       .arg(r.outcome.task > 0 ? QString::fromUtf8(tasks::task(r.outcome.task).name)
                                               : QString()));
}

// Worked out anew at each call and kept nowhere, so a change of the exercise's assignment takes
// effect at the next refresh or edit. Without a function set, a default Assignment decides.
check::Visibility TKontrola::visibility() const {
    return check::visibility(assignment_ ? assignment_() : exercise::Assignment(), false);
}

void TKontrola::showVerdicts() {
    // The Verdict cells stay as refresh() made them, empty and uncoloured. result_ holds the
    // judgement all the same, so result() must not be taken for what the student sees.
    if (!visibility().verdicts) {
        ui->LabelStav->setText(
            result_.rows.empty()
                ? QCoreApplication::translate(
                      "Kontrola", "Úloha nie je vypočítaná: vypočítajte ju tlačidlom Rataj; potom "
                                  "sa tu ukážu jej veličiny.")
                : QCoreApplication::translate(
                      "Kontrola", "<b>Cvičenie je na odovzdanie.</b> Zapíšte svoje hodnoty a "
                                  "súbor uložte; či sú správne, posúdi učiteľ s kľúčom."));
        return;
    }
    // Colouring a Student cell sends cellChanged for that column; unguarded, it would store the
    // value and call this method again from within itself.
    filling_ = true;
    QTableWidget* t = ui->tw_kontrola;
    // After an edit result_ is new while the table keeps the rows of the last refresh(), so the
    // loop ends at the shorter of the two.
    for (int i = 0; i < t->rowCount() && i < static_cast<int>(result_.rows.size()); ++i) {
        const check::Row& row = result_.rows[static_cast<std::size_t>(i)];
        QString verdict = q(check::statusText(row.status));
        // The first fault is announced before its verdict and its causes are left out; another row
        // with causes names just the first of them in brackets.
        if (row.firstFault)
            verdict = tr("◀ tu sa výpočet pokazil: ") + verdict;
        else if (!row.causes.empty())
            verdict += QStringLiteral(" (") + q(row.causes.front()) + QStringLiteral(")");
        QTableWidgetItem* v = t->item(i, Verdict);
        v->setText(verdict);
        // Starts from the table's font and not from the item's, so a row that was bold as the
        // first fault turns plain once the fault is mended or moves elsewhere.
        QFont f = t->font();
        f.setBold(row.firstFault);
        v->setFont(f);
        for (int c = 0; c < Columns; ++c)
            if (QTableWidgetItem* item = t->item(i, c))
                item->setBackground(colourOf(row.status));
    }
    filling_ = false;
    // Three cases in this order: nothing computed, a first fault, no fault. The index firstFault
    // is negative when there is none, so it may be used only after this test.
    if (result_.rows.empty()) {
        ui->LabelStav->setText(
            tr("Úloha nie je vypočítaná: vypočítajte ju tlačidlom Rataj; potom sa tu ukážu jej "
               "veličiny."));
    } else if (result_.firstFault >= 0) {
        const check::Row& f = result_.rows[static_cast<std::size_t>(result_.firstFault)];
        // The step is the index plus one, to match the first column: index 2 is told as step 3.
        // The symbol is escaped because the label reads the text as HTML, where a "<" in it would
        // begin a tag.
        ui->LabelStav->setText(
            tr("<b>Výpočet sa pokazil v kroku %1 (%2).</b> Správnych hodnôt: %3, "
               "chybných: %4, následkov: %5, nevyplnených: %6.")
                .arg(result_.firstFault + 1)
                .arg(q(f.symbol).toHtmlEscaped())
                .arg(result_.count(check::Status::Right))
                .arg(result_.count(check::Status::Wrong) + result_.count(check::Status::Unreadable))
                .arg(result_.count(check::Status::Consequence) +
                     result_.count(check::Status::Follows))
                .arg(result_.count(check::Status::Empty)));
    } else {
        // Empty rows do not count here: with 5 right and 3 empty ones the label says that all 5
        // values typed are right.
        const int right = result_.count(check::Status::Right);
        ui->LabelStav->setText(right == 0 ? tr("Zatiaľ nie je zapísaná žiadna hodnota.")
                                          : tr("Všetkých %1 zapísaných hodnôt je "
                                               "správnych.")
                                                .arg(right));
    }
}

// Stores the value first and only then fetches the record, since the judgement works on the
// studentValues that come back with it. The table is not rebuilt: a change to one value may alter
// the verdicts of later rows, but their items stay, as does the cell just edited.
void TKontrola::cellChanged(int row, int column) {
    if (filling_ || column != Student)
        return;
    QTableWidgetItem* item = ui->tw_kontrola->item(row, column);
    setValue_(item->data(Qt::UserRole).toString().toStdString(),
              item->text().trimmed().toStdString());
    const protocol::Record r = record_();
    result_ = check::evaluate(r.state, r.outcome, r.inputs, r.inputs.studentValues);
    showVerdicts();
}

// setText() sends the same signal as an edit by hand, so storing and judging run through
// cellChanged(). The row has to be one the table holds, as its item is used without a test.
void TKontrola::typeValue(int row, const QString& text) {
    ui->tw_kontrola->item(row, Student)->setText(text);
}

// Goes by the rows of the last judgement: a value stored under an id that is not among them is
// left alone. The table is rebuilt once, after the last removal.
void TKontrola::bt_vymazatClick() {
    for (const check::Row& row : result_.rows)
        if (!row.typed.empty())
            setValue_(row.id, std::string());
    refresh();
}

// ---- The class's check --------------------------------------------------------------

QString TKontrola::classText() const { return ui->LabelTrieda->text(); }

marks::Points TKontrola::points() const {
    marks::Points p = marks::defaultPoints();
    std::string error;
    // p holds the defaults beforehand, so a kind the text does not name keeps its points. A text
    // that cannot be parsed ends in the exception, never in half-changed points.
    if (!marks::parsePoints(ui->EditBody->text().trimmed().toStdString(), p, error))
        throw fpu::PlatformError(error);
    return p;
}

// Gives an empty list for a cancel and otherwise at least one path; the callers test just for that
// before they use front().
QStringList TKontrola::choose(Choice what, const QString& suggested) {
    if (chooseFiles_)
        return chooseFiles_(what, suggested);
    const QString exercises =
        QCoreApplication::translate("Kontrola", "Cvičenia (*.sur);;Všetky súbory (*)");
    switch (what) {
    case Choice::Key: {
        const QString key = QFileDialog::getOpenFileName(
            this, QCoreApplication::translate("Kontrola", "Kľúč triedy (kluc.sur)"), suggested,
            exercises);
        // A cancelled dialog returns an empty string. Put into a list it would make one entry, and
        // the caller would take it for a choice.
        return key.isEmpty() ? QStringList() : QStringList{key};
    }
    case Choice::Students:
        return QFileDialog::getOpenFileNames(
            this, QCoreApplication::translate("Kontrola", "Odovzdané súbory študentov"), suggested,
            exercises);
    case Choice::Marks: {
        const QString marks = QFileDialog::getSaveFileName(
            this, QCoreApplication::translate("Kontrola", "Tabuľka známok"), suggested,
            QCoreApplication::translate("Kontrola", "PDF (*.pdf)"));
        return marks.isEmpty() ? QStringList() : QStringList{marks};
    }
    }
    return {};
}

// Asks for everything before any work: the points, the key, the students' files, the marks file.
// Each cancel or problem on the way returns with nothing started and the result of the last check
// still on show.
void TKontrola::bt_triedaClick() {
    if (work_.running())
        return;
    const auto problem = [this](const QString& text, const QString& why) {
        platform::MessageRequest box;
        box.parent = this;
        box.title = platform::applicationTitle();
        box.text = text;
        box.informativeText = why;
        box.icon = QMessageBox::Warning;
        platform::showMessage(box);
    };
    marks::Points p;
    // Read first, so a mistyped text is told before the user goes through three dialogs.
    try {
        p = points();
    } catch (const fpu::PlatformError& e) {
        problem(QCoreApplication::translate("Kontrola", "Body sa nedajú prečítať."),
                QString::fromUtf8(e.what()));
        return;
    }
    const QStringList key = choose(Choice::Key, QString());
    if (key.isEmpty())
        return;
    const QString folder = QFileInfo(key.front()).absolutePath();
    QStringList students = choose(Choice::Students, folder);
    // Choosing all files of the key's folder takes in the key too; it is not a student's work. If
    // it was the only file chosen, the list is now empty and the check ends.
    students.removeAll(key.front());
    if (students.isEmpty())
        return;
    const QStringList marksFile =
        choose(Choice::Marks, QDir(folder).filePath(QStringLiteral("znamky.pdf")));
    if (marksFile.isEmpty())
        return;
    // No file of the marks in place of an input.
    for (const QString& output : markssheet::fileNames(marksFile.front()))
        for (const QString& input : QStringList{key.front()} + students)
            if (QFileInfo(output).absoluteFilePath() == QFileInfo(input).absoluteFilePath()) {
                // Every name that fileNames() gives for the chosen one is compared with every
                // input, as absolute paths, so a relative and a full spelling of one file still
                // match.
                problem(
                    QCoreApplication::translate("Kontrola", "Známky sa nezapísali."),
                    QCoreApplication::translate("Kontrola", "Súbor „%1“ by prepísal vstupný súbor.")
                        .arg(QDir::toNativeSeparators(output)));
                return;
            }
    // Set before the start, because from then on the job writes classProblems_ and marksWritten_.
    // The cleared values also keep an earlier check's figures from showing up after this one.
    classFiles_ = static_cast<int>(students.size());
    classProblems_ = 0;
    marksWritten_.clear();
    showClassWorking(true);
    work_.start([this, p, key = key.front(), students,
                 marks = marksFile.front()](BackgroundWork::Progress& progress) {
        // The job has its own copies of the points and paths, as this method returns long before
        // it ends. Through this it touches two members and no widget; progress reaches the bar by
        // the signal.
        const std::vector<classcheck::StudentReport> reports = classcheck::checkFiles(
            key, students, [&](int done, int total) { return progress.report(done, total); });
        // A file counts once, whether it has a problem, unknown ids or both.
        for (const classcheck::StudentReport& r : reports)
            if (!r.problem.isEmpty() || !r.unknownIds.isEmpty())
                ++classProblems_;
        // The fields of the CSVs as the batch tool separates them with that separator.
        const QChar fields =
            QLatin1Char(core::currentContext().decimalSeparator == ',' ? ';' : ',');
        // With a decimal comma the fields are parted by semicolons, so that 2,5 stays one field;
        // with a point, commas do.
        marksWritten_ = markssheet::write(marks, reports, p, {}, fields);
    });
}

// Only asks the job to stop. The bar and the disabled button stay until classFinished() puts them
// back, and the label says meanwhile that the cancel is under way.
void TKontrola::bt_zrusitClick() {
    work_.cancel();
    ui->bt_zrusit->setEnabled(false);
    ui->LabelTrieda->setText(QCoreApplication::translate("Kontrola", "Ruší sa…"));
}

// Does not wait for the job: it may end after the window has closed, and classFinished() then
// still sets the label.
void TKontrola::closeEvent(QCloseEvent* event) {
    work_.cancel();
    QWidget::closeEvent(event);
}

// Switches the widgets between idle and working. The start button is off while the job runs; the
// label is set only at the start, as what it says at the end depends on the outcome.
void TKontrola::showClassWorking(bool on) {
    ui->pb_priebeh->setVisible(on);
    ui->bt_zrusit->setVisible(on);
    ui->bt_zrusit->setEnabled(on);
    ui->bt_trieda->setEnabled(!on);
    if (on) {
        // A range from 0 to 0 makes Qt show a busy bar, right for the time before the number of
        // steps is known.
        ui->pb_priebeh->setRange(0, 0);
        ui->LabelTrieda->setText(QCoreApplication::translate("Kontrola", "Trieda sa kontroluje…"));
    }
}

void TKontrola::classFinished() {
    showClassWorking(false);
    ui->LabelTrieda->clear();
    // Tested before the results are used: a cancelled job may have left classProblems_ counted in
    // part or marksWritten_ empty.
    if (work_.wasCancelled()) {
        ui->LabelTrieda->setText(QCoreApplication::translate(
            "Kontrola", "Kontrola triedy bola zrušená; známky sa nezapísali."));
        return;
    }
    try {
        // Throws here what the job threw there, so the success text below is reached only when it
        // ended well. A files::FileError gets its own box; other exceptions leave the method for
        // the platform::guarded around the call.
        work_.rethrowFailure();
        QStringList names;
        for (const QString& path : marksWritten_)
            names << QDir::toNativeSeparators(path);
        ui->LabelTrieda->setText(
            QCoreApplication::translate(
                "Kontrola", "Skontrolovaných súborov: %1 (s problémom: %2). Známky: %3.")
                .arg(classFiles_)
                .arg(classProblems_)
                .arg(names.join(QStringLiteral(", "))));
    } catch (const files::FileError& e) {
        platform::MessageRequest box;
        box.parent = this;
        box.title = platform::applicationTitle();
        box.text = QCoreApplication::translate("Kontrola", "Triedu sa nepodarilo skontrolovať.");
        box.informativeText = e.problem();
        box.icon = QMessageBox::Warning;
        platform::showMessage(box);
    }
}
