// SPDX-License-Identifier: GPL-3.0-or-later
// The helper threads of the accuracy map's work: every piece runs once whatever the
// number of threads asked for, a piece's exception comes back to the caller and leaves
// the helpers usable, and a call from a piece or from another thread meanwhile neither
// waits for the helpers nor loses pieces.
#include <QtTest>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/pool.h"

namespace {

/// How many times each of `count` pieces ran in one call.
std::vector<int> runs(int count, unsigned threads) {
    std::vector<std::atomic<int>> times(static_cast<std::size_t>(count));
    pool::run(count, threads, [&](int k) { ++times[static_cast<std::size_t>(k)]; });
    std::vector<int> out;
    for (const std::atomic<int>& t : times)
        out.push_back(t.load());
    return out;
}

} // namespace

class TestPool : public QObject {
    Q_OBJECT

private slots:
    void everyPieceOnce_data();
    void everyPieceOnce();
    void exceptionComesBack();
    void callsFromPiecesAndThreads();
};

void TestPool::everyPieceOnce_data() {
    QTest::addColumn<int>("count");
    QTest::addColumn<unsigned>("threads");
    QTest::newRow("many pieces, every hardware thread") << 5000 << 0u;
    QTest::newRow("fewer pieces than threads") << 3 << 16u;
    QTest::newRow("one thread") << 50 << 1u;
    QTest::newRow("more threads than the hardware has") << 200 << 1000u;
    QTest::newRow("no piece") << 0 << 0u;
}

void TestPool::everyPieceOnce() {
    QFETCH(int, count);
    QFETCH(unsigned, threads);
    // Twice: the second call has the helpers the first one started.
    for (int call = 0; call < 2; ++call)
        QCOMPARE(runs(count, threads), std::vector<int>(static_cast<std::size_t>(count), 1));
}

void TestPool::exceptionComesBack() {
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, pool::run(1000, 0, [](int k) {
                                 if (k == 7)
                                     throw std::runtime_error("piece 7");
                             }));
    QCOMPARE(runs(1000, 0), std::vector<int>(1000, 1));
}

// Each piece of an outer call makes a call of its own while a second thread makes calls
// too: all of them end, with every piece run once.
void TestPool::callsFromPiecesAndThreads() {
    std::atomic<int> inner{0}, other{0};
    std::thread second([&] {
        for (int call = 0; call < 20; ++call)
            pool::run(100, 0, [&](int) { ++other; });
    });
    pool::run(40, 0, [&](int) { pool::run(25, 4, [&](int) { ++inner; }); });
    second.join();
    QCOMPARE(inner.load(), 40 * 25);
    QCOMPARE(other.load(), 20 * 100);
}

QTEST_APPLESS_MAIN(TestPool)
#include "tst_pool.moc"
