// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of each plan export, whole, into a file: the sheet's layout and paint into a
// PDF, an SVG and PNGs at 150 and 600 dpi, the DXF drawing (dxflib, read back and saved),
// and the window's picture as a PNG. Hansen's problem with its two ellipses.
// Run with -median 5 (or similar) for a steady figure.
#include <QtTest>

#include <QTemporaryDir>

#include "tst_plan_fixture.h"

using namespace plantest;
using Choice = TExportPlanu::Choice;

class TestPlanExportBench : public QObject {
    Q_OBJECT

private slots:
    void exportPlan_data();
    void exportPlan();
};

void TestPlanExportBench::exportPlan_data() {
    QTest::addColumn<int>("choice");
    QTest::addColumn<int>("dpi");
    QTest::newRow("PDF sheet") << static_cast<int>(Choice::PdfSheet) << 0;
    QTest::newRow("SVG sheet") << static_cast<int>(Choice::SvgSheet) << 0;
    QTest::newRow("PNG sheet, 150 dpi") << static_cast<int>(Choice::PngSheet) << 150;
    QTest::newRow("PNG sheet, 600 dpi") << static_cast<int>(Choice::PngSheet) << 600;
    QTest::newRow("DXF drawing") << static_cast<int>(Choice::Dxf) << 0;
    QTest::newRow("PNG of the window") << static_cast<int>(Choice::PngWindow) << 0;
}

void TestPlanExportBench::exportPlan() {
    QFETCH(int, choice);
    QFETCH(int, dpi);
    FakeSource source;
    hansenFigure(source);
    source.st.accuracyOn = 1;
    source.st.ellA4 = 0.012;
    source.st.ellB4 = 0.006;
    source.st.ellRot4 = 30;
    source.st.ellA5 = 0.009;
    source.st.ellB5 = 0.005;
    source.st.ellRot5 = 130;
    TObsPlan plan(source);
    plan.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plan));
    QTemporaryDir dir;
    const auto c = static_cast<Choice>(choice);
    const QString path = dir.filePath(QStringLiteral("plan") + TExportPlanu::extension(c));
    planexport::Options options;
    options.dpi = dpi;
    bool written = true;
    QBENCHMARK { written = plan.exportTo(path, c, options) && written; }
    QVERIFY(written);
    QVERIFY(QFileInfo(path).size() > 1000);
}

QTEST_MAIN(TestPlanExportBench)
#include "tst_plan_export_bench.moc"
