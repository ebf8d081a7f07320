// SPDX-License-Identifier: GPL-3.0-or-later
// Between the windows' printing (platform/qt/printing.h) and its part,
// libsuradnice-print.so, which holds everything that uses Qt's print support (the
// printers, the print dialog) and the question to CUPS whether a job was taken. It is
// opened with the first printout (platform/modules.h), so that Qt's print support is not
// loaded at every start. The windows paint on the QPagedPaintDevice it gives.
#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <functional>

#include "platform/modules.h"

class QDialog;
class QPagedPaintDevice;
class QWidget;

namespace printing {

inline constexpr char kModuleFile[] = SURADNICE_MODULE_FILE("suradnice-print");
inline constexpr char kModuleEntry[] = "suradnice_print_module";

/// The paper and its orientation set before the print dialog opens.
struct PageSetup {
    QPageSize::PageSizeId paper = QPageSize::A4;
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
};

/// The table the part's entry function returns. The devices it makes are QPrinters at
/// high resolution, owned by the caller.
struct PrintModule {
    /// The printer of the system's default queue; null when no printer is installed.
    QPagedPaintDevice* (*defaultPrinter)();
    /// A printer chosen in the print dialog titled `title` over `parent` (its paper set
    /// first when `page` is given), which `run` executes (exec when null); null when the
    /// dialog was cancelled.
    QPagedPaintDevice* (*choosePrinter)(QWidget* parent, const QString& title,
                                        const PageSetup* page,
                                        const std::function<int(QDialog&)>* run);
    /// A QPrinter prints on the whole paper from its corner (QPrinter::setFullPage);
    /// another device is left as it is.
    void (*setFullPage)(QPagedPaintDevice& device);
    /// Why the print service refused the job that the painter on `device` has just ended
    /// (asked right after QPainter::end(), in the same thread): CUPS' own message, then
    /// the queue's state message (the reason given to cupsreject -r) on a line of its own
    /// when the queue has one. Empty when the job was taken, and for a device that is no
    /// queue of the print service (a PDF file, for one).
    QString (*jobRefusal)(const QPagedPaintDevice& device);
};

} // namespace printing
