// SPDX-License-Identifier: GPL-3.0-or-later
// Files written together: each goes first into a file of a passing name in its folder
// (".NAME.1a2b3c4d.tmp"), and commit() renames them all into place, each over the file of
// its name. Until then
// nothing of the set is visible under its name; a set destroyed without commit() (an
// error, a cancel) removes its temporary files and leaves the folder as it was.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "files/fileerror.h"

namespace files {

class StagedFiles {
public:
    StagedFiles() = default;
    StagedFiles(const StagedFiles&) = delete;
    StagedFiles& operator=(const StagedFiles&) = delete;
    ~StagedFiles();

    /// The bytes of the file `path`. Throws FileError.
    void add(const QString& path, const QByteArray& data);
    /// A file to write `path` through, open for writing until finish(). Throws FileError.
    QFile& open(const QString& path);
    /// Closes the file open(path) gave, checking that it was written whole. Throws
    /// FileError.
    void finish(QFile& file);
    /// Renames every file into place, in the order added. Throws FileError, with the files
    /// not yet renamed removed.
    void commit();
    /// The paths, in the order added.
    QStringList paths() const;

private:
    struct Staged {
        QString path;
        std::unique_ptr<QFile> temporary;
    };
    std::vector<Staged> files_;
};

} // namespace files
