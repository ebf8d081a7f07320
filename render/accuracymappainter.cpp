// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/accuracymappainter.h"

#include <QBrush>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

#include "core/pool.h"
#include "geodesy/angles.h"

namespace accuracymappainter {

namespace {

constexpr int kIsolineGrey = 90;
constexpr int kCircleGrey = 40;
constexpr double kSwatchWidth = 18, kSwatchHeight = 11, kGap = 4;
constexpr double kSwatchWidthPixels = kSwatchWidth, kSwatchHeightPixels = kSwatchHeight;

QPointF pixel(const accuracymap::PlanTransform& t, const accuracymap::Point& p) {
    return {t.col(p.Y), t.row(p.X)};
}

QBrush bandBrush(const accuracymap::Band& band) {
    const QColor colour(band.grey, band.grey, band.grey);
    return QBrush(colour, band.saturated ? Qt::BDiagPattern : Qt::SolidPattern);
}

} // namespace

namespace {

/// The bands as filled paths and the isolines as polylines in pixels.
struct Prepared {
    std::vector<std::pair<QPainterPath, QBrush>> fills;
    std::vector<QPolygonF> lines;
};

/// Margins, in pixels, beyond which nothing of a piece or of a line of that width lands
/// on a pixel of a rectangle.
constexpr double kFillReach = 2;
double lineReach(double unit) { return unit + 2; }

bool reaches(const QRectF& bounds, const QRectF& within, double margin) {
    return bounds.adjusted(-margin, -margin, margin, margin).intersects(within);
}

QPolygonF pixels(const accuracymap::PlanTransform& t, const accuracymap::Polyline& line) {
    QPolygonF polygon;
    polygon.reserve(static_cast<qsizetype>(line.size()));
    for (const accuracymap::Point& p : line)
        polygon.append(pixel(t, p));
    return polygon;
}

/// Everything: the bands as filled paths and the isolines as polylines in pixels.
Prepared prepare(const accuracymap::Contours& contours, const accuracymap::PlanTransform& t) {
    Prepared prepared;
    for (const accuracymap::Band& band : contours.bands) {
        if (band.polygons.empty())
            continue;
        QPainterPath path;
        path.setFillRule(Qt::WindingFill);
        for (const accuracymap::Polyline& piece : band.polygons) {
            path.addPolygon(pixels(t, piece));
            path.closeSubpath();
        }
        prepared.fills.emplace_back(std::move(path), bandBrush(band));
    }
    for (const accuracymap::Isoline& isoline : contours.isolines)
        for (const accuracymap::Polyline& l : isoline.lines)
            prepared.lines.push_back(pixels(t, l));
    return prepared;
}

/// The bands' pieces and the isolines in pixels, formed once for all the strips, with
/// what of them lands on each strip's rows: the pieces of a band that reach it (a piece
/// adds nothing to the winding of a point outside its bounds) and the isolines that do,
/// whole (a line's pixels depend on where it begins).
class PixelBands {
public:
    PixelBands(const accuracymap::Contours& contours, const accuracymap::PlanTransform& t,
               const std::vector<QRectF>& strips, double unit, unsigned threads)
        : strips_(strips) {
        // Every band's points one after another, each piece from its first.
        bands_.resize(contours.bands.size());
        for (std::size_t b = 0; b < contours.bands.size(); ++b) {
            const std::vector<accuracymap::Polyline>& pieces = contours.bands[b].polygons;
            Band& band = bands_[b];
            band.brush = bandBrush(contours.bands[b]);
            band.first.resize(pieces.size() + 1);
            std::size_t points = 0;
            for (std::size_t k = 0; k < pieces.size(); ++k) {
                band.first[k] = points;
                points += pieces[k].size();
            }
            band.first[pieces.size()] = points;
            band.points.resize(points);
            for (std::size_t k = 0; k < pieces.size(); k += kChunk)
                chunks_.push_back({b, k, std::min(k + kChunk, pieces.size()), {}});
        }
        const std::size_t chunkCount = chunks_.size();
        for (const accuracymap::Isoline& isoline : contours.isolines)
            for (const accuracymap::Polyline& l : isoline.lines)
                lines_.push_back({&l, {}, {}});
        std::vector<double> tops;
        for (const QRectF& r : strips_)
            tops.push_back(r.top());
        pool::run(static_cast<int>(chunkCount + lines_.size()), threads, [&](int job) {
            const auto j = static_cast<std::size_t>(job);
            if (j >= chunkCount) {
                Line& line = lines_[j - chunkCount];
                line.polygon = pixels(t, *line.source);
                const QRectF bounds = line.polygon.boundingRect();
                for (std::size_t k = 0; k < strips_.size(); ++k)
                    line.strips.push_back(reaches(bounds, strips_[k], lineReach(unit)));
                return;
            }
            Chunk& c = chunks_[j];
            const std::vector<accuracymap::Polyline>& pieces = contours.bands[c.band].polygons;
            Band& band = bands_[c.band];
            c.strips.resize(strips_.size());
            QPolygonF polygon;
            for (std::size_t k = c.from; k < c.to; ++k) {
                QPointF* out = band.points.data() + band.first[k];
                for (const accuracymap::Point& p : pieces[k])
                    *out++ = pixel(t, p);
                const QRectF bounds = piece(band, k, polygon).boundingRect();
                // The strips whose rows come near the piece's.
                const auto first =
                    std::upper_bound(tops.begin(), tops.end(), bounds.top() - kFillReach - 1);
                for (auto s = first == tops.begin() ? first : first - 1;
                     s != tops.end() && *s <= bounds.bottom() + kFillReach + 1; ++s) {
                    const auto strip = static_cast<std::size_t>(s - tops.begin());
                    if (reaches(bounds, strips_[strip], kFillReach))
                        c.strips[strip].push_back(k);
                }
            }
        });
    }

    /// What lands on strip k's rows.
    Prepared within(std::size_t strip) const {
        Prepared prepared;
        QPolygonF polygon;
        std::size_t c = 0;
        for (const Band& band : bands_) {
            QPainterPath path;
            path.setFillRule(Qt::WindingFill);
            bool any = false;
            for (; c < chunks_.size() && &bands_[chunks_[c].band] == &band; ++c)
                for (const std::size_t k : chunks_[c].strips[strip]) {
                    path.addPolygon(piece(band, k, polygon));
                    path.closeSubpath();
                    any = true;
                }
            if (any)
                prepared.fills.emplace_back(std::move(path), band.brush);
        }
        for (const Line& line : lines_)
            if (line.strips[strip])
                prepared.lines.push_back(line.polygon);
        return prepared;
    }

private:
    static constexpr std::size_t kChunk = 1024; // pieces formed at once
    struct Band {
        QBrush brush;
        std::vector<QPointF> points;
        std::vector<std::size_t> first; ///< of each piece, and the end
    };
    /// Pieces [from, to) of a band, and those of them that reach each strip.
    struct Chunk {
        std::size_t band, from, to;
        std::vector<std::vector<std::size_t>> strips;
    };
    struct Line {
        const accuracymap::Polyline* source;
        QPolygonF polygon;
        std::vector<bool> strips; ///< whether it reaches each strip
    };
    /// The piece's points into `polygon`, which keeps its memory from piece to piece.
    static const QPolygonF& piece(const Band& band, std::size_t k, QPolygonF& polygon) {
        const QPointF* from = band.points.data() + band.first[k];
        polygon.resize(static_cast<qsizetype>(band.first[k + 1] - band.first[k]));
        std::copy(from, from + polygon.size(), polygon.data());
        return polygon;
    }
    std::vector<QRectF> strips_;
    std::vector<Band> bands_;
    std::vector<Chunk> chunks_; ///< in band order
    std::vector<Line> lines_;
};

/// Draws what was prepared.
void paint(QPainter& painter, const Prepared& prepared, double unit) {
    painter.save();
    // The pieces of a band meet edge to edge; without smoothing they tile exactly.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    for (const auto& [path, brush] : prepared.fills)
        painter.fillPath(path, brush);
    painter.setRenderHint(QPainter::Antialiasing, true);
    QPen pen(QColor(kIsolineGrey, kIsolineGrey, kIsolineGrey));
    pen.setWidthF(unit);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    for (const QPolygonF& line : prepared.lines)
        painter.drawPolyline(line);
    painter.restore();
}

} // namespace

void drawBands(QPainter& painter, const accuracymap::Contours& contours,
               const accuracymap::PlanTransform& t, double unit) {
    paint(painter, prepare(contours, t), unit);
}

void drawBandsOnImage(QImage& image, const QRectF& clip, const accuracymap::Contours& contours,
                      const accuracymap::PlanTransform& t, double unit, unsigned threads,
                      const std::optional<QColor>& background) {
    if (image.isNull())
        return;
    const int rows = image.height();
    if (threads == 0)
        threads = pool::hardwareThreads();
    // Strips of at least 32 rows, at most one per thread.
    const int strips = std::clamp(rows / 32, 1, static_cast<int>(threads));
    uchar* bits = image.bits(); // detached here, before the strips share its memory
    const qreal ratio = image.devicePixelRatio();
    // A row of the background as QImage::fill writes it, copied into each row.
    QImage row;
    if (background) {
        row = QImage(image.width(), 1, image.format());
        row.fill(*background);
    }
    std::vector<QRectF> stripRows;
    for (int k = 0; k < strips; ++k) {
        const int from = rows * k / strips, to = rows * (k + 1) / strips;
        stripRows.emplace_back(0, from / ratio, image.width() / ratio, (to - from) / ratio);
    }
    const PixelBands pixelBands(contours, t, stripRows, unit, threads);
    const auto lineBytes = static_cast<std::size_t>(image.bytesPerLine());
    pool::run(strips, threads, [&](int k) {
        const int from = rows * k / strips, to = rows * (k + 1) / strips;
        if (background)
            for (int y = from; y < to; ++y)
                std::memcpy(bits + static_cast<std::size_t>(y) * lineBytes, row.constBits(),
                            std::min(lineBytes, static_cast<std::size_t>(row.bytesPerLine())));
        // The whole image once more, over the same memory, for a painter of its own that
        // paints only the strip's rows: every point lands on the pixel it lands on for
        // one painter of the image, and the strips' pixels are those of one painter.
        QImage view(bits, image.width(), image.height(), image.bytesPerLine(), image.format());
        view.setDevicePixelRatio(ratio);
        QPainter painter(&view);
        painter.setClipRect(stripRows[static_cast<std::size_t>(k)]);
        painter.setClipRect(clip, Qt::IntersectClip);
        // Paths of its own: a path keeps caches that one painter at a time may fill.
        paint(painter, pixelBands.within(static_cast<std::size_t>(k)), unit);
    });
}

void drawDangerCircle(QPainter& painter, const accuracymap::Map& map,
                      const accuracymap::PlanTransform& t, double unit) {
    const double gap = kGapPixels * unit;
    if (!map.circle.present)
        return;
    const QPointF centre = pixel(t, {map.circle.centreY, map.circle.centreX});
    const double r = map.circle.radius / t.metresPerPixel;
    if (!std::isfinite(r) || !std::isfinite(centre.x()) || !std::isfinite(centre.y()))
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(kCircleGrey, kCircleGrey, kCircleGrey), unit));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, r, r);
    // The name at the first of eight points of the circle, from the top clockwise, that
    // lies in the drawing region.
    const QRectF region(t.marginLeft, t.marginTop, t.drawWidth, t.drawHeight);
    const QString name = QString::fromUtf8(i18n::translate("accuracymap", kCircleName));
    const QFontMetricsF metrics(painter.font());
    for (int k = 0; k < 8; ++k) {
        const double a = k * geodesy::kPi / 4;
        const QPointF at(centre.x() + r * std::sin(a), centre.y() - r * std::cos(a));
        if (!region.contains(at))
            continue;
        const QPointF text(std::sin(a) >= 0 ? at.x() + gap
                                            : at.x() - gap - metrics.horizontalAdvance(name),
                           std::cos(a) >= 0 ? at.y() - gap : at.y() + gap + metrics.ascent());
        painter.drawText(text, name);
        break;
    }
    painter.restore();
}

QSizeF legendSize(const QFontMetricsF& metrics, const accuracymap::Contours& contours) {
    double width =
        metrics.horizontalAdvance(QString::fromUtf8(i18n::translate("accuracymap", kLegendTitle)));
    for (const accuracymap::Band& band : contours.bands)
        width = std::max(width, kSwatchWidth + kGap +
                                    metrics.horizontalAdvance(QString::fromUtf8(band.legend)));
    const double row = std::max(metrics.height(), kSwatchHeight + 2);
    return {width, metrics.height() + row * static_cast<double>(contours.bands.size())};
}

void drawLegend(QPainter& painter, const accuracymap::Contours& contours, QPointF topLeft) {
    if (contours.bands.empty())
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QFontMetricsF metrics(painter.font());
    const double row = std::max(metrics.height(), kSwatchHeight + 2);
    painter.setPen(Qt::black);
    painter.drawText(QPointF(topLeft.x(), topLeft.y() + metrics.ascent()),
                     QString::fromUtf8(i18n::translate("accuracymap", kLegendTitle)));
    double y = topLeft.y() + metrics.height();
    for (const accuracymap::Band& band : contours.bands) {
        const QRectF swatch(topLeft.x(), y + (row - kSwatchHeight) / 2, kSwatchWidth,
                            kSwatchHeight);
        painter.fillRect(swatch, Qt::white);
        painter.fillRect(swatch, bandBrush(band));
        painter.setPen(QColor(kIsolineGrey, kIsolineGrey, kIsolineGrey));
        painter.drawRect(swatch);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(topLeft.x() + kSwatchWidth + kGap,
                                 y + (row - metrics.height()) / 2 + metrics.ascent()),
                         QString::fromUtf8(band.legend));
        y += row;
    }
    painter.restore();
}

namespace {

QString captionText() {
    return QString::fromUtf8(i18n::translate("accuracymap", kLegendTitle)) + QLatin1Char(':');
}

/// The rows laid out from (0, 0) within the width; false when they are wider than it or
/// taller than the height.
bool layRows(const QFontMetricsF& metrics, const accuracymap::Contours& contours, double width,
             double height, double unit, LegendRows& out) {
    const double swatchWidth = kSwatchWidthPixels * unit, swatchHeight = kSwatchHeightPixels * unit,
                 gap = kGapPixels * unit;
    const double row = std::max(metrics.height(), swatchHeight + 2 * unit);
    out = LegendRows{};
    out.caption = QRectF(0, 0, metrics.horizontalAdvance(captionText()), row);
    double x = out.caption.right() + 2 * gap, y = 0;
    bool fits = out.caption.right() <= width;
    for (const accuracymap::Band& band : contours.bands) {
        const double item =
            swatchWidth + gap + metrics.horizontalAdvance(QString::fromUtf8(band.legend));
        if (x + item > width && x > 0) {
            x = 0;
            y += row;
        }
        fits = fits && x + item <= width;
        out.swatches.emplace_back(x, y + (row - swatchHeight) / 2, swatchWidth, swatchHeight);
        out.texts.emplace_back(x + swatchWidth + gap, y, item - swatchWidth - gap, row);
        x += item + 2 * gap;
    }
    out.bounds = out.caption;
    for (std::size_t k = 0; k < out.swatches.size(); ++k)
        out.bounds = out.bounds.united(out.swatches[k]).united(out.texts[k]);
    return fits && out.bounds.bottom() <= height;
}

/// The rows at the largest scale, a tenth smaller each time down to a half (smaller
/// cannot be read), at which they fit the box; laid out from (0, 0) at that scale's
/// units.
LegendRows fitRows(const QFont& font, const accuracymap::Contours& contours, const QRectF& box,
                   double unit) {
    const QFontMetricsF metrics(font);
    LegendRows rows;
    for (int k = 0; k <= 5; ++k) {
        const double scale = 1 - 0.1 * k;
        const bool fits =
            layRows(metrics, contours, box.width() / scale, box.height() / scale, unit, rows);
        rows.scale = scale;
        if (fits)
            break;
    }
    return rows;
}

} // namespace

LegendRows legendRows(const QFont& font, const accuracymap::Contours& contours, const QRectF& box,
                      double unit) {
    LegendRows rows = fitRows(font, contours, box, unit);
    const auto place = [&](const QRectF& r) {
        return QRectF(box.topLeft() + r.topLeft() * rows.scale, r.size() * rows.scale);
    };
    rows.caption = place(rows.caption);
    for (QRectF& r : rows.swatches)
        r = place(r);
    for (QRectF& r : rows.texts)
        r = place(r);
    rows.bounds = place(rows.bounds);
    return rows;
}

void drawLegendRows(QPainter& painter, const accuracymap::Contours& contours, const QRectF& box,
                    double unit) {
    if (contours.bands.empty())
        return;
    const LegendRows rows = fitRows(painter.font(), contours, box, unit);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.translate(box.topLeft());
    painter.scale(rows.scale, rows.scale);
    const QFontMetricsF metrics(painter.font());
    const auto baseline = [&](const QRectF& r) {
        return r.top() + (r.height() - metrics.height()) / 2 + metrics.ascent();
    };
    painter.setPen(Qt::black);
    painter.drawText(QPointF(rows.caption.left(), baseline(rows.caption)), captionText());
    for (std::size_t k = 0; k < contours.bands.size() && k < rows.swatches.size(); ++k) {
        const accuracymap::Band& band = contours.bands[k];
        painter.fillRect(rows.swatches[k], Qt::white);
        painter.fillRect(rows.swatches[k], bandBrush(band));
        painter.setPen(QPen(QColor(kIsolineGrey, kIsolineGrey, kIsolineGrey), unit));
        painter.drawRect(rows.swatches[k]);
        painter.setPen(Qt::black);
        painter.drawText(QPointF(rows.texts[k].left(), baseline(rows.texts[k])),
                         QString::fromUtf8(band.legend));
    }
    painter.restore();
}

} // namespace accuracymappainter
