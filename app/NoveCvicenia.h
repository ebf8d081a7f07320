// SPDX-License-Identifier: GPL-3.0-or-later
// "Nové cvičenia…": the teacher's dialog for a class's exercises, with the options of
// `suradnice-batch generate`: the tasks and how many of each, the coordinate range
// (local or national-grid sized), the distances, accuracy with the mean errors, the
// rounding of the angles, random errors, the seed and where the files go, and of the
// class: the roster (a file, or names typed), hand-in with or without self-checking, the
// course and the date of the sheets and the Moodle quiz. "Vytvoriť"
// draws the exercises (model/classwork.h) and writes the files and the PDF sheets
// (render/classsheets.h) in the background (app/backgroundwork.h), with a progress bar
// and "Zrušiť": the files are written aside and moved into the folder only when all are
// there, so that a cancelled class leaves the folder as it was.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

#include "app/backgroundwork.h"
#include "render/classsheets.h"
#include "teaching/classwork.h"

namespace Ui {
class TNoveCvicenia;
}

class TNoveCvicenia : public QDialog {
    Q_OBJECT

public:
    explicit TNoveCvicenia(QWidget* parent = nullptr);
    ~TNoveCvicenia() override;

    /// The settings the dialog shows; throws fpu::PlatformError for a text that is not a
    /// number, naming the field. With a roster (the file chosen, else the names typed)
    /// the counts stay when they add up to it; otherwise the tasks with a count share the
    /// roster evenly (classwork::countsForRoster). Throws files::FileError for a roster
    /// file that cannot be read and roster::RosterError for typed names that are none.
    classwork::Settings settings() const;
    classsheets::Output output() const;

    /// The handlers of the buttons.
    void bt_vytvoritClick();
    void bt_priecinokClick();
    void bt_zrusitClick();
    void bt_zoznamClick();
    void bt_moodleClick();

    /// Whether a class is being made, and waiting until it is (tests; closing).
    bool working() const { return work_.running(); }
    void waitForWork() { work_.wait(); }

    /// The folder dialog; tests replace it (an empty text is a cancel).
    void setFolderChooser(std::function<QString(const QString& suggested)> chooser) {
        chooseFolder_ = std::move(chooser);
    }

    /// The file dialogs of the roster and the Moodle quiz; tests replace them (an empty
    /// text is a cancel).
    void
    setFileChooser(std::function<QString(const QString& title, const QString& suggested)> chooser) {
        chooseFile_ = std::move(chooser);
    }

    /// What the last "Vytvoriť" said.
    QString resultText() const;

    /// Closing the dialog cancels a class being made.
    void reject() override;

private:
    void areaChanged();
    void classChanged();
    void showWorking(bool on);
    void workFinished();
    void problem(const QString& text, const QString& why);

    std::unique_ptr<Ui::TNoveCvicenia> ui;
    std::function<QString(const QString&)> chooseFolder_;
    std::function<QString(const QString&, const QString&)> chooseFile_;
    /// Of the class being made: its settings and output, and what was written.
    classwork::Settings workSettings_;
    classsheets::Output workOutput_;
    int workCount_ = 0;
    QStringList written_;
    /// Last, so that it is gone (its job cancelled and waited for) before the members
    /// the job writes.
    BackgroundWork work_;
};
