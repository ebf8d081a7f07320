// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing the accuracy map: bands land where the plan's mapping puts their metres
// (columns toward −Y, rows toward +X), in their shades, the saturated band hatched,
// blank cells left alone; the danger circle is drawn through its points; the legend's
// rows fit their box; the bands painted in strips on several threads are pixel for pixel
// those of one painter.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>
#include <limits>

#include "accuracymap_figures.h"
#include "planmodel/accuracybands.h"
#include "planmodel/accuracymap.h"
#include "render/accuracymappainter.h"
#include "render/planmap.h"

namespace {

/// 10 × 10 m in 2-m cells, drawn at 10 pixels a metre into a 100 × 100 region at (20, 30).
accuracymap::PlanTransform transform() {
    accuracymap::PlanTransform t;
    t.metresPerPixel = 0.1;
    t.minY = 0;
    t.minX = 0;
    t.drawWidth = 100;
    t.drawHeight = 100;
    t.marginLeft = 20;
    t.marginTop = 30;
    return t;
}

QImage blank() {
    QImage image(140, 160, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

int greyAt(const QImage& image, double col, double row) {
    return qGray(image.pixel(static_cast<int>(col), static_cast<int>(row)));
}

} // namespace

class TestAccuracyMapPainter : public QObject {
    Q_OBJECT

private slots:
    void bandsFollowThePlanMapping();
    void dangerCircleThroughItsPoints();
    void legendRowsFitTheirBox_data();
    void legendRowsFitTheirBox();
    void stripsPaintWhatOnePainterPaints_data();
    void stripsPaintWhatOnePainterPaints();
};

// mXY grows with Y only: 1 mm at Y = 0 to 11 mm at Y = 10. With levels 2, 5, 8 mm the
// lowest band lies at the right of the region (small Y), the saturated one at the left.
// The node at Y = 10, X = 10 has no value: its cell stays white.
void TestAccuracyMapPainter::bandsFollowThePlanMapping() {
    accuracymap::Map map;
    map.grid.originY = 0;
    map.grid.originX = 0;
    map.grid.step = 2;
    map.grid.nx = 6;
    map.grid.ny = 6;
    for (int j = 0; j < 6; ++j)
        for (int i = 0; i < 6; ++i)
            map.mXY.push_back(0.001 * (1 + map.grid.Y(i)));
    map.mXY.back() = std::numeric_limits<double>::quiet_NaN();
    const accuracymap::Contours c = accuracymap::contour(map, {0.002, 0.005, 0.008});
    const accuracymap::PlanTransform t = transform();

    QImage image = blank();
    {
        QPainter painter(&image);
        accuracymappainter::drawBands(painter, c, t);
    }
    // Y 0.5 (1.5 mm, band 0) at X 5, away from the isolines.
    QCOMPARE(greyAt(image, t.col(0.5), t.row(5)), c.bands[0].grey);
    QCOMPARE(greyAt(image, t.col(5.5), t.row(5)), c.bands[1].grey);
    QVERIFY(c.bands[0].grey > c.bands[1].grey);
    // The saturated band (Y ≥ 7): hatch lines with white between them.
    int hatch = 0, white = 0;
    for (int row = static_cast<int>(t.row(1)); row < static_cast<int>(t.row(7)); ++row) {
        const int g = greyAt(image, t.col(9), row);
        hatch += g == c.bands[2].grey;
        white += g == 255;
    }
    QVERIFY(hatch > 0 && white > 0);
    // The blank cell Y 8 … 10, X 8 … 10.
    QCOMPARE(greyAt(image, t.col(9), t.row(9)), 255);
    // Nothing outside the grid.
    QCOMPARE(greyAt(image, t.col(-1), t.row(5)), 255);
    QCOMPARE(greyAt(image, t.col(5), t.row(-1)), 255);
}

void TestAccuracyMapPainter::dangerCircleThroughItsPoints() {
    accuracymap::Map map;
    map.circle = {true, 5, 5, 3};
    const accuracymap::PlanTransform t = transform();
    QImage image = blank();
    {
        QPainter painter(&image);
        accuracymappainter::drawDangerCircle(painter, map, t);
    }
    // Dark at the circle's points, white at its centre and well inside and outside it.
    for (const auto& p : {std::pair<double, double>{8, 5}, {2, 5}, {5, 8}, {5, 2}}) {
        int darkest = 255;
        for (int dc = -1; dc <= 1; ++dc)
            for (int dr = -1; dr <= 1; ++dr)
                darkest =
                    std::min(darkest, greyAt(image, t.col(p.first) + dc, t.row(p.second) + dr));
        QVERIFY2(darkest < 128, qPrintable(QStringLiteral("%1 %2").arg(p.first).arg(p.second)));
    }
    QCOMPARE(greyAt(image, t.col(5), t.row(5)), 255);
    QCOMPARE(greyAt(image, t.col(5), t.row(6.5)), 255);
}

void TestAccuracyMapPainter::legendRowsFitTheirBox_data() {
    QTest::addColumn<int>("bands");
    QTest::addColumn<QRectF>("box");
    QTest::addColumn<bool>("fullSize");
    QTest::addColumn<int>("rowCount");
    QTest::addRow("roomy: one row at full size") << 4 << QRectF(24, 4, 1000, 28) << true << 1;
    QTest::addRow("window's width: two rows") << 8 << QRectF(24, 4, 510, 28) << true << 2;
    QTest::addRow("narrow: smaller") << 8 << QRectF(10, 2, 240, 28) << false << 0;
    QTest::addRow("sheet: millimetres") << 8 << QRectF(22, 60, 80, 8) << false << 0;
}

// The caption and every band's swatch and range lie in the box in reading order without
// covering each other; the writing is made smaller only when the rows would not fit.
void TestAccuracyMapPainter::legendRowsFitTheirBox() {
    QFETCH(int, bands);
    QFETCH(QRectF, box);
    QFETCH(bool, fullSize);
    QFETCH(int, rowCount);
    std::vector<double> levels;
    for (int k = 0; k < bands; ++k)
        levels.push_back(0.0005 * std::pow(2.0, k)); // 0.5 mm … 64 mm: ranges of every width
    const accuracymap::Contours contours = accuracymap::contour(accuracymap::Map{}, levels);
    QCOMPARE(contours.bands.size(), std::size_t(bands));
    QFont font(QStringLiteral("DejaVu Sans"));
    const bool sheet = box.height() < 10;
    font.setPixelSize(sheet ? 3 : 11);
    const double unit = sheet ? 0.25 : 1;
    const accuracymappainter::LegendRows rows =
        accuracymappainter::legendRows(font, contours, box, unit);
    QCOMPARE(rows.swatches.size(), std::size_t(bands));
    QCOMPARE(rows.texts.size(), std::size_t(bands));
    QCOMPARE(rows.scale == 1, fullSize);
    QVERIFY(rows.scale >= 0.5);
    std::vector<QRectF> items{rows.caption};
    for (int k = 0; k < bands; ++k) {
        items.push_back(rows.swatches[std::size_t(k)]);
        items.push_back(rows.texts[std::size_t(k)]);
    }
    std::vector<double> rowCentres;
    for (std::size_t a = 0; a < items.size(); ++a) {
        QVERIFY2(box.contains(items[a]), qPrintable(QString::number(a)));
        for (std::size_t b = a + 1; b < items.size(); ++b)
            QVERIFY2(!items[a].intersects(items[b]),
                     qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
        // After the one before it: further right in its row, or in a row below.
        const double row = items[0].height();
        const bool newRow =
            rowCentres.empty() || items[a].center().y() > rowCentres.back() + row / 2;
        if (a > 0 && !newRow)
            QVERIFY(items[a].left() >= items[a - 1].right());
        if (a > 0)
            QVERIFY(items[a].center().y() > items[a - 1].center().y() - row / 2);
        if (newRow)
            rowCentres.push_back(items[a].center().y());
    }
    if (rowCount > 0)
        QCOMPARE(static_cast<int>(rowCentres.size()), rowCount);
}

void TestAccuracyMapPainter::stripsPaintWhatOnePainterPaints_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("margin"); // of the drawing region, left and top
    QTest::addColumn<qreal>("ratio");   // device pixels per window pixel
    QTest::addColumn<unsigned>("threads");
    QTest::newRow("resection: hatched band, circle; 1 thread")
        << 5 << QSize(538, 348) << 0.0 << qreal(1) << 1u;
    QTest::newRow("resection, 7 strips") << 5 << QSize(538, 348) << 0.0 << qreal(1) << 7u;
    QTest::newRow("Hansen, a region at a fraction of a pixel, 15 strips")
        << 6 << QSize(1201, 801) << 12.4 << qreal(1) << 15u;
    QTest::newRow("intersection at 2 device pixels a pixel, 5 strips")
        << 3 << QSize(640, 400) << 8.0 << qreal(2) << 5u;
}

// One painter of an image of the window's background, clipped to the drawing region, is
// how the plan window drew the bands on itself; the picture made in strips and drawn on
// the same background must leave the same pixels.
void TestAccuracyMapPainter::stripsPaintWhatOnePainterPaints() {
    QFETCH(int, task);
    QFETCH(QSize, size);
    QFETCH(double, margin);
    QFETCH(qreal, ratio);
    QFETCH(unsigned, threads);
    const TaskState s = mapbench::figure(task);
    accuracymap::PlanTransform t =
        mapbench::transformFor(size.width() - 2 * margin, size.height() - 2 * margin);
    t.marginLeft = t.marginTop = margin;
    const QRectF region(margin, margin, t.drawWidth, t.drawHeight);
    const QColor paper(250, 250, 245);
    const planmap::Picture picture = planmap::picture(s, t, region, size, paper, ratio, threads);
    QVERIFY(picture.hasMap);
    QVERIFY(picture.contours.bands.size() >= 2);
    // The strips filled their rows with the background as QImage::fill fills an image,
    // the margins outside the region too.
    QImage filled(picture.bands.size(), picture.bands.format());
    filled.setDevicePixelRatio(ratio);
    filled.fill(paper);
    accuracymappainter::drawBandsOnImage(filled, region, picture.contours, t, 1, 1);
    QVERIFY(filled == picture.bands);

    const auto canvas = [&] {
        QImage image(size * ratio, QImage::Format_RGB32);
        image.setDevicePixelRatio(ratio);
        image.fill(paper);
        return image;
    };
    QImage one = canvas();
    {
        QPainter painter(&one);
        painter.setClipRect(region);
        accuracymappainter::drawBands(painter, picture.contours, t);
    }
    QImage strips = canvas();
    {
        QPainter painter(&strips);
        painter.setClipRect(region);
        painter.drawImage(QPointF(0, 0), picture.bands);
    }
    QVERIFY(one != canvas()); // the bands were drawn
    if (one != strips) {
        int differ = 0;
        for (int y = 0; y < one.height(); ++y)
            for (int x = 0; x < one.width(); ++x)
                differ += one.pixel(x, y) != strips.pixel(x, y);
        QFAIL(qPrintable(QStringLiteral("%1 pixels differ").arg(differ)));
    }
}

QTEST_MAIN(TestAccuracyMapPainter)
#include "tst_accuracymap_painter.moc"
