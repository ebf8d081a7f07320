// SPDX-License-Identifier: GPL-3.0-or-later
// The one quoter of the program's CSV cells: what is quoted under either field
// separator, and a formula written as text only where the check asks for it, the
// apostrophe inside the quotes.
#include <QtTest>

#include "files/csvtext.h"

// Checks a single function, csvtext::cell, by a table. cells_data names the columns and lists the
// rows, and Qt Test runs cells once for each row, which fetches the columns by the same names. The
// last column is the exact cell expected, so the quotes and the apostrophe are compared character
// by character.
class TestCsvText : public QObject {
    Q_OBJECT

private slots:
    void cells_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QChar>("separator");
        QTest::addColumn<bool>("formulasAsText");
        QTest::addColumn<QString>("cell");
        const QChar comma = QLatin1Char(','), semicolon = QLatin1Char(';');
        QTest::addRow("plain") << "P4" << comma << false << "P4";
        QTest::addRow("the field separator") << "a,b" << comma << false << "\"a,b\"";
        QTest::addRow("a decimal comma under semicolons")
            << "1250,37" << semicolon << false << "1250,37";
        QTest::addRow("the semicolon under semicolons") << "a;b" << semicolon << false << "\"a;b\"";
        QTest::addRow("a quote, doubled") << "P \"a\"" << comma << false << "\"P \"\"a\"\"\"";
        QTest::addRow("a line feed") << "a\nb" << comma << false << "\"a\nb\"";
        // The text holds neither separator, so the carriage return alone must bring the quotes.
        QTest::addRow("a carriage return") << "a\rb" << semicolon << false << "\"a\rb\"";
        QTest::addRow("empty") << "" << comma << true << "";
        QTest::addRow("a formula as written") << "=A1" << comma << false << "=A1";
        QTest::addRow("standard input's name as written") << "-" << comma << false << "-";
        QTest::addRow("a formula as text") << "=A1" << comma << true << "'=A1";
        QTest::addRow("a lone minus as text") << "-" << comma << true << "'-";
        QTest::addRow("a leading tab as text") << "\tx" << comma << true << "'\tx";
        // Two rules meet in one cell: the apostrophe goes before the carriage return, then the
        // quotes go round both.
        QTest::addRow("a leading carriage return as text, quoted")
            << "\r1" << comma << true << "\"'\r1\"";
        QTest::addRow("a formula with a quote: the apostrophe inside the quotes")
            << "=A1&\"x\"" << comma << true << "\"'=A1&\"\"x\"\"\"";
        QTest::addRow("a negative number stays a number") << "-12.5" << comma << true << "-12.5";
        // A leading plus would count as a formula, but the whole text is a number with a decimal
        // comma, so no apostrophe is added. The semicolon as separator keeps that comma from
        // needing quotes.
        QTest::addRow("an exponent stays a number")
            << "+1,031272E-05" << semicolon << true << "+1,031272E-05";
    }
    void cells() {
        QFETCH(QString, text);
        QFETCH(QChar, separator);
        QFETCH(bool, formulasAsText);
        QFETCH(QString, cell);
        QCOMPARE(csvtext::cell(text, separator,
                               formulasAsText ? csvtext::Formulas::AsText
                                              : csvtext::Formulas::AsWritten),
                 cell);
    }
};

QTEST_APPLESS_MAIN(TestCsvText)
#include "tst_csvtext.moc"
