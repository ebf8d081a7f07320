// SPDX-License-Identifier: GPL-3.0-or-later
// The document the main window shows, driven without a window: what its title says, what
// counts as a change, that a save writes the shown exercise in its place among the file's
// others, that a failed open or save leaves the document as it was, and the recent files.
#include <QtTest>

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "files/exercisedocument.h"

using exercise::Exercise;
using exercisefile::ExerciseDocument;

namespace {

/// A polar point whose distance is that text.
Exercise polar(const std::string& distance) {
    Exercise e;
    e.task = 1;
    e.texts["Edit31"] = distance;
    return e;
}

/// A file of three exercises, the distances 10, 20 and 30.
QString threeExercises(const QTemporaryDir& dir) {
    const QString path = dir.filePath(QStringLiteral("tri.sur"));
    exercisefile::save(path, {polar("10"), polar("20"), polar("30")});
    return path;
}

std::vector<std::string> distancesIn(const QString& path) {
    std::vector<std::string> distances;
    for (const Exercise& e : exercisefile::load(path))
        distances.push_back(e.text("Edit31"));
    return distances;
}

} // namespace

class TestExerciseDocument : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("suradnice-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_exercisedocument"));
        QStandardPaths::setTestModeEnabled(true);
    }
    void init() { QSettings().clear(); }
    void cleanupTestCase() { QSettings().clear(); }

    void title_data() {
        QTest::addColumn<bool>("withFile");
        QTest::addColumn<int>("exercises");
        QTest::addColumn<QString>("title");
        QTest::newRow("no file: the caption alone, no modified mark") << false << 0 << "Rajón";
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
            exercisefile::save(path, std::vector<Exercise>(static_cast<std::size_t>(exercises)));
            document.setFile(path, document.load(path));
        }
        QCOMPARE(document.title(QStringLiteral("Rajón")), title);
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
        document.setFile(path, polar("10"));
        Exercise now = polar(changeText ? "11" : "10");
        if (addStudentValue)
            now.studentValues["smernik"] = "50";
        if (addResults)
            now.results.push_back(exercise::PointResult{});
        QCOMPARE(document.hasUnsavedChanges(now), unsaved);
        QCOMPARE(document.showsModified(now), unsaved && withFile);
    }

    void saveKeepsTheOtherExercises() {
        QTemporaryDir dir;
        const QString path = threeExercises(dir);
        ExerciseDocument document;
        document.setFile(path, document.load(path));
        document.save(path, polar("15"));
        QCOMPARE(distancesIn(path), (std::vector<std::string>{"15", "20", "30"}));
        // Saved elsewhere, the whole file goes along.
        const QString copy = dir.filePath(QStringLiteral("kopia.sur"));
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
        const QString missing = dir.filePath(QStringLiteral("chyba/ziadny.sur"));
        ExerciseDocument document;
        document.setFile(path, document.load(path));
        if (failedSave)
            QVERIFY_THROWS_EXCEPTION(exercisefile::FileError, document.save(missing, polar("1")));
        else
            QVERIFY_THROWS_EXCEPTION(exercisefile::FileError, document.load(missing));
        QCOMPARE(document.exerciseCount(), std::size_t(3));
        QCOMPARE(document.path(), path);
        document.save(path, polar("12"));
        QCOMPARE(distancesIn(path), (std::vector<std::string>{"12", "20", "30"}));
    }

    void clearForgetsTheFilesExercises() {
        QTemporaryDir dir;
        const QString path = threeExercises(dir);
        ExerciseDocument document;
        document.setFile(path, document.load(path));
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
        for (int i = 1; i <= 10; ++i)
            document.setFile(QStringLiteral("/cvicenia/%1.sur").arg(i), e);
        document.setFile(QString(), e); // a new exercise is no recent file
        document.setFile(QStringLiteral("/cvicenia/5.sur"), e);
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
        QTest::newRow("a dot in the folder only") << "/d.v1/cvicenie"
                                                  << "/d.v1/cvicenie.sur";
    }
    void withExtension() {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        QCOMPARE(ExerciseDocument::withExtension(path), expected);
    }
};

QTEST_GUILESS_MAIN(TestExerciseDocument)
#include "tst_exercisedocument.moc"
