// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures the tool draws. Everything is drawn with QPainter into QImages; the
// caller writes them out.
#pragma once

#include <QImage>
#include <QString>

namespace picturetool {

/// Width and height of a scheme picture as the program shows it.
constexpr int kSchemeWidth = 241;
constexpr int kSchemeHeight = 300;

/// File name of the scheme picture of a task (1 to 6), as the program opens it.
QString schemeFileName(int task);

/// The scheme of a task (1 to 6), drawn `scale` times the size it is shown at.
QImage drawScheme(int task, int scale);

/// The decorative background: a landscape of 768 x 512 pixels with a surveyor's
/// instrument on its tripod.
QImage drawLandscape();

/// The program's icon, `size` pixels square, with a transparent background.
QImage drawIcon(int size);

/// The font family every picture uses for its texts.
QString fontFamily();

} // namespace picturetool
