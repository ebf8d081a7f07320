// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation protocol laid out on numbered pages by the program itself, over
// QPainter: the headings, the paragraphs and the tables with their borders, shaded header
// rows, numbers right-aligned in a fixed-width face and texts wrapped within their columns
// (the columns as wide as their contents, or shared out by them when the page is
// narrower), a table going on over the next page between its rows. It gives the pages of
// the protocol's HTML printed by Qt's text document (the same margins, faces, sizes and
// places), at a small part of the cost: each text is measured once and drawn once.
#pragma once

#include "teaching/protocol.h"

#include <QRectF>
#include <string>

class QPagedPaintDevice;
class QPaintDevice;
class QPainter;

namespace protocolpages {

/// Where the pages go: the device whose resolution and page size lay them out, the
/// painter of the page being drawn, and the next page.
class Surface {
public:
    virtual ~Surface() = default;
    virtual QPaintDevice& device() = 0;
    /// The painter of the current page; another one after newPage() may be.
    virtual QPainter& painter() = 0;
    /// Ends the current page and begins the next.
    virtual void newPage() = 0;
};

/// What goes before the protocol's title on its first page (in a class's key): a
/// heading as large as the title, a paragraph and lines in the fixed-width face, each
/// unbroken. An empty part is left out.
struct Lead {
    std::string heading;
    std::string paragraph;
    std::string preformatted;
};

/// A page's body, where print() lays out the blocks: 2 cm inside the device's printable
/// area, in its pixels.
QRectF body(const QPaintDevice& device);

/// The page's number at its foot, right-aligned with the body, in the application's font
/// as Qt's printed documents write it; the painter's state is left as it was.
void drawPageNumber(QPainter& painter, const QPaintDevice& device, int number);

/// The protocol on the surface's pages, the first one begun already, after its lead;
/// with `numbered`, each page's number (from 1) at its foot.
void print(Surface& surface, const protocol::Document& document, const Lead& lead = {},
           bool numbered = true);

/// The protocol on the device's pages, the first one begun already; the page's number at
/// the foot of each.
void print(QPagedPaintDevice& device, const protocol::Document& document);

} // namespace protocolpages
