// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures: JPEG files decoded with libjpeg, found by bare file name.
//
// A picture named by its bare name ("Rajon.jpg") is looked for in the current
// directory first, then in the program's own picture folders: "pictures" beside the
// executable (the build tree) and the installed data folder. When none has it the
// error is "Cannot open file Rajon.jpg". A file that libjpeg cannot read completely
// (a corrupt or truncated one: its warnings count as failure) raises libjpeg's own
// message.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace platform {

/// Decodes a JPEG image held in memory to an RGB image; throws fpu::PlatformError
/// with libjpeg's message when it cannot.
QImage decodeJpeg(const QByteArray& data);

/// Folders searched after the current directory, in order.
QStringList pictureFolders();
/// Replaces the folders searched after the current directory (tests, installs).
void setPictureFolders(const QStringList& folders);

/// Loads and decodes the picture of that bare file name, as described above.
QImage loadPicture(const QString& fileName);

} // namespace platform
