// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fileerror.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace files {

namespace {

/// What a file that is not a regular one is, in words.
QString kindOf(mode_t mode) {
    if (S_ISDIR(mode))
        return QStringLiteral("je to priečinok, nie súbor");
    if (S_ISFIFO(mode))
        return QStringLiteral("je to pomenovaná rúra, nie obyčajný súbor");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("je to zariadenie, nie obyčajný súbor");
    if (S_ISSOCK(mode))
        return QStringLiteral("je to soket, nie obyčajný súbor");
    return QStringLiteral("nie je to obyčajný súbor");
}

} // namespace

void openForReading(QFile& file, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const auto refuse = [&name](const QString& reason) {
        throw FileError(QStringLiteral("Súbor „%1“ sa nedá čítať: %2.").arg(name, reason));
    };
    if (path.startsWith(QLatin1Char(':'))) { // stored in the program, as QFile reads it
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            refuse(file.errorString());
        return;
    }
    // Without waiting: a named pipe opens at once this way, and is then refused by what
    // the opened file is (not by a look at the name before, which a swap could outrun).
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        refuse(qt_error_string(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        const QString reason = qt_error_string(errno);
        ::close(fd);
        refuse(reason);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        refuse(kindOf(status.st_mode));
    }
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1 ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        const QString reason = file.errorString();
        ::close(fd);
        refuse(reason);
    }
}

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
