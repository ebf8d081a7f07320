// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon: a blue tile with a coordinate grid, two given points, the new
// point they fix and the angle measured at one of them.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "drawing.h"
#include "geodesy/angles.h"

namespace picturetool {

namespace {

using geodesy::kPi;

// The angles -90, 30 and 150 put one corner straight above `c`, because y grows downward, so the
// triangle points up. `c` is its centre and `r` the distance to each corner. The outline scales
// along with it: r = 20 gives a pen of 4.4.
void triangleMark(QPainter& p, QPointF c, double r, const QColor& fill) {
    QPolygonF tri;
    for (int k = 0; k < 3; ++k) {
        const double a = (-90.0 + 120.0 * k) * kPi / 180.0;
        tri << c + QPointF(std::cos(a), std::sin(a)) * r;
    }
    p.setPen(QPen(QColor(0x10, 0x28, 0x48), r * 0.22, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPolygon(tri);
}

} // namespace

// Everything below is laid out on a 256-unit square and scaled, so size 128 halves each number.
// `size` must be positive, since a painter cannot start on an empty image.
QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(size / 256.0, size / 256.0);
    // Below 64 pixels thin strokes would blur away. At 32 pixels a unit is 1/8 pixel, so the
    // 14-unit side is 1.75 pixels wide where 9 units would give 1.1.
    const bool small = size < 64;

    // The tile.
    const QRectF tile(8, 8, 240, 240);
    QLinearGradient g(0, 8, 0, 248);
    g.setColorAt(0, QColor(0x3a, 0x86, 0xc8));
    g.setColorAt(1, QColor(0x1b, 0x4a, 0x7a));
    p.setPen(QPen(QColor(0x12, 0x34, 0x58), 4.0));
    p.setBrush(g);
    p.drawRoundedRect(tile, 38, 38);

    // The grid.
    p.save();
    // The inset of 4 keeps the grid off the tile's border, whose pen reaches 2 units inward;
    // radius 34 = 38 - 4 keeps the corners parallel.
    QPainterPath clip;
    clip.addRoundedRect(tile.adjusted(4, 4, -4, -4), 34, 34);
    p.setClipPath(clip);
    p.setPen(QPen(QColor(255, 255, 255, small ? 0 : 40), 2.0));
    for (int k = 40; k < 248; k += 40) {
        p.drawLine(QPointF(k, 8), QPointF(k, 248));
        p.drawLine(QPointF(8, k), QPointF(248, k));
    }
    p.restore();

    const QPointF a(58, 192), b(200, 176), n(118, 64);
    // The known side and the two sights to the new point.
    p.setPen(QPen(Qt::white, small ? 14.0 : 9.0, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    QPen sight(QColor(0xd8, 0xec, 0xff), small ? 10.0 : 6.0, Qt::SolidLine, Qt::RoundCap);
    if (!small) {
        sight.setStyle(Qt::CustomDashLine);
        // Dash lengths count in pen widths: at width 6 a dash is 14.4 units and a gap 10.8, of
        // which the round caps take 6.
        sight.setDashPattern({2.4, 1.8});
    }
    p.setPen(sight);
    p.drawLine(a, n);
    p.drawLine(b, n);

    // The measured angle at the first given point.
    const double r = small ? 54.0 : 50.0;
    // The y differences are negated because drawArc counts angles counterclockwise while y grows
    // downward. Here ab is about 6.4 and an about 64.9 degrees.
    const double ab = std::atan2(-(b.y() - a.y()), b.x() - a.x()) * 180.0 / kPi;
    const double an = std::atan2(-(n.y() - a.y()), n.x() - a.x()) * 180.0 / kPi;
    p.setPen(QPen(QColor(0xff, 0xb0, 0x30), small ? 12.0 : 8.0, Qt::SolidLine, Qt::FlatCap));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, a start and a span: here 103 and 935.
    p.drawArc(QRectF(a.x() - r, a.y() - r, 2 * r, 2 * r), static_cast<int>(std::lround(ab * 16)),
              static_cast<int>(std::lround((an - ab) * 16)));

    // The points.
    triangleMark(p, a, small ? 26.0 : 20.0, QColor(0xff, 0xff, 0xff));
    triangleMark(p, b, small ? 26.0 : 20.0, QColor(0xff, 0xff, 0xff));
    p.setPen(QPen(QColor(0x7a, 0x10, 0x10), small ? 6.0 : 4.0));
    p.setBrush(QColor(0xff, 0x4a, 0x3a));
    p.drawEllipse(n, small ? 24.0 : 19.0, small ? 24.0 : 19.0);
    if (!small) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(n, 6.0, 6.0);
    }
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

} // namespace picturetool
