// SPDX-License-Identifier: GPL-3.0-or-later
// `suradnice-batch generate`: a class's exercises drawn from a seed and written as
// files (render/classsheets.h), with the options of the window's "Nové cvičenia…".
//
// Every count, range and mean error is checked before anything is drawn or written, and
// a folder that holds files of an earlier class is refused unless --force lets the new
// class replace them.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "render/classsheets.h"
#include "teaching/classwork.h"
#include "tools/batch/commandline.h"

namespace batch {

struct GenerateCommand {
    cli::Kind kind = cli::Kind::Run;
    QString text; ///< the help, or the usage error
    classwork::Settings settings;
    classsheets::Output output;
    char separator = '.'; ///< of the key's text and the sheets
    /// The roster's file, read by runGenerate; the tasks named without counts share its
    /// students (classwork::countsForRoster).
    QString roster;
    std::vector<int> rosterTasks;
};

/// Reads the arguments after "generate".
GenerateCommand parseGenerate(const QStringList& arguments);

/// Draws and writes the class; the files written on `out`. Returns 0 on success, 1
/// when a file cannot be written, 2 for settings out of their bounds, ranges that give
/// no good figure, a roster that cannot be read or does not match the counts, a folder
/// with an earlier class (without --force), a Moodle file that would overwrite another
/// output or the roster, or PDFs without a QGuiApplication.
int runGenerate(const GenerateCommand& command, QTextStream& out, QTextStream& err);

/// parseGenerate and runGenerate: the help on `out`, a usage error on `err` (2).
int generate(const QStringList& arguments, QTextStream& out, QTextStream& err);

} // namespace batch
