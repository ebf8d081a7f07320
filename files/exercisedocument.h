// SPDX-License-Identifier: GPL-3.0-or-later
// The document the main window shows: the exercise file it came from, every exercise of
// that file and which of them is shown, the file's list of coordinates, the exercise and
// the list as they were last opened or saved (what "modified" compares with) and the
// recently used files. It holds no widgets: the window
// reads the shown exercise from its fields and hands it over, and tests drive it alone.
#pragma once

#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>

#include "files/exercisefile.h"
#include "tasks/exercise.h"

namespace exercisefile {

/// The recently used exercise files, newest first, at most kCount, kept in QSettings
/// under "subory/posledne".
class RecentFiles {
public:
    static constexpr int kCount = 8;
    QStringList list() const;
    /// Puts the path first, once.
    void remember(const QString& path);
};

class ExerciseDocument {
public:
    /// The exercise file shown (absolute), or an empty text for a new exercise or an
    /// example, which have no file of their own until they are saved as one.
    const QString& path() const { return path_; }
    /// The file's name without its folder, or an empty text.
    QString fileName() const;
    /// The exercises of the file (1 without a file) and which of them is shown, from 0.
    std::size_t exerciseCount() const;
    std::size_t shown() const { return shown_; }

    /// Reads the file and shows its first exercise, which it returns, and its list of
    /// coordinates; the path and the saved exercise change only with setFile. Throws
    /// FileError (a list that cannot be read too), leaving the document as it was. Of a
    /// file whose top level it can follow alone, it reads only where each exercise stands
    /// and parses the first one; the others are parsed when shown.
    const exercise::Exercise& load(const QString& path);
    /// Shows exercise `index` (from 0) of the file, which it returns, parsing it when it
    /// is first shown. Throws FileError with the problem of that exercise, leaving the
    /// document as it was.
    const exercise::Exercise& show(std::size_t index);
    /// The assignment of the exercise shown, as its file has it (exercise::Assignment):
    /// whose it is, and whether it was handed out for hand-in; none without a file.
    const exercise::Assignment& assignment() const;
    /// No file's exercises any more, and an empty list: a new exercise or an example.
    void clear();
    /// Writes the exercise into the file (atomically) in its place among the file's other
    /// exercises, which stay as they were read, with the list of coordinates; an exercise
    /// without an assignment keeps the one it was read with. Throws FileError, leaving the
    /// file and the document as they were.
    void save(const QString& path, const exercise::Exercise& e);
    /// The file now shown and the exercise as the window shows it right after opening or
    /// saving; a file becomes the most recent one.
    void setFile(const QString& path, const exercise::Exercise& saved);

    /// The list of coordinates of the document (read with the file, written with it).
    const pointlist::PointList& pointList() const { return list_; }
    void setPointList(const pointlist::PointList& list) { list_ = list; }

    /// Whether the exercise shown differs from the one last opened or saved: its inputs
    /// or its student's values; or the list of coordinates differs from the one then.
    bool hasUnsavedChanges(const exercise::Exercise& now) const;
    /// Whether the title shows the modified mark: only a file's exercise has one.
    bool showsModified(const exercise::Exercise& now) const;
    /// The window's title: the task's caption, and with a file its name, which of its
    /// exercises is shown when it has several, and the place of the modified mark.
    QString title(const QString& caption) const;

    /// Where the open dialog starts and what the save dialog suggests.
    QString openFolder() const;
    QString saveSuggestion() const;
    /// The path with the exercise files' extension when it has none.
    static QString withExtension(const QString& path);

    QStringList recentFiles() const { return recent_.list(); }

private:
    QString path_;
    exercise::Exercise saved_;
    /// The file's exercises as read (empty for a new exercise or an example); a save
    /// writes them all, the one shown in its place.
    Document document_;
    /// Or, for a file opened by its index, its bytes and where its exercises stand; a save
    /// writes the exercises not shown as they stand in the file.
    struct Index;
    std::shared_ptr<Index> index_;
    std::size_t shown_ = 0;
    RecentFiles recent_;
    pointlist::PointList list_;
    pointlist::PointList savedList_;
};

} // namespace exercisefile
