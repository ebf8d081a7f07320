// SPDX-License-Identifier: GPL-3.0-or-later
// A class's exercises as files: one exercise file per student (or one file with all),
// without results; the key, as an exercise file with the results (what `check` reads)
// and as a text with the true points, the results and the protocols; a PDF assignment
// sheet, one page per student with the exercise's number, its data and a sketch of the
// figure; and a PDF key sheet with the results and the protocols.
//
// runGenerate() is `suradnice-batch generate`; the window's "Nové cvičenia…" writes the
// same files through writeClass(). The PDFs need a QGuiApplication (fonts); the
// offscreen platform will do.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <string>
#include <vector>

#include "files/fileerror.h"
#include "model/classwork.h"

namespace classsheets {

/// Where and how the class is written.
struct Output {
    QString directory;    ///< created when missing
    bool oneFile = false; ///< all exercises in cvicenia.sur instead of one file each
    bool pdf = true;      ///< also the two PDF sheets
};

/// The file names written.
inline constexpr const char* kAllExercises = "cvicenia.sur";
inline constexpr const char* kKeyFile = "kluc.sur";
inline constexpr const char* kKeyText = "kluc.txt";
inline constexpr const char* kAssignmentPdf = "zadania.pdf";
inline constexpr const char* kKeyPdf = "kluc.pdf";
/// "cvicenie-07.sur": the exercise's number, with as many digits as the class's largest.
QString exerciseFileName(int number, int count);

/// Writes the class's files (each atomically) and returns their names in the order
/// written. Throws files::FileError.
QStringList writeClass(const std::vector<classwork::Generated>& exercises,
                       const classwork::Settings& settings, const Output& output);

/// The exercises with their results, for the key file.
std::vector<exercise::Exercise> keyExercises(const std::vector<classwork::Generated>& exercises);
/// The key as text: per exercise its true points, its results and its protocol.
std::string keyText(const std::vector<classwork::Generated>& exercises, int count);
QByteArray assignmentPdf(const std::vector<classwork::Generated>& exercises,
                         const classwork::Settings& settings);
/// The key's page: a table of every exercise's results, then each exercise's protocol.
std::string keyHtml(const std::vector<classwork::Generated>& exercises, int count);
/// That page laid out on A4.
QByteArray keyPdf(const std::vector<classwork::Generated>& exercises, int count);

/// `generate --out DIR [options]`, see usage(); writes the list of files on `out`.
/// Returns 0 on success, 1 when the settings give no exercises or a file cannot be
/// written, 2 for a wrong command line.
int runGenerate(const QStringList& args, QTextStream& out, QTextStream& err);
/// The options of `generate`, for --help.
QString generateUsage();

} // namespace classsheets
