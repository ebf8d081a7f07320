// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a class: the students' exercise files against the teacher's key, one line per
// student and quantity (CSV) and a summary per student: what `suradnice-batch check`
// (tools/batch/check.h) writes.
//
// A student's exercise is found in the key by its inputs (the task and the texts of its
// fields, not the view switches), so a student's file checks only against the exercise
// that was handed out; the key's exercise is computed afresh and judged against the
// student's values ("student" of the file) by model/check.h.
//
// The CSV is UTF-8, fields quoted where needed; a cell that a spreadsheet would run as a
// formula begins with an apostrophe.
#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>
#include <vector>

#include "core/progress.h"
#include "files/fileerror.h"
#include "tasks/exercise.h"
#include "teaching/check.h"
#include "teaching/marks.h"

namespace classcheck {

/// One exercise of one student's file, or the file when it cannot be read as a whole.
struct StudentReport {
    QString file;            ///< as given on the command line
    int number = 0;          ///< its number in the file (from 1), 0 for the whole file
    bool unreadable = false; ///< the file cannot be read, is no exercise file or breaks off
    int keyNumber = 0;       ///< its number in the key (from 1), 0 when not found
    int task = 0;            ///< its task code, 0 when the file could not be read
    QString problem;         ///< why it could not be checked, or empty
    QStringList unknownIds;  ///< the student's values under ids that no row of the task has
    check::Result result;    ///< the judged rows
    /// Whose it is, from the key's exercise (not from the student's file, which a student
    /// may have changed); empty when not found or the class had no roster.
    exercise::Assignment assignment;
};

/// One student's exercise against the exercises of a key (the window's check with the
/// key opened): found by its task and field texts, the key's exercise computed afresh
/// and judged against the student's values. `file` and `number` are left empty. A key's
/// exercise for hand-in (a student's file) checks nothing: its problem says so.
StudentReport checkExercise(const std::vector<exercise::Exercise>& key,
                            const exercise::Exercise& student);

/// Checks the files against the exercises of the key (read with exercisefile::load);
/// a file that cannot be read or has no student's values, an exercise that cannot be
/// read or matches no exercise of the key, is reported with its problem. The exercises
/// of a file are read one by one (exercisefile::ExerciseStream), so a broken one is a
/// problem of its own and the others are checked. Throws FileError only for the key (a
/// file of hand-in exercises is none: it would give the program's values away), and
/// progress::Cancelled when the callback (after each file) stops it.
std::vector<StudentReport> checkFiles(const QString& keyPath, const QStringList& files,
                                      const progress::Callback& progress = {});

/// The quantities' lines: a header, then one line per student and row. Numbers have the
/// thread's decimal separator (the student's too, as either separator is read), the
/// fields are separated by `separator` (',' or ';').
void writeRows(const std::vector<StudentReport>& reports, QTextStream& out,
               QChar separator = QLatin1Char(','));
/// The summary: a header, then one line per student's exercise, with the ids of the
/// values that are no row of the task.
void writeSummary(const std::vector<StudentReport>& reports, QTextStream& out,
                  QChar separator = QLatin1Char(','));

/// The marks per student: a header, then one line per student's exercise (subor,
/// cvicenie, meno, id, uloha, body, najviac, percent, spravne, chybne, nasledky,
/// nevyplnene, prva_chyba, problem); one that could not be checked has its problem and
/// no points.
void writeStudentMarks(const std::vector<StudentReport>& reports, const marks::Points& points,
                       QTextStream& out, QChar separator = QLatin1Char(','));
/// The marks per quantity: a header, then one line per task and quantity (uloha, id,
/// velicina, popis, studenti, spravne, chybne, nasledky, nevyplnene, prva_chyba),
/// the one most students got wrong marked in "najcastejsia_chyba".
void writeQuantityMarks(const std::vector<StudentReport>& reports, QTextStream& out,
                        QChar separator = QLatin1Char(','));

/// The results of the reports that were checked, for marks::ofQuantities.
std::vector<std::pair<int, const check::Result*>>
checkedResults(const std::vector<StudentReport>& reports);

/// The name of a report's student for a table: the name and id, or the file's name
/// without a roster.
QString studentLabel(const StudentReport& report);

} // namespace classcheck
