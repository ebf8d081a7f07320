// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/exercisedocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

namespace exercisefile {

namespace {

const QString kRecentKey = QStringLiteral("subory/posledne");

QString documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

} // namespace

QStringList RecentFiles::list() const { return QSettings().value(kRecentKey).toStringList(); }

void RecentFiles::remember(const QString& path) {
    QSettings settings;
    QStringList recent = settings.value(kRecentKey).toStringList();
    recent.removeAll(path);
    recent.prepend(path);
    while (recent.size() > kCount)
        recent.removeLast();
    settings.setValue(kRecentKey, recent);
}

QString ExerciseDocument::fileName() const {
    return path_.isEmpty() ? QString() : QFileInfo(path_).fileName();
}

std::size_t ExerciseDocument::exerciseCount() const {
    return std::max<std::size_t>(document_.exercises.size(), 1);
}

const exercise::Exercise& ExerciseDocument::load(const QString& path) {
    document_ = loadDocument(path);
    shown_ = 0;
    return document_.exercises.front();
}

void ExerciseDocument::clear() {
    document_ = {};
    shown_ = 0;
}

void ExerciseDocument::save(const QString& path, const exercise::Exercise& e) {
    Document document = document_;
    replaceExercise(document, document.exercises.empty() ? 0 : shown_, e);
    exercisefile::save(path, document);
    document_ = std::move(document);
}

void ExerciseDocument::setFile(const QString& path, const exercise::Exercise& saved) {
    path_ = path;
    saved_ = saved;
    if (!path.isEmpty())
        recent_.remember(path);
}

bool ExerciseDocument::hasUnsavedChanges(const exercise::Exercise& now) const {
    return !exercise::sameInputs(now, saved_) || now.studentValues != saved_.studentValues;
}

bool ExerciseDocument::showsModified(const exercise::Exercise& now) const {
    return !path_.isEmpty() && hasUnsavedChanges(now);
}

QString ExerciseDocument::title(const QString& caption) const {
    if (path_.isEmpty())
        return caption;
    // With several exercises in the file, which of them is shown.
    const QString which =
        exerciseCount() > 1 ? QCoreApplication::translate("exercisedocument", " (cvičenie %1 z %2)")
                                  .arg(shown_ + 1)
                                  .arg(exerciseCount())
                            : QString();
    return caption + QStringLiteral(" – ") + fileName() + which + QStringLiteral("[*]");
}

QString ExerciseDocument::openFolder() const {
    return path_.isEmpty() ? documentsFolder() : QFileInfo(path_).absolutePath();
}

QString ExerciseDocument::saveSuggestion() const {
    return path_.isEmpty() ? QDir(documentsFolder())
                                 .filePath(QStringLiteral("cvicenie.") + QLatin1String(kExtension))
                           : path_;
}

QString ExerciseDocument::withExtension(const QString& path) {
    if (QFileInfo(path).suffix().isEmpty())
        return path + QLatin1Char('.') + QLatin1String(kExtension);
    return path;
}

} // namespace exercisefile
