// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy map under a plan: the map of the plan's figure over its drawing region,
// drawn before the plan's display list so that the figure and the ellipses lie on top,
// with its legend and, in resection, the danger circle. The plan window and the exports
// draw it alike.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <vector>

#include "geodesy/taskstate.h"
#include "planmodel/accuracybands.h"
#include "planmodel/accuracymap.h"
#include "planmodel/plan.h"
#include "planmodel/sheet.h"

class QPainter;

namespace planmap {

/// One node every this many pixels: the isolines look smooth at the window's size.
inline constexpr double kPixelStep = 4;

/// The metres-to-pixels mapping of a scaled plan.
accuracymap::PlanTransform transformOf(const plan::PlanState& s);

/// The pixel rectangle of the plan's drawing region.
QRectF drawingRegion(const plan::PlanState& s);

/// The legend's box in the plan window: in the margin above the drawing region, from
/// (kLegendLeft, kLegendTop) across the window, kLegendRows rows of the window's font
/// high, above the labels of the figure's topmost points.
inline constexpr double kLegendLeft = 24, kLegendTop = 4, kLegendRowPixels = 14;
inline constexpr int kLegendRows = 2;
QRectF legendBox(double windowWidth);

/// The legend's box on a sheet, in millimetres: two rows of 3-mm writing in the top-left
/// corner of the drawing's frame, across the frame.
inline constexpr double kSheetLegendRowMm = 4;
QRectF sheetLegendBox(const sheet::Sheet& sheet);

/// The map of a window as a picture made on any thread: the map over the region, the
/// figure's levels, the bands and isolines, and those painted on the window's background
/// (in strips on all threads) over a window of that size, as one painter of the window
/// clipped to the region paints them.
struct Picture {
    TaskState state;
    accuracymap::PlanTransform t;
    QRectF region;
    qreal pixelRatio = 1; ///< device pixels per window pixel
    bool hasMap = false;  ///< the task has a map and the mapping a scale
    accuracymap::Map map;
    std::vector<double> levels;
    accuracymap::Contours contours;
    QSize window; ///< in window pixels
    QImage bands; ///< the window's size in device pixels, the bands within the region
};

/// The picture of the task state's figure, or one without a map when the task has none.
Picture picture(const TaskState& state, const accuracymap::PlanTransform& t, const QRectF& region,
                const QSize& window, const QColor& background, qreal pixelRatio,
                unsigned threads = 0);

/// Whether a picture shows that figure in that region and mapping.
bool shows(const Picture& picture, const TaskState& state, const accuracymap::PlanTransform& t,
           const QRectF& region, const QSize& window, qreal pixelRatio);

/// Draws a picture on a window's painter: its bands over the region, stretched from its
/// own mapping to `t` when that differs (a window resized since it was made), then the
/// danger circle and the legend in the box. Returns its map, or nullptr without one.
const accuracymap::Map* drawPicture(QPainter& painter, const Picture& picture,
                                    const accuracymap::PlanTransform& t, const QRectF& region,
                                    const QRectF& legendBox);

/// The map under a sheet's drawing (model/sheet.h), on a painter whose units are
/// `unitsPerMm` to the millimetre: its frame shaded with a node every 1.5 mm in the bands
/// of the figure's levels, the legend in sheetLegendBox.
void drawOnSheet(QPainter& painter, const TaskState& state, const sheet::Sheet& sheet,
                 double unitsPerMm);

} // namespace planmap
