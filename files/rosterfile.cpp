// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/rosterfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace rosterfile {

// Reads a roster from disk within a size limit, has roster::parse make the students, and turns its
// error into a FileError that carries the file's name.
std::vector<roster::Student> load(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    QFile file;
    files::openForReading(file, path);
    // Asks for one byte past the limit: 1048576 bytes pass, while 1048577 show that the file is
    // longer.
    const QByteArray bytes = file.read(kMaxSize + 1);
    if (bytes.size() > kMaxSize)
        throw files::FileError(
            QCoreApplication::translate("rosterfile", "Zoznam študentov „%1“ je väčší ako %2 MiB.")
                .arg(name)
                .arg(kMaxSize / (1024 * 1024)));
    // A failed read also gives a short or empty array, which would otherwise be parsed as the
    // whole roster.
    if (file.error() != QFileDevice::NoError)
        throw files::FileError(
            QCoreApplication::translate("rosterfile", "Súbor „%1“ sa nedá čítať: %2.")
                .arg(name, file.errorString()));
    try {
        return roster::parse(
            std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    } catch (const roster::RosterError& e) {
        throw files::FileError(
            QCoreApplication::translate("rosterfile", "Zoznam študentov „%1“: %2")
                .arg(name, QString::fromStdString(e.what())));
    }
}

} // namespace rosterfile
