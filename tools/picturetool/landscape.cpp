// SPDX-License-Identifier: GPL-3.0-or-later
// The background: a soft summer landscape with hills, fields, trees, a ranging pole in
// the middle distance and a surveying instrument on its tripod in the foreground. The
// colours stay light, since the labels of the main window are drawn over it.
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdint>
#include <vector>

#include "drawing.h"
#include "geodesy/angles.h"

namespace picturetool {

namespace {

// The shapes below use absolute pixel positions for this size, so changing it alone would not
// rescale the picture.
constexpr int kWidth = 768;
constexpr int kHeight = 512;
using geodesy::kPi;

// A small deterministic generator, so that every run draws the same picture.
class Random {
public:
    // The seed must not be 0: shifts and exclusive ors would keep the state at 0 for good.
    explicit Random(std::uint32_t seed) : state_(seed) {}
    // Each call advances the shared state, so an added, removed or reordered draw changes whatever
    // is drawn later from the same generator.
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    /// Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 8) / 16777216.0; }
    double range(double low, double high) { return low + (high - low) * unit(); }

private:
    std::uint32_t state_;
};

// One-dimensional value noise in [-1, 1], smooth, with a few octaves.
class Ridge {
public:
    // The table size is tied to the mask 511 in smooth(); change both together, and keep it a
    // power of two. `octaves` must be at least 1, or the call operator divides 0 by 0.
    Ridge(std::uint32_t seed, int octaves) : octaves_(octaves) {
        Random r(seed);
        values_.resize(512);
        for (double& v : values_)
            v = r.range(-1.0, 1.0);
    }
    // Each octave has half the amplitude and twice the frequency of the one before. Dividing by
    // the summed amplitudes, 1.75 for three octaves, keeps the result in [-1, 1]. The shift of 37
    // per octave stops them all from reading the same table entry at x = 0.
    double operator()(double x) const {
        double sum = 0.0, amplitude = 1.0, total = 0.0, frequency = 1.0;
        for (int o = 0; o < octaves_; ++o) {
            sum += amplitude * smooth(x * frequency + 37.0 * o);
            total += amplitude;
            amplitude *= 0.5;
            frequency *= 2.0;
        }
        return sum / total;
    }

private:
    // Blends the two neighbouring table values with a cosine weight: 0 at t = 0, 0.5 halfway, 1 at
    // t = 1. The weight is flat at both ends, so the curve has no kinks where one interval meets
    // the next.
    double smooth(double x) const {
        const double f = std::floor(x);
        const double t = x - f;
        const std::size_t n = values_.size();
        // The mask wraps negative positions too. The tree row in hills() starts at x = -6, where
        // floor gives -1 and the mask 511; its right neighbour, 512 % 512, is entry 0.
        const std::size_t i = static_cast<std::size_t>(static_cast<long>(f) & 511);
        const double a = values_[i % n], b = values_[(i + 1) % n];
        const double w = (1.0 - std::cos(t * kPi)) / 2.0;
        return a + (b - a) * w;
    }
    std::vector<double> values_;
    int octaves_;
};

// The area under a ridge line y(x), down to the bottom of the picture.
QPainterPath underRidge(double base, double height, const Ridge& ridge, double wavelength,
                        double tilt = 0.0) {
    QPainterPath path;
    path.moveTo(0, kHeight);
    // The step must divide the width for the last point to land on the right edge: 768 / 4 = 192
    // steps.
    for (int x = 0; x <= kWidth; x += 4) {
        // `base` is the middle height of the ridge and `height` its largest swing. The noise is
        // subtracted because y grows downward, so positive values make peaks. A positive tilt
        // lowers the right side, and the picture's centre line is unaffected.
        const double y = base - height * ridge(x / wavelength) + tilt * (x - kWidth / 2.0);
        path.lineTo(x, y);
    }
    path.lineTo(kWidth, kHeight);
    path.closeSubpath();
    return path;
}

// `top` and `bottom` are picture coordinates, not the bounds of the path. Parts of the path beyond
// them keep the nearer end colour.
void fillVertical(QPainter& p, const QPainterPath& path, double top, double bottom,
                  const QColor& upper, const QColor& lower) {
    QLinearGradient g(0, top, 0, bottom);
    g.setColorAt(0, upper);
    g.setColorAt(1, lower);
    p.fillPath(path, g);
}

void sky(QPainter& p) {
    QLinearGradient g(0, 0, 0, 300);
    g.setColorAt(0.0, QColor(0x8c, 0xbd, 0xe6));
    g.setColorAt(0.6, QColor(0xc9, 0xe2, 0xf4));
    g.setColorAt(1.0, QColor(0xf4, 0xf1, 0xe4));
    // The fill ends at 320 because the mountains' crest can sink to 238 + 70 + 11.52 = 319.52 at
    // the left edge; a shorter fill could leave white showing there.
    p.fillRect(QRectF(0, 0, kWidth, 320), g);

    // The last stop is fully transparent at the same radius as the ellipse, so the glow fades out
    // without an edge.
    QRadialGradient glow(QPointF(610, 86), 170);
    glow.setColorAt(0.0, QColor(0xff, 0xfb, 0xe6, 230));
    glow.setColorAt(0.18, QColor(0xff, 0xf6, 0xd2, 200));
    glow.setColorAt(1.0, QColor(0xff, 0xf6, 0xd2, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(QPointF(610, 86), 170, 170);
    p.setBrush(QColor(0xff, 0xfd, 0xf2));
    p.drawEllipse(QPointF(610, 86), 24, 24);
}

// The puffs sit in a row over 0.8 of the width, with t running from -0.5 to 0.5. The cosine is 0
// at the ends and 1 in the middle, which lifts the middle puffs by half their height and gives a
// domed top. The caller must have switched the pen off, or every puff gets an outline.
void cloud(QPainter& p, Random& r, QPointF centre, double width) {
    const int puffs = 9;
    for (int k = 0; k < puffs; ++k) {
        const double t = k / (puffs - 1.0) - 0.5;
        const double rx = width * r.range(0.13, 0.2);
        const double ry = rx * r.range(0.55, 0.8);
        const QPointF c =
            centre + QPointF(t * width * 0.8, -ry * 0.5 * std::cos(t * kPi) + r.range(-3.0, 3.0));
        QRadialGradient g(c + QPointF(0, -ry * 0.3), rx);
        g.setColorAt(0.0, QColor(255, 255, 255, 235));
        g.setColorAt(0.7, QColor(250, 252, 255, 170));
        g.setColorAt(1.0, QColor(240, 246, 252, 0));
        p.setBrush(g);
        p.drawEllipse(c, rx, ry);
    }
}

// One generator serves all four clouds, and each takes 27 draws (9 puffs of 3). Moving or resizing
// a cloud therefore leaves the others as they are, while reordering them or changing the puff
// count does not.
void clouds(QPainter& p) {
    Random r(7);
    p.setPen(Qt::NoPen);
    cloud(p, r, QPointF(140, 70), 210);
    cloud(p, r, QPointF(390, 120), 160);
    cloud(p, r, QPointF(700, 170), 130);
    cloud(p, r, QPointF(60, 190), 110);
}

void hills(QPainter& p) {
    // Far mountains, blue in the haze, with a lighter slope toward the sun.
    const Ridge far(11, 5);
    // The layers go from far to near, each filled down to the bottom edge, so a later one covers
    // the foot of the one before.
    const QPainterPath mountains = underRidge(238, 70, far, 140.0, -0.03);
    fillVertical(p, mountains, 160, 310, QColor(0xa9, 0xbd, 0xd3), QColor(0xd6, 0xe0, 0xe6));

    const Ridge middle(23, 4);
    const QPainterPath midHills = underRidge(292, 26, middle, 110.0, 0.02);
    fillVertical(p, midHills, 260, 330, QColor(0xa5, 0xc2, 0x9a), QColor(0xc4, 0xd6, 0xa8));

    // A row of trees along the middle hills.
    Random r(5);
    for (int x = -6; x < kWidth; x += 5) {
        // This repeats the numbers passed to underRidge for the middle hills. Change them in both
        // places, or the trees float above the crest or sink into it.
        const double ground = 292 - 26 * middle(x / 110.0) + 0.02 * (x - kWidth / 2.0);
        // Leaves out about a third of the positions, so the row has irregular gaps.
        if (r.unit() < 0.35)
            continue;
        // The crown dips 0.2 h below the ground line to sit on it without a gap: with h = 10 it
        // reaches from 10 above to 2 below.
        const double h = r.range(5.0, 12.0);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x7f, 0xa0, 0x7a, 200));
        p.drawEllipse(QPointF(x, ground - h * 0.4), h * 0.5, h * 0.6);
    }

    // The near slope with its strips of fields.
    const Ridge nearRidge(41, 3);
    const QPainterPath near = underRidge(345, 22, nearRidge, 260.0, -0.04);
    fillVertical(p, near, 310, kHeight, QColor(0xb9, 0xd6, 0x8c), QColor(0x8d, 0xbb, 0x62));

    p.save();
    // The strips are plain quadrilaterals, some starting above the slope's crest; the clip cuts
    // them to its outline.
    p.setClipPath(near);
    const QColor strips[] = {QColor(0xd9, 0xd2, 0x8e), QColor(0xbf, 0xd8, 0x86),
                             QColor(0xe4, 0xdb, 0xa2), QColor(0xa9, 0xcc, 0x7a),
                             QColor(0xcf, 0xc7, 0x7e)};
    // Fields run toward a vanishing point far to the left.
    const QPointF vanish(-900, 300);
    double y = 330;
    int k = 0;
    while (y < 430) {
        // Strips widen toward the viewer: 9 at y = 330, then 10.98 at 339, 13.4 at 349.98. Seven
        // are drawn before y passes 430, so the first two colours come round again.
        const double step = 9.0 + (y - 330) * 0.22;
        QPolygonF field;
        const double x0 = 70, x1 = 520;
        auto along = [&](double yy, double x) {
            // Returns the point at `x` on the field edge that has height `yy` at x0. The edge
            // follows the line from the vanishing point at a quarter of its slope: for yy = 330 it
            // drops only about 3.5 pixels by x1.
            return QPointF(x, yy + (x - x0) * (yy - vanish.y()) / (x0 - vanish.x()) * 0.25);
        };
        // The corners run round the field; pairing them left-right twice would cross the sides.
        field << along(y, x0) << along(y, x1) << along(y + step, x1) << along(y + step, x0);
        QColor c = strips[k % 5];
        c.setAlpha(170);
        p.setPen(QPen(QColor(0x9c, 0xb8, 0x6c, 120), 0.8));
        p.setBrush(c);
        p.drawPolygon(field);
        y += step;
        ++k;
    }
    p.restore();

    // The foreground meadow.
    const Ridge front(77, 3);
    const QPainterPath meadow = underRidge(448, 16, front, 300.0, 0.05);
    fillVertical(p, meadow, 420, kHeight, QColor(0xa4, 0xcd, 0x70), QColor(0x7c, 0xb0, 0x52));
}

void road(QPainter& p) {
    QPainterPath path;
    // The outline climbs the left side, crosses 6 pixels at the far end and returns down the right
    // side. The width of 100 at the bottom edge against 6 at the top gives the perspective.
    path.moveTo(300, kHeight);
    path.cubicTo(350, 460, 250, 420, 330, 380);
    path.cubicTo(380, 355, 420, 345, 452, 334);
    path.lineTo(458, 334);
    path.cubicTo(432, 348, 400, 362, 360, 384);
    path.cubicTo(300, 420, 420, 460, 400, kHeight);
    path.closeSubpath();
    QLinearGradient g(0, 334, 0, kHeight);
    g.setColorAt(0, QColor(0xe8, 0xdf, 0xc4));
    g.setColorAt(1, QColor(0xd8, 0xc8, 0xa0));
    p.setPen(QPen(QColor(0xc0, 0xb0, 0x88, 150), 1.0));
    p.setBrush(g);
    p.drawPath(path);
}

// `foot` is the base of the trunk. Crown centre and radius add up to the full height (0.68 +
// 0.32), and the trunk, 0.45 high, ends inside the crown, which is painted over it.
void tree(QPainter& p, Random& r, QPointF foot, double height) {
    const double trunkW = height * 0.07;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x8a, 0x70, 0x52));
    p.drawRect(QRectF(foot.x() - trunkW / 2, foot.y() - height * 0.45, trunkW, height * 0.45));
    const QPointF crown = foot - QPointF(0, height * 0.68);
    const double radius = height * 0.32;
    for (int k = 0; k < 14; ++k) {
        // A uniform distance rather than a uniform area crowds the blobs toward the middle, so the
        // crown is dense there and ragged at its rim.
        const double a = r.range(0, 2 * kPi), d = r.range(0, radius * 0.7);
        const QPointF c = crown + QPointF(std::cos(a) * d, std::sin(a) * d * 0.8);
        const double rr = radius * r.range(0.35, 0.55);
        QRadialGradient g(c + QPointF(rr * 0.3, -rr * 0.4), rr * 1.2);
        g.setColorAt(0, QColor(0x9f, 0xc8, 0x78));
        g.setColorAt(1, QColor(0x5e, 0x8f, 0x4c));
        p.setBrush(g);
        p.drawEllipse(c, rr, rr);
    }
}

void poplar(QPainter& p, QPointF foot, double height) {
    QLinearGradient g(foot.x() - height * 0.1, 0, foot.x() + height * 0.1, 0);
    g.setColorAt(0, QColor(0x6f, 0x98, 0x5c));
    g.setColorAt(1, QColor(0x9c, 0xc0, 0x7c));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(QPointF(foot.x(), foot.y() - height * 0.55), height * 0.1, height * 0.5);
}

void trees(QPainter& p) {
    Random r(99);
    for (int k = 0; k < 5; ++k)
        poplar(p, QPointF(560 + 16 * k + r.range(-3.0, 3.0), 338 - 0.6 * k), r.range(40.0, 52.0));
    tree(p, r, QPointF(96, 372), 74);
    tree(p, r, QPointF(140, 366), 52);
    tree(p, r, QPointF(718, 362), 84);
    tree(p, r, QPointF(470, 346), 34);
}

// A red and white ranging pole with a prism, where the instrument is pointing.
void rangingPole(QPainter& p) {
    const QPointF foot(214, 392);
    const double height = 78;
    const int bands = 8;
    // Bands are stacked upward from the foot, 78 / 8 = 9.75 pixels each, with red for even k, so
    // the lowest is red and the top one white.
    for (int k = 0; k < bands; ++k) {
        p.setPen(Qt::NoPen);
        p.setBrush(k % 2 ? QColor(0xf8, 0xf4, 0xee) : QColor(0xd2, 0x3a, 0x2c));
        p.drawRect(
            QRectF(foot.x() - 1.6, foot.y() - height * (k + 1) / bands, 3.2, height / bands));
    }
    const QPointF prism = foot - QPointF(0, height + 6);
    p.setBrush(QColor(0x50, 0x50, 0x58));
    p.drawEllipse(prism, 6.5, 6.5);
    QRadialGradient g(prism + QPointF(-1.5, -1.5), 5.0);
    g.setColorAt(0, QColor(0xff, 0xf0, 0xb0));
    g.setColorAt(1, QColor(0xd0, 0x90, 0x30));
    p.setBrush(g);
    p.drawEllipse(prism, 4.2, 4.2);
    p.setPen(QPen(QColor(0x40, 0x60, 0x30, 90), 1.0));
    p.drawLine(foot + QPointF(-7, 1), foot + QPointF(7, 1));
}

void tripod(QPainter& p) {
    const QPointF head(612, 352);
    const QPointF feet[3] = {QPointF(548, 505), QPointF(622, 512), QPointF(690, 500)};
    p.setRenderHint(QPainter::Antialiasing);

    // Shadow on the grass.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x40, 0x60, 0x30, 60));
    p.drawEllipse(QPointF(620, 506), 80, 8);

    for (const QPointF& foot : feet) {
        // The joint between the thick upper leg and the thin lower one lies 62 % of the way down,
        // and the short dark stroke drawn last covers the change of width.
        const QPointF mid = head + (foot - head) * 0.62;
        p.setPen(QPen(QColor(0xb8, 0x8a, 0x48), 7.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(head + (foot - head) * 0.05, mid);
        p.setPen(QPen(QColor(0xd6, 0xaa, 0x62), 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(head + (foot - head) * 0.05 + QPointF(-1.5, 0), mid + QPointF(-1.5, 0));
        p.setPen(QPen(QColor(0x6a, 0x6e, 0x74), 4.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(mid, foot);
        p.setPen(QPen(QColor(0x40, 0x40, 0x44), 5.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(mid - (foot - head) * 0.02, mid + (foot - head) * 0.02);
    }
    // Head plate.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x4a, 0x4c, 0x52));
    p.drawRoundedRect(QRectF(head.x() - 30, head.y() - 6, 60, 10), 3, 3);

    // The instrument: tribrach, yellow standards, telescope aimed at the pole.
    p.setBrush(QColor(0x3a, 0x3c, 0x42));
    p.drawRoundedRect(QRectF(head.x() - 20, head.y() - 16, 40, 11), 3, 3);
    QLinearGradient body(head.x() - 18, 0, head.x() + 18, 0);
    body.setColorAt(0, QColor(0xf0, 0xc8, 0x3c));
    body.setColorAt(1, QColor(0xc8, 0x98, 0x20));
    p.setBrush(body);
    QPainterPath standards;
    standards.addRoundedRect(QRectF(head.x() - 18, head.y() - 62, 36, 47), 5, 5);
    QPainterPath gap;
    // The cut-out begins 2 pixels above the body so that its top is fully open, leaving two
    // uprights 9 pixels wide on a common base.
    gap.addRect(QRectF(head.x() - 9, head.y() - 64, 18, 28));
    p.drawPath(standards.subtracted(gap));
    // Display panel.
    p.setBrush(QColor(0x2e, 0x34, 0x3c));
    p.drawRoundedRect(QRectF(head.x() - 13, head.y() - 33, 26, 14), 2, 2);
    p.setBrush(QColor(0x9c, 0xc4, 0xb0));
    p.drawRect(QRectF(head.x() - 10, head.y() - 31, 20, 7));
    // Telescope, pointing left toward the pole.
    p.save();
    // Moving the origin to the axis before rotating makes the axis the pivot. The turn of -4
    // degrees is counterclockwise on screen, so the front end, 38 pixels to the left, dips by
    // about 2.7.
    p.translate(head.x(), head.y() - 52);
    p.rotate(-4.0);
    QLinearGradient tube(0, -8, 0, 8);
    tube.setColorAt(0, QColor(0x70, 0x74, 0x7c));
    tube.setColorAt(0.5, QColor(0x3c, 0x40, 0x48));
    tube.setColorAt(1, QColor(0x26, 0x28, 0x2e));
    p.setBrush(tube);
    p.drawRoundedRect(QRectF(-34, -7, 56, 14), 4, 4);
    p.setBrush(QColor(0x20, 0x22, 0x26));
    p.drawRect(QRectF(-38, -8, 6, 16));
    p.setBrush(QColor(0x6a, 0x8c, 0xb0));
    p.drawEllipse(QPointF(-38, 0), 1.8, 6.0);
    p.restore();
    // Axis knob.
    p.setBrush(QColor(0x30, 0x30, 0x34));
    p.drawEllipse(QPointF(head.x() + 18, head.y() - 52), 4.0, 4.0);
}

// Blades of grass and flowers: the texture of the meadow.
void grass(QPainter& p) {
    Random r(2024);
    for (int k = 0; k < 5200; ++k) {
        // The square root makes blades denser toward the viewer: only a quarter of them have t
        // below 0.5, that is y above 473. The same t lengthens and thickens the nearer blades.
        const double t = std::sqrt(r.unit());
        // Roots reach 4 pixels below the picture, so blades also rise from its bottom edge instead
        // of stopping short of it.
        const double y = 430 + t * 86;
        const double x = r.range(-5.0, kWidth + 5.0);
        const double len = 3.0 + 9.0 * t * r.range(0.5, 1.0);
        const double lean = r.range(-0.45, 0.45);
        // The bounds keep every colour channel within 0 to 255; the lowest is 0x48 - 14 = 58, the
        // highest 0xa8 + 23 = 191.
        const int shade = static_cast<int>(r.range(-28.0, 24.0));
        QColor c(0x78 + shade, 0xa8 + shade, 0x48 + shade / 2, 150);
        p.setPen(QPen(c, 0.6 + 0.9 * t, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(x, y), QPointF(x + lean * len, y - len));
    }
    for (int k = 0; k < 140; ++k) {
        const double t = std::sqrt(r.unit());
        const QPointF c(r.range(0.0, kWidth), 440 + t * 70);
        const double rr = 0.8 + 1.6 * t;
        const bool yellow = r.unit() < 0.5;
        p.setPen(Qt::NoPen);
        p.setBrush(yellow ? QColor(0xf6, 0xe0, 0x60) : QColor(0xfa, 0xfa, 0xf4));
        p.drawEllipse(c, rr, rr);
    }
}

} // namespace

// The calls paint from back to front and their order is the only depth there is: grass after the
// tripod would grow over its legs. The final veil moves every colour 46/255, about 18 %, toward
// white, so a channel of 124 ends near 148; pick colours in the helpers with that in mind.
QImage drawLandscape() {
    QImage image(kWidth, kHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    sky(p);
    clouds(p);
    hills(p);
    road(p);
    trees(p);
    rangingPole(p);
    grass(p);
    tripod(p);
    // A light veil keeps the picture quiet behind the window's texts.
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(255, 255, 255, 46));
    p.end();
    return image;
}

} // namespace picturetool
