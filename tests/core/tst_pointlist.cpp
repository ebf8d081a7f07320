// SPDX-License-Identifier: GPL-3.0-or-later
// The list of coordinates: unique numbers, the order of numbers as people read them, the
// sort, and how the new points of a Compute and the points of a file come into a list
// that has points of the same number.
#include <QtTest>

#include <cmath>

#include "core/context.h"
#include "tasks/exercise.h"
#include "tasks/pointlist.h"

using pointlist::Duplicate;
using pointlist::Origin;
using pointlist::Point;
using pointlist::PointList;

namespace {

// Sets only the number, the coordinates and the origin. Task, height and mean error keep the
// defaults of Point, so a test that needs them sets them on the result.
Point point(const std::string& number, double Y, double X, Origin origin = Origin::Typed) {
    Point p;
    p.number = number;
    p.Y = Y;
    p.X = X;
    p.origin = origin;
    return p;
}

// Adds the points in the order given and ignores what add() returns. A repeated or empty number
// would be left out without a word, so callers pass distinct numbers.
PointList listOf(std::initializer_list<Point> points) {
    PointList list;
    for (const Point& p : points)
        list.add(p);
    return list;
}

// Keeps the order of the list, so one comparison checks both which points are there and where they
// stand.
std::vector<std::string> numbers(const PointList& list) {
    std::vector<std::string> n;
    for (const Point& p : list.points())
        n.push_back(p.number);
    return n;
}

} // namespace

// Qt Test pairs a slot with its _data slot by name and runs it once for each row, so the two must
// be renamed together.
class TestPointList : public QObject {
    Q_OBJECT

private slots:
    void numbersStayUnique();
    void numberOrder_data();
    void numberOrder();
    void sortsByColumns();
    void computeRepeatedAsksNothing();
    void computedPointReplacesOnlyWhenAllowed_data();
    void computedPointReplacesOnlyWhenAllowed();
    void computedPointsOfThePolarExample();
    void importAsksForEachDuplicate_data();
    void importAsksForEachDuplicate();
};

// The refused edits come first and must leave both points as they were. The accepted ones then
// build on each other, so the later expectations depend on the order of the calls.
void TestPointList::numbersStayUnique() {
    PointList list = listOf({point("1", 10, 20), point("2", 30, 40)});
    QVERIFY(!list.add(point("1", 99, 99)));
    QVERIFY(!list.add(point("", 99, 99)));
    QVERIFY(!list.rename("1", "2"));
    QVERIFY(!list.rename("1", ""));
    QVERIFY(!list.rename("9", "10"));
    // Index 0 holds point 1, so the number 2 would clash with its neighbour. In the next call the
    // number 5 is free, and only the index, past the end of two points, can be the reason to
    // refuse.
    QVERIFY(!list.set(0, point("2", 0, 0)));
    QVERIFY(!list.set(5, point("5", 0, 0)));
    QCOMPARE(list.size(), std::size_t(2));
    // Y is still 10 and not 99: the refused add() did not overwrite the point that holds the
    // number.
    QCOMPARE(list.find("1")->Y, 10.0);

    // Numbers are texts: "01" and "1" are two points.
    QVERIFY(list.add(point("01", 5, 6)));
    QVERIFY(list.rename("01", "3"));
    QVERIFY(list.set(1, point("2b", 1, 2)));
    QVERIFY(list.remove("1"));
    QVERIFY(!list.remove("1"));
    // Step by step: 1, 2, 01 becomes 1, 2, 3 by the rename, 1, 2b, 3 by set() at index 1, and 2b,
    // 3 once 1 is removed.
    QCOMPARE(numbers(list), (std::vector<std::string>{"2b", "3"}));
    QCOMPARE(list.indexOf("3"), 1);
    QCOMPARE(list.indexOf("2"), -1);

    // A free number comes back unchanged. Once 4 and 4_2 are both taken, the next suffix that is
    // free gives 4_3.
    QCOMPARE(list.freeNumber("4"), std::string("4"));
    list.add(point("4", 0, 0));
    list.add(point("4_2", 0, 0));
    QCOMPARE(list.freeNumber("4"), std::string("4_3"));
}

// The order is -1 when a comes before b, 1 when it comes after and 0 for the same text.
void TestPointList::numberOrder_data() {
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("order");
    QTest::newRow("digits by value") << "2"
                                     << "10" << -1;
    QTest::newRow("longer value later") << "100"
                                        << "99" << 1;
    QTest::newRow("letter after the same digits") << "7"
                                                  << "7a" << -1;
    QTest::newRow("letters in order") << "7a"
                                      << "7b" << -1;
    QTest::newRow("suffix before the next value") << "7b"
                                                  << "8" << -1;
    // The first run of digits decides, 2 before 10. The later runs, 3 and 1, would give the
    // opposite answer.
    QTest::newRow("run inside a text") << "P2-3"
                                       << "P10-1" << -1;
    // Both have the value 7, but they are different numbers in the list, so the comparison must
    // not call them equal.
    QTest::newRow("leading zeros after their value") << "7"
                                                     << "007" << -1;
    QTest::newRow("zeros of equal value") << "0"
                                          << "00" << -1;
    QTest::newRow("equal") << "501a"
                           << "501a" << 0;
    QTest::newRow("digits before letters") << "9"
                                           << "A" << -1;
    QTest::newRow("a prefix first") << "ab"
                                    << "abc" << -1;
}

void TestPointList::numberOrder() {
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, order);
    // The result is compared exactly, so it has to be -1, 0 or 1 and not just some number of the
    // right sign. The swapped call checks that both directions agree, which a sort relies on.
    QCOMPARE(pointlist::compareNumbers(a.toStdString(), b.toStdString()), order);
    QCOMPARE(pointlist::compareNumbers(b.toStdString(), a.toStdString()), -order);
}

void TestPointList::sortsByColumns() {
    Point c = point("10", 3, 1, Origin::Computed);
    c.task = "Rajón";
    c.mXY = 0.02;
    Point i = point("2", 1, 3, Origin::Imported);
    i.Z = 250.5;
    Point t = point("1a", 2, 2);
    t.Z = 120.0;
    PointList list = listOf({c, i, t});

    // Compared as plain text the order would be 10, 1a, 2.
    list.sort(pointlist::SortKey::Number);
    QCOMPARE(numbers(list), (std::vector<std::string>{"1a", "2", "10"}));
    list.sort(pointlist::SortKey::Number, true);
    QCOMPARE(numbers(list), (std::vector<std::string>{"10", "2", "1a"}));
    list.sort(pointlist::SortKey::Y);
    QCOMPARE(numbers(list), (std::vector<std::string>{"2", "1a", "10"}));
    list.sort(pointlist::SortKey::X);
    QCOMPARE(numbers(list), (std::vector<std::string>{"10", "1a", "2"}));
    // A missing height comes after every known one.
    list.sort(pointlist::SortKey::Z);
    QCOMPARE(numbers(list), (std::vector<std::string>{"1a", "2", "10"}));
    list.sort(pointlist::SortKey::MXY);
    // Only the front is checked, because the other two points have no mean error and tie.
    QCOMPARE(numbers(list).front(), std::string("10"));
    list.sort(pointlist::SortKey::Origin);
    QCOMPARE(numbers(list), (std::vector<std::string>{"1a", "2", "10"}));

    // Equal keys keep their order.
    PointList same = listOf({point("b", 1, 0), point("a", 1, 0), point("c", 0, 0)});
    // Points b and a share Y = 1 and c has 0, so c moves to the front while b stays ahead of a,
    // against the order of their numbers.
    same.sort(pointlist::SortKey::Y);
    QCOMPARE(numbers(same), (std::vector<std::string>{"c", "b", "a"}));
}

void TestPointList::computeRepeatedAsksNothing() {
    Point p = point("4", 1110.45, 1775.72, Origin::Computed);
    p.task = "Rajón";
    PointList list = listOf({point("1", 1000, 2000), p});
    int asked = 0;
    // The callback would allow a replacement, so a needless question would show both in the count
    // and in the replaced list.
    const pointlist::Taken taken =
        pointlist::takeComputed(list, {p}, [&](const Point&, const Point&) {
            ++asked;
            return true;
        });
    QCOMPARE(asked, 0);
    QCOMPARE(taken.kept, std::vector<std::string>{"4"});
    QVERIFY(taken.added.empty() && taken.replaced.empty());
}

void TestPointList::computedPointReplacesOnlyWhenAllowed_data() {
    QTest::addColumn<bool>("answer");
    QTest::addColumn<double>("Y");
    QTest::newRow("replace") << true << 1200.0;
    QTest::newRow("keep") << false << 1100.0;
}

void TestPointList::computedPointReplacesOnlyWhenAllowed() {
    QFETCH(bool, answer);
    QFETCH(double, Y);
    // Point 4 stands before 1 on purpose: a replacement done by removing and appending would give
    // 1, 4, 5 and fail the check of the order.
    PointList list = listOf({point("4", 1100, 1800), point("1", 1000, 2000)});
    Point computed = point("4", 1200, 1900, Origin::Computed);
    computed.task = "Rajón";
    const Point added = point("5", 1300, 2100, Origin::Computed);
    std::vector<std::string> asked;
    const pointlist::Taken taken = pointlist::takeComputed(
        list, {computed, added}, [&](const Point& inList, const Point& offered) {
            // Writes down the listed Y and then the offered one, which also pins the order of the
            // callback's arguments.
            asked.push_back(inList.number + " " + std::to_string(int(inList.Y)) + " " +
                            std::to_string(int(offered.Y)));
            return answer;
        });
    // One question only: 5 is not in the list yet, so it is added without asking, whatever the
    // answer for 4.
    QCOMPARE(asked, std::vector<std::string>{"4 1100 1200"});
    QCOMPARE(taken.added, std::vector<std::string>{"5"});
    QCOMPARE(list.find("4")->Y, Y);
    // A replaced point keeps its place.
    QCOMPARE(numbers(list), (std::vector<std::string>{"4", "1", "5"}));
    QCOMPARE(list.find("4")->origin, answer ? Origin::Computed : Origin::Typed);

    // Without a question nothing is replaced.
    PointList silent = listOf({point("4", 1100, 1800)});
    pointlist::takeComputed(silent, {computed}, nullptr);
    QCOMPARE(silent.find("4")->Y, 1100.0);
}

void TestPointList::computedPointsOfThePolarExample() {
    // The polar point of the README's worked figure: from 1 (1000, 2000) oriented on
    // 2 (1350, 2600), 250 m ± 0.01 m and 137.25 ± 0.002 gon, errorless given points:
    // σ12 = atan2(350, 600), σ14 = σ12 + 137.25 gon, Y4 = 1000 + 250 sin σ14 = 1110.449,
    // X4 = 2000 + 250 cos σ14 = 1775.721, mXY = √((10² + 7.854²)/2) mm = 0.008991 m.
    const core::ScopedContext context(core::Context{'.', {}});
    exercise::Exercise e;
    e.task = 1;
    e.accuracy = true;
    e.texts = {{"Edit01", "1000"},  {"Edit02", "2000"},   {"Edit11", "1350"},
               {"Edit12", "2600"},  {"Edit31", "250"},    {"Edit41", "137.25"},
               {"Edit31m", "0.01"}, {"Edit41m", "0.002"}, {"EditV10", "P4"}};
    const exercise::Computed c = exercise::compute(e);
    QVERIFY(c.outcome.ok());
    const std::vector<Point> points = pointlist::computedPoints(c.state, e);
    QCOMPARE(points.size(), std::size_t(1));
    const Point& p = points.front();
    QCOMPARE(p.number, std::string("P4"));
    // The bearing is 33.618 + 137.25 = 170.868 gon, with sine 0.4418 and cosine -0.8971. Over 250
    // m that adds 110.449 to Y and takes 224.279 from X.
    QVERIFY(std::fabs(p.Y - 1110.4491) < 1e-4);
    QVERIFY(std::fabs(p.X - 1775.7212) < 1e-4);
    // The mean error is optional, so it is tested before it is read. The 7.854 mm in the formula
    // is the angle's share: 250 m × 0.002 gon × π/200.
    QVERIFY(p.mXY && std::fabs(*p.mXY - 0.008991) < 1e-6);
    QCOMPARE(p.origin, Origin::Computed);
    QCOMPARE(pointlist::originText(p), std::string("Rajón"));

    // Without accuracy no mean error; a mean error that cannot be estimated is none.
    e.accuracy = false;
    // The texts of the mean errors are still filled in, so the accuracy flag alone must keep mXY
    // out.
    const exercise::Computed plain = exercise::compute(e);
    QVERIFY(!pointlist::computedPoints(plain.state, e).front().mXY);
    exercise::PointResult unknown;
    unknown.name = "4";
    unknown.hasAccuracy = true;
    // With hasAccuracy set, the NaN is the only thing that can make the point come without a mean
    // error.
    unknown.mXY = std::nan("");
    QVERIFY(!pointlist::computedPoints({unknown}, "Rajón").front().mXY);
}

void TestPointList::importAsksForEachDuplicate_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<QStringList>("expected"); // number:Y in list order
    QTest::newRow("keep") << int(Duplicate::Keep) << QStringList{"1:10", "2:20", "3:300"};
    QTest::newRow("replace") << int(Duplicate::Replace) << QStringList{"1:100", "2:200", "3:300"};
    // Both versions stay: the listed point keeps its number and the incoming one gets a free
    // number, 1_2 for 1, placed in the order of the file.
    QTest::newRow("rename") << int(Duplicate::Rename)
                            << QStringList{"1:10", "2:20", "1_2:100", "2_2:200", "3:300"};
}

void TestPointList::importAsksForEachDuplicate() {
    QFETCH(int, answer);
    QFETCH(QStringList, expected);
    PointList list = listOf({point("1", 10, 0), point("2", 20, 0)});
    const std::vector<Point> file = {point("1", 100, 0, Origin::Imported),
                                     point("2", 200, 0, Origin::Imported),
                                     point("3", 300, 0, Origin::Imported)};
    QStringList asked;
    const pointlist::Taken taken =
        pointlist::takeImported(list, file, [&](const Point& inList, const Point& incoming) {
            // Joins the listed number to the incoming Y, so "1:100" proves that the callback got
            // the listed point first and the one from the file second.
            asked << QString::fromStdString(inList.number) + ":" + QString::number(incoming.Y);
            return static_cast<Duplicate>(answer);
        });
    QCOMPARE(asked, (QStringList{"1:100", "2:200"}));
    QStringList got;
    for (const Point& p : list.points())
        got << QString::fromStdString(p.number) + ":" + QString::number(p.Y);
    QCOMPARE(got, expected);
    // Renamed points are reported apart: even when 1_2 and 2_2 join the list, only 3 counts as
    // added.
    QCOMPARE(taken.added, std::vector<std::string>{"3"});
    // Which of the three lists gets the two duplicates depends on the answer, but their sum is 2
    // in each row.
    QCOMPARE(taken.kept.size() + taken.replaced.size() + taken.renamed.size(), std::size_t(2));
}

// Runs the tests without an application object, so nothing here may depend on one or on its event
// loop.
QTEST_APPLESS_MAIN(TestPointList)
#include "tst_pointlist.moc"
