// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/stagedfolder.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <filesystem>
#include <system_error>

#include "files/fileerror.h"

namespace files {

namespace {

/// Removes the folders, in order, as long as each is empty.
void removeEmpty(const QStringList& folders) {
    // The order must be deepest first: a folder can go only after the one inside it, and one that
    // stays keeps those above it too.
    for (const QString& folder : folders)
        if (!QDir().rmdir(folder))
            return;
}

} // namespace

// Climbs from the folder to the nearest one that exists and notes the missing ones before mkpath()
// makes them, since afterwards nothing tells new from old. With only /a there, /a/b/c gives made_
// = /a/b/c, /a/b.
StagedFolder::StagedFolder(const QString& directory) : directory_(directory) {
    for (QString missing = QDir(directory).absolutePath(); !QFileInfo::exists(missing);) {
        made_ << missing;
        const QString above = QFileInfo(missing).absolutePath();
        // A root is its own parent, so a missing drive would keep the loop going forever.
        if (above == missing)
            break;
        missing = above;
    }
    if (!made_.isEmpty() && !QDir().mkpath(directory)) {
        removeEmpty(made_);
        throw FileError(QStringLiteral("Priečinok „%1“ sa nedá vytvoriť.").arg(directory));
    }
    // Inside the target folder, so that commit() moves files by a rename within one file system.
    staging_ = std::make_unique<QTemporaryDir>(
        QDir(directory).filePath(QStringLiteral(".suradnice-XXXXXX")));
    if (!staging_->isValid()) {
        const QString why = staging_->errorString();
        staging_.reset();
        // The destructor does not run when the constructor throws, so the new folders are taken
        // back here.
        removeEmpty(made_);
        throw FileError(
            QStringLiteral("Do priečinka „%1“ sa nedá zapisovať: %2.").arg(directory, why));
    }
}

StagedFolder::~StagedFolder() {
    // Must go before removeEmpty(), as rmdir() refuses a folder that still holds the hidden one.
    staging_.reset(); // the hidden folder with what is left in it
    if (!committed_)
        removeEmpty(made_);
}

QString StagedFolder::path() const { return staging_->path(); }

void StagedFolder::commit(const QStringList& names, const QStringList& obsolete) {
    const QDir from(staging_->path());
    QDir to(directory_);
    committed_ = true;
    for (const QString& name : names) {
        // std::filesystem::rename puts the file in place of one of its name, on Windows
        // too, where QFile::rename would refuse.
        std::error_code error;
        std::filesystem::rename(QFileInfo(from.filePath(name)).filesystemFilePath(),
                                QFileInfo(to.filePath(name)).filesystemFilePath(), error);
        if (error)
            throw FileError(QStringLiteral("Súbor „%1“ sa nedá presunúť do priečinka „%2“: %3.")
                                .arg(name, directory_, QString::fromStdString(error.message())));
    }
    // Reached only after every move succeeded, so a failed move leaves the obsolete files in
    // place; names that are not there are passed over.
    for (const QString& name : obsolete)
        if (to.exists(name) && !to.remove(name))
            throw FileError(QStringLiteral("Súbor „%1“ sa nedá odstrániť.").arg(to.filePath(name)));
}

} // namespace files
