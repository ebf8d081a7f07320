// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/batch/batch.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <charconv>
#include <cmath>
#include <cstring>

#include "files/exercisestream.h"
#include "files/fileerror.h"
#include "model/diagnostics.h"
#include "model/protocol.h"
#include "model/tasks.h"
#include "platform/context.h"

namespace batch {

namespace {

// ---- Command line ---------------------------------------------------------------------

const char* const kFormats[] = {"text", "csv", "jsonl"};

// ---- The computation ------------------------------------------------------------------

/// Collects what the command shows; the messages are in the outcome.
class Shown : public computation::Sink {
public:
    explicit Shown(std::vector<std::pair<std::string, std::string>>& texts) : texts_(texts) {}
    void show(const char* field, const std::string& text) override {
        texts_.emplace_back(field, text);
    }
    void message(const computation::Message&) override {}

private:
    std::vector<std::pair<std::string, std::string>>& texts_;
};

// ---- Writing --------------------------------------------------------------------------

/// A number in full precision: the shortest text that reads back to the same double.
std::string fullNumber(double value) {
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value > 0 ? "INF" : "-INF";
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

void appendJsonString(QByteArray& out, const std::string& text) {
    out += '"';
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            static const char hex[] = "0123456789abcdef";
            out += "\\u00";
            out += hex[u >> 4];
            out += hex[u & 15];
        } else {
            out += c;
        }
    }
    out += '"';
}

class Writer {
public:
    Writer(const Options& options, QIODevice& out, QIODevice& err)
        : format_(options.format), separator_(options.separator),
          fieldSeparator_(options.format == Format::Csv && options.separator == ',' ? ';' : ','),
          out_(out), err_(err) {}
    ~Writer() { flush(); }
    Writer(const Writer&) = delete;
    Writer& operator=(const Writer&) = delete;

    void header() {
        if (format_ != Format::Csv)
            return;
        const char* const columns[] = {"subor", "poradie", "uloha", "presnost"};
        const char* const point[] = {"cislo", "Y", "X", "mXY", "A", "B", "rot"};
        std::string row;
        for (const char* c : columns)
            (row += c) += fieldSeparator_;
        for (const char* n : {"1", "2"})
            for (const char* c : point)
                ((row += c) += n) += fieldSeparator_;
        row += "varovania\n";
        line_ += QByteArray::fromStdString(row);
    }

    void result(const QByteArray& file, int index, const exercise::Exercise& e, const Computed& c) {
        const std::vector<exercise::PointResult> points = exercise::resultsOf(c.state, e);
        // The domain reports of a computed exercise, then the diagnostics' weak figures.
        std::vector<std::string> warnings = c.messageTexts();
        for (const diagnostics::Finding& f : diagnostics::assess(c.state).findings)
            if (f.weak)
                warnings.push_back(f.warning);
        switch (format_) {
        case Format::Text:
            text(file, index, e, c, points, warnings);
            break;
        case Format::Csv:
            csv(file, index, e, points, warnings);
            break;
        case Format::JsonLines:
            json(file, index, e, points, warnings);
            break;
        }
        if (line_.size() > 64 * 1024)
            flush();
    }

    /// "ERROR: FILE#N: " and the messages; index 0: a problem of the whole file.
    void error(const QByteArray& file, int index, const std::vector<std::string>& messages) {
        flush(); // what came before is seen before it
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
        err_.write(text);
    }

    void flush() {
        if (!line_.isEmpty()) {
            out_.write(line_);
            line_.clear();
        }
    }

private:
    std::string decimal(std::string number) const {
        if (separator_ != '.')
            for (char& ch : number)
                if (ch == '.')
                    ch = separator_;
        return number;
    }

    /// A free text in one tab-separated field.
    static std::string oneField(std::string s) {
        for (char& ch : s)
            if (ch == '\t' || ch == '\n' || ch == '\r')
                ch = ' ';
        return s;
    }

    void text(const QByteArray& file, int index, const exercise::Exercise& e, const Computed& c,
              const std::vector<exercise::PointResult>& points,
              const std::vector<std::string>& warnings) {
        const tasks::Task& task = tasks::task(e.task);
        line_ += file;
        line_ += '#';
        line_ += QByteArray::number(index);
        std::string row;
        (row += '\t') += task.stateKey;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const tasks::NewPoint& p = task.newPoints[i];
            (row += '\t') += oneField(points[i].name);
            (row += '\t') += decimal(c.shownText(p.y.field));
            (row += '\t') += decimal(c.shownText(p.x.field));
            if (points[i].hasAccuracy) {
                (row += '\t') += decimal(c.shownText(p.meanError.field));
                (row += '\t') += decimal(computation::meanErrorText(points[i].ellA));
                (row += '\t') += decimal(computation::meanErrorText(points[i].ellB));
                (row += '\t') += decimal(computation::meanErrorText(points[i].ellRot));
            }
        }
        for (const std::string& w : warnings)
            (row += "\twarning: ") += oneField(w);
        row += '\n';
        line_ += QByteArray::fromStdString(row);
    }

    void cell(std::string& row, const std::string& value) const {
        const bool quote =
            value.find_first_of(std::string("\"\r\n") + fieldSeparator_) != std::string::npos;
        if (!quote) {
            row += value;
        } else {
            row += '"';
            for (const char ch : value) {
                if (ch == '"')
                    row += '"';
                row += ch;
            }
            row += '"';
        }
        row += fieldSeparator_;
    }

    void csv(const QByteArray& file, int index, const exercise::Exercise& e,
             const std::vector<exercise::PointResult>& points,
             const std::vector<std::string>& warnings) {
        std::string row;
        cell(row, file.toStdString());
        cell(row, std::to_string(index));
        cell(row, tasks::task(e.task).stateKey);
        cell(row, e.accuracy ? "1" : "0");
        for (std::size_t i = 0; i < 2; ++i) {
            if (i < points.size()) {
                const exercise::PointResult& p = points[i];
                cell(row, p.name);
                cell(row, decimal(fullNumber(p.Y)));
                cell(row, decimal(fullNumber(p.X)));
                for (const double v : {p.mXY, p.ellA, p.ellB, p.ellRot})
                    cell(row, p.hasAccuracy ? decimal(fullNumber(v)) : std::string());
            } else {
                row.append(7, fieldSeparator_);
            }
        }
        std::string joined;
        for (const std::string& w : warnings)
            (joined += joined.empty() ? "" : "; ") += w;
        cell(row, joined);
        row.back() = '\n';
        line_ += QByteArray::fromStdString(row);
    }

    static void jsonNumber(QByteArray& out, double value) {
        out += std::isfinite(value) ? QByteArray::fromStdString(fullNumber(value))
                                    : QByteArray("null");
    }

    void json(const QByteArray& file, int index, const exercise::Exercise& e,
              const std::vector<exercise::PointResult>& points,
              const std::vector<std::string>& warnings) {
        QByteArray& o = line_;
        o += "{\"subor\": ";
        appendJsonString(o, file.toStdString());
        o += ", \"poradie\": " + QByteArray::number(index) + ", \"uloha\": \"" +
             tasks::task(e.task).stateKey + "\", \"presnost\": " + (e.accuracy ? "true" : "false") +
             ", \"vysledky\": [";
        for (std::size_t i = 0; i < points.size(); ++i) {
            const exercise::PointResult& p = points[i];
            o += i > 0 ? ", {\"cislo\": " : "{\"cislo\": ";
            appendJsonString(o, p.name);
            o += ", \"Y\": ";
            jsonNumber(o, p.Y);
            o += ", \"X\": ";
            jsonNumber(o, p.X);
            if (p.hasAccuracy) {
                o += ", \"mXY\": ";
                jsonNumber(o, p.mXY);
                o += ", \"elipsa\": {\"A\": ";
                jsonNumber(o, p.ellA);
                o += ", \"B\": ";
                jsonNumber(o, p.ellB);
                o += ", \"rot\": ";
                jsonNumber(o, p.ellRot);
                o += '}';
            }
            o += '}';
        }
        o += "], \"varovania\": [";
        for (std::size_t i = 0; i < warnings.size(); ++i) {
            if (i > 0)
                o += ", ";
            appendJsonString(o, warnings[i]);
        }
        o += "]}\n";
    }

    Format format_;
    char separator_;
    char fieldSeparator_;
    QIODevice& out_;
    QIODevice& err_;
    QByteArray line_; ///< output not yet written
};

} // namespace

// ---- Command line ---------------------------------------------------------------------

Command parseArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Computes every exercise of Súradnice exercise files (.sur) with the Compute command "
        "of the program's window, accuracy included where the exercise has it on, and writes "
        "one line per exercise. A failed exercise writes \"ERROR: FILE#N: \" and the "
        "window's messages to standard error, and the run goes on.\n"
        "Exit status: 0 all computed, 1 an exercise failed, 2 a usage error or a file that "
        "could not be read."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption format(
        {QStringLiteral("f"), QStringLiteral("format")},
        QStringLiteral("Output format: text (default, tab-separated, the window's digits), "
                       "csv or jsonl (JSON Lines), full precision."),
        QStringLiteral("format"), QStringLiteral("text"));
    const QCommandLineOption separator(
        {QStringLiteral("s"), QStringLiteral("separator")},
        QStringLiteral("Decimal separator of the text and CSV outputs: . (default) or ,; "
                       "CSV then separates its fields with ;."),
        QStringLiteral("char"), QStringLiteral("."));
    const QCommandLineOption protocol(
        QStringLiteral("protocol"),
        QStringLiteral("Write the calculation protocol of each exercise into the folder dir."),
        QStringLiteral("dir"));
    const QCommandLineOption protocolFormat(
        QStringLiteral("protocol-format"),
        QStringLiteral("Format of the protocols: text (default), html or pdf."),
        QStringLiteral("format"), QStringLiteral("text"));
    const QCommandLineOption protocolDate(
        QStringLiteral("protocol-date"),
        QStringLiteral("The date and time the protocols state (default: now), e.g. to make "
                       "a key whose files do not change from run to run."),
        QStringLiteral("text"));
    const QCommandLineOption plan(
        QStringLiteral("plan"),
        QStringLiteral("Export the situation plan of each exercise into the folder dir."),
        QStringLiteral("dir"));
    const QCommandLineOption planFormat(
        QStringLiteral("plan-format"),
        QStringLiteral("The plan's file: pdf (default; a sheet at a true scale), svg (the same "
                       "sheet), png (the sheet as a picture) or dxf (a drawing in real "
                       "coordinates)."),
        QStringLiteral("format"), QStringLiteral("pdf"));
    const QCommandLineOption planPaper(QStringLiteral("plan-paper"),
                                       QStringLiteral("The sheet's paper: A4 (default) or A3."),
                                       QStringLiteral("paper"), QStringLiteral("A4"));
    const QCommandLineOption planLandscape(QStringLiteral("plan-landscape"),
                                           QStringLiteral("The sheet in landscape."));
    const QCommandLineOption planScale(
        QStringLiteral("plan-scale"),
        QStringLiteral("The scale's denominator (200 … 50000); default: the largest scale of "
                       "the series at which the figure fits the sheet. The DXF's texts take "
                       "their size from it."),
        QStringLiteral("n"));
    const QCommandLineOption planFactor(
        QStringLiteral("plan-ellipse-factor"),
        QStringLiteral("The error ellipses' magnification; default: a round factor that makes "
                       "the largest about 15 mm on paper."),
        QStringLiteral("f"));
    const QCommandLineOption planDpi(
        QStringLiteral("plan-dpi"),
        QStringLiteral("The resolution of a png plan: 150, 300 (default) or 600."),
        QStringLiteral("dpi"), QStringLiteral("300"));
    const QCommandLineOption planPlainAxes(
        QStringLiteral("plan-plain-axes"),
        QStringLiteral("DXF: CAD x = Y and y = X instead of x = -Y and y = -X (the plan "
                       "window's turn)."));
    parser.addOptions({format, separator, protocol, protocolFormat, protocolDate, plan, planFormat,
                       planPaper, planLandscape, planScale, planFactor, planDpi, planPlainAxes});
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("Exercise files; - reads standard input."),
                                 QStringLiteral("FILE…"));

    Command command;
    if (!parser.parse(arguments)) {
        command.kind = Command::Kind::UsageError;
        command.text = parser.errorText();
        return command;
    }
    if (parser.isSet(help)) {
        command.kind = Command::Kind::Help;
        command.text = parser.helpText();
        return command;
    }
    if (parser.isSet(version)) {
        command.kind = Command::Kind::Version;
        command.text = QCoreApplication::applicationName() + QLatin1Char(' ') +
                       QCoreApplication::applicationVersion() + QLatin1Char('\n');
        return command;
    }
    const auto usageError = [&command](const QString& text) {
        command.kind = Command::Kind::UsageError;
        command.text = text;
        return command;
    };

    Options& o = command.options;
    const QString f = parser.value(format);
    if (f == QLatin1String(kFormats[0]))
        o.format = Format::Text;
    else if (f == QLatin1String(kFormats[1]))
        o.format = Format::Csv;
    else if (f == QLatin1String(kFormats[2]))
        o.format = Format::JsonLines;
    else
        return usageError(
            QStringLiteral("Unknown output format '%1' (text, csv or jsonl).").arg(f));
    const QString s = parser.value(separator);
    if (s != QLatin1String(".") && s != QLatin1String(","))
        return usageError(QStringLiteral("The decimal separator is . or , (not '%1').").arg(s));
    o.separator = s.at(0).toLatin1();
    o.protocolDir = parser.value(protocol);
    const QString pf = parser.value(protocolFormat);
    if (pf == QLatin1String("text"))
        o.protocolFormat = protocolwriter::Format::Text;
    else if (pf == QLatin1String("html"))
        o.protocolFormat = protocolwriter::Format::Html;
    else if (pf == QLatin1String("pdf"))
        o.protocolFormat = protocolwriter::Format::Pdf;
    else
        return usageError(
            QStringLiteral("Unknown protocol format '%1' (text, html or pdf).").arg(pf));
    o.protocolDate = parser.value(protocolDate);
    o.planDir = parser.value(plan);
    if ((parser.isSet(protocol) && o.protocolDir.isEmpty()) ||
        (parser.isSet(plan) && o.planDir.isEmpty()))
        return usageError(QStringLiteral("--protocol and --plan need a folder."));
    planexport::Options& p = o.plan;
    if (!planexport::formatFromName(parser.value(planFormat), p.format))
        return usageError(QStringLiteral("Unknown plan format '%1' (pdf, svg, png or dxf).")
                              .arg(parser.value(planFormat)));
    const QString paper = parser.value(planPaper).toUpper();
    if (paper != QLatin1String("A4") && paper != QLatin1String("A3"))
        return usageError(
            QStringLiteral("The paper is A4 or A3 (not '%1').").arg(parser.value(planPaper)));
    p.sheet.paper = paper == QLatin1String("A3") ? sheet::Paper::A3 : sheet::Paper::A4;
    p.sheet.landscape = parser.isSet(planLandscape);
    if (parser.isSet(planScale)) {
        bool ok = false;
        p.sheet.scale = parser.value(planScale).toInt(&ok);
        if (!ok || p.sheet.scale <= 0)
            return usageError(QStringLiteral("The scale is a whole denominator, as 1000 (not "
                                             "'%1').")
                                  .arg(parser.value(planScale)));
    }
    if (parser.isSet(planFactor)) {
        bool ok = false;
        p.sheet.ellipseFactor = parser.value(planFactor).toDouble(&ok);
        if (!ok || !(p.sheet.ellipseFactor > 0) || !std::isfinite(p.sheet.ellipseFactor))
            return usageError(QStringLiteral("The ellipse factor is a positive number (not "
                                             "'%1').")
                                  .arg(parser.value(planFactor)));
    }
    bool dpiOk = false;
    p.dpi = parser.value(planDpi).toInt(&dpiOk);
    if (!dpiOk || (p.dpi != 150 && p.dpi != 300 && p.dpi != 600))
        return usageError(QStringLiteral("The resolution is 150, 300 or 600 (not '%1').")
                              .arg(parser.value(planDpi)));
    p.plainAxes = parser.isSet(planPlainAxes);
    const bool planOptions = parser.isSet(planFormat) || parser.isSet(planPaper) ||
                             parser.isSet(planLandscape) || parser.isSet(planScale) ||
                             parser.isSet(planFactor) || parser.isSet(planDpi) ||
                             parser.isSet(planPlainAxes);
    if (planOptions && !parser.isSet(plan))
        return usageError(QStringLiteral("The --plan-... options need --plan."));
    o.files = parser.positionalArguments();
    if (o.files.isEmpty())
        return usageError(QStringLiteral("No exercise file given (- reads standard input)."));
    return command;
}

// ---- Computing ------------------------------------------------------------------------

const std::string& Computed::shownText(const char* field) const {
    static const std::string none;
    for (const auto& [name, text] : shown)
        if (name == field)
            return text;
    return none;
}

std::vector<std::string> Computed::messageTexts() const {
    std::vector<std::string> texts;
    texts.reserve(outcome.messages.size());
    for (const computation::Message& m : outcome.messages)
        texts.push_back(m.text);
    return texts;
}

QString protocolPath(const Options& options, const QString& file, int number) {
    const QString base =
        file == QLatin1String("-") ? QStringLiteral("stdin") : QFileInfo(file).completeBaseName();
    const char* extension = options.protocolFormat == protocolwriter::Format::Pdf    ? "pdf"
                            : options.protocolFormat == protocolwriter::Format::Html ? "html"
                                                                                     : "txt";
    return QDir(options.protocolDir)
        .filePath(QStringLiteral("%1-%2.%3").arg(base).arg(number).arg(QLatin1String(extension)));
}

bool writeProtocol(const Options& options, const QString& file, int number,
                   const exercise::Exercise& e, const Computed& c, QIODevice& err) {
    protocol::Record r = protocol::makeRecord(e, c.state, c.outcome);
    r.program = (QStringLiteral("Súradnice ") + QCoreApplication::applicationVersion())
                    .trimmed()
                    .toStdString();
    r.dateTime = options.protocolDate.isEmpty()
                     ? QDateTime::currentDateTime().toString(Qt::ISODate).toStdString()
                     : options.protocolDate.toStdString();
    r.fileName =
        file == QLatin1String("-") ? std::string("-") : QFileInfo(file).fileName().toStdString();
    try {
        protocolwriter::save(protocolPath(options, file, number), protocol::build(r),
                             options.protocolFormat);
    } catch (const files::FileError& error) {
        err.write(QStringLiteral("ERROR: %1#%2: %3\n")
                      .arg(file)
                      .arg(number)
                      .arg(error.problem())
                      .toUtf8());
        return false;
    }
    return true;
}

Computed compute(const exercise::Exercise& e) {
    Computed c;
    c.state.task = e.task;
    c.state.accuracyOn = e.accuracy ? 1 : 0;
    const exercise::Reader reader(e);
    Shown sink(c.shown);
    c.outcome = computation::run(c.state, reader, sink);
    return c;
}

bool needsFonts(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        const char* a = argv[i];
        if (std::strcmp(a, "--") == 0)
            return false;
        if (std::strcmp(a, "--plan") == 0 || std::strncmp(a, "--plan=", 7) == 0 ||
            std::strcmp(a, "--protocol-format=pdf") == 0 ||
            (std::strcmp(a, "--protocol-format") == 0 && i + 1 < argc &&
             std::strcmp(argv[i + 1], "pdf") == 0))
            return true;
    }
    return false;
}

namespace {

/// Exports the plan of a computed exercise; the problem, or an empty text.
std::string writePlan(const Options& options, const QString& file, int number,
                      const exercise::Exercise& e, const Computed& c) {
    plan::PointNames names;
    const std::vector<const char*>& fields = tasks::pointNameFields();
    for (std::size_t i = 0; i < names.size() && i < fields.size(); ++i)
        names[i] = e.text(fields[i]);
    // The plan window's designed client area: the figure as the window would scale it.
    plan::Plan plan;
    plan.refresh(c.state, names, 538, 348);
    const bool stdinFile = file == QLatin1String("-");
    const QString base = stdinFile ? QStringLiteral("stdin") : QFileInfo(file).completeBaseName();
    planexport::Options o = options.plan;
    o.sheet.date = QDate::currentDate().toString(QStringLiteral("d. M. yyyy")).toStdString();
    if (!stdinFile)
        o.sheet.file = QFileInfo(file).fileName().toStdString();
    const QString path = QDir(options.planDir)
                             .filePath(QStringLiteral("%1-%2%3").arg(base).arg(number).arg(
                                 planexport::extension(o.format)));
    try {
        planexport::save(path, plan, o);
    } catch (const files::FileError& error) {
        return error.problem().toStdString();
    }
    return std::string();
}

} // namespace

int run(const Options& options, QIODevice& input, QIODevice& out, QIODevice& err) {
    if (!options.protocolDir.isEmpty() && !QDir().mkpath(options.protocolDir)) {
        err.write(QStringLiteral("ERROR: %1: priečinok sa nedá vytvoriť.\n")
                      .arg(options.protocolDir)
                      .toUtf8());
        return 2;
    }
    if (!options.planDir.isEmpty()) {
        if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
            err.write("suradnice-batch: --plan: plans need a GUI application (fonts).\n");
            return 2;
        }
        if (!QDir().mkpath(options.planDir)) {
            err.write(QStringLiteral("ERROR: %1: Priečinok sa nedá vytvoriť.\n")
                          .arg(options.planDir)
                          .toUtf8());
            return 2;
        }
    }

    // The texts of a file and the computation: a point for the decimal separator.
    platform::Context context;
    context.decimalSeparator = '.';
    const platform::ScopedContext scope(context);

    Writer writer(options, out, err);
    writer.header();
    bool failed = false, unreadable = false;
    for (const QString& name : options.files) {
        const QByteArray label = name.toUtf8();
        QFile file;
        QIODevice* device = &input;
        if (name != QLatin1String("-")) {
            // A named pipe is refused like a folder ("-" reads a pipe).
            try {
                files::openForReading(file, name);
            } catch (const files::FileError& e) {
                writer.error(label, 0, {e.problem().toStdString()});
                unreadable = true;
                continue;
            }
            device = &file;
        }
        try {
            exercisefile::ExerciseStream stream(*device);
            exercisefile::ExerciseStream::Item item;
            while (stream.next(item)) {
                const int number = item.index + 1;
                if (!item.exercise) {
                    writer.error(label, number, {item.problem.toStdString()});
                    failed = true;
                    continue;
                }
                const Computed c = batch::compute(*item.exercise);
                if (!options.protocolDir.isEmpty() &&
                    !writeProtocol(options, name, number, *item.exercise, c, err))
                    unreadable = true;
                if (c.outcome.ok()) {
                    writer.result(label, number, *item.exercise, c);
                    if (!options.planDir.isEmpty()) {
                        const std::string problem =
                            writePlan(options, name, number, *item.exercise, c);
                        if (!problem.empty()) {
                            writer.error(label, number, {"plán: " + problem});
                            failed = true;
                        }
                    }
                } else {
                    writer.error(label, number, c.messageTexts());
                    failed = true;
                }
            }
        } catch (const exercisefile::FileError& e) {
            writer.error(label, 0, {e.problem().toStdString()});
            unreadable = true;
        }
    }
    writer.flush();
    return unreadable ? 2 : failed ? 1 : 0;
}

} // namespace batch
