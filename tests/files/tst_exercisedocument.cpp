// SPDX-License-Identifier: GPL-3.0-or-later
// The document the main window shows, driven without a window: what its title says, what
// counts as a change, that a save writes the shown exercise in its place among the file's
// others, that a failed open or save leaves the document as it was, that a file is opened
// by its index (an exercise parsed when shown, the others saved as they stand) and the
// whole document read where the index cannot be followed, and the recent files.
#include <QtTest>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "files/exercisedocument.h"

using exercise::Exercise;
using exercisefile::ExerciseDocument;

namespace {

/// A polar point whose distance is that text.
Exercise polar(const std::string& distance) {
    // Task 1 is the polar point and only its distance is set, so two exercises made here differ in
    // that one text and a test can tell them apart by it.
    Exercise e;
    e.task = 1;
    e.texts["Edit31"] = distance;
    return e;
}

/// A file of three exercises, the distances 10, 20 and 30.
QString threeExercises(const QTemporaryDir& dir) {
    // The file lies in the caller's temporary directory and is gone with it, so dir must outlive
    // each use of the path.
    const QString path = dir.filePath(QStringLiteral("tri.sur"));
    exercisefile::save(path, {polar("10"), polar("20"), polar("30")});
    return path;
}

// Writes the bytes exactly as given, so that a test can use layouts and faults the program's own
// writer would not produce.
QString written(const QTemporaryDir& dir, const char* name, const QByteArray& text) {
    const QString path = dir.filePath(QString::fromLatin1(name));
    QFile f(path);
    // A failed open or a short write ends the whole run, because a helper that returns a path
    // cannot fail the test of its caller.
    if (!f.open(QIODevice::WriteOnly) || f.write(text) != text.size())
        qFatal("cannot write %s", name);
    // Leaving the function closes f and so flushes it, before the caller opens the path.
    return path;
}

// A file that cannot be opened gives empty bytes, so the comparison in the calling test fails, not
// the helper.
QByteArray contents(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// A file written by hand: three polar points on lines of their own, the second with a
/// distance that is no number text and a key of a later program, the third with its
/// results.
const QByteArray kByHand = R"({ "version": 1, "format": "suradnice-cvicenia", "trieda": "3.B",
  "cvicenia": [
    {"uloha": "rajon", "dane_body": [{"Y": "0", "X": "0"}, {"Y": "0", "X": "100"}], "merane": {"dlzka": {"hodnota": "10"}, "uhol": {"hodnota": "50"}}},
    {"uloha": "rajon", "dane_body": [{"Y": "0", "X": "0"}, {"Y": "0", "X": "100"}], "merane": {"dlzka": {"hodnota": true}, "uhol": {"hodnota": "50"}}, "buduci": [1, 2]},
    {"uloha": "rajon", "dane_body": [{"Y": "0", "X": "0"}, {"Y": "0", "X": "100"}], "merane": {"dlzka": {"hodnota": "30"}, "uhol": {"hodnota": "50"}}, "vysledky": [{"cislo": "4"}]}
  ]
}
)";

// Reads the file with exercisefile::load and not through ExerciseDocument, so that the saved
// values and their order are checked apart from the class under test.
std::vector<std::string> distancesIn(const QString& path) {
    std::vector<std::string> distances;
    for (const Exercise& e : exercisefile::load(path))
        distances.push_back(e.text("Edit31"));
    return distances;
}

} // namespace

// The tests follow the order of calls a window would make: load reads a file and returns an
// exercise, setFile takes the path and the exercise that later changes are measured against, show
// picks another exercise, and save puts the given one in the shown place. Each test has its own
// document, so the state they share is the settings store, which is emptied before each run.
class TestExerciseDocument : public QObject {
    Q_OBJECT

private slots:
    // QSettings without arguments finds its store by these two names, so they must be set before
    // init first clears it. Names of the test's own keep that clearing away from other settings.
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("suradnice-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_exercisedocument"));
        QStandardPaths::setTestModeEnabled(true);
    }
    // Qt Test calls this before each row of each test. recentFiles expects an exact list, so no
    // path stored by an earlier test may be left.
    void init() { QSettings().clear(); }
    void cleanupTestCase() { QSettings().clear(); }

    void title_data() {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<int>("exercises");
        QTest::addColumn<QString>("title");
        QTest::newRow("no file: the caption alone, no modified mark") << false << 0 << "Rajón";
        // In a window title Qt takes [*] as the place of the modified mark, shown or hidden by the
        // window's modified state. The title without a file has no such place, so no mark can
        // appear there.
        QTest::newRow("a file of one exercise") << true << 1 << "Rajón – a.sur[*]";
        QTest::newRow("a file of three: which one is shown")
            << true << 3 << "Rajón – a.sur (cvičenie 1 z 3)[*]";
    }
    void title() {
        QFETCH(bool, withFile);
        QFETCH(int, exercises);
        QFETCH(QString, title);
        QTemporaryDir dir;
        ExerciseDocument document;
        if (withFile) {
            const QString path = dir.filePath(QStringLiteral("a.sur"));
            // Exercises as constructed are enough, since the title depends only on how many there
            // are and which is shown.
            exercisefile::save(path, std::vector<Exercise>(static_cast<std::size_t>(exercises)));
            document.setFile(path, document.load(path));
        }
        QCOMPARE(document.title(QStringLiteral("Rajón")), title);
        // A document without a file still counts the exercise on show, so the row with 0 expects
        // max(0, 1) = 1.
        QCOMPARE(document.exerciseCount(), static_cast<std::size_t>(std::max(exercises, 1)));
    }

    void changes_data() {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<bool>("changeText");
        QTest::addColumn<bool>("addStudentValue");
        QTest::addColumn<bool>("addResults");
        QTest::addColumn<bool>("unsaved");
        QTest::newRow("as saved") << true << false << false << false << false;
        QTest::newRow("an input changed") << true << true << false << false << true;
        QTest::newRow("a student's value typed") << true << false << true << false << true;
        // Results follow from the inputs, so computing them alone must not count as a change to be
        // saved.
        QTest::newRow("only results computed") << true << false << false << true << false;
        QTest::newRow("no file: changed, but no mark") << false << true << false << false << true;
    }
    void changes() {
        QFETCH(bool, withFile);
        QFETCH(bool, changeText);
        QFETCH(bool, addStudentValue);
        QFETCH(bool, addResults);
        QFETCH(bool, unsaved);
        QTemporaryDir dir;
        ExerciseDocument document;
        const QString path = withFile ? threeExercises(dir) : QString();
        // The exercise given here is the state that now is compared with. It is made by hand,
        // since load cannot be used in the row without a file, where the path is empty.
        document.setFile(path, polar("10"));
        Exercise now = polar(changeText ? "11" : "10");
        if (addStudentValue)
            now.studentValues["smernik"] = "50";
        if (addResults)
            now.results.push_back(exercise::PointResult{});
        QCOMPARE(document.hasUnsavedChanges(now), unsaved);
        // The mark needs a file as well as a change. In the last row unsaved is true and withFile
        // false, so hasUnsavedChanges says true and showsModified false.
        QCOMPARE(document.showsModified(now), unsaved && withFile);
    }

    void saveKeepsTheOtherExercises() {
        QTemporaryDir dir;
        const QString path = threeExercises(dir);
        ExerciseDocument document;
        document.setFile(path, document.load(path));
        // The first exercise is on show after load, so 15 takes the place of 10 while 20 and 30
        // come from the file.
        document.save(path, polar("15"));
        QCOMPARE(distancesIn(path), (std::vector<std::string>{"15", "20", "30"}));
        // Saved elsewhere, the whole file goes along.
        const QString copy = dir.filePath(QStringLiteral("kopia.sur"));
        // There is no setFile between the two saves: the first must leave the document able to
        // write all three exercises again, with the same place on show.
        document.save(copy, polar("16"));
        QCOMPARE(distancesIn(copy), (std::vector<std::string>{"16", "20", "30"}));
    }

    void failuresLeaveTheDocument_data() {
        QTest::addColumn<bool>("failedSave");
        QTest::newRow("a file that cannot be read") << false;
        QTest::newRow("a save into a missing folder") << true;
    }
    void failuresLeaveTheDocument() {
        QFETCH(bool, failedSave);
        QTemporaryDir dir;
        const QString path = threeExercises(dir);
        // The folder chyba is never made, so one path serves both rows: it can be neither read nor
        // written.
        const QString missing = dir.filePath(QStringLiteral("chyba/ziadny.sur"));
        ExerciseDocument document;
        document.setFile(path, document.load(path));
        if (failedSave)
            QVERIFY_THROWS_EXCEPTION(exercisefile::FileError, document.save(missing, polar("1")));
        else
            QVERIFY_THROWS_EXCEPTION(exercisefile::FileError, document.load(missing));
        QCOMPARE(document.exerciseCount(), std::size_t(3));
        QCOMPARE(document.path(), path);
        // The count and the path could be right while the exercises were lost, so a real save
        // follows: it must still find 20 and 30 and put 12 in the first place.
        document.save(path, polar("12"));
        QCOMPARE(distancesIn(path), (std::vector<std::string>{"12", "20", "30"}));
    }

    // The second exercise cannot be read: the file opens at the first, the second says
    // why when it is chosen, and a save writes it back as the file holds it.
    void laterExercisesAreReadWhenShown() {
        QTemporaryDir dir;
        const QString path = written(dir, "rucne.sur", kByHand);
        ExerciseDocument document;
        QCOMPARE(document.load(path).text("Edit31"), std::string("10"));
        // show(0) gives the first exercise again after load has returned it once, so an exercise
        // can be asked for more than once.
        document.setFile(path, document.show(0));
        QCOMPARE(document.exerciseCount(), std::size_t(3));
        QCOMPARE(document.show(2).text("Edit31"), std::string("30"));
        // QVERIFY_THROWS_EXCEPTION checks only the type of the exception. The text of the problem
        // matters here, so it is caught by hand, and QFAIL covers the case that nothing is thrown.
        try {
            document.show(1);
            QFAIL("the second exercise was read");
        } catch (const exercisefile::FileError& e) {
            // show counts from 0 and the message from 1, so the failure of show(1) is told as
            // exercise 2.
            QVERIFY2(e.problem().startsWith(QStringLiteral("Cvičenie 2: ")),
                     qPrintable(e.problem()));
        }
        // The last show that worked was show(2). Had the failed show(1) moved the place, the next
        // save would overwrite the wrong exercise.
        QCOMPARE(document.shown(), std::size_t(2)); // as it was
        QVERIFY_THROWS_EXCEPTION(exercisefile::FileError, document.show(3));

        // The third exercise is still on show, and save writes into the shown place, so the first
        // must be chosen before 15 is saved.
        document.show(0);
        document.save(path, polar("15"));
        const QByteArray saved = contents(path);
        // Split at its line feeds, kByHand has the head at 0, the start of the list at 1 and the
        // exercises at 2 to 4, so mid(3, 2) takes the second and the third. Apart from the indent,
        // each must be in the saved file byte for byte, the unreadable distance and the unknown
        // key included.
        for (const QByteArray& line : kByHand.split('\n').mid(3, 2))
            QVERIFY2(saved.contains(line.trimmed()), line.constData());
        const QJsonObject root = QJsonDocument::fromJson(saved).object();
        QCOMPARE(root.value("trieda").toString(), QStringLiteral("3.B"));
        const QJsonArray list = root.value("cvicenia").toArray();
        QCOMPARE(list.size(), 3);
        QCOMPARE(list.at(0)["merane"]["dlzka"]["hodnota"].toString(), QStringLiteral("15"));
        // Saved again, the exercise saved before goes along as it was written.
        document.show(2);
        // This save comes after one to the same path, so the positions the document keeps must fit
        // the file as it is now, not as it was opened.
        document.save(path, polar("35"));
        const QJsonArray again =
            QJsonDocument::fromJson(contents(path)).object().value("cvicenia").toArray();
        QCOMPARE(again.at(0)["merane"]["dlzka"]["hodnota"].toString(), QStringLiteral("15"));
        QCOMPARE(again.at(2)["merane"]["dlzka"]["hodnota"].toString(), QStringLiteral("35"));
        // The stored results belonged to the distance 30. The exercise saved with 35 brings none
        // of its own, so the old ones must not stay beside the new input.
        QVERIFY(!again.at(2).toObject().contains("vysledky"));
    }

    // A file the program wrote: a save from its index writes what a save of the whole
    // document writes.
    void savedFromTheIndexAsFromTheWholeDocument() {
        QTemporaryDir dir;
        const QString path = threeExercises(dir);
        exercisefile::Document whole = exercisefile::loadDocument(path);
        // The expected text is made without ExerciseDocument: the whole file is parsed, the
        // exercise at index 1 replaced and everything written again.
        exercisefile::replaceExercise(whole, 1, polar("25"));
        ExerciseDocument document;
        // The returned exercise is dropped and setFile is not called: load alone gives the
        // document the file's exercises, for show to pick from and save to write.
        document.load(path);
        document.show(1);
        const QString copy = dir.filePath(QStringLiteral("kopia.sur"));
        document.save(copy, polar("25"));
        // Bytes are compared, not parsed values, so the spacing and the order of keys must agree
        // too.
        QCOMPARE(contents(copy), exercisefile::toJson(whole));
    }

    // Where the index cannot be followed or the first exercise cannot be read, the whole
    // document is read: it opens as before, or fails in the words of the whole reader.
    void wholeDocumentWhereTheIndexEnds_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<int>("exercises"); // 0: not opened
        const QByteArray one = kByHand.split('\n').at(2).trimmed().chopped(1);
        QTest::newRow("a key with an escape") << "{\"format\": \"suradnice-cvicenia\", "
                                                 "\"version\": 1, \"cvi\\u0063enia\": [" +
                                                     one + "," + one + "]}"
                                              << 2;
        QTest::newRow("a byte order mark") << "\xEF\xBB\xBF{\"format\": \"suradnice-cvicenia\", "
                                              "\"version\": 1, \"cvicenia\": [" +
                                                  one + "]}"
                                           << 1;
        // The second exercise is good, but the first is the one shown on opening, so the file is
        // refused. In kByHand it is the second that is broken, and that file opens.
        QTest::newRow("the first exercise broken")
            << "{\"format\": \"suradnice-cvicenia\", \"version\": 1, \"cvicenia\": "
               "[{\"uloha\": \"nic\"}, " +
                   one + "]}"
            << 0;
        QTest::newRow("a later version") << "{\"format\": \"suradnice-cvicenia\", \"version\": 9, "
                                            "\"cvicenia\": [" +
                                                one + "]}"
                                         << 0;
        QTest::newRow("text after the document")
            << "{\"format\": \"suradnice-cvicenia\", \"version\": 1, \"cvicenia\": [" + one + "]} x"
            << 0;
        // Taking either of the two lists would give one exercise or none without a word, so the
        // repeated key itself must be refused.
        QTest::newRow("a key twice") << "{\"format\": \"suradnice-cvicenia\", \"version\": 1, "
                                        "\"cvicenia\": [" +
                                            one + "], \"cvicenia\": []}"
                                     << 0;
    }
    void wholeDocumentWhereTheIndexEnds() {
        QFETCH(QByteArray, text);
        QFETCH(int, exercises);
        QTemporaryDir dir;
        const QString path = written(dir, "a.sur", text);
        ExerciseDocument document;
        // For a file that opens, the count is the whole check. The comparison of messages below is
        // for the rows with 0 exercises.
        if (exercises > 0) {
            document.load(path);
            QCOMPARE(document.exerciseCount(), static_cast<std::size_t>(exercises));
            return;
        }
        // The problem is collected once from the whole reader and once from the document, so that
        // the two texts can be compared.
        QString whole, indexed;
        try {
            exercisefile::loadDocument(path);
        } catch (const exercisefile::FileError& e) {
            whole = e.problem();
        }
        try {
            document.load(path);
        } catch (const exercisefile::FileError& e) {
            indexed = e.problem();
        }
        // Without this check the test would pass if neither reader threw, since two empty strings
        // are equal.
        QVERIFY(!whole.isEmpty());
        QCOMPARE(indexed, whole);
    }

    void clearForgetsTheFilesExercises() {
        QTemporaryDir dir;
        const QString path = threeExercises(dir);
        ExerciseDocument document;
        document.setFile(path, document.load(path));
        // clear must drop the three exercises that load took in. If they stayed, the new exercise
        // would count as one of three, and saving it to nove.sur would carry 20 and 30 along.
        document.clear();
        document.setFile(QString(), polar("10"));
        QCOMPARE(document.exerciseCount(), std::size_t(1));
        const QString fresh = dir.filePath(QStringLiteral("nove.sur"));
        document.save(fresh, polar("40"));
        QCOMPARE(distancesIn(fresh), std::vector<std::string>{"40"});
    }

    void recentFiles() {
        ExerciseDocument document;
        const Exercise e = polar("10");
        // None of these files exists, so setFile must record a path without reading it.
        for (int i = 1; i <= 10; ++i)
            document.setFile(QStringLiteral("/cvicenia/%1.sur").arg(i), e);
        document.setFile(QString(), e); // a new exercise is no recent file
        document.setFile(QStringLiteral("/cvicenia/5.sur"), e);
        // The newest comes first, no path stands twice and eight are kept. After the loop the list
        // runs from 10 down to 3, as 1 and 2 have dropped off the end. Choosing 5 again moves it
        // to the front, which gives 5, 10, 9, 8, 7, 6, 4, 3.
        const QStringList expected{"/cvicenia/5.sur", "/cvicenia/10.sur", "/cvicenia/9.sur",
                                   "/cvicenia/8.sur", "/cvicenia/7.sur",  "/cvicenia/6.sur",
                                   "/cvicenia/4.sur", "/cvicenia/3.sur"};
        QCOMPARE(document.recentFiles(), expected);
    }

    void withExtension_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no extension") << "/d/cvicenie"
                                      << "/d/cvicenie.sur";
        QTest::newRow("own extension") << "/d/cvicenie.sur"
                                       << "/d/cvicenie.sur";
        QTest::newRow("another extension") << "/d/cvicenie.json"
                                           << "/d/cvicenie.json";
        // The dot belongs to the folder d.v1, so the extension has to be looked for in the file
        // name alone, not in the whole path.
        QTest::newRow("a dot in the folder only") << "/d.v1/cvicenie"
                                                  << "/d.v1/cvicenie.sur";
    }
    void withExtension() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(ExerciseDocument::withExtension(path), expected);
    }
};

// Makes a QCoreApplication, so the document is driven without any window system.
QTEST_GUILESS_MAIN(TestExerciseDocument)
#include "tst_exercisedocument.moc"
