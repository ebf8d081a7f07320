// SPDX-License-Identifier: GPL-3.0-or-later
// The faces the program writes its documents in: the protocols and the class's sheets,
// on paper and in PDF.
//
// The program carries them (resources/fonts/, made by tools/fonts/make-fonts.py from
// DejaVu Sans, DejaVu Sans Bold and DejaVu Sans Mono), so a document looks the same on
// every platform, whatever fonts the machine has. They hold Latin, Greek, Cyrillic and
// the symbol blocks without hinting instructions (a document is drawn unhinted) and
// with a character map of one segment: Qt's PDF writer loads every glyph with its
// hinting and looks up every character of the Basic Multilingual Plane in each face, so
// a protocol's PDF takes about 40 % fewer instructions than in the system's DejaVu. A
// character they lack is drawn by Qt's fallback font.
#pragma once

#include <QString>

namespace documentfonts {

/// The family of the proportional faces, regular and bold: "Suradnice Sans" once the
/// program's fonts are registered with Qt's font database, "sans-serif" when they could
/// not be. The first call registers them; any thread may call it once a
/// QGuiApplication exists.
QString sans();

/// The family of the monospaced face: "Suradnice Sans Mono", or "monospace" as above.
QString mono();

} // namespace documentfonts
