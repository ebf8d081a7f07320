#include <QApplication>
#include <clocale>

#include "app/HlavneOkno.h"
#include "platform/numtext.h"
#include "platform/qt/messages.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // QApplication has set the C library's locale to the user's; the decimal separator
    // of the fields follows it.
    numtext::setDecimalSeparator(numtext::localeDecimalSeparator());
    platform::installDomainErrorBox();

    int rc = 0;
    platform::guarded([&] {
        THlavne hlavne;
        hlavne.show();
        rc = app.exec();
    });
    return rc;
}
