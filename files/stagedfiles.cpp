// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/stagedfiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <system_error>

namespace files {

namespace {

std::filesystem::path native(const QString& path) {
    return std::filesystem::path(QDir::toNativeSeparators(path).toStdU16String());
}

QString nameOf(const QString& path) { return QFileInfo(path).fileName(); }

} // namespace

StagedFiles::~StagedFiles() {
    for (Staged& s : files_)
        if (s.temporary) {
            s.temporary->close();
            s.temporary->remove();
        }
}

QFile& StagedFiles::open(const QString& path) {
    const QFileInfo info(path);
    auto file = std::make_unique<QTemporaryFile>(
        info.absoluteDir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    file->setAutoRemove(false);
    if (!file->open())
        throw FileError(QStringLiteral("Súbor „%1“ sa nedá zapísať: %2.")
                            .arg(nameOf(path), file->errorString()));
    QFile& opened = *file;
    files_.push_back({path, std::move(file)});
    return opened;
}

void StagedFiles::finish(QFile& file) {
    QString path;
    for (const Staged& s : files_)
        if (s.temporary.get() == &file)
            path = s.path;
    const bool flushed = file.flush();
    if (!flushed || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        throw FileError(
            QStringLiteral("Súbor „%1“ sa nepodarilo zapísať celý: %2.").arg(nameOf(path), reason));
    }
    file.close();
    // A temporary file is the owner's alone; the class's files are read by others too,
    // as a file saved by the program is.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                        QFileDevice::WriteUser | QFileDevice::ReadGroup | QFileDevice::ReadOther);
}

void StagedFiles::add(const QString& path, const QByteArray& data) {
    QFile& file = open(path);
    if (file.write(data) != data.size())
        throw FileError(QStringLiteral("Súbor „%1“ sa nepodarilo zapísať celý: %2.")
                            .arg(nameOf(path), file.errorString()));
    finish(file);
}

void StagedFiles::commit() {
    for (Staged& s : files_) {
        if (s.temporary->isOpen())
            finish(*s.temporary);
        std::error_code error;
        std::filesystem::rename(native(s.temporary->fileName()), native(s.path), error);
        if (error)
            throw FileError(QStringLiteral("Súbor „%1“ sa nepodarilo uložiť: %2.")
                                .arg(nameOf(s.path), QString::fromStdString(error.message())));
        s.temporary.reset();
    }
    files_.clear();
}

QStringList StagedFiles::paths() const {
    QStringList out;
    for (const Staged& s : files_)
        out << s.path;
    return out;
}

} // namespace files
