// SPDX-License-Identifier: GPL-3.0-or-later
// Text files of points: what each reading takes from a file, every line it cannot read
// named with its number, the reading the preview starts with, and the written forms read
// back as they were.
#include <QtTest>

#include <cmath>

#include "files/pointfile.h"

using pointfile::Format;
using pointlist::Point;

// Checks reading, guessing and writing of point text entirely in memory, with no file on disk.
// Slots ending in _data fill a table of rows, and the slot of the same name without the suffix
// runs once for each row, fetching the columns by their names. Points are compared as short
// strings with three decimals, so an expected result can be written as one readable line. The
// later tests feed what was written back through the reader and the guess, which ties the two
// directions together.
Q_DECLARE_METATYPE(pointfile::Format)

namespace {

// A point as "number|Y|X|Z|code", Z empty when it has none.
QString described(const Point& p) {
    // The coordinates come out with a decimal point whatever Format was read. A missing height
    // leaves nothing between its bars while a height of 0 gives "0.000", so the two cannot be
    // confused. The origin is left out and has to be compared separately.
    return QStringLiteral("%1|%2|%3|%4|%5")
        .arg(QString::fromStdString(p.number))
        .arg(p.Y, 0, 'f', 3)
        .arg(p.X, 0, 'f', 3)
        .arg(p.Z ? QString::number(*p.Z, 'f', 3) : QString())
        .arg(QString::fromStdString(p.code));
}

QStringList described(const std::vector<Point>& points) {
    QStringList d;
    for (const Point& p : points)
        d << described(p);
    return d;
}

Format format(char separator, char decimal, bool header) {
    Format f;
    f.separator = separator;
    f.decimal = decimal;
    f.header = header;
    return f;
}

// Y comes before X, as in the text columns. Leaving Z out means no height, which is not the same
// as passing 0.
Point point(const std::string& number, double Y, double X, std::optional<double> Z = {},
            const std::string& code = {}) {
    Point p;
    p.number = number;
    p.Y = Y;
    p.X = X;
    p.Z = Z;
    p.code = code;
    p.origin = pointlist::Origin::Imported;
    return p;
}

} // namespace

class TestPointFile : public QObject {
    Q_OBJECT

private slots:
    void readsPoints_data();
    void readsPoints();
    void namesEveryBadLine_data();
    void namesEveryBadLine();
    void guessesTheReading_data();
    void guessesTheReading();
    void writesColumnsInOrder();
    void writtenFormsReadBack_data();
    void writtenFormsReadBack();
    void csvForASpreadsheet();
};

void TestPointFile::readsPoints_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Format>("reading");
    QTest::addColumn<QStringList>("points");
    QTest::newRow("spaces and tabs, decimal point")
        << QByteArray("1 1000.5\t2000.25\n\n  2   1100 2100 250.3  hranica\n")
        << format(' ', '.', false)
        << QStringList{"1|1000.500|2000.250||", "2|1100.000|2100.000|250.300|hranica"};
    // With header set, the first line yields no point, and "12,5" must come out as 12.500.
    QTest::newRow("semicolons, decimal comma, header")
        << QByteArray("číslo;Y;X;Z\n501;1000,5;2000,25;12,5\n") << format(';', ',', true)
        << QStringList{"501|1000.500|2000.250|12.500|"};
    // The blank cell keeps the height's place, so the fifth cell is still the code.
    QTest::newRow("commas, an empty height")
        << QByteArray("7a, 10.5, 20.5, , kameň\n") << format(',', '.', false)
        << QStringList{"7a|10.500|20.500||kameň"};
    // A fourth cell is a height if it reads as a number and a code otherwise: "3.5" becomes Z,
    // "roh" becomes the code.
    QTest::newRow("four cells: a code")
        << QByteArray("1 10 20 roh\n2 10 20 3.5\n") << format(' ', '.', false)
        << QStringList{"1|10.000|20.000||roh", "2|10.000|20.000|3.500|"};
    // The literal is split after the mark because a hex escape takes in every hex digit that
    // follows, and the "1" would become part of \xBF.
    QTest::newRow("byte order mark, CR LF and a lone CR")
        << QByteArray("\xEF\xBB\xBF"
                      "1\t1\t2\r\n2\t3\t4\r3\t5\t6")
        << format('\t', '.', false)
        << QStringList{"1|1.000|2.000||", "2|3.000|4.000||", "3|5.000|6.000||"};
    // Runs of spaces count as one separator, so a missing height before a code has to be written
    // as "". Inside quotes a doubled quote stands for one.
    QTest::newRow("quoted cells, spaces")
        << QByteArray("\"P 1\" 1 2 \"\" \"a \"\"b\"\"\"\n") << format(' ', '.', false)
        << QStringList{"P 1|1.000|2.000||a \"b\""};
    QTest::newRow("a quoted cell, semicolons")
        << QByteArray("\"x;y\" ; 1;2\n") << format(';', '.', false)
        << QStringList{"x;y|1.000|2.000||"};
}

void TestPointFile::readsPoints() {
    QFETCH(QByteArray, text);
    QFETCH(Format, reading);
    QFETCH(QStringList, points);
    const pointfile::Reading r = pointfile::read(text.toStdString(), reading);
    // Checked before the points so that a failure prints the first problem instead of a bare
    // difference between lists.
    QVERIFY2(r.ok(), r.problems.empty() ? "no points" : r.problems.front().c_str());
    QCOMPARE(described(r.points), points);
    for (const Point& p : r.points)
        QCOMPARE(p.origin, pointlist::Origin::Imported);
}

void TestPointFile::namesEveryBadLine_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Format>("reading");
    QTest::addColumn<QStringList>("problems");
    const Format spaces = format(' ', '.', false);
    QTest::newRow("each bad line by its number")
        << QByteArray("1 10 20\n2 10\n\n4 1,5 20\n5 10 20 1 k extra\n") << spaces
        << QStringList{"riadok 2: má 2 stĺpce",
                       "riadok 4: Y „1,5“ nie je číslo s desatinnou bodkou",
                       "riadok 5: má 6 stĺpcov"};
    QTest::newRow("the same number twice")
        << QByteArray("1 10 20\n2 10 20\n1 30 40\n") << spaces
        << QStringList{"riadok 3: číslo bodu „1“ je už na riadku 1"};
    QTest::newRow("decimal point where a comma is chosen")
        << QByteArray("1;10.5;20\n") << format(';', ',', false)
        << QStringList{"riadok 1: Y „10.5“ nie je číslo s desatinnou čiarkou"};
    QTest::newRow("empty cells") << QByteArray(";10;20\n2;;20\n3;10;x\n") << format(';', '.', false)
                                 << QStringList{"riadok 1: chýba číslo bodu", "riadok 2: Y chýba",
                                                "riadok 3: X „x“ nie je číslo"};
    // 1e400 is well formed but larger than a double can hold (about 1.8e308), so it gets a message
    // of its own.
    QTest::newRow("out of range") << QByteArray("1 1e400 2\n") << spaces
                                  << QStringList{"riadok 1: Y „1e400“ je mimo rozsahu"};
    QTest::newRow("unclosed quote") << QByteArray("\"1 10 20\n") << spaces
                                    << QStringList{"riadok 1: úvodzovky nie sú uzavreté"};
    QTest::newRow("not UTF-8, a control character")
        << QByteArray("1 10 20 k\xE1men\n2 10 20\x01\n") << spaces
        << QStringList{"riadok 1: nie je text v kódovaní UTF-8",
                       "riadok 2: obsahuje riadiaci znak"};
    QTest::newRow("header naming X before Y")
        << QByteArray("cislo X Y\n1 10 20\n") << format(' ', '.', true)
        << QStringList{"riadok 1: hlavička uvádza X pred Y"};
    // Without the header flag the heading is read as a point: "cislo" passes as a point number, so
    // Y is the first cell to fail.
    QTest::newRow("a header taken for a point") << QByteArray("cislo Y X\n1 10 20\n") << spaces
                                                << QStringList{"riadok 1: Y „Y“ nie je číslo"};
    QTest::newRow("no point") << QByteArray(" \n\t\n") << spaces
                              << QStringList{"súbor neobsahuje žiadny bod"};
    QTest::newRow("only a header") << QByteArray("cislo Y X\n") << format(' ', '.', true)
                                   << QStringList{"súbor neobsahuje žiadny bod"};
}

void TestPointFile::namesEveryBadLine() {
    QFETCH(QByteArray, text);
    QFETCH(Format, reading);
    QFETCH(QStringList, problems);
    const pointfile::Reading r = pointfile::read(text.toStdString(), reading);
    QVERIFY(!r.ok());
    // A different count ends the test here, so the loop below cannot index past the end of
    // r.problems. Expected texts need only be the beginning of each message.
    QCOMPARE(r.problems.size(), std::size_t(problems.size()));
    for (int i = 0; i < problems.size(); ++i)
        QVERIFY2(QString::fromStdString(r.problems[std::size_t(i)]).startsWith(problems[i]),
                 r.problems[std::size_t(i)].c_str());
    // The preview marks the same lines.
    int marked = 0;
    for (const pointfile::Line& line : r.lines)
        marked += line.problem.empty() ? 0 : 1;
    // A problem that starts with "súbor" concerns the whole file and marks no line. Otherwise each
    // problem marks a line of its own, so three problems mean three marked lines.
    QCOMPARE(marked, problems.front().startsWith("súbor") ? 0 : int(problems.size()));
}

void TestPointFile::guessesTheReading_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<Format>("expected");
    QTest::newRow("spaces") << QByteArray("1 1000.5 2000\n2 1 2\n") << format(' ', '.', false);
    QTest::newRow("spaces, decimal comma, header")
        << QByteArray("č Y X\n1 1000,5 2000,1\n") << format(' ', ',', true);
    QTest::newRow("semicolons, decimal comma")
        << QByteArray("1;1000,5;2000\n") << format(';', ',', false);
    QTest::newRow("tabs") << QByteArray("1\t1000.5\t2000\n") << format('\t', '.', false);
    QTest::newRow("commas") << QByteArray("číslo,Y,X\n1,1000.5,2000\n") << format(',', '.', true);
    QTest::newRow("mostly decimal commas, one point")
        << QByteArray("1;1,5;2,5\n2;3,5;4,5\n3;5.5;6,5\n") << format(';', ',', false);
    // Splitting at the commas would also give three cells, "1 1000", "5 2000" and "25", so
    // counting cells alone could mislead.
    QTest::newRow("commas that are decimal marks")
        << QByteArray("1 1000,5 2000,25\n") << format(' ', ',', false);
}

void TestPointFile::guessesTheReading() {
    QFETCH(QByteArray, text);
    QFETCH(Format, expected);
    const Format f = pointfile::guess(text.toStdString());
    QCOMPARE(QString(QChar(f.separator)), QString(QChar(expected.separator)));
    QCOMPARE(QString(QChar(f.decimal)), QString(QChar(expected.decimal)));
    QCOMPARE(f.header, expected.header);
}

void TestPointFile::writesColumnsInOrder() {
    const std::vector<Point> points = {point("1", 1000.5, 2000.25), point("2", -3.0004, 4.0006)};
    // No point has a height or a code, so both columns are left out of the heading and the rows.
    // Values are rounded to three decimals: -3.0004 gives -3.000 and 4.0006 gives 4.001.
    QCOMPARE(QByteArray::fromStdString(pointfile::write(points, format(' ', '.', true))),
             QByteArray("číslo Y X\n1 1000.500 2000.250\n2 -3.000 4.001\n"));
    // One height and one code among the points are enough to give every row both columns, with
    // empty cells where a point has none.
    const std::vector<Point> more = {point("1", 1, 2, 3.25), point("2", 5, 6, {}, "roh")};
    QCOMPARE(QByteArray::fromStdString(pointfile::write(more, format(';', ',', true))),
             QByteArray("číslo;Y;X;Z;kód\n1;1,000;2,000;3,250;\n2;5,000;6,000;;roh\n"));
}

void TestPointFile::writtenFormsReadBack_data() {
    QTest::addColumn<Format>("form");
    QTest::newRow("spaces, point") << format(' ', '.', true);
    QTest::newRow("spaces, comma, no header") << format(' ', ',', false);
    QTest::newRow("tabs, comma") << format('\t', ',', true);
    QTest::newRow("commas, point") << format(',', '.', true);
    QTest::newRow("semicolons, comma") << format(';', ',', true);
}

void TestPointFile::writtenFormsReadBack() {
    QFETCH(Format, form);
    // The values have at most three decimals, so writing loses nothing. The texts hold spaces,
    // quotes, semicolons and commas that must not split a cell. The third point has the code "12"
    // and no height: its empty height cell must survive, or the code would be read as Z.
    const std::vector<Point> points = {
        point("1", 1000.125, 2000.5),
        point("P 2", -10.25, 3e7, 250.75, "roh; \"plot\", kameň"),
        point("\"3\"", 0, 0, {}, "12"),
        point("4", 5, 6, -1.5),
    };
    const std::string text = pointfile::write(points, form);
    const pointfile::Reading r = pointfile::read(text, form);
    QVERIFY2(r.ok(), r.problems.empty() ? "no points" : r.problems.front().c_str());
    QCOMPARE(described(r.points), described(points));
    // The guess sees only the text, so separator, decimal mark and heading must all be
    // recognisable from what was written.
    QCOMPARE(pointfile::guess(text), form);
}

void TestPointFile::csvForASpreadsheet() {
    const std::vector<Point> points = {point("1", 1000.5, 2000.25, 7.0), point("=2", 1, 2),
                                       point("-3", 1, 2, {}, "a;b")};
    // The second argument is the decimal mark, and the separator follows from it: a comma gives
    // semicolons, a point gives commas. "=2" gets an apostrophe in front because spreadsheets take
    // a leading "=" for a formula, while "-3" stays as it is.
    const std::string csv = pointfile::writeCsv(points, ',');
    QCOMPARE(QByteArray::fromStdString(csv),
             QByteArray("\xEF\xBB\xBF"
                        "číslo;Y;X;Z;kód\n1;1000,500;2000,250;7,000;\n"
                        "'=2;1,000;2,000;;\n-3;1,000;2,000;;\"a;b\"\n"));
    const pointfile::Reading r = pointfile::read(csv, format(';', ',', true));
    QVERIFY(r.ok());
    // Only the number of points is compared, since the apostrophe is part of the written text of
    // the second one.
    QCOMPARE(r.points.size(), std::size_t(3));
    // The heading still names the code column and the row ends in an empty cell, though this
    // single point has no code.
    QCOMPARE(pointfile::writeCsv({points.front()}, '.'),
             std::string("\xEF\xBB\xBF"
                         "číslo,Y,X,Z,kód\n1,1000.500,2000.250,7.000,\n"));
}

// Runs the slots without creating an application object, as none of them needs an event loop.
QTEST_APPLESS_MAIN(TestPointFile)
#include "tst_pointfile.moc"
