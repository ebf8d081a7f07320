// SPDX-License-Identifier: GPL-3.0-or-later
// An icon made of picture files of given sizes, each read only when a pixmap of about its
// size is first asked for. (QIcon::addFile reads every file at once, to check its size.)
#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

namespace platform {

struct IconFile {
    QSize size;         ///< the size of the picture in the file
    QString path;       ///< a file or resource path (":/suradnice.png")
    bool listed = true; ///< among the icon's availableSizes()
};

/// The icon of those files, smallest first or in any order. A pixmap asked for is made
/// from the smallest file at least as large (the largest when none is), scaled down to
/// fit; a file that cannot be read gives a null pixmap. availableSizes() names the listed
/// files only: Qt's X11 window hands a pixmap of every available size to the window
/// manager as soon as the window is made, so a file left out of the list is read only
/// when a pixmap that large is asked for.
QIcon lazyIcon(const QList<IconFile>& files);

} // namespace platform
