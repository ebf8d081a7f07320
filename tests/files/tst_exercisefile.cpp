// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise file: what is written is read back to the same texts under any decimal
// separator, and every kind of bad file is refused with a message that names the problem.
#include <QtTest>

#include <QDir>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>

#include "core/context.h"
#include "fifo_support.h"
#include "files/exercisefile.h"
#include "tasks/tasks.h"

using exercise::Exercise;

namespace {

/// An exercise of a task with a distinct text in each of its fields.
Exercise sample(int task, char separator) {
    // The counter n goes into each text, so two fields swapped on the way through the file would
    // show up in a comparison.
    Exercise e;
    e.task = task;
    // The switches depend on the task, so over all tasks each is seen both on and off: accuracy is
    // on for even tasks, scheme for task 3 and background for task 6.
    e.accuracy = task % 2 == 0;
    e.scheme = task == 3;
    e.background = task == 6;
    int n = 0;
    for (const std::string& field : exercise::taskFields(task)) {
        ++n;
        if (field.find(":n") != std::string::npos) { // a table's count of rows: as it starts
            // The count decides how many rows the table has, so an invented text here would change
            // which cells the exercise consists of.
            e.texts[field] = exercise::startTexts().at(field);
            continue;
        }
        // A start text other than "0" is taken as the sign of a field that holds a name and not a
        // number.
        const bool name = exercise::startTexts().at(field) != "0";
        // With n = 3 a name becomes "P-3 ľ", whose last letter is beyond ASCII and so tests the
        // encoding, and a number becomes 1003.503 or 1003,503 by the separator.
        e.texts[field] = name ? "P-" + std::to_string(n) + " ľ"
                              : std::to_string(1000 + n) + separator + "50" + std::to_string(n);
    }
    return e;
}

// An empty string means that the document was read. Only FileError is caught, so any other
// exception still ends the test as a failure.
QString problemOf(const QByteArray& document) {
    try {
        exercisefile::fromJson(document);
    } catch (const exercisefile::FileError& e) {
        return e.problem();
    }
    return QString();
}

/// A good file of the polar point with one part replaced.
QByteArray polarFile(const QByteArray& givenAndMeasured =
                         R"("dane_body": [{"cislo": "1", "Y": "1000", "X": "2000"},
                                          {"cislo": "2", "Y": "1250", "X": "2300"}],
                            "merane": {"dlzka": {"hodnota": "123.45"}, "uhol": {"hodnota": "85.4321"}})",
                     const QByteArray& head = R"("format": "suradnice-cvicenia", "version": 1)",
                     const QByteArray& task = R"("uloha": "rajon")") {
    // The parts are joined as plain text, so each must be a run of members without outer braces or
    // a comma at the end. Joining text also allows what a JSON object cannot hold, such as the
    // same key twice.
    return "{" + head + R"(, "cvicenia": [{)" + task + ", " + givenAndMeasured + "}]}";
}

} // namespace

// toJson and fromJson are tested on bytes in memory, load and save on real paths, and
// documentFromJson with replaceExercise where the rest of a file must survive. The decimal
// separator is not an argument: it is taken from the core::Context that a ScopedContext puts in
// force, so a test sets it before it reads or writes. A test that sets none works under the point.
class TestExerciseFile : public QObject {
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void savedUnderCommaOpensUnderPoint();
    void numbersMayBeJsonNumbersAndUnknownKeysAreIgnored();
    void numberTextsOfEveryForm_data();
    void numberTextsOfEveryForm();
    void severalExercisesAndResults();
    void writtenBackKeepsWhatTheProgramDoesNotShow_data();
    void writtenBackKeepsWhatTheProgramDoesNotShow();
    void badDocuments_data();
    void badDocuments();
    void unreadableFiles();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void failedSaveKeepsTheOldFile();
};

void TestExerciseFile::roundTrip_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<char>("separator");
    // The tasks of fixed fields; a table's rows have a test of their own.
    for (int task = 1; task <= tasks::kTaskCount; ++task)
        for (const char separator : {'.', ','})
            if (!tasks::task(task).hasTable())
                QTest::addRow("task %d, '%c'", task, separator) << task << separator;
}

void TestExerciseFile::roundTrip() {
    QFETCH(int, task);
    QFETCH(char, separator);
    core::Context context;
    context.decimalSeparator = separator;
    // The settings hold as long as scope lives, here to the end of the function, so the text is
    // written and read back under the same separator.
    const core::ScopedContext scope(context);

    Exercise e = sample(task, separator);
    // A text that is no number under these settings, one with spaces and trailing
    // zeros, and one in exponent form.
    const std::vector<std::string> fields = exercise::taskFields(task);
    // On the fields after the first that are no table's count of rows (a task with a
    // table may have fewer than four fields).
    std::vector<std::string> odd;
    for (std::size_t i = 1; i < fields.size(); ++i)
        if (fields[i].find(":n") == std::string::npos)
            odd.push_back(fields[i]);
    // The first text has the wrong separator in either case, "12.5" under a comma and "12,5" under
    // a point, so it is no number and must be kept as it stands. The second is a number whose
    // spaces and last zero must survive: " 85,4320 " is stored as " 85.4320 ".
    const std::string texts[] = {separator == ',' ? "12.5" : "12,5",
                                 std::string(" 85") + separator + "4320 ", "-1E-3"};
    // A task with few fields takes only as many of the three texts as it has places for.
    for (std::size_t i = 0; i < odd.size() && i < 3; ++i)
        e.texts[odd[i]] = texts[i];

    const QByteArray json = exercisefile::toJson({e});
    QVERIFY(json.contains("\"format\": \"suradnice-cvicenia\""));
    // Numbers are stored with a point whatever the separator.
    if (odd.size() >= 2)
        QVERIFY2(json.contains("\" 85.4320 \""), json.constData());
    const std::vector<Exercise> back = exercisefile::fromJson(json);
    QCOMPARE(back.size(), std::size_t(1));
    QCOMPARE(back[0].task, task);
    QCOMPARE(back[0].accuracy, e.accuracy);
    QCOMPARE(back[0].scheme, e.scheme);
    QCOMPARE(back[0].background, e.background);
    // The texts are compared as QString, which Qt Test prints in full when they differ.
    for (const std::string& f : fields)
        QCOMPARE(QString::fromStdString(back[0].text(f)), QString::fromStdString(e.text(f)));
    // Nothing of another task rides along.
    QCOMPARE(back[0].texts.size(), fields.size() + exercise::cellFields(e).size());
    for (const std::string& f : exercise::cellFields(e))
        QCOMPARE(QString::fromStdString(back[0].text(f)), QString::fromStdString(e.text(f)));
}

void TestExerciseFile::savedUnderCommaOpensUnderPoint() {
    QByteArray json;
    {
        // The inner block ends the comma settings as soon as the text is written, so the reading
        // below is done under the default point.
        core::Context comma;
        comma.decimalSeparator = ',';
        const core::ScopedContext scope(comma);
        Exercise e;
        // The three texts take different ways: 1000,25 is a plain number, 123,450 has a last zero
        // that a detour through a double would lose, and "nula" is no number and must pass
        // unchanged.
        e.texts = {{"Edit01", "1000,25"}, {"Edit31", "123,450"}, {"Edit41", "nula"}};
        json = exercisefile::toJson({e});
    }
    const std::vector<Exercise> back = exercisefile::fromJson(json);
    QCOMPARE(QString::fromStdString(back[0].text("Edit01")), QStringLiteral("1000.25"));
    QCOMPARE(QString::fromStdString(back[0].text("Edit31")), QStringLiteral("123.450"));
    QCOMPARE(QString::fromStdString(back[0].text("Edit41")), QStringLiteral("nula"));
    // Edit02 was never set, so the start text "0" must come back for it.
    QCOMPARE(QString::fromStdString(back[0].text("Edit02")), QStringLiteral("0"));
}

void TestExerciseFile::numbersMayBeJsonNumbersAndUnknownKeysAreIgnored() {
    core::Context comma;
    comma.decimalSeparator = ',';
    const core::ScopedContext scope(comma);
    const std::vector<Exercise> e = exercisefile::fromJson(polarFile(
        R"("dane_body": [{"Y": 1000.5, "X": 2000, "farba": "modrá"}, {"Y": "1", "X": "2"}],
           "merane": {"dlzka": {"hodnota": 1e-3, "m": 0.005}, "uhol": {"hodnota": "1"}},
           "buduci_kluc": [1, 2, {"x": null}])",
        R"("format": "suradnice-cvicenia", "version": 1, "novinka": true)"));
    // A JSON number has no text of its own, so one is made from its value and shown with the
    // user's separator: 1000.5 becomes 1000,5.
    QCOMPARE(QString::fromStdString(e[0].text("Edit01")), QStringLiteral("1000,5"));
    QCOMPARE(QString::fromStdString(e[0].text("Edit02")), QStringLiteral("2000"));
    // 1e-3 is written out in decimals because only its value is known. A number stored as text
    // keeps its exponent, as the row "exponent" of the number texts shows.
    QCOMPARE(QString::fromStdString(e[0].text("Edit31")), QStringLiteral("0,001"));
    QCOMPARE(QString::fromStdString(e[0].text("Edit31m")), QStringLiteral("0,005"));
    QCOMPARE(QString::fromStdString(e[0].text("Edit00")), QStringLiteral("1"));
    // Left out, a field takes its start text, so that the exercise is written back whole.
    QCOMPARE(e[0].texts.count("Edit00"), std::size_t(1));
    // A second trip through the file must change nothing, although the first reading turned JSON
    // numbers into texts and filled in the fields left out.
    QVERIFY(exercise::sameInputs(exercisefile::fromJson(exercisefile::toJson(e)).front(), e[0]));
}

void TestExerciseFile::numberTextsOfEveryForm_data() {
    // A coordinate's text in the file, and whether it is a number written with a point
    // by the grammar of core/numtext.h: spaces, [+|-], digits [. digits], [(E|e) [+|-]
    // digits], spaces, within the range of a double.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("number");
    QTest::newRow("digits") << QByteArray("1250") << true;
    QTest::newRow("negative with decimals") << QByteArray("-0.125") << true;
    QTest::newRow("leading zeros") << QByteArray("007") << true;
    QTest::newRow("point last") << QByteArray("5.") << true;
    QTest::newRow("point first") << QByteArray("-.5") << true;
    QTest::newRow("plus sign") << QByteArray("+1") << true;
    QTest::newRow("spaces around") << QByteArray(" 12.5 ") << true;
    QTest::newRow("exponent") << QByteArray("1e3") << true;
    // The length of a text is no ground for refusing it here: these digits are far more than a
    // double can hold, yet the value is in range and all of them must come back.
    QTest::newRow("a thousand decimals") << "0." + QByteArray(1000, '3') << true;
    QTest::newRow("299 digits") << QByteArray(299, '9') << true;
    QTest::newRow("300 digits") << QByteArray(300, '9') << true;
    // The largest double is about 1.8e308, so a 1 with 308 zeros still fits and a 2 with 308 zeros
    // does not. The range must be checked for plain digits too, not only for exponents.
    QTest::newRow("1e308 in digits") << "1" + QByteArray(308, '0') << true;
    QTest::newRow("2e308 in digits") << "2" + QByteArray(308, '0') << false;
    QTest::newRow("beyond a double") << QByteArray("1e400") << false;
    QTest::newRow("a comma") << QByteArray("12,5") << false;
    QTest::newRow("two points") << QByteArray("1.2.3") << false;
    QTest::newRow("a sign alone") << QByteArray("-") << false;
    QTest::newRow("two signs") << QByteArray("--1") << false;
    QTest::newRow("empty") << QByteArray("") << false;
    QTest::newRow("a unit after it") << QByteArray("12.5m") << false;
    // The second character is the Arabic-Indic digit one. Unicode counts it as a digit, but the
    // grammar takes only the ASCII ones.
    QTest::newRow("a digit beyond ASCII") << QByteArray("1\u0661") << false;
}

void TestExerciseFile::numberTextsOfEveryForm() {
    // The text goes between the JSON quotes without escaping, so a row must not hold a quote, a
    // backslash or a control character.
    QFETCH(QByteArray, text);
    QFETCH(bool, number);
    const QByteArray file = polarFile(R"("dane_body": [{"Y": ")" + text + R"(", "X": "2000"},
                                                       {"Y": "1250", "X": "2300"}],
        "merane": {"dlzka": {"hodnota": "123.45"}, "uhol": {"hodnota": "85.4321"}})");
    // Under a comma, so that the number read is seen to have taken the user's separator.
    core::Context comma;
    comma.decimalSeparator = ',';
    const core::ScopedContext scope(comma);
    const QString problem = problemOf(file);
    if (!number) {
        // The words must be those for a bad number, so that a file refused for another reason does
        // not pass.
        QVERIFY2(problem.contains(QStringLiteral("nie je číslo s desatinnou bodkou")),
                 qPrintable(problem));
        return;
    }
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // The one change allowed is the point turned into a comma: "-.5" is shown as "-,5", while
    // "007" and " 12.5 " keep their zeros and spaces.
    QByteArray shown = text;
    shown.replace('.', ',');
    QCOMPARE(QByteArray::fromStdString(exercisefile::fromJson(file)[0].text("Edit01")), shown);
}

void TestExerciseFile::severalExercisesAndResults() {
    // The exercise with results stands between two without, so the results must be found at index
    // 1 and nowhere else.
    Exercise hansen = sample(6, '.');
    exercise::PointResult r;
    r.name = "4";
    r.Y = 1234.5678;
    r.X = -0.125;
    r.hasAccuracy = true;
    r.mXY = 0.0123;
    r.ellA = 0.02;
    r.ellB = 0.01;
    r.ellRot = 150.5;
    hansen.results = {r, r};
    const QByteArray json = exercisefile::toJson({sample(1, '.'), hansen, sample(5, '.')});
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    const QJsonArray results =
        root.value("cvicenia").toArray().at(1).toObject().value("vysledky").toArray();
    QCOMPARE(results.size(), 2);
    QCOMPARE(results.at(0).toObject().value("Y").toDouble(), 1234.5678);
    QCOMPARE(results.at(0).toObject().value("elipsa").toObject().value("rot").toDouble(), 150.5);
    const std::vector<Exercise> back = exercisefile::fromJson(json);
    QCOMPARE(back.size(), std::size_t(3));
    QCOMPARE(back[1].task, 6);
    QCOMPARE(back[2].task, 5);
    QVERIFY(back[1].results.empty()); // results are for reading, never taken back
}

void TestExerciseFile::writtenBackKeepsWhatTheProgramDoesNotShow_data() {
    QTest::addColumn<int>("task");    // of the exercise put in place of the first
    QTest::addColumn<QString>("key"); // a path into the document written back
    QTest::addColumn<bool>("kept");
    QTest::newRow("a key of the top level") << 1 << "novinka" << true;
    QTest::newRow("another exercise's results") << 1 << "cvicenia/1/vysledky" << true;
    QTest::newRow("another exercise's own key") << 1 << "cvicenia/1/poznamka" << true;
    QTest::newRow("the exercise's own key") << 1 << "cvicenia/0/poznamka" << true;
    QTest::newRow("a key in a given point") << 1 << "cvicenia/0/dane_body/1/farba" << true;
    QTest::newRow("a key in a measured value") << 1 << "cvicenia/0/merane/uhol/jednotka" << true;
    // The test changes an input of this exercise, so results stored for the old inputs would no
    // longer belong to it. The other exercise is not touched and keeps its own.
    QTest::newRow("the exercise's results of its old inputs")
        << 1 << "cvicenia/0/vysledky" << false;
    QTest::newRow("the old values of the student") << 1 << "cvicenia/0/student" << false;
    // The unknown key came with the polar point. With an exercise of task 3 in its place, nothing
    // of the old one may be carried over.
    QTest::newRow("another task: the old exercise's key") << 3 << "cvicenia/0/poznamka" << false;
}

void TestExerciseFile::writtenBackKeepsWhatTheProgramDoesNotShow() {
    QFETCH(int, task);
    QFETCH(QString, key);
    QFETCH(bool, kept);
    // The same text is used for both exercises, so the second, which is never replaced, shows what
    // the first looked like before.
    const QByteArray polar = R"({"uloha": "rajon", "poznamka": "skupina A",
        "dane_body": [{"Y": "1", "X": "2"}, {"Y": "3", "X": "4", "farba": "modrá"}],
        "merane": {"dlzka": {"hodnota": "5"}, "uhol": {"hodnota": "6", "jednotka": "gon"}},
        "vysledky": [{"cislo": "4", "Y": 7, "X": 8}], "student": {"Y4": "7"}})";
    const QByteArray document = R"({"format": "suradnice-cvicenia", "version": 1,
        "novinka": {"a": [1, 2]}, "cvicenia": [)" +
                                polar + "," + polar + "]}";
    exercisefile::Document d = exercisefile::documentFromJson(document);
    // Copied before the replacement, so that the second exercise is compared with what was read
    // and not with what the document holds afterwards.
    const Exercise other = d.exercises[1];
    // For task 1 the exercise read from the file is changed and put back, as after editing. For
    // another task a new exercise takes its place.
    Exercise e = task == 1 ? d.exercises[0] : sample(task, '.');
    e.studentValues.clear();
    // The file has "1" in this field, so the inputs really differ from those its results were
    // computed for.
    e.texts["Edit01"] = "10";
    exercisefile::replaceExercise(d, 0, e);

    const QByteArray written = exercisefile::toJson(d);
    const std::vector<Exercise> back = exercisefile::fromJson(written);
    QCOMPARE(back.size(), std::size_t(2));
    QVERIFY(exercise::sameInputs(back[0], e));
    QVERIFY(exercise::sameInputs(back[1], other));
    QVERIFY(back[0].studentValues.empty());
    // Follows the key step by step: in an array a step is an index, in an object a name.
    // cvicenia/1/poznamka goes to the list, its second exercise and that one's key. A step that
    // leads nowhere gives an undefined value, which stays undefined through the steps after it.
    const auto valueAt = [&key](const QByteArray& json) {
        QJsonValue at = QJsonDocument::fromJson(json).object();
        for (const QString& step : key.split('/'))
            at = at.isArray() ? at.toArray().at(step.toInt()) : at.toObject().value(step);
        return at;
    };
    const QJsonValue at = valueAt(written);
    QCOMPARE(!at.isUndefined(), kept);
    if (kept)
        QCOMPARE(at, valueAt(document)); // as it was read
}

void TestExerciseFile::badDocuments_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("problem"); // a part of the message

    // The stray word stands on the third line of the text, so the message must give row 3. The
    // column is left open, as the expected part ends before its number.
    QTest::newRow("not JSON") << QByteArray("{\n  \"format\": \"suradnice-cvicenia\",\n  oops\n}")
                              << QStringLiteral("riadok 3, stĺpec ");
    // The length 11 is given because the bytes end in zeros, at which a constructor without a
    // length would stop.
    QTest::newRow("binary garbage")
        << QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11) << QStringLiteral("nie je platný JSON");
    QTest::newRow("empty") << QByteArray() << QStringLiteral("nie je platný JSON");
    QTest::newRow("an array") << QByteArray("[1, 2]") << QStringLiteral("chýba objekt");
    QTest::newRow("other format") << polarFile(R"("dane_body": [], "merane": {})",
                                               R"("format": "gama-xml", "version": 1)")
                                  << QStringLiteral("„format“ má byť „suradnice-cvicenia“");
    QTest::newRow("no format") << QByteArray(R"({"version": 1, "cvicenia": []})")
                               << QStringLiteral("„format“ má byť");
    // The exercise in this file is no good either, yet the message must be about the version. The
    // head is therefore checked before any exercise is read.
    QTest::newRow("newer version")
        << polarFile(R"("x": 1)", R"("format": "suradnice-cvicenia", "version": 3)")
        << QStringLiteral("verzii formátu 3");
    QTest::newRow("version as text")
        << polarFile(R"("x": 1)", R"("format": "suradnice-cvicenia", "version": "1")")
        << QStringLiteral("„version“ má byť celé kladné číslo");
    QTest::newRow("no exercises")
        << QByteArray(R"({"format": "suradnice-cvicenia", "version": 1, "cvicenia": []})")
        << QStringLiteral("žiadne cvičenie");
    // The task must be known before the fields are looked for, since it decides which points and
    // measured values are required. The message names the task although the given points are
    // missing too.
    QTest::newRow("unknown task") << polarFile(R"("merane": {})",
                                               R"("format": "suradnice-cvicenia", "version": 1)",
                                               R"("uloha": "nivelacia")")
                                  << QStringLiteral("„uloha“ „nivelacia“ nie je úloha");
    QTest::newRow("missing measured value")
        << polarFile(R"("dane_body": [{"Y": "1", "X": "2"}, {"Y": "1", "X": "2"}],
                        "merane": {"dlzka": {"hodnota": "1"}})")
        << QStringLiteral("„merane.uhol“ chýba");
    // The path in the message counts from 0, as the list does in JSON, so the first given point is
    // dane_body[0].
    QTest::newRow("missing coordinate")
        << polarFile(R"("dane_body": [{"Y": "1"}, {"Y": "1", "X": "2"}],
                        "merane": {"dlzka": {"hodnota": "1"}, "uhol": {"hodnota": "1"}})")
        << QStringLiteral("„dane_body[0].X“ chýba");
    QTest::newRow("too few given points")
        << polarFile(R"("dane_body": [{"Y": "1", "X": "2"}], "merane": {})")
        << QStringLiteral("má mať pre túto úlohu 2 body, nie 1");
    QTest::newRow("coordinate of the wrong type")
        << polarFile(R"("dane_body": [{"Y": true, "X": "2"}, {"Y": "1", "X": "2"}],
                        "merane": {"dlzka": {"hodnota": "1"}, "uhol": {"hodnota": "1"}})")
        << QStringLiteral("„dane_body[0].Y“ má byť číslo ako text");
    QTest::newRow("number with a comma")
        << polarFile(R"("dane_body": [{"Y": "1,5", "X": "2"}, {"Y": "1", "X": "2"}],
                        "merane": {"dlzka": {"hodnota": "1"}, "uhol": {"hodnota": "1"}})")
        << QStringLiteral("„1,5“ nie je číslo s desatinnou bodkou");
    QTest::newRow("point number not a text")
        << polarFile(R"("dane_body": [{"cislo": 7, "Y": "1", "X": "2"}, {"Y": "1", "X": "2"}],
                        "merane": {"dlzka": {"hodnota": "1"}, "uhol": {"hodnota": "1"}})")
        << QStringLiteral("„dane_body[0].cislo“ má byť text");
    QTest::newRow("switch not a boolean")
        << polarFile(R"("presnost": 1, "dane_body": [{"Y": "1", "X": "2"}, {"Y": "1", "X": "2"}],
                        "merane": {"dlzka": {"hodnota": "1"}, "uhol": {"hodnota": "1"}})")
        << QStringLiteral("„presnost“ má byť true alebo false");
    // QJsonDocument reports no error for a repeated key, so the reader needs a check of its own to
    // give this message.
    QTest::newRow("duplicate key")
        << polarFile(R"("dane_body": [{"Y": "1", "X": "2", "Y": "3"}, {"Y": "1", "X": "2"}],
                        "merane": {"dlzka": {"hodnota": "1"}, "uhol": {"hodnota": "1"}})")
        << QStringLiteral("kľúč „Y“ je v tom istom objekte dvakrát");
    QTest::newRow("duplicate key, escaped")
        << QByteArray(
               R"({"format": "suradnice-cvicenia", "version": 1, "cvicenia": [], "v\u0065rsion": 1})")
        << QStringLiteral("kľúč „version“");
    // 2 * 1024 * 1024 is 2097152, the count in the message. The text is all ASCII, so its
    // characters and bytes are equally many.
    QTest::newRow("megabytes in a field")
        << polarFile(R"("dane_body": [{"cislo": ")" + QByteArray(2 * 1024 * 1024, 'x') +
                     R"(", "Y": "1", "X": "2"}, {"Y": "1", "X": "2"}],
                        "merane": {"dlzka": {"hodnota": "1"}, "uhol": {"hodnota": "1"}})")
        << QStringLiteral("má 2097152 znakov");
}

void TestExerciseFile::badDocuments() {
    QFETCH(QByteArray, document);
    QFETCH(QString, problem);
    // A document that is read without an error gives an empty message, which contains none of the
    // expected parts, so the row fails.
    const QString message = problemOf(document);
    QVERIFY2(message.contains(problem), qPrintable(message));
}

void TestExerciseFile::unreadableFiles() {
    QTemporaryDir dir;
    const auto messageOf = [](const QString& path) {
        try {
            exercisefile::load(path);
        } catch (const exercisefile::FileError& e) {
            return e.problem();
        }
        return QString();
    };
    QVERIFY(messageOf(dir.filePath("chyba.sur")).contains("„chyba.sur“ sa nedá čítať"));
    // The path exists but is a folder, so a check that something is there would not be enough.
    QVERIFY(messageOf(dir.path()).contains("sa nedá čítať"));
}

void TestExerciseFile::onlyRegularFilesAreRead_data() {
    QTest::addColumn<QString>("kind"); // what is there under the name
    QTest::addColumn<QString>("problem");
    QTest::newRow("a folder") << "folder"
                              << "„kluc.sur“ sa nedá čítať: je to priečinok";
    QTest::newRow("a named pipe") << "pipe"
                                  << "„kluc.sur“ sa nedá čítať: je to pomenovaná rúra";
    // The device is used at its own path and not inside the temporary directory, so the message
    // names null.
    QTest::newRow("a device") << "device"
                              << "„null“ sa nedá čítať: je to zariadenie";
    QTest::newRow("a link to a named pipe") << "link"
                                            << "„kluc.sur“ sa nedá čítať: je to pomenovaná rúra";
}

void TestExerciseFile::onlyRegularFilesAreRead() {
    QFETCH(QString, kind);
    QFETCH(QString, problem);
    QTemporaryDir dir;
    QString path = dir.filePath("kluc.sur");
    // Only two kinds need a pipe, so it is made on demand. The pointer stands outside the branches
    // to keep the object alive while load runs.
    std::unique_ptr<NamedPipe> pipe;
    if (kind == "folder") {
        QVERIFY(QDir(dir.path()).mkdir("kluc.sur"));
    } else if (kind == "device") {
        path = "/dev/null";
    } else {
        // For the link the pipe gets another name, rura, and kluc.sur points to it. The message
        // must tell the kind of the target but the name that was asked for.
        const QString fifo = kind == "link" ? dir.filePath("rura") : path;
        pipe = std::make_unique<NamedPipe>(fifo);
        QVERIFY(pipe->made());
        if (kind == "link")
            QVERIFY(QFile::link(fifo, path));
    }
    QString message;
    try {
        // On POSIX systems opening a pipe for reading normally waits until something opens it for
        // writing. load has to find out what the path is first, or it could wait here without end.
        exercisefile::load(path);
    } catch (const exercisefile::FileError& e) {
        message = e.problem();
    }
    QVERIFY2(message.contains(problem), qPrintable(message));
}

void TestExerciseFile::failedSaveKeepsTheOldFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("domaca.sur");
    exercisefile::save(path, {sample(1, '.')});
    QFile old(path);
    QVERIFY(old.open(QIODevice::ReadOnly));
    // The bytes are kept in memory, so that the file can be compared with them after the failed
    // save.
    const QByteArray before = old.readAll();
    old.close();

    // The disk fills up after 200 bytes (a file size limit works for root too).
    std::vector<Exercise> many(50, sample(6, '.'));
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // A write beyond the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored the write fails with an error instead, and save can report it.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered. The hard one stays, so a process without special rights can
    // raise the soft limit again afterwards.
    small.rlim_cur = 200;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString message;
    try {
        exercisefile::save(path, many);
    } catch (const exercisefile::FileError& e) {
        message = e.problem();
    }
    // The limit and the signal are put back before any check, because a failed check returns from
    // the function at once. A limit left at 200 bytes would spoil the writes of all that runs
    // after.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    QVERIFY2(message.contains("„domaca.sur“"), qPrintable(message));

    QVERIFY(old.open(QIODevice::ReadOnly));
    // The old file must be whole, neither emptied nor half overwritten, so the new text cannot
    // have been written straight into it.
    QCOMPARE(old.readAll(), before);
    // The failed save must not leave an unfinished file beside the old one either.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"domaca.sur"});

    // A folder that is gone.
    message.clear();
    // This save fails in another place: with no folder zmazany there is nowhere to create the
    // file, so it ends before any exercise is written.
    try {
        exercisefile::save(dir.filePath("zmazany/domaca.sur"), {sample(1, '.')});
    } catch (const exercisefile::FileError& e) {
        message = e.problem();
    }
    QVERIFY2(message.contains("sa nedá zapísať"), qPrintable(message));
}

QTEST_APPLESS_MAIN(TestExerciseFile)
#include "tst_exercisefile.moc"
