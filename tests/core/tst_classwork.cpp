// SPDX-License-Identifier: GPL-3.0-or-later
// Exercises for a class and the check of a student's computation: every generated
// figure passes the diagnostics, its new points' mXY is within the limit, and its rounded
// measured values solve back to its true points within what the rounding can move them; the same
// seed draws the same exercises; a student's exact values are right, one wrong value is the fault
// and the values computed from it are consequences; the tolerances hold at their edges.
#include <QtTest>

#include <cmath>
#include <limits>
#include <map>
#include <string>

#include "accuracy/ellipse.h"
#include "core/numtext.h"
#include "core/random.h"
#include "geodesy/solutions.h"
#include "reference_figures.h"
#include "tasks/compute.h"
#include "tasks/diagnostics.h"
#include "tasks/tasks.h"
#include "teaching/check.h"
#include "teaching/classwork.h"

namespace {

using exercise::compute;
using exercise::Computed;

exercise::Exercise exerciseOf(const reference::Example& example) {
    exercise::Exercise e;
    e.task = example.task;
    e.accuracy = example.accuracy;
    for (const reference::Typed& t : example.typed)
        e.texts[t.field] = t.text;
    return e;
}

/// Every row's value as the check table shows it: what a student copying the program's
/// decimals would type.
std::map<std::string, std::string> programValues(const Computed& c, const exercise::Exercise& e) {
    std::map<std::string, std::string> values;
    for (const check::Row& r : check::rowsOf(c.state, c.outcome, e))
        values[r.id] = check::valueText(r, r.expected);
    return values;
}

const check::Row& row(const check::Result& r, const std::string& id) {
    for (const check::Row& x : r.rows)
        if (x.id == id)
            return x;
    qFatal("no row %s", id.c_str());
}

double traced(const trace::Record& record, const char* id) {
    const trace::Value* v = record.find(id);
    if (!v)
        qFatal("no trace value %s", id);
    return v->value;
}

std::string text(double v, int decimals) {
    return numtext::FormatFloat("0." + std::string(static_cast<std::size_t>(decimals), '0'), v);
}

int decimalsOf(const std::string& t) {
    const std::size_t dot = t.find(numtext::decimalSeparator());
    return dot == std::string::npos ? 0 : static_cast<int>(t.size() - dot - 1);
}

} // namespace

class TestClasswork : public QObject {
    Q_OBJECT

private slots:
    void generator() {
        // splitmix64's published first output from the state 0.
        std::uint64_t state = 0;
        QCOMPARE(rng::splitmix64(state), 0xE220A8397B1DCDAFull);
        // The normal deviates have mean 0 and deviation 1 (100 000 draws: the mean
        // within 4.5 of its standard errors, the variance within 2 %).
        rng::Generator g(7);
        double sum = 0, squares = 0;
        const int n = 100000;
        for (int i = 0; i < n; ++i) {
            const double z = g.normal();
            sum += z;
            squares += z * z;
        }
        QVERIFY(std::fabs(sum / n) < 4.5 / std::sqrt(double(n)));
        QVERIFY(std::fabs(squares / n - 1) < 0.02);
        for (int i = 0; i < 1000; ++i) {
            const double u = g.uniform();
            QVERIFY(u >= 0 && u < 1);
        }
    }

    void generatedFigures_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<bool>("national");
        QTest::addColumn<bool>("accuracy");
        QTest::addColumn<int>("angleDecimals");
        for (const tasks::Task& t : tasks::all()) {
            QTest::addRow("%s, local, 0.1 mgon", t.stateKey) << t.code << false << false << 4;
            QTest::addRow("%s, national grid, accuracy, 1 mgon", t.stateKey)
                << t.code << true << true << 3;
        }
    }
    void generatedFigures() {
        QFETCH(int, task);
        QFETCH(bool, national);
        QFETCH(bool, accuracy);
        QFETCH(int, angleDecimals);
        classwork::Settings s;
        s.counts = {{task, 12}};
        if (national) {
            s.Y = classwork::kNationalY;
            s.X = classwork::kNationalX;
        }
        s.accuracy = accuracy;
        s.angleDecimals = angleDecimals;
        s.seed = 2027;
        const std::vector<classwork::Generated> generated = classwork::generate(s);
        QCOMPARE(generated.size(), std::size_t(12));
        const tasks::Task& t = tasks::task(task);
        for (const classwork::Generated& g : generated) {
            const Computed c = compute(g.exercise);
            QVERIFY(c.outcome.ok());
            QVERIFY2(!diagnostics::assess(c.state).weak(),
                     diagnostics::assess(c.state).warnings().c_str());
            QVERIFY(g.exercise.results.empty());
            // The given points in the range, to the centimetre; the measured values to
            // the decimals asked for.
            for (int i = 0; i < t.givenPointCount; ++i) {
                const tasks::GivenPoint& p = tasks::givenPoints()[static_cast<std::size_t>(i)];
                const double y = numtext::StrToFloat(g.exercise.text(p.y.field));
                const double x = numtext::StrToFloat(g.exercise.text(p.x.field));
                QVERIFY(y >= s.Y.min && y <= s.Y.max && x >= s.X.min && x <= s.X.max);
                QCOMPARE(decimalsOf(g.exercise.text(p.y.field)), 2);
            }
            for (const tasks::Measured& m : t.measured) {
                const std::string v = g.exercise.text(m.value.field);
                QCOMPARE(decimalsOf(v), m.quantity == tasks::Quantity::Angle ? angleDecimals : 3);
                if (m.quantity == tasks::Quantity::Distance) {
                    const double d = numtext::StrToFloat(v);
                    QVERIFY(d >= s.distances.min - 0.001 && d <= s.distances.max + 0.001);
                }
            }
            // Solved back to the true points within what the rounding can move them: the
            // propagation of half a unit of the last decimal as each value's mean error
            // (given points exact) gives mXY, and a linear error of n values each within
            // its half unit lies within √(2n)·mXY of the point.
            exercise::Exercise rounding = g.exercise;
            rounding.accuracy = true;
            for (int i = 0; i < t.givenPointCount; ++i)
                rounding.texts[tasks::givenPoints()[static_cast<std::size_t>(i)].meanError.field] =
                    "0";
            for (const tasks::Measured& m : t.measured)
                rounding.texts[m.meanError.field] =
                    text(0.5 * std::pow(10.0,
                                        m.quantity == tasks::Quantity::Angle ? -angleDecimals : -3),
                         6);
            const Computed r = compute(rounding);
            QVERIFY(r.outcome.ok());
            const double n = static_cast<double>(t.measured.size());
            for (const tasks::NewPoint& p : t.newPoints) {
                const double off = std::hypot(c.state.*p.y.member - g.truth.*p.y.member,
                                              c.state.*p.x.member - g.truth.*p.x.member);
                const double bound = std::sqrt(2 * n) * (r.state.*p.meanError.member) * 1.01 + 1e-6;
                QVERIFY2(off <= bound, QByteArray::number(off) + " > " + QByteArray::number(bound));
            }
        }
    }

    void figuresWithinTheLimits_data() {
        QTest::addColumn<QString>("counts");
        QTest::addColumn<bool>("national");
        QTest::addColumn<bool>("accuracy");
        QTest::addColumn<bool>("perturb");
        QTest::addColumn<double>("limit");
        QTest::addColumn<int>("seed");
        // The class of a teacher's day, where Hansen's exercise 16 had been drawn with its
        // points on one line with a given point (α2 of 1 gon, mXY over a metre).
        QTest::addRow("a class on the national grid, random errors")
            << "1=5,3=5,5=5,6=5,4=3,2=2" << true << true << true << 0.0 << 2027;
        QTest::addRow("hansen without accuracy") << "6=25" << false << false << false << 0.0 << 7;
        QTest::addRow("the teacher's limit of 3 cm")
            << "1=8,5=8,6=8" << false << true << false << 0.03 << 11;
    }
    void figuresWithinTheLimits() {
        // Every intersection that fixes a new point is a good one, and every new point's
        // mXY, from the settings' mean errors, is within the limit.
        QFETCH(QString, counts);
        QFETCH(bool, national);
        QFETCH(bool, accuracy);
        QFETCH(bool, perturb);
        QFETCH(double, limit);
        QFETCH(int, seed);
        classwork::Settings s;
        for (const QString& item : counts.split(','))
            s.counts.emplace_back(item.section('=', 0, 0).toInt(), item.section('=', 1).toInt());
        if (national) {
            s.Y = classwork::kNationalY;
            s.X = classwork::kNationalX;
        }
        s.accuracy = accuracy;
        s.perturb = perturb;
        s.mxyLimit = limit;
        s.seed = static_cast<std::uint64_t>(seed);
        const double allowed = limit > 0 ? limit : classwork::defaultMxyLimit(s);
        QCOMPARE(classwork::mxyLimitOf(s), allowed);
        for (const classwork::Generated& g : classwork::generate(s)) {
            const tasks::Task& t = tasks::task(g.exercise.task);
            exercise::Exercise e = g.exercise;
            e.accuracy = true;
            for (int i = 0; i < t.givenPointCount; ++i)
                e.texts[tasks::givenPoints()[static_cast<std::size_t>(i)].meanError.field] =
                    text(s.pointError, 6);
            for (const tasks::Measured& m : t.measured)
                e.texts[m.meanError.field] =
                    text(m.quantity == tasks::Quantity::Angle ? s.angleError : s.distanceError, 6);
            const Computed c = compute(e);
            QVERIFY(c.outcome.ok());
            const QByteArray which = "exercise " + QByteArray::number(g.number) + ": ";
            const diagnostics::Report report = diagnostics::assess(c.state);
            QVERIFY2(!report.weak(), which + report.warnings().c_str());
            for (const tasks::NewPoint& p : t.newPoints)
                QVERIFY2(c.state.*p.meanError.member <= allowed,
                         which + QByteArray::number(c.state.*p.meanError.member));
        }
    }

    void defaultLimit() {
        // The documented default: 2000 m at 1 mgon is 31.42 mm across the sight, with
        // 20 mm of the given point and 10 mm along it 38.56 mm, three times 115.68 mm.
        QVERIFY(std::fabs(classwork::defaultMxyLimit(classwork::Settings{}) - 0.11568) < 1e-5);
    }

    void limitBelowTheGivenPoints() {
        // No figure fixes a point better than its given points are known: the settings
        // are said to give no figure, with the limit named.
        classwork::Settings s;
        s.counts = {{1, 1}};
        s.accuracy = true;
        s.mxyLimit = 0.005;
        QVERIFY(classwork::problem(s).empty());
        try {
            classwork::generate(s);
            QFAIL("a figure was drawn");
        } catch (const classwork::SettingsError& e) {
            QVERIFY2(std::string(e.what()).find("0.0050 m") != std::string::npos, e.what());
        }
    }

    void perturbedFiguresStayNearTheTruth() {
        // Random errors of the mean errors move the points by a few of those errors.
        classwork::Settings s;
        s.counts = {{3, 10}, {5, 10}};
        s.perturb = true;
        s.accuracy = true;
        s.seed = 5;
        classwork::Settings exact = s;
        exact.perturb = false;
        const auto noisy = classwork::generate(s);
        const auto clean = classwork::generate(exact);
        int differentTexts = 0;
        for (std::size_t i = 0; i < noisy.size(); ++i) {
            differentTexts += noisy[i].exercise.texts != clean[i].exercise.texts ? 1 : 0;
            const Computed c = compute(noisy[i].exercise);
            QVERIFY(c.outcome.ok());
            const double off =
                std::hypot(c.state.Y4 - noisy[i].truth.Y4, c.state.X4 - noisy[i].truth.X4);
            QVERIFY2(off < 6 * c.state.mXY4 + 0.005, QByteArray::number(off));
        }
        QCOMPARE(differentTexts, int(noisy.size()));
    }

    void meanErrorsInTheExercise_data() {
        // The exercise states the mean errors whenever its values were given by them:
        // with the accuracy, or with random errors of those sizes.
        QTest::addColumn<bool>("accuracy");
        QTest::addColumn<bool>("perturb");
        QTest::addRow("exact values, no accuracy") << false << false;
        QTest::addRow("exact values, accuracy") << true << false;
        QTest::addRow("random errors, no accuracy") << false << true;
        QTest::addRow("random errors, accuracy") << true << true;
    }
    void meanErrorsInTheExercise() {
        QFETCH(bool, accuracy);
        QFETCH(bool, perturb);
        classwork::Settings s;
        s.counts = {{1, 2}, {6, 2}};
        s.accuracy = accuracy;
        s.perturb = perturb;
        s.pointError = 0.03;
        s.angleError = 0.0025;
        s.distanceError = 0.015;
        s.seed = 12;
        const bool stated = accuracy || perturb;
        for (const classwork::Generated& g : classwork::generate(s)) {
            QCOMPARE(g.exercise.accuracy, accuracy);
            const tasks::Task& t = tasks::task(g.exercise.task);
            std::vector<std::pair<std::string, double>> fields;
            for (int i = 0; i < t.givenPointCount; ++i)
                fields.emplace_back(
                    tasks::givenPoints()[static_cast<std::size_t>(i)].meanError.field,
                    s.pointError);
            for (const tasks::Measured& m : t.measured)
                fields.emplace_back(m.meanError.field, m.quantity == tasks::Quantity::Angle
                                                           ? s.angleError
                                                           : s.distanceError);
            for (const auto& [field, error] : fields) {
                const std::string written = g.exercise.text(field);
                if (stated)
                    QCOMPARE(numtext::StrToFloat(written), error);
                else
                    QCOMPARE(written, exercise::startTexts().at(field));
            }
        }
    }

    void sameSeedSameExercises() {
        classwork::Settings s;
        s.counts = {{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}};
        s.perturb = true;
        s.accuracy = true;
        s.seed = 99;
        const auto a = classwork::generate(s);
        const auto b = classwork::generate(s);
        QCOMPARE(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            QCOMPARE(a[i].number, int(i + 1));
            QVERIFY(exercise::sameInputs(a[i].exercise, b[i].exercise));
        }
        s.seed = 100;
        const auto c = classwork::generate(s);
        for (std::size_t i = 0; i < a.size(); ++i)
            QVERIFY(!exercise::sameInputs(a[i].exercise, c[i].exercise));
        // An exercise is drawn from its own number: more exercises before it change it
        // not, only its number moves it.
        QVERIFY(exercise::sameInputs(classwork::generateOne(s, 4, 7).exercise, c[6].exercise));
    }

    void impossibleSettings_data() {
        QTest::addColumn<int>("what");
        QTest::addRow("no exercises") << 0;
        QTest::addRow("distances longer than the range") << 1;
        QTest::addRow("accuracy without mean errors") << 2;
        QTest::addRow("angles to 10 mgon") << 3;
        QTest::addRow("counts whose sum overflows") << 4;
        QTest::addRow("one count past the limit") << 5;
        QTest::addRow("coordinates of 1e300 m") << 6;
        QTest::addRow("distances of a millimetre") << 7;
        QTest::addRow("a mean error of 1e300 m") << 8;
        QTest::addRow("negative mXY limit") << 9;
    }
    void impossibleSettings() {
        QFETCH(int, what);
        classwork::Settings s;
        s.counts = {{1, 1}};
        switch (what) {
        case 0:
            s.counts = {{1, 0}};
            break;
        case 1:
            s.Y = {0, 50};
            s.X = {0, 50};
            break;
        case 2:
            s.accuracy = true;
            s.angleError = 0;
            break;
        case 3:
            s.angleDecimals = 2;
            break;
        case 4:
            s.counts = {{1, 1}, {2, std::numeric_limits<int>::max()}};
            break;
        case 5:
            s.counts = {{1, classwork::kMaxExercises + 1}};
            break;
        case 6:
            s.Y = {-1e300, 1e300};
            break;
        case 7:
            s.distances = {0.001, 0.002};
            s.Y = s.X = {0, 1};
            break;
        case 8:
            s.perturb = true;
            s.pointError = 1e300;
            break;
        default:
            s.mxyLimit = -0.01;
        }
        QVERIFY(!classwork::problem(s).empty());
        QVERIFY_THROWS_EXCEPTION(classwork::SettingsError, classwork::generate(s));
    }

    void rangeWithoutGoodFigure() {
        // A strip half a metre wide holds only figures whose sights cross at a small
        // angle: every draw is weak, and the settings are said to give no figure.
        classwork::Settings s;
        s.counts = {{3, 1}};
        s.Y = {0, 1000};
        s.X = {0, 0.5};
        s.distances = {100, 900};
        QVERIFY(classwork::problem(s).empty());
        QVERIFY_THROWS_EXCEPTION(classwork::SettingsError, classwork::generate(s));
    }

    // ---- Checking ---------------------------------------------------------------------

    void publishedValuesAreRight_data() {
        QTest::addColumn<int>("example");
        const std::vector<reference::Example>& examples = reference::examples();
        for (std::size_t i = 0; i < examples.size(); ++i)
            if (!examples[i].intermediate.empty())
                QTest::addRow("%s", examples[i].name) << int(i);
    }
    void publishedValuesAreRight() {
        // A student who computes as the worked example was published (each value to its
        // published decimals) is right in every row they fill.
        QFETCH(int, example);
        const reference::Example& ex = reference::examples()[static_cast<std::size_t>(example)];
        const exercise::Exercise e = exerciseOf(ex);
        const Computed c = compute(e);
        QVERIFY(c.outcome.ok());
        std::map<std::string, std::string> student;
        const std::vector<check::Row> rows = check::rowsOf(c.state, c.outcome, e);
        for (const auto* list : {&ex.intermediate, &ex.results})
            for (const reference::Quantity& q : *list)
                for (const check::Row& r : rows)
                    if (r.id == q.id)
                        student[q.id] = text(q.value * (r.unit == "mm²" ? 1e6 : 1), 8);
        QVERIFY(!student.empty());
        const check::Result result = check::evaluate(c.state, c.outcome, e, student);
        QCOMPARE(result.firstFault, -1);
        QCOMPARE(result.count(check::Status::Right), int(student.size()));
    }

    void exactValuesAreRight_data() {
        QTest::addColumn<int>("task");
        for (const tasks::Task& t : tasks::all())
            QTest::addRow("%s with accuracy", t.stateKey) << t.code;
    }
    void exactValuesAreRight() {
        // Every row of the protocol, accuracy included, typed as the table shows it.
        QFETCH(int, task);
        classwork::Settings s;
        s.counts = {{task, 3}};
        s.accuracy = true;
        s.seed = 11;
        for (const classwork::Generated& g : classwork::generate(s)) {
            const Computed c = compute(g.exercise);
            const std::map<std::string, std::string> student = programValues(c, g.exercise);
            const check::Result r = check::evaluate(c.state, c.outcome, g.exercise, student);
            QCOMPARE(r.firstFault, -1);
            QCOMPARE(r.count(check::Status::Right), int(r.rows.size()));
            // The rows are the protocol's: its trace in order, the points, the propagation.
            QCOMPARE(r.rows.front().id, c.outcome.solution.values().front().id);
            QCOMPARE(r.rows.back().id, c.outcome.propagation.values().back().id);
        }
    }

    void wrongValueAndItsConsequences_data() {
        QTest::addColumn<int>("task");
        QTest::addColumn<QString>("wrong");
        QTest::addColumn<QStringList>("consequences");
        QTest::addColumn<QStringList>("right");
        QTest::addRow("polar: σ12")
            << 1 << "sigma12" << QStringList{"sigma14", "Y4", "X4"} << QStringList{};
        QTest::addRow("angles: σ12")
            << 3 << "sigma12" << QStringList{"sigma14", "t1", "k", "Y4", "X4"}
            << QStringList{"sigma21", "sigma24", "t2"};
        QTest::addRow("hansen: cotg α1")
            << 6 << "cotA1" << QStringList{"S1", "u", "v", "n", "p", "q", "X4", "Y4", "X5", "Y5"}
            << QStringList{"cotA2", "cotB1", "cotB2", "S", "dY", "dX", "c"};
    }
    void wrongValueAndItsConsequences() {
        // The student's slip: a wrong value, and every later value computed correctly from
        // it. Their values are those of the program's own solution of the figure with the
        // measured value that has the same effect as the slip.
        QFETCH(int, task);
        QFETCH(QString, wrong);
        QFETCH(QStringList, consequences);
        QFETCH(QStringList, right);
        classwork::Settings s;
        s.counts = {{task, 1}};
        s.seed = 3;
        const classwork::Generated g = classwork::generate(s).front();
        const Computed c = compute(g.exercise);
        std::map<std::string, std::string> student = programValues(c, g.exercise);

        exercise::Exercise slipped = g.exercise;
        std::string wrongText;
        if (task == 1 || task == 3) {
            // σ12 0.0200 gon too large: as if the angle at point 1 were.
            const double e = 0.02;
            const std::string field = "Edit31"; // the angle at point 1 of both tasks
            const std::string angleField = task == 1 ? "Edit41" : field;
            slipped.texts[angleField] =
                text(numtext::StrToFloat(g.exercise.text(angleField)) + e, 6);
            wrongText = text(traced(c.outcome.solution, "sigma12") + e, 6);
        } else {
            // cotg α1 larger by 0.01: as if α1 were the angle of that cotangent.
            const double cot = traced(c.outcome.solution, "cotA1") + 0.01;
            double a1 = std::atan(1 / cot) * 200 / M_PI;
            if (a1 < 0)
                a1 += 200;
            slipped.texts["Edit31"] = text(a1, 10);
            wrongText = text(cot, 8);
        }
        const Computed d = compute(slipped);
        QVERIFY(d.outcome.ok());
        const std::map<std::string, std::string> slippedValues = programValues(d, slipped);
        for (const QString& id : consequences)
            student[id.toStdString()] = slippedValues.at(id.toStdString());
        student[wrong.toStdString()] = wrongText;

        const check::Result r = check::evaluate(c.state, c.outcome, g.exercise, student);
        const check::Row& fault = row(r, wrong.toStdString());
        QCOMPARE(fault.status, check::Status::Wrong);
        QVERIFY(fault.firstFault);
        QCOMPARE(r.rows[static_cast<std::size_t>(r.firstFault)].id, wrong.toStdString());
        QCOMPARE(r.count(check::Status::Wrong), 1);
        for (const QString& id : consequences) {
            QCOMPARE(row(r, id.toStdString()).status, check::Status::Consequence);
            QVERIFY(!row(r, id.toStdString()).causes.empty());
        }
        for (const QString& id : right)
            QCOMPARE(row(r, id.toStdString()).status, check::Status::Right);

        // A later value that does not follow from the student's own values is a second
        // fault, not a consequence; the first fault stays where it was.
        const std::string last = consequences.last().toStdString();
        student[last] = text(numtext::StrToFloat(student[last]) + 0.5, 4);
        const check::Result twice = check::evaluate(c.state, c.outcome, g.exercise, student);
        QCOMPARE(row(twice, last).status, check::Status::Wrong);
        QVERIFY(!row(twice, last).firstFault);
        QCOMPARE(twice.rows[static_cast<std::size_t>(twice.firstFault)].id, wrong.toStdString());
    }

    void accuracyConsequences() {
        // A wrong qXX makes mXY, w, A, B, 2θ and ROT of the student's qXX consequences.
        classwork::Settings s;
        s.counts = {{2, 1}};
        s.accuracy = true;
        s.seed = 8;
        const classwork::Generated g = classwork::generate(s).front();
        const Computed c = compute(g.exercise);
        std::map<std::string, std::string> student = programValues(c, g.exercise);
        const double qXX = traced(c.outcome.propagation, "qXX") * 1.2;
        const double qYY = traced(c.outcome.propagation, "qYY");
        const double qXY = traced(c.outcome.propagation, "qXY");
        double a = 0, b = 0, rot = 0;
        trace::Record own;
        errorEllipse(qXX, qYY, qXY, a, b, rot, &own, "");
        student["qXX"] = text(qXX * 1e6, 6);
        student["mXY4"] = text(std::sqrt((qXX + qYY) / 2), 8);
        for (const char* id : {"w", "a", "b", "t", "rot"})
            if (const trace::Value* v = own.find(id))
                student[id] = text(v->value * (v->kind == trace::Kind::Variance ? 1e6 : 1), 8);
        const check::Result r = check::evaluate(c.state, c.outcome, g.exercise, student);
        QCOMPARE(row(r, "qXX").status, check::Status::Wrong);
        QCOMPARE(r.rows[static_cast<std::size_t>(r.firstFault)].id, std::string("qXX"));
        for (const char* id : {"mXY4", "w", "a", "b", "rot"})
            QCOMPARE(row(r, id).status, check::Status::Consequence);
        QCOMPARE(row(r, "qYY").status, check::Status::Right);
    }

    void unreadableAndEmpty() {
        classwork::Settings s;
        s.counts = {{1, 1}};
        const classwork::Generated g = classwork::generate(s).front();
        const Computed c = compute(g.exercise);
        std::map<std::string, std::string> student = programValues(c, g.exercise);
        student["sigma12"] = "89,48x";
        student["sigma14"] = "  ";
        // The other separator is read too.
        std::string y = student["Y4"];
        for (char& ch : y)
            if (ch == numtext::decimalSeparator())
                ch = ',';
        student["Y4"] = y;
        const check::Result r = check::evaluate(c.state, c.outcome, g.exercise, student);
        QCOMPARE(row(r, "sigma12").status, check::Status::Unreadable);
        QVERIFY(row(r, "sigma12").firstFault);
        QCOMPARE(row(r, "sigma14").status, check::Status::Empty);
        QCOMPARE(row(r, "Y4").status, check::Status::Right);
        QCOMPARE(row(r, "X4").status, check::Status::Right);
    }

    void anglesOfAnySize_data() {
        // Whole turns off an angle are no fault; a number too large to hold an angle to
        // its tolerance is a wrong value, judged at once.
        QTest::addColumn<QString>("typed"); // %1: the program's σ12
        QTest::addColumn<double>("turns");  // added to it, ×400 gon
        QTest::addColumn<int>("status");
        QTest::addRow("the value") << "%1" << 0.0 << int(check::Status::Right);
        QTest::addRow("a turn above") << "%1" << 1.0 << int(check::Status::Right);
        QTest::addRow("ten thousand turns below") << "%1" << -1e4 << int(check::Status::Right);
        QTest::addRow("1e12 gon") << "1e12" << 0.0 << int(check::Status::Wrong);
        QTest::addRow("1e300 gon") << "1e300" << 0.0 << int(check::Status::Wrong);
        QTest::addRow("-1e300 gon") << "-1e300" << 0.0 << int(check::Status::Wrong);
    }
    void anglesOfAnySize() {
        QFETCH(QString, typed);
        QFETCH(double, turns);
        QFETCH(int, status);
        classwork::Settings s;
        s.counts = {{1, 1}};
        const classwork::Generated g = classwork::generate(s).front();
        const Computed c = compute(g.exercise);
        std::map<std::string, std::string> student = programValues(c, g.exercise);
        const double sigma12 =
            row(check::evaluate(c.state, c.outcome, g.exercise, {}), "sigma12").expected;
        student["sigma12"] = QString(typed)
                                 .replace(QStringLiteral("%1"),
                                          QString::fromStdString(text(sigma12 + 400 * turns, 6)))
                                 .toStdString();
        const check::Result r = check::evaluate(c.state, c.outcome, g.exercise, student);
        QCOMPARE(int(row(r, "sigma12").status), status);
        QCOMPARE(row(r, "sigma12").firstFault, status == int(check::Status::Wrong));
    }

    void failedComputeHasNoRows() {
        exercise::Exercise e;
        e.task = 2; // bearings 0 and 0: parallel rays
        const Computed c = compute(e);
        QVERIFY(!c.outcome.ok());
        QVERIFY(check::rowsOf(c.state, c.outcome, e).empty());
    }

    void toleranceEdges_data() {
        QTest::addColumn<int>("category");
        QTest::addColumn<double>("expected");
        QTest::addColumn<double>("allowed");
        QTest::addRow("angle") << int(check::Category::Angle) << 123.456789 << 0.0005;
        QTest::addRow("angle across 0 gon") << int(check::Category::Angle) << 399.99985 << 0.0005;
        QTest::addRow("length") << int(check::Category::Length) << 1234.5678 << 0.005;
        QTest::addRow("coordinate, national grid")
            << int(check::Category::Coordinate) << 1234567.891 << 0.01;
        QTest::addRow("dimensionless, relative") << int(check::Category::Number) << -25.0 << 0.0025;
        QTest::addRow("dimensionless near 0") << int(check::Category::Number) << 0.001 << 0.000001;
        QTest::addRow("variance, relative") << int(check::Category::Accuracy) << 143.25 << 1.4325;
        QTest::addRow("ellipse angle") << int(check::Category::AccuracyAngle) << 37.5 << 0.1;
    }
    void toleranceEdges() {
        QFETCH(int, category);
        QFETCH(double, expected);
        QFETCH(double, allowed);
        check::Row r;
        r.category = static_cast<check::Category>(category);
        for (const double sign : {1.0, -1.0}) {
            QVERIFY(check::within(r, expected, expected + sign * allowed * (1 - 1e-6)));
            QVERIFY(check::within(r, expected, expected + sign * allowed));
            QVERIFY(!check::within(r, expected, expected + sign * allowed * (1 + 1e-5)));
        }
        // Typed as decimals: exactly at the edge is right.
        const check::Tolerance t = check::toleranceOf(r.category);
        QCOMPARE(std::fmax(t.absolute, t.relative * std::fabs(expected)), allowed);
    }

    void angleAcrossZeroAndEllipseAxis() {
        check::Row r;
        r.category = check::Category::Angle;
        QVERIFY(check::within(r, 399.9998, 0.0001));
        QVERIFY(!check::within(r, 399.9998, 200.0001));
        // The ellipse's major axis points both ways: ROT and ROT ± 200 are one axis.
        r.id = "rot";
        r.category = check::Category::AccuracyAngle;
        QVERIFY(check::within(r, 12.5, 212.55));
        r.id = "t";
        QVERIFY(!check::within(r, 12.5, 212.55));
    }
};

QTEST_GUILESS_MAIN(TestClasswork)
#include "tst_classwork.moc"
