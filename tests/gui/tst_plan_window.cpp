// SPDX-License-Identifier: GPL-3.0-or-later
// The plan window itself: its controls as designed, the pop-up menu and its shortcut,
// closing, its place over the main window, and the plan of a task computed in the main
// window.
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

#include "app/Hlavne.h"
#include "core/numtext.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"
#include "tst_plan_fixture.h"

using namespace plantest;

// Builds real plan windows, over a FakeSource where the window alone matters and over THlavne
// where the main window must open or feed it. Before each test init() installs a message
// interceptor that records a box's text in questions_ and answers No, so a print command ends at
// its question and a test can count how often it was asked. cleanup() takes the interceptor out
// again. Values checked before show() are the designed ones; a shown window may already have
// refreshed from its source.
class TestPlanWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void designedWindow();
    void popupMenuAndShortcut();
    void closingOnlyHides();
    void shownOverTheMainWindow();
    void builtOnFirstUse();
    void planOfTheMainWindowsTask();

private:
    QStringList questions_;
};

// Runs once, before any window is built. The variable must name the source tree: unset, it leaves
// the absolute path /resources/pictures.
void TestPlanWindow::initTestCase() {
    platform::setPictureFolders(
        {qEnvironmentVariable("SURADNICE_SOURCE_DIR") + QStringLiteral("/resources/pictures")});
}

void TestPlanWindow::init() {
    // The separator is global to the process. planOfTheMainWindowsTask() types "123.45" and
    // expects "1000.00", so it must not depend on the machine's locale.
    numtext::setDecimalSeparator('.');
    questions_.clear();
    platform::setMessageInterceptor([this](const platform::MessageRequest& request) {
        questions_ << request.text;
        return QMessageBox::No;
    });
}

// The interceptor captures this test object, so it must not stay installed beyond the test. Qt
// Test calls cleanup() after a failed test too.
void TestPlanWindow::cleanup() { platform::setMessageInterceptor({}); }

void TestPlanWindow::designedWindow() {
    FakeSource source;
    TObsPlan plan(source);
    QCOMPARE(plan.objectName(), QStringLiteral("ObsPlan"));
    QCOMPARE(plan.windowTitle(), QStringLiteral("Polohopisný plán"));
    QVERIFY(plan.isWindow());
    QCOMPARE(plan.size(), QSize(538, 348));
    QVERIFY(plan.isHidden());

    auto* scale = plan.findChild<QLabel*>(QStringLiteral("LabelM"));
    QVERIFY(scale);
    QCOMPARE(scale->geometry(), QRect(120, 304, 60, 13));
    // Eleven blanks hold the label's place until a refresh writes the scale.
    QCOMPARE(scale->text(), QString(11, QLatin1Char(' ')));
    QVERIFY(!scale->autoFillBackground()); // transparent

    auto* memo = plan.findChild<QPlainTextEdit*>(QStringLiteral("MemoText"));
    QVERIFY(memo);
    QCOMPARE(memo->geometry(), QRect(350, 48, 180, 225));
    QCOMPARE(memo->frameShape(), QFrame::NoFrame);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(!memo->isReadOnly());
    // Building the window writes no listing; the control still holds its placeholder.
    QCOMPARE(memo->toPlainText(), QStringLiteral("MemoText"));

    // A white window, also under a dark desktop theme: black on white, as printed.
    plan.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plan));
    const QImage shown = plan.grab().toImage();
    // (20, 20) lies clear of the label, which starts at column 120, and of the listing, which
    // starts at column 350, so it shows the window's own background.
    QCOMPARE(QColor(shown.pixel(20, 20)), QColor(Qt::white));
    QCOMPARE(plan.palette().color(QPalette::WindowText), QColor(Qt::black));
}

void TestPlanWindow::popupMenuAndShortcut() {
    FakeSource source;
    TObsPlan plan(source);
    auto* menu = plan.findChild<QMenu*>(QStringLiteral("MiestneMenu1"));
    auto* print = plan.findChild<QAction*>(QStringLiteral("mm_tlac"));
    auto* exportPlan = plan.findChild<QAction*>(QStringLiteral("mm_export"));
    auto* printSheet = plan.findChild<QAction*>(QStringLiteral("mm_tlacPlan"));
    auto* map = plan.findChild<QAction*>(QStringLiteral("mm_mapa"));
    QVERIFY(menu && print && exportPlan && printSheet && map);
    // The print command first, as it ever was; the export and the sheet's print after it.
    const QList<QAction*> items = menu->actions();
    // Four commands and two separators; actions() counts both.
    QCOMPARE(items.size(), 6);
    QCOMPARE(items[0], print);
    QVERIFY(items[1]->isSeparator());
    QCOMPARE(items[2], exportPlan);
    QCOMPARE(items[3], printSheet);
    QVERIFY(items[4]->isSeparator());
    QCOMPARE(items[5], map);
    QVERIFY(map->isCheckable() && !map->isChecked());
    QCOMPARE(exportPlan->text(), QStringLiteral("Exportovať plán…"));
    QCOMPARE(printSheet->text(), QStringLiteral("Tlačiť plán…"));
    QCOMPARE(print->text(), QStringLiteral("Tlač  "));
    QCOMPARE(print->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));

    plan.show();
    plan.activateWindow();
    // Qt fires a window's shortcut only while that window is active, so the keys must wait for the
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(&plan));

    // Ctrl+T anywhere in the window, the listing included, asks before printing.
    QTest::keyClick(&plan, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(questions_, QStringList{QStringLiteral("Naozaj chceš tlačiť?")});
    auto* memo = plan.findChild<QPlainTextEdit*>(QStringLiteral("MemoText"));
    memo->setFocus();
    QTest::keyClick(memo, Qt::Key_T, Qt::ControlModifier);
    QCOMPARE(questions_.size(), 2);
    // The key press reached the shortcut and typed nothing into the editable listing.
    QCOMPARE(memo->toPlainText(), QStringLiteral("MemoText"));

    // The right mouse button over the window opens the menu.
    bool menuShown = false;
    // Must be queued before the event is sent: an open menu runs its own event loop inside
    // sendEvent(), and only this timer closes it. If no menu opened, the timer would not have
    // fired by the check below and menuShown would stay false.
    QTimer::singleShot(0, menu, [&] {
        menuShown = menu->isVisible();
        menu->close();
    });
    QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(100, 100),
                            plan.mapToGlobal(QPoint(100, 100)));
    QCoreApplication::sendEvent(&plan, &click);
    QVERIFY(menuShown);
}

void TestPlanWindow::closingOnlyHides() {
    FakeSource source;
    polarFigure(source);
    // A QPointer turns null when its object is destroyed, so a window deleted by close() would be
    // noticed rather than left dangling.
    QPointer<TObsPlan> plan = new TObsPlan(source);
    plan->show();
    QVERIFY(QTest::qWaitForWindowExposed(plan));
    QVERIFY(plan->close());
    QVERIFY(plan);
    QVERIFY(plan->isHidden());
    // It does not keep the program running once the main window has closed.
    QVERIFY(!plan->testAttribute(Qt::WA_QuitOnClose));
    plan->show();
    QVERIFY(plan->isVisible());
    delete plan;
}

void TestPlanWindow::shownOverTheMainWindow() {
    THlavne hlavne;
    hlavne.show();
    QVERIFY(QTest::qWaitForWindowExposed(&hlavne));
    // The main window is both the data source and the parent. Declared after it, the plan is
    // destroyed first and leaves the parent's children; the other way round the parent would
    // delete an object on the stack.
    TObsPlan plan(hlavne, &hlavne);
    hlavne.setPlanWindow(&plan);
    QVERIFY(plan.isHidden());

    hlavne.mn_planClick();
    QVERIFY(QTest::qWaitForWindowExposed(&plan));
    const QPoint offCentre = plan.frameGeometry().center() - hlavne.frameGeometry().center();
    // Sum of both offsets: (2, -1) gives 3 and passes, (3, 2) gives 5 and fails.
    QVERIFY2(offCentre.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1, %2").arg(offCentre.x()).arg(offCentre.y())));

    // Only when first shown: moved by the user, it comes back where it was left.
    plan.hide();
    plan.move(plan.pos() + QPoint(40, 30));
    // Read back after the move, so the comparison uses the position the window really took.
    const QPoint left = plan.pos();
    hlavne.mn_planClick();
    QVERIFY(QTest::qWaitForWindowExposed(&plan));
    QCOMPARE(plan.pos(), left);
}

void TestPlanWindow::builtOnFirstUse() {
    THlavne hlavne;
    QVERIFY(!hlavne.planWindow());
    // Also rules out a plan that exists as a child but was not registered as the plan window.
    QVERIFY(!hlavne.findChild<TObsPlan*>());
    hlavne.mn_planClick();
    auto* plan = qobject_cast<TObsPlan*>(hlavne.planWindow());
    QVERIFY(plan);
    QVERIFY(plan->isVisible());
    QVERIFY(plan->isWindow());
    QVERIFY(!plan->testAttribute(Qt::WA_QuitOnClose));
    hlavne.mn_planClick(); // shown again, not built again
    QCOMPARE(hlavne.planWindow(), plan);
}

void TestPlanWindow::planOfTheMainWindowsTask() {
    THlavne hlavne;
    TObsPlan plan(hlavne, &hlavne);
    hlavne.setPlanWindow(&plan);
    const auto set = [&](const char* name, const QString& text) {
        // findChild() gives null for an unknown name, so each name must be that of a QLineEdit in
        // the main window.
        hlavne.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(text);
    };
    set("Edit00", QStringLiteral("101"));
    set("Edit01", QStringLiteral("1000"));
    set("Edit02", QStringLiteral("2000"));
    set("Edit11", QStringLiteral("1250"));
    set("Edit12", QStringLiteral("2300"));
    set("Edit31", QStringLiteral("123.45"));
    set("Edit41", QStringLiteral("85.4321"));
    set("EditV10", QStringLiteral("P4"));
    QTest::mouseClick(hlavne.findChild<QPushButton*>(QStringLiteral("bt_rataj")), Qt::LeftButton);
    // A box raised by the computation would have left its text here; the texts become the failure
    // message.
    QVERIFY2(questions_.isEmpty(), qPrintable(questions_.join(QLatin1Char('|'))));

    hlavne.mn_planClick();
    QVERIFY(QTest::qWaitForWindowExposed(&plan));
    // Worked through: from 101 to point 2 the differences are 250 in Y and 300 in X, a bearing of
    // 44.2284 gon. Adding 85.4321 gives 129.6605 gon, and 123.45 along it gives +110.29 in Y and
    // -55.46 in X, hence P4. The test types no name for the second point; its line shows 2.
    QCOMPARE(plan.findChild<QPlainTextEdit*>(QStringLiteral("MemoText"))->toPlainText(),
             QStringLiteral("č.b.  [ Y   X ]\n"
                            "101 [ 1000.00   2000.00 ]\n"
                            "2 [ 1250.00   2300.00 ]\n"
                            "P4 [ 1110.29   1944.54 ]\n"
                            "\n"));
    QCOMPARE(plan.planState().planTask, 1);
}

QTEST_MAIN(TestPlanWindow)
#include "tst_plan_window.moc"
