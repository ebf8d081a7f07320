// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/pdfdocument.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

namespace pdfdocument {

// Runs a caller's drawing function on a QPdfWriter that is already set up; the in-memory variant
// goes through the device variant, so both give the same document.
QPageLayout a4Layout() {
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(20, 15, 15, 15),
                       QPageLayout::Millimeter);
}

void write(QIODevice& device, const QString& title, const QPageLayout& layout, int resolution,
           const std::function<void(QPdfWriter&)>& draw) {
    QPdfWriter pdf(&device);
    pdf.setResolution(resolution);
    pdf.setPageLayout(layout);
    pdf.setTitle(title);
    pdf.setCreator(QStringLiteral("Súradnice"));
    // draw has to end its painter before it returns, because the writer is a local of this
    // function.
    draw(pdf);
}

QByteArray bytes(const QString& title, const QPageLayout& layout, int resolution,
                 const std::function<void(QPdfWriter&)>& draw) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    write(buffer, title, layout, resolution, draw);
    return buffer.data();
}

} // namespace pdfdocument
