// SPDX-License-Identifier: GPL-3.0-or-later
// suradnice-batch: the exercises of exercise files computed without a window
// (tools/batch/batch.h). Plain QtCore, but for what is laid out with fonts (plans, PDF
// protocols, the exercise sheets of `generate`): those runs are a GUI application, on the
// offscreen platform unless a platform is asked for.
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <memory>

#include "files/classcheck.h"
#include "platform/stdstreams.h"
#include "render/classsheets.h"
#include "tools/batch/batch.h"

namespace {

/// `suradnice-batch generate …` and `suradnice-batch check …`: the class's exercises
/// (render/classsheets.h) and the check of students' files against a key
/// (files/classcheck.h).
int subcommand(const char* name, const QStringList& args) {
    QTextStream out(stdout), err(stderr);
    const int status = std::strcmp(name, "generate") == 0 ? classsheets::runGenerate(args, out, err)
                                                          : classcheck::runCheck(args, out, err);
    out.flush();
    err.flush();
    return status;
}

QtMessageHandler qtHandler = nullptr;

/// While the GUI application starts: its notes on the session (no runtime folder, no
/// display) are no concern of a batch run and would stand among the ERROR lines.
void quietStart(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type == QtFatalMsg || type == QtCriticalMsg)
        qtHandler(type, context, message);
}

} // namespace

int main(int argc, char* argv[]) {
    platform::useBinaryStandardStreams(); // the same bytes as on Linux
    std::unique_ptr<QCoreApplication> app;
    const bool generate = argc > 1 && std::strcmp(argv[1], "generate") == 0;
    const bool check = argc > 1 && std::strcmp(argv[1], "check") == 0;
    if (generate || batch::needsFonts(argc, argv)) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        qtHandler = qInstallMessageHandler(quietStart);
        app = std::make_unique<QGuiApplication>(argc, argv);
        qInstallMessageHandler(qtHandler);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("suradnice-batch"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SURADNICE_VERSION));
    if (generate || check)
        return subcommand(argv[1], QCoreApplication::arguments().mid(2));

    const batch::Command command = batch::parseArguments(QCoreApplication::arguments());
    switch (command.kind) {
    case batch::Command::Kind::Help:
    case batch::Command::Kind::Version:
        std::fputs(command.text.toLocal8Bit().constData(), stdout);
        return 0;
    case batch::Command::Kind::UsageError:
        std::fprintf(stderr, "suradnice-batch: %s\nTry 'suradnice-batch --help'.\n",
                     command.text.toLocal8Bit().constData());
        return 2;
    case batch::Command::Kind::Run:
        break;
    }

    // Standard input by its descriptor: through the C library's FILE, Qt on Windows takes
    // the end of a pipe for a read error.
    QFile in, out, err;
    if (!in.open(0, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly) ||
        !err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        std::fputs("suradnice-batch: the standard streams cannot be opened.\n", stderr);
        return 2;
    }
    const int status = batch::run(command.options, in, out, err);
    out.flush();
    return status;
}
