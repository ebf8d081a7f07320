// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/classsheets.h"
#include "core/translate.h"

#include "render/pdfdocument.h"
#include "render/planpainter.h"

#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <cmath>

#include "core/htmltext.h"
#include "core/numtext.h"
#include "files/exercisefile.h"
#include "render/protocolwriter.h"
#include "tasks/compute.h"
#include "tasks/tasks.h"
#include "teaching/protocol.h"

namespace classsheets {

namespace {

using exercise::compute;
using exercise::Computed;

QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(const char* s) { return QString::fromUtf8(s); }

std::string program() {
    return QCoreApplication::translate("classsheets", "Súradnice %1")
        .arg(QCoreApplication::applicationVersion())
        .trimmed()
        .toStdString();
}

protocol::Record recordOf(const classwork::Generated& g, int count) {
    const Computed c = compute(g.exercise);
    protocol::Record r = protocol::makeRecord(g.exercise, c.state, c.outcome);
    r.program = program();
    r.dateTime = "—";
    r.fileName = exerciseFileName(g.number, count).toStdString();
    return r;
}

std::string coordinate(double v) { return numtext::FormatFloat("0.000", v); }

// ---- The assignment sheet ------------------------------------------------------------

/// Lengths in millimetres on a page of the PDF writer.
class Page {
public:
    Page(QPainter& painter, double dotsPerMm) : p_(painter), mm_(dotsPerMm) {}
    double mm(double v) const { return v * mm_; }
    QRectF rect(double x, double y, double w, double h) const {
        return {mm(x), mm(y), mm(w), mm(h)};
    }
    void font(double points, bool bold = false) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(points);
        f.setBold(bold);
        p_.setFont(f);
    }
    void text(double x, double y, double w, double h, const QString& t,
              Qt::Alignment flags = Qt::AlignLeft | Qt::AlignVCenter) {
        p_.drawText(rect(x, y, w, h), static_cast<int>(flags), t);
    }
    /// A table at (x, y) with its column widths; returns the y below it.
    double table(double x, double y, const std::vector<double>& widths, const QStringList& header,
                 const std::vector<QStringList>& rows, const std::vector<bool>& right) {
        const double h = 7;
        const auto row = [&](const QStringList& cells, double top, bool bold) {
            font(10, bold);
            double left = x;
            for (int j = 0; j < cells.size() && j < static_cast<int>(widths.size()); ++j) {
                const double w = widths[static_cast<std::size_t>(j)];
                p_.setPen(QPen(Qt::black, mm(0.2)));
                p_.drawRect(rect(left, top, w, h));
                text(left + 2, top, w - 4, h, cells[j],
                     (right[static_cast<std::size_t>(j)] ? Qt::AlignRight : Qt::AlignLeft) |
                         Qt::AlignVCenter);
                left += w;
            }
        };
        row(header, y, true);
        for (std::size_t i = 0; i < rows.size(); ++i)
            row(rows[i], y + h * static_cast<double>(i + 1), false);
        return y + h * static_cast<double>(rows.size() + 1);
    }
    QPainter& painter() { return p_; }

private:
    QPainter& p_;
    double mm_;
};

/// The sketch of the figure in the box: the plan's lines and points, turned as the plan
/// window shows them (+X downward, +Y to the left), with the axis sign.
void sketch(Page& page, const QRectF& box, const classwork::Generated& g) {
    const tasks::Task& t = tasks::task(g.exercise.task);
    QPainter& p = page.painter();
    p.setPen(QPen(Qt::black, page.mm(0.2)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    double minY = 1e300, maxY = -1e300, minX = 1e300, maxX = -1e300;
    for (const tasks::PlanSlot& s : t.planSlots) {
        minY = std::fmin(minY, g.truth.*s.y);
        maxY = std::fmax(maxY, g.truth.*s.y);
        minX = std::fmin(minX, g.truth.*s.x);
        maxX = std::fmax(maxX, g.truth.*s.x);
    }
    const QRectF inner = box.adjusted(page.mm(14), page.mm(10), -page.mm(14), -page.mm(10));
    const double span = std::fmax(std::fmax(maxY - minY, maxX - minX), 1e-9);
    const double scale = std::fmin(inner.width(), inner.height()) / span;
    const QPointF centre = inner.center();
    const double midY = (minY + maxY) / 2, midX = (minX + maxX) / 2;
    std::vector<QPointF> at;
    for (const tasks::PlanSlot& s : t.planSlots)
        at.emplace_back(centre.x() - (g.truth.*s.y - midY) * scale,
                        centre.y() + (g.truth.*s.x - midX) * scale);
    for (const tasks::PlanLine& l : t.planLines) {
        p.setPen(QPen(Qt::black, page.mm(0.25 * l.width), planpaint::penStyle(l.style)));
        p.drawLine(at[static_cast<std::size_t>(l.from)], at[static_cast<std::size_t>(l.to)]);
    }
    page.font(10, true);
    const std::vector<const char*>& names = tasks::pointNameFields();
    for (std::size_t i = 0; i < at.size(); ++i) {
        const int name = t.planSlots[i].name;
        const bool given = name < 3;
        const QPointF c = at[i];
        const double r = page.mm(1.8);
        p.setPen(QPen(Qt::black, page.mm(0.3)));
        if (given) {
            p.setBrush(Qt::black);
            QPainterPath triangle;
            triangle.moveTo(c.x(), c.y() - r * 1.2);
            triangle.lineTo(c.x() + r, c.y() + r * 0.7);
            triangle.lineTo(c.x() - r, c.y() + r * 0.7);
            triangle.closeSubpath();
            p.drawPath(triangle);
        } else {
            p.setBrush(Qt::white);
            p.drawEllipse(c, r, r);
        }
        p.setBrush(Qt::NoBrush);
        // The label away from the figure's centre.
        const QPointF away = c - centre;
        const double len = std::hypot(away.x(), away.y());
        const QPointF dir = len > 0 ? away / len : QPointF(1, 0);
        const QPointF labelAt = c + dir * page.mm(5);
        const QRectF label(labelAt.x() - page.mm(10), labelAt.y() - page.mm(3), page.mm(20),
                           page.mm(6));
        p.drawText(label, Qt::AlignCenter,
                   q(g.exercise.text(names[static_cast<std::size_t>(name)])));
    }
    // The axis sign in the top right corner, as on the plan's sheet: +Y to the left, +X
    // downward.
    const QPointF origin(box.right() - page.mm(5), box.top() + page.mm(5));
    const double length = page.mm(10), head = page.mm(2), half = page.mm(0.8);
    p.setPen(QPen(Qt::black, page.mm(0.3)));
    const QPointF yEnd = origin - QPointF(length, 0), xEnd = origin + QPointF(0, length);
    p.drawLine(origin, yEnd);
    p.drawLine(yEnd, yEnd + QPointF(head, -half));
    p.drawLine(yEnd, yEnd + QPointF(head, half));
    p.drawLine(origin, xEnd);
    p.drawLine(xEnd, xEnd + QPointF(-half, -head));
    p.drawLine(xEnd, xEnd + QPointF(half, -head));
    page.font(9, true);
    p.drawText(QRectF(yEnd.x() - page.mm(7), yEnd.y() - page.mm(2), page.mm(6), page.mm(4)),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("+Y"));
    p.drawText(QRectF(xEnd.x() - page.mm(3), xEnd.y() + page.mm(0.5), page.mm(6), page.mm(4)),
               Qt::AlignCenter, QStringLiteral("+X"));
    page.font(8);
    p.drawText(box.adjusted(page.mm(2), 0, 0, -page.mm(1)), Qt::AlignLeft | Qt::AlignBottom,
               QCoreApplication::translate("classsheets", "Náčrt, nie v mierke"));
}

void assignmentPage(Page& page, const classwork::Generated& g) {
    const exercise::Exercise& e = g.exercise;
    const tasks::Task& t = tasks::task(e.task);
    page.font(18, true);
    page.text(0, 0, 100, 10,
              QCoreApplication::translate("classsheets", "Cvičenie č. %1").arg(g.number));
    page.font(11);
    page.text(95, 0, 80, 10,
              QCoreApplication::translate("classsheets", "Meno: ______________________"),
              Qt::AlignRight | Qt::AlignVCenter);
    page.font(13);
    page.text(0, 11, 175, 8, q(tasks::sheetCaption(t)));

    double y = 24;
    page.font(11, true);
    page.text(0, y, 175, 7, QCoreApplication::translate("classsheets", "Dané body"));
    y += 8;
    QStringList header{QCoreApplication::translate("classsheets", "č. b."), QStringLiteral("Y [m]"),
                       QStringLiteral("X [m]")};
    std::vector<double> widths{25, 45, 45};
    std::vector<bool> right{false, true, true};
    if (e.accuracy) {
        header << QCoreApplication::translate("classsheets", "mXY [m]");
        widths.push_back(30);
        right.push_back(true);
    }
    std::vector<QStringList> rows;
    for (int i = 0; i < t.givenPointCount; ++i) {
        const tasks::GivenPoint& p = tasks::givenPoints()[static_cast<std::size_t>(i)];
        QStringList row{q(e.text(p.nameField)), q(e.text(p.y.field)), q(e.text(p.x.field))};
        if (e.accuracy)
            row << q(e.text(p.meanError.field));
        rows.push_back(row);
    }
    y = page.table(0, y, widths, header, rows, right) + 6;

    page.font(11, true);
    page.text(0, y, 175, 7, QCoreApplication::translate("classsheets", "Merané hodnoty"));
    y += 8;
    header = {QCoreApplication::translate("classsheets", "veličina"),
              QCoreApplication::translate("classsheets", "hodnota"),
              QCoreApplication::translate("classsheets", "jednotka")};
    widths = {45, 45, 25};
    right = {false, true, false};
    if (e.accuracy) {
        header << QCoreApplication::translate("classsheets", "stredná chyba");
        widths.push_back(36);
        right.push_back(true);
    }
    rows.clear();
    for (const tasks::Measured& m : t.measured) {
        QStringList row{q(m.label), q(e.text(m.value.field)),
                        m.quantity == tasks::Quantity::Angle ? QStringLiteral("gon")
                                                             : QStringLiteral("m")};
        if (e.accuracy)
            row << q(e.text(m.meanError.field));
        rows.push_back(row);
    }
    y = page.table(0, y, widths, header, rows, right) + 6;

    QStringList points;
    for (const tasks::NewPoint& p : t.newPoints)
        points << q(e.text(p.nameField));
    page.font(11);
    const QString what =
        QCoreApplication::translate("classsheets", "Úloha: vypočítajte súradnice %1 %2")
            .arg(points.size() > 1 ? QCoreApplication::translate("classsheets", "bodov")
                                   : QCoreApplication::translate("classsheets", "bodu"),
                 points.join(QCoreApplication::translate("classsheets", " a "))) +
        (e.accuracy ? QCoreApplication::translate(
                          "classsheets", ", ich strednú súradnicovú chybu a strednú elipsu chýb.")
                    : QStringLiteral("."));
    page.painter().drawText(page.rect(0, y, 175, 12), Qt::TextWordWrap | Qt::AlignLeft, what);
    y += 13;

    sketch(page, page.rect(0, y, 175, 105), g);
    y += 111;

    page.font(11, true);
    page.text(0, y, 175, 7, QCoreApplication::translate("classsheets", "Výsledok"));
    y += 9;
    page.font(11);
    for (const QString& name : points) {
        QString line =
            QStringLiteral("Y%1 = ______________ m     X%1 = ______________ m").arg(name);
        if (e.accuracy)
            line += QCoreApplication::translate("classsheets", "     mXY = ________ m");
        page.text(0, y, 175, 7, line);
        y += 9;
    }
}

QByteArray pdfOf(const QString& title, const std::function<void(QPdfWriter&)>& write) {
    return pdfdocument::bytes(title, pdfdocument::a4Layout(), pdfdocument::kTextResolution, write);
}

// ---- The key ---------------------------------------------------------------------------

std::string truthText(const classwork::Generated& g) {
    std::string out;
    for (const tasks::NewPoint& p : tasks::task(g.exercise.task).newPoints)
        out += i18n::translate("classsheets", "  bod ") + g.exercise.text(p.nameField) +
               ": Y = " + coordinate(g.truth.*p.y.member) +
               " m, X = " + coordinate(g.truth.*p.x.member) + " m\n";
    return out;
}

using htmltext::escaped;

} // namespace

QString exerciseFileName(int number, int count) {
    const int digits = std::max(2, static_cast<int>(QString::number(count).size()));
    return QStringLiteral("cvicenie-%1.%2")
        .arg(number, digits, 10, QLatin1Char('0'))
        .arg(QLatin1String(exercisefile::kExtension));
}

std::vector<exercise::Exercise> keyExercises(const std::vector<classwork::Generated>& exercises) {
    std::vector<exercise::Exercise> key;
    for (const classwork::Generated& g : exercises) {
        exercise::Exercise e = g.exercise;
        const Computed c = compute(e);
        if (c.outcome.ok())
            e.results = exercise::resultsOf(c.state, e);
        key.push_back(e);
    }
    return key;
}

std::string keyText(const std::vector<classwork::Generated>& exercises, int count) {
    std::string out;
    for (const classwork::Generated& g : exercises) {
        const std::string title = i18n::translate("classsheets", "Cvičenie č. ") +
                                  std::to_string(g.number) + " – " +
                                  tasks::task(g.exercise.task).name + " (" +
                                  exerciseFileName(g.number, count).toStdString() + ")";
        out += title + "\n" +
               std::string(static_cast<std::size_t>(QString::fromStdString(title).size()), '#') +
               "\n\n";
        out += i18n::translate("classsheets", "Skutočné nové body útvaru:\n") + truthText(g) + "\n";
        out += protocol::toText(protocol::build(recordOf(g, count))) + "\n\n";
    }
    return out;
}

QByteArray assignmentPdf(const std::vector<classwork::Generated>& exercises,
                         const classwork::Settings&) {
    return pdfOf(QCoreApplication::translate("classsheets", "Zadania cvičení"),
                 [&](QPdfWriter& pdf) {
                     QPainter painter(&pdf);
                     Page page(painter, pdf.resolution() / 25.4);
                     for (std::size_t i = 0; i < exercises.size(); ++i) {
                         if (i > 0)
                             pdf.newPage();
                         assignmentPage(page, exercises[i]);
                     }
                 });
}

Key key(const std::vector<classwork::Generated>& exercises, int count) {
    // First the results of all exercises on one table, then each exercise's protocol on
    // pages of its own. The table of national coordinates takes a smaller font, so that
    // its eight columns fit the page's width without breaking a number.
    Key k;
    k.overview = i18n::translate(
        "classsheets",
        "<h1>Kľúč – výsledky cvičení</h1><table class=\"kluc\" width=\"100%\" "
        "cellspacing=\"0\" cellpadding=\"3\"><tr><th>č.</th><th>úloha</th><th>bod</th>"
        "<th>Y [m]</th><th>X [m]</th><th>mXY [m]</th><th>skutočný Y [m]</th>"
        "<th>skutočný X [m]</th></tr>");
    for (const classwork::Generated& g : exercises) {
        const protocol::Record r = recordOf(g, count);
        for (const tasks::NewPoint& p : tasks::task(g.exercise.task).newPoints) {
            const bool ok = r.outcome.ok();
            k.overview += "<tr><td class=\"n\">" + std::to_string(g.number) + "</td><td>" +
                          tasks::task(g.exercise.task).stateKey + "</td><td>" +
                          escaped(g.exercise.text(p.nameField)) + "</td><td class=\"n\">" +
                          (ok ? numtext::FormatFloat("0.0000", r.state.*p.y.member) : "—") +
                          "</td><td class=\"n\">" +
                          (ok ? numtext::FormatFloat("0.0000", r.state.*p.x.member) : "—") +
                          "</td><td class=\"n\">" +
                          (ok && g.exercise.accuracy
                               ? numtext::FormatFloat("0.0000", r.state.*p.meanError.member)
                               : "") +
                          "</td><td class=\"n\">" + coordinate(g.truth.*p.y.member) +
                          "</td><td class=\"n\">" + coordinate(g.truth.*p.x.member) + "</td></tr>";
        }
        k.exercises.push_back(
            {i18n::translate("classsheets",
                             "<h1 style=\"page-break-before: always;\">Kľúč – cvičenie č. ") +
                 std::to_string(g.number) +
                 i18n::translate("classsheets", "</h1><p>Skutočné nové body útvaru:</p><pre>") +
                 escaped(truthText(g)) + "</pre>",
             protocol::build(r)});
    }
    k.overview += "</table>";
    return k;
}

namespace {

/// A page's HTML as a document with the protocol's style.
std::unique_ptr<QTextDocument> keyPart(const std::string& html) {
    auto doc = std::make_unique<QTextDocument>();
    doc->setDefaultStyleSheet(QString::fromStdString(
        protocol::styleSheet() + "table.kluc td, table.kluc th { font-size: 8pt; }\n"));
    doc->setHtml(QString::fromStdString("<html><head><meta charset=\"utf-8\"></head><body>" + html +
                                        "</body></html>"));
    return doc;
}

/// Appends a document at the end: its first block begins a block of its own, with its
/// format (a heading's size, a page break before it).
void append(QTextCursor& end, const QTextDocument& part) {
    const QTextBlock first = part.firstBlock();
    end.insertBlock(first.blockFormat(), first.charFormat());
    end.insertFragment(QTextDocumentFragment(&part));
}

} // namespace

std::unique_ptr<QTextDocument> keyDocument(const Key& key) {
    std::unique_ptr<QTextDocument> doc = keyPart(key.overview);
    QTextCursor end(doc.get());
    end.movePosition(QTextCursor::End);
    for (const auto& [heading, protocol] : key.exercises) {
        append(end, *keyPart(heading));
        append(end, *protocolwriter::textDocument(protocol));
    }
    return doc;
}

QByteArray keyPdf(const std::vector<classwork::Generated>& exercises, int count) {
    const std::unique_ptr<QTextDocument> doc = keyDocument(key(exercises, count));
    return pdfOf(QCoreApplication::translate("classsheets", "Kľúč cvičení"),
                 [&](QPdfWriter& pdf) { doc->print(&pdf); });
}

QStringList earlierClass(const QString& directory) {
    static const QRegularExpression names(
        QStringLiteral("^(cvicenie-[0-9]+\\.sur|cvicenia\\.sur|kluc\\.sur|kluc\\.txt|"
                       "zadania\\.pdf|kluc\\.pdf)$"));
    QStringList found;
    for (const QString& name :
         QDir(directory).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name))
        if (names.match(name).hasMatch())
            found << name;
    return found;
}

QStringList writeClass(const std::vector<classwork::Generated>& exercises,
                       const classwork::Settings& settings, const Output& output) {
    QDir dir(output.directory);
    if (!dir.exists() && !QDir().mkpath(output.directory))
        throw files::FileError(
            QCoreApplication::translate("classsheets", "Priečinok „%1“ sa nedá vytvoriť.")
                .arg(output.directory));
    const QStringList earlier = earlierClass(output.directory);
    if (!earlier.isEmpty() && !output.replace)
        throw files::FileError(
            QCoreApplication::translate("classsheets",
                                        "Priečinok „%1“ obsahuje súbory skoršej triedy: %2.")
                .arg(output.directory, earlier.join(QStringLiteral(", "))));
    const int count = static_cast<int>(exercises.size());
    QStringList written;
    const auto put = [&](const QString& name, const QByteArray& data) {
        files::saveAtomically(dir.filePath(name), data);
        written << name;
    };
    if (output.oneFile) {
        std::vector<exercise::Exercise> all;
        for (const classwork::Generated& g : exercises)
            all.push_back(g.exercise);
        put(QLatin1String(kAllExercises), exercisefile::toJson(all));
    } else {
        for (const classwork::Generated& g : exercises)
            put(exerciseFileName(g.number, count), exercisefile::toJson({g.exercise}));
    }
    put(QLatin1String(kKeyFile), exercisefile::toJson(keyExercises(exercises)));
    put(QLatin1String(kKeyText), QByteArray::fromStdString(keyText(exercises, count)));
    if (output.pdf) {
        put(QLatin1String(kAssignmentPdf), assignmentPdf(exercises, settings));
        put(QLatin1String(kKeyPdf), keyPdf(exercises, count));
    }
    // The earlier class's files that no new file replaced: none of them stays behind.
    for (const QString& name : earlier)
        if (!written.contains(name) && !dir.remove(name))
            throw files::FileError(
                QCoreApplication::translate("classsheets",
                                            "Súbor skoršej triedy „%1“ sa nedá odstrániť.")
                    .arg(dir.filePath(name)));
    return written;
}

} // namespace classsheets
