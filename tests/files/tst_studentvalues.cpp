// SPDX-License-Identifier: GPL-3.0-or-later
// A student's values in the exercise file: written under "student" with a decimal
// point, read back to the user's separator, texts that are no number kept as typed, and
// a "student" of the wrong shape refused like any other wrong key.
#include <QtTest>

#include "core/context.h"
#include "files/exercisefile.h"

class TestStudentValues : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data() {
        QTest::addColumn<char>("separator");
        QTest::addRow("point") << '.';
        QTest::addRow("comma") << ',';
    }
    void roundTrip() {
        QFETCH(char, separator);
        core::Context c;
        c.decimalSeparator = separator;
        const core::ScopedContext scope(c);
        exercise::Exercise e;
        e.task = 5;
        for (const std::string& field : exercise::taskFields(5))
            e.texts[field] = exercise::startTexts().at(field);
        const std::string sep(1, separator);
        e.studentValues = {
            {"sigma12", "89" + sep + "4863"}, {"H", "83" + sep + "5381"}, {"Y4", "1150 m"}};
        const QByteArray json = exercisefile::toJson({e});
        QVERIFY(json.contains("\"sigma12\": \"89.4863\""));
        QVERIFY(json.contains("\"text\": \"1150 m\""));
        const exercise::Exercise back = exercisefile::fromJson(json).front();
        QVERIFY(back.studentValues == e.studentValues);
        // Not an input: the same exercise to the window.
        QVERIFY(exercise::sameInputs(back, e));
    }

    void refused_data() {
        QTest::addColumn<QByteArray>("student");
        QTest::addColumn<QString>("problem");
        QTest::addRow("a list") << QByteArray(R"([])") << "student“ má byť objekt";
        QTest::addRow("a comma number")
            << QByteArray(R"({"H": "83,5"})") << "student.H“ „83,5“ nie je číslo";
        QTest::addRow("a bool") << QByteArray(R"({"H": true})") << "student.H“ má byť číslo";
    }
    void refused() {
        QFETCH(QByteArray, student);
        QFETCH(QString, problem);
        const QByteArray file = R"({"format": "suradnice-cvicenia", "version": 1, "cvicenia": [{
            "uloha": "rajon", "dane_body": [{"Y": "1", "X": "2"}, {"Y": "3", "X": "4"}],
            "merane": {"dlzka": {"hodnota": "5"}, "uhol": {"hodnota": "6"}},
            "student": )" + student +
                                "}]}";
        try {
            exercisefile::fromJson(file);
            QFAIL("accepted");
        } catch (const exercisefile::FileError& e) {
            QVERIFY2(e.problem().contains(problem), qPrintable(e.problem()));
        }
    }
};

QTEST_GUILESS_MAIN(TestStudentValues)
#include "tst_studentvalues.moc"
