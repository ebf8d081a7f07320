// SPDX-License-Identifier: GPL-3.0-or-later
// The program as an installed desktop application: `cmake --install` into a temporary
// prefix puts there the executable, the scheme pictures, the menu entry and the icon,
// and the installed program, started from another folder, finds its pictures.
#include <QtTest>

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "gui/jpegheader.h"
#include "platform/qt/pictures.h"
#include "tasks/tasks.h"

namespace {

// One data row of schemePictures() is made from each name here, so a picture that is installed but
// not listed would go unchecked. The spelling is the file name itself, in the sources as well as
// under share/suradnice/pictures.
const char* const kPictures[] = {"Rajon.jpg",       "PretNsmerov.jpg", "PretNzuhlov.jpg",
                                 "PretNzdlzok.jpg", "PretNazad.jpg",   "Hansen.jpg"};

// Result of one picture check. The exit code starts at -1 and gets another value only after a
// normal exit, so a crash or a timeout cannot pass for the 0 or 1 that the tests expect.
struct Run {
    int exitCode = -1;
    QString errors;
};

// Runs the program in its picture check (app/picturecheck.h) from `workDir`.
Run checkPictures(const QString& program, const QString& workDir) {
    QProcess process;
    // The process environment is replaced as a whole, so the two variables are added to a copy of
    // the current one. Starting from an empty environment would take away what the program and its
    // libraries need from it.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SURADNICE_CHECK_PICTURES"), QStringLiteral("1"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workDir);
    process.start(program, {});
    Run run;
    // This is false after 60 seconds and also when the program could not be started at all, so a
    // missing executable ends up here too. The text put into errors makes the caller's check for
    // no errors fail with the reason.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        run.errors = QStringLiteral("did not finish: ") + process.errorString();
        return run;
    }
    // QProcess gives a meaningful exit code only after a normal exit, so a crash is turned into
    // -1.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    // Qt's own notes (such as the runtime folder) are not the program's messages.
    for (const QString& line : QString::fromUtf8(process.readAllStandardError()).split('\n'))
        if (!line.isEmpty() && !line.startsWith(QStringLiteral("QStandardPaths:")))
            run.errors += line + QLatin1Char('\n');
    return run;
}

// The entries of the [Desktop Entry] group.
QMap<QString, QString> readDesktopEntry(const QString& path) {
    // A file that cannot be opened gives an empty map. Lookups then return empty strings, and the
    // caller's first comparison fails.
    QMap<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inGroup = false;
    // The key ends at the first equals sign and the value keeps any later ones: "A=b=c" gives key
    // "A" and value "b=c". A translated key such as "Name[sk]" is stored under that full name and
    // does not overwrite "Name".
    for (const QString& line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Every group header switches the flag, so keys of a later group are left out even when
        // they repeat a name such as Name or Exec. Lines before the first header are ignored too.
        if (line.startsWith(QLatin1Char('[')))
            inGroup = line == QStringLiteral("[Desktop Entry]");
        else if (inGroup && line.contains(QLatin1Char('=')) && !line.startsWith(QLatin1Char('#')))
            keys.insert(line.section(QLatin1Char('='), 0, 0).trimmed(),
                        line.section(QLatin1Char('='), 1).trimmed());
    }
    return keys;
}

} // namespace

// The program is installed once, in initTestCase(), and the tests then share that prefix and the
// folder `elsewhere`. Qt Test runs the slots in the order they are declared, so a test that
// changes either folder has to put it back. The drawings made by installedPartsAreFound() are
// deleted and the picture moved by missingInstalledPictureIsReported() is returned. The MIME
// database built in the prefix stays, as other tests do not look at it.
class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void installedFiles_data();
    void installedFiles();
    void schemePictures_data();
    void schemePictures();
    void desktopEntry();
    void desktopEntryValidates();
    void mimeTypeInstallsAndValidates();
    void commandLine();
    void metainfoValidates();
    void batchToolComputesTheInstalledExamples();
    void installedPartsAreFound();
    void findsPicturesFromAnotherFolder_data();
    void findsPicturesFromAnotherFolder();
    void missingInstalledPictureIsReported();

private:
    QString installed(const QString& relative) const { return prefix.filePath(relative); }

    QString binaryDir;
    QString sourceDir;
    // QTemporaryDir deletes its folder when it is destroyed, so the whole installation goes away
    // with the test object.
    QTemporaryDir prefix;
    QTemporaryDir elsewhere; // an empty folder to start the program from
};

// When a check fails here, Qt Test runs none of the test functions. They can therefore rely on
// both folders and on a finished installation.
void TestInstall::initTestCase() {
    binaryDir = qEnvironmentVariable("SURADNICE_BINARY_DIR");
    sourceDir = qEnvironmentVariable("SURADNICE_SOURCE_DIR");
    QVERIFY2(!binaryDir.isEmpty() && !sourceDir.isEmpty(),
             "SURADNICE_BINARY_DIR and SURADNICE_SOURCE_DIR must be set");
    QVERIFY(prefix.isValid());
    QVERIFY(elsewhere.isValid());
    const QString cmake = QStandardPaths::findExecutable(QStringLiteral("cmake"));
    QVERIFY2(!cmake.isEmpty(), "cmake is not on the PATH");

    QProcess install;
    // With the channels merged, the log shown on failure also holds what cmake wrote to its error
    // output.
    install.setProcessChannelMode(QProcess::MergedChannels);
    // The --prefix option overrides the prefix the build was configured with, so nothing goes into
    // the system folders.
    install.start(
        cmake, {QStringLiteral("--install"), binaryDir, QStringLiteral("--prefix"), prefix.path()});
    QVERIFY(install.waitForFinished(120000));
    const QByteArray log = install.readAll();
    QVERIFY2(install.exitStatus() == QProcess::NormalExit && install.exitCode() == 0,
             log.constData());
}

void TestInstall::installedFiles_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("iconSize"); // 0: not an icon
    QTest::newRow("executable") << QStringLiteral("bin/suradnice") << 0;
    QTest::newRow("menu entry") << QStringLiteral("share/applications/suradnice.desktop") << 0;
    QTest::newRow("batch tool") << QStringLiteral("bin/suradnice-batch") << 0;
    QTest::newRow("batch manual page") << QStringLiteral("share/man/man1/suradnice-batch.1") << 0;
    QTest::newRow("software centre entry")
        << QStringLiteral("share/metainfo/sk.suradnice.suradnice.metainfo.xml") << 0;
    QTest::newRow("licence") << QStringLiteral("share/doc/suradnice/copyright") << 0;
    QTest::newRow("fonts' licence") << QStringLiteral("share/doc/suradnice/fonts-copyright") << 0;
    QTest::newRow("icon 48") << QStringLiteral("share/icons/hicolor/48x48/apps/suradnice.png")
                             << 48;
    QTest::newRow("icon 256") << QStringLiteral("share/icons/hicolor/256x256/apps/suradnice.png")
                              << 256;
}

void TestInstall::installedFiles() {
    QFETCH(QString, path);
    QFETCH(int, iconSize);
    const QFileInfo info(installed(path));
    QVERIFY2(info.isFile(), qPrintable(info.filePath()));
    QVERIFY(info.size() > 0);
    if (path.startsWith(QStringLiteral("bin/")))
        QVERIFY(info.isExecutable());
    if (iconSize > 0) {
        // A file that cannot be read as an image gives a null QImage of size 0 by 0, which fails
        // the size comparison.
        const QImage icon(info.filePath());
        QCOMPARE(icon.size(), QSize(iconSize, iconSize));
        QVERIFY(icon.hasAlphaChannel());
    }
}

void TestInstall::schemePictures_data() {
    QTest::addColumn<QString>("name");
    for (const char* name : kPictures)
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestInstall::schemePictures() {
    QFETCH(QString, name);
    QFile file(installed(QStringLiteral("share/suradnice/pictures/") + name));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray data = file.readAll();
    // The decoded size says nothing about how the file is encoded, so the header is read
    // separately below. A progressive JPEG of 241 by 300 would pass here and fail at the frame
    // marker.
    QCOMPARE(platform::decodeJpeg(data, name).size(), QSize(241, 300));
    const JpegHeader h = readJpegHeader(data);
    QCOMPARE(h.jfifMajor, 1);
    QCOMPARE(h.jfifMinor, 1);
    QCOMPARE(h.frameMarker, 0xC0); // baseline
    QCOMPARE(h.components, 3);

    // The installed file is the one in the sources.
    QFile source(sourceDir + QStringLiteral("/resources/pictures/") + name);
    QVERIFY(source.open(QIODevice::ReadOnly));
    QVERIFY(source.readAll() == data);
}

void TestInstall::desktopEntry() {
    const QMap<QString, QString> keys =
        readDesktopEntry(installed(QStringLiteral("share/applications/suradnice.desktop")));
    QCOMPARE(keys.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(keys.value(QStringLiteral("Name")), QStringLiteral("Súradnice"));
    QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("suradnice %f"));
    // This type has to match the one registered by the installed MIME package, which
    // mimeTypeInstallsAndValidates() checks. With different names the desktop would not connect
    // *.sur files with this menu entry.
    QCOMPARE(keys.value(QStringLiteral("MimeType")), QStringLiteral("application/x-suradnice;"));
    QCOMPARE(keys.value(QStringLiteral("Icon")), QStringLiteral("suradnice"));
    QVERIFY(!keys.value(QStringLiteral("Comment")).isEmpty());
    // Lists in a desktop entry end with a semicolon, so "A;B;" would split into three parts, the
    // last one empty. Empty parts are dropped.
    const QStringList categories =
        keys.value(QStringLiteral("Categories")).split(QLatin1Char(';'), Qt::SkipEmptyParts);
    QVERIFY(categories.contains(QStringLiteral("Education")));
    QVERIFY(categories.contains(QStringLiteral("Science")));
}

void TestInstall::desktopEntryValidates() {
    const QString validator =
        QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    // This validator is optional and the test is skipped without it. The tools of the next two
    // tests are required, and their absence is a failure.
    if (validator.isEmpty())
        QSKIP("desktop-file-validate is not installed");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(validator, {installed(QStringLiteral("share/applications/suradnice.desktop"))});
    QVERIFY(process.waitForFinished(30000));
    const QString report = QString::fromUtf8(process.readAll());
    QVERIFY2(process.exitCode() == 0, qPrintable(report));
    // Hints are advice; errors and warnings are not accepted.
    QVERIFY2(!report.contains(QStringLiteral("error:")) &&
                 !report.contains(QStringLiteral("warning:")),
             qPrintable(report));
}

void TestInstall::mimeTypeInstallsAndValidates() {
    const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
    QVERIFY2(!updater.isEmpty(), "update-mime-database (shared-mime-info) is not installed");
    QVERIFY(QFileInfo(installed(QStringLiteral("share/mime/packages/suradnice.xml"))).isFile());
    // The desktop's own tool builds the MIME database of the prefix; it refuses a
    // package file that is not valid.
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // The tool writes its results into share/mime of the temporary prefix. The two files read
    // below are made by this run and are not installed ones, so they can be opened only after it.
    process.start(updater, {QStringLiteral("-V"), installed(QStringLiteral("share/mime"))});
    QVERIFY(process.waitForFinished(60000));
    const QString report = QString::fromUtf8(process.readAll());
    // The first letter is left out so that both "Error" and "error" are found.
    QVERIFY2(process.exitCode() == 0 && !report.contains(QStringLiteral("rror")),
             qPrintable(report));
    QFile type(installed(QStringLiteral("share/mime/application/x-suradnice.xml")));
    QVERIFY2(type.open(QIODevice::ReadOnly), qPrintable(report));
    QVERIFY(type.readAll().contains("Cvičenie programu Súradnice"));
    QFile globs(installed(QStringLiteral("share/mime/globs2")));
    QVERIFY(globs.open(QIODevice::ReadOnly));
    // A line of globs2 starts with a weight, as in "50:type:pattern". The text searched for begins
    // after it, so a changed weight does not matter.
    QVERIFY(globs.readAll().contains("application/x-suradnice:*.sur"));
    // The worked examples are installed beside the pictures.
    QVERIFY(QFileInfo(installed(QStringLiteral("share/suradnice/examples/hansen.sur"))).isFile());
}

void TestInstall::metainfoValidates() {
    const QString validator = QStandardPaths::findExecutable(QStringLiteral("appstreamcli"));
    QVERIFY2(!validator.isEmpty(), "appstreamcli (appstream) is not installed");
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    // With --no-net the web addresses in the file are not looked up, so the result does not depend
    // on a connection. A non-zero exit code fails the test with the whole report.
    process.start(
        validator,
        {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--pedantic"),
         installed(QStringLiteral("share/metainfo/sk.suradnice.suradnice.metainfo.xml"))});
    QVERIFY(process.waitForFinished(60000));
    const QString report = QString::fromUtf8(process.readAll());
    QVERIFY2(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
             qPrintable(report));
    // It names the installed menu entry and both programs.
    QFile metainfo(installed(QStringLiteral("share/metainfo/sk.suradnice.suradnice.metainfo.xml")));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    const QByteArray xml = metainfo.readAll();
    // These are plain text searches, not XML parsing. A line break or another attribute inside the
    // elements would fail them although the meaning stayed the same.
    QVERIFY(xml.contains("<launchable type=\"desktop-id\">suradnice.desktop</launchable>"));
    QVERIFY(xml.contains("<binary>suradnice-batch</binary>"));
    QVERIFY(QFileInfo(installed(QStringLiteral("share/applications/suradnice.desktop"))).isFile());
}

void TestInstall::batchToolComputesTheInstalledExamples() {
    const QDir examples(installed(QStringLiteral("share/suradnice/examples")));
    const QStringList files = examples.entryList({QStringLiteral("*.sur")});
    // There has to be one example for each task. An example added or removed without changing
    // kTaskCount fails here.
    QCOMPARE(files.size(), tasks::kTaskCount);
    QProcess process;
    // entryList() returns bare file names, so the tool has to start in the examples folder to find
    // them.
    process.setWorkingDirectory(examples.path());
    process.start(installed(QStringLiteral("bin/suradnice-batch")), files);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    // One output line is expected per file. A heading or a summary line on the standard output
    // would break the count.
    QCOMPARE(process.readAllStandardOutput().count('\n'), tasks::kTaskCount);
}

void TestInstall::installedPartsAreFound() {
    // The parts opened when first used lie together in the program's own library folder.
    QStringList parts;
    // The whole prefix is searched and only the end of each path is checked below, so the name of
    // the library folder, lib or lib64 for example, does not matter.
    QDirIterator it(prefix.path(), {QStringLiteral("libsuradnice-*.so")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        parts << QDir(prefix.path()).relativeFilePath(it.next());
    // QDirIterator promises no order. After sorting, the dxf part comes before the print part, as
    // the indexed checks expect.
    parts.sort();
    // QCOMPARE leaves the function when it fails, so parts[0] and parts[1] exist below.
    QCOMPARE(parts.size(), 2);
    QVERIFY2(parts[0].endsWith(QStringLiteral("/suradnice/libsuradnice-dxf.so")),
             qPrintable(parts[0]));
    QVERIFY2(parts[1].endsWith(QStringLiteral("/suradnice/libsuradnice-print.so")),
             qPrintable(parts[1]));

    // The installed batch tool, started from another folder, opens its DXF part: a drawing
    // for every example.
    const QDir examples(installed(QStringLiteral("share/suradnice/examples")));
    QStringList arguments{QStringLiteral("--plan"), elsewhere.path(),
                          QStringLiteral("--plan-format"), QStringLiteral("dxf")};
    // The tool runs in `elsewhere` this time, so the examples are passed with their full paths.
    for (const QString& name : examples.entryList({QStringLiteral("*.sur")}))
        arguments << examples.filePath(name);
    QProcess process;
    process.setWorkingDirectory(elsewhere.path());
    process.start(installed(QStringLiteral("bin/suradnice-batch")), arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.readAllStandardError(), QByteArray());
    QCOMPARE(process.exitCode(), 0);
    const QStringList drawings = QDir(elsewhere.path()).entryList({QStringLiteral("*.dxf")});
    QCOMPARE(drawings.size(), tasks::kTaskCount);
    for (const QString& name : drawings) {
        QFile drawing(QDir(elsewhere.path()).filePath(name));
        QVERIFY(drawing.open(QIODevice::ReadOnly));
        const QByteArray data = drawing.readAll();
        // The closing EOF shows that the drawing was written to its end. The data is trimmed first
        // because a line break may follow it.
        QVERIFY2(data.contains("BODY_DANE") && data.trimmed().endsWith("EOF"), qPrintable(name));
        // The drawings must go, because findsPicturesFromAnotherFolder() later requires this
        // folder to hold no files.
        drawing.remove();
    }
}

void TestInstall::commandLine() {
    // Runs the installed program and returns its exit code with its standard output followed by
    // its error output. The checks therefore do not depend on which of the two a message goes to.
    const auto run = [this](const QStringList& arguments) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        process.setProcessEnvironment(env);
        process.start(installed(QStringLiteral("bin/suradnice")), arguments);
        if (!process.waitForFinished(30000))
            process.kill();
        return std::make_pair(
            process.exitCode(),
            QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()));
    };
    const auto [versionCode, version] = run({QStringLiteral("--version")});
    QCOMPARE(versionCode, 0);
    // The anchor matches only at the start of the whole text, so the version has to come first.
    // Notes on the error output do no harm, as they are appended after the standard output.
    QVERIFY2(version.contains(QRegularExpression(QStringLiteral("^suradnice \\d+\\.\\d+"))),
             qPrintable(version));
    const auto [helpCode, help] = run({QStringLiteral("--help")});
    QCOMPARE(helpCode, 0);
    QVERIFY2(help.contains(QStringLiteral("súbor")), qPrintable(help));
    const auto [twoCode, two] = run({QStringLiteral("a.sur"), QStringLiteral("b.sur")});
    QCOMPARE(twoCode, 2);
    QVERIFY2(two.contains(QStringLiteral("len jeden súbor")), qPrintable(two));
}

void TestInstall::findsPicturesFromAnotherFolder_data() {
    QTest::addColumn<QString>("program");
    // The markers in angle brackets are replaced by the real folders in the test body.
    QTest::newRow("installed") << QStringLiteral("<prefix>/bin/suradnice");
    QTest::newRow("build tree") << QStringLiteral("<build>/suradnice");
}

void TestInstall::findsPicturesFromAnotherFolder() {
    QFETCH(QString, program);
    program.replace(QStringLiteral("<prefix>"), prefix.path());
    program.replace(QStringLiteral("<build>"), binaryDir);
    // With a file in the start folder, a picture could be found there and the test would prove
    // nothing about the program's own folder.
    QVERIFY(QDir(elsewhere.path()).entryList(QDir::Files).isEmpty());
    const Run run = checkPictures(program, elsewhere.path());
    // The messages are checked before the exit code, so that a failure shows what the program
    // reported.
    QVERIFY2(run.errors.isEmpty(), qPrintable(run.errors));
    QCOMPARE(run.exitCode, 0);
}

// The check really reads the installed folder: without one picture there, that one
// picture is reported, and only that one.
void TestInstall::missingInstalledPictureIsReported() {
    const QString picture = installed(QStringLiteral("share/suradnice/pictures/Hansen.jpg"));
    const QString aside = picture + QStringLiteral(".aside");
    QVERIFY(QFile::rename(picture, aside));
    const Run run = checkPictures(installed(QStringLiteral("bin/suradnice")), elsewhere.path());
    // The picture goes back before the result is judged. A failed comparison or the skip below
    // then leaves the prefix complete.
    QVERIFY(QFile::rename(aside, picture));

    // The data folder the build was configured for could hold the picture too.
    QFile cache(binaryDir + QStringLiteral("/CMakeCache.txt"));
    QVERIFY(cache.open(QIODevice::ReadOnly | QIODevice::Text));
    QString configuredPrefix;
    // A cache line has the form NAME:TYPE=VALUE. From "CMAKE_INSTALL_PREFIX:PATH=/usr/local" the
    // text after the equals sign is taken, "/usr/local".
    for (const QByteArray& line : cache.readAll().split('\n'))
        if (line.startsWith("CMAKE_INSTALL_PREFIX:"))
            configuredPrefix = QString::fromUtf8(line.mid(line.indexOf('=') + 1));
    if (QFile::exists(configuredPrefix + QStringLiteral("/share/suradnice/pictures/Hansen.jpg")))
        QSKIP("the program is also installed in its configured prefix");

    QCOMPARE(run.exitCode, 1);
    // The comparison is exact, so a second missing picture or any other message would fail it. The
    // line break at the end is added by checkPictures().
    QCOMPARE(run.errors, QStringLiteral("suradnice: Cannot open file Hansen.jpg.\n"));
}

QTEST_MAIN(TestInstall)
#include "tst_install.moc"
