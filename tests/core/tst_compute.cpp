// SPDX-License-Identifier: GPL-3.0-or-later
// The Compute command without a window: field texts from a map, results and messages
// into a recorder. The same command runs behind the main window's button.
#include <QtTest>

#include <map>
#include <string>

#include "model/compute.h"
#include "model/tasks.h"
#include "platform/context.h"

namespace {

struct Fields : computation::FieldReader, computation::Sink {
    std::map<std::string, std::string> texts;
    std::map<std::string, std::string> shown;
    std::vector<std::string> messages;

    std::string text(const char* field) const override {
        const auto it = texts.find(field);
        return it == texts.end() ? std::string("0") : it->second;
    }
    void show(const char* field, const std::string& text) override { shown[field] = text; }
    void message(const computation::Message& m) override { messages.push_back(m.text); }
};

// The polar point of the worked example: from point 1 (1000, 2000) toward point 2
// (1250, 2300), the angle 85.4321 gon and the distance 123.45 m give (1110.29, 1944.54).
Fields polarExample() {
    Fields f;
    f.texts = {{"Edit01", "1000"}, {"Edit02", "2000"},   {"Edit11", "1250"},
               {"Edit12", "2300"}, {"Edit31", "123.45"}, {"Edit41", "85.4321"}};
    return f;
}

} // namespace

class TestCompute : public QObject {
    Q_OBJECT

private slots:
    void polarPointShownWithTwoDecimals();
    void accuracyReadsTheErrorFieldsAndShowsFourDecimals();
    void badTextStopsAfterStoringTheFieldsBefore();
    void domainReportsComeBeforeTheFailure();
    void separatorComesFromTheContext();
};

void TestCompute::polarPointShownWithTwoDecimals() {
    Fields f = polarExample();
    TaskState s;
    const computation::Outcome out = computation::run(s, f, f);
    QVERIFY(out.ok());
    QCOMPARE(out.task, 1);
    QVERIFY(f.messages.empty());
    QCOMPARE(f.shown.size(), std::size_t(2));
    QCOMPARE(QString::fromStdString(f.shown["EditV11"]), QStringLiteral("1110.29"));
    QCOMPARE(QString::fromStdString(f.shown["EditV12"]), QStringLiteral("1944.54"));
    QCOMPARE(s.obs1, 123.45);
    QCOMPARE(s.obs3, 85.4321);
    // The solution's trace is filled.
    QVERIFY(!out.solution.values().empty());
}

void TestCompute::accuracyReadsTheErrorFieldsAndShowsFourDecimals() {
    Fields f = polarExample();
    f.texts["Edit03"] = "0.01";
    f.texts["Edit13"] = "0.02";
    f.texts["Edit23"] = "0.5"; // hidden in task 1, read all the same
    f.texts["Edit31m"] = "0.005";
    f.texts["Edit41m"] = "0.001";
    TaskState s;
    s.accuracyOn = 1;
    const computation::Outcome out = computation::run(s, f, f);
    QVERIFY(out.ok());
    QCOMPARE(s.mXY3, 0.5);
    QCOMPARE(s.m31, 0.005);
    QVERIFY(s.mXY4 > 0.005 && s.mXY4 < 0.05);
    QCOMPARE(QString::fromStdString(f.shown["EditV13"]), QString::number(s.mXY4, 'f', 4));
    QVERIFY(f.shown.find("EditV23") == f.shown.end());
}

void TestCompute::badTextStopsAfterStoringTheFieldsBefore() {
    Fields f = polarExample();
    f.texts["Edit12"] = "23OO";
    TaskState s;
    s.Y4 = 7;
    const computation::Outcome out = computation::run(s, f, f);
    QVERIFY(!out.ok());
    QCOMPARE(out.stage, computation::Stage::Parse);
    QCOMPARE(QString::fromStdString(out.failedField), QStringLiteral("Edit12"));
    QCOMPARE(f.messages.size(), std::size_t(1));
    QCOMPARE(QString::fromStdString(f.messages[0]),
             QStringLiteral("'23OO' is not a valid floating point value."));
    QCOMPARE(s.Y1, 1000.0);
    QCOMPARE(s.Y2, 1250.0);
    QCOMPARE(s.X2, 0.0);
    QCOMPARE(s.Y4, 7.0);
    QVERIFY(f.shown.empty());
}

void TestCompute::domainReportsComeBeforeTheFailure() {
    // Circles 30 m and 40 m about points 100 m apart do not meet.
    Fields f;
    f.texts = {{"Edit01", "0"},   {"Edit02", "0"},  {"Edit11", "0"},
               {"Edit12", "100"}, {"Edit31", "30"}, {"Edit41", "40"}};
    TaskState s;
    s.task = 4;
    const computation::Outcome out = computation::run(s, f, f);
    QCOMPARE(out.stage, computation::Stage::Solve);
    QVERIFY(out.failedField.empty());
    const std::vector<std::string> expected{"acos: DOMAIN error", "acos: DOMAIN error",
                                            "Invalid floating point operation."};
    QCOMPARE(f.messages, expected);
    QCOMPARE(out.messages.size(), expected.size());
    QCOMPARE(out.messages[0].kind, computation::Message::Kind::Domain);
    QCOMPARE(out.messages[2].kind, computation::Message::Kind::Failure);
    QVERIFY(f.shown.empty());
}

void TestCompute::separatorComesFromTheContext() {
    platform::Context comma;
    comma.decimalSeparator = ',';
    const platform::ScopedContext scope(comma);
    Fields f = polarExample();
    f.texts["Edit31"] = "123,45";
    f.texts["Edit41"] = "85,4321";
    TaskState s;
    QVERIFY(computation::run(s, f, f).ok());
    QCOMPARE(QString::fromStdString(f.shown["EditV11"]), QStringLiteral("1110,29"));
}

QTEST_APPLESS_MAIN(TestCompute)
#include "tst_compute.moc"
