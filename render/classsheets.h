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

#include "files/fileerror.h"
#include "teaching/classwork.h"
#include "teaching/protocol.h"

class QTextDocument;

namespace classsheets {

/// Where and how the class is written.
struct Output {
    QString directory;    ///< created when missing
    bool oneFile = false; ///< all exercises in cvicenia.sur instead of one file each
    bool pdf = true;      ///< also the two PDF sheets
    bool replace = false; ///< an earlier class's files in the folder give way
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

/// Writes the class's files (each atomically) and returns their names in the order
/// written. A folder that holds files of an earlier class is refused (FileError) unless
/// Output::replace is set; then the earlier files that the new class does not write
/// over are removed once the new ones are written. Throws files::FileError.
QStringList writeClass(const std::vector<classwork::Generated>& exercises,
                       const classwork::Settings& settings, const Output& output);

/// The exercises with their results, for the key file.
std::vector<exercise::Exercise> keyExercises(const std::vector<classwork::Generated>& exercises);
/// The key as text: per exercise its true points, its results and its protocol.
std::string keyText(const std::vector<classwork::Generated>& exercises, int count);
QByteArray assignmentPdf(const std::vector<classwork::Generated>& exercises,
                         const classwork::Settings& settings);
/// The key's pages: a table of every exercise's results (HTML), then per exercise, on
/// pages of its own, a heading with its true points (HTML) and its protocol.
struct Key {
    std::string overview;
    std::vector<std::pair<std::string, protocol::Document>> exercises;
};
Key key(const std::vector<classwork::Generated>& exercises, int count);
/// Those pages as one document: the protocols as their own documents lay them out, with
/// the protocol's style on the table.
std::unique_ptr<QTextDocument> keyDocument(const Key& key);
/// The key's pages laid out on A4.
QByteArray keyPdf(const std::vector<classwork::Generated>& exercises, int count);

} // namespace classsheets
