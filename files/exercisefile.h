// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise file: one or more exercises in a UTF-8 JSON document (docs/exercise-file.md
// describes it for people).
//
//   { "format": "suradnice-cvicenia", "version": 1, "cvicenia": [ { … }, … ] }
//
// Each exercise is kept by meaning: its task ("uloha": "rajon", "smery", "uhly",
// "dlzky", "nazad" or "hansen"), the accuracy switch, the view settings, the given
// points, the measured values under the task's own names ("dlzka"/"uhol", …,
// "alfa1"…"beta2") each with its mean error, the numbers of the new points, and,
// written on save for people and tools, the results of the last successful Compute of
// exactly these inputs (ignored on reading), and a student's own values of the
// computation's quantities under "student" (read back; model/check.h).
//
// A number text is stored as a JSON string with a point for the decimal separator,
// digit for digit as typed, and shown with the user's separator when read back; a text
// that is not a number under the user's settings is stored as typed, as {"text": "…"}.
// JSON numbers are accepted on reading too. Keys this program does not know are
// ignored, so files of later versions that only add keys still open.
//
// Every problem with a file's contents or its reading and writing is a FileError with a
// Slovak description (with line and column for a syntax error).
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonValue>
#include <QString>
#include <vector>

#include "files/fileerror.h"
#include "model/exercise.h"

namespace exercisefile {

inline constexpr const char* kFormat = "suradnice-cvicenia";
inline constexpr int kVersion = 1;
/// The file name extension, without the dot, and the desktop's MIME type.
inline constexpr const char* kExtension = "sur";
inline constexpr const char* kMimeType = "application/x-suradnice";
/// Files larger than this are not read (a class's exercises are a small fraction).
inline constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
/// No field of the window holds a text this long from a file.
inline constexpr int kMaxTextLength = 65536;

using FileError = files::FileError;

/// The results record of an exercise ("vysledky"): per new point its number ("cislo"),
/// Y and X, and where the accuracy was computed "mXY" and the ellipse ("elipsa": A, B,
/// rot); a number that cannot be estimated (NaN) is null. The exercise file keeps it and
/// the batch tool's JSON Lines write it.
QJsonArray resultsRecord(const std::vector<exercise::PointResult>& results);

/// The document of these exercises, indented, UTF-8.
QByteArray toJson(const std::vector<exercise::Exercise>& exercises);

/// The exercises of a document; throws FileError on anything it cannot take.
std::vector<exercise::Exercise> fromJson(const QByteArray& document);

/// A place in a document, line and column from 1 (a column counts characters).
struct Position {
    int line = 1;
    int column = 1;
};

/// The check of a document's head that every reader makes: "format" and "version" as
/// found (undefined when missing). Throws FileError.
void checkHead(const QJsonValue& format, const QJsonValue& version);

/// A JSON string's text from its bytes, quotes included (known to be a valid string).
QString decodeKey(const QByteArray& quoted);

/// The problem of a key that an object of the document has twice.
QString duplicateKeyProblem(Position at, const QString& key);

/// The problem of a document whose "cvicenia" is empty.
QString noExercisesProblem();

/// One element of "cvicenia" (index from 0): its own bytes, which begin at `at` in the
/// document, checked and read exactly as fromJson reads every element. Throws FileError,
/// whose line and column count in the whole document.
exercise::Exercise exerciseFromJson(const QByteArray& element, int index, Position at);

/// Reads and parses a file; throws FileError.
std::vector<exercise::Exercise> load(const QString& path);

/// Writes a file atomically: either the whole new file is in place, or the old one is
/// left as it was. Throws FileError with the reason.
void save(const QString& path, const std::vector<exercise::Exercise>& exercises);

} // namespace exercisefile
