// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: start state, the six task modes, the accuracy switch, the keys and
// the Compute command of the polar point with its error boxes.
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <memory>

#include "app/Hlavne.h"
#include "core/numtext.h"
#include "fifo_support.h"
#include "mainwindow_driver.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"

using guitest::pictureFolder;

// The worked example of the polar point, as typed: it gives 1110.29, 1944.54.
const QStringList kPolarExample{"Edit01=1000", "Edit02=2000",   "Edit11=1250",
                                "Edit12=2300", "Edit31=123.45", "Edit41=85.4321"};

// init() gives each test a newly opened window in a current directory without pictures, and
// cleanup() closes it. The driver `ui` finds controls by object name, triggers menu actions, fills
// fields, presses Compute and records the message boxes, so a test compares box texts instead of
// being stopped by a dialog. The temporary directory is shared by all the tests, so one that puts
// a picture there has to remove it, or a later test would load it.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startState();
    void taskModes_data();
    void taskModes();
    void accuracySwitchFollowsAtNextSelection();
    void repeatedSelectionIsIdempotent();
    void functionKeys();
    void tabOrder_data();
    void tabOrder();
    void computePolarExample();
    void computeAtOnceAfterStart();
    void parseErrors_data();
    void parseErrors();
    void overflowInField();
    void commaSeparator();
    void resectionBadAngleKeepsEarlierFields();
    void accuracyOnWithoutReselection();
    void missingPicture();
    void pictureThatIsNoFileIsPassedOver_data();
    void pictureThatIsNoFileIsPassedOver();
    void corruptPicture_data();
    void corruptPicture();
    void errorBoxLooksRight();
    void pointNamesForThePlan();

private:
    std::unique_ptr<guitest::MainWindowDriver> ui;
    QTemporaryDir emptyDir;
    QString startDir;
};

void TestMainWindow::initTestCase() {
    QVERIFY(emptyDir.isValid());
    // The directory is remembered before init() first changes it, and cleanup() returns to it
    // after each test.
    startDir = QDir::currentPath();
    QVERIFY2(QFile::exists(pictureFolder() + "/Rajon.jpg"), "scheme pictures missing");
}

void TestMainWindow::init() {
    // The separator is shared by the whole process and commaSeparator() leaves it as a comma.
    // Setting it here keeps the tests independent of their order.
    numtext::setDecimalSeparator('.');
    // The current directory holds no pictures: they come from the program's folder.
    QDir::setCurrent(emptyDir.path());
    ui = std::make_unique<guitest::MainWindowDriver>();
    QVERIFY(ui->open());
}

void TestMainWindow::cleanup() {
    ui.reset();
    QDir::setCurrent(startDir);
}

void TestMainWindow::startState() {
    QVERIFY(ui->boxes().isEmpty());
    QCOMPARE(ui->window().objectName(), QStringLiteral("Hlavne"));
    QCOMPARE(ui->window().windowTitle(), QStringLiteral("Výpočet súradnic bodu riešením rajónu"));
    QCOMPARE(ui->window().taskState().task, 1);
    QCOMPARE(ui->window().taskState().accuracyOn, 0);
    QCOMPARE(ui->window().size(), QSize(455, 383));
    // The expected position is that of the window with its frame, while the size above is without
    // it.
    QCOMPARE(ui->window().frameGeometry().topLeft(), QPoint(189, 90));
    QVERIFY(!ui->find<QAction>("mn_presnost")->isChecked());
    // Hidden: point 3 row, the second observation column, point 5 row, all error fields.
    for (const char* name :
         {"Edit20",  "Edit21",  "Edit22",  "Edit23",  "Edit32",  "Edit42",  "Label32",
          "Label42", "Edit32m", "Edit42m", "EditV20", "EditV21", "EditV22", "EditV23",
          "Edit03",  "Edit13",  "Label13", "Edit31m", "Edit41m", "EditV13", "LabelV13"})
        QVERIFY2(!ui->find(name)->isVisible(), name);
    for (const char* name : {"EditV11", "EditV12", "EditV13", "EditV21", "EditV22", "EditV23"})
        QVERIFY2(ui->text(name).isEmpty(), name);
    QCOMPARE(ui->text("Edit00"), QStringLiteral("1"));
    QCOMPARE(ui->text("EditV10"), QStringLiteral("4"));
    QCOMPARE(ui->find<QLabel>("Label31")->text(), QStringLiteral("dĺžka"));
    QCOMPARE(ui->find<QLabel>("Label41")->text(), QStringLiteral("uhol"));
    // The scheme picture is decoded when the scheme is first shown (tst_viewoptions).
    // One font of 11 pixels for every control, the coloured ones too; 12 for the caption.
    for (const char* name :
         {"Edit01", "Label10", "LabelVysledky", "EditV10", "EditV11", "EditV23", "bt_rataj"})
        QVERIFY2(QFontInfo(ui->find(name)->font()).pixelSize() == 11, name);
    QCOMPARE(QFontInfo(ui->find("Label40")->font()).pixelSize(), 12);
    // Result fields are read-only and skipped by Tab; point numbers too.
    QVERIFY(ui->find<QLineEdit>("EditV11")->isReadOnly());
    // The TabFocus bit is also contained in StrongFocus and WheelFocus, so a field with any of
    // these policies is caught. A field that takes focus by a click only passes.
    for (const char* name : {"Edit00", "Edit10", "EditV10", "EditV11", "EditV13"})
        QVERIFY2(!(ui->find(name)->focusPolicy() & Qt::TabFocus), name);
}

// Builds twelve rows, six tasks with accuracy off and on. Besides the controls in `always`, each
// group of controls goes into exactly one of the lists `shown` and `hidden`, so a control wrongly
// left over from another task is noticed as well as a missing one.
void TestMainWindow::taskModes_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("task");
    QTest::addColumn<bool>("accuracy");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("labels"); // Label31, Label41[, Label32, Label42]
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("hidden");

    // These depend on the accuracy switch alone and are the same for all six tasks. Edit23, the
    // pair in col2m and EditV23 depend on the task too, and are therefore added separately below.
    const QStringList errorFields{"Edit03",  "Edit13",  "Label13", "Edit31m",
                                  "Edit41m", "EditV13", "LabelV13"};
    const QStringList always{"Edit01",  "Edit02",  "Edit11",  "Edit12",  "Edit31",
                             "Edit41",  "Label31", "Label41", "Label40", "bt_rataj",
                             "EditV10", "EditV11", "EditV12", "Image1"};
    const QStringList p3{"Edit20", "Edit21", "Edit22"};
    const QStringList col2{"Edit32", "Label32", "Edit42", "Label42"};
    const QStringList col2m{"Edit32m", "Edit42m"};
    const QStringList p5{"EditV20", "EditV21", "EditV22"};

    struct Mode {
        const char* item;
        int task;
        const char* caption;
        QStringList labels;
    };
    const Mode modes[] = {
        {"mn_rajon", 1, "Výpočet súradnic bodu riešením rajónu", {"dĺžka", "uhol"}},
        {"mn_zorient", 2, "Pretínanie napred z orientovaných smerov", {"smernik 1", "smerník 2"}},
        {"mn_zuhlov", 3, "Pretínanie napred z uhlov", {"uhol 1", "uhol 2"}},
        {"mn_zdlzok", 4, "Pretínanie napred z dĺžok", {"dlzka 1", "dlzka 2"}},
        {"mn_nazad", 5, "Pretínanie nazad", {"uhol 1", "uhol 2"}},
        {"mn_hansenova", 6, "Riešenie Hansenovej úlohy", {"alfa 1", "beta 1", "alfa 2", "beta 2"}},
    };
    for (const Mode& m : modes) {
        for (bool acc : {false, true}) {
            // The conditional picks the list that the names are appended to. For mn_nazad with
            // accuracy on, `shown` gets 14 + 7 + 3 + 1 = 25 names and `hidden` 4 + 2 + 3 + 1 = 10.
            // With accuracy off, the seven error fields and Edit23 change sides, which gives 17
            // and 18.
            QStringList shown = always, hidden;
            (acc ? shown : hidden) << errorFields;
            if (m.task == 5) {
                shown << p3;
                (acc ? shown : hidden) << "Edit23";
            } else {
                hidden << p3 << "Edit23";
            }
            if (m.task == 6) {
                shown << col2 << p5;
                (acc ? shown : hidden) << col2m << "EditV23";
            } else {
                hidden << col2 << col2m << p5 << "EditV23";
            }
            QTest::addRow("%s accuracy %s", m.item, acc ? "on" : "off")
                << m.item << m.task << acc << QString::fromUtf8(m.caption) << m.labels << shown
                << hidden;
        }
    }
}

void TestMainWindow::taskModes() {
    QFETCH(QString, item);
    QFETCH(int, task);
    QFETCH(bool, accuracy);
    QFETCH(QString, caption);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);

    // Come from Hansen's problem, so that every control has to change.
    ui->trigger("mn_hansenova");
    if (accuracy)
        ui->trigger("mn_presnost");
    // The switch is set before this selection because it takes effect only at a selection. In the
    // mn_hansenova rows the task is already selected, so choosing it again has to apply the switch
    // as well.
    ui->trigger(item);

    QVERIFY(ui->boxes().isEmpty());
    QCOMPARE(ui->window().taskState().task, task);
    QCOMPARE(ui->window().windowTitle(), caption);
    QCOMPARE(ui->find<QLabel>("Label31")->text(), labels[0]);
    QCOMPARE(ui->find<QLabel>("Label41")->text(), labels[1]);
    // Only Hansen's problem has four labels. In the other tasks Label32 and Label42 are hidden and
    // their texts are not checked.
    if (labels.size() > 2) {
        QCOMPARE(ui->find<QLabel>("Label32")->text(), labels[2]);
        QCOMPARE(ui->find<QLabel>("Label42")->text(), labels[3]);
    }
    for (const QString& name : shown)
        QVERIFY2(ui->find(name)->isVisible(), qPrintable(name));
    for (const QString& name : hidden)
        QVERIFY2(!ui->find(name)->isVisible(), qPrintable(name));
}

void TestMainWindow::accuracySwitchFollowsAtNextSelection() {
    ui->trigger("mn_presnost");
    QVERIFY(ui->find<QAction>("mn_presnost")->isChecked());
    QCOMPARE(ui->window().taskState().accuracyOn, 1);
    QVERIFY(!ui->find("Edit03")->isVisible()); // not before the next selection
    ui->trigger("mn_rajon");
    QVERIFY(ui->find("Edit03")->isVisible());
    QVERIFY(ui->find("LabelV13")->isVisible());
    // The same delay is expected in the other direction: the check mark and the state change at
    // once, and the error fields stay visible until a task is selected again.
    ui->trigger("mn_presnost");
    QVERIFY(!ui->find<QAction>("mn_presnost")->isChecked());
    QCOMPARE(ui->window().taskState().accuracyOn, 0);
    QVERIFY(ui->find("Edit03")->isVisible());
    ui->trigger("mn_rajon");
    QVERIFY(!ui->find("Edit03")->isVisible());
}

void TestMainWindow::repeatedSelectionIsIdempotent() {
    // Switching away from Hansen's problem keeps the point 5 texts and values.
    ui->trigger("mn_hansenova");
    ui->set("Edit01", "1000");
    ui->set("Edit02", "2000");
    ui->set("Edit11", "1300");
    ui->set("Edit12", "2050");
    ui->set("Edit31", "102.0529");
    ui->set("Edit32", "52.0529");
    ui->set("Edit41", "54.3835");
    ui->set("Edit42", "107.9167");
    ui->compute();
    QVERIFY2(ui->boxes().isEmpty(), qPrintable(ui->boxTexts().join('|')));
    const QString y5 = ui->text("EditV21");
    // Without this check, the later comparison could pass with two empty texts.
    QVERIFY(!y5.isEmpty());
    const double Y5 = ui->window().taskState().Y5;
    ui->trigger("mn_rajon");
    ui->trigger("mn_rajon");
    QVERIFY(!ui->find("EditV21")->isVisible());
    QCOMPARE(ui->text("EditV21"), y5);
    // The exact comparison of doubles is intended: the value must be left alone, not calculated
    // again to something close.
    QCOMPARE(ui->window().taskState().Y5, Y5);
    QCOMPARE(ui->window().taskState().task, 1);
}

void TestMainWindow::functionKeys() {
    // Shortcuts reach only the active window, so the keys are sent after the window system has
    // activated it.
    ui->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ui->window()));
    // F1 comes last because the window already starts in task 1, where pressing it first would
    // change nothing. The two arrays go together by index.
    const Qt::Key keys[] = {Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F1};
    const int tasks[] = {2, 3, 4, 5, 6, 1};
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(&ui->window(), keys[i]);
        QCOMPARE(ui->window().taskState().task, tasks[i]);
    }
    QTest::keyClick(&ui->window(), Qt::Key_F9);
    QCOMPARE(ui->window().taskState().accuracyOn, 1);
    QVERIFY(ui->find<QAction>("mn_presnost")->isChecked());
    QTest::keyClick(&ui->window(), Qt::Key_F9);
    QCOMPARE(ui->window().taskState().accuracyOn, 0);

    // Alt+R presses "Rataj".
    ui->type(kPolarExample);
    ui->find("Edit01")->setFocus();
    QTest::keyClick(ui->find("Edit01"), Qt::Key_R, Qt::AltModifier);
    QTRY_COMPARE(ui->text("EditV11"), QStringLiteral("1110.29")); // the button animates its click
    QCOMPARE(ui->find<QAction>("mn_rajon")->shortcut(), QKeySequence(Qt::Key_F1));
    QCOMPARE(ui->find<QAction>("mn_plan")->shortcut(), QKeySequence(Qt::Key_F12));
}

// Each order lists the fields visible in that mode, since Tab passes over hidden ones. An error
// field follows the values it belongs to: Edit03 comes after Edit01 and Edit02, and Edit31m
// directly after Edit31.
void TestMainWindow::tabOrder_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("accuracy");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("polar point") << "mn_rajon" << false
                                 << QStringList{"Edit01", "Edit02", "Edit11",  "Edit12",
                                                "Edit31", "Edit41", "bt_rataj"};
    QTest::newRow("resection with accuracy")
        << "mn_nazad" << true
        << QStringList{"Edit01", "Edit02", "Edit03", "Edit11",  "Edit12", "Edit13",  "Edit21",
                       "Edit22", "Edit23", "Edit31", "Edit31m", "Edit41", "Edit41m", "bt_rataj"};
    QTest::newRow("hansen with accuracy")
        << "mn_hansenova" << true
        << QStringList{"Edit01", "Edit02",  "Edit03",  "Edit11",  "Edit12",
                       "Edit13", "Edit31",  "Edit31m", "Edit32",  "Edit32m",
                       "Edit41", "Edit41m", "Edit42",  "Edit42m", "bt_rataj"};
}

void TestMainWindow::tabOrder() {
    QFETCH(QString, item);
    QFETCH(bool, accuracy);
    QFETCH(QStringList, order);
    if (accuracy)
        ui->trigger("mn_presnost");
    ui->trigger(item);
    ui->window().activateWindow();
    // Without an active window focusWidget() would be null and the lines below would fail on it.
    QVERIFY(QTest::qWaitForWindowActive(&ui->window()));
    ui->find("Edit01")->setFocus();
    QStringList seen{QApplication::focusWidget()->objectName()};
    // The first name is already in the list, so there is one key press fewer than there are names:
    // seven names of the polar point take six presses. The key goes to whichever widget has the
    // focus at that moment.
    for (int i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << QApplication::focusWidget()->objectName();
    }
    QCOMPARE(seen, order);
}

// The numbers can be followed by hand with 400 parts to the circle. From point 1 to point 2 the
// differences are 250 in Y and 300 in X, a bearing of 44.2284. Adding 85.4321 gives 129.6605, and
// a length of 123.45 in that direction adds 110.29 to Y and -55.46 to X, so 1000 and 2000 become
// 1110.29 and 1944.54.
void TestMainWindow::computePolarExample() {
    ui->type(kPolarExample);
    ui->compute();
    QVERIFY2(ui->boxes().isEmpty(), qPrintable(ui->boxTexts().join('|')));
    QCOMPARE(ui->text("EditV11"), QStringLiteral("1110.29"));
    QCOMPARE(ui->text("EditV12"), QStringLiteral("1944.54"));
    const TaskState& s = ui->window().taskState();
    QCOMPARE(s.obs1, 123.45);
    QCOMPARE(s.obs3, 85.4321);
    // The fields show two decimals, so the state is compared to four, within half a unit of the
    // last one. This catches a value rounded for display and then stored.
    QVERIFY(qAbs(s.Y4 - 1110.2921) < 5e-5);
    QVERIFY(qAbs(s.X4 - 1944.5422) < 5e-5);
    // The point 5 fields are not written by tasks 1 to 5; a second press shows the same.
    QVERIFY(ui->text("EditV21").isEmpty());
    ui->compute();
    QCOMPARE(ui->text("EditV11"), QStringLiteral("1110.29"));
    QCOMPARE(ui->text("EditV12"), QStringLiteral("1944.54"));
}

void TestMainWindow::computeAtOnceAfterStart() {
    ui->compute();
    // An empty field would give the message seen in parseErrors(), so the untouched fields are
    // read as numbers and the failure comes from the calculation. Nothing is written then: the
    // result fields stay empty and Y4 keeps its 0.
    QCOMPARE(ui->boxTexts(), QStringList{"Invalid floating point operation."});
    QVERIFY(ui->text("EditV11").isEmpty());
    QVERIFY(ui->text("EditV12").isEmpty());
    QCOMPARE(ui->window().taskState().Y4, 0.0);
}

// Every row uses Edit12, and the test body depends on that: it expects the three values before
// this field to be new and the ones from it onwards to be old. A row with another field would need
// other checks.
void TestMainWindow::parseErrors_data() {
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("message");
    QTest::newRow("empty") << "Edit12"
                           << ""
                           << "'' is not a valid floating point value.";
    QTest::newRow("letter") << "Edit12"
                            << "x1"
                            << "'x1' is not a valid floating point value.";
    // The separator is a full stop here, so a comma is refused. commaSeparator() tests the
    // opposite case.
    QTest::newRow("comma") << "Edit12"
                           << "12,5"
                           << "'12,5' is not a valid floating point value.";
    QTest::newRow("two numbers") << "Edit12"
                                 << "1 2"
                                 << "'1 2' is not a valid floating point value.";
    QTest::newRow("slovak text") << "Edit12"
                                 << "dĺžka"
                                 << "'dĺžka' is not a valid floating point value.";
}

void TestMainWindow::parseErrors() {
    QFETCH(QString, field);
    QFETCH(QString, input);
    QFETCH(QString, message);
    // A first good computation, then new inputs with a bad X of point 2.
    ui->type(kPolarExample);
    ui->compute();
    // This has to be a copy. A reference would show the values after the second Compute, and the
    // comparisons with the earlier ones would prove nothing.
    const TaskState before = ui->window().taskState();
    ui->set("Edit01", "10");
    ui->set("Edit02", "20");
    ui->set("Edit11", "30");
    ui->set(field, input);
    // A valid number after the bad field shows that reading stops there: obs1 has to stay 123.45
    // and must not become 5.
    ui->set("Edit31", "5");
    ui->compute();
    QCOMPARE(ui->boxTexts(), QStringList{message});
    const TaskState& s = ui->window().taskState();
    QCOMPARE(s.Y1, 10.0); // parsed before the bad field
    QCOMPARE(s.X1, 20.0);
    QCOMPARE(s.Y2, 30.0);
    QCOMPARE(s.X2, before.X2); // the bad field and those after keep their values
    QCOMPARE(s.obs1, before.obs1);
    QCOMPARE(s.Y4, before.Y4);
    // A failed Compute does not clear the result fields, so the results of the previous good one
    // remain.
    QCOMPARE(ui->text("EditV11"), QStringLiteral("1110.29"));
    QCOMPARE(ui->text("EditV12"), QStringLiteral("1944.54"));
}

void TestMainWindow::overflowInField() {
    ui->set("Edit01", "5");
    // The largest double is about 1.8e308, so this is a well-formed number that does not fit. It
    // has a message of its own, and X1 keeps its 0 while Y1, read earlier, is already 5.
    ui->set("Edit02", "1e400");
    ui->compute();
    QCOMPARE(ui->boxTexts(), QStringList{"Floating point overflow."});
    QCOMPARE(ui->window().taskState().Y1, 5.0);
    QCOMPARE(ui->window().taskState().X1, 0.0);
}

void TestMainWindow::commaSeparator() {
    numtext::setDecimalSeparator(',');
    ui->set("Edit01", "1000");
    ui->set("Edit02", "2000");
    ui->set("Edit11", "1250");
    ui->set("Edit12", "2300");
    // Spaces around a number are accepted. A space inside one is refused, as the "two numbers" row
    // of parseErrors() shows.
    ui->set("Edit31", " 123,45 ");
    ui->set("Edit41", "85,4321");
    ui->compute();
    QVERIFY2(ui->boxes().isEmpty(), qPrintable(ui->boxTexts().join('|')));
    QCOMPARE(ui->text("EditV11"), QStringLiteral("1110,29"));
    QCOMPARE(ui->text("EditV12"), QStringLiteral("1944,54"));
    // The separator is not a choice between two signs: with the comma set, a full stop makes the
    // text invalid.
    ui->set("Edit41", "85.4321");
    ui->compute();
    QCOMPARE(ui->boxTexts(), QStringList{"'85.4321' is not a valid floating point value."});
}

void TestMainWindow::resectionBadAngleKeepsEarlierFields() {
    ui->trigger("mn_nazad");
    ui->set("Edit01", "1000");
    ui->set("Edit02", "2000");
    ui->set("Edit11", "1300");
    ui->set("Edit12", "2050");
    ui->set("Edit21", "1450");
    ui->set("Edit22", "1800");
    ui->set("Edit31", "abc");
    ui->set("Edit41", "53.7405");
    ui->compute();
    QCOMPARE(ui->boxTexts(), QStringList{"'abc' is not a valid floating point value."});
    const TaskState& s = ui->window().taskState();
    QCOMPARE(s.Y3, 1450.0);
    QCOMPARE(s.X3, 1800.0);
    // Edit41 holds a valid angle, but reading stopped at Edit31, so its value never arrived here.
    QCOMPARE(s.obs3, 0.0);
    QCOMPARE(s.obs4, 0.0);
    QVERIFY(ui->text("EditV11").isEmpty());
}

void TestMainWindow::accuracyOnWithoutReselection() {
    // F9 then Compute: the error fields stay hidden, yet the accuracy step reads them.
    ui->trigger("mn_presnost");
    ui->type(kPolarExample);
    // The polar point does not use point 3, yet this hidden field is read by the accuracy step
    // whatever the task.
    ui->set("Edit23", "0.5");
    ui->set("Edit42m", "oops");
    ui->compute();
    QVERIFY(!ui->find("Edit03")->isVisible());
    // The coordinates are written before the accuracy step starts, so they are shown although that
    // step ends with an error box.
    QCOMPARE(ui->text("EditV11"), QStringLiteral("1110.29"));
    QCOMPARE(ui->boxTexts(), QStringList{"'oops' is not a valid floating point value."});
    QCOMPARE(ui->window().taskState().mXY3, 0.5); // read before the bad hidden field
}

void TestMainWindow::pictureThatIsNoFileIsPassedOver_data() {
    QTest::addColumn<bool>("link"); // to the named pipe, under the picture's name
    QTest::newRow("a named pipe") << false;
    QTest::newRow("a link to a named pipe") << true;
}

void TestMainWindow::pictureThatIsNoFileIsPassedOver() {
    // In the current directory, looked at first: the program takes the picture beside
    // it instead of waiting on the pipe.
    QFETCH(bool, link);
    const QString name = QDir::current().filePath("Hansen.jpg");
    SKIP_WITHOUT_NAMED_PIPES();
    // In the link case the pipe has a name of its own and the picture's name is a link to it, so
    // the program meets the pipe only by following the link.
    const NamedPipe pipe(link ? QDir::current().filePath("rura") : name);
    QVERIFY(pipe.made());
    if (link)
        QVERIFY(QFile::link(QDir::current().filePath("rura"), name));
    // The scheme has to be shown, because a selection decodes its picture only then and Image1
    // would not change otherwise.
    ui->trigger("mn_schema");
    const QImage before = ui->find<QLabel>("Image1")->pixmap().toImage();
    ui->trigger("mn_hansenova");
    QFile::remove(name);
    QCOMPARE(ui->boxTexts(), QStringList{});
    QVERIFY(ui->find<QLabel>("Image1")->pixmap().toImage() != before); // Hansen's scheme
}

void TestMainWindow::missingPicture() {
    // The picture is in neither place: the box names the file; labels and caption of
    // the task are already set and the previous picture stays.
    ui->trigger("mn_schema");
    const QImage before = ui->find<QLabel>("Image1")->pixmap().toImage();
    QVERIFY(!before.isNull());
    // The folder holds five of the six pictures, so the one error expected can come from
    // Hansen.jpg alone.
    QTemporaryDir folder;
    for (const char* name :
         {"Rajon.jpg", "PretNsmerov.jpg", "PretNzuhlov.jpg", "PretNzdlzok.jpg", "PretNazad.jpg"})
        QVERIFY(QFile::copy(pictureFolder() + "/" + name, folder.filePath(name)));
    platform::setPictureFolders({folder.path()});
    ui->trigger("mn_hansenova");
    QCOMPARE(ui->boxTexts(), QStringList{"Cannot open file Hansen.jpg."});
    QCOMPARE(ui->boxes()[0].title, platform::applicationTitle());
    QCOMPARE(ui->window().windowTitle(), QStringLiteral("Riešenie Hansenovej úlohy"));
    QCOMPARE(ui->find<QLabel>("Label42")->text(), QStringLiteral("beta 2"));
    QVERIFY(ui->find("EditV21")->isVisible());
    QCOMPARE(ui->find<QLabel>("Image1")->pixmap().toImage(), before);
    // Compute follows the screen: task 6.
    QCOMPARE(ui->window().taskState().task, 6);
    // With the scheme hidden, where no picture is decoded, the box comes at the
    // selection all the same.
    ui->clearBoxes();
    // The first trigger hides the scheme and the selection follows with it hidden. Showing it
    // again must add no second box and must keep the earlier picture.
    ui->trigger("mn_schema");
    ui->trigger("mn_hansenova");
    QCOMPARE(ui->boxTexts(), QStringList{"Cannot open file Hansen.jpg."});
    ui->trigger("mn_schema");
    QCOMPARE(ui->boxTexts(), QStringList{"Cannot open file Hansen.jpg."});
    QCOMPARE(ui->find<QLabel>("Image1")->pixmap().toImage(), before);

    // A picture in the current directory is taken first.
    ui->clearBoxes();
    // The content is that of another scheme, which does not matter here: the test needs a readable
    // JPEG under the name looked for. It is removed at once because the directory is shared with
    // the other tests.
    QVERIFY(QFile::copy(pictureFolder() + "/Rajon.jpg", QDir::current().filePath("Hansen.jpg")));
    ui->trigger("mn_hansenova");
    QVERIFY(ui->boxes().isEmpty());
    QVERIFY(QFile::remove(QDir::current().filePath("Hansen.jpg")));

    // At start-up a missing Rajon.jpg shows the box and the program starts in task 1.
    platform::setPictureFolders({});
    ui->clearBoxes();
    // A new window is built while no picture folder is set. It has no earlier picture to keep, so
    // Image1 stays without one.
    ui->make();
    QCOMPARE(ui->boxTexts(), QStringList{"Cannot open file Rajon.jpg."});
    QCOMPARE(ui->window().taskState().task, 1);
    QVERIFY(ui->find<QLabel>("Image1")->pixmap().isNull());
}

void TestMainWindow::corruptPicture_data() {
    QTest::addColumn<bool>("schemeShown");
    QTest::newRow("scheme shown") << true;
    QTest::newRow("scheme hidden") << false;
}

void TestMainWindow::corruptPicture() {
    // A truncated JPEG and a file that is no JPEG at all: libjpeg's message, the picture
    // before stays. The selection reads only the header: with the scheme hidden the
    // truncated picture is said when the scheme is shown.
    QFETCH(bool, schemeShown);
    QFile good(pictureFolder() + "/PretNazad.jpg");
    QVERIFY(good.open(QIODevice::ReadOnly));
    const QByteArray bytes = good.readAll();
    {
        QFile f(QDir::current().filePath("PretNazad.jpg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // The first half of the file still has a complete header, so a selection that reads just
        // the header accepts it. The damage shows when the picture is decoded.
        f.write(bytes.left(bytes.size() / 2));
    }
    {
        QFile f(QDir::current().filePath("Hansen.jpg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // This text does not begin as a JPEG does, so the header check refuses it at the
        // selection, with the scheme shown or hidden.
        f.write("GIF89a not a jpeg");
    }
    ui->trigger("mn_schema"); // the picture of task 1, decoded
    // The picture of task 1 has to be decoded in both rows, so that there is an earlier picture to
    // keep. The second row then hides the scheme again.
    if (!schemeShown)
        ui->trigger("mn_schema");
    const QImage before = ui->find<QLabel>("Image1")->pixmap().toImage();
    QVERIFY(!before.isNull());
    ui->trigger("mn_nazad");
    QCOMPARE(ui->boxes().size(), schemeShown ? 1 : 0);
    ui->trigger("mn_hansenova");
    // The two boxes come in opposite orders. With the scheme hidden, the refused Hansen.jpg is
    // reported first and the truncated picture when the scheme is shown. With the scheme shown,
    // the truncated picture is reported first, at its own selection.
    if (!schemeShown) {
        QCOMPARE(ui->boxes().size(), 1);
        QVERIFY2(ui->boxes()[0].text.startsWith(QStringLiteral("Not a JPEG file")),
                 qPrintable(ui->boxes()[0].text));
        // Hansen.jpg was refused at its selection: the picture waiting is still the
        // truncated one of task 5.
        ui->trigger("mn_schema");
        QCOMPARE(ui->boxes().size(), 2);
        QVERIFY2(ui->boxes()[1].text.contains(QStringLiteral("Premature end of JPEG file")),
                 qPrintable(ui->boxes()[1].text));
        QCOMPARE(ui->boxes()[1].icon, QMessageBox::Critical);
        QCOMPARE(ui->boxes()[1].title, platform::applicationTitle());
    } else {
        QCOMPARE(ui->boxes().size(), 2);
        QVERIFY2(ui->boxes()[0].text.contains(QStringLiteral("Premature end of JPEG file")),
                 qPrintable(ui->boxes()[0].text));
        QVERIFY2(ui->boxes()[1].text.startsWith(QStringLiteral("Not a JPEG file")),
                 qPrintable(ui->boxes()[1].text));
        QCOMPARE(ui->boxes()[1].icon, QMessageBox::Critical);
    }
    QCOMPARE(ui->find<QLabel>("Image1")->pixmap().toImage(), before);
    // Said once: widening the window again decodes nothing more.
    ui->clearBoxes();
    // Both rows reach this point with the scheme shown, so the pair of triggers hides it and shows
    // it again.
    ui->trigger("mn_schema");
    ui->trigger("mn_schema");
    QVERIFY(ui->boxes().isEmpty());
    QFile::remove(QDir::current().filePath("PretNazad.jpg"));
    QFile::remove(QDir::current().filePath("Hansen.jpg"));
}

void TestMainWindow::errorBoxLooksRight() {
    // The real box, not the interceptor: title, icon, one OK button, the full stop.
    ui->stopRecording();
    QString title, boxText;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // The real box is modal and holds up compute() until it is closed. The timer is therefore set
    // beforehand and fires in the event loop of the box, where it copies the properties and
    // accepts it. Without it the test would wait for a user.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        boxText = box->text();
        icon = box->icon();
        buttons = box->standardButtons();
        box->accept();
    });
    ui->compute();
    QCOMPARE(boxText, QStringLiteral("Invalid floating point operation."));
    // The expected title is the file name of the running program without its last extension, so
    // here it is that of the test executable.
    QCOMPARE(title, QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName());
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(ui->text("EditV11").isEmpty());
}

void TestMainWindow::pointNamesForThePlan() {
    // The plan reads the five point-number fields as typed, hidden ones too.
    const char* fields[] = {"Edit00", "Edit10", "Edit20", "EditV10", "EditV20"};
    // The texts include an empty one, a leading space, a letter outside ASCII and a full stop at
    // the end. All must come back unchanged, so trimming or reading them as numbers would fail.
    const QStringList typed{"A 1", "", " 17b", "Nový", "5."};
    for (int i = 0; i < 5; ++i)
        ui->set(fields[i], typed[i]);
    const PlanSource& source = ui->window();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(source.planPointName(i), typed[i]);
    // An index past the last field gives an empty name.
    QVERIFY(source.planPointName(5).isEmpty());
    // The addresses are compared, not the values: the plan has to read the window's own state, so
    // that it sees later results without being handed a copy.
    QCOMPARE(&source.planState(), &ui->window().taskState());
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
