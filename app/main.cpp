#include <QApplication>
#include <QIcon>
#include <QLocale>

#include "app/HlavneOkno.h"
#include "app/picturecheck.h"
#include "plan/ObservacnyPlan.h"
#include "platform/numtext.h"
#include "platform/qt/application.h"
#include "platform/qt/messages.h"

int main(int argc, char* argv[]) {
    platform::Application app(argc, argv);
    Q_INIT_RESOURCE(resources); // the icon and the background, stored in the program
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/suradnice.png")));
    // QApplication has set the C library's locale to the user's; the decimal separator
    // of the fields follows it.
    numtext::setDecimalSeparator(numtext::localeDecimalSeparator());
    platform::installDomainErrorBox();
    // Qt's own texts (the Yes and No of the message boxes) in the user's language.
    platform::QtTexts qtTexts;
    if (qtTexts.loadFor(QLocale::system()))
        QApplication::installTranslator(&qtTexts);

    if (picturecheck::requested()) // SURADNICE_CHECK_PICTURES: see app/picturecheck.h
        return picturecheck::run();

    int rc = 0;
    platform::guarded([&] {
        THlavne hlavne;
        TObsPlan plan(hlavne, &hlavne); // hidden until "Nakresli situáciu"
        hlavne.setPlanWindow(&plan);
        hlavne.show();
        rc = app.exec();
    });
    return rc;
}
