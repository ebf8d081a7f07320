// SPDX-License-Identifier: GPL-3.0-or-later
// The list of coordinates in the exercise file: kept whole through a save (version 2),
// a file without a list written and read as before (version 1), a list that cannot be
// read refusing the file, and the document counting a changed list as a change.
#include <QtTest>

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "files/exercisedocument.h"

using exercisefile::Document;
using pointlist::Origin;
using pointlist::Point;
using pointlist::PointList;

namespace {

PointList sampleList() {
    PointList list;
    Point a;
    a.number = "501";
    a.Y = 1000.125;
    a.X = 2000.5;
    a.Z = 250.75;
    a.code = "roh plotu";
    a.origin = Origin::Imported;
    list.add(a);
    Point b;
    b.number = "4";
    b.Y = 1110.4491314320642; // every digit of a computed point is kept
    b.X = 1775.721179408526;
    b.mXY = 0.008991246507209345;
    b.origin = Origin::Computed;
    b.task = "Rajón";
    list.add(b);
    Point c;
    c.number = "P 1";
    c.Y = -5;
    c.X = 0;
    list.add(c);
    return list;
}

// A file of one exercise with that list.
QByteArray withList(const QByteArray& list) {
    return exercisefile::toJson(std::vector<exercise::Exercise>{exercise::Exercise{}})
        .replace("\"version\": 1,", "\"version\": 2, \"zoznam\": " + list + ",");
}

} // namespace

class TestPointListFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("suradnice-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_pointlistfile"));
        QStandardPaths::setTestModeEnabled(true);
    }
    void cleanupTestCase() { QSettings().clear(); }

    void listKeptWhole();
    void fileWithoutListAsBefore();
    void badListRefused_data();
    void badListRefused();
    void documentKeepsTheList();
};

void TestPointListFile::listKeptWhole() {
    Document d = exercisefile::documentFromJson(
        exercisefile::toJson(std::vector<exercise::Exercise>{exercise::Exercise{}}));
    exercisefile::setPointList(d, sampleList());
    const QByteArray text = exercisefile::toJson(d);
    QVERIFY(text.startsWith("{\n    \"format\": \"suradnice-cvicenia\",\n    \"version\": 2,\n"));
    const Document back = exercisefile::documentFromJson(text);
    QVERIFY(exercisefile::pointList(back) == sampleList());
    QCOMPARE(back.exercises.size(), std::size_t(1));
    // The list's order is the file's.
    QCOMPARE(exercisefile::pointList(back).at(0).number, std::string("501"));

    // An empty list takes the key out, and the file is of version 1 again.
    Document none = back;
    exercisefile::setPointList(none, PointList());
    QVERIFY(!exercisefile::toJson(none).contains("zoznam"));
    QVERIFY(exercisefile::toJson(none).contains("\"version\": 1,"));
}

void TestPointListFile::fileWithoutListAsBefore() {
    const QString example = QString::fromLocal8Bit(qgetenv("SURADNICE_SOURCE_DIR")) +
                            QStringLiteral("/examples/rajon.sur");
    const Document d = exercisefile::loadDocument(example);
    QVERIFY(exercisefile::pointList(d).empty());
    const QByteArray saved = exercisefile::toJson(d);
    QVERIFY(saved.contains("\"version\": 1,"));
    QVERIFY(!saved.contains("zoznam"));

    // A file of a version after the list's is still refused.
    const QByteArray newer =
        R"({"format": "suradnice-cvicenia", "version": 3, "cvicenia": [{"uloha": "rajon"}]})";
    QVERIFY_THROWS_EXCEPTION(exercisefile::FileError, exercisefile::fromJson(newer));
}

void TestPointListFile::badListRefused_data() {
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("problem");
    QTest::newRow("not a list") << QByteArray(R"({})") << "„zoznam“ má byť zoznam";
    QTest::newRow("no number") << QByteArray(R"([{"Y": 1, "X": 2}])") << "„zoznam[0].cislo“ chýba";
    QTest::newRow("empty number") << QByteArray(R"([{"cislo": "", "Y": 1, "X": 2}])")
                                  << "„zoznam[0].cislo“ je prázdne";
    QTest::newRow("a number twice")
        << QByteArray(R"([{"cislo": "1", "Y": 1, "X": 2}, {"cislo": "1", "Y": 3, "X": 4}])")
        << "„zoznam[1].cislo“ „1“ je v zozname dvakrát";
    QTest::newRow("a coordinate as text")
        << QByteArray(R"([{"cislo": "1", "Y": "1", "X": 2}])") << "„zoznam[0].Y“ má byť číslo";
    QTest::newRow("a negative mean error")
        << QByteArray(R"([{"cislo": "1", "Y": 1, "X": 2, "mXY": -0.1}])")
        << "„zoznam[0].mXY“ nemôže byť záporná";
    QTest::newRow("an unknown origin")
        << QByteArray(R"([{"cislo": "1", "Y": 1, "X": 2, "povod": "gps"}])")
        << "„zoznam[0].povod“ má byť";
}

void TestPointListFile::badListRefused() {
    QFETCH(QByteArray, list);
    QFETCH(QString, problem);
    try {
        exercisefile::pointList(exercisefile::documentFromJson(withList(list)));
        QFAIL("the list was read");
    } catch (const exercisefile::FileError& e) {
        QVERIFY2(e.problem().startsWith(problem), qPrintable(e.problem()));
    }
}

void TestPointListFile::documentKeepsTheList() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("zoznam.sur"));
    exercisefile::ExerciseDocument document;
    const exercise::Exercise e;
    document.setFile(QString(), e);
    QVERIFY(!document.hasUnsavedChanges(e));
    document.setPointList(sampleList());
    QVERIFY(document.hasUnsavedChanges(e));
    document.save(path, e);
    document.setFile(path, e);
    QVERIFY(!document.hasUnsavedChanges(e));

    exercisefile::ExerciseDocument reopened;
    const exercise::Exercise loaded = reopened.load(path);
    reopened.setFile(path, loaded);
    QVERIFY(reopened.pointList() == sampleList());
    QVERIFY(!reopened.hasUnsavedChanges(loaded));
    PointList changed = sampleList();
    changed.remove("4");
    reopened.setPointList(changed);
    QVERIFY(reopened.showsModified(loaded));

    // A file whose list cannot be read is refused, and the document stays as it was.
    const QString bad = dir.filePath(QStringLiteral("zly.sur"));
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(withList(R"([{"cislo": "1", "Y": 1}])"));
    f.close();
    QVERIFY_THROWS_EXCEPTION(exercisefile::FileError, reopened.load(bad));
    QVERIFY(reopened.pointList() == changed);
    QCOMPARE(exercisefile::load(bad).size(), std::size_t(1)); // its exercise alone reads

    // A new exercise has no list.
    reopened.clear();
    QVERIFY(reopened.pointList().empty());
}

QTEST_GUILESS_MAIN(TestPointListFile)
#include "tst_pointlistfile.moc"
