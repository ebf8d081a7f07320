// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a class: the students' exercise files against the teacher's key, one line per
// student and quantity (CSV) and a summary per student. What `suradnice-batch check`
// runs.
//
// A student's exercise is found in the key by its inputs (the task and the texts of its
// fields, not the view switches), so a student's file checks only against the exercise
// that was handed out; the key's exercise is computed afresh and judged against the
// student's values ("student" of the file) by model/check.h.
//
// The CSV is UTF-8 with commas, fields quoted where needed, numbers with a decimal point.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

#include "files/fileerror.h"
#include "model/check.h"
#include "model/exercise.h"

namespace classcheck {

/// One exercise of one student's file.
struct StudentReport {
    QString file;         ///< as given on the command line
    int keyNumber = 0;    ///< its number in the key (from 1), 0 when not found
    int task = 0;         ///< its task code, 0 when the file could not be read
    QString problem;      ///< why it could not be checked, or empty
    check::Result result; ///< the judged rows
};

/// Checks the files against the exercises of the key (read with exercisefile::load);
/// a file that cannot be read, has no student's values or matches no exercise of the
/// key is reported with its problem. Throws FileError only for the key.
std::vector<StudentReport> checkFiles(const QString& keyPath, const QStringList& files);

/// The quantities' lines: a header, then one line per student and row.
void writeRows(const std::vector<StudentReport>& reports, QTextStream& out);
/// The summary: a header, then one line per student's exercise.
void writeSummary(const std::vector<StudentReport>& reports, QTextStream& out);

/// `check KEY FILE… [--summary FILE]`: the quantities' lines on `out`, followed after an
/// empty line by the summary unless --summary names a file for it. Returns 0 when every
/// file was checked, 1 when some could not be (each said on `err`), 2 for a wrong
/// command line or a key that cannot be read.
int runCheck(const QStringList& args, QTextStream& out, QTextStream& err);

} // namespace classcheck
