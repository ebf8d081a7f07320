// SPDX-License-Identifier: GPL-3.0-or-later
// The PDF files the program writes (the protocol, the plan's sheet, the class's
// assignment and key sheets): one writer set-up, titled and created by "Súradnice".
#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <functional>

class QIODevice;
class QPdfWriter;

namespace pdfdocument {

/// The pages of text documents: A4 upright, 20 mm margin on the left and 15 mm on the
/// other sides.
QPageLayout a4Layout();

/// A PDF's bytes: `draw` puts the pages on a writer of that layout and resolution (dots
/// per inch) whose document has the title.
QByteArray bytes(const QString& title, const QPageLayout& layout, int resolution,
                 const std::function<void(QPdfWriter&)>& draw);

/// The same PDF written into a device as it is drawn, for a document too long to be held.
void write(QIODevice& device, const QString& title, const QPageLayout& layout, int resolution,
           const std::function<void(QPdfWriter&)>& draw);

/// The resolution of the text documents' pages.
inline constexpr int kTextResolution = 300;

} // namespace pdfdocument
