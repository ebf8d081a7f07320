// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fileerror.h"

#include <QFileInfo>
#include <QSaveFile>

namespace files {

void saveAtomically(const QString& path, const QByteArray& data) {
    const QString name = QFileInfo(path).fileName();
    QSaveFile file(path);
    // Unbuffered: a write the disk cannot take fails here. Through the buffer, a small
    // file cut short by a full disk was committed as if whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError(
            QStringLiteral("Súbor „%1“ sa nedá zapísať: %2.").arg(name, file.errorString()));
    if (file.write(data) != data.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileError(
            QStringLiteral("Súbor „%1“ sa nepodarilo zapísať celý: %2.").arg(name, reason));
    }
    if (!file.commit())
        throw FileError(
            QStringLiteral("Súbor „%1“ sa nepodarilo uložiť: %2.").arg(name, file.errorString()));
}

} // namespace files
