// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/batch/batch.h"
#include "core/translate.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "core/context.h"
#include "core/numtext.h"
#include "files/csvtext.h"
#include "files/exercisefile.h"
#include "files/exercisestream.h"
#include "files/fileerror.h"
#include "planmodel/sheet.h"
#include "tasks/diagnostics.h"
#include "tasks/explain.h"
#include "tasks/tasks.h"
#include "teaching/protocol.h"
#include "tools/batch/commandline.h"

namespace batch {

namespace {

// ---- Command line ---------------------------------------------------------------------

const char* const kFormats[] = {"text", "csv", "jsonl"};

// ---- The computation ------------------------------------------------------------------

/// Collects what the command shows, and for each message the informative text that the
/// window's box shows under it (model/explain.h); the messages are in the outcome.
class Shown : public computation::Sink {
public:
    // Both arguments are kept by reference, so they must outlive the sink; compute() passes its
    // own local result and the caller's exercise for the length of one run.
    Shown(Computed& c, const exercise::Exercise& e) : c_(c), e_(e) {}
    // Entries are appended in the order they are shown and none is replaced. Computed::shownText()
    // searches from the front, so the first text shown for a field is the one the output takes.
    void show(const char* field, const std::string& text) override {
        c_.shown.emplace_back(field, text);
    }
    // Pushes exactly one explanation per message, empty or not. Computed::explainedMessages()
    // pairs explanations with messages by index, so skipping one here would shift all the later
    // ones to the wrong message.
    void message(const computation::Message& m) override {
        // As a freshly started window that opens the file: no earlier results, and the
        // fields of the file's task and switches shown.
        explain::Situation situation;
        // The explanation reads the state as it stands at this point of the computation, since the
        // sink is called while the run is still filling c_.state.
        situation.state = &c_.state;
        // A message without a field belongs to no input; its situation keeps the default field
        // text instead of looking up an empty name.
        if (!m.field.empty())
            situation.fieldText = e_.text(m.field);
        // Numbers the domain reports from 1: the first gets 1, the second 2. Messages of other
        // kinds neither advance the count nor carry an index.
        if (m.kind == computation::Message::Kind::Domain)
            situation.domainIndex = ++domainReports_;
        c_.explanations.push_back(explain::explain(m, situation).text);
    }

private:
    Computed& c_;
    const exercise::Exercise& e_;
    // Domain reports seen so far. compute() makes a new sink for each exercise, so the count
    // starts from zero every time.
    int domainReports_ = 0;
};

// ---- Writing --------------------------------------------------------------------------

/// A number in full precision: the shortest text that reads back to the same double.
std::string fullNumber(double value) {
    // Tested first because a NaN fails every comparison. appendJson() writes null for values that
    // are not finite before it would call this, so these words reach the CSV output alone.
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    // The longest shortest-form double takes 24 characters, such as -2.2250738585072014e-308, so
    // 32 are enough and the error code of to_chars needs no check.
    char text[32];
    // Without a format argument to_chars picks the shorter of plain and exponent notation: 1234.5
    // stays 1234.5, while 100000 becomes 1e+05. It ignores the locale and always writes a point,
    // which decimal() replaces afterwards.
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    // to_chars writes no terminating zero, so the string is built from the two pointers.
    return std::string(text, end);
}

// Appends the text as a quoted JSON string. Quotes and backslashes get a backslash, control
// characters a numeric escape, and the bytes of UTF-8 sequences pass through unchanged.
void appendJsonString(QByteArray& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        // Where char is signed, the bytes of a multi-byte UTF-8 character are negative. Without
        // the cast they would count as below 0x20, be taken for control characters and index the
        // digit table with a negative number.
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static const char hex[] = "0123456789abcdef";
            // Control characters fit in two hexadecimal digits, so the first two of the four are
            // fixed. A line feed, 0x0A, gives 0 from the upper half and a from the lower, that is
            // 000a after the u.
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

/// The members of the results record's objects in the order a line writes them; a key
/// not named here follows them, sorted.
constexpr QStringView kKeyOrder[] = {u"cislo", u"Y", u"X", u"mXY", u"elipsa", u"A", u"B", u"rot"};

/// A JSON value on one line: ", " between members and elements, ": " after a key,
/// numbers in full precision (null when not finite).
void appendJson(QByteArray& out, const QJsonValue& value) {
    // Arrays and objects call this function again for their contents, so the nesting of the value
    // decides the depth of the recursion. Everything is appended to the same buffer, without line
    // breaks of its own.
    switch (value.type()) {
    case QJsonValue::Null:
    // An undefined value is written as null too, so that a member never ends up with a key and
    // nothing after the colon.
    case QJsonValue::Undefined:
        out += "null";
        break;
    case QJsonValue::Bool:
        out += value.toBool() ? "true" : "false";
        break;
    case QJsonValue::Double: {
        const double v = value.toDouble();
        // JSON has no notation for infinity or NaN; writing the words of fullNumber() here would
        // make the whole line unreadable to a parser.
        out += std::isfinite(v) ? QByteArray::fromStdString(fullNumber(v)) : QByteArray("null");
        break;
    }
    case QJsonValue::String:
        appendJsonString(out, value.toString().toStdString());
        break;
    case QJsonValue::Array: {
        out += '[';
        const QJsonArray array = value.toArray();
        for (qsizetype i = 0; i < array.size(); ++i) {
            if (i > 0)
                out += ", ";
            appendJson(out, array.at(i));
        }
        out += ']';
        break;
    }
    case QJsonValue::Object: {
        // Each member with its place: its key's in kKeyOrder, or after them all.
        struct Member {
            // Index of the key in kKeyOrder, or the length of that array, 8, for a key it does not
            // name.
            std::size_t rank;
            QString key;
            QJsonValue value;
        };
        const QJsonObject object = value.toObject();
        std::vector<Member> members;
        members.reserve(static_cast<std::size_t>(object.size()));
        // QJsonObject hands out its members sorted by key, which is the order the unnamed keys
        // keep.
        for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
            // The rank starts at 0 and moves on until the key matches or the list ends: "X" stops
            // at 2, a key outside the list ends at 8. The bound is tested before the element is
            // read.
            Member m{0, it.key(), it.value()};
            while (m.rank < std::size(kKeyOrder) && m.key != kKeyOrder[m.rank])
                ++m.rank;
            members.push_back(std::move(m));
        }
        // The sort has to be stable: all unnamed keys share rank 8, and only their order in the
        // vector keeps them sorted by key.
        std::stable_sort(members.begin(), members.end(),
                         [](const Member& a, const Member& b) { return a.rank < b.rank; });
        out += '{';
        for (std::size_t i = 0; i < members.size(); ++i) {
            if (i > 0)
                out += ", ";
            appendJsonString(out, members[i].key.toStdString());
            out += ": ";
            appendJson(out, members[i].value);
        }
        out += '}';
        break;
    }
    }
}

// Turns results into output lines in one of three formats. Lines gather in line_ and go to the
// output device when the buffer has grown large, before an error is reported, and at the end;
// error lines go straight to the error device. header() comes first, then one result() or error()
// per exercise.
class Writer {
public:
    // With a decimal comma the CSV fields are separated by semicolons, otherwise a number such as
    // 1,5 would contain the field separator. The devices are held by reference and must outlive
    // the writer, whose destructor still writes.
    Writer(const Options& options, QIODevice& out, QIODevice& err)
        : format_(options.format), separator_(options.separator),
          fieldSeparator_(options.format == Format::Csv && options.separator == ',' ? ';' : ','),
          out_(out), err_(err) {}
    // Writes what is left when run() ends early through an exception; after its normal final flush
    // the buffer is empty and nothing is written twice.
    ~Writer() { flush(); }
    // A copy would hold the same buffered lines and write them a second time when destroyed.
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    // Writes the CSV column names; the other two formats have none. The order and number of
    // columns must match the cells of csv(): 4 for the exercise, 7 for each of two points, 1 for
    // the warnings, then 3 for each value column. A change here needs the same change there.
    void header() {
        if (format_ != Format::Csv)
            return;
        const char* const columns[] = {"subor", "poradie", "uloha", "presnost"};
        const char* const point[] = {"cislo", "Y", "X", "mXY", "A", "B", "rot"};
        std::string row;
        // Each += returns the row itself, so the name and then the separator are appended in turn.
        for (const char* c : columns)
            (row += c) += fieldSeparator_;
        // The point's number is a suffix: all seven columns of the first point, cislo1 to rot1,
        // come before cislo2 to rot2.
        for (const char* n : {"1", "2"})
            for (const char* c : point)
                ((row += c) += n) += fieldSeparator_;
        // The computed values that are not points come after the warnings, so that the
        // columns of the points' tasks keep their places.
        (row += "varovania") += fieldSeparator_;
        for (std::size_t i = 1; i <= valueColumns(); ++i)
            for (const char* c : {"velicina", "hodnota", "m"})
                ((row += c) += std::to_string(i)) += fieldSeparator_;
        // Each name was followed by a separator, so the last one is surplus and its place is taken
        // by the line end. The row is never empty here, as the fixed columns are always added.
        row.back() = '\n';
        line_ += QByteArray::fromStdString(row);
    }

    // Writes the line of a successfully computed exercise. The points and the warnings are worked
    // out once here and handed to the format's method, so the three formats report the same
    // warnings in the same order: messages, weak findings, then the swap hint.
    void result(const QByteArray& file, int index, const exercise::Exercise& e, const Computed& c) {
        const std::vector<exercise::PointResult> points = exercise::resultsOf(c.state, e);
        // The domain reports of a computed exercise, then the diagnostics' weak figures.
        std::vector<std::string> warnings = c.messageTexts();
        core::Context context = core::currentContext(); // their numbers as the line's
        // JSON Lines keep the point whatever separator was chosen; text and CSV warnings follow
        // the option, like the numbers beside them.
        context.decimalSeparator = format_ == Format::JsonLines ? '.' : separator_;
        {
            // run() has set a point for the thread, so the diagnostics need this context to write
            // their numbers differently. The scope covers this block alone; the formatting below
            // replaces separators by itself.
            const core::ScopedContext scope(context);
            // Findings that are not weak are dropped, so an exercise without problems gets no
            // warning from this loop.
            for (const diagnostics::Finding& f : diagnostics::assess(c.state).findings)
                if (f.weak)
                    warnings.push_back(f.warning);
            // The names are gathered in the order of tasks::givenPoints(), one per given point, so
            // that the swap hint can name the point as the exercise does.
            std::vector<std::string> names;
            for (const tasks::GivenPoint& g : tasks::givenPoints())
                names.push_back(e.text(g.nameField));
            const diagnostics::SwapHint swap = diagnostics::swappedCoordinates(c.state, names);
            // Point 0 means that no swapped coordinates were found, and the hint is left out.
            if (swap.point != 0)
                warnings.push_back(swap.text);
        }
        switch (format_) {
        case Format::Text:
            text(file, index, e, c, points, warnings);
            break;
        case Format::Csv:
            csv(file, index, e, c, points, warnings);
            break;
        case Format::JsonLines:
            json(file, index, e, c, points, warnings);
            break;
        }
        // The limit, 65536 bytes, is tested after a complete line was added. A long batch
        // therefore does not pile up in memory, and each write to the device holds whole lines.
        if (line_.size() > 64 * 1024)
            flush();
    }

    /// "ERROR: FILE#N: " and the messages; index 0: a problem of the whole file.
    void error(const QByteArray& file, int index, const std::vector<std::string>& messages) {
        flush(); // what came before is seen before it
        // Exercise 3 of a.sur with two messages gives "ERROR: a.sur#3: first; second".
        QByteArray text = "ERROR: " + file;
        if (index > 0)
            text += '#' + QByteArray::number(index);
        text += ": ";
        for (std::size_t i = 0; i < messages.size(); ++i) {
            if (i > 0)
                text += "; ";
            text += QByteArray::fromStdString(messages[i]);
        }
        text += '\n';
        // Written at once and not through line_, so that the flush above and this write put the
        // two devices' texts in the order of the exercises.
        err_.write(text);
    }

    // Leaves the buffer empty, so a repeated call does nothing. run() calls it at the end and the
    // destructor once more.
    void flush() {
        if (!line_.isEmpty()) {
            out_.write(line_);
            line_.clear();
        }
    }

private:
    // Takes a copy of the number's text and returns it with the chosen separator: 1234.5 becomes
    // 1234,5. Words such as INF contain no point and come back unchanged. Meant for the text of a
    // single number, as each point in it is replaced.
    std::string decimal(std::string number) const {
        if (separator_ != '.')
            for (char& ch : number)
                if (ch == '.')
                    ch = separator_;
        return number;
    }

    /// The CSV's columns of computed values that are not points: as many as the task with
    /// the most has.
    static std::size_t valueColumns() {
        // Counted over all tasks and not over those in the input, so the table has the same width
        // for any mix of exercises, and header() and csv() agree without sharing a count.
        std::size_t n = 0;
        for (const tasks::Task& t : tasks::all())
            n = std::max(n, t.values.size());
        return n;
    }

    // Writes one tab-separated line with the rounded texts that the computation showed, not with
    // full precision. The line's length depends on the task, on accuracy and on the warnings, so a
    // reader has to go by the task's key in the second field.
    void text(const QByteArray& file, int index, const exercise::Exercise& e, const Computed& c,
              const std::vector<exercise::PointResult>& points,
              const std::vector<std::string>& warnings) {
        const tasks::Task& task = tasks::task(e.task);
        line_ += file;
        line_ += '#';
        line_ += QByteArray::number(index);
        (line_ += '\t') += task.stateKey;
        // points and the task's newPoints are read with the same index: the results must come in
        // the order of the task's new points, and there must not be more of them.
        for (std::size_t i = 0; i < points.size(); ++i) {
            const tasks::NewPoint& p = task.newPoints[i];
            line_ += '\t';
            appendField(points[i].name);
            appendNumber(c.shownText(p.y.field));
            appendNumber(c.shownText(p.x.field));
            // The mean error has a shown text of its own; the three ellipse elements are formatted
            // here from their values. Without accuracy the four fields are left out, not written
            // empty.
            if (points[i].hasAccuracy) {
                appendNumber(c.shownText(p.meanError.field));
                appendNumber(computation::meanErrorText(points[i].ellA));
                appendNumber(computation::meanErrorText(points[i].ellB));
                appendNumber(computation::meanErrorText(points[i].ellRot));
            }
        }
        for (const tasks::Value& v : task.values) {
            (line_ += '\t') += v.key;
            appendNumber(c.shownText(v.field));
            // The exercise must have accuracy switched on and the value must have a mean error at
            // all; otherwise the field is missing and the next value's key follows directly.
            if (e.accuracy && v.meanError)
                appendNumber(c.shownText(v.errorField));
        }
        // The prefix marks the warnings, since the number of fields before them varies from line
        // to line.
        for (const std::string& w : warnings) {
            line_ += "\twarning: ";
            appendField(w);
        }
        line_ += '\n';
    }

    /// A tab, then a number's text with the output's decimal separator.
    void appendNumber(const std::string& number) {
        // The position just after the tab that the next line adds. With 10 bytes in the buffer the
        // tab takes index 10 and the number starts at 11, so earlier fields, such as a file name
        // with a point, are not touched.
        const qsizetype at = line_.size() + 1;
        (line_ += '\t').append(number.data(), static_cast<qsizetype>(number.size()));
        if (separator_ != '.')
            for (qsizetype i = at; i < line_.size(); ++i)
                if (line_[i] == '.')
                    line_[i] = separator_;
    }

    /// A free text in one tab-separated field.
    void appendField(const std::string& text) {
        // Remembers where the text begins, so that the tabs already separating earlier fields
        // survive the replacement below.
        const qsizetype at = line_.size();
        line_.append(text.data(), static_cast<qsizetype>(text.size()));
        for (qsizetype i = at; i < line_.size(); ++i)
            if (line_[i] == '\t' || line_[i] == '\n' || line_[i] == '\r')
                line_[i] = ' ';
    }

    // Appends a value and a separator after it. Each cell ends this way, and csv() turns the
    // separator of the last one into the line end. The field separator is passed on because it may
    // be a semicolon.
    void cell(std::string& row, const std::string& value) const {
        row += csvtext::cell(QString::fromStdString(value), QLatin1Char(fieldSeparator_))
                   .toStdString();
        row += fieldSeparator_;
    }

    // Writes one row with the columns of header(), in the same order. Numbers are in full
    // precision, and places the task does not use are filled with empty cells so that later
    // columns do not move.
    void csv(const QByteArray& file, int index, const exercise::Exercise& e, const Computed& c,
             const std::vector<exercise::PointResult>& points,
             const std::vector<std::string>& warnings) {
        std::string row;
        cell(row, file.toStdString());
        cell(row, std::to_string(index));
        cell(row, tasks::task(e.task).stateKey);
        cell(row, e.accuracy ? "1" : "0");
        // Always two places for points, as in the header; a task with one new point leaves the
        // second empty.
        for (std::size_t i = 0; i < 2; ++i) {
            if (i < points.size()) {
                const exercise::PointResult& p = points[i];
                cell(row, p.name);
                cell(row, decimal(fullNumber(p.Y)));
                cell(row, decimal(fullNumber(p.X)));
                // A mean error that cannot be estimated (NaN) leaves its cells empty.
                for (const double v : {p.mXY, p.ellA, p.ellB, p.ellRot})
                    cell(row,
                         p.hasAccuracy && !std::isnan(v) ? decimal(fullNumber(v)) : std::string());
            } else {
                // Seven separators stand for the seven empty cells of a missing point, as many as
                // the header has column names per point.
                row.append(7, fieldSeparator_);
            }
        }
        std::string joined;
        // The separator between warnings is added before each one but the first, so two warnings
        // give "first; second" and none gives an empty cell.
        for (const std::string& w : warnings)
            (joined += joined.empty() ? "" : "; ") += w;
        cell(row, joined);
        const std::vector<exercise::ValueResult> values = exercise::valuesOf(c.state);
        for (std::size_t i = 0; i < valueColumns(); ++i) {
            // Tasks with fewer values than the widest task, or with none, fill the remaining
            // places with empty cells.
            if (i < values.size()) {
                const exercise::ValueResult& v = values[i];
                cell(row, v.key);
                cell(row, decimal(fullNumber(v.value)));
                cell(row, v.hasAccuracy && !std::isnan(v.meanError)
                              ? decimal(fullNumber(v.meanError))
                              : std::string());
            } else {
                // Three empty cells for the key, the value and its mean error.
                row.append(3, fieldSeparator_);
            }
        }
        // The row ends in the separator of its last cell, which becomes the line end.
        row.back() = '\n';
        line_ += QByteArray::fromStdString(row);
    }

    // Writes one JSON object per line. The outer members are kept in a vector of pairs because a
    // QJsonObject would sort them by key; nested records are ordered by appendJson().
    void json(const QByteArray& file, int index, const exercise::Exercise& e, const Computed& c,
              const std::vector<exercise::PointResult>& points,
              const std::vector<std::string>& warnings) {
        QJsonArray warningList;
        for (const std::string& w : warnings)
            warningList.append(QString::fromStdString(w));
        // The line's members in their order, the results as the exercise file keeps them.
        std::vector<std::pair<const char*, QJsonValue>> members = {
            {"subor", QString::fromUtf8(file)},
            {"poradie", index},
            {"uloha", QString::fromUtf8(tasks::task(e.task).stateKey)},
            {"presnost", e.accuracy},
            {"vysledky", exercisefile::resultsRecord(points)}};
        // The computed values that are not points, for a task that has them.
        if (!tasks::task(e.task).values.empty())
            members.emplace_back("hodnoty",
                                 exercisefile::valuesRecord(exercise::valuesOf(c.state)));
        // Added after the optional values, so the warnings are the last member for every task.
        members.emplace_back("varovania", warningList);
        line_ += '{';
        for (const auto& [key, value] : members) {
            // Compares the pointers, not the texts: the keys are different string literals, so
            // only the first member has the address of members[0].first and goes without a comma
            // before it.
            if (key != members[0].first)
                line_ += ", ";
            appendJsonString(line_, key);
            line_ += ": ";
            appendJson(line_, value);
        }
        line_ += "}\n";
    }

    Format format_;
    // Decimal separator for text and CSV; JSON Lines are written with a point regardless.
    char separator_;
    // Separator between CSV fields, a comma or, with a decimal comma, a semicolon.
    char fieldSeparator_;
    QIODevice& out_;
    QIODevice& err_;
    QByteArray line_; ///< output not yet written
};

} // namespace

// ---- Command line ---------------------------------------------------------------------

namespace {

/// The scales' denominators as the help and the usage error list them: "200, 250, …
/// 25000 alebo 50000".
QString scaleList() {
    QStringList all;
    for (const int scale : sheet::scaleSeries())
        all << QString::number(scale);
    // Takes the last scale off the list so that it can follow the word for "or". With 200, 250 and
    // 500 the result is "200, 250 alebo 500". The series must not be empty, as takeLast() needs an
    // element.
    const QString last = all.takeLast();
    return all.join(QStringLiteral(", ")) + QCoreApplication::translate("batch", " alebo ") + last;
}

// Builds the help from the parser that holds the options, so their descriptions are written once,
// where parseRun() adds them. The pieces here are the usage lines, the introduction and the notes.
QString mainHelp(const cli::Parser& parser) {
    return parser.help(
        {QCoreApplication::translate("batch", "suradnice-batch [voľby] SÚBOR…"),
         QCoreApplication::translate(
             "batch", "suradnice-batch generate --out PRIEČINOK --task ÚLOHA=POČET… [voľby]"),
         QCoreApplication::translate("batch", "suradnice-batch check KĽÚČ SÚBOR… [voľby]")},
        QString::fromUtf8(i18n::translate(
            "batch", "Vypočíta každé cvičenie súborov cvičení programu Súradnice (.sur) príkazom "
                     "Rataj okna programu, s presnosťou tam, kde ju má cvičenie zapnutú, a zapíše "
                     "jeden riadok na cvičenie. Cvičenie, ktoré sa vypočítať nedá, zapíše na "
                     "štandardný chybový výstup „ERROR: SÚBOR#N: “, hlásenia okna a ich "
                     "vysvetlenia; beh pokračuje ďalším cvičením.")),
        {QCoreApplication::translate(
             "batch", "Podpríkazy:\n"
                      "  generate   cvičenia pre triedu zo semena: súbory študentov, kľúč\n"
                      "             a listy PDF (suradnice-batch generate --help)\n"
                      "  check      porovná hodnoty študentov s kľúčom (suradnice-batch "
                      "check --help)"),
         QCoreApplication::translate(
             "batch", "Desatinný oddeľovač: všetky čísla výstupu (text a CSV), protokolov a "
                      "plánov majú oddeľovač voľby -s, predvolene bodku; JSON Lines a súbory "
                      "cvičení majú vždy bodku."),
         QCoreApplication::translate(
             "batch", "Súbory --protocol a --plan sú SÚBOR-N.prípona (SÚBOR bez prípony, "
                      "stdin pre -, N od 1). Keby dva vstupy dali to isté meno (rovnaký "
                      "názov v dvoch priečinkoch, stdin.sur a -, protokol a plán PDF v jednom "
                      "priečinku), beh nič nezapíše a skončí kódom 2; vstupný súbor sa nikdy "
                      "neprepíše."),
         cli::errorLinesHelp(), cli::exitStatusHelp()});
}

} // namespace

// Declares the options, parses, then checks the values one by one and stops at the first problem.
// The result's kind tells the caller what to do: help and usage errors carry their text, and for a
// run the options are complete. Nothing is opened or created here.
RunCommand parseRun(const QStringList& arguments) {
    cli::Parser parser(QStringLiteral("suradnice-batch"));
    // The returned option objects are kept, because value() and isSet() below look the settings up
    // by them.
    const QCommandLineOption format = parser.add(
        {{QStringLiteral("f"), QStringLiteral("format")},
         QCoreApplication::translate("batch", "formát"),
         QCoreApplication::translate(
             "batch", "Formát výstupu: text (predvolený; polia oddelené tabulátorom, číslice "
                      "okna), csv alebo jsonl (JSON Lines), oba v plnej presnosti."),
         QStringLiteral("text")});
    const QCommandLineOption separator =
        parser.add(cli::separatorOption(QCoreApplication::translate(
            "batch", "Desatinný oddeľovač výstupu, protokolov a plánov: . (predvolený) alebo ,; "
                     "CSV potom oddeľuje polia znakom ;.")));
    const QCommandLineOption protocol = parser.add(
        {{QStringLiteral("protocol")},
         QCoreApplication::translate("batch", "priečinok"),
         QCoreApplication::translate("batch", "Protokol výpočtu každého cvičenia do priečinka."),
         {}});
    const QCommandLineOption protocolFormat =
        parser.add({{QStringLiteral("protocol-format")},
                    QCoreApplication::translate("batch", "formát"),
                    QCoreApplication::translate(
                        "batch", "Formát protokolov: text (predvolený), html alebo pdf."),
                    QStringLiteral("text")});
    const QCommandLineOption protocolDate = parser.add(
        {{QStringLiteral("protocol-date")},
         QStringLiteral("text"),
         QCoreApplication::translate(
             "batch", "Dátum a čas, ktorý protokoly uvádzajú (predvolene teraz), napríklad "
                      "pre kľúč, ktorého súbory sa od behu k behu nemenia."),
         {}});
    const QCommandLineOption plan =
        parser.add({{QStringLiteral("plan")},
                    QCoreApplication::translate("batch", "priečinok"),
                    QCoreApplication::translate(
                        "batch", "Situačný plán každého vypočítaného cvičenia do priečinka."),
                    {}});
    const QCommandLineOption planFormat = parser.add(
        {{QStringLiteral("plan-format")},
         QCoreApplication::translate("batch", "formát"),
         QCoreApplication::translate(
             "batch", "Súbor plánu: pdf (predvolený; list v skutočnej mierke), svg (ten istý "
                      "list), png (list ako obrázok) alebo dxf (výkres v skutočných "
                      "súradniciach)."),
         QStringLiteral("pdf")});
    const QCommandLineOption planPaper =
        parser.add({{QStringLiteral("plan-paper")},
                    QCoreApplication::translate("batch", "papier"),
                    QCoreApplication::translate("batch", "Papier listu: A4 (predvolený) alebo A3."),
                    QStringLiteral("A4")});
    const QCommandLineOption planLandscape =
        parser.add({{QStringLiteral("plan-landscape")},
                    {},
                    QCoreApplication::translate("batch", "List naležato."),
                    {}});
    // The help text lists the same series that the check below searches, so the two cannot
    // disagree when a scale is added.
    const QCommandLineOption planScale = parser.add(
        {{QStringLiteral("plan-scale")},
         QStringLiteral("n"),
         QCoreApplication::translate(
             "batch", "Menovateľ mierky, jeden z radu %1 (ako v dialógu exportu plánu); "
                      "predvolene najväčšia mierka radu, v ktorej sa útvar zmestí na list. "
                      "Podľa nej majú veľkosť aj texty DXF.")
             .arg(scaleList()),
         {}});
    const QCommandLineOption planFactor =
        parser.add({{QStringLiteral("plan-ellipse-factor")},
                    QStringLiteral("f"),
                    QCoreApplication::translate(
                        "batch", "Zväčšenie elíps chýb; predvolene okrúhly násobok, s ktorým má "
                                 "najväčšia na papieri asi 15 mm."),
                    {}});
    const QCommandLineOption planDpi =
        parser.add({{QStringLiteral("plan-dpi")},
                    QStringLiteral("dpi"),
                    QCoreApplication::translate(
                        "batch", "Rozlíšenie plánu png: 150, 300 (predvolené) alebo 600."),
                    QStringLiteral("300")});
    const QCommandLineOption planPlainAxes = parser.add(
        {{QStringLiteral("plan-plain-axes")},
         {},
         QCoreApplication::translate(
             "batch", "DXF: x = Y a y = X namiesto x = -Y a y = -X (otočenie okna plánu)."),
         {}});
    parser.positional(
        QCoreApplication::translate("batch", "SÚBOR…"),
        QCoreApplication::translate("batch", "Súbory cvičení; - číta štandardný vstup."));

    RunCommand command;
    // All options and the positional argument must have been added by now; an option added later
    // would be unknown to the parser.
    command.kind = parser.parse(arguments);
    if (command.kind == cli::Kind::UsageError) {
        command.text = parser.error();
        return command;
    }
    if (command.kind == cli::Kind::Help) {
        command.text = mainHelp(parser);
        return command;
    }
    // A request for the version is complete with its kind; no text is set here.
    if (command.kind == cli::Kind::Version)
        return command;
    // Turns the command under construction into a usage error and returns a copy. Options already
    // filled in stay in it, so a caller must look at the kind before using them.
    const auto usageError = [&command](const QString& text) {
        command.kind = cli::Kind::UsageError;
        command.text = text;
        return command;
    };

    // A reference into the command, so the values set below leave with its final return.
    Options& o = command.options;
    // The names are compared with regard to case. Without the option the default "text" arrives
    // here and takes the first branch.
    const QString f = parser.value(format);
    if (f == QLatin1String(kFormats[0]))
        o.format = Format::Text;
    else if (f == QLatin1String(kFormats[1]))
        o.format = Format::Csv;
    else if (f == QLatin1String(kFormats[2]))
        o.format = Format::JsonLines;
    else
        return usageError(QCoreApplication::translate(
                              "batch", "Neznámy formát výstupu %1 (text, csv alebo jsonl).")
                              .arg(cli::quoted(f)));
    QString error;
    if (!cli::separatorOf(parser.value(separator), o.separator, error))
        return usageError(error);
    o.protocolDir = parser.value(protocol);
    // Checked even when no protocol was asked for; the default passes, but a misspelt format is
    // reported either way.
    const QString pf = parser.value(protocolFormat);
    if (pf == QLatin1String("text"))
        o.protocolFormat = protocolwriter::Format::Text;
    else if (pf == QLatin1String("html"))
        o.protocolFormat = protocolwriter::Format::Html;
    else if (pf == QLatin1String("pdf"))
        o.protocolFormat = protocolwriter::Format::Pdf;
    else
        return usageError(QCoreApplication::translate(
                              "batch", "Neznámy formát protokolu %1 (text, html alebo pdf).")
                              .arg(cli::quoted(pf)));
    o.protocolDate = parser.value(protocolDate);
    o.planDir = parser.value(plan);
    // An empty path is how the rest of the program recognises that no protocols or plans are
    // wanted. Without this check an option given with an empty value would be ignored silently, so
    // isSet() is asked as well.
    if ((parser.isSet(protocol) && o.protocolDir.isEmpty()) ||
        (parser.isSet(plan) && o.planDir.isEmpty()))
        return usageError(
            QCoreApplication::translate("batch", "Voľby --protocol a --plan potrebujú priečinok."));
    planexport::Options& p = o.plan;
    if (!planexport::formatFromName(parser.value(planFormat), p.format))
        return usageError(QCoreApplication::translate(
                              "batch", "Neznámy formát plánu %1 (pdf, svg, png alebo dxf).")
                              .arg(cli::quoted(parser.value(planFormat))));
    // Upper case makes "a3" acceptable; the message below quotes the value as the user typed it.
    const QString paper = parser.value(planPaper).toUpper();
    if (paper != QLatin1String("A4") && paper != QLatin1String("A3"))
        return usageError(QCoreApplication::translate("batch", "Papier je A4 alebo A3 (nie %1).")
                              .arg(cli::quoted(parser.value(planPaper))));
    p.sheet.paper = paper == QLatin1String("A3") ? sheet::Paper::A3 : sheet::Paper::A4;
    p.sheet.landscape = parser.isSet(planLandscape);
    // Without the option the sheet's scale keeps its default, and the search in the series is
    // skipped.
    if (parser.isSet(planScale)) {
        // The scales of the plan's export dialog, and no other.
        bool ok = false;
        p.sheet.scale = parser.value(planScale).toInt(&ok);
        const std::vector<int>& series = sheet::scaleSeries();
        // A text that is not a whole number clears ok, and a number outside the series, such as
        // 201, is not found; both end in the same message.
        if (!ok || std::find(series.begin(), series.end(), p.sheet.scale) == series.end())
            return usageError(QCoreApplication::translate("batch", "Mierka je jedna z %1 (nie %2).")
                                  .arg(scaleList(), cli::quoted(parser.value(planScale))));
    }
    if (parser.isSet(planFactor)) {
        bool ok = false;
        p.sheet.ellipseFactor = parser.value(planFactor).toDouble(&ok);
        // Written as a negated comparison because a NaN is not greater than zero and so is refused
        // too; isfinite() refuses infinity.
        if (!ok || !(p.sheet.ellipseFactor > 0) || !std::isfinite(p.sheet.ellipseFactor))
            return usageError(
                QCoreApplication::translate("batch", "Zväčšenie elíps je kladné číslo (nie %1).")
                    .arg(cli::quoted(parser.value(planFactor))));
    }
    // Tested for every plan format, although the value is described for png; the default of 300
    // passes when the option is absent.
    bool dpiOk = false;
    p.dpi = parser.value(planDpi).toInt(&dpiOk);
    if (!dpiOk || (p.dpi != 150 && p.dpi != 300 && p.dpi != 600))
        return usageError(
            QCoreApplication::translate("batch", "Rozlíšenie je 150, 300 alebo 600 (nie %1).")
                .arg(cli::quoted(parser.value(planDpi))));
    p.plainAxes = parser.isSet(planPlainAxes);
    // isSet() is true for options given on the command line and not for defaults, so format, paper
    // and resolution count only when the user wrote them.
    const bool planOptions = parser.isSet(planFormat) || parser.isSet(planPaper) ||
                             parser.isSet(planLandscape) || parser.isSet(planScale) ||
                             parser.isSet(planFactor) || parser.isSet(planDpi) ||
                             parser.isSet(planPlainAxes);
    // A plan option without a directory would have no effect, so "--plan-scale 500" alone is an
    // error instead of being ignored.
    if (planOptions && !parser.isSet(plan))
        return usageError(QCoreApplication::translate("batch", "Voľby --plan-… potrebujú --plan."));
    // The files keep the order of the command line, which is also the order of the output lines.
    o.files = parser.positionalArguments();
    if (o.files.isEmpty())
        return usageError(QCoreApplication::translate(
            "batch", "Nie je zadaný žiadny súbor cvičení (- číta štandardný vstup)."));
    return command;
}

// Plans in any format count, protocols only as PDF. It looks at the options alone, so it can be
// asked before an application object exists; run() refuses plans unless that object is a
// QGuiApplication.
bool needsFonts(const Options& options) {
    return !options.planDir.isEmpty() || (!options.protocolDir.isEmpty() &&
                                          options.protocolFormat == protocolwriter::Format::Pdf);
}

// ---- Computing ------------------------------------------------------------------------

const std::string& Computed::shownText(const char* field) const {
    // The result is a reference, so the empty text for a field that was not shown must outlive the
    // call; a static one does. A found text belongs to shown and is valid as long as that is not
    // changed.
    static const std::string none;
    for (const auto& [name, text] : shown)
        if (name == field)
            return text;
    return none;
}

// Joins each message with its explanation as "message – explanation" for the ERROR line. A message
// without an explanation stays as it is.
std::vector<std::string> Computed::explainedMessages() const {
    std::vector<std::string> texts = messageTexts();
    // Both lengths bound the loop, so with fewer explanations than messages the remaining messages
    // are returned bare.
    for (std::size_t i = 0; i < texts.size() && i < explanations.size(); ++i) {
        if (explanations[i].empty())
            continue;
        // One line: the paragraphs of the explanation joined.
        std::string line;
        // A run of line breaks becomes a single space: for "A.", two line breaks and "B." the
        // first break adds a space, the second finds it there and adds nothing, giving "A. B.".
        // Breaks at the very beginning are dropped.
        for (const char ch : explanations[i])
            if (ch != '\n')
                line += ch;
            else if (!line.empty() && line.back() != ' ')
                line += ' ';
        texts[i] += " – " + line;
    }
    return texts;
}

// Keeps the order of the outcome's messages, which explainedMessages() relies on to find the
// matching explanation.
std::vector<std::string> Computed::messageTexts() const {
    std::vector<std::string> texts;
    texts.reserve(outcome.messages.size());
    for (const computation::Message& m : outcome.messages)
        texts.push_back(m.text);
    return texts;
}

namespace {

/// The name the outputs of an input file begin with.
QString outputBase(const QString& file) {
    // Drops the folder and the last suffix: "data/a.b.sur" gives "a.b". Inputs from different
    // folders can thus share a base name, which run() rules out before it writes outputs.
    return file == QLatin1String("-") ? QStringLiteral("stdin")
                                      : QFileInfo(file).completeBaseName();
}

// Includes the point. run() compares it with the plan's extension to see whether both outputs
// would get the same names.
QString protocolExtension(const Options& options) {
    return QLatin1String(options.protocolFormat == protocolwriter::Format::Pdf    ? ".pdf"
                         : options.protocolFormat == protocolwriter::Format::Html ? ".html"
                                                                                  : ".txt");
}

/// The exercise as the outputs show it: its numbers with the output's separator (the
/// thread's separator is a point, that of the files).
exercise::Exercise shownWith(exercise::Exercise e, char separator) {
    // The exercise is passed by value, so the separators change in a copy and the one used for the
    // computation keeps its points.
    if (separator == '.')
        return e;
    for (auto& [field, text] : e.texts) {
        try {
            // Called to find out whether the text is a number; the value is not used. The thread
            // must still have a point as its separator here, as the texts are those of the file.
            numtext::StrToFloat(text);
        } catch (const fpu::PlatformError&) {
            continue; // not a number: as it is
        }
        // A numeric text such as 12.5 becomes 12,5; texts that failed the test above were skipped,
        // so their points remain.
        for (char& ch : text)
            if (ch == '.')
                ch = separator;
    }
    return e;
}

/// The thread's context with the output's decimal separator.
core::Context withSeparator(char separator) {
    // Changes a copy and installs nothing; the caller puts it into a ScopedContext for as long as
    // the separator is to hold.
    core::Context c = core::currentContext();
    c.decimalSeparator = separator;
    return c;
}

/// Whether an output file would be one of the inputs.
bool isInput(const std::set<QString>& inputs, const QString& path) {
    // Canonical paths resolve links and relative parts, so an input is recognised under another
    // spelling as well. A file that does not exist has an empty canonical path and cannot be an
    // input, hence the first test.
    const QFileInfo info(path);
    return info.exists() && inputs.count(info.canonicalFilePath()) > 0;
}

/// What became of an output file of an exercise (a protocol, a plan).
struct Written {
    // The two failures are kept apart because run() gives them different exit statuses: Failed
    // leads to 1, WouldOverwrite to 2.
    enum class Kind { Yes, Failed, WouldOverwrite };
    // Yes is the default, so returning an empty Written reports success.
    Kind kind = Kind::Yes;
    std::string problem; ///< the ERROR line's message when not written
};

// Makes the result for an output that was refused before anything was opened for writing; the
// input file stays as it was.
Written wouldOverwrite(const char* what, const QString& path) {
    return {Written::Kind::WouldOverwrite,
            QCoreApplication::translate("batch", "%1 %2 by prepísal vstupný súbor.")
                .arg(QString::fromUtf8(what), cli::quoted(path))
                .toStdString()};
}

// For data/trieda.sur, exercise 2 and the HTML format this is trieda-2.html in the protocol
// directory. The writers below call it both to test the path and to save.
QString protocolPath(const Options& options, const QString& file, int number) {
    return QDir(options.protocolDir)
        .filePath(QStringLiteral("%1-%2%3")
                      .arg(outputBase(file))
                      .arg(number)
                      .arg(protocolExtension(options)));
}

/// The protocol's heading: the program, the date and the exercise file.
void stamp(protocol::Record& r, const Options& options, const QString& file) {
    // With no application version set, the program's name would end in a space, which trimmed()
    // removes.
    r.program = (QCoreApplication::translate("batch", "Súradnice ") +
                 QCoreApplication::applicationVersion())
                    .trimmed()
                    .toStdString();
    // Without a given date each protocol gets the time at which it is made, so two runs produce
    // different files; a fixed text keeps them alike.
    r.dateTime = options.protocolDate.isEmpty()
                     ? QDateTime::currentDateTime().toString(Qt::ISODate).toStdString()
                     : options.protocolDate.toStdString();
    // The file's name without its folder; standard input is shown as the dash it was given by.
    r.fileName =
        file == QLatin1String("-") ? std::string("-") : QFileInfo(file).fileName().toStdString();
}

Written saveProtocol(const Options& options, const QString& path,
                     const protocol::Document& document) {
    // A file error becomes a result instead of an exception, so one protocol that cannot be saved
    // does not end the run for the exercises after it.
    try {
        protocolwriter::save(path, document, options.protocolFormat);
    } catch (const files::FileError& error) {
        return {Written::Kind::Failed,
                i18n::translate("batch", "protokol: ") + error.problem().toStdString()};
    }
    return {};
}

/// The protocol of an exercise that was read, computed or failed.
Written writeProtocol(const Options& options, const QString& file, int number,
                      const exercise::Exercise& e, const Computed& c,
                      const std::set<QString>& inputs) {
    const QString path = protocolPath(options, file, number);
    // Tested before the record is built and before the path is opened, as opening it for writing
    // could already destroy the input.
    if (isInput(inputs, path))
        return wouldOverwrite(i18n::translate("batch", "protokol"), path);
    // Must come before the scope below: shownWith() recognises numbers by their decimal point,
    // while the rest of the function works with the output's separator.
    const exercise::Exercise shown = shownWith(e, options.separator);
    const core::ScopedContext scope(withSeparator(options.separator));
    protocol::Record r = protocol::makeRecord(shown, c.state, c.outcome);
    stamp(r, options, file);
    return saveProtocol(options, path, protocol::build(r));
}

/// The protocol of an exercise that could not be read: why.
Written writeUnreadableProtocol(const Options& options, const QString& file, int number,
                                const QString& problem, const std::set<QString>& inputs) {
    const QString path = protocolPath(options, file, number);
    // The same guard as for a protocol that was computed: the name depends on the file and the
    // number alone, so it can meet an input here too.
    if (isInput(inputs, path))
        return wouldOverwrite(i18n::translate("batch", "protokol"), path);
    const core::ScopedContext scope(withSeparator(options.separator));
    // No exercise is available, so the record gets the heading and nothing else; the exercise's
    // number and the reason are passed to the document separately.
    protocol::Record r;
    stamp(r, options, file);
    return saveProtocol(options, path, protocol::unreadable(r, number, problem.toStdString()));
}

} // namespace

// Computes one exercise from its texts. The task and the accuracy switch go into the state first;
// the run then gets the inputs through the reader and reports through the sink, which collects
// shown texts and explanations in the same result. The caller must have set a point as the
// thread's decimal separator, as run() does.
Computed compute(const exercise::Exercise& e) {
    Computed c;
    c.state.task = e.task;
    c.state.accuracyOn = e.accuracy ? 1 : 0;
    const exercise::Reader reader(e);
    Shown sink(c, e);
    // The outcome with its messages arrives when the run has ended; until then the sink fills only
    // shown and explanations.
    c.outcome = computation::run(c.state, reader, sink);
    return c;
}

namespace {

/// Exports the plan of a computed exercise.
Written writePlan(const Options& options, const QString& file, int number,
                  const exercise::Exercise& e, const Computed& c, const std::set<QString>& inputs) {
    // Holds until the function returns, so both the drawing of the plan and its export write
    // numbers with the output's separator.
    const core::ScopedContext scope(withSeparator(options.separator));
    plan::PointNames names;
    const std::vector<const char*>& fields = tasks::pointNameFields();
    // Bounded by both lengths: surplus names stay empty and surplus fields are ignored.
    for (std::size_t i = 0; i < names.size() && i < fields.size(); ++i)
        names[i] = e.text(fields[i]);
    // The plan window's designed client area: the figure as the window would scale it.
    plan::Plan plan;
    plan.refresh(c.state, names, 538, 348, exercise::rowNames(e));
    const bool stdinFile = file == QLatin1String("-");
    const QString base = outputBase(file);
    // A copy for this exercise, since the date and the file name below are set on it while the
    // shared options stay constant.
    planexport::Options o = options.plan;
    o.sheet.date = QDate::currentDate()
                       .toString(QCoreApplication::translate("batch", "d. M. yyyy"))
                       .toStdString();
    // For standard input there is no file name to show, and the sheet's field keeps the value from
    // the options.
    if (!stdinFile)
        o.sheet.file = QFileInfo(file).fileName().toStdString();
    const QString path = QDir(options.planDir)
                             .filePath(QStringLiteral("%1-%2%3").arg(base).arg(number).arg(
                                 planexport::extension(o.format)));
    if (isInput(inputs, path))
        return wouldOverwrite(i18n::translate("batch", "plán: súbor"), path);
    // As with protocols, a file error is returned as a result, so the remaining exercises are
    // still computed.
    try {
        planexport::save(path, plan, o);
    } catch (const files::FileError& error) {
        return {Written::Kind::Failed,
                i18n::translate("batch", "plán: ") + error.problem().toStdString()};
    }
    return {};
}

} // namespace

// Checks first that no two outputs share a name, then notes the inputs, creates the directories
// and handles the files one by one. A problem before the first file ends the run with 2; later
// ones are reported and the run goes on to the next exercise or file. The result is the exit
// status.
int run(const Options& options, QIODevice& input, QIODevice& out, QIODevice& err) {
    // Every output file has a name of its own, or nothing is written.
    if (!options.protocolDir.isEmpty() || !options.planDir.isEmpty()) {
        std::map<QString, QString> bases; // a base name and the first input that gives it
        for (const QString& file : options.files) {
            // emplace() leaves an existing entry alone and returns it, so at->second is the
            // earlier input with this base name. For a/t.sur and b/t.sur both give "t", and the
            // message names the two. The same file given twice is refused likewise.
            const auto [at, added] = bases.emplace(outputBase(file), file);
            if (!added) {
                err.write(QCoreApplication::translate(
                              "batch", "ERROR: %1 a %2 by zapísali tie isté súbory %3-N; "
                                       "premenujte jeden z nich. Nič sa nezapísalo.\n")
                              .arg(cli::quoted(at->second), cli::quoted(file), at->first)
                              .toUtf8());
                return 2;
            }
        }
        // Makes "out" and "./out/" equal. The directories may not exist yet, so their canonical
        // path, which would then be empty, cannot be used.
        const auto clean = [](const QString& dir) {
            return QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
        };
        // Both kinds of output are called base-N, so they collide when the directory and the
        // extension agree, as with a PDF protocol and a PDF plan. Text protocols can share a
        // directory with plans.
        if (!options.protocolDir.isEmpty() && !options.planDir.isEmpty() &&
            clean(options.protocolDir) == clean(options.planDir) &&
            protocolExtension(options) == planexport::extension(options.plan.format)) {
            err.write(QCoreApplication::translate(
                          "batch", "ERROR: %1: protokoly a plány by mali tie isté mená "
                                   "(SÚBOR-N%2); zvoľte pre ne rôzne priečinky. Nič sa "
                                   "nezapísalo.\n")
                          .arg(options.protocolDir, protocolExtension(options))
                          .toUtf8());
            return 2;
        }
    }
    // The canonical paths that isInput() compares with, collected before any output is written.
    // Standard input has no path, and a missing file is left out; opening it below reports the
    // problem.
    std::set<QString> inputs;
    for (const QString& file : options.files)
        if (file != QLatin1String("-") && QFileInfo::exists(file))
            inputs.insert(QFileInfo(file).canonicalFilePath());

    // mkpath() also creates missing parents and succeeds when the directory is already there.
    if (!options.protocolDir.isEmpty() && !QDir().mkpath(options.protocolDir)) {
        err.write(QCoreApplication::translate("batch", "ERROR: %1: priečinok sa nedá vytvoriť.\n")
                      .arg(options.protocolDir)
                      .toUtf8());
        return 2;
    }
    if (!options.planDir.isEmpty()) {
        // The cast gives null for a plain QCoreApplication and when no application object exists.
        // Tested before the plan directory is made, so a refusal does not leave an empty one
        // behind.
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            err.write(i18n::translate(
                "batch", "suradnice-batch: --plan: plány potrebujú QGuiApplication (písma).\n"));
            return 2;
        }
        if (!QDir().mkpath(options.planDir)) {
            err.write(
                QCoreApplication::translate("batch", "ERROR: %1: Priečinok sa nedá vytvoriť.\n")
                    .arg(options.planDir)
                    .toUtf8());
            return 2;
        }
    }

    // The texts of a file and the computation: a point for the decimal separator.
    core::Context context;
    // Holds for the whole loop below. The functions that write protocols, plans and warnings put
    // their own context over it for a while, and reading the next exercise needs the point again.
    context.decimalSeparator = '.';
    const core::ScopedContext scope(context);

    // Created after the checks, so a run that ends with 2 above has written nothing to the output,
    // not even the CSV header.
    Writer writer(options, out, err);
    writer.header();
    // The exit status: 1 when an exercise or an output of it failed, 2 when an input
    // could not be read or an output would overwrite one; 2 before 1.
    bool failed = false, unreadable = false;
    // Takes the result of writing a protocol or a plan: success needs nothing, a failure gives an
    // ERROR line and marks the exit status. The exercise's own result line is not withdrawn.
    const auto wrote = [&](const QByteArray& label, int number, const Written& w) {
        if (w.kind == Written::Kind::Yes)
            return;
        writer.error(label, number, {w.problem});
        (w.kind == Written::Kind::WouldOverwrite ? unreadable : failed) = true;
    };
    for (const QString& name : options.files) {
        // The name as it was given on the command line, folder included; result and error lines
        // use it to identify the file.
        const QByteArray label = name.toUtf8();
        // One object per input, so the file is closed when its turn ends, also after an exception
        // or a continue.
        QFile file;
        QIODevice* device = &input;
        if (name != QLatin1String("-")) {
            // A named pipe is refused like a folder ("-" reads a pipe).
            try {
                // Failure throws; the file is reported with index 0, as a problem of the whole
                // file, and the next input is tried.
                files::openForReading(file, name);
            } catch (const files::FileError& e) {
                writer.error(label, 0, {e.problem().toStdString()});
                unreadable = true;
                continue;
            }
            device = &file;
        }
        // The stream can fail in the middle of a file. Lines of the exercises before that point
        // remain, the rest of this file is given up, and the loop goes on with the next one.
        try {
            exercisefile::ExerciseStream stream(*device);
            exercisefile::ExerciseStream::Item item;
            while (stream.next(item)) {
                // The stream counts from 0, the output from 1; in Writer::error() the number 0
                // stands for the whole file.
                const int number = item.index + 1;
                // An exercise that cannot be read does not end the file: its problem is reported,
                // a protocol says why if protocols are wanted, and the stream continues with the
                // next exercise.
                if (!item.exercise) {
                    writer.error(label, number, {item.problem.toStdString()});
                    failed = true;
                    if (!options.protocolDir.isEmpty())
                        wrote(label, number,
                              writeUnreadableProtocol(options, name, number, item.problem, inputs));
                    continue;
                }
                // A hand-in's file gets no values of the program: those come from the
                // teacher's key alone.
                if (item.exercise->assignment.handIn) {
                    writer.error(
                        label, number,
                        {i18n::translate(
                            "batch", "Cvičenie je na odovzdanie: hodnoty programu k nemu dáva iba "
                                     "kľúč učiteľa (suradnice-batch check KĽÚČ SÚBOR).")});
                    failed = true;
                    // Leaves before the computation, so such an exercise gets neither a result
                    // line nor a protocol or plan that would show the values.
                    continue;
                }
                const Computed c = batch::compute(*item.exercise);
                if (c.outcome.ok()) {
                    writer.result(label, number, *item.exercise, c);
                } else {
                    // A failed computation has no result line; the ERROR line carries the messages
                    // together with their explanations.
                    writer.error(label, number, c.explainedMessages());
                    failed = true;
                }
                // Written for failed computations too, with the messages in the outcome; a plan,
                // below, needs a computed exercise.
                if (!options.protocolDir.isEmpty())
                    wrote(label, number,
                          writeProtocol(options, name, number, *item.exercise, c, inputs));
                if (c.outcome.ok() && !options.planDir.isEmpty())
                    wrote(label, number,
                          writePlan(options, name, number, *item.exercise, c, inputs));
            }
        } catch (const exercisefile::FileError& e) {
            // Index 0 because the error concerns the file and not one of its exercises.
            writer.error(label, 0, {e.problem().toStdString()});
            unreadable = true;
        }
    }
    writer.flush();
    return unreadable ? 2 : failed ? 1 : 0;
}

} // namespace batch
