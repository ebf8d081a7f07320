// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the plan's display list (model/plan.h) on any QPainter: the window's paint, the
// picture that printing puts on the page, or any other paint device of the list's size.
//
// The list holds whole pixels; the strokes are drawn without antialiasing, black and red,
// the rings and the label cells filled with the window colour.
//
// It draws the plan's sheet at a true scale (model/sheet.h) too, in millimetres on the
// page, on whatever device the sheet goes to: a PDF, an SVG, an image or a printer.
#pragma once

#include <QColor>
#include <QFont>

#include "planmodel/plan.h"
#include "planmodel/sheet.h"
#include "tasks/tasks.h"

class QPainter;

namespace planpaint {

/// What the drawing takes from the window it is made for.
struct Look {
    QColor window; ///< the fill of the rings and of the label cells
    QFont labels;  ///< the font of the point numbers (cellHeightFont)
};

/// The face of the font given at the largest pixel size whose cell height (character
/// height plus internal leading) does not exceed the height given.
QFont cellHeightFont(const QFont& base, int cellHeight);

/// Qt's pen style of a plan line style.
Qt::PenStyle penStyle(tasks::LineStyle style);

/// Draws the display list; the painter's pen, brush, font and background are left as the
/// drawing set them.
void paint(QPainter& canvas, const plan::DisplayList& list, const Look& look);

/// The font family of the sheet's texts.
QString sheetFontFamily();

/// Draws the sheet with antialiasing; unitsPerMm painter units make a millimetre of the
/// page, the page's top-left corner at the painter's origin.
void paint(QPainter& page, const sheet::Sheet& sheet, double unitsPerMm);

} // namespace planpaint
