// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy step through the Compute button: field texts in, the mean coordinate
// errors and the stored ellipses out.
#include <QtTest>

#include <QLineEdit>
#include <cmath>
#include <memory>

#include "app/Hlavne.h"
#include "core/numtext.h"
#include "mainwindow_driver.h"

namespace {

/// Put into the ellipse of point 5 before Compute: tasks 1 to 5 must leave it there. No
/// ellipse has it: the semi-axes are not negative, the rotation is in [0, 200).
constexpr double kLeft = -1.0;

bool near(double actual, double expected, int decimals) {
    return std::fabs(actual - expected) <= 0.5 * std::pow(10.0, -decimals) * (1 + 1e-9);
}

const QStringList kPolarFigure = {"Edit01=1000",  "Edit02=2000",   "Edit11=1350", "Edit12=2600",
                                  "Edit31=250",   "Edit41=137.25", "Edit03=0.02", "Edit13=0.03",
                                  "Edit31m=0.01", "Edit41m=0.002"};

} // namespace

class TestAccuracyGui : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { numtext::setDecimalSeparator('.'); }
    void init();
    void cleanup() { ui.reset(); }

    void computeShowsAccuracy_data();
    void computeShowsAccuracy();
    void hiddenResultFieldIsFilled();
    void badHiddenFieldKeepsResult();
    void accuracyFaultKeepsResult();
    void degenerateFigureShowsTheMark();

private:
    std::unique_ptr<guitest::MainWindowDriver> ui;
};

void TestAccuracyGui::init() {
    ui = std::make_unique<guitest::MainWindowDriver>();
    QVERIFY(ui->open());
}

void TestAccuracyGui::computeShowsAccuracy_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("v13");
    QTest::addColumn<double>("a4");
    QTest::addColumn<double>("b4");
    QTest::addColumn<double>("rot4");
    QTest::addColumn<QString>("v23");
    QTest::addColumn<double>("a5");
    QTest::addColumn<double>("b5");
    QTest::addColumn<double>("rot5");

    const QStringList pair = {"Edit01=1000", "Edit02=2000", "Edit11=1350",   "Edit12=2600",
                              "Edit03=0.02", "Edit13=0.03", "Edit31m=0.002", "Edit41m=0.003"};
    QTest::newRow("polar") << "mn_rajon" << kPolarFigure << "0.0254" << 0.028852 << 0.021370
                           << 92.9246 << "" << kLeft << kLeft << kLeft;
    QTest::newRow("bearings") << "mn_zorient"
                              << pair + QStringList{"Edit31=96.818264", "Edit41=175.318264"}
                              << "0.0402" << 0.044290 << 0.035591 << 107.8625 << "" << kLeft
                              << kLeft << kLeft;
    QTest::newRow("angles") << "mn_zuhlov" << pair + QStringList{"Edit31=63.2", "Edit41=341.7"}
                            << "0.0402" << 0.044290 << 0.035591 << 107.8625 << "" << kLeft << kLeft
                            << kLeft;
    QTest::newRow("distances") << "mn_zdlzok"
                               << QStringList{"Edit01=1000",  "Edit02=2000", "Edit11=1350",
                                              "Edit12=2600",  "Edit31=600",  "Edit41=450",
                                              "Edit03=0.02",  "Edit13=0.03", "Edit31m=0.01",
                                              "Edit41m=0.015"}
                               << "0.0288" << 0.034203 << 0.022173 << 82.2592 << "" << kLeft
                               << kLeft << kLeft;
    QTest::newRow("resection") << "mn_nazad" << QStringList{"Edit01=1000",      "Edit02=2000",
                                                            "Edit11=1400",      "Edit12=2300",
                                                            "Edit21=1900",      "Edit22=1950",
                                                            "Edit31=42.678753", "Edit41=53.973705",
                                                            "Edit03=0.02",      "Edit13=0.03",
                                                            "Edit23=0.05",      "Edit31m=0.002",
                                                            "Edit41m=0.003"}
                               << "0.3100" << 0.436222 << 0.043431 << 96.7756 << "" << kLeft
                               << kLeft << kLeft;
    QTest::newRow("hansen") << "mn_hansenova"
                            << QStringList{"Edit01=1000",       "Edit02=2000",
                                           "Edit11=1600",       "Edit12=2100",
                                           "Edit31=345.405921", "Edit32=293.437621",
                                           "Edit41=281.248595", "Edit42=337.937319",
                                           "Edit03=0.02",       "Edit13=0.03",
                                           "Edit31m=0.001",     "Edit32m=0.002",
                                           "Edit41m=0.003",     "Edit42m=0.004"}
                            << "0.1261" << 0.171389 << 0.049526 << 127.2295 << "0.1166" << 0.157350
                            << 0.049450 << 98.5908;
}

void TestAccuracyGui::computeShowsAccuracy() {
    QFETCH(QString, action);
    QFETCH(QStringList, texts);
    QFETCH(QString, v13);
    QFETCH(double, a4);
    QFETCH(double, b4);
    QFETCH(double, rot4);
    QFETCH(QString, v23);
    QFETCH(double, a5);
    QFETCH(double, b5);
    QFETCH(double, rot5);

    ui->trigger("mn_presnost");
    ui->trigger(action);
    ui->type(texts);
    TaskState& s = ui->window().taskState();
    s.ellA5 = s.ellB5 = s.ellRot5 = kLeft;
    ui->compute();
    QCOMPARE(ui->boxTexts(), QStringList());

    QCOMPARE(ui->text("EditV13"), v13);
    QVERIFY2(near(s.ellA4, a4, 6), qPrintable(QString::number(s.ellA4, 'g', 10)));
    QVERIFY2(near(s.ellB4, b4, 6), qPrintable(QString::number(s.ellB4, 'g', 10)));
    QVERIFY2(near(s.ellRot4, rot4, 4), qPrintable(QString::number(s.ellRot4, 'g', 10)));
    QCOMPARE(ui->text("EditV23"), v23); // tasks 1 to 5 leave it empty
    QVERIFY2(near(s.ellA5, a5, 6), qPrintable(QString::number(s.ellA5, 'g', 10)));
    QVERIFY2(near(s.ellB5, b5, 6), qPrintable(QString::number(s.ellB5, 'g', 10)));
    QVERIFY2(near(s.ellRot5, rot5, 4), qPrintable(QString::number(s.ellRot5, 'g', 10)));
}

// Accuracy switched on after the last task selection: the mean-error fields stay
// hidden, yet Compute reads them and fills the hidden result field.
void TestAccuracyGui::hiddenResultFieldIsFilled() {
    ui->trigger("mn_presnost");
    QVERIFY(ui->field("EditV13")->isHidden());
    ui->type({"Edit01=1000", "Edit02=2000", "Edit11=1350", "Edit12=2600", "Edit31=250",
              "Edit41=137.25", "Edit31m=0.01", "Edit41m=0.002"});
    ui->compute();
    QCOMPARE(ui->boxTexts(), QStringList());
    QVERIFY(ui->field("EditV13")->isHidden());
    QCOMPARE(ui->text("EditV13"), QStringLiteral("0.0090"));
    QVERIFY(near(ui->window().taskState().ellA4, 0.010000, 6));
    QVERIFY(near(ui->window().taskState().ellB4, 0.007854, 6));
    QVERIFY(near(ui->window().taskState().ellRot4, 170.8683, 4));
}

// A leftover bad text in a field the task does not show stops the accuracy step after
// the coordinates are shown; the fields parsed before it are stored.
void TestAccuracyGui::badHiddenFieldKeepsResult() {
    ui->trigger("mn_presnost");
    ui->trigger("mn_rajon");
    ui->type(kPolarFigure);
    ui->compute();
    QCOMPARE(ui->text("EditV13"), QStringLiteral("0.0254"));
    const TaskState before = ui->window().taskState();

    QVERIFY(ui->field("Edit23")->isHidden());
    ui->type({"Edit23=x", "Edit03=0.05", "Edit31=300", "Edit31m=0.5"});
    ui->compute();
    QCOMPARE(ui->boxTexts(),
             QStringList{QStringLiteral("'x' is not a valid floating point value.")});
    QCOMPARE(ui->text("EditV11"), QStringLiteral("1132.54")); // the new point is shown
    QCOMPARE(ui->text("EditV13"), QStringLiteral("0.0254"));
    const TaskState& s = ui->window().taskState();
    QCOMPARE(s.mXY1, 0.05);      // read before Edit23
    QCOMPARE(s.m31, before.m31); // not read
    QCOMPARE(s.mXY4, before.mXY4);
    QCOMPARE(s.ellA4, before.ellA4);
    QCOMPARE(s.ellB4, before.ellB4);
    QCOMPARE(s.ellRot4, before.ellRot4);
}

// A fault of the accuracy step leaves the mean error and the ellipse of the last one.
void TestAccuracyGui::accuracyFaultKeepsResult() {
    ui->trigger("mn_presnost");
    ui->trigger("mn_zorient");
    ui->type({"Edit01=1000", "Edit02=2000", "Edit11=1350", "Edit12=2600", "Edit31=96.818264",
              "Edit41=175.318264", "Edit03=0.02", "Edit13=0.03", "Edit31m=0.002", "Edit41m=0.003"});
    ui->compute();
    QCOMPARE(ui->text("EditV13"), QStringLiteral("0.0402"));
    const TaskState before = ui->window().taskState();

    // A mean error whose square overflows: the solution succeeds, and the accuracy step
    // fails in the covariance of the measured values.
    ui->trigger("mn_rajon");
    ui->type({"Edit31=100", "Edit41=50", "Edit31m=1e200"});
    ui->compute();
    QCOMPARE(ui->boxTexts(), QStringList{QStringLiteral("Floating point overflow.")});
    // 100 m from point 1 at σ12 + 50 gon: the new point is shown.
    const double sigma = std::atan2(350.0, 600.0) + 50 * M_PI / 200;
    QCOMPARE(ui->text("EditV11"), QString::number(1000 + 100 * std::sin(sigma), 'f', 2));
    QCOMPARE(ui->text("EditV12"), QString::number(2000 + 100 * std::cos(sigma), 'f', 2));
    QCOMPARE(ui->text("EditV13"), QStringLiteral("0.0402"));
    const TaskState& s = ui->window().taskState();
    QCOMPARE(s.mXY4, before.mXY4);
    QCOMPARE(s.ellA4, before.ellA4);
    QCOMPARE(s.ellB4, before.ellB4);
    QCOMPARE(s.ellRot4, before.ellRot4);
}

// A polar point of length 0 lies on point 1, where its mean error has no first-order
// value: the coordinates are shown, mXY shows the mark instead of the last figure's, and
// a warning box (not an error) says why.
void TestAccuracyGui::degenerateFigureShowsTheMark() {
    ui->trigger("mn_presnost");
    ui->trigger("mn_rajon");
    ui->type(kPolarFigure);
    ui->compute();
    QCOMPARE(ui->text("EditV13"), QStringLiteral("0.0254"));

    ui->clearBoxes();
    ui->type({"Edit31=0", "Edit41=50"});
    ui->compute();
    QCOMPARE(ui->boxes().size(), 1);
    const guitest::Box& box = ui->boxes().front();
    QCOMPARE(box.icon, QMessageBox::Warning);
    QCOMPARE(box.text, QStringLiteral("Strednú chybu nemožno odhadnúť: vypočítaný bod 4 leží na "
                                      "danom bode 1 (v rámci zaokrúhlenia)."));
    QCOMPARE(ui->text("EditV11"), QStringLiteral("1000.00"));
    QCOMPARE(ui->text("EditV12"), QStringLiteral("2000.00"));
    QCOMPARE(ui->text("EditV13"), QStringLiteral("—"));
    const TaskState& s = ui->window().taskState();
    QVERIFY(std::isnan(s.mXY4));
    QVERIFY(std::isnan(s.ellA4));
}

QTEST_MAIN(TestAccuracyGui)
#include "tst_accuracy_gui.moc"
