// SPDX-License-Identifier: GPL-3.0-or-later
// Without CUPS (Windows): the system's print spooler takes the job from Qt's print
// engine, which reports its failures itself; nothing more is asked (modules/printjob.h).
#include "modules/printjob.h"

namespace printjob {

QString refusal(const QPrinter&) { return QString(); }

} // namespace printjob
