// SPDX-License-Identifier: GPL-3.0-or-later
// suradnice-batch: the exercises of exercise files computed without a window
// (tools/batch/batch.h), and its subcommands `generate` (tools/batch/generate.h) and
// `check` (tools/batch/check.h). The command line is read first; then the program is a
// plain QtCore one, but for what is laid out with fonts (plans, PDF protocols, the
// sheets of `generate`): those runs are a GUI application, on the offscreen platform
// unless a platform is asked for.
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <memory>
#include <optional>

#include "core/translate.h"
#include "files/language.h"
#include "platform/regexthreads.h"
#include "platform/stdstreams.h"
#include "tools/batch/batch.h"
#include "tools/batch/check.h"
#include "tools/batch/generate.h"

namespace {

QtMessageHandler qtHandler = nullptr;

/// While the GUI application starts: its notes on the session (no runtime folder, no
/// display) are no concern of a batch run and would stand among the ERROR lines.
void quietStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg || type == QtCriticalMsg)
        qtHandler(type, context, message);
}

/// What the command line asks for, read before the application is made.
struct Request {
    QString command = QStringLiteral("suradnice-batch");
    batch::cli::Kind kind = batch::cli::Kind::Run;
    QString text; ///< the help or the usage error
    bool fonts = false;
    batch::RunCommand main;
    batch::GenerateCommand generate;
    batch::CheckCommand check;
    enum class Which { Main, Generate, Check } which = Which::Main;
};

Request read(const QStringList& arguments) {
    Request r;
    const QString first = arguments.value(1);
    if (first == QLatin1String("generate")) {
        r.which = Request::Which::Generate;
        r.command += QStringLiteral(" generate");
        r.generate = batch::parseGenerate(arguments.mid(2));
        r.kind = r.generate.kind;
        r.text = r.generate.text;
        r.fonts = r.generate.output.pdf;
    } else if (first == QLatin1String("check")) {
        r.which = Request::Which::Check;
        r.command += QStringLiteral(" check");
        r.check = batch::parseCheck(arguments.mid(2));
        r.kind = r.check.kind;
        r.text = r.check.text;
        r.fonts = !r.check.marks.isEmpty();
    } else {
        r.main = batch::parseRun(arguments.mid(1));
        r.kind = r.main.kind;
        r.text = r.main.text;
        r.fonts = batch::needsFonts(r.main.options);
    }
    return r;
}

} // namespace

int main(int argc, char* argv[]) {
    platform::matchRegularExpressionsWithoutJit(); // the worker threads end cleanly
    platform::useBinaryStandardStreams();          // the same bytes as on Linux
    QCoreApplication::setApplicationName(QStringLiteral("suradnice-batch"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SURADNICE_VERSION));
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // What the command line asks for decides the kind of application; then the texts
    // of --language (or of the user's locale) are installed and the command line is read
    // again, so that its help and usage errors are in that language.
    Request request = read(arguments);
    std::unique_ptr<QCoreApplication> app;
    if (request.fonts && request.kind == batch::cli::Kind::Run) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qtHandler = qInstallMessageHandler(quietStart);
        app = std::make_unique<QGuiApplication>(argc, argv);
        qInstallMessageHandler(qtHandler);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const QString code = language::resolve(batch::cli::languageOf(arguments.mid(1)));
    if (code != QLatin1String("sk")) {
        language::install(code);
        request = read(arguments);
    }
    {
        QTextStream out(stdout), err(stderr);
        if (const std::optional<int> status =
                batch::cli::answer(request.command, request.kind, request.text, out, err))
            return *status;
    }

    if (request.which != Request::Which::Main) {
        QTextStream out(stdout), err(stderr);
        const int status = request.which == Request::Which::Generate
                               ? batch::runGenerate(request.generate, out, err)
                               : batch::runCheck(request.check, out, err);
        out.flush();
        err.flush();
        return status;
    }

    // Standard input by its descriptor: through the C library's FILE, Qt on Windows takes
    // the end of a pipe for a read error.
    QFile in, out, err;
    if (!in.open(0, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly) ||
        !err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        std::fputs(
            QCoreApplication::translate(
                "batch",
                i18n::translate("main", "suradnice-batch: štandardné prúdy sa nedajú otvoriť.\n"))
                .toLocal8Bit()
                .constData(),
            stderr);
        return 2;
    }
    const int status = batch::run(request.main.options, in, out, err);
    out.flush();
    return status;
}
