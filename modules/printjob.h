// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the print service took the job that a painter on a printer has just ended: the
// printing part's question after each printout (modules/printsupport.h, jobRefusal).
// Where the print service is CUPS (Linux), CUPS is asked (printjob_cups.cpp); elsewhere
// the print dialog's own outcome is all there is to tell (printjob_none.cpp). The build
// chooses the file.
#pragma once

#include <QString>

class QPrinter;

namespace printjob {

/// Why the print service refused the job just submitted to `printer`'s queue (asked
/// right after QPainter::end(), in the same thread): its own message, then the queue's
/// state message on a line of its own when the queue has one. Empty when the job was
/// taken, or when there is no print service to ask.
QString refusal(const QPrinter& printer);

} // namespace printjob
