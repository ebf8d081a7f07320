// SPDX-License-Identifier: GPL-3.0-or-later
// "Zoznam súradníc": the list of coordinates of the open document in a table, one row a
// point (number, Y, X, Z, mXY, code and where it came from), which is edited in its
// cells, sorted by a click on a column's head, searched by number; points are added and
// removed, imported from a text file through its preview (TImportBodov) and exported as
// text or CSV. A point number stays unique: a cell that would repeat one is refused, and
// a point of a file whose number is in the list already is kept, replaced or renamed as
// the user answers. Every change goes to the main window, which keeps the list in its
// document.
#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

#include "files/pointfile.h"
#include "tasks/pointlist.h"

class TImportBodov;

namespace Ui {
class TZoznam;
}

class TZoznam : public QWidget {
    Q_OBJECT

public:
    /// The table's columns.
    enum Column { Number, Y, X, Z, MXY, Code, Origin, Columns };

    /// The forms of an export, in the order of the save dialog's filters.
    enum class Form { Spaces, Tabs, Commas, Semicolons, Csv };

    explicit TZoznam(QWidget* parent = nullptr);
    ~TZoznam() override;

    /// Shows a list (the document's); no change is reported for it.
    void showList(const pointlist::PointList& list);
    const pointlist::PointList& list() const { return list_; }

    /// Selects the first point whose number begins with the text (the search field).
    void find(const QString& text);

    void bt_pridajClick();
    void bt_odstranClick();
    void bt_importujClick();
    void bt_exportujClick();

    /// Imports a file through the preview; false when nothing was imported (cancelled,
    /// unreadable, a box said why).
    bool importFile(const QString& path);
    /// Writes the list into a file in that form; false after a failure box.
    bool exportFile(const QString& path, Form form);

    /// The file dialogs: open (false) or save (true), with the name of the filter chosen;
    /// an empty path means cancelled. Tests replace them.
    using FileChooser = std::function<QString(bool save, QString& filter)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    /// Runs the preview; true to import. Tests replace the dialog's own run.
    using PreviewRunner = std::function<bool(TImportBodov&)>;
    void setPreviewRunner(PreviewRunner run) { runPreview_ = std::move(run); }

    /// The save dialog's filters, in the order of Form.
    static QStringList exportFilters();

signals:
    /// The user changed the list.
    void listChanged(const pointlist::PointList& list);

private:
    void refresh();
    void refreshRow(int row);
    void cellChanged(int row, int column);
    void sortBy(int column);
    void changed(const QString& status);
    QString chooseFile(bool save, QString& filter);

    std::unique_ptr<Ui::TZoznam> ui;
    pointlist::PointList list_;
    bool filling_ = false;
    int sortColumn_ = -1;
    bool descending_ = false;
    FileChooser chooseFile_;
    PreviewRunner runPreview_;
    QString folder_;
};
