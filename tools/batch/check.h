// SPDX-License-Identifier: GPL-3.0-or-later
// `suradnice-batch check KEY FILE… [--summary FILE] [-s SEP]`: the students' files
// judged against the key (files/classcheck.h). The quantities' lines go to the output,
// followed after an empty line by the summary unless --summary names a file for it;
// that file is never one of the inputs.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

#include "teaching/marks.h"
#include "tools/batch/commandline.h"

namespace batch {

struct CheckCommand {
    cli::Kind kind = cli::Kind::Run;
    QString text; ///< the help, or the usage error
    QString key;
    QStringList files;
    QString summary;      ///< empty: the summary after the lines
    char separator = '.'; ///< decimal; the CSV's fields are then separated by ',' or ';'
    /// The marks' files (render/markssheet.h), or empty; their points and heading.
    QString marks;
    marks::Points points = marks::defaultPoints();
    QString course, date;
};

/// Reads the arguments after "check".
CheckCommand parseCheck(const QStringList& arguments);

/// Returns 0 when every file and value was checked, 1 when some could not be (each said
/// on `err`) or the summary or the marks could not be written, 2 for a key that cannot be
/// read or a summary or marks that would overwrite an input or one another. The marks
/// need a QGuiApplication (their PDF).
int runCheck(const CheckCommand& command, QTextStream& out, QTextStream& err);

/// parseCheck and runCheck: the help on `out`, a usage error on `err` (2).
int check(const QStringList& arguments, QTextStream& out, QTextStream& err);

/// Whether two paths name the same file (the same file reached by another path, a link
/// included, counts as the same).
bool sameFile(const QString& a, const QString& b);

} // namespace batch
