// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/markssheet.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QTextStream>
#include <algorithm>
#include <cmath>

#include "core/numtext.h"
#include "files/stagedfiles.h"
#include "render/documentfonts.h"
#include "render/pdfdocument.h"
#include "tasks/tasks.h"

namespace markssheet {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

// The pattern is built from the count: 2 gives "0.00", 0 gives "0." with no digits after the
// point. The count must not be negative, as the cast would turn it into an enormous string length.
QString number(double v, int decimals) {
    return q(numtext::FormatFloat("0." + std::string(static_cast<std::size_t>(decimals), '0'), v));
}

/// Points without needless decimals.
QString points(double v) {
    // Two decimals are the finest step shown: with a decimal comma 2.5 becomes "2,50" and then
    // "2,5".
    QString t = number(v, 2);
    const QChar separator = QLatin1Char(numtext::decimalSeparator());
    // The separator stops this loop, so only zeros after it go: 10 runs "10,00", "10,0", "10," and
    // keeps the zero of the ten. With a format without decimals the loop would eat into the whole
    // number.
    while (t.endsWith(QLatin1Char('0')))
        t.chop(1);
    if (t.endsWith(separator))
        t.chop(1);
    return t;
}

QFont fontOf(double size, bool bold = false) {
    QFont f(documentfonts::sans());
    f.setPointSizeF(size);
    f.setBold(bold);
    return f;
}

/// The rows of the table, a student's exercise a row.
std::vector<QStringList> rowsOf(const std::vector<classcheck::StudentReport>& reports,
                                const marks::Points& pts) {
    std::vector<QStringList> rows;
    for (const classcheck::StudentReport& r : reports) {
        // A report with a problem still gets its row, but its mark cells stay empty rather than
        // showing zeros, and the last cell carries the problem's text instead of the first fault's
        // symbol.
        const bool checked = r.problem.isEmpty();
        const marks::StudentMarks m = marks::ofStudent(r.result, pts);
        QString first;
        // A negative index means that no fault was found; the cell then stays empty.
        if (m.firstFault >= 0)
            first = q(r.result.rows[static_cast<std::size_t>(m.firstFault)].symbol);
        // The eleven cells must keep the order and count of the header and the widths in pdf(),
        // which match them by position only. A key number of 0 is left blank, and the task is
        // looked up only when its number is within 1 to kTaskCount.
        rows.push_back(
            {r.keyNumber ? QString::number(r.keyNumber) : QString(), classcheck::studentLabel(r),
             r.task >= 1 && r.task <= tasks::kTaskCount ? q(tasks::task(r.task).stateKey)
                                                        : QString(),
             checked ? points(m.points) : QString(), checked ? points(m.maximum) : QString(),
             checked ? number(m.percent(), 0) : QString(),
             checked ? QString::number(m.right) : QString(),
             checked ? QString::number(m.wrong) : QString(),
             checked ? QString::number(m.consequences) : QString(),
             checked ? QString::number(m.empty) : QString(), checked ? first : r.problem});
    }
    return rows;
}

} // namespace

// Lays out the heading, the table and the legend in millimetres, moving one running height y down
// the page. The students' rows come from every report, while the statistics by quantity take only
// what checkedResults() lets through.
QByteArray pdf(const std::vector<classcheck::StudentReport>& reports, const marks::Points& pts,
               const Heading& heading) {
    const std::vector<QStringList> rows = rowsOf(reports, pts);
    const std::vector<marks::QuantityMarks> quantities =
        marks::ofQuantities(classcheck::checkedResults(reports));
    const int most = marks::mostMissed(quantities);
    return pdfdocument::bytes(
        QCoreApplication::translate("markssheet", "Známky triedy"), pdfdocument::a4Layout(),
        pdfdocument::kTextResolution, [&](QPdfWriter& writer) {
            QPainter p(&writer);
            // Device dots per millimetre. The painter works in dots, so lengths are kept in
            // millimetres and multiplied by this only when drawn; font sizes are in points and
            // need no scaling.
            const double mm = writer.resolution() / 25.4;
            const double width = writer.width() / mm, height = writer.height() / mm;
            const auto box = [&](double x, double y, double w, double h) {
                return QRectF(x * mm, y * mm, w * mm, h * mm);
            };
            // The heading, and below the table what the points are and which step most
            // students got wrong.
            double y = 0;
            p.setFont(fontOf(16, true));
            p.drawText(box(0, y, width, 9), Qt::AlignLeft | Qt::AlignVCenter,
                       QCoreApplication::translate("markssheet", "Známky triedy"));
            p.setFont(fontOf(10));
            QStringList line;
            // An empty course or date is skipped, so that no stray separator appears before the
            // number of students.
            for (const QString& part : {heading.course, heading.date})
                if (!part.isEmpty())
                    line << part;
            line << QCoreApplication::translate("markssheet", "%1 študentov").arg(reports.size());
            p.drawText(box(0, y + 9, width, 6), Qt::AlignLeft | Qt::AlignVCenter,
                       line.join(QStringLiteral(" · ")));
            y += 18;
            QStringList legend;
            for (const marks::Kind k : marks::kKinds)
                legend << QStringLiteral("%1 %2").arg(q(marks::kindName(k)), points(pts[k]));
            QString foot =
                QCoreApplication::translate("markssheet", "Body za veličinu: ") +
                legend.join(QStringLiteral("; ")) +
                QCoreApplication::translate("markssheet", ". Následok skoršej chyby body neuberá.");
            // A negative index means there is no quantity to name, and the sentence is left out.
            if (most >= 0) {
                const marks::QuantityMarks& m = quantities[static_cast<std::size_t>(most)];
                // The first arg() fills %1 to %3 in one pass; each later one takes the lowest
                // marker left, so the wrong count must come before the number of students.
                foot += QCoreApplication::translate(
                            "markssheet", " Najviac chýb: %1 (%2, úloha %3) – %4 z %5 študentov.")
                            .arg(q(m.symbol), q(m.description), q(tasks::task(m.task).stateKey))
                            .arg(m.wrong)
                            .arg(m.students);
            }
            // Kept free at the bottom of every page, because the legend follows the last row
            // wherever that falls: a gap of 3 mm and 19 mm of text.
            const double footHeight = 22;
            const QStringList header{QCoreApplication::translate("markssheet", "č."),
                                     QCoreApplication::translate("markssheet", "študent"),
                                     QCoreApplication::translate("markssheet", "úloha"),
                                     QStringLiteral("body"),
                                     QStringLiteral("z"),
                                     QStringLiteral("%"),
                                     QCoreApplication::translate("markssheet", "správne"),
                                     QCoreApplication::translate("markssheet", "chybné"),
                                     QCoreApplication::translate("markssheet", "následky"),
                                     QCoreApplication::translate("markssheet", "prázdne"),
                                     QCoreApplication::translate("markssheet", "prvá chyba")};
            // Millimetres, one per column, 175 in total; a change here has to fit the width of the
            // page's layout.
            const std::vector<double> widths{8, 42, 14, 11, 10, 9, 15, 14, 16, 15, 21};
            // One page: the lines as low as they must be, down to a size still read; a
            // class beyond that goes on to further pages.
            const double room = height - y - footHeight;
            // The added one is the table's header, which also keeps the divisor above zero for an
            // empty class. With 217 mm of room, 30 students would get 7 mm and are held to 6.5, 60
            // get about 3.6, and 100 would get 2.1 and are raised to 2.8, so they run on to
            // another page.
            const double rowHeight =
                std::clamp(room / static_cast<double>(rows.size() + 1), 2.8, 6.5);
            // The size in points follows the height in millimetres: 6.5 mm gives about 9.4 points,
            // and rows below about 3.4 mm stay at 5.
            const double size = std::clamp(rowHeight * 1.45, 5.0, 9.5);
            // Draws one row at the current y and moves y below it, so calls must come in the order
            // of the page.
            const auto drawRow = [&](const QStringList& cells, bool bold) {
                p.setFont(fontOf(bold ? size * 0.85 : size, bold));
                double x = 0;
                for (int c = 0; c < cells.size(); ++c) {
                    const double w = widths[static_cast<std::size_t>(c)];
                    const QRectF cell = box(x, y, w, rowHeight);
                    p.setPen(QPen(Qt::black, 0.15 * mm));
                    p.drawRect(cell);
                    const bool left = c == 1 || c == 2 || c == 10;
                    // Measured with the font set above, so the font must be set first. The 1.6 mm
                    // are the 0.8 mm of padding on both sides.
                    const QString text = p.fontMetrics().elidedText(
                        cells[c], Qt::ElideRight, static_cast<int>((w - 1.6) * mm));
                    const Qt::Alignment align = (bold   ? Qt::AlignHCenter
                                                 : left ? Qt::AlignLeft
                                                        : Qt::AlignRight) |
                                                Qt::AlignVCenter;
                    p.drawText(cell.adjusted(0.8 * mm, 0, -0.8 * mm, 0), static_cast<int>(align),
                               text);
                    x += w;
                }
                y += rowHeight;
            };
            drawRow(header, true);
            for (const QStringList& row : rows) {
                // Tested before drawing, so a row is never split between pages. A new page starts
                // at its top edge with the table's header repeated, but without the sheet's
                // heading.
                if (y + rowHeight > height - footHeight) {
                    writer.newPage();
                    y = 0;
                    drawRow(header, true);
                }
                drawRow(row, false);
            }
            p.setFont(fontOf(8.5));
            p.drawText(box(0, y + 3, width, footHeight - 3), Qt::TextWordWrap | Qt::AlignLeft,
                       foot);
        });
}

// Drops a ".pdf" in any case before adding the endings: "trieda.PDF" gives "trieda.pdf",
// "trieda-studenti.csv" and "trieda-veliciny.csv". Any other ending stays part of the stem.
QStringList fileNames(const QString& path) {
    QString stem = path;
    if (stem.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive))
        stem.chop(4);
    return {stem + QStringLiteral(".pdf"), stem + QStringLiteral("-studenti.csv"),
            stem + QStringLiteral("-veliciny.csv")};
}

// Builds both tables as text in memory, then the PDF, and hands all three over under the names of
// fileNames(), whose order the indices below rely on.
QStringList write(const QString& path, const std::vector<classcheck::StudentReport>& reports,
                  const marks::Points& pts, const Heading& heading, QChar separator) {
    const QStringList names = fileNames(path);
    QString students, quantities;
    {
        QTextStream out(&students);
        classcheck::writeStudentMarks(reports, pts, out, separator);
    }
    {
        QTextStream out(&quantities);
        classcheck::writeQuantityMarks(reports, out, separator);
    }
    files::StagedFiles staged;
    staged.add(names[0], pdf(reports, pts, heading));
    staged.add(names[1], students.toUtf8());
    staged.add(names[2], quantities.toUtf8());
    // Comes after all three contents are added, so an exception while one is being made leaves
    // commit() uncalled.
    staged.commit();
    return names;
}

} // namespace markssheet
