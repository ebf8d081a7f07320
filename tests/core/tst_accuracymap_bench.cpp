// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy map's refresh: the grid of mXY and its bands and isolines, at a small and
// a full-screen plan with one node every 4 pixels, on one thread and on all of them.
// Goals: 30 ms at 538 × 348, 150 ms at 1920 × 1080.
#include <QtTest>

#include <thread>

#include "accuracymap_figures.h"
#include "planmodel/accuracybands.h"
#include "planmodel/accuracymap.h"

using mapbench::figure;
using mapbench::transformFor;

namespace {

constexpr double kPixelStep = 4;

} // namespace

class TestAccuracyMapBench : public QObject {
    Q_OBJECT

private slots:
    void refresh_data();
    void refresh();
};

void TestAccuracyMapBench::refresh_data() {
    QTest::addColumn<int>("task");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<unsigned>("threads");
    const unsigned all = std::max(1u, std::thread::hardware_concurrency());
    struct Task {
        int code;
        const char* name;
    };
    for (const Task task : {Task{3, "angles"}, Task{5, "resection"}, Task{6, "hansen"}})
        for (const auto& size : {std::pair<int, int>{538, 348}, std::pair<int, int>{1920, 1080}})
            for (const unsigned threads : {1u, all}) {
                const QByteArray name = QByteArray(task.name) + ' ' +
                                        QByteArray::number(size.first) + "x" +
                                        QByteArray::number(size.second) + ' ' +
                                        QByteArray::number(threads) + " thread(s)";
                QTest::newRow(name.constData())
                    << task.code << size.first << size.second << threads;
            }
}

void TestAccuracyMapBench::refresh() {
    QFETCH(int, task);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(unsigned, threads);
    const TaskState s = figure(task);
    const accuracymap::PlanTransform t = transformFor(width, height);
    const accuracymap::Grid grid = accuracymap::gridForRegion(t, 0, 0, width, height, kPixelStep);
    std::size_t pieces = 0;
    QBENCHMARK {
        const accuracymap::Map map = accuracymap::compute(s, grid, threads);
        const accuracymap::Contours contours = accuracymap::contour(map);
        pieces = 0;
        for (const accuracymap::Band& b : contours.bands)
            pieces += b.polygons.size();
    }
    // The map drew something: a benchmark of an empty map measures nothing.
    QVERIFY(pieces > 0);
}

QTEST_APPLESS_MAIN(TestAccuracyMapBench)
#include "tst_accuracymap_bench.moc"
