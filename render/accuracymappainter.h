// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the accuracy map on a QPainter: the bands and isolines of mXY (under the
// figure and the ellipses), the danger circle of resection, and the legend.
//
// Positions go through the plan's metres-to-pixels mapping (accuracymap::PlanTransform);
// the painter's own transform and clip stay as the caller set them, so the same calls
// draw on the window, an image, a PDF or an SVG. Every function leaves the painter's
// state as it found it.
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <optional>
#include <vector>

#include "core/translate.h"
#include "planmodel/accuracybands.h"
#include "planmodel/accuracymap.h"

class QFont;
class QImage;
class QPainter;
class QFontMetricsF;

namespace accuracymappainter {

/// The filled bands (the saturated one hatched) and then the isolines.
/// `unit` is the size of a window pixel in the painter's units (a sheet in millimetres
/// takes about 0.25): the isolines' width and the legend's swatches follow it.
void drawBands(QPainter& painter, const accuracymap::Contours& contours,
               const accuracymap::PlanTransform& t, double unit = 1);

/// drawBands on an image, in strips of its rows painted at once on `threads` threads (0:
/// one per hardware thread), pixel for pixel as one painter of the image clipped to
/// `clip` paints them (in the image's own units, after its device pixel ratio). With a
/// `background`, each strip first fills its rows with it, as QImage::fill fills the image.
void drawBandsOnImage(QImage& image, const QRectF& clip, const accuracymap::Contours& contours,
                      const accuracymap::PlanTransform& t, double unit = 1, unsigned threads = 0,
                      const std::optional<QColor>& background = std::nullopt);

/// The danger circle as a thin line with its name, when the map has one.
void drawDangerCircle(QPainter& painter, const accuracymap::Map& map,
                      const accuracymap::PlanTransform& t, double unit = 1);

/// The gap between a swatch and its text, in window pixels.
inline constexpr double kGapPixels = 4;

/// The legend's caption.
inline constexpr const char* kLegendTitle = SUR_TRANSLATE_NOOP("accuracymap", "Mapa presnosti mXY");
/// The name written at the danger circle.
inline constexpr const char* kCircleName = SUR_TRANSLATE_NOOP("accuracymap", "nebezpečná kružnica");

/// The size of the legend in the painter's font.
QSizeF legendSize(const QFontMetricsF& metrics, const accuracymap::Contours& contours);

/// The legend with its top-left corner at `topLeft`: the caption, then a swatch and the
/// range in millimetres of every band.
void drawLegend(QPainter& painter, const accuracymap::Contours& contours, QPointF topLeft);

/// The legend in rows, for the margin above a plan's drawing region: the caption, then
/// each band's swatch and range, wrapped into rows within the box's width; when the rows
/// would be taller than the box, all of it smaller, so that it fits.
struct LegendRows {
    double scale = 1;             ///< of the painter's font and the swatches, ≤ 1
    QRectF caption;               ///< the caption's text
    std::vector<QRectF> swatches; ///< per band, in the painter's units
    std::vector<QRectF> texts;    ///< per band
    QRectF bounds;                ///< all of it
};
LegendRows legendRows(const QFont& font, const accuracymap::Contours& contours, const QRectF& box,
                      double unit = 1);
void drawLegendRows(QPainter& painter, const accuracymap::Contours& contours, const QRectF& box,
                    double unit = 1);

} // namespace accuracymappainter
