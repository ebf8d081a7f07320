// SPDX-License-Identifier: GPL-3.0-or-later
// The exercise file: one or more exercises in a UTF-8 JSON document (docs/exercise-file.md
// describes it for people).
//
//   { "format": "suradnice-cvicenia", "version": 1, "cvicenia": [ { … }, … ] }
//
// A file with a list of coordinates is of version 2: the list is "zoznam", the points in
// the list's order, each {"cislo", "Y", "X", and when known "Z", "mXY", "kod", "povod"
// ("zadany", "importovany" or "vypocitany" with the task's name in "uloha")}, the
// coordinates as JSON numbers. A file without a list is written as version 1, which
// every earlier program reads.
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
#include <QByteArrayView>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QString>
#include <vector>

#include "files/fileerror.h"
#include "tasks/exercise.h"
#include "tasks/pointlist.h"

namespace exercisefile {

inline constexpr const char* kFormat = "suradnice-cvicenia";
/// The newest version read; a file with a list of coordinates is written in it.
inline constexpr int kVersion = 2;
/// The version of a file without a list of coordinates.
inline constexpr int kVersionWithoutList = 1;
/// The file name extension, without the dot, and the desktop's MIME type.
inline constexpr const char* kExtension = "sur";
inline constexpr const char* kMimeType = "application/x-suradnice";
/// Files larger than this are not read (a class's exercises are a small fraction).
inline constexpr qint64 kMaxFileSize = 64 * 1024 * 1024;
/// No field of the window holds a text this long from a file.
inline constexpr int kMaxTextLength = 65536;
/// The most rows of a task's table an exercise may have.
inline constexpr int kMaxRows = 10000;

using FileError = files::FileError;

/// The results record of an exercise ("vysledky"): per new point its number ("cislo"),
/// Y and X, and where the accuracy was computed "mXY" and the ellipse ("elipsa": A, B,
/// rot); a number that cannot be estimated (NaN) is null. The exercise file keeps it and
/// the batch tool's JSON Lines write it.
QJsonArray resultsRecord(const std::vector<exercise::PointResult>& results);
/// The computed values that are not points, as the file keeps them ("hodnoty"): by key,
/// {"hodnota": …, "m": …} (m with accuracy on; null where it cannot be estimated).
QJsonObject valuesRecord(const std::vector<exercise::ValueResult>& values);

/// The document of these exercises, indented, UTF-8.
QByteArray toJson(const std::vector<exercise::Exercise>& exercises);

/// The exercises of a document; throws FileError on anything it cannot take.
std::vector<exercise::Exercise> fromJson(const QByteArray& document);

/// A document as read, for writing it back: its exercises and everything else it holds
/// (the keys this program does not know, an exercise's "vysledky"), which a save keeps.
struct Document {
    std::vector<exercise::Exercise> exercises;
    QJsonObject root; ///< the top-level object as read, "cvicenia" included
};

/// The document read as fromJson reads it, kept whole. Its list of coordinates is read by
/// pointList: a list that cannot be read leaves the exercises as readable as they are, as
/// the batch tool, which reads no list, reads them.
Document documentFromJson(const QByteArray& document);

/// The document's list of coordinates ("zoznam"), empty when it has none. Throws
/// FileError for a list this program cannot take (a point without a number, two points
/// of one number, a coordinate that is no finite number, …).
pointlist::PointList pointList(const Document& document);
/// Puts the list into the document (an empty one takes "zoznam" out of it).
void setPointList(Document& document, const pointlist::PointList& list);

/// Puts the exercise in place of the document's exercise `index`, or after the last when
/// `index` is their number: the keys the program writes are the exercise's, the other
/// keys of the element stay; "vysledky" and "student" are there only when the exercise
/// has them. The document's other exercises are not touched.
void replaceExercise(Document& document, std::size_t index, const exercise::Exercise& e);

/// The document, indented, UTF-8: the head, the other keys of the top level, then the
/// exercises, each as it was read unless replaced.
QByteArray toJson(const Document& document);

/// The element of "cvicenia" that takes the exercise's place where `old` stood, as
/// replaceExercise makes it.
QJsonObject replacedElement(const QJsonObject& old, const exercise::Exercise& e);

/// An element of "cvicenia" as toJson writes it in the list.
QByteArray elementText(const QJsonObject& element);

/// The document as toJson writes it, its exercises given as the texts of the elements of
/// "cvicenia" (as they stand in a file, or elementText), the other keys from `root`.
QByteArray toJson(const QJsonObject& root, const std::vector<QByteArrayView>& elements);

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

/// The problem of exercise `index` (from 0) of a file of several, as the window says it.
QString exerciseProblem(int index, const QString& problem);

/// The problem of a document whose "cvicenia" is empty.
QString noExercisesProblem();

/// Brackets nested deeper than this are not read (the limit of Qt's JSON reader; the
/// document's own object counts as one).
inline constexpr int kMaxNesting = 1024;

/// The problem of a syntax error that Qt's JSON reader found at a place of the
/// document, in words.
QString syntaxProblem(Position at, QJsonParseError::ParseError error);

/// What comes before a value in a document, for Qt's reader to see it where it stands:
/// a value of the top level, the first element of "cvicenia" or a later one.
inline const QByteArray kTopLevel = "{\"\":";
inline const QByteArray kFirstExercise = "{\"\":[";
inline const QByteArray kLaterExercise = "{\"\":[0,";

/// Qt's syntax error of `bytes` where `before` has put its reader, as the problem of a
/// document in which the bytes begin at `at`; empty when Qt finds no error in them.
/// The bytes are a value with the bytes after it (16 or up to the end), or the document
/// from a place on, where it cannot be followed.
QString syntaxProblemOf(const QByteArray& before, const QByteArray& bytes, Position at);

/// The keys of a value's objects as a reader that followed its bytes found them, in the
/// order they stand: where each is (the offsets of its quotes in the value's bytes),
/// the object it belongs to (objects numbered in the order they open) and whether it has
/// an escape (a backslash). With them a value is checked for a key twice in one object without
/// its bytes being gone through again.
struct Key {
    int from = 0, to = 0; ///< the opening and the closing quote
    int object = 0;
    bool escaped = false;
};
using Keys = std::vector<Key>;

/// A value of a document that stands where `before` puts it, its own bytes, which begin
/// at `at`, and `after`, the bytes that follow it there (16 or up to the end): parsed
/// as fromJson parses the whole document, a key twice in one of its objects refused.
/// Throws FileError with the problem, its line and column counted in the whole document.
/// `keys`, when given, are the value's keys (else they are found in its bytes).
QJsonValue valueFromJson(const QByteArray& value, const QByteArray& before, Position at,
                         const QByteArray& after, const Keys* keys = nullptr);

/// One element of "cvicenia" (index from 0): its own bytes, which begin at `at` in the
/// document, and the bytes after it as for valueFromJson, checked and read exactly as
/// fromJson reads every element. Throws FileError, whose line and column count in the
/// whole document and whose keys are named from the exercise ("„merane.uhol“ chýba.",
/// not "„cvicenia[2].merane.uhol“"): whoever reads the exercises one by one numbers them.
exercise::Exercise exerciseFromJson(const QByteArray& element, int index, Position at,
                                    const QByteArray& after = {}, const Keys* keys = nullptr);

/// A file's bytes, as every reader of a whole file takes them (a regular file of at
/// most kMaxFileSize bytes); throws FileError.
QByteArray readFile(const QString& path);

/// Reads and parses a file; throws FileError.
std::vector<exercise::Exercise> load(const QString& path);
/// Reads and parses a file, kept whole for a save back into it; throws FileError.
Document loadDocument(const QString& path);

/// Writes a file atomically: either the whole new file is in place, or the old one is
/// left as it was. Throws FileError with the reason.
void save(const QString& path, const std::vector<exercise::Exercise>& exercises);
void save(const QString& path, const Document& document);

} // namespace exercisefile
