// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation protocol window: the protocol of the main window's last Compute, shown,
// saved as PDF, HTML or text, printed and copied. A Compute while the window is open
// updates it. The limit for mXY of the tolerance verdict is kept in the settings.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "teaching/protocol.h"

class QPagedPaintDevice;

namespace Ui {
class TProtokol;
}

class TProtokol : public QWidget {
    Q_OBJECT

public:
    /// `record` gives the record of the last Compute whenever the protocol is refreshed.
    explicit TProtokol(std::function<protocol::Record()> record, QWidget* parent = nullptr);
    ~TProtokol() override;

    /// Builds the protocol afresh from the last Compute.
    void refresh();
    const protocol::Document& document() const { return document_; }

    /// The handlers of the buttons.
    void bt_kopirovatClick();
    void bt_tlacitClick();
    void bt_ulozitClick();

    /// Saves in the format of the file name's extension; false after a failure box.
    bool saveTo(const QString& path);
    /// Prints the protocol on that printer.
    void printOn(QPagedPaintDevice& printer);

    /// The save dialog; tests replace it (an empty text is a cancel).
    void setFileChooser(std::function<QString(const QString& suggested)> chooser) {
        chooseFile_ = std::move(chooser);
    }

private:
    void limitChanged();

    std::unique_ptr<Ui::TProtokol> ui;
    std::function<protocol::Record()> record_;
    std::function<QString(const QString&)> chooseFile_;
    protocol::Document document_;
};
