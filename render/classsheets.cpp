// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/classsheets.h"

#include "render/planpainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextDocument>
#include <cmath>

#include "files/exercisefile.h"
#include "model/compute.h"
#include "model/protocol.h"
#include "model/tasks.h"
#include "platform/context.h"
#include "platform/numtext.h"

namespace classsheets {

namespace {

using exercise::compute;
using exercise::Computed;

QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(const char* s) { return QString::fromUtf8(s); }

std::string program() {
    return QStringLiteral("Súradnice %1")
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

/// The sketch of the figure in the box: the plan's lines and points, X up, Y right.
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
        at.emplace_back(centre.x() + (g.truth.*s.y - midY) * scale,
                        centre.y() - (g.truth.*s.x - midX) * scale);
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
    // North: the X axis.
    const QPointF arrow(box.right() - page.mm(8), box.top() + page.mm(6));
    p.setPen(QPen(Qt::black, page.mm(0.3)));
    p.drawLine(arrow + QPointF(0, page.mm(10)), arrow);
    p.drawLine(arrow, arrow + QPointF(-page.mm(1.5), page.mm(2.5)));
    p.drawLine(arrow, arrow + QPointF(page.mm(1.5), page.mm(2.5)));
    page.font(9, true);
    p.drawText(QRectF(arrow.x() - page.mm(2), arrow.y() + page.mm(10), page.mm(4), page.mm(4)),
               Qt::AlignCenter, QStringLiteral("X"));
    page.font(8);
    p.drawText(box.adjusted(page.mm(2), 0, 0, -page.mm(1)), Qt::AlignLeft | Qt::AlignBottom,
               QStringLiteral("Náčrt, nie v mierke"));
}

void assignmentPage(Page& page, const classwork::Generated& g) {
    const exercise::Exercise& e = g.exercise;
    const tasks::Task& t = tasks::task(e.task);
    page.font(18, true);
    page.text(0, 0, 100, 10, QStringLiteral("Cvičenie č. %1").arg(g.number));
    page.font(11);
    page.text(95, 0, 80, 10, QStringLiteral("Meno: ______________________"),
              Qt::AlignRight | Qt::AlignVCenter);
    page.font(13);
    page.text(0, 11, 175, 8, q(t.caption));

    double y = 24;
    page.font(11, true);
    page.text(0, y, 175, 7, QStringLiteral("Dané body"));
    y += 8;
    QStringList header{QStringLiteral("č. b."), QStringLiteral("Y [m]"), QStringLiteral("X [m]")};
    std::vector<double> widths{25, 45, 45};
    std::vector<bool> right{false, true, true};
    if (e.accuracy) {
        header << QStringLiteral("mXY [m]");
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
    page.text(0, y, 175, 7, QStringLiteral("Merané hodnoty"));
    y += 8;
    header = {QStringLiteral("veličina"), QStringLiteral("hodnota"), QStringLiteral("jednotka")};
    widths = {45, 45, 25};
    right = {false, true, false};
    if (e.accuracy) {
        header << QStringLiteral("stredná chyba");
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
        QStringLiteral("Úloha: vypočítajte súradnice %1 %2")
            .arg(points.size() > 1 ? QStringLiteral("bodov") : QStringLiteral("bodu"),
                 points.join(QStringLiteral(" a "))) +
        (e.accuracy ? QStringLiteral(", ich strednú súradnicovú chybu a strednú elipsu chýb.")
                    : QStringLiteral("."));
    page.painter().drawText(page.rect(0, y, 175, 12), Qt::TextWordWrap | Qt::AlignLeft, what);
    y += 13;

    sketch(page, page.rect(0, y, 175, 105), g);
    y += 111;

    page.font(11, true);
    page.text(0, y, 175, 7, QStringLiteral("Výsledok"));
    y += 9;
    page.font(11);
    for (const QString& name : points) {
        QString line =
            QStringLiteral("Y%1 = ______________ m     X%1 = ______________ m").arg(name);
        if (e.accuracy)
            line += QStringLiteral("     mXY = ________ m");
        page.text(0, y, 175, 7, line);
        y += 9;
    }
}

QByteArray pdfOf(const QString& title, const std::function<void(QPdfWriter&)>& write) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(20, 15, 15, 15), QPageLayout::Millimeter);
        pdf.setResolution(300);
        pdf.setTitle(title);
        pdf.setCreator(QStringLiteral("Súradnice"));
        write(pdf);
    }
    return buffer.data();
}

// ---- The key ---------------------------------------------------------------------------

std::string truthText(const classwork::Generated& g) {
    std::string out;
    for (const tasks::NewPoint& p : tasks::task(g.exercise.task).newPoints)
        out += "  bod " + g.exercise.text(p.nameField) +
               ": Y = " + coordinate(g.truth.*p.y.member) +
               " m, X = " + coordinate(g.truth.*p.x.member) + " m\n";
    return out;
}

std::string bodyOf(const std::string& html) {
    const std::size_t from = html.find("<body>");
    const std::size_t to = html.rfind("</body>");
    if (from == std::string::npos || to == std::string::npos)
        return html;
    return html.substr(from + 6, to - from - 6);
}

/// The style sheet of the protocol's page, for the pages that gather protocols.
std::string styleOf(const std::string& html) {
    const std::size_t from = html.find("<style>");
    const std::size_t to = html.find("</style>");
    if (from == std::string::npos || to == std::string::npos)
        return {};
    return html.substr(from, to + 8 - from);
}

std::string escaped(const std::string& s) {
    std::string out;
    for (const char c : s)
        out += c == '<' ? "&lt;" : c == '>' ? "&gt;" : c == '&' ? "&amp;" : std::string(1, c);
    return out;
}

// ---- The command line ------------------------------------------------------------------

bool rangeOf(const QString& text, classwork::Range& r) {
    const QStringList parts = text.split(QLatin1Char(':'));
    if (parts.size() != 2)
        return false;
    bool ok1 = false, ok2 = false;
    r.min = parts[0].toDouble(&ok1);
    r.max = parts[1].toDouble(&ok2);
    return ok1 && ok2;
}

int taskOfName(const QString& name) {
    for (const tasks::Task& t : tasks::all())
        if (name == QLatin1String(t.stateKey) || name == QString::number(t.code))
            return t.code;
    return 0;
}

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
        const std::string title = "Cvičenie č. " + std::to_string(g.number) + " – " +
                                  tasks::task(g.exercise.task).name + " (" +
                                  exerciseFileName(g.number, count).toStdString() + ")";
        out += title + "\n" +
               std::string(static_cast<std::size_t>(QString::fromStdString(title).size()), '#') +
               "\n\n";
        out += "Skutočné nové body útvaru:\n" + truthText(g) + "\n";
        out += protocol::toText(protocol::build(recordOf(g, count))) + "\n\n";
    }
    return out;
}

QByteArray assignmentPdf(const std::vector<classwork::Generated>& exercises,
                         const classwork::Settings&) {
    return pdfOf(QStringLiteral("Zadania cvičení"), [&](QPdfWriter& pdf) {
        QPainter painter(&pdf);
        Page page(painter, pdf.resolution() / 25.4);
        for (std::size_t i = 0; i < exercises.size(); ++i) {
            if (i > 0)
                pdf.newPage();
            assignmentPage(page, exercises[i]);
        }
    });
}

QByteArray keyPdf(const std::vector<classwork::Generated>& exercises, int count) {
    // First the results of all exercises on one table, then each exercise's protocol on
    // pages of its own.
    std::string overview =
        "<h1>Kľúč – výsledky cvičení</h1><table width=\"100%\" "
        "cellspacing=\"0\" cellpadding=\"3\"><tr><th>č.</th><th>úloha</th><th>bod</th>"
        "<th>Y [m]</th><th>X [m]</th><th>mXY [m]</th><th>skutočný Y [m]</th>"
        "<th>skutočný X [m]</th></tr>";
    std::string protocols, style;
    for (const classwork::Generated& g : exercises) {
        const protocol::Record r = recordOf(g, count);
        for (const tasks::NewPoint& p : tasks::task(g.exercise.task).newPoints) {
            const bool ok = r.outcome.ok();
            overview += "<tr><td class=\"n\">" + std::to_string(g.number) + "</td><td>" +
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
        const std::string page = protocol::toHtml(protocol::build(r));
        style = styleOf(page);
        protocols += "<h1 style=\"page-break-before: always;\">Kľúč – cvičenie č. " +
                     std::to_string(g.number) + "</h1><p>Skutočné nové body útvaru:</p><pre>" +
                     escaped(truthText(g)) + "</pre>" + bodyOf(page);
    }
    overview += "</table>";
    const std::string html = "<html><head><meta charset=\"utf-8\">" + style + "</head><body>" +
                             overview + protocols + "</body></html>";
    return pdfOf(QStringLiteral("Kľúč cvičení"), [&](QPdfWriter& pdf) {
        QTextDocument doc;
        doc.setHtml(QString::fromStdString(html));
        doc.print(&pdf);
    });
}

QStringList writeClass(const std::vector<classwork::Generated>& exercises,
                       const classwork::Settings& settings, const Output& output) {
    QDir dir(output.directory);
    if (!dir.exists() && !QDir().mkpath(output.directory))
        throw files::FileError(
            QStringLiteral("Priečinok „%1“ sa nedá vytvoriť.").arg(output.directory));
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
    return written;
}

QString generateUsage() {
    return QStringLiteral(
        "Použitie: generate --out PRIECINOK --task ULOHA=POCET… [voľby]\n"
        "  --task ULOHA=POCET    úloha (rajon, smery, uhly, dlzky, nazad, hansen alebo 1–6)\n"
        "                        a počet cvičení; opakuje sa, alebo rajon=3,nazad=2\n"
        "  --area local|national rozsah súradníc: miestny (Y, X 1000–9000 m) alebo\n"
        "                        S-JTSK (Y 400000–600000, X 1100000–1300000 m)\n"
        "  --y MIN:MAX, --x MIN:MAX   vlastný rozsah súradníc [m]\n"
        "  --distances MIN:MAX   dĺžky zámer a základníc [m], predvolene 100:2000\n"
        "  --accuracy            počítať aj presnosť\n"
        "  --point-error M       mXY daných bodov [m], predvolene 0.02\n"
        "  --angle-error M       stredná chyba uhla [gon], predvolene 0.001\n"
        "  --distance-error M    stredná chyba dĺžky [m], predvolene 0.01\n"
        "  --angles 0.1|1        uhly zaokrúhlené na 0.1 mgon (predvolene) alebo 1 mgon\n"
        "  --perturb             pridať náhodné chyby podľa stredných chýb\n"
        "  --max-mxy M           najväčšia mXY nového bodu [m]; predvolene trojnásobok\n"
        "                        mXY bodu určeného jednou najdlhšou zámerou\n"
        "  --seed N              semeno (predvolene 1); to isté semeno dá tie isté cvičenia\n"
        "  --one-file            všetky cvičenia v jednom súbore cvicenia.sur\n"
        "  --no-pdf              bez PDF zadaní a kľúča\n");
}

int runGenerate(const QStringList& args, QTextStream& out, QTextStream& err) {
    classwork::Settings s;
    Output output;
    const auto value = [&](int& i) -> QString {
        if (i + 1 >= args.size())
            return QString();
        return args[++i];
    };
    for (int i = 0; i < args.size(); ++i) {
        const QString a = args[i];
        bool ok = true;
        if (a == QLatin1String("--help")) {
            out << generateUsage();
            return 0;
        } else if (a == QLatin1String("--out")) {
            output.directory = value(i);
            ok = !output.directory.isEmpty();
        } else if (a == QLatin1String("--task")) {
            for (const QString& item : value(i).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                const QStringList kv = item.split(QLatin1Char('='));
                bool number = false;
                const int count = kv.size() == 2 ? kv[1].toInt(&number) : 0;
                const int task = kv.size() == 2 ? taskOfName(kv[0]) : 0;
                if (task == 0 || !number) {
                    err << "generate: „" << item << "“ nie je ULOHA=POCET.\n";
                    return 2;
                }
                s.counts.emplace_back(task, count);
            }
            ok = !s.counts.empty();
        } else if (a == QLatin1String("--area")) {
            const QString area = value(i);
            if (area == QLatin1String("national")) {
                s.Y = classwork::kNationalY;
                s.X = classwork::kNationalX;
            } else if (area == QLatin1String("local")) {
                s.Y = classwork::kLocalY;
                s.X = classwork::kLocalX;
            } else {
                ok = false;
            }
        } else if (a == QLatin1String("--y")) {
            ok = rangeOf(value(i), s.Y);
        } else if (a == QLatin1String("--x")) {
            ok = rangeOf(value(i), s.X);
        } else if (a == QLatin1String("--distances")) {
            ok = rangeOf(value(i), s.distances);
        } else if (a == QLatin1String("--accuracy")) {
            s.accuracy = true;
        } else if (a == QLatin1String("--point-error")) {
            s.pointError = value(i).toDouble(&ok);
        } else if (a == QLatin1String("--angle-error")) {
            s.angleError = value(i).toDouble(&ok);
        } else if (a == QLatin1String("--distance-error")) {
            s.distanceError = value(i).toDouble(&ok);
        } else if (a == QLatin1String("--angles")) {
            const QString r = value(i);
            ok = r == QLatin1String("0.1") || r == QLatin1String("1");
            s.angleDecimals = r == QLatin1String("1") ? 3 : 4;
        } else if (a == QLatin1String("--perturb")) {
            s.perturb = true;
        } else if (a == QLatin1String("--max-mxy")) {
            s.mxyLimit = value(i).toDouble(&ok);
            ok = ok && s.mxyLimit > 0 && std::isfinite(s.mxyLimit);
        } else if (a == QLatin1String("--seed")) {
            s.seed = value(i).toULongLong(&ok);
        } else if (a == QLatin1String("--one-file")) {
            output.oneFile = true;
        } else if (a == QLatin1String("--no-pdf")) {
            output.pdf = false;
        } else {
            err << "generate: neznáma voľba „" << a << "“.\n" << generateUsage();
            return 2;
        }
        if (!ok) {
            err << "generate: zlá hodnota voľby " << a << ".\n" << generateUsage();
            return 2;
        }
    }
    if (output.directory.isEmpty() || s.counts.empty()) {
        err << generateUsage();
        return 2;
    }
    if (output.pdf && !qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        err << "generate: PDF potrebujú QGuiApplication (alebo použite --no-pdf).\n";
        return 2;
    }
    // The texts with a decimal point, whatever the desktop's separator.
    platform::Context point = platform::currentContext();
    point.decimalSeparator = '.';
    const platform::ScopedContext scope(point);
    try {
        const std::vector<classwork::Generated> exercises = classwork::generate(s);
        const QStringList written = writeClass(exercises, s, output);
        for (const QString& name : written)
            out << QDir(output.directory).filePath(name) << '\n';
        out << "Vytvorených " << exercises.size() << " cvičení (semeno " << s.seed << ").\n";
    } catch (const classwork::SettingsError& e) {
        err << "generate: " << e.what() << '\n';
        return 1;
    } catch (const files::FileError& e) {
        err << "generate: " << e.problem() << '\n';
        return 1;
    }
    out.flush();
    return 0;
}

} // namespace classsheets
