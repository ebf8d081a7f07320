// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/dxfwriter.h"
#include "core/translate.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>

#include "files/dxfdrawing.h"
#include "files/fileerror.h"
#include "platform/modules.h"

namespace dxfwriter {

namespace {

/// The factor as a layer name takes it: digits, a point when it is not whole.
std::string factorDigits(double factor) {
    // A factor within 1e-9 of a whole number is written as that number, so 5000 gives "5000" and a
    // tiny rounding error does not change the layer's name.
    if (std::fabs(factor - std::round(factor)) < 1e-9)
        return std::to_string(std::llround(factor));
    // Four decimals, then a comma made a point and the end zeros dropped: 2.5 goes through
    // "2.5000" to "2.5", whichever separator the text came with.
    std::string t = plan::formatFixed(4, factor);
    for (char& c : t)
        if (c == ',')
            c = '.';
    while (!t.empty() && t.back() == '0')
        t.pop_back();
    return t;
}

} // namespace

std::string ellipseLayer(double factor) { return "ELIPSY_x" + factorDigits(factor); }
std::string vectorLayer(double factor) { return "ODCHYLKA_x" + factorDigits(factor); }

QByteArray bytes(const plan::Ground& ground, const Options& options) {
    if (ground.points.empty())
        throw files::FileError(QCoreApplication::translate(
            "dxfwriter", "Plán ešte nie je nakreslený – najprv vypočítaj úlohu."));
    // dxflib writes to a file by its name: a private one, read back whole.
    QTemporaryDir dir;
    // The folder is removed with dir when the function ends, by a throw as well, so the drawing
    // has to be read into memory before returning.
    if (!dir.isValid())
        throw files::FileError(
            QCoreApplication::translate("dxfwriter",
                                        "Dočasný priečinok pre výkres sa nedá vytvoriť: %1.")
                .arg(dir.errorString()));
    const QString path = dir.filePath(QStringLiteral("plan.dxf"));
    const platform::ModuleEntry part = platform::openModule(kModuleFile, kModuleEntry);
    if (!part.table)
        throw files::FileError(
            QCoreApplication::translate("dxfwriter",
                                        "Chýba súčasť programu, ktorá píše výkresy DXF: %1.")
                .arg(QString::fromLocal8Bit(part.error.c_str())));
    // The request keeps only a pointer into this array, so the array needs a name and must live
    // until write has returned.
    const QByteArray encodedPath = QFile::encodeName(path);
    DrawingRequest request;
    request.ground = &ground;
    request.options = &options;
    request.path = encodedPath.constData();
    request.ellipseLayer = ellipseLayer(options.ellipseFactor);
    // The caption uses the same digits as the layer's name, so the two cannot disagree about the
    // factor.
    request.ellipseCaption = i18n::translate("dxfwriter", "Stredné elipsy chýb zväčšené ") +
                             factorDigits(options.ellipseFactor) +
                             i18n::translate("dxfwriter", "×");
    request.vectorLayer = vectorLayer(options.vectorFactor);
    // The table comes untyped; the cast holds only as long as the part's entry function returns a
    // DrawingModule.
    if (!static_cast<const DrawingModule*>(part.table)->write(request))
        throw files::FileError(
            QCoreApplication::translate("dxfwriter", "Dočasný súbor výkresu sa nedá zapísať."));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw files::FileError(
            QCoreApplication::translate("dxfwriter", "Dočasný súbor výkresu sa nedá čítať: %1.")
                .arg(file.errorString()));
    const QByteArray data = file.readAll();
    // A drawing cut short (a full disk under the temporary folder) has no end mark.
    if (!data.trimmed().endsWith("EOF"))
        throw files::FileError(QCoreApplication::translate(
            "dxfwriter", "Dočasný súbor výkresu sa nepodarilo zapísať celý."));
    return data;
}

void save(const QString& path, const plan::Ground& ground, const Options& options) {
    // The bytes are complete before saving starts, so a drawing that fails throws without touching
    // the file at path.
    files::saveAtomically(path, bytes(ground, options));
}

} // namespace dxfwriter
