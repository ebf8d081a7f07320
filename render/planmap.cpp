// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/planmap.h"

#include <QFont>
#include <QPainter>

#include "planmodel/accuracybands.h"
#include "render/accuracymappainter.h"

namespace planmap {

accuracymap::PlanTransform transformOf(const plan::PlanState& s) {
    accuracymap::PlanTransform t;
    t.metresPerPixel = s.metresPerPixel;
    t.minY = s.planMinY;
    t.minX = s.planMinX;
    t.drawWidth = s.drawWidth;
    t.drawHeight = s.drawHeight;
    t.marginLeft = s.marginLeft;
    t.marginTop = s.marginTop;
    return t;
}

QRectF drawingRegion(const plan::PlanState& s) {
    return QRectF(s.marginLeft, s.marginTop, s.drawWidth, s.drawHeight);
}

QRectF legendBox(double windowWidth) {
    return QRectF(kLegendLeft, kLegendTop, windowWidth - kLegendLeft - kLegendTop,
                  kLegendRows * kLegendRowPixels);
}

QRectF sheetLegendBox(const sheet::Sheet& sheet) {
    const sheet::Box& a = sheet.drawingArea;
    return QRectF(a.left + 2, a.top + 1.5, a.width - 4, 2 * kSheetLegendRowMm);
}

const accuracymap::Map* draw(QPainter& painter, accuracymap::Cache& cache, const TaskState& state,
                             const accuracymap::PlanTransform& t, const QRectF& region,
                             const QRectF& legendBox) {
    if (!accuracymap::supported(state.task) || !(t.metresPerPixel > 0))
        return nullptr;
    const accuracymap::Grid grid = accuracymap::gridForRegion(
        t, region.left(), region.top(), region.width(), region.height(), kPixelStep);
    const std::vector<double>& levels = cache.levels(state);
    const accuracymap::Map& map = cache.get(state, grid);
    const accuracymap::Contours contours = accuracymap::contour(map, levels);
    painter.save();
    painter.setClipRect(region);
    accuracymappainter::drawBands(painter, contours, t);
    accuracymappainter::drawDangerCircle(painter, map, t);
    painter.restore();
    accuracymappainter::drawLegendRows(painter, contours, legendBox);
    return &map;
}

void drawOnSheet(QPainter& painter, const TaskState& state, const sheet::Sheet& sheet,
                 double unitsPerMm) {
    if (!(sheet.mmPerMetre > 0))
        return;
    accuracymap::PlanTransform t;
    t.metresPerPixel = 1 / sheet.mmPerMetre; // here a "pixel" is a millimetre
    t.minY = sheet.midY;
    t.minX = sheet.midX;
    t.marginLeft = sheet.centre.x;
    t.marginTop = sheet.centre.y;
    const sheet::Box& a = sheet.drawingArea;
    const QRectF region(a.left, a.top, a.width, a.height);
    accuracymap::Cache cache;
    const accuracymap::Grid grid = accuracymap::gridForRegion(t, region.left(), region.top(),
                                                              region.width(), region.height(), 1.5);
    if (!accuracymap::supported(state.task))
        return;
    const accuracymap::Map& map = cache.get(state, grid);
    const accuracymap::Contours contours = accuracymap::contour(map, cache.levels(state));
    painter.save();
    painter.scale(unitsPerMm, unitsPerMm);
    painter.save();
    painter.setClipRect(region);
    // A window pixel is about a quarter of a millimetre on the paper.
    constexpr double kPixel = 0.25;
    accuracymappainter::drawBands(painter, contours, t, kPixel);
    accuracymappainter::drawDangerCircle(painter, map, t, kPixel);
    painter.restore();
    QFont font = painter.font();
    font.setPixelSize(3); // 3 mm on the paper
    painter.setFont(font);
    accuracymappainter::drawLegendRows(painter, contours, sheetLegendBox(sheet), kPixel);
    painter.restore();
}

} // namespace planmap
