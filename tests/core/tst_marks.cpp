// SPDX-License-Identifier: GPL-3.0-or-later
// Marks: a slip costs the points of the step where it was made, and the values computed
// right from it cost nothing more; a second, independent slip costs its own; the teacher's
// points per kind replace the defaults; and across a class the step most students got
// wrong is found.
//
// The fixture is the worked polar point (1: Y 1000, X 2000; 2: Y 1250, X 2300; 123.45 m;
// 85.4321 gon; σ12 = 44.2284123 gon). A student who slips by 1 gon in σ12 and carries on
// correctly has σ14 = 45.2284123 + 85.4321 = 130.6605123 gon, Y4 = 1000 + 123.45·sin σ14 =
// 1109.4074 m, X4 = 2000 + 123.45·cos σ14 = 1942.8167 m (by hand, checked with
// python3: math.sin(130.6605123*math.pi/200)).
#include <QtTest>

#include "tasks/compute.h"
#include "teaching/check.h"
#include "teaching/marks.h"

namespace {

exercise::Exercise polar() {
    exercise::Exercise e;
    e.task = 1;
    e.texts = {{"Edit01", "1000"}, {"Edit02", "2000"},   {"Edit11", "1250"},
               {"Edit12", "2300"}, {"Edit31", "123.45"}, {"Edit41", "85.4321"}};
    return e;
}

check::Result judged(const std::map<std::string, std::string>& values) {
    const exercise::Exercise e = polar();
    const exercise::Computed c = exercise::compute(e);
    return check::evaluate(c.state, c.outcome, e, values);
}

const std::map<std::string, std::string> kRight{
    {"sigma12", "44.2284"}, {"sigma14", "129.6605"}, {"Y4", "1110.29"}, {"X4", "1944.54"}};
const std::map<std::string, std::string> kSlipCarriedOn{
    {"sigma12", "45.2284"}, {"sigma14", "130.6605"}, {"Y4", "1109.41"}, {"X4", "1942.82"}};

} // namespace

Q_DECLARE_METATYPE(std::string)

class TestMarks : public QObject {
    Q_OBJECT

private slots:
    // Default points: 1 for σ12 and σ14, 2 for each coordinate of the new point: 6 in all.
    void aSlipIsCountedOnce_data() {
        QTest::addColumn<QString>("what");
        QTest::addColumn<double>("points");
        QTest::addColumn<int>("wrong");
        QTest::addColumn<int>("consequences");
        QTest::addColumn<int>("empty");
        QTest::addRow("all right") << "right" << 6.0 << 0 << 0 << 0;
        QTest::addRow("a slip in σ12, the rest computed from it")
            << "carried" << 5.0 << 1 << 3 << 0;
        QTest::addRow("that slip and a second in X4") << "second" << 3.0 << 2 << 2 << 0;
        QTest::addRow("X4 left empty") << "empty" << 4.0 << 0 << 0 << 1;
        QTest::addRow("σ12 no number") << "unreadable" << 5.0 << 1 << 0 << 0;
    }
    void aSlipIsCountedOnce() {
        QFETCH(QString, what);
        QFETCH(double, points);
        QFETCH(int, wrong);
        QFETCH(int, consequences);
        QFETCH(int, empty);
        std::map<std::string, std::string> values = kRight;
        if (what == "carried" || what == "second")
            values = kSlipCarriedOn;
        if (what == "second")
            values["X4"] = "1943.82";
        if (what == "empty")
            values.erase("X4");
        if (what == "unreadable")
            values["sigma12"] = "44,22,84";
        const marks::StudentMarks m = marks::ofStudent(judged(values), marks::defaultPoints());
        QCOMPARE(m.maximum, 6.0);
        QCOMPARE(m.points, points);
        QCOMPARE(m.wrong, wrong);
        QCOMPARE(m.consequences, consequences);
        QCOMPARE(m.empty, empty);
        QCOMPARE(m.percent(), 100 * points / 6);
    }

    void theTeachersPoints_data() {
        QTest::addColumn<std::string>("text");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<double>("maximum"); // σ12, σ14 angles; Y4, X4 new point
        QTest::addRow("new point 3, angle 0.5")
            << std::string("novy_bod=3,uhol=0.5") << true << 7.0;
        QTest::addRow("angles for nothing") << std::string("uhol=0") << true << 4.0;
        QTest::addRow("unknown kind") << std::string("bod=3") << false << 0.0;
        QTest::addRow("decimal comma") << std::string("uhol=0,5") << false << 0.0;
        QTest::addRow("negative") << std::string("uhol=-1") << false << 0.0;
        QTest::addRow("above 100") << std::string("novy_bod=101") << false << 0.0;
        QTest::addRow("no value") << std::string("uhol=") << false << 0.0;
    }
    void theTeachersPoints() {
        QFETCH(std::string, text);
        QFETCH(bool, ok);
        QFETCH(double, maximum);
        marks::Points p = marks::defaultPoints();
        std::string error;
        QCOMPARE(marks::parsePoints(text, p, error), ok);
        QCOMPARE(error.empty(), ok);
        if (!ok) {
            QCOMPARE(p.of, marks::defaultPoints().of); // a refused text changes nothing
            return;
        }
        QCOMPARE(marks::ofStudent(judged(kRight), p).maximum, maximum);
    }

    // Three students: two slip at σ14 on their own, one at σ12 (whose σ14 then follows):
    // σ14 is the step most got wrong, and σ12 was the first slip of one.
    void theStepMostStudentsGotWrong() {
        std::map<std::string, std::string> a = kRight, b = kRight;
        a["sigma14"] = b["sigma14"] = "129.9605";
        const check::Result ra = judged(a), rb = judged(b), rc = judged(kSlipCarriedOn);
        const std::vector<marks::QuantityMarks> q =
            marks::ofQuantities({{1, &ra}, {1, &rb}, {1, &rc}});
        QCOMPARE(q.size(), std::size_t(4));
        const int most = marks::mostMissed(q);
        QVERIFY(most >= 0);
        QCOMPARE(q[static_cast<std::size_t>(most)].id, std::string("sigma14"));
        QCOMPARE(q[static_cast<std::size_t>(most)].wrong, 2);
        QCOMPARE(q[static_cast<std::size_t>(most)].consequences, 1);
        QCOMPARE(q[0].firstFaults, 1);
        QCOMPARE(q[0].students, 3);
        QCOMPARE(marks::mostMissed(marks::ofQuantities({{1, &ra}})), 1);
        const check::Result right = judged(kRight);
        QCOMPARE(marks::mostMissed(marks::ofQuantities({{1, &right}})), -1);
    }
};

QTEST_APPLESS_MAIN(TestMarks)
#include "tst_marks.moc"
