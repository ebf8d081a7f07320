#include "platform/qt/printjob.h"

#include <QPrinter>

#include <cups/cups.h>

#include "platform/qt/messages.h"

namespace platform {

namespace {

// The queue's state message, which its administrator may have set with the rejection;
// empty when there is none or the server does not answer.
QString queueMessage(const QByteArray& queue) {
    char uri[HTTP_MAX_URI];
    httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                     "/printers/%s", queue.constData());
    ipp_t* request = ippNewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                 "printer-state-message");
    ipp_t* response = cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"); // frees the request
    QString message;
    if (response) {
        if (ipp_attribute_t* attribute =
                ippFindAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            message = QString::fromUtf8(ippGetString(attribute, 0, nullptr)).trimmed();
        ippDelete(response);
    }
    return message;
}

} // namespace

QString printJobRefusal(const QPrinter& printer) {
    // Qt's CUPS engine submits the job when the painter ends, to the queue named before
    // the instance ("queue/instance"); with an output file it writes the file instead.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty() ||
        printer.printerName().isEmpty())
        return QString();
    if (cupsLastError() <= IPP_STATUS_OK_CONFLICTING)
        return QString();
    QString reason = QString::fromUtf8(cupsLastErrorString()).trimmed();
    if (reason.isEmpty())
        reason = QString::fromUtf8(ippErrorString(cupsLastError()));
    const QString queueReason =
        queueMessage(printer.printerName().section(QLatin1Char('/'), 0, 0).toUtf8());
    if (!queueReason.isEmpty() && !reason.contains(queueReason))
        reason += QLatin1Char('\n') + queueReason;
    return reason;
}

bool confirmPrintJob(const QPrinter& printer) {
    const QString refusal = printJobRefusal(printer);
    if (refusal.isEmpty())
        return true;
    showError(QStringLiteral("Tlač sa nepodarilo spustiť"), refusal);
    return false;
}

} // namespace platform
