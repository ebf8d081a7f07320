// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's outputs as files: the sheet at a true scale (model/sheet.h) as a vector PDF
// (QPdfWriter), as SVG with its viewBox in millimetres (QSvgGenerator), and as a PNG at
// a chosen resolution; the window's own picture as a PNG; and the figure in real
// coordinates as DXF (files/dxfwriter.h). Every one is painted by the plan painter
// (render/planpainter.h) and written atomically: a failure leaves no half file and the
// old file whole, and ends in files::FileError with the reason in Slovak.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

#include "geodesy/taskstate.h"
#include "planmodel/plan.h"
#include "planmodel/sheet.h"

namespace planexport {

enum class Format { Pdf, Svg, Png, Dxf };

/// The format's name on the command line and in the settings ("pdf", "svg", "png",
/// "dxf"), and back; false for an unknown name.
QString formatName(Format format);
bool formatFromName(const QString& name, Format& format);
/// The file name extension of the format, with its dot.
QString extension(Format format);

/// The resolutions offered for the sheet as a picture, dots per inch.
constexpr int kResolutions[] = {150, 300, 600};

struct Options {
    Format format = Format::Pdf;
    sheet::Options sheet;
    int dpi = 300;          ///< the sheet as a PNG
    bool plainAxes = false; ///< DXF: CAD x = Y, y = X instead of x = −Y, y = −X
    /// The figure whose accuracy map lies under the sheet's drawing (PDF, SVG, PNG), or
    /// nullptr for none: the plan's map switch.
    const TaskState* accuracyMap = nullptr;
};

/// The resolution of the PDF's coordinates, dots per inch.
constexpr int kPdfResolution = 1200;

/// The sheet as a file or a picture; with `map`, the accuracy map of that figure under
/// the drawing.
QByteArray pdfBytes(const sheet::Sheet& sheet, const QString& title,
                    const TaskState* map = nullptr);
QByteArray svgBytes(const sheet::Sheet& sheet, const QString& title,
                    const TaskState* map = nullptr);
/// The sheet painted on white at that resolution.
QImage sheetImage(const sheet::Sheet& sheet, int dpi, const TaskState* map = nullptr);
/// The PNG file's bytes of an image.
QByteArray pngBytes(const QImage& image);

/// Lays out the sheet of the plan's last refresh (PDF, SVG and PNG) or takes its figure
/// (DXF), and writes the file. Throws files::FileError: the layout's refusal or the
/// file's failure.
void save(const QString& path, const plan::Plan& plan, const Options& options);

/// Writes the window's picture as a PNG, pixel for pixel.
void saveWindowPicture(const QString& path, const QImage& picture);

} // namespace planexport
