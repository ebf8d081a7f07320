// SPDX-License-Identifier: GPL-3.0-or-later
// suradnice-batch: the exercises of exercise files computed without a window
// (tools/batch/batch.h). Plain QtCore; exporting plans, once the program can, is the
// one thing that would need a GUI application on the offscreen platform.
#include <QCoreApplication>
#include <QFile>
#include <cstdio>

#include "tools/batch/batch.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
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
