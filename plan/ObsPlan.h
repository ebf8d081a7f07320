// SPDX-License-Identifier: GPL-3.0-or-later
// The situation plan window: shows the plan of the current task (model/plan.h) drawn by
// the plan painter (render/planpainter.h), the listing of coordinates and ellipse
// elements, the scale line, and prints itself.
//
// The window only reads the main window (through PlanSource) and takes the data afresh
// at each of its refreshes: paint, show, activation and resize. Qt draws only inside
// paint events: a refresh outside a paint (show, activation, resize) takes the data and
// writes the listing and the scale line, and the window's paint draws.
#pragma once

#include <QFont>
#include <QImage>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "plan/ExportPlanu.h"
#include "plan/plansource.h"
#include "planmodel/accuracymap.h"
#include "planmodel/plan.h"
#include "render/planmap.h"
#include "render/planpainter.h"

class QPainter;
class QPagedPaintDevice;

namespace Ui {
class TObsPlan;
}

class TObsPlan : public QWidget {
    Q_OBJECT

public:
    using PlanState = plan::PlanState;

    /// The plan of the source's data; when first shown it is placed over the centre of
    /// the window given (none: where the platform puts it).
    explicit TObsPlan(PlanSource& source, QWidget* centreOver = nullptr, QWidget* parent = nullptr);
    ~TObsPlan() override;

    /// Read access to the plan and its state.
    const plan::Plan& planModel() const { return plan_; }
    const PlanState& planState() const { return plan_.state(); }

    // Handlers of the window's events and of its pop-up menu.

    /// The paint event: refreshPlan, then the plan drawn on the paint's canvas.
    void FormPaint(QPainter& canvas);
    /// Show, activation and resize: repaints the whole window at once, then refreshes
    /// once more.
    void FormResize();
    /// "Tlač  " (Ctrl+T): asks, then prints on the system's default printer.
    void mm_tlacClick();

    /// "Exportovať plán…": the export dialog, the file dialog, then exportTo.
    void mm_exportClick();
    /// "Tlačiť plán…": the sheet of the exported PDF through the print dialog (printer,
    /// paper, copies, printing to a file), then printSheet.
    void mm_tlacPlanClick();

    /// Writes the plan to the file: the window's picture (PngWindow), or the sheet or
    /// drawing of a fresh refresh with a heading of today's date, the exercise file and
    /// the author; the choice says the format. An error box when it fails; false then.
    bool exportTo(const QString& path, TExportPlanu::Choice choice,
                  const planexport::Options& options);
    /// Prints the sheet on the printer's paper (A3, else A4) in its orientation, at the
    /// scale and the magnification last chosen for the export. An error box when the
    /// sheet cannot be laid out or the job not started; false then.
    bool printSheet(QPagedPaintDevice& printer);

    /// Replaces the file dialog of the export (tests): the suggested path and the
    /// filter in, the chosen path out (empty: cancelled).
    using FileChooser = std::function<QString(const QString& suggested, const QString& filter)>;
    void setFileChooser(FileChooser chooser) { chooseFile_ = std::move(chooser); }
    /// Replaces the export dialog's exec (tests): gets the dialog, answers Accepted or
    /// Rejected.
    using DialogRunner = std::function<int(QDialog&)>;
    void setDialogRunner(DialogRunner runner) { runDialog_ = std::move(runner); }

    /// The one refresh of the plan: takes the data from the source; once drawing is
    /// enabled, scales and writes the listing (not while printing) and the scale line;
    /// printing is cleared at the end.
    void refreshPlan();

    /// Prints the window on one page of that printer: printing is set, the client area is
    /// painted into an image (formImage) and copied to the page's top-left corner, scaled
    /// by the printer's resolution over the screen's. An error box when the job cannot be
    /// started.
    void printWindow(QPagedPaintDevice& printer);

    /// The client area painted into an image as on the screen: the window's own paint,
    /// then the scale line and the listing over it.
    QImage formImage();

    /// What the plan's drawing takes from the window: its colour and the label font.
    planpaint::Look look() const;

    /// "Mapa presnosti" (mm_mapa): the accuracy map under the figure, off at start.
    void mm_mapaClick();
    void setAccuracyMap(bool on);
    bool accuracyMap() const { return mapOn_; }
    /// The map the last paint drew, or nullptr (map off, or nothing drawn).
    const accuracymap::Map* drawnMap() const { return drawnMap_; }
    /// The levels of the bands the last paint drew (empty: none drawn).
    const std::vector<double>& drawnLevels() const { return drawnLevels_; }
    /// Runs the event loop until the map of the window's present size is drawn: after a
    /// resize the worker makes it while the window stretches the earlier one.
    void waitForMap();

signals:
    void accuracyMapChanged(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void writeListing();
    /// The listing and the scale line take the font of the point numbers once the plan
    /// is drawn; inside a paint the change waits for the paint to end.
    void useLabelFont();
    /// The heading's texts of the sheet: today's date, the exercise file.
    void fillHeading(sheet::Options& options) const;
    int runDialog(QDialog& dialog);
    /// Has the worker make the map of that size, now or when it has made the one it makes.
    void requestPicture(const TaskState& state, const accuracymap::PlanTransform& t,
                        const QRectF& region, qreal ratio);
    void pictureMade(std::shared_ptr<const planmap::Picture> made);

    std::unique_ptr<Ui::TObsPlan> ui;
    PlanSource& source_;
    QWidget* centreOver_;
    plan::Plan plan_;
    plan::DisplayList list_;
    QFont labelFont_;
    bool placed_ = false;
    bool painting_ = false;
    bool fontPending_ = false;
    FileChooser chooseFile_;
    DialogRunner runDialog_;
    bool mapOn_ = false;
    /// The map shown, made for the window's size or, while the worker makes that, for
    /// an earlier one; the worker and what it is to make next.
    std::shared_ptr<const planmap::Picture> picture_;
    std::shared_ptr<const planmap::Picture> drawn_; ///< the one the last paint drew
    struct Wanted {
        TaskState state;
        accuracymap::PlanTransform t;
        QRectF region;
        QSize window;
        qreal ratio;
        QColor background;
    };
    std::optional<Wanted> wanted_;
    std::thread worker_;
    bool mapAtOnce_ = false;
    const accuracymap::Map* drawnMap_ = nullptr;
    std::vector<double> drawnLevels_;
};
