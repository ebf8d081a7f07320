// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures: JPEG files decoded with libjpeg, found by bare file name.
//
// A picture named by its bare name ("Rajon.jpg") is looked for in the current
// directory first, then in the program's own picture folders: "pictures" beside the
// executable (the build tree) and the installed data folder. When none has it the
// error is "Cannot open file Rajon.jpg". A file that libjpeg cannot read completely
// (a corrupt or truncated one: its warnings count as failure) raises libjpeg's own
// message.
//
// The program's pictures are small (the scheme pictures 241 x 300, the background
// 768 x 512). A picture wider or taller than kMaxPictureSide (4096) points is refused
// from its header, before anything is allocated for it; one within takes at most
// 2 x 48 MB while it is decoded (3 bytes a point in libjpeg's rows, then in the QImage).
// That refusal and a picture there is no memory for end in "Cannot open file Rajon.jpg"
// too, with the reason in Slovak as the box's informative text.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

namespace platform {

/// The largest width and height of a picture the program reads, in points.
inline constexpr int kMaxPictureSide = 4096;

/// Reads only the header of a JPEG image held in memory, with libjpeg: its size, refused
/// beyond kMaxPictureSide. Throws as decodeJpeg does for what the header shows (no JPEG
/// data, a damaged header, too large); damage further on is found only by decoding.
QSize checkJpegHeader(const QByteArray& data, const QString& fileName);

/// Decodes a JPEG image held in memory to an RGB image. Throws fpu::PlatformError with
/// libjpeg's message when the data cannot be read, and platform::DetailedError
/// ("Cannot open file <fileName>" with the reason) for a picture beyond kMaxPictureSide
/// or one there is no memory for.
QImage decodeJpeg(const QByteArray& data, const QString& fileName);

/// Folders searched after the current directory, in order.
QStringList pictureFolders();
/// Replaces the folders searched after the current directory (tests, installs).
void setPictureFolders(const QStringList& folders);

/// A picture file that was found and whose header was read, to be decoded when it is
/// shown (decodeJpeg(data, fileName)).
struct PictureFile {
    QString fileName; ///< the bare name
    QByteArray data;  ///< the whole file
};

/// Finds the picture of that bare file name and checks its header (checkJpegHeader):
/// the errors of a missing file, of data that is no JPEG and of a picture too large come
/// here already, as loadPicture gives them.
PictureFile findPicture(const QString& fileName);

/// Loads and decodes the picture of that bare file name, as described above.
QImage loadPicture(const QString& fileName);

} // namespace platform
