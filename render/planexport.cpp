// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/planexport.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QSvgGenerator>
#include <cmath>

#include "files/dxfwriter.h"
#include "files/fileerror.h"
#include "render/pdfdocument.h"
#include "render/planmap.h"
#include "render/planpainter.h"

namespace planexport {

namespace {

// Turns a laid-out sheet into PDF, SVG or PNG bytes, and saves a plan in one of four formats. For
// the painted formats save lays the plan out, has the format's function paint the sheet, and hands
// the finished bytes to the atomic writer. They share one order: the optional accuracy map first,
// then the drawing over it, both at the same number of painter units per millimetre. DXF takes
// just the scale and the magnifying factors from the layout and passes the plan's ground to the
// DXF writer.
constexpr double kMmPerInch = 25.4;
// The SVG's painter units in a millimetre of its viewBox: the fonts take whole units.
constexpr double kSvgUnitsPerMm = 100;

// Indexed by the value of Format, so the order has to follow the enum; the loop in formatFromName
// counts the same four entries.
const char* const kNames[] = {"pdf", "svg", "png", "dxf"};

// Being noreturn, it lets layoutOrRefuse end in its catch block without a return value.
[[noreturn]] void refuse(const std::exception& e) {
    throw files::FileError(QString::fromUtf8(e.what()) + QLatin1Char('.'));
}

sheet::Sheet layoutOrRefuse(const plan::Plan& plan, const sheet::Options& options) {
    try {
        return sheet::layout(plan, options);
    } catch (const sheet::Error& e) {
        refuse(e);
    }
}

} // namespace

QString formatName(Format format) { return QLatin1String(kNames[static_cast<int>(format)]); }

// Ignores case, so "PDF" gives Format::Pdf; on false, format keeps the value the caller gave it.
bool formatFromName(const QString& name, Format& format) {
    for (int i = 0; i < 4; ++i)
        if (name.compare(QLatin1String(kNames[i]), Qt::CaseInsensitive) == 0) {
            format = static_cast<Format>(i);
            return true;
        }
    return false;
}

QString extension(Format format) { return QLatin1Char('.') + formatName(format); }

QByteArray pdfBytes(const sheet::Sheet& sheet, const QString& title, const TaskState* map) {
    // The page is as large as the sheet and has no margins, so the sheet's point (0, 0) falls on
    // the page's corner. Portrait leaves width and height unswapped, for a wide sheet too.
    const QPageLayout layout(QPageSize(QSizeF(sheet.width, sheet.height), QPageSize::Millimeter),
                             QPageLayout::Portrait, QMarginsF());
    return pdfdocument::bytes(title, layout, kPdfResolution, [&](QPdfWriter& pdf) {
        QPainter page(&pdf);
        if (map)
            planmap::drawOnSheet(page, *map, sheet, kPdfResolution / kMmPerInch);
        planpaint::paint(page, sheet, kPdfResolution / kMmPerInch);
    });
}

QByteArray svgBytes(const sheet::Sheet& sheet, const QString& title, const TaskState* map) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setTitle(title);
    svg.setDescription(
        QCoreApplication::translate("planexport", "Súradnice: polohopisný plán v mierke %1")
            .arg(QString::fromStdString(sheet::scaleText(sheet.scale))));
    // A millimetre of the page is a unit of the viewBox, and the width and height say so:
    // at 254 dots per inch, ten dots make a millimetre.
    svg.setResolution(254);
    svg.setSize(QSize(qRound(sheet.width * 10), qRound(sheet.height * 10)));
    svg.setViewBox(QRectF(0, 0, sheet.width, sheet.height));
    QPainter page(&svg);
    // Painting happens in hundredths of a millimetre and is scaled back here: 2.5 mm writing
    // becomes a font of 250 whole units, where at one unit per millimetre it would have to be
    // rounded.
    page.scale(1 / kSvgUnitsPerMm, 1 / kSvgUnitsPerMm);
    if (map)
        planmap::drawOnSheet(page, *map, sheet, kSvgUnitsPerMm);
    planpaint::paint(page, sheet, kSvgUnitsPerMm);
    // QSvgGenerator puts the document together when its painter ends, so the buffer must not be
    // read before this.
    page.end();
    return buffer.data();
}

QImage sheetImage(const sheet::Sheet& sheet, int dpi, const TaskState* map) {
    // At 300 dpi this is about 11.81 dots per millimetre, and a sheet 210 mm wide becomes 2480
    // dots.
    const double unitsPerMm = dpi / kMmPerInch;
    QImage image(static_cast<int>(std::lround(sheet.width * unitsPerMm)),
                 static_cast<int>(std::lround(sheet.height * unitsPerMm)), QImage::Format_RGB32);
    // QImage tells of a failed allocation by being null and does not throw, so it is checked
    // before anything is painted.
    if (image.isNull())
        throw files::FileError(QCoreApplication::translate(
                                   "planexport", "Na obrázok %1 × %2 bodov nie je dosť pamäte.")
                                   .arg(std::lround(sheet.width * unitsPerMm))
                                   .arg(std::lround(sheet.height * unitsPerMm)));
    // Stored with the picture so that it prints at the sheet's true size: 300 dpi gives 11811 dots
    // per metre.
    const int dotsPerMetre = static_cast<int>(std::lround(unitsPerMm * 1000));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    // A new QImage has undefined contents until it is filled.
    image.fill(Qt::white);
    QPainter page(&image);
    if (map)
        planmap::drawOnSheet(page, *map, sheet, unitsPerMm);
    planpaint::paint(page, sheet, unitsPerMm);
    page.end();
    return image;
}

QByteArray pngBytes(const QImage& image) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw files::FileError(
            QCoreApplication::translate("planexport", "Obrázok sa nedá uložiť ako PNG."));
    return buffer.data();
}

// The bytes are complete before saveAtomically is entered, so a refused layout or a failed PNG
// leaves the path untouched.
void save(const QString& path, const plan::Plan& plan, const Options& options) {
    const QString title =
        QStringLiteral("Polohopisný plán – ") + QString::fromUtf8(plan.ground().taskName.c_str());
    switch (options.format) {
    case Format::Pdf:
        files::saveAtomically(
            path, pdfBytes(layoutOrRefuse(plan, options.sheet), title, options.accuracyMap));
        return;
    case Format::Svg:
        files::saveAtomically(
            path, svgBytes(layoutOrRefuse(plan, options.sheet), title, options.accuracyMap));
        return;
    case Format::Png:
        files::saveAtomically(path, pngBytes(sheetImage(layoutOrRefuse(plan, options.sheet),
                                                        options.dpi, options.accuracyMap)));
        return;
    case Format::Dxf:
        break;
    }
    // The drawing's text and marks at the sheet's scale; the ellipses magnified as the
    // sheet magnifies them.
    const sheet::Sheet layout = layoutOrRefuse(plan, options.sheet);
    dxfwriter::Options dxf;
    dxf.ellipseFactor = layout.ellipseFactor;
    dxf.vectorFactor = layout.vectorFactor;
    // Millimetres on paper turned into metres on the ground: at 1:500, 2.5 mm writing is 1.25 m
    // high and the 1 mm mark radius is 0.5 m.
    dxf.textHeight = 2.5 * layout.scale / 1000;
    dxf.markRadius = 1.0 * layout.scale / 1000;
    dxf.plainAxes = options.plainAxes;
    dxfwriter::save(path, plan.ground(), dxf);
}

void saveWindowPicture(const QString& path, const QImage& picture) {
    files::saveAtomically(path, pngBytes(picture));
}

} // namespace planexport
