// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/planmap.h"

#include <QFont>
#include <QPainter>
#include <cmath>

#include "planmodel/accuracybands.h"
#include "render/accuracymappainter.h"

namespace planmap {

// Computes the accuracy map of a figure and paints its bands, danger circle and legend, for a
// window or for a sheet. The window's work is split: picture computes the map and paints the bands
// into an image, shows tells whether a kept picture still fits, and drawPicture puts it on a
// painter. The sheet's work is one call, drawOnSheet, which paints the bands straight on the
// page's painter. Both go through a PlanTransform, whose unit is a window pixel in the first case
// and a millimetre of paper in the second.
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

// The right margin equals the top one: a window 800 pixels wide gives a box 772 wide, from 24 to
// 796, and 28 high.
QRectF legendBox(double windowWidth) {
    return QRectF(kLegendLeft, kLegendTop, windowWidth - kLegendLeft - kLegendTop,
                  kLegendRows * kLegendRowPixels);
}

// Set in by 2 mm on the left and the right, so a frame 180 mm wide gives a legend 176 mm wide and
// 8 mm high.
QRectF sheetLegendBox(const sheet::Sheet& sheet) {
    const sheet::Box& a = sheet.drawingArea;
    return QRectF(a.left + 2, a.top + 1.5, a.width - 4, 2 * kSheetLegendRowMm);
}

Picture picture(const TaskState& state, const accuracymap::PlanTransform& t, const QRectF& region,
                const QSize& window, const QColor& background, qreal pixelRatio, unsigned threads) {
    Picture p;
    // The inputs needed for the map are stored before the early return, so they are there to
    // compare even in a picture without a map.
    p.state = state;
    p.t = t;
    p.region = region;
    p.pixelRatio = pixelRatio;
    // Written as a negated comparison so that a NaN scale is turned away along with zero and
    // negative ones.
    if (!accuracymap::supported(state.task) || !(t.metresPerPixel > 0))
        return p;
    p.hasMap = true;
    const accuracymap::Grid grid = accuracymap::gridForRegion(
        t, region.left(), region.top(), region.width(), region.height(), kPixelStep);
    p.levels = accuracymap::figureLevels(state, threads);
    p.map = accuracymap::compute(state, grid, threads);
    p.contours = accuracymap::contour(p.map, p.levels, threads);
    p.window = window;
    // On an opaque background the picture is opaque too, and drawing it on the window
    // is a copy of its rows.
    p.bands = QImage(window * pixelRatio, background.alpha() == 255
                                              ? QImage::Format_RGB32
                                              : QImage::Format_ARGB32_Premultiplied);
    // Makes the image count as window-sized when drawn: an 800 × 600 window at ratio 2 has 1600 ×
    // 1200 device pixels, and without this drawPicture would show it at twice the size.
    p.bands.setDevicePixelRatio(pixelRatio);
    // Filled by the strips, each its own rows.
    accuracymappainter::drawBandsOnImage(p.bands, region, p.contours, t, 1, threads, background);
    return p;
}

namespace {

// Exact comparison without a tolerance: the smallest change of the mapping makes shows answer
// false and drawPicture stretch the image.
bool sameTransform(const accuracymap::PlanTransform& a, const accuracymap::PlanTransform& b) {
    return a.metresPerPixel == b.metresPerPixel && a.minY == b.minY && a.minX == b.minX &&
           a.drawWidth == b.drawWidth && a.drawHeight == b.drawHeight &&
           a.marginLeft == b.marginLeft && a.marginTop == b.marginTop;
}

} // namespace

bool shows(const Picture& picture, const TaskState& state, const accuracymap::PlanTransform& t,
           const QRectF& region, const QSize& window, qreal pixelRatio) {
    return accuracymap::sameFigure(picture.state, state) && picture.state.task == state.task &&
           sameTransform(picture.t, t) && picture.region == region &&
           picture.pixelRatio == pixelRatio && picture.window == window;
}

const accuracymap::Map* drawPicture(QPainter& painter, const Picture& picture,
                                    const accuracymap::PlanTransform& t, const QRectF& region,
                                    const QRectF& legendBox) {
    if (!picture.hasMap)
        return nullptr;
    painter.save();
    // The clip holds for the bands and the danger circle; it is lifted before the legend, whose
    // box may lie outside the region.
    painter.setClipRect(region);
    if (sameTransform(picture.t, t)) {
        painter.drawImage(QPointF(0, 0), picture.bands);
    } else {
        // The picture's corners in metres, where the new mapping puts them.
        const accuracymap::PlanTransform& o = picture.t;
        // The image spans the whole window it was made for, not just the region, so it is the
        // corners of that window that go from old pixels to metres and on to new pixels.
        const QPointF from(t.col(o.Y(0)), t.row(o.X(0)));
        const QPointF to(t.col(o.Y(picture.window.width())), t.row(o.X(picture.window.height())));
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        painter.drawImage(QRectF(from, to), picture.bands);
    }
    accuracymappainter::drawDangerCircle(painter, picture.map, t);
    painter.restore();
    accuracymappainter::drawLegendRows(painter, picture.contours, legendBox);
    // Points into the caller's picture, so it is valid as long as that picture lives.
    return &picture.map;
}

void drawOnSheet(QPainter& painter, const TaskState& state, const sheet::Sheet& sheet,
                 double unitsPerMm) {
    if (!(sheet.mmPerMetre > 0))
        return;
    accuracymap::PlanTransform t;
    // With 2 mm of paper to a metre, one unit is 0.5 m.
    t.metresPerPixel = 1 / sheet.mmPerMetre; // here a "pixel" is a millimetre
    t.minY = sheet.midY;
    t.minX = sheet.midX;
    t.marginLeft = sheet.centre.x;
    t.marginTop = sheet.centre.y;
    const sheet::Box& a = sheet.drawingArea;
    const QRectF region(a.left, a.top, a.width, a.height);
    // The map below is held by reference, so the cache it comes from stays in scope until the last
    // drawing call.
    accuracymap::Cache cache;
    const accuracymap::Grid grid = accuracymap::gridForRegion(t, region.left(), region.top(),
                                                              region.width(), region.height(), 1.5);
    if (!accuracymap::supported(state.task))
        return;
    const accuracymap::Map& map = cache.get(state, grid);
    const accuracymap::Contours contours = accuracymap::contour(map, cache.levels(state));
    painter.save();
    painter.scale(unitsPerMm, unitsPerMm);
    // The inner save lets the clip be dropped before the legend while the millimetre scale stays
    // in force.
    painter.save();
    painter.setClipRect(region);
    // A window pixel is about a quarter of a millimetre on the paper.
    constexpr double kPixel = 0.25;
    accuracymappainter::drawBands(painter, contours, t, kPixel);
    accuracymappainter::drawDangerCircle(painter, map, t, kPixel);
    painter.restore();
    QFont font = painter.font();
    // The painter is scaled by now, so this whole number is in millimetres and fits the legend's 4
    // mm rows.
    font.setPixelSize(3); // 3 mm on the paper
    painter.setFont(font);
    accuracymappainter::drawLegendRows(painter, contours, sheetLegendBox(sheet), kPixel);
    painter.restore();
}

} // namespace planmap
