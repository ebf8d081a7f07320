// SPDX-License-Identifier: GPL-3.0-or-later
// The command lines of suradnice-batch and of its subcommands `generate` and `check`:
// one style of options for all three (QCommandLineParser: -f x, --format x,
// --format=x), and their help and usage errors in Slovak, the language of the program
// and of its messages, or in the language of --language or of the user's locale
// (files/language.h).
//
// The parsing needs no application object, so that the program knows what it will
// do (and whether it needs fonts) before it makes one.
#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <optional>
#include <vector>

namespace batch::cli {

/// An option as the help lists it.
struct Option {
    QStringList names;   ///< "f", "format"
    QString valueName;   ///< "formát"; empty for a switch
    QString description; ///< Slovak
    QString defaultValue;
};

/// What a command line asks for.
enum class Kind { Run, Help, Version, UsageError };

class Parser {
public:
    /// The command as the help's usage line names it: "suradnice-batch generate".
    explicit Parser(QString command);

    /// Adds an option; isSet() and value() take what it returns.
    QCommandLineOption add(const Option& option);
    /// A positional argument, for the help.
    void positional(const QString& name, const QString& description);

    /// Parses the arguments after the program's (and the subcommand's) name. Help and
    /// version are answered before anything else is looked at.
    Kind parse(const QStringList& arguments);
    /// The usage error of parse(), in Slovak.
    const QString& error() const { return error_; }

    bool isSet(const QCommandLineOption& o) const { return parser_.isSet(o); }
    QString value(const QCommandLineOption& o) const { return parser_.value(o); }
    QStringList values(const QCommandLineOption& o) const { return parser_.values(o); }
    QStringList positionalArguments() const { return parser_.positionalArguments(); }

    /// The help: the usage lines, the description, the options, the positional
    /// arguments and the closing paragraphs (each wrapped to 79 columns; a line that
    /// begins with spaces is kept as it is).
    QString help(const QStringList& usage, const QString& description,
                 const QStringList& closing = {}) const;

private:
    QString command_;
    QCommandLineParser parser_;
    std::vector<Option> options_;
    std::vector<std::pair<QString, QString>> positional_;
    QCommandLineOption help_, version_, language_;
    QString error_;
};

/// The language that --language names ("sk", "cs", "en") among the arguments after the
/// program's name, or an empty text when none does; read before the application is
/// made, so that the help and the messages are in it.
QString languageOf(const QStringList& arguments);

/// -s, --separator: the decimal separator of the numbers the command writes for people.
Option separatorOption(const QString& description);
/// The separator of the option's text: '.' or ','; false for anything else, with the
/// usage error in `error`.
bool separatorOf(const QString& text, char& separator, QString& error);

/// The exit status, one rule for the tool and its subcommands, as the help states it.
QString exitStatusHelp();
/// How the ERROR lines name a file and an exercise, as the help states it.
QString errorLinesHelp();

/// A usage error as the program writes it: "COMMAND: ERROR" and where the help is.
QString usageErrorText(const QString& command, const QString& error);

/// What every command does with a command line that asks for no run: the help (`text`)
/// or the application's name and version on `out` (0), the usage error `text` on `err`
/// (2). Empty for a run.
std::optional<int> answer(const QString& command, Kind kind, const QString& text, QTextStream& out,
                          QTextStream& err);

/// "„text“": a value quoted in a message.
QString quoted(const QString& text);

} // namespace batch::cli
