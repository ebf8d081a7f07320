// SPDX-License-Identifier: GPL-3.0-or-later
// "Skontrolovať výpočet": a table with one row per quantity of the current task's
// protocol (model/check.h), where a student types their own values and sees each judged
// against the program's, the tolerance of its kind stated, the first wrong row marked as
// the step where the computation went wrong and the rows that follow from it marked as
// consequences. The values typed go to the main window, which saves them with the
// exercise and prints them with the protocol. A Compute while the window is open
// refreshes it.
//
// What it shows follows the exercise's assignment (check::visibility): an exercise of
// one's own or of a self-study class shows everything; one handed out for hand-in
// never shows the program's values, and the verdicts only when the class allows
// self-checking.
//
// "Skontrolovať triedu…" checks a class's returned files against the teacher's key in
// one step, in the background with a progress bar and "Zrušiť", and writes the marks
// table (render/markssheet.h) with the points per kind of quantity of "body".
#pragma once

#include <QStringList>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/backgroundwork.h"
#include "files/classcheck.h"
#include "tasks/exercise.h"
#include "teaching/check.h"
#include "teaching/marks.h"
#include "teaching/protocol.h"

namespace Ui {
class TKontrola;
}

class TKontrola : public QWidget {
    Q_OBJECT

public:
    /// The table's columns.
    enum Column { Step, Symbol, Meaning, Student, Unit, Tolerance, Verdict, Program, Columns };

    /// `record` gives the last Compute with the student's values (its inputs'
    /// studentValues); `setValue` stores a value the student typed (an empty text
    /// removes it).
    TKontrola(std::function<protocol::Record()> record,
              std::function<void(const std::string& id, const std::string& text)> setValue,
              QWidget* parent = nullptr);
    ~TKontrola() override;

    /// Rebuilds the table from the last Compute and the student's values.
    void refresh();
    /// The judgement the table shows.
    const check::Result& result() const { return result_; }

    /// Types a value into a row, as the student does in the table.
    void typeValue(int row, const QString& text);

    void bt_vymazatClick();
    void bt_triedaClick();
    void bt_zrusitClick();

    /// The assignment of the exercise checked (the main window's file's); none without.
    void setAssignment(std::function<exercise::Assignment()> assignment) {
        assignment_ = std::move(assignment);
    }
    /// What the table may show of the exercise now.
    check::Visibility visibility() const;

    /// The dialogs of the class check: the key, the students' files, the marks file;
    /// tests replace them (an empty answer is a cancel).
    enum class Choice { Key, Students, Marks };
    void setFileChooser(std::function<QStringList(Choice, const QString& suggested)> chooser) {
        chooseFiles_ = std::move(chooser);
    }
    /// The points of "body" over the defaults; throws fpu::PlatformError with why not.
    marks::Points points() const;
    /// Whether a class is being checked, and waiting until it is (tests; closing).
    bool working() const { return work_.running(); }
    void waitForWork() { work_.wait(); }
    /// What the last class check said.
    QString classText() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QStringList choose(Choice what, const QString& suggested);
    void showClassWorking(bool on);
    void classFinished();
    void showVerdicts();
    void cellChanged(int row, int column);

    std::unique_ptr<Ui::TKontrola> ui;
    std::function<protocol::Record()> record_;
    std::function<void(const std::string&, const std::string&)> setValue_;
    std::function<exercise::Assignment()> assignment_;
    std::function<QStringList(Choice, const QString&)> chooseFiles_;
    check::Result result_;
    bool filling_ = false;
    /// Of the class being checked: the files, and what was written.
    int classFiles_ = 0;
    int classProblems_ = 0;
    QStringList marksWritten_;
    /// Last, so that it is gone (its job cancelled and waited for) before the members
    /// the job writes.
    BackgroundWork work_;
};
