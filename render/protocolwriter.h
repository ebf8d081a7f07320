// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation protocol as files: plain UTF-8 text, an HTML page, and an A4 PDF with
// page numbers, each written atomically (a failure leaves no half file and the old file
// whole) and ending in files::FileError with the reason.
#pragma once

#include <QString>
#include <memory>

#include "teaching/protocol.h"

class QTextDocument;

namespace protocolwriter {

enum class Format { Text, Html, Pdf };

/// The format a file name's extension asks for (.txt, .html/.htm, .pdf); text otherwise.
Format formatOf(const QString& path);

/// The protocol laid out for the screen, a printer or a PDF (A4, page numbers added when
/// it is printed).
std::unique_ptr<QTextDocument> textDocument(const protocol::Document& document);

/// The protocol in that format, as the file's bytes.
QByteArray bytes(const protocol::Document& document, Format format);

void save(const QString& path, const protocol::Document& document, Format format);

} // namespace protocolwriter
