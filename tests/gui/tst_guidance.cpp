// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window tells the user beyond the bare computation: the informative text
// of every kind of failure box and the field it puts the focus in, results marked as
// belonging to earlier inputs and the line beside them (greyed with them, the note after
// F9, coordinates that look exchanged), the plan following a Compute, Enter as Compute,
// readable colours under a dark desktop, the tooltips, copying the results and the help
// window.
#include <QtTest>

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <cmath>

#include "app/HelpWindow.h"
#include "app/Hlavne.h"
#include "core/numtext.h"
#include "plan/ObsPlan.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"
#include "tasks/explain.h"
#include "tasks/tasks.h"

namespace {

// Shows a real main window for each run, fills its fields by name, presses the compute button and
// checks what the user would see: boxes, focus, colours, tooltips, the line beside the results,
// the plan, the clipboard and the help. The interceptor set in init() stores each box in boxes and
// answers Ok. goodInputs() gives a sound figure for each task, and a data row types its own change
// over it. Accuracy is switched on before a task is selected, because the mean-error fields follow
// at the selection. cleanup() restores the palette and the current folder, which belong to the
// whole process.
struct Box {
    QString title;
    QString text;
    QString informative;
    QMessageBox::Icon icon;
};

QString picturesDir() {
    return qEnvironmentVariable("SURADNICE_SOURCE_DIR") + QStringLiteral("/resources/pictures");
}

// Ordered by task number, so selectTask(4) triggers the entry at index 3, "mn_zdlzok".
const char* const kTaskActions[] = {"mn_rajon",  "mn_zorient", "mn_zuhlov",
                                    "mn_zdlzok", "mn_nazad",   "mn_hansenova"};

// Worked figures of each task that compute without a fault (point separator).
QStringList goodInputs(int task) {
    // Point 1 at Y 1000, X 2000 and point 2 at Y 1300, X 2050, shared by tasks 2 to 6.
    const QStringList points{"Edit01=1000", "Edit02=2000", "Edit11=1300", "Edit12=2050"};
    switch (task) {
    case 1:
        // The bearing from point 1 to point 2 is atan2(250, 300) = 44.2284 gon; with the angle it
        // becomes 129.6605 gon. Over 123.45 m that gives Y 1110.29 and X 1944.54, the values other
        // tests look for.
        return {"Edit01=1000", "Edit02=2000",   "Edit11=1250",
                "Edit12=2300", "Edit31=123.45", "Edit41=85.4321"};
    case 2:
        // The point sought lies at Y 1150, X 2250. From point 1 it is 150 m in Y and 250 m in X, a
        // bearing of 34.4042 gon.
        return points + QStringList{"Edit31=34.4042", "Edit41=359.0334"};
    case 3:
        // The same point as for the bearings. The bearing from point 1 to 2 is 89.4863 gon, and
        // 34.4042 − 89.4863 + 400 = 344.9179; at point 2 the angle is 359.0334 − 289.4863 =
        // 69.5471.
        return points + QStringList{"Edit31=344.9179", "Edit41=69.5471"};
    case 4:
        // Again the same point: √(150² + 250²) = 291.548 m from point 1 and √(150² + 200²) = 250 m
        // from point 2.
        return points + QStringList{"Edit31=291.548", "Edit41=250"};
    case 5:
        // Belongs to a station at Y 1150, X 1700: the bearings to points 1, 2 and 3 are 370.4833,
        // 25.7762 and 79.5167 gon, and their differences are the two angles.
        return points +
               QStringList{"Edit21=1450", "Edit22=1800", "Edit31=55.2929", "Edit41=53.7405"};
    case 6:
        // Belongs to point 4 at Y 1350, X 1750 and point 5 at Y 1100, X 1700. The angles with
        // index 1 concern point 2, those with index 2 point 1.
        return points + QStringList{"Edit31=102.0529", "Edit32=52.0529", "Edit41=54.3835",
                                    "Edit42=107.9167"};
    default:
        return {};
    }
}

/// WCAG contrast ratio of two colours.
double contrast(const QColor& a, const QColor& b) {
    // Undoes the gamma of sRGB for each channel, then weights them by how bright the eye sees
    // them.
    auto luminance = [](const QColor& c) {
        auto lin = [](double v) {
            return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * lin(c.redF()) + 0.7152 * lin(c.greenF()) + 0.0722 * lin(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Equal colours
    // give 1; black and white give 1.05 / 0.05 = 21, the largest value.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Light text on dark grounds. A widget that took one colour from this palette and the other from
// the window's own design would lose its contrast, which readableColours() detects.
QPalette darkDesktop() {
    QPalette p;
    const QColor window(0x30, 0x30, 0x30), base(0x20, 0x20, 0x20), text(0xee, 0xee, 0xee);
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::AlternateBase})
        p.setColor(role, window);
    p.setColor(QPalette::Base, base);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(role, text);
    return p;
}

} // namespace

class TestGuidance : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void failureBoxes_data();
    void failureBoxes();
    void noticeBoxes_data();
    void noticeBoxes();
    void staleResults_data();
    void staleResults();
    void warningLineGoesStale_data();
    void warningLineGoesStale();
    void accuracySwitchIsSaid();
    void swappedCoordinatesAreSaid();
    void planFollowsCompute();
    void enterComputes_data();
    void enterComputes();
    void readableColours_data();
    void readableColours();
    void tooltips_data();
    void tooltips();
    void copyResults();
    void helpWindow();
    void helpSaysHowAResectionNearItsCircleIsWarnedOf();
    void helpWorkedFigureIsTheProgramsResult();

private:
    // Stops the whole program at a missing or mistyped name, so the callers can use the result
    // without a check. T narrows the search to one class, so a control of another class with that
    // name is not found.
    template <class T = QWidget> T* w(const char* name) const {
        T* widget = win->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QLineEdit* edit(const QString& name) const { return w<QLineEdit>(name.toLatin1().constData()); }
    // Each entry is "field=value", cut at the first '='; "Edit12=" empties the field. setText()
    // replaces the text in one step, without key presses or a change of focus.
    void type(const QStringList& assignments) {
        for (const QString& a : assignments)
            edit(a.section('=', 0, 0))->setText(a.section('=', 1));
    }
    void selectTask(int task) {
        w<QAction>(kTaskActions[task - 1])->trigger();
        // A failed comparison leaves this helper but not the test that called it; the failure is
        // still recorded.
        QCOMPARE(win->taskState().task, task);
    }
    // A real click, so the focus goes to the button as it does for a user; failureBoxes() relies
    // on that.
    void compute() { QTest::mouseClick(w<QPushButton>("bt_rataj"), Qt::LeftButton); }
    // The action is a toggle: a second call on the same window would switch accuracy off and fail
    // the check below.
    void accuracyOn() {
        w<QAction>("mn_presnost")->trigger();
        QCOMPARE(win->taskState().accuracyOn, 1);
    }
    void makeWindow() {
        win.reset(new THlavne);
        win->show();
        // Visibility and colours are checked on the shown window, so the test goes on once it is
        // on the screen.
        QVERIFY(QTest::qWaitForWindowExposed(win.data()));
    }

    QScopedPointer<THlavne> win;
    QList<Box> boxes;
    // The current folder during each test. It is empty, so nothing can be picked up from the
    // folder the tests were started in.
    QTemporaryDir emptyDir;
    QString startDir;
    QPalette startPalette;
};

void TestGuidance::initTestCase() {
    QVERIFY(emptyDir.isValid());
    startDir = QDir::currentPath();
    // Kept before any test runs, so that cleanup() can undo the dark palette.
    startPalette = QApplication::palette();
}

void TestGuidance::init() {
    numtext::setDecimalSeparator('.');
    QDir::setCurrent(emptyDir.path());
    platform::setPictureFolders({picturesDir()});
    boxes.clear();
    // Set before makeWindow(), so boxes raised while the window is being built would be recorded
    // too instead of waiting for a click.
    platform::setMessageInterceptor([this](const platform::MessageRequest& r) {
        boxes.append({r.title, r.text, r.informativeText, r.icon});
        return QMessageBox::Ok;
    });
    platform::installDomainErrorBox();
    makeWindow();
}

void TestGuidance::cleanup() {
    // The window goes first, while the interceptor is still there to answer a box; afterwards the
    // interceptor, which points to this object, is removed.
    win.reset();
    platform::setMessageInterceptor({});
    // Without this the dark palette of one colour row would reach the next test's window.
    QApplication::setPalette(startPalette);
    QDir::setCurrent(startDir);
}

// ---- Boxes ----------------------------------------------------------------------

void TestGuidance::failureBoxes_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<bool>("accuracy");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("changes"); // typed over the task's good figure
    QTest::addColumn<QStringList>("messages");
    // Per box: pieces its informative text must hold, separated by '|'.
    QTest::addColumn<QStringList>("explained");
    QTest::addColumn<QString>("focus"); // empty: no field takes the focus

    const QString invalid = QStringLiteral("Invalid floating point operation.");
    const QString divide = QStringLiteral("Floating point division by zero.");
    const QString domain = QStringLiteral("acos: DOMAIN error");
    const QString notNumber = QStringLiteral("'%1' is not a valid floating point value.");

    // With all coordinates zero, points 1 and 2 coincide and no bearing between them exists; the
    // focus goes to the second point as the one to correct.
    QTest::newRow("Rataj at once after start")
        << 1 << false << "." << QStringList{"Edit01=0", "Edit02=0", "Edit11=0", "Edit12=0"}
        << QStringList{invalid}
        << QStringList{"Body 1 a 2 majú rovnaké súradnice|stanovisko|orientačný bod"} << "Edit11";
    // The good figures are turned to commas first, so the distance typed here is the one value
    // with the wrong separator.
    QTest::newRow("point under a comma separator")
        << 1 << false << "," << QStringList{"Edit31=12.5"} << QStringList{notNumber.arg("12.5")}
        << QStringList{"„12.5“|„dĺžka“|„Rajón“|čiarkou|napíšte 12,5."} << "Edit31";
    QTest::newRow("comma under a point separator")
        << 3 << false << "." << QStringList{"Edit41=69,5"} << QStringList{notNumber.arg("69,5")}
        << QStringList{"„uhol 2“|„Pretínanie napred z uhlov“|bodkou|napíšte 69.5."} << "Edit41";
    QTest::newRow("empty coordinate")
        << 2 << false << "." << QStringList{"Edit12="} << QStringList{notNumber.arg("")}
        << QStringList{"X bodu 2|je prázdne|napríklad 12.5"} << "Edit12";
    QTest::newRow("letters")
        << 5 << false << "." << QStringList{"Edit22=abc"} << QStringList{notNumber.arg("abc")}
        << QStringList{"„abc“|X bodu 3|nie je číslo|napríklad 12.5, -0.75 alebo 1.5E3"} << "Edit22";
    // A double ends near 1.8E308, so the text has the form of a number but no value can hold it.
    QTest::newRow("overflow") << 1 << false << "." << QStringList{"Edit31=1e400"}
                              << QStringList{"Floating point overflow."}
                              << QStringList{"„1e400“|mimo rozsahu"} << "Edit31";
    // The circles are 100 m apart with radii of 30 and 40 m. By the law of cosines the cosine at
    // point 1 is (900 + 10000 − 1600) / 6000 = 1.55 and at point 2 it is 1.3375; both exceed 1,
    // hence two domain boxes before the one that stops the computation.
    QTest::newRow("circles do not meet")
        << 4 << false << "."
        << QStringList{"Edit01=0", "Edit02=0", "Edit11=0", "Edit12=100", "Edit31=30", "Edit41=40"}
        << QStringList{domain, domain, invalid}
        << QStringList{"pri bode 1|d1 = 30\u00a0m|d2 = 40\u00a0m|d1 + d2 = 70\u00a0m je menej|s12 "
                       "= 100\u00a0m",
                       "pri bode 2", "d1 + d2 = 70\u00a0m je menej|Výpočet sa zastavil."}
        << "Edit31";
    // The radii differ by 200 m, more than the 100 m between the centres. The cosines are 1.5 and
    // −3.5, so both arc cosines fail again, this time with the other explanation.
    QTest::newRow("one circle inside the other")
        << 4 << false << "."
        << QStringList{"Edit01=0", "Edit02=0", "Edit11=0", "Edit12=100", "Edit31=300", "Edit41=100"}
        << QStringList{domain, domain, invalid}
        << QStringList{"vnútri druhej|s12 = 100\u00a0m", "pri bode 2", "|d1 − d2| = 200\u00a0m"}
        << "Edit31";
    QTest::newRow("distance zero")
        << 4 << false << "." << QStringList{"Edit31=0"} << QStringList{divide}
        << QStringList{"Dĺžka 1 je nula"} << "Edit31";
    QTest::newRow("parallel bearings")
        << 2 << false << "."
        << QStringList{"Edit01=0", "Edit02=0", "Edit11=100", "Edit12=0", "Edit31=50", "Edit41=50"}
        << QStringList{divide}
        << QStringList{"Smerníky 1 (50\u00a0gon) a 2 (50\u00a0gon)|rovnobežné"} << "Edit41";
    // The line from point 1 to 2 has a bearing of 100 gon, the way back 300. The rays run at 100 +
    // 50 = 150 and at 300 + 250 − 400 = 150 gon, so they never meet.
    QTest::newRow("parallel rays from angles")
        << 3 << false << "."
        << QStringList{"Edit01=0", "Edit02=0", "Edit11=100", "Edit12=0", "Edit31=50", "Edit41=250"}
        << QStringList{divide} << QStringList{"Uhly 1 (50\u00a0gon) a 2 (250\u00a0gon)|rovnobežné"}
        << "Edit41";
    // Point 3 is typed onto point 2 of the shared figure, Y 1300 and X 2050.
    QTest::newRow("resection, points 2 and 3 coincide")
        << 5 << false << "." << QStringList{"Edit21=1300", "Edit22=2050"} << QStringList{invalid}
        << QStringList{"Body 2 a 3 majú rovnaké súradnice (Y\u00a0=\u00a01300\u00a0m, "
                       "X\u00a0=\u00a02050\u00a0m)"}
        << "Edit21";
    QTest::newRow("resection, angle 1 zero")
        << 5 << false << "." << QStringList{"Edit31=0"} << QStringList{divide}
        << QStringList{"Uhol 1 je nula"} << "Edit31";
    QTest::newRow("hansen, beta 2 zero")
        << 6 << false << "." << QStringList{"Edit42=0"} << QStringList{divide}
        << QStringList{"„beta 2“ je nula"} << "Edit42";
    // 50 + 150 = 200 gon: at both ends of the base the rays to point 1 lean the same way, so they
    // do not intersect.
    QTest::newRow("hansen, parallel rays to point 1")
        << 6 << false << "." << QStringList{"Edit32=50", "Edit42=150"} << QStringList{divide}
        << QStringList{"alfa 2 + beta 2 = 200\u00a0gon|k bodu 1 sú rovnobežné"} << "Edit32";
    // Equal pairs of angles put points 1 and 2 in one place of the measured figure, although their
    // given coordinates differ.
    QTest::newRow("hansen, equal angles")
        << 6 << false << "."
        << QStringList{"Edit31=52.0529", "Edit32=52.0529", "Edit41=107.9167", "Edit42=107.9167"}
        << QStringList{invalid} << QStringList{"alfa 1 = alfa 2 a beta 1 = beta 2"} << "Edit32";
    // The field belongs to the selected task and is shown, so it can take the focus.
    QTest::newRow("bad mean error shown")
        << 1 << true << "." << QStringList{"Edit41m=0.002x"} << QStringList{notNumber.arg("0.002x")}
        << QStringList{"stredná chyba k „uhol“|odhad presnosti sa nevykonal"} << "Edit41m";
    // With accuracy on, the hidden fields are read as well, so a bad value left in another task's
    // field stops the estimate. A hidden field cannot take the focus; the box has to say where to
    // find it.
    QTest::newRow("bad mean error of Hansen's problem, hidden")
        << 1 << true << "." << QStringList{"Edit32m=x"} << QStringList{notNumber.arg("x")}
        << QStringList{"stredná chyba k „alfa 2“|patrí k úlohe „Hansenova úloha“|"
                       "v úlohe „Rajón“ sa nezobrazuje|F6|aj skryté"}
        << "";
    QTest::newRow("bad mXY of point 3, hidden")
        << 2 << true << "." << QStringList{"Edit23=0,02"} << QStringList{notNumber.arg("0,02")}
        << QStringList{"mXY bodu 3|patrí k úlohe „Pretínanie nazad“|F5|napíšte 0.02."} << "";
    // The square of 1e200 would be 1e400, beyond a double. The coordinates are finished by then,
    // and no field holds a text that is no number, so the focus stays on the button.
    QTest::newRow("accuracy, a mean error overflows")
        << 1 << true << "." << QStringList{"Edit01=0",  "Edit02=0",  "Edit11=100",   "Edit12=0",
                                           "Edit31=10", "Edit41=50", "Edit41m=1e200"}
        << QStringList{QStringLiteral("Floating point overflow.")}
        << QStringList{"prekročil rozsah čísel|Súradnice sú vypočítané"} << "";
}

void TestGuidance::failureBoxes() {
    QFETCH(int, task);
    QFETCH(bool, accuracy);
    QFETCH(QString, separator);
    QFETCH(QStringList, changes);
    QFETCH(QStringList, messages);
    QFETCH(QStringList, explained);
    QFETCH(QString, focus);

    // Set before anything is typed or computed, since the texts are read with the separator in
    // force.
    numtext::setDecimalSeparator(separator.at(0).toLatin1());
    if (accuracy)
        accuracyOn();
    selectTask(task);
    QStringList good = goodInputs(task);
    // Only the good figures are converted; the row's own changes are typed literally, as the wrong
    // separator is what some rows test.
    if (separator == ",")
        good.replaceInStrings(".", ",");
    type(good);
    // Puts the focus in a known field, so that the place it ends in is the work of the click and
    // the box.
    w("Edit01")->setFocus();
    type(changes);
    boxes.clear();
    compute();

    QStringList texts;
    for (const Box& b : boxes)
        texts << b.text;
    // Compares the whole list, so a missing, extra or misplaced box fails as well as a wrong text.
    QCOMPARE(texts, messages);
    QCOMPARE(boxes.size(), explained.size());
    for (int i = 0; i < boxes.size(); ++i) {
        QCOMPARE(boxes[i].icon, QMessageBox::Critical);
        QCOMPARE(boxes[i].title, platform::applicationTitle());
        // A piece that itself contains the bar is split too: "|d1 − d2| = 200 m" becomes an empty
        // piece, "d1 − d2" and " = 200 m". The empty one is found in any text and checks nothing.
        for (const QString& piece : explained[i].split('|'))
            QVERIFY2(boxes[i].informative.contains(piece),
                     qPrintable(QStringLiteral("box %1 lacks \"%2\": %3")
                                    .arg(i)
                                    .arg(piece, boxes[i].informative)));
    }
    if (focus.isEmpty()) {
        QCOMPARE(win->focusWidget(), w("bt_rataj")); // left on the button clicked
    } else {
        QCOMPARE(win->focusWidget(), w(focus.toLatin1().constData()));
        QLineEdit* field = edit(focus);
        // The whole text is selected, so the next key the user types replaces the bad value.
        QCOMPARE(field->selectedText(), field->text());
    }
}

// Figures without a first-order mean error: one warning box names the cause, and its
// informative text says why in the figure's terms; the coordinates are fresh and mXY
// shows the mark.
void TestGuidance::noticeBoxes_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<QStringList>("changes");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("explained");

    // A distance of zero leaves point 4 where point 1 is, so the direction between them is
    // undefined.
    QTest::newRow("polar, point 4 on point 1")
        << 1 << QStringList{"Edit31=0"}
        << "Strednú chybu nemožno odhadnúť: vypočítaný bod 4 leží na danom bode 1 (v rámci "
           "zaokrúhlenia)."
        << "majú rovnaké súradnice|Smer medzi nimi|prvého rádu|ako „—“";
    // An angle of 400 gon is a full turn: the ray from point 1 runs through point 2, and there it
    // meets the ray from point 2, whatever angle that one has.
    QTest::newRow("angles, point 4 within rounding of point 2")
        << 3 << QStringList{"Edit11=1350", "Edit12=2600", "Edit31=400", "Edit41=37.3"}
        << "Strednú chybu nemožno odhadnúť: vypočítaný bod 4 leží na danom bode 2 (v rámci "
           "zaokrúhlenia)."
        << "ich vzdialenosť|je v rámci zaokrúhlenia súradníc|vyzerá rozumne, ale je nesprávna";
    // The centres are √(300² + 400²) = 500 m apart and the radii add up to 200 + 300 = 500 m, so
    // the circles meet in a single point.
    QTest::newRow("touching circles")
        << 4 << QStringList{"Edit11=1300", "Edit12=2400", "Edit31=200", "Edit41=300"}
        << "Strednú chybu nemožno odhadnúť: kružnice okolo bodov 1 a 2 sa v bode 4 dotýkajú."
        << "sin\u00a0γ|hranica 1.0E-08|singulárna";
    // Alfa 1 of 400 gon and beta 1 of 200 gon place point 2 on the line through 4 and 5; the sum
    // of 600 gon is 200 after a full turn.
    QTest::newRow("hansen, point 2 on the line 4-5")
        << 6 << QStringList{"Edit11=1600",          "Edit12=2100", "Edit31=400",
                            "Edit32=348.031700289", "Edit41=200",  "Edit42=298.939065273"}
        << "Strednú chybu nemožno odhadnúť: lúče z bodov 4 a 5 k bodu 2 sú rovnobežné (súčet "
           "uhlov alfa a beta k nemu je 0 alebo 200 gon)."
        << "leží na priamke 4–5|bodov 4, 5 a 2";
}

void TestGuidance::noticeBoxes() {
    QFETCH(int, task);
    QFETCH(QStringList, changes);
    QFETCH(QString, message);
    QFETCH(QString, explained);

    numtext::setDecimalSeparator('.');
    accuracyOn();
    selectTask(task);
    type(goodInputs(task));
    // The fields of other tasks are filled as well, because the accuracy step reads them even when
    // hidden. The row's changes come afterwards and may overwrite these values.
    type({"Edit03=0.02", "Edit13=0.03", "Edit31m=0.002", "Edit32m=0.002", "Edit41m=0.003",
          "Edit42m=0.003"});
    type(changes);
    boxes.clear();
    compute();

    // One box and a warning, not an error: the coordinates were computed and just the estimate is
    // missing.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].icon, QMessageBox::Warning);
    QCOMPARE(boxes[0].title, platform::applicationTitle());
    QCOMPARE(boxes[0].text, message);
    for (const QString& piece : explained.split('|'))
        QVERIFY2(boxes[0].informative.contains(piece),
                 qPrintable(QStringLiteral("lacks \"%1\": %2").arg(piece, boxes[0].informative)));
    QCOMPARE(edit("EditV13")->text(), QStringLiteral("—"));
    QVERIFY(!win->isStale("EditV11"));
    // The dash counts as the result of this Compute, so it must not look like a leftover from an
    // earlier one.
    QVERIFY(!win->isStale("EditV13"));
}

// ---- Stale results ----------------------------------------------------------------

void TestGuidance::staleResults_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("stale");
    QTest::addColumn<QStringList>("fresh");
    const QStringList all{"EditV11", "EditV12", "EditV13"};
    // An edit or a change of task touches all three results at once. A failed solution leaves all
    // of them old too, while a failed estimate comes after the new coordinates.
    QTest::newRow("input edited") << "edit" << all << QStringList{};
    QTest::newRow("mean error edited") << "edit error" << all << QStringList{};
    QTest::newRow("task changed") << "task" << all << QStringList{};
    QTest::newRow("solution failed") << "solve fails" << all << QStringList{};
    QTest::newRow("accuracy failed: the coordinates are new")
        << "accuracy fails" << QStringList{"EditV13"} << QStringList{"EditV11", "EditV12"};
}

void TestGuidance::staleResults() {
    QFETCH(QString, path);
    QFETCH(QStringList, stale);
    QFETCH(QStringList, fresh);

    accuracyOn();
    selectTask(1);
    type(goodInputs(1));
    type({"Edit31m=0.01", "Edit41m=0.002"});
    compute();
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).text + boxes.value(0).informative));
    // Taken from the window itself, so the checks below hold for whatever colour a fresh result
    // has.
    const QColor freshColour = edit("EditV11")->palette().color(QPalette::Text);
    for (const char* name : {"EditV11", "EditV12", "EditV13"})
        QVERIFY2(!win->isStale(name), name);
    // The texts before the change. Stale fields must still show them, fresh fields must show
    // something else.
    QMap<QString, QString> shown;
    for (const QString& name : stale + fresh)
        shown[name] = edit(name)->text();

    if (path == "edit")
        type({"Edit31=123.46"});
    else if (path == "edit error")
        type({"Edit41m=0.003"});
    else if (path == "task")
        selectTask(2);
    else if (path == "solve fails")
        type({"Edit11=1000", "Edit12=2000"}); // point 2 on point 1
    else if (path == "accuracy fails")
        type({"Edit31=150", "Edit41m=1e200"}); // its square overflows
    // The other paths never press the button: the edit alone has to make the results stale. The
    // two failing ones must raise exactly one box.
    if (path.endsWith("fails")) {
        compute();
        QCOMPARE(boxes.size(), 1);
    }

    for (const QString& name : stale) {
        QLineEdit* f = edit(name);
        QVERIFY2(win->isStale(f->objectName().toLatin1().constData()), qPrintable(name));
        QCOMPARE(f->text(), shown[name]); // the text stays
        QVERIFY(f->palette().color(QPalette::Text) != freshColour);
        QVERIFY(f->toolTip().contains(QString::fromStdString(explain::staleNote())));
    }
    for (const QString& name : fresh) {
        QVERIFY2(!win->isStale(name.toLatin1().constData()), qPrintable(name));
        // The distance went from 123.45 to 150, so both coordinates have moved; an unchanged text
        // would mean that the failed estimate had held them back.
        QVERIFY(edit(name)->text() != shown[name]);
    }

    // The next good Compute shows them fresh again.
    selectTask(1);
    // Types back every value the row may have spoilt, so the same button press must now succeed.
    type(goodInputs(1) + QStringList{"Edit31m=0.01", "Edit41m=0.002"});
    boxes.clear();
    compute();
    QVERIFY(boxes.isEmpty());
    for (const char* name : {"EditV11", "EditV12", "EditV13"}) {
        QVERIFY2(!win->isStale(name), name);
        QCOMPARE(edit(name)->palette().color(QPalette::Text), freshColour);
        QVERIFY(!edit(name)->toolTip().contains(QString::fromStdString(explain::staleNote())));
    }
}

// ---- The warning line beside the results -------------------------------------------

namespace {
// Rays from points 0 m and 100 m apart meeting at 190 gon: a weak figure.
const QStringList kWeakAngles{"Edit01=0",   "Edit02=0", "Edit11=0",
                              "Edit12=100", "Edit31=5", "Edit41=395"};
// A polar point in the national grid, point 2 typed with its Y and X exchanged.
const QStringList kExchangedPolar{"Edit10=7021",       "Edit01=452310.12", "Edit02=1231025.40",
                                  "Edit11=1230610.31", "Edit12=452890.55", "Edit31=250",
                                  "Edit41=85"};
} // namespace

void TestGuidance::warningLineGoesStale_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<QStringList>("inputs");
    QTest::addColumn<QString>("said");
    // Either an assignment for type() or the word "task", which stands for selecting another task.
    QTest::addColumn<QString>("change");
    QTest::newRow("weak figure, an input edited") << 3 << kWeakAngles << "Slabý útvar"
                                                  << "Edit31=6";
    QTest::newRow("weak figure, the task changed") << 3 << kWeakAngles << "Slabý útvar"
                                                   << "task";
    QTest::newRow("exchanged coordinates, an input edited")
        << 1 << kExchangedPolar << "Y a X asi zamenené"
        << "Edit41=86";
}

void TestGuidance::warningLineGoesStale() {
    // What is said beside the results belongs to them: it greys with them.
    QFETCH(int, task);
    QFETCH(QStringList, inputs);
    QFETCH(QString, said);
    QFETCH(QString, change);
    auto* label = w<QLabel>("LabelVarovanie");
    selectTask(task);
    type(inputs);
    compute();
    // A weak figure or a suspected exchange is said beside the results and does not interrupt with
    // a box.
    QVERIFY(boxes.isEmpty());
    QVERIFY(label->isVisible());
    QVERIFY2(label->text().contains(said), qPrintable(label->text()));
    const QColor warned = label->palette().color(label->foregroundRole());
    QCOMPARE(warned, QColor(0xb0, 0, 0));
    const QString staleNote = QString::fromStdString(explain::staleNote());
    QVERIFY(!label->toolTip().contains(staleNote));

    // Any task other than the current one will do: from 2 to 3, from all the others to 2.
    if (change == "task")
        selectTask(task == 2 ? 3 : 2);
    else
        type({change});
    QVERIFY(win->isStale("EditV11"));
    QVERIFY(label->isVisible());
    // The warning keeps its words when it goes stale; what changes is the colour and the note in
    // the tooltip.
    QVERIFY2(label->text().contains(said), qPrintable(label->text()));
    const QColor grey = label->palette().color(label->foregroundRole());
    QVERIFY(grey != warned);
    QCOMPARE(grey.red(), grey.blue()); // a grey, not a paler red
    // 4.5 is the WCAG minimum for text of normal size, so the grey has to stay readable.
    QVERIFY(contrast(grey, label->palette().color(QPalette::Window)) >= 4.5);
    QVERIFY(label->toolTip().contains(staleNote));

    // Computed again, it is said of the new results.
    selectTask(task);
    type(inputs);
    compute();
    QCOMPARE(label->palette().color(label->foregroundRole()), warned);
    QVERIFY(!label->toolTip().contains(staleNote));
}

void TestGuidance::accuracySwitchIsSaid() {
    // F9 takes effect at the next Compute and the mean-error fields follow at the next
    // task selection; the line beside the results says so until they agree again.
    auto* label = w<QLabel>("LabelVarovanie");
    selectTask(1);
    QVERIFY(!label->isVisible());
    accuracyOn();
    // The switch alone shows no field; the fields wait for the next task selection, which is why
    // the line has something to say.
    QVERIFY(!edit("EditV13")->isVisible());
    QVERIFY(label->isVisible());
    QVERIFY2(label->text().contains("Presnosť: pri ďalšom Rataj"), qPrintable(label->text()));
    QVERIFY(label->toolTip().contains("výbere úlohy"));
    type(goodInputs(1));
    compute();
    QVERIFY(boxes.isEmpty());
    QVERIFY(win->lastOutcome().accuracy); // the accuracy step ran
    // The estimate was made although the field for it is still hidden, so the Compute follows the
    // switch before the fields do.
    QVERIFY(!win->lastOutcome().propagation.values().empty());
    QVERIFY(!edit("EditV13")->isVisible());
    QVERIFY(label->isVisible());
    // Selecting the task that is already selected is enough to bring the fields in line with the
    // switch, and the line then disappears.
    selectTask(1);
    QVERIFY(edit("EditV13")->isVisible());
    QVERIFY(!label->isVisible());
    // Off again: said until the fields are hidden; F9 twice leaves nothing to say.
    w<QAction>("mn_presnost")->trigger();
    QVERIFY(label->isVisible());
    QVERIFY2(label->text().contains("Bez presnosti"), qPrintable(label->text()));
    w<QAction>("mn_presnost")->trigger();
    QVERIFY(!label->isVisible());
}

void TestGuidance::swappedCoordinatesAreSaid() {
    // The hint names the point by its number; the Compute goes on with the values typed.
    auto* label = w<QLabel>("LabelVarovanie");
    selectTask(1);
    type(kExchangedPolar);
    compute();
    QVERIFY(boxes.isEmpty());
    // The suspicion does not stop the computation; a result appears even though the coordinates
    // look exchanged.
    QVERIFY(!edit("EditV11")->text().isEmpty());
    QVERIFY(label->isVisible());
    QVERIFY2(label->text().contains("Bod 7021: Y a X asi zamenené?"), qPrintable(label->text()));
    QVERIFY(label->toolTip().contains("S-JTSK"));
    // Puts Y and X of point 2 the right way round: with Y near 452 000 and X near 1 231 000 at
    // both points, nothing is left to ask about.
    type({"Edit11=452890.55", "Edit12=1230610.31"});
    compute();
    QVERIFY(!label->isVisible());
}

// ---- Plan, Enter ------------------------------------------------------------------

namespace {
// Counts the repaints of a widget it is installed on. The filter returns false, so the events go
// on to the widget and it still paints itself.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

void TestGuidance::planFollowsCompute() {
    TObsPlan plan(*win);
    // The window is told of the plan before the menu action that shows it. The plan is local to
    // this test, so it is taken away again at the end, before it is destroyed.
    win->setPlanWindow(&plan);
    type(goodInputs(1));
    w<QAction>("mn_plan")->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&plan));
    auto* listing = plan.findChild<QPlainTextEdit*>(QStringLiteral("MemoText"));
    QVERIFY(listing);
    // The inputs are typed but not computed, so the listing must not hold the result yet.
    QTRY_VERIFY(!listing->toPlainText().contains(QStringLiteral("1110.29")));

    // Nothing touches the plan but the Compute.
    PaintCounter counter;
    plan.installEventFilter(&counter);
    // Lets the paints caused by showing the plan run out before the counter starts from zero;
    // otherwise they would pass for the effect of the Compute.
    QTest::qWait(50);
    counter.paints = 0;
    compute();
    QVERIFY(boxes.isEmpty());
    // A repaint is only scheduled and arrives with a later turn of the event loop, so the check is
    // repeated until it comes.
    QTRY_VERIFY(counter.paints > 0);
    QTRY_VERIFY(listing->toPlainText().contains(QStringLiteral("1110.29")));

    // A hidden plan is left alone.
    plan.hide();
    counter.paints = 0;
    // A new distance changes the result, so the Compute has something the plan could have
    // followed.
    type({"Edit31=100"});
    compute();
    QTest::qWait(50);
    QCOMPARE(counter.paints, 0);
    win->setPlanWindow(nullptr);
}

void TestGuidance::enterComputes_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in a measured value") << "Edit41" << int(Qt::Key_Return);
    QTest::newRow("Enter in a coordinate") << "Edit01" << int(Qt::Key_Enter);
    QTest::newRow("Return in a point number") << "Edit00" << int(Qt::Key_Return);
    QTest::newRow("Return on the button") << "bt_rataj" << int(Qt::Key_Return);
}

void TestGuidance::enterComputes() {
    QFETCH(QString, target);
    QFETCH(int, key);
    QVERIFY(w<QPushButton>("bt_rataj")->isDefault());
    win->activateWindow();
    // A widget receives the keyboard focus only in the active window, so setFocus() below has to
    // wait for this.
    QVERIFY(QTest::qWaitForWindowActive(win.data()));
    type(goodInputs(1));
    QWidget* widget = w(target.toLatin1().constData());
    widget->setFocus();
    QTest::keyClick(widget, Qt::Key(key));
    // Y of the good polar figure; it can only come from a Compute started by the key, as the
    // button is never clicked.
    QTRY_COMPARE(edit("EditV11")->text(), QStringLiteral("1110.29"));
    QVERIFY(boxes.isEmpty());
}

// ---- Colours ----------------------------------------------------------------------

void TestGuidance::readableColours_data() {
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("changedWhileRunning");
    QTest::newRow("light desktop") << false << false;
    QTest::newRow("dark desktop at start") << true << false;
    QTest::newRow("desktop turns dark while running") << true << true;
}

void TestGuidance::readableColours() {
    QFETCH(bool, dark);
    QFETCH(bool, changedWhileRunning);
    if (dark && !changedWhileRunning) {
        // The window has to be built under the dark palette, so the one from init() is removed
        // first.
        win.reset();
        QApplication::setPalette(darkDesktop());
        makeWindow();
    } else if (dark) {
        QApplication::setPalette(darkDesktop());
        // Delivers the palette change to the widgets that already exist before their colours are
        // read.
        QCoreApplication::processEvents();
    }
    // The designed colours are the ones in force, not the desktop's.
    accuracyOn();
    // Hansen's problem with accuracy has two new points and four angles, so many fields are on the
    // screen for the check.
    selectTask(6);
    type(goodInputs(6));
    compute();
    QCOMPARE(w("LabelVysledky")->palette().color(QPalette::WindowText), QColor(0, 0, 0xff));
    QCOMPARE(edit("EditV11")->palette().color(QPalette::Text), QColor(0, 0, 0xff));
    // White stays white even on a dark desktop; a field that took the desktop's ground would be
    // nearly black here.
    QCOMPARE(edit("Edit01")->palette().color(QPalette::Base), QColor(Qt::white));
    QVERIFY(edit("EditV10")->palette().color(QPalette::Text) != QColor(Qt::black));
    // Some results stale, so that both colours of a result are checked.
    type({"Edit42=0"});
    // Beta 2 of zero makes this Compute fail, so the earlier results stay and turn stale.
    compute();
    QVERIFY(win->isStale("EditV21"));

    int checked = 0;
    for (QWidget* widget : win->findChildren<QWidget*>()) {
        // A widget that was never shown may not have its final palette yet; polishing it first
        // makes the colours the ones a user would see.
        widget->ensurePolished();
        // The role of the ground depends on the kind of widget: fields, buttons and labels paint
        // theirs differently. Empty labels and other widgets show no text of their own and are
        // skipped.
        QPalette::ColorRole background;
        if (qobject_cast<QLineEdit*>(widget))
            background = QPalette::Base;
        else if (qobject_cast<QPushButton*>(widget))
            background = QPalette::Button;
        else if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
            background = QPalette::Window;
        else
            continue;
        const QPalette p = widget->palette();
        const QColor fg = p.color(widget->foregroundRole());
        const QColor bg = p.color(background);
        QVERIFY2(contrast(fg, bg) >= 4.5,
                 qPrintable(QStringLiteral("%1: %2 on %3, %4 : 1")
                                .arg(widget->objectName(), fg.name(), bg.name())
                                .arg(contrast(fg, bg), 0, 'f', 2)));
        ++checked;
    }
    // Guards the loop itself: if the fields were no longer found, it would check nothing and pass.
    QVERIFY(checked > 40);
}

// ---- Tooltips, clipboard ------------------------------------------------------------

void TestGuidance::tooltips_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QStringList>("pieces");
    QTest::newRow("polar distance") << 1 << "Edit31" << QStringList{"dĺžka", "metroch", "bodu 1"};
    QTest::newRow("polar angle") << 1 << "Edit41"
                                 << QStringList{"od bodu 2 k novému bodu 4", "gonoch",
                                                "hodinových"};
    QTest::newRow("bearing") << 2 << "Edit31"
                             << QStringList{"Smerník z bodu 1", "od osi +X k osi +Y"};
    QTest::newRow("resection angle 2")
        << 5 << "Edit41" << QStringList{"na novom bode 4 od bodu 2 k bodu 3", "gonoch"};
    QTest::newRow("hansen beta 1")
        << 6 << "Edit41" << QStringList{"na novom bode 5 od bodu 2 k bodu 4"};
    QTest::newRow("mean error of a distance") << 4 << "Edit41m" << QStringList{"jednotke", "(m)"};
    QTest::newRow("mean error of an angle") << 3 << "Edit41m" << QStringList{"jednotke", "(gon)"};
    QTest::newRow("standpoint") << 1 << "Edit02"
                                << QStringList{"X bodu 1", "stanovisko", "metroch"};
    QTest::newRow("result mXY") << 6 << "EditV23" << QStringList{"mXY nového bodu 5", "metroch"};
}

void TestGuidance::tooltips() {
    QFETCH(int, task);
    QFETCH(QString, field);
    QFETCH(QStringList, pieces);
    // Before the task is selected, so that the mean-error fields some rows ask about belong to the
    // shown form.
    accuracyOn();
    selectTask(task);
    for (const QString& piece : pieces)
        QVERIFY2(edit(field)->toolTip().contains(piece), qPrintable(edit(field)->toolTip()));
    // Every field of the window has one.
    for (QLineEdit* e : win->findChildren<QLineEdit*>())
        QVERIFY2(!e->toolTip().isEmpty(), qPrintable(e->objectName()));
}

void TestGuidance::copyResults() {
    QCOMPARE(w<QAction>("mn_kopiruj")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+C")));
    QVERIFY(w<QMenu>("vystup")->actions().contains(w<QAction>("mn_kopiruj")));
    // Polar point without accuracy: one row, the mXY cell empty.
    type(goodInputs(1));
    compute();
    w<QAction>("mn_kopiruj")->trigger();
    // Number, Y, X and mXY separated by tabs, one line for each new point. The tab before the line
    // end keeps the empty mXY cell, so the columns stay aligned in a spreadsheet.
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("4\t1110.29\t1944.54\t\n"));

    // Hansen's problem with accuracy, renamed points: two rows.
    accuracyOn();
    selectTask(6);
    type(goodInputs(6));
    type({"EditV10=A", "EditV20=B", "Edit31m=0.002", "Edit32m=0.002", "Edit41m=0.002",
          "Edit42m=0.002"});
    compute();
    QVERIFY(boxes.isEmpty());
    w<QAction>("mn_kopiruj")->trigger();
    // The mean errors are taken from the fields, so the copy must agree with what is shown; the
    // coordinates are those of points 4 and 5 behind the good figures.
    const QString expected = QStringLiteral("A\t1350.00\t1750.00\t%1\nB\t1100.00\t1700.00\t%2\n")
                                 .arg(edit("EditV13")->text(), edit("EditV23")->text());
    QCOMPARE(QApplication::clipboard()->text(), expected);
    // Without this an estimate that was never made would pass, with empty texts on both sides.
    QVERIFY(!edit("EditV13")->text().isEmpty());
}

// ---- Help -------------------------------------------------------------------------

void TestGuidance::helpWindow() {
    // "O programe" stays a bar item that opens its box at once.
    QVERIFY(!w<QAction>("Oprograme1")->menu());
    QCOMPARE(w<QAction>("mn_pomocnik")->shortcut(), QKeySequence(Qt::Key_F11));
    // Two actions with one shortcut would make the key ambiguous, and Qt would then trigger
    // neither of them.
    for (QAction* a : win->findChildren<QAction*>())
        if (a->objectName() != "mn_pomocnik" && !a->shortcut().isEmpty())
            QVERIFY2(a->shortcut() != QKeySequence(Qt::Key_F11), qPrintable(a->objectName()));

    win->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(win.data()));
    // The help window does not exist until it is first asked for, so the pointer found after the
    // key press is the work of F11.
    QVERIFY(!win->helpWindow());
    QTest::keyClick(win.data(), Qt::Key_F11);
    auto* help = qobject_cast<HelpWindow*>(win->helpWindow());
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    const QString text = help->plainText();
    // Goes through the task list itself, so a task added there without a mention in the help fails
    // here.
    for (const tasks::Task& t : tasks::all())
        QVERIFY2(text.contains(QString::fromUtf8(t.name)), t.name);
    for (const char* piece : {"Y pred X", "400 gon", "od osi +X", "hodinových ručičiek", "nadol",
                              "doľava", "10 pixelov", "M 1 : N", "Čiarkovaná", "Bodkovaná",
                              "alfa 1", "beta 2", "uhol 1", "Q = A⁻¹"})
        QVERIFY2(text.contains(QString::fromUtf8(piece)), piece);
    QVERIFY(boxes.isEmpty());
}

void TestGuidance::helpSaysHowAResectionNearItsCircleIsWarnedOf() {
    // Points 1, 2, 3 on the circle of radius 100 m about (0, 0); the station 5 m outside
    // it, where the program must warn. The help must describe that warning as shown.
    const double gon = 200 / M_PI;
    // The arguments are Y first, then X, which gives the angle from the X axis towards Y;
    // multiplied by gon it is in gons.
    const auto bearing = [&](double dy, double dx) { return std::atan2(dy, dx) * gon; };
    // The station is at Y −105, X 0. The bearings are about 51.552, 100 and 148.448 gon, so both
    // angles are about 48.448 gon; on the circle itself they would be exactly 50.
    const double s41 = bearing(105, 100), s42 = bearing(205, 0), s43 = bearing(105, -100);
    selectTask(5);
    type({"Edit01=0", "Edit02=100", "Edit11=100", "Edit12=0", "Edit21=0", "Edit22=-100",
          QStringLiteral("Edit31=%1").arg(s42 - s41, 0, 'f', 6),
          QStringLiteral("Edit41=%1").arg(s43 - s42, 0, 'f', 6)});
    compute();
    QVERIFY2(boxes.isEmpty(),
             boxes.isEmpty() ? "" : qPrintable(boxes[0].text + boxes[0].informative));
    // The point is still found correctly to the centimetre; the warning concerns how weakly it is
    // determined.
    QCOMPARE(edit("EditV11")->text(), QStringLiteral("-105.00"));
    auto* label = w<QLabel>("LabelVarovanie");
    QVERIFY(label->isVisible());
    // Keeps the part of the tooltip before the first bracket, which is the part the help has to
    // repeat word for word.
    const QString said = label->toolTip().section(QStringLiteral(" ("), 0, 0);
    QVERIFY2(said.contains(QStringLiteral("kružnice")), qPrintable(said));

    const QString help = HelpWindow(win.data()).plainText();
    QVERIFY2(help.contains(label->text()), qPrintable(label->text()));
    QVERIFY2(help.contains(said), qPrintable(said));
    QVERIFY(!help.contains(QStringLiteral("bez varovania")));
}

void TestGuidance::helpWorkedFigureIsTheProgramsResult() {
    // The help's worked figure: along the line 10 mm, across 250 m · 0.002 gon · π/200,
    // mXY = √((10² + 7.854²) / 2) mm; the program must show what the help says it shows.
    auto* help = new HelpWindow(win.data());
    const QString text = help->plainText();
    // Metres times the angle in radians, then in millimetres: 250 · 0.002 · π / 200 · 1000 =
    // 7.854.
    const double across = 250 * 0.002 * M_PI / 200 * 1000;
    QCOMPARE(QString::number(across, 'f', 3), QStringLiteral("7.854"));
    // √((100 + 61.685) / 2) = 8.991 mm, in metres 0.0090 at four decimals.
    const double mxy = std::sqrt((100 + across * across) / 2) / 1000;
    // The help writes its numbers with a decimal comma, while the fields use the point set in
    // init(); the same value is therefore looked for in two spellings.
    QVERIFY(text.contains(QStringLiteral("7,854 mm")));
    QVERIFY(text.contains(QStringLiteral("0,0090")));

    accuracyOn();
    selectTask(1);
    type({"Edit01=1000", "Edit02=2000", "Edit11=1350", "Edit12=2600", "Edit31=250", "Edit41=137.25",
          "Edit31m=0.01", "Edit41m=0.002"});
    compute();
    QCOMPARE(edit("EditV13")->text(), QString::number(mxy, 'f', 4));
    QCOMPARE(edit("EditV13")->text(), QStringLiteral("0.0090"));
    QVERIFY(text.contains(QStringLiteral("Y = 1110,45, X = 1775,72")));
    QCOMPARE(edit("EditV11")->text(), QStringLiteral("1110.45"));
    QCOMPARE(edit("EditV12")->text(), QStringLiteral("1775.72"));
    // The half-axes of the ellipse are in metres: 0.010 along the line and 0.007854 across it,
    // each within half a micrometre.
    QVERIFY(qAbs(win->taskState().ellA4 - 0.010) < 5e-7);
    QVERIFY(qAbs(win->taskState().ellB4 - across / 1000) < 5e-7);
    // Adds mean errors of the two given points to the same figure; the coordinates stay, while mXY
    // rises from 0.0090 to 0.0254.
    type({"Edit03=0.02", "Edit13=0.03"});
    compute();
    QVERIFY(text.contains(QStringLiteral("0,0254")));
    QCOMPARE(edit("EditV13")->text(), QStringLiteral("0.0254"));
}

QTEST_MAIN(TestGuidance)
#include "tst_guidance.moc"
