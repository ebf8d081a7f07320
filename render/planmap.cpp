// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/planmap.h"

#include <QPainter>

#include "model/accuracybands.h"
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

const accuracymap::Map* draw(QPainter& painter, accuracymap::Cache& cache, const TaskState& state,
                             const accuracymap::PlanTransform& t, const QRectF& region,
                             QPointF legendAt) {
    if (!accuracymap::supported(state.task) || !(t.metresPerPixel > 0))
        return nullptr;
    const accuracymap::Grid grid = accuracymap::gridForRegion(
        t, region.left(), region.top(), region.width(), region.height(), kPixelStep);
    const accuracymap::Map& map = cache.get(state, grid);
    const accuracymap::Contours contours = accuracymap::contour(map);
    painter.save();
    painter.setClipRect(region);
    accuracymappainter::drawBands(painter, contours, t);
    accuracymappainter::drawDangerCircle(painter, map, t);
    painter.restore();
    accuracymappainter::drawLegendRow(painter, contours, legendAt);
    return &map;
}

} // namespace planmap
