#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the document fonts the program carries in resources/fonts/.

The protocols and the class's sheets are written in these three faces on every
platform, so a PDF looks the same wherever it was made. They are Debian's DejaVu Sans,
DejaVu Sans Bold and DejaVu Sans Mono (package fonts-dejavu-core), cut down for fast
PDF writing; their outlines, advances and kerning are unchanged:

- only the characters of Latin, Greek and Cyrillic and of the punctuation and symbol
  blocks up to U+25FF (arrows, mathematical operators, geometric shapes); a character
  outside them is drawn by the platform's fallback font, as before;
- no hinting instructions: the documents are drawn unhinted, and Qt's PDF writer
  loads every glyph at 2048 pixels per em, where the font's bytecode only costs time;
- one character map segment over that whole range, so looking a character up is one
  step (Qt's PDF writer looks up every character of the Basic Multilingual Plane in
  each face of each document it writes);
- renamed "Suradnice Sans" and "Suradnice Sans Mono", as the fonts' licence asks of a
  modified copy (resources/fonts/LICENSE).

Run with Debian's python3-fonttools, then commit the three files:

    /usr/bin/python3 tools/fonts/make-fonts.py
"""
import os
import struct
import sys

from fontTools import subset
from fontTools.ttLib import TTFont
from fontTools.ttLib.tables.DefaultTable import DefaultTable

SOURCE = "/usr/share/fonts/truetype/dejavu"
TARGET = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "resources",
                      "fonts")
FIRST, LAST = 0x20, 0x25FF
# Within that range: Latin with its extensions, the phonetic letters and modifiers,
# the combining accents, Greek, Cyrillic, and the punctuation and symbol blocks.
BLOCKS = [(0x20, 0x7E), (0xA0, 0x52F), (0x1D00, 0x1DBF), (0x1E00, 0x1FFF), (0x2000, 0x25FF)]
FACES = [
    ("DejaVuSans.ttf", "suradnice-sans.ttf", "Suradnice Sans", "Book"),
    ("DejaVuSans-Bold.ttf", "suradnice-sans-bold.ttf", "Suradnice Sans", "Bold"),
    ("DejaVuSansMono.ttf", "suradnice-sans-mono.ttf", "Suradnice Sans Mono", "Book"),
]


def one_segment_cmap(glyphs):
    """A format 4 subtable of the glyph ids by character: one segment FIRST..LAST through
    the glyph id array (missing characters map to glyph 0) and the closing 0xFFFF one."""
    ids = [glyphs.get(c, 0) for c in range(FIRST, LAST + 1)]
    seg_count = 2
    # idRangeOffset of segment 0 points from itself to the glyph id array, which
    # follows the idRangeOffset of the last segment.
    range_offset = 2 * seg_count
    body = struct.pack(">HH", LAST, 0xFFFF)  # endCode
    body += struct.pack(">H", 0)  # reservedPad
    body += struct.pack(">HH", FIRST, 0xFFFF)  # startCode
    body += struct.pack(">hh", 0, 1)  # idDelta
    body += struct.pack(">HH", range_offset, 0)  # idRangeOffset
    body += struct.pack(">%dH" % len(ids), *ids)
    search_range = 2 * (1 << (seg_count.bit_length() - 1))
    entry_selector = seg_count.bit_length() - 1
    range_shift = 2 * seg_count - search_range
    length = 14 + len(body)
    header = struct.pack(">HHHHHHH", 4, length, 0, 2 * seg_count, search_range,
                         entry_selector, range_shift)
    return header + body


def make(source, target, family, style):
    font = TTFont(os.path.join(SOURCE, source))
    options = subset.Options()
    options.hinting = False
    options.layout_features = ["*"]
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.glyph_names = False
    options.drop_tables += ["FFTM"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[c for first, last in BLOCKS for c in range(first, last + 1)])
    subsetter.subset(font)

    full = family if style == "Book" else "%s %s" % (family, style)
    postscript = family.replace(" ", "") + ("" if style == "Book" else "-" + style)
    names = font["name"]
    for record in list(names.names):
        if record.nameID in (1, 3, 4, 6, 16, 17, 18):
            names.removeNames(nameID=record.nameID)
    for name_id, text in ((1, family), (2, style), (3, "Suradnice: " + full), (4, full),
                          (6, postscript)):
        names.setName(text, name_id, 3, 1, 0x409)
        names.setName(text, name_id, 1, 0, 0)

    glyph_id = font.getReverseGlyphMap()
    expected = {c: glyph_id[g] for c, g in font.getBestCmap().items()}
    raw = one_segment_cmap(expected)
    data = struct.pack(">HH", 0, 2)
    data += struct.pack(">HHI", 0, 3, 4 + 2 * 8)
    data += struct.pack(">HHI", 3, 1, 4 + 2 * 8)
    data += raw
    # Kept as bytes, so that saving does not build the segments again.
    cmap = DefaultTable("cmap")
    cmap.data = data
    font["cmap"] = cmap
    path = os.path.join(TARGET, target)
    font.save(path)
    # Read back: one segment (format 4, segCountX2 4), and every character mapping as in
    # the subset.
    saved = TTFont(path)
    saved_id = saved.getReverseGlyphMap()
    format_, seg_count_x2 = struct.unpack(">H4xH", saved.reader["cmap"][20:28])
    if format_ != 4 or seg_count_x2 != 4:
        sys.exit("%s: the character map is not one segment" % target)
    if {c: saved_id[g] for c, g in saved.getBestCmap().items() if saved_id[g]} != expected:
        sys.exit("%s: the character map did not survive" % target)
    print("%s: %d characters, %d bytes" % (target, len(expected), os.path.getsize(path)))


def main():
    os.makedirs(TARGET, exist_ok=True)
    for face in FACES:
        make(*face)


if __name__ == "__main__":
    main()
