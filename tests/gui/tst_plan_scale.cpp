// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's data and scale: which points go into which slots, when the plan starts to
// draw, the scale from the larger extent and the screen positions (+X down, +Y left).
#include <QtTest>

#include "tst_plan_fixture.h"

using namespace plantest;

class TestPlanScale : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void scale_data();
    void scale();
    void slotsByTask_data();
    void slotsByTask();
    void fourthSlotKeptOutsideTasks5And6();
    void pointNamesAsTyped();
    void drawEnabledOnceAndForAll();
    void takesTheDataAtEachRefresh();
    void coincidentPointsDrawNothingAndRaiseNothing();

private:
    FakeSource* source = nullptr;
    TObsPlan* plan = nullptr;
};

void TestPlanScale::init() {
    source = new FakeSource;
    plan = new TObsPlan(*source);
    plan->resize(538, 348);
}

void TestPlanScale::cleanup() {
    delete plan;
    delete source;
}

void TestPlanScale::scale_data() {
    QTest::addColumn<QSize>("client");
    QTest::addColumn<QPointF>("point1"); // Y, X
    QTest::addColumn<QPointF>("point2");
    QTest::addColumn<QPointF>("point4");
    QTest::addColumn<int>("drawWidth");
    QTest::addColumn<int>("drawHeight");
    QTest::addColumn<double>("metresPerPixel");
    QTest::addColumn<QPointF>("pixel1"); // column, row
    QTest::addColumn<QPointF>("pixel2");
    QTest::addColumn<QPointF>("pixel4");

    // spanY 100, spanX 99: the scale comes from the width; the X extent takes 285.12
    // pixels, so the lowest point lies 37 pixels below the drawing region.
    const double m1 = 100.0 / 288;
    QTest::newRow("538 x 348, spanY 100, spanX 99")
        << QSize(538, 348) << QPointF(1100, 2000) << QPointF(1000, 2099) << QPointF(1050, 2050)
        << 288 << 248 << m1 << QPointF(50, 50) << QPointF(338, 50 + 99 / m1)
        << QPointF(338 - 50 / m1, 50 + 50 / m1);
    QTest::newRow("tie: the width decides")
        << QSize(538, 348) << QPointF(0, 0) << QPointF(60, 60) << QPointF(30, 10) << 288 << 248
        << 60.0 / 288 << QPointF(338, 50) << QPointF(50, 50 + 288) << QPointF(194, 50 + 48);
    QTest::newRow("spanX larger: the height decides")
        << QSize(538, 348) << QPointF(0, 0) << QPointF(10, 124) << QPointF(5, 62) << 288 << 248
        << 0.5 << QPointF(338, 50) << QPointF(318, 298) << QPointF(328, 174);
    QTest::newRow("negative coordinates")
        << QSize(538, 348) << QPointF(-200, -500) << QPointF(-56, -400) << QPointF(-128, -450)
        << 288 << 248 << 0.5 << QPointF(338, 50) << QPointF(50, 250) << QPointF(194, 150);
    QTest::newRow("larger window")
        << QSize(800, 600) << QPointF(0, 0) << QPointF(110, 50) << QPointF(55, 100) << 550 << 500
        << 0.2 << QPointF(600, 50) << QPointF(50, 300) << QPointF(325, 550);
}

void TestPlanScale::scale() {
    QFETCH(QSize, client);
    QFETCH(QPointF, point1);
    QFETCH(QPointF, point2);
    QFETCH(QPointF, point4);
    QFETCH(QPointF, pixel1);
    QFETCH(QPointF, pixel2);
    QFETCH(QPointF, pixel4);

    plan->resize(client);
    source->point(1, point1.x(), point1.y());
    source->point(2, point2.x(), point2.y());
    source->point(4, point4.x(), point4.y());
    plan->refreshPlan();

    const TObsPlan::PlanState& s = plan->planState();
    QTEST(s.drawWidth, "drawWidth");
    QTEST(s.drawHeight, "drawHeight");
    QTEST(s.metresPerPixel, "metresPerPixel");
    QCOMPARE(s.planMinY, std::min({point1.x(), point2.x(), point4.x()}));
    QCOMPARE(s.planMinX, std::min({point1.y(), point2.y(), point4.y()}));
    const QPointF pixels[3] = {pixel1, pixel2, pixel4};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(s.pixCol[i], pixels[i].x());
        QCOMPARE(s.pixRow[i], pixels[i].y());
    }
}

void TestPlanScale::slotsByTask_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("pointCount");
    QTest::addColumn<QVector<int>>("points"); // the task state's point in each slot

    for (int task : {1, 2, 3, 4})
        QTest::addRow("task %d", task) << task << 3 << QVector<int>{1, 2, 4};
    QTest::newRow("resection") << 5 << 4 << QVector<int>{1, 2, 3, 4};
    QTest::newRow("Hansen's problem") << 6 << 4 << QVector<int>{1, 2, 4, 5};
    QTest::newRow("unknown task code") << 0 << 3 << QVector<int>{1, 2, 4};
}

void TestPlanScale::slotsByTask() {
    QFETCH(int, task);
    QFETCH(int, pointCount);
    QFETCH(QVector<int>, points);

    source->st.task = task;
    source->st.accuracyOn = 1;
    for (int k = 1; k <= 5; ++k)
        source->point(k, 100 * k + 1, 10 * k + 2);
    plan->refreshPlan();

    const TObsPlan::PlanState& s = plan->planState();
    QCOMPARE(s.planTask, task);
    QCOMPARE(s.planAccuracy, 1);
    QCOMPARE(s.pointCount, pointCount);
    for (int slot = 0; slot < points.size(); ++slot) {
        QCOMPARE(s.planY[slot], 100.0 * points[slot] + 1);
        QCOMPARE(s.planX[slot], 10.0 * points[slot] + 2);
    }
}

void TestPlanScale::fourthSlotKeptOutsideTasks5And6() {
    hansenFigure(*source);
    plan->refreshPlan();
    QCOMPARE(plan->planState().planY[3], 94.0);

    // Back in the polar point, slot 3 keeps point 5 and no longer counts in the scale.
    source->st.task = 1;
    source->point(5, 1000, 1000);
    plan->refreshPlan();
    const TObsPlan::PlanState& s = plan->planState();
    QCOMPARE(s.pointCount, 3);
    QCOMPARE(s.planY[3], 94.0);
    QCOMPARE(s.planX[3], 50.0);
    QCOMPARE(s.metresPerPixel, 144.0 / 288);
}

void TestPlanScale::pointNamesAsTyped() {
    polarFigure(*source);
    const QString typed[5] = {QStringLiteral(" 12a "), QString(), QStringLiteral("č. 3"),
                              QStringLiteral("4"), QStringLiteral("P 5")};
    for (int i = 0; i < 5; ++i)
        source->names[i] = typed[i];
    plan->refreshPlan();
    for (int i = 0; i < 5; ++i)
        QCOMPARE(QString::fromStdString(plan->planState().pointNames[i]), typed[i]);
}

void TestPlanScale::drawEnabledOnceAndForAll() {
    plan->refreshPlan();
    QCOMPARE(plan->planState().drawEnabled, 0);
    QCOMPARE(plan->planState().metresPerPixel, 0.0); // no scale before drawing

    source->point(4, 0, 0.001); // X4 differs from X1
    plan->refreshPlan();
    QCOMPARE(plan->planState().drawEnabled, 1);

    // Point 4 back on point 1, another task selected: the plan goes on drawing, with
    // whatever the task state holds for the resection's slots.
    source->point(4, 0, 0);
    source->point(2, 30, 40);
    source->st.task = 5;
    plan->refreshPlan();
    const TObsPlan::PlanState& s = plan->planState();
    QCOMPARE(s.drawEnabled, 1);
    QCOMPARE(s.pointCount, 4);
    QCOMPARE(s.metresPerPixel, 40.0 / 248);
}

void TestPlanScale::takesTheDataAtEachRefresh() {
    // A computation made while the plan is open shows at its next refresh, whichever
    // event runs it: the paint, or show, activation and resize.
    polarFigure(*source);
    QImage image(plan->size(), QImage::Format_RGB32);
    QPainter canvas(&image);
    plan->FormPaint(canvas);
    canvas.end();
    QCOMPARE(plan->planState().planY[2], 0.0);

    source->point(4, 72, 100);
    QCOMPARE(plan->planState().planY[2], 0.0);
    plan->FormResize();
    QCOMPARE(plan->planState().planY[2], 72.0);
    QCOMPARE(plan->planState().metresPerPixel, 100.0 / 248);

    source->point(4, 36, 100);
    plan->show();
    QVERIFY(QTest::qWaitForWindowExposed(plan));
    QCOMPARE(plan->planState().planY[2], 36.0);

    source->point(4, 18, 100);
    plan->resize(600, 400);
    QCOMPARE(plan->planState().planY[2], 18.0);
    QCOMPARE(plan->planState().drawWidth, 350);

    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    source->point(4, 9, 100);
    plan->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(plan));
    QCOMPARE(plan->planState().planY[2], 9.0);
}

void TestPlanScale::coincidentPointsDrawNothingAndRaiseNothing() {
    polarFigure(*source);
    plan->refreshPlan();
    QCOMPARE(plan->planState().drawEnabled, 1);

    // Every point on one spot: no extent to scale by. The refresh raises nothing, and
    // the paint draws nothing.
    for (int k : {1, 2, 4})
        source->point(k, 10, 10);
    plan->refreshPlan();
    QCOMPARE(plan->planModel().figure(), plan::Figure::NoExtent);
    QImage image(plan->size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter canvas(&image);
    plan->FormPaint(canvas);
    canvas.end();
    QCOMPARE(countPixels(image, [](QRgb c) { return c != qRgb(255, 255, 255); }), 0);
    QCOMPARE(plan->planState().printing, 0);
}

QTEST_MAIN(TestPlanScale)
#include "tst_plan_scale.moc"
