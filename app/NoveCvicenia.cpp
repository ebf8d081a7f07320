// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NoveCvicenia.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QStandardPaths>

#include "core/numtext.h"
#include "files/rosterfile.h"
#include "platform/qt/messages.h"
#include "tasks/tasks.h"
#include "ui_NoveCvicenia.h"

namespace {

// Collects the settings for a set of exercises, checks them and has the exercises drawn and
// written by a job in the background. settings() and output() turn the fields into plain values,
// and bt_vytvoritClick() goes on to work_ only after the checks and, where needed, a question
// about replacing files. The job works on copies of both; it leaves written_ and workCount_ for
// workFinished(), which reports them with the saved workSettings_ and workOutput_. Bad input comes
// out of settings() as an exception, so a half-read set never reaches the job.
QString number(double v, int decimals) {
    return QString::fromStdString(
        numtext::FormatFloat("0." + std::string(static_cast<std::size_t>(decimals), '0'), v));
}

/// The number of a field; a bad text names the field's label in the error.
double read(const QLineEdit* edit, const QString& what) {
    // The two fields of a range share one label, so the message quotes the text as well, which
    // tells the lower limit from the upper. It is cut at 40 characters to keep the box readable.
    try {
        return numtext::StrToFloat(edit->text().toStdString());
    } catch (const fpu::PlatformError&) {
        throw fpu::PlatformError(
            QCoreApplication::translate("TNoveCvicenia", "Pole „%1“ nemá číslo: „%2“")
                .arg(what, edit->text().left(40))
                .toStdString());
    }
}

} // namespace

TNoveCvicenia::TNoveCvicenia(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TNoveCvicenia>()) {
    ui->setupUi(this);
    // The widgets are found by the task's code, lb_uloha and sb_pocet with the number after it.
    // The result is used without a test for null, so a task added to tasks::all() needs both
    // widgets in the form.
    for (const tasks::Task& t : tasks::all()) {
        findChild<QLabel*>(QStringLiteral("lb_uloha%1").arg(t.code))
            ->setText(QString::fromUtf8(t.name));
        findChild<QLabel*>(QStringLiteral("lb_uloha%1").arg(t.code))->setWordWrap(true);
    }
    // The order matters: settings() goes by the index, where 1 means the coarser step. number()
    // writes the 0.1 with the same formatting as the fields.
    ui->cmb_uhly->addItems({number(0.1, 1) + QStringLiteral(" mgon"), QStringLiteral("1 mgon")});
    // A default-made Settings supplies the proposals, so they are not written down a second time
    // here.
    const classwork::Settings defaults;
    ui->EditDmin->setText(number(defaults.distances.min, 0));
    ui->EditDmax->setText(number(defaults.distances.max, 0));
    ui->EditMxy->setText(number(defaults.pointError, 3));
    ui->EditMuhol->setText(number(defaults.angleError, 4));
    ui->EditMdlzka->setText(number(defaults.distanceError, 3));
    // The Julian day rises by one each day: opened twice on one day, the dialog proposes the same
    // seed, and another on the next.
    ui->EditSemeno->setText(QString::number(QDate::currentDate().toJulianDay()));
    ui->EditPriecinok->setText(
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("cvicenia")));
    // Fills the four limits at once; the signal connected below comes only with a change of the
    // choice.
    areaChanged();
    // One button is enough to watch, as toggled is sent both when it is chosen and when it loses
    // the choice.
    connect(ui->rb_miestne, &QRadioButton::toggled, this, [this] { areaChanged(); });
    connect(ui->bt_vytvorit, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_vytvoritClick(); }); });
    connect(ui->bt_priecinok, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_priecinokClick(); }); });
    connect(ui->bt_zoznam, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_zoznamClick(); }); });
    connect(ui->bt_moodle, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_moodleClick(); }); });
    // Typing, clearing and setText() from bt_zoznamClick() all arrive here, so the list of names
    // is enabled or disabled however the file got into the field.
    connect(ui->EditZoznam, &QLineEdit::textChanged, this, [this] { classChanged(); });
    connect(ui->cb_odovzdanie, &QCheckBox::toggled, this, [this] { classChanged(); });
    ui->EditDatum->setPlaceholderText(
        QLocale(QLocale::Slovak)
            .toString(QDate::currentDate(),
                      QCoreApplication::translate("NoveCvicenia", "d. M. yyyy")));
    classChanged();
    connect(ui->bt_zrusit, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_zrusitClick(); }); });
    // reject() is virtual, so this reaches the override below and cancels a running job.
    connect(ui->bt_zavriet, &QPushButton::clicked, this, &QDialog::reject);
    connect(&work_, &BackgroundWork::progressed, this, [this](int done, int total) {
        ui->pb_priebeh->setRange(0, total);
        ui->pb_priebeh->setValue(done);
    });
    connect(&work_, &BackgroundWork::finished, this,
            [this] { platform::guarded([this] { workFinished(); }); });
    showWorking(false);
}

TNoveCvicenia::~TNoveCvicenia() = default;

// Overwrites all four limits, also those typed by hand: the two ranges belong together, and limits
// kept from the other area would not suit.
void TNoveCvicenia::areaChanged() {
    const bool local = ui->rb_miestne->isChecked();
    const classwork::Range y = local ? classwork::kLocalY : classwork::kNationalY;
    const classwork::Range x = local ? classwork::kLocalX : classwork::kNationalX;
    ui->EditYmin->setText(number(y.min, 0));
    ui->EditYmax->setText(number(y.max, 0));
    ui->EditXmin->setText(number(x.min, 0));
    ui->EditXmax->setText(number(x.max, 0));
}

void TNoveCvicenia::classChanged() {
    // The names typed count only without a file; self-checking only for hand-in.
    ui->te_mena->setEnabled(ui->EditZoznam->text().trimmed().isEmpty());
    // Disabling leaves the tick as it is, so it comes back with hand-in; output() therefore has to
    // look at both boxes.
    ui->cb_samokontrola->setEnabled(ui->cb_odovzdanie->isChecked());
}

// Reads the fields in a fixed order and stops with an exception at the first bad one, so one
// problem is told at a time. Whether the values fit together is not asked here but by
// classwork::problem() in bt_vytvoritClick().
classwork::Settings TNoveCvicenia::settings() const {
    classwork::Settings s;
    for (const tasks::Task& t : tasks::all()) {
        const int n = findChild<QSpinBox*>(QStringLiteral("sb_pocet%1").arg(t.code))->value();
        // A task with the count 0 is left out altogether, so the list handed to countsForRoster()
        // further down names just the tasks chosen.
        if (n > 0)
            s.counts.emplace_back(t.code, n);
    }
    s.Y = {read(ui->EditYmin, ui->LabelY->text()), read(ui->EditYmax, ui->LabelY->text())};
    s.X = {read(ui->EditXmin, ui->LabelX->text()), read(ui->EditXmax, ui->LabelX->text())};
    s.distances = {read(ui->EditDmin, ui->LabelD->text()), read(ui->EditDmax, ui->LabelD->text())};
    s.accuracy = ui->cb_presnost->isChecked();
    s.perturb = ui->cb_chyby->isChecked();
    s.pointError = read(ui->EditMxy, ui->LabelMxy->text());
    s.angleError = read(ui->EditMuhol, ui->LabelMuhol->text());
    s.distanceError = read(ui->EditMdlzka, ui->LabelMdlzka->text());
    // An empty limit is the default one.
    if (!ui->EditHranica->text().trimmed().isEmpty())
        s.mxyLimit = read(ui->EditHranica, ui->LabelHranica->text());
    // The decimals are those of a gon: 1 mgon is 0.001 gon and takes 3, 0.1 mgon is 0.0001 gon and
    // takes 4.
    s.angleDecimals = ui->cmb_uhly->currentIndex() == 1 ? 3 : 4;
    bool ok = false;
    // The flag is needed because a failed conversion also returns 0, which is a seed like any
    // other. An empty field or 12.5 is refused here.
    s.seed = ui->EditSemeno->text().trimmed().toULongLong(&ok);
    if (!ok)
        throw fpu::PlatformError(tr("Semeno má byť celé nezáporné číslo: „%1“")
                                     .arg(ui->EditSemeno->text().left(40))
                                     .toStdString());
    // The file goes before the typed names, as the disabled list in the dialog shows. With
    // neither, the roster stays empty and the counts hold as typed.
    const QString rosterFile = ui->EditZoznam->text().trimmed();
    if (!rosterFile.isEmpty())
        s.roster = rosterfile::load(rosterFile);
    else if (!ui->te_mena->toPlainText().trimmed().isEmpty())
        s.roster = roster::parse(ui->te_mena->toPlainText().toStdString());
    // With a roster the exercises have to come out one for each student. Counts of 10 and 14 for
    // 24 names are kept; 2 and 3 make 5, so countsForRoster() shares the 24 out among the same two
    // tasks and the typed numbers are given up.
    if (!s.roster.empty()) {
        const int students = static_cast<int>(s.roster.size());
        int total = 0;
        std::vector<int> tasks;
        for (const auto& [task, n] : s.counts) {
            total += n;
            tasks.push_back(task);
        }
        if (total != students)
            s.counts = classwork::countsForRoster(tasks, students);
    }
    return s;
}

classsheets::Output TNoveCvicenia::output() const {
    classsheets::Output o;
    o.directory = ui->EditPriecinok->text();
    o.oneFile = ui->cb_jedensubor->isChecked();
    o.handIn = ui->cb_odovzdanie->isChecked();
    // The box may still be ticked while it is disabled, so the tick counts only together with
    // hand-in.
    o.selfCheck = o.handIn && ui->cb_samokontrola->isChecked();
    o.moodle = ui->EditMoodle->text().trimmed();
    o.course = ui->EditPredmet->text().trimmed();
    o.date = ui->EditDatum->text().trimmed();
    return o;
}

QString TNoveCvicenia::resultText() const { return ui->LabelVysledok->text(); }

void TNoveCvicenia::bt_priecinokClick() {
    const QString suggested = ui->EditPriecinok->text();
    const QString folder =
        chooseFolder_
            ? chooseFolder_(suggested)
            : QFileDialog::getExistingDirectory(this, tr("Priečinok pre cvičenia"), suggested);
    // An empty answer is a cancel and leaves the folder as it was.
    if (!folder.isEmpty())
        ui->EditPriecinok->setText(folder);
}

void TNoveCvicenia::bt_zoznamClick() {
    const QString title = QCoreApplication::translate("NoveCvicenia", "Zoznam študentov");
    const QString suggested = ui->EditZoznam->text();
    // chooseFile_ stands in for this dialog and for the one in bt_moodleClick(); the title is what
    // tells the two apart.
    const QString file =
        chooseFile_ ? chooseFile_(title, suggested)
                    : QFileDialog::getOpenFileName(
                          this, title, suggested,
                          QCoreApplication::translate("NoveCvicenia",
                                                      "Zoznamy (*.csv *.txt);;Všetky súbory (*)"));
    if (!file.isEmpty())
        ui->EditZoznam->setText(file);
}

void TNoveCvicenia::bt_moodleClick() {
    const QString title = QCoreApplication::translate("NoveCvicenia", "Test pre Moodle");
    // Without a name yet, moodle.xml in the exercises' folder is proposed; once there is one, the
    // dialog starts from it.
    const QString suggested =
        ui->EditMoodle->text().isEmpty()
            ? QDir(ui->EditPriecinok->text()).filePath(QStringLiteral("moodle.xml"))
            : ui->EditMoodle->text();
    const QString file =
        chooseFile_ ? chooseFile_(title, suggested)
                    : QFileDialog::getSaveFileName(
                          this, title, suggested,
                          QCoreApplication::translate("NoveCvicenia", "Moodle XML (*.xml)"));
    if (!file.isEmpty())
        ui->EditMoodle->setText(file);
}

// The checks run from cheap to binding: the fields, the folder, the settings as a whole, and last
// the question about earlier files, so nobody is asked to give up files for a class that could not
// be made anyway. Each way out before work_.start() leaves the folder untouched by this method.
void TNoveCvicenia::bt_vytvoritClick() {
    if (work_.running())
        return;
    classwork::Settings s;
    // These two errors come with their own wording. The fpu::PlatformError of a bad field has no
    // catch here and goes on to the platform::guarded around the click.
    try {
        s = settings();
    } catch (const files::FileError& e) {
        problem(QCoreApplication::translate("NoveCvicenia", "Cvičenia sa nevytvorili."),
                e.problem());
        return;
    } catch (const roster::RosterError& e) {
        problem(QCoreApplication::translate("NoveCvicenia", "Cvičenia sa nevytvorili."),
                QCoreApplication::translate("NoveCvicenia", "Zoznam študentov: %1")
                    .arg(QString::fromUtf8(e.what())));
        return;
    }
    classsheets::Output o = output();
    if (o.directory.trimmed().isEmpty()) {
        problem(tr("Cvičenia sa nevytvorili."), tr("Zvoľte priečinok."));
        return;
    }
    if (const std::string p = classwork::problem(s); !p.empty()) {
        problem(tr("Cvičenia sa nevytvorili."), QString::fromStdString(p));
        return;
    }
    // A folder with an earlier class: its files go only when the teacher says so.
    if (const QStringList earlier = classsheets::earlierClass(o.directory); !earlier.isEmpty()) {
        platform::MessageRequest box;
        box.parent = this;
        box.title = platform::applicationTitle();
        box.text = tr("Priečinok už obsahuje súbory skoršej triedy. Nahradiť ich?");
        box.informativeText =
            tr("Súbory %1 nahradí nová trieda; tie, ktoré neprepíše, sa odstránia, "
               "aby v priečinku nezostalo staré zadanie. Ostatné súbory priečinka "
               "zostanú.")
                .arg(earlier.join(QStringLiteral(", ")));
        box.icon = QMessageBox::Question;
        box.buttons = QMessageBox::Yes | QMessageBox::Cancel;
        // Enter falls on the choice that keeps the files, and every answer other than Yes returns.
        box.defaultButton = QMessageBox::Cancel;
        box.buttonTexts = {{QMessageBox::Yes, tr("Nahradiť")}, {QMessageBox::Cancel, tr("Zrušiť")}};
        if (platform::showMessage(box) != QMessageBox::Yes)
            return;
        // Set only after the consent; output() leaves it at its default, so writeClass() learns
        // from it that the question was asked and answered.
        o.replace = true;
    }
    // Kept for the report at the end: only the create button is disabled during the work, and the
    // fields may by then say something else.
    workSettings_ = s;
    workOutput_ = o;
    // Cleared before the start, as the job writes both and a failed one would otherwise leave the
    // last class's figures standing.
    workCount_ = 0;
    written_.clear();
    showWorking(true);
    // The bar goes across the drawing of the exercises in its first half, across the
    // writing of the files (the sheets take longest) in its second.
    work_.start([this, s, o](BackgroundWork::Progress& progress) {
        // One unit for each exercise; the whole bar is twice that. For 20 exercises it runs to 40,
        // and drawing takes it from 0 to 20.
        int count = 0;
        for (const auto& [task, n] : s.counts)
            count += n;
        // The total that generate() reports is ignored, since the bar already has one that covers
        // both halves.
        const std::vector<classwork::Generated> exercises =
            classwork::generate(s, [&](int done, int) { return progress.report(done, 2 * count); });
        written_ = classsheets::writeClass(exercises, s, o, [&](int done, int total) {
            // Scales the files written onto the second half: with 20 exercises and 3 of 4 files
            // done, 20 + 20 * 3 / 4 gives 35, and the last file brings 40. The multiplication
            // comes first, as 3 / 4 alone would be 0 in whole numbers; max keeps a total of 0 from
            // dividing.
            return progress.report(count + count * done / std::max(total, 1), 2 * count);
        });
        workCount_ = static_cast<int>(exercises.size());
    });
}

// The job ends in its own time and workFinished() then clears up; until then the disabled button
// shows that the request was taken.
void TNoveCvicenia::bt_zrusitClick() {
    work_.cancel();
    ui->bt_zrusit->setEnabled(false);
    ui->LabelVysledok->setText(QCoreApplication::translate("NoveCvicenia", "Ruší sa…"));
}

// The close button, Esc and the window's own close all come through here. The job is asked to stop
// but not waited for, so the dialog closes at once.
void TNoveCvicenia::reject() {
    work_.cancel();
    QDialog::reject();
}

void TNoveCvicenia::showWorking(bool on) {
    ui->pb_priebeh->setVisible(on);
    ui->bt_zrusit->setVisible(on);
    ui->bt_zrusit->setEnabled(on);
    ui->bt_vytvorit->setEnabled(!on);
    if (on) {
        // Busy until the first report brings a real range; the value is set back too, so the bar
        // does not start from where the last class left it.
        ui->pb_priebeh->setRange(0, 0);
        ui->pb_priebeh->setValue(0);
        ui->LabelVysledok->setText(
            QCoreApplication::translate("NoveCvicenia", "Cvičenia sa vytvárajú…"));
    }
}

// Shared by the checks before the work and by the failures after it; the first text says what did
// not happen, the second why.
void TNoveCvicenia::problem(const QString& text, const QString& why) {
    platform::MessageRequest box;
    box.parent = this;
    box.title = platform::applicationTitle();
    box.text = text;
    box.informativeText = why;
    box.icon = QMessageBox::Warning;
    platform::showMessage(box);
}

void TNoveCvicenia::workFinished() {
    showWorking(false);
    ui->LabelVysledok->clear();
    // Comes before rethrowFailure(), so a cancel is told as such and not as a failure.
    if (work_.wasCancelled()) {
        ui->LabelVysledok->setText(QCoreApplication::translate(
            "NoveCvicenia", "Vytváranie cvičení bolo zrušené; v priečinku sa nič nezmenilo."));
        return;
    }
    try {
        // Brings an exception of the job into this method. The two catches tell settings from
        // which no exercises could be made apart from files that could not be written.
        work_.rethrowFailure();
        // The folder and the file names go in by one arg() call with two texts, so a "%4" in a
        // folder's name is not taken for the place of the next one.
        ui->LabelVysledok->setText(
            QCoreApplication::translate("NoveCvicenia",
                                        "Vytvorených %1 cvičení (semeno %2) v priečinku %3: %4.")
                .arg(workCount_)
                .arg(workSettings_.seed)
                .arg(QDir::toNativeSeparators(workOutput_.directory),
                     written_.join(QStringLiteral(", "))));
    } catch (const classwork::SettingsError& e) {
        problem(QCoreApplication::translate("NoveCvicenia", "Cvičenia sa nevytvorili."),
                QString::fromStdString(e.what()));
    } catch (const files::FileError& e) {
        problem(QCoreApplication::translate("NoveCvicenia", "Cvičenia sa nepodarilo zapísať."),
                e.problem());
    }
}
