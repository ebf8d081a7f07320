// SPDX-License-Identifier: GPL-3.0-or-later
// What the plan export tests share: measuring a sheet on paper. A PDF is rasterised
// with pdftoppm at a known resolution; on the picture, a point's mark is a white disc
// with a black dot at its centre, so the dark pixels near a point are its dot.
#pragma once

#include <QImage>
#include <QPointF>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <cmath>

#include "planmodel/sheet.h"

namespace exporttest {

constexpr double kMmPerInch = 25.4;

/// Runs a program; its standard output, or a null array when it fails.
inline QByteArray output(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QByteArray();
    return p.readAllStandardOutput();
}

/// The first page of a PDF at that resolution (pdftoppm, poppler-utils).
inline QImage rasterise(const QString& pdf, int dpi, const QString& prefix) {
    QProcess p;
    p.start(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi),
                                         QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                         QStringLiteral("-f"), QStringLiteral("1"), pdf, prefix});
    if (!p.waitForFinished(120000) || p.exitCode() != 0)
        return QImage();
    return QImage(prefix + QStringLiteral(".png"));
}

/// The text of a PDF, laid out as on the page (pdftotext).
inline QString pdfText(const QString& pdf) {
    return QString::fromUtf8(
        output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}));
}

inline bool dark(QRgb c) { return qGray(c) < 128; }

/// The centre of the dark pixels within `radius` mm of the seed (mm on the page), in mm;
/// NaN when there are none.
inline QPointF darkCentre(const QImage& page, QPointF seedMm, double pxPerMm, double radius) {
    const QPointF seed = seedMm * pxPerMm;
    const int r = static_cast<int>(std::ceil(radius * pxPerMm));
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = static_cast<int>(seed.y()) - r; y <= static_cast<int>(seed.y()) + r; ++y)
        for (int x = static_cast<int>(seed.x()) - r; x <= static_cast<int>(seed.x()) + r; ++x) {
            if (!page.rect().contains(x, y))
                continue;
            if (std::hypot(x + 0.5 - seed.x(), y + 0.5 - seed.y()) > radius * pxPerMm)
                continue;
            if (dark(page.pixel(x, y))) {
                sx += x + 0.5;
                sy += y + 0.5;
                ++n;
            }
        }
    if (n == 0)
        return QPointF(std::nan(""), std::nan(""));
    return QPointF(sx / n, sy / n) / pxPerMm;
}

/// The dark run along the row through the middle of the scale bar, mm: from the first
/// dark pixel to the last, within 3 mm of the bar's ends as laid out.
inline double barLengthOnPaper(const QImage& page, const sheet::Sheet& s, double pxPerMm) {
    const int row = static_cast<int>((s.barStart.y + 0.75) * pxPerMm);
    const int from = static_cast<int>((s.barStart.x - 3) * pxPerMm);
    const int to = static_cast<int>((s.barStart.x + s.barLength + 3) * pxPerMm);
    int first = -1, last = -1;
    for (int x = from; x <= to; ++x)
        if (page.rect().contains(x, row) && dark(page.pixel(x, row))) {
            if (first < 0)
                first = x;
            last = x;
        }
    return first < 0 ? 0 : (last - first + 1) / pxPerMm;
}

} // namespace exporttest
