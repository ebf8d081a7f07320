// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/stagedfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "platform/replacefile.h"

namespace files {

namespace {

// Writes a set of files through temporary siblings and swaps them in at the end. open() records a
// target path with its temporary file in files_, finish() flushes and closes one, add() does both
// for bytes at hand, and commit() renames them in order. An entry whose temporary is null is
// already in place, so the destructor passes over it.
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
    // A plain file of a name of its own beside the target, not a QTemporaryFile: that one
    // keeps its file open until it is destroyed, and Windows renames no open file.
    const QFileInfo info(path);
    for (int attempt = 0;; ++attempt) {
        auto file = std::make_unique<QFile>(info.absoluteDir().filePath(
            QStringLiteral(".%1.%2.tmp")
                .arg(info.fileName())
                .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'))));
        if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            // Refers to the QFile on the heap, so it stays valid when files_ grows and moves its
            // entries.
            QFile& opened = *file;
            files_.push_back({path, std::move(file)});
            return opened;
        }
        // A name already taken is tried again with a new random number, up to 101 attempts; a
        // failure with no such file there, as in a missing folder, ends at once.
        if (!file->exists() || attempt == 100)
            throw FileError(
                QCoreApplication::translate("stagedfiles", "Súbor „%1“ sa nedá zapísať: %2.")
                    .arg(nameOf(path), file->errorString()));
    }
}

void StagedFiles::finish(QFile& file) {
    QString path;
    for (const Staged& s : files_)
        if (s.temporary.get() == &file)
            path = s.path;
    // Flushed apart from close(), which would ignore a failed flush, so that a full disk is
    // noticed before the rename.
    const bool flushed = file.flush();
    if (!flushed || file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        throw FileError(
            QCoreApplication::translate("stagedfiles", "Súbor „%1“ sa nepodarilo zapísať celý: %2.")
                .arg(nameOf(path), reason));
    }
    file.close();
}

void StagedFiles::add(const QString& path, const QByteArray& data) {
    QFile& file = open(path);
    if (file.write(data) != data.size())
        throw FileError(
            QCoreApplication::translate("stagedfiles", "Súbor „%1“ sa nepodarilo zapísať celý: %2.")
                .arg(nameOf(path), file.errorString()));
    finish(file);
}

void StagedFiles::commit() {
    for (Staged& s : files_) {
        // A file from open() that the caller has not finished is checked and closed here, before
        // its rename.
        if (s.temporary->isOpen())
            finish(*s.temporary);
        const std::string error =
            platform::replaceFile(s.temporary->fileName().toStdString(), s.path.toStdString());
        if (!error.empty())
            throw FileError(
                QCoreApplication::translate("stagedfiles", "Súbor „%1“ sa nepodarilo uložiť: %2.")
                    .arg(nameOf(s.path), QString::fromLocal8Bit(error.c_str())));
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
