// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Súbor": new, open, save, save as, the recent files, the worked examples and
// the end of the program; and the exercise files dropped on the window.
#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QUrl>

#include "app/HlavneOkno.h"
#include "model/tasks.h"
#include "platform/qt/messages.h"
#include "ui_HlavneOkno.h"

// The examples live in a static library; registering them here keeps the linker from
// dropping them. (Q_INIT_RESOURCE must be used outside any namespace.)
static void registerExamples() { Q_INIT_RESOURCE(examples); }

namespace {

QString fileFilter() {
    return QStringLiteral("Cvičenia Súradníc (*.%1);;Všetky súbory (*)")
        .arg(QLatin1String(exercisefile::kExtension));
}

} // namespace

void THlavne::setUpFileMenu() {
    registerExamples();
    connectCommand(ui->mn_novy, &THlavne::mn_novyClick);
    connectCommand(ui->mn_otvor, &THlavne::mn_otvorClick);
    connectCommand(ui->mn_uloz, &THlavne::mn_ulozClick);
    connectCommand(ui->mn_ulozako, &THlavne::mn_ulozakoClick);
    connectCommand(ui->mn_koniec, &THlavne::mn_koniecClick);
    for (const tasks::Task& t : tasks::all()) {
        QAction* example = ui->mn_priklady->addAction(QString::fromUtf8(t.name));
        example->setObjectName(QStringLiteral("mn_priklad%1").arg(t.code));
        // A copy for the lambda, which runs long after the loop variable is gone.
        const int code = t.code;
        connect(example, &QAction::triggered, this,
                [this, code] { platform::guarded([this, code] { openExample(code); }); });
    }
    rebuildRecentMenu();
    // Whatever is typed into an input field may make the exercise differ from its file.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (!edit->isReadOnly())
            connect(edit, &QLineEdit::textEdited, this, [this] { updateModified(); });
    setAcceptDrops(true);
    // Makes the window's first state the one later changes are compared with, so it comes after
    // the set-up above.
    document_.setFile(QString(), currentExercise());
}

// Gathers the exercise from the window: the task number from st_, the switches from the menu's
// check marks and the texts of the current task's fields alone. What stands in a field that
// belongs only to another task is therefore neither compared nor saved. The results are left
// unfilled; saveFile() adds them.
exercise::Exercise THlavne::currentExercise() const {
    exercise::Exercise e;
    e.task = st_.task;
    e.accuracy = ui->mn_presnost->isChecked();
    e.scheme = ui->mn_schema->isChecked();
    e.background = ui->mn_pozadie->isChecked();
    for (const std::string& name : exercise::taskFields(st_.task))
        e.texts[name] = field(name.c_str())->text().toStdString();
    e.studentValues = studentValues_;
    return e;
}

bool THlavne::hasUnsavedChanges() const { return document_.hasUnsavedChanges(currentExercise()); }

void THlavne::updateModified() { setWindowModified(document_.showsModified(currentExercise())); }

void THlavne::updateTitle() {
    setWindowTitle(document_.title(QString::fromUtf8(tasks::task(st_.task).caption)));
    // Without a file the mark is cleared outright, with no comparison against the document.
    if (filePath().isEmpty())
        setWindowModified(false);
    else
        updateModified();
}

// Takes what the window shows at this moment as the saved state of the path. Call it after
// applyExercise() or a successful save; called earlier, it would record the previous fields and
// the new exercise would count as changed. An empty path means an exercise without a file and
// leaves the recent files as they are.
void THlavne::setCurrentFile(const QString& path) {
    document_.setFile(path, currentExercise());
    if (!path.isEmpty())
        rebuildRecentMenu();
    updateTitle();
}

// A chooser set in chooseFile_ takes the place of the dialogs. An empty path means that the user
// cancelled, and the callers then do nothing.
QString THlavne::chooseFile(FileDialog kind, const QString& suggested) {
    if (chooseFile_)
        return chooseFile_(kind, suggested);
    if (kind == FileDialog::Open)
        return QFileDialog::getOpenFileName(this, QStringLiteral("Otvoriť cvičenie"), suggested,
                                            fileFilter());
    return QFileDialog::getSaveFileName(this, QStringLiteral("Uložiť cvičenie"), suggested,
                                        fileFilter());
}

// Asks before the exercise is replaced or the window closed. True means that the caller may go on:
// nothing has changed, the changes were saved, or the user gave them up. False means that the
// caller must stop and leave everything as it is.
bool THlavne::maybeSave() {
    if (!hasUnsavedChanges())
        return true;
    platform::MessageRequest question;
    question.parent = this;
    question.title = platform::applicationTitle();
    question.text = QStringLiteral("Uložiť zmeny?");
    question.informativeText =
        filePath().isEmpty()
            ? QStringLiteral("Zadané hodnoty ešte nie sú uložené v súbore.")
            : QStringLiteral("Cvičenie „%1“ sa od uloženia zmenilo.").arg(document_.fileName());
    question.icon = QMessageBox::Question;
    question.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    question.defaultButton = QMessageBox::Save;
    question.buttonTexts = {{QMessageBox::Save, QStringLiteral("Uložiť")},
                            {QMessageBox::Discard, QStringLiteral("Neuložiť")},
                            {QMessageBox::Cancel, QStringLiteral("Zrušiť")}};
    switch (platform::showMessage(question)) {
    case QMessageBox::Save:
        if (filePath().isEmpty()) {
            mn_ulozakoClick();
            // mn_ulozakoClick() returns nothing, so a cancelled dialog or a failed write is
            // recognised by the changes still being unsaved.
            return !hasUnsavedChanges();
        }
        return saveFile(filePath());
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

// Puts an exercise into the window in a fixed order: fields, student's values, switches, task. It
// neither asks about unsaved changes nor tells the document; the callers do both, maybeSave()
// before and setCurrentFile() after.
void THlavne::applyExercise(const exercise::Exercise& e) {
    // Every field goes back to its start text, or to empty, because e.texts need not name them all
    // and the rest would keep the previous exercise's values. setText() does not emit textEdited,
    // so updateModified() is not run for each field, but a text that really changes does mark the
    // results stale.
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        const auto start = exercise::startTexts().find(edit->objectName().toStdString());
        edit->setText(start != exercise::startTexts().end() ? QString::fromStdString(start->second)
                                                            : QString());
    }
    for (const auto& [name, text] : e.texts)
        field(name.c_str())->setText(QString::fromStdString(text));
    studentValues_ = e.studentValues;
    // The switches as their menu commands set them; the accuracy before the task, whose
    // selection shows or hides the mean-error fields.
    if (ui->mn_presnost->isChecked() != e.accuracy)
        mn_presnostClick();
    if (ui->mn_schema->isChecked() != e.scheme)
        platform::guarded([this] { mn_schemaClick(); });
    if (ui->mn_pozadie->isChecked() != e.background)
        mn_pozadieClick();
    // The task by its menu command (a missing scheme picture is said and passes).
    static void (THlavne::*const select[])() = {
        &THlavne::mn_rajonClick,  &THlavne::mn_zorientClick, &THlavne::mn_zuhlovClick,
        &THlavne::mn_zdlzokClick, &THlavne::mn_nazadClick,   &THlavne::mn_hansenovaClick};
    // Task 1 takes entry 0, mn_rajonClick, and task 6 entry 5, mn_hansenovaClick. The index is not
    // checked here, so e.task must lie between 1 and 6.
    platform::guarded([this, &e] { (this->*select[e.task - 1])(); });
}

bool THlavne::openFile(const QString& path) { return maybeSave() && loadFile(path); }

// Replaces the exercise without asking, so the caller must have gone through maybeSave(). A file
// that cannot be read is reported before any field is touched, and the window keeps its exercise
// and path.
bool THlavne::loadFile(const QString& path) {
    const exercise::Exercise* first = nullptr;
    try {
        first = &document_.load(path);
    } catch (const exercisefile::FileError& error) {
        platform::showErrorBox(
            QStringLiteral("Súbor „%1“ sa nepodarilo otvoriť.").arg(QFileInfo(path).fileName()),
            error.problem(), this);
        return false;
    }
    applyExercise(*first);
    setCurrentFile(QFileInfo(path).absoluteFilePath());
    if (fileExerciseCount() > 1) {
        platform::MessageRequest note;
        note.parent = this;
        note.title = platform::applicationTitle();
        note.text = QStringLiteral("Súbor obsahuje %1 cvičení; otvorené je prvé z nich.")
                        .arg(fileExerciseCount());
        note.informativeText = QStringLiteral("Uloženie zapíše otvorené cvičenie na jeho "
                                              "miesto a ostatné ponechá v súbore, ako sú. "
                                              "Všetky cvičenia súboru vypočíta nástroj "
                                              "suradnice-batch.");
        note.icon = QMessageBox::Information;
        platform::showMessage(note);
    }
    // The results shown always belong to the inputs shown: the exercise is computed.
    ui->bt_rataj->click();
    return true;
}

void THlavne::openExample(int task) {
    if (!maybeSave())
        return;
    const QString path = QStringLiteral(":/examples/%1.%2")
                             .arg(QLatin1String(tasks::task(task).stateKey),
                                  QLatin1String(exercisefile::kExtension));
    // Loaded past document_, whose load() is for the user's own files; only the first exercise is
    // taken.
    applyExercise(exercisefile::load(path).front());
    // A read-only copy: it has no file of its own until it is saved as one.
    document_.clear();
    setCurrentFile(QString());
    ui->bt_rataj->click();
}

bool THlavne::saveFile(const QString& path) {
    exercise::Exercise e = currentExercise();
    // Results go into the file only when the last computation succeeded and its inputs are still
    // those in the fields. If a coordinate is retyped after Compute, the exercise is saved without
    // results rather than with those of the old coordinate.
    if (hasComputedInputs_ && lastOutcome_.ok() && exercise::sameInputs(e, computedInputs_))
        e.results = exercise::resultsOf(st_, e);
    // The file's other exercises stay as they were read.
    try {
        document_.save(path, e);
    } catch (const exercisefile::FileError& error) {
        platform::showErrorBox(QStringLiteral("Cvičenie sa nepodarilo uložiť do súboru „%1“.")
                                   .arg(QFileInfo(path).fileName()),
                               error.problem() +
                                   QStringLiteral(" Predchádzajúci obsah súboru ostal "
                                                  "nezmenený."),
                               this);
        return false;
    }
    // Reached only after a successful write, so a failed one keeps the former path and the changes
    // still count as unsaved. After "save as" the new file becomes the current one.
    setCurrentFile(QFileInfo(path).absoluteFilePath());
    return true;
}

void THlavne::mn_novyClick() {
    if (!maybeSave())
        return;
    st_ = TaskState{};
    // Together with the reset outcome this keeps saveFile() from attaching the previous exercise's
    // results to the new one.
    hasComputedInputs_ = false;
    lastOutcome_ = computation::Outcome{};
    applyExercise(exercise::Exercise{});
    document_.clear();
    setCurrentFile(QString());
}

void THlavne::mn_otvorClick() {
    if (!maybeSave())
        return;
    // The question came first, but the fields are replaced only in loadFile(): choosing to discard
    // and then cancelling this dialog loses nothing.
    const QString path = chooseFile(FileDialog::Open, document_.openFolder());
    if (!path.isEmpty())
        loadFile(path); // the changes have been asked about already
}

void THlavne::mn_ulozClick() {
    if (filePath().isEmpty())
        mn_ulozakoClick();
    else
        saveFile(filePath());
}

void THlavne::mn_ulozakoClick() {
    const QString path = chooseFile(FileDialog::Save, document_.saveSuggestion());
    if (!path.isEmpty())
        saveFile(exercisefile::ExerciseDocument::withExtension(path));
}

// close() leads to closeEvent(), so the menu command and the window's own close button ask the
// same question.
void THlavne::mn_koniecClick() { close(); }

void THlavne::closeEvent(QCloseEvent* event) {
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

// Accepts exactly one local file. Its extension is not looked at; whether it holds an exercise is
// found out when loadFile() reads it.
void THlavne::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void THlavne::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    platform::guarded([this, path] { openFile(path); });
}

// Builds the menu anew from the document's list, so the numbers follow its order: the first file
// gets "&1" and its name, with the digit as the access key.
void THlavne::rebuildRecentMenu() {
    ui->mn_posledne->clear();
    const QStringList recent = document_.recentFiles();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent.at(i);
        QAction* item = ui->mn_posledne->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        item->setObjectName(QStringLiteral("mn_posledny%1").arg(i + 1));
        // The item shows only the file's name; the full path tells apart files of the same name in
        // different folders.
        item->setToolTip(path);
        connect(item, &QAction::triggered, this,
                [this, path] { platform::guarded([this, path] { openFile(path); }); });
    }
    ui->mn_posledne->setEnabled(!recent.isEmpty());
}
