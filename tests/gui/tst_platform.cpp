// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts and the decimal separator in the user's language.
#include <QtTest>

#include <QMessageBox>
#include <QPushButton>

#include "core/numtext.h"
#include "platform/qt/application.h"
#include "platform/userlocale.h"

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void slovakButtonTexts();
    void decimalSeparatorOfTheUser();
};

void TestPlatform::slovakButtonTexts() {
    platform::QtTexts texts;
    if (!texts.loadFor(QLocale(QLocale::Slovak, QLocale::Slovakia)))
        QSKIP("Qt's Slovak catalogue is not installed (Debian package qt6-translations-l10n)");
    QCOMPARE(texts.translate("QPlatformTheme", "&Yes").remove('&'), QStringLiteral("Áno"));
    QCOMPARE(texts.translate("QPlatformTheme", "&No").remove('&'), QStringLiteral("Nie"));
    QVERIFY(texts.translate("NoSuchContext", "&Yes").isEmpty());

    QApplication::installTranslator(&texts);
    QMessageBox box(QMessageBox::Question, "t", "Naozaj?", QMessageBox::Yes | QMessageBox::No);
    const QString yes = box.button(QMessageBox::Yes)->text().remove('&');
    const QString no = box.button(QMessageBox::No)->text().remove('&');
    QApplication::removeTranslator(&texts);
    QCOMPARE(yes, QStringLiteral("Áno"));
    QCOMPARE(no, QStringLiteral("Nie"));
}

void TestPlatform::decimalSeparatorOfTheUser() {
    // What the program's fields take (app/main.cpp) is what Qt knows of the user's
    // locale: a comma under a Slovak one, on Linux and on Windows alike.
    const QString qt = QLocale::system().decimalPoint();
    if (qt.size() != 1 || qt.at(0).unicode() > 0x7F)
        QSKIP("the user's decimal separator is not one ASCII character");
    QCOMPARE(QString(QChar::fromLatin1(platform::userDecimalSeparator())), qt);
}

QTEST_MAIN(TestPlatform)

#include "tst_platform.moc"
