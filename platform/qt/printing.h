// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' printing: printers, the print dialog and the check that the print service
// took the job, from the program's printing part (modules/printsupport.h), which is
// opened with the first printout. The windows paint on the QPagedPaintDevice given here
// (a QPrinter) and never name Qt's print support themselves.
#pragma once

#include <QPagedPaintDevice>
#include <QString>
#include <functional>
#include <memory>
#include <stdexcept>

#include "modules/printsupport.h"

class QDialog;
class QWidget;

namespace printing {

/// The printing part cannot be opened (a broken installation): the loader's reason.
class Unavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The printer of the system's default queue at high resolution; null when no printer is
/// installed. Throws Unavailable.
std::unique_ptr<QPagedPaintDevice> defaultPrinter();

/// A printer at high resolution chosen in the print dialog titled `title` over `parent`,
/// its paper set to `page` first when given; `run` executes the dialog (exec when
/// empty). Null when the dialog was cancelled. Throws Unavailable.
std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, const QString& title,
                                                 const PageSetup* page = nullptr,
                                                 const std::function<int(QDialog&)>& run = {});

/// Lets a printer print on the whole paper from its corner; other devices stay as they
/// are. Throws Unavailable.
void setFullPage(QPagedPaintDevice& device);

/// After the painter on `device` has ended: when the print service refused the job,
/// shows the error box "Tlač sa nepodarilo spustiť." with CUPS' reason and the queue's
/// as its informative text and returns false. Throws Unavailable.
bool confirmJob(const QPagedPaintDevice& device);

/// The error box for a printout that cannot start because of `e`.
void showUnavailable(const Unavailable& e, QWidget* parent = nullptr);

} // namespace printing
