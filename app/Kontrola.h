// SPDX-License-Identifier: GPL-3.0-or-later
// "Skontrolovať výpočet": a table with one row per quantity of the current task's
// protocol (model/check.h), where a student types their own values and sees each judged
// against the program's, the tolerance of its kind stated, the first wrong row marked as
// the step where the computation went wrong and the rows that follow from it marked as
// consequences. The values typed go to the main window, which saves them with the
// exercise and prints them with the protocol. A Compute while the window is open
// refreshes it.
#pragma once

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "teaching/check.h"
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

private:
    void showVerdicts();
    void cellChanged(int row, int column);

    std::unique_ptr<Ui::TKontrola> ui;
    std::function<protocol::Record()> record_;
    std::function<void(const std::string&, const std::string&)> setValue_;
    check::Result result_;
    bool filling_ = false;
};
