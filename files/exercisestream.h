// SPDX-License-Identifier: GPL-3.0-or-later
// The exercises of an exercise file, one at a time, for files of any length.
//
// The reader takes the device a little at a time and keeps no more than one exercise in
// memory. It follows the document's top level itself: the head ("format", "version",
// checked as exercisefile::fromJson checks it) and the "cvicenia" array, whose elements
// it delimits with a scanner that follows only the strings and the nesting of brackets
// (no deeper than Qt's reader goes). Each element's bytes then go to
// exercisefile::exerciseFromJson, the very reader of fromJson, and each key and value of
// the top level to Qt's reader too, as deep as it stands in the document and with the
// bytes after it; where the top level cannot be followed, Qt's reader is shown the
// bytes from there on as the whole document puts them before it. So a file means the
// same here as in the window, which opens it exactly when this reader reads every
// exercise without a problem, and a file with one fault is told in the same words at
// the same line and column.
//
// A broken exercise (bad JSON inside it, a wrong key, an unknown task) is a problem of
// that exercise only; the next one is read as usual. A document the reader cannot
// follow (no head, a bracket that does not close, text between the exercises, a read
// error) is a FileError, raised when the reader gets there: the exercises before it
// have been given already.
//
// The head may come after the exercises (JSON objects are unordered): a device that
// seeks is then gone through twice, and a pipe is first copied to a temporary file.
//
// The number texts come out with the thread's decimal separator, as from fromJson.
#pragma once

#include <QIODevice>
#include <QString>
#include <memory>
#include <optional>

#include "files/exercisefile.h"

namespace exercisefile {

/// No single exercise of a file is longer than this (a few kilobytes are usual): the
/// window's largest file, so that whatever the window opens is read here too.
inline constexpr qsizetype kMaxExerciseSize = kMaxFileSize;

class ExerciseStream {
public:
    /// One element of "cvicenia": the exercise, or the problem that kept it from being
    /// read (its keys named from the exercise: "„merane.uhol“ chýba.").
    struct Item {
        int index = 0; ///< from 0, in file order
        std::optional<exercise::Exercise> exercise;
        QString problem;
    };

    /// Reads from an open device; it must outlive the stream.
    explicit ExerciseStream(QIODevice& device);
    ~ExerciseStream();
    ExerciseStream(const ExerciseStream&) = delete;
    ExerciseStream& operator=(const ExerciseStream&) = delete;

    /// The next element into `item`; false after the last one, once the whole document
    /// has been checked. Throws FileError when the document cannot be followed.
    bool next(Item& item);

private:
    class Reader;
    std::unique_ptr<Reader> reader_;
};

} // namespace exercisefile
