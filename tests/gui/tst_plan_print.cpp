// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the plan for real: a private CUPS server of the test's own (its own
// configuration folder and socket; the client is pointed at it with CUPS_SERVER, so the
// system's queues are never touched) with a cups-pdf queue as its default. The printed
// PDF is rasterised with pdftoppm and compared with the window's picture.
//
// Needs root (cups-pdf's backend runs only under a root cupsd), cupsd, lpadmin, the
// cups-pdf backend and its PPD, and pdftoppm; the tests that print skip without them.
// With the server up, lpstat (cups-client) must answer too.
//
// cups-pdf reads the configuration of its queue from /etc/cups/cups-pdf-<queue>.conf, a
// folder built into it. That file is the one thing the test leaves outside its temporary
// folder: a watcher process removes it when the test ends, also by a crash, and a new run
// removes those that earlier runs left behind.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

#include "platform/qt/messages.h"
#include "tst_plan_fixture.h"

using namespace plantest;

namespace {

const char* const kBackend = "/usr/lib/cups/backend/cups-pdf";
const char* const kPpd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
const char* const kCupsConfig = "/etc/cups";
const char* const kQueuePrefix = "suradnice-test-";

/// Removes the cups-pdf configurations of the test queues whose test process is gone.
void removeStaleQueueConfigs() {
    const QDir config(QString::fromLatin1(kCupsConfig));
    const QString prefix = QStringLiteral("cups-pdf-") + QLatin1String(kQueuePrefix);
    for (const QString& name : config.entryList({prefix + QStringLiteral("*.conf")}, QDir::Files)) {
        bool isNumber = false;
        const qint64 pid = name.mid(prefix.size()).chopped(5).toLongLong(&isNumber);
        if (isNumber && !QFile::exists(QStringLiteral("/proc/%1").arg(pid)))
            QFile::remove(config.filePath(name));
    }
}

/// Runs a tool to its end, its output dropped; its exit code.
int run(const QString& program, const QStringList& arguments) {
    QProcess tool;
    tool.setStandardOutputFile(QProcess::nullDevice());
    tool.setStandardErrorFile(QProcess::nullDevice());
    tool.start(program, arguments);
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit)
        return -1;
    return tool.exitCode();
}

bool writeFile(const QString& path, const QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.write(text.toUtf8());
    return true;
}

/// The dark pixels of an image (the drawing and the writing), as a mask.
QImage darkMask(const QImage& image) {
    QImage mask(image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            mask.setPixel(x, y, qGray(image.pixel(x, y)) < 128 ? 0 : 255);
    return mask;
}

QRect darkBounds(const QImage& mask) {
    QRect found;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (qGray(mask.pixel(x, y)) == 0)
                found |= QRect(x, y, 1, 1);
    return found;
}

} // namespace

class TestPlanPrint : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void noPrinterShowsError();
    void jobThatCannotStartShowsError();
    void printsThePlanAtItsSize();
    void answerNoPrintsNothing();
    void refusedJobShowsError();

private:
    /// Starts the server and its queue once; skips the test when it cannot.
    bool startServer(QString* whyNot);
    /// The jobs of the queue, finished ones too; -1 when lpstat cannot list them.
    int jobCount();
    QStringList printedFiles() const;

    QTemporaryDir dir_;
    QString instance_;
    QString instanceConf_;
    QProcess cupsd_;
    bool serverUp_ = false;

    QVector<platform::MessageRequest> boxes_;
    QMessageBox::StandardButton answer_ = QMessageBox::Yes;
    FakeSource* source = nullptr;
    TObsPlan* plan = nullptr;
};

void TestPlanPrint::initTestCase() {
    QVERIFY(dir_.isValid());
    // Before Qt's print support first asks for a printer: every CUPS request of this
    // process (and of the lpadmin it runs) goes to the private server, which is not
    // running yet.
    qputenv("CUPS_SERVER", QFile::encodeName(dir_.filePath(QStringLiteral("cups.sock"))));
    instance_ = QLatin1String(kQueuePrefix) + QString::number(QCoreApplication::applicationPid());
    instanceConf_ =
        QStringLiteral("%1/cups-pdf-%2.conf").arg(QLatin1String(kCupsConfig), instance_);
    removeStaleQueueConfigs();
}

void TestPlanPrint::init() {
    boxes_.clear();
    answer_ = QMessageBox::Yes;
    platform::setMessageInterceptor([this](const platform::MessageRequest& request) {
        boxes_.append(request);
        return request.icon == QMessageBox::Question ? answer_ : QMessageBox::Ok;
    });
    source = new FakeSource;
    hansenFigure(*source);
    source->st.accuracyOn = 1;
    source->st.ellA4 = 0.002;
    source->st.ellB4 = 0.001;
    source->st.ellRot4 = 30;
    source->st.ellA5 = 0.0015;
    source->st.ellB5 = 0.001;
    source->st.ellRot5 = 130;
    plan = new TObsPlan(*source);
    plan->show();
    QVERIFY(QTest::qWaitForWindowExposed(plan));
}

void TestPlanPrint::cleanup() {
    delete plan;
    delete source;
    platform::setMessageInterceptor({});
}

void TestPlanPrint::cleanupTestCase() {
    if (cupsd_.state() != QProcess::NotRunning) {
        cupsd_.terminate();
        if (!cupsd_.waitForFinished(10000)) {
            cupsd_.kill();
            cupsd_.waitForFinished(5000);
        }
    }
    if (!instanceConf_.isEmpty())
        QFile::remove(instanceConf_);
}

bool TestPlanPrint::startServer(QString* whyNot) {
    if (serverUp_)
        return true;
    const QString cupsdPath =
        QStandardPaths::findExecutable(QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin")});
    const QString lpadmin =
        QStandardPaths::findExecutable(QStringLiteral("lpadmin"), {QStringLiteral("/usr/sbin")});
    if (cupsdPath.isEmpty() || lpadmin.isEmpty()) {
        *whyNot = QStringLiteral("CUPS (cupsd, lpadmin) is not installed");
        return false;
    }
    if (!QFile::exists(QString::fromLatin1(kBackend)) ||
        !QFile::exists(QString::fromLatin1(kPpd))) {
        *whyNot = QStringLiteral("cups-pdf (printer-driver-cups-pdf) is not installed");
        return false;
    }
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        *whyNot = QStringLiteral("pdftoppm (poppler-utils) is not installed");
        return false;
    }
    if (geteuid() != 0) {
        *whyNot = QStringLiteral("printing through cups-pdf needs root (its backend runs only "
                                 "under a root cupsd)");
        return false;
    }

    // The server's own folders; its filters run as lp and must reach them.
    const QString root = dir_.path();
    QFile::setPermissions(root, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                    QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther |
                                    QFile::ExeOther);
    for (const char* sub : {"state", "cache", "spool", "tmp", "log", "out", "pdfspool"})
        QDir(root).mkpath(QString::fromLatin1(sub));
    const auto path = [&](const char* sub) { return root + QLatin1Char('/') + QLatin1String(sub); };
    run(QStringLiteral("chgrp"),
        {QStringLiteral("lp"), path("state"), path("cache"), path("spool"), path("tmp")});
    run(QStringLiteral("chmod"), {QStringLiteral("0770"), path("cache"), path("spool")});
    run(QStringLiteral("chmod"), {QStringLiteral("1770"), path("tmp")});
    run(QStringLiteral("chmod"), {QStringLiteral("0755"), path("state")});
    run(QStringLiteral("chmod"), {QStringLiteral("0777"), path("out"), path("pdfspool")});

    const QString socket = path("cups.sock");
    bool written = writeFile(
        path("cupsd.conf"),
        QStringLiteral("Listen %1\nLogLevel info\nBrowsing No\nBrowseLocalProtocols none\n"
                       "WebInterface No\nDefaultAuthType None\n"
                       "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                       "<Policy default>\n  <Limit All>\n    Order deny,allow\n"
                       "    Allow all\n  </Limit>\n</Policy>\n")
            .arg(socket));
    written = written &&
              writeFile(path("cups-files.conf"),
                        QStringLiteral("ServerRoot %1\nStateDir %1/state\nCacheDir %1/cache\n"
                                       "RequestRoot %1/spool\nTempDir %1/tmp\n"
                                       "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                       "PageLog %1/log/page_log\nPrintcap %1/printcap\n"
                                       "User lp\nGroup lp\nSystemGroup root\nFileDevice No\n")
                            .arg(root));
    // The watcher, in a session of its own so that nothing that ends this process's group
    // ends it too: it removes the queue's configuration once this process is gone.
    if (!QProcess::startDetached(
            QStringLiteral("setsid"),
            {QStringLiteral("sh"), QStringLiteral("-c"),
             QStringLiteral("while kill -0 \"$0\" 2>/dev/null; do sleep 1; done; rm -f -- \"$1\""),
             QString::number(QCoreApplication::applicationPid()), instanceConf_})) {
        *whyNot = QStringLiteral("cannot start the watcher that removes %1").arg(instanceConf_);
        return false;
    }
    // cups-pdf reads the configuration of the queue's instance: the test's own folders.
    written =
        written && writeFile(instanceConf_,
                             QStringLiteral("Out %1/out\nAnonDirName %1/out\nSpool %1/pdfspool\n"
                                            "Log %1/log\nGrp lp\n")
                                 .arg(root));
    if (!written) {
        *whyNot =
            QStringLiteral("cannot write the server's configuration (or %1)").arg(instanceConf_);
        return false;
    }

    cupsd_.setProcessChannelMode(QProcess::MergedChannels);
    // The server ends with the test, also when the test crashes.
    cupsd_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    cupsd_.setStandardOutputFile(path("log/cupsd.out"));
    cupsd_.start(cupsdPath, {QStringLiteral("-f"), QStringLiteral("-c"), path("cupsd.conf"),
                             QStringLiteral("-s"), path("cups-files.conf")});
    if (!cupsd_.waitForStarted(10000)) {
        *whyNot = QStringLiteral("cupsd does not start");
        return false;
    }
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(socket) && waited.elapsed() < 20000 &&
           cupsd_.state() == QProcess::Running)
        QTest::qWait(100);
    if (!QFile::exists(socket)) {
        *whyNot = QStringLiteral("cupsd does not listen on its socket");
        return false;
    }
    // Queues are not kept across restarts of the server: add it each time.
    const int added =
        run(lpadmin, {QStringLiteral("-p"), instance_, QStringLiteral("-v"),
                      QStringLiteral("cups-pdf:/") + instance_, QStringLiteral("-m"),
                      QStringLiteral("lsb/usr/cups-pdf/CUPS-PDF_opt.ppd"), QStringLiteral("-E")});
    const int madeDefault = run(lpadmin, {QStringLiteral("-d"), instance_});
    if (added != 0 || madeDefault != 0) {
        *whyNot = QStringLiteral("lpadmin cannot add the cups-pdf queue");
        return false;
    }
    serverUp_ = true;
    return true;
}

int TestPlanPrint::jobCount() {
    QProcess lpstat;
    lpstat.start(QStringLiteral("lpstat"),
                 {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), instance_});
    if (!lpstat.waitForFinished(10000) || lpstat.exitStatus() != QProcess::NormalExit ||
        lpstat.exitCode() != 0)
        return -1;
    return static_cast<int>(QString::fromLocal8Bit(lpstat.readAllStandardOutput())
                                .split(QLatin1Char('\n'), Qt::SkipEmptyParts)
                                .size());
}

QStringList TestPlanPrint::printedFiles() const {
    return QDir(dir_.filePath(QStringLiteral("out")))
        .entryList({QStringLiteral("*.pdf")}, QDir::Files);
}

void TestPlanPrint::noPrinterShowsError() {
    // No server answers yet: there is no printer at all.
    QVERIFY(QPrinterInfo::defaultPrinter().isNull());
    plan->refreshPlan();
    const QString listing = plan->findChild<QPlainTextEdit*>("MemoText")->toPlainText();
    plan->mm_tlacClick();

    QCOMPARE(boxes_.size(), 2);
    QCOMPARE(boxes_[0].text, QStringLiteral("Naozaj chceš tlačiť?"));
    QCOMPARE(boxes_[0].title, QStringLiteral("Posledné varovanie!"));
    QCOMPARE(boxes_[0].icon, QMessageBox::Question);
    QCOMPARE(boxes_[0].buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(boxes_[1].text, QStringLiteral("Nie je nainštalovaná žiadna tlačiareň."));
    QCOMPARE(boxes_[1].icon, QMessageBox::Critical);
    QCOMPARE(boxes_[1].title, platform::applicationTitle());
    QCOMPARE(plan->planState().printing, 0);
    QCOMPARE(plan->findChild<QPlainTextEdit*>("MemoText")->toPlainText(), listing);
}

void TestPlanPrint::jobThatCannotStartShowsError() {
    plan->refreshPlan();
    QPlainTextEdit* memo = plan->findChild<QPlainTextEdit*>("MemoText");
    memo->setPlainText(QStringLiteral("typed"));
    const QString caption = plan->findChild<QLabel*>("LabelM")->text();
    source->point(4, 10, 60); // would change the scale line if a refresh ran

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir_.filePath(QStringLiteral("no/such/folder/plan.pdf")));
    QTest::ignoreMessage(QtWarningMsg, "QPainter::begin(): Returned false");
    plan->printWindow(printer);

    QCOMPARE(boxes_.size(), 1);
    QCOMPARE(boxes_[0].text, QStringLiteral("Tlač sa nepodarilo spustiť."));
    QCOMPARE(boxes_[0].icon, QMessageBox::Critical);
    QCOMPARE(plan->planState().printing, 0);
    QCOMPARE(memo->toPlainText(), QStringLiteral("typed"));
    QCOMPARE(plan->findChild<QLabel*>("LabelM")->text(), caption);
}

void TestPlanPrint::printsThePlanAtItsSize() {
    QString whyNot;
    if (!startServer(&whyNot))
        QSKIP(qPrintable(QStringLiteral("no private CUPS server: ") + whyNot));
    QVERIFY(!QPrinterInfo::defaultPrinter().isNull());
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), instance_);

    plan->refreshPlan();
    QPlainTextEdit* memo = plan->findChild<QPlainTextEdit*>("MemoText");
    // A listing rewritten by hand, nothing like the one the plan writes.
    memo->setPlainText(QStringLiteral("Meral: J. Novák\nDňa 12. 3.\n\n") +
                       QStringLiteral("XXXXXXXXXXXXXXXXXXXX\n").repeated(8));
    const QStringList before = printedFiles();
    plan->mm_tlacClick();
    QCOMPARE(boxes_.size(), 1); // the question only
    QCOMPARE(plan->planState().printing, 0);
    const QString typed = memo->toPlainText();
    QVERIFY(typed.startsWith(QStringLiteral("Meral: J. Novák\n")));
    // What the page must show: the window's picture (its paint rebuilds the listing),
    // with the listing as it was typed over it.
    QImage expected = plan->formImage();
    memo->setPlainText(typed);
    memo->setCursorWidth(0);
    memo->render(&expected, memo->pos());

    QString pdf;
    QElapsedTimer waited;
    waited.start();
    while (pdf.isEmpty() && waited.elapsed() < 90000) {
        for (const QString& name : printedFiles())
            if (!before.contains(name))
                pdf = dir_.filePath(QStringLiteral("out/") + name);
        QTest::qWait(200);
    }
    QVERIFY2(!pdf.isEmpty(), "no PDF from the cups-pdf queue");
    // cups-pdf renames the file into place when it is complete; give it a moment.
    QTest::qWait(500);

    // At 96 pixels per inch, a page that keeps the plan's size shows it pixel for pixel.
    const QString prefix = dir_.filePath(QStringLiteral("page"));
    QCOMPARE(run(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, prefix}),
             0);
    const QImage page(prefix + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    QCOMPARE(QDir(dir_.filePath(QStringLiteral("out"))).entryList({QStringLiteral("*.pdf")}).size(),
             before.size() + 1);

    const QImage printed = darkMask(page);
    const QImage wanted = darkMask(expected);
    const QRect printedBounds = darkBounds(printed);
    const QRect wantedBounds = darkBounds(wanted);
    // The corner marks span the client area; on paper they keep their distance.
    QVERIFY2(std::abs(printedBounds.width() - wantedBounds.width()) <= 2,
             qPrintable(
                 QStringLiteral("%1 vs %2").arg(printedBounds.width()).arg(wantedBounds.width())));
    QVERIFY2(
        std::abs(printedBounds.height() - wantedBounds.height()) <= 2,
        qPrintable(
            QStringLiteral("%1 vs %2").arg(printedBounds.height()).arg(wantedBounds.height())));
    // Placed at the top-left corner of what the printer can print.
    QVERIFY(printedBounds.left() < 100 && printedBounds.top() < 100);

    // The same picture: the drawing, the labels, the scale line and the typed listing.
    // The print path resamples the image, so a pixel may move by one.
    const QPoint offset = printedBounds.topLeft() - wantedBounds.topLeft();
    const auto darkNear = [](const QImage& mask, QPoint at) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const QPoint p = at + QPoint(dx, dy);
                if (mask.rect().contains(p) && qGray(mask.pixel(p)) == 0)
                    return true;
            }
        return false;
    };
    // Counted apart for the listing, which is the smaller part of the page.
    const QRect listingArea = memo->geometry();
    int dark[2] = {}, differ[2] = {};
    for (int y = 0; y < wanted.height(); ++y)
        for (int x = 0; x < wanted.width(); ++x) {
            const QPoint at(x, y);
            const int part = listingArea.contains(at) ? 1 : 0;
            if (qGray(wanted.pixel(at)) == 0) {
                ++dark[part];
                differ[part] += darkNear(printed, at + offset) ? 0 : 1;
            }
            if (printed.rect().contains(at + offset) && qGray(printed.pixel(at + offset)) == 0)
                differ[part] += darkNear(wanted, at) ? 0 : 1;
        }
    // The listing's smooth writing loses more to the resampling than the drawing's
    // pixel lines; a listing rebuilt for the printout would miss nearly all of it.
    const int allowedPercent[2] = {10, 25};
    for (int part = 0; part < 2; ++part) {
        QVERIFY(dark[part] > 500);
        QVERIFY2(differ[part] * 100 < dark[part] * allowedPercent[part],
                 qPrintable(QStringLiteral("%1 of %2").arg(differ[part]).arg(dark[part])));
    }
}

void TestPlanPrint::answerNoPrintsNothing() {
    QString whyNot;
    if (!startServer(&whyNot))
        QSKIP(qPrintable(QStringLiteral("no private CUPS server: ") + whyNot));
    plan->refreshPlan();
    QPlainTextEdit* memo = plan->findChild<QPlainTextEdit*>("MemoText");
    memo->setPlainText(QStringLiteral("typed"));
    const int jobs = jobCount();
    QVERIFY2(jobs >= 0, "lpstat (cups-client) cannot list the queue's jobs");

    answer_ = QMessageBox::No;
    plan->mm_tlacClick();
    QCOMPARE(boxes_.size(), 1);
    QCOMPARE(boxes_[0].text, QStringLiteral("Naozaj chceš tlačiť?"));
    QCOMPARE(plan->planState().printing, 0);
    QCOMPARE(memo->toPlainText(), QStringLiteral("typed"));
    QCOMPARE(jobCount(), jobs); // the job would have been queued before the command ended
}

void TestPlanPrint::refusedJobShowsError() {
    QString whyNot;
    if (!startServer(&whyNot))
        QSKIP(qPrintable(QStringLiteral("no private CUPS server: ") + whyNot));
    const QString reject =
        QStandardPaths::findExecutable(QStringLiteral("cupsreject"), {QStringLiteral("/usr/sbin")});
    const QString accept =
        QStandardPaths::findExecutable(QStringLiteral("cupsaccept"), {QStringLiteral("/usr/sbin")});
    if (reject.isEmpty() || accept.isEmpty())
        QSKIP("cupsreject and cupsaccept are not installed");
    // The queue is there and idle, but refuses new jobs; only the submission finds out.
    const QString why = QStringLiteral("Údržba tlačiarne");
    QCOMPARE(run(reject, {QStringLiteral("-r"), why, instance_}), 0);
    auto acceptAgain = qScopeGuard([&] { run(accept, {instance_}); });
    QVERIFY(!QPrinterInfo::defaultPrinter().isNull());

    plan->refreshPlan();
    const QStringList before = printedFiles();
    plan->mm_tlacClick();
    QCOMPARE(boxes_.size(), 2);
    QCOMPARE(boxes_[1].text, QStringLiteral("Tlač sa nepodarilo spustiť."));
    QCOMPARE(boxes_[1].icon, QMessageBox::Critical);
    QCOMPARE(boxes_[1].title, platform::applicationTitle());
    // CUPS' message names the queue; the reason the queue was given follows it.
    const QString reason = boxes_[1].informativeText;
    QVERIFY2(reason.contains(instance_), qPrintable(reason));
    QVERIFY2(reason.endsWith(QLatin1Char('\n') + why), qPrintable(reason));
    QCOMPARE(plan->planState().printing, 0);
    QCOMPARE(printedFiles(), before);

    // Taken again, the next job is printed without a word.
    acceptAgain.dismiss();
    QCOMPARE(run(accept, {instance_}), 0);
    boxes_.clear();
    plan->mm_tlacClick();
    QCOMPARE(boxes_.size(), 1); // the question only
}

QTEST_MAIN(TestPlanPrint)
#include "tst_plan_print.moc"
