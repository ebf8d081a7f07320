// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/batch/generate.h"
#include "core/translate.h"

#include <cmath>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>

#include "core/context.h"
#include "files/rosterfile.h"
#include "tasks/tasks.h"
#include "tools/batch/check.h"

namespace batch {

namespace {

// Reads the arguments of the `generate` command into a GenerateCommand and then makes the class of
// exercises from it. Parsing judges mostly the form of each value and touches no files; the run
// loads the roster, checks the settings as a whole, generates the exercises in memory and only
// then creates the directory and writes. That order matters: a refusal with status 2 comes before
// any class file is written, while a failure during writing gives 1. The settings and the output
// choices travel from one half to the other inside the command, and the run works on its own copy
// of the settings.
const QString kCommand = QCoreApplication::translate("generate", "suradnice-batch generate");

// Exactly two numbers around one colon are accepted: "100:2000" gives 100 and 2000, while "100",
// "1:2:3" and "a:5" fail. The two ends are not compared here. On a failed number `r` has already
// been changed, so the caller must drop the settings, as parseGenerate() does by returning a usage
// error.
bool rangeOf(const QString& text, classwork::Range& r) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    bool ok1 = false, ok2 = false;
    r.min = parts[0].toDouble(&ok1);
    r.max = parts[1].toDouble(&ok2);
    return ok1 && ok2;
}

// Accepts a task's key or its code written as a number. 0 means no such task, and the callers rely
// on that, so no task may have the code 0.
int taskOfName(const QString& name) {
    for (const tasks::Task& t : tasks::all())
        if (name == QLatin1String(t.stateKey) || name == QString::number(t.code))
            return t.code;
    return 0;
}

} // namespace

// Works in three stages: registers the options, lets the parser decide what is asked for, then
// copies the values into the command. The first bad value ends it. A setting whose option is
// absent keeps the default of classwork::Settings, so the values that have such a default are read
// only after isSet().
GenerateCommand parseGenerate(const QStringList& arguments) {
    cli::Parser parser(kCommand);
    // An empty `value` makes the option a switch, and Qt then reports a value given to it as
    // unexpected. The defaults named in the help texts are not passed on to the parser, so a
    // changed default must be changed in its text too.
    const auto option = [&parser](const char* name, const char* value, const char* text,
                                  const char* defaultValue = "") {
        return parser.add({{QString::fromUtf8(name)},
                           QString::fromUtf8(value),
                           QString::fromUtf8(text),
                           QString::fromUtf8(defaultValue)});
    };
    const QCommandLineOption out =
        option("out", i18n::translate("generate", "priečinok"),
               i18n::translate("generate", "Priečinok pre súbory triedy."));
    // The tasks by their keys in the catalogue's order, or by their codes.
    std::string keys;
    for (const tasks::Task& t : tasks::all())
        (keys += keys.empty() ? "" : ", ") += t.stateKey;
    // Must be a named string: option() receives its c_str() and copies it into a QString during
    // the call.
    const std::string taskText =
        i18n::translate("generate", "Úloha (") + keys + i18n::translate("generate", " alebo 1–") +
        std::to_string(tasks::kTaskCount) +
        i18n::translate("generate", ") a počet cvičení; opakuje sa, alebo rajon=3,nazad=2. Najviac "
                                    "1000 cvičení spolu.");
    const QCommandLineOption task =
        option("task", i18n::translate("generate", "úloha=počet"), taskText.c_str());
    const QCommandLineOption taskOption = option(
        "option", i18n::translate("generate", "voľba=číslo"),
        i18n::translate("generate",
                        "Voľba úlohy číslom možnosti od 0 alebo * pre náhodnú v každom cvičení; "
                        "opakuje sa. Ťah: druh=0 pripojený obojstranne orientovaný, 1 orientovaný "
                        "na začiatku, 2 na konci, 3 neorientovaný, 4 uzavretý, 5 voľný; uhly=0 "
                        "ľavostranné, 1 pravostranné."));
    const QCommandLineOption area = option(
        "area", "local|national",
        i18n::translate("generate",
                        "Rozsah súradníc: miestny (Y, X 1000–9000 m) alebo veľkosti S-JTSK (Y "
                        "400000–600000, X 1100000–1300000 m)."));
    const QCommandLineOption y =
        option("y", "min:max", i18n::translate("generate", "Vlastný rozsah súradníc Y [m]."));
    const QCommandLineOption x =
        option("x", "min:max", i18n::translate("generate", "Vlastný rozsah súradníc X [m]."));
    // The bounds and the default in this text are for the reader only; nothing in the parsing
    // enforces them, and the range's values are judged in the run.
    const QCommandLineOption distances = option(
        "distances", "min:max",
        i18n::translate("generate",
                        "Dĺžky zámer a základníc [m], predvolene 100:2000, od 1 do 1000000."));
    const QCommandLineOption accuracy =
        option("accuracy", "", i18n::translate("generate", "Počítať aj presnosť."));
    const QCommandLineOption pointError = option(
        "point-error", "m", i18n::translate("generate", "mXY daných bodov [m], predvolene 0.02."));
    const QCommandLineOption angleError =
        option("angle-error", "m",
               i18n::translate("generate", "Stredná chyba uhla [gon], predvolene 0.001."));
    const QCommandLineOption distanceError =
        option("distance-error", "m",
               i18n::translate("generate", "Stredná chyba dĺžky [m], predvolene 0.01."));
    const QCommandLineOption angles = option(
        "angles", "0.1|1",
        i18n::translate("generate", "Uhly zaokrúhlené na 0.1 mgon (predvolene) alebo 1 mgon."));
    const QCommandLineOption perturb = option(
        "perturb", "",
        i18n::translate("generate",
                        "Pridať náhodné chyby podľa stredných chýb; súbory cvičení potom tieto "
                        "stredné chyby uvádzajú aj bez --accuracy."));
    const QCommandLineOption maxMxy = option(
        "max-mxy", "m",
        i18n::translate("generate",
                        "Najväčšia mXY nového bodu [m]; predvolene trojnásobok mXY bodu určeného "
                        "jednou najdlhšou zámerou."));
    const QCommandLineOption seed = option(
        "seed", "n",
        i18n::translate("generate", "Semeno (predvolene 1); to isté semeno dá tie isté cvičenia."));
    const QCommandLineOption oneFile =
        option("one-file", "",
               i18n::translate("generate", "Všetky cvičenia v jednom súbore cvicenia.sur."));
    const QCommandLineOption noPdf =
        option("no-pdf", "", i18n::translate("generate", "Bez PDF zadaní a kľúča."));
    const QCommandLineOption force =
        option("force", "",
               i18n::translate(
                   "generate",
                   "Priečinok so súbormi skoršej triedy (cvicenie-N.sur, cvicenia.sur, kluc.*, "
                   "zadania.pdf): nová trieda ich nahradí a tie, ktoré neprepíše, odstráni. "
                   "Bez tejto voľby sa takýto priečinok odmietne."));
    const QCommandLineOption roster =
        option("roster", i18n::translate("generate", "súbor"),
               i18n::translate(
                   "generate",
                   "Zoznam študentov (CSV alebo text, jeden na riadok: meno;id, id nepovinné): "
                   "každý dostane jedno cvičenie so svojím menom. --task potom môže menovať úlohy "
                   "bez počtov (rajon,nazad): trieda sa rozdelí medzi ne v ich poradí; s počtami "
                   "musia dať spolu toľko cvičení, koľko je študentov."));
    const QCommandLineOption handIn =
        option("hand-in", "",
               i18n::translate(
                   "generate",
                   "Trieda na odovzdanie: súbory študentov bez výsledkov a bez čohokoľvek, z čoho "
                   "by výsledky vyplynuli okrem daných a meraných hodnôt; hodnoty programu má iba "
                   "kľúč."));
    const QCommandLineOption selfCheck =
        option("self-check", "",
               i18n::translate(
                   "generate",
                   "S --hand-in: kontrola bez kľúča smie študentovi povedať, či je jeho hodnota "
                   "správna (hodnotu programu neukáže nikdy)."));
    const QCommandLineOption moodle = option(
        "moodle", i18n::translate("generate", "súbor"),
        i18n::translate("generate",
                        "Triedu aj ako kvíz Moodle XML do tohto súboru: numerická otázka za každé "
                        "cvičenie a hľadanú veličinu, s toleranciou kontroly."));
    const QCommandLineOption course = option(
        "course", "text",
        i18n::translate("generate", "Predmet v hlavičke listov zadaní a kategória kvízu Moodle."));
    const QCommandLineOption date =
        option("date", "text", i18n::translate("generate", "Dátum v hlavičke listov zadaní."));
    // Added directly rather than through the lambda, because the shared option comes ready with
    // its short name, its value name and its default.
    const QCommandLineOption separator =
        parser.add(cli::separatorOption(QCoreApplication::translate(
            "generate", "Desatinný oddeľovač čísel kľúča (kluc.txt) a listov PDF: . "
                        "(predvolený) alebo ,. Súbory cvičení majú vždy bodku.")));

    GenerateCommand command;
    // Marks the command and returns a copy of it, so each check can end with one return. Values
    // read before the error stay in the copy; the caller has to look at `kind` before using them.
    const auto usageError = [&command](const QString& text) {
        command.kind = cli::Kind::UsageError;
        command.text = text;
        return command;
    };
    command.kind = parser.parse(arguments);
    if (command.kind == cli::Kind::UsageError)
        return usageError(parser.error());
    // Help and version return before any value is examined, so `--help` works without --out or
    // --task and beside a value that would be refused below.
    if (command.kind == cli::Kind::Help) {
        command.text = parser.help(
            {QCoreApplication::translate(
                 "generate", "suradnice-batch generate --out PRIEČINOK --task ÚLOHA=POČET… "
                             "[voľby]"),
             QCoreApplication::translate(
                 "generate", "suradnice-batch generate --out PRIEČINOK --roster ZOZNAM --task "
                             "ÚLOHA… [voľby]")},
            QString::fromUtf8(i18n::translate(
                "generate",
                "Vytvorí cvičenia pre triedu zo semena: súbor cvičenia pre každého študenta "
                "(alebo jeden so všetkými), kľúč s výsledkami a protokolmi (kluc.sur, "
                "kluc.txt) a listy PDF so zadaniami a s kľúčom. Čísla volieb sa píšu s "
                "desatinnou bodkou.")),
            {QCoreApplication::translate(
                 "generate", "Každý počet, rozsah a stredná chyba sa preverí skôr, než sa "
                             "čokoľvek vytvorí; hodnota mimo svojich hraníc skončí kódom 2."),
             QCoreApplication::translate(
                 "generate", "Nastavenia mimo hraníc, rozsahy, v ktorých sa nenájde dobrý "
                             "útvar, priečinok, ktorý sa nedá vytvoriť, a priečinok so "
                             "skoršou triedou bez --force skončia kódom 2 a nič nezapíšu; "
                             "súbor triedy, ktorý sa nedá zapísať, kódom 1."),
             cli::exitStatusHelp()});
        return command;
    }
    if (command.kind == cli::Kind::Version)
        return command;
    // The command takes options only. A stray word is refused because it is often the rest of a
    // value that was split by a space.
    if (!parser.positionalArguments().isEmpty())
        return usageError(QCoreApplication::translate("generate", "Nečakaný argument %1.")
                              .arg(cli::quoted(parser.positionalArguments().front())));

    classwork::Settings& s = command.settings;
    classsheets::Output& output = command.output;
    // Names the option by its first name with two dashes, which suits the options defined through
    // the lambda above, as they have just one long name.
    const auto bad = [&](const QCommandLineOption& o) {
        return usageError(QCoreApplication::translate("generate", "Zlá hodnota voľby --%1: %2.")
                              .arg(o.names().front(), cli::quoted(parser.value(o))));
    };
    output.directory = parser.value(out);
    // Read before the tasks, since a task without a count is allowed only when there is a roster.
    command.roster = parser.value(roster);
    // An empty name would look the same as no roster further on, so `--roster=` has to be caught
    // while isSet() can still tell them apart.
    if (parser.isSet(roster) && command.roster.isEmpty())
        return usageError(
            QCoreApplication::translate("generate", "Voľba --roster potrebuje názov súboru."));
    // The option may be repeated and each value may hold several items: "rajon=3,nazad=2" adds two
    // entries to the counts. With a roster, "rajon,nazad" adds two codes to rosterTasks instead.
    for (const QString& value : parser.values(task))
        for (const QString& item : value.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QStringList kv = item.split(QLatin1Char('='));
            // With a roster a task alone: the students are shared among such tasks.
            if (!command.roster.isEmpty() && kv.size() == 1 && taskOfName(kv[0]) != 0) {
                command.rosterTasks.push_back(taskOfName(kv[0]));
                continue;
            }
            // `number` stays false unless the item has exactly one "=" followed by a whole number,
            // so "rajon", "rajon=x" and "rajon=3=4" all end in the error. Whether the count itself
            // is sensible is not asked here.
            bool number = false;
            const int count = kv.size() == 2 ? kv[1].toInt(&number) : 0;
            const int code = kv.size() == 2 ? taskOfName(kv[0]) : 0;
            if (code == 0 || !number)
                return usageError(QCoreApplication::translate("generate", "%1 nie je ÚLOHA=POČET.")
                                      .arg(cli::quoted(item)));
            s.counts.emplace_back(code, count);
        }
    // The two forms cannot be mixed: for tasks without counts the run replaces s.counts with the
    // shares of the roster, and the counts given here would be lost.
    if (!command.rosterTasks.empty() && !s.counts.empty())
        return usageError(QString::fromUtf8(i18n::translate(
            "generate",
            "S --roster majú úlohy buď všetky počty, alebo žiadne (trieda sa rozdelí medzi ne).")));
    // Handled before --y and --x, so that a range given by the user replaces the preset's for that
    // axis. "local" needs no assignment, as it leaves the ranges of the settings alone.
    if (parser.isSet(area)) {
        const QString a = parser.value(area);
        if (a == QLatin1String("national")) {
            s.Y = classwork::kNationalY;
            s.X = classwork::kNationalX;
        } else if (a != QLatin1String("local")) {
            return bad(area);
        }
    }
    // Each option is paired with the address of the range it fills, so a new range needs one more
    // pair.
    for (const auto& [o, range] :
         {std::pair{&y, &s.Y}, std::pair{&x, &s.X}, std::pair{&distances, &s.distances}})
        if (parser.isSet(*o) && !rangeOf(parser.value(*o), *range))
            return bad(*o);
    s.accuracy = parser.isSet(accuracy);
    for (const auto& [o, value] :
         {std::pair{&pointError, &s.pointError}, std::pair{&angleError, &s.angleError},
          std::pair{&distanceError, &s.distanceError}}) {
        // Starts as true so that an absent option counts as good and leaves the default in place.
        bool ok = true;
        if (parser.isSet(*o))
            *value = parser.value(*o).toDouble(&ok);
        if (!ok)
            return bad(*o);
    }
    if (parser.isSet(angles)) {
        const QString r = parser.value(angles);
        if (r != QLatin1String("0.1") && r != QLatin1String("1"))
            return bad(angles);
        // The option is in mgon but the setting counts decimals of a gon: 0.1 mgon is 0.0001 gon,
        // four decimals, and 1 mgon is 0.001 gon, three. The texts are compared exactly, so "1.0"
        // is refused.
        s.angleDecimals = r == QLatin1String("1") ? 3 : 4;
    }
    s.perturb = parser.isSet(perturb);
    for (const QString& value : parser.values(taskOption)) {
        // Splits at the first "=" only: "druh=0" gives the key "druh" and the choice "0". With no
        // "=" the choice is empty, toInt() fails and the form is refused. The key is not looked up
        // here.
        const QString key = value.section(QLatin1Char('='), 0, 0);
        const QString choice = value.section(QLatin1Char('='), 1);
        bool ok = false;
        const int index = choice == QLatin1String("*") ? classwork::kAnyChoice : choice.toInt(&ok);
        // For "*" toInt() is never called and `ok` stays false, so the index has to be tested as
        // well.
        if (key.isEmpty() || (!ok && index != classwork::kAnyChoice))
            return usageError(QCoreApplication::translate(
                                  "generate", "Voľba --option má tvar voľba=číslo, nie %1.")
                                  .arg(cli::quoted(value)));
        s.options.emplace_back(key.toStdString(), index);
    }
    if (parser.isSet(maxMxy)) {
        bool ok = false;
        s.mxyLimit = parser.value(maxMxy).toDouble(&ok);
        if (!ok || !(s.mxyLimit > 0) || !std::isfinite(s.mxyLimit))
            return bad(maxMxy);
    }
    if (parser.isSet(seed)) {
        bool ok = false;
        // Read as an unsigned 64-bit number; a value too large for that fails the conversion
        // instead of silently becoming another seed.
        s.seed = parser.value(seed).toULongLong(&ok);
        if (!ok)
            return bad(seed);
    }
    output.oneFile = parser.isSet(oneFile);
    output.pdf = !parser.isSet(noPdf);
    output.replace = parser.isSet(force);
    output.handIn = parser.isSet(handIn);
    output.selfCheck = parser.isSet(selfCheck);
    // Self-checking changes what a hand-in file may tell the student, so without --hand-in it
    // would have no effect and is refused.
    if (output.selfCheck && !output.handIn)
        return usageError(
            QCoreApplication::translate("generate", "Voľba --self-check patrí k --hand-in."));
    output.moodle = parser.value(moodle);
    // As with --roster, an empty name would later pass for no quiz at all.
    if (parser.isSet(moodle) && output.moodle.isEmpty())
        return usageError(
            QCoreApplication::translate("generate", "Voľba --moodle potrebuje názov súboru."));
    output.course = parser.value(course);
    output.date = parser.value(date);
    QString error;
    // Needs no isSet(), because the option has "." as its default.
    if (!cli::separatorOf(parser.value(separator), command.separator, error))
        return usageError(error);
    // The required options are checked last, so a mistyped value is reported before a missing one.
    if (output.directory.isEmpty())
        return usageError(QCoreApplication::translate("generate", "Chýba --out PRIEČINOK."));
    // Either form of task will do, but a roster alone is not enough: it says who gets an exercise,
    // not which task.
    if (s.counts.empty() && command.rosterTasks.empty())
        return usageError(QCoreApplication::translate("generate", "Chýba --task ÚLOHA=POČET."));
    return command;
}

// Expects a command of Kind::Run. The settings are copied because the roster and the shared counts
// are filled in here, while the command stays const.
int runGenerate(const GenerateCommand& command, QTextStream& out, QTextStream& err) {
    classwork::Settings s = command.settings;
    const classsheets::Output& output = command.output;
    // Status 2 stands for a command that could not be carried out as given. Every use returns at
    // once and comes before writeClass().
    const auto refuse = [&err](const QString& why) {
        err << i18n::translate("generate", "generate: ") << why << '\n';
        err.flush();
        return 2;
    };
    if (!command.roster.isEmpty()) {
        try {
            // Loaded first, since the number of students decides the counts, and the counts decide
            // which file names the quiz must avoid. A roster that cannot be read is a bad input,
            // hence 2.
            s.roster = rosterfile::load(command.roster);
        } catch (const files::FileError& e) {
            return refuse(e.problem());
        }
        // Only tasks named without counts are shared out; counts given on the command line stay as
        // they are.
        if (!command.rosterTasks.empty())
            s.counts =
                classwork::countsForRoster(command.rosterTasks, static_cast<int>(s.roster.size()));
    }
    // The quiz goes beside the class, never over one of its files or the roster.
    if (!output.moodle.isEmpty()) {
        const QDir dir(output.directory);
        // May begin with an empty entry when there is no roster; the loop below skips it.
        QStringList others{command.roster};
        const int count = [&] {
            int n = 0;
            for (const auto& c : s.counts)
                n += c.second;
            return n;
        }();
        // The count has not been checked yet at this point, so the limit keeps an absurd number
        // from building an enormous list.
        for (int i = 1; i <= count && i <= classwork::kMaxExercises; ++i)
            others << dir.filePath(classsheets::exerciseFileName(i, count));
        // All the fixed names are included whatever --one-file and --no-pdf say, so a quiz named
        // like any of them is refused even if this run would not write that file.
        for (const char* name :
             {classsheets::kAllExercises, classsheets::kKeyFile, classsheets::kKeyText,
              classsheets::kAssignmentPdf, classsheets::kKeyPdf})
            others << dir.filePath(QLatin1String(name));
        for (const QString& other : others)
            if (!other.isEmpty() && sameFile(output.moodle, other))
                return refuse(
                    QCoreApplication::translate("generate", "Kvíz %1 by prepísal súbor %2.")
                        .arg(cli::quoted(output.moodle), cli::quoted(other)));
    }
    // Everything that can be known before any work is checked first.
    if (const std::string problem = classwork::problem(s); !problem.empty())
        return refuse(QString::fromStdString(problem));
    // The cast gives null for a plain QCoreApplication and also when there is no application.
    // Asking now avoids finding out after some of the files are written.
    if (output.pdf && !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return refuse(QCoreApplication::translate(
            "generate", "PDF potrebujú QGuiApplication (alebo použite --no-pdf)."));
    // Without --force the earlier files are left alone and the message lists them. With it the run
    // goes on, and writeClass() learns of the choice through `output`.
    if (const QStringList earlier = classsheets::earlierClass(output.directory);
        !earlier.isEmpty() && !output.replace)
        return refuse(QCoreApplication::translate(
                          "generate", "Priečinok %1 obsahuje súbory skoršej triedy (%2). Nová "
                                      "trieda ich nahradí s voľbou --force; inak zvoľte iný "
                                      "priečinok.")
                          .arg(cli::quoted(output.directory), earlier.join(QStringLiteral(", "))));

    // The texts in memory and the sheets with the command's separator; the files get a
    // point whatever it is.
    core::Context context = core::currentContext();
    // Changes only the separator in a copy of the current context, so its other settings carry
    // over.
    context.decimalSeparator = command.separator;
    // Has to be a named variable: it lasts to the end of the function and so covers both the
    // generating and the writing, while a temporary would be gone before generate() is called.
    const core::ScopedContext scope(context);
    std::vector<classwork::Generated> exercises;
    try {
        // The whole class is made in memory before the directory is touched, so settings that give
        // no figure leave not even an empty directory behind.
        exercises = classwork::generate(s);
    } catch (const classwork::SettingsError& e) {
        // Settings in their bounds whose ranges give no good figure: nothing is written.
        return refuse(QString::fromUtf8(e.what()));
    }
    // mkpath() also makes missing parent directories and succeeds if the directory already exists.
    if (!QDir().mkpath(output.directory))
        return refuse(QCoreApplication::translate("generate", "Priečinok %1 sa nedá vytvoriť.")
                          .arg(cli::quoted(output.directory)));
    try {
        const QStringList written = classsheets::writeClass(exercises, s, output);
        // The names are relative to the output directory, apart from the quiz, whose path is
        // printed as the user gave it. The list appears only after writeClass() has returned, so a
        // failed write prints none of it.
        for (const QString& name : written)
            out << (name == output.moodle ? name : QDir(output.directory).filePath(name)) << '\n';
        out << i18n::translate("generate", "Vytvorených ") << exercises.size()
            << i18n::translate("generate", " cvičení (semeno ") << s.seed << ")"
            << (output.handIn ? i18n::translate("generate", ", na odovzdanie") : "") << ".\n";
    } catch (const files::FileError& e) {
        // The status is 1 here, not 2: the command was valid and some of the files may already be
        // in the directory.
        err << i18n::translate("generate", "generate: ") << e.problem() << '\n';
        err.flush();
        return 1;
    }
    out.flush();
    return 0;
}

// Help, version and usage errors end in answer() with 0 or 2; it gives no status for a run, and
// only then is the command carried out.
int generate(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    const GenerateCommand command = parseGenerate(arguments);
    if (const std::optional<int> status =
            cli::answer(kCommand, command.kind, command.text, out, err))
        return *status;
    return runGenerate(command, out, err);
}

} // namespace batch
