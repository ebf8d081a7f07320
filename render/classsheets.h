// SPDX-License-Identifier: GPL-3.0-or-later
// A class's exercises as files: one exercise file per student (or one file with all),
// without results; the key, as an exercise file with the results (what `check` reads)
// and as a text with the true points, the results and the protocols; a PDF assignment
// sheet, one page per student with the exercise's number, its data and a sketch of the
// figure; and a PDF key sheet with the results and the protocols.
//
// `suradnice-batch generate` (tools/batch/generate.h) and the window's "Nové cvičenia…"
// write the files through writeClass(). The numbers of the key's text and of the sheets
// have the thread's decimal separator; the exercise files always a point. The PDFs need a
// QGuiApplication (fonts); the offscreen platform will do.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/progress.h"
#include "files/fileerror.h"
#include "render/protocolpages.h"
#include "teaching/classwork.h"
#include "teaching/protocol.h"

namespace classsheets {

/// Where and how the class is written.
struct Output {
    QString directory;    ///< created when missing
    bool oneFile = false; ///< all exercises in cvicenia.sur instead of one file each
    bool pdf = true;      ///< also the two PDF sheets
    bool replace = false; ///< an earlier class's files in the folder give way
    /// The students' files for hand-in: no results and nothing they follow from beyond
    /// the task's given and measured values; the key is the only source of the program's
    /// values (exercise::Assignment). Without it the files are for self-study.
    bool handIn = false;
    /// With handIn: the check window may say whether a student's value is right.
    bool selfCheck = false;
    /// The class as a Moodle XML quiz into this file (files/moodlexml.h), or none.
    QString moodle;
    /// The sheets' header: the course and the date as the teacher writes them.
    QString course;
    QString date;
};

/// The file names written.
inline constexpr const char* kAllExercises = "cvicenia.sur";
inline constexpr const char* kKeyFile = "kluc.sur";
inline constexpr const char* kKeyText = "kluc.txt";
inline constexpr const char* kAssignmentPdf = "zadania.pdf";
inline constexpr const char* kKeyPdf = "kluc.pdf";
/// "cvicenie-07.sur": the exercise's number, with as many digits as the class's largest.
QString exerciseFileName(int number, int count);

/// The files of an earlier class in the folder: those of the names writeClass writes
/// (cvicenie-N.sur with any number of digits, cvicenia.sur, kluc.sur, kluc.txt,
/// zadania.pdf, kluc.pdf), sorted; nothing else of the folder counts.
QStringList earlierClass(const QString& directory);

/// The exercises as the students get them: without results, with the assignment (the
/// student's name and id, hand-in and self-checking) of the output.
std::vector<exercise::Exercise> studentExercises(const std::vector<classwork::Generated>& exercises,
                                                 const Output& output);

/// Writes the class's files and returns their names in the order written (the Moodle
/// quiz, when asked, last, by its path as given). Every file is written first under a
/// temporary name in its folder and all are renamed into place at the end, so that a
/// failure or a cancel leaves no file of the new class and the earlier class as it was.
/// A folder that holds files of an earlier class is refused (FileError) unless
/// Output::replace is set; then the earlier files that the new class does not write
/// over are removed once the new ones are in place. The documents are laid out on
/// several threads. Throws files::FileError, and progress::Cancelled when the callback
/// (after each document's part, from this thread) stops it.
QStringList writeClass(const std::vector<classwork::Generated>& exercises,
                       const classwork::Settings& settings, const Output& output,
                       const progress::Callback& progress = {});

/// The exercises with their results, for the key file.
std::vector<exercise::Exercise> keyExercises(const std::vector<classwork::Generated>& exercises);
/// The key as text: per exercise its true points, its results and its protocol.
std::string keyText(const std::vector<classwork::Generated>& exercises, int count);
/// The assignment sheets: a page per student with the header (the student's name, the
/// course and the date), the given and the measured values (marked as measured) with
/// their units, the sketch and a place for every asked quantity.
QByteArray assignmentPdf(const std::vector<classwork::Generated>& exercises,
                         const classwork::Settings& settings, const Output& output = {});
/// The key's pages: a table of every exercise's results (HTML), then per exercise, on
/// pages of its own, a heading with its true points and its protocol.
struct Key {
    std::string overview;
    std::vector<std::pair<protocolpages::Lead, protocol::Document>> exercises;
};
Key key(const std::vector<classwork::Generated>& exercises, int count);
/// One exercise's part of the key: its heading with its true points, and its protocol.
std::pair<protocolpages::Lead, protocol::Document> keyEntry(const classwork::Generated& exercise,
                                                            int count);
/// The key's pages laid out on A4.
QByteArray keyPdf(const std::vector<classwork::Generated>& exercises, int count);

} // namespace classsheets
