// SPDX-License-Identifier: GPL-3.0-or-later
#include "planmodel/plan.h"
#include "core/translate.h"

#include <algorithm>
#include <cmath>

#include "core/fpu.h"
#include "core/numtext.h"
#include "geodesy/angles.h"
#include "tasks/compute.h"

using fpu::Real;

namespace plan {

namespace {

// π/200 in extended precision: gon to radian in the ellipse trace.
constexpr long double kGonToRadExt = geodesy::kPiExtended / 200.0L;
// The step of the ellipse trace: π/100, taken as gons (not radians).
constexpr double kEllipseStep = 0.031415926535897934;
// Pixels in a metre at 96 pixels per inch (3779.5 truncated).
constexpr double kPixelsPerMetre = 3779;
// Ellipse semi-axes in window pixels per metre of axis: 10 pixels per millimetre.
constexpr double kEllipseMagnification = 10000;
// The length a misclosure vector is magnified to, at most, in window pixels.
constexpr double kVectorPixels = 60;
// Canvas coordinates are kept inside this range; anything farther lies far outside any
// window, and the rasteriser needs no larger values.
constexpr int kCanvasLimit = 32767;
// The size of the ring on a point, and the cell height and offset of its label.
constexpr int kRingSize = 4;
constexpr int kLabelHeight = 10;
constexpr int kLabelOffset = kLabelHeight + 6;
// The client area beside the drawing region: the left margin and the listing.
constexpr int kBesideRegion = 250;

const char* const kLineBreak = "\n";

/// A window position turned into a whole pixel: truncated toward zero.
int pixel(double v) {
    const double t = std::trunc(v);
    if (t > kCanvasLimit)
        return kCanvasLimit;
    if (t < -kCanvasLimit)
        return -kCanvasLimit;
    return static_cast<int>(t);
}

/// The plan of a task code outside the catalogue: slots as in tasks 1 to 4, the solid
/// line from slot 1 to slot 0, no ellipse.
const tasks::Task& unknownTask() {
    static const tasks::Task entry = [] {
        tasks::Task t = tasks::task(1);
        t.code = 0;
        t.planLines.assign(1, tasks::PlanLine{1, 0, tasks::LineStyle::Solid, 2});
        t.planEllipses.clear();
        t.ellipseRows.clear();
        return t;
    }();
    return entry;
}

const tasks::Task& planTask(int code) {
    return code >= 1 && code <= tasks::kTaskCount ? tasks::task(code) : unknownTask();
}

/// The cosines and sines of the angles the ellipse trace visits, t = 0, step, 2 step, …
/// below 400 gon: the same angles for every ellipse.
struct TraceAngles {
    std::vector<double> cosT, sinT;
    TraceAngles() {
        for (double t = 0; t < 400; t += kEllipseStep) {
            const double theta = static_cast<double>(static_cast<long double>(t) * kGonToRadExt);
            cosT.push_back(std::cos(theta));
            sinT.push_back(std::sin(theta));
        }
    }
};

const TraceAngles& traceAngles() {
    static const TraceAngles angles;
    return angles;
}

/// Whether the outline of the ellipse (centre c, d; semi-axis a along the direction
/// (cosPhi, sinPhi), b across it) can put a pixel into the area when traced and drawn
/// with a pen of that width. Answers "yes" unless it is sure: the outline lies wholly
/// beside the area, or the area lies wholly inside the outline, each by a margin that
/// covers the truncation of the vertices, the pen and the chords between the vertices.
bool outlineMayReach(double c, double d, double a, double b, double cosPhi, double sinPhi,
                     const Area& area, int penWidth) {
    if (!(std::isfinite(c) && std::isfinite(d) && std::isfinite(a) && std::isfinite(b) && a > 0 &&
          b > 0))
        return true;
    // The extent of the outline along the rows and the columns.
    const double halfCols = std::hypot(a * cosPhi, b * sinPhi);
    const double halfRows = std::hypot(a * sinPhi, b * cosPhi);
    // Vertices beyond the canvas limit are pulled in to it, which may bend a chord
    // toward the area: only outlines well inside the limit are judged.
    const double limit = kCanvasLimit - 8;
    if (std::fabs(c) + halfCols > limit || std::fabs(d) + halfRows > limit)
        return true;
    // A vertex is within one pixel of the outline in each direction, a chord within the
    // hull of its ends, the pen within its width of the chord.
    const double margin = 2.0 + penWidth;
    if (c + halfCols + margin < area.left || c - halfCols - margin > area.right + 1 ||
        d + halfRows + margin < area.top || d - halfRows - margin > area.bottom + 1)
        return false;

    // The area inside the outline. A chord runs inside the outline, at most the sagitta
    // from it: with the angle step h of the trace taken to the ellipse's own parameter
    // (at most h × the ratio of the axes) that is √2 × max(a, b) × h² / 8 at the most.
    const double h = kEllipseStep * static_cast<double>(kGonToRadExt) * std::max(a / b, b / a);
    const double sagitta = std::sqrt(2.0) * std::max(a, b) * h * h / 8;
    const double inner = margin + sagitta;
    const double shortAxis = std::min(a, b);
    if (inner >= shortAxis)
        return true;
    // Every point of the ellipse shrunk by the factor k lies at least (1 − k) × the short
    // semi-axis inside the outline; the area is inside if its corners are.
    const double k = 1 - inner / shortAxis;
    const double corners[4][2] = {{area.left - 1.0, area.top - 1.0},
                                  {area.right + 2.0, area.top - 1.0},
                                  {area.left - 1.0, area.bottom + 2.0},
                                  {area.right + 2.0, area.bottom + 2.0}};
    for (const auto& p : corners) {
        const double dx = p[0] - c, dy = p[1] - d;
        const double u = (dx * cosPhi + dy * sinPhi) / a;
        const double v = (dy * cosPhi - dx * sinPhi) / b;
        if (!(u * u + v * v < k * k))
            return true;
    }
    return false;
}

/// A red arrow ending at the window position (c, d), drawn by the vector (dc, dd)
/// pixels: its shaft from (c − dc, d − dd) and a head of two strokes at the tip.
void arrow(DisplayList& out, double c, double d, double dc, double dd) {
    const double length = std::hypot(dc, dd);
    if (!(length >= 1) || !std::isfinite(length))
        return;
    const double uc = dc / length, ud = dd / length;
    const double head = std::min(8.0, length / 2);
    const auto at = [](double col, double row) { return Vertex{pixel(col), pixel(row)}; };
    out.outlineVertices.push_back(at(c - dc, d - dd));
    out.outlineVertices.push_back(at(c, d));
    out.outlineRuns.push_back(2);
    // The head's strokes 25° off the shaft.
    const double cs = std::cos(0.4363), sn = std::sin(0.4363);
    out.outlineVertices.push_back(
        at(c - head * (uc * cs - ud * sn), d - head * (ud * cs + uc * sn)));
    out.outlineVertices.push_back(at(c, d));
    out.outlineVertices.push_back(
        at(c - head * (uc * cs + ud * sn), d - head * (ud * cs - uc * sn)));
    out.outlineRuns.push_back(3);
}

} // namespace

const char* const kNoExtentCaption =
    SUR_TRANSLATE_NOOP("plan", "M   bez rozmeru – všetky body v jednom mieste");
const char* const kUnscalableCaption =
    SUR_TRANSLATE_NOOP("plan", "M   bez mierky – obrazec sa nedá zobraziť v mierke");

void DisplayList::clear() {
    marks.clear();
    lines.clear();
    outlineVertices.clear();
    outlineRuns.clear();
    labels.clear();
}

std::string formatFixed(int decimals, double value) {
    static const std::string kZeros = "0.00000000";
    const std::string pattern = kZeros.substr(0, static_cast<std::size_t>(decimals + 2));
    return numtext::FormatFloat(pattern, value);
}

// ---- Refresh ------------------------------------------------------------------------

namespace {

// The task's computed values that are not points, as the listing shows them under the
// coordinates: "σ12 [gon] = 89.4863 ± 0.0042".
std::vector<std::string> valueLines(const tasks::Task& task, const TaskState& st) {
    std::vector<std::string> lines;
    for (const tasks::Value& v : task.values) {
        std::string line =
            std::string(v.label) + " = " + computation::valueText(v.kind, st.*v.member);
        if (st.accuracyOn != 0 && v.meanError)
            line += " ± " + computation::valueErrorText(v.kind, st.*v.meanError);
        lines.push_back(line);
    }
    return lines;
}

} // namespace

Figure Plan::refresh(const TaskState& st, const PointNames& names, int width, int height,
                     const std::vector<std::string>& rowNames) {
    width_ = width;
    height_ = height;
    figure_ = Figure::None;
    vectorFactor_ = 0;
    table_ = Ground{};
    if (st.task >= 1 && st.task <= tasks::kTaskCount && tasks::task(st.task).hasTable())
        return refreshTable(st, rowNames);
    capture(st, names, rowNames);
    if (s_.drawEnabled == 0)
        return figure_;
    const Figure scaled = computeScale();
    // A client area too small for a drawing region shows no plan.
    if (s_.drawWidth <= 0 || s_.drawHeight <= 0)
        return figure_;
    figure_ = scaled;
    if (figure_ == Figure::Scaled) {
        try {
            transformPoints();
        } catch (const fpu::FloatError&) {
            figure_ = Figure::Unscalable;
        }
    }
    setRows(st);
    return figure_;
}

// The rows of a table as the plan's points: at their adjusted coordinates (the columns
// "Yv" and "Xv", a traverse's) where the table computes them, else at "Y" and "X"; a row
// without both is left out. Consecutive rows are joined, a side solid where the table
// measures its length ("dlzka") or has no such column, else dashed (a traverse's
// orientation lines), and a closed table's last row to its first.
Figure Plan::refreshTable(const TaskState& st, const std::vector<std::string>& rowNames) {
    const tasks::Task& task = tasks::task(st.task);
    const tasks::Table& t = task.table;
    s_.planTask = st.task;
    s_.planAccuracy = st.accuracyOn;
    s_.pointCount = 0;
    const auto index = [&](const char* key) {
        const tasks::Column* c = tasks::column(t, key);
        return c ? static_cast<long>(c - t.columns.data()) : -1L;
    };
    const long ay = index("Yv"), ax = index("Xv"), gy = index("Y"), gx = index("X");
    const long length = index("dlzka");
    if (gy < 0 || gx < 0)
        return figure_;
    table_.taskName = task.name;
    table_.valueLines = valueLines(task, st);
    std::vector<long> rowOf;
    for (std::size_t r = 0; r < st.rows.size(); ++r) {
        const std::vector<double>& row = st.rows[r];
        const bool adjusted = ay >= 0 && ax >= 0 && std::isfinite(row[std::size_t(ay)]) &&
                              std::isfinite(row[std::size_t(ax)]);
        const double y = adjusted ? row[std::size_t(ay)] : row[std::size_t(gy)];
        const double x = adjusted ? row[std::size_t(ax)] : row[std::size_t(gx)];
        if (!std::isfinite(y) || !std::isfinite(x))
            continue;
        const bool isNew = !std::isfinite(row[std::size_t(gy)]);
        const std::string name = r < st.rowNames.size() ? st.rowNames[r]
                                 : r < rowNames.size()  ? rowNames[r]
                                                        : std::string();
        table_.points.push_back({y, x, name, isNew});
        rowOf.push_back(static_cast<long>(r));
    }
    if (table_.points.size() < 2) {
        table_ = Ground{};
        return figure_;
    }
    // The rows' ellipses (accuracy on) and the misclosure vector, at their rows' points.
    const auto pointOf = [&](double row) {
        for (std::size_t i = 0; i < rowOf.size(); ++i)
            if (static_cast<double>(rowOf[i]) == row)
                return static_cast<int>(i);
        return -1;
    };
    if (st.accuracyOn != 0 && t.rowAccuracy && st.rowEllipses.size() == st.rows.size())
        for (std::size_t i = 0; i < rowOf.size(); ++i) {
            const std::array<double, 3>& e = st.rowEllipses[std::size_t(rowOf[i])];
            if (std::isfinite(e[0]) && std::isfinite(e[1]) && std::isfinite(e[2]))
                table_.ellipses.push_back({static_cast<int>(i), e[0], e[1], e[2]});
        }
    if (t.closureRow && t.closureY && t.closureX) {
        const int at = pointOf(st.*t.closureRow);
        const double dY = st.*t.closureY, dX = st.*t.closureX;
        if (at >= 0 && std::isfinite(dY) && std::isfinite(dX) && std::hypot(dY, dX) > 0)
            table_.vectors.push_back({at, dY, dX});
    }
    for (std::size_t i = 0; i + 1 < table_.points.size(); ++i) {
        const std::vector<double>& row = st.rows[std::size_t(rowOf[i])];
        const bool measured = length < 0 || std::isfinite(row[std::size_t(length)]);
        table_.lines.push_back({static_cast<int>(i), static_cast<int>(i + 1),
                                measured ? tasks::LineStyle::Solid : tasks::LineStyle::Dash,
                                measured ? 2 : 1});
    }
    if (t.closed && table_.points.size() > 2)
        table_.lines.push_back(
            {static_cast<int>(table_.points.size() - 1), 0, tasks::LineStyle::Solid, 2});
    table_.minY = table_.maxY = table_.points.front().y;
    table_.minX = table_.maxX = table_.points.front().x;
    for (const GroundPoint& p : table_.points) {
        table_.minY = std::min(table_.minY, p.y);
        table_.maxY = std::max(table_.maxY, p.y);
        table_.minX = std::min(table_.minX, p.x);
        table_.maxX = std::max(table_.maxX, p.x);
    }
    s_.drawHeight = height_ - 2 * s_.marginTop;
    s_.drawWidth = width_ - kBesideRegion;
    if (s_.drawWidth <= 0 || s_.drawHeight <= 0) {
        table_ = Ground{};
        return figure_;
    }
    const double spanY = table_.maxY - table_.minY, spanX = table_.maxX - table_.minX;
    s_.metresPerPixel = spanX > spanY ? spanX / s_.drawHeight : spanY / s_.drawWidth;
    if (!(s_.metresPerPixel > 0) || !std::isfinite(s_.metresPerPixel)) {
        figure_ = s_.metresPerPixel == 0 ? Figure::NoExtent : Figure::Unscalable;
        table_ = Ground{};
        return figure_;
    }
    s_.planMinX = table_.minX;
    s_.planMinY = table_.minY;
    tableCol_.clear();
    tableRow_.clear();
    for (const GroundPoint& p : table_.points) {
        tableRow_.push_back((p.x - table_.minX) / s_.metresPerPixel + s_.marginTop);
        tableCol_.push_back(s_.drawWidth - (p.y - table_.minY) / s_.metresPerPixel + s_.marginLeft);
    }
    for (const GroundVector& v : table_.vectors)
        vectorFactor_ = roundFactor(std::hypot(v.dY, v.dX), s_.metresPerPixel, kVectorPixels);
    figure_ = Figure::Scaled;
    return figure_;
}

void Plan::capture(const TaskState& st, const PointNames& names,
                   const std::vector<std::string>& rowNames) {
    s_.planY[0] = st.Y1;
    s_.planX[0] = st.X1;
    s_.planY[1] = st.Y2;
    s_.planX[1] = st.X2;
    s_.pointNames.resize(names.size());
    for (std::size_t i = 0; i < names.size(); ++i)
        s_.pointNames[i] = names[i];
    s_.planTask = st.task;
    s_.planAccuracy = st.accuracyOn;
    const tasks::Task& task = planTask(s_.planTask);
    // Slots 0 and 1 are points 1 and 2 in every task; a slot the task does not use keeps
    // what it held.
    for (std::size_t i = 2; i < task.planSlots.size(); ++i) {
        s_.planY[i] = st.*task.planSlots[i].y;
        s_.planX[i] = st.*task.planSlots[i].x;
    }
    s_.pointCount = static_cast<std::int32_t>(task.planSlots.size());
    // The table's rows after the slots, named after the five fields' names.
    if (task.hasTable() && st.task == task.code) {
        const std::size_t y = tasks::columnIndex(task.table, "Y");
        const std::size_t x = tasks::columnIndex(task.table, "X");
        const std::size_t first = task.planSlots.size();
        const std::size_t count = first + st.rows.size();
        for (auto* v : {&s_.planY, &s_.planX, &s_.pixRow, &s_.pixCol})
            v->resize(std::max<std::size_t>(4, count));
        for (auto* v : {&s_.listPoint, &s_.listName})
            v->resize(std::max<std::size_t>(4, count));
        for (std::size_t r = 0; r < st.rows.size(); ++r) {
            s_.planY[first + r] = st.rows[r][y];
            s_.planX[first + r] = st.rows[r][x];
            s_.pointNames.push_back(r < rowNames.size() ? rowNames[r] : std::to_string(r + 1));
        }
        s_.pointCount = static_cast<std::int32_t>(count);
    }
    s_.valueLines.clear();
    if (st.task == task.code)
        s_.valueLines = valueLines(task, st);
    // A figure without new points is drawn once it has two points.
    if (task.newPoints.empty() && st.task == task.code && s_.pointCount >= 2)
        s_.drawEnabled = 1;
    try {
        if (Real(st.Y4) - st.Y1 != 0.0 || Real(st.X4) - st.X1 != 0.0)
            s_.drawEnabled = 1;
    } catch (const fpu::FloatError&) {
        // A point 4 that cannot be compared with point 1 (NaN, or too far from it to
        // subtract) neither enables the drawing nor disables it.
    }
}

Figure Plan::computeScale() {
    s_.drawHeight = height_ - 2 * s_.marginTop;
    s_.drawWidth = width_ - kBesideRegion;

    Real spanY, spanX;
    try {
        Real minY = s_.planY[0], maxY = s_.planY[0];
        Real minX = s_.planX[0], maxX = s_.planX[0];
        for (int i = 1; i < s_.pointCount; ++i) {
            const Real y = s_.planY[i], x = s_.planX[i];
            if (y < minY)
                minY = y;
            if (y > maxY)
                maxY = y;
            if (x < minX)
                minX = x;
            if (x > maxX)
                maxX = x;
        }
        spanY = maxY - minY;
        spanX = maxX - minX;
    } catch (const fpu::FloatError&) {
        return Figure::Unscalable;
    }
    if (s_.drawWidth <= 0 || s_.drawHeight <= 0)
        return Figure::None;
    if (spanX > spanY)
        s_.metresPerPixel = (spanX / static_cast<double>(s_.drawHeight)).value();
    else
        s_.metresPerPixel = (spanY / static_cast<double>(s_.drawWidth)).value();
    // No extent, or one too small for a double to hold a pixel of it.
    if (s_.metresPerPixel == 0)
        return Figure::NoExtent;
    if (!std::isfinite(s_.metresPerPixel))
        return Figure::Unscalable;
    return Figure::Scaled;
}

void Plan::transformPoints() {
    Real minX = s_.planX[0], minY = s_.planY[0];
    for (int i = 1; i < s_.pointCount; ++i) {
        if (Real(s_.planX[i]) < minX)
            minX = s_.planX[i];
        if (Real(s_.planY[i]) < minY)
            minY = s_.planY[i];
    }
    s_.planMinX = minX.value();
    s_.planMinY = minY.value();
    const Real scale = s_.metresPerPixel;
    for (int i = 0; i < s_.pointCount; ++i) {
        s_.pixRow[i] = ((Real(s_.planX[i]) - minX) / scale + s_.marginTop).value();
        s_.pixCol[i] =
            (static_cast<double>(s_.drawWidth) - (Real(s_.planY[i]) - minY) / scale + s_.marginLeft)
                .value();
    }
}

void Plan::setRows(const TaskState& st) {
    if (s_.planAccuracy != 0) {
        s_.plotEllipses[0] = st.ellA4;
        s_.plotEllipses[1] = st.ellB4;
        s_.plotEllipses[2] = st.ellRot4;
        s_.plotEllipses[3] = st.ellA5;
        s_.plotEllipses[4] = st.ellB5;
        s_.plotEllipses[5] = st.ellRot5;
    }
    // A row per slot, in slot order; rows the task does not use keep older values.
    const tasks::Task& task = planTask(s_.planTask);
    for (std::size_t k = 0; k < task.planSlots.size(); ++k) {
        s_.listPoint[k] = static_cast<std::int32_t>(k);
        s_.listName[k] = task.planSlots[k].name;
    }
    // The table's rows, named after the five fields.
    for (std::size_t k = task.planSlots.size(); k < static_cast<std::size_t>(s_.pointCount); ++k) {
        s_.listPoint[k] = static_cast<std::int32_t>(k);
        s_.listName[k] = static_cast<std::int32_t>(5 + k - task.planSlots.size());
    }
}

std::vector<tasks::PlanLine> Plan::lines() const {
    const tasks::Task& task = planTask(s_.planTask);
    std::vector<tasks::PlanLine> lines = task.planLines;
    if (task.hasTable()) {
        const int first = static_cast<int>(task.planSlots.size());
        const int last = s_.pointCount - 1;
        for (int k = first; k < last; ++k)
            lines.push_back({k, k + 1, tasks::LineStyle::Solid, 2});
        if (task.table.closed && last - first >= 2)
            lines.push_back({last, first, tasks::LineStyle::Solid, 2});
    }
    return lines;
}

// ---- Listing, scale line ------------------------------------------------------------

double roundFactor(double length, double unit, double target) {
    if (!(length > 0) || !(unit > 0) || !std::isfinite(length) || !std::isfinite(unit))
        return 0;
    // The largest round factor that keeps the vector within the target.
    const double wanted = target * unit / length;
    double decade = std::pow(10.0, std::floor(std::log10(wanted)));
    for (const double step : {5.0, 2.0, 1.0})
        if (step * decade <= wanted * (1 + 1e-12))
            return step * decade;
    return decade;
}

std::string Plan::listing() const {
    std::string coordinates = std::string(i18n::translate("plan", "č.b.  [ Y   X ]")) + kLineBreak;
    if (!table_.points.empty()) { // a table's rows, at the coordinates the plan draws
        for (const GroundPoint& p : table_.points)
            coordinates += p.name + " [ " + formatFixed(2, p.y) + "   " + formatFixed(2, p.x) +
                           " ]" + kLineBreak;
        std::string values;
        for (const std::string& line : table_.valueLines)
            values += line + kLineBreak;
        // With accuracy, the new points' ellipses; the misclosure vector and its factor.
        std::string ellipses;
        if (!table_.ellipses.empty()) {
            ellipses = std::string(i18n::translate("plan", " Prvky strednej elipsy chýb:")) +
                       kLineBreak + i18n::translate("plan", "č.b. { A[mm]  B[mm]  ROT[grad] }") +
                       kLineBreak;
            for (const GroundEllipse& e : table_.ellipses)
                ellipses += table_.points[std::size_t(e.slot)].name + " { " +
                            formatFixed(1, 1000 * e.a) + "  " + formatFixed(1, 1000 * e.b) + "  " +
                            formatFixed(1, e.rot) + " }" + kLineBreak;
        }
        for (const GroundVector& v : table_.vectors)
            ellipses += std::string(i18n::translate("plan", " Odchýlka uzáveru v bode ")) +
                        table_.points[std::size_t(v.slot)].name + ":" + kLineBreak + "OY " +
                        formatFixed(3, v.dY) + "  OX " + formatFixed(3, v.dX) +
                        i18n::translate("plan", " m, zväčšená ") + formatFixed(0, vectorFactor_) +
                        "×" + kLineBreak;
        return coordinates + values + kLineBreak + ellipses;
    }
    for (int k = 0; k < s_.pointCount; ++k) {
        const int slot = s_.listPoint[k];
        coordinates += s_.pointNames[s_.listName[k]] + " [ " + formatFixed(2, s_.planY[slot]) +
                       "   " + formatFixed(2, s_.planX[slot]) + " ]" + kLineBreak;
    }

    std::string ellipses;
    if (s_.planAccuracy != 0) {
        ellipses = std::string(i18n::translate("plan", " Prvky strednej elipsy chýb:")) +
                   kLineBreak + i18n::translate("plan", "č.b. { A[mm]  B[mm]  ROT[grad] }") +
                   kLineBreak;
        for (const tasks::EllipseRow& row : planTask(s_.planTask).ellipseRows) {
            const double* e = s_.plotEllipses + 3 * row.newPoint;
            // An ellipse that cannot be estimated (NaN) is listed with dashes.
            const auto element = [](int decimals, double v) {
                return std::isnan(v) ? std::string(computation::kNoMeanError)
                                     : formatFixed(decimals, v);
            };
            ellipses += s_.pointNames[s_.listName[row.slot]] + " { " + element(1, 1000 * e[0]) +
                        "  " + element(1, 1000 * e[1]) + "  " + element(1, e[2]) + " }" +
                        kLineBreak;
        }
    }
    std::string values;
    for (const std::string& line : s_.valueLines)
        values += line + kLineBreak;
    return coordinates + values + kLineBreak + ellipses;
}

std::string Plan::scaleLine() const {
    switch (figure_) {
    case Figure::NoExtent:
        return i18n::translate("plan", kNoExtentCaption);
    case Figure::Unscalable:
        return i18n::translate("plan", kUnscalableCaption);
    default:
        return i18n::translate("plan", "M   1 : ") +
               formatFixed(0, s_.metresPerPixel * kPixelsPerMetre) + "  /  0.2";
    }
}

// ---- Display list ---------------------------------------------------------------------

void Plan::displayList(DisplayList& out) const {
    displayList(out, Area{0, 0, width_ - 1, height_ - 1});
}

void Plan::displayList(DisplayList& out, const Area& outlineArea) const {
    out.clear();
    out.width = width_;
    out.height = height_;
    out.labelCellHeight = kLabelHeight;
    if (figure_ != Figure::Scaled)
        return;
    const tasks::Task& task = planTask(s_.planTask);
    const int w = width_, h = height_;
    if (!table_.points.empty()) { // a table's rows
        out.marks.push_back({1, 1, 4, 4});
        out.marks.push_back({w - 20, 1, w - 16, 4});
        out.marks.push_back({1, h - 20, 4, h - 16});
        out.marks.push_back({w - 20, h - 20, w - 16, h - 16});
        const int half = kRingSize / 2;
        for (std::size_t i = 0; i < table_.points.size(); ++i)
            out.marks.push_back({pixel(tableCol_[i] - half), pixel(tableRow_[i] - half),
                                 pixel(tableCol_[i] + half), pixel(tableRow_[i] + half)});
        const auto at = [this](int i) {
            return Vertex{pixel(tableCol_[std::size_t(i)]), pixel(tableRow_[std::size_t(i)])};
        };
        for (const tasks::PlanLine& line : table_.lines)
            out.lines.push_back({at(line.from), at(line.to), line.style, line.width});
        for (const GroundEllipse& e : table_.ellipses)
            traceEllipse(out, tableCol_[std::size_t(e.slot)], tableRow_[std::size_t(e.slot)],
                         kEllipseMagnification * e.a, kEllipseMagnification * e.b, e.rot,
                         outlineArea);
        for (const GroundVector& v : table_.vectors)
            arrow(out, tableCol_[std::size_t(v.slot)], tableRow_[std::size_t(v.slot)],
                  -vectorFactor_ * v.dY / s_.metresPerPixel,
                  vectorFactor_ * v.dX / s_.metresPerPixel);
        for (std::size_t i = 0; i < table_.points.size(); ++i)
            out.labels.push_back(
                {Vertex{pixel(tableCol_[i] - kLabelOffset), pixel(tableRow_[i] - kLabelOffset)},
                 table_.points[i].name});
        return;
    }

    out.marks.push_back({1, 1, 4, 4});
    out.marks.push_back({w - 20, 1, w - 16, 4});
    out.marks.push_back({1, h - 20, 4, h - 16});
    out.marks.push_back({w - 20, h - 20, w - 16, h - 16});
    const int half = kRingSize / 2;
    for (int i = 0; i < s_.pointCount; ++i)
        out.marks.push_back({pixel(s_.pixCol[i] - half), pixel(s_.pixRow[i] - half),
                             pixel(s_.pixCol[i] + half), pixel(s_.pixRow[i] + half)});

    const auto at = [this](int slot) {
        return Vertex{pixel(s_.pixCol[slot]), pixel(s_.pixRow[slot])};
    };
    for (const tasks::PlanLine& line : lines())
        out.lines.push_back({at(line.from), at(line.to), line.style, line.width});

    if (s_.planAccuracy != 0) {
        for (const tasks::PlanEllipse& ellipse : task.planEllipses) {
            const double* e = s_.plotEllipses + 3 * ellipse.newPoint;
            if (std::isnan(e[0]))
                continue; // not estimated: nothing to draw
            traceEllipse(out, s_.pixCol[ellipse.slot], s_.pixRow[ellipse.slot],
                         kEllipseMagnification * e[0], kEllipseMagnification * e[1], e[2],
                         outlineArea);
        }
    }

    for (std::size_t slot = 0; slot < static_cast<std::size_t>(s_.pointCount); ++slot)
        out.labels.push_back(
            {Vertex{pixel(s_.pixCol[slot] - kLabelOffset), pixel(s_.pixRow[slot] - kLabelOffset)},
             s_.pointNames[s_.listName[slot]]});
}

Ground Plan::ground() const {
    Ground g;
    if (figure_ != Figure::Scaled)
        return g;
    if (!table_.points.empty())
        return table_;
    const tasks::Task& task = planTask(s_.planTask);
    g.taskName = task.name;
    for (std::size_t slot = 0; slot < static_cast<std::size_t>(s_.pointCount); ++slot) {
        const int name = s_.listName[slot];
        g.points.push_back(
            {s_.planY[slot], s_.planX[slot], s_.pointNames[name], name == 3 || name == 4});
    }
    g.lines = lines();
    g.valueLines = s_.valueLines;
    if (s_.planAccuracy != 0)
        for (const tasks::PlanEllipse& ellipse : task.planEllipses) {
            const double* e = s_.plotEllipses + 3 * ellipse.newPoint;
            if (!std::isnan(e[0]))
                g.ellipses.push_back({ellipse.slot, e[0], e[1], e[2]});
        }
    g.minY = g.maxY = g.points.front().y;
    g.minX = g.maxX = g.points.front().x;
    for (const GroundPoint& p : g.points) {
        g.minY = std::min(g.minY, p.y);
        g.maxY = std::max(g.maxY, p.y);
        g.minX = std::min(g.minX, p.x);
        g.maxX = std::max(g.maxX, p.x);
    }
    return g;
}

void traceEllipse(DisplayList& out, double c, double d, double a, double b, double rot,
                  const Area& canvas) {
    // A semi-axis a of 0 leaves no ellipse to draw (its eccentricity would divide by it).
    if (a == 0)
        return;
    const double phi = static_cast<double>((static_cast<long double>(rot) + 100) * kGonToRadExt);
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    if (!outlineMayReach(c, d, a, b, cosPhi, sinPhi, canvas, out.outlinePenWidth))
        return;
    const double a2 = a * a;
    const double e2 = (a2 - b * b) / a2;

    // The outline as polylines of the truncated vertices. A vertex that repeats the one
    // before adds nothing, and one that cannot be placed breaks the outline. A stretch
    // wholly beside the canvas is left out: it could not touch a pixel, and most of a
    // large ellipse runs there.
    const int reach = out.outlinePenWidth + 1;
    const Area area{canvas.left - reach, canvas.top - reach, canvas.right + reach,
                    canvas.bottom + reach};
    const auto side = [&area](Vertex p) {
        return (p.x < area.left ? 1 : 0) | (p.x > area.right ? 2 : 0) | (p.y < area.top ? 4 : 0) |
               (p.y > area.bottom ? 8 : 0);
    };
    std::vector<Vertex>& vertices = out.outlineVertices;
    std::size_t runStart = vertices.size();
    const auto flush = [&] {
        const std::size_t n = vertices.size() - runStart;
        if (n > 1)
            out.outlineRuns.push_back(static_cast<int>(n));
        else
            vertices.resize(runStart);
        runStart = vertices.size();
    };
    const TraceAngles& angles = traceAngles();
    const std::size_t count = angles.cosT.size();
    for (std::size_t i = 0; i < count; ++i) {
        const double cosT = angles.cosT[i], sinT = angles.sinT[i];
        const double r = std::sqrt(a2 * (1 - e2) / (1 - e2 * cosT * cosT));
        const double u = r * cosT;
        const double v = -r * sinT;
        const double col = c + u * cosPhi - v * sinPhi;
        const double row = d + v * cosPhi + u * sinPhi;
        if (!std::isfinite(col) || !std::isfinite(row)) {
            flush();
            continue;
        }
        const Vertex vertex{pixel(col), pixel(row)};
        if (vertices.size() == runStart) {
            vertices.push_back(vertex);
        } else if (vertices.back() != vertex) {
            if ((side(vertices.back()) & side(vertex)) != 0)
                flush();
            vertices.push_back(vertex);
        }
    }
    flush();
}

} // namespace plan
