// SPDX-License-Identifier: GPL-3.0-or-later
// The error of every file the program reads or writes: a Slovak description of what went
// wrong, ready for a message box or a line on standard error.
#pragma once

#include <QString>
#include <stdexcept>

class QFile;

namespace files {

class FileError : public std::runtime_error {
public:
    explicit FileError(const QString& problem)
        : std::runtime_error(problem.toStdString()), problem_(problem) {}
    const QString& problem() const { return problem_; }

private:
    QString problem_;
};

/// Writes the bytes into the file atomically (QSaveFile): either the whole new file is
/// in place, or the old one is left as it was. Throws FileError with the reason.
void saveAtomically(const QString& path, const QByteArray& data);

/// Opens a regular file for reading into `file`. Anything else is refused before it can
/// block the program: a named pipe would wait in open() for a writer, a device never
/// ends; a folder or a device, a pipe or a socket is a FileError that says which it is,
/// as is a file that cannot be opened (with the reason). A name that begins with ':' is
/// one stored in the program (Qt's resources).
void openForReading(QFile& file, const QString& path);

} // namespace files
