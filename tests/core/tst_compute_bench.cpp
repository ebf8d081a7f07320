// SPDX-License-Identifier: GPL-3.0-or-later
// The cost of one Compute command (reading the field texts, the solution, the accuracy
// estimation when on, the result texts) for each worked example of the reference table.
// Run with -median 9 (or similar) for a steady figure; scripts/bench.sh does.
#include <QtTest>

#include <cmath>
#include <map>
#include <string>

#include "reference_check.h"
#include "reference_figures.h"
#include "tasks/compute.h"
#include "tasks/exercise.h"

namespace {

struct Fields : computation::FieldReader, computation::Sink {
    std::map<std::string, std::string> texts;
    int shown = 0;
    int messages = 0;

    /// As typed, or the field's start text, as in the window.
    std::string text(const char* field) const override {
        const auto it = texts.find(field);
        if (it != texts.end())
            return it->second;
        const auto start = exercise::startTexts().find(field);
        return start == exercise::startTexts().end() ? std::string() : start->second;
    }
    void show(const char*, const std::string&) override { ++shown; }
    void message(const computation::Message&) override { ++messages; }
};

} // namespace

class TestComputeBench : public QObject {
    Q_OBJECT

private slots:
    void compute_data();
    void compute();
};

void TestComputeBench::compute_data() {
    QTest::addColumn<int>("index");
    const std::vector<reference::Example>& all = reference::examples();
    for (std::size_t i = 0; i < all.size(); ++i)
        QTest::newRow(all[i].name) << static_cast<int>(i);
}

void TestComputeBench::compute() {
    QFETCH(int, index);
    const reference::Example& example = reference::examples()[static_cast<std::size_t>(index)];
    Fields fields;
    for (const reference::Typed& t : example.typed)
        fields.texts[t.field] = t.text;
    TaskState state;
    computation::Outcome outcome;
    QBENCHMARK {
        state = TaskState();
        state.task = example.task;
        state.accuracyOn = example.accuracy ? 1 : 0;
        fields.shown = fields.messages = 0;
        outcome = computation::run(state, fields, fields);
    }
    // What was timed is a whole, successful Compute with the published results.
    QVERIFY(outcome.ok());
    QCOMPARE(fields.messages, 0);
    QVERIFY(fields.shown >= 2);
    for (const reference::Quantity& q : example.results) {
        double TaskState::*member = referencecheck::resultMember(q.id);
        QVERIFY2(member, q.id);
        QVERIFY2(std::fabs(state.*member - q.value) <= q.tolerance, q.id);
    }
}

QTEST_MAIN(TestComputeBench)
#include "tst_compute_bench.moc"
