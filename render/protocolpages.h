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

class QPagedPaintDevice;

namespace protocolpages {

/// The protocol on the device's pages, the first one begun already; the page's number at
/// the foot of each.
void print(QPagedPaintDevice& device, const protocol::Document& document);

} // namespace protocolpages
