// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/exercisedocument.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>
#include <algorithm>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace exercisefile {

namespace {

// Opens an exercise file by finding where the elements of "cvicenia" stand in its bytes and
// parsing one when it is shown; a document the scanner cannot follow is parsed whole instead. A
// load therefore fills either index_ or document_ and empties the other, and show(), assignment()
// and save() branch on index_. They share shown_, which must stay in range of whichever holds the
// exercises. Loading and saving leave path_ and the saved copies alone, so setFile() has to follow
// them before the title and hasUnsavedChanges() are right.
const QString kRecentKey = QStringLiteral("subory/posledne");

QString documentsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

/// Follows a document's top level and the brackets and strings of its values, no more:
/// where it finds anything it does not expect, it gives up and the whole document is
/// parsed instead (which then says what is wrong, or reads it all).
class IndexScanner {
public:
    // Counted in bytes from the start of the scanned document; an element's size takes in both of
    // its brackets.
    struct Span {
        qsizetype offset = 0, size = 0;
    };

    // Keeps a pointer and a reference to the bytes, so they must outlive the scanner and stay
    // unchanged while it runs.
    explicit IndexScanner(const QByteArray& bytes)
        : data_(bytes.constData()), n_(bytes.size()), bytes_(bytes) {}

    /// The top level's values but "cvicenia", and the spans of its elements; false when
    /// the document is to be parsed whole.
    bool scan(QJsonObject& root, std::vector<Span>& elements) {
        skipSpace();
        if (!take('{'))
            return false;
        // Qt would keep the last of two equal keys, so a repeated key here sends the document to
        // the whole parse, which reports it with its line and column.
        QSet<QByteArray> keys;
        bool exercises = false;
        for (;;) {
            skipSpace();
            if (i_ >= n_ || data_[i_] != '"')
                return false;
            const qsizetype keyStart = ++i_;
            while (i_ < n_ && data_[i_] != '"') {
                const auto c = static_cast<unsigned char>(data_[i_]);
                // Keys are compared as raw bytes, and an escaped spelling of a key already met
                // would pass as a different one.
                if (c == '\\' || c < 0x20 || c > 0x7E)
                    return false; // a key to be decoded or judged
                ++i_;
            }
            if (i_ >= n_)
                return false;
            const QByteArray key(data_ + keyStart, i_ - keyStart);
            ++i_;
            if (keys.contains(key))
                return false;
            keys.insert(key);
            skipSpace();
            if (!take(':'))
                return false;
            skipSpace();
            if (key == "cvicenia") {
                if (!list(elements))
                    return false;
                exercises = true;
            } else {
                const qsizetype start = i_;
                // The root's own bracket is the 1, so nesting is counted as in the whole document.
                if (!value(1))
                    return false;
                try {
                    // No position is given because the error is dropped below: the whole parse
                    // then makes the message with the right place.
                    root.insert(QString::fromUtf8(key),
                                valueFromJson(bytes_.mid(start, i_ - start), kTopLevel, {},
                                              bytes_.mid(i_, 16)));
                } catch (const FileError&) {
                    return false;
                }
            }
            skipSpace();
            // After a comma the loop wants another quoted key, so a trailing comma is refused.
            if (take(','))
                continue;
            if (!take('}'))
                return false;
            break;
        }
        skipSpace();
        // Bytes left after the closing bracket, or no "cvicenia", also lead to the whole parse.
        if (i_ != n_ || !exercises)
            return false;
        try {
            // Checked after the loop because the head's keys may stand anywhere at the top level;
            // a missing one comes as undefined and is refused.
            checkHead(root.value(QStringLiteral("format")), root.value(QStringLiteral("version")));
        } catch (const FileError&) {
            return false;
        }
        return true;
    }

private:
    void skipSpace() {
        while (i_ < n_ && isSpace(data_[i_]))
            ++i_;
    }
    bool take(char c) {
        if (i_ < n_ && data_[i_] == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool string() {
        // Starts on the opening quote and ends just past the closing one. A backslash skips the
        // byte after it, so an escaped quote does not end the string.
        for (++i_; i_ < n_; ++i_) {
            if (data_[i_] == '\\')
                ++i_;
            else if (data_[i_] == '"') {
                ++i_;
                return true;
            }
        }
        return false;
    }
    /// A value `depth` brackets deep: a string, a bracketed value or a word up to the
    /// next delimiter; false where it cannot be followed.
    bool value(int depth) {
        if (i_ >= n_)
            return false;
        if (data_[i_] == '"')
            return string();
        if (data_[i_] == '{' || data_[i_] == '[') {
            // The closing brackets still awaited, innermost last. The first byte read is an
            // opening bracket and the loop returns once the list is empty, so back() has an entry
            // to look at.
            std::vector<char> open;
            while (i_ < n_) {
                const char c = data_[i_];
                if (c == '"') {
                    if (!string())
                        return false;
                    continue;
                }
                ++i_;
                if (c == '{' || c == '[') {
                    open.push_back(c == '{' ? '}' : ']');
                    // For an element of "cvicenia" depth is 2, so its own bracket counts as the
                    // third level.
                    if (depth + static_cast<int>(open.size()) > kMaxNesting)
                        return false;
                } else if (c == '}' || c == ']') {
                    if (open.back() != c)
                        return false;
                    open.pop_back();
                    if (open.empty())
                        return true;
                }
            }
            return false;
        }
        const qsizetype start = i_;
        while (i_ < n_ && !isSpace(data_[i_]) && data_[i_] != ',' && data_[i_] != '}' &&
               data_[i_] != ']')
            ++i_;
        // A bare word such as true or 12 is not judged here; an empty one, as in a key followed
        // directly by a comma, fails.
        return i_ > start;
    }
    /// The elements of "cvicenia", each an object.
    bool list(std::vector<Span>& elements) {
        if (!take('['))
            return false;
        for (;;) {
            skipSpace();
            // An empty list fails here too, so a successful scan has found at least one element,
            // which load() relies on.
            if (i_ >= n_ || data_[i_] != '{')
                return false;
            const qsizetype start = i_;
            if (!value(2))
                return false;
            elements.push_back({start, i_ - start});
            skipSpace();
            if (take(','))
                continue;
            return take(']');
        }
    }

    const char* data_;
    qsizetype n_;
    const QByteArray& bytes_;
    qsizetype i_ = 0;
};

/// The line and column (from 1) of a byte offset of a document.
Position positionOf(const QByteArray& bytes, qsizetype offset) {
    Position at;
    for (qsizetype i = 0; i < offset; ++i) {
        const char c = bytes.at(i);
        if (c == '\n') {
            ++at.line;
            at.column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++at.column; // a UTF-8 continuation byte is part of the character before
        }
    }
    return at;
}

} // namespace

// What is kept of a file opened by its index. spans and read have one entry per exercise, and
// bytes stay as first read, since the offsets point into them; later saves are laid over them
// through saved.
struct ExerciseDocument::Index {
    QByteArray bytes;                      ///< the file as read
    QJsonObject root;                      ///< its top level but "cvicenia"
    std::vector<IndexScanner::Span> spans; ///< of the elements of "cvicenia" in the bytes
    std::vector<std::optional<exercise::Exercise>> read; ///< per element, once parsed
    std::map<std::size_t, QByteArray> saved;             ///< the elements written since, as written

    QByteArrayView text(std::size_t k) const {
        // A saved element must win over the file's first bytes, or the next save of another
        // exercise would write the old text back.
        const auto it = saved.find(k);
        if (it != saved.end())
            return it->second;
        // A view without a copy, good while this Index lives and the element is not saved again.
        return QByteArrayView(bytes.constData() + spans[k].offset, spans[k].size);
    }
    /// Parses element k (as fromJson parses every element); throws FileError.
    exercise::Exercise parse(std::size_t k) const {
        // save() fills saved[k] and read[k] together, so there is a value to return; the bytes at
        // the span are out of date by then.
        if (saved.count(k))
            return *read[k]; // written from it
        const IndexScanner::Span& span = spans[k];
        try {
            // The start position makes error lines count from the top of the file, and the up to
            // 16 bytes that follow let the parser stop where it would in the whole document.
            return exerciseFromJson(bytes.mid(span.offset, span.size), static_cast<int>(k),
                                    positionOf(bytes, span.offset),
                                    bytes.mid(span.offset + span.size, 16));
        } catch (const FileError& e) {
            // With a single exercise its number would tell the user nothing, so the message stays
            // bare.
            if (spans.size() == 1)
                throw;
            throw FileError(exerciseProblem(static_cast<int>(k), e.problem()));
        }
    }
};

QStringList RecentFiles::list() const { return QSettings().value(kRecentKey).toStringList(); }

void RecentFiles::remember(const QString& path) {
    QSettings settings;
    QStringList recent = settings.value(kRecentKey).toStringList();
    // Removing first moves a known path instead of doubling it: remembering b in a, b, c gives b,
    // a, c.
    recent.removeAll(path);
    recent.prepend(path);
    // A loop, so a stored list longer by several entries is cut down too.
    while (recent.size() > kCount)
        recent.removeLast();
    settings.setValue(kRecentKey, recent);
}

QString ExerciseDocument::fileName() const {
    return path_.isEmpty() ? QString() : QFileInfo(path_).fileName();
}

std::size_t ExerciseDocument::exerciseCount() const {
    if (index_)
        return index_->spans.size();
    // A new exercise has no entry in document_ but still counts as one, so show(0) passes the
    // range check and needs its own test for an empty list.
    return std::max<std::size_t>(document_.exercises.size(), 1);
}

const exercise::Exercise& ExerciseDocument::load(const QString& path) {
    const QByteArray bytes = readFile(path);
    auto index = std::make_shared<Index>();
    index->bytes = bytes;
    if (IndexScanner(index->bytes).scan(index->root, index->spans)) {
        // Sized like spans, with empty entries that show() fills on demand.
        index->read.resize(index->spans.size());
        try {
            index->read[0] = index->parse(0);
        } catch (const FileError&) {
            index.reset(); // the whole document says what is wrong with it
        }
    } else {
        index.reset();
    }
    if (index) {
        Document head;
        head.root = index->root;
        // Worked out before a member changes, because it throws on a bad list and the document
        // must then stay as it was.
        pointlist::PointList list = exercisefile::pointList(head);
        list_ = std::move(list);
        index_ = std::move(index);
        document_ = {};
        shown_ = 0;
        return *index_->read[0];
    }
    Document document = documentFromJson(bytes);
    // The same order as above: what can throw FileError comes first, then the members are
    // replaced.
    pointlist::PointList list = exercisefile::pointList(document);
    list_ = std::move(list);
    document_ = std::move(document);
    index_.reset();
    shown_ = 0;
    return document_.exercises.front();
}

const exercise::Exercise& ExerciseDocument::show(std::size_t index) {
    if (index >= exerciseCount())
        throw FileError(QCoreApplication::translate("exercisedocument", "Súbor nemá cvičenie %1.")
                            .arg(index + 1));
    if (!index_) {
        if (document_.exercises.empty())
            throw FileError(
                QCoreApplication::translate("exercisedocument", "Súbor nemá cvičenie %1.")
                    .arg(index + 1));
        shown_ = index;
        return document_.exercises[index];
    }
    // Parsing comes before shown_ moves, so an exercise with a fault leaves the earlier one shown.
    // The result is kept, and a second visit costs no parse.
    if (!index_->read[index])
        index_->read[index] = index_->parse(index);
    shown_ = index;
    return *index_->read[index];
}

void ExerciseDocument::clear() {
    document_ = {};
    index_.reset();
    shown_ = 0;
    list_.clear();
}

const exercise::Assignment& ExerciseDocument::assignment() const {
    // Static, so that a reference to it can be returned when there is no exercise to take the
    // assignment from.
    static const exercise::Assignment none;
    if (index_)
        return shown_ < index_->read.size() && index_->read[shown_]
                   ? index_->read[shown_]->assignment
                   : none;
    return shown_ < document_.exercises.size() ? document_.exercises[shown_].assignment : none;
}

void ExerciseDocument::save(const QString& path, const exercise::Exercise& given) {
    // The exercise keeps the assignment it was read with (a hand-in's file gets no
    // results) when the window hands over none of its own.
    exercise::Exercise e = given;
    if (e.assignment.empty())
        e.assignment = assignment();
    if (index_) {
        // The element shown as the file holds it, with the exercise written over it.
        const QByteArray old = "[" + index_->text(shown_).toByteArray() + "]";
        // replacedElement() starts from the element as it now stands, so keys this program does
        // not know are carried along.
        const QByteArray text =
            elementText(replacedElement(QJsonDocument::fromJson(old).array().at(0).toObject(), e));
        std::vector<QByteArrayView> texts;
        texts.reserve(index_->spans.size());
        // The unshown elements go in as views of their present text, unparsed; text must live
        // until toJson() has joined them.
        for (std::size_t k = 0; k < index_->spans.size(); ++k)
            texts.push_back(k == shown_ ? QByteArrayView(text) : index_->text(k));
        // The list goes into a copy of the head. The index changes after the write has succeeded,
        // so a failed save leaves it matching the old file.
        Document head;
        head.root = index_->root;
        exercisefile::setPointList(head, list_);
        files::saveAtomically(path, toJson(head.root, texts));
        index_->root = head.root;
        index_->saved[shown_] = text;
        index_->read[shown_] = e;
        return;
    }
    Document document = document_;
    // With no exercises yet, index 0 lies past the end of the list and the exercise is appended.
    replaceExercise(document, document.exercises.empty() ? 0 : shown_, e);
    exercisefile::setPointList(document, list_);
    exercisefile::save(path, document);
    document_ = std::move(document);
}

void ExerciseDocument::setFile(const QString& path, const exercise::Exercise& saved) {
    path_ = path;
    saved_ = saved;
    // Copies the list as it is at this moment, so a changed list has to be set before this call to
    // count as saved.
    savedList_ = list_;
    if (!path.isEmpty())
        recent_.remember(path);
}

bool ExerciseDocument::hasUnsavedChanges(const exercise::Exercise& now) const {
    return !exercise::sameInputs(now, saved_) || now.studentValues != saved_.studentValues ||
           list_ != savedList_;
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
    // Qt shows the "[*]" as an asterisk while the window is marked modified. The second of three
    // exercises gives "caption – name (cvičenie 2 z 3)[*]".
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
    // An extension of another kind is left alone: "a.txt" stays, "a" gets the program's own.
    if (QFileInfo(path).suffix().isEmpty())
        return path + QLatin1Char('.') + QLatin1String(kExtension);
    return path;
}

} // namespace exercisefile
