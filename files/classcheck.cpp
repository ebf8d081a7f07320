// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/classcheck.h"

#include <QCoreApplication>
#include <QFile>
#include <cmath>

#include "core/numtext.h"
#include "files/csvtext.h"
#include "files/exercisefile.h"
#include "files/exercisestream.h"
#include "tasks/compute.h"
#include "tasks/tasks.h"
#include "teaching/roster.h"

namespace classcheck {

namespace {

/// The same exercise as handed out: task and field texts, whatever the view.
bool sameTask(const exercise::Exercise& a, const exercise::Exercise& b) {
    // The task is compared first because the field names below are taken from a alone; they hold
    // for b as well only when both are of one task.
    if (a.task != b.task)
        return false;
    for (const std::string& field : exercise::taskFields(a.task))
        if (a.text(field) != b.text(field))
            return false;
    // A table's rows, whose count was compared above.
    for (const std::string& field : exercise::cellFields(a))
        if (a.text(field) != b.text(field))
            return false;
    return true;
}

// Quoting comes before joining, so a separator inside a field cannot split it into two. AsText
// applies to whatever is written here: a student's "=1+1" becomes "'=1+1", while "-12.5" stays a
// plain number.
void line(QTextStream& out, const QStringList& fields, QChar separator) {
    QStringList quoted;
    for (const QString& f : fields)
        quoted << csvtext::cell(f, separator, csvtext::Formulas::AsText);
    out << quoted.join(separator) << '\n';
}

// A code outside 1 to kTaskCount, such as the 0 of a file that could not be read, gives an empty
// cell instead of reaching the task table.
QString taskKey(int task) {
    return task >= 1 && task <= tasks::kTaskCount ? QString::fromUtf8(tasks::task(task).stateKey)
                                                  : QString();
}

QString handInKey() {
    return QCoreApplication::translate(
        "classcheck", "Súbor je cvičenie študenta na odovzdanie, nie kľúč; kľúč triedy je "
                      "kluc.sur.");
}

// A negative index means there is no fault. The index counts from 0 and the text from 1: index 2
// is shown as "krok 3", the number writeRows gives the same row.
QString firstFault(const check::Result& r) {
    if (r.firstFault < 0)
        return QString();
    const check::Row& row = r.rows[static_cast<std::size_t>(r.firstFault)];
    return QStringLiteral("%1 (krok %2)")
        .arg(QString::fromStdString(row.symbol))
        .arg(r.firstFault + 1);
}

/// The student's text; a number's decimal separator, either of the two, as the output's.
QString studentText(const check::Row& row) {
    QString text = QString::fromStdString(row.typed);
    // An unreadable entry is not a number, so its dots and commas stay exactly as typed; in a
    // number both become the one separator, "12.5" turning into "12,5" where that is a comma.
    if (row.status != check::Status::Empty && row.status != check::Status::Unreadable) {
        const QChar separator = QLatin1Char(numtext::decimalSeparator());
        text.replace(QLatin1Char('.'), separator).replace(QLatin1Char(','), separator);
    }
    return text;
}

} // namespace

// Finds the key's exercise, computes it and judges the student's values against it. Each failure
// on the way leaves a problem and no judged rows, and a non-empty problem is what makes the
// writers below leave the counts blank.
StudentReport checkExercise(const std::vector<exercise::Exercise>& key,
                            const exercise::Exercise& e) {
    StudentReport r;
    r.task = e.task;
    // The loop ends as soon as keyNumber leaves 0, so of two equal exercises in the key the
    // earlier one counts. Index 0 is stored as 1, which keeps 0 free for "not found".
    for (std::size_t i = 0; i < key.size() && r.keyNumber == 0; ++i)
        if (sameTask(key[i], e))
            r.keyNumber = static_cast<int>(i + 1);
    if (r.keyNumber == 0) {
        r.problem = QCoreApplication::translate(
            "classcheck", "Cvičenie súboru nie je v kľúči (zmenené zadanie?).");
        return r;
    }
    const exercise::Exercise& k = key[static_cast<std::size_t>(r.keyNumber - 1)];
    // A student's own file as the key would hand out the program's values.
    if (k.assignment.handIn) {
        r.problem = handInKey();
        return r;
    }
    // Set before the computation, so a report whose key exercise cannot be computed still carries
    // the student's name.
    r.assignment = k.assignment;
    // The key's exercise k is computed, not e: beyond the matching, the student's file contributes
    // nothing but studentValues.
    const exercise::Computed c = exercise::compute(k);
    if (!c.outcome.ok())
        r.problem = QCoreApplication::translate("classcheck", "Cvičenie kľúča sa nedá vypočítať.");
    else
        r.result = check::evaluate(c.state, c.outcome, k, e.studentValues);
    // What the student typed under an id that no row of the task has.
    for (const auto& [id, text] : e.studentValues) {
        bool known = false;
        for (const check::Row& row : r.result.rows)
            known = known || row.id == id;
        // With a problem set there are no rows to compare with, and every id the student used
        // would look unknown; the ids are therefore collected only after a judgement.
        if (!known && r.problem.isEmpty())
            r.unknownIds << QString::fromStdString(id);
    }
    return r;
}

std::vector<StudentReport> checkFiles(const QString& keyPath, const QStringList& files,
                                      const progress::Callback& progress) {
    // Outside any try block, so an error in the key reaches the caller, whereas errors in the
    // students' files are caught below and become reports.
    const std::vector<exercise::Exercise> key = exercisefile::load(keyPath);
    // One hand-in exercise is enough to refuse the whole key, and this happens before the first
    // student's file is opened.
    for (const exercise::Exercise& k : key)
        if (k.assignment.handIn)
            throw files::FileError(handInKey());
    std::vector<StudentReport> reports;
    int done = 0;
    // Each file leaves at least one report, whichever way its turn ends: an exercise checked or
    // broken, the file unreadable, or no student's values in it.
    for (const QString& file : files) {
        // Passes the number of files finished so far, then counts this one. With three files the
        // calls here give 0, 1 and 2, and the call after the loop gives 3.
        progress::report(progress, done++, static_cast<int>(files.size()));
        // For a failure of the file as a whole: number stays 0, and unreadable tells it from a
        // file that was read but had nothing to check.
        const auto fileProblem = [&](const QString& problem) {
            StudentReport r;
            r.file = file;
            r.problem = problem;
            r.unreadable = true;
            reports.push_back(r);
        };
        QFile device;
        try {
            files::openForReading(device, file);
        } catch (const files::FileError& e) {
            fileProblem(e.problem());
            continue;
        }
        // The exercises one by one: a broken one is a problem of its own, numbered.
        bool any = false;
        // Taken from the first exercise that could be read, even one without student's values, so
        // that the report of a file with none can still name its task.
        int firstTask = 0;
        try {
            exercisefile::ExerciseStream stream(device);
            exercisefile::ExerciseStream::Item item;
            while (stream.next(item)) {
                StudentReport r;
                r.file = file;
                r.number = item.index + 1;
                if (!item.exercise) {
                    r.problem = item.problem;
                    reports.push_back(r);
                    // A broken exercise counts as something reported; otherwise the file would
                    // also be said to contain no student's values.
                    any = true;
                    continue;
                }
                const exercise::Exercise& e = *item.exercise;
                if (firstTask == 0)
                    firstTask = e.task;
                // Left out without a report of its own. If this happens to all exercises of the
                // file, any stays false and one line after the loop speaks for them.
                if (e.studentValues.empty())
                    continue;
                any = true;
                StudentReport checked = checkExercise(key, e);
                // checkExercise knows neither the file nor the place in it, so both are filled in
                // here.
                checked.file = file;
                checked.number = r.number;
                reports.push_back(checked);
                continue;
            }
        } catch (const files::FileError& e) {
            // Reports already made for the earlier exercises of this file stay; the one added here
            // tells that the reading broke off. The continue then passes over the test for missing
            // values.
            fileProblem(e.problem());
            continue;
        }
        if (!any) {
            StudentReport r;
            r.file = file;
            r.task = firstTask;
            r.problem =
                QCoreApplication::translate("classcheck", "Súbor neobsahuje hodnoty študenta.");
            reports.push_back(r);
        }
    }
    // The count was raised at the head of each turn, before any continue, so here it equals the
    // number of files and the progress ends complete; an empty list gives 0 of 0.
    progress::report(progress, done, static_cast<int>(files.size()));
    return reports;
}

// A report without judged rows writes nothing here; its problem appears in writeSummary and
// writeStudentMarks. The thirteen fields of a row must keep the order of the header.
void writeRows(const std::vector<StudentReport>& reports, QTextStream& out, QChar separator) {
    line(out,
         {QStringLiteral("subor"), QStringLiteral("cvicenie"), QStringLiteral("uloha"),
          QStringLiteral("krok"), QStringLiteral("id"), QStringLiteral("velicina"),
          QStringLiteral("student"), QStringLiteral("program"), QStringLiteral("rozdiel"),
          QStringLiteral("jednotka"), QStringLiteral("tolerancia"), QStringLiteral("posudenie"),
          QStringLiteral("prva_chyba")},
         separator);
    for (const StudentReport& r : reports)
        for (std::size_t i = 0; i < r.result.rows.size(); ++i) {
            const check::Row& row = r.result.rows[i];
            // An entry that is empty or unreadable has no difference to show. One that is not
            // finite is left blank too, so the column holds numbers or nothing.
            const bool judged =
                row.status != check::Status::Empty && row.status != check::Status::Unreadable;
            line(out,
                 {r.file, QString::number(r.keyNumber), taskKey(r.task), QString::number(i + 1),
                  QString::fromStdString(row.id), QString::fromStdString(row.symbol),
                  studentText(row), QString::fromStdString(check::valueText(row, row.expected)),
                  judged && std::isfinite(row.difference)
                      ? QString::fromStdString(check::valueText(row, row.difference))
                      : QString(),
                  QString::fromStdString(row.unit),
                  QString::fromStdString(check::toleranceBrief(row.category)),
                  QString::fromStdString(check::statusText(row.status)),
                  row.firstFault ? QCoreApplication::translate("classcheck", "áno") : QString()},
                 separator);
        }
}

void writeSummary(const std::vector<StudentReport>& reports, QTextStream& out, QChar separator) {
    line(out,
         {QStringLiteral("subor"), QStringLiteral("cvicenie"), QStringLiteral("uloha"),
          QStringLiteral("spravne"), QStringLiteral("chybne"), QStringLiteral("nasledky"),
          QStringLiteral("nevyplnene"), QStringLiteral("prva_chyba"), QStringLiteral("problem"),
          QStringLiteral("nezname_id")},
         separator);
    for (const StudentReport& r : reports) {
        const check::Result& c = r.result;
        // Six statuses are folded into four columns: three wrong rows and one unreadable give 4 in
        // "chybne", and rows that follow from an earlier fault are counted with the consequences.
        const int wrong = c.count(check::Status::Wrong) + c.count(check::Status::Unreadable);
        const int consequences =
            c.count(check::Status::Consequence) + c.count(check::Status::Follows);
        // The counts stay blank for a report with a problem, since a 0 would look like a judged
        // result.
        const bool checked = r.problem.isEmpty();
        line(out,
             {r.file, r.keyNumber ? QString::number(r.keyNumber) : QString(), taskKey(r.task),
              checked ? QString::number(c.count(check::Status::Right)) : QString(),
              checked ? QString::number(wrong) : QString(),
              checked ? QString::number(consequences) : QString(),
              checked ? QString::number(c.count(check::Status::Empty)) : QString(), firstFault(c),
              r.problem, r.unknownIds.join(QLatin1Char(' '))},
             separator);
    }
}

namespace {

// The pattern is "0." and one zero for each decimal, so 2 decimals give "0.00".
QString number(double v, int decimals) {
    return QString::fromStdString(
        numtext::FormatFloat("0." + std::string(static_cast<std::size_t>(decimals), '0'), v));
}

/// Points without needless decimals: "12", "12,5".
QString points(double v) {
    QString t = number(v, 2);
    const QChar separator = QLatin1Char(numtext::decimalSeparator());
    // Stops at the separator at the latest, because two decimals are always written: "10,00"
    // becomes "10," and then "10", keeping the zero of the ten.
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(separator))
        t.chop(1);
    return t;
}

} // namespace

// The assignment is empty when no exercise of the key matched, so such a report is also named by
// its file.
QString studentLabel(const StudentReport& r) {
    if (r.assignment.student.empty())
        return r.file;
    return QString::fromStdString(
        roster::displayName({r.assignment.student, r.assignment.studentId}));
}

// The pointers lead into reports, so the vector must outlive the result and must not be changed
// while the pointers are in use.
std::vector<std::pair<int, const check::Result*>>
checkedResults(const std::vector<StudentReport>& reports) {
    std::vector<std::pair<int, const check::Result*>> out;
    for (const StudentReport& r : reports)
        if (r.problem.isEmpty() && !r.result.rows.empty())
            out.emplace_back(r.task, &r.result);
    return out;
}

void writeStudentMarks(const std::vector<StudentReport>& reports, const marks::Points& points,
                       QTextStream& out, QChar separator) {
    line(out,
         {QStringLiteral("subor"), QStringLiteral("cvicenie"), QStringLiteral("meno"),
          QStringLiteral("id"), QStringLiteral("uloha"), QStringLiteral("body"),
          QStringLiteral("najviac"), QStringLiteral("percent"), QStringLiteral("spravne"),
          QStringLiteral("chybne"), QStringLiteral("nasledky"), QStringLiteral("nevyplnene"),
          QStringLiteral("prva_chyba"), QStringLiteral("problem")},
         separator);
    for (const StudentReport& r : reports) {
        const bool checked = r.problem.isEmpty();
        const marks::StudentMarks m = marks::ofStudent(r.result, points);
        // The parameter points hides the helper of that name, hence the qualified
        // classcheck::points for the two cells.
        line(out,
             {r.file, r.keyNumber ? QString::number(r.keyNumber) : QString(),
              QString::fromStdString(r.assignment.student),
              QString::fromStdString(r.assignment.studentId), taskKey(r.task),
              checked ? classcheck::points(m.points) : QString(),
              checked ? classcheck::points(m.maximum) : QString(),
              checked ? number(m.percent(), 1) : QString(),
              checked ? QString::number(m.right) : QString(),
              checked ? QString::number(m.wrong) : QString(),
              checked ? QString::number(m.consequences) : QString(),
              checked ? QString::number(m.empty) : QString(), firstFault(r.result), r.problem},
             separator);
    }
}

void writeQuantityMarks(const std::vector<StudentReport>& reports, QTextStream& out,
                        QChar separator) {
    line(out,
         {QStringLiteral("uloha"), QStringLiteral("id"), QStringLiteral("velicina"),
          QStringLiteral("popis"), QStringLiteral("studenti"), QStringLiteral("spravne"),
          QStringLiteral("chybne"), QStringLiteral("nasledky"), QStringLiteral("nevyplnene"),
          QStringLiteral("prva_chyba"), QStringLiteral("najcastejsia_chyba")},
         separator);
    const std::vector<marks::QuantityMarks> quantities =
        marks::ofQuantities(checkedResults(reports));
    // An index into quantities, compared with each i below, so at most one line is marked; an
    // index outside the list marks none.
    const int most = marks::mostMissed(quantities);
    for (std::size_t i = 0; i < quantities.size(); ++i) {
        const marks::QuantityMarks& q = quantities[i];
        line(out,
             {taskKey(q.task), QString::fromStdString(q.id), QString::fromStdString(q.symbol),
              QString::fromStdString(q.description), QString::number(q.students),
              QString::number(q.right), QString::number(q.wrong), QString::number(q.consequences),
              QString::number(q.empty), QString::number(q.firstFaults),
              static_cast<int>(i) == most ? QCoreApplication::translate("classcheck", "áno")
                                          : QString()},
             separator);
    }
}

} // namespace classcheck
