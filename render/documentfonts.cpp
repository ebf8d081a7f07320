// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/documentfonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace documentfonts {

namespace {

struct Families {
    QString sans = QStringLiteral("sans-serif");
    QString mono = QStringLiteral("monospace");
};

/// The family a font file registers, or an empty text when Qt refuses it.
QString familyOf(const QString& path) {
    const int id = QFontDatabase::addApplicationFont(path);
    const QStringList families =
        id < 0 ? QStringList() : QFontDatabase::applicationFontFamilies(id);
    return families.isEmpty() ? QString() : families.first();
}

Families load() {
    Families f;
    // The bold face joins the regular one's family; a family without it keeps the
    // system's fonts for both, so that bold stays a real bold face.
    const QString sans = familyOf(QStringLiteral(":/fonts/suradnice-sans.ttf"));
    const QString bold = familyOf(QStringLiteral(":/fonts/suradnice-sans-bold.ttf"));
    const QString mono = familyOf(QStringLiteral(":/fonts/suradnice-sans-mono.ttf"));
    if (!sans.isEmpty() && sans == bold)
        f.sans = sans;
    if (!mono.isEmpty())
        f.mono = mono;
    return f;
}

const Families& families() {
    static const Families f = load();
    return f;
}

} // namespace

QString sans() { return families().sans; }

QString mono() { return families().mono; }

} // namespace documentfonts
