// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's day with the batch tool: a roster of 30, a class generated for hand-in with
// sheets named after the students and a Moodle quiz, 30 returned files checked in one
// step into marks; a student's own file holds none of the program's values and the tool
// gives none for it; a cancelled class leaves no file; the options' mistakes are refused.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <set>

#include "core/numtext.h"
#include "files/exercisefile.h"
#include "render/classsheets.h"
#include "tasks/compute.h"
#include "teaching/check.h"
#include "tools/batch/check.h"
#include "tools/batch/generate.h"

namespace {

struct Run {
    int status = -1;
    QString out, err;
};

Run command(int (*run)(const QStringList&, QTextStream&, QTextStream&), const QStringList& args) {
    Run r;
    QTextStream o(&r.out), e(&r.err);
    r.status = run(args, o, e);
    o.flush();
    e.flush();
    return r;
}

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

/// The text of a PDF by pages (pdftotext), or nothing without poppler's tools.
QStringList pdfPages(const QString& path) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!p.waitForFinished(60000))
        return {};
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

/// 30 students, some with diacritics, each with an id.
QStringList names() {
    const QStringList first{"Ján", "Mária", "Ľubomír", "Zuzana", "Štefan", "Eva"};
    const QStringList last{"Novák", "Kováčová", "Ďurica", "Šimková", "Horváth"};
    QStringList names;
    for (int i = 0; i < 30; ++i)
        names << QStringLiteral("%1 %2").arg(first[i % 6], last[i % 5]);
    return names;
}

/// Every text in which the program writes a value of a row: the check's and the
/// protocol's decimals, the window's (two for coordinates, four otherwise), the key's
/// four, the CSV's and the JSON's every digit, with either separator.
std::set<QString> textsOf(const check::Row& row) {
    std::set<QString> texts;
    const double v = row.expected;
    QStringList dotted{QString::fromStdString(check::valueText(row, v)), QString::number(v, 'f', 4),
                       QString::number(v, 'g', 17), QString::number(v, 'g', 12),
                       QString::number(v, 'g', QLocale::FloatingPointShortest)};
    if (row.category == check::Category::Coordinate || row.category == check::Category::Length)
        dotted << QString::number(v, 'f', 2);
    for (const QString& t : dotted) {
        texts.insert(t);
        texts.insert(QString(t).replace(QLatin1Char('.'), QLatin1Char(',')));
    }
    return texts;
}

/// The number texts of a file.
std::set<QString> numbersIn(const QByteArray& bytes) {
    static const QRegularExpression number(
        QStringLiteral("-?[0-9]+(?:[.,][0-9]+)?(?:e[-+]?[0-9]+)?"));
    std::set<QString> found;
    const QString text = QString::fromUtf8(bytes);
    for (auto it = number.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

} // namespace

class TestBatchClass : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString class_, quiz_;
    std::vector<exercise::Exercise> key_;

private slots:
    // The class of the day: 30 students over three tasks, for hand-in, with accuracy and
    // random errors, its sheets headed with the course and the date.
    void initTestCase() {
        QVERIFY(dir_.isValid());
        class_ = dir_.filePath(QStringLiteral("trieda"));
        quiz_ = dir_.filePath(QStringLiteral("kviz.xml"));
        const QString list = dir_.filePath(QStringLiteral("zoznam.csv"));
        QByteArray csv = "meno;id\n";
        for (int i = 0; i < 30; ++i)
            csv += names()[i].toUtf8() + ";" + QByteArray::number(5000 + i) + "\n";
        write(list, csv);
        const Run r = command(batch::generate,
                              {"--out", class_, "--roster", list, "--task", "rajon,uhly,nazad",
                               "--hand-in", "--accuracy", "--perturb", "--seed", "11", "--course",
                               "Geodézia 1", "--date", "14. 4. 2027", "--moodle", quiz_});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        key_ = exercisefile::load(QDir(class_).filePath(QStringLiteral("kluc.sur")));
        QCOMPARE(key_.size(), std::size_t(30));
    }

    // The key says whose each exercise is, and each sheet names its student, the course
    // and the date.
    void eachStudentHasANamedExercise() {
        for (int i = 0; i < 30; ++i) {
            QCOMPARE(QString::fromStdString(key_[static_cast<std::size_t>(i)].assignment.student),
                     names()[i]);
            QCOMPARE(key_[static_cast<std::size_t>(i)].assignment.studentId,
                     std::to_string(5000 + i));
            QVERIFY(!key_[static_cast<std::size_t>(i)].assignment.handIn); // the key shows all
        }
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QStringList pages = pdfPages(QDir(class_).filePath(QStringLiteral("zadania.pdf")));
        QCOMPARE(pages.size(), 30);
        for (int i = 0; i < 30; ++i) {
            QVERIFY2(pages[i].contains(names()[i]), qPrintable(pages[i]));
            QVERIFY(pages[i].contains(QStringLiteral("Geodézia 1")));
            QVERIFY(pages[i].contains(QStringLiteral("14. 4. 2027")));
            QVERIFY(pages[i].contains(QStringLiteral("ROT =")));
            QVERIFY(pages[i].contains(QStringLiteral("Merané hodnoty")));
        }
        const QString key =
            pdfPages(QDir(class_).filePath(QStringLiteral("kluc.pdf"))).join(' ').simplified();
        for (const QString& name : names())
            QVERIFY2(key.contains(name), qPrintable(name));
    }

    // A student's file holds none of the program's values, in any of its number texts;
    // the key, read the same way, holds them (the search finds what there is).
    void aStudentsFileHoldsNoValueOfTheProgram() {
        for (int i = 0; i < 30; ++i) {
            const exercise::Exercise& k = key_[static_cast<std::size_t>(i)];
            const exercise::Computed c = exercise::compute(k);
            QVERIFY(c.outcome.ok());
            std::set<QString> values;
            for (const check::Row& row : check::rowsOf(c.state, c.outcome, k))
                for (const QString& t : textsOf(row))
                    values.insert(t);
            const QString file = QDir(class_).filePath(classsheets::exerciseFileName(i + 1, 30));
            const QByteArray bytes = bytesOf(file);
            QVERIFY(!bytes.contains("vysledky"));
            for (const QString& n : numbersIn(bytes))
                QVERIFY2(!values.count(n), qPrintable(file + ": " + n));
            if (i == 0) {
                int inKey = 0;
                for (const QString& n : numbersIn(bytesOf(QDir(class_).filePath("kluc.sur"))))
                    inKey += static_cast<int>(values.count(n));
                QVERIFY(inKey >= 4);
            }
        }
    }

    // Nor does the tool give them: it computes no hand-in's exercise, and a student's file
    // is no key.
    void theToolGivesNoValueForAStudentsFile() {
        const QString own = QDir(class_).filePath(QStringLiteral("cvicenie-01.sur"));
        QProcess p;
        p.start(QStringLiteral(SURADNICE_BATCH_EXE), {"-f", "csv", own});
        QVERIFY(p.waitForFinished(120000));
        QCOMPARE(p.exitCode(), 1);
        QCOMPARE(p.readAllStandardOutput().trimmed().count('\n'), 0); // the header alone
        QVERIFY(p.readAllStandardError().contains("odovzdanie"));
        exercise::Exercise asked = exercisefile::load(own).front();
        asked.studentValues["Y4"] = "1";
        write(own + ".vyplnene.sur", exercisefile::toJson({asked}));
        const Run r = command(batch::check, {own, own + ".vyplnene.sur"});
        QCOMPARE(r.status, 2);
        QVERIFY(!r.out.contains(QStringLiteral("nevyplnené")));
    }

    // 30 returned files checked in one step: all right but two, one with a wrong Y4, one
    // that left X4 out; the marks: rajón is worth 15 points (σ12, σ14 and nine elements of
    // accuracy 1 each, Y4 and X4 2 each), the PDF is one page naming everyone.
    void marksOfTheClass() {
        const QString back = dir_.filePath(QStringLiteral("odovzdane"));
        QVERIFY(QDir().mkpath(back));
        QStringList files;
        for (int i = 0; i < 30; ++i) {
            const QString name = classsheets::exerciseFileName(i + 1, 30);
            exercise::Exercise e = exercisefile::load(QDir(class_).filePath(name)).front();
            const exercise::Exercise& k = key_[static_cast<std::size_t>(i)];
            const exercise::Computed c = exercise::compute(k);
            for (const check::Row& row : check::rowsOf(c.state, c.outcome, k))
                e.studentValues[row.id] = check::valueText(row, row.expected);
            if (i == 1)
                e.studentValues["Y4"] = check::valueText(check::Row{}, 1.0);
            if (i == 2)
                e.studentValues.erase("X4");
            files << QDir(back).filePath(name);
            exercisefile::save(files.back(), {e});
        }
        const QString marks = dir_.filePath(QStringLiteral("znamky"));
        const Run r = command(batch::check, QStringList{QDir(class_).filePath("kluc.sur")} + files +
                                                QStringList{"--marks", marks});
        QVERIFY2(r.status == 0, qPrintable(r.err));
        const QStringList lines =
            QString::fromUtf8(bytesOf(marks + "-studenti.csv")).trimmed().split('\n');
        QCOMPARE(lines.size(), 31);
        const auto cells = [&](int student) { return lines[student + 1].split(','); };
        QCOMPARE(cells(0)[2], names()[0]);
        QCOMPARE(cells(0).mid(5, 2), (QStringList{"15", "15"}));
        QCOMPARE(cells(1).mid(5, 2), (QStringList{"13", "15"}));
        QCOMPARE(cells(2).mid(5, 2), (QStringList{"13", "15"}));
        QCOMPARE(cells(2)[11], QStringLiteral("1")); // left empty
        const QString quantities = QString::fromUtf8(bytesOf(marks + "-veliciny.csv"));
        QVERIFY(quantities.contains(QStringLiteral("rajon,Y4,Y4,")));
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QStringList pages = pdfPages(marks + ".pdf");
        QCOMPARE(pages.size(), 1);
        for (const QString& name : names())
            QVERIFY2(pages[0].contains(name), qPrintable(name));
    }

    // One numerical question per student and asked quantity (the new point, its mXY and
    // ellipse: six a student), its answer the key's result with the check's tolerance.
    void theMoodleQuiz() {
        QFile f(quiz_);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QXmlStreamReader xml(&f);
        int questions = 0;
        QString category, name, path;
        std::map<QString, std::pair<double, double>> answers; // name: answer, tolerance
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement())
                continue;
            path = xml.name().toString();
            if (xml.name() == QLatin1String("question") &&
                xml.attributes().value("type") == QLatin1String("numerical"))
                ++questions;
            if (xml.name() == QLatin1String("text") && category.isEmpty())
                category = xml.readElementText();
            if (xml.name() == QLatin1String("name")) {
                xml.readNextStartElement();
                name = xml.readElementText();
            }
            if (xml.name() == QLatin1String("answer")) {
                xml.readNextStartElement();
                answers[name].first = xml.readElementText().toDouble();
            }
            if (xml.name() == QLatin1String("tolerance"))
                answers[name].second = xml.readElementText().toDouble();
        }
        QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
        QCOMPARE(category, QStringLiteral("$course$/top/Geodézia 1"));
        QCOMPARE(questions, 30 * 6);
        for (int i = 0; i < 30; ++i) {
            const exercise::Exercise& k = key_[static_cast<std::size_t>(i)];
            const exercise::PointResult p = exercise::resultsOf(exercise::compute(k).state, k)[0];
            const QString who =
                QStringLiteral("Cvičenie %1 – %2 (%3) – ").arg(i + 1).arg(names()[i]).arg(5000 + i);
            QVERIFY2(answers.count(who + "Y4"), qPrintable(who));
            QCOMPARE(answers[who + "Y4"].first, p.Y);
            QCOMPARE(answers[who + "Y4"].second, 0.01);
            QCOMPARE(answers[who + "mXY (4)"].first, p.mXY);
            QVERIFY(qFuzzyCompare(answers[who + "mXY (4)"].second, 0.01 * p.mXY));
            QCOMPARE(answers[who + "ROT"].second, 0.1);
        }
    }

    // A cancel, at the first step or amid the key's pages, leaves the folder as it was:
    // empty, or with the earlier class the new one was to replace.
    void aCancelLeavesNoFile_data() {
        QTest::addColumn<int>("stopAt");
        QTest::addColumn<bool>("earlier");
        QTest::addRow("at the first step") << 1 << false;
        QTest::addRow("amid the key") << 6 << false;
        QTest::addRow("amid the key, over an earlier class") << 6 << true;
    }
    void aCancelLeavesNoFile() {
        QFETCH(int, stopAt);
        QFETCH(bool, earlier);
        QTemporaryDir d;
        classwork::Settings s;
        s.counts = {{1, 4}, {6, 4}};
        s.accuracy = true;
        const std::vector<classwork::Generated> exercises = classwork::generate(s);
        classsheets::Output o;
        o.directory = d.path();
        o.replace = true;
        std::map<QString, QByteArray> before;
        if (earlier) {
            s.seed = 2;
            classsheets::writeClass(classwork::generate(s), s, o);
            for (const QString& n : QDir(d.path()).entryList(QDir::Files | QDir::Hidden))
                before[n] = bytesOf(QDir(d.path()).filePath(n));
        }
        int calls = 0;
        QVERIFY_THROWS_EXCEPTION(
            progress::Cancelled,
            classsheets::writeClass(exercises, s, o, [&](int, int) { return ++calls < stopAt; }));
        std::map<QString, QByteArray> after;
        for (const QString& n : QDir(d.path()).entryList(QDir::Files | QDir::Hidden))
            after[n] = bytesOf(QDir(d.path()).filePath(n));
        QCOMPARE(after.size(), before.size());
        QVERIFY(after == before);
    }

    void mistakesOfTheOptions_data() {
        QTest::addColumn<bool>("generate");
        QTest::addColumn<QStringList>("args");
        QTest::addRow("self-checking without hand-in")
            << true << QStringList{"--task", "rajon=1", "--self-check"};
        QTest::addRow("a roster that is not there")
            << true << QStringList{"--task", "rajon", "--roster", "@nie/je.csv"};
        QTest::addRow("counts that are not the roster's")
            << true << QStringList{"--task", "rajon=2", "--roster", "@zoznam.csv"};
        QTest::addRow("counts and tasks alone")
            << true << QStringList{"--task", "rajon=2,nazad", "--roster", "@zoznam.csv"};
        QTest::addRow("a task without a count, no roster")
            << true << QStringList{"--task", "rajon"};
        QTest::addRow("a quiz over the key")
            << true << QStringList{"--task", "rajon=1", "--moodle", "@nova/kluc.sur"};
        QTest::addRow("a quiz over the roster")
            << true
            << QStringList{"--task", "rajon", "--roster", "@zoznam.csv", "--moodle", "@zoznam.csv"};
        QTest::addRow("points of no kind")
            << false << QStringList{"--marks", "@m", "--points", "body=2"};
        QTest::addRow("points without marks") << false << QStringList{"--points", "uhol=2"};
        QTest::addRow("marks over the summary")
            << false << QStringList{"--marks", "@m", "--summary", "@m-studenti.csv"};
    }
    void mistakesOfTheOptions() {
        QFETCH(bool, generate);
        QFETCH(QStringList, args);
        for (QString& a : args)
            if (a.startsWith('@'))
                a = a == "@zoznam.csv" ? dir_.filePath("zoznam.csv") : dir_.filePath(a.mid(1));
        const QString out = dir_.filePath(QStringLiteral("nova"));
        const Run r =
            generate ? command(batch::generate, QStringList{"--out", out, "--no-pdf"} + args)
                     : command(batch::check, QStringList{QDir(class_).filePath("kluc.sur"),
                                                         QDir(class_).filePath("cvicenie-01.sur")} +
                                                 args);
        QCOMPARE(r.status, 2);
        QVERIFY(!r.err.isEmpty());
        QVERIFY(!QFileInfo::exists(QDir(out).filePath("kluc.sur")));
        QVERIFY(!QFileInfo::exists(dir_.filePath("m.pdf")));
    }
};

QTEST_MAIN(TestBatchClass)
#include "tst_batch_class.moc"
