// SPDX-License-Identifier: GPL-3.0-or-later
// Whether CUPS took the print job (modules/printjob.h).
//
// Qt hands the finished printout to CUPS when the painter on the printer ends, and says
// nothing when CUPS refuses it: a queue that rejects jobs (cupsreject) or a print server
// that has gone leaves the user waiting for a page that never comes. CUPS keeps the
// answer to the last request of each thread, which here is the job's submission, so the
// thread that painted can ask right after the painter has ended.
#include "modules/printjob.h"

#include <QPrinter>

#include <cups/cups.h>
#include <dlfcn.h>

namespace {

// The CUPS library is opened when a job is checked, not linked: linked, it and the
// libraries it needs (GnuTLS, Kerberos, Avahi: a fifth of the program's libraries) are
// loaded and relocated at every start, for a question asked only after printing. Qt's
// CUPS print engine has loaded it by then, and dlopen gives that same library, whose
// answers to the thread's last request are the ones asked for.
struct Cups {
    decltype(&cupsLastError) lastError = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
    decltype(&ippErrorString) errorString = nullptr;
    decltype(&httpAssembleURI) assembleUri = nullptr;
    decltype(&ippNewRequest) newRequest = nullptr;
    decltype(&ippAddString) addString = nullptr;
    decltype(&cupsDoRequest) doRequest = nullptr;
    decltype(&ippFindAttribute) findAttribute = nullptr;
    decltype(&ippGetString) getString = nullptr;
    decltype(&ippDelete) deleteIpp = nullptr;

    bool ok() const {
        return lastError && lastErrorString && errorString && assembleUri && newRequest &&
               addString && doRequest && findAttribute && getString && deleteIpp;
    }
};

template <class F> void resolve(void* library, const char* name, F* function) {
    // POSIX guarantees that a function's address from dlsym converts to its pointer type.
    *function = reinterpret_cast<F>(dlsym(library, name));
}

/// The CUPS library's functions, or nullptr when it is not installed.
const Cups* cups() {
    static const Cups* loaded = []() -> const Cups* {
        void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
        if (!library)
            return nullptr;
        static Cups c;
        resolve(library, "cupsLastError", &c.lastError);
        resolve(library, "cupsLastErrorString", &c.lastErrorString);
        resolve(library, "ippErrorString", &c.errorString);
        resolve(library, "httpAssembleURI", &c.assembleUri);
        resolve(library, "ippNewRequest", &c.newRequest);
        resolve(library, "ippAddString", &c.addString);
        resolve(library, "cupsDoRequest", &c.doRequest);
        resolve(library, "ippFindAttribute", &c.findAttribute);
        resolve(library, "ippGetString", &c.getString);
        resolve(library, "ippDelete", &c.deleteIpp);
        return c.ok() ? &c : nullptr;
    }();
    return loaded;
}

// The queue's state message, which its administrator may have set with the rejection;
// empty when there is none or the server does not answer.
QString queueMessage(const Cups& c, const QByteArray& queue) {
    char uri[HTTP_MAX_URI];
    const QByteArray resource = "/printers/" + queue;
    c.assembleUri(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                  resource.constData());
    ipp_t* request = c.newRequest(IPP_OP_GET_PRINTER_ATTRIBUTES);
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri);
    c.addString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                "printer-state-message");
    ipp_t* response = c.doRequest(CUPS_HTTP_DEFAULT, request, "/"); // frees the request
    QString message;
    if (response) {
        if (ipp_attribute_t* attribute =
                c.findAttribute(response, "printer-state-message", IPP_TAG_TEXT))
            message = QString::fromUtf8(c.getString(attribute, 0, nullptr)).trimmed();
        c.deleteIpp(response);
    }
    return message;
}

} // namespace

namespace printjob {

QString refusal(const QPrinter& printer) {
    const Cups* c = cups();
    if (!c) // no print service: Qt's engine could not have given the job to one
        return QString();
    if (c->lastError() <= IPP_STATUS_OK_CONFLICTING)
        return QString();
    QString reason = QString::fromUtf8(c->lastErrorString()).trimmed();
    if (reason.isEmpty())
        reason = QString::fromUtf8(c->errorString(c->lastError()));
    const QString queueReason =
        queueMessage(*c, printer.printerName().section(QLatin1Char('/'), 0, 0).toUtf8());
    if (!queueReason.isEmpty() && !reason.contains(queueReason))
        reason += QLatin1Char('\n') + queueReason;
    return reason;
}

} // namespace printjob
