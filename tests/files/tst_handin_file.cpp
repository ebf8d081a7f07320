// SPDX-License-Identifier: GPL-3.0-or-later
// A hand-in's exercise file: its assignment (whose it is, hand-in, self-checking) is read
// back as written and refused when mistyped, and no save writes the program's results
// into it, also not the window's save of an exercise computed after opening, which hands
// over no assignment of its own.
#include <QtTest>

#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "files/exercisedocument.h"
#include "files/exercisefile.h"
#include "teaching/check.h"

namespace {

exercise::Exercise polar() {
    exercise::Exercise e;
    e.task = 1;
    e.texts = {{"Edit01", "1000"}, {"Edit02", "2000"},   {"Edit11", "1250"},
               {"Edit12", "2300"}, {"Edit31", "123.45"}, {"Edit41", "85.4321"}};
    return e;
}

exercise::Exercise handIn() {
    exercise::Exercise e = polar();
    e.assignment = {"Ján Novák", "12345", true, false};
    return e;
}

/// The exercise computed, with its results for the file, as the window has it after a
/// Compute.
exercise::Exercise computed(exercise::Exercise e) {
    const exercise::Computed c = exercise::compute(e);
    e.results = exercise::resultsOf(c.state, e);
    return e;
}

} // namespace

class TestHandInFile : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("suradnice-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_handin_file"));
        QStandardPaths::setTestModeEnabled(true);
    }
    void cleanupTestCase() { QSettings().clear(); }

    void theAssignmentIsReadBack() {
        exercise::Exercise e = handIn();
        e.assignment.selfCheck = true;
        const exercise::Exercise back = exercisefile::fromJson(exercisefile::toJson({e})).front();
        QVERIFY(back.assignment == e.assignment);
        QVERIFY(exercisefile::fromJson(exercisefile::toJson({polar()})).front().assignment.empty());
    }

    void aMistypedAssignmentIsRefused_data() {
        QTest::addColumn<QByteArray>("assignment");
        QTest::addRow("not an object") << QByteArray("\"Ján\"");
        QTest::addRow("hand-in not a flag") << QByteArray("{\"odovzdanie\": \"áno\"}");
        QTest::addRow("a name not a text") << QByteArray("{\"meno\": 12}");
    }
    void aMistypedAssignmentIsRefused() {
        QFETCH(QByteArray, assignment);
        QByteArray json = exercisefile::toJson({polar()});
        json.replace("\"uloha\"", "\"zadanie\": " + assignment + ", \"uloha\"");
        QVERIFY_THROWS_EXCEPTION(files::FileError, exercisefile::fromJson(json));
    }

    // The window saves what it computed: the results ride along in a file of one's own,
    // never in a hand-in's, and the document keeps the assignment the window does not
    // carry.
    void noSaveWritesAHandInsResults() {
        QVERIFY(exercisefile::toJson({computed(polar())}).contains("\"vysledky\""));
        QVERIFY(!exercisefile::toJson({computed(handIn())}).contains("\"vysledky\""));

        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("cvicenie-01.sur"));
        exercisefile::save(path, {handIn()});
        exercisefile::ExerciseDocument document;
        exercise::Exercise shown = document.load(path);
        QVERIFY(document.assignment().handIn);
        shown.assignment = {}; // the window's fields know nothing of it
        shown.studentValues["sigma12"] = "44.2284";
        document.save(path, computed(shown));
        const QByteArray saved = [&] {
            QFile f(path);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        QVERIFY(!saved.contains("\"vysledky\""));
        const exercise::Exercise back = exercisefile::load(path).front();
        QCOMPARE(back.assignment.student, std::string("Ján Novák"));
        QVERIFY(back.assignment.handIn);
        QCOMPARE(back.studentValues.at("sigma12"), std::string("44.2284"));
    }

    // What the check shows: all of self-study and of a hand-in checked against the key;
    // of a hand-in without the key never a value, the verdicts only with self-checking.
    void whatTheCheckShows_data() {
        QTest::addColumn<bool>("handIn");
        QTest::addColumn<bool>("selfCheck");
        QTest::addColumn<bool>("key");
        QTest::addColumn<bool>("values");
        QTest::addColumn<bool>("verdicts");
        QTest::addRow("self-study") << false << false << false << true << true;
        QTest::addRow("hand-in with the key") << true << false << true << true << true;
        QTest::addRow("hand-in alone") << true << false << false << false << false;
        QTest::addRow("hand-in alone, self-checking") << true << true << false << false << true;
    }
    void whatTheCheckShows() {
        QFETCH(bool, handIn);
        QFETCH(bool, selfCheck);
        QFETCH(bool, key);
        QFETCH(bool, values);
        QFETCH(bool, verdicts);
        const check::Visibility v = check::visibility({"", "", handIn, selfCheck}, key);
        QCOMPARE(v.values, values);
        QCOMPARE(v.verdicts, verdicts);
    }
};

QTEST_GUILESS_MAIN(TestHandInFile)
#include "tst_handin_file.moc"
