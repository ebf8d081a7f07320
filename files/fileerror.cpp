// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/fileerror.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/readablefile.h"

namespace files {

namespace {

/// What a file that is not a regular one is, in words.
QString kindOf(platform::FileKind kind) {
    switch (kind) {
    case platform::FileKind::Folder:
        return QCoreApplication::translate("fileerror", "je to priečinok, nie súbor");
    case platform::FileKind::Pipe:
        return QCoreApplication::translate("fileerror",
                                           "je to pomenovaná rúra, nie obyčajný súbor");
    case platform::FileKind::Device:
        return QCoreApplication::translate("fileerror", "je to zariadenie, nie obyčajný súbor");
    case platform::FileKind::Socket:
        return QCoreApplication::translate("fileerror", "je to soket, nie obyčajný súbor");
    // Regular and Other have no words of their own and share the general answer after the switch.
    // With no default label, a compiler that checks enum switches can point out a kind left out
    // here.
    case platform::FileKind::Regular:
    case platform::FileKind::Other:
        break;
    }
    return QCoreApplication::translate("fileerror", "nie je to obyčajný súbor");
}

} // namespace

// Either returns with `file` open or throws: each failure goes through refuse(), which joins the
// file's bare name, without its folders, and the reason into one sentence.
void openForReading(QFile& file, const QString& path) {
    const QString name = QFileInfo(path).fileName();
    const auto refuse = [&name](const QString& reason) {
        throw FileError(QCoreApplication::translate("fileerror", "Súbor „%1“ sa nedá čítať: %2.")
                            .arg(name, reason));
    };
    // A resource path means nothing to the operating system, so it has to branch off before
    // platform::openReadable.
    if (path.startsWith(QLatin1Char(':'))) { // stored in the program, as QFile reads it
        file.setFileName(path);
        if (!file.open(QIODevice::ReadOnly))
            refuse(file.errorString());
        return;
    }
    const platform::ReadableFile opened = platform::openReadable(path.toStdString());
    // No descriptor and an error number of 0 means that no system call gave a reason; the kind of
    // the file is then the reason told.
    if (opened.fd < 0)
        refuse(opened.error != 0 ? qt_error_string(opened.error) : kindOf(opened.kind));
    // With AutoCloseHandle the descriptor belongs to `file` once this succeeds, and closing `file`
    // closes it. Until then it is still this function's to close.
    if (!file.open(opened.fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // The order matters: refuse() throws, so the descriptor has to be closed before it, or it
        // would stay open.
        const QString reason = file.errorString();
        platform::closeReadable(opened.fd);
        refuse(reason);
    }
}

void saveAtomically(const QString& path, const QByteArray& data) {
    const QString name = QFileInfo(path).fileName();
    // QSaveFile writes to a temporary file and puts it in place of `path` only in commit(), so a
    // throw before that leaves the old file alone.
    QSaveFile file(path);
    // Unbuffered: a write the disk cannot take fails here. Through the buffer, a small
    // file cut short by a full disk was committed as if whole.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw FileError(QCoreApplication::translate("fileerror", "Súbor „%1“ sa nedá zapísať: %2.")
                            .arg(name, file.errorString()));
    // A failed write gives -1 and a cut one a smaller count; the comparison catches both.
    if (file.write(data) != data.size()) {
        // cancelWriting() sets an error text of its own, so the reason of the failed write is
        // taken first.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw FileError(
            QCoreApplication::translate("fileerror", "Súbor „%1“ sa nepodarilo zapísať celý: %2.")
                .arg(name, reason));
    }
    if (!file.commit())
        throw FileError(
            QCoreApplication::translate("fileerror", "Súbor „%1“ sa nepodarilo uložiť: %2.")
                .arg(name, file.errorString()));
}

} // namespace files
