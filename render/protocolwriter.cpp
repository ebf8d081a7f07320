// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/protocolwriter.h"

#include <QFileInfo>
#include <QPdfWriter>
#include <QTextDocument>

#include "files/fileerror.h"
#include "render/pdfdocument.h"
#include "render/protocolpages.h"

namespace protocolwriter {

// Only the part after the last dot counts, in any letter case: "plan.v2.PDF" gives Pdf, while
// "plan.pdf.bak" or a name with no dot gives Text.
Format formatOf(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("pdf"))
        return Format::Pdf;
    if (suffix == QLatin1String("html") || suffix == QLatin1String("htm"))
        return Format::Html;
    return Format::Text;
}

// Parses the same HTML that bytes() returns for Format::Html; the caller owns the result. The PDF
// of bytes() does not pass through this document.
std::unique_ptr<QTextDocument> textDocument(const protocol::Document& document) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setHtml(QString::fromStdString(protocol::toHtml(document)));
    return doc;
}

QByteArray bytes(const protocol::Document& document, Format format) {
    switch (format) {
    case Format::Text:
        return QByteArray::fromStdString(protocol::toText(document));
    case Format::Html:
        return QByteArray::fromStdString(protocol::toHtml(document));
    // Pdf leaves the switch for the page layout below; the two text formats have already returned.
    case Format::Pdf:
        break;
    }
    // Laid out by the program on the writer's pages, numbered at their feet.
    return pdfdocument::bytes(QString::fromStdString(document.title), pdfdocument::a4Layout(),
                              pdfdocument::kTextResolution,
                              [&](QPdfWriter& pdf) { protocolpages::print(pdf, document); });
}

// The bytes are complete before saveAtomically() is called, so an exception while they are made
// leaves the path untouched.
void save(const QString& path, const protocol::Document& document, Format format) {
    files::saveAtomically(path, bytes(document, format));
}

} // namespace protocolwriter
