// The situation plan window: the points of the current task drawn to scale with the
// task's lines, the magnified mean error ellipses, the listing of coordinates and
// ellipse elements, the scale line, and printing.
//
// The window only reads the main window (through PlanSource) and takes the data afresh
// at each of its refreshes: paint, show, activation and resize. Qt draws only inside
// paint events, so the drawing runs on the painter of the paint event (or of the image
// that printing paints); a refresh outside a paint (show, activation, resize) does all
// but the strokes, and the window's paint draws them.
#pragma once

#include <QFont>
#include <QImage>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>

#include "plan/plansource.h"

class QPainter;
class QPrinter;

namespace Ui {
class TObsPlan;
}

class TObsPlan : public QWidget {
    Q_OBJECT

public:
    /// The plan's own drawing state, in the order the window keeps it. Coordinates in
    /// metres, Y first; window positions in pixels (doubles, truncated when drawn).
    struct PlanState {
        double planY[4] = {};           ///< Y of the plan points in slots 0 to 3
        double planX[4] = {};           ///< X of the plan points in slots 0 to 3
        double pixRow[4] = {};          ///< vertical window position of each slot (from X)
        double pixCol[4] = {};          ///< horizontal window position of each slot (from Y)
        double plotEllipses[6] = {};    ///< ellA4, ellB4, ellRot4, ellA5, ellB5, ellRot5
        double metresPerPixel = 0;      ///< metres of terrain per window pixel
        double planMinX = 0;            ///< smallest X of the plan points
        double planMinY = 0;            ///< smallest Y of the plan points
        std::int32_t drawEnabled = 0;   ///< 1 once point 4 differs from point 1; never reset
        std::int32_t planTask = 0;      ///< copy of the task code
        std::int32_t planAccuracy = 0;  ///< copy of the accuracy switch
        std::int32_t printing = 0;      ///< 1 from the print command to the end of its refresh
        std::int32_t pointCount = 0;    ///< number of plan points, 3 or 4
        std::int32_t drawHeight = 0;    ///< height of the drawing region
        std::int32_t drawWidth = 0;     ///< width of the drawing region
        std::int32_t listPoint[4] = {}; ///< per listing row: the slot it shows
        std::int32_t listName[4] = {};  ///< per listing row: its entry of pointNames
        std::int32_t marginTop = 50;    ///< pixels above and below the drawing region
        std::int32_t marginLeft = 50;   ///< pixels left of the drawing region
        QString pointNames[5];          ///< Edit00, Edit10, Edit20, EditV10, EditV20 as typed
    };

    explicit TObsPlan(PlanSource& source, QWidget* parent = nullptr);
    ~TObsPlan() override;

    /// Read access to the plan state.
    const PlanState& planState() const { return s_; }

    /// A number with a fixed count of decimals (0 to 8) by FormatFloat.
    static QString formatFixed(int decimals, double value);

    // Handlers of the window's events and of its pop-up menu.

    /// The paint event: refreshPlan on the paint's canvas. Nothing escapes it: a fault in
    /// the data only leaves the rest of the plan undrawn.
    void FormPaint(QPainter& canvas);
    /// Show, activation and resize: repaints the whole window at once, then refreshes
    /// once more.
    void FormResize();
    /// "Tlač  " (Ctrl+T): asks, then prints on the system's default printer.
    void mm_tlacClick();

    /// The one refresh of the plan: takes the data from the source and, once drawing is
    /// enabled, scales, draws onto the canvas (none outside a paint event) and writes the
    /// listing; printing is cleared at the end.
    void refreshPlan(QPainter* canvas);

    /// Prints the window on one page of that printer: printing is set, the client area is
    /// painted into an image (formImage) and copied to the page's top-left corner, scaled
    /// by the printer's resolution over the screen's. An error box when the job cannot be
    /// started.
    void printWindow(QPrinter& printer);

    /// The client area painted into an image as on the screen: the window's own paint,
    /// then the scale line and the listing over it.
    QImage formImage();

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void capturePlanData();
    void computeScale();
    void transformPoints();
    void drawPlan(QPainter* canvas);
    void drawMarks(QPainter& canvas, int penWidth, int size);
    void drawLine(QPainter& canvas, int from, int to, int penWidth);
    void drawEllipse(QPainter& canvas, double c, double d, double a, double b, double rot);
    void drawLabel(QPainter& canvas, int slot, const QString& text, int fontHeight,
                   const QColor& colour);
    void writeListing();

    /// The window's font at that cell height (character height plus internal leading).
    QFont cellHeightFont(int cellHeight) const;
    QColor windowColour() const;

    std::unique_ptr<Ui::TObsPlan> ui;
    PlanSource& source_;
    PlanState s_;
    bool placed_ = false;
};
