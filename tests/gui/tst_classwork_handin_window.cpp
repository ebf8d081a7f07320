// SPDX-License-Identifier: GPL-3.0-or-later
// A student's file of a hand-in class in the main window: opening it computes nothing,
// and every command that would compute it or show its results refuses with a message,
// while the check window still takes the student's values and the file is saved for
// hand-in. "Nový" and an example leave hand-in, and a file of a self-study class
// computes on opening as before.
#include <QtTest>

#include <QDir>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/Kontrola.h"
#include "app/Protokol.h"
#include "files/exercisefile.h"
#include "gui/mainwindow_driver.h"
#include "render/classsheets.h"
#include "teaching/classwork.h"

namespace {

/// A class of two polar points, one each, for hand-in or for self-study; the first student's
/// file.
QString writeClass(const QString& folder, bool handIn) {
    classwork::Settings s;
    s.counts = {{1, 2}};
    s.seed = 31;
    s.roster = {{"Anna", "1"}, {"Boris", "2"}};
    classsheets::Output o;
    o.directory = folder;
    o.pdf = false;
    o.handIn = handIn;
    classsheets::writeClass(classwork::generate(s), s, o);
    return QDir(folder).filePath("cvicenie-01.sur");
}

bool saysHandIn(const QList<guitest::Box>& boxes) {
    for (const guitest::Box& box : boxes)
        if (box.text.contains(QStringLiteral("na odovzdanie")))
            return true;
    return false;
}

bool shown(const QWidget* window) { return window && window->isVisible(); }

} // namespace

class TestClassworkHandinWindow : public QObject {
    Q_OBJECT

private slots:
    void opening_data() {
        QTest::addColumn<bool>("handIn");
        QTest::newRow("hand-in") << true;
        QTest::newRow("self-study") << false;
    }
    void opening() {
        // The new point's Y and X only of a self-study file; of a hand-in one a message.
        QFETCH(bool, handIn);
        QTemporaryDir dir;
        const QString file = writeClass(dir.path(), handIn);
        guitest::MainWindowDriver ui;
        QVERIFY(ui.open());
        QVERIFY(ui.window().openFile(file));
        QCOMPARE(saysHandIn(ui.boxes()), handIn);
        QCOMPARE(ui.boxes().size(), handIn ? 1 : 0);
        QCOMPARE(ui.text("EditV11").isEmpty(), handIn);
        QCOMPARE(ui.text("EditV12").isEmpty(), handIn);
        QCOMPARE(ui.window().taskState().Y4 == 0.0, handIn); // no Compute ran
    }

    void commandsRefuse_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("Rataj") << QString();
        QTest::newRow("Protokol výpočtu") << QStringLiteral("mn_protokol");
        QTest::newRow("Nakresli situáciu") << QStringLiteral("mn_plan");
        QTest::newRow("Mapa presnosti") << QStringLiteral("mn_mapa");
        QTest::newRow("Kopírovať výsledky") << QStringLiteral("mn_kopiruj");
    }
    void commandsRefuse() {
        QFETCH(QString, action);
        QTemporaryDir dir;
        const QString file = writeClass(dir.path(), true);
        guitest::MainWindowDriver ui;
        QVERIFY(ui.open());
        QVERIFY(ui.window().openFile(file));
        ui.clearBoxes();
        if (action.isEmpty())
            ui.compute();
        else
            ui.trigger(action);
        QVERIFY2(saysHandIn(ui.boxes()), qPrintable(ui.boxTexts().join('|')));
        QVERIFY(ui.text("EditV11").isEmpty());
        QVERIFY(ui.text("EditV12").isEmpty());
        QCOMPARE(ui.window().taskState().Y4, 0.0);
        QVERIFY(!shown(ui.window().protocolWindow()));
        QVERIFY(!shown(ui.window().planWindow()));
    }

    void checkAndSaveForHandIn() {
        // The check window lists the quantities to type; the value typed is saved with
        // the hand-in's assignment and without results.
        QTemporaryDir dir;
        const QString file = writeClass(dir.path(), true);
        guitest::MainWindowDriver ui;
        QVERIFY(ui.open());
        QVERIFY(ui.window().openFile(file));
        ui.trigger("mn_skontroluj");
        TKontrola* check = ui.window().checkWindow();
        QVERIFY(shown(check));
        auto* table = check->findChild<QTableWidget*>("tw_kontrola");
        QVERIFY(table->rowCount() > 0);
        QVERIFY(table->isColumnHidden(TKontrola::Program));
        check->typeValue(0, QStringLiteral("12.5"));
        QVERIFY(ui.window().saveFile(file));
        const exercise::Exercise saved = exercisefile::load(file).front();
        QVERIFY(saved.assignment.handIn);
        QVERIFY(saved.results.empty());
        QCOMPARE(saved.studentValues.size(), std::size_t{1});
        QVERIFY(ui.text("EditV11").isEmpty());
    }

    void leavingHandIn_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("Nový") << QStringLiteral("mn_novy");
        QTest::newRow("Príklady") << QStringLiteral("mn_priklad1");
    }
    void leavingHandIn() {
        // A figure typed by hand computes again: from point 1 (0, 0) toward point 2
        // (0, 100), bearing 0, the angle 50 gon and 50 m give Y = X = 50 sin 45° = 35.36.
        QFETCH(QString, action);
        QTemporaryDir dir;
        const QString file = writeClass(dir.path(), true);
        guitest::MainWindowDriver ui;
        QVERIFY(ui.open());
        QVERIFY(ui.window().openFile(file));
        ui.trigger(action);
        ui.selectTask(1);
        ui.clearBoxes();
        ui.type({"Edit01=0", "Edit02=0", "Edit11=0", "Edit12=100", "Edit31=50", "Edit41=50"});
        const QList<guitest::Box> boxes = ui.compute();
        QVERIFY2(boxes.isEmpty(), qPrintable(guitest::texts(boxes).join('|')));
        QCOMPARE(ui.text("EditV11"), QStringLiteral("35.36"));
        QCOMPARE(ui.text("EditV12"), QStringLiteral("35.36"));
        ui.trigger("mn_protokol");
        QVERIFY(shown(ui.window().protocolWindow()));
    }
};

QTEST_MAIN(TestClassworkHandinWindow)
#include "tst_classwork_handin_window.moc"
