// SPDX-License-Identifier: GPL-3.0-or-later
// suradnice-batch --plan: a plan file per computed exercise in each format, named after
// its exercise file and number, without a display (the program picks the offscreen
// platform itself), and a plan that cannot be made as an ERROR line of its exercise.
#include <QtTest>

#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Run {
    int status = -1;
    QByteArray out, err;
};

/// The program without a display or a platform asked for, as from a cron job; with
/// `libraryPath`, the dynamic linker looks there first.
Run runProgram(const QStringList& arguments, const QString& libraryPath = QString()) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!libraryPath.isEmpty())
        env.insert(QStringLiteral("LD_LIBRARY_PATH"), libraryPath);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SURADNICE_BATCH_EXE), arguments);
    p.waitForFinished(120000);
    Run r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = p.readAllStandardError();
    return r;
}

QString source(const QString& path) {
    return qEnvironmentVariable("SURADNICE_SOURCE_DIR") + QLatin1Char('/') + path;
}

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class TestBatchPlan : public QObject {
    Q_OBJECT

private slots:
    void aPlanPerExercise_data();
    void aPlanPerExercise();
    void aPlanThatCannotBeMadeIsAnError();
    void aBrokenDrawingPartIsAnError();
};

void TestBatchPlan::aPlanPerExercise_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QByteArray>("start"); // how each file begins
    QTest::newRow("pdf") << "pdf" << QStringList{} << QByteArray("%PDF");
    QTest::newRow("svg, A3 landscape")
        << "svg" << QStringList{"--plan-paper", "a3", "--plan-landscape"} << QByteArray("<?xml");
    QTest::newRow("png at 150 dpi")
        << "png" << QStringList{"--plan-dpi", "150"} << QByteArray("\x89PNG");
    QTest::newRow("dxf, plain axes")
        << "dxf" << QStringList{"--plan-plain-axes", "--plan-scale", "5000"} << QByteArray("999\n");
}

void TestBatchPlan::aPlanPerExercise() {
    QFETCH(QString, format);
    QFETCH(QStringList, options);
    QFETCH(QByteArray, start);
    QTemporaryDir dir;
    const QString plans = dir.filePath(QStringLiteral("plany")); // made by the run
    const QStringList files = {source(QStringLiteral("examples/rajon.sur")),
                               source(QStringLiteral("examples/hansen.sur"))};
    const Run r =
        runProgram(QStringList{"--plan", plans, "--plan-format", format} + options + files);
    QVERIFY2(r.status == 0, r.err.constData());
    QCOMPARE(r.err, QByteArray());
    QCOMPARE(r.out.count('\n'), 2); // the results as without --plan
    const QString ext = QLatin1Char('.') + format;
    QCOMPARE(QDir(plans).entryList(QDir::Files),
             (QStringList{QStringLiteral("hansen-1") + ext, QStringLiteral("rajon-1") + ext}));
    for (const QString& name : QDir(plans).entryList(QDir::Files)) {
        const QByteArray data = readAll(QDir(plans).filePath(name));
        QVERIFY2(data.startsWith(start), qPrintable(name));
        if (format == QLatin1String("svg"))
            QVERIFY(data.contains("viewBox=\"0 0 420 297\""));
        if (format == QLatin1String("png")) {
            const QImage image(QDir(plans).filePath(name));
            QCOMPARE(image.size(), QSize(1240, 1754)); // A4 at 150 dpi
        }
        if (format == QLatin1String("dxf"))
            QVERIFY(data.contains("  0\nSECTION\n  2\nHEADER\n") &&
                    data.contains("BODY_URCOVANE") && data.contains("CISLA_BODOV") &&
                    data.endsWith("EOF\n"));
    }
    if (format == QLatin1String("pdf")) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"),
                   {QDir(plans).filePath(QStringLiteral("hansen-1.pdf")), QStringLiteral("-")});
        if (text.waitForFinished(60000) && text.exitCode() == 0) {
            const QString t = QString::fromUtf8(text.readAllStandardOutput());
            QVERIFY2(t.contains(QStringLiteral("Hansenova úloha")) &&
                         t.contains(QStringLiteral("Súbor: hansen.sur")),
                     qPrintable(t));
        }
    }
}

void TestBatchPlan::aPlanThatCannotBeMadeIsAnError() {
    // At 1 : 200 the worked example's figure does not fit an A4 sheet; the exercise is
    // computed and listed all the same, and the run goes on.
    QTemporaryDir dir;
    const QString hansen = source(QStringLiteral("examples/hansen.sur"));
    const QString rajon = source(QStringLiteral("examples/rajon.sur"));
    const Run r = runProgram({"--plan", dir.path(), "--plan-scale", "200", hansen, rajon});
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out.count('\n'), 2);
    QVERIFY2(r.err.startsWith(QStringLiteral("ERROR: %1#1: plán: Obrazec sa v mierke 1 : 200 "
                                             "nezmestí na hárok A4")
                                  .arg(hansen)
                                  .toUtf8()),
             r.err.constData());
    QCOMPARE(r.err.count('\n'), 2);
    QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

void TestBatchPlan::aBrokenDrawingPartIsAnError() {
    // A damaged installation: the DXF part found first is no library. Each exercise is
    // computed and listed, its drawing is an ERROR line with the loader's reason, and
    // nothing is written.
    QTemporaryDir parts, out;
    QFile broken(parts.filePath(QStringLiteral("libsuradnice-dxf.so")));
    QVERIFY(broken.open(QIODevice::WriteOnly));
    broken.write("not a library\n");
    broken.close();
    const QString hansen = source(QStringLiteral("examples/hansen.sur"));
    const QString rajon = source(QStringLiteral("examples/rajon.sur"));
    const Run r =
        runProgram({"--plan", out.path(), "--plan-format", "dxf", hansen, rajon}, parts.path());
    QCOMPARE(r.status, 1);
    QCOMPARE(r.out.count('\n'), 2);
    const QList<QByteArray> errors = r.err.trimmed().split('\n');
    QCOMPARE(errors.size(), 2);
    for (const QByteArray& line : errors)
        QVERIFY2(line.contains("plán: Chýba súčasť programu, ktorá píše výkresy DXF: ") &&
                     line.contains(broken.fileName().toUtf8()),
                 line.constData());
    QVERIFY(QDir(out.path()).entryList(QDir::Files).isEmpty());
}

QTEST_GUILESS_MAIN(TestBatchPlan)
#include "tst_batch_plan.moc"
