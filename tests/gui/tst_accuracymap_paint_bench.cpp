// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy map's whole refresh as the plan does it: the grid of mXY, its bands and
// isolines, and their drawing with the legend on an image of the window's size, with one
// node every 4 pixels. The plan window's picture (planmap::picture: the grid on all
// threads, the bands painted in strips on all threads) beside the reference, one painter
// of the bands after the grid on one thread and on all of them.
#include <QImage>
#include <QPainter>
#include <QtTest>

#include <thread>

#include "accuracymap_figures.h"
#include "planmodel/accuracybands.h"
#include "planmodel/accuracymap.h"
#include "render/accuracymappainter.h"
#include "render/planmap.h"

class TestAccuracyMapPaintBench : public QObject {
    Q_OBJECT

private slots:
    void refresh_data();
    void refresh();
};

void TestAccuracyMapPaintBench::refresh_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<unsigned>("threads");
    QTest::addColumn<bool>("strips");
    const unsigned all = std::max(1u, std::thread::hardware_concurrency());
    for (const auto& size : {std::pair<int, int>{538, 348}, std::pair<int, int>{1920, 1080},
                             std::pair<int, int>{3840, 2160}})
        for (const unsigned threads : {1u, all})
            for (const bool strips : {false, true}) {
                if (strips && threads == 1)
                    continue;
                const QByteArray name = QByteArray::number(size.first) + "x" +
                                        QByteArray::number(size.second) + ' ' +
                                        QByteArray::number(threads) + " thread(s), " +
                                        (strips ? "strips" : "one painter");
                QTest::newRow(name.constData()) << size.first << size.second << threads << strips;
            }
}

// A resection whose danger circle crosses the region.
void TestAccuracyMapPaintBench::refresh() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(unsigned, threads);
    QFETCH(bool, strips);
    const TaskState s = mapbench::figure(5);
    const accuracymap::PlanTransform t = mapbench::transformFor(width, height);
    const accuracymap::Grid grid = accuracymap::gridForRegion(t, 0, 0, width, height, 4);
    QImage image(width, height, QImage::Format_RGB32);
    const QRectF region(0, 0, width, height);
    // The window's surface exists before a refresh: its memory is touched once here.
    image.fill(Qt::white);
    QBENCHMARK {
        image.fill(Qt::white);
        if (strips) {
            const planmap::Picture p =
                planmap::picture(s, t, region, image.size(), Qt::white, 1, threads);
            QPainter painter(&image);
            planmap::drawPicture(painter, p, t, region, QRectF(10, 10, width - 20, 28));
        } else {
            const accuracymap::Map map = accuracymap::compute(s, grid, threads);
            const accuracymap::Contours contours = accuracymap::contour(map);
            QPainter painter(&image);
            accuracymappainter::drawBands(painter, contours, t);
            accuracymappainter::drawDangerCircle(painter, map, t);
            accuracymappainter::drawLegend(painter, contours, QPointF(10, 10));
        }
    }
    // Something was drawn: the bands cover the white image.
    QVERIFY(qGray(image.pixel(width / 2, height / 2)) < 255);
}

QTEST_MAIN(TestAccuracyMapPaintBench)
#include "tst_accuracymap_paint_bench.moc"
