// SPDX-License-Identifier: GPL-3.0-or-later
// The program's texts in Slovak, Czech and English: the language a choice or a locale
// gives, the Slovak windows exactly as their forms are written, the surveying terms of
// the translations, and no label, button or choice of a list whose translated text is
// cut off at the windows' fixed sizes. The program takes its language once, at the
// start, so the test runs once per language: SURADNICE_TEST_LANGUAGE (sk, cs, en;
// tests/CMakeLists.txt).
#include <QtTest>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QXmlStreamReader>

#include "app/HelpWindow.h"
#include "app/Hlavne.h"
#include "app/Kontrola.h"
#include "app/NoveCvicenia.h"
#include "app/Protokol.h"
#include "core/translate.h"
#include "files/language.h"
#include "plan/ExportPlanu.h"
#include "platform/qt/messages.h"
#include "tasks/explain.h"
#include "tasks/tasks.h"

namespace {

QString testLanguage() {
    const QString code = qEnvironmentVariable("SURADNICE_TEST_LANGUAGE");
    return code.isEmpty() ? QStringLiteral("sk") : code;
}

/// The texts (text, title, windowTitle) of a form's widgets and actions by objectName,
/// read from the .ui file as written.
QMap<QString, QString> formTexts(const QString& form) {
    QFile file(qEnvironmentVariable("SURADNICE_SOURCE_DIR") + QLatin1Char('/') + form);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, QString> texts;
    QStringList owners; // the widget or action each open element belongs to
    QString property;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QString tag = xml.name().toString();
            if (tag == QLatin1String("widget") || tag == QLatin1String("action"))
                owners << xml.attributes().value(QLatin1String("name")).toString();
            else if (tag == QLatin1String("property"))
                property = xml.attributes().value(QLatin1String("name")).toString();
            else if (tag == QLatin1String("string") && !owners.isEmpty() &&
                     (property == QLatin1String("text") || property == QLatin1String("title")))
                texts.insert(owners.last(), xml.readElementText());
        } else if (xml.isEndElement()) {
            const QString tag = xml.name().toString();
            if (tag == QLatin1String("widget") || tag == QLatin1String("action"))
                owners.removeLast();
            else if (tag == QLatin1String("property"))
                property.clear();
        }
    }
    return texts;
}

QString shownText(QObject* o) {
    if (auto* a = qobject_cast<QAction*>(o))
        return a->text();
    if (auto* m = qobject_cast<QMenu*>(o))
        return m->title();
    if (auto* l = qobject_cast<QLabel*>(o))
        return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(o))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(o))
        return g->title();
    return {};
}

/// The visible labels, buttons and choices of a window whose text does not fit the size the
/// window gives them, each as "objectName: text".
QStringList cutOff(QWidget* window) {
    QStringList cut;
    const auto check = [&](QWidget* w, const QString& text, bool fits) {
        if (!fits)
            cut << QStringLiteral("%1/%2: „%3“ (%4 px)")
                       .arg(window->objectName(), w->objectName(), text)
                       .arg(w->width());
    };
    for (QLabel* l : window->findChildren<QLabel*>()) {
        if (!l->isVisibleTo(window) || l->text().isEmpty() || !l->pixmap().isNull())
            continue;
        // A wrapped label loses no line: of its last one at most the descenders, as the
        // task names of the class dialog in two lines do in Slovak.
        const bool fits = l->wordWrap() ? l->heightForWidth(l->width()) <=
                                              l->height() + l->fontMetrics().lineSpacing() / 2
                                        : l->sizeHint().width() <= l->width();
        check(l, l->text(), fits);
    }
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
        if (!b->isVisibleTo(window) || b->text().isEmpty())
            continue;
        // The text itself with the least room a button's frame or box takes.
        QString text = b->text();
        text.remove(QLatin1Char('&'));
        const int room = qobject_cast<QPushButton*>(b) ? 8 : 20;
        check(b, b->text(), b->fontMetrics().horizontalAdvance(text) + room <= b->width());
    }
    // A choice of a combo box may be cut in the closed box, not in its list.
    for (QComboBox* box : window->findChildren<QComboBox*>()) {
        if (!box->isVisibleTo(window))
            continue;
        const int list = std::max(box->width(), box->view()->minimumWidth());
        for (int i = 0; i < box->count(); ++i)
            check(box, box->itemText(i),
                  box->view()->fontMetrics().horizontalAdvance(box->itemText(i)) + 8 <= list);
    }
    return cut;
}

} // namespace

class TestTranslations : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void languageOfAChoice_data();
    void languageOfAChoice();
    void slovakWindowIsAsItsForm();
    void surveyingTerms_data();
    void surveyingTerms();
    void nothingCutOff_data();
    void nothingCutOff();
    void languageKeptInTheSettings();
    void helpInTheLanguage();
    void anotherLanguageInstalled_data();
    void anotherLanguageInstalled();
};

void TestTranslations::initTestCase() {
    // The runs of the three languages keep settings of their own. Without an
    // organization Windows keeps no settings: the registry's key is under its name.
    QCoreApplication::setOrganizationName(QStringLiteral("suradnice-test"));
    QCoreApplication::setApplicationName(QStringLiteral("tst_translations_") + testLanguage());
    QSettings().clear();
    QCOMPARE(QSettings().status(), QSettings::NoError);
    QVERIFY2(language::install(testLanguage()), qPrintable(language::folders().join(", ")));
    QCOMPARE(language::installed(), testLanguage());
    platform::setMessageInterceptor(
        [](const platform::MessageRequest&) { return QMessageBox::Ok; });
}

void TestTranslations::languageOfAChoice_data() {
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("code");
    QTest::newRow("Slovak locale") << "system"
                                   << "sk_SK"
                                   << "sk";
    QTest::newRow("Czech locale") << "system"
                                  << "cs_CZ"
                                  << "cs";
    QTest::newRow("English locale") << "system"
                                    << "en_GB"
                                    << "en";
    QTest::newRow("German locale: Slovak texts") << "system"
                                                 << "de_DE"
                                                 << "sk";
    QTest::newRow("C locale: Slovak texts") << ""
                                            << "C"
                                            << "sk";
    QTest::newRow("chosen over the locale") << "cs"
                                            << "en_US"
                                            << "cs";
    QTest::newRow("a locale name chosen") << "en-US"
                                          << "sk_SK"
                                          << "en";
    QTest::newRow("chosen without texts") << "fr"
                                          << "cs_CZ"
                                          << "sk";
}

void TestTranslations::languageOfAChoice() {
    QFETCH(QString, choice);
    QFETCH(QString, locale);
    QFETCH(QString, code);
    QCOMPARE(language::resolve(choice, QLocale(locale)), code);
}

void TestTranslations::slovakWindowIsAsItsForm() {
    if (testLanguage() != QLatin1String("sk"))
        QSKIP("the Slovak run checks the Slovak window");
    // Nothing translates a Slovak text, in the windows or in the core.
    const char* text = "Pretínanie nazad";
    QCOMPARE(i18n::translate("tasks", text), text);
    QCOMPARE(QCoreApplication::translate("THlavne", "&Rataj"), QStringLiteral("&Rataj"));

    THlavne hlavne;
    const QMap<QString, QString> form = formTexts(QStringLiteral("app/Hlavne.ui"));
    QVERIFY(form.size() > 50);
    // The labels the task sets (its measured values, its caption) are the catalogue's.
    const QStringList byTask{"Label31", "Label32", "Label41", "Label42", "Label40"};
    int compared = 0;
    for (auto it = form.cbegin(); it != form.cend(); ++it) {
        QObject* o = hlavne.findChild<QObject*>(it.key());
        if (!o || byTask.contains(it.key()) || shownText(o).isNull())
            continue;
        QCOMPARE(shownText(o), it.value());
        ++compared;
    }
    QVERIFY(compared > 40);
    QCOMPARE(hlavne.findChild<QLabel*>("Label31")->text(),
             QString::fromUtf8(tasks::task(1).measured[0].label));
    QCOMPARE(QString::fromUtf8(tasks::task(1).measured[0].label), QStringLiteral("dĺžka"));
}

void TestTranslations::surveyingTerms_data() {
    QTest::addColumn<QString>("slovak");
    QTest::addColumn<QString>("czech");
    QTest::addColumn<QString>("english");
    // docs/glossary.md
    QTest::newRow("polar point") << QString::fromUtf8(tasks::task(1).name) << "Rajón"
                                 << "Polar point";
    QTest::newRow("forward intersection")
        << QString::fromUtf8(tasks::task(3).name) << "Protínání vpřed z úhlů"
        << "Forward intersection from angles";
    QTest::newRow("resection") << QString::fromUtf8(tasks::task(5).name) << "Protínání zpět"
                               << "Resection";
    QTest::newRow("bearing") << QString::fromUtf8(tasks::task(2).measured[1].label) << "směrník 2"
                             << "bearing 2";
    QTest::newRow("Compute") << THlavne().findChild<QAbstractButton*>("bt_rataj")->text()
                             << "&Počítej"
                             << "&Compute";
    QTest::newRow("explanation") << QString::fromUtf8(explain::staleNote())
                                 << "Tento výsledek patří k předchozím vstupům; nový výpočet: "
                                    "Počítej nebo Enter."
                                 << "This result belongs to the earlier inputs; a new "
                                    "computation: Compute or Enter.";
}

void TestTranslations::surveyingTerms() {
    if (testLanguage() == QLatin1String("sk"))
        QSKIP("the Czech and English runs check their terms");
    QFETCH(QString, slovak);
    QFETCH(QString, czech);
    QFETCH(QString, english);
    QCOMPARE(slovak, testLanguage() == QLatin1String("cs") ? czech : english);
}

void TestTranslations::nothingCutOff_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<bool>("accuracy");
    for (int task = 1; task <= tasks::kTaskCount; ++task) {
        QTest::addRow("task %d", task) << task << false;
        QTest::addRow("task %d, accuracy", task) << task << true;
    }
}

void TestTranslations::nothingCutOff() {
    QFETCH(int, task);
    QFETCH(bool, accuracy);
    THlavne hlavne;
    hlavne.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hlavne));
    if (accuracy)
        hlavne.findChild<QAction*>("mn_presnost")->trigger();
    hlavne.findChild<QAction*>(tasks::task(task).menuAction)->trigger();
    hlavne.findChild<QAbstractButton*>("bt_rataj")->click();
    QApplication::processEvents();
    QStringList cut = cutOff(&hlavne);
    if (task == 1 && !accuracy) {
        // The other windows once: their sizes do not follow the task.
        hlavne.mn_protokolClick();
        hlavne.mn_skontrolujClick();
        hlavne.mn_novecviceniaClick();
        TExportPlanu exportDialog;
        exportDialog.show();
        QApplication::processEvents();
        for (QWidget* w : QList<QWidget*>{hlavne.protocolWindow(), hlavne.checkWindow(),
                                          hlavne.generateDialog(), &exportDialog}) {
            QVERIFY(w && w->isVisible());
            cut += cutOff(w);
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
}

void TestTranslations::languageKeptInTheSettings() {
    THlavne hlavne;
    QList<platform::MessageRequest> boxes;
    platform::setMessageInterceptor([&](const platform::MessageRequest& r) {
        boxes << r;
        return QMessageBox::Ok;
    });
    QVERIFY(hlavne.findChild<QAction*>("mn_jazyk_system")->isChecked());
    // The language shown needs no new start; another one does, and the box says so.
    hlavne.findChild<QAction*>(qPrintable("mn_jazyk_" + testLanguage()))->trigger();
    QCOMPARE(QSettings().value("jazyk").toString(), testLanguage());
    QCOMPARE(boxes.size(), 0);
    const QString other = testLanguage() == QLatin1String("en") ? "cs" : "en";
    hlavne.findChild<QAction*>(qPrintable("mn_jazyk_" + other))->trigger();
    QCOMPARE(QSettings().value("jazyk").toString(), other);
    QCOMPARE(language::stored(), other);
    QVERIFY(hlavne.findChild<QAction*>(qPrintable("mn_jazyk_" + other))->isChecked());
    QVERIFY(!hlavne.findChild<QAction*>("mn_jazyk_system")->isChecked());
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.front().text, QCoreApplication::translate(
                                     "THlavne", "Jazyk sa zmení pri ďalšom spustení programu."));
    // A new window shows the choice kept.
    THlavne again;
    QVERIFY(again.findChild<QAction*>(qPrintable("mn_jazyk_" + other))->isChecked());
    platform::setMessageInterceptor(
        [](const platform::MessageRequest&) { return QMessageBox::Ok; });
}

void TestTranslations::helpInTheLanguage() {
    const QString code = testLanguage();
    const QString text = HelpWindow().plainText();
    QVERIFY(text.contains(code == QLatin1String("sk")   ? "Pretínanie nazad (F5)"
                          : code == QLatin1String("cs") ? "Protínání zpět (F5)"
                                                        : "Resection (F5)"));
    if (code == QLatin1String("sk"))
        return;
    // The help has the sections and the links of the Slovak one, in the same order.
    const auto anchors = [](const QString& name) {
        QFile file(qEnvironmentVariable("SURADNICE_SOURCE_DIR") + "/resources/help/" + name);
        QStringList found;
        if (!file.open(QIODevice::ReadOnly))
            return found;
        const QRegularExpression anchor(QStringLiteral("<a (name|href)=\"#?([a-z]+)\""));
        for (auto it = anchor.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            found << m.captured(1) + QLatin1Char(' ') + m.captured(2);
        }
        return found;
    };
    const QStringList slovak = anchors(QStringLiteral("pomocnik.html"));
    QVERIFY(slovak.size() >= 10);
    QCOMPARE(anchors(QStringLiteral("pomocnik_%1.html").arg(code)), slovak);
}

void TestTranslations::anotherLanguageInstalled_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("resection");
    QTest::newRow("en") << "en"
                        << "Resection";
    QTest::newRow("cs") << "cs"
                        << "Protínání zpět";
    QTest::newRow("sk") << "sk"
                        << "Pretínanie nazad";
    QTest::newRow("en again") << "en"
                              << "Resection";
}

void TestTranslations::anotherLanguageInstalled() {
    // The texts of the core and the task catalogue follow each language installed,
    // whatever was installed and asked before.
    QFETCH(QString, code);
    QFETCH(QString, resection);
    QVERIFY(language::install(code));
    QCOMPARE(QString::fromUtf8(i18n::translate("tasks", "Pretínanie nazad")), resection);
    QCOMPARE(QString::fromUtf8(tasks::task(5).name), resection);
    QCOMPARE(QCoreApplication::translate("tasks", "Pretínanie nazad"), resection);
}

QTEST_MAIN(TestTranslations)

#include "tst_translations.moc"
