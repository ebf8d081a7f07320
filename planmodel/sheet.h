// SPDX-License-Identifier: GPL-3.0-or-later
// The plan as a sheet of paper at a true map scale: the layout of everything the PDF,
// SVG, printed and sheet-PNG outputs show, as a display list in millimetres on the page
// (x to the right, y downward, from the page's top-left corner).
//
// The sheet has a heading (task, date, exercise file, the author's name), the drawing
// of the figure at the scale (+X downward and +Y to the left, as in the plan window),
// the coordinate table, a legend of the line styles, of the magnified error ellipses
// and of a table's magnified misclosure vector (about 20 mm long, a round factor), the +X/+Y axis
// sign and a scale bar in metres. Measured on the paper, the distance between two points is the
// ground distance over the scale.
//
// Texts are UTF-8. Nothing here knows about Qt; render/planpainter.h paints a sheet.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "planmodel/plan.h"
#include "tasks/tasks.h"

namespace sheet {

enum class Paper { A4, A3 };

/// A failed layout: the figure is not drawn to scale, or does not fit the paper at the
/// scale asked. what() is the Slovak message.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Options {
    Paper paper = Paper::A4;
    bool landscape = false;
    int scale = 0;            ///< the scale's denominator; 0: the largest that fits
    double ellipseFactor = 0; ///< the ellipses' magnification; 0: the round default
    // The heading's second line; an empty text is left out.
    std::string date;
    std::string file;
    std::string author;
};

/// The scales offered, largest first (by denominator: 200 … 50 000).
const std::vector<int>& scaleSeries();

/// The paper's width and height in millimetres, after the orientation.
void paperSize(Paper paper, bool landscape, double& width, double& height);

/// The largest scale of the series at which the figure fits the sheet's drawing area;
/// 0 when none does.
int fittingScale(const plan::Ground& ground, const Options& options);

/// The round magnification (1, 2 or 5 times a power of ten) that makes the largest
/// ellipse's major axis about 15 mm on paper at the scale; 0 when there is no ellipse.
double defaultEllipseFactor(const plan::Ground& ground, int scale);

/// A scale text with a thin space between thousands: "1 : 10 000".
std::string scaleText(int scale);
/// A magnification as written in the legend: "5 000×" (without the ×: "5 000").
std::string factorText(double factor);

struct Point {
    double x = 0, y = 0;
};

enum class Colour { Black, Red };

/// An open polyline (a closed one repeats its first vertex).
struct Stroke {
    std::vector<Point> points;
    tasks::LineStyle style = tasks::LineStyle::Solid;
    double width = 0.25; ///< mm
    Colour colour = Colour::Black;
};

/// A point's mark: a white disc with a black outline and a black centre dot.
struct Ring {
    Point centre;
    double radius = 1.0;
    double dot = 0.25; ///< radius of the centre dot
};

/// A rectangle: filled black, or only outlined.
struct Box {
    double left = 0, top = 0, width = 0, height = 0;
    bool filled = true;
};

enum class Align { Left, Right, Centre };

/// A text on one line: its baseline starts (Left), ends (Right) or is centred (Centre)
/// at the point. size is the font's em height in millimetres.
struct Text {
    Point at;
    double size = 3;
    std::string text;
    Align align = Align::Left;
    bool bold = false;
    bool opaque = false; ///< over a white box of its size, hiding the strokes beneath
};

struct Sheet {
    double width = 0, height = 0; ///< the paper, mm
    int scale = 0;
    double ellipseFactor = 0; ///< 0 without ellipses
    double vectorFactor = 0;  ///< the misclosure vector's magnification; 0 without one
    /// Painted in this order: the strokes, the boxes, the rings, the texts.
    std::vector<Stroke> strokes;
    std::vector<Box> boxes;
    std::vector<Ring> rings;
    std::vector<Text> texts;

    // Where the layout put things, for whoever measures the paper.
    std::vector<Point> points; ///< each plan point on the page, in slot order
    Point barStart;            ///< the scale bar's left end, on its top edge
    double barLength = 0;      ///< mm
    double barMetres = 0;      ///< the ground length it stands for
    Box drawingArea;           ///< the frame of the drawing
    /// The drawing's mapping from the ground: a point (Y, X) lies at
    /// x = centre.x − (Y − midY)·mmPerMetre, y = centre.y + (X − midX)·mmPerMetre.
    double mmPerMetre = 0, midY = 0, midX = 0;
    Point centre;
};

/// The sheet of the plan's last refresh. Throws Error when the figure is not drawn to
/// scale, when no scale of the series fits, or when the scale asked does not fit.
Sheet layout(const plan::Plan& plan, const Options& options);
/// The same from the figure in metres.
Sheet layout(const plan::Ground& ground, const Options& options);

} // namespace sheet
