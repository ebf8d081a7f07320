// SPDX-License-Identifier: GPL-3.0-or-later
// The situation plan without a window: the plan's own state, taken from the task state
// and the five point numbers at each refresh; the scale and the window positions of the
// points; the listing and the scale-line texts; and the display list, everything the
// drawing puts on a canvas of the plan's size, in whole pixels and in drawing order.
//
// What each task draws and lists comes from the task catalogue (model/tasks.h). Texts
// are UTF-8. Nothing here knows about Qt; render/planpainter.h draws a display list.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "geodesy/taskstate.h"
#include "tasks/tasks.h"

namespace plan {

/// The point numbers as typed in Edit00, Edit10, Edit20, EditV10 and EditV20.
using PointNames = std::array<std::string, 5>;

/// Values per plan point, indexed by slot (an int or a size).
template <class T> class Slots {
public:
    explicit Slots(std::size_t n = 0) : v_(n) {}
    T& operator[](int i) { return v_[static_cast<std::size_t>(i)]; }
    const T& operator[](int i) const { return v_[static_cast<std::size_t>(i)]; }
    T& operator[](std::size_t i) { return v_[i]; }
    const T& operator[](std::size_t i) const { return v_[i]; }
    std::size_t size() const { return v_.size(); }
    void resize(std::size_t n) { v_.resize(n); }
    void push_back(const T& value) { v_.push_back(value); }

private:
    std::vector<T> v_;
};

/// The plan's own state, in the order the plan keeps it. Coordinates in metres, Y first;
/// window positions in pixels (doubles, truncated when drawn).
struct PlanState {
    // Slots 0 to 3, and after the task's slots one for each row of its table.
    Slots<double> planY{4};           ///< Y of the plan points
    Slots<double> planX{4};           ///< X of the plan points
    Slots<double> pixRow{4};          ///< vertical window position of each (from X)
    Slots<double> pixCol{4};          ///< horizontal window position of each (from Y)
    double plotEllipses[6] = {};      ///< ellA4, ellB4, ellRot4, ellA5, ellB5, ellRot5
    double metresPerPixel = 0;        ///< metres of terrain per window pixel
    double planMinX = 0;              ///< smallest X of the plan points
    double planMinY = 0;              ///< smallest Y of the plan points
    std::int32_t drawEnabled = 0;     ///< 1 once point 4 differs from point 1; never reset
    std::int32_t planTask = 0;        ///< copy of the task code
    std::int32_t planAccuracy = 0;    ///< copy of the accuracy switch
    std::int32_t printing = 0;        ///< 1 from the print command to the end of its refresh
    std::int32_t pointCount = 0;      ///< number of plan points: the slots and the table's rows
    std::int32_t drawHeight = 0;      ///< height of the drawing region
    std::int32_t drawWidth = 0;       ///< width of the drawing region
    Slots<std::int32_t> listPoint{4}; ///< per listing row: the slot it shows
    Slots<std::int32_t> listName{4};  ///< per listing row: its entry of pointNames
    std::int32_t marginTop = 50;      ///< pixels above and below the drawing region
    std::int32_t marginLeft = 50;     ///< pixels left of the drawing region
    /// Edit00, Edit10, Edit20, EditV10, EditV20 as typed, then the table's point numbers.
    Slots<std::string> pointNames{5};
    /// The task's computed values that are not points, for the listing: "σ12 [gon] = …".
    std::vector<std::string> valueLines;
};

/// What the last refresh made of the figure.
enum class Figure {
    None,      ///< not drawn yet, or no drawing region: nothing drawn, nothing written
    Scaled,    ///< drawn to scale, listed
    NoExtent,  ///< every point in one spot (no extent to scale by): listed, not drawn
    Unscalable ///< a coordinate no scale can take (NaN, infinite, an extent beyond the
               ///< doubles): listed, not drawn
};

/// A whole pixel of the canvas: column x, row y.
struct Vertex {
    int x = 0;
    int y = 0;
    bool operator==(const Vertex& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vertex& o) const { return !(*this == o); }
};

/// A circle given by its bounding box: it fills the box without its right column and
/// bottom row, outlined with the pen and filled with the window colour.
struct Box {
    int left, top, right, bottom;
};

/// A black line of the task; a line leaves out its end pixel.
struct Line {
    Vertex from, to;
    tasks::LineStyle style;
    int width;
};

/// A point number, written with the top-left corner of its first character cell at the
/// corner, over the window colour.
struct Label {
    Vertex corner;
    std::string text;
};

/// Everything a refresh draws, in drawing order: the marks (corner marks, then a ring on
/// each point), the lines, the red ellipse outlines and the labels.
struct DisplayList {
    int width = 0; ///< the canvas the list is made for
    int height = 0;
    int markPenWidth = 1;
    std::vector<Box> marks;
    std::vector<Line> lines;
    int outlinePenWidth = 2;
    /// The ellipse outlines as polylines, one after another: outlineRuns holds the vertex
    /// count of each. Stretches that cannot touch the canvas are left out.
    std::vector<Vertex> outlineVertices;
    std::vector<int> outlineRuns;
    int labelCellHeight = 10; ///< character height plus internal leading, pixels
    std::vector<Label> labels;

    void clear();
    bool empty() const {
        return marks.empty() && lines.empty() && outlineRuns.empty() && labels.empty();
    }
};

/// The part of the canvas plane an outline is traced for, in whole pixels (inclusive).
struct Area {
    int left, top, right, bottom;
};

/// A number with a fixed count of decimals (0 to 8) by FormatFloat.
std::string formatFixed(int decimals, double value);

/// The scale line of a figure with no extent to scale by.
extern const char* const kNoExtentCaption;
/// The scale line of a figure no scale can take.
extern const char* const kUnscalableCaption;

/// A plan point in metres, as the task state holds it: its slot's point number, and
/// whether it is one of the task's new points (the point-number fields of points 4, 5).
struct GroundPoint {
    double y = 0, x = 0;
    std::string name;
    bool isNew = false;
};

/// A mean error ellipse of the plan in metres (semi-axes) and gon (the bearing of the
/// major semi-axis), at the point of that slot; not magnified.
struct GroundEllipse {
    int slot = 0;
    double a = 0, b = 0, rot = 0;
};

/// The plan's figure in real coordinates, for drawings at a true scale: the points in
/// slot order, the lines between slots in drawing order, and (accuracy on) the ellipses.
struct Ground {
    std::string taskName;
    std::vector<GroundPoint> points;
    std::vector<tasks::PlanLine> lines;
    std::vector<GroundEllipse> ellipses;
    /// The computed values that are not points, as the listing writes them.
    std::vector<std::string> valueLines;
    double minY = 0, maxY = 0, minX = 0, maxX = 0; ///< the points' extent
};

/// The plan: its state and the refresh that takes the data and scales them.
class Plan {
public:
    /// The refresh for a canvas (client area) of width × height pixels: takes the points,
    /// the task code, the accuracy switch, the ellipse elements and the point numbers;
    /// once drawing is enabled, scales, places the points and sets the listing rows.
    /// Never raises: data that cannot be scaled give NoExtent or Unscalable.
    /// A task with a table takes its rows as plan points after its slots, named by
    /// rowNames (its point-number column as typed), joined in order (closed when the table
    /// says so); the computed values that are not points follow the listing's rows.
    Figure refresh(const TaskState& st, const PointNames& names, int width, int height,
                   const std::vector<std::string>& rowNames = {});

    const PlanState& state() const { return s_; }
    Figure figure() const { return figure_; }
    /// The listing and the scale line follow the refresh (anything but Figure::None).
    bool listed() const { return figure_ != Figure::None; }
    int width() const { return width_; }
    int height() const { return height_; }

    /// printing: set by the print command, cleared by the window at the end of each
    /// refresh.
    void setPrinting(bool on) { s_.printing = on ? 1 : 0; }

    /// The listing: the coordinate rows, an empty line, and with accuracy on the ellipse
    /// elements; lines end in "\n".
    std::string listing() const;
    /// "M   1 : <denominator>  /  0.2", or the caption of a figure that has no scale.
    std::string scaleLine() const;

    /// The display list of the last refresh, for its canvas; empty unless Scaled.
    void displayList(DisplayList& out) const;
    /// The same, with the ellipse outlines traced for the area given instead of the
    /// canvas.
    void displayList(DisplayList& out, const Area& outlineArea) const;

    /// The figure of the last refresh in metres; empty (no points) unless Scaled.
    Ground ground() const;

private:
    void capture(const TaskState& st, const PointNames& names,
                 const std::vector<std::string>& rowNames);
    /// The lines of the figure: the task's and those through the table's rows.
    std::vector<tasks::PlanLine> lines() const;
    Figure computeScale();
    void transformPoints();
    void setRows(const TaskState& st);

    /// A task with a table: its rows as the figure (refreshTable).
    Figure refreshTable(const TaskState& st, const std::vector<std::string>& rowNames);

    PlanState s_;
    /// The figure of a task with a table, in metres, and its points' window positions.
    Ground table_;
    std::vector<double> tableCol_, tableRow_;
    Figure figure_ = Figure::None;
    int width_ = 0;
    int height_ = 0;
};

/// Traces one magnified ellipse outline (centre column c and row d in window pixels,
/// semi-axes a and b in pixels, rotation in gon) as polylines of truncated vertices,
/// appended to out. Stretches wholly beside the area are left out, and an outline that
/// cannot reach the area at all is not traced.
void traceEllipse(DisplayList& out, double c, double d, double a, double b, double rot,
                  const Area& area);

} // namespace plan
