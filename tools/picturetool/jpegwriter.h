// SPDX-License-Identifier: GPL-3.0-or-later
// Baseline JFIF 1.01 JPEG files with three components, written through libjpeg.
#pragma once

#include <QByteArray>
#include <QImage>

namespace picturetool {

/// Compresses the image (any format; converted to RGB) at the given quality (1..100).
QByteArray encodeJpeg(const QImage& image, int quality);

/// Chooses the quality whose file size comes nearest to `targetBytes`.
QByteArray encodeJpegNearSize(const QImage& image, long targetBytes, int* chosenQuality);

} // namespace picturetool
