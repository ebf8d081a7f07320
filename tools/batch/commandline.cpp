// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/batch/commandline.h"
#include "core/translate.h"

#include <QCoreApplication>

#include "files/language.h"

namespace batch::cli {

namespace {

// Builds the option parsing, help text and exit codes that the batch tool's commands share.
// Options added through add() go both to Qt's parser, which reads the arguments, and to a list of
// their texts, from which help() lays out its table. parse() turns the arguments into a Kind and
// keeps any usage error for error(). A caller passes that Kind with the matching text to answer(),
// which prints and gives an exit status, or gives none when the command should run.
constexpr int kWidth = 79;
constexpr int kColumn = 30; ///< where the options' descriptions begin

/// The text wrapped at word boundaries to the width, every line after the first
/// indented by `indent` spaces; the first line has `first` columns already used.
QString wrapped(const QString& text, int indent, int first) {
    // `used` counts the columns filled on the current line, so a break depends on where the text
    // starts. With 70 used, a word of 8 still fits (70 + 1 + 8 = 79), while one of 9 moves to the
    // next line.
    QString out;
    int used = first;
    bool lineStart = true;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // A word is never broken off from an empty line, so one longer than the width stands alone
        // and overruns it instead of producing blank lines.
        if (!lineStart && used + 1 + word.size() > kWidth) {
            out += QLatin1Char('\n') + QString(indent, QLatin1Char(' '));
            used = indent;
            lineStart = true;
        }
        if (!lineStart) {
            out += QLatin1Char(' ');
            ++used;
        }
        out += word;
        used += static_cast<int>(word.size());
        lineStart = false;
    }
    return out;
}

/// A row of the options' or arguments' table.
QString row(const QString& left, const QString& description) {
    QString line = QStringLiteral("  ") + left;
    // At least two spaces must separate the columns. With its two leading spaces, a left part of
    // 26 characters makes 28 and is padded to 30; one of 27 sends the description to the next
    // line. Both ways the description starts at column 30, as the call to wrapped() assumes.
    if (line.size() + 2 > kColumn)
        line += QLatin1Char('\n') + QString(kColumn, QLatin1Char(' '));
    else
        line += QString(kColumn - static_cast<int>(line.size()), QLatin1Char(' '));
    return line + wrapped(description, kColumn, kColumn) + QLatin1Char('\n');
}

QString dashed(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

/// The option named in one of QCommandLineParser's messages ("Missing value after
/// '--out'."): the text between its first and last apostrophe.
QString namedIn(const QString& message) {
    // With fewer than two apostrophes there is no name to cut out, and the whole message is
    // returned, so the error still says something.
    const qsizetype from = message.indexOf(QLatin1Char('\''));
    const qsizetype to = message.lastIndexOf(QLatin1Char('\''));
    return from >= 0 && to > from ? message.mid(from + 1, to - from - 1) : message;
}

} // namespace

// The built-in options go to the parser but not to options_; help() appends them itself, so they
// come after the command's own. Their texts are translated here, so the language has to be chosen
// before a Parser is made.
Parser::Parser(QString command)
    : command_(std::move(command)),
      help_({QStringLiteral("h"), QStringLiteral("help")},
            QCoreApplication::translate("batch", "Zobrazí túto pomoc.")),
      version_({QStringLiteral("v"), QStringLiteral("version")},
               QCoreApplication::translate("batch", "Zobrazí verziu.")),
      language_({QStringLiteral("language")},
                QCoreApplication::translate(
                    "batch",
                    i18n::translate("commandline",
                                    "Jazyk pomoci a správ: sk, cs alebo en (inak podľa miestnych "
                                    "nastavení).")),
                QCoreApplication::translate("batch", "jazyk")) {
    parser_.addOption(help_);
    parser_.addOption(version_);
    parser_.addOption(language_);
}

// The copy in options_ is there for help(), in the order of the calls; the returned object is the
// handle for reading the value after parse().
QCommandLineOption Parser::add(const Option& option) {
    QCommandLineOption o(option.names, option.description, option.valueName, option.defaultValue);
    parser_.addOption(o);
    options_.push_back(option);
    return o;
}

void Parser::positional(const QString& name, const QString& description) {
    positional_.emplace_back(name, description);
}

Kind Parser::parse(const QStringList& arguments) {
    // Qt takes the first entry for the program's name and skips it, so the command is put in
    // front; without it the first real argument would be lost. QCommandLineParser::parse() reports
    // failure by its result, where process() would end the program.
    if (!parser_.parse(QStringList{command_} + arguments)) {
        // Unknown names come without their dashes, which dashed() puts back: "x" becomes "-x" and
        // "foo" becomes "--foo". The two other cases are told apart by the start of Qt's English
        // message; any other wording is passed on unchanged.
        const QStringList unknown = parser_.unknownOptionNames();
        const QString qt = parser_.errorText();
        if (!unknown.isEmpty())
            error_ = QCoreApplication::translate("commandline", "Neznáma voľba %1.")
                         .arg(quoted(dashed(unknown.front())));
        else if (qt.startsWith(QLatin1String("Missing value")))
            error_ = QCoreApplication::translate("commandline", "Voľbe %1 chýba hodnota.")
                         .arg(quoted(namedIn(qt)));
        else if (qt.startsWith(QLatin1String("Unexpected value")))
            error_ = QCoreApplication::translate("commandline", "Voľba %1 nemá hodnotu.")
                         .arg(quoted(namedIn(qt)));
        else
            error_ = qt;
        return Kind::UsageError;
    }
    // This stands before the help and the version, so `--language xx --help` ends as a usage
    // error.
    if (parser_.isSet(language_) && !language::codes().contains(parser_.value(language_))) {
        error_ =
            QCoreApplication::translate("batch", "Jazyk (--language) je sk, cs alebo en (nie %1).")
                .arg(quoted(parser_.value(language_)));
        return Kind::UsageError;
    }
    if (parser_.isSet(help_))
        return Kind::Help;
    if (parser_.isSet(version_))
        return Kind::Version;
    return Kind::Run;
}

QString Parser::help(const QStringList& usage, const QString& description,
                     const QStringList& closing) const {
    QString out;
    // Further usage lines are indented by ten spaces, the width of "Použitie: ", so that the
    // commands line up.
    for (int i = 0; i < usage.size(); ++i)
        out += (i == 0 ? QCoreApplication::translate("commandline", "Použitie: ")
                       : QStringLiteral("          ")) +
               usage[i] + QLatin1Char('\n');
    out += QLatin1Char('\n') + wrapped(description, 0, 0) +
           QCoreApplication::translate("commandline", "\n\nVoľby:\n");
    // A copy, since help() is const and the built-in options must not pile up in options_ from one
    // call to the next.
    std::vector<Option> all = options_;
    all.push_back({language_.names(), language_.valueName(), language_.description(), {}});
    all.push_back({help_.names(), {}, help_.description(), {}});
    all.push_back({version_.names(), {}, version_.description(), {}});
    for (const Option& o : all) {
        QStringList names;
        for (const QString& n : o.names)
            names << dashed(n);
        // The separator's row, for instance, starts as "-s, --separator <znak>", 22 characters.
        // Default values are not printed, so a description has to mention its own.
        QString left = names.join(QStringLiteral(", "));
        if (!o.valueName.isEmpty())
            left += QStringLiteral(" <%1>").arg(o.valueName);
        out += row(left, o.description);
    }
    if (!positional_.empty()) {
        out += QStringLiteral("\nArgumenty:\n");
        for (const auto& [name, text] : positional_)
            out += row(name, text);
    }
    for (const QString& paragraph : closing) {
        out += QLatin1Char('\n');
        // Lines that begin with a space skip wrapped(), which would drop their indentation and
        // merge runs of spaces.
        for (const QString& line : paragraph.split(QLatin1Char('\n')))
            out += (line.startsWith(QLatin1Char(' ')) ? line : wrapped(line, 0, 0)) +
                   QLatin1Char('\n');
    }
    return out;
}

// Scans by hand because no Parser exists yet. The last --language counts, as with
// QCommandLineParser::value(), and "--" ends the options. An unknown code gives an empty text
// here; the error itself is left to parse().
QString languageOf(const QStringList& arguments) {
    QString found;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        if (a == QLatin1String("--"))
            break;
        if (a == QLatin1String("--language") && i + 1 < arguments.size())
            found = arguments[++i];
        else if (a.startsWith(QLatin1String("--language=")))
            found = a.mid(11);
    }
    return language::codes().contains(found) ? found : QString();
}

Option separatorOption(const QString& description) {
    // The default "." is what value() returns when the option is absent, so separatorOf() can be
    // called without asking isSet().
    return {{QStringLiteral("s"), QStringLiteral("separator")},
            QCoreApplication::translate("batch", "znak"),
            description,
            QStringLiteral(".")};
}

bool separatorOf(const QString& text, char& separator, QString& error) {
    // The whole text is compared, so an empty or longer one fails before at(0) is reached, and
    // `separator` keeps its old value.
    if (text != QLatin1String(".") && text != QLatin1String(",")) {
        error = QCoreApplication::translate(
                    "commandline", "Desatinný oddeľovač (--separator) je . alebo , (nie %1).")
                    .arg(quoted(text));
        return false;
    }
    separator = text.at(0).toLatin1();
    return true;
}

QString exitStatusHelp() {
    return QString::fromUtf8(i18n::translate(
        "commandline",
        "Návratový kód (rovnako pre všetky príkazy): 0 – všetko sa vykonalo; 1 – niektoré "
        "cvičenie sa nedalo prečítať, vypočítať alebo skontrolovať, alebo sa nedal zapísať "
        "niektorý výstup, ostatné sa vykonalo; 2 – príkaz sa nedal vykonať, ako bol zadaný: "
        "chyba príkazového riadka, nastavenia, ktoré nedajú cvičenia, vstupný súbor, ktorý "
        "sa nedá čítať, priečinok, ktorý sa nedá vytvoriť, alebo výstup, ktorý by prepísal "
        "vstup či iný výstup. Keď nastane 1 aj 2, platí 2."));
}

QString errorLinesHelp() {
    return QString::fromUtf8(i18n::translate(
        "commandline",
        "Riadky chýb: „ERROR: SÚBOR#N: …“ pre cvičenie (N je jeho poradie v súbore, od 1), "
        "„ERROR: SÚBOR: …“ pre celý súbor. Kľúče JSON sa v riadku cvičenia uvádzajú od "
        "cvičenia („merane.uhol“, „dane_body[0].X“; položky zoznamu sa v JSON počítajú "
        "od 0)."));
}

QString usageErrorText(const QString& command, const QString& error) {
    // Both texts are filled in by one arg() call, so a "%1" inside the error is not taken for a
    // placeholder.
    return QCoreApplication::translate("commandline", "%1: %2\nPozri „%1 --help“.\n")
        .arg(command, error);
}

// The caller returns the status if there is one and goes on with its work if not. `text` is unused
// for a version or a run.
std::optional<int> answer(const QString& command, Kind kind, const QString& text, QTextStream& out,
                          QTextStream& err) {
    switch (kind) {
    case Kind::Help:
        out << text;
        out.flush();
        return 0;
    case Kind::Version:
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion()
            << '\n';
        out.flush();
        return 0;
    case Kind::UsageError:
        err << usageErrorText(command, text);
        err.flush();
        return 2;
    case Kind::Run:
        break;
    }
    return std::nullopt;
}

QString quoted(const QString& text) { return QStringLiteral("„") + text + QStringLiteral("“"); }

} // namespace batch::cli
