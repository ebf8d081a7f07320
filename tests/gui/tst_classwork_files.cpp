// SPDX-License-Identifier: GPL-3.0-or-later
// A class's files and the checks: the same seed writes byte-identical exercise and key
// files; the PDF sheets have a page per student, and no number of the key or of a
// protocol broken or cut off; `check` of a small class with one wrong student flags that
// student's row and sums up each student; the check window judges what is typed into
// it, the values go into the saved file and the protocol; the dialog writes a class.
#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <clocale>
#include <cmath>
#include <memory>

#include "app/Kontrola.h"
#include "app/NoveCvicenia.h"
#include "core/numtext.h"
#include "files/classcheck.h"
#include "files/exercisefile.h"
#include "gui/mainwindow_driver.h"
#include "render/classsheets.h"
#include "render/protocolwriter.h"
#include "tasks/compute.h"
#include "tasks/exercise.h"
#include "tasks/tasks.h"
#include "tools/batch/check.h"
#include "tools/batch/generate.h"

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

int generate(const QStringList& args, QString* output = nullptr) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int rc = batch::generate(args, o, e);
    o.flush();
    e.flush();
    if (output)
        *output = out + err;
    return rc;
}

/// Every row's value of the exercise as the program computes it.
std::map<std::string, std::string> exactValues(const exercise::Exercise& e) {
    const exercise::Computed c = exercise::compute(e);
    std::map<std::string, std::string> values;
    for (const check::Row& r : check::rowsOf(c.state, c.outcome, e))
        values[r.id] = check::valueText(r, r.expected);
    return values;
}

/// The texts of the cells of numbers of an HTML page.
QStringList numberCells(const std::string& html) {
    static const QRegularExpression cell(QStringLiteral("<td class=\"n\"[^>]*>([^<]+)</td>"));
    QStringList cells;
    for (const QRegularExpressionMatch& m : cell.globalMatch(QString::fromStdString(html)))
        cells << m.captured(1);
    return cells;
}

/// A PDF's text as pdftotext reads it (with `options`), its pages ended by form feeds;
/// empty when it cannot.
QString pdfText(const QByteArray& pdf, const QStringList& options = {}) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("sheet.pdf");
    QFile file(path);
    if (pdftotext.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(pdf) != pdf.size())
        return {};
    file.close();
    QProcess p;
    p.start(pdftotext, options + QStringList{path, "-"});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

/// A word of a PDF where pdftotext places it, in points from the page's top left.
struct PlacedWord {
    double x = 0, y = 0;
    QString text;
};

/// A page of a PDF of A4 pages: its words, and where its body ends (15 mm of margin and
/// 2 cm above the paper's foot).
struct PlacedPage {
    double bottom = 0;
    std::vector<PlacedWord> words;
};

std::vector<PlacedPage> placedPages(const QByteArray& pdf) {
    static const QRegularExpression page(
        QStringLiteral("<page width=\"[0-9.]+\" height=\"([0-9.]+)\">")),
        word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    std::vector<PlacedPage> pages;
    for (const QString& line : pdfText(pdf, {"-bbox"}).split('\n')) {
        if (const QRegularExpressionMatch m = page.match(line); m.hasMatch())
            pages.push_back({m.captured(1).toDouble() - (15 + 20) / 25.4 * 72, {}});
        else if (const QRegularExpressionMatch w = word.match(line); w.hasMatch() && !pages.empty())
            pages.back().words.push_back(
                {w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3)});
    }
    return pages;
}

/// Per page, the words below its body: its number.
std::vector<QStringList> footWords(const QByteArray& pdf) {
    std::vector<QStringList> feet;
    for (const PlacedPage& p : placedPages(pdf)) {
        feet.emplace_back();
        for (const PlacedWord& w : p.words)
            if (w.y > p.bottom + 1)
                feet.back() << w.text;
    }
    return feet;
}

/// The words of a page's lowest line of its body, from left to right.
QString lowestLine(const PlacedPage& p) {
    double lowest = -1;
    for (const PlacedWord& w : p.words)
        if (w.y <= p.bottom + 1)
            lowest = std::max(lowest, w.y);
    std::vector<PlacedWord> line;
    for (const PlacedWord& w : p.words)
        if (w.y <= p.bottom + 1 && std::abs(w.y - lowest) < 1)
            line.push_back(w);
    std::sort(line.begin(), line.end(),
              [](const PlacedWord& l, const PlacedWord& r) { return l.x < r.x; });
    QStringList texts;
    for (const PlacedWord& w : line)
        texts << w.text;
    return texts.join(' ');
}

/// A class's settings with its counts of exercises per task as generate's --task takes
/// them: "rajon=2,hansen=1".
classwork::Settings classOf(const QString& counts) {
    classwork::Settings s;
    for (const QString& item : counts.split(',')) {
        const QStringList kv = item.split('=');
        for (const tasks::Task& t : tasks::all())
            if (kv[0] == QLatin1String(t.stateKey))
                s.counts.emplace_back(t.code, kv[1].toInt());
    }
    return s;
}

/// The words of a PDF's text.
QStringList pdfWords(const QByteArray& pdf) {
    return pdfText(pdf).split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
}

QList<QStringList> csvLines(const QString& text) {
    QList<QStringList> lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.split(QLatin1Char(','));
    return lines;
}

/// The cells of a CSV line: fields separated by `separator`, quoted ones unquoted.
QStringList csvCells(const QString& line, QChar separator) {
    QStringList cells{QString()};
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted && c == QLatin1Char('"') && i + 1 < line.size() && line[i + 1] == c) {
            cells.back() += c;
            ++i;
        } else if (c == QLatin1Char('"')) {
            quoted = !quoted;
        } else if (c == separator && !quoted) {
            cells << QString();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

/// A class of one exercise with accuracy, written into `dir`, and a student's file with
/// the program's own values and `changes` over them; the check's output and errors.
struct Checked {
    int status = -1;
    QString out, err;
};
Checked checkOne(const QString& dir, const std::map<std::string, std::string>& changes,
                 const QStringList& options = {}) {
    const QDir d(dir);
    if (!QFileInfo::exists(d.filePath("kluc.sur")) &&
        generate({"--out", dir, "--task", "uhly=1", "--accuracy", "--seed", "8", "--no-pdf"}) != 0)
        qFatal("no class");
    exercise::Exercise e = exercisefile::load(d.filePath("cvicenie-01.sur")).front();
    e.studentValues = exactValues(e);
    for (const auto& [id, text] : changes)
        e.studentValues[id] = text;
    exercisefile::save(d.filePath("student.sur"), {e});
    Checked c;
    QTextStream o(&c.out), er(&c.err);
    c.status = batch::check(
        QStringList{d.filePath("kluc.sur"), d.filePath("student.sur")} + options, o, er);
    o.flush();
    er.flush();
    return c;
}

} // namespace

class TestClassworkOutput : public QObject {
    Q_OBJECT

private slots:
    void init() { numtext::setDecimalSeparator('.'); }

    void sameSeedSameFiles() {
        QTemporaryDir a, b, c;
        const QStringList options{
            "--task",  "rajon=2,nazad=2,hansen=1", "--accuracy", "--perturb", "--area", "national",
            "--no-pdf"};
        QCOMPARE(generate(QStringList{"--out", a.path(), "--seed", "77"} + options), 0);
        QCOMPARE(generate(QStringList{"--out", b.path(), "--seed", "77"} + options), 0);
        QCOMPARE(generate(QStringList{"--out", c.path(), "--seed", "78"} + options), 0);
        const QStringList names{"cvicenie-01.sur", "cvicenie-02.sur", "cvicenie-03.sur",
                                "cvicenie-04.sur", "cvicenie-05.sur", "kluc.sur",
                                "kluc.txt"};
        for (const QString& name : names) {
            const QByteArray first = bytesOf(QDir(a.path()).filePath(name));
            QVERIFY2(!first.isEmpty(), qPrintable(name));
            QCOMPARE(bytesOf(QDir(b.path()).filePath(name)), first);
            QVERIFY(bytesOf(QDir(c.path()).filePath(name)) != first);
        }
        // The students' files carry no results; the key carries them.
        QVERIFY(!bytesOf(QDir(a.path()).filePath("cvicenie-01.sur")).contains("vysledky"));
        const std::vector<exercise::Exercise> key =
            exercisefile::load(QDir(a.path()).filePath("kluc.sur"));
        QCOMPARE(key.size(), std::size_t(5));
        QCOMPARE(bytesOf(QDir(a.path()).filePath("kluc.sur")).count("\"vysledky\""), 5);
        // One file with all: the same exercises.
        QTemporaryDir d;
        QCOMPARE(generate(QStringList{"--out", d.path(), "--seed", "77", "--one-file"} + options),
                 0);
        const std::vector<exercise::Exercise> all =
            exercisefile::load(QDir(d.path()).filePath("cvicenia.sur"));
        QCOMPARE(all.size(), std::size_t(5));
        for (std::size_t i = 0; i < all.size(); ++i)
            QVERIFY(exercise::sameInputs(all[i], key[i]));
    }

    void wrongCommandLines_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addRow("no folder") << QStringList{"--task", "rajon=1"};
        QTest::addRow("no tasks") << QStringList{"--out", "x"};
        QTest::addRow("unknown task") << QStringList{"--out", "x", "--task", "kruh=1"};
        QTest::addRow("bad range") << QStringList{"--out", "x", "--task", "1=1", "--y", "5"};
        QTest::addRow("angles to 10 mgon")
            << QStringList{"--out", "x", "--task", "1=1", "--angles", "10"};
        QTest::addRow("unknown option") << QStringList{"--out", "x", "--task", "1=1", "--fast"};
        QTest::addRow("negative mXY limit")
            << QStringList{"--out", "x", "--task", "1=1", "--max-mxy", "-0.1"};
    }
    void wrongCommandLines() {
        QFETCH(QStringList, args);
        QString said;
        QCOMPARE(generate(args, &said), 2);
        QVERIFY(said.contains("generate") || said.contains("Použitie"));
    }

    void impossibleSettingsWriteNothing() {
        QTemporaryDir dir;
        QString said;
        QCOMPARE(generate({"--out", dir.path(), "--task", "dlzky=1", "--distances", "100:50",
                           "--no-pdf"},
                          &said),
                 2);
        QVERIFY(said.contains("Rozsah dĺžok"));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void pdfSheets() {
        QTemporaryDir dir;
        QCOMPARE(generate({"--out", dir.path(), "--task", "uhly=2,hansen=1", "--accuracy"}), 0);
        const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        const auto pages = [&](const QString& name) {
            QProcess p;
            p.start(pdfinfo, {QDir(dir.path()).filePath(name)});
            p.waitForFinished(30000);
            const QString info = QString::fromUtf8(p.readAllStandardOutput());
            const qsizetype at = info.indexOf("Pages:");
            return at < 0 ? -1 : info.mid(at + 6).section('\n', 0, 0).trimmed().toInt();
        };
        QCOMPARE(pages("zadania.pdf"), 3); // one per student
        QVERIFY(pages("kluc.pdf") > 3);    // the results, then a protocol per exercise
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (!pdftotext.isEmpty()) {
            QProcess p;
            p.start(pdftotext, {QDir(dir.path()).filePath("zadania.pdf"), "-"});
            p.waitForFinished(30000);
            const QString text = QString::fromUtf8(p.readAllStandardOutput());
            for (const char* s : {"Cvičenie č. 1", "Cvičenie č. 3", "Náčrt", "beta 2"})
                QVERIFY2(text.contains(QString::fromUtf8(s)), s);
        }
    }

    void sketchIsTurnedAsThePlan() {
        // The assignment's sketch shows the figure as the plan window does: +X downward,
        // +Y to the left, with the axis sign. Judged by where pdftotext finds the point
        // numbers between the task line and the sketch's caption.
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        QTemporaryDir dir;
        QCOMPARE(
            generate({"--out", dir.path(), "--task", "rajon=2,nazad=1,hansen=1", "--seed", "11"}),
            0);
        const QDir d(dir.path());
        QProcess p;
        p.start(pdftotext, {"-bbox", d.filePath("zadania.pdf"), "-"});
        QVERIFY(p.waitForFinished(30000));
        const QString xml = QString::fromUtf8(p.readAllStandardOutput());
        const std::vector<exercise::Exercise> key = exercisefile::load(d.filePath("kluc.sur"));
        const QStringList pages = xml.split(QStringLiteral("<page "), Qt::SkipEmptyParts).mid(1);
        QCOMPARE(pages.size(), static_cast<qsizetype>(key.size()));
        const QRegularExpression word(
            QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\" xMax=\"([\\d.]+)\" "
                           "yMax=\"([\\d.]+)\">([^<]*)</word>"));
        for (qsizetype n = 0; n < pages.size(); ++n) {
            struct Word {
                QRectF box;
                QString text;
            };
            std::vector<Word> words;
            for (auto it = word.globalMatch(pages[n]); it.hasNext();) {
                const auto m = it.next();
                words.push_back(
                    {QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                            QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                     m.captured(5)});
            }
            const auto find = [&](const QString& text) {
                for (const Word& w : words)
                    if (w.text == text)
                        return w.box;
                return QRectF();
            };
            const double top = find(QStringLiteral("Úloha:")).bottom();
            // The caption "Náčrt, nie v mierke" in the box's bottom left corner.
            const QRectF caption =
                find(QStringLiteral("Náčrt,")).united(find(QStringLiteral("mierke")));
            QVERIFY(top > 0 && caption.top() > top);
            std::map<QString, QPointF> label;
            for (const Word& w : words)
                if (w.box.top() > top && w.box.center().y() < caption.bottom() &&
                    !caption.intersects(w.box))
                    label[w.text] = w.box.center();
            // The axis sign: +Y to the left of +X's arrow, +X below +Y's.
            QVERIFY2(label.count("+Y") && label.count("+X"), "no axis sign in the sketch");
            QVERIFY(label["+Y"].x() < label["+X"].x());
            QVERIFY(label["+X"].y() > label["+Y"].y());

            const exercise::Computed c = exercise::compute(key[static_cast<std::size_t>(n)]);
            const tasks::Task& t = tasks::task(c.state.task);
            std::vector<std::pair<QPointF, QPointF>> points; // (Y, X), on the page
            double span = 0;
            for (const tasks::PlanSlot& slot : t.planSlots) {
                const QString name = QString::fromStdString(key[static_cast<std::size_t>(n)].text(
                    tasks::pointNameFields()[static_cast<std::size_t>(slot.name)]));
                QVERIFY2(label.count(name), qPrintable(name));
                points.push_back({QPointF(c.state.*slot.y, c.state.*slot.x), label[name]});
            }
            for (const auto& a : points)
                for (const auto& b : points)
                    span = std::max({span, std::abs(a.first.x() - b.first.x()),
                                     std::abs(a.first.y() - b.first.y())});
            for (const auto& a : points)
                for (const auto& b : points) {
                    const QPointF plan = b.first - a.first, page = b.second - a.second;
                    if (std::abs(plan.x()) > span / 4) // +Y to the left
                        QVERIFY2((plan.x() > 0) == (page.x() < 0), qPrintable(QString::number(n)));
                    if (std::abs(plan.y()) > span / 4) // +X downward
                        QVERIFY2((plan.y() > 0) == (page.y() > 0), qPrintable(QString::number(n)));
                }
        }
    }

    // Every number of the key and of the protocols comes out of the PDF as one word: not
    // broken across lines in a narrow column, nor cut off at the page's edge.
    void numbersAreNeverBroken_data() {
        QTest::addColumn<bool>("key");
        QTest::addColumn<QString>("counts");
        QTest::addColumn<char>("separator");
        const QString all = QStringLiteral("rajon=2,smery=1,uhly=1,dlzky=1,nazad=1,hansen=1");
        QTest::addRow("key, national coordinates") << true << all << '.';
        QTest::addRow("protocol, resection's six given coordinates")
            << false << QStringLiteral("nazad=2") << '.';
        QTest::addRow("protocol, polar point and Hansen's problem, decimal comma")
            << false << QStringLiteral("rajon=2,hansen=1") << ',';
    }
    void numbersAreNeverBroken() {
        QFETCH(bool, key);
        QFETCH(QString, counts);
        QFETCH(char, separator);
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        classwork::Settings s = classOf(counts);
        s.Y = classwork::kNationalY;
        s.X = classwork::kNationalX;
        s.accuracy = true;
        s.perturb = true;
        s.seed = 2027;
        const std::vector<classwork::Generated> exercises = classwork::generate(s);
        std::vector<std::pair<std::string, QByteArray>> sheets;
        const int count = static_cast<int>(exercises.size());
        if (key) {
            const classsheets::Key k = classsheets::key(exercises, count);
            std::string html = k.overview;
            for (const auto& entry : k.exercises)
                html += protocol::toHtml(entry.second);
            sheets.emplace_back(html, classsheets::keyPdf(exercises, count));
        } else {
            for (const classwork::Generated& g : exercises) {
                const exercise::Computed c = exercise::compute(g.exercise);
                QVERIFY(c.outcome.ok());
                // The protocol writes its numbers with the desktop's separator.
                numtext::setDecimalSeparator(separator);
                const protocol::Document d =
                    protocol::build(protocol::makeRecord(g.exercise, c.state, c.outcome));
                sheets.emplace_back(protocol::toHtml(d),
                                    protocolwriter::bytes(d, protocolwriter::Format::Pdf));
                numtext::setDecimalSeparator('.');
            }
        }
        for (const auto& [html, pdf] : sheets) {
            // A cell may hold a number and its unit.
            const QStringList cells = numberCells(html).join(' ').split(
                QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
            QVERIFY(cells.size() > 20);
            const QStringList words = pdfWords(pdf);
            for (const QString& number : cells)
                QVERIFY2(words.count(number) >= cells.count(number), qPrintable(number));
        }
    }

    // Each page of the key carries its number at its foot, once: the table of results
    // over two pages, and the protocols after it.
    void keyPagesNumberedOnce() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        classwork::Settings s;
        s.counts = {{1, 60}};
        s.seed = 3;
        const std::vector<classwork::Generated> exercises = classwork::generate(s);
        const std::vector<QStringList> feet =
            footWords(classsheets::keyPdf(exercises, static_cast<int>(exercises.size())));
        QVERIFY(feet.size() > exercises.size() + 1);
        for (std::size_t i = 0; i < feet.size(); ++i)
            QCOMPARE(feet[i], QStringList{QString::number(i + 1)});
    }

    // The key's tables before the protocols list every exercise's results: the new points
    // of a polar point and the values of an inverse task and of an area, each with its
    // exercise's number.
    void keyTablesListEveryResult() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        classwork::Settings s = classOf(QStringLiteral("rajon=1,smernik=1,vymera=1"));
        s.accuracy = true;
        s.seed = 8;
        const std::vector<classwork::Generated> exercises = classwork::generate(s);
        QCOMPARE(exercises.size(), std::size_t{3});
        const QString text = pdfText(classsheets::keyPdf(exercises, 3));
        const QStringList tables =
            text.left(text.indexOf(QStringLiteral("Kľúč – cvičenie č. 1")))
                .split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
        int values = 0;
        for (const classwork::Generated& g : exercises) {
            const exercise::Computed c = exercise::compute(g.exercise);
            QVERIFY(c.outcome.ok());
            const tasks::Task& t = tasks::task(g.exercise.task);
            for (const tasks::NewPoint& p : t.newPoints)
                QVERIFY(tables.contains(
                    QString::fromStdString(numtext::FormatFloat("0.0000", c.state.*p.y.member))));
            for (const tasks::Value& v : t.values) {
                const QString value =
                    QString::fromStdString(computation::valueText(v.kind, c.state.*v.member));
                QVERIFY2(tables.contains(value.split(' ').front()), qPrintable(value));
                ++values;
            }
        }
        QVERIFY(values >= 3);
    }

    // A table's header row never ends a page: it goes to the next one with the table's
    // first row.
    void tableHeaderNeverEndsAPage() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        classwork::Settings s = classOf(QStringLiteral("rajon=12,nazad=12"));
        s.accuracy = true;
        s.seed = 4;
        const std::vector<classwork::Generated> exercises = classwork::generate(s);
        const int count = static_cast<int>(exercises.size());
        QStringList headers;
        for (const auto& entry : classsheets::key(exercises, count).exercises)
            for (const protocol::Section& section : entry.second.sections)
                for (const protocol::Block& b : section.blocks)
                    if (b.kind == protocol::Block::Kind::Table)
                        for (const protocol::TablePart& part : protocol::tableParts(b)) {
                            QStringList words;
                            for (const std::string& h : part.table.header)
                                words << QString::fromStdString(h).split(
                                    QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts);
                            headers << words.join(' ');
                        }
        QVERIFY(
            headers.contains(QStringLiteral("meraná veličina zadaná vypočítaná rozdiel jednotka")));
        const std::vector<PlacedPage> pages = placedPages(classsheets::keyPdf(exercises, count));
        QVERIFY(pages.size() > exercises.size());
        for (std::size_t i = 0; i < pages.size(); ++i)
            QVERIFY2(
                !headers.contains(lowestLine(pages[i])),
                qPrintable(QStringLiteral("page %1: %2").arg(i + 1).arg(lowestLine(pages[i]))));
    }

    // The key holds each exercise's protocol whole: the exercise's heading begins a page,
    // its true points follow, then the protocol's title, its sections' titles and its
    // paragraphs in order, all before the next exercise's heading.
    void keyHoldsEachProtocolWhole() {
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        classwork::Settings s;
        s.counts = {{1, 1}, {5, 1}, {6, 1}};
        s.accuracy = true;
        s.seed = 12;
        const std::vector<classwork::Generated> exercises = classwork::generate(s);
        const classsheets::Key k = classsheets::key(exercises, 3);
        QCOMPARE(k.exercises.size(), exercises.size());
        const QStringList pages = pdfText(classsheets::keyPdf(exercises, 3)).split('\f');
        const QRegularExpression space(QStringLiteral("\\s+"));
        const auto begins = [&](int page, const QString& heading) {
            return pages[page].trimmed().startsWith(heading);
        };
        int page = 0;
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            const QString heading = QStringLiteral("Kľúč – cvičenie č. %1").arg(i + 1);
            while (page < pages.size() && !begins(page, heading))
                ++page;
            QVERIFY2(page < pages.size(), qPrintable(heading));
            // The exercise's pages, up to the next exercise's heading, without spaces:
            // lines break where the page's width ends them.
            QString text = pages[page];
            for (int p = page + 1; p < pages.size() && !begins(p, "Kľúč – cvičenie č."); ++p)
                text += pages[p];
            text.remove(space);
            const auto& [lead, protocol] = k.exercises[i];
            std::vector<std::string> expected{lead.paragraph};
            for (const QString& line : QString::fromStdString(lead.preformatted).split('\n'))
                expected.push_back(line.toStdString());
            expected.push_back(protocol.title);
            for (const protocol::Section& section : protocol.sections) {
                expected.push_back(section.title);
                for (const protocol::Block& b : section.blocks)
                    if (b.kind != protocol::Block::Kind::Table)
                        expected.push_back(b.text);
            }
            qsizetype at = 0;
            for (const std::string& piece : expected) {
                const QString wanted = QString::fromStdString(piece).remove(space);
                const qsizetype found = text.indexOf(wanted, at);
                QVERIFY2(found >= 0, piece.c_str());
                at = found + wanted.size();
            }
        }
    }

    // The hand-outs and the protocol name the task in correct Slovak; the window's
    // caption of the polar point keeps its own spelling.
    void sheetsNameTheTask_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("title");
        QTest::addRow("polar point")
            << 1 << QStringLiteral("Výpočet súradníc bodu riešením rajónu");
        QTest::addRow("resection") << 5 << QStringLiteral("Pretínanie nazad");
    }
    void sheetsNameTheTask() {
        QFETCH(int, task);
        QFETCH(QString, title);
        classwork::Settings s;
        s.counts = {{task, 1}};
        const std::vector<classwork::Generated> exercises = classwork::generate(s);
        const exercise::Computed c = exercise::compute(exercises[0].exercise);
        const std::string protocol = protocol::toText(
            protocol::build(protocol::makeRecord(exercises[0].exercise, c.state, c.outcome)));
        const QRegularExpression row(QStringLiteral("Úloha +") + QRegularExpression::escape(title) +
                                     QStringLiteral("\n"));
        QVERIFY2(QString::fromStdString(protocol).contains(row), protocol.c_str());
        if (QStandardPaths::findExecutable("pdftotext").isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
        const QString sheet = pdfWords(classsheets::assignmentPdf(exercises, s)).join(' ');
        QVERIFY2(sheet.contains(title), qPrintable(sheet));
    }

    void checkOfAClass() {
        // Three students: one exact, one with a wrong σ12, one with a file that is not
        // from the key; the CSV flags the wrong row and sums each student up.
        QTemporaryDir dir;
        QCOMPARE(generate({"--out", dir.path(), "--task", "uhly=3", "--seed", "4", "--no-pdf"}), 0);
        const QDir d(dir.path());
        std::vector<exercise::Exercise> exercises;
        for (int i = 1; i <= 3; ++i)
            exercises.push_back(
                exercisefile::load(d.filePath(QString("cvicenie-0%1.sur").arg(i))).front());
        exercises[0].studentValues = exactValues(exercises[0]);
        exercises[1].studentValues = exactValues(exercises[1]);
        const double s12 = numtext::StrToFloat(exercises[1].studentValues["sigma12"]);
        exercises[1].studentValues["sigma12"] = numtext::FormatFloat("0.0000", s12 + 0.01);
        exercises[2].studentValues = exactValues(exercises[2]);
        exercises[2].texts["Edit01"] = "1.00"; // not the exercise handed out
        const QStringList files{d.filePath("anna.sur"), d.filePath("boris.sur"),
                                d.filePath("cyril.sur")};
        for (int i = 0; i < 3; ++i)
            exercisefile::save(files[i], {exercises[static_cast<std::size_t>(i)]});

        QString out, err;
        QTextStream o(&out), e(&err);
        QCOMPARE(batch::check(QStringList{d.filePath("kluc.sur")} + files, o, e), 1);
        o.flush();
        e.flush();
        QVERIFY(err.contains("cyril.sur"));
        const QStringList parts = out.split("\n\n");
        QCOMPARE(parts.size(), 2);
        const QList<QStringList> rows = csvLines(parts[0].trimmed());
        const QList<QStringList> summary = csvLines(parts[1].trimmed());
        QCOMPARE(rows.front().at(0), QString("subor"));
        const int rowsPerStudent = static_cast<int>(exercises[0].studentValues.size());
        QCOMPARE(rows.size(), 1 + 2 * rowsPerStudent);
        int wrongLines = 0;
        for (const QStringList& r : rows.mid(1)) {
            QCOMPARE(r.size(), 13);
            if (r[0] == files[0])
                QCOMPARE(r[11], QString("správne"));
            if (r[11] == "chybné") {
                ++wrongLines;
                QCOMPARE(r[0], files[1]);
                QCOMPARE(r[4], QString("sigma12"));
                QCOMPARE(r[12], QString("áno"));
                QCOMPARE(r[1], QString("2")); // the key's exercise 2
            }
        }
        QCOMPARE(wrongLines, 1);
        QCOMPARE(summary.size(), 4);
        QCOMPARE(summary[1].mid(0, 5),
                 (QStringList{files[0], "1", "uhly", QString::number(rowsPerStudent), "0"}));
        QCOMPARE(summary[2][4], QString("1"));
        QVERIFY(summary[2][7].startsWith("σ12"));
        QVERIFY(!summary[3][8].isEmpty()); // cyril: not in the key
        // The summary into a file of its own.
        QString out2, err2;
        QTextStream o2(&out2), e2(&err2);
        QCOMPARE(
            batch::check({d.filePath("kluc.sur"), files[0], "--summary", d.filePath("suhrn.csv")},
                         o2, e2),
            0);
        QVERIFY(bytesOf(d.filePath("suhrn.csv")).startsWith("subor,cvicenie,uloha,spravne"));
    }

    void checkCsvCellsAreData_data() {
        // A student's text is data in a spreadsheet: never a formula, never split.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("cell"); // as the spreadsheet reads it back
        QTest::addRow("a formula") << "=HYPERLINK(\"http://x\",\"y\")"
                                   << "'=HYPERLINK(\"http://x\",\"y\")";
        QTest::addRow("a plus") << "+1+2"
                                << "'+1+2";
        QTest::addRow("a minus and more") << "-2+3"
                                          << "'-2+3";
        QTest::addRow("an at") << "@SUM(A1)"
                               << "'@SUM(A1)";
        QTest::addRow("a negative number stays") << "-12.5"
                                                 << "-12.5";
        QTest::addRow("a carriage return") << "12\r5"
                                           << "12\r5";
    }
    void checkCsvCellsAreData() {
        QFETCH(QString, typed);
        QFETCH(QString, cell);
        QTemporaryDir dir;
        const Checked c = checkOne(dir.path(), {{"sigma12", typed.toStdString()}});
        // The quantities' lines, split as a spreadsheet splits them (a quoted CR is data).
        QString rows = c.out.section(QStringLiteral("\n\n"), 0, 0);
        QStringList lines;
        QString current;
        bool quoted = false;
        for (const QChar ch : rows) {
            if (ch == QLatin1Char('"'))
                quoted = !quoted;
            if ((ch == QLatin1Char('\n') || ch == QLatin1Char('\r')) && !quoted) {
                lines << current;
                current.clear();
            } else {
                current += ch;
            }
        }
        lines << current;
        int found = 0;
        for (const QString& line : lines) {
            const QStringList cells = csvCells(line, QLatin1Char(','));
            QCOMPARE(cells.size(), 13);
            if (cells[4] == "sigma12") {
                QCOMPARE(cells[6], cell);
                ++found;
            }
        }
        QCOMPARE(found, 1);
    }

    void checkReportsUnknownIds() {
        QTemporaryDir dir;
        const Checked c = checkOne(dir.path(), {{"sigma99", "12.5"}, {"zzz", "1"}});
        QCOMPARE(c.status, 1);
        QVERIFY2(c.err.contains("sigma99, zzz"), qPrintable(c.err));
        const QStringList summary = c.out.section(QStringLiteral("\n\n"), 1).trimmed().split('\n');
        QCOMPARE(csvCells(summary[0], QLatin1Char(',')).last(), QString("nezname_id"));
        QCOMPARE(csvCells(summary[1], QLatin1Char(',')).last(), QString("sigma99 zzz"));
    }

    void checkCsvHasOneSeparator_data() {
        QTest::addColumn<QString>("separator");
        QTest::addRow("point") << ".";
        QTest::addRow("comma") << ",";
    }
    void checkCsvHasOneSeparator() {
        // Under a C library locale with a decimal comma, as Qt sets the user's: every
        // number of the CSV has the separator asked for, the exponents too, and a comma
        // moves the fields to semicolons.
        QFETCH(QString, separator);
        const std::string saved = std::setlocale(LC_ALL, nullptr);
        if (!std::setlocale(LC_ALL, "sk_SK.UTF-8"))
            QSKIP("locale sk_SK.UTF-8 is not generated here");
        QTemporaryDir dir;
        const Checked c = checkOne(dir.path(), {}, {"-s", separator});
        std::setlocale(LC_ALL, saved.c_str());
        QCOMPARE(c.status, 0);
        const QChar fields = separator == "," ? QLatin1Char(';') : QLatin1Char(',');
        const QString other = separator == "," ? "." : ",";
        const QRegularExpression number(
            QStringLiteral("^-?[0-9]+(\\%1[0-9]+)?(E[+-][0-9]+)?$").arg(separator));
        const QStringList lines = c.out.section(QStringLiteral("\n\n"), 0, 0).split('\n');
        int exponents = 0;
        for (const QString& line : lines.mid(1)) {
            const QStringList cells = csvCells(line, fields);
            QCOMPARE(cells.size(), 13);
            for (const int column : {6, 7, 8}) { // student, program, difference
                QVERIFY2(number.match(cells[column]).hasMatch(), qPrintable(line));
                exponents += cells[column].contains('E') ? 1 : 0;
            }
        }
        QVERIFY(exponents > 0); // the small elements of the propagation
    }

    void checkWindowJudgesTypedValues() {
        guitest::MainWindowDriver ui;
        QVERIFY(ui.open());
        ui.selectTask(5);
        ui.type({"Edit01=1000", "Edit02=2000", "Edit11=1300", "Edit12=2050", "Edit21=1450",
                 "Edit22=1800", "Edit31=55.2929", "Edit41=53.7405"});
        ui.compute();
        ui.trigger("mn_skontroluj");
        TKontrola* w = ui.window().checkWindow();
        QVERIFY(w && w->isVisible());
        auto* table = w->findChild<QTableWidget*>("tw_kontrola");
        QCOMPARE(table->item(0, TKontrola::Symbol)->text(), QString("σ12"));
        const auto rowOf = [&](const std::string& id) {
            for (int i = 0; i < table->rowCount(); ++i)
                if (table->item(i, TKontrola::Student)->data(Qt::UserRole).toString() ==
                    QString::fromStdString(id))
                    return i;
            return -1;
        };
        // The worked example's published values; δ wrong by 0.01 gon, H computed from it.
        w->typeValue(rowOf("sigma12"), "89.4863087");
        w->typeValue(rowOf("delta"), "123.9004826");
        w->typeValue(rowOf("H"), "83.5330587");
        QCOMPARE(w->result().rows[static_cast<std::size_t>(rowOf("sigma12"))].status,
                 check::Status::Right);
        QCOMPARE(w->result().firstFault, rowOf("delta"));
        QVERIFY(table->item(rowOf("delta"), TKontrola::Verdict)->text().contains("pokazil"));
        QCOMPARE(w->result().rows[static_cast<std::size_t>(rowOf("H"))].status,
                 check::Status::Consequence);
        QVERIFY(w->findChild<QLabel*>("LabelStav")->text().contains("kroku 6"));
        QCOMPARE(ui.window().studentValues().at("delta"), std::string("123.9004826"));

        // Saved with the exercise and read back; printed with the protocol.
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("student.sur");
        QVERIFY(ui.window().saveFile(path));
        QCOMPARE(exercisefile::load(path).front().studentValues.size(), std::size_t(3));
        const protocol::Document doc = protocol::build(ui.window().protocolRecord());
        QVERIFY(protocol::toText(doc).find("Hodnoty študenta") != std::string::npos);
        QVERIFY(protocol::toText(doc).find("tu sa výpočet pokazil") != std::string::npos);
        // A value typed makes the exercise differ from its file.
        w->typeValue(rowOf("mu"), "50.6724689");
        QVERIFY(ui.window().hasUnsavedChanges());
        ui.window().mn_novyClick();
    }

    void generateDialogWritesAClass() {
        guitest::MainWindowDriver ui;
        QVERIFY(ui.open());
        ui.trigger("mn_novecvicenia");
        TNoveCvicenia* dialog = ui.window().generateDialog();
        QVERIFY(dialog && dialog->isVisible());
        QTemporaryDir dir;
        ui.clearBoxes();
        dialog->findChild<QSpinBox*>("sb_pocet2")->setValue(2);
        dialog->findChild<QSpinBox*>("sb_pocet6")->setValue(1);
        dialog->findChild<QLineEdit*>("EditPriecinok")->setText(dir.path());
        dialog->findChild<QLineEdit*>("EditSemeno")->setText("12");
        QTest::mouseClick(dialog->findChild<QPushButton*>("bt_vytvorit"), Qt::LeftButton);
        dialog->waitForWork(); // the class is made in the background
        QVERIFY2(ui.boxes().isEmpty(), qPrintable(ui.boxTexts().join(" | ")));
        QVERIFY(dialog->resultText().contains("3"));
        for (const char* name : {"cvicenie-01.sur", "cvicenie-03.sur", "kluc.sur", "kluc.txt",
                                 "zadania.pdf", "kluc.pdf"})
            QVERIFY2(QFile::exists(QDir(dir.path()).filePath(name)), name);
        // The dialog's class is the command line's class of the same settings.
        QTemporaryDir again;
        QCOMPARE(generate({"--out", again.path(), "--task", "smery=2,hansen=1", "--seed", "12",
                           "--no-pdf"}),
                 0);
        QCOMPARE(bytesOf(QDir(again.path()).filePath("kluc.sur")),
                 bytesOf(QDir(dir.path()).filePath("kluc.sur")));
    }

    void generateDialogAsksBeforeReplacingAClass() {
        // A folder with a class of three and a note: the dialog asks; "Zrušiť" leaves the
        // folder as it was, "Nahradiť" writes the class of two and leaves no file of the
        // first class behind, the note stays.
        QTemporaryDir dir;
        const QDir d(dir.path());
        QCOMPARE(generate({"--out", dir.path(), "--task", "rajon=3", "--no-pdf"}), 0);
        QFile note(d.filePath("poznamky.txt"));
        QVERIFY(note.open(QIODevice::WriteOnly) && note.write("moje") == 4);
        note.close();
        const QByteArray firstKey = bytesOf(d.filePath("kluc.sur"));
        guitest::MainWindowDriver ui;
        QVERIFY(ui.open());
        ui.trigger("mn_novecvicenia");
        TNoveCvicenia* dialog = ui.window().generateDialog();
        dialog->findChild<QSpinBox*>("sb_pocet1")->setValue(2);
        dialog->findChild<QLineEdit*>("EditPriecinok")->setText(dir.path());
        dialog->findChild<QLineEdit*>("EditSemeno")->setText("12");
        QList<platform::MessageRequest> asked;
        for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Yes}) {
            platform::setMessageInterceptor([&](const platform::MessageRequest& r) {
                asked << r;
                return answer;
            });
            QTest::mouseClick(dialog->findChild<QPushButton*>("bt_vytvorit"), Qt::LeftButton);
            dialog->waitForWork(); // the class is made in the background
            platform::setMessageInterceptor({});
            QCOMPARE(asked.size(), answer == QMessageBox::Cancel ? 1 : 2);
            QCOMPARE(asked.back().icon, QMessageBox::Question);
            QVERIFY(asked.back().text.contains("skoršej triedy"));
            QVERIFY(asked.back().informativeText.contains("cvicenie-03.sur"));
            if (answer == QMessageBox::Cancel) {
                QCOMPARE(bytesOf(d.filePath("kluc.sur")), firstKey);
                QVERIFY(QFile::exists(d.filePath("cvicenie-03.sur")));
            }
        }
        QCOMPARE(d.entryList(QDir::Files, QDir::Name),
                 (QStringList{"cvicenie-01.sur", "cvicenie-02.sur", "kluc.pdf", "kluc.sur",
                              "kluc.txt", "poznamky.txt", "zadania.pdf"}));
        QVERIFY(bytesOf(d.filePath("kluc.sur")) != firstKey);
    }

    void mxyLimitOfDialogAndCommandLine() {
        // The teacher's limit of mXY draws the same class from the dialog and from the
        // command line, and another than the default limit does.
        guitest::MainWindowDriver ui;
        QVERIFY(ui.open());
        ui.trigger("mn_novecvicenia");
        TNoveCvicenia* dialog = ui.window().generateDialog();
        QVERIFY(dialog);
        QTemporaryDir dir;
        ui.clearBoxes();
        dialog->findChild<QSpinBox*>("sb_pocet1")->setValue(4);
        dialog->findChild<QLineEdit*>("EditPriecinok")->setText(dir.path());
        dialog->findChild<QLineEdit*>("EditSemeno")->setText("12");
        dialog->findChild<QLineEdit*>("EditHranica")->setText("0.03");
        QCOMPARE(dialog->settings().mxyLimit, 0.03);
        // The mean errors judge every figure, also of exercises without accuracy.
        QVERIFY(!dialog->findChild<QCheckBox*>("cb_presnost")->isChecked());
        QVERIFY(dialog->findChild<QLineEdit*>("EditMuhol")->isEnabled());
        QTest::mouseClick(dialog->findChild<QPushButton*>("bt_vytvorit"), Qt::LeftButton);
        dialog->waitForWork(); // the class is made in the background
        QVERIFY2(ui.boxes().isEmpty(), qPrintable(ui.boxTexts().join(" | ")));
        QTemporaryDir limited, plain;
        const QStringList options{"--task", "rajon=4", "--seed", "12", "--no-pdf"};
        QCOMPARE(generate(QStringList{"--out", limited.path(), "--max-mxy", "0.03"} + options), 0);
        QCOMPARE(generate(QStringList{"--out", plain.path()} + options), 0);
        const QByteArray key = bytesOf(QDir(dir.path()).filePath("kluc.sur"));
        QVERIFY(!key.isEmpty());
        QCOMPARE(bytesOf(QDir(limited.path()).filePath("kluc.sur")), key);
        QVERIFY(bytesOf(QDir(plain.path()).filePath("kluc.sur")) != key);
    }
};

QTEST_MAIN(TestClassworkOutput)
#include "tst_classwork_files.moc"
