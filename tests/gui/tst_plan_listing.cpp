// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's listing of coordinates and ellipse elements, the scale line, their places
// in the window, and what happens to a listing the user typed into.
#include <QtTest>

#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTemporaryDir>

#include "core/numtext.h"
#include "platform/qt/messages.h"
#include "tasks/tasks.h"
#include "taskstate_support.h"
#include "tst_plan_fixture.h"

using namespace plantest;

namespace {

/// The plan window, noting every change of its font made while it paints.
class WatchedPlan : public TObsPlan {
public:
    using TObsPlan::TObsPlan;
    // Compared before and after an update, so that a test can tell a new paint from those that
    // showing the window already caused.
    int paints = 0;
    int fontChangesInPaint = 0;

protected:
    // Raises painting_ only around the base class's paint. Qt delivers a widget's FontChange event
    // synchronously from within setFont, so a font set by the drawing code reaches changeEvent
    // while the flag is still up; one set later from the event loop finds it down.
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        painting_ = true;
        TObsPlan::paintEvent(event);
        painting_ = false;
    }
    void changeEvent(QEvent* event) override {
        // Sees the plan window's own font only; the memo and the scale label get change events of
        // their own, which do not pass through here.
        if (event->type() == QEvent::FontChange && painting_)
            ++fontChangesInPaint;
        TObsPlan::changeEvent(event);
    }

private:
    bool painting_ = false;
};

} // namespace

// Each test sets up the task state in source, calls refreshPlan (or lets a paint do it), then
// reads the result back from the plan's child widgets. QtTest runs init and cleanup around every
// data row, so no row sees the listing of another. The _data functions run before init and must
// not touch plan or source.
class TestPlanListing : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listing_data();
    void listing();
    void commaSeparator();
    void namesAsTyped();
    void scaleDenominator_data();
    void scaleDenominator();
    void positions_data();
    void positions();
    void nothingBeforeDrawing();
    void fontChangesOutsideThePaint();
    void typedListingLastsUntilTheNextRefresh();
    void typedListingIsPrintedAsTyped();
    void figureWithoutExtent_data();
    void figureWithoutExtent();
    void formatFixed_data();
    void formatFixed();

private:
    QString listingText() const {
        return plan->findChild<QPlainTextEdit*>("MemoText")->toPlainText();
    }
    // The widgets are looked up by object name, so these names must match those the plan window
    // gives its children; a miss yields null, which the tests dereference unchecked.
    QLabel* scaleLine() const { return plan->findChild<QLabel*>("LabelM"); }
    QPlainTextEdit* memo() const { return plan->findChild<QPlainTextEdit*>("MemoText"); }

    // Owned by the fixture: made in init, deleted in cleanup. The plan reads this object at each
    // refresh, so a test changes the fields here and refreshes instead of handing over new data.
    FakeSource* source = nullptr;
    TObsPlan* plan = nullptr;
};

void TestPlanListing::init() {
    // The separator is global to the process. Setting it here undoes the comma that commaSeparator
    // leaves behind, whatever order the tests run in.
    numtext::setDecimalSeparator('.');
    source = new FakeSource;
    plan = new TObsPlan(*source);
    // The client size the fixture's figures are laid out for; the 288 and 248 pixel spans in the
    // expected scales and positions depend on it.
    plan->resize(538, 348);
}

void TestPlanListing::cleanup() {
    // The plan goes first because it refers to the source.
    delete plan;
    delete source;
    platform::setMessageInterceptor({});
}

// Points 1, 2 and 4 are listed for all these tasks; the resection adds point 3 and Hansen's
// problem point 5. Accuracy appends the ellipse block, while the blank line after the coordinates
// is there with or without it.
void TestPlanListing::listing_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("accuracy");
    QTest::addColumn<QString>("expected");

    QTest::newRow("polar point") << 1 << 0
                                 << QStringLiteral("č.b.  [ Y   X ]\n"
                                                   "1 [ 1000.00   2000.00 ]\n"
                                                   "2 [ 1100.25   1950.50 ]\n"
                                                   "4 [ 1037.13   2100.01 ]\n"
                                                   "\n");
    QTest::newRow("polar point with accuracy")
        << 1 << 1
        << QStringLiteral("č.b.  [ Y   X ]\n"
                          "1 [ 1000.00   2000.00 ]\n"
                          "2 [ 1100.25   1950.50 ]\n"
                          "4 [ 1037.13   2100.01 ]\n"
                          "\n"
                          " Prvky strednej elipsy chýb:\n"
                          "č.b. { A[mm]  B[mm]  ROT[grad] }\n"
                          "4 { 12.3  5.1  116.8 }\n");
    QTest::newRow("forward intersection from distances with accuracy")
        << 4 << 1
        << QStringLiteral("č.b.  [ Y   X ]\n"
                          "1 [ 1000.00   2000.00 ]\n"
                          "2 [ 1100.25   1950.50 ]\n"
                          "4 [ 1037.13   2100.01 ]\n"
                          "\n"
                          " Prvky strednej elipsy chýb:\n"
                          "č.b. { A[mm]  B[mm]  ROT[grad] }\n"
                          "4 { 12.3  5.1  116.8 }\n");
    QTest::newRow("resection with accuracy") << 5 << 1
                                             << QStringLiteral("č.b.  [ Y   X ]\n"
                                                               "1 [ 1000.00   2000.00 ]\n"
                                                               "2 [ 1100.25   1950.50 ]\n"
                                                               "3 [ 1200.00   2010.00 ]\n"
                                                               "4 [ 1037.13   2100.01 ]\n"
                                                               "\n"
                                                               " Prvky strednej elipsy chýb:\n"
                                                               "č.b. { A[mm]  B[mm]  ROT[grad] }\n"
                                                               "4 { 12.3  5.1  116.8 }\n");
    // The two blocks run in opposite order: coordinates list 4 before 5, ellipses 5 before 4. The
    // semi-axes are held in metres and listed in millimetres, so 0.118782 becomes 118.8.
    QTest::newRow("Hansen's problem with accuracy: point 5 first")
        << 6 << 1
        << QStringLiteral("č.b.  [ Y   X ]\n"
                          "1 [ 1000.00   2000.00 ]\n"
                          "2 [ 1100.25   1950.50 ]\n"
                          "4 [ 1037.13   2100.01 ]\n"
                          "5 [ 1300.00   0.00 ]\n"
                          "\n"
                          " Prvky strednej elipsy chýb:\n"
                          "č.b. { A[mm]  B[mm]  ROT[grad] }\n"
                          "5 { 118.8  27.2  86.1 }\n"
                          "4 { 12.3  5.1  116.8 }\n");
    // One past the last task code, so no case for a known task applies: points 1, 2 and 4 are
    // still listed, but no ellipse row follows the header.
    QTest::newRow("unknown task code: the header stands alone")
        << tasks::kTaskCount + 1 << 1
        << QStringLiteral("č.b.  [ Y   X ]\n"
                          "1 [ 1000.00   2000.00 ]\n"
                          "2 [ 1100.25   1950.50 ]\n"
                          "4 [ 1037.13   2100.01 ]\n"
                          "\n"
                          " Prvky strednej elipsy chýb:\n"
                          "č.b. { A[mm]  B[mm]  ROT[grad] }\n");
}

void TestPlanListing::listing() {
    QFETCH(int, task);
    QFETCH(int, accuracy);

    source->st.task = task;
    source->st.accuracyOn = accuracy;
    source->point(1, 1000, 2000);
    source->point(2, 1100.25, 1950.5);
    // Set for every row although only the resection lists it, which shows that the task, not the
    // presence of data, decides the points.
    source->point(3, 1200, 2010);
    // 1037.125 is exact in binary, a true tie at two decimals, and must go up to 1037.13; rounding
    // half to even would give 1037.12.
    source->point(4, 1037.125, 2100.006);
    // -0.004 rounds to zero and must appear as 0.00, without a minus sign.
    source->point(5, 1300, -0.004);
    source->st.ellA4 = 0.01234;
    source->st.ellB4 = 0.00512;
    source->st.ellRot4 = 116.7695;
    source->st.ellA5 = 0.118782;
    source->st.ellB5 = 0.027208;
    source->st.ellRot5 = 86.0772;
    plan->refreshPlan();

    QTEST(listingText(), "expected");
}

void TestPlanListing::commaSeparator() {
    numtext::setDecimalSeparator(',');
    polarFigure(*source);
    source->st.accuracyOn = 1;
    source->st.ellA4 = 0.0015;
    // 0.00025 m is 0.25 mm, again a tie, listed as 0,3.
    source->st.ellB4 = 0.00025;
    source->st.ellRot4 = 3.04;
    plan->refreshPlan();
    QCOMPARE(listingText(), QStringLiteral("č.b.  [ Y   X ]\n"
                                           "1 [ 144,00   100,00 ]\n"
                                           "2 [ 144,00   0,00 ]\n"
                                           "4 [ 0,00   100,00 ]\n"
                                           "\n"
                                           " Prvky strednej elipsy chýb:\n"
                                           "č.b. { A[mm]  B[mm]  ROT[grad] }\n"
                                           "4 { 1,5  0,3  3,0 }\n"));
    // The comma applies to the listing only; the caption keeps its 0.2 with a point. 144 m over
    // 288 pixels is 0.5 m per pixel, and 3779 x 0.5 = 1889.5 rounds to 1890.
    QCOMPARE(scaleLine()->text(), QStringLiteral("M   1 : 1890  /  0.2"));
}

void TestPlanListing::namesAsTyped() {
    polarFigure(*source);
    // The array index is the point number less one. Names go into the listing untrimmed, and an
    // empty one leaves just the space before the bracket.
    source->names[0] = QStringLiteral(" A 1 ");
    source->names[1] = QString();
    source->names[2] = QStringLiteral("unused in the polar point");
    source->names[3] = QStringLiteral("nový");
    plan->refreshPlan();
    QCOMPARE(listingText(), QStringLiteral("č.b.  [ Y   X ]\n"
                                           " A 1  [ 144.00   100.00 ]\n"
                                           " [ 144.00   0.00 ]\n"
                                           "nový [ 0.00   100.00 ]\n"
                                           "\n"));
}

// The denominator is 3779 times the metres per pixel: 72 / 288 = 0.25 gives 944.75, shown as 945.
void TestPlanListing::scaleDenominator_data() {
    QTest::addColumn<double>("spanY"); // over a drawing region 288 pixels wide
    QTest::addColumn<QString>("caption");
    QTest::newRow("0.25 m per pixel") << 72.0 << QStringLiteral("M   1 : 945  /  0.2");
    QTest::newRow("1 m per pixel") << 288.0 << QStringLiteral("M   1 : 3779  /  0.2");
    QTest::newRow("large") << 288000.0 << QStringLiteral("M   1 : 3779000  /  0.2");
}

void TestPlanListing::scaleDenominator() {
    QFETCH(double, spanY);
    source->point(1, 0, 0);
    source->point(2, spanY, 0);
    // Halfway along Y, so it does not widen the figure, and only a quarter of the span in X, so
    // the width sets the scale: for 72 m, 72 / 288 = 0.25 against 18 / 248 = 0.07 m per pixel.
    source->point(4, spanY / 2, spanY / 4);
    plan->refreshPlan();
    QCOMPARE(plan->planState().metresPerPixel, spanY / 288);
    QTEST(scaleLine()->text(), "caption");
    // The label takes the width of its caption.
    QVERIFY(scaleLine()->width() >=
            scaleLine()->fontMetrics().horizontalAdvance(scaleLine()->text()));
}

void TestPlanListing::positions_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QRect>("memo");
    QTest::addColumn<QPoint>("scale");
    // The memo keeps its size and stays 10 pixels from the right edge: 538 - 175 - 10 = 353. The
    // scale line starts at the middle of the drawing region, 50 + 288 / 2 = 194, and 25 pixels
    // above the bottom, 348 - 25 = 323.
    QTest::newRow("538 x 348") << QSize(538, 348) << QRect(353, 48, 175, 225) << QPoint(194, 323);
    QTest::newRow("700 x 501") << QSize(700, 501) << QRect(515, 48, 175, 225) << QPoint(275, 476);
    // The drawing region is 289 pixels wide here; half of it is cut to 144, so the scale line
    // stays at 194 while the memo moves by one.
    QTest::newRow("odd drawing width")
        << QSize(539, 349) << QRect(354, 48, 175, 225) << QPoint(194, 324);
}

void TestPlanListing::positions() {
    QFETCH(QSize, client);
    plan->resize(client);
    polarFigure(*source);
    plan->refreshPlan();
    QTEST(memo()->geometry(), "memo");
    QTEST(scaleLine()->pos(), "scale");
    // The listing and the scale line write in the window's font, which the labels of
    // the drawing set to a cell height of 10 pixels.
    QImage image(plan->size(), QImage::Format_RGB32);
    QPainter canvas(&image);
    plan->FormPaint(canvas);
    canvas.end();
    // The height is ascent plus descent, a different measure from the pixel size of 11 that the
    // designed font has.
    QCOMPARE(QFontMetrics(memo()->font()).height(), 10);
    QCOMPARE(QFontMetrics(scaleLine()->font()).height(), 10);
}

void TestPlanListing::fontChangesOutsideThePaint() {
    // The plan open before anything is computed; a paint is the first refresh to draw.
    FakeSource data;
    // Declared after its data so that it is destroyed before them. The plan made by init takes no
    // part in this test.
    WatchedPlan watched(data);
    watched.show();
    QVERIFY(QTest::qWaitForWindowExposed(&watched));
    auto* memoText = watched.findChild<QPlainTextEdit*>(QStringLiteral("MemoText"));
    QCOMPARE(memoText->font().pixelSize(), 11);

    polarFigure(data);
    const int paints = watched.paints;
    // Only schedules a paint, hence the wait below for the counter to pass the value noted before.
    watched.update();
    QVERIFY(QTest::qWaitFor([&] { return watched.paints > paints; }));
    // Polled, because a font change kept out of the paint may arrive only on a later turn of the
    // event loop.
    QTRY_COMPARE(QFontMetrics(memoText->font()).height(), 10);
    // Checked once the new font has arrived, so a zero means that it was set outside a paint, not
    // that it is still to come.
    QCOMPARE(watched.fontChangesInPaint, 0);
    QVERIFY(memoText->toPlainText().startsWith(QStringLiteral("č.b.")));
    auto* scale = watched.findChild<QLabel*>(QStringLiteral("LabelM"));
    QCOMPARE(QFontMetrics(scale->font()).height(), 10);
    QVERIFY(scale->width() >= scale->fontMetrics().horizontalAdvance(scale->text()));
}

void TestPlanListing::nothingBeforeDrawing() {
    plan->refreshPlan();
    QCOMPARE(listingText(), QStringLiteral("MemoText"));
    QCOMPARE(scaleLine()->text(), QString(11, QLatin1Char(' ')));
    // Not the place a refresh gives at this size, which is 353, 48 with a width of 175; together
    // with the untouched texts this shows that the refresh stopped before placing anything.
    QCOMPARE(memo()->geometry(), QRect(350, 48, 180, 225));
    QCOMPARE(scaleLine()->pos(), QPoint(120, 304));
    // The designed font: a character height of 11 pixels.
    QCOMPARE(memo()->font().pixelSize(), 11);

    // A first computation whose new point lies on point 1 changes nothing.
    source->point(1, 10, 20);
    source->point(2, 30, 40);
    source->point(4, 10, 20);
    plan->refreshPlan();
    QCOMPARE(listingText(), QStringLiteral("MemoText"));

    // One metre between point 4 and point 1 is enough for the plan to be drawn and listed.
    source->point(4, 11, 20);
    plan->refreshPlan();
    QVERIFY(listingText().startsWith(QStringLiteral("č.b.  [ Y   X ]\n")));
}

void TestPlanListing::typedListingLastsUntilTheNextRefresh() {
    polarFigure(*source);
    plan->refreshPlan();
    const QString written = listingText();
    // The source stays the same between the two refreshes, so the listing must be rewritten even
    // when no data changed.
    memo()->setPlainText(QStringLiteral("my note"));
    plan->refreshPlan();
    QCOMPARE(listingText(), written);
}

void TestPlanListing::typedListingIsPrintedAsTyped() {
    polarFigure(*source);
    // No refreshPlan call comes before the listing is read: the paint caused by showing the window
    // writes it.
    plan->show();
    QVERIFY(QTest::qWaitForWindowExposed(plan));
    const QString typed = listingText() + QStringLiteral("meral: J. Novák\n");
    memo()->setPlainText(typed);
    // A computation since the last refresh: the printout draws it, with the scale line
    // it gives, and keeps the listing as typed.
    source->point(4, 0, 200);
    // The figure is now 144 m wide and 200 m high. Height sets the scale, as 200 / 248 = 0.806 m
    // per pixel exceeds 144 / 288 = 0.5, and 3779 x 0.806 gives 3048.
    source->point(1, 72, 100);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("plan.pdf")));
    plan->printWindow(printer);

    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("plan.pdf"))).size() > 0);
    QCOMPARE(listingText(), typed);
    QCOMPARE(scaleLine()->text(), QStringLiteral("M   1 : 3048  /  0.2")); // 200 / 248 m
    // The printing flag must be back at 0 afterwards, or later paints would still count as a
    // printout.
    QCOMPARE(plan->planState().printing, 0);

    // The next refresh rebuilds the listing and drops what was typed.
    plan->refreshPlan();
    QVERIFY(listingText().contains(QStringLiteral("1 [ 72.00   100.00 ]\n")));
    QVERIFY(!listingText().contains(QStringLiteral("Novák")));
}

void TestPlanListing::figureWithoutExtent_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<double>("Y4");
    QTest::addColumn<QString>("expected");
    // The forward intersection from the bearings 50 and 350 at two points both at 0, 0
    // puts point 4 there too.
    QTest::newRow("task 2, all coordinates 0, bearings 50 and 350")
        << 2 << 0.0
        << QStringLiteral("č.b.  [ Y   X ]\n"
                          "1 [ 0.00   0.00 ]\n"
                          "2 [ 0.00   0.00 ]\n"
                          "4 [ 0.00   0.00 ]\n"
                          "\n");
    // An extent of 4.9e-324 m gives 0 m per pixel.
    QTest::newRow("point 4 at 4.9e-324") << 1 << 4.9e-324
                                         << QStringLiteral("č.b.  [ Y   X ]\n"
                                                           "1 [ 0.00   0.00 ]\n"
                                                           "2 [ 0.00   0.00 ]\n"
                                                           "4 [ 0.00   0.00 ]\n"
                                                           "\n");
}

// Differs from nothingBeforeDrawing in what came before: there no plan had been drawn and the
// designed texts stay, here an earlier plan is replaced by a listing of the new data.
void TestPlanListing::figureWithoutExtent() {
    QFETCH(int, task);
    QFETCH(double, Y4);
    QFETCH(QString, expected);

    // A plan drawn and listed before, with its ellipses.
    hansenFigure(*source);
    source->st.accuracyOn = 1;
    source->st.ellA4 = 0.002;
    source->st.ellB4 = 0.001;
    plan->show();
    QVERIFY(QTest::qWaitForWindowExposed(plan));
    // Makes sure the ellipse block was there, so that its absence from the expected text later
    // proves it was removed.
    QVERIFY(listingText().contains(QStringLiteral("Prvky")));

    // The new data leave no extent to scale by: the listing and the scale line say what
    // the data are, and nothing is drawn.
    source->st = TaskState();
    // The fresh state also switches accuracy off, which is why neither expected listing has an
    // ellipse block.
    source->st.task = task;
    if (task == 2) {
        source->st.obs3 = 50;
        source->st.obs4 = 350;
        testsupport::solveTask(2, source->st);
        // QCOMPARE on doubles is relative, so against 0.0 it accepts nothing but zero. Even a tiny
        // residue from the solution would give the figure an extent and test another case.
        QCOMPARE(source->st.Y4, 0.0);
        QCOMPARE(source->st.X4, 0.0);
    } else {
        // 4.9e-324 is the smallest positive double. The extent is therefore not zero, but dividing
        // it by the pixels of the region underflows to 0, a case that a test of the extent alone
        // would let through.
        source->point(4, Y4, 0);
    }
    const QImage image = paintPlan(*plan);
    // With no area given the whole image is counted, so a leftover line, ring or label of the
    // earlier plan would show up as a pixel that is not white.
    QCOMPARE(countPixels(image, [](QRgb c) { return c != qRgb(255, 255, 255); }), 0);
    QCOMPARE(listingText(), expected);
    QCOMPARE(scaleLine()->text(), QString::fromUtf8(plan::kNoExtentCaption));
    // The place of a drawn plan's scale line at this size, not the designed 120, 304.
    QCOMPARE(scaleLine()->pos(), QPoint(194, 323));
    QCOMPARE(plan->planState().printing, 0);

    // Printing prints that listing and that scale line.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("plan.pdf")));
    plan->printWindow(printer);
    QVERIFY(QFileInfo(dir.filePath(QStringLiteral("plan.pdf"))).size() > 0);
    QCOMPARE(listingText(), expected);
    QCOMPARE(scaleLine()->text(), QString::fromUtf8(plan::kNoExtentCaption));
    QCOMPARE(plan->planState().printing, 0);
}

void TestPlanListing::formatFixed_data() {
    QTest::addColumn<int>("decimals");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("0 decimals: no separator") << 0 << 944.75 << QStringLiteral("945");
    QTest::newRow("1 decimal") << 1 << 0.25 << QStringLiteral("0.3");
    // The double nearest to -1.005 lies slightly closer to zero, so this is no tie and gives
    // -1.00; the sign stays because the rounded value is not zero.
    QTest::newRow("2 decimals, negative") << 2 << -1.005 << QStringLiteral("-1.00");
    QTest::newRow("rounds to zero: no sign") << 2 << -0.004 << QStringLiteral("0.00");
    QTest::newRow("8 decimals") << 8 << 1.0 / 3 << QStringLiteral("0.33333333");
    // The count of decimals is capped at 8, so asking for 10 gives the same text as the row above.
    QTest::newRow("more than 8 decimals: 8") << 10 << 1.0 / 3 << QStringLiteral("0.33333333");
}

void TestPlanListing::formatFixed() {
    QFETCH(int, decimals);
    QFETCH(double, value);
    QTEST(QString::fromStdString(plan::formatFixed(decimals, value)), "text");
}

QTEST_MAIN(TestPlanListing)
#include "tst_plan_listing.moc"
