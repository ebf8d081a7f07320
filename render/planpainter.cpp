#include "render/planpainter.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>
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

QPoint point(plan::Vertex v) { return QPoint(v.x, v.y); }

} // namespace

QFont cellHeightFont(const QFont& base, int cellHeight) {
    QFont f = base;
    int size = cellHeight;
    for (; size > 1; --size) {
        f.setPixelSize(size);
        if (QFontMetrics(f).height() <= cellHeight)
            break;
    }
    f.setPixelSize(size);
    return f;
}

void paint(QPainter& canvas, const plan::DisplayList& list, const Look& look) {
    if (list.empty())
        return;
    canvas.setRenderHint(QPainter::Antialiasing, false);
    canvas.setBrush(QBrush(look.window, Qt::SolidPattern));

    // Corner marks and point rings: a platform ellipse fills its bounding box without
    // the right column and the bottom row.
    canvas.setPen(plainPen(Qt::black, Qt::SolidLine, list.markPenWidth));
    for (const plan::Box& b : list.marks)
        canvas.drawEllipse(QRect(b.left, b.top, b.right - b.left - 1, b.bottom - b.top - 1));

    for (const plan::Line& line : list.lines) {
        canvas.setPen(plainPen(Qt::black, penStyle(line.style), line.width));
        canvas.drawLine(point(line.from), point(line.to));
    }

    if (!list.outlineRuns.empty()) {
        canvas.setPen(plainPen(Qt::red, Qt::SolidLine, list.outlinePenWidth));
        QPolygon polyline;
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
    const int ascent = QFontMetrics(look.labels).ascent();
    for (const plan::Label& label : list.labels) {
        canvas.setPen(QColor(Qt::black));
        canvas.setBackgroundMode(Qt::OpaqueMode);
        canvas.setBackground(look.window);
        canvas.drawText(QPoint(label.corner.x, label.corner.y + ascent),
                        QString::fromStdString(label.text));
        canvas.setBackgroundMode(Qt::TransparentMode);
    }
}

} // namespace planpaint
