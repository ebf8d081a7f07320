// SPDX-License-Identifier: GPL-3.0-or-later
// suradnice-batch: the exercises of exercise files computed without a window
// (tools/batch/batch.h). Plain QtCore, but for PDF protocols and plans, which are laid
// out with fonts: those runs are a GUI application on the offscreen platform.
#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>
#include <cstdio>
#include <cstring>
#include <memory>

#include "files/classcheck.h"
#include "render/classsheets.h"
#include "tools/batch/batch.h"

namespace {

/// Whether the command line asks for anything laid out with fonts.
bool needsFonts(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--") == 0)
            return false;
        if (std::strcmp(a, "--plan") == 0 || std::strncmp(a, "--plan=", 7) == 0 ||
            std::strcmp(a, "--protocol-format=pdf") == 0 ||
            (std::strcmp(a, "--protocol-format") == 0 && i + 1 < argc &&
             std::strcmp(argv[i + 1], "pdf") == 0))
            return true;
    }
    return false;
}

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

} // namespace

int main(int argc, char* argv[]) {
    std::unique_ptr<QCoreApplication> app;
    if (argc > 1 && (std::strcmp(argv[1], "generate") == 0 || std::strcmp(argv[1], "check") == 0)) {
        // The exercise sheets are PDFs laid out with fonts.
        const bool sheets = std::strcmp(argv[1], "generate") == 0;
        if (sheets) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            app = std::make_unique<QGuiApplication>(argc, argv);
        } else {
            app = std::make_unique<QCoreApplication>(argc, argv);
        }
        QCoreApplication::setApplicationName(QStringLiteral("suradnice-batch"));
        QCoreApplication::setApplicationVersion(QStringLiteral(SURADNICE_VERSION));
        return subcommand(argv[1], QCoreApplication::arguments().mid(2));
    }
    if (needsFonts(argc, argv)) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    QCoreApplication::setApplicationName(QStringLiteral("suradnice-batch"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SURADNICE_VERSION));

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

    QFile in, out, err;
    if (!in.open(stdin, QIODevice::ReadOnly) || !out.open(stdout, QIODevice::WriteOnly) ||
        !err.open(stderr, QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        std::fputs("suradnice-batch: the standard streams cannot be opened.\n", stderr);
        return 2;
    }
    const int status = batch::run(command.options, in, out, err);
    out.flush();
    return status;
}
