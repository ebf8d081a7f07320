// SPDX-License-Identifier: GPL-3.0-or-later
// New files of a folder written aside first: into a hidden folder inside it, and moved
// into the folder only when every one of them is written. Work stopped halfway (the user
// cancelled it, or a file failed) leaves the folder as it was: the hidden folder goes
// with what is in it, and so do the folder and those above it that were made for the
// files, when they are still empty.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QTemporaryDir;

namespace files {

class StagedFolder {
public:
    /// Makes the folder when it is missing (with the folders above it), and the hidden
    /// folder in it. Throws
    /// FileError.
    explicit StagedFolder(const QString& directory);
    ~StagedFolder();
    StagedFolder(const StagedFolder&) = delete;
    StagedFolder& operator=(const StagedFolder&) = delete;

    /// Where the files are written first.
    QString path() const;

    /// Moves the written files of those names into the folder, each in place of a file
    /// of its name, then removes the folder's files named `obsolete`. Throws FileError.
    void commit(const QStringList& names, const QStringList& obsolete = {});

private:
    QString directory_;
    QStringList made_; ///< the folders made for the files, the deepest first
    bool committed_ = false;
    std::unique_ptr<QTemporaryDir> staging_;
};

} // namespace files
