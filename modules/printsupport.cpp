// SPDX-License-Identifier: GPL-3.0-or-later
// The printing part (libsuradnice-print.so): Qt's printers and print dialog, and whether
// the print service took a job (modules/printjob.h).
#include "modules/printsupport.h"

#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

#include "modules/printjob.h"

namespace {

QString jobRefusal(const QPagedPaintDevice& device) {
    const auto* printer = dynamic_cast<const QPrinter*>(&device);
    if (!printer)
        return QString();
    // Qt's print engine submits the job when the painter ends, to the queue named before
    // the instance ("queue/instance"); with an output file it writes the file instead.
    if (printer->outputFormat() != QPrinter::NativeFormat || !printer->outputFileName().isEmpty() ||
        printer->printerName().isEmpty())
        return QString();
    return printjob::refusal(*printer);
}

QPagedPaintDevice* defaultPrinter() {
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    return info.isNull() ? nullptr : new QPrinter(info, QPrinter::HighResolution);
}

QPagedPaintDevice* choosePrinter(QWidget* parent, const QString& title,
                                 const printing::PageSetup* page,
                                 const std::function<int(QDialog&)>* run) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (page) {
        printer->setPageSize(QPageSize(page->paper));
        printer->setPageOrientation(page->orientation);
    }
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowTitle(title);
    const int answer = run && *run ? (*run)(dialog) : dialog.exec();
    return answer == QDialog::Accepted ? printer.release() : nullptr;
}

void setFullPage(QPagedPaintDevice& device) {
    if (auto* printer = dynamic_cast<QPrinter*>(&device))
        printer->setFullPage(true);
}

const printing::PrintModule kModule{defaultPrinter, choosePrinter, setFullPage, jobRefusal};

} // namespace

SURADNICE_MODULE_ENTRY const void* suradnice_print_module() { return &kModule; }
