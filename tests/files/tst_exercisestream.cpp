// SPDX-License-Identifier: GPL-3.0-or-later
// The streaming reader of exercise files: the same exercises as fromJson whatever the
// order of the head and however the bytes arrive, a broken exercise only that
// exercise's problem, and a document it cannot follow stopped where it breaks.
#include <QtTest>

#include <QBuffer>

#include "files/exercisestream.h"
#include "tasks/tasks.h"

using exercise::Exercise;
using exercisefile::ExerciseStream;

namespace {

/// A pipe: no seeking, and the bytes come a few at a time.
class Trickle : public QIODevice {
public:
    // Opening inside the constructor lets a test hand the device straight to a reader. The bytes
    // are kept as the device's own copy, so the document passed in may go away.
    Trickle(QByteArray data, qint64 step) : data_(std::move(data)), step_(step) {
        open(QIODevice::ReadOnly);
    }
    // As a sequential device it has no seek or meaningful position, and bytesAvailable() is left
    // as QIODevice has it, counting only bytes already buffered. A reader finds the end by
    // reading, not by asking for a size.
    bool isSequential() const override { return true; }

protected:
    // Hands out the smallest of what is asked for, the step and what is left. With 10 bytes, a
    // step of 7 and a large enough max, the calls give 7, 3 and then 0. A step of 0 would give
    // nothing from the start, so it must be positive.
    qint64 readData(char* out, qint64 max) override {
        const qint64 n = std::min({max, step_, qint64(data_.size()) - at_});
        std::memcpy(out, data_.constData() + at_, static_cast<std::size_t>(n));
        at_ += n;
        return n;
    }
    // QIODevice declares it pure virtual, so it has to exist for the class to be created.
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 step_;
    // The read position is kept here because a sequential QIODevice offers none to rely on.
    qint64 at_ = 0;
};

/// An exercise of each task whose point numbers hold what could mislead a scanner.
std::vector<Exercise> samples() {
    std::vector<Exercise> list;
    for (int task = 1; task <= tasks::kTaskCount; ++task) {
        Exercise e;
        e.task = task;
        // Odd tasks get the flag and even ones don't, so both values pass through the file.
        e.accuracy = task % 2 == 1;
        // Numbers the fields within a task, so each gets a text of its own and two swapped fields
        // would show in the comparison.
        int n = 0;
        for (const std::string& field : exercise::taskFields(task)) {
            ++n;
            // The start text tells the kinds of field apart: one starting as "0" gets a number,
            // such as 1001.25 for the first field, the others a text such as P1 ]}"\[{, ľ. Its
            // brackets, quote and backslash must not be taken for structure, and the two-byte ľ is
            // split when a pipe gives one byte at a time. A field without a start text makes at()
            // throw.
            e.texts[field] = exercise::startTexts().at(field) != "0"
                                 ? "P" + std::to_string(n) + " ]}\"\\[{, ľ"
                                 : std::to_string(1000 + n) + ".25";
        }
        list.push_back(e);
    }
    return list;
}

/// The head of a document moved behind its exercises.
QByteArray headLast(const QByteArray& document) {
    // Cuts from the opening quote of the key through the last ']' of the document, which must be
    // the one closing the exercise list: nothing after the list may hold a ']'. The old head is
    // dropped and written anew behind the slice, so it must be kept in step with what toJson
    // writes.
    const qsizetype start = document.indexOf("\"cvicenia\"");
    const qsizetype end = document.lastIndexOf(']');
    return "{" + document.mid(start, end + 1 - start) +
           R"(, "version": 1, "format": "suradnice-cvicenia"})";
}

struct Read {
    // Items given before a stop stay here, so a test can count how far the stream came.
    std::vector<ExerciseStream::Item> items;
    // Empty when the document was read to its end. The problem of a single broken exercise is in
    // its item, not here.
    QString problem; ///< of the FileError that stopped it
};

// Collects items until next() returns false or a FileError stops it. Other exceptions pass through
// and fail the test.
Read readAll(QIODevice& device) {
    Read r;
    try {
        // Built inside the try, so an error thrown on construction is recorded like one from
        // next().
        ExerciseStream stream(device);
        ExerciseStream::Item item;
        while (stream.next(item))
            r.items.push_back(item);
    } catch (const exercisefile::FileError& e) {
        r.problem = e.problem();
    }
    return r;
}

Read readAll(const QByteArray& document) {
    QBuffer buffer;
    // The data goes in before open(), since QBuffer ignores setData() once it is open.
    buffer.setData(document);
    buffer.open(QIODevice::ReadOnly);
    return readAll(buffer);
}

/// A document of the good polar exercise, one given element and the good one again.
QByteArray around(const QByteArray& element) {
    const QByteArray good = R"({"uloha": "rajon", "dane_body": [{"Y": "1", "X": "2"},
        {"Y": "3", "X": "4"}], "merane": {"dlzka": {"hodnota": "5"}, "uhol": {"hodnota": "6"}}})";
    return R"({"format": "suradnice-cvicenia", "version": 1, "cvicenia": [)" + good + ",\n" +
           element + ",\n" + good + "]}";
}

} // namespace

class TestExerciseStream : public QObject {
    Q_OBJECT

private slots:
    void sameExercisesAsFromJson_data();
    void sameExercisesAsFromJson();
    void brokenExerciseIsItsOwnProblem_data();
    void brokenExerciseIsItsOwnProblem();
    void documentThatCannotBeFollowed_data();
    void documentThatCannotBeFollowed();
    void bothReadersSayTheSame_data();
    void bothReadersSayTheSame();
};

void TestExerciseStream::sameExercisesAsFromJson_data() {
    QTest::addColumn<bool>("headFirst");
    // The column type must be the very type QFETCH names, hence qint64 for the loop variable too.
    QTest::addColumn<qint64>("step"); // 0: a seekable buffer
    for (const bool first : {true, false})
        for (const qint64 step : {0, 1, 7, 100000})
            QTest::addRow("head %s, %s", first ? "first" : "last",
                          step == 0 ? "buffer" : qPrintable(QStringLiteral("pipe by %1").arg(step)))
                << first << step;
}

void TestExerciseStream::sameExercisesAsFromJson() {
    QFETCH(bool, headFirst);
    QFETCH(qint64, step);
    const QByteArray written = exercisefile::toJson(samples());
    // Guards the "head first" rows: if toJson began with something else, they would no longer test
    // that order.
    QVERIFY2(written.startsWith("{\n    \"format\""), written.left(60).constData());
    const QByteArray document = headFirst ? written : headLast(written);
    const std::vector<Exercise> expected = exercisefile::fromJson(document);

    Read r;
    // Step 0 can't go through Trickle, which would then give no bytes at all.
    if (step == 0) {
        r = readAll(document);
    } else {
        Trickle pipe(document, step);
        r = readAll(pipe);
    }
    QCOMPARE(r.problem, QString());
    // Must hold before the loop, which indexes both lists by the same i.
    QCOMPARE(r.items.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QCOMPARE(r.items[i].index, int(i));
        // The check returns from the test when there is no exercise, so the next line may
        // dereference it.
        QVERIFY2(r.items[i].exercise, qPrintable(r.items[i].problem));
        QVERIFY(exercise::sameInputs(*r.items[i].exercise, expected[i]));
    }
}

void TestExerciseStream::brokenExerciseIsItsOwnProblem_data() {
    QTest::addColumn<QByteArray>("element");
    QTest::addColumn<QString>("problem"); // a part of it

    QTest::newRow("unknown task") << QByteArray(R"({"uloha": "nivelacia"})")
                                  << QStringLiteral("„uloha“ „nivelacia“ nie je úloha");
    QTest::newRow("missing measured value")
        << QByteArray(R"({"uloha": "rajon", "dane_body": [{"Y": "1", "X": "2"},
                        {"Y": "1", "X": "2"}], "merane": {"dlzka": {"hodnota": "1"}}})")
        << QStringLiteral("„merane.uhol“ chýba");
    // Line 2 of the document, after the first exercise's line and the comma.
    QTest::newRow("bad JSON inside") << QByteArray(R"({"uloha": "rajon", oops})")
                                     << QStringLiteral("Súbor nie je platný JSON: riadok 3");
    QTest::newRow("duplicate key, where it is in the file")
        << QByteArray("{\"uloha\": \"rajon\",\n  \"uloha\": \"smery\"}")
        << QStringLiteral("Riadok 4, stĺpec 3: kľúč „uloha“");
    // Valid JSON of the wrong kind: the stream can step over it and go on.
    QTest::newRow("not an object")
        << QByteArray(R"("rajon")") << QStringLiteral("Cvičenie má byť objekt");
}

void TestExerciseStream::brokenExerciseIsItsOwnProblem() {
    QFETCH(QByteArray, element);
    QFETCH(QString, problem);
    const Read r = readAll(around(element));
    // No problem of the document itself: the broken element must not stop the stream.
    QCOMPARE(r.problem, QString());
    QCOMPARE(r.items.size(), std::size_t(3));
    QVERIFY(r.items[0].exercise && r.items[2].exercise);
    QVERIFY(!r.items[1].exercise);
    QVERIFY2(r.items[1].problem.contains(problem), qPrintable(r.items[1].problem));
    // The broken exercise keeps its place in the count, so the one after it is still number 2,
    // counted from 0.
    QCOMPARE(r.items[2].index, 2);
}

void TestExerciseStream::documentThatCannotBeFollowed_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<int>("given"); // exercises given before the stop
    QTest::addColumn<QString>("problem");

    // The short middle exercise lacks its points and measured values, but its JSON is sound. The
    // rows below cut or alter it by its exact text, which the two full exercises don't contain.
    const QByteArray good = around(R"({"uloha": "rajon"})");
    QTest::newRow("empty") << QByteArray(" \n") << 0 << QStringLiteral("nie je platný JSON");
    QTest::newRow("an array") << QByteArray("[1]") << 0 << QStringLiteral("chýba objekt");
    QTest::newRow("other format")
        << QByteArray(R"({"format": "gama-xml", "version": 1, "cvicenia": [{}]})") << 0
        << QStringLiteral("„format“ má byť „suradnice-cvicenia“");
    // None may be given although the list comes first: the head has to be accepted before the
    // first exercise is handed out.
    QTest::newRow("newer version, told after the exercises")
        << QByteArray(R"({"cvicenia": [{}], "format": "suradnice-cvicenia", "version": 3})") << 0
        << QStringLiteral("verzii formátu 3");
    QTest::newRow("no head") << QByteArray(R"({"cvicenia": [{}]})") << 0
                             << QStringLiteral("„format“ má byť");
    QTest::newRow("no exercises") << QByteArray(R"({"format": "suradnice-cvicenia", "version": 1})")
                                  << 0 << QStringLiteral("„cvicenia“ chýba");
    QTest::newRow("empty exercises")
        << QByteArray(R"({"format": "suradnice-cvicenia", "version": 1, "cvicenia": [ ]})") << 0
        << QStringLiteral("žiadne cvičenie");
    QTest::newRow("exercises not a list")
        << QByteArray(R"({"format": "suradnice-cvicenia", "version": 1, "cvicenia": {}})") << 0
        << QStringLiteral("„cvicenia“ má byť zoznam");
    // Column 31 is the opening quote of the second "format", the repeated key itself.
    QTest::newRow("repeated head key")
        << QByteArray(R"({"format": "x", "version": 1, "format": "suradnice-cvicenia"})") << 0
        << QStringLiteral("Riadok 1, stĺpec 31: kľúč „format“");
    // Ten bytes of the exercise remain, up to the space after the colon, so the end is met at
    // column 11.
    QTest::newRow("cut off in the second exercise")
        << good.left(good.indexOf("{\"uloha\": \"rajon\"}") + 10) << 1
        << QStringLiteral("riadok 3, stĺpec 11: objekt nie je ukončený");
    // The wrong '}' is at column 19 and the message names 20, one past it. Unlike bad JSON with
    // matching brackets, this leaves no sure end of the exercise, so the whole document stops.
    QTest::newRow("bracket that does not close its own")
        << QByteArray(good).replace(R"({"uloha": "rajon"})", R"({"uloha": ["rajon"}})") << 1
        << QStringLiteral("riadok 3, stĺpec 20: medzi hodnotami zoznamu chýba čiarka");
    // Here too the column is one past the offending character, the '{' at column 1.
    QTest::newRow("no comma between exercises")
        << QByteArray(good).replace(",\n{\"uloha\": \"rajon\"}", "\n{\"uloha\": \"rajon\"}") << 1
        << QStringLiteral("riadok 3, stĺpec 2: medzi hodnotami zoznamu chýba čiarka");
    // All three are given first, as the extra text only shows once the list and the document are
    // closed.
    QTest::newRow("text after the document")
        << good + " {}" << 3 << QStringLiteral("za koncom dokumentu");
}

void TestExerciseStream::documentThatCannotBeFollowed() {
    QFETCH(QByteArray, document);
    QFETCH(int, given);
    QFETCH(QString, problem);
    for (const bool pipe : {false, true}) {
        Read r;
        if (pipe) {
            // Three bytes a read splits keys, literals and the multi-byte letters across reads.
            Trickle device(document, 3);
            r = readAll(device);
        } else {
            r = readAll(document);
        }
        QVERIFY2(r.problem.contains(problem), qPrintable(r.problem));
        QCOMPARE(int(r.items.size()), given);
    }
    // The window refuses the file in the same words.
    QString whole;
    try {
        exercisefile::fromJson(document);
    } catch (const exercisefile::FileError& e) {
        whole = e.problem();
    }
    // Had fromJson accepted the document, whole would be empty and differ from the stream's
    // problem.
    QCOMPARE(whole, readAll(document).problem);
}

void TestExerciseStream::bothReadersSayTheSame_data() {
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<QString>("problem"); // a part of it; empty: the file opens

    // Left open on purpose: a row adds one more key and then the exercises, whose slice brings the
    // closing brackets.
    const QByteArray head = R"({"format": "suradnice-cvicenia", "version": 1, )";
    const QByteArray good = around(R"({"uloha": "rajon", "dane_body": [{"Y": "1", "X": "2"},
        {"Y": "3", "X": "4"}], "merane": {"dlzka": {"hodnota": "5"}, "uhol": {"hodnota": "6"}}})");
    const QByteArray exercises = good.mid(good.indexOf("\"cvicenia\""));
    // nested(2) gives [[]], so the depth is the number of lists inside one another.
    const auto nested = [](int depth) { return QByteArray(depth, '[') + QByteArray(depth, ']'); };
    QTest::newRow("invalid UTF-8 in a key of the top level")
        << head + "\"pozn\xE1mka\": 1, " + exercises << "text nie je platné UTF-8";
    // C0 80 is an overlong form of the zero character, which UTF-8 forbids.
    QTest::newRow("invalid UTF-8 in a value of the top level")
        << head + "\"poznamka\": \"\xC0\x80\", " + exercises << "text nie je platné UTF-8";
    QTest::newRow("a list with a hole in an unknown key")
        << head + "\"buduci\": [1,,2], " + exercises << "neplatná hodnota";
    QTest::newRow("a misspelt literal in an unknown key")
        << head + "\"buduci\": tru, " + exercises << "neplatná hodnota";
    // Beyond the largest double, about 1.8e308.
    QTest::newRow("a number too large in an unknown key")
        << head + "\"buduci\": 1e999, " + exercises << "neplatné číslo";
    // The document's own object counts as one level: 1 + 1024 is one too many, while the next
    // row's 1 + 1023 just fits.
    QTest::newRow("nesting too deep in an unknown key")
        << head + "\"buduci\": " + nested(1024) + ", " + exercises << "vnorené hlbšie ako 1024";
    QTest::newRow("nesting as deep as can be read in an unknown key")
        << head + "\"buduci\": " + nested(1023) + ", " + exercises << QString();
    // Five levels surround the value: document, exercise list, exercise, point list and point. So
    // 5 + 1020 goes over the limit and 5 + 1019 in the next row meets it.
    QTest::newRow("nesting too deep in an exercise")
        << QByteArray(good).replace("\"X\": \"2\"", "\"X\": \"2\", \"z\": " + nested(1020))
        << "vnorené hlbšie ako 1024";
    QTest::newRow("nesting as deep as can be read in an exercise")
        << QByteArray(good).replace("\"X\": \"2\"", "\"X\": \"2\", \"z\": " + nested(1019))
        << QString();
    // About a million opening brackets: the depth limit has to end the reading, well before the
    // missing end is reached.
    QTest::newRow("nesting without end")
        << head + "\"buduci\": " + QByteArray(1 << 20, '[') << "vnorené hlbšie ako 1024";
    QTest::newRow("a byte order mark") << "\xEF\xBB\xBF" + good << QString();
    // Longer than the 4096 bytes the pipe gives at a time, so the key can't arrive in one read.
    const QByteArray longKey = '"' + QByteArray(5000, 'k') + '"';
    QTest::newRow("a long key twice")
        << head + longKey + ": 1, " + longKey + ": 2, " + exercises << "kľúč „kkk";
    QTest::newRow("a key twice in the value of an unknown key")
        << head + R"("buduci": [{"a": 1, "a": 2}], )" + exercises << "kľúč „a“ je v tom istom";
    // The stream finds an exercise's keys as it delimits the exercise.
    QTest::newRow("a key twice in an exercise, once with an escape")
        << QByteArray(good).replace("{\"Y\": \"1\", \"X\": \"2\"}",
                                    "{\"Y\": \"1\", \"X\": \"2\", \"\\u0059\": \"7\"}")
        << "kľúč „Y“ je v tom istom";
    // The 200000 letters put the two "X" keys dozens of pipe reads apart, so the keys seen must be
    // remembered across them.
    QTest::newRow("a key twice in an exercise, the second after many chunks")
        << QByteArray(good).replace("{\"Y\": \"1\", \"X\": \"2\"}",
                                    "{\"Y\": \"1\", \"cislo\": \"" + QByteArray(200000, 'c') +
                                        "\", \"X\": \"2\",\n \"X\" : \"8\"}")
        << "kľúč „X“ je v tom istom";
    // Must open: quoted key names inside a text are no keys, and "m" repeats only in two different
    // objects.
    QTest::newRow("keys' texts inside a value, the same key in sibling objects")
        << QByteArray(good)
               .replace("{\"Y\": \"1\", \"X\": \"2\"}",
                        "{\"Y\": \"1\", \"X\": \"2\", \"cislo\": \"\\\"Y\\\": \\\"uloha\\\":\"}")
               .replace("\"hodnota\": \"5\"}", "\"hodnota\": \"5\", \"m\": \"1\"}")
               .replace("\"hodnota\": \"6\"}", "\"hodnota\": \"6\", \"m\": \"1\"}")
        << QString();
    QTest::newRow("bad JSON inside an exercise")
        << QByteArray(good).replace("\"Y\": \"3\"", "\"Y\" \"3\"") << "za kľúčom chýba dvojbodka";
}

void TestExerciseStream::bothReadersSayTheSame() {
    QFETCH(QByteArray, document);
    QFETCH(QString, problem);
    QString whole;
    try {
        exercisefile::fromJson(document);
    } catch (const exercisefile::FileError& e) {
        whole = e.problem();
    }
    // An empty expectation needs its own case, since any text contains the empty one and an
    // unexpected problem would pass.
    QVERIFY2(problem.isEmpty() ? whole.isEmpty() : whole.contains(problem), qPrintable(whole));
    for (const bool pipe : {false, true}) {
        Read r;
        if (pipe) {
            Trickle device(document, 4096);
            r = readAll(device);
        } else {
            r = readAll(document);
        }
        // The first thing the stream says is what the window says.
        QString first = r.problem;
        // Items come before whatever stopped the stream, so the first broken one takes precedence
        // over r.problem. The search ends there because replace() alters all matching exercises,
        // and fromJson reports just one problem.
        for (const ExerciseStream::Item& item : r.items)
            if (!item.exercise) {
                first = item.problem;
                break;
            }
        QCOMPARE(first, whole);
        if (whole.isEmpty())
            QCOMPARE(r.items.size(), std::size_t(3));
    }
}

// Runs without an application object; the .moc include below is needed because the Q_OBJECT class
// is defined in a .cpp.
QTEST_APPLESS_MAIN(TestExerciseStream)
#include "tst_exercisestream.moc"
