// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the print service (CUPS) took a print job.
//
// Qt hands the finished printout to CUPS when the painter on the printer ends, and says
// nothing when CUPS refuses it: a queue that rejects jobs (cupsreject) or a print server
// that has gone leaves the user waiting for a page that never comes. CUPS keeps the
// answer to the last request of each thread, which here is the job's submission, so the
// thread that painted can ask right after the painter has ended.
#pragma once

#include <QString>

class QPrinter;

namespace platform {

/// Why the print service refused the job that the painter on `printer` has just ended
/// (call right after QPainter::end(), in the same thread): CUPS' own message, then the
/// queue's state message (the reason given to cupsreject -r) on a line of its own when
/// the queue has one. Empty when the job was taken, and for a printer that is no queue
/// of the print service (a PDF file, for one).
QString printJobRefusal(const QPrinter& printer);

/// After the painter on `printer` has ended: when the job was refused, shows the error
/// box "Tlač sa nepodarilo spustiť." with the reason as its informative text and
/// returns false.
bool confirmPrintJob(const QPrinter& printer);

} // namespace platform
