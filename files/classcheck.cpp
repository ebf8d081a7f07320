// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/classcheck.h"

#include <QFile>

#include "files/exercisefile.h"
#include "model/compute.h"
#include "model/tasks.h"
#include "platform/context.h"

namespace classcheck {

namespace {

/// The same exercise as handed out: task and field texts, whatever the view.
bool sameTask(const exercise::Exercise& a, const exercise::Exercise& b) {
    if (a.task != b.task)
        return false;
    for (const std::string& field : exercise::taskFields(a.task))
        if (a.text(field) != b.text(field))
            return false;
    return true;
}

QString csv(const QString& field) {
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

void line(QTextStream& out, const QStringList& fields) {
    QStringList quoted;
    for (const QString& f : fields)
        quoted << csv(f);
    out << quoted.join(QLatin1Char(',')) << '\n';
}

QString taskKey(int task) {
    return task >= 1 && task <= tasks::kTaskCount ? QString::fromUtf8(tasks::task(task).stateKey)
                                                  : QString();
}

QString firstFault(const check::Result& r) {
    if (r.firstFault < 0)
        return QString();
    const check::Row& row = r.rows[static_cast<std::size_t>(r.firstFault)];
    return QStringLiteral("%1 (krok %2)")
        .arg(QString::fromStdString(row.symbol))
        .arg(r.firstFault + 1);
}

/// Numbers with a point, whatever the user's separator.
platform::Context pointContext() {
    platform::Context c = platform::currentContext();
    c.decimalSeparator = '.';
    return c;
}

} // namespace

std::vector<StudentReport> checkFiles(const QString& keyPath, const QStringList& files) {
    const std::vector<exercise::Exercise> key = exercisefile::load(keyPath);
    std::vector<StudentReport> reports;
    for (const QString& file : files) {
        std::vector<exercise::Exercise> exercises;
        try {
            exercises = exercisefile::load(file);
        } catch (const files::FileError& e) {
            StudentReport r;
            r.file = file;
            r.problem = e.problem();
            reports.push_back(r);
            continue;
        }
        bool any = false;
        for (const exercise::Exercise& e : exercises) {
            if (e.studentValues.empty())
                continue;
            any = true;
            StudentReport r;
            r.file = file;
            r.task = e.task;
            for (std::size_t i = 0; i < key.size() && r.keyNumber == 0; ++i)
                if (sameTask(key[i], e))
                    r.keyNumber = static_cast<int>(i + 1);
            if (r.keyNumber == 0) {
                r.problem = QStringLiteral("Cvičenie súboru nie je v kľúči (zmenené zadanie?).");
                reports.push_back(r);
                continue;
            }
            const exercise::Exercise& k = key[static_cast<std::size_t>(r.keyNumber - 1)];
            const exercise::Computed c = exercise::compute(k);
            if (!c.outcome.ok())
                r.problem = QStringLiteral("Cvičenie kľúča sa nedá vypočítať.");
            else
                r.result = check::evaluate(c.state, c.outcome, k, e.studentValues);
            reports.push_back(r);
        }
        if (!any) {
            StudentReport r;
            r.file = file;
            r.task = exercises.front().task;
            r.problem = QStringLiteral("Súbor neobsahuje hodnoty študenta.");
            reports.push_back(r);
        }
    }
    return reports;
}

void writeRows(const std::vector<StudentReport>& reports, QTextStream& out) {
    const platform::ScopedContext point(pointContext());
    line(out, {QStringLiteral("subor"), QStringLiteral("cvicenie"), QStringLiteral("uloha"),
               QStringLiteral("krok"), QStringLiteral("id"), QStringLiteral("velicina"),
               QStringLiteral("student"), QStringLiteral("program"), QStringLiteral("rozdiel"),
               QStringLiteral("jednotka"), QStringLiteral("tolerancia"),
               QStringLiteral("posudenie"), QStringLiteral("prva_chyba")});
    for (const StudentReport& r : reports)
        for (std::size_t i = 0; i < r.result.rows.size(); ++i) {
            const check::Row& row = r.result.rows[i];
            const bool judged =
                row.status != check::Status::Empty && row.status != check::Status::Unreadable;
            line(out, {r.file, QString::number(r.keyNumber), taskKey(r.task),
                       QString::number(i + 1), QString::fromStdString(row.id),
                       QString::fromStdString(row.symbol), QString::fromStdString(row.typed),
                       QString::fromStdString(check::valueText(row, row.expected)),
                       judged ? QString::fromStdString(check::valueText(row, row.difference))
                              : QString(),
                       QString::fromStdString(row.unit),
                       QString::fromStdString(check::toleranceBrief(row.category)),
                       QString::fromStdString(check::statusText(row.status)),
                       row.firstFault ? QStringLiteral("áno") : QString()});
        }
}

void writeSummary(const std::vector<StudentReport>& reports, QTextStream& out) {
    line(out,
         {QStringLiteral("subor"), QStringLiteral("cvicenie"), QStringLiteral("uloha"),
          QStringLiteral("spravne"), QStringLiteral("chybne"), QStringLiteral("nasledky"),
          QStringLiteral("nevyplnene"), QStringLiteral("prva_chyba"), QStringLiteral("problem")});
    for (const StudentReport& r : reports) {
        const check::Result& c = r.result;
        const int wrong = c.count(check::Status::Wrong) + c.count(check::Status::Unreadable);
        const int consequences =
            c.count(check::Status::Consequence) + c.count(check::Status::Follows);
        const bool checked = r.problem.isEmpty();
        line(out, {r.file, r.keyNumber ? QString::number(r.keyNumber) : QString(), taskKey(r.task),
                   checked ? QString::number(c.count(check::Status::Right)) : QString(),
                   checked ? QString::number(wrong) : QString(),
                   checked ? QString::number(consequences) : QString(),
                   checked ? QString::number(c.count(check::Status::Empty)) : QString(),
                   firstFault(c), r.problem});
    }
}

int runCheck(const QStringList& args, QTextStream& out, QTextStream& err) {
    // The texts read and written with a decimal point, on every desktop.
    const platform::ScopedContext point(pointContext());
    QString summaryPath;
    QStringList paths;
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--summary")) {
            if (i + 1 >= args.size()) {
                err << "check: --summary potrebuje názov súboru.\n";
                return 2;
            }
            summaryPath = args[++i];
        } else if (args[i].startsWith(QLatin1String("--"))) {
            err << "check: neznáma voľba " << args[i] << ".\n";
            return 2;
        } else {
            paths << args[i];
        }
    }
    if (paths.size() < 2) {
        err << "Použitie: check KLUC SUBOR… [--summary SUHRN.csv]\n";
        return 2;
    }
    std::vector<StudentReport> reports;
    try {
        reports = checkFiles(paths.front(), paths.mid(1));
    } catch (const files::FileError& e) {
        err << "check: kľúč: " << e.problem() << '\n';
        return 2;
    }
    writeRows(reports, out);
    int status = 0;
    for (const StudentReport& r : reports)
        if (!r.problem.isEmpty()) {
            err << r.file << ": " << r.problem << '\n';
            status = 1;
        }
    if (summaryPath.isEmpty()) {
        out << '\n';
        writeSummary(reports, out);
    } else {
        QString text;
        QTextStream summary(&text);
        writeSummary(reports, summary);
        summary.flush();
        try {
            files::saveAtomically(summaryPath, text.toUtf8());
        } catch (const files::FileError& e) {
            err << "check: " << e.problem() << '\n';
            return 2;
        }
    }
    out.flush();
    return status;
}

} // namespace classcheck
