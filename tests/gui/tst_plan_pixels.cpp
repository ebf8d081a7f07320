// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's drawing, pixel for pixel, against pictures of the same figures that the
// plan window drew before its drawing was moved into the plan model and the painter
// (tests/gui/data/plan-*.png). The point numbers are left empty, so that the pictures
// do not depend on the fonts of the machine; the labels have tests of their own.
//
// SURADNICE_WRITE_PLAN_IMAGES=<folder> writes the pictures instead of comparing them.
#include <QtTest>

#include <QDir>
#include <QImage>

#include "tst_plan_fixture.h"

using namespace plantest;

namespace {

struct Ellipses {
    double a4, b4, rot4, a5, b5, rot5;
};

void setEllipses(FakeSource& s, const Ellipses& e) {
    s.st.accuracyOn = 1;
    s.st.ellA4 = e.a4;
    s.st.ellB4 = e.b4;
    s.st.ellRot4 = e.rot4;
    s.st.ellA5 = e.a5;
    s.st.ellB5 = e.b5;
    s.st.ellRot5 = e.rot5;
}

/// The figure of a row, by its name.
void figure(const QString& name, FakeSource& s) {
    if (name == QLatin1String("hansen-large")) {
        hansenExample(s, 1);
    } else if (name == QLatin1String("hansen-small")) {
        hansenExample(s, 0.05);
    } else if (name == QLatin1String("hansen-huge")) {
        hansenExample(s, 10); // the window lies inside both outlines
    } else if (name == QLatin1String("polar-over-the-edge")) {
        polarFigure(s); // point 4 at (338, 250), a circle of 120 pixels
        setEllipses(s, {0.012, 0.009, 30, 0, 0, 0});
    } else if (name == QLatin1String("resection")) {
        resectionFigure(s);
        setEllipses(s, {0.004, 0.0015, 170, 0, 0, 0});
    } else if (name == QLatin1String("point-below-the-window")) {
        // The X extent runs 185 pixels below the window: the ellipse of point 4 lies
        // wholly outside it.
        s.st.task = 1;
        s.point(1, 1100, 2000);
        s.point(2, 1000, 2099);
        s.point(4, 1050, 2099);
        setEllipses(s, {0.005, 0.002, 10, 0, 0, 0});
    } else if (name == QLatin1String("hansen-thin-ellipses")) {
        hansenFigure(s);
        setEllipses(s, {0.3, 0.0001, 61.5, 0.00002, 0.25, 140});
    }
}

} // namespace

class TestPlanPixels : public QObject {
    Q_OBJECT

private slots:
    void samePixels_data();
    void samePixels();
};

void TestPlanPixels::samePixels_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("client");
    for (const char* name : {"hansen-large", "hansen-small", "hansen-huge", "polar-over-the-edge",
                             "resection", "point-below-the-window", "hansen-thin-ellipses"})
        QTest::newRow(name) << QString::fromLatin1(name) << QSize(538, 348);
    QTest::newRow("hansen-large, 800 x 600") << QStringLiteral("hansen-large") << QSize(800, 600);
    QTest::newRow("point-below-the-window, 538 x 150")
        << QStringLiteral("point-below-the-window") << QSize(538, 150);
}

void TestPlanPixels::samePixels() {
    QFETCH(QString, name);
    QFETCH(QSize, client);

    FakeSource source;
    for (QString& n : source.names)
        n.clear();
    figure(name, source);
    TObsPlan plan(source);
    plan.resize(client);
    markWindowColour(plan);
    const QImage image = paintPlan(plan);

    const QString file =
        QStringLiteral("plan-%1-%2x%3.png").arg(name).arg(client.width()).arg(client.height());
    const QString writeTo = qEnvironmentVariable("SURADNICE_WRITE_PLAN_IMAGES");
    if (!writeTo.isEmpty()) {
        QVERIFY(QDir().mkpath(writeTo));
        QVERIFY(image.save(QDir(writeTo).filePath(file)));
        QSKIP("picture written");
    }

    const QImage expected(qEnvironmentVariable("SURADNICE_SOURCE_DIR") +
                          QStringLiteral("/tests/gui/data/") + file);
    QVERIFY2(!expected.isNull(), qPrintable(file));
    const QImage got = image.convertToFormat(QImage::Format_RGB32);
    const QImage want = expected.convertToFormat(QImage::Format_RGB32);
    QCOMPARE(got.size(), want.size());
    int differ = 0;
    QPoint first(-1, -1);
    for (int y = 0; y < got.height(); ++y)
        for (int x = 0; x < got.width(); ++x)
            if (got.pixel(x, y) != want.pixel(x, y)) {
                if (differ++ == 0)
                    first = QPoint(x, y);
            }
    QVERIFY2(differ == 0, qPrintable(QStringLiteral("%1 pixels differ, the first at %2, %3")
                                         .arg(differ)
                                         .arg(first.x())
                                         .arg(first.y())));
}

QTEST_MAIN(TestPlanPixels)
#include "tst_plan_pixels.moc"
