// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/printing.h"

#include <QCoreApplication>

#include "platform/modules.h"
#include "platform/qt/messages.h"

namespace printing {

namespace {

// Passes printing work to the table of functions of a module opened on first use. Each function
// here that needs the module fetches the table through part(), which throws Unavailable with the
// loader's reason when there is none. A failed opening is remembered by openModule(), so later
// calls throw the same again; showUnavailable() turns that exception into a box without needing
// the module.
const PrintModule& part() {
    const platform::ModuleEntry entry = platform::openModule(kModuleFile, kModuleEntry);
    if (!entry.table)
        throw Unavailable(entry.error);
    return *static_cast<const PrintModule*>(entry.table);
}

} // namespace

std::unique_ptr<QPagedPaintDevice> defaultPrinter() {
    return std::unique_ptr<QPagedPaintDevice>(part().defaultPrinter());
}

std::unique_ptr<QPagedPaintDevice> choosePrinter(QWidget* parent, const QString& title,
                                                 const PageSetup* page,
                                                 const std::function<int(QDialog&)>& run) {
    // The module returns a plain pointer, owned from here on by the caller; a null one becomes an
    // empty result.
    return std::unique_ptr<QPagedPaintDevice>(part().choosePrinter(parent, title, page, &run));
}

void setFullPage(QPagedPaintDevice& device) { part().setFullPage(device); }

bool confirmJob(const QPagedPaintDevice& device) {
    // An empty text means the job was not refused.
    const QString refusal = part().jobRefusal(device);
    if (refusal.isEmpty())
        return true;
    // No full stop here, since showError() adds it; showErrorBox() below shows its text unchanged,
    // so that one has its own.
    platform::showError(QCoreApplication::translate("platform", "Tlač sa nepodarilo spustiť"),
                        refusal);
    return false;
}

void showUnavailable(const Unavailable& e, QWidget* parent) {
    platform::showErrorBox(
        QCoreApplication::translate("platform", "Tlač sa nepodarilo spustiť."),
        QCoreApplication::translate("platform", "Chýba súčasť programu, ktorá tlačí: %1.")
            .arg(QString::fromLocal8Bit(e.what())),
        parent);
}

} // namespace printing
