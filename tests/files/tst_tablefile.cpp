// SPDX-License-Identifier: GPL-3.0-or-later
// A task's table of rows in the exercise files: the corners of the area's polygon under
// "vrcholy", written and read back as typed, with the computed values beside the
// results, and the faults of a table named by their place in the file.
#include <QtTest>

#include <string>

#include "core/context.h"
#include "files/classcheck.h"
#include "files/exercisefile.h"
#include "tasks/exercise.h"
#include "tasks/tasks.h"

namespace {

constexpr int kArea = 8;

const tasks::Table& table() { return tasks::task(kArea).table; }

std::string cell(int row, const char* key) {
    return tasks::cellField(table(), row, *tasks::column(table(), key));
}

QByteArray areaFile(const QByteArray& rows) {
    return R"({"format": "suradnice-cvicenia", "version": 1, "cvicenia": [{"uloha": "vymera", )" +
           rows + "}]}";
}

QString problemOf(const QByteArray& document) {
    try {
        exercisefile::fromJson(document);
    } catch (const exercisefile::FileError& e) {
        return e.problem();
    }
    return QString();
}

} // namespace

class TestTableFile : public QObject {
    Q_OBJECT

private slots:
    void rowsRoundTripUnderAComma();
    void fewerRowsThanAtStartLeaveNoneBehind();
    void badTables_data();
    void badTables();
    void classCheckFindsTheExerciseByItsRows();
};

void TestTableFile::rowsRoundTripUnderAComma() {
    core::Context comma;
    comma.decimalSeparator = ',';
    const core::ScopedContext scope(comma);
    exercise::Exercise e;
    e.task = kArea;
    e.accuracy = true;
    e.texts[tasks::rowCountField(table())] = "5";
    for (int r = 1; r <= 5; ++r) {
        e.texts[cell(r, "cislo")] = "hranica " + std::to_string(r) + " ľ";
        e.texts[cell(r, "Y")] = std::to_string(1000 + r) + ",50";
        e.texts[cell(r, "X")] = std::to_string(2000 - r) + ",25";
        e.texts[cell(r, "mXY")] = "0,02";
    }
    e.texts[cell(3, "X")] = "12.5 m"; // no number under a comma: kept as typed
    e.values = {{"P", 1234.5, true, 0.75}, {"O", 140.25, false, 0}};

    const QByteArray json = exercisefile::toJson({e});
    QVERIFY2(json.contains("\"vrcholy\""), json.constData());
    QVERIFY(json.contains("\"1001.50\""));
    QVERIFY(json.contains("{\"text\": \"12.5 m\"}") || json.contains("\"text\": \"12.5 m\""));
    // A task without given points and measured values writes neither.
    QVERIFY(!json.contains("dane_body") && !json.contains("merane") && !json.contains("nove_body"));
    QVERIFY(json.contains("\"hodnoty\""));

    const exercise::Exercise back = exercisefile::fromJson(json).front();
    QCOMPARE(back.rowCount(), 5);
    QVERIFY(back.texts == e.texts);
    // The values ride along for people and tools; nothing reads them back.
    QVERIFY(back.values.empty());
}

void TestTableFile::fewerRowsThanAtStartLeaveNoneBehind() {
    const exercise::Exercise e =
        exercisefile::fromJson(areaFile(R"("vrcholy": [{"Y": "1", "X": "2"},
                                                           {"cislo": "B", "Y": "3", "X": "4"}])"))
            .front();
    QCOMPARE(e.rowCount(), 2);
    QVERIFY(table().startRows > 2);
    QCOMPARE(exercise::cellFields(e).size(), std::size_t(2 * 4));
    QVERIFY(e.texts.find(cell(3, "Y")) == e.texts.end());
    // A row's number defaults to its place, its mean error to 0.
    QCOMPARE(e.text(cell(1, "cislo")), std::string("1"));
    QCOMPARE(e.text(cell(2, "cislo")), std::string("B"));
    QCOMPARE(e.text(cell(2, "mXY")), std::string("0"));
    QCOMPARE(exercise::rowNames(e), (std::vector<std::string>{"1", "B"}));
}

void TestTableFile::badTables_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("problem"); // a part of the message
    QTest::newRow("no rows") << areaFile(R"("presnost": false)") << "„vrcholy“ chýba";
    QTest::newRow("rows not a list")
        << areaFile(R"("vrcholy": {"Y": "1"})") << "„vrcholy“ má byť zoznam";
    QTest::newRow("a row without X")
        << areaFile(R"("vrcholy": [{"Y": "1", "X": "2"}, {"Y": "1"}])") << "„vrcholy[1].X“ chýba";
    QTest::newRow("a number with a comma") << areaFile(R"("vrcholy": [{"Y": "1,5", "X": "2"}])")
                                           << "„vrcholy[0].Y“ „1,5“ nie je číslo";
    QTest::newRow("a point number that is no text")
        << areaFile(R"("vrcholy": [{"cislo": 7, "Y": "1", "X": "2"}])")
        << "„vrcholy[0].cislo“ má byť text";
}

void TestTableFile::badTables() {
    QFETCH(QByteArray, document);
    QFETCH(QString, problem);
    const QString p = problemOf(document);
    QVERIFY2(p.contains(problem), qPrintable(p));
}

void TestTableFile::classCheckFindsTheExerciseByItsRows() {
    // Two parcels of as many corners in one key: a student's file is the second one.
    const auto parcel = [](int shift) {
        exercise::Exercise e;
        e.task = kArea;
        e.texts[tasks::rowCountField(table())] = "3";
        for (int r = 1; r <= 3; ++r) {
            e.texts[cell(r, "Y")] = std::to_string(r == 2 ? 100 + shift : 0);
            e.texts[cell(r, "X")] = std::to_string(r == 3 ? 0 : 100 * r);
        }
        return e;
    };
    QTemporaryDir dir;
    const auto write = [&dir](const QString& name, const std::vector<exercise::Exercise>& list) {
        QFile f(dir.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(exercisefile::toJson(list)) < 0)
            qFatal("cannot write %s", qPrintable(name));
        return f.fileName();
    };
    const QString key = write(QStringLiteral("kluc.sur"), {parcel(0), parcel(50)});
    exercise::Exercise student = parcel(50);
    student.studentValues = {{"P1", "7500"}};
    const std::vector<classcheck::StudentReport> reports =
        classcheck::checkFiles(key, {write(QStringLiteral("student.sur"), {student})});
    QCOMPARE(reports.size(), std::size_t(1));
    QCOMPARE(reports[0].keyNumber, 2);
    QCOMPARE(reports[0].result.count(check::Status::Right), 1);
}

QTEST_APPLESS_MAIN(TestTableFile)
#include "tst_tablefile.moc"
