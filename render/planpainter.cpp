// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/planpainter.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <QPolygon>
#include <QPolygonF>
#include <QRect>
#include <QString>

namespace planpaint {

namespace {

/// The pen at a width: a thin line leaves out its end pixel, a wide one has round ends
/// and joins.
QPen plainPen(const QColor& colour, Qt::PenStyle style, int width) {
    QPen pen(colour);
    pen.setStyle(style);
    pen.setWidth(width);
    pen.setCapStyle(width > 1 ? Qt::RoundCap : Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPoint point(plan::Vertex v) { return QPoint(v.x, v.y); }

// The sheet's dash patterns in millimetres of the page: on, off, on, off.
QVector<qreal> dashesMm(tasks::LineStyle style) {
    switch (style) {
    case tasks::LineStyle::Dash:
        return {3.0, 1.5};
    case tasks::LineStyle::Dot:
        return {0.35, 1.0};
    case tasks::LineStyle::DashDot:
        return {3.0, 1.0, 0.35, 1.0};
    case tasks::LineStyle::Solid:
        break;
    }
    // A solid line has no pattern; sheetPen takes the empty list as its sign for a continuous pen.
    return {};
}

QPen sheetPen(const QColor& colour, double widthMm, tasks::LineStyle style, double unitsPerMm) {
    QPen pen(colour);
    pen.setWidthF(widthMm * unitsPerMm);
    pen.setJoinStyle(Qt::RoundJoin);
    const QVector<qreal> dashes = dashesMm(style);
    if (dashes.isEmpty()) {
        pen.setCapStyle(Qt::RoundCap);
        return pen;
    }
    // Qt measures a dash pattern in pen widths.
    QVector<qreal> pattern;
    // The units per millimetre cancel out: a dash of 3.0 and a gap of 1.5 mm on a 0.25 mm line
    // give 12 and 6. The width must not be zero.
    for (const qreal d : dashes)
        pattern.append(d / widthMm);
    // Round caps would lengthen each dash by a pen width and eat into the gaps, so the round cap
    // is kept for solid lines.
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern(pattern);
    return pen;
}

QPointF at(const sheet::Point& p, double unitsPerMm) {
    return QPointF(p.x * unitsPerMm, p.y * unitsPerMm);
}

} // namespace

// These are Qt's own patterns, whose dashes grow with the pen's width; the sheet uses lengths in
// millimetres from dashesMm instead.
Qt::PenStyle penStyle(tasks::LineStyle style) {
    switch (style) {
    case tasks::LineStyle::Dash:
        return Qt::DashLine;
    case tasks::LineStyle::Dot:
        return Qt::DotLine;
    case tasks::LineStyle::DashDot:
        return Qt::DashDotLine;
    case tasks::LineStyle::Solid:
        break;
    }
    return Qt::SolidLine;
}

// Finds the largest pixel size whose line height, ascent and descent together, still fits the
// cell. It starts at the cell's height and steps down, as a line is often higher than its font's
// pixel size: if size 14 measures 17 and size 13 measures 16, a cell of 16 gets size 13.
QFont cellHeightFont(const QFont& base, int cellHeight) {
    QFont f = base;
    int size = cellHeight;
    for (; size > 1; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).height() <= cellHeight)
            break;
    }
    // Needed when the loop runs out: size 1 is taken without being measured and has not been set
    // on the font yet.
    f.setPixelSize(size);
    return f;
}

// Paints marks, lines, outlines and labels in that order, so later kinds cover earlier ones. The
// painter's state is not saved, and the caller finds its pen, brush, font and hints changed.
void paint(QPainter& canvas, const plan::DisplayList& list, const Look& look) {
    if (list.empty())
        return;
    canvas.setRenderHint(QPainter::Antialiasing, false);
    // The marks are filled with the window colour, which hides whatever was painted under them
    // before, such as the accuracy map.
    canvas.setBrush(QBrush(look.window, Qt::SolidPattern));

    // Corner marks and point rings: a platform ellipse fills its bounding box without
    // the right column and the bottom row.
    canvas.setPen(plainPen(Qt::black, Qt::SolidLine, list.markPenWidth));
    // For a box from 10 to 20 the rectangle is 9 wide; a pen of one pixel adds one, and the ring
    // covers columns 10 to 19.
    for (const plan::Box& b : list.marks)
        canvas.drawEllipse(QRect(b.left, b.top, b.right - b.left - 1, b.bottom - b.top - 1));

    for (const plan::Line& line : list.lines) {
        canvas.setPen(plainPen(Qt::black, penStyle(line.style), line.width));
        canvas.drawLine(point(line.from), point(line.to));
    }

    if (!list.outlineRuns.empty()) {
        canvas.setPen(plainPen(Qt::red, Qt::SolidLine, list.outlinePenWidth));
        QPolygon polyline;
        // The vertices of all the runs lie in one flat list: runs of 5 and 3 take vertices 0 to 4
        // and 5 to 7. The runs must not add up to more than the list holds.
        std::size_t first = 0;
        for (const int run : list.outlineRuns) {
            const auto n = static_cast<std::size_t>(run);
            polyline.resize(run);
            for (std::size_t i = 0; i < n; ++i)
                polyline[static_cast<int>(i)] = point(list.outlineVertices[first + i]);
            canvas.drawPolyline(polyline);
            first += n;
        }
    }

    // Written without antialiasing, like the strokes, over the window colour: a label
    // hides the strokes beneath it.
    QFont font = look.labels;
    font.setStyleStrategy(QFont::NoAntialias);
    canvas.setFont(font);
    // A label is placed by its top-left corner but drawText wants the baseline: a corner at y =
    // 100 with an ascent of 12 is written at 112.
    const int ascent = QFontMetrics(look.labels).ascent();
    for (const plan::Label& label : list.labels) {
        canvas.setPen(QColor(Qt::black));
        canvas.setBackgroundMode(Qt::OpaqueMode);
        canvas.setBackground(look.window);
        canvas.drawText(QPoint(label.corner.x, label.corner.y + ascent),
                        QString::fromStdString(label.text));
        // Opaque mode would also fill the gaps of dashed lines, so it does not outlast the label.
        canvas.setBackgroundMode(Qt::TransparentMode);
    }
}

QString sheetFontFamily() { return QStringLiteral("DejaVu Sans"); }

// Paints strokes, boxes, rings and texts in that order, each kind over the ones before it. Sheet
// positions and sizes are in millimetres and are multiplied by unitsPerMm here, so one routine
// serves the PDF, the SVG and the picture. The painter's state is saved and restored around it
// all.
void paint(QPainter& page, const sheet::Sheet& sheet, double unitsPerMm) {
    page.save();
    page.setRenderHint(QPainter::Antialiasing, true);
    page.setRenderHint(QPainter::TextAntialiasing, true);
    page.setBackgroundMode(Qt::TransparentMode);

    page.setBrush(Qt::NoBrush);
    for (const sheet::Stroke& stroke : sheet.strokes) {
        const QColor colour =
            stroke.colour == sheet::Colour::Red ? QColor(Qt::red) : QColor(Qt::black);
        page.setPen(sheetPen(colour, stroke.width, stroke.style, unitsPerMm));
        QPolygonF polyline;
        polyline.reserve(static_cast<int>(stroke.points.size()));
        for (const sheet::Point& p : stroke.points)
            polyline.append(at(p, unitsPerMm));
        page.drawPolyline(polyline);
    }

    page.setPen(sheetPen(Qt::black, 0.18, tasks::LineStyle::Solid, unitsPerMm));
    for (const sheet::Box& box : sheet.boxes) {
        page.setBrush(box.filled ? QBrush(Qt::black) : QBrush(Qt::NoBrush));
        page.drawRect(QRectF(box.left * unitsPerMm, box.top * unitsPerMm, box.width * unitsPerMm,
                             box.height * unitsPerMm));
    }

    for (const sheet::Ring& ring : sheet.rings) {
        const QPointF centre = at(ring.centre, unitsPerMm);
        page.setPen(sheetPen(Qt::black, 0.25, tasks::LineStyle::Solid, unitsPerMm));
        // The white disc hides the ends of the strokes that meet at the point, and the map beneath
        // it.
        page.setBrush(Qt::white);
        page.drawEllipse(centre, ring.radius * unitsPerMm, ring.radius * unitsPerMm);
        // Without a pen the dot keeps exactly its own radius; an outline would add half its width.
        page.setPen(Qt::NoPen);
        page.setBrush(Qt::black);
        page.drawEllipse(centre, ring.dot * unitsPerMm, ring.dot * unitsPerMm);
    }

    page.setPen(Qt::black);
    page.setBrush(Qt::NoBrush);
    QFont font(sheetFontFamily());
    // Steers Qt to another sans serif font where the named family is not installed.
    font.setStyleHint(QFont::SansSerif);
    for (const sheet::Text& text : sheet.texts) {
        // Font pixel sizes are whole and must be positive, hence the lower limit of 1. At 150 dpi,
        // 2.5 mm is 14.76 dots and becomes 15.
        font.setPixelSize(std::max(1, qRound(text.size * unitsPerMm)));
        font.setBold(text.bold);
        page.setFont(font);
        const QString s = QString::fromStdString(text.text);
        QPointF base = at(text.at, unitsPerMm);
        // Measured for the page's own device rather than the screen, so alignment and the white
        // ground match the text as drawn.
        const QFontMetricsF metrics(font, page.device());
        const qreal advance = metrics.horizontalAdvance(s);
        // The anchor lies on the baseline: for a text 40 wide anchored at x = 100, right alignment
        // starts it at 60, centring at 80, and otherwise it starts at 100.
        if (text.align == sheet::Align::Right)
            base.rx() -= advance;
        else if (text.align == sheet::Align::Centre)
            base.rx() -= advance / 2;
        // The white ground reaches from the ascent above the baseline to the descent below it, and
        // is laid before the text so that strokes do not run through the letters.
        if (text.opaque)
            page.fillRect(QRectF(base.x(), base.y() - metrics.ascent(), advance,
                                 metrics.ascent() + metrics.descent()),
                          Qt::white);
        page.drawText(base, s);
    }
    page.restore();
}

} // namespace planpaint
