// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation protocol: its intermediate values and results are the published ones,
// the back computation closes on exact data, the diagnostics fire at their thresholds,
// a failed Compute shows no result, and the text is the same for the same record.
#include <QtTest>

#include <clocale>
#include <cmath>
#include <string>

#include "model/compute.h"
#include "model/diagnostics.h"
#include "model/exercise.h"
#include "model/protocol.h"
#include "model/tasks.h"
#include "platform/numtext.h"
#include "reference_figures.h"

namespace {

exercise::Exercise exerciseOf(const reference::Example& example) {
    exercise::Exercise e;
    e.task = example.task;
    e.accuracy = example.accuracy;
    for (const reference::Typed& t : example.typed)
        e.texts[t.field] = t.text;
    return e;
}

protocol::Record recordOf(const exercise::Exercise& e) {
    const exercise::Computed c = exercise::compute(e);
    protocol::Record r = protocol::makeRecord(e, c.state, c.outcome);
    r.program = "Súradnice test";
    r.dateTime = "1. 1. 2027 12:00";
    return r;
}

const protocol::Section* section(const protocol::Document& d, const std::string& title) {
    for (const protocol::Section& s : d.sections)
        if (s.title == title)
            return &s;
    return nullptr;
}

const protocol::Table* firstTable(const protocol::Section& s) {
    for (const protocol::Block& b : s.blocks)
        if (b.kind == protocol::Block::Kind::Table)
            return &b.table;
    return nullptr;
}

double number(const std::string& text) { return numtext::StrToFloat(text); }

/// A task state of task 2 to 4 whose new point sees points 1 (0, 0) and 2 (100, 0) under
/// the angle gamma (gon).
TaskState intersectionSeenUnder(int task, double gamma) {
    TaskState s;
    s.task = task;
    s.Y2 = 100;
    s.Y4 = 50;
    s.X4 = 50 / std::tan(gamma / 2 * M_PI / 200);
    return s;
}

} // namespace

Q_DECLARE_METATYPE(TaskState)

class TestProtocol : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { numtext::setDecimalSeparator('.'); }
    void publishedFigures_data();
    void publishedFigures();
    void diagnostics_data();
    void diagnostics();
    void failedCompute();
    void textIsStable();
    void exponentFormKnowsNoLocale_data();
    void exponentFormKnowsNoLocale();
    void diagnosticLimitsKnowNoLocale();
};

void TestProtocol::publishedFigures_data() {
    QTest::addColumn<int>("index");
    const auto& examples = reference::examples();
    for (std::size_t i = 0; i < examples.size(); ++i)
        QTest::newRow(examples[i].name) << static_cast<int>(i);
}

void TestProtocol::publishedFigures() {
    QFETCH(int, index);
    const reference::Example& example = reference::examples()[static_cast<std::size_t>(index)];
    const protocol::Record r = recordOf(exerciseOf(example));
    if (!r.outcome.ok())
        QSKIP("a failing example: covered by failedCompute");
    const protocol::Document d = protocol::build(r);

    // Every published intermediate value stands in the protocol, at its place in the order
    // of the computation, within the published rounding and the protocol's own.
    const protocol::Section* steps = section(d, "Medzivýsledky");
    QVERIFY(steps);
    const protocol::Table* table = firstTable(*steps);
    QVERIFY(table);
    const std::vector<trace::Value>& traced = r.outcome.solution.values();
    QCOMPARE(table->rows.size(), traced.size());
    const protocol::Section* accuracy = section(d, "Presnosť");
    for (const reference::Quantity& q : example.intermediate) {
        bool found = false;
        const auto lookIn = [&](const protocol::Table& t, const std::vector<trace::Value>& v) {
            for (std::size_t i = 0; i < v.size() && !found; ++i)
                if (v[i].id == q.id) {
                    const double scale = v[i].kind == trace::Kind::Variance ? 1e-6 : 1.0;
                    const double shown = number(t.rows[i][2]) * scale;
                    const double rounding = v[i].kind == trace::Kind::Variance ? 0.5e-10 : 0.5e-4;
                    QVERIFY2(std::fabs(shown - q.value) <= q.tolerance + rounding,
                             qPrintable(QStringLiteral("%1: %2 instead of %3")
                                            .arg(q.id, QString::fromStdString(t.rows[i][2]))
                                            .arg(q.value, 0, 'g', 12)));
                    QCOMPARE(QString::fromStdString(t.rows[i][0]),
                             QString::fromStdString(protocol::quantity(example.task, q.id).symbol));
                    found = true;
                }
        };
        lookIn(*table, traced);
        if (!found && accuracy) {
            const protocol::Table* values = nullptr;
            for (const protocol::Block& b : accuracy->blocks)
                if (b.text == "Prvky presnosti")
                    values = &b.table;
            QVERIFY(values);
            lookIn(*values, r.outcome.propagation.values());
        }
        QVERIFY2(found, q.id);
    }

    // The results, with four decimals.
    const protocol::Table* result = firstTable(*section(d, "Výsledok"));
    for (const reference::Quantity& q : example.results) {
        const std::string id = q.id;
        int row = -1, column = -1;
        if (id == "Y4" || id == "X4" || id == "mXY4")
            row = 0;
        if (id == "Y5" || id == "X5" || id == "mXY5")
            row = 1;
        if (id[0] == 'Y')
            column = 1;
        else if (id[0] == 'X')
            column = 2;
        else if (id.rfind("mXY", 0) == 0)
            column = 3;
        if (row < 0 || column < 0)
            continue; // the ellipse elements are checked among the accuracy values
        QVERIFY(static_cast<int>(result->rows.size()) > row);
        const double shown =
            number(result->rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
        QVERIFY2(std::fabs(shown - q.value) <= q.tolerance + 0.5e-4, q.id);
    }

    // Computed back from the result, the measured values close on the typed ones.
    const std::vector<diagnostics::BackValue>& back = r.back;
    QCOMPARE(back.size(), tasks::task(example.task).measured.size());
    for (const diagnostics::BackValue& v : back) {
        if (!v.available) {
            // Only where the new point falls on a given point is there no angle to form.
            QVERIFY(r.state.Y4 == r.state.Y1 && r.state.X4 == r.state.X1);
            continue;
        }
        QVERIFY2(std::fabs(v.difference) < 1e-7, v.measured->label);
    }
    QVERIFY(section(d, "Kontrola výpočtom späť"));
    QCOMPARE(section(d, "Presnosť") != nullptr, example.accuracy);
}

void TestProtocol::diagnostics_data() {
    QTest::addColumn<TaskState>("state");
    QTest::addColumn<QString>("finding");
    QTest::addColumn<bool>("weak");

    for (const int task : {2, 3, 4}) {
        QTest::addRow("task %d, rays at 29.9 gon", task)
            << intersectionSeenUnder(task, 29.9) << "intersectionAngle" << true;
        QTest::addRow("task %d, rays at 30.1 gon", task)
            << intersectionSeenUnder(task, 30.1) << "intersectionAngle" << false;
        QTest::addRow("task %d, rays at 100 gon", task)
            << intersectionSeenUnder(task, 100) << "intersectionAngle" << false;
        QTest::addRow("task %d, rays at 169.9 gon", task)
            << intersectionSeenUnder(task, 169.9) << "intersectionAngle" << false;
        QTest::addRow("task %d, rays at 170.1 gon", task)
            << intersectionSeenUnder(task, 170.1) << "intersectionAngle" << true;
    }
    // Resection: points 1, 2, 3 on the circle of radius 100 about the origin; point 4 at
    // a distance from the centre.
    const auto resection = [](double distance, double omega1) {
        TaskState s;
        s.task = 5;
        s.Y1 = -100;
        s.X1 = 0;
        s.Y2 = 0;
        s.X2 = 100;
        s.Y3 = 100;
        s.X3 = 0;
        s.Y4 = 0;
        s.X4 = -distance;
        s.obs3 = omega1;
        return s;
    };
    QTest::newRow("resection 0.09 r from the circle")
        << resection(91, 50) << "dangerCircle" << true;
    QTest::newRow("resection 0.11 r from the circle")
        << resection(89, 50) << "dangerCircle" << false;
    QTest::newRow("resection outside, 0.11 r") << resection(111, 50) << "dangerCircle" << false;
    QTest::newRow("resection, omega 1 = 200.0009")
        << resection(50, 200.0009) << "lineAngle" << true;
    QTest::newRow("resection, omega 1 = 200.0011")
        << resection(50, 200.0011) << "lineAngle" << false;
    QTest::newRow("resection, omega 1 = 399.9995")
        << resection(50, 399.9995) << "lineAngle" << true;
    QTest::newRow("resection, omega 1 = 200 exactly") << resection(50, 200) << "lineAngle" << false;
    // Hansen: the base from (−100, 0) to (100, 0), point 4 at (0, 100) seeing it under
    // 100 gon, point 5 on the other side at a distance that makes the angle at 5.
    const auto hansen = [](double gamma5) {
        TaskState s;
        s.task = 6;
        s.Y1 = -100;
        s.Y2 = 100;
        s.X4 = 100;
        s.X5 = -100 / std::tan(gamma5 / 2 * M_PI / 200);
        return s;
    };
    QTest::newRow("hansen, base seen from 5 at 29.9 gon") << hansen(29.9) << "baseAngle5" << true;
    QTest::newRow("hansen, base seen from 5 at 30.1 gon") << hansen(30.1) << "baseAngle5" << false;
    QTest::newRow("hansen, base seen from 4 at 100 gon") << hansen(29.9) << "baseAngle4" << false;
    QTest::newRow("hansen, base seen from 5 at 170.1 gon") << hansen(170.1) << "baseAngle5" << true;
}

void TestProtocol::diagnostics() {
    QFETCH(TaskState, state);
    QFETCH(QString, finding);
    QFETCH(bool, weak);
    const diagnostics::Report report = diagnostics::assess(state);
    const diagnostics::Finding* f = nullptr;
    for (const diagnostics::Finding& candidate : report.findings)
        if (candidate.id == finding.toStdString())
            f = &candidate;
    QVERIFY(f);
    QCOMPARE(f->weak, weak);
    QCOMPARE(!f->warning.empty(), weak);
    QCOMPARE(report.warnings().find(f->warning) != std::string::npos || !weak, true);
    QVERIFY(!f->limits.empty());
}

void TestProtocol::failedCompute() {
    // Circles that do not meet.
    exercise::Exercise e;
    e.task = 4;
    e.texts = {{"Edit01", "0"},   {"Edit02", "0"},  {"Edit11", "0"},
               {"Edit12", "100"}, {"Edit31", "30"}, {"Edit41", "40"}};
    const protocol::Document d = protocol::build(recordOf(e));
    QVERIFY(section(d, "Výpočet sa nepodaril"));
    QVERIFY(!section(d, "Výsledok"));
    QVERIFY(!section(d, "Kontrola výpočtom späť"));
    const std::string text = protocol::toText(d);
    QVERIFY(text.find("! acos: DOMAIN error\n! acos: DOMAIN error\n! Invalid floating point "
                      "operation.") != std::string::npos);
    // The intermediate values before the fault are there; the result is not.
    QVERIFY(text.find("s12") != std::string::npos);
    QVERIFY(text.find("Nové body") == std::string::npos);
}

void TestProtocol::textIsStable() {
    const exercise::Exercise e = exerciseOf(reference::examples().back());
    const std::string a = protocol::toText(protocol::build(recordOf(e)));
    const std::string b = protocol::toText(protocol::build(recordOf(e)));
    QCOMPARE(a, b);
    QVERIFY(a.rfind("Protokol výpočtu – ", 0) == 0);
    const std::string html = protocol::toHtml(protocol::build(recordOf(e)));
    QVERIFY(html.rfind("<!DOCTYPE html>", 0) == 0);
    QVERIFY(html.find("<td class=\"n\"") != std::string::npos);
}

void TestProtocol::exponentFormKnowsNoLocale_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text"); // with the separator '.'
    QTest::newRow("small") << 6.667085e-4 << "6.667085E-04";
    QTest::newRow("negative") << -3.805172e-6 << "-3.805172E-06";
    QTest::newRow("large") << 1.2345678e12 << "1.234568E+12";
    QTest::newRow("three exponent digits") << 2.5e-100 << "2.500000E-100";
}

void TestProtocol::exponentFormKnowsNoLocale() {
    // The batch tool runs with the C library's locale set to the user's, a comma under a
    // Slovak one, and its own separator '.': the protocol's matrices take the latter.
    QFETCH(double, value);
    QFETCH(QString, text);
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const bool slovak = std::setlocale(LC_ALL, "sk_SK.UTF-8") != nullptr;
    numtext::setDecimalSeparator('.');
    const std::string point = protocol::exponentText(value);
    numtext::setDecimalSeparator(',');
    const std::string comma = protocol::exponentText(value);
    numtext::setDecimalSeparator('.');
    std::setlocale(LC_ALL, saved.c_str());
    if (!slovak)
        QSKIP("locale sk_SK.UTF-8 is not generated here (localedef -i sk_SK -f UTF-8 sk_SK.UTF-8)");
    QCOMPARE(QString::fromStdString(point), text);
    QCOMPARE(QString::fromStdString(comma), QString(text).replace('.', ','));
}

void TestProtocol::diagnosticLimitsKnowNoLocale() {
    // The limits beside a diagnostic quantity are written with the program's separator
    // too, whatever the C library's locale.
    TaskState s;
    s.task = 5;
    s.Y2 = 100;
    s.X2 = 100;
    s.Y3 = 100;
    s.X4 = -50;
    s.obs3 = 50;
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    const bool slovak = std::setlocale(LC_ALL, "sk_SK.UTF-8") != nullptr;
    QStringList point, comma;
    for (const char separator : {'.', ','}) {
        numtext::setDecimalSeparator(separator);
        for (const diagnostics::Finding& f : diagnostics::assess(s).findings)
            (separator == '.' ? point : comma) << QString::fromStdString(f.limits);
    }
    numtext::setDecimalSeparator('.');
    std::setlocale(LC_ALL, saved.c_str());
    if (!slovak)
        QSKIP("locale sk_SK.UTF-8 is not generated here (localedef -i sk_SK -f UTF-8 sk_SK.UTF-8)");
    const QString limitsPoint = point.join('\n'), limitsComma = comma.join('\n');
    QVERIFY2(limitsPoint.contains("0.10 polomeru") && limitsPoint.contains("0.001 gon"),
             qPrintable(limitsPoint));
    QVERIFY2(limitsComma.contains("0,10 polomeru") && limitsComma.contains("0,001 gon"),
             qPrintable(limitsComma));
}

QTEST_APPLESS_MAIN(TestProtocol)
#include "tst_protocol.moc"
