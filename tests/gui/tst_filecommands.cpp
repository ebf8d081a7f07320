// SPDX-License-Identifier: GPL-3.0-or-later
// The menu "Súbor" of the main window: saving and opening exercises, the question about
// unsaved changes on every path, bad files, the title, the recent files and the examples.
#include <QtTest>

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>

#include "app/Hlavne.h"
#include "core/numtext.h"
#include "fifo_support.h"
#include "files/exercisefile.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"

namespace {

// Drives a main window through its menu actions, typed fields, drop events and closing, then
// checks the window, the boxes it raised and the files it wrote. init() builds a new window for
// each test or data row, and the interceptor set in initTestCase() records the boxes in boxes and
// replies with answer, so nothing waits for a user. The file chooser returns chosen in the same
// way. A test therefore sets answer and chosen before it triggers an action and reads boxes
// afterwards. The temporary folder and the settings outlive a single test, so leftovers must be
// replaced or cleared.
struct Box {
    QString text;
    QString informative;
    QMessageBox::StandardButtons buttons;
};

} // namespace

// Qt Test runs the private slots in the order of declaration, once for each row of the matching
// _data function, with init() before and cleanup() after each run. The helpers below are not slots
// and so are not taken for tests.
class TestFileCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void saveThenOpen_data();
    void saveThenOpen();
    void openComputesAndShowsTheFileInTheTitle();
    void unsavedChangesQuestion_data();
    void unsavedChangesQuestion();
    void cancelledQuestionKeepsTheWindowOpen();
    void badFileLeavesTheWindowAsItWas();
    void failedSaveSaysSoAndStaysModified();
    void severalExercisesOpenTheFirst();
    void saveKeepsTheFileExercises_data();
    void saveKeepsTheFileExercises();
    void examplesAndRecentFiles();
    void droppedFileOpens();
    void namedPipeIsRefusedOnEveryPath_data();
    void namedPipeIsRefusedOnEveryPath();

private:
    // The name must be the objectName of a child of the window: findChild() gives nullptr for an
    // unknown one, and the callers use the result directly.
    QLineEdit* edit(const char* name) const { return window->findChild<QLineEdit*>(name); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(name); }
    // Sends key presses as a user would, where setText() would not emit textEdited. The old text
    // is selected first so that the first key replaces it; an empty text sends no key and leaves
    // the field as it was.
    void type(const char* field, const QString& text) {
        edit(field)->setFocus();
        edit(field)->selectAll();
        QTest::keyClicks(edit(field), text);
    }

    std::unique_ptr<THlavne> window;
    QTemporaryDir dir;
    QList<Box> boxes;
    // The reply to a box that offers this button; a box that does not offer it gets Ok.
    QMessageBox::StandardButton answer = QMessageBox::Ok;
    QString chosen; // what the file dialog returns
};

void TestFileCommands::initTestCase() {
    platform::setPictureFolders(
        {qEnvironmentVariable("SURADNICE_SOURCE_DIR") + QStringLiteral("/resources/pictures")});
    // Installed once for the whole run, not for one window. It captures this, so it reads the
    // answer in force when the box appears, even if the test changed it a line earlier.
    platform::setMessageInterceptor([this](const platform::MessageRequest& r) {
        boxes << Box{r.text, r.informativeText, r.buttons};
        // With answer at Discard, a box offering Save, Discard and Cancel gets Discard, while a
        // plain message with nothing but Ok gets Ok. A test can thus leave answer at Discard
        // without breaking the ordinary boxes.
        return (r.buttons & answer) ? answer : QMessageBox::Ok;
    });
    QSettings().clear();
}

void TestFileCommands::init() {
    // The separator is state of the program, not of the window, and saveThenOpen() changes it;
    // without this a comma would carry over into the next test.
    numtext::setDecimalSeparator('.');
    window = std::make_unique<THlavne>();
    // The same path is returned for opening and for saving, whatever the window proposes. chosen
    // is not reset here, so a test that reaches the chooser sets it first.
    window->setFileChooser([this](THlavne::FileDialog, const QString&) { return chosen; });
    // Cleared after the window is built, so a box raised by its construction is not counted in the
    // test.
    boxes.clear();
    answer = QMessageBox::Ok;
}

void TestFileCommands::cleanup() {
    answer = QMessageBox::Discard; // the window's own close must not stop on a question
    window.reset();
}

void TestFileCommands::saveThenOpen_data() {
    QTest::addColumn<char>("separator");
    QTest::newRow("point") << '.';
    QTest::newRow("comma") << ',';
}

// Types an exercise, saves it, wipes the window with New and opens the file again, under each
// separator. The comparison is of texts, so the exercise must come back exactly as typed.
void TestFileCommands::saveThenOpen() {
    QFETCH(char, separator);
    numtext::setDecimalSeparator(separator);
    const QString sep = QString(QLatin1Char(separator));
    // The accuracy switch comes before the task, because the fields for mean errors follow it at
    // the next choice of a task.
    action("mn_presnost")->trigger();
    action("mn_nazad")->trigger();
    // The trailing zeros matter: if the file kept numbers instead of texts, "1800.000" would come
    // back in another form and the last loop would fail.
    const QList<QPair<const char*, QString>> texts{{"Edit00", "A 1"},
                                                   {"Edit01", "1000" + sep + "50"},
                                                   {"Edit02", "2000"},
                                                   {"Edit03", "0" + sep + "02"},
                                                   {"Edit10", "B"},
                                                   {"Edit11", "1300"},
                                                   {"Edit12", "2050"},
                                                   {"Edit20", "C"},
                                                   {"Edit21", "1450"},
                                                   {"Edit22", "1800" + sep + "000"},
                                                   {"Edit31", "55" + sep + "2929"},
                                                   {"Edit41", "53" + sep + "7405"},
                                                   {"Edit31m", "nic"}, // no number: kept as typed
                                                   {"EditV10", "P"}};
    for (const auto& [field, text] : texts)
        type(field, text);
    const QString path = dir.filePath("nazad.sur");
    chosen = path;
    action("mn_ulozako")->trigger();
    QVERIFY(boxes.isEmpty());
    QCOMPARE(window->filePath(), path);
    QVERIFY(!window->hasUnsavedChanges());

    // New brings back task 1, a zero and the accuracy switched off, so what is checked after
    // openFile() comes from the file and not from the earlier typing.
    action("mn_novy")->trigger();
    QCOMPARE(edit("Edit01")->text(), QStringLiteral("0"));
    QCOMPARE(window->taskState().task, 1);
    QVERIFY(!action("mn_presnost")->isChecked());
    QVERIFY(window->openFile(path));
    QCOMPARE(window->taskState().task, 5);
    QVERIFY(action("mn_presnost")->isChecked());
    QVERIFY(edit("Edit23")->isVisibleTo(window.get())); // selected as the menu selects
    for (const auto& [field, text] : texts)
        QCOMPARE(edit(field)->text(), text);
    // The mean error that is no number stops the accuracy step at once, as typed.
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text, QStringLiteral("'nic' is not a valid floating point value."));
}

void TestFileCommands::openComputesAndShowsTheFileInTheTitle() {
    const QString path = dir.filePath("rajon.sur");
    // QFile::copy() does not overwrite an existing file, so a leftover would make the copy fail.
    QFile::remove(path);
    QVERIFY(
        QFile::copy(qEnvironmentVariable("SURADNICE_SOURCE_DIR") + "/examples/rajon.sur", path));
    edit("EditV11")->setText("999.99"); // an earlier result
    QVERIFY(window->openFile(path));
    QVERIFY(boxes.isEmpty());
    QCOMPARE(edit("EditV11")->text(), QStringLiteral("1110.29"));
    QCOMPARE(edit("EditV12")->text(), QStringLiteral("1944.54"));
    // The "[*]" is Qt's placeholder for the modified mark; windowTitle() returns it as it stands,
    // whether or not the mark is shown.
    QCOMPARE(window->windowTitle(),
             QStringLiteral("Výpočet súradnic bodu riešením rajónu – rajon.sur[*]"));
    QVERIFY(!window->isWindowModified());
    type("Edit31", "100");
    QVERIFY(window->isWindowModified());
    // Returning to the old text clears the mark, so the state follows from comparing the inputs
    // with the saved ones, not from the mere fact of typing.
    type("Edit31", "123.45"); // typed back as it was
    QVERIFY(!window->isWindowModified());
    // A change of task alone counts as a change of the exercise, though no field was typed in.
    action("mn_zorient")->trigger();
    QVERIFY(window->isWindowModified());
    QVERIFY(window->windowTitle().startsWith("Pretínanie napred z orientovaných smerov – "));

    // The saved file carries the results of the last Compute only for its own inputs.
    answer = QMessageBox::Discard;
    QVERIFY(window->openFile(path));
    action("mn_uloz")->trigger();
    // The QFile lives inside the lambda, so it is closed again before the second save writes to
    // the same path.
    QJsonObject saved = QJsonDocument::fromJson([&] {
                            QFile f(path);
                            f.open(QIODevice::ReadOnly);
                            return f.readAll();
                        }())
                            .object()["cvicenia"]
                            .toArray()[0]
                            .toObject();
    // Compared with the unrounded Y4 of the task state, not with the two decimals shown in
    // EditV11.
    QCOMPARE(saved["vysledky"].toArray()[0].toObject()["Y"].toDouble(), window->taskState().Y4);
    // No Compute follows this edit, so the results on the screen belong to the old angle; the save
    // must leave "vysledky" out and still store the new angle as text.
    type("Edit41", "90");
    action("mn_uloz")->trigger();
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    saved = QJsonDocument::fromJson(f.readAll()).object()["cvicenia"].toArray()[0].toObject();
    QVERIFY(!saved.contains("vysledky"));
    QCOMPARE(saved["merane"].toObject()["uhol"].toObject()["hodnota"].toString(),
             QStringLiteral("90"));
}

void TestFileCommands::unsavedChangesQuestion_data() {
    QTest::addColumn<QString>("path"); // the command that leaves the exercise
    QTest::addColumn<int>("reply");
    QTest::addColumn<bool>("left");  // the command went on
    QTest::addColumn<bool>("saved"); // the file has the change
    // Four ways of leaving times three replies make twelve rows. Save and Discard let the command
    // go on, Cancel stops it, and Save alone changes the file.
    for (const char* path : {"new", "open", "example", "close"}) {
        QTest::addRow("%s, save", path) << path << int(QMessageBox::Save) << true << true;
        QTest::addRow("%s, discard", path) << path << int(QMessageBox::Discard) << true << false;
        QTest::addRow("%s, cancel", path) << path << int(QMessageBox::Cancel) << false << false;
    }
}

void TestFileCommands::unsavedChangesQuestion() {
    QFETCH(QString, path);
    QFETCH(int, reply);
    QFETCH(bool, left);
    QFETCH(bool, saved);
    // Saving first gives the window a file, so that a later Save needs no chooser. It also
    // overwrites the 777 that an earlier row may have left under this name.
    const QString file = dir.filePath("otazka.sur");
    chosen = file;
    action("mn_ulozako")->trigger();
    type("Edit01", "777");
    QVERIFY(window->hasUnsavedChanges());

    answer = static_cast<QMessageBox::StandardButton>(reply);
    boxes.clear();
    const QString other = dir.filePath("iny.sur");
    if (path == "new") {
        action("mn_novy")->trigger();
    } else if (path == "open") {
        QFile::remove(other);
        QVERIFY(QFile::copy(qEnvironmentVariable("SURADNICE_SOURCE_DIR") + "/examples/smery.sur",
                            other));
        // From here the chooser names the other file. A Save reply must still write to the file of
        // the exercise, which the last line of the test verifies.
        chosen = other;
        action("mn_otvor")->trigger();
    } else if (path == "example") {
        action("mn_priklad6")->trigger();
    } else {
        // init() does not show the window, and without showing it isVisible() could not tell a
        // closed window from one kept open.
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->close();
    }
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(boxes[0].text, QStringLiteral("Uložiť zmeny?"));
    QCOMPARE(boxes[0].buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    QCOMPARE(std::count_if(boxes.begin(), boxes.end(),
                           [](const Box& b) { return b.text == QStringLiteral("Uložiť zmeny?"); }),
             1); // asked once, whatever the answer
    // Closing does not empty the field, so for "close" the text alone proves nothing: after
    // Discard it still reads 777, and the hidden window makes stillHere false.
    const bool stillHere =
        edit("Edit01")->text() == "777" && (path != "close" || window->isVisible());
    QCOMPARE(stillHere, !left);
    QCOMPARE(exercisefile::load(file).front().text("Edit01") == "777", saved);
}

void TestFileCommands::cancelledQuestionKeepsTheWindowOpen() {
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    type("Edit02", "5");
    answer = QMessageBox::Cancel;
    action("mn_koniec")->trigger();
    QVERIFY(window->isVisible());
    QCOMPARE(boxes.size(), 1);
    // The same window is asked a second time, which shows that a cancelled question does not stop
    // a later close.
    answer = QMessageBox::Discard;
    action("mn_koniec")->trigger();
    QVERIFY(!window->isVisible());
}

void TestFileCommands::badFileLeavesTheWindowAsItWas() {
    type("Edit01", "12");
    action("mn_zdlzok")->trigger();
    const exercise::Exercise before = window->currentExercise();
    const QString title = window->windowTitle();
    const QString path = dir.filePath("zly.sur");
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    // Valid JSON with the right format name, so the refusal can only concern the version or the
    // empty list; the box must name version 9.
    f.write("{\"format\": \"suradnice-cvicenia\", \"version\": 9, \"cvicenia\": []}");
    f.close();
    answer = QMessageBox::Discard;
    boxes.clear();
    QVERIFY(!window->openFile(path));
    // The last box is taken because the unsaved edit above may bring up the question about changes
    // before it.
    QCOMPARE(boxes.last().text, QStringLiteral("Súbor „zly.sur“ sa nepodarilo otvoriť."));
    QVERIFY2(boxes.last().informative.contains("verzii formátu 9"),
             qPrintable(boxes.last().informative));
    QVERIFY(exercise::sameInputs(window->currentExercise(), before));
    QCOMPARE(window->windowTitle(), title);
    QVERIFY(window->filePath().isEmpty());
}

void TestFileCommands::failedSaveSaysSoAndStaysModified() {
    // The folders in this path are never created, so the file cannot be opened for writing.
    chosen = dir.filePath("chyba/ziadny/priecinok.sur");
    type("Edit01", "3");
    action("mn_uloz")->trigger(); // no file yet: asks for one
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes[0].text,
             QStringLiteral("Cvičenie sa nepodarilo uložiť do súboru „priecinok.sur“."));
    QVERIFY(boxes[0].informative.contains("nezmenený"));
    // The path of a failed save must not become the window's file, or the next save would go there
    // without asking.
    QVERIFY(window->filePath().isEmpty());
    QVERIFY(window->hasUnsavedChanges());
}

void TestFileCommands::severalExercisesOpenTheFirst() {
    exercise::Exercise a, b;
    a.task = 3;
    b.task = 6;
    const QString path = dir.filePath("trieda.sur");
    // Tasks 3, 6 and 3 in one file: the window must show the first and the box must count all
    // three.
    exercisefile::save(path, {a, b, a});
    QVERIFY(window->openFile(path));
    QCOMPARE(window->taskState().task, 3);
    QVERIFY(!boxes.isEmpty());
    QVERIFY(boxes[0].text.contains("3 cvičení"));
}

void TestFileCommands::saveKeepsTheFileExercises_data() {
    QTest::addColumn<QString>("edit"); // typed into Edit01 before the save, or nothing
    QTest::addColumn<bool>("saveAs");  // into another file
    QTest::newRow("Ctrl+S without an edit") << QString() << false;
    QTest::newRow("Ctrl+S after an edit") << QStringLiteral("1001.5") << false;
    QTest::newRow("save as another file") << QStringLiteral("1001.5") << true;
}

void TestFileCommands::saveKeepsTheFileExercises() {
    // This local name hides the member edit() for the rest of the function; type() still reaches
    // the field through the member.
    QFETCH(QString, edit);
    QFETCH(bool, saveAs);
    // A class's file: three exercises of the worked examples.
    std::vector<exercise::Exercise> exercises;
    for (const char* name : {"uhly", "hansen", "nazad"})
        exercises.push_back(exercisefile::load(qEnvironmentVariable("SURADNICE_SOURCE_DIR") +
                                               "/examples/" + name + ".sur")
                                .front());
    const QString path = dir.filePath("kluc.sur");
    exercisefile::save(path, exercises);
    QVERIFY(window->openFile(path));
    if (!edit.isEmpty())
        type("Edit01", edit);
    const QString target = saveAs ? dir.filePath("kopia.sur") : path;
    chosen = target;
    action(saveAs ? "mn_ulozako" : "mn_uloz")->trigger(); // Ctrl+Shift+S, Ctrl+S
    QVERIFY(!window->hasUnsavedChanges());
    QCOMPARE(window->filePath(), target);

    const std::vector<exercise::Exercise> back = exercisefile::load(target);
    // The count stays three even when the target is a new file, so saving under another name takes
    // the other exercises along.
    QCOMPARE(back.size(), std::size_t(3));
    QVERIFY(exercise::sameInputs(back[0], window->currentExercise()));
    // True exactly when something was typed. Without an edit the right side is false, and the
    // stored coordinate does not equal the empty text, so both sides agree.
    QCOMPARE(back[0].text("Edit01") == edit.toStdString(), !edit.isEmpty());
    QVERIFY(exercise::sameInputs(back[1], exercises[1]));
    QVERIFY(exercise::sameInputs(back[2], exercises[2]));
    // The window says which exercise it shows and what a save does with the others.
    QVERIFY(boxes.size() == 1 && boxes[0].informative.contains("ostatné ponechá"));
    QVERIFY2(window->windowTitle().endsWith(QStringLiteral(".sur (cvičenie 1 z 3)[*]")),
             qPrintable(window->windowTitle()));
}

void TestFileCommands::examplesAndRecentFiles() {
    action("mn_priklad5")->trigger();
    QCOMPARE(window->taskState().task, 5);
    QCOMPARE(edit("EditV11")->text(), QStringLiteral("1150.00"));
    QCOMPARE(edit("EditV12")->text(), QStringLiteral("1700.00"));
    QVERIFY(window->filePath().isEmpty()); // a copy, not the example itself
    QCOMPARE(window->windowTitle(), QStringLiteral("Pretínanie nazad"));

    // Leaves the list of recent files with nothing but the two saves that follow.
    QSettings().clear();
    for (const char* name : {"a.sur", "b.sur"}) {
        chosen = dir.filePath(name);
        action("mn_ulozako")->trigger();
    }
    auto* recent = window->findChild<QMenu*>("mn_posledne");
    QCOMPARE(recent->actions().size(), 2);
    // The newest file stands first, so b.sur, saved last, gets number 1; the & makes the digit a
    // keyboard mnemonic.
    QCOMPARE(recent->actions()[0]->text(), QStringLiteral("&1 b.sur"));
    type("Edit01", "1");
    answer = QMessageBox::Discard;
    // The second entry is a.sur. Opening it moves it to the first place, which the last line
    // checks.
    window->findChild<QAction*>("mn_posledny2")->trigger();
    QCOMPARE(window->filePath(), dir.filePath("a.sur"));
    QCOMPARE(recent->actions()[0]->text(), QStringLiteral("&1 a.sur"));
}

void TestFileCommands::droppedFileOpens() {
    const QString path = dir.filePath("pustene.sur");
    QFile::remove(path);
    QVERIFY(
        QFile::copy(qEnvironmentVariable("SURADNICE_SOURCE_DIR") + "/examples/dlzky.sur", path));
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The events are sent straight to the window, without a real drag. The enter event comes first
    // because a window has to accept it before a drop may follow.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window.get(), &drop);
    QCOMPARE(window->filePath(), path);
    QCOMPARE(window->taskState().task, 4);
    QCOMPARE(edit("EditV11")->text(), QStringLiteral("1150.00"));

    // Two files at once, or something that is not a file, are not taken.
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &two, Qt::LeftButton, Qt::NoModifier);
    // Starts from "not accepted", so the check below fails if the window accepts the two files.
    refused.setAccepted(false);
    QCoreApplication::sendEvent(window.get(), &refused);
    QVERIFY(!refused.isAccepted());
}

void TestFileCommands::namedPipeIsRefusedOnEveryPath_data() {
    QTest::addColumn<QString>("path"); // by which the name comes
    for (const char* path : {"Otvoriť", "the command line", "dropped", "a recent file"})
        QTest::newRow(path) << path;
}

// Opening a pipe for reading waits until somebody writes to it, so a path that missed the refusal
// would hang here instead of failing. The unsaved edit shows that the refusal leaves the inputs
// alone.
void TestFileCommands::namedPipeIsRefusedOnEveryPath() {
    QFETCH(QString, path);
    const QString name = dir.filePath("rura.sur");
    SKIP_WITHOUT_NAMED_PIPES();
    const NamedPipe pipe(name);
    QVERIFY(pipe.made());
    type("Edit01", "12");
    const exercise::Exercise before = window->currentExercise();
    answer = QMessageBox::Discard;
    if (path == "Otvoriť") {
        chosen = name;
        action("mn_otvor")->trigger();
    } else if (path == "the command line") {
        window->openFile(name); // what main() calls with the argument
    } else if (path == "dropped") {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(name)});
        QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &enter);
        QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window.get(), &drop);
    } else {
        QSettings().setValue("subory/posledne", QStringList{name});
        // The entry was written to the settings behind the back of the existing window, so a new
        // one has to read it.
        window = std::make_unique<THlavne>(); // the menu as a start builds it
        // The new window does not have the earlier edit; typing it again makes the comparison with
        // before valid.
        type("Edit01", "12");
        window->findChild<QAction*>("mn_posledny1")->trigger();
    }
    QVERIFY(!boxes.isEmpty());
    QCOMPARE(boxes.last().text, QStringLiteral("Súbor „rura.sur“ sa nepodarilo otvoriť."));
    QVERIFY2(boxes.last().informative.contains("je to pomenovaná rúra"),
             qPrintable(boxes.last().informative));
    QVERIFY(exercise::sameInputs(window->currentExercise(), before));
    QVERIFY(window->filePath().isEmpty());
    QSettings().clear();
}

int main(int argc, char** argv) {
    // The recent files go to a settings folder of the test's own.
    QTemporaryDir config;
    // Set before the first QSettings is made, otherwise clear() would empty the user's own
    // settings. config is declared before the application and so outlives it.
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("suradnice-test"));
    TestFileCommands test;
    // The result of qExec() becomes the exit code, non-zero if a test failed.
    return QTest::qExec(&test, argc, argv);
}

#include "tst_filecommands.moc"
