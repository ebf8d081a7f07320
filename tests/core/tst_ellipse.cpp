// SPDX-License-Identifier: GPL-3.0-or-later
// The mean error ellipse: semi-axes and the bearing of the major axis in [0, 200).
#include <QtTest>

#include <cmath>

#include "accuracy/ellipse.h"
#include "core/fpu.h"
#include "geodesy/angles.h"

namespace {

// Checks errorEllipse, which turns the cofactors qXX, qYY and qXY into semi-axes A and B and a
// bearing R in gon. The domain reporter is a plain function without a context argument, so its
// count lives in this namespace-scope variable. QtTest calls init and cleanup around every test
// and data row, which resets the count and installs and removes the reporter each time.
int domainReports = 0;
void countDomainReport(const char*, const char*) { ++domainReports; }

} // namespace

class TestEllipse : public QObject {
    Q_OBJECT

private slots:
    void init() {
        domainReports = 0;
        fpu::setDomainReporter(&countDomainReport);
    }
    void cleanup() { fpu::setDomainReporter(nullptr); }

    void elements_data();
    void elements();
    void rankOneGivesZeroMinorAxis();
    void nanLeavesOutputs();
};

// With w = sqrt((qXX - qYY)² + 4·qXY²), the axes are sqrt((qXX + qYY ± w) / 2) and the bearing is
// half of atan2(2·qXY, qXX - qYY). For 3, 1, 1: w = 2.828427, a = 1.847759, b = 0.765367, and half
// of 50 gon is 25. A negative bearing gains 200, so -25 becomes 175.
void TestEllipse::elements_data() {
    QTest::addColumn<double>("qXX");
    QTest::addColumn<double>("qYY");
    QTest::addColumn<double>("qXY");
    QTest::addColumn<double>("a");
    QTest::addColumn<double>("b");
    QTest::addColumn<double>("rot");
    QTest::newRow("major along X") << 4.0 << 1.0 << 0.0 << 2.0 << 1.0 << 0.0;
    QTest::newRow("major along Y") << 1.0 << 4.0 << 0.0 << 2.0 << 1.0 << 100.0;
    QTest::newRow("equal, positive covariance")
        << 1.0 << 1.0 << 0.5 << 1.224745 << 0.707107 << 50.0;
    QTest::newRow("equal, negative covariance")
        << 1.0 << 1.0 << -0.5 << 1.224745 << 0.707107 << 150.0;
    // No direction is defined here; 50 is the fixed bearing for any circle, this point-sized one
    // included.
    QTest::newRow("all zero") << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 50.0;
    QTest::newRow("X larger, positive") << 3.0 << 1.0 << 1.0 << 1.847759 << 0.765367 << 25.0;
    QTest::newRow("X larger, negative") << 3.0 << 1.0 << -1.0 << 1.847759 << 0.765367 << 175.0;
    QTest::newRow("Y larger, positive") << 1.0 << 3.0 << 1.0 << 1.847759 << 0.765367 << 75.0;
    QTest::newRow("Y larger, negative") << 1.0 << 3.0 << -1.0 << 1.847759 << 0.765367 << 125.0;
    QTest::newRow("centimetres") << 0.0004 << 0.0001 << 0.0 << 0.02 << 0.01 << 0.0;
    // -0 counts as 0: a circle, and an axis along X, stay at 50 and 0.
    QTest::newRow("circle, covariance -0")
        << 2.0 << 2.0 << -0.0 << std::sqrt(2.0) << std::sqrt(2.0) << 50.0;
    QTest::newRow("X larger, covariance -0") << 4.0 << 1.0 << -0.0 << 2.0 << 1.0 << 0.0;
    // Half of atan2(-2e-9, 3) is about -2.12e-8 gon, which must wrap to just under 200 and not be
    // rounded to 0 or 200.
    QTest::newRow("just below 200") << 4.0 << 1.0 << -1e-9 << 2.0 << 1.0 << 200.0 - 2.12e-8;
}

void TestEllipse::elements() {
    QFETCH(double, qXX);
    QFETCH(double, qYY);
    QFETCH(double, qXY);
    QFETCH(double, a);
    QFETCH(double, b);
    QFETCH(double, rot);
    // No valid result is negative, so an output left unwritten fails the checks.
    double A = -1, B = -1, R = -1;
    errorEllipse(qXX, qYY, qXY, A, B, R);
    // Half a unit of the sixth decimal, the precision of the expected axes in the table.
    QVERIFY2(std::fabs(A - a) < 5e-7, qPrintable(QString::number(A, 'g', 17)));
    QVERIFY2(std::fabs(B - b) < 5e-7, qPrintable(QString::number(B, 'g', 17)));
    QVERIFY2(std::fabs(R - rot) < 1e-9, qPrintable(QString::number(R, 'g', 17)));
    QVERIFY(R >= 0.0 && R < 200.0);
    QCOMPARE(domainReports, 0);
}

void TestEllipse::rankOneGivesZeroMinorAxis() {
    // One error source alone: Q = v·vᵀ with v along X 0.001, Y 0.007. Rounding leaves
    // the radicand of B just below zero.
    const double vx = 0.001, vy = 0.007;
    const double qXX = vx * vx, qYY = vy * vy, qXY = vx * vy;
    const double w = std::sqrt((qXX - qYY) * (qXX - qYY) + 4.0 * (qXY * qXY));
    QVERIFY((qXX + qYY - w) * 0.5 < 0.0); // the case the clamp is there for
    double A = -1, B = -1, R = -1;
    errorEllipse(qXX, qYY, qXY, A, B, R);
    // QCOMPARE is fuzzy for doubles, but against 0 it accepts nothing except zero. The report
    // count then shows that no square root of a negative number was tried on the way.
    QCOMPARE(B, 0.0);
    QCOMPARE(domainReports, 0);
    QVERIFY(std::fabs(A - std::hypot(vx, vy)) < 1e-15);
    // The major axis lies along v.
    QVERIFY(std::fabs(R - std::atan2(vy, vx) * geodesy::kRadToGon) < 1e-9);
}

// A NaN input must throw before any output is assigned, so the caller's three values survive
// unchanged.
void TestEllipse::nanLeavesOutputs() {
    double A = 1, B = 2, R = 3;
    QVERIFY_THROWS_EXCEPTION(fpu::FloatError, errorEllipse(std::nan(""), 1.0, 0.0, A, B, R));
    QCOMPARE(A, 1.0);
    QCOMPARE(B, 2.0);
    QCOMPARE(R, 3.0);
}

QTEST_APPLESS_MAIN(TestEllipse)
#include "tst_ellipse.moc"
