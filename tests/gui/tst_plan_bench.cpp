// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one whole plan refresh (data, scale, display list with two error ellipses
// of 12733 vertices each, drawing, listing) into an image of the designed client area.
// Run with -median 9 (or similar) for a steady figure.
#include <QtTest>

#include "tst_plan_fixture.h"

using namespace plantest;

class TestPlanBench : public QObject {
    Q_OBJECT

private slots:
    void hansenRefresh_data();
    void hansenRefresh();
};

void TestPlanBench::hansenRefresh_data() {
    // Hansen's problem of the worked example, accuracy on. The ellipse elements are those
    // of four angle errors of 0.002 gon (semi-axes near 1200 pixels, mostly outside the
    // window), a twentieth of them (about 60 pixels) and ten times them.
    QTest::addColumn<double>("factor");
    QTest::addColumn<bool>("reachesWindow");
    QTest::newRow("angle errors 0.002 gon") << 1.0 << true;
    QTest::newRow("angle errors 0.0001 gon") << 0.05 << true;
    // Ten times larger: the window lies inside both outlines, neither reaches it.
    QTest::newRow("angle errors 0.02 gon, no ellipse reaches the window") << 10.0 << false;
}

void TestPlanBench::hansenRefresh() {
    QFETCH(double, factor);
    QFETCH(bool, reachesWindow);
    FakeSource source;
    hansenExample(source, factor);

    TObsPlan plan(source);
    plan.resize(538, 348);
    QImage image(plan.size(), QImage::Format_RGB32);
    QBENCHMARK {
        image.fill(Qt::white);
        QPainter canvas(&image);
        plan.FormPaint(canvas);
    }
    QCOMPARE(countPixels(image, isRed) > 200, reachesWindow);
    QCOMPARE(plan.planState().pointCount, 4);
}

QTEST_MAIN(TestPlanBench)
#include "tst_plan_bench.moc"
