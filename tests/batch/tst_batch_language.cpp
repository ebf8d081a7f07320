// SPDX-License-Identifier: GPL-3.0-or-later
// suradnice-batch in the language of --language or of the user's locale: its help, its
// usage errors and the explanations of a failed exercise, while the system's message
// that an explanation follows stays as the system words it.
#include <QtTest>

#include <QProcess>
#include <QTemporaryDir>

namespace {

// Outcome of one program run. The status stays -1 when the program did not start or finish in
// time, so it matches none of the exit codes 0, 1 and 2 that the tests compare with.
struct Run {
    int status = -1;
    QString out, err;
};

// Runs the program to its end with `lang` as the only locale setting that can choose the message
// language.
Run run(const QStringList& arguments, const QString& lang) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES take precedence over LANG, and LANGUAGE can override the choice of
    // translation. Left in place, the developer's own settings would decide the language instead
    // of the row's.
    env.remove(QStringLiteral("LC_ALL"));
    env.remove(QStringLiteral("LC_MESSAGES"));
    env.remove(QStringLiteral("LANGUAGE"));
    env.insert(QStringLiteral("LANG"), lang);
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SURADNICE_BATCH_EXE), arguments);
    // Also false when the program could not be started. The default Run then makes the status
    // comparison fail in the calling test.
    if (!p.waitForFinished(60000))
        return {};
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestBatchLanguage : public QObject {
    Q_OBJECT

private slots:
    // QtTest pairs a slot with the `_data` slot of the same name and runs it once per row.
    void helpInTheLanguage_data();
    void helpInTheLanguage();
    void unknownLanguage();
    void explanationsInTheLanguage_data();
    void explanationsInTheLanguage();
    void classInTheLanguage();
};

void TestBatchLanguage::helpInTheLanguage_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("usage");
    QTest::addColumn<QString>("option");
    const QStringList help{"--help"};
    QTest::newRow("C locale") << help << "C.UTF-8"
                              << "Použitie: "
                              << "Zobrazí túto pomoc.";
    QTest::newRow("Slovak locale") << help << "sk_SK.UTF-8"
                                   << "Použitie: "
                                   << "Zobrazí túto pomoc.";
    QTest::newRow("Czech locale") << help << "cs_CZ.UTF-8"
                                  << "Použití: "
                                  << "Zobrazí tuto nápovědu.";
    QTest::newRow("English locale") << help << "en_GB.UTF-8"
                                    << "Usage: "
                                    << "Shows this help.";
    // A locale without a translation falls back to Slovak and still exits with 0, whereas the same
    // language given to --language is a usage error, as unknownLanguage checks.
    QTest::newRow("German locale: Slovak") << help << "de_DE.UTF-8"
                                           << "Použitie: "
                                           << "Zobrazí túto pomoc.";
    // The locale is Czech, so English can come neither from it nor from the Slovak fallback.
    QTest::newRow("--language over the locale")
        << QStringList{"--language", "en", "--help"} << "cs_CZ.UTF-8"
        << "Usage: "
        << "Shows this help.";
    QTest::newRow("--language=sk") << QStringList{"--language=sk", "--help"} << "en_US.UTF-8"
                                   << "Použitie: "
                                   << "Zobrazí túto pomoc.";
    QTest::newRow("generate, Czech")
        << QStringList{"generate", "--language", "cs", "--help"} << "C.UTF-8"
        << "Použití: suradnice-batch generate --out SLOŽKA"
        << "Počítat i přesnost.";
    // Here --language follows --help, so the help must not be printed before the rest of the
    // command line has been read.
    QTest::newRow("check, English")
        << QStringList{"check", "--help", "--language", "en"} << "C.UTF-8"
        << "Usage: suradnice-batch check KEY FILE…"
        << "The students' exercise files with their values.";
}

void TestBatchLanguage::helpInTheLanguage() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, lang);
    QFETCH(QString, usage);
    QFETCH(QString, option);
    const Run r = run(arguments, lang);
    QCOMPARE(r.status, 0);
    // The usage line must come first; the option's description may stand anywhere after it.
    QVERIFY2(r.out.startsWith(usage), qPrintable(r.out));
    QVERIFY2(r.out.contains(option), qPrintable(r.out));
    QVERIFY2(r.out.contains("--language"), qPrintable(r.out));
}

void TestBatchLanguage::unknownLanguage() {
    // The message is expected in Slovak because the C locale falls back to it once "de" is
    // refused. The test never creates x.sur, yet the error must be about the language.
    const Run r = run({"--language", "de", "x.sur"}, QStringLiteral("C.UTF-8"));
    QCOMPARE(r.status, 2);
    QVERIFY2(r.err.startsWith("suradnice-batch: Jazyk (--language) je sk, cs alebo en (nie „de“)."),
             qPrintable(r.err));
    QCOMPARE(r.out, QString());
}

void TestBatchLanguage::explanationsInTheLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("explanation");
    QTest::newRow("sk") << "sk"
                        << "Body 1 a 2 majú rovnaké súradnice";
    QTest::newRow("cs") << "cs"
                        << "Body 1 a 2 mají stejné souřadnice";
    QTest::newRow("en") << "en"
                        << "Points 1 and 2 have the same coordinates";
}

// Status 1 marks an exercise that failed to compute, as opposed to 2 for a wrong command line.
void TestBatchLanguage::explanationsInTheLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, explanation);
    // The polar point oriented on a point that coincides with its station.
    QTemporaryDir dir;
    QFile file(dir.filePath("bod.sur"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(R"({"format": "suradnice-cvicenia", "version": 1, "cvicenia": [{"uloha": "rajon",
        "dane_body": [{"cislo": "1", "Y": "1000", "X": "2000"},
                      {"cislo": "2", "Y": "1000", "X": "2000"}],
        "merane": {"dlzka": {"hodnota": "100"}, "uhol": {"hodnota": "50"}},
        "nove_body": [{"cislo": "4"}]}]})");
    // Closing flushes the buffered text to disk before the other process reads the file.
    file.close();
    const Run r = run({"--language", language, file.fileName()}, QStringLiteral("C.UTF-8"));
    QCOMPARE(r.status, 1);
    // The system's message is the same English text in all three rows; only the explanation after
    // the dash changes with the language.
    QVERIFY2(r.err.contains("#1: Invalid floating point operation. – " + explanation),
             qPrintable(r.err));
}

void TestBatchLanguage::classInTheLanguage() {
    // The task names and measured values of the key and of its protocols are the
    // language's, though the command line names the tasks before the language is known.
    QTemporaryDir dir;
    // The "class" folder does not exist beforehand, so the run has to create it.
    const Run r = run({"generate", "--language", "en", "--out", dir.filePath("class"), "--task",
                       "nazad=1", "--seed", "5", "--no-pdf"},
                      QStringLiteral("C.UTF-8"));
    QCOMPARE(r.status, 0);
    QFile key(dir.filePath("class/kluc.txt"));
    QVERIFY(key.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(key.readAll());
    QVERIFY2(text.startsWith("Exercise no. 1 – Resection (cvicenie-01.sur)"), qPrintable(text));
    // The line breaks at both ends pin the whole line, column spacing included. The angle line
    // below is open at its end because its value follows.
    QVERIFY2(text.contains("\n  Task           Resection\n"), qPrintable(text));
    QVERIFY2(text.contains("\n  angle 1 "), qPrintable(text));
    // Slovak words for the task and the angle must be absent from the whole key, which catches a
    // text left untranslated next to a translated one.
    QVERIFY2(!text.contains("Pretínanie") && !text.contains("uhol"), qPrintable(text));
}

QTEST_GUILESS_MAIN(TestBatchLanguage)

#include "tst_batch_language.moc"
