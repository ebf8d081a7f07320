// SPDX-License-Identifier: GPL-3.0-or-later
// The dialog of "Exportovať plán…": the format, the paper and its orientation, the
// scale, the ellipses' magnification, the PNG resolution, the DXF axes and the author's
// name for the heading. It opens with the last choices, and OK remembers them
// (QSettings, group planExport); printing the sheet takes them from there too.
#pragma once

#include <QDialog>
#include <QString>
#include <memory>

#include "render/planexport.h"

namespace Ui {
class TExportPlanu;
}

class TExportPlanu : public QDialog {
    Q_OBJECT

public:
    /// What the file holds; in the order of the format list.
    enum class Choice { PdfSheet, SvgSheet, PngWindow, PngSheet, Dxf };

    explicit TExportPlanu(QWidget* parent = nullptr);
    ~TExportPlanu() override;

    Choice choice() const;
    planexport::Options options() const;
    /// The last choices, as the dialog would open with them.
    static Choice storedChoice();
    static planexport::Options storedOptions();
    /// The file name extension of the choice, with its dot, and the file dialog's filter.
    static QString extension(Choice choice);
    static QString filter(Choice choice);

    /// OK: remembers the choices, then closes.
    void accept() override;

private:
    void load();
    void store() const;
    void updateEnabled();

    std::unique_ptr<Ui::TExportPlanu> ui;
};
