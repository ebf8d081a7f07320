// SPDX-License-Identifier: GPL-3.0-or-later
#include "planmodel/sheet.h"
#include "core/translate.h"

#include <algorithm>
#include <cmath>

#include "geodesy/angles.h"

namespace sheet {

namespace {

using geodesy::kPi;

// The page: margins, the heading's lines, the frame of the drawing and the room the
// figure keeps from the frame (for the labels and the point marks).
constexpr double kMargin = 12;
constexpr double kHeadingLine1 = 5;
constexpr double kHeadingLine2 = 11;
constexpr double kHeadingRule = 14;
// Measured from the top margin, so the drawing's frame starts at 12 + 17 = 29 mm, 3 mm under the
// heading's rule. frameOf derives the frame's height from it.
constexpr double kDrawingTop = 17;
// Kept on both sides of the figure, so fits takes 16 mm off the width and off the height of the
// frame.
constexpr double kFigurePad = 8;
// The bottom block: the table, the legend and the scale bar, the axis sign.
constexpr double kRow = 4.5;
constexpr double kTextSize = 3;
// Counted from the left margin, so the legend starts at x = 100 mm. The table's last column ends
// at 12 + 2 + 75 = 89 mm; a wider table has to move this too.
constexpr double kLegendColumn = 88;
constexpr double kLegendRow = 5;
constexpr double kLegendSample = 10;
constexpr double kBarHeight = 1.5;
constexpr double kBarMaxLength = 60;
constexpr double kAxisLength = 14;
constexpr double kAxisRoom = 22;
// The drawing: line widths per pixel of the window's pens, point marks, labels.
constexpr double kWidthPerPixel = 0.25;
constexpr double kRingRadius = 1.0;
constexpr double kDotRadius = 0.25;
constexpr double kLabelSize = 2.5;
constexpr double kLabelOffset = 1.3;
constexpr double kThin = 0.18;
// The ellipses: the default magnification aims at a major axis of this length, mm; an
// outline has this many vertices.
constexpr double kEllipseTarget = 15;
// The outline repeats its first vertex at the end, so a stroke from ellipse holds 181 points.
constexpr int kEllipseVertices = 180;
// A misclosure vector is magnified to this length at most, mm, its head this long.
constexpr double kVectorTarget = 20;
constexpr double kArrowHead = 2;

/// A red arrow ending at the tip, drawn by (dx, dy) mm: its shaft and its head.
void arrow(Sheet& s, Point tip, double dx, double dy) {
    const double length = std::hypot(dx, dy);
    // Written as a negated comparison so that NaN is caught along with zero: neither has a
    // direction, and the division below would spread NaN into the stroke points.
    if (!(length > 0) || !std::isfinite(length))
        return;
    const double ux = dx / length, uy = dy / length;
    // A short vector gets a smaller head: at 3 mm the head is 1.5 mm instead of 2, so it does not
    // outgrow the shaft.
    const double head = std::min(kArrowHead, length / 2);
    // The barbs are the reversed direction turned by 0.4363 rad, about 25 degrees, to either side.
    // The head is one open polyline: barb, tip, barb.
    const double cs = std::cos(0.4363), sn = std::sin(0.4363);
    Stroke shaft;
    shaft.points = {Point{tip.x - dx, tip.y - dy}, tip};
    shaft.width = 0.35;
    shaft.colour = Colour::Red;
    s.strokes.push_back(shaft);
    Stroke tipStroke = shaft;
    tipStroke.points = {
        Point{tip.x - head * (ux * cs - uy * sn), tip.y - head * (uy * cs + ux * sn)}, tip,
        Point{tip.x - head * (ux * cs + uy * sn), tip.y - head * (uy * cs - ux * sn)}};
    s.strokes.push_back(tipStroke);
}

/// The whole number with a space between thousands.
std::string grouped(long long n) {
    std::string digits = std::to_string(n < 0 ? -n : n);
    std::string out;
    const std::size_t len = digits.size();
    for (std::size_t i = 0; i < len; ++i) {
        // Counts the digits still to come, so the groups form from the right: 12500 has five
        // digits, the space goes in before index 2 and the result is "12 500". The test on i keeps
        // a space from leading "500".
        if (i > 0 && (len - i) % 3 == 0)
            out += ' ';
        out += digits[i];
    }
    return n < 0 ? "-" + out : out;
}

const char* styleCaption(tasks::LineStyle style) {
    switch (style) {
    case tasks::LineStyle::Solid:
        return i18n::translate("sheet", "spojnica daných bodov");
    case tasks::LineStyle::Dash:
        return i18n::translate("sheet", "zámera");
    case tasks::LineStyle::Dot:
        return i18n::translate("sheet", "zámera z určovaného bodu");
    case tasks::LineStyle::DashDot:
        return i18n::translate("sheet", "spojnica určovaných bodov");
    }
    // Reached only by a value outside the four cases; the legend row then keeps its sample and has
    // an empty caption.
    return "";
}

const char* paperName(Paper paper) { return paper == Paper::A3 ? "A3" : "A4"; }

/// The frame of the drawing and the height of the bottom block for this figure.
struct Frame {
    // Sizes and positions are millimetres from the top-left corner of the paper, y downward. The
    // area is the drawing's frame; the table, legend, scale bar and axis sign hang from blockTop.
    double width = 0, height = 0;
    Box area;
    double blockTop = 0;
};

// Counts the rows that layout steps through, and the two must change together. The values take a
// blank row before them; the ellipses take three more: a blank one, their title and their column
// headings. Five points and two ellipses give 1 + 5 + 3 + 2 = 11 rows.
int tableRows(const plan::Ground& g) {
    int rows = 1 + static_cast<int>(g.points.size());
    if (!g.valueLines.empty())
        rows += 1 + static_cast<int>(g.valueLines.size());
    if (!g.ellipses.empty())
        rows += 3 + static_cast<int>(g.ellipses.size());
    return rows;
}

// Keeps the first line of each pair of style and width, in drawing order. Lines of one style but
// two widths therefore get two legend rows with the same caption.
std::vector<tasks::PlanLine> legendLines(const plan::Ground& g) {
    std::vector<tasks::PlanLine> kinds;
    for (const tasks::PlanLine& line : g.lines) {
        const bool seen = std::any_of(kinds.begin(), kinds.end(), [&](const tasks::PlanLine& k) {
            return k.style == line.style && k.width == line.width;
        });
        if (!seen)
            kinds.push_back(line);
    }
    return kinds;
}

// Must agree with the rows layout writes under the legend's title, because frameOf reserves the
// block's height from this count before anything is placed.
int legendRows(const plan::Ground& g) {
    return static_cast<int>(legendLines(g).size()) + (g.ellipses.empty() ? 0 : 1) +
           (g.vectors.empty() ? 0 : 1);
}

// Works from the bottom up: the taller of table and legend sets the block, and the drawing gets
// what is left. On A4 portrait, 11 table rows need 53.5 mm and four legend rows 43, so the block
// is 55.5 mm, blockTop is 229.5 and the frame is 186 by 197.5 mm.
Frame frameOf(const plan::Ground& g, const Options& o) {
    Frame f;
    paperSize(o.paper, o.landscape, f.width, f.height);
    const double table = tableRows(g) * kRow + 4;
    // The extra row is the legend's title. The 18 mm cover the scale caption, the bar and its
    // labels, which end 22.5 mm plus 5 mm per legend row below blockTop, inside the 23 mm plus
    // rows reserved here.
    const double legend = (legendRows(g) + 1) * kLegendRow + 18;
    const double block = std::max(table, legend) + 2;
    f.blockTop = f.height - kMargin - block;
    f.area = Box{kMargin, kMargin + kDrawingTop, f.width - 2 * kMargin,
                 f.blockTop - 3 - (kMargin + kDrawingTop), false};
    return f;
}

// The Y extent is held against the frame's width and the X extent against its height, since +Y
// runs to the left on paper and +X down. The factor k is millimetres per metre: in a frame 186 mm
// wide, 1:1000 takes 170 m of Y and 1:500 takes 85 m. The scale must be above zero. A long table
// can leave no height at all, and then no scale fits.
bool fits(const plan::Ground& g, const Frame& f, int scale) {
    const double k = 1000.0 / scale;
    return (g.maxY - g.minY) * k <= f.area.width - 2 * kFigurePad &&
           (g.maxX - g.minX) * k <= f.area.height - 2 * kFigurePad;
}

void text(Sheet& s, double x, double y, std::string t, double size = kTextSize,
          Align align = Align::Left, bool bold = false) {
    s.texts.push_back(Text{Point{x, y}, size, std::move(t), align, bold});
}

void line(Sheet& s, Point a, Point b, double width = kThin,
          tasks::LineStyle style = tasks::LineStyle::Solid, Colour colour = Colour::Black) {
    s.strokes.push_back(Stroke{{a, b}, style, width, colour});
}

/// An ellipse outline centred at c, semi-axes a, b in mm, the major one along the
/// bearing rot (gon) as the plan window turns it: +X downward, +Y to the left.
Stroke ellipse(Point c, double a, double b, double rot) {
    // Turns gon into radians and the bearing into a paper angle with y downward: rot 0 points down
    // along +X, rot 100 points left along +Y.
    const double phi = (rot + 100) * kPi / 200;
    const double cosPhi = std::cos(phi), sinPhi = std::sin(phi);
    Stroke out;
    out.colour = Colour::Red;
    out.width = kWidthPerPixel;
    for (int i = 0; i <= kEllipseVertices; ++i) {
        // The modulo makes the last vertex use the same angle as the first, so the outline closes
        // exactly, without a rounding gap.
        const double t = 2 * kPi * (i % kEllipseVertices) / kEllipseVertices;
        const double u = a * std::cos(t), v = b * std::sin(t);
        out.points.push_back(Point{c.x + u * cosPhi - v * sinPhi, c.y + u * sinPhi + v * cosPhi});
    }
    return out;
}

/// An arrow from a to b with its head at b.
void arrow(Sheet& s, Point a, Point b) {
    line(s, a, b, 0.25);
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const double ux = (b.x - a.x) / len, uy = (b.y - a.y) / len;
    const double head = 2, half = 0.8;
    Stroke h;
    h.width = 0.25;
    h.points = {Point{b.x - head * ux - half * uy, b.y - head * uy + half * ux}, b,
                Point{b.x - head * ux + half * uy, b.y - head * uy - half * ux}};
    s.strokes.push_back(h);
}

} // namespace

// Must stay in ascending order: fittingScale returns the first entry that fits as the largest
// scale, and layout names the last one as the smallest when nothing fits.
const std::vector<int>& scaleSeries() {
    static const std::vector<int> series = {200,  250,   500,   1000,  2000, 2500,
                                            5000, 10000, 20000, 25000, 50000};
    return series;
}

void paperSize(Paper paper, bool landscape, double& width, double& height) {
    width = paper == Paper::A3 ? 297 : 210;
    height = paper == Paper::A3 ? 420 : 297;
    if (landscape)
        std::swap(width, height);
}

// Returns the denominator of the largest scale in the series at which the figure fits, or 0 when
// there are no points or none of the scales will do. Callers have to test for 0 before dividing by
// it.
int fittingScale(const plan::Ground& ground, const Options& options) {
    if (ground.points.empty())
        return 0;
    const Frame f = frameOf(ground, options);
    for (const int scale : scaleSeries())
        if (fits(ground, f, scale))
            return scale;
    return 0;
}

// Rounds the factor to 1, 2 or 5 times a power of ten, so that the largest ellipse's major axis
// comes near the target length. Returns 0 when there is no finite, positive semi-axis or no scale.
double defaultEllipseFactor(const plan::Ground& ground, int scale) {
    double largest = 0;
    for (const plan::GroundEllipse& e : ground.ellipses)
        largest = std::max({largest, std::fabs(e.a), std::fabs(e.b)});
    if (!(largest > 0) || !std::isfinite(largest) || scale <= 0)
        return 0;
    // The major axis at the map scale alone, mm; the factor that makes it the target.
    const double exact = kEllipseTarget / (2 * largest * 1000.0 / scale);
    // With a semi-axis of 0.01 m at 1:1000 the axis is 0.02 mm on paper, so exact is 750 and the
    // decade 100.
    const double decade = std::pow(10.0, std::floor(std::log10(exact)));
    double best = decade;
    for (const double step : {1.0, 2.0, 5.0, 10.0}) {
        const double candidate = step * decade;
        // Compares ratios, not differences: for 750, 500 is off by a factor of 1.5 and 1000 by
        // 1.33, so 1000 wins although both lie 250 away. The step of 10 lets a value near the top
        // of a decade round up into the next.
        if (std::fabs(std::log(candidate / exact)) < std::fabs(std::log(best / exact)))
            best = candidate;
    }
    return best;
}

std::string scaleText(int scale) { return "1 : " + grouped(scale); }

// Whole factors are grouped like scales, with a tolerance for rounding noise. For others the
// decimal separator stops the stripping of zeros, so 2.5 gives its one decimal and 10.00001 gives
// "10", not "1".
std::string factorText(double factor) {
    if (factor >= 1 && std::fabs(factor - std::round(factor)) < 1e-9)
        return grouped(std::llround(factor));
    // A magnification below one, or not whole: up to four decimals, no trailing zeros.
    std::string t = plan::formatFixed(4, factor);
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    if (!t.empty() && (t.back() == '.' || t.back() == ','))
        t.pop_back();
    return t;
}

// Lets only a Scaled figure through, because ground() has no points for the others; each of those
// states raises an Error with its own message for the user.
Sheet layout(const plan::Plan& plan, const Options& options) {
    switch (plan.figure()) {
    case plan::Figure::None:
        throw Error(
            i18n::translate("sheet", "Plán ešte nie je nakreslený – najprv vypočítaj úlohu"));
    case plan::Figure::NoExtent:
        throw Error(i18n::translate("sheet", "Plán nemá rozmer – všetky body sú v jednom mieste"));
    case plan::Figure::Unscalable:
        throw Error(i18n::translate("sheet", "Obrazec sa nedá zobraziť v mierke"));
    case plan::Figure::Scaled:
        break;
    }
    return layout(plan.ground(), options);
}

// Settles the frame and the scale first and raises its errors there, before anything is placed.
// After that the sheet is filled from top to bottom, with the points placed before whatever refers
// to them by slot.
Sheet layout(const plan::Ground& g, const Options& o) {
    if (g.points.empty())
        throw Error(
            i18n::translate("sheet", "Plán ešte nie je nakreslený – najprv vypočítaj úlohu"));
    const Frame f = frameOf(g, o);
    const int largest = fittingScale(g, o);
    // Zero or less asks for the largest fitting scale. A positive scale is taken as given, even
    // one outside the series such as 1:750, provided the figure fits.
    int scale = o.scale;
    if (scale <= 0) {
        if (largest == 0)
            throw Error(std::string(i18n::translate("sheet", "Obrazec sa nezmestí na hárok ")) +
                        paperName(o.paper) + i18n::translate("sheet", " ani v mierke ") +
                        scaleText(scaleSeries().back()));
        scale = largest;
    } else if (!fits(g, f, scale)) {
        std::string message = i18n::translate("sheet", "Obrazec sa v mierke ") + scaleText(scale) +
                              i18n::translate("sheet", " nezmestí na hárok ") + paperName(o.paper);
        if (largest != 0)
            message += i18n::translate("sheet", "; najväčšia mierka, v ktorej sa zmestí, je ") +
                       scaleText(largest);
        throw Error(message);
    }

    Sheet s;
    s.width = f.width;
    s.height = f.height;
    s.scale = scale;
    s.drawingArea = f.area;
    const double right = f.width - kMargin;

    // The heading.
    text(s, kMargin, kMargin + kHeadingLine1,
         i18n::translate("sheet", "Polohopisný plán – ") + g.taskName, 5, Align::Left, true);
    text(s, right, kMargin + kHeadingLine1, i18n::translate("sheet", "M ") + scaleText(scale), 4,
         Align::Right, true);
    std::string second;
    // Joins the filled-in fields into one line. An empty field leaves out its label and its
    // separator too, so no gap remains.
    const auto add = [&second](const char* label, const std::string& value) {
        if (value.empty())
            return;
        if (!second.empty())
            second += "     ";
        second += label + value;
    };
    add(i18n::translate("sheet", "Dátum: "), o.date);
    add(i18n::translate("sheet", "Súbor: "), o.file);
    add(i18n::translate("sheet", "Vypracoval: "), o.author);
    if (!second.empty())
        text(s, kMargin, kMargin + kHeadingLine2, second);
    line(s, Point{kMargin, kMargin + kHeadingRule}, Point{right, kMargin + kHeadingRule});
    s.boxes.push_back(f.area);

    // The drawing: the figure's centre at the centre of the frame.
    const double k = 1000.0 / scale;
    // The middle of the extent, not the mean of the points, goes to the frame's centre; that is
    // what makes the test in fits sufficient for the figure to stay inside the padding.
    const double midY = (g.minY + g.maxY) / 2, midX = (g.minX + g.maxX) / 2;
    const Point centre{f.area.left + f.area.width / 2, f.area.top + f.area.height / 2};
    s.mmPerMetre = k;
    s.midY = midY;
    s.midX = midX;
    s.centre = centre;
    // Filled in the order of the ground points, so a slot number indexes both lists. Lines,
    // ellipses, vectors and labels below read these positions. At 1:1000, with the centre at x =
    // 105, a point whose Y is 40 m above the middle lands at x = 65.
    for (const plan::GroundPoint& p : g.points)
        s.points.push_back(Point{centre.x - (p.y - midY) * k, centre.y + (p.x - midX) * k});
    for (const tasks::PlanLine& l : g.lines)
        line(s, s.points[static_cast<std::size_t>(l.from)],
             s.points[static_cast<std::size_t>(l.to)], l.width * kWidthPerPixel, l.style);
    if (!g.ellipses.empty()) {
        // A positive factor from the options wins over the computed one. It is stored on the sheet
        // because the legend states the same number further down.
        s.ellipseFactor = o.ellipseFactor > 0 ? o.ellipseFactor : defaultEllipseFactor(g, scale);
        for (const plan::GroundEllipse& e : g.ellipses)
            s.strokes.push_back(ellipse(s.points[static_cast<std::size_t>(e.slot)],
                                        e.a * 1000 * s.ellipseFactor / scale,
                                        e.b * 1000 * s.ellipseFactor / scale, e.rot));
    }
    for (const plan::GroundVector& v : g.vectors) {
        // Paper x runs against +Y, y along +X.
        s.vectorFactor = plan::roundFactor(std::hypot(v.dY, v.dX), scale / 1000.0, kVectorTarget);
        const double mm = 1000 * s.vectorFactor / scale;
        arrow(s, s.points[static_cast<std::size_t>(v.slot)], -v.dY * mm, v.dX * mm);
    }
    for (std::size_t i = 0; i < g.points.size(); ++i) {
        s.rings.push_back(Ring{s.points[i], kRingRadius, kDotRadius});
        text(s, s.points[i].x - kLabelOffset, s.points[i].y - kLabelOffset, g.points[i].name,
             kLabelSize, Align::Right);
        // Applies to the label just added, so it has to follow the text call directly.
        s.texts.back().opaque = true;
    }

    // The coordinate table.
    const double x0 = kMargin + 2;
    // From here y is a running position: each entry first moves it down a row and then writes. The
    // steps must match the count in tableRows, or the table outgrows its block.
    double y = f.blockTop + kRow + 1;
    text(s, x0, y, i18n::translate("sheet", "č.b."), kTextSize, Align::Left, true);
    text(s, x0 + 45, y, i18n::translate("sheet", "Y [m]"), kTextSize, Align::Right, true);
    text(s, x0 + 75, y, i18n::translate("sheet", "X [m]"), kTextSize, Align::Right, true);
    for (const plan::GroundPoint& p : g.points) {
        y += kRow;
        text(s, x0, y, p.name);
        text(s, x0 + 45, y, plan::formatFixed(2, p.y), kTextSize, Align::Right);
        text(s, x0 + 75, y, plan::formatFixed(2, p.x), kTextSize, Align::Right);
    }
    // The computed values that are not points, under the coordinates.
    if (!g.valueLines.empty())
        y += kRow;
    for (const std::string& line : g.valueLines) {
        y += kRow;
        text(s, x0, y, line);
    }
    if (!g.ellipses.empty()) {
        // Two rows at once: one left blank and one for the title.
        y += 2 * kRow;
        text(s, x0, y, i18n::translate("sheet", "Prvky strednej elipsy chýb"), kTextSize,
             Align::Left, true);
        y += kRow;
        text(s, x0, y, i18n::translate("sheet", "č.b."), kTextSize, Align::Left, true);
        text(s, x0 + 35, y, i18n::translate("sheet", "A [mm]"), kTextSize, Align::Right, true);
        text(s, x0 + 55, y, i18n::translate("sheet", "B [mm]"), kTextSize, Align::Right, true);
        text(s, x0 + 75, y, i18n::translate("sheet", "ROT [g]"), kTextSize, Align::Right, true);
        for (const plan::GroundEllipse& e : g.ellipses) {
            y += kRow;
            text(s, x0, y, g.points[static_cast<std::size_t>(e.slot)].name);
            // Semi-axes are kept in metres and listed in millimetres at their true size, without
            // the magnification used in the drawing.
            text(s, x0 + 35, y, plan::formatFixed(1, 1000 * e.a), kTextSize, Align::Right);
            text(s, x0 + 55, y, plan::formatFixed(1, 1000 * e.b), kTextSize, Align::Right);
            text(s, x0 + 75, y, plan::formatFixed(1, e.rot), kTextSize, Align::Right);
        }
    }

    // The legend: a sample of each kind of line, and of the ellipses with their factor.
    const double xl = kMargin + kLegendColumn;
    // Returns to the top of the block to start the second column level with the table's headings.
    y = f.blockTop + kRow + 1;
    text(s, xl, y, i18n::translate("sheet", "Legenda"), kTextSize, Align::Left, true);
    for (const tasks::PlanLine& l : legendLines(g)) {
        y += kLegendRow;
        line(s, Point{xl, y - 1}, Point{xl + kLegendSample, y - 1}, l.width * kWidthPerPixel,
             l.style);
        text(s, xl + kLegendSample + 3, y, styleCaption(l.style));
    }
    if (!g.ellipses.empty()) {
        y += kLegendRow;
        // A fixed sample, not to scale: rot 100 lays the major axis flat, and its 9 mm fit in the
        // 10 mm sample width.
        s.strokes.push_back(ellipse(Point{xl + kLegendSample / 2, y - 1}, 4.5, 1.6, 100));
        text(s, xl + kLegendSample + 3, y,
             i18n::translate("sheet", "stredná elipsa chýb, zväčšená ") +
                 factorText(s.ellipseFactor) + i18n::translate("sheet", "×"));
    }
    if (!g.vectors.empty()) {
        y += kLegendRow;
        arrow(s, Point{xl + kLegendSample, y - 1}, kLegendSample, 0);
        text(s, xl + kLegendSample + 3, y,
             i18n::translate("sheet", "odchýlka uzáveru, zväčšená ") + factorText(s.vectorFactor) +
                 "×");
    }

    // The scale bar under the legend: the longest round length that fits, in four
    // fields, black and white.
    const double barRoom = std::min(kBarMaxLength, right - kAxisRoom - xl);
    // The lengths are tried in rising order, so the last one that fits is the longest. At 1:1000
    // that is 50 m, drawn 50 mm long; at 1:2500 it is 100 m, drawn 40 mm long.
    double metres = 0;
    for (int exponent = -3; exponent <= 7; ++exponent)
        for (const double step : {1.0, 2.0, 5.0})
            if (step * std::pow(10.0, exponent) * k <= barRoom)
                metres = step * std::pow(10.0, exponent);
    y += kLegendRow + 4;
    text(s, xl, y, i18n::translate("sheet", "Mierka ") + scaleText(scale), kTextSize, Align::Left,
         true);
    s.barMetres = metres;
    s.barLength = metres * k;
    s.barStart = Point{xl, y + 3};
    for (int i = 0; i < 4; ++i)
        s.boxes.push_back(
            Box{xl + i * s.barLength / 4, s.barStart.y, s.barLength / 4, kBarHeight, i % 2 == 0});
    const double labels = s.barStart.y + kBarHeight + 3.5;
    text(s, xl, labels, "0", kTextSize, Align::Centre);
    // Whole metres are written without decimals and must skip the stripping below, which would
    // turn "50" into "5". Under a metre three decimals are written and their trailing zeros
    // dropped.
    std::string length = plan::formatFixed(metres >= 1 ? 0 : 3, metres);
    while (metres < 1 && !length.empty() && length.back() == '0')
        length.pop_back();
    text(s, xl + s.barLength, labels, length + i18n::translate("sheet", " m"), kTextSize,
         Align::Centre);

    // The axis sign at the right: +X downward, +Y to the left.
    const Point origin{right - 3, f.blockTop + 5};
    arrow(s, origin, Point{origin.x - kAxisLength, origin.y});
    arrow(s, origin, Point{origin.x, origin.y + kAxisLength});
    text(s, origin.x - kAxisLength, origin.y - 1.5, "+Y", kTextSize, Align::Centre, true);
    text(s, origin.x, origin.y + kAxisLength + 4, "+X", kTextSize, Align::Centre, true);
    return s;
}

} // namespace sheet
