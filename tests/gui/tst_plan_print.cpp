// SPDX-License-Identifier: GPL-3.0-or-later
// Printing the plan for real through a private CUPS server with a cups-pdf queue as its
// default (cups_fixture.h). The printed PDF is rasterised with pdftoppm and compared with
// the window's picture; the tests that print skip without the server.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>

#include "cups_fixture.h"
#include "platform/qt/messages.h"
#include "tst_plan_fixture.h"

using namespace plantest;
using cupstest::run;

namespace {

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
    bool startServer(QString* whyNot) { return cups_.start(whyNot); }
    int jobCount() { return cups_.jobCount(); }
    QStringList printedFiles() const { return cups_.printedFiles(); }

    cupstest::PrivateCups cups_;

    QVector<platform::MessageRequest> boxes_;
    QMessageBox::StandardButton answer_ = QMessageBox::Yes;
    FakeSource* source = nullptr;
    TObsPlan* plan = nullptr;
};

void TestPlanPrint::initTestCase() {
    // Before Qt's print support first asks for a printer: every CUPS request of this
    // process (and of the lpadmin it runs) goes to the private server, which is not
    // running yet.
    QVERIFY(cups_.prepare());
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

void TestPlanPrint::cleanupTestCase() { cups_.stop(); }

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
    printer.setOutputFileName(cups_.filePath(QStringLiteral("no/such/folder/plan.pdf")));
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
    QCOMPARE(QPrinterInfo::defaultPrinter().printerName(), cups_.queue());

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

    const QString pdf = cups_.waitForNewPdf(before);
    QVERIFY2(!pdf.isEmpty(), "no PDF from the cups-pdf queue");

    // At 96 pixels per inch, a page that keeps the plan's size shows it pixel for pixel.
    const QString prefix = cups_.filePath(QStringLiteral("page"));
    QCOMPARE(run(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QStringLiteral("96"), QStringLiteral("-png"),
                  QStringLiteral("-singlefile"), pdf, prefix}),
             0);
    const QImage page(prefix + QStringLiteral(".png"));
    QVERIFY(!page.isNull());
    QCOMPARE(
        QDir(cups_.filePath(QStringLiteral("out"))).entryList({QStringLiteral("*.pdf")}).size(),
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
    QCOMPARE(run(reject, {QStringLiteral("-r"), why, cups_.queue()}), 0);
    auto acceptAgain = qScopeGuard([&] { run(accept, {cups_.queue()}); });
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
    QVERIFY2(reason.contains(cups_.queue()), qPrintable(reason));
    QVERIFY2(reason.endsWith(QLatin1Char('\n') + why), qPrintable(reason));
    QCOMPARE(plan->planState().printing, 0);
    QCOMPARE(printedFiles(), before);

    // Taken again, the next job is printed without a word.
    acceptAgain.dismiss();
    QCOMPARE(run(accept, {cups_.queue()}), 0);
    boxes_.clear();
    plan->mm_tlacClick();
    QCOMPARE(boxes_.size(), 1); // the question only
}

QTEST_MAIN(TestPlanPrint)
#include "tst_plan_print.moc"
