// SPDX-License-Identifier: GPL-3.0-or-later
// The error of every file the program reads or writes: a Slovak description of what went
// wrong, ready for a message box or a line on standard error.
#pragma once

#include <QString>
#include <stdexcept>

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

} // namespace files
