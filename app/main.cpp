// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QCommandLineParser>
#include <QIcon>
#include <QLocale>

#include "app/Hlavne.h"
#include "app/picturecheck.h"
#include "core/numtext.h"
#include "files/language.h"
#include "platform/qt/application.h"
#include "platform/qt/benchstart.h"
#include "platform/qt/messages.h"
#include "platform/regexthreads.h"
#include "platform/userlocale.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    platform::matchRegularExpressionsWithoutJit(); // the worker threads end cleanly
    platform::Application app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("suradnice"));
    QCoreApplication::setApplicationName(QStringLiteral("suradnice"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SURADNICE_VERSION));
    // The program's texts in the language of "Nastavenia → Jazyk", by default the
    // user's (files/language.h); Qt's own texts (the Yes and No of the message boxes) in
    // the same one, or in the user's when the program has no texts in it.
    const QString choice = language::stored();
    const QString code = language::resolve(choice);
    language::install(code);
    platform::QtTexts qtTexts;
    if (qtTexts.loadFor(choice == QLatin1String("system") ? QLocale::system() : QLocale(code)))
        QApplication::installTranslator(&qtTexts);

    QCommandLineParser options;
    options.setApplicationDescription(QCoreApplication::translate(
        "main", "Súradnice: výpočet súradníc bodov v rovinnej geodézii."));
    options.addHelpOption();
    options.addVersionOption();
    options.addPositionalArgument(
        QCoreApplication::translate("main", "súbor"),
        QCoreApplication::translate("main", "Cvičenie (.sur), ktoré sa otvorí pri štarte."),
        QCoreApplication::translate("main", "[súbor]"));
    options.process(app);
    if (options.positionalArguments().size() > 1) {
        std::fprintf(stderr, "%s\n",
                     qPrintable(QCoreApplication::translate(
                         "main", "Program otvorí naraz len jeden súbor.")));
        return 2;
    }
    Q_INIT_RESOURCE(resources); // the icon and the background, stored in the program
    QApplication::setWindowIcon(THlavne::programIcon());
    // The decimal separator of the fields is the user's: on Linux that of the C library's
    // locale, which QApplication has set to the user's; on Windows that of the regional
    // settings (platform/numtext.h).
    numtext::setDecimalSeparator(platform::userDecimalSeparator());
    platform::installDomainErrorBox();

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
