// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the input grid of the given points and the measured values, the
// result grid, the Compute button, the scheme picture of the current task and the
// menu. It owns the task state.
#pragma once

#include <QMainWindow>
#include <QPalette>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "files/exercisedocument.h"
#include "geodesy/taskstate.h"
#include "plan/plansource.h"
#include "tasks/compute.h"
#include "tasks/exercise.h"
#include "teaching/protocol.h"

class QAction;
class QIcon;
class QLineEdit;
class QTableWidget;
class TProtokol;
class HelpWindow;
class TKontrola;
class TNoveCvicenia;
class TZoznam;
class QStringListModel;

namespace Ui {
class THlavne;
}
namespace tasks {
struct Task;
struct Table;
} // namespace tasks

class THlavne : public QMainWindow, public PlanSource {
    Q_OBJECT

public:
    explicit THlavne(QWidget* parent = nullptr);
    ~THlavne() override;

    const TaskState& taskState() const { return st_; }
    TaskState& taskState() { return st_; }

    /// The edit field of that objectName (every input and result field is one); an
    /// unknown name is a programming error (std::logic_error).
    QLineEdit* field(const char* objectName) const;

    /// The text of any field a computation reads or shows: an edit field, a cell of a
    /// task's table (tasks::cellField), the count of its rows (tasks::rowCountField) or an
    /// option's choice as its index.
    QString inputText(const std::string& name) const;
    /// Sets such a text (a count of rows makes the table that long, new rows numbered
    /// on from the last and every number 0).
    void setInputText(const std::string& name, const QString& text);
    /// The table control of the task shown, or nullptr.
    QTableWidget* taskTable() const;
    /// "Pridať bod" and "Odobrať bod": a row after the table's last (or after the
    /// current one), and the current row (or the last) removed.
    void bt_pridajbodClick();
    void bt_odoberbodClick();

    /// What the last Compute did (its stage, messages and traces).
    const computation::Outcome& lastOutcome() const { return lastOutcome_; }

    /// The window that "Nakresli situáciu" shows.
    /// Without one, the window builds its own plan window when the plan is first shown.
    void setPlanWindow(QWidget* plan) { plan_ = plan; }
    /// The plan window, once it has been set or built; nullptr before.
    QWidget* planWindow() const { return plan_; }

    // PlanSource
    const TaskState& planState() const override { return st_; }
    QString planPointName(int index) const override;
    QString planRowName(int row) const override;
    QString planFileName() const override;

    // Menu commands and the Compute button; each is what its control runs.
    void mn_rajonClick();
    void mn_zorientClick();
    void mn_zuhlovClick();
    void mn_zdlzokClick();
    void mn_nazadClick();
    void mn_hansenovaClick();
    void mn_presnostClick();
    void mn_planClick();
    /// "Exportovať plán…" and "Tlačiť plán…": the plan window's export and its printed
    /// sheet; the plan window opens first when it is not open yet.
    void mn_exportplanClick();
    void mn_tlacplanClick();
    void mn_pozadieClick();
    void mn_schemaClick();
    void Oprograme1Click();
    void bt_ratajClick();
    void mn_kopirujClick();
    void mn_pomocnikClick();

    /// Whether a result field shows a value of earlier inputs (greyed, with a note in its
    /// tooltip): after an input changed, the task changed or a Compute failed.
    bool isStale(const char* objectName) const;
    /// The help window, once "Pomocník" has opened it.
    QWidget* helpWindow() const;

    /// The program's icon (48 and 256 pixels, stored in the program), each size read when
    /// it is first asked for; the window manager is given the 48.
    static QIcon programIcon();

    /// The light colours the window is designed in (light grey face, white fields, black
    /// writing); it keeps them under any desktop theme.
    static QPalette designedPalette();

    /// "Nastavenia → Jazyk": keeps the choice ("system", "sk", "cs", "en") in the
    /// settings; a language other than the one shown is said to come at the next start.
    void chooseLanguage(const QString& choice);

    // The menu "Súbor".
    void mn_novyClick();
    void mn_otvorClick();
    void mn_ulozClick();
    void mn_ulozakoClick();
    void mn_koniecClick();

    /// "Mapa presnosti": the accuracy map in the plan, shown with the plan.
    void mn_mapaClick();

    /// "Protokol výpočtu": the protocol of the last Compute, in its own window.
    void mn_protokolClick();
    /// What the protocol shows: the last Compute's inputs, state and outcome.
    protocol::Record protocolRecord() const;
    /// The protocol window once it has been opened, or nullptr.
    TProtokol* protocolWindow() const { return protocol_.get(); }
    /// Whether the program may compute the exercise shown and show its results: not one
    /// of a file handed out for hand-in, whose results only the teacher's key gives. A
    /// refusal is said in a message box. Every command that computes or shows results
    /// asks it first.
    bool mayCompute();

    // Class work.
    /// "Nové cvičenia…": the dialog that makes a class's exercises.
    void mn_novecviceniaClick();
    /// "Skontrolovať výpočet": the student's values against the last Compute.
    void mn_skontrolujClick();
    TKontrola* checkWindow() const { return check_; }
    TNoveCvicenia* generateDialog() const { return generate_; }
    /// The student's values of the exercise shown (model/check.h), by quantity id.
    const std::map<std::string, std::string>& studentValues() const { return studentValues_; }
    /// Stores a value the student typed; an empty text removes it.
    void setStudentValue(const std::string& id, const std::string& text);

    /// The exercise the window shows: the current task's field texts and the switches.
    exercise::Exercise currentExercise() const;
    /// Opens an exercise file, asking first about unsaved changes; the window shows its
    /// first exercise and computes it at once. Returns false when nothing was opened
    /// (cancelled, or the file was refused with a message box; the window is then as
    /// before).
    bool openFile(const QString& path);
    /// Saves into that file (atomically) the exercise shown in its place among the other
    /// exercises of the file it came from, which stay as they were read; false after a
    /// failure box.
    bool saveFile(const QString& path);
    /// The exercises of the file shown (1 after a new exercise or an example) and which
    /// of them the window shows, from 0.
    std::size_t fileExerciseCount() const { return document_.exerciseCount(); }
    std::size_t shownExercise() const { return document_.shown(); }
    /// The exercise file shown, or an empty text.
    const QString& filePath() const { return document_.path(); }
    /// The document shown: the file, its exercises, the saved state and the recent files.
    const exercisefile::ExerciseDocument& document() const { return document_; }
    /// Whether anything was changed since the start, the last open or the last save.
    bool hasUnsavedChanges() const;

    /// What the file dialogs ask: open or save, and the folder or file suggested. Tests
    /// replace the dialogs by a function; an empty text means the user cancelled.
    enum class FileDialog { Open, Save };
    using FileChooser = std::function<QString(FileDialog, const QString& suggested)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }

    // The list of coordinates (HlavneZoznam.cpp).
    /// "Zoznam súradníc": the document's list in its own window.
    void mn_zoznamClick();
    /// The list's window once it has been opened, or nullptr.
    TZoznam* listWindow() const { return zoznam_; }
    /// Fills the Y and X fields of a given point (index 0 to 2) from the list's point of
    /// that number, and its mean error with accuracy on, as choosing it in the completer of
    /// the point's number field does; false when the list has no such point.
    bool fillGivenPoint(int index, const QString& number);
    /// The same for a row (from 0) of a task's table: its cells "Y", "X" and, with
    /// accuracy on, "mXY" from the list's point of that number, as choosing it in the
    /// completer of the row's number cell does; false when the list has no such point.
    bool fillTableRow(const tasks::Table& table, int row, const QString& number);

signals:
    /// After every Compute, whether it succeeded or not.
    void computed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setUpLanguageMenu();
    void selectTask(int task);
    void showErrorFields();
    void layoutSingleResult();
    void layoutTwoResults();

    /// The weak-figure label after a Compute.
    void showFigureWarning();
    /// The warning line beside the results: the weak figure and the swapped coordinates
    /// of the last Compute (grey once the results shown are stale), and after F9, until
    /// the next task selection, when the accuracy and its fields take effect.
    void updateWarningLine();

    // Exercise files.
    void setUpFileMenu();
    /// Asks "Uložiť zmeny?" when there are unsaved changes; false when the user cancels
    /// (or a save fails).
    bool maybeSave();
    /// Reads the file and shows its first exercise, without asking about changes.
    bool loadFile(const QString& path);
    /// Shows the exercise: every field at its start text, then the exercise's texts, the
    /// switches as their menu commands set them, the task selected, and then computed.
    void applyExercise(const exercise::Exercise& e);
    void openExample(int task);
    void setCurrentFile(const QString& path);
    /// The caption of the task, and with a file its name and the modified mark.
    void updateTitle();
    void updateModified();
    void rebuildRecentMenu();
    QString chooseFile(FileDialog kind, const QString& suggested);

    void setUpClasswork();
    /// What the check window judges: the last Compute's record; of a hand-in's exercise,
    /// which the window does not compute, the record of the inputs shown computed for the
    /// check alone (it shows the program's values only as the assignment allows).
    protocol::Record checkRecord() const;

    // The list of coordinates (HlavneZoznam.cpp).
    void setUpPointList();
    /// The document's list changed or was replaced: the list's window and the completers.
    void pointListChanged();
    /// After a successful Compute: its new points into the list when the list is in use (it
    /// has points or its window is open), asking before one replaces a point of its number.
    void takeNewPoints();

    /// Registers the pictures and texts stored in the program (the background, the icon,
    /// the help text).
    static void registerStoredResources();
    // Pictures that are not seen at start are decoded when first seen.
    /// Puts the stored background picture into Image2, once, before it is first shown.
    void decodeBackground();
    /// Whether the window is wide enough for the scheme picture to be seen.
    bool schemeInView() const;
    /// Decodes the scheme picture of the selected task into Image1 when it has not been
    /// yet; a failure (a picture damaged past its header) leaves the picture before.
    void decodeSchemePicture();

    /// Connects a menu item to its command, run through the default error display.
    /// A checkable item's own toggling is undone first: its command sets the mark.
    void connectCommand(QAction* action, void (THlavne::*command)());

    // Guidance: colours, Enter, tooltips, stale results.
    void setUpGuidance();
    /// The tables of the catalogue's tasks (columns, headers and their tooltips) and the
    /// choices of their options.
    void setUpTables();
    /// Shows the controls of the task's given points, measured values, options, table,
    /// new points and computed values, and hides those of the others.
    void showTaskControls(const tasks::Task& task);
    void updateTooltips();
    void markResultsStale();
    void setStale(QLineEdit* field, bool stale);
    /// The computed cells of the tables with text: grey, as stale result fields are, or
    /// fresh. With `written`, a cell it names is fresh and the others stay as they are,
    /// or turn stale when `othersStale`.
    void setComputedCellsStale(const std::vector<std::string>* written, bool othersStale);
    /// After a Compute: the fields it wrote are fresh, the others stale when it failed;
    /// the focus goes to the field a box was about; a visible plan refreshes.
    void afterCompute(const std::vector<std::string>& shown, const std::string& focus);

    std::unique_ptr<Ui::THlavne> ui;
    TaskState st_;
    /// What the last Compute found about its figure (empty after a failed one): the
    /// weak figure's warnings, the swapped coordinates' hint in brief and in full.
    std::string figureWarnings_, swapBrief_, swapHint_;
    bool warningsStale_ = false;
    /// Every computed cell with text is grey: a further input changed needs no new look.
    bool computedCellsStale_ = false;
    /// Whether the last task selection showed the mean-error fields.
    bool errorFieldsShown_ = false;
    computation::Outcome lastOutcome_;
    /// The inputs of the last successful Compute, so that a save reports only results
    /// of exactly the inputs it writes.
    exercise::Exercise computedInputs_;
    bool hasComputedInputs_ = false;
    exercise::Exercise lastInputs_; ///< the inputs of the last Compute
    QString lastComputeTime_;
    std::unique_ptr<TProtokol> protocol_;
    exercisefile::ExerciseDocument document_;
    FileChooser chooseFile_;
    QWidget* plan_ = nullptr;
    std::unique_ptr<QWidget> ownPlan_; ///< the plan window built on first use
    HelpWindow* help_ = nullptr;
    TKontrola* check_ = nullptr;
    TNoveCvicenia* generate_ = nullptr;
    std::map<std::string, std::string> studentValues_;
    bool backgroundDecoded_ = false;
    /// The scheme picture of the selected task, found and its header checked at the
    /// selection, while it waits to be seen; empty once it is in Image1.
    QString schemeFile_;
    QByteArray schemeData_;
    TZoznam* zoznam_ = nullptr;
    /// The point numbers of the list, which the given points' number fields offer.
    QStringListModel* pointNumbers_ = nullptr;
    /// Set while the Compute of an opened file or example runs: it takes nothing into the
    /// list.
    bool opening_ = false;
};
