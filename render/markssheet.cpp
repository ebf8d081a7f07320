// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/markssheet.h"

#include <QFileInfo>

namespace markssheet {

QByteArray pdf(const std::vector<classcheck::StudentReport>&, const marks::Points&,
               const Heading&) {
    throw files::FileError(QStringLiteral("Tabuľka známok sa zatiaľ nedá zapísať."));
}

QStringList fileNames(const QString& path) {
    QString stem = path;
    if (stem.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        stem.chop(4);
    return {stem + QStringLiteral(".pdf"), stem + QStringLiteral("-studenti.csv"),
            stem + QStringLiteral("-veliciny.csv")};
}

QStringList write(const QString&, const std::vector<classcheck::StudentReport>&,
                  const marks::Points&, const Heading&, QChar) {
    throw files::FileError(QStringLiteral("Známky sa zatiaľ nedajú zapísať."));
}

} // namespace markssheet
