// SPDX-License-Identifier: GPL-3.0-or-later
// The protocol in the window: "Protokol výpočtu" opens it for the last Compute and a
// Compute updates it; a failed Compute shows no result; a weak figure is said beside the
// results; the PDF has numbered A4 pages that poppler reads back.
#include <QtTest>

#include <QLabel>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBrowser>

#include "app/Protokol.h"
#include "core/numtext.h"
#include "gui/mainwindow_driver.h"
#include "render/protocolwriter.h"

namespace {

// Drives the main window through guitest::MainWindowDriver and checks the protocol window's text
// and the files it saves. Each test gets a window of its own from init(), selects a task by its
// menu action, types entries written "field=value" and calls compute(), whose returned list of
// boxes is empty when nothing was reported. The protocol is read only after mn_protokol has been
// triggered, as its window does not exist before that. PDF files are read back through poppler's
// programs, started by run(). kHansen holds mean errors too (the fields ending in m), so its users
// trigger mn_presnost first.
const QStringList kHansen{"Edit01=1000",     "Edit02=2000",    "Edit11=1300",    "Edit12=2050",
                          "Edit31=102.0529", "Edit32=52.0529", "Edit41=54.3835", "Edit42=107.9167",
                          "Edit03=0.02",     "Edit13=0.02",    "Edit31m=0.001",  "Edit32m=0.001",
                          "Edit41m=0.001",   "Edit42m=0.001"};

// Gives the program's standard output only. A program that does not start or runs over 30 seconds
// gives a null string, and the exit code is not looked at, so a failure shows in the caller's
// checks of the text.
QString run(const QString& program, const QStringList& arguments) {
    QProcess p;
    p.start(program, arguments);
    if (!p.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

} // namespace

class TestProtocolWindow : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup() { ui.reset(); }
    void opensAndFollowsCompute();
    void failedComputeShowsNoResult();
    void weakFigureIsSaidBesideTheResults();
    void pdfHasNumberedPages();
    void failedSaveSaysSo();

private:
    // Dereferences the protocol window, so mn_protokol must have been triggered before.
    QString protocolText() const {
        return ui->window()
            .protocolWindow()
            ->findChild<QTextBrowser*>("MemoProtokol")
            ->toPlainText();
    }
    std::unique_ptr<guitest::MainWindowDriver> ui;
};

void TestProtocolWindow::init() {
    // Set before the window opens: the figures typed and expected here have a decimal point,
    // whatever the locale of the machine.
    numtext::setDecimalSeparator('.');
    ui = std::make_unique<guitest::MainWindowDriver>();
    QVERIFY(ui->open());
}

void TestProtocolWindow::opensAndFollowsCompute() {
    ui->trigger("mn_hansenova");
    ui->trigger("mn_presnost");
    ui->type(kHansen);
    QVERIFY(ui->compute().isEmpty());
    // A Compute alone does not create the window; the pointer is null until the menu item is used.
    QVERIFY(!ui->window().protocolWindow());
    ui->trigger("mn_protokol");
    TProtokol* p = ui->window().protocolWindow();
    QVERIFY(p && p->isVisible());
    QString text = protocolText();
    QVERIFY(text.contains("Riešenie Hansenovej úlohy"));
    QVERIFY(text.contains("cotg α1"));
    QVERIFY(text.contains("Kovariančná matica nových bodov"));
    QVERIFY(text.contains(QString::number(ui->window().taskState().Y4, 'f', 4))); // Y4

    // A Compute of other figures while the protocol is open updates it.
    ui->type({"Edit42=107.9"});
    QVERIFY(ui->compute().isEmpty());
    text = protocolText();
    QVERIFY(text.contains("107.9"));
    // "107.9167" itself contains "107.9", so the check above would pass on the old text too; this
    // one proves the update.
    QVERIFY(!text.contains("107.9167"));
}

void TestProtocolWindow::failedComputeShowsNoResult() {
    ui->trigger("mn_zdlzok");
    ui->type({"Edit01=1000", "Edit02=2000", "Edit11=1300", "Edit12=2050", "Edit31=291.548",
              "Edit41=250"});
    QVERIFY(ui->compute().isEmpty());
    ui->trigger("mn_protokol");
    QVERIFY(protocolText().contains("Nové body"));
    // The points lie √(300² + 50²) ≈ 304.14 apart. Radii 291.548 and 250 reach over that, 10 + 250
    // = 260 does not.
    ui->type({"Edit31=10"}); // the circles no longer meet
    QCOMPARE(ui->compute().size(), 3);
    const QString text = protocolText();
    QVERIFY(text.contains("Výpočet sa nepodaril"));
    QVERIFY(text.contains("acos: DOMAIN error"));
    QVERIFY(text.contains("Invalid floating point operation."));
    QVERIFY(!text.contains("Nové body"));
    QVERIFY(!text.contains(ui->text("EditV11"))); // the earlier result is not shown as one
}

void TestProtocolWindow::weakFigureIsSaidBesideTheResults() {
    auto* label = ui->find<QLabel>("LabelVarovanie");
    ui->trigger("mn_zuhlov");
    // The angles at the two points are 5 and 400 − 395 = 5 gon, so the rays meet at 200 − 5 − 5 =
    // 190 gon, nearly in one line.
    ui->type({"Edit01=0", "Edit02=0", "Edit11=0", "Edit12=100", "Edit31=5", "Edit41=395"});
    QVERIFY(ui->compute().isEmpty()); // no box
    QVERIFY(label->isVisible());
    QVERIFY(label->toolTip().contains("190.0 gon"));
    // Now 200 − 50 − 50 = 100 gon, a right angle: the warning must go away again.
    ui->type({"Edit31=50", "Edit41=350"});
    QVERIFY(ui->compute().isEmpty());
    QVERIFY(!label->isVisible());
}

void TestProtocolWindow::pdfHasNumberedPages() {
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    QVERIFY2(!pdfinfo.isEmpty() && !pdftotext.isEmpty(), "poppler-utils is not installed");
    ui->trigger("mn_hansenova");
    ui->trigger("mn_presnost");
    ui->type(kHansen);
    ui->compute();
    ui->trigger("mn_protokol");
    QTemporaryDir dir;
    const QString path = dir.filePath("protokol.pdf");
    QVERIFY(ui->window().protocolWindow()->saveTo(path));

    const QString info = run(pdfinfo, {path});
    QVERIFY2(info.contains(QRegularExpression("Page size:.*\\(A4\\)")),
             qPrintable(info)); // A4
    // Without a match the capture is empty and toInt() gives 0, which the next check refuses.
    const int pages = QRegularExpression("Pages:\\s+(\\d+)").match(info).captured(1).toInt();
    QVERIFY2(pages >= 2, qPrintable(info)); // the matrices of Hansen's problem need a second
    for (int page = 1; page <= pages; ++page) {
        // Equal -f and -l take out a single page, and "-" sends it to the standard output that
        // run() returns. The outer trimmed() drops the line ends and form feed after the page,
        // else the last line would not be the number.
        const QString text = run(pdftotext, {"-f", QString::number(page), "-l",
                                             QString::number(page), "-layout", path, "-"});
        // Each page ends with its number.
        QCOMPARE(text.trimmed().split('\n').last().trimmed(), QString::number(page));
        if (page == 1)
            QVERIFY(text.contains("Medzivýsledky"));
    }
    // The text export of the same protocol.
    const QString txt = dir.filePath("protokol.txt");
    // The same saveTo() writes PDF or plain text, following the file name's ending.
    QVERIFY(ui->window().protocolWindow()->saveTo(txt));
    QFile file(txt);
    // Opened without QIODevice::Text, so the bytes are compared as they lie on the disk.
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray::fromStdString(
                                 protocol::toText(ui->window().protocolWindow()->document())));
}

void TestProtocolWindow::failedSaveSaysSo() {
    ui->trigger("mn_protokol");
    // Drops boxes collected so far; the list compared below then holds the message of the failed
    // save alone.
    ui->clearBoxes();
    QVERIFY(!ui->window().protocolWindow()->saveTo("/nonexistent-folder/protokol.html"));
    QCOMPARE(ui->boxTexts(), QStringList{"Protokol sa nepodarilo uložiť."});
    QVERIFY(!QFile::exists("/nonexistent-folder/protokol.html"));
}

QTEST_MAIN(TestProtocolWindow)
#include "tst_protocolwindow.moc"
