// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/exercisefile.h"
#include "core/translate.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QJsonValue>
#include <QLocale>
#include <QSet>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "core/context.h"
#include "core/numtext.h"
#include "tasks/tasks.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace exercisefile {

namespace {

// Turns the JSON of exercise files into Exercise values and back. Reading goes through Qt's
// parser, a check for repeated keys and the head check to readExercise(), which asks the task
// catalogue what keys to expect and hands a Path down so that a FileError can name the faulty
// place. Writing builds a fresh object in exerciseObject() and lays it over the element read
// before, so unknown keys survive, and headText() sets the head in front. Files hold numbers with
// a point while fields hold the thread's separator, so numberText() and numberValue() must stay
// each other's reverse. Single elements can also be read, with errors placed as in their whole
// document.
QString u(const char* text) { return QString::fromUtf8(text); }

// ---- Number texts -------------------------------------------------------------------

/// Whether the text (UTF-8) is a number under the thread's decimal separator.
bool isNumber(const std::string& text) {
    // The number itself is dropped; what matters is whether the conversion throws PlatformError.
    // An exception of another type would pass through.
    try {
        numtext::StrToFloat(text);
        return true;
    } catch (const fpu::PlatformError&) {
        return false;
    }
}

/// Whether the text is plainly a number with a point, as almost every number text of a
/// file is: [-] digits [. digits], with fewer than 300 digits before the point (so that
/// it is no overflow). A text of another form may still be a number.
bool isPlainPointNumber(const std::string& text) {
    // Steps over a leading minus, then wants at least one digit: "-12.5" passes, while "-", ".5"
    // and "12." do not and are left to the slower test.
    std::size_t i = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const std::size_t start = i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    // No digits, or so many that the value could exceed the range of a double.
    if (i == start || i - start >= 300)
        return false;
    if (i == text.size())
        return true;
    if (text[i] != '.')
        return false;
    const std::size_t fraction = ++i;
    while (i < text.size() && text[i] >= '0' && text[i] <= '9')
        ++i;
    return i > fraction && i == text.size();
}

/// Whether the text is a number written with a point.
bool isPointNumber(const std::string& text) {
    // The common form is settled here without a change of context or a thrown exception.
    if (isPlainPointNumber(text))
        return true;
    if (numtext::decimalSeparator() == '.')
        return isNumber(text);
    // A copy of the current context with the separator alone changed, in force until the end of
    // this function, so that a file reads the same whatever separator the user has.
    core::Context point = core::currentContext();
    point.decimalSeparator = '.';
    const core::ScopedContext scope(point);
    return isNumber(text);
}

QChar userSeparator() { return QLatin1Char(numtext::decimalSeparator()); }

QJsonValue numberValue(const std::string& typed) {
    const QString text = QString::fromStdString(typed);
    if (isNumber(typed)) {
        // Stored as a text and not as a JSON number, so the digits stay as typed: under a comma
        // separator "12,50" is written as "12.50" and keeps its last zero.
        QString stored = text;
        stored.replace(userSeparator(), QLatin1Char('.'));
        return stored;
    }
    // What is no number is kept word for word in an object of its own, so a half-finished field
    // survives saving and numberText() can tell it from a number.
    return QJsonObject{{QStringLiteral("text"), text}};
}

// ---- Reading --------------------------------------------------------------------------

/// Where in the document a problem lies, for the message. Spelled out only for a
/// message: a path refers to the path it was made from, which must outlive it.
class Path {
public:
    Path() = default; ///< the document itself
    // The new path points to this one, so a named path may be one step long: keeping the result of
    // a / "b" / "c" in a variable would leave it pointing to the temporary for a / "b". Within one
    // expression longer chains are fine.
    Path operator/(const QString& key) const { return Path(this, key, nullptr, -1); }
    /// A key of the catalogue, a text that outlives the path.
    Path operator/(const char* key) const { return Path(this, QString(), key, -1); }
    Path operator[](int index) const { return Path(this, QString(), nullptr, index); }
    QString text() const {
        // Builds the text from the root down by recursion: the third point's number in the list of
        // coordinates comes out as zoznam[2].cislo.
        const QString where = parent_ ? parent_->text() : QString();
        // An index is joined without a dot and counts from 0, as the code does.
        if (index_ >= 0)
            return where + QStringLiteral("[%1]").arg(index_);
        const QString key = name_ ? QString::fromUtf8(name_) : key_;
        // A null key with no index marks the root, which adds nothing to the text.
        if (key.isNull())
            return where;
        return where.isEmpty() ? key : where + QLatin1Char('.') + key;
    }
    [[noreturn]] void fail(const QString& what) const {
        // Callers rely on this not returning: several use a value right after it that was set only
        // if no problem was found, and taskOfKey() ends on it without a return.
        const QString where = text();
        if (where.isEmpty()) // an exercise read on its own, whose keys are named from it
            throw FileError(QCoreApplication::translate("exercisefile", "Cvičenie %1").arg(what));
        throw FileError(QStringLiteral("„%1“ %2").arg(where, what));
    }

private:
    // One of key, name and index is given; the others keep the value that text() reads as absent.
    Path(const Path* parent, QString key, const char* name, int index)
        : parent_(parent), key_(std::move(key)), name_(name), index_(index) {}
    const Path* parent_ = nullptr;
    QString key_;
    const char* name_ = nullptr; ///< in place of key_
    int index_ = -1;
};

/// A member of an object by a key of the catalogue, found without a copy of the key
/// where it is ASCII (as every key of the format is).
QJsonValue member(const QJsonObject& o, const char* key) {
    // The short lookup below takes the bytes as Latin-1, which agrees with UTF-8 for ASCII alone.
    // Another byte sends the key through a proper conversion.
    for (const char* c = key; *c; ++c)
        if (static_cast<unsigned char>(*c) >= 0x80)
            return o.value(QString::fromUtf8(key));
    return o.value(QLatin1StringView(key));
}

/// A text as UTF-8, an ASCII text without going through a QByteArray.
std::string utf8Of(const QString& text) {
    // Sized for one byte per UTF-16 unit, which holds for ASCII; the first other character drops
    // the buffer and converts the whole text again.
    std::string bytes(static_cast<std::size_t>(text.size()), '\0');
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80)
            return text.toStdString();
        bytes[static_cast<std::size_t>(i)] = static_cast<char>(c);
    }
    return bytes;
}

QJsonObject objectAt(const QJsonValue& v, const Path& path) {
    // A missing key arrives here as undefined and is no object either, so callers that want the
    // message "chýba." go through required() first.
    if (!v.isObject())
        path.fail(QCoreApplication::translate("exercisefile", "má byť objekt { … }."));
    return v.toObject();
}

QJsonArray arrayAt(const QJsonValue& v, const Path& path) {
    if (!v.isArray())
        path.fail(QCoreApplication::translate("exercisefile", "má byť zoznam [ … ]."));
    return v.toArray();
}

QJsonValue required(const QJsonObject& o, const QString& key, const Path& path) {
    QJsonValue v = o.value(key); // undefined only where the key is missing
    // A JSON null is not undefined: it passes here and is refused by the type check that follows.
    if (v.isUndefined())
        (path / key).fail(QCoreApplication::translate("exercisefile", "chýba."));
    return v;
}

/// A member of the catalogue's key that must be there: `v`, found in the object at `path`.
const QJsonValue& required(const QJsonValue& v, const char* key, const Path& path) {
    // Gives back the reference it was handed. Callers pass temporaries, so the result must be used
    // within the same expression and not be bound to a longer-lived reference.
    if (v.isUndefined())
        (path / key).fail(QCoreApplication::translate("exercisefile", "chýba."));
    return v;
}

QString checkedLength(const QString& text, const Path& path) {
    // size() counts UTF-16 units, so a character outside the basic plane counts as two.
    if (text.size() > kMaxTextLength)
        path.fail(QCoreApplication::translate("exercisefile",
                                              "má %1 znakov; pole prijme zo súboru najviac %2.")
                      .arg(text.size())
                      .arg(kMaxTextLength));
    return text;
}

QString plainText(const QJsonValue& v, const Path& path) {
    // A bare number or null is refused and not turned into a text.
    if (!v.isString())
        path.fail(QCoreApplication::translate("exercisefile", "má byť text v úvodzovkách."));
    return checkedLength(v.toString(), path);
}

/// A number field's text as the window shows it.
std::string numberText(const QJsonValue& v, const Path& path) {
    // Three forms are taken: a text with a point, a JSON number, and an object with the key "text"
    // for what is no number. The first two get the user's separator in place of the point.
    QString text;
    if (v.isString()) {
        text = checkedLength(v.toString(), path);
        std::string bytes = utf8Of(text); // converted once: judged, then given
        if (!isPointNumber(bytes))
            path.fail(QCoreApplication::translate(
                          "exercisefile", "„%1“ nie je číslo s desatinnou bodkou (napríklad "
                                          "1250.37); iný text sa zapisuje ako {\"text\": \"…\"}.")
                          .arg(text.left(40)));
        // A separator of one byte in UTF-8 takes the place of each point, byte for byte.
        if (const char separator = numtext::decimalSeparator();
            static_cast<unsigned char>(separator) < 0x80) {
            // Swapping bytes in place works because the text's length does not change. A separator
            // of 0x80 or more takes two bytes in UTF-8 and goes through the QString below.
            if (separator != '.')
                std::replace(bytes.begin(), bytes.end(), '.', separator);
            return bytes;
        }
        text.replace(QLatin1Char('.'), userSeparator());
    } else if (v.isDouble()) {
        // The shortest digits that read back as the same double, so 1250.37 does not show up as a
        // long tail of nines or zeros.
        text = QString::number(v.toDouble(), 'g', QLocale::FloatingPointShortest);
        text.replace(QLatin1Char('.'), userSeparator());
    } else if (const QJsonValue typed = v.toObject().value(QStringLiteral("text"));
               v.isObject() && !typed.isUndefined()) {
        // Free text keeps its points: it was stored as typed, and replacing them would change what
        // the user wrote. For a value that is no object, toObject() is empty and the lookup finds
        // nothing.
        text = plainText(typed, path / QStringLiteral("text"));
    } else {
        path.fail(QCoreApplication::translate(
            "exercisefile", "má byť číslo ako text (\"1250.37\") alebo {\"text\": \"…\"}."));
    }
    return utf8Of(text);
}

bool flag(const QJsonObject& o, const QString& key, const Path& path) {
    const QJsonValue v = o.value(key);
    // A missing switch counts as off; 1 or "true" in place of a boolean is an error.
    if (v.isUndefined())
        return false;
    if (!v.isBool())
        (path / key).fail(QCoreApplication::translate("exercisefile", "má byť true alebo false."));
    return v.toBool();
}

const tasks::Task& taskOfKey(const QString& key, const Path& path) {
    // The returned reference points into the catalogue, which has to outlive its users.
    for (const tasks::Task& t : tasks::all())
        if (QAnyStringView::equal(key, QUtf8StringView(t.stateKey)))
            return t;
    QStringList keys;
    for (const tasks::Task& t : tasks::all())
        keys << u(t.stateKey);
    // Both texts go into one arg() call, so a "%2" inside the key read from the file is not taken
    // for the place of the task list.
    path.fail(
        QCoreApplication::translate("exercisefile", "„%1“ nie je úloha tohto programu (úlohy: %2).")
            .arg(key.left(40), keys.join(QStringLiteral(", "))));
}

/// The rows of a task's table: a list of objects with a member per column (a point
/// number's optional, so is a mean error; a computed column's is not read).
void readRows(exercise::Exercise& e, const tasks::Table& table, const QJsonObject& o,
              const Path& path) {
    const Path rowsPath = path / table.key;
    const QJsonArray rows = arrayAt(required(member(o, table.key), table.key, path), rowsPath);
    // Tested before memory is reserved for the cells, so the limit also bounds the work done for a
    // table.
    if (rows.size() > kMaxRows)
        rowsPath.fail(
            QCoreApplication::translate("exercisefile", "má %1 riadkov; tabuľka prijme najviac %2.")
                .arg(rows.size())
                .arg(kMaxRows));
    // The columns that are read, and each row's texts of them in the rows' order.
    std::vector<const tasks::Column*> columns;
    // Values in the file for computed columns are passed over without an error.
    for (const tasks::Column& c : table.columns)
        if (c.kind != tasks::ColumnKind::Computed)
            columns.push_back(&c);
    // One flat list, row after row: with 3 columns, the third cell of the second row is at 1 * 3 +
    // 2 = 5. That sum holds only if a row adds one entry per column, even for an empty cell.
    std::vector<std::string> cells;
    cells.reserve(static_cast<std::size_t>(rows.size()) * columns.size());
    for (int i = 0; i < rows.size(); ++i) {
        const Path rowPath = rowsPath[i];
        const QJsonObject row = objectAt(rows.at(i), rowPath);
        for (const tasks::Column* c : columns) {
            const QJsonValue v = member(row, c->key);
            // Added before the kind is looked at, so a missing optional value leaves an empty cell
            // and the positions still fit.
            std::string& text = cells.emplace_back();
            switch (c->kind) {
            case tasks::ColumnKind::Name:
                // A row without a name gets its number, from 1.
                text = v.isUndefined() ? std::to_string(i + 1)
                                       : utf8Of(plainText(v, rowPath / c->key));
                break;
            case tasks::ColumnKind::Number:
                // A missing value is passed on to required() unless the column is optional, so the
                // message names the row and the column.
                if (!c->optional || !v.isUndefined())
                    text = numberText(required(v, c->key, rowPath), rowPath / c->key);
                break;
            case tasks::ColumnKind::MeanError:
                // When left out, an optional mean error stays empty, while one the task needs
                // becomes "0".
                if (!v.isUndefined())
                    text = numberText(v, rowPath / c->key);
                else if (!c->optional)
                    text = "0";
                break;
            case tasks::ColumnKind::Computed:
                // Not reached, since computed columns were left out of the list above.
                break;
            }
        }
    }
    // The file's rows in place of the start rows (an exercise keeps no cells of them).
    e.texts.insert_or_assign(tasks::rowCountField(table), std::to_string(rows.size()));
    // Into the texts in their order there, each next to the one before: the rows by their
    // field's text ("t:10:…" before "t:1:…"), the columns of a row by key.
    std::vector<std::pair<std::string, int>> order; // a row's "N:", the row from 0
    // The colon belongs to the sorted text. It comes after the digits, so "10:" sorts before "1:",
    // as in the field names; bare numbers would sort the other way round.
    order.reserve(static_cast<std::size_t>(rows.size()));
    for (int i = 0; i < rows.size(); ++i)
        order.emplace_back(std::to_string(i + 1) + ':', i);
    std::sort(order.begin(), order.end());
    // Sorts positions and not the columns themselves, because the cells are stored by the columns'
    // first order.
    std::vector<std::size_t> byKey(columns.size());
    for (std::size_t k = 0; k < byKey.size(); ++k)
        byKey[k] = k;
    std::sort(byKey.begin(), byKey.end(), [&](std::size_t a, std::size_t b) {
        return std::strcmp(columns[a]->key, columns[b]->key) < 0;
    });
    // The place just after the last insertion, where the next field is expected. A wrong hint
    // would cost time but not change the result, as std::map then searches by itself.
    auto hint = e.texts.end();
    for (const auto& [name, i] : order)
        for (const std::size_t k : byKey) {
            const std::size_t at = static_cast<std::size_t>(i) * columns.size() + k;
            // Moving is allowed because the two loops visit a cell once.
            hint = std::next(e.texts.insert_or_assign(
                hint, tasks::cellField(table, i + 1, *columns[k]), std::move(cells[at])));
        }
}

/// The texts of a new exercise of the task: the start texts of the fields it keeps.
const std::map<std::string, std::string>& startTextsOf(int code) {
    // Built at the first call for the whole catalogue and then shared; readExercise() copies a
    // task's map and changes the copy.
    static const std::vector<std::map<std::string, std::string>> starts = [] {
        std::vector<std::map<std::string, std::string>> all;
        for (const tasks::Task& t : tasks::all()) {
            std::map<std::string, std::string> texts;
            // at() throws if the start texts lack a field that a task lists, so the two have to be
            // kept in step.
            for (const std::string& field : exercise::taskFields(t.code))
                texts[field] = exercise::startTexts().at(field);
            all.push_back(std::move(texts));
        }
        return all;
    }();
    // Expects the tasks to stand in the catalogue by code, from 1 and without gaps: code 3 takes
    // the third map. A code outside that range throws.
    return starts.at(static_cast<std::size_t>(code - 1));
}

exercise::Exercise readExercise(const QJsonObject& o, const Path& path) {
    exercise::Exercise e;
    // The task comes first, since it decides which points, measured values, options and columns
    // are looked for in the rest of the object.
    const tasks::Task& task = taskOfKey(
        plainText(required(o, QStringLiteral("uloha"), path), path / QStringLiteral("uloha")),
        path / QStringLiteral("uloha"));
    e.task = task.code;
    // A field the file leaves out shows its start text, as in a new exercise.
    e.texts = startTextsOf(task.code);
    // Replaces the start text, which is already in the map for the fields a task keeps.
    const auto set = [&e](const char* field, std::string text) {
        e.texts.insert_or_assign(field, std::move(text));
    };
    e.accuracy = flag(o, QStringLiteral("presnost"), path);
    // Without this key the exercise keeps the default view settings; with it, a switch left out
    // inside counts as off.
    if (const QJsonValue shown = o.value(QStringLiteral("zobrazenie")); !shown.isUndefined()) {
        const Path view = path / QStringLiteral("zobrazenie");
        const QJsonObject v = objectAt(shown, view);
        e.scheme = flag(v, QStringLiteral("schema"), view);
        e.background = flag(v, QStringLiteral("pozadie"), view);
    }

    const Path givenPath = path / QStringLiteral("dane_body");
    // A task without given points may leave them out.
    const QJsonValue givenValue = o.value(QStringLiteral("dane_body"));
    // An empty list stands in when the key may be missing, so the count below still fits. A key
    // that is present must hold a list even then.
    const QJsonArray given = task.givenPointCount == 0 && givenValue.isUndefined()
                                 ? QJsonArray()
                                 : arrayAt(required(givenValue, "dane_body", path), givenPath);
    // The number has to match exactly, which makes the lookups by index in the loop hold.
    if (given.size() != task.givenPointCount)
        givenPath.fail(
            QCoreApplication::translate("exercisefile", "má mať pre túto úlohu %1 body, nie %2.")
                .arg(task.givenPointCount)
                .arg(given.size()));
    for (int i = 0; i < task.givenPointCount; ++i) {
        const Path pointPath = givenPath[i];
        const QJsonObject p = objectAt(given.at(i), pointPath);
        // The fields of given points are common to the tasks; a task with two given points uses
        // the first two entries.
        const tasks::GivenPoint& fields = tasks::givenPoints()[static_cast<std::size_t>(i)];
        if (const QJsonValue name = p.value(QLatin1StringView("cislo")); !name.isUndefined())
            set(fields.nameField, utf8Of(plainText(name, pointPath / "cislo")));
        set(fields.y.field,
            numberText(required(p.value(QLatin1StringView("Y")), "Y", pointPath), pointPath / "Y"));
        set(fields.x.field,
            numberText(required(p.value(QLatin1StringView("X")), "X", pointPath), pointPath / "X"));
        // Coordinates must be there, but a point's number and mean error may be left out and then
        // keep the start text.
        if (const QJsonValue m = p.value(QLatin1StringView("mXY")); !m.isUndefined())
            set(fields.meanError.field, numberText(m, pointPath / "mXY"));
    }

    const Path measuredPath = path / QStringLiteral("merane");
    // A task without measured values may leave them out.
    const QJsonValue measuredValue = o.value(QStringLiteral("merane"));
    // The same leniency as for the given points: an empty object is enough where the task measures
    // nothing.
    const QJsonObject measured =
        task.measured.empty() && measuredValue.isUndefined()
            ? QJsonObject()
            : objectAt(required(measuredValue, "merane", path), measuredPath);
    for (const tasks::Measured& m : task.measured) {
        const Path valuePath = measuredPath / m.key;
        // Within a measured value "hodnota" is required and "m" is not.
        const QJsonObject value =
            objectAt(required(member(measured, m.key), m.key, measuredPath), valuePath);
        set(m.value.field,
            numberText(required(value.value(QLatin1StringView("hodnota")), "hodnota", valuePath),
                       valuePath / "hodnota"));
        if (const QJsonValue error = value.value(QLatin1StringView("m")); !error.isUndefined())
            set(m.meanError.field, numberText(error, valuePath / "m"));
    }

    // Options stand directly in the exercise's object, and a missing one keeps its start text.
    for (const tasks::Option& option : task.options)
        if (const QJsonValue v = member(o, option.key); !v.isUndefined())
            set(option.field, numberText(v, path / option.key));
    if (task.hasTable())
        readRows(e, task.table, o, path);

    if (const QJsonValue listed = o.value(QStringLiteral("nove_body")); !listed.isUndefined()) {
        const Path newPath = path / QStringLiteral("nove_body");
        const QJsonArray points = arrayAt(listed, newPath);
        const int count = static_cast<int>(task.newPoints.size());
        // Fewer points than the task computes are accepted, and the rest keep their start names;
        // more are refused, which also keeps the index into newPoints in range.
        if (points.size() > count)
            newPath.fail(QCoreApplication::translate("exercisefile",
                                                     "má mať pre túto úlohu najviac %1 body.")
                             .arg(count));
        for (int i = 0; i < points.size(); ++i) {
            const QJsonObject p = objectAt(points.at(i), newPath[i]);
            if (const QJsonValue name = p.value(QLatin1StringView("cislo")); !name.isUndefined())
                set(task.newPoints[static_cast<std::size_t>(i)].nameField,
                    utf8Of(plainText(name, newPath[i] / "cislo")));
        }
    }
    // Whose exercise of a class it is, and how it is checked.
    if (o.contains(QStringLiteral("zadanie"))) {
        // Name, id and both switches may be missing: the texts then stay at their defaults and the
        // switches count as off.
        const Path assignmentPath = path / QStringLiteral("zadanie");
        const QJsonObject a = objectAt(o.value(QStringLiteral("zadanie")), assignmentPath);
        if (a.contains(QStringLiteral("meno")))
            e.assignment.student =
                plainText(a.value(QStringLiteral("meno")), assignmentPath / QStringLiteral("meno"))
                    .toStdString();
        if (a.contains(QStringLiteral("id")))
            e.assignment.studentId =
                plainText(a.value(QStringLiteral("id")), assignmentPath / QStringLiteral("id"))
                    .toStdString();
        e.assignment.handIn = flag(a, QStringLiteral("odovzdanie"), assignmentPath);
        e.assignment.selfCheck = flag(a, QStringLiteral("samokontrola"), assignmentPath);
    }
    // A student's own values of the computation's quantities (model/check.h).
    if (const QJsonValue own = o.value(QStringLiteral("student")); !own.isUndefined()) {
        const Path studentPath = path / QStringLiteral("student");
        const QJsonObject student = objectAt(own, studentPath);
        // The keys are not compared with the quantities of the task; their length is checked here,
        // and the values are read like other number fields.
        for (auto it = student.begin(); it != student.end(); ++it)
            e.studentValues[checkedLength(it.key(), studentPath).toStdString()] =
                numberText(it.value(), studentPath / it.key());
    }
    // "vysledky" and "hodnoty" are not read back, although exerciseObject() writes them: an
    // exercise read from a file carries no results.
    return e;
}

/// The line and column (from 1) of a byte offset of a text that begins at `base` in its
/// document.
QPair<int, int> lineAndColumn(const QByteArray& text, int offset, Position base = {}) {
    int line = base.line, column = base.column;
    for (int i = 0; i < offset && i < text.size(); ++i) {
        if (text.at(i) == '\n') {
            ++line;
            column = 1;
        } else if ((static_cast<unsigned char>(text.at(i)) & 0xC0) != 0x80) {
            ++column; // a UTF-8 continuation byte is part of the character before
        }
    }
    return {line, column};
}

/// Qt's parser keeps the last of two equal keys silently; a file that repeats a key is
/// ambiguous and refused. The text is known to be valid JSON here, so only the strings
/// and the nesting need following.
void checkDuplicateKeys(const QByteArray& text, Position base = {}) {
    // The keys of the objects open at this point, in one list (as UTF-8); per open
    // bracket, where its object's keys begin in the list, or -1 for an array.
    std::vector<std::string> keys;
    // Used as a stack together with keys: the innermost object's keys are the tail of the list.
    std::vector<int> open;
    const int n = static_cast<int>(text.size());
    for (int i = 0; i < n; ++i) {
        const char c = text.at(i);
        if (c == '{' || c == '[') {
            open.push_back(c == '{' ? static_cast<int>(keys.size()) : -1);
        } else if (c == '}' || c == ']') {
            // A closed object's keys are cut off, so its sibling may use the same names and the
            // enclosing object finds its own keys at the end of the list again.
            if (open.back() >= 0)
                keys.resize(static_cast<std::size_t>(open.back()));
            open.pop_back();
        } else if (c == '"') {
            const int start = i;
            bool escaped = false;
            // Ends with i on the closing quote, so brackets inside a string are not counted as
            // nesting. An escaped character is skipped whole.
            for (++i; i < n && text.at(i) != '"'; ++i)
                if (text.at(i) == '\\') {
                    escaped = true;
                    ++i;
                }
            int j = i + 1;
            while (j < n && (text.at(j) == ' ' || text.at(j) == '\t' || text.at(j) == '\n' ||
                             text.at(j) == '\r'))
                ++j;
            // A string followed by a colon directly inside an object is a key; other strings are
            // values and are passed over.
            if (j < n && text.at(j) == ':' && !open.empty() && open.back() >= 0) {
                std::string key = escaped ? decodeKey(text.mid(start, i - start + 1)).toStdString()
                                          : std::string(text.constData() + start + 1,
                                                        static_cast<std::size_t>(i - start - 1));
                // Compares with the keys of the innermost open object alone, those from
                // open.back() on.
                for (auto k = keys.begin() + open.back(); k != keys.end(); ++k)
                    if (*k == key) {
                        const auto [line, column] = lineAndColumn(text, start, base);
                        // The position is that of the second occurrence, at its opening quote.
                        throw FileError(
                            duplicateKeyProblem({line, column}, QString::fromStdString(key)));
                    }
                keys.push_back(std::move(key));
            }
        }
    }
}

/// checkDuplicateKeys with the keys already found: the first key, in the order they
/// stand, that an earlier key of its object equals.
void checkDuplicateKeys(const QByteArray& text, const Keys& keys, Position base) {
    // Per key its text as UTF-8: the bytes between the quotes, decoded where escaped.
    std::vector<std::string> decoded;
    // k must be an element of keys itself and not a copy, since its address gives the index into
    // decoded. The views stay good because neither text nor decoded changes after this point.
    const auto textOf = [&](const Key& k) {
        if (!k.escaped)
            return std::string_view(text.constData() + k.from + 1,
                                    static_cast<std::size_t>(k.to - k.from - 1));
        return std::string_view(decoded[static_cast<std::size_t>(&k - keys.data())]);
    };
    // Without an escaped key, the usual case, decoded stays empty and nothing is copied.
    if (std::any_of(keys.begin(), keys.end(), [](const Key& k) { return k.escaped; })) {
        decoded.resize(keys.size());
        for (std::size_t n = 0; n < keys.size(); ++n)
            if (keys[n].escaped)
                decoded[n] =
                    decodeKey(text.mid(keys[n].from, keys[n].to - keys[n].from + 1)).toStdString();
    }
    // The keys of an object stand in one run of the list, broken only by the keys of the
    // objects inside it: per object the position of its last key so far, the keys before
    // linked back from each key.
    std::vector<int> previous(keys.size(), -1);
    std::vector<int> last;
    for (std::size_t n = 0; n < keys.size(); ++n) {
        const Key& k = keys[n];
        const auto object = static_cast<std::size_t>(k.object);
        // Objects are numbered from 0, and the list grows when a higher number first appears; -1
        // says that no key of the object was seen.
        if (object >= last.size())
            last.resize(object + 1, -1);
        const std::string_view key = textOf(k);
        // Follows the links back through this object's keys. For keys a and c of object 0 with b
        // of object 1 between them, c is compared with a and the walk ends; previous is then -1,
        // -1, 0 and last is 2, 1.
        for (int m = last[object]; m >= 0; m = previous[static_cast<std::size_t>(m)])
            if (textOf(keys[static_cast<std::size_t>(m)]) == key) {
                const auto [line, column] = lineAndColumn(text, k.from, base);
                throw FileError(
                    duplicateKeyProblem({line, column}, QString::fromStdString(std::string(key))));
            }
        // Linked in after the comparison, or the key would meet itself.
        previous[n] = last[object];
        last[object] = static_cast<int>(n);
    }
}

QString fileName(const QString& path) { return QFileInfo(path).fileName(); }

// ---- The list of coordinates --------------------------------------------------------

const QString kListKey = QStringLiteral("zoznam");

// One pairing serves both directions: readPoint() looks up the origin by key and pointObject() the
// key by origin.
struct OriginKey {
    pointlist::Origin origin;
    const char* key;
};
// An origin without an entry here would be written with no "povod" and read back as the default,
// so a new one needs its line.
const OriginKey kOrigins[] = {{pointlist::Origin::Typed, "zadany"},
                              {pointlist::Origin::Imported, "importovany"},
                              {pointlist::Origin::Computed, "vypocitany"}};

double finiteNumber(const QJsonValue& v, const Path& path) {
    // Coordinates in the list are true JSON numbers, unlike the fields of an exercise, which are
    // texts; a quoted number is refused here.
    if (!v.isDouble() || !std::isfinite(v.toDouble()))
        path.fail(QCoreApplication::translate("exercisefile", "má byť číslo."));
    return v.toDouble();
}

pointlist::Point readPoint(const QJsonObject& o, const Path& path) {
    pointlist::Point p;
    const Path numberPath = path / QStringLiteral("cislo");
    p.number = plainText(required(o, QStringLiteral("cislo"), path), numberPath).toStdString();
    // A point is told apart by its number, so an empty one is refused.
    if (p.number.empty())
        numberPath.fail(QCoreApplication::translate("exercisefile", "je prázdne."));
    p.Y = finiteNumber(required(o, QStringLiteral("Y"), path), path / QStringLiteral("Y"));
    p.X = finiteNumber(required(o, QStringLiteral("X"), path), path / QStringLiteral("X"));
    // Height, mean error, code, origin and task may be missing; the point then keeps its defaults,
    // which pointObject() leaves out again where they are empty.
    if (o.contains(QStringLiteral("Z")))
        p.Z = finiteNumber(o.value(QStringLiteral("Z")), path / QStringLiteral("Z"));
    if (o.contains(QStringLiteral("mXY"))) {
        const Path m = path / QStringLiteral("mXY");
        p.mXY = finiteNumber(o.value(QStringLiteral("mXY")), m);
        // Zero passes; only a value below it is refused.
        if (*p.mXY < 0)
            m.fail(QCoreApplication::translate("exercisefile", "nemôže byť záporná."));
    }
    if (o.contains(QStringLiteral("kod")))
        p.code =
            plainText(o.value(QStringLiteral("kod")), path / QStringLiteral("kod")).toStdString();
    if (o.contains(QStringLiteral("povod"))) {
        const Path originPath = path / QStringLiteral("povod");
        const QString key = plainText(o.value(QStringLiteral("povod")), originPath);
        // An unknown word is an error and is not replaced by a default origin.
        bool known = false;
        for (const OriginKey& k : kOrigins)
            if (key == u(k.key)) {
                p.origin = k.origin;
                known = true;
            }
        if (!known)
            originPath.fail(QCoreApplication::translate(
                "exercisefile", "má byť „zadany“, „importovany“ alebo „vypocitany“."));
    }
    if (o.contains(QStringLiteral("uloha")))
        p.task = plainText(o.value(QStringLiteral("uloha")), path / QStringLiteral("uloha"))
                     .toStdString();
    return p;
}

QJsonObject pointObject(const pointlist::Point& p) {
    QJsonObject o{{QStringLiteral("cislo"), QString::fromStdString(p.number)},
                  {QStringLiteral("Y"), p.Y},
                  {QStringLiteral("X"), p.X}};
    // What is not set is left out and not written as null, because finiteNumber() would refuse a
    // null when the file is read again.
    if (p.Z)
        o.insert(QStringLiteral("Z"), *p.Z);
    if (p.mXY)
        o.insert(QStringLiteral("mXY"), *p.mXY);
    if (!p.code.empty())
        o.insert(QStringLiteral("kod"), QString::fromStdString(p.code));
    for (const OriginKey& k : kOrigins)
        if (k.origin == p.origin)
            o.insert(QStringLiteral("povod"), u(k.key));
    if (!p.task.empty())
        o.insert(QStringLiteral("uloha"), QString::fromStdString(p.task));
    return o;
}

} // namespace

pointlist::PointList pointList(const Document& document) {
    pointlist::PointList list;
    // Files without the key are valid and give an empty list.
    if (!document.root.contains(kListKey))
        return list;
    const Path top;
    const Path listPath = top / kListKey;
    const QJsonArray points = arrayAt(document.root.value(kListKey), listPath);
    for (int i = 0; i < points.size(); ++i) {
        const Path path = listPath[i];
        const pointlist::Point p = readPoint(objectAt(points.at(i), path), path);
        // add() refuses a number the list already has; the message then points at the second of
        // the two. The list is local, so a throw leaves the caller's data alone.
        if (!list.add(p))
            (path / QStringLiteral("cislo"))
                .fail(QCoreApplication::translate("exercisefile", "„%1“ je v zozname dvakrát.")
                          .arg(QString::fromStdString(p.number).left(40)));
    }
    return list;
}

void setPointList(Document& document, const pointlist::PointList& list) {
    if (list.empty()) {
        // The key has to go, not stay with an empty list: headText() picks the format version by
        // whether the key is there.
        document.root.remove(kListKey);
        return;
    }
    QJsonArray points;
    for (const pointlist::Point& p : list.points())
        points.append(pointObject(p));
    // Replaces the whole list, so keys of a point that this program does not know are not carried
    // over.
    document.root.insert(kListKey, points);
}

QJsonArray resultsRecord(const std::vector<exercise::PointResult>& results) {
    QJsonArray record;
    for (const exercise::PointResult& r : results) {
        QJsonObject point{{QStringLiteral("cislo"), QString::fromStdString(r.name)},
                          {QStringLiteral("Y"), r.Y},
                          {QStringLiteral("X"), r.X}};
        // The accuracy members appear together or not at all, so a reader can tell "not computed"
        // from zero.
        if (r.hasAccuracy) {
            point.insert(QStringLiteral("mXY"), r.mXY);
            point.insert(QStringLiteral("elipsa"), QJsonObject{{QStringLiteral("A"), r.ellA},
                                                               {QStringLiteral("B"), r.ellB},
                                                               {QStringLiteral("rot"), r.ellRot}});
        }
        record.append(point);
    }
    return record;
}

QJsonObject valuesRecord(const std::vector<exercise::ValueResult>& values) {
    QJsonObject record;
    for (const exercise::ValueResult& v : values) {
        QJsonObject value{{QStringLiteral("hodnota"), v.value}};
        // JSON has no NaN, so an undefined mean error becomes null; the member is left out
        // altogether when no accuracy was computed.
        if (v.hasAccuracy)
            value.insert(QStringLiteral("m"),
                         std::isnan(v.meanError) ? QJsonValue() : QJsonValue(v.meanError));
        // Stored by key, so a second value with the same key would replace the first.
        record.insert(QString::fromStdString(v.key), value);
    }
    return record;
}

namespace {

QJsonObject exerciseObject(const exercise::Exercise& e) {
    // The counterpart of readExercise(): the same catalogue entry decides what is written, so a
    // change of keys has to be made in both.
    const tasks::Task& task = tasks::task(e.task);
    QJsonObject o;
    o.insert(QStringLiteral("uloha"), u(task.stateKey));
    o.insert(QStringLiteral("presnost"), e.accuracy);
    o.insert(QStringLiteral("zobrazenie"), QJsonObject{{QStringLiteral("schema"), e.scheme},
                                                       {QStringLiteral("pozadie"), e.background}});
    QJsonArray given;
    for (int i = 0; i < task.givenPointCount; ++i) {
        const tasks::GivenPoint& p = tasks::givenPoints()[static_cast<std::size_t>(i)];
        // The texts go through numberValue(), so an unfinished entry is stored as text and comes
        // back as it was typed.
        given.append(
            QJsonObject{{QStringLiteral("cislo"), QString::fromStdString(e.text(p.nameField))},
                        {QStringLiteral("Y"), numberValue(e.text(p.y.field))},
                        {QStringLiteral("X"), numberValue(e.text(p.x.field))},
                        {QStringLiteral("mXY"), numberValue(e.text(p.meanError.field))}});
    }
    // Left out for tasks without given points, which the reader accepts; "merane" below follows
    // the same rule.
    if (task.givenPointCount > 0)
        o.insert(QStringLiteral("dane_body"), given);
    QJsonObject measured;
    for (const tasks::Measured& m : task.measured)
        measured.insert(u(m.key),
                        QJsonObject{{QStringLiteral("hodnota"), numberValue(e.text(m.value.field))},
                                    {QStringLiteral("m"), numberValue(e.text(m.meanError.field))}});
    if (!task.measured.empty())
        o.insert(QStringLiteral("merane"), measured);
    for (const tasks::Option& option : task.options)
        o.insert(u(option.key), numberValue(e.text(option.field)));
    if (task.hasTable()) {
        QJsonArray rows;
        // Table rows count from 1 in the field names, while the JSON list counts from 0.
        for (int r = 1; r <= e.rowCount(); ++r) {
            QJsonObject row;
            for (const tasks::Column& c : task.table.columns) {
                const std::string text = e.text(tasks::cellField(task.table, r, c));
                // A name is written as plain text even if it looks like a number. An optional cell
                // of blanks is left out and reads back as empty, and computed columns are not
                // written.
                if (c.kind == tasks::ColumnKind::Name)
                    row.insert(u(c.key), QString::fromStdString(text));
                else if (c.kind != tasks::ColumnKind::Computed &&
                         !(c.optional && text.find_first_not_of(" \t") == std::string::npos))
                    row.insert(u(c.key), numberValue(text));
            }
            rows.append(row);
        }
        o.insert(u(task.table.key), rows);
    }
    if (!task.newPoints.empty()) {
        QJsonArray newPoints;
        // One entry per new point in the task's order, since the reader matches them to the fields
        // by position.
        for (const tasks::NewPoint& p : task.newPoints)
            newPoints.append(QJsonObject{
                {QStringLiteral("cislo"), QString::fromStdString(e.text(p.nameField))}});
        o.insert(QStringLiteral("nove_body"), newPoints);
    }
    // With an empty assignment the key is left out. Otherwise both switches are written, even when
    // off, while an empty name or id is not.
    if (!e.assignment.empty()) {
        QJsonObject a;
        if (!e.assignment.student.empty())
            a.insert(QStringLiteral("meno"), QString::fromStdString(e.assignment.student));
        if (!e.assignment.studentId.empty())
            a.insert(QStringLiteral("id"), QString::fromStdString(e.assignment.studentId));
        a.insert(QStringLiteral("odovzdanie"), e.assignment.handIn);
        a.insert(QStringLiteral("samokontrola"), e.assignment.selfCheck);
        o.insert(QStringLiteral("zadanie"), a);
    }
    // An exercise handed out for hand-in never carries the program's results in its
    // file, whoever saves it; the teacher's key keeps them apart (its exercises are no
    // hand-in's).
    if (!e.results.empty() && !e.assignment.handIn)
        o.insert(QStringLiteral("vysledky"), resultsRecord(e.results));
    // The same condition as for the points: both records must stay out of a hand-in exercise.
    if (!e.values.empty() && !e.assignment.handIn)
        o.insert(QStringLiteral("hodnoty"), valuesRecord(e.values));
    if (!e.studentValues.empty()) {
        QJsonObject student;
        // The map's key becomes the member's name, as the reader expects.
        for (const auto& [id, text] : e.studentValues)
            student.insert(QString::fromStdString(id), numberValue(text));
        o.insert(QStringLiteral("student"), student);
    }
    return o;
}

/// The fresh value over the old one: objects key by key and lists of one length item by
/// item, so that what the old value holds beyond the program's keys stays.
QJsonValue merged(const QJsonValue& old, const QJsonValue& fresh) {
    if (old.isObject() && fresh.isObject()) {
        QJsonObject o = old.toObject();
        const QJsonObject f = fresh.toObject();
        // Old {a: 1, x: 2} under fresh {a: 3} gives {a: 3, x: 2}. A key the old object lacks
        // yields an undefined value, and the call then returns the fresh one.
        for (auto it = f.begin(); it != f.end(); ++it)
            o.insert(it.key(), merged(o.value(it.key()), it.value()));
        return o;
    }
    // Lists of different length cannot be paired item by item, so the fresh list replaces the old
    // one with whatever extra keys its items had.
    if (old.isArray() && fresh.isArray() && old.toArray().size() == fresh.toArray().size()) {
        QJsonArray a = old.toArray();
        const QJsonArray f = fresh.toArray();
        for (qsizetype i = 0; i < f.size(); ++i)
            a.replace(i, merged(a.at(i), f.at(i)));
        return a;
    }
    // Plain values, and values whose kind has changed, are taken from the fresh side.
    return fresh;
}

/// A value as it stands in the document, one level in.
QByteArray valueText(const QJsonValue& v) {
    QByteArray text;
    if (v.isObject() || v.isArray()) {
        // A QJsonDocument holds an object or a list and nothing else, so those two are written
        // directly.
        text = (v.isObject() ? QJsonDocument(v.toObject()) : QJsonDocument(v.toArray()))
                   .toJson(QJsonDocument::Indented);
        if (text.endsWith('\n'))
            text.chop(1);
    } else {
        // A plain value is wrapped in a list and the two brackets are cut off again: [12] becomes
        // 12, with texts quoted and escaped by Qt.
        text = QJsonDocument(QJsonArray{v}).toJson(QJsonDocument::Compact);
        text = text.mid(1, text.size() - 2);
    }
    return text.replace("\n", "\n    "); // JSON strings hold no raw line breaks
}

} // namespace

QJsonObject replacedElement(const QJsonObject& old, const exercise::Exercise& e) {
    const QJsonObject fresh = exerciseObject(e);
    // Extra keys of the old element belong to another task, so nothing of it is kept.
    if (old.value(QStringLiteral("uloha")) != fresh.value(QStringLiteral("uloha")))
        return fresh; // another exercise in its place
    QJsonObject element = old;
    // Taken out before merging, which would otherwise keep old results, or student values the
    // exercise no longer has, whenever the fresh object lacks them.
    element.remove(QStringLiteral("vysledky"));
    element.remove(QStringLiteral("student"));
    return merged(element, fresh).toObject();
}

void replaceExercise(Document& document, std::size_t index, const exercise::Exercise& e) {
    const QString key = QStringLiteral("cvicenia");
    // A document without the key gives an empty list, so a new document can be built up from
    // nothing.
    QJsonArray list = document.root.value(key).toArray();
    const auto at = static_cast<qsizetype>(index);
    // Expects the JSON list and document.exercises to run in parallel; both branches change both.
    // An index past the end appends, however far past it is.
    if (at < list.size()) {
        list.replace(at, replacedElement(list.at(at).toObject(), e));
        document.exercises[index] = e;
    } else {
        list.append(exerciseObject(e));
        document.exercises.push_back(e);
    }
    // list is a copy, so without this the root would keep its old exercises.
    document.root.insert(key, list);
}

namespace {

/// The document's text up to its exercises: the head first, so that a reader going
/// through the file from its start knows what it reads before the exercises come (a
/// JSON object would sort its keys), then the other keys of the top level. A document
/// with a list of coordinates is of the format's version, one without it of the version
/// before the list, which older programs read.
QByteArray headText(const QJsonObject& root) {
    const int version = root.contains(kListKey) ? kVersion : kVersionWithoutList;
    QByteArray text = QByteArray("{\n    \"format\": \"") + kFormat +
                      "\",\n    \"version\": " + QByteArray::number(version) + ",\n";
    // The three skipped keys are written by this function or its callers; writing one here as well
    // would repeat it, and the reader refuses repeated keys.
    for (auto it = root.begin(); it != root.end(); ++it)
        if (it.key() != QLatin1String("format") && it.key() != QLatin1String("version") &&
            it.key() != QLatin1String("cvicenia"))
            text += "    " +
                    QJsonDocument(QJsonArray{it.key()})
                        .toJson(QJsonDocument::Compact)
                        .mid(1)
                        .chopped(1) +
                    ": " + valueText(it.value()) + ",\n";
    // Ends with a comma and a line break, so the caller has to add "cvicenia" and close the
    // object.
    return text;
}

} // namespace

QByteArray toJson(const Document& document) {
    // The exercises are written from the root's JSON and not from document.exercises, so a change
    // has to pass through replaceExercise() to reach the file.
    return headText(document.root) + "    \"cvicenia\": " +
           valueText(document.root.value(QStringLiteral("cvicenia")).toArray()) + "\n}\n";
}

QByteArray elementText(const QJsonObject& element) {
    // The first line gets no indent, because toJson() puts eight spaces in front of an element;
    // the lines after it are shifted here to match.
    QByteArray text = QJsonDocument(element).toJson(QJsonDocument::Indented);
    if (text.endsWith('\n'))
        text.chop(1);
    return text.replace("\n", "\n        ");
}

QByteArray toJson(const QJsonObject& root, const std::vector<QByteArrayView>& elements) {
    QByteArray text = headText(root) + "    \"cvicenia\": [\n";
    // The elements go in as they are, without a check, so each must be the complete text of one
    // object. An element cut from a file thus keeps its bytes, spacing included.
    for (std::size_t i = 0; i < elements.size(); ++i) {
        text += "        ";
        text += elements[i];
        // JSON allows no comma after the last element.
        text += i + 1 < elements.size() ? ",\n" : "\n";
    }
    return text + "    ]\n}\n";
}

QByteArray toJson(const std::vector<exercise::Exercise>& exercises) {
    Document document;
    // The index is the present size, one past the end, so each exercise is appended.
    for (const exercise::Exercise& e : exercises)
        replaceExercise(document, document.exercises.size(), e);
    return toJson(document);
}

void checkHead(const QJsonValue& format, const QJsonValue& version) {
    // A missing key arrives as undefined and fails here as well, so callers need no test of their
    // own.
    if (!format.isString() || format.toString() != u(kFormat))
        throw FileError(QCoreApplication::translate(
                            "exercisefile", "Súbor nie je cvičenie programu Súradnice (kľúč "
                                            "„format“ má byť „%1“).")
                            .arg(u(kFormat)));
    // toInt() gives 0 for a number that is not whole: 1.5 is compared with 0 and refused, 2.0
    // passes as 2, and 0 falls to the last test.
    if (!version.isDouble() || version.toDouble() != static_cast<double>(version.toInt()) ||
        version.toInt() < 1)
        throw FileError(QCoreApplication::translate("exercisefile",
                                                    "Kľúč „version“ má byť celé kladné číslo."));
    // Lower versions are read without a difference; a higher one gets its own message, since the
    // file itself may be in order.
    if (version.toInt() > kVersion)
        throw FileError(QCoreApplication::translate(
                            "exercisefile", "Súbor je vo verzii formátu %1, ktorú zapisuje novší "
                                            "program; tento číta verziu %2. Otvorte ho novšou "
                                            "verziou programu Súradnice.")
                            .arg(version.toInt())
                            .arg(kVersion));
}

QString decodeKey(const QByteArray& quoted) {
    // Without an escape the bytes between the quotes are the key. The argument must include both
    // quotes, since one byte is cut at either end.
    if (!quoted.contains('\\'))
        return QString::fromUtf8(quoted.constData() + 1, quoted.size() - 2);
    // Wrapped in a list so that Qt's parser decodes the escapes by the same rules as in the
    // document.
    return QJsonDocument::fromJson("[" + quoted + "]").array().at(0).toString();
}

QString duplicateKeyProblem(Position at, const QString& key) {
    // The key goes in last, so a percent sign and digit inside it are not taken for a place still
    // to be filled; it is cut to 40 characters to keep the message short.
    return QCoreApplication::translate(
               "exercisefile", "Riadok %1, stĺpec %2: kľúč „%3“ je v tom istom objekte dvakrát.")
        .arg(at.line)
        .arg(at.column)
        .arg(key.left(40));
}

QString exerciseProblem(int index, const QString& problem) {
    // The index counts from 0, the message from 1. The problem goes in last because it may quote
    // text from the file.
    return QCoreApplication::translate("exercisefile", "Cvičenie %1: %2")
        .arg(index + 1)
        .arg(problem);
}

QString noExercisesProblem() {
    return QCoreApplication::translate("exercisefile", "Súbor neobsahuje žiadne cvičenie.");
}

QString syntaxProblem(Position at, QJsonParseError::ParseError error) {
    // Stays empty for NoError, which the callers here rule out before they ask for a message.
    QString reason;
    switch (error) {
    case QJsonParseError::NoError:
        break;
    case QJsonParseError::UnterminatedObject:
        reason = QCoreApplication::translate("exercisefile",
                                             "objekt nie je ukončený, chýba čiarka alebo „}“");
        break;
    case QJsonParseError::MissingNameSeparator:
        reason = QCoreApplication::translate("exercisefile", "za kľúčom chýba dvojbodka");
        break;
    case QJsonParseError::UnterminatedArray:
        reason = QCoreApplication::translate("exercisefile",
                                             "zoznam nie je ukončený, chýba čiarka alebo „]“");
        break;
    case QJsonParseError::MissingValueSeparator:
        reason =
            QCoreApplication::translate("exercisefile", "medzi hodnotami zoznamu chýba čiarka");
        break;
    case QJsonParseError::IllegalValue:
        reason = QCoreApplication::translate("exercisefile", "neplatná hodnota");
        break;
    case QJsonParseError::TerminationByNumber:
        reason = QCoreApplication::translate("exercisefile", "súbor sa končí číslom");
        break;
    case QJsonParseError::IllegalNumber:
        reason = QCoreApplication::translate("exercisefile", "neplatné číslo");
        break;
    case QJsonParseError::IllegalEscapeSequence:
        reason = QCoreApplication::translate("exercisefile", "neplatný znak za „\\“ v texte");
        break;
    case QJsonParseError::IllegalUTF8String:
        reason = QCoreApplication::translate("exercisefile", "text nie je platné UTF-8");
        break;
    case QJsonParseError::UnterminatedString:
        reason = QCoreApplication::translate("exercisefile", "text nie je ukončený úvodzovkami");
        break;
    case QJsonParseError::MissingObject:
        reason = QCoreApplication::translate("exercisefile", "za čiarkou chýba kľúč");
        break;
    case QJsonParseError::DeepNesting:
        reason =
            QCoreApplication::translate("exercisefile", "zátvorky sú vnorené hlbšie ako %1 úrovní")
                .arg(kMaxNesting);
        break;
    case QJsonParseError::DocumentTooLarge:
        reason = QCoreApplication::translate("exercisefile", "dokument je príliš veľký");
        break;
    case QJsonParseError::GarbageAtEnd:
        reason =
            QCoreApplication::translate("exercisefile", "za koncom dokumentu nasleduje ďalší text");
        break;
    }
    // Takes the position ready-made, since the parser gives a byte offset within whatever piece it
    // was handed.
    return QCoreApplication::translate("exercisefile",
                                       "Súbor nie je platný JSON: riadok %1, stĺpec %2: %3.")
        .arg(at.line)
        .arg(at.column)
        .arg(reason);
}

QString syntaxProblemOf(const QByteArray& before, const QByteArray& bytes, Position at) {
    QJsonParseError error;
    // Parsed with what stands before the piece, so brackets and nesting are judged as there.
    QJsonDocument::fromJson(before + bytes, &error);
    // An empty result means that the piece has no error of its own: either the parse succeeded or
    // it stopped inside the added beginning.
    if (error.error == QJsonParseError::NoError || error.offset < before.size())
        return QString();
    // With 10 bytes before the piece, an error at offset 14 lies at its byte 4, counted on from
    // the piece's own position.
    const auto [line, column] =
        lineAndColumn(bytes, error.offset - static_cast<int>(before.size()), at);
    return syntaxProblem({line, column}, error.error);
}

QJsonValue valueFromJson(const QByteArray& value, const QByteArray& before, Position at,
                         const QByteArray& after, const Keys* keys) {
    // The value closed in where it stands, so that nesting counts as in its document.
    QByteArray close;
    // A brace and then a square bracket in before give "]}": the last opened is closed first. The
    // loop looks at opening brackets alone, so before must hold no closed pairs and no brackets
    // inside strings.
    for (const char c : before)
        if (c == '{' || c == '[')
            close.prepend(c == '{' ? '}' : ']');
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(before + value + close, &error);
    if (error.error != QJsonParseError::NoError) {
        // Qt's reader looks a few bytes ahead (a misspelt "true"), and what follows a
        // value depends on the bracket around it: with the document's own bytes after
        // the value, it stops where it stops in the whole document.
        const QString problem = syntaxProblemOf(before, value + after, at);
        // If the piece with its following bytes shows no error, the first parse's own error is
        // reported instead, so a failed parse ends in a throw.
        if (!problem.isEmpty())
            throw FileError(problem);
        const auto [line, column] =
            lineAndColumn(value, error.offset - static_cast<int>(before.size()), at);
        throw FileError(syntaxProblem({line, column}, error.error));
    }
    // A caller that has already collected the keys saves the second walk through the text; their
    // offsets must count from the start of value. Both checks need valid JSON, so they come after
    // the parse.
    if (keys)
        checkDuplicateKeys(value, *keys, at);
    else
        checkDuplicateKeys(value, at);
    // before has to open an object with the key looked up here. If it ends in a colon the value
    // stands directly under the key; otherwise it is the last item of a list there.
    const QJsonValue inside = doc.object().value(QString());
    return before.endsWith(':') ? inside : inside.toArray().last();
}

exercise::Exercise exerciseFromJson(const QByteArray& element, int index, Position at,
                                    const QByteArray& after, const Keys* keys) {
    // Its keys named from the exercise: the reader's caller numbers the exercise.
    const Path path;
    // index chooses the opening put before the element and does not appear in the message, so the
    // caller adds the number.
    const QJsonValue value =
        valueFromJson(element, index == 0 ? kFirstExercise : kLaterExercise, at, after, keys);
    // With the empty path, messages name keys from the exercise down, as they do in
    // documentFromJson().
    return readExercise(objectAt(value, path), path);
}

Document documentFromJson(const QByteArray& document) {
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(document, &error);
    if (error.error != QJsonParseError::NoError) {
        const auto [line, column] = lineAndColumn(document, error.offset);
        throw FileError(syntaxProblem({line, column}, error.error));
    }
    // Valid JSON may also be a list at the top, which has no keys to check.
    if (!doc.isObject())
        throw FileError(QCoreApplication::translate(
            "exercisefile", "Súbor nie je cvičenie programu Súradnice: chýba "
                            "objekt { \"format\": … }."));
    // Works on the text because doc has already lost the first of two equal keys. It follows the
    // syntax check, since it expects balanced brackets and closed strings.
    checkDuplicateKeys(document);
    const QJsonObject root = doc.object();
    // Comes before the exercises, so a file of another kind or a newer version gets that message
    // and not one about a missing key.
    checkHead(root.value(QStringLiteral("format")), root.value(QStringLiteral("version")));
    const Path top;
    const Path listPath = top / QStringLiteral("cvicenia");
    const QJsonArray list = arrayAt(required(root, QStringLiteral("cvicenia"), top), listPath);
    // Refused here, so callers may take the first exercise of the result without a test.
    if (list.isEmpty())
        throw FileError(noExercisesProblem());
    Document read;
    // An exercise's keys are named from the exercise, as the batch tool names them beside
    // its number; in a file of several exercises the window's message numbers it too.
    const Path path;
    for (int i = 0; i < list.size(); ++i) {
        try {
            read.exercises.push_back(readExercise(objectAt(list.at(i), path), path));
        } catch (const FileError& e) {
            if (list.size() == 1)
                throw;
            // The number is added here because the path knows nothing of the list; a lone exercise
            // passes its error on unchanged.
            throw FileError(exerciseProblem(i, e.problem()));
        }
    }
    // Kept with "cvicenia" and unknown keys included: replaceExercise() merges into these
    // elements, and toJson() writes them.
    read.root = root;
    return read;
}

std::vector<exercise::Exercise> fromJson(const QByteArray& document) {
    return documentFromJson(document).exercises;
}

QByteArray readFile(const QString& path) {
    QFile file;
    files::openForReading(file, path);
    // A file known to be too large is refused before it is read into memory.
    if (file.size() > kMaxFileSize)
        throw FileError(QCoreApplication::translate(
                            "exercisefile", "Súbor „%1“ má %2 MiB; program otvára súbory najviac "
                                            "do %3 MiB.")
                            .arg(fileName(path))
                            .arg(file.size() / (1024 * 1024))
                            .arg(kMaxFileSize / (1024 * 1024)));
    // Asks for one byte over the limit, so a file that grew after size() was taken, or whose size
    // was not reported, is noticed below.
    const QByteArray data = file.read(kMaxFileSize + 1);
    // Tested before the length, since a failed read may return fewer bytes, which would pass for a
    // short file.
    if (file.error() != QFileDevice::NoError)
        throw FileError(QCoreApplication::translate("exercisefile", "Súbor „%1“ sa nedá čítať: %2.")
                            .arg(fileName(path), file.errorString()));
    if (data.size() > kMaxFileSize)
        throw FileError(
            QCoreApplication::translate("exercisefile", "Súbor „%1“ je väčší ako %2 MiB.")
                .arg(fileName(path))
                .arg(kMaxFileSize / (1024 * 1024)));
    return data;
}

// Reads and parses the whole file at once, so a fault in any exercise fails the call, unlike a
// file opened by its index.
Document loadDocument(const QString& path) { return documentFromJson(readFile(path)); }

// Drops the root, so unknown keys and the list of coordinates are gone for a caller that saves
// these exercises again.
std::vector<exercise::Exercise> load(const QString& path) { return loadDocument(path).exercises; }

void save(const QString& path, const std::vector<exercise::Exercise>& exercises) {
    // Builds a new document from the exercises alone; what the file at this path held besides them
    // is not taken over.
    files::saveAtomically(path, toJson(exercises));
}

void save(const QString& path, const Document& document) {
    // Writes the root with its unknown keys and list of coordinates. The text is complete before
    // the file is touched, so a failure while building it leaves the file as it was.
    files::saveAtomically(path, toJson(document));
}

} // namespace exercisefile
