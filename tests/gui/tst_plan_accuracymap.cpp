// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy map in the plan window: off at start and then the plan's pixels are those
// of a plan that never had it; on, it shades the drawing region under the figure with
// the map of the figure and writes its legend, in bands of the figure's levels at any
// size of the window and with the legend whole at the default size; the plan's pop-up
// menu and the main window's "Výstup" switch it alike.
#include <QtTest>

#include <QAction>
#include <QLineEdit>
#include <QMenu>

#include "app/Hlavne.h"
#include "planmodel/accuracybands.h"
#include "planmodel/accuracymap.h"
#include "planmodel/sheet.h"
#include "platform/qt/messages.h"
#include "render/accuracymappainter.h"
#include "render/planexport.h"
#include "render/planmap.h"
#include "tst_plan_fixture.h"

using namespace plantest;

namespace {

/// Forward intersection from angles: points 1 and 2 on the base, the new point above it,
/// with mean errors of the angles.
void intersection(FakeSource& s) {
    s.st.task = 3;
    s.st.accuracyOn = 1;
    s.point(1, 0, 0);
    s.point(2, 200, 0);
    s.point(4, 100, 100);
    s.st.m31 = s.st.m41 = 0.001;
    s.st.ellA4 = 0.002;
    s.st.ellB4 = 0.001;
    s.st.ellRot4 = 0;
}

void resection(FakeSource& s) {
    resectionFigure(s);
    s.st.accuracyOn = 1;
    s.st.mXY1 = s.st.mXY2 = s.st.mXY3 = 0.01;
    s.st.m31 = s.st.m41 = 0.001;
}

void hansen(FakeSource& s) {
    hansenFigure(s);
    s.st.accuracyOn = 1;
    s.st.mXY1 = s.st.mXY2 = 0.02;
    s.st.m31 = s.st.m32 = s.st.m41 = s.st.m42 = 0.002;
}

void polar(FakeSource& s) {
    polarFigure(s);
    s.st.accuracyOn = 1;
    s.st.m31 = 0.01;
    s.st.m41 = 0.002;
}

using Figure = void (*)(FakeSource&);

int greys(const QImage& image, const QRect& region) {
    int n = 0;
    for (int y = region.top(); y <= region.bottom(); ++y)
        for (int x = region.left(); x <= region.right(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qRed(c) == qGreen(c) && qGreen(c) == qBlue(c) && qRed(c) > 100 && qRed(c) < 250)
                ++n;
        }
    return n;
}

} // namespace

Q_DECLARE_METATYPE(Figure)

class TestPlanAccuracyMap : public QObject {
    Q_OBJECT

private slots:
    void offLeavesThePlanAsItWas();
    void onShadesTheRegionWithTheFiguresMap();
    void bandsAndLegendFollowTheFigure_data();
    void bandsAndLegendFollowTheFigure();
    void resizeRedrawsOnTheWorker();
    void switchedFromBothMenus();
    void protocolStatesTheMap();
    void exportsDrawTheMapWhenItIsOn();
};

void TestPlanAccuracyMap::offLeavesThePlanAsItWas() {
    FakeSource source;
    intersection(source);
    TObsPlan never(source);
    never.resize(538, 348);
    const QImage plain = paintPlan(never);

    TObsPlan toggled(source);
    toggled.resize(538, 348);
    QVERIFY(!toggled.accuracyMap());
    toggled.setAccuracyMap(true);
    const QImage withMap = paintPlan(toggled);
    toggled.setAccuracyMap(false);
    QCOMPARE(paintPlan(toggled), plain);
    QVERIFY(withMap != plain);
    QVERIFY(!toggled.drawnMap());
}

void TestPlanAccuracyMap::onShadesTheRegionWithTheFiguresMap() {
    FakeSource source;
    intersection(source);
    TObsPlan plan(source);
    plan.resize(538, 348);
    plan.setAccuracyMap(true);
    const QImage image = paintPlan(plan);
    if (!qEnvironmentVariableIsEmpty("SURADNICE_WRITE_MAP_IMAGE"))
        image.save(qEnvironmentVariable("SURADNICE_WRITE_MAP_IMAGE"));
    const plan::PlanState& s = plan.planState();
    const QRect region(s.marginLeft, s.marginTop, s.drawWidth, s.drawHeight);
    // Most of the drawing region is shaded; nothing of the map lies right of it, where
    // the listing is.
    QVERIFY2(greys(image, region) > region.width() * region.height() / 2,
             qPrintable(QString::number(greys(image, region))));
    QCOMPARE(greys(image, QRect(region.right() + 40, region.top(), 100, region.height())), 0);

    // The map drawn is that of the figure: its values are the accuracy step's at the nodes.
    const accuracymap::Map* map = plan.drawnMap();
    QVERIFY(map);
    QCOMPARE(map->task, 3);
    for (const auto& [i, j] : {std::pair{0, 0}, std::pair{map->grid.nx / 2, map->grid.ny / 3}}) {
        const double expected = accuracymap::nodeValue(source.st, map->grid.Y(i), map->grid.X(j));
        if (std::isnan(expected))
            QVERIFY(std::isnan(map->at(i, j)));
        else
            QCOMPARE(map->at(i, j), expected);
    }
    // The legend in the margin above the region: dark writing there, and a swatch per band.
    int dark = 0;
    for (int y = 2; y < 20; ++y)
        for (int x = 24; x < 140; ++x)
            dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    QVERIFY2(dark > 20, qPrintable(QString::number(dark)));
}

void TestPlanAccuracyMap::bandsAndLegendFollowTheFigure_data() {
    QTest::addColumn<Figure>("figure");
    QTest::addRow("forward intersection") << Figure(intersection);
    QTest::addRow("resection") << Figure(resection);
    QTest::addRow("Hansen's problem") << Figure(hansen);
    QTest::addRow("polar point") << Figure(polar);
}

// The bands' levels are the figure's at any size of the window; at the window's default
// size the legend lies whole in the margin above the drawing and above the points'
// labels, every band with its swatch and range.
void TestPlanAccuracyMap::bandsAndLegendFollowTheFigure() {
    QFETCH(Figure, figure);
    FakeSource source;
    figure(source);
    TObsPlan plan(source);
    plan.setAccuracyMap(true);
    plan.resize(538, 348);
    const QImage image = paintPlan(plan);
    if (!qEnvironmentVariableIsEmpty("SURADNICE_WRITE_MAP_IMAGE"))
        image.save(qEnvironmentVariable("SURADNICE_WRITE_MAP_IMAGE") + QTest::currentDataTag() +
                   QStringLiteral(".png"));
    const std::vector<double> levels = plan.drawnLevels();
    QVERIFY(levels.size() >= 2);
    const accuracymap::Contours contours = accuracymap::contour(*plan.drawnMap(), levels);
    const QRectF box = planmap::legendBox(plan.width());
    const accuracymappainter::LegendRows rows =
        accuracymappainter::legendRows(plan.font(), contours, box);
    QCOMPARE(rows.swatches.size(), contours.bands.size());
    QVERIFY2(box.contains(rows.bounds), qPrintable(QStringLiteral("%1 %2 %3 %4")
                                                       .arg(rows.bounds.left())
                                                       .arg(rows.bounds.top())
                                                       .arg(rows.bounds.right())
                                                       .arg(rows.bounds.bottom())));
    QVERIFY(QRectF(plan.rect()).contains(box));
    const plan::PlanState& s = plan.planState();
    QVERIFY(box.bottom() <= s.marginTop - plan::DisplayList().labelCellHeight);
    for (const QSize size : {QSize(900, 620), QSize(420, 300), QSize(538, 500)}) {
        plan.resize(size);
        paintPlan(plan);
        QVERIFY(plan.drawnMap());
        QCOMPARE(plan.drawnLevels(), levels);
    }
}

// A resize does not wait for the map of the new size: the paint stretches the earlier
// one while the worker makes it, and then shows what a window of that size shows at once.
void TestPlanAccuracyMap::resizeRedrawsOnTheWorker() {
    FakeSource source;
    resection(source);
    TObsPlan plan(source);
    plan.setAccuracyMap(true);
    plan.resize(538, 348);
    paintPlan(plan);
    QVERIFY(plan.drawnMap());
    const accuracymap::Grid before = plan.drawnMap()->grid;

    plan.resize(900, 620);
    const QImage stretched = paintPlan(plan);
    QVERIFY(plan.drawnMap());
    QCOMPARE(plan.drawnMap()->grid, before);
    plan.waitForMap();
    const QImage redrawn = paintPlan(plan);
    const plan::PlanState& s = plan.planState();
    const accuracymap::Grid now =
        accuracymap::gridForRegion(planmap::transformOf(s), s.marginLeft, s.marginTop, s.drawWidth,
                                   s.drawHeight, planmap::kPixelStep);
    QCOMPARE(plan.drawnMap()->grid, now);
    QVERIFY(redrawn != stretched);

    TObsPlan fresh(source);
    fresh.setAccuracyMap(true);
    fresh.resize(900, 620);
    QCOMPARE(paintPlan(fresh), redrawn);
}

void TestPlanAccuracyMap::switchedFromBothMenus() {
    platform::setMessageInterceptor(
        [](const platform::MessageRequest&) { return QMessageBox::Ok; });
    THlavne window;
    auto* mainItem = window.findChild<QAction*>(QStringLiteral("mn_mapa"));
    QVERIFY(mainItem && mainItem->isCheckable() && !mainItem->isChecked());
    // From "Výstup": the plan is built, shown and draws its map.
    mainItem->trigger();
    auto* plan = qobject_cast<TObsPlan*>(window.planWindow());
    QVERIFY(plan && plan->isVisible());
    QVERIFY(plan->accuracyMap());
    QVERIFY(mainItem->isChecked());
    // From the plan's pop-up menu: the main window's mark follows.
    auto* popupItem = plan->findChild<QAction*>(QStringLiteral("mm_mapa"));
    popupItem->trigger();
    QVERIFY(!plan->accuracyMap());
    QVERIFY(!mainItem->isChecked());
    QVERIFY(!popupItem->isChecked());
    platform::setMessageInterceptor({});
}

void TestPlanAccuracyMap::protocolStatesTheMap() {
    platform::setMessageInterceptor(
        [](const platform::MessageRequest&) { return QMessageBox::Ok; });
    THlavne window;
    window.findChild<QAction*>(QStringLiteral("mn_presnost"))->trigger();
    window.findChild<QAction*>(QStringLiteral("mn_zuhlov"))->trigger();
    for (const auto& [name, text] :
         {std::pair{"Edit01", "1000"}, std::pair{"Edit02", "2000"}, std::pair{"Edit11", "1300"},
          std::pair{"Edit12", "2050"}, std::pair{"Edit31", "344.9179"},
          std::pair{"Edit41", "69.5471"}, std::pair{"Edit31m", "0.001"},
          std::pair{"Edit41m", "0.001"}, std::pair{"Edit03", "0.01"}, std::pair{"Edit13", "0.01"}})
        window.field(name)->setText(QString::fromLatin1(text));
    window.bt_ratajClick();
    QVERIFY(window.lastOutcome().ok());
    QVERIFY(window.protocolRecord().mapLines.empty()); // no map, nothing about it

    window.findChild<QAction*>(QStringLiteral("mn_mapa"))->trigger();
    auto* plan = qobject_cast<TObsPlan*>(window.planWindow());
    QVERIFY(QTest::qWaitForWindowExposed(plan));
    plan->repaint();
    QVERIFY(plan->drawnMap());
    const protocol::Record r = window.protocolRecord();
    QCOMPARE(r.mapLines.size(), std::size_t(2));
    // The value at the computed point is the accuracy step's there, in millimetres.
    const QString atPoint = QString::fromStdString(r.mapLines[0]);
    QVERIFY2(atPoint.contains(QString::number(window.taskState().mXY4 * 1000, 'f', 1)),
             qPrintable(atPoint));
    const std::string text = protocol::toText(protocol::build(r));
    QVERIFY(text.find("Mapa presnosti") != std::string::npos);
    QVERIFY(text.find("najmenšia mXY na mape") != std::string::npos);
    platform::setMessageInterceptor({});
}

void TestPlanAccuracyMap::exportsDrawTheMapWhenItIsOn() {
    FakeSource source;
    intersection(source);
    TObsPlan plan(source);
    plan.resize(538, 348);
    paintPlan(plan); // the refresh the sheet is laid out from
    const sheet::Sheet page = sheet::layout(plan.planModel(), sheet::Options{});
    const QImage without = planexport::sheetImage(page, 150);
    const QImage with = planexport::sheetImage(page, 150, &source.st);
    if (!qEnvironmentVariableIsEmpty("SURADNICE_WRITE_MAP_IMAGE"))
        with.save(qEnvironmentVariable("SURADNICE_WRITE_MAP_IMAGE") + QStringLiteral(".sheet.png"));
    const double perMm = 150 / 25.4;
    const sheet::Box& a = page.drawingArea;
    const QRect frame(int(a.left * perMm) + 3, int(a.top * perMm) + 3, int(a.width * perMm) - 6,
                      int(a.height * perMm) - 6);
    // The drawing's strokes and texts have grey edges of their own; the map shades the frame.
    QVERIFY2(
        greys(with, frame) > greys(without, frame) + frame.width() * frame.height() / 4,
        qPrintable(
            QStringLiteral("%1 against %2").arg(greys(with, frame)).arg(greys(without, frame))));
    // Outside the frame the sheet is the same.
    const QRect heading(0, 0, with.width(), frame.top() - 6);
    QCOMPARE(with.copy(heading), without.copy(heading));
    // The vector sheets carry it too.
    QVERIFY(planexport::svgBytes(page, "plan", &source.st).size() >
            planexport::svgBytes(page, "plan").size() + 1000);
    QVERIFY(planexport::pdfBytes(page, "plan", &source.st).size() >
            planexport::pdfBytes(page, "plan").size());
}

QTEST_MAIN(TestPlanAccuracyMap)
#include "tst_plan_accuracymap.moc"
