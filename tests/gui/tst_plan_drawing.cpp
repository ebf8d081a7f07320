// SPDX-License-Identifier: GPL-3.0-or-later
// The plan drawing, read back from the pixels of an image painted by the plan's own
// drawing routine: corner marks, point rings, the lines of each task with their pen
// styles, the magnified error ellipses and the point labels.
#include <QtTest>

#include <cmath>
#include <functional>
#include <queue>

#include "tst_plan_fixture.h"

using namespace plantest;

namespace {

struct Line {
    int from; // slots
    int to;
    QString style;
};

/// Whether the blank area around a centre is closed in by the ellipse (and whatever else
/// is drawn there: lines, rings, labels) inside the box.
bool enclosed(const QImage& image, QPoint centre, QRect box) {
    std::queue<QPoint> open;
    QVector<bool> seen(image.width() * image.height(), false);
    open.push(centre);
    while (!open.empty()) {
        const QPoint p = open.front();
        open.pop();
        if (!box.contains(p))
            return false;
        const int index = p.y() * image.width() + p.x();
        if (seen[index])
            continue;
        seen[index] = true;
        const QRgb c = image.pixel(p);
        if (c != qRgb(255, 255, 255))
            continue;
        for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)})
            open.push(p + d);
    }
    return true;
}

} // namespace

Q_DECLARE_METATYPE(QVector<QPoint>)
Q_DECLARE_METATYPE(QVector<Line>)

class TestPlanDrawing : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void cornerMarks();
    void pointRings();
    void linesAndStyles_data();
    void linesAndStyles();
    void ellipseSizeAndBearing_data();
    void ellipseSizeAndBearing();
    void ellipseTurnsFromDownTowardLeft();
    void hansenEllipsesOnlyWithAccuracy();
    void largeEllipsesBeyondTheWindow();
    void zeroSemiAxisDrawsNoEllipse();
    void labelCornerAndCell_data();
    void labelCornerAndCell();
    void labelsHideWhatIsBeneath();
    void nothingBeforeAComputation();
    void tooSmallClientAreaDrawsNothing();

private:
    FakeSource* source = nullptr;
    TObsPlan* plan = nullptr;
};

void TestPlanDrawing::init() {
    source = new FakeSource;
    plan = new TObsPlan(*source);
    plan->resize(538, 348);
    markWindowColour(*plan);
}

void TestPlanDrawing::cleanup() {
    delete plan;
    delete source;
}

void TestPlanDrawing::cornerMarks() {
    polarFigure(*source);
    const QImage image = paintPlan(*plan);
    const int w = 538, h = 348;
    // Each mark fills its box (left, top, right, bottom) without the right column and
    // the bottom row; nothing else is drawn near it.
    const QRect boxes[4] = {QRect(QPoint(1, 1), QPoint(3, 3)),
                            QRect(QPoint(w - 20, 1), QPoint(w - 17, 3)),
                            QRect(QPoint(1, h - 20), QPoint(3, h - 17)),
                            QRect(QPoint(w - 20, h - 20), QPoint(w - 17, h - 17))};
    for (const QRect& box : boxes) {
        const QRect around = box.adjusted(-6, -6, 6, 6);
        QCOMPARE(boundsOf(image, isBlack, around), box);
        QVERIFY(countPixels(image, isBlack, box) >= 4);
    }
}

void TestPlanDrawing::pointRings() {
    polarFigure(*source);
    const QImage image = paintPlan(*plan);
    // Point 4 (slot 2) at (338, 250): the only line into it is the dashed one coming
    // from the left along row 250, which stops short of the centre pixel.
    const QRect ring(QPoint(336, 248), QPoint(339, 251));
    const QPoint lineEnd(337, 250);
    for (int y = ring.top(); y <= ring.bottom(); ++y)
        for (int x = ring.left(); x <= ring.right(); ++x) {
            const bool border =
                x == ring.left() || x == ring.right() || y == ring.top() || y == ring.bottom();
            const QRgb c = image.pixel(x, y);
            const QString where = QStringLiteral("%1,%2").arg(x).arg(y);
            if (border)
                QVERIFY2(isBlack(c), qPrintable(where));
            else if (QPoint(x, y) != lineEnd)
                QVERIFY2(isWindowColour(c), qPrintable(where));
        }
    // Nothing around the ring but the line coming in.
    const QRect around = ring.adjusted(-1, -1, 1, 1);
    QVERIFY(countPixels(image, isBlack, around) - countPixels(image, isBlack, ring) <= 1);
    QCOMPARE(countPixels(image, isBlack, around.adjusted(0, 0, 0, -3)) -
                 countPixels(image, isBlack, ring.adjusted(0, 0, 0, -2)),
             0);

    // Every point has its ring: the top edge of the box of 4 pixels, clear beside it.
    for (const QPoint centre : {QPoint(50, 250), QPoint(50, 50), QPoint(338, 250)}) {
        const int y = centre.y() - 2;
        for (int x = centre.x() - 2; x <= centre.x() + 1; ++x)
            QVERIFY(isBlack(image.pixel(x, y)));
        QVERIFY(!isBlack(image.pixel(centre.x() - 3, y)));
        QVERIFY(!isBlack(image.pixel(centre.x() + 2, y)));
    }
}

void TestPlanDrawing::linesAndStyles_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<QVector<QPoint>>("positions");
    QTest::addColumn<QVector<Line>>("lines");

    const QVector<QPoint> polar = {{50, 250}, {50, 50}, {338, 250}};
    const QVector<QPoint> resection = {{50, 250}, {194, 50}, {338, 250}, {194, 200}};
    const QVector<QPoint> hansen = {{50, 250}, {50, 50}, {338, 150}, {150, 150}};
    const QString solid2 = QStringLiteral("solid2"), dash = QStringLiteral("dash"),
                  dot = QStringLiteral("dot"), dashdot = QStringLiteral("dashdot"),
                  none = QStringLiteral("none");

    QTest::newRow("polar point") << 1 << polar
                                 << QVector<Line>{{1, 0, solid2}, {0, 2, dash}, {1, 2, none}};
    for (int task : {2, 3, 4})
        QTest::addRow("forward intersection, task %d", task)
            << task << polar << QVector<Line>{{1, 0, solid2}, {1, 2, dash}, {0, 2, dash}};
    QTest::newRow("resection") << 5 << resection
                               << QVector<Line>{{1, 0, solid2}, {1, 2, solid2}, {0, 3, dot},
                                                {1, 3, dot},    {2, 3, dot},    {0, 2, none}};
    QTest::newRow("Hansen's problem")
        << 6 << hansen << QVector<Line>{{1, 0, solid2}, {0, 2, dash}, {1, 2, dash},
                                        {0, 3, dash},   {1, 3, dash}, {2, 3, dashdot}};
    QTest::newRow("unknown task code") << tasks::kTaskCount + 1 << polar
                                       << QVector<Line>{{1, 0, solid2}, {0, 2, none}, {1, 2, none}};
}

void TestPlanDrawing::linesAndStyles() {
    QFETCH(int, task);
    QFETCH(QVector<QPoint>, positions);
    QFETCH(QVector<Line>, lines);

    if (task == 5)
        resectionFigure(*source);
    else if (task == 6)
        hansenFigure(*source);
    else
        polarFigure(*source, task);
    const QImage image = paintPlan(*plan);

    for (int i = 0; i < positions.size(); ++i) {
        QCOMPARE(plan->planState().pixCol[i], double(positions[i].x()));
        QCOMPARE(plan->planState().pixRow[i], double(positions[i].y()));
    }
    for (const Line& line : lines)
        QVERIFY2(strokeBetween(image, positions[line.from], positions[line.to]) == line.style,
                 qPrintable(QStringLiteral("%1 -> %2: %3, expected %4")
                                .arg(line.from)
                                .arg(line.to)
                                .arg(strokeBetween(image, positions[line.from], positions[line.to]),
                                     line.style)));
    QCOMPARE(countPixels(image, isRed), 0);
}

void TestPlanDrawing::ellipseSizeAndBearing_data() {
    QTest::addColumn<double>("scale"); // multiplies the figure's coordinates
    QTest::addColumn<double>("a");     // metres
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("rotation"); // gon
    QTest::addColumn<int>("across");      // expected half extents in pixels
    QTest::addColumn<int>("down");

    QTest::newRow("bearing 0: a down the window") << 1.0 << 0.001 << 0.0005 << 0.0 << 5 << 10;
    QTest::newRow("bearing 100: a across") << 1.0 << 0.001 << 0.0005 << 100.0 << 10 << 5;
    QTest::newRow("bearing 200: a up the window") << 1.0 << 0.001 << 0.0005 << 200.0 << 5 << 10;
    QTest::newRow("other plan scale") << 37.0 << 0.001 << 0.0005 << 0.0 << 5 << 10;
    QTest::newRow("b longer than a") << 1.0 << 0.0005 << 0.001 << 0.0 << 10 << 5;
    QTest::newRow("circle") << 1.0 << 0.002 << 0.002 << 50.0 << 20 << 20;
}

void TestPlanDrawing::ellipseSizeAndBearing() {
    QFETCH(double, scale);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, rotation);
    QFETCH(int, across);
    QFETCH(int, down);

    polarFigure(*source);
    source->point(1, 144 * scale, 100 * scale);
    source->point(2, 144 * scale, 0);
    source->point(4, 0, 100 * scale);
    source->st.accuracyOn = 1;
    source->st.ellA4 = a;
    source->st.ellB4 = b;
    source->st.ellRot4 = rotation;
    const QImage image = paintPlan(*plan);

    // Around point 4 at (338, 250); the pen of width 2 reaches one pixel up and left.
    const QPoint centre(338, 250);
    const QRect red = boundsOf(image, isRed, QRect(centre, centre).adjusted(-40, -40, 40, 40));
    QVERIFY(!red.isNull());
    QVERIFY2(std::abs(red.left() - (centre.x() - across)) <= 1,
             qPrintable(QString::number(red.left())));
    QVERIFY2(std::abs(red.right() - (centre.x() + across)) <= 1,
             qPrintable(QString::number(red.right())));
    QVERIFY2(std::abs(red.top() - (centre.y() - down)) <= 1,
             qPrintable(QString::number(red.top())));
    QVERIFY2(std::abs(red.bottom() - (centre.y() + down)) <= 1,
             qPrintable(QString::number(red.bottom())));
    // Closed: the inside, between the ring and the outline, is shut in.
    QVERIFY(enclosed(image, centre - QPoint(0, down / 2 + 1), red));
    QCOMPARE(countPixels(image, isRed), countPixels(image, isRed, red));
}

void TestPlanDrawing::ellipseTurnsFromDownTowardLeft() {
    // A bearing of 50 gon lies halfway between +X (down) and +Y (left): a long, thin
    // ellipse along the diagonal from the lower left to the upper right.
    polarFigure(*source);
    source->st.accuracyOn = 1;
    source->st.ellA4 = 0.0015;
    source->st.ellB4 = 0.0002;
    source->st.ellRot4 = 50;
    const QImage image = paintPlan(*plan);
    const QPoint centre(338, 250);
    const auto redNear = [&](int dx, int dy) {
        return countPixels(image, isRed,
                           QRect(centre + QPoint(dx, dy), QSize(1, 1)).adjusted(-2, -2, 2, 2));
    };
    QVERIFY(redNear(-9, 9) > 0);
    QVERIFY(redNear(9, -9) > 0);
    QCOMPARE(redNear(9, 9), 0);
    QCOMPARE(redNear(-9, -9), 0);
}

void TestPlanDrawing::hansenEllipsesOnlyWithAccuracy() {
    hansenFigure(*source);
    source->st.ellA4 = 0.002;
    source->st.ellB4 = 0.001;
    source->st.ellRot4 = 30;
    source->st.ellA5 = 0.0015;
    source->st.ellB5 = 0.001;
    source->st.ellRot5 = 130;

    QCOMPARE(countPixels(paintPlan(*plan), isRed), 0);

    source->st.accuracyOn = 1;
    const QImage image = paintPlan(*plan);
    const QRect nearPoint4 = QRect(338 - 25, 150 - 25, 51, 51);
    const QRect nearPoint5 = QRect(150 - 25, 150 - 25, 51, 51);
    QVERIFY(countPixels(image, isRed, nearPoint4) > 40);
    QVERIFY(countPixels(image, isRed, nearPoint5) > 30);
    QCOMPARE(countPixels(image, isRed),
             countPixels(image, isRed, nearPoint4) + countPixels(image, isRed, nearPoint5));
    QVERIFY(enclosed(image, QPoint(338, 145), nearPoint4));
    QVERIFY(enclosed(image, QPoint(150, 145), nearPoint5));
}

void TestPlanDrawing::largeEllipsesBeyondTheWindow() {
    // Semi-axes of about 1200 pixels: the window shows pieces of the outlines, exactly
    // the pieces a canvas far larger than the window shows of them.
    hansenFigure(*source);
    source->st.accuracyOn = 1;
    source->st.ellA4 = 0.117987;
    source->st.ellB4 = 0.027187;
    source->st.ellRot4 = 116.7695;
    source->st.ellA5 = 0.118782;
    source->st.ellB5 = 0.027208;
    source->st.ellRot5 = 86.0772;
    const QImage window = paintPlan(*plan);

    // The same display list with the outlines traced for all of a large canvas.
    QImage large(3000, 3000, QImage::Format_RGB32);
    large.fill(Qt::white);
    plan::DisplayList list;
    plan->planModel().displayList(list, plan::Area{0, 0, large.width() - 1, large.height() - 1});
    QPainter canvas(&large);
    planpaint::paint(canvas, list, plan->look());
    canvas.end();
    QVERIFY(countPixels(large, isRed) > 2 * countPixels(window, isRed));

    QVERIFY(countPixels(window, isRed) > 100);
    QCOMPARE(large.copy(window.rect()), window);
}

void TestPlanDrawing::zeroSemiAxisDrawsNoEllipse() {
    polarFigure(*source);
    source->st.accuracyOn = 1; // ellipse elements never computed: all zero
    const QImage image = paintPlan(*plan);
    QCOMPARE(countPixels(image, isRed), 0);
    // The rest of the plan is there, the last label too.
    QVERIFY(isWindowColour(image.pixel(322, 234)));
    QCOMPARE(plan->planState().printing, 0);
}

void TestPlanDrawing::labelCornerAndCell_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("point near the top-left corner of the region")
        << 1 << QStringLiteral("2") << QPoint(34, 34);
    QTest::newRow("point 1") << 0 << QStringLiteral("1") << QPoint(34, 234);
    QTest::newRow("point 4, a long number") << 2 << QStringLiteral("4001 Aa") << QPoint(322, 234);
}

void TestPlanDrawing::labelCornerAndCell() {
    QFETCH(int, slot);
    QFETCH(QString, name);
    QFETCH(QPoint, corner);

    polarFigure(*source);
    source->names[slot == 2 ? 3 : slot] = name;
    const QImage image = paintPlan(*plan);

    // The cell: a rectangle in the window colour, 10 pixels high, its top-left corner 16
    // pixels up and left of the point, with the number written in black inside it.
    const QRect cell =
        boundsOf(image, isWindowColour, QRect(corner, corner).adjusted(-4, -4, 60, 12));
    QCOMPARE(cell.topLeft(), corner);
    QCOMPARE(cell.height(), 10);
    QVERIFY(cell.width() >= 3 * name.size());
    QVERIFY(countPixels(image, isBlack, cell) > 0);
}

void TestPlanDrawing::labelsHideWhatIsBeneath() {
    // A circle of 2 mm around point 4 runs through the label cell of point 4; the label
    // covers it, and an empty number leaves the circle whole.
    polarFigure(*source);
    source->st.accuracyOn = 1;
    source->st.ellA4 = 0.002;
    source->st.ellB4 = 0.002;
    source->names[3] = QStringLiteral("444");
    const QImage labelled = paintPlan(*plan);
    const QRect cell = boundsOf(labelled, isWindowColour, QRect(322, 234, 40, 10));
    QVERIFY(!cell.isNull());
    QCOMPARE(countPixels(labelled, isRed, cell), 0);

    source->names[3] = QString();
    const QImage unlabelled = paintPlan(*plan);
    QVERIFY(countPixels(unlabelled, isRed, cell) > 0);
    QCOMPARE(countPixels(unlabelled, isWindowColour, QRect(322, 234, 40, 10)), 0);
}

void TestPlanDrawing::nothingBeforeAComputation() {
    // All zero: point 4 lies on point 1, nothing is drawn, not even the corner marks.
    QCOMPARE(countPixels(paintPlan(*plan), [](QRgb c) { return c != qRgb(255, 255, 255); }), 0);
    QCOMPARE(plan->planState().drawEnabled, 0);

    // A first computation that puts point 4 on point 1 leaves the plan empty too.
    source->point(1, 100, 100);
    source->point(2, 200, 300);
    source->point(4, 100, 100);
    QCOMPARE(countPixels(paintPlan(*plan), [](QRgb c) { return c != qRgb(255, 255, 255); }), 0);
    QCOMPARE(plan->planState().drawEnabled, 0);
}

void TestPlanDrawing::tooSmallClientAreaDrawsNothing() {
    polarFigure(*source);
    for (const QSize size : {QSize(250, 348), QSize(538, 100), QSize(120, 80)}) {
        plan->resize(size);
        const QImage image = paintPlan(*plan);
        QCOMPARE(countPixels(image, [](QRgb c) { return c != qRgb(255, 255, 255); }), 0);
        QCOMPARE(plan->planState().drawEnabled, 1);
    }
    // Back to a usable size, the plan is there again.
    plan->resize(538, 348);
    QVERIFY(countPixels(paintPlan(*plan), isBlack) > 100);
}

QTEST_MAIN(TestPlanDrawing)
#include "tst_plan_drawing.moc"
