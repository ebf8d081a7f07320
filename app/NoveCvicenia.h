// SPDX-License-Identifier: GPL-3.0-or-later
// "Nové cvičenia…": the teacher's dialog for a class's exercises, with the options of
// `suradnice-batch generate`: the tasks and how many of each, the coordinate range
// (local or national-grid sized), the distances, accuracy with the mean errors, the
// rounding of the angles, random errors, the seed and where the files go. "Vytvoriť"
// draws the exercises (model/classwork.h) and writes the files and the PDF sheets
// (render/classsheets.h).
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <memory>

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
    /// number, naming nothing (the caller says which field).
    classwork::Settings settings() const;
    classsheets::Output output() const;

    /// The handlers of the buttons.
    void bt_vytvoritClick();
    void bt_priecinokClick();

    /// The folder dialog; tests replace it (an empty text is a cancel).
    void setFolderChooser(std::function<QString(const QString& suggested)> chooser) {
        chooseFolder_ = std::move(chooser);
    }

    /// What the last "Vytvoriť" said.
    QString resultText() const;

private:
    void areaChanged();

    std::unique_ptr<Ui::TNoveCvicenia> ui;
    std::function<QString(const QString&)> chooseFolder_;
};
