// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: what the fields accept and how results are shown.
#include <QtTest>

#include <clocale>
#include <cmath>
#include <limits>

#include "core/numtext.h"
#include "platform/userlocale.h"

using numtext::FormatFloat;
using numtext::StrToFloat;

// Checks text-to-number and number-to-text conversion, mostly as tables: each _data slot fills
// rows and the slot of the same name runs once per row. Both conversions depend on one decimal
// separator that outlives a test, so init puts the point back before each run and a test that
// needs a comma sets it itself. Bad text and overflow must arrive as two different exceptions,
// while a value too small for a double becomes a signed zero. The last test feeds shown results
// back into the reader, so the two directions must agree on rounding and separator.
class TestNumText : public QObject {
    Q_OBJECT

private slots:
    void init() { numtext::setDecimalSeparator('.'); }

    void readsNumbers_data();
    void readsNumbers();
    void rejectsTexts_data();
    void rejectsTexts();
    void messageQuotesWholeText_data();
    void messageQuotesWholeText();
    void overflowAndUnderflow();
    void commaSeparator();
    void readsCorrectlyRounded();
    void separatorFromLocale();

    void formats_data();
    void formats();
    void formatsWithComma();
    void formatRoundTrip();
};

void TestNumText::readsNumbers_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << "12" << 12.0;
    QTest::newRow("spaces around") << "  12   " << 12.0;
    QTest::newRow("plus sign") << "+5" << 5.0;
    QTest::newRow("minus") << "-2.5" << -2.5;
    QTest::newRow("fraction only") << ".5" << 0.5;
    QTest::newRow("trailing separator") << "7." << 7.0;
    // A lone separator counts as zero, although a lone sign is rejected in rejectsTexts_data.
    QTest::newRow("separator alone") << "." << 0.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent sign") << "1E+3" << 1000.0;
    QTest::newRow("negative exponent") << "25e-1" << 2.5;
    // An exponent mark with no digits after it is dropped, with or without a sign: "4e" and "4e-"
    // both give 4.
    QTest::newRow("exponent without digits") << "4e" << 4.0;
    QTest::newRow("exponent sign without digits") << "4e-" << 4.0;
    QTest::newRow("exponent 499, tiny mantissa") << "0.000001e304" << 1e298;
    QTest::newRow("exponent leading zeros") << "1e0003" << 1000.0;
    QTest::newRow("underflow to zero") << "1e-400" << 0.0;
    // 1e-10 times 1e-320 is 1e-330, under the smallest denormal of about 4.9e-324, so the result
    // is zero and not an error.
    QTest::newRow("underflow from a fraction") << "0.0000000001e-320" << 0.0;
    // Mantissa and exponent must be weighed together: 1e-327 alone would vanish, but 10000 times
    // it is 1e-323, which a denormal can hold.
    QTest::newRow("denormal from an integer") << "10000e-327" << 1e-323;
    QTest::newRow("near the largest from an integer") << "1000e305" << 1e308;
    // The reverse case: 1e310 alone is beyond a double, yet 0.01 times it is 1e308 and must be
    // read.
    QTest::newRow("near the largest from a fraction") << "0.01e310" << 1e308;
    QTest::newRow("many digits") << "123456789012345678901234567890" << 1.2345678901234568e29;
}

void TestNumText::readsNumbers() {
    QFETCH(QString, text);
    QFETCH(double, value);
    QCOMPARE(StrToFloat(text.toStdString()), value);
}

void TestNumText::rejectsTexts_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("blank") << "   ";
    QTest::newRow("letter") << "a";
    QTest::newRow("two numbers") << "1 2";
    QTest::newRow("sign only") << "-";
    QTest::newRow("exponent only") << "e5";
    // Only spaces are skipped around a number; a tab makes the text invalid.
    QTest::newRow("tab") << "\t1";
    QTest::newRow("comma when point") << "12,5";
    QTest::newRow("two separators") << "1.2.3";
    // An exponent this large is refused as text with ConvertError, whereas "1e500" in
    // overflowAndUnderflow is still a number and raises the overflow error.
    QTest::newRow("exponent beyond 500") << "1e5000";
    QTest::newRow("grouping") << "1 000";
    QTest::newRow("double sign") << "+-1";
}

void TestNumText::rejectsTexts() {
    QFETCH(QString, text);
    try {
        StrToFloat(text.toStdString());
        // Reached only if nothing was thrown; QFAIL records the failure and leaves the function.
        QFAIL("accepted");
    } catch (const numtext::ConvertError& e) {
        QCOMPARE(QString::fromStdString(e.what()),
                 "'" + text + "' is not a valid floating point value");
    }
}

void TestNumText::messageQuotesWholeText_data() {
    // A pasted text may hold control characters: the message shows all of the text,
    // each control character by its sign, and nothing else changed.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("quoted");
    // Built from QChar because a NUL in a plain C string would end the text there.
    const QString nul(QChar(0)), esc(QChar(0x1B)), del(QChar(0x7F));
    // The escape takes exactly four hex digits, so the final 2 is a character of its own.
    QTest::newRow("NUL inside") << "1" + nul + "2" << QStringLiteral("1\u24002");
    QTest::newRow("NUL at the end") << "12" + nul << QStringLiteral("12\u2400");
    QTest::newRow("NUL first") << nul + "5" << QStringLiteral("\u24005");
    QTest::newRow("line break") << QStringLiteral("1\r\n2") << QStringLiteral("1\u240D\u240A2");
    QTest::newRow("escape and DEL") << esc + "1" + del << QStringLiteral("\u241B1\u2421");
    QTest::newRow("unit sign kept") << QStringLiteral("12 m\u00B2") << QStringLiteral("12 m\u00B2");
    QTest::newRow("sign of NUL typed") << QStringLiteral("1\u2400") << QStringLiteral("1\u2400");
}

void TestNumText::messageQuotesWholeText() {
    QFETCH(QString, text);
    QFETCH(QString, quoted);
    try {
        StrToFloat(text.toStdString());
        QFAIL("accepted");
    } catch (const numtext::ConvertError& e) {
        // what() is a C string, so a raw NUL would cut the message short; showing it by its sign
        // keeps the rest readable.
        QCOMPARE(QString::fromUtf8(e.what()),
                 "'" + quoted + "' is not a valid floating point value");
    }
}

void TestNumText::overflowAndUnderflow() {
    // 1000e306, 0.01e311 and -.1e310 all come to 1e309 in size, past the limit only once mantissa
    // and exponent are combined. The long integer has no exponent at all: it starts
    // 1.7976931348623158 where the largest double is written 1.7976931348623157, so its digits
    // alone decide.
    for (const char* text : {"1e400", "1e500", "-1e309", "1000e306", "0.01e311", "-.1e310",
                             "179769313486231580793728971405303415079934"
                             "132710037826936173778980444968292764750946"
                             "649017977587207096330286416692887910946555"
                             "547851940402630657488671505820681908902000"
                             "708383676273854845817711531764475730270069"
                             "855571366959622842914819860834936475292719"
                             "074168444365510704342711559699508093042880"
                             "177904174497792"}) {
        try {
            StrToFloat(text);
            QFAIL(text);
        } catch (const fpu::FloatError& e) {
            QCOMPARE(e.kind(), fpu::FloatError::Kind::Overflow);
            QCOMPARE(QString::fromStdString(e.what()), QStringLiteral("Floating point overflow"));
        }
    }
    // The largest double itself and the smallest denormal read without a fault.
    QCOMPARE(StrToFloat("1.7976931348623157e308"), std::numeric_limits<double>::max());
    QCOMPARE(StrToFloat("5e-324"), std::numeric_limits<double>::denorm_min());
    // Minus zero equals zero in a comparison, so the sign bit has to be tested.
    QVERIFY(std::signbit(StrToFloat("-0")));
    // Too small for a double: zero of the text's sign.
    QVERIFY(std::signbit(StrToFloat("-1e-400")));
    QVERIFY(!std::signbit(StrToFloat("1e-400")));
}

void TestNumText::commaSeparator() {
    numtext::setDecimalSeparator(',');
    QCOMPARE(StrToFloat("12,5"), 12.5);
    QCOMPARE(StrToFloat("-0,25e2"), -25.0);
    // The separator in force is the only one accepted; the point is not kept as a second choice.
    QVERIFY_THROWS_EXCEPTION(numtext::ConvertError, StrToFloat("12.5"));
}

void TestNumText::readsCorrectlyRounded() {
    // Values whose nearest double a digit-by-digit scaling misses.
    QCOMPARE(StrToFloat("0.1"), 0.1);
    QCOMPARE(StrToFloat("2.2250738585072011e-308"), 2.2250738585072011e-308);
    // This is 2^53 + 1, halfway between two doubles; the tie goes to the even one, 2^53.
    QCOMPARE(StrToFloat("9007199254740993"), 9007199254740992.0);
    QCOMPARE(StrToFloat("1110.2921"), 1110.2921);
}

void TestNumText::separatorFromLocale() {
    // The program takes the separator from the user's locale; the conversions then
    // ignore the C library's locale, which QApplication has switched to the user's.
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    // A null result leaves the locale as it was, so skipping here needs no restoring.
    if (!std::setlocale(LC_ALL, "sk_SK.UTF-8"))
        QSKIP("locale sk_SK.UTF-8 is not generated here (localedef -i sk_SK -f UTF-8 sk_SK.UTF-8)");
    const char sep = platform::userDecimalSeparator();
    numtext::setDecimalSeparator(sep);
    const double value = StrToFloat("1110,2921");
    const std::string shown = FormatFloat("0.0000", 0.125);
    std::setlocale(LC_ALL, "C");
    // The answer must follow the locale in force at the call, not one remembered from the first
    // call.
    QCOMPARE(platform::userDecimalSeparator(), '.');
    std::setlocale(LC_ALL, saved.c_str());
    // These comparisons wait until the saved locale is back, because a failing QCOMPARE returns at
    // once.
    QCOMPARE(sep, ',');
    QCOMPARE(value, 1110.2921);
    QCOMPARE(QString::fromStdString(shown), QStringLiteral("0,1250"));
}

void TestNumText::formats_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("no grouping") << "0.00" << 1234.5678 << "1234.57";
    // 0.125 is exact in binary, so this is a true tie: it goes away from zero to 0.13, where
    // rounding to even would give 0.12.
    QTest::newRow("half up") << "0.00" << 0.125 << "0.13";
    // A result that rounds to zero loses its minus sign.
    QTest::newRow("negative to zero") << "0.00" << -0.004 << "0.00";
    QTest::newRow("negative half") << "0.00" << -0.005 << "-0.01";
    QTest::newRow("zero") << "0.00" << 0.0 << "0.00";
    QTest::newRow("minus zero") << "0.00" << -0.0 << "0.00";
    QTest::newRow("no decimals") << "0." << 944.75 << "945";
    QTest::newRow("no decimals zero") << "0." << 0.4 << "0";
    QTest::newRow("below one") << "0.0000" << 0.00899 << "0.0090";
    QTest::newRow("carry through nines") << "0.00" << 999.995 << "1000.00";
    // The double nearest 1.005 lies slightly below it, so rounding the stored value gives 1.00.
    QTest::newRow("binary value below the half") << "0.00" << 1.005 << "1.00";
    QTest::newRow("negative") << "0.00" << -1944.5422 << "-1944.54";
    QTest::newRow("large integer") << "0.00" << 123456789012345678.0 << "123456789012345680.00";
    QTest::newRow("exponent form") << "0.00" << 1.5e20 << "1.5E20";
    QTest::newRow("exponent form 1e18") << "0.00" << 1e18 << "1E18";
    QTest::newRow("exponent form negative") << "0.0" << -2.25e30 << "-2.25E30";
    QTest::newRow("exponent form 15 digits")
        << "0." << 1.23456789012345678e25 << "1.23456789012346E25";
    // Doubles are 128 apart just below 1e18, so this literal is already stored as 1e18.
    QTest::newRow("rounds up into exponent form") << "0." << 999999999999999999.6 << "1E18";
    QTest::newRow("tiny") << "0.0000" << 1e-300 << "0.0000";
    // Where a value stops being written by the short way: a power of ten of 16 and 17,
    // of -30 at 30 decimals, and 31 decimals.
    QTest::newRow("carry into a new digit") << "0." << -9.5 << "-10";
    // Above 2^53 doubles are 2 apart here; the odd literal is a tie and is stored as ...568, which
    // is then shown in full.
    QTest::newRow("seventeen digits") << "0.0" << 12345678901234567.0 << "12345678901234568.0";
    QTest::newRow("eighteen digits") << "0.0" << 1e17 << "100000000000000000.0";
    QTest::newRow("thirty decimals") << "0." + QString(30, QLatin1Char('0')) << 1e-30
                                     << "0." + QString(29, QLatin1Char('0')) + "1";
    QTest::newRow("thirty-one decimals")
        << "0." + QString(31, QLatin1Char('0')) << 0.5 << "0.5" + QString(30, QLatin1Char('0'));
    QTest::newRow("nan") << "0.00" << std::nan("") << "NAN";
    QTest::newRow("inf") << "0.00" << -std::numeric_limits<double>::infinity() << "-INF";
}

void TestNumText::formats() {
    QFETCH(QString, pattern);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(FormatFloat(pattern.toStdString(), value)), text);
}

void TestNumText::formatsWithComma() {
    numtext::setDecimalSeparator(',');
    QCOMPARE(QString::fromStdString(FormatFloat("0.00", 1110.2921)), QStringLiteral("1110,29"));
    QCOMPARE(QString::fromStdString(FormatFloat("0.00", -0.001)), QStringLiteral("0,00"));
    QCOMPARE(QString::fromStdString(FormatFloat("0.0", 1.5e20)), QStringLiteral("1,5E20"));
}

void TestNumText::formatRoundTrip() {
    // What is shown with two decimals reads back as that rounded value.
    numtext::setDecimalSeparator(',');
    for (double v : {1110.2921, -0.125, 2249.9997, 0.0, 5e-3}) {
        const std::string shown = FormatFloat("0.00", v);
        // std::round also takes halves away from zero: -0.125 gives -12.5, then -13, so -0.13.
        // Adding 0.0 turns a minus zero into plain zero.
        QCOMPARE(StrToFloat(shown), std::round(v * 100.0) / 100.0 + 0.0);
    }
}

// No application object is created, so separatorFromLocale has to switch the locale itself.
QTEST_APPLESS_MAIN(TestNumText)
#include "tst_numtext.moc"
