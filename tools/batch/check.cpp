// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/batch/check.h"
#include "core/translate.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <algorithm>

#include "core/context.h"
#include "files/classcheck.h"
#include "render/markssheet.h"

namespace batch {

namespace {

// Compares the values students wrote into their exercise files with a key and reports the
// differences as CSV, with an optional summary file and class marks. Arguments become a
// CheckCommand, whose kind decides whether a text is answered or the comparison runs. The run
// first refuses outputs that would overwrite an input or one another, then checks the files once
// and feeds the same reports to the rows, the error lines, the summary and the marks. The decimal
// separator chosen on the command line holds for all of them, and the worst problem met decides
// the exit status.
const QString kCommand = QCoreApplication::translate("check", "suradnice-batch check");

} // namespace

// Canonical paths resolve symbolic links, so a link and its target count as one file. Qt gives an
// empty canonical path for a file that does not exist, which would make two different missing
// files look equal; so unless both exist, the absolute paths are compared instead. That is the
// usual case for an output not yet written.
bool sameFile(const QString& a, const QString& b) {
    const QFileInfo x(a), y(b);
    if (x.exists() && y.exists())
        return x.canonicalFilePath() == y.canonicalFilePath();
    return x.absoluteFilePath() == y.absoluteFilePath();
}

// Fills the command step by step and returns early with a kind other than Run for an error, the
// help or the version. The paths and options are set only on the way past those returns, so a
// caller must look at kind before using them.
CheckCommand parseCheck(const QStringList& arguments) {
    cli::Parser parser(kCommand);
    const QCommandLineOption summary =
        parser.add({{QStringLiteral("summary")},
                    QCoreApplication::translate("check", "súbor"),
                    QCoreApplication::translate(
                        "check", "Súhrn za každého študenta do tohto súboru (CSV) namiesto "
                                 "na koniec výstupu; nesmie to byť žiadny zo vstupov."),
                    {}});
    const QCommandLineOption marksOption =
        parser.add({{QStringLiteral("marks")},
                    QCoreApplication::translate("check", "súbor"),
                    QCoreApplication::translate(
                        "check", "Známky triedy: tabuľka na jednej strane PDF (SÚBOR.pdf) a "
                                 "CSV za študentov (SÚBOR-studenti.csv) a za veličiny "
                                 "(SÚBOR-veliciny.csv)."),
                    {}});
    const QCommandLineOption pointsOption = parser.add(
        {{QStringLiteral("points")},
         QStringLiteral("druh=body"),
         QString::fromUtf8(i18n::translate(
             "check", "Body za veličinu druhu (uhol, dlzka, suradnica, cislo, presnost, "
                      "uhol_elipsy, novy_bod, vymera), napr. novy_bod=3,uhol=0.5; predvolene 1, za "
                      "súradnicu nového bodu 2. Následok skoršej chyby body neuberie.")),
         {}});
    const QCommandLineOption courseOption =
        parser.add({{QStringLiteral("course")},
                    QStringLiteral("text"),
                    QCoreApplication::translate("check", "Predmet v hlavičke tabuľky známok."),
                    {}});
    const QCommandLineOption dateOption =
        parser.add({{QStringLiteral("date")},
                    QStringLiteral("text"),
                    QCoreApplication::translate("check", "Dátum v hlavičke tabuľky známok."),
                    {}});
    const QCommandLineOption separator =
        parser.add(cli::separatorOption(QCoreApplication::translate(
            "check", "Desatinný oddeľovač čísel CSV: . (predvolený) alebo ,; polia potom "
                     "oddeľuje ; namiesto ,.")));
    parser.positional(
        QCoreApplication::translate("check", "KĽÚČ"),
        QCoreApplication::translate("check", "Kľúč, ktorý zapísal generate (kluc.sur)."));
    parser.positional(
        QCoreApplication::translate("check", "SÚBOR…"),
        QCoreApplication::translate("check", "Súbory cvičení študentov s ich hodnotami."));

    CheckCommand command;
    command.kind = parser.parse(arguments);
    if (command.kind == cli::Kind::UsageError) {
        command.text = parser.error();
        return command;
    }
    if (command.kind == cli::Kind::Help) {
        command.text = parser.help(
            {QCoreApplication::translate("check", "suradnice-batch check KĽÚČ SÚBOR… [voľby]")},
            QString::fromUtf8(i18n::translate(
                "check",
                "Porovná hodnoty, ktoré študenti zapísali do svojich súborov cvičení, s "
                "kľúčom: riadok CSV za každého študenta a veličinu (subor, cvicenie, uloha, "
                "krok, id, velicina, student, program, rozdiel, jednotka, tolerancia, "
                "posudenie, prva_chyba), potom po prázdnom riadku súhrn za každého študenta "
                "(subor, cvicenie, uloha, spravne, chybne, nasledky, nevyplnene, prva_chyba, "
                "problem, nezname_id).")),
            {QCoreApplication::translate(
                 "check", "Desatinný oddeľovač: všetky čísla CSV majú oddeľovač voľby -s, "
                          "predvolene bodku, aj hodnoty študenta. Bunka, ktorú by tabuľkový "
                          "procesor spustil ako vzorec (začína = + - @ a nie je číslom), "
                          "začína apostrofom."),
             QCoreApplication::translate(
                 "check", "Cvičenie, ktoré sa nedá prečítať, nie je v kľúči alebo má hodnoty "
                          "s neznámym id, a súhrn, ktorý sa nedá zapísať, dajú kód 1; kľúč "
                          "alebo súbor študenta, ktorý sa nedá čítať, a súhrn, ktorý by "
                          "prepísal vstup, kód 2."),
             cli::errorLinesHelp(), cli::exitStatusHelp()});
        return command;
    }
    if (command.kind == cli::Kind::Version)
        return command;
    // Captures the command by reference, changes its kind and text and returns a copy, so each
    // later test can refuse in one statement. Fields already filled stay filled in the refused
    // command.
    const auto usageError = [&command](const QString& text) {
        command.kind = cli::Kind::UsageError;
        command.text = text;
        return command;
    };
    QString error;
    if (!cli::separatorOf(parser.value(separator), command.separator, error))
        return usageError(error);
    const QStringList paths = parser.positionalArguments();
    // The first path is the key and the rest are students: "kluc.sur a.sur b.sur" gives the key
    // kluc.sur and two files, while "kluc.sur" alone is refused here.
    if (paths.size() < 2)
        return usageError(
            QCoreApplication::translate("check", "Treba kľúč a aspoň jeden súbor študenta."));
    // An empty name must be refused here, because runCheck takes an empty summary to mean that the
    // option was not given and would append the summary to the output.
    if (parser.isSet(summary) && parser.value(summary).isEmpty())
        return usageError(
            QCoreApplication::translate("check", "Voľba --summary potrebuje názov súboru."));
    command.key = paths.front();
    command.files = paths.mid(1);
    command.summary = parser.value(summary);
    // As with the summary, an empty name would later read as no marks wanted, and the run would
    // end without them and without a word.
    if (parser.isSet(marksOption) && parser.value(marksOption).isEmpty())
        return usageError(
            QCoreApplication::translate("check", "Voľba --marks potrebuje názov súboru."));
    command.marks = parser.value(marksOption);
    // The option may be repeated; each value is applied in turn to the same command.points, and
    // the first one that does not parse ends the reading with its own problem text.
    for (const QString& text : parser.values(pointsOption)) {
        std::string problem;
        if (!marks::parsePoints(text.toStdString(), command.points, problem))
            return usageError(QString::fromStdString(problem));
    }
    if (parser.isSet(pointsOption) && command.marks.isEmpty())
        return usageError(QCoreApplication::translate("check", "Voľba --points patrí k --marks."));
    command.course = parser.value(courseOption);
    command.date = parser.value(dateOption);
    return command;
}

// Returns the exit status. Every refusal with 2 comes before the first write to out, so a refused
// run leaves no partial CSV there. Once rows are written, later failures only raise the status and
// the remaining outputs are still tried.
int runCheck(const CheckCommand& command, QTextStream& out, QTextStream& err) {
    const QStringList inputs = QStringList{command.key} + command.files;
    // The key is among the inputs, so a summary named like the key is refused as well as one named
    // like a student's file.
    if (!command.summary.isEmpty())
        for (const QString& input : inputs)
            if (sameFile(command.summary, input)) {
                err << i18n::translate("check", "check: súhrn ") << cli::quoted(command.summary)
                    << i18n::translate("check", " by prepísal vstupný súbor ") << cli::quoted(input)
                    << ".\n";
                err.flush();
                return 2;
            }
    const QStringList marksFiles =
        command.marks.isEmpty() ? QStringList() : markssheet::fileNames(command.marks);
    // The marks are written after the summary and would replace it, so the summary counts as a
    // file to protect here too. With the names the help gives, marks "trieda" and summary
    // "trieda-studenti.csv" collide.
    for (const QString& file : marksFiles)
        for (const QString& other :
             inputs + (command.summary.isEmpty() ? QStringList() : QStringList{command.summary}))
            if (sameFile(file, other)) {
                err << i18n::translate("check", "check: známky ") << cli::quoted(file)
                    << i18n::translate("check", " by prepísali súbor ") << cli::quoted(other)
                    << ".\n";
                err.flush();
                return 2;
            }
    // The cast gives null for a plain QCoreApplication and also when there is no application
    // object. Testing it now avoids finding out only after the rows and the summary are written.
    if (!command.marks.isEmpty() && !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        err << i18n::translate("check", "check: známky (PDF) potrebujú QGuiApplication.\n");
        err.flush();
        return 2;
    }
    // The numbers read and written with the command's separator.
    core::Context context = core::currentContext();
    context.decimalSeparator = command.separator;
    const core::ScopedContext scope(context);
    // With a decimal comma the value 1,5 would fall apart into two cells, so the fields are then
    // divided by a semicolon.
    const QChar fields = QLatin1Char(command.separator == ',' ? ';' : ',');
    std::vector<classcheck::StudentReport> reports;
    try {
        // An exception here is reported as a problem of the key and ends the run, since nothing
        // can be compared without it. Problems of single students come back inside the reports
        // instead.
        reports = classcheck::checkFiles(command.key, command.files);
    } catch (const files::FileError& e) {
        err << i18n::translate("check", "check: kľúč: ") << e.problem() << '\n';
        err.flush();
        return 2;
    }
    classcheck::writeRows(reports, out, fields);
    // 1 for an exercise that could not be checked, 2 for a file that could not be read;
    // 2 before 1.
    int status = 0;
    for (const classcheck::StudentReport& r : reports) {
        // A positive number names one exercise, as in "a.sur#2"; otherwise the problem is
        // attributed to the file alone.
        const QString where =
            r.number > 0 ? QStringLiteral("%1#%2").arg(r.file).arg(r.number) : r.file;
        if (!r.problem.isEmpty()) {
            err << "ERROR: " << where << ": " << r.problem << '\n';
            // Taking the maximum keeps the order of reports from mattering: after an unreadable
            // file has set 2, a later exercise with unknown ids gives max(2, 1) = 2.
            status = std::max(status, r.unreadable ? 2 : 1);
        }
        // Tested separately from the problem above, so one report can produce both error lines.
        if (!r.unknownIds.isEmpty()) {
            err << "ERROR: " << where
                << i18n::translate("check", ": hodnoty s id, ktoré úloha nemá, sa neposúdili: ")
                << r.unknownIds.join(QStringLiteral(", ")) << '\n';
            status = std::max(status, 1);
        }
    }
    // Without a summary file, both tables share the output, and the empty line marks where the
    // rows end and the summary begins.
    if (command.summary.isEmpty()) {
        out << '\n';
        classcheck::writeSummary(reports, out, fields);
    } else {
        QString text;
        QTextStream summary(&text);
        classcheck::writeSummary(reports, summary, fields);
        summary.flush();
        try {
            // The whole text is built in memory first and then saved in one step. A failure counts
            // as 1, not 2, and does not keep the marks from being written.
            files::saveAtomically(command.summary, text.toUtf8());
        } catch (const files::FileError& e) {
            err << "ERROR: " << command.summary << ": " << e.problem() << '\n';
            status = std::max(status, 1);
        }
    }
    if (!command.marks.isEmpty()) {
        try {
            markssheet::write(command.marks, reports, command.points,
                              {command.course, command.date}, fields);
        } catch (const files::FileError& e) {
            err << "ERROR: " << command.marks << ": " << e.problem() << '\n';
            status = std::max(status, 1);
        }
    }
    // Both streams belong to the caller and may still hold buffered text, which is pushed out
    // before the status is returned.
    out.flush();
    err.flush();
    return status;
}

int check(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const CheckCommand command = parseCheck(arguments);
    // The condition asks whether there is a status, not whether it is nonzero, so an answer of 0
    // also ends here and the comparison does not start.
    if (const std::optional<int> status =
            cli::answer(kCommand, command.kind, command.text, out, err))
        return *status;
    return runCheck(command, out, err);
}

} // namespace batch
