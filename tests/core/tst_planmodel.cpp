// SPDX-License-Identifier: GPL-3.0-or-later
// The plan model without a window: the figure a refresh makes of data it cannot scale,
// the display list of each task, and the ellipse outlines it traces (their shape, and
// that leaving out what cannot reach the canvas loses nothing that can).
#include <QtTest>

#include <cmath>
#include <limits>
#include <set>
#include <tuple>

#include "geodesy/angles.h"
#include "planmodel/plan.h"
#include "taskstate_support.h"

using plan::Figure;

namespace {

constexpr int kWidth = 538;
constexpr int kHeight = 348;
using geodesy::kPi;

void setPoint(TaskState& st, int k, double y, double x) {
    double* fields[5][2] = {
        {&st.Y1, &st.X1}, {&st.Y2, &st.X2}, {&st.Y3, &st.X3}, {&st.Y4, &st.X4}, {&st.Y5, &st.X5}};
    *fields[k - 1][0] = y;
    *fields[k - 1][1] = x;
}

/// The figures of the window tests at 0.5 m per pixel: column = 338 - 2 Y, row = 50 + 2 X.
TaskState figure(int task) {
    TaskState st;
    st.task = task;
    setPoint(st, 1, 144, 100); // (50, 250)
    if (task == 5) {
        setPoint(st, 2, 72, 0);  // (194, 50)
        setPoint(st, 3, 0, 100); // (338, 250)
        setPoint(st, 4, 72, 75); // (194, 200)
    } else if (task == 6) {
        setPoint(st, 2, 144, 0); // (50, 50)
        setPoint(st, 4, 0, 50);  // (338, 150)
        setPoint(st, 5, 94, 50); // (150, 150)
    } else {
        setPoint(st, 2, 144, 0); // (50, 50)
        setPoint(st, 4, 0, 100); // (338, 250)
    }
    return st;
}

const plan::PointNames kNames = {"1", "2", "č. 3", "4", "5"};

QString text(const std::string& s) { return QString::fromStdString(s); }

using Segment = std::tuple<int, int, int, int>;

/// The segments of the traced polylines, each with its ends in order.
std::set<Segment> segments(const plan::DisplayList& list) {
    std::set<Segment> out;
    std::size_t first = 0;
    for (const int run : list.outlineRuns) {
        for (std::size_t i = first + 1; i < first + static_cast<std::size_t>(run); ++i) {
            const plan::Vertex p = list.outlineVertices[i - 1], q = list.outlineVertices[i];
            out.insert({p.x, p.y, q.x, q.y});
        }
        first += static_cast<std::size_t>(run);
    }
    return out;
}

} // namespace

Q_DECLARE_METATYPE(std::vector<plan::Vertex>)

class TestPlanModel : public QObject {
    Q_OBJECT

private slots:
    void figureWithoutExtent_data();
    void figureWithoutExtent();
    void figureNoScaleCanTake_data();
    void figureNoScaleCanTake();
    void displayListByTask_data();
    void displayListByTask();
    void outlineOnTheEllipse_data();
    void outlineOnTheEllipse();
    void outlineLeftOutOnlyWhereItCannotShow_data();
    void outlineLeftOutOnlyWhereItCannotShow();
    void ellipseNotEstimated();
};

void TestPlanModel::figureWithoutExtent_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<double>("Y4");
    QTest::newRow("task 2, all coordinates 0, bearings 50 and 350") << 2 << 0.0;
    QTest::newRow("point 4 at 4.9e-324, the rest at 0") << 1 << 4.9e-324;
    QTest::newRow("Hansen's problem, all four points on one spot") << 6 << 10.0;
}

void TestPlanModel::figureWithoutExtent() {
    QFETCH(int, task);
    QFETCH(double, Y4);

    plan::Plan p;
    TaskState st = figure(6);
    st.accuracyOn = 1;
    QCOMPARE(p.refresh(st, kNames, kWidth, kHeight), Figure::Scaled);
    const std::string drawnListing = p.listing();

    st = TaskState();
    st.task = task;
    if (task == 2) {
        st.obs3 = 50;
        st.obs4 = 350;
        testsupport::solveTask(2, st);
        QCOMPARE(st.Y4, 0.0);
        QCOMPARE(st.X4, 0.0);
    } else if (task == 6) {
        for (int k : {1, 2, 4, 5})
            setPoint(st, k, 10, 10);
    } else {
        setPoint(st, 4, Y4, 0);
    }
    QCOMPARE(p.refresh(st, kNames, kWidth, kHeight), Figure::NoExtent);
    QVERIFY(p.listed());
    QCOMPARE(p.state().metresPerPixel, 0.0);

    // The listing shows the data of this refresh; the scale line says there is no scale.
    const QString coordinate = task == 6 ? QStringLiteral("10.00") : QStringLiteral("0.00");
    QString expected = QStringLiteral("č.b.  [ Y   X ]\n");
    for (const char* name : task == 6 ? std::vector<const char*>{"1", "2", "4", "5"}
                                      : std::vector<const char*>{"1", "2", "4"})
        expected += QString::fromLatin1(name) + QStringLiteral(" [ ") + coordinate +
                    QStringLiteral("   ") + coordinate + QStringLiteral(" ]\n");
    expected += QStringLiteral("\n");
    QCOMPARE(text(p.listing()), expected);
    QVERIFY(p.listing() != drawnListing);
    QCOMPARE(text(p.scaleLine()), QStringLiteral("M   bez rozmeru – všetky body v jednom mieste"));

    // Nothing to draw.
    plan::DisplayList list;
    p.displayList(list);
    QVERIFY(list.empty());

    // Data with an extent again: drawn to scale.
    QCOMPARE(p.refresh(figure(1), kNames, kWidth, kHeight), Figure::Scaled);
    QCOMPARE(text(p.scaleLine()), QStringLiteral("M   1 : 1890  /  0.2"));
}

void TestPlanModel::figureNoScaleCanTake_data() {
    QTest::addColumn<double>("Y4");
    QTest::addColumn<double>("X4");
    QTest::addColumn<QString>("row4");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("Y4 NaN") << std::nan("") << 100.0 << QStringLiteral("4 [ NAN   100.00 ]");
    QTest::newRow("X4 infinite") << 0.0 << inf << QStringLiteral("4 [ 0.00   INF ]");
    QTest::newRow("an extent beyond the doubles")
        << -1.5e308 << 100.0 << QStringLiteral("4 [ -1.5E308   100.00 ]");
}

void TestPlanModel::figureNoScaleCanTake() {
    QFETCH(double, Y4);
    QFETCH(double, X4);
    QFETCH(QString, row4);

    plan::Plan p;
    QCOMPARE(p.refresh(figure(1), kNames, kWidth, kHeight), Figure::Scaled);
    TaskState st = figure(1);
    st.Y1 = 1.5e308;
    setPoint(st, 4, Y4, X4);
    QCOMPARE(p.refresh(st, kNames, kWidth, kHeight), Figure::Unscalable);
    QVERIFY(text(p.listing()).contains(row4 + QLatin1Char('\n')));
    QCOMPARE(text(p.scaleLine()),
             QStringLiteral("M   bez mierky – obrazec sa nedá zobraziť v mierke"));
    plan::DisplayList list;
    p.displayList(list);
    QVERIFY(list.empty());
}

void TestPlanModel::displayListByTask_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<std::vector<plan::Vertex>>("points");
    QTest::addColumn<QStringList>("lines"); // "from>to style width", slots
    QTest::addColumn<QStringList>("labels");

    const std::vector<plan::Vertex> polar = {{50, 250}, {50, 50}, {338, 250}};
    QTest::newRow("polar point") << 1 << polar << QStringList{"1>0 solid 2", "0>2 dash 1"}
                                 << QStringList{"1", "2", "4"};
    QTest::newRow("forward intersection")
        << 3 << polar << QStringList{"1>0 solid 2", "1>2 dash 1", "0>2 dash 1"}
        << QStringList{"1", "2", "4"};
    QTest::newRow("resection")
        << 5 << std::vector<plan::Vertex>{{50, 250}, {194, 50}, {338, 250}, {194, 200}}
        << QStringList{"1>0 solid 2", "1>2 solid 2", "0>3 dot 1", "1>3 dot 1", "2>3 dot 1"}
        << QStringList{"1", "2", "č. 3", "4"};
    QTest::newRow("Hansen's problem")
        << 6 << std::vector<plan::Vertex>{{50, 250}, {50, 50}, {338, 150}, {150, 150}}
        << QStringList{"1>0 solid 2", "0>2 dash 1", "1>2 dash 1",
                       "0>3 dash 1",  "1>3 dash 1", "2>3 dashdot 1"}
        << QStringList{"1", "2", "4", "5"};
    QTest::newRow("unknown task code")
        << 0 << polar << QStringList{"1>0 solid 2"} << QStringList{"1", "2", "4"};
}

void TestPlanModel::displayListByTask() {
    QFETCH(int, task);
    QFETCH(std::vector<plan::Vertex>, points);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, labels);

    plan::Plan p;
    TaskState st = figure(task);
    st.accuracyOn = 1; // elements all 0: no ellipse
    QCOMPARE(p.refresh(st, kNames, kWidth, kHeight), Figure::Scaled);
    plan::DisplayList list;
    p.displayList(list);
    QCOMPARE(list.width, kWidth);
    QCOMPARE(list.height, kHeight);

    // The four corner marks, then a ring of 4 pixels on each point.
    QCOMPARE(list.marks.size(), 4 + points.size());
    const int w = kWidth, h = kHeight;
    const plan::Box corners[4] = {{1, 1, 4, 4},
                                  {w - 20, 1, w - 16, 4},
                                  {1, h - 20, 4, h - 16},
                                  {w - 20, h - 20, w - 16, h - 16}};
    for (std::size_t i = 0; i < list.marks.size(); ++i) {
        const plan::Box want = i < 4 ? corners[i]
                                     : plan::Box{points[i - 4].x - 2, points[i - 4].y - 2,
                                                 points[i - 4].x + 2, points[i - 4].y + 2};
        const plan::Box got = list.marks[i];
        QVERIFY2(got.left == want.left && got.top == want.top && got.right == want.right &&
                     got.bottom == want.bottom,
                 qPrintable(QStringLiteral("mark %1").arg(i)));
    }

    const char* const styles[] = {"solid", "dash", "dot", "dashdot"};
    QStringList gotLines;
    for (const plan::Line& line : list.lines) {
        const auto slotOf = [&](plan::Vertex v) {
            return static_cast<int>(std::find(points.begin(), points.end(), v) - points.begin());
        };
        gotLines << QStringLiteral("%1>%2 %3 %4")
                        .arg(slotOf(line.from))
                        .arg(slotOf(line.to))
                        .arg(QLatin1String(styles[static_cast<int>(line.style)]))
                        .arg(line.width);
    }
    QCOMPARE(gotLines, lines);

    // Each label's cell 16 pixels up and left of its point.
    QCOMPARE(list.labels.size(), points.size());
    QStringList gotLabels;
    for (std::size_t i = 0; i < list.labels.size(); ++i) {
        QCOMPARE(list.labels[i].corner.x, points[i].x - 16);
        QCOMPARE(list.labels[i].corner.y, points[i].y - 16);
        gotLabels << text(list.labels[i].text);
    }
    QCOMPARE(gotLabels, labels);
    QCOMPARE(list.labelCellHeight, 10);
    QVERIFY(list.outlineRuns.empty());
}

void TestPlanModel::outlineOnTheEllipse_data() {
    QTest::addColumn<double>("a"); // pixels
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("rotation"); // gon
    QTest::newRow("a down the window") << 40.0 << 15.0 << 0.0;
    QTest::newRow("a across") << 40.0 << 15.0 << 100.0;
    QTest::newRow("oblique, b the longer") << 12.0 << 30.0 << 37.5;
    QTest::newRow("circle") << 25.0 << 25.0 << 0.0;
}

void TestPlanModel::outlineOnTheEllipse() {
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, rotation);

    // Centre at (200.5, 150.5): the truncated vertices lie within a pixel of the outline.
    const double c = 200.5, d = 150.5;
    plan::DisplayList list;
    plan::traceEllipse(list, c, d, a, b, rotation, plan::Area{0, 0, kWidth - 1, kHeight - 1});
    QCOMPARE(list.outlineRuns.size(), std::size_t(1));
    QCOMPARE(static_cast<std::size_t>(list.outlineRuns[0]), list.outlineVertices.size());

    // The a axis points along the bearing, turned from +X (down the window) toward +Y
    // (to the left).
    const double bearing = rotation * kPi / 200;
    const double axisCol = -std::sin(bearing), axisRow = std::cos(bearing);
    const plan::Vertex first = list.outlineVertices.front();
    QVERIFY(std::abs(first.x + 0.5 - (c + a * axisCol)) <= 1);
    QVERIFY(std::abs(first.y + 0.5 - (d + a * axisRow)) <= 1);

    double minCol = 1e9, maxCol = -1e9;
    for (const plan::Vertex v : list.outlineVertices) {
        // Back into the ellipse's own axes: u along a, v along b.
        const double x = v.x + 0.5 - c, y = v.y + 0.5 - d;
        const double u = x * axisCol + y * axisRow;
        const double w = -x * axisRow + y * axisCol;
        // Its distance from the outline, to first order: within the pixel's half diagonal.
        const double g = (u / a) * (u / a) + (w / b) * (w / b) - 1;
        const double distance = std::abs(g) / std::hypot(2 * u / (a * a), 2 * w / (b * b));
        QVERIFY2(
            distance <= 0.8,
            qPrintable(
                QStringLiteral("%1, %2: %3 from the outline").arg(v.x).arg(v.y).arg(distance)));
        minCol = std::min(minCol, x);
        maxCol = std::max(maxCol, x);
    }
    // All the way round: the extent across the window of a rotated ellipse.
    const double halfCols = std::hypot(a * axisCol, b * axisRow);
    QVERIFY(std::abs(maxCol - halfCols) <= 1.5);
    QVERIFY(std::abs(minCol + halfCols) <= 1.5);
    // Closed but for the last step: the last vertex next to the first.
    const plan::Vertex last = list.outlineVertices.back();
    QVERIFY(std::abs(last.x - first.x) <= 1 && std::abs(last.y - first.y) <= 1);
}

void TestPlanModel::outlineLeftOutOnlyWhereItCannotShow_data() {
    QTest::addColumn<double>("c"); // centre, pixels
    QTest::addColumn<double>("d");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<bool>("shows");   // whether any of it can show on the canvas
    QTest::addColumn<bool>("skipped"); // known not to reach the canvas: not traced at all

    // The ellipse of point 4 of Hansen's problem in the worked example, where the plan
    // puts it, ten times and a hundred times larger (too large to be judged without
    // tracing it: its vertices run into the canvas limit).
    QTest::newRow("worked example")
        << 303.2 << 290.0 << 1179.87 << 271.87 << 116.7695 << true << false;
    QTest::newRow("ten times: the window inside")
        << 303.2 << 290.0 << 11798.7 << 2718.7 << 116.7695 << false << true;
    QTest::newRow("a hundred times")
        << 303.2 << 290.0 << 117987.0 << 27187.0 << 116.7695 << false << false;
    QTest::newRow("just around the window")
        << 269.0 << 174.0 << 330.0 << 215.0 << 0.0 << true << false;
    QTest::newRow("circle just round the corners")
        << 269.0 << 174.0 << 323.5 << 323.5 << 0.0 << true << false;
    QTest::newRow("circle clear of the corners")
        << 269.0 << 174.0 << 330.0 << 330.0 << 0.0 << false << true;
    QTest::newRow("beside the window")
        << -400.0 << 100.0 << 200.0 << 100.0 << 30.0 << false << true;
    QTest::newRow("just beside the window")
        << -101.0 << 100.0 << 100.0 << 50.0 << 100.0 << true << false;
    QTest::newRow("below the window") << 300.0 << 600.0 << 100.0 << 240.0 << 0.0 << false << true;
    QTest::newRow("thin, across the window")
        << 269.0 << 174.0 << 3000.0 << 1.0 << 61.5 << true << false;
    QTest::newRow("thin, b the longer")
        << 150.0 << 150.0 << 0.2 << 2500.0 << 140.0 << true << false;
}

void TestPlanModel::outlineLeftOutOnlyWhereItCannotShow() {
    QFETCH(double, c);
    QFETCH(double, d);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, rotation);
    QFETCH(bool, shows);
    QFETCH(bool, skipped);

    plan::DisplayList onCanvas, whole;
    const plan::Area canvas{0, 0, kWidth - 1, kHeight - 1};
    plan::traceEllipse(onCanvas, c, d, a, b, rotation, canvas);
    plan::traceEllipse(whole, c, d, a, b, rotation, plan::Area{-40000, -40000, 40000, 40000});
    QVERIFY(!whole.outlineRuns.empty());

    // Every stroke of the whole outline that the pen could carry onto the canvas is
    // there; whatever else is there belongs to the whole outline too.
    const std::set<Segment> kept = segments(onCanvas), all = segments(whole);
    const int reach = whole.outlinePenWidth + 1;
    int reaching = 0;
    for (const Segment& s : all) {
        const auto [x1, y1, x2, y2] = s;
        const bool touches =
            std::max(x1, x2) + reach >= canvas.left && std::min(x1, x2) - reach <= canvas.right &&
            std::max(y1, y2) + reach >= canvas.top && std::min(y1, y2) - reach <= canvas.bottom;
        if (touches) {
            ++reaching;
            QVERIFY2(kept.count(s) == 1,
                     qPrintable(
                         QStringLiteral("%1,%2 - %3,%4 missing").arg(x1).arg(y1).arg(x2).arg(y2)));
        }
    }
    for (const Segment& s : kept)
        QVERIFY(all.count(s) == 1);
    QCOMPARE(reaching > 0, shows);
    if (skipped)
        QCOMPARE(onCanvas.outlineVertices.size(), std::size_t(0));
}

// A mean error that cannot be estimated leaves NaN in the ellipse's elements: the plan
// draws no outline and exports no ellipse for it, and lists dashes. The same figure
// with an ellipse of 5 and 2 cm draws and lists it.
void TestPlanModel::ellipseNotEstimated() {
    for (const bool estimated : {true, false}) {
        TaskState st = figure(1);
        st.accuracyOn = 1;
        const double none = std::numeric_limits<double>::quiet_NaN();
        st.ellA4 = estimated ? 0.05 : none;
        st.ellB4 = estimated ? 0.02 : none;
        st.ellRot4 = estimated ? 30 : none;
        plan::Plan p;
        QCOMPARE(p.refresh(st, kNames, kWidth, kHeight), Figure::Scaled);
        plan::DisplayList list;
        p.displayList(list);
        QCOMPARE(list.outlineRuns.empty(), !estimated);
        QCOMPARE(p.ground().ellipses.size(), std::size_t(estimated ? 1 : 0));
        const QString row =
            estimated ? QStringLiteral("4 { 50.0  20.0  30.0 }") : QStringLiteral("4 { —  —  — }");
        QVERIFY2(text(p.listing()).contains(row), qPrintable(text(p.listing())));
    }
}

QTEST_APPLESS_MAIN(TestPlanModel)
#include "tst_planmodel.moc"
