// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLocale>

#include "app/Hlavne.h"
#include "app/picturecheck.h"
#include "core/numtext.h"
#include "platform/qt/application.h"
#include "platform/qt/benchstart.h"
#include "platform/qt/messages.h"
#include "platform/userlocale.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    platform::Application app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("suradnice"));
    QCoreApplication::setApplicationName(QStringLiteral("suradnice"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SURADNICE_VERSION));

    QCommandLineParser options;
    options.setApplicationDescription(
        QStringLiteral("Súradnice: výpočet súradníc bodov v rovinnej geodézii."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(QStringLiteral("súbor"),
                                  QStringLiteral("Cvičenie (.sur), ktoré sa otvorí pri štarte."),
                                  QStringLiteral("[súbor]"));
    options.process(app);
    if (options.positionalArguments().size() > 1) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QStringLiteral("Program otvorí naraz len jeden súbor.")));
        return 2;
    }
    Q_INIT_RESOURCE(resources); // the icon and the background, stored in the program
    QApplication::setWindowIcon(THlavne::programIcon());
    // The decimal separator of the fields is the user's: on Linux that of the C library's
    // locale, which QApplication has set to the user's; on Windows that of the regional
    // settings (platform/numtext.h).
    numtext::setDecimalSeparator(platform::userDecimalSeparator());
    platform::installDomainErrorBox();
    // Qt's own texts (the Yes and No of the message boxes) in the user's language.
    platform::QtTexts qtTexts;
    if (qtTexts.loadFor(QLocale::system()))
        QApplication::installTranslator(&qtTexts);

    if (picturecheck::requested()) // SURADNICE_CHECK_PICTURES: see app/picturecheck.h
        return picturecheck::run();

    int rc = 0;
    platform::guarded([&] {
        THlavne hlavne; // it builds its plan window on "Nakresli situáciu"
        hlavne.show();
        if (!options.positionalArguments().isEmpty())
            hlavne.openFile(options.positionalArguments().first());
        platform::quitAtFirstTurnIfAsked(); // scripts/bench.sh
        rc = app.exec();
    });
    return rc;
}
