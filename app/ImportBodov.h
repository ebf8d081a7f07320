// SPDX-License-Identifier: GPL-3.0-or-later
// The preview of a text file of points before its import, as spreadsheet programs show
// one: the reading (the separator, the decimal mark, a header line) chosen above, each
// line of the file in the table below with its cells in the columns they are read into,
// every line that cannot be read marked and named with its number and the reason. Each
// change of the reading reads the file again (files/pointfile.h). Only a file of which
// every line can be read is imported: nothing is imported half.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

#include "files/pointfile.h"

namespace Ui {
class TImportBodov;
}

class TImportBodov : public QDialog {
    Q_OBJECT

public:
    /// The table shows at most this many lines of a file (the problems all of them).
    static constexpr int kPreviewLines = 1000;

    /// The text of the file named `fileName`; the reading starts as pointfile::guess
    /// finds it.
    TImportBodov(std::string text, const QString& fileName, QWidget* parent = nullptr);
    ~TImportBodov() override;

    /// The reading chosen, and what it reads.
    pointfile::Format format() const;
    void setFormat(const pointfile::Format& format);
    const pointfile::Reading& reading() const { return reading_; }

private:
    void reread();

    std::unique_ptr<Ui::TImportBodov> ui;
    std::string text_;
    pointfile::Reading reading_;
    bool setting_ = false;
};
