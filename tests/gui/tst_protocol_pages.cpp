// SPDX-License-Identifier: GPL-3.0-or-later
// The protocol's PDF pages, read back by poppler's tools: A4, each page numbered at its
// foot on the right, every other word within the body of the page (2 cm inside the
// margins: no table wider than the page, no row below its foot), every number of every
// table whole (no number broken across lines), the sections in their order, and only
// the program's own document faces embedded, whatever fonts the machine has.
#include <QtTest>

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <set>

#include "files/exercisefile.h"
#include "render/protocolwriter.h"
#include "tasks/exercise.h"
#include "teaching/protocol.h"

namespace {

QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

struct Word {
    int page = 0;
    double left = 0, top = 0, right = 0, bottom = 0;
    QString text;
};

/// The words of a PDF with their boxes, in points from each page's top-left corner.
std::vector<Word> words(const QString& pdftotext, const QString& path) {
    std::vector<Word> list;
    int page = 0;
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*)</word>)re"));
    for (const QString& line : run(pdftotext, {"-bbox", path, "-"}).split('\n')) {
        if (line.contains(QLatin1String("<page ")))
            ++page;
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch())
            list.push_back(
                {page, m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                 m.captured(4).toDouble(),
                 m.captured(5).replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">")});
    }
    return list;
}

} // namespace

class TestProtocolPages : public QObject {
    Q_OBJECT

private slots:
    void pagesHoldTheProtocol_data();
    void pagesHoldTheProtocol();
};

void TestProtocolPages::pagesHoldTheProtocol_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("accuracy");
    for (const char* name : {"rajon", "smery", "uhly", "dlzky", "nazad", "hansen"})
        QTest::newRow(name) << QString::fromLatin1(name) << true;
    QTest::newRow("resection without accuracy") << QStringLiteral("nazad") << false;
}

void TestProtocolPages::pagesHoldTheProtocol() {
    QFETCH(QString, name);
    QFETCH(bool, accuracy);
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdffonts = QStandardPaths::findExecutable("pdffonts");
    QVERIFY2(!pdfinfo.isEmpty() && !pdftotext.isEmpty() && !pdffonts.isEmpty(),
             "poppler-utils is not installed");
    exercise::Exercise e = exercisefile::load(qEnvironmentVariable("SURADNICE_SOURCE_DIR") +
                                              "/examples/" + name + ".sur")
                               .front();
    e.accuracy = accuracy;
    const exercise::Computed c = exercise::compute(e);
    protocol::Record r = protocol::makeRecord(e, c.state, c.outcome);
    r.program = "Súradnice test";
    r.dateTime = "2027-01-01";
    const protocol::Document d = protocol::build(r);
    QTemporaryDir dir;
    const QString path = dir.filePath("protokol.pdf");
    protocolwriter::save(path, d, protocolwriter::Format::Pdf);

    const QString info = run(pdfinfo, {path});
    QVERIFY2(info.contains(QRegularExpression("Page size:.*\\(A4\\)")), qPrintable(info));
    const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    QVERIFY(pages >= 1);

    // The faces the page embeds, page number included: the program's three and no other.
    const QStringList fontLines = run(pdffonts, {path}).split('\n', Qt::SkipEmptyParts).mid(2);
    QSet<QString> faces;
    for (const QString& line : fontLines)
        faces.insert(line.section(' ', 0, 0).section('+', -1));
    const QSet<QString> own{"SuradniceSans", "SuradniceSans-Bold", "SuradniceSansMono"};
    QVERIFY2(faces.contains("SuradniceSans") && own.contains(faces),
             qPrintable(QStringList(faces.values()).join(' ')));

    // A4 is 595 × 842 points; the margins are 20 mm on the left and 15 mm on the other
    // sides, and the body lies 2 cm inside them.
    const double mm = 72 / 25.4;
    const double left = 40 * mm - 0.5, right = (210 - 35) * mm + 0.5;
    const double top = 35 * mm - 0.5, bottom = (297 - 35) * mm + 0.5;
    const std::vector<Word> all = words(pdftotext, path);
    std::set<QString> texts;
    for (int page = 1; page <= pages; ++page) {
        const Word* foot = nullptr;
        for (const Word& w : all)
            if (w.page == page && (!foot || w.top > foot->top))
                foot = &w;
        QVERIFY(foot);
        QCOMPARE(foot->text, QString::number(page));
        QVERIFY2(foot->top > bottom && std::abs(foot->right - right) < 2,
                 qPrintable(QStringLiteral("%1 %2").arg(foot->top).arg(foot->right)));
        for (const Word& w : all)
            if (w.page == page && &w != foot)
                QVERIFY2(w.left >= left && w.right <= right && w.top >= top && w.bottom <= bottom,
                         qPrintable(QStringLiteral("„%1“ on page %2 at %3 %4 %5 %6")
                                        .arg(w.text)
                                        .arg(page)
                                        .arg(w.left)
                                        .arg(w.top)
                                        .arg(w.right)
                                        .arg(w.bottom)));
    }
    for (const Word& w : all)
        texts.insert(w.text);
    // Every number of every table, whole.
    int numbers = 0;
    for (const protocol::Section& s : d.sections)
        for (const protocol::Block& b : s.blocks)
            for (const auto& row : b.table.rows)
                for (std::size_t j = 0; j < row.size(); ++j)
                    if (j < b.table.rightAligned.size() && b.table.rightAligned[j] &&
                        !row[j].empty()) {
                        ++numbers;
                        for (const QString& token : QString::fromStdString(row[j]).split(' '))
                            QVERIFY2(texts.count(token), row[j].c_str());
                    }
    QVERIFY(numbers > 10);
    // The sections' titles in their order.
    const QString text = run(pdftotext, {"-layout", path, "-"});
    qsizetype at = 0;
    for (const protocol::Section& s : d.sections) {
        const qsizetype found = text.indexOf(QString::fromStdString(s.title), at);
        QVERIFY2(found >= 0, s.title.c_str());
        at = found;
    }
}

QTEST_MAIN(TestProtocolPages)
#include "tst_protocol_pages.moc"
