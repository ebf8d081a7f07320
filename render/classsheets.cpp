// SPDX-License-Identifier: GPL-3.0-or-later
#include "render/classsheets.h"
#include "core/translate.h"

#include "render/pdfdocument.h"
#include "render/planpainter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QThread>
#include <atomic>
#include <cmath>
#include <exception>
#include <map>

#include "core/fpu.h"
#include "core/htmltext.h"
#include "core/numtext.h"
#include "core/parallel.h"
#include "files/exercisefile.h"
#include "files/moodlexml.h"
#include "files/stagedfiles.h"
#include "planmodel/plan.h"
#include "render/documentfonts.h"
#include "render/protocolpages.h"
#include "tasks/compute.h"
#include "tasks/tasks.h"
#include "teaching/protocol.h"
#include "teaching/roster.h"

namespace classsheets {

namespace {

using exercise::compute;
using exercise::Computed;

// The text is read as UTF-8, as fromStdString does it too, so the Slovak literals and the stored
// names come out alike from both overloads.
QString q(const std::string& s) { return QString::fromStdString(s); }
QString q(const char* s) { return QString::fromUtf8(s); }

// With an empty application version the pattern would leave "Súradnice " with a space at its end;
// trimmed() takes it off.
std::string program() {
    return QCoreApplication::translate("classsheets", "Súradnice %1")
        .arg(QCoreApplication::applicationVersion())
        .trimmed()
        .toStdString();
}

// Solves the exercise anew on each call and puts the outcome in a protocol record, whether the
// solution succeeded or not; callers that read result members of the state test outcome.ok()
// first. `count` is the size of the class and has to be the one given to exerciseFileName
// elsewhere, or the file name in the protocol would differ from the written file's.
protocol::Record recordOf(const classwork::Generated& g, int count) {
    const Computed c = compute(g.exercise);
    protocol::Record r = protocol::makeRecord(g.exercise, c.state, c.outcome);
    r.program = program();
    // A dash stands where a date would, so the time at which the key is made doesn't get into the
    // protocol.
    r.dateTime = "—";
    r.fileName = exerciseFileName(g.number, count).toStdString();
    return r;
}

// The true coordinates are written to three decimals, while the computed ones in the key's table
// have four.
std::string coordinate(double v) { return numtext::FormatFloat("0.000", v); }

/// " – Ján Novák (12345)" after an exercise's number, or nothing without a roster.
std::string nameSuffix(const classwork::Generated& g) {
    // An empty name is the sign of an exercise without a student, here and on the sheets.
    return g.student.name.empty() ? std::string() : " – " + roster::displayName(g.student);
}

// ---- The assignment sheet ------------------------------------------------------------

/// Lengths in millimetres on a page of the PDF writer.
class Page {
public:
    // Holds the painter by reference, so the painter has to outlive the page. dotsPerMm is the
    // writer's resolution divided by 25.4: at 300 dots per inch a millimetre is about 11.8 units.
    Page(QPainter& painter, double dotsPerMm) : p_(painter), mm_(dotsPerMm) {}
    double mm(double v) const { return v * mm_; }
    QRectF rect(double x, double y, double w, double h) const {
        return {mm(x), mm(y), mm(w), mm(h)};
    }
    /// The sheet's font in that size; each size is made once for the sheets.
    void font(double points, bool bold = false) {
        // The size is compared as an exact double. That is enough here, because the sizes come
        // from literals and equal literals give equal keys.
        const std::pair<double, bool> key{points, bold};
        auto it = fonts_.find(key);
        if (it == fonts_.end()) {
            QFont f(documentfonts::sans());
            f.setPointSizeF(points);
            f.setBold(bold);
            it = fonts_.emplace(key, f).first;
        }
        // The font stays set on the painter after the call; code that draws through painter()
        // directly relies on the last size chosen here.
        p_.setFont(it->second);
    }
    void text(double x, double y, double w, double h, const QString& t,
              Qt::Alignment flags = Qt::AlignLeft | Qt::AlignVCenter) {
        // No wrapping flag is set by default, so the text stays on one line; longer passages are
        // drawn with TextWordWrap by their callers.
        p_.drawText(rect(x, y, w, h), static_cast<int>(flags), t);
    }
    /// A table at (x, y) with its column widths; returns the y below it.
    double table(double x, double y, const std::vector<double>& widths, const QStringList& header,
                 const std::vector<QStringList>& rows, const std::vector<bool>& right,
                 double points = 10) {
        // A row is 7 mm high, or as high as its longest text needs, wrapped at words.
        const auto row = [&](const QStringList& cells, double top, bool bold) {
            // The font is set before the measuring, since boundingRect answers for the painter's
            // current font; the bold header can need more room than the same words in a plain row.
            font(points, bold);
            double h = 7;
            for (int j = 0; j < cells.size() && j < static_cast<int>(widths.size()); ++j) {
                // The text keeps 2 mm from the cell's border at either side, so a column of 45 mm
                // wraps at 41 mm. The drawing below uses the same width, or the measured height
                // would not hold.
                const double w = widths[static_cast<std::size_t>(j)] - 4;
                // The 1000 mm of height are only room to measure in: the rectangle returned is as
                // high as the wrapped text, which is what sets the row's height.
                const QRectF needed = p_.boundingRect(rect(0, 0, w, 1000),
                                                      Qt::TextWordWrap | Qt::AlignLeft, cells[j]);
                // The measured height is in the painter's units and goes back to millimetres
                // before 2.5 mm of air are added. A text 12 mm high makes a row of 14.5 mm; one of
                // 4 mm would need 6.5 mm and leaves the row at 7 mm.
                h = std::fmax(h, needed.height() / mm_ + 2.5);
            }
            // A second pass draws, because the height of the row is known only after its last cell
            // was measured, and the borders of all its cells share it.
            double left = x;
            for (int j = 0; j < cells.size() && j < static_cast<int>(widths.size()); ++j) {
                const double w = widths[static_cast<std::size_t>(j)];
                p_.setPen(QPen(Qt::black, mm(0.2)));
                p_.drawRect(rect(left, top, w, h));
                // `right` is read by the column's index without a check, so it needs an entry for
                // each column that is drawn.
                const Qt::Alignment align =
                    (right[static_cast<std::size_t>(j)] ? Qt::AlignRight : Qt::AlignLeft) |
                    Qt::AlignVCenter;
                p_.drawText(rect(left + 2, top, w - 4, h),
                            static_cast<int>(align) | Qt::TextWordWrap, cells[j]);
                left += w;
            }
            return top + h;
        };
        // y is the parameter's own copy and runs down the table: a row returns its lower edge,
        // which is the top of the next one.
        y = row(header, y, true);
        for (const QStringList& r : rows)
            y = row(r, y, false);
        return y;
    }
    QPainter& painter() { return p_; }

private:
    QPainter& p_;
    double mm_;
    std::map<std::pair<double, bool>, QFont> fonts_;
};

/// The sketch of the figure in the box: the plan's lines and points, turned as the plan
/// window shows them (+X downward, +Y to the left), with the axis sign.
void sketch(Page& page, const QRectF& box, const classwork::Generated& g) {
    QPainter& p = page.painter();
    // The frame is drawn with no brush, so that only its outline appears; the brush changes again
    // at the points' marks below.
    p.setPen(QPen(Qt::black, page.mm(0.2)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(box);
    // The figure as the plan takes it: its points in slot order, the table's rows after
    // them, and its lines.
    plan::PointNames names;
    // Both ends are tested, so the shorter of the two lists decides how many names are copied;
    // slots beyond it keep empty names.
    const std::vector<const char*>& fields = tasks::pointNameFields();
    for (std::size_t i = 0; i < names.size() && i < fields.size(); ++i)
        names[i] = g.exercise.text(fields[i]);
    plan::Plan figure;
    // The figure is built from the true state, not from the measured values, so the sketch shows
    // the exact shape; the names come from the exercise's own texts.
    figure.refresh(g.truth, names, 538, 348, exercise::rowNames(g.exercise));
    const plan::Ground ground = figure.ground();
    // The extremes start reversed, so the first point replaces all four of them.
    double minY = 1e300, maxY = -1e300, minX = 1e300, maxX = -1e300;
    for (const plan::GroundPoint& s : ground.points) {
        minY = std::fmin(minY, s.y);
        maxY = std::fmax(maxY, s.y);
        minX = std::fmin(minX, s.x);
        maxX = std::fmax(maxX, s.x);
    }
    // The margin leaves room for what is drawn around the points: a label's centre lies 5 mm from
    // its point and the label is 6 mm high, so it reaches at most 8 mm above or below, within the
    // 10 mm kept there.
    const QRectF inner = box.adjusted(page.mm(14), page.mm(10), -page.mm(14), -page.mm(10));
    // The lower bound keeps the division below from a zero span when the points coincide. They
    // then lie at the middle of the extent, so their offsets are zero and the huge scale moves
    // nothing.
    const double span = std::fmax(std::fmax(maxY - minY, maxX - minX), 1e-9);
    // One scale serves both axes, which keeps the figure's shape. It sets the greater extent
    // against the smaller side: in an inner box of 140 × 40 mm a figure of 200 × 100 m gets 0.2 mm
    // per metre and is drawn 40 × 20 mm.
    const double scale = std::fmin(inner.width(), inner.height()) / span;
    const QPointF centre = inner.center();
    const double midY = (minY + maxY) / 2, midX = (minX + maxX) / 2;
    // `at` holds the paper positions in the order of ground.points, so the indices of the lines
    // and the loop over the marks fit both. The offset in Y is subtracted and the one in X added:
    // at 0.2 mm per metre a point 50 m greater in Y than the middle lies 10 mm to the left.
    std::vector<QPointF> at;
    for (const plan::GroundPoint& s : ground.points)
        at.emplace_back(centre.x() - (s.y - midY) * scale, centre.y() + (s.x - midX) * scale);
    // The lines go first, so that the marks of the points, filled in black or white, cover their
    // ends.
    for (const tasks::PlanLine& l : ground.lines) {
        p.setPen(QPen(Qt::black, page.mm(0.25 * l.width), planpaint::penStyle(l.style)));
        p.drawLine(at[static_cast<std::size_t>(l.from)], at[static_cast<std::size_t>(l.to)]);
    }
    page.font(10, true);
    for (std::size_t i = 0; i < at.size(); ++i) {
        // A given point is a black triangle and a new one a circle. The circle is filled with
        // white to hide the lines that meet beneath it.
        const bool given = !ground.points[i].isNew;
        const QPointF c = at[i];
        const double r = page.mm(1.8);
        p.setPen(QPen(Qt::black, page.mm(0.3)));
        if (given) {
            p.setBrush(Qt::black);
            QPainterPath triangle;
            // The apex is 1.2 r above the point and the base 0.7 r below it: with r = 1.8 mm that
            // is about 2.2 mm up and 1.3 mm down, on a base of 3.6 mm.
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
        // A point exactly at the centre has no direction away from it, and dividing by its zero
        // length would give no usable position; its label goes to the right instead.
        const double len = std::hypot(away.x(), away.y());
        const QPointF dir = len > 0 ? away / len : QPointF(1, 0);
        const QPointF labelAt = c + dir * page.mm(5);
        // The box of 20 × 6 mm is centred on labelAt and the text centred in it, so the label's
        // middle is 5 mm from the point whatever the length of the name.
        const QRectF label(labelAt.x() - page.mm(10), labelAt.y() - page.mm(3), page.mm(20),
                           page.mm(6));
        p.drawText(label, Qt::AlignCenter, q(ground.points[i].name));
    }
    // The axis sign in the top right corner, as on the plan's sheet: +Y to the left, +X
    // downward.
    const QPointF origin(box.right() - page.mm(5), box.top() + page.mm(5));
    // An arm is 10 mm long; the two strokes of its head run 2 mm back towards the origin and 0.8
    // mm to either side.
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
    // The box ends 1 mm left of the arrow's tip and the text is aligned to that end, so the sign
    // stays clear of the arrow in any font width.
    p.drawText(QRectF(yEnd.x() - page.mm(7), yEnd.y() - page.mm(2), page.mm(6), page.mm(4)),
               Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("+Y"));
    p.drawText(QRectF(xEnd.x() - page.mm(3), xEnd.y() + page.mm(0.5), page.mm(6), page.mm(4)),
               Qt::AlignCenter, QStringLiteral("+X"));
    page.font(8);
    p.drawText(box.adjusted(page.mm(2), 0, 0, -page.mm(1)), Qt::AlignLeft | Qt::AlignBottom,
               QCoreApplication::translate("classsheets", "Náčrt, nie v mierke"));
}

/// "1234.56 m": a value with its unit beside it.
QString withUnit(const std::string& value, const char* unit) {
    return q(value) + QStringLiteral(" ") + q(unit);
}

// Draws one A4 sheet from the top down. y is the running position in millimetres, and each block
// moves it past itself, so a block left out lets the following ones move up. The lines are 175 mm
// wide, and the sketch takes the height that the texts above and the result lines below leave
// free.
void assignmentPage(Page& page, const classwork::Generated& g, const Output& output) {
    const exercise::Exercise& e = g.exercise;
    const tasks::Task& t = tasks::task(e.task);
    // The header: the course and the date, the exercise's number and whose it is.
    if (!output.course.isEmpty() || !output.date.isEmpty()) {
        // The header's line lies at 6 mm and the title begins at 8 mm with or without a header, so
        // the rest of the sheet has the same layout either way. The course has 120 mm and the date
        // the remaining 55.
        page.font(9);
        page.text(0, 0, 120, 5, output.course);
        page.text(120, 0, 55, 5, output.date, Qt::AlignRight | Qt::AlignVCenter);
        page.painter().setPen(QPen(Qt::black, page.mm(0.2)));
        page.painter().drawLine(QPointF(0, page.mm(6)), QPointF(page.mm(175), page.mm(6)));
    }
    double y = 8;
    page.font(18, true);
    page.text(0, y, 70, 10,
              QCoreApplication::translate("classsheets", "Cvičenie č. %1").arg(g.number));
    // The name of a student is bold; without one the same place holds a plain line to be filled in
    // by hand.
    page.font(11, !g.student.name.empty());
    page.text(70, y, 105, 10,
              g.student.name.empty()
                  ? QCoreApplication::translate("classsheets", "Meno: ______________________")
                  : QCoreApplication::translate("classsheets", "Meno: %1")
                        .arg(q(roster::displayName(g.student))),
              Qt::AlignRight | Qt::AlignVCenter);
    y += 11;
    page.font(13);
    page.text(0, y, 175, 8, q(tasks::sheetCaption(t)));
    y += 11;

    page.font(11, true);
    // A task with a table takes the heading from the table itself, the others the general one for
    // given points.
    page.text(0, y, 175, 7,
              t.hasTable()
                  ? q(t.table.caption)
                  : QCoreApplication::translate("classsheets", "Dané body (dané súradnice)"));
    y += 8;
    // header, widths, right and the cells of a row describe the same columns by position. A column
    // added to one of them has to be added to the others, as the mean error is here and in the
    // rows below.
    QStringList header{QStringLiteral("č. b."), QStringLiteral("Y"), QStringLiteral("X")};
    std::vector<double> widths{25, 45, 45};
    std::vector<bool> right{false, true, true};
    if (e.accuracy) {
        header << QStringLiteral("mXY");
        widths.push_back(30);
        right.push_back(true);
    }
    std::vector<QStringList> rows;
    // The task's given points are the first givenPointCount of one list shared by the tasks; the
    // texts come from the exercise, just as they were entered in it.
    for (int i = 0; i < t.givenPointCount; ++i) {
        const tasks::GivenPoint& p = tasks::givenPoints()[static_cast<std::size_t>(i)];
        QStringList row{q(e.text(p.nameField)), withUnit(e.text(p.y.field), "m"),
                        withUnit(e.text(p.x.field), "m")};
        if (e.accuracy)
            row << withUnit(e.text(p.meanError.field), "m");
        rows.push_back(row);
    }
    // A table's rows in its typed columns, each headed with its unit (the mean errors
    // with accuracy only): the corners of a parcel, the stations of a traverse.
    if (t.hasTable()) {
        std::vector<const tasks::Column*> shown;
        for (const tasks::Column& c : t.table.columns) {
            // A column counts as a mean error by its kind, or when it is a number without a
            // measure; both sorts show up only in an exercise with accuracy.
            const bool error =
                c.kind == tasks::ColumnKind::MeanError ||
                (c.kind == tasks::ColumnKind::Number && c.measure == tasks::Column::Measure::None);
            // A computed column is left out whatever the accuracy, since its contents are results
            // and not part of the assignment.
            if (c.kind == tasks::ColumnKind::Computed || (error && !e.accuracy))
                continue;
            // A column the exercise leaves empty in every row takes no room.
            bool any = false;
            // Rows of the table are numbered from 1 in cellField, not from 0. The search ends at
            // the first cell that has a text.
            for (std::size_t r = 1; r <= exercise::rowNames(e).size() && !any; ++r)
                any = !e.text(tasks::cellField(t.table, static_cast<int>(r), c)).empty();
            if (any)
                shown.push_back(&c);
        }
        // The columns for single points make way for the table's own; the three lists are filled
        // again together from `shown`.
        header.clear();
        widths.clear();
        right.clear();
        for (const tasks::Column* c : shown) {
            const bool name = c->kind == tasks::ColumnKind::Name;
            header << q(c->header);
            // The name takes 20 mm and the others share 155 mm: three of them get about 51.7 mm
            // each, and the table is again 175 mm wide. The lower bound of 1 avoids a division by
            // zero when the name is the single column shown.
            widths.push_back(
                name ? 20
                     : 155.0 / static_cast<double>(std::max<std::size_t>(shown.size() - 1, 1)));
            right.push_back(!name);
        }
        const std::size_t count = exercise::rowNames(e).size();
        for (std::size_t r = 1; r <= count; ++r) {
            QStringList row;
            for (const tasks::Column* c : shown)
                row << q(e.text(tasks::cellField(t.table, static_cast<int>(r), *c)));
            rows.push_back(row);
        }
    }
    // The table may have grown by wrapped rows, so the next block starts 5 mm below the edge that
    // table() returns and not at a fixed height.
    y = page.table(0, y, widths, header, rows, right) + 5;

    if (!t.measured.empty()) {
        page.font(11, true);
        page.text(0, y, 175, 7,
                  QCoreApplication::translate("classsheets", "Merané hodnoty (namerané v teréne)"));
        y += 8;
        header = {QCoreApplication::translate("classsheets", "meraná veličina"),
                  QCoreApplication::translate("classsheets", "čo sa meralo"),
                  QCoreApplication::translate("classsheets", "nameraná hodnota")};
        // Either set of widths adds up to 175 mm: 30 + 75 + 38 + 32 with the mean errors, 30 + 95
        // + 50 without. The description gives up the room for the extra column.
        widths = e.accuracy ? std::vector<double>{30, 75, 38, 32} : std::vector<double>{30, 95, 50};
        right = {false, false, true};
        if (e.accuracy) {
            header << QCoreApplication::translate("classsheets", "stredná chyba");
            right.push_back(true);
        }
        rows.clear();
        for (const tasks::Measured& m : t.measured) {
            // An angle is in gon and every other quantity in metres; the mean error of a measured
            // value takes the same unit as the value.
            const char* unit = m.quantity == tasks::Quantity::Angle ? "gon" : "m";
            QStringList row{q(m.label), q(m.meaning), withUnit(e.text(m.value.field), unit)};
            if (e.accuracy)
                row << withUnit(e.text(m.meanError.field), unit);
            rows.push_back(row);
        }
        // The descriptions are long, so this table uses 8.5 points instead of the default 10.
        y = page.table(0, y, widths, header, rows, right, 8.5) + 5;
    }

    QStringList points;
    for (const tasks::NewPoint& p : t.newPoints)
        points << q(e.text(p.nameField));
    // This size also holds for the options and the task's sentence, which are drawn directly on
    // the painter further down.
    page.font(11);
    // `errors` gathers just the values for which the task has a mean error, so the sentence
    // doesn't ask for one that can't be computed.
    QStringList values, errors;
    for (const tasks::Value& v : t.values) {
        values << q(v.label);
        if (v.meanError)
            errors << q(v.label);
    }
    // The text for one mean error is in the singular. It is put together even when there is none
    // to ask for; the condition in the sentence below then leaves it out.
    const QString errorsWanted =
        errors.size() == 1
            ? QCoreApplication::translate("classsheets", " a strednú chybu %1.").arg(errors.front())
            : QCoreApplication::translate("classsheets", " a stredné chyby %1.")
                  .arg(errors.join(", "));
    // A task without new points asks for its values, any other for coordinates. With two points
    // the names are joined by " a " and the words take the plural: "bodov 1 a 2". Passing both
    // texts to one arg() call matters, since Qt then fills both places at once and a "%" inside a
    // point's name isn't taken for a place.
    const QString what =
        points.isEmpty()
            ? QCoreApplication::translate("classsheets", "Úloha: vypočítajte %1")
                      .arg(values.join(QStringLiteral(", "))) +
                  (e.accuracy && !errors.isEmpty() ? errorsWanted : QStringLiteral("."))
            : QCoreApplication::translate("classsheets", "Úloha: vypočítajte súradnice %1 %2")
                      .arg(points.size() > 1 ? QStringLiteral("bodov") : QStringLiteral("bodu"),
                           points.join(QStringLiteral(" a "))) +
                  (e.accuracy ? QCoreApplication::translate(
                                    "classsheets", ", %1 strednú súradnicovú chybu mXY a strednú "
                                                   "elipsu chýb (polosi A, B a jej smerník ROT).")
                                    .arg(points.size() > 1 ? QStringLiteral("ich")
                                                           : QStringLiteral("jeho"))
                              : QStringLiteral("."));
    // The task's options as chosen for the exercise: the kind of a traverse, its angles.
    QStringList chosen;
    // A choice is stored as the text of its index. An empty or unreadable text and an index
    // outside the choices are passed over, so the sentence names valid choices alone.
    for (const tasks::Option& o : t.options) {
        bool ok = false;
        const int index = q(e.text(o.field)).toInt(&ok);
        if (ok && index >= 0 && static_cast<std::size_t>(index) < o.choices.size())
            chosen << q(o.label) + QStringLiteral(": ") + q(o.choices[std::size_t(index)]);
    }
    // Without a chosen option no room is taken; otherwise the text has a box of 12 mm and the next
    // block starts 13 mm lower.
    if (!chosen.isEmpty()) {
        page.painter().drawText(page.rect(0, y, 175, 12), Qt::TextWordWrap | Qt::AlignLeft,
                                chosen.join(QStringLiteral("; ")) + QStringLiteral("."));
        y += 13;
    }
    page.painter().drawText(page.rect(0, y, 175, 12), Qt::TextWordWrap | Qt::AlignLeft, what);
    y += 13;

    // The place for every asked quantity at the foot; the sketch takes what is between.
    const double lineHeight = 9;
    // The height of the foot has to agree with the loops that draw it: 9 mm for the heading, then
    // 9 mm per line, with two lines per point under accuracy and one per value. Two new points
    // with accuracy take 9 + 9 · 4 = 45 mm.
    const double results =
        9 + lineHeight * (static_cast<double>(points.size()) * (e.accuracy ? 2 : 1) +
                          static_cast<double>(t.values.size()));
    // What is left down to 266 mm goes to the sketch, less the 6 mm gap under it: with y = 150 and
    // results of 45 mm it is 65 mm high, and the results end at 150 + 65 + 6 + 45 = 266. The
    // sketch isn't made lower than 60 mm, so that it stays readable.
    const double sketchHeight = std::fmax(60, 266 - y - results - 6);
    sketch(page, page.rect(0, y, 175, sketchHeight), g);
    y += sketchHeight + 6;

    page.font(11, true);
    page.text(0, y, 175, 7, QCoreApplication::translate("classsheets", "Výsledok"));
    y += 9;
    page.font(11);
    // One line per new point for its coordinates and a second one with accuracy, which is the
    // count that `results` was made from.
    for (const QString& name : points) {
        page.text(0, y, 175, 7,
                  QStringLiteral("Y%1 = ______________ m     X%1 = ______________ m").arg(name));
        y += lineHeight;
        if (e.accuracy) {
            page.text(0, y, 175, 7,
                      QCoreApplication::translate(
                          "classsheets",
                          "bod %1:  mXY = ________ m   A = ________ m   B = ________ "
                          "m   ROT = __________ gon")
                          .arg(name));
            y += lineHeight;
        }
    }
    // The line of a value leaves out the unit; the place for a mean error follows on the same
    // line, so accuracy adds no height here, unlike at the points.
    for (const tasks::Value& v : t.values) {
        QString line = q(v.label) + QStringLiteral(" = ______________");
        if (e.accuracy && v.meanError)
            line += QCoreApplication::translate("classsheets", "     stredná chyba = ________");
        page.text(0, y, 175, 7, line);
        y += 9;
    }
}

// ---- The key ---------------------------------------------------------------------------

std::string truthText(const classwork::Generated& g) {
    // Gives what the figure holds before any measuring error: the values solved from its exact
    // state, then the true coordinates of its new points. A task can have either part or both.
    std::string out;
    // The values of the figure's exact points, where the task computes values.
    if (!tasks::task(g.exercise.task).values.empty()) {
        // solve() writes its results into the state it gets, so it works on a copy and g.truth
        // stays as generated.
        TaskState truth = g.truth;
        // A PlatformError ends the list of values and goes no further, so the key is still made;
        // the lines of the new points follow in any case.
        try {
            tasks::task(truth.task).solve(truth, nullptr);
            for (const tasks::Value& v : tasks::task(truth.task).values)
                out += std::string("  ") + v.label + " = " +
                       computation::valueText(v.kind, truth.*v.member) + "\n";
        } catch (const fpu::PlatformError&) {
        }
    }
    // The points are read from the untouched g.truth and not from the solved copy, so these are
    // the generated coordinates themselves.
    for (const tasks::NewPoint& p : tasks::task(g.exercise.task).newPoints)
        out += i18n::translate("classsheets", "  bod ") + g.exercise.text(p.nameField) +
               ": Y = " + coordinate(g.truth.*p.y.member) +
               " m, X = " + coordinate(g.truth.*p.x.member) + " m\n";
    return out;
}

/// What truthText lists: the new points, or the values of a figure without them.
std::string truthHeading(const classwork::Generated& g) {
    return tasks::task(g.exercise.task).newPoints.empty()
               ? i18n::translate("classsheets", "Hodnoty z presných súradníc útvaru")
               : i18n::translate("classsheets", "Skutočné nové body útvaru");
}

using htmltext::escaped;

} // namespace

// Numbers are padded to the digits of the class's size, at least two, so that names sort in the
// order of the numbers: in a class of 30 number 7 becomes "07", in a class of 120 it becomes
// "007". Callers have to pass the same count for the names in the key and on the disk to agree.
QString exerciseFileName(int number, int count) {
    const int digits = std::max(2, static_cast<int>(QString::number(count).size()));
    return QStringLiteral("cvicenie-%1.%2")
        .arg(number, digits, 10, QLatin1Char('0'))
        .arg(QLatin1String(exercisefile::kExtension));
}

// Makes the copies meant for the students, in the order of the class; writeClass relies on that
// order when it pairs a copy with its number.
std::vector<exercise::Exercise> studentExercises(const std::vector<classwork::Generated>& exercises,
                                                 const Output& output) {
    std::vector<exercise::Exercise> out;
    for (const classwork::Generated& g : exercises) {
        exercise::Exercise e = g.exercise;
        // The results are cleared on the copy, so the class's own exercises, from which the key is
        // made, are left alone.
        e.results.clear();
        e.assignment.student = g.student.name;
        e.assignment.studentId = g.student.id;
        e.assignment.handIn = output.handIn;
        // The self-check depends on the handing in: chosen without it, it is stored as off.
        e.assignment.selfCheck = output.handIn && output.selfCheck;
        out.push_back(std::move(e));
    }
    return out;
}

// Solves each exercise and stores the results in a copy. One that can't be solved still goes into
// the key, without new results, so the key has as many exercises as the class and in the same
// order.
std::vector<exercise::Exercise> keyExercises(const std::vector<classwork::Generated>& exercises) {
    std::vector<exercise::Exercise> key;
    for (const classwork::Generated& g : exercises) {
        exercise::Exercise e = g.exercise;
        const Computed c = compute(e);
        if (c.outcome.ok()) {
            e.results = exercise::resultsOf(c.state, e);
            e.values = exercise::valuesOf(c.state);
        }
        key.push_back(e);
    }
    return key;
}

std::string keyText(const std::vector<classwork::Generated>& exercises, int count) {
    // Each exercise's part on the workers, joined in order.
    std::vector<std::string> parts(exercises.size());
    // A worker writes just the part with its own index, so the parts need no lock, and the order
    // in which the workers finish has no effect on the text.
    parallel::forEach(static_cast<int>(exercises.size()), [&](int i) {
        const classwork::Generated& g = exercises[static_cast<std::size_t>(i)];
        const std::string title = i18n::translate("classsheets", "Cvičenie č. ") +
                                  std::to_string(g.number) + nameSuffix(g) + " – " +
                                  tasks::task(g.exercise.task).name + " (" +
                                  exerciseFileName(g.number, count).toStdString() + ")";
        std::string& out = parts[static_cast<std::size_t>(i)];
        // The underline is counted in the characters of a QString, not in bytes: "Cvičenie" has 8
        // letters but 9 bytes in UTF-8, and a line counted in bytes would be too long.
        out += title + "\n" +
               std::string(static_cast<std::size_t>(QString::fromStdString(title).size()), '#') +
               "\n\n";
        out += truthHeading(g) + ":\n" + truthText(g) + "\n";
        // Each part ends with an empty line of its own, so the parts can be joined below without
        // separators.
        out += protocol::toText(protocol::build(recordOf(g, count))) + "\n\n";
    });
    std::string out;
    for (const std::string& part : parts)
        out += part;
    return out;
}

namespace {

/// The assignment sheets into a device; a stop asked for ends them with Cancelled.
void writeAssignments(QIODevice& device, const std::vector<classwork::Generated>& exercises,
                      const Output& output, const std::atomic<bool>& stop) {
    pdfdocument::write(device, QCoreApplication::translate("classsheets", "Zadania cvičení"),
                       pdfdocument::a4Layout(), pdfdocument::kTextResolution, [&](QPdfWriter& pdf) {
                           // The painter lives within this function and so ends its work on the
                           // writer before pdfdocument::write goes on after the drawing.
                           QPainter painter(&pdf);
                           // One Page serves all the sheets, so its fonts are made once and not
                           // again for every exercise.
                           Page page(painter, pdf.resolution() / 25.4);
                           for (std::size_t i = 0; i < exercises.size(); ++i) {
                               // The stop is looked at between sheets, so a sheet already begun is
                               // drawn to its end first.
                               if (stop.load())
                                   throw progress::Cancelled();
                               // A painter begun on the writer already has its first page; a break
                               // before the first sheet would leave an empty page.
                               if (i > 0)
                                   pdf.newPage();
                               assignmentPage(page, exercises[i], output);
                           }
                       });
}

} // namespace

// Makes the PDF in memory through the same function that writes the file of a class. The settings
// have no effect on it.
QByteArray assignmentPdf(const std::vector<classwork::Generated>& exercises,
                         const classwork::Settings&, const Output& output) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // writeAssignments needs a stop to look at; this one stays false, so the drawing runs to the
    // end.
    const std::atomic<bool> never{false};
    writeAssignments(buffer, exercises, output, never);
    return buffer.data();
}

namespace {

/// One exercise's rows of the key's table: per new point the number, the student, the
/// task, the point, the results and the true point.
std::vector<QStringList> overviewRows(const classwork::Generated& g, const protocol::Record& r) {
    // The cells follow the order of overviewHeader(), nine of them, and the student's cell is
    // there even without a roster: the users of the rows leave that column out by its position. A
    // task without new points gives no rows.
    std::vector<QStringList> rows;
    for (const tasks::NewPoint& p : tasks::task(g.exercise.task).newPoints) {
        const bool ok = r.outcome.ok();
        // When the solution failed, the results are dashes while the true coordinates are still
        // shown. The mean error is empty without accuracy, and also after a failure.
        rows.push_back({QString::number(g.number), q(roster::displayName(g.student)),
                        q(tasks::task(g.exercise.task).stateKey), q(g.exercise.text(p.nameField)),
                        q(ok ? numtext::FormatFloat("0.0000", r.state.*p.y.member) : "—"),
                        q(ok ? numtext::FormatFloat("0.0000", r.state.*p.x.member) : "—"),
                        q(ok && g.exercise.accuracy
                              ? numtext::FormatFloat("0.0000", r.state.*p.meanError.member)
                              : ""),
                        q(coordinate(g.truth.*p.y.member)), q(coordinate(g.truth.*p.x.member))});
    }
    return rows;
}

/// One exercise's rows of the key's table of values: per computed value that is not a
/// point the number, the student, the task, the quantity, its value and mean error.
std::vector<QStringList> valueRows(const classwork::Generated& g, const protocol::Record& r) {
    // The same arrangement for the values, with six cells in the order of valuesHeader() and the
    // student again in second place.
    std::vector<QStringList> rows;
    const tasks::Task& t = tasks::task(g.exercise.task);
    for (const tasks::Value& v : t.values) {
        const bool ok = r.outcome.ok();
        // v.meanError is a pointer to a member and null for a value without a mean error, so it is
        // tested before the state is read through it.
        rows.push_back({QString::number(g.number), q(roster::displayName(g.student)), q(t.stateKey),
                        q(v.label), q(ok ? computation::valueText(v.kind, r.state.*v.member) : "—"),
                        q(ok && g.exercise.accuracy && v.meanError
                              ? computation::valueErrorText(v.kind, r.state.*v.meanError)
                              : "")});
    }
    return rows;
}

const QStringList& valuesHeader() {
    // Translated at the first call and kept from then on, so a later change of the language
    // doesn't reach it. The order has to match the cells of valueRows.
    static const QStringList header{QCoreApplication::translate("classsheets", "č."),
                                    QCoreApplication::translate("classsheets", "študent"),
                                    QCoreApplication::translate("classsheets", "úloha"),
                                    QCoreApplication::translate("classsheets", "veličina"),
                                    QCoreApplication::translate("classsheets", "hodnota"),
                                    QCoreApplication::translate("classsheets", "stredná chyba")};
    return header;
}

const QStringList& overviewHeader() {
    // The order has to match the cells of overviewRows: key() drops the column with index 1 as the
    // students' and aligns by index, and writeKey gives its column kinds in the same order.
    static const QStringList header{QCoreApplication::translate("classsheets", "č."),
                                    QCoreApplication::translate("classsheets", "študent"),
                                    QCoreApplication::translate("classsheets", "úloha"),
                                    QStringLiteral("bod"),
                                    QStringLiteral("Y [m]"),
                                    QStringLiteral("X [m]"),
                                    QCoreApplication::translate("classsheets", "mXY [m]"),
                                    QCoreApplication::translate("classsheets", "skutočný Y [m]"),
                                    QCoreApplication::translate("classsheets", "skutočný X [m]")};
    return header;
}

// One named student is enough for the column of names; the exercises without a name then have an
// empty cell in it.
bool hasRoster(const std::vector<classwork::Generated>& exercises) {
    for (const classwork::Generated& g : exercises)
        if (!g.student.name.empty())
            return true;
    return false;
}

} // namespace

// One exercise's part of the key: the lead with the true figure, and the protocol of the solution.
// It doesn't touch shared data of this file, and it solves the exercise itself, so the tables need
// not have been made before.
std::pair<protocolpages::Lead, protocol::Document> keyEntry(const classwork::Generated& g,
                                                            int count) {
    protocolpages::Lead lead;
    lead.heading = i18n::translate("classsheets", "Kľúč – cvičenie č. ") +
                   std::to_string(g.number) + nameSuffix(g);
    lead.paragraph = truthHeading(g) + ":";
    lead.preformatted = truthText(g);
    return {std::move(lead), protocol::build(recordOf(g, count))};
}

Key key(const std::vector<classwork::Generated>& exercises, int count) {
    // First the results of all exercises on one table, then each exercise's protocol on
    // pages of its own. The table of national coordinates takes a smaller font, so that
    // its columns fit the page's width without breaking a number.
    Key k;
    // Decided once for the whole class, so that the header and all the rows have the same number
    // of columns.
    const bool named = hasRoster(exercises);
    k.overview = i18n::translate(
        "classsheets", "<h1>Kľúč – výsledky cvičení</h1><table class=\"kluc\" width=\"100%\" "
                       "cellspacing=\"0\" cellpadding=\"3\"><tr>");
    // Index 1 is the student's column; the header and the cells skip it by the same condition and
    // stay in line.
    for (int c = 0; c < overviewHeader().size(); ++c)
        if (named || c != 1)
            k.overview += "<th>" + escaped(overviewHeader()[c].toStdString()) + "</th>";
    k.overview += "</tr>";
    for (const classwork::Generated& g : exercises) {
        const protocol::Record r = recordOf(g, count);
        for (const QStringList& row : overviewRows(g, r)) {
            k.overview += "<tr>";
            // The number and the columns from the fifth on (the coordinates and the mean error)
            // get the class "n", the texts between them don't. The cells are escaped, because a
            // name or a point's name may hold characters that mean something in HTML.
            for (int c = 0; c < row.size(); ++c)
                if (named || c != 1)
                    k.overview += std::string(c == 0 || c >= 4 ? "<td class=\"n\">" : "<td>") +
                                  escaped(row[c].toStdString()) + "</td>";
            k.overview += "</tr>";
        }
        // Added for an exercise without new points too, which has no row in the table above, so
        // k.exercises has one entry per exercise in the class's order.
        k.exercises.push_back(keyEntry(g, count));
    }
    k.overview += "</table>";
    // The computed values that are not points, in a table of their own.
    std::string values;
    // The rows are gathered first and the heading written only if there are some; a class whose
    // tasks give just points has no second table.
    for (const classwork::Generated& g : exercises) {
        const protocol::Record r = recordOf(g, count);
        for (const tasks::Value& v : tasks::task(g.exercise.task).values)
            values += "<tr><td class=\"n\">" + std::to_string(g.number) + "</td><td>" +
                      tasks::task(g.exercise.task).stateKey + "</td><td>" + escaped(v.label) +
                      "</td><td class=\"n\">" +
                      (r.outcome.ok() ? computation::valueText(v.kind, r.state.*v.member) : "—") +
                      "</td><td class=\"n\">" +
                      (r.outcome.ok() && g.exercise.accuracy && v.meanError
                           ? computation::valueErrorText(v.kind, r.state.*v.meanError)
                           : "") +
                      "</td></tr>";
    }
    if (!values.empty())
        k.overview +=
            i18n::translate("classsheets",
                            "<h2>Vypočítané hodnoty</h2><table class=\"kluc\" width=\"100%\" "
                            "cellspacing=\"0\" cellpadding=\"3\"><tr><th>č.</th><th>úloha</th>"
                            "<th>veličina</th><th>hodnota</th><th>stredná chyba</th></tr>") +
            values + "</table>";
    return k;
}

namespace {

/// The key's pages on one writer, numbered through: the table of every exercise's
/// results, then each exercise's protocol on pages of its own, laid out by the program
/// (render/protocolpages.h), the pages' numbers at their feet.
class KeyPages : public protocolpages::Surface {
public:
    // The painter begins on the writer here and ends with this object, so the object has to be
    // gone before the PDF is finished.
    explicit KeyPages(QPdfWriter& pdf) : pdf_(pdf), painter_(&pdf) {}

    QPaintDevice& device() override { return pdf_; }
    QPainter& painter() override { return painter_; }
    // Called while a protocol is being laid out, when it goes over to another page: the full page
    // gets its number before the writer leaves it, as nothing can be added to it afterwards.
    void newPage() override {
        finishPage();
        beginPage();
    }

    /// An exercise's part: after its lead, its protocol, beginning a page.
    void entry(const protocolpages::Lead& lead, const protocol::Document& protocol) {
        // Opens the first page and closes the last one of the part; page breaks between them go
        // through newPage(), so each page is numbered once.
        beginPage();
        protocolpages::print(*this, protocol, lead, false);
        finishPage();
    }

    /// What a column of a table holds: an exercise's number, the student's name (as
    /// wide as the page leaves, shortened to fit), a word, or a number with its unit;
    /// with a text as wide as its widest.
    struct Column {
        // The kind decides the width and the alignment: Name takes the room left and is shortened,
        // Number and Value are aligned to the right, Word to the left.
        enum class Kind { Number, Name, Word, Value } kind;
        QString widest;
    };

    /// A table of every exercise's results, its header again on each page; without
    /// `named`, no column of names.
    void table(const QString& title, const QStringList& header, const std::vector<Column>& kinds,
               const std::function<bool(std::vector<QStringList>&)>& nextRows, bool named) {
        using Kind = Column::Kind;
        // header, kinds and the cells of a row share one index per column. nextRows fills the list
        // with the next batch and returns false at the end; a batch may be empty without ending
        // the table. The widths are settled before the first row is fetched, which is why the
        // widest texts come with the kinds.
        const auto kindOf = [&](int c) { return kinds[static_cast<std::size_t>(c)].kind; };
        const auto isName = [&](int c) { return kindOf(c) == Kind::Name; };
        const double mm = pdf_.logicalDpiY() / 25.4;
        const QRectF inner = protocolpages::body(pdf_);
        // The columns as wide as their widest texts, the student's name what is left; a
        // table wider than the page in a smaller font.
        std::vector<int> columns;
        // `columns` keeps the indices of the columns that are drawn. From here on i counts the
        // drawn columns and columns[i] leads to the header, the kind and the cell; without names
        // the two differ from the second column on.
        for (int c = 0; c < header.size(); ++c)
            if (named || !isName(c))
                columns.push_back(c);
        const auto fontOf = [](double points, bool isBold) {
            QFont f(documentfonts::sans());
            f.setPointSizeF(points);
            f.setBold(isBold);
            return f;
        };
        const double pad = 1.2 * mm, nameWidth = 28 * mm;
        // Measured on the writer, so the widths are in its units. The bold header is measured
        // against the widest plain text and the wider of them counts; the name has a set width
        // here, replaced below.
        const auto widthsAt = [&](double points) {
            const QFontMetricsF metrics(fontOf(points, false), &pdf_),
                bolder(fontOf(points, true), &pdf_);
            std::vector<double> w;
            for (const int c : columns) {
                const double width =
                    std::fmax(bolder.horizontalAdvance(header[c]),
                              metrics.horizontalAdvance(kinds[static_cast<std::size_t>(c)].widest));
                w.push_back(isName(c) ? nameWidth : width + 2 * pad);
            }
            return w;
        };
        double points = 8;
        std::vector<double> widths = widthsAt(points);
        double total = 0;
        for (const double w : widths)
            total += w;
        // Only the columns other than the name can shrink with the font, so its 28 mm are taken
        // off both sides of the ratio. With 180 mm of page and 228 mm needed, 8 points become 8 ·
        // 152 / 200 = 6.08. The size doesn't go below 5 points, and the widths are measured again
        // for it.
        if (total > inner.width()) {
            points = std::fmax(5, points * (inner.width() - (named ? nameWidth : 0)) /
                                      (total - (named ? nameWidth : 0)));
            widths = widthsAt(points);
        }
        // The name gets what the others leave: if they use 140 of 180 mm, it has 40 mm. It keeps
        // at least 15 mm, so that some of the name can be read.
        if (named) {
            double used = 0;
            for (std::size_t i = 0; i < widths.size(); ++i)
                used += isName(columns[i]) ? 0 : widths[i];
            for (std::size_t i = 0; i < widths.size(); ++i)
                if (isName(columns[i]))
                    widths[i] = std::fmax(inner.width() - used, 15 * mm);
        }
        const QFont font = fontOf(points, false), bold = fontOf(points, true),
                    heading = fontOf(16, true);
        const QFontMetricsF metrics(font, &pdf_);
        // One height for all rows: the cells don't wrap here, so a row needs one line of text and
        // some air.
        const double rowHeight = metrics.height() + 1.6 * mm;
        // The position is shared by the functions below: page() sets it to the top, and the header
        // and the rows move it down.
        double y = 0;
        const auto headerRow = [&] {
            painter_.setFont(bold);
            double x = inner.left();
            for (std::size_t i = 0; i < columns.size(); ++i) {
                const QRectF cell(x, y, widths[i], rowHeight);
                painter_.setPen(QPen(Qt::black, 0.2 * mm));
                painter_.drawRect(cell);
                painter_.drawText(cell.adjusted(pad, 0, -pad, 0), Qt::AlignCenter,
                                  header[columns[i]]);
                x += widths[i];
            }
            y += rowHeight;
        };
        // The title stands on the first page of the table alone, while the header row is repeated,
        // so that the columns can be read on any page.
        const auto page = [&](bool first) {
            beginPage();
            y = inner.top();
            if (first) {
                painter_.setFont(heading);
                const double h = QFontMetricsF(heading, &pdf_).height() * 1.6;
                painter_.drawText(QRectF(inner.left(), y, inner.width(), h),
                                  Qt::AlignLeft | Qt::AlignTop, title);
                y += h;
            }
            headerRow();
        };
        // The first page is begun before the rows are asked for, so the table has its title and
        // header even if no row comes.
        page(true);
        std::vector<QStringList> rows;
        while (nextRows(rows)) {
            for (const QStringList& row : rows) {
                // Tested before the row is drawn, so a row isn't split between pages. The old page
                // gets its number before the new one is begun.
                if (y + rowHeight > inner.bottom()) {
                    finishPage();
                    page(false);
                }
                // Set again for each row, since the header of a new page leaves the bold font on
                // the painter.
                painter_.setFont(font);
                double x = inner.left();
                for (std::size_t i = 0; i < columns.size(); ++i) {
                    const int c = columns[i];
                    const QRectF cell(x, y, widths[i], rowHeight);
                    painter_.setPen(QPen(Qt::black, 0.2 * mm));
                    painter_.drawRect(cell);
                    // The name is cut to the width between the paddings, the same one it is drawn
                    // in, and ends with an ellipsis when it is too long. The other texts are drawn
                    // whole, as their columns were measured for them.
                    const QString text =
                        isName(c) ? metrics.elidedText(row[c], Qt::ElideRight, widths[i] - 2 * pad)
                                  : row[c];
                    const bool right = kindOf(c) == Kind::Number || kindOf(c) == Kind::Value;
                    const Qt::Alignment align =
                        (right ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
                    painter_.drawText(cell.adjusted(pad, 0, -pad, 0), static_cast<int>(align),
                                      text);
                    x += widths[i];
                }
                y += rowHeight;
            }
            rows.clear();
        }
        // The last page has had no break after it and still lacks its number.
        finishPage();
    }

private:
    // The writer has a page from the start, so a break is made from the second page on. The count
    // runs through both tables and the protocols.
    void beginPage() {
        if (pages_ > 0)
            pdf_.newPage();
        ++pages_;
    }
    // Has to come once per page, after its contents and before the next beginPage(), because the
    // number belongs to the page that is current then.
    void finishPage() { protocolpages::drawPageNumber(painter_, pdf_, pages_); }

    QPdfWriter& pdf_;
    QPainter painter_;
    int pages_ = 0;
};

/// The key's pages into a device: the table, then every exercise's protocol.
void writeKey(QIODevice& device, const std::vector<classwork::Generated>& exercises, int count,
              const std::function<void(int)>& drawn) {
    pdfdocument::write(
        device, QCoreApplication::translate("classsheets", "Kľúč cvičení"), pdfdocument::a4Layout(),
        pdfdocument::kTextResolution, [&](QPdfWriter& pdf) {
            // Lives as long as this function, so its painter ends before pdfdocument::write
            // continues.
            KeyPages pages(pdf);
            // A table's rows, an exercise's at a time.
            const auto rowsBy = [&](auto rowsOf) {
                // The returned function carries its own position, starting at the first exercise,
                // so each table runs through the class from the beginning. rowsOf is copied in,
                // since the parameter is gone once rowsBy has returned.
                return [&, rowsOf, next = std::size_t{0}](std::vector<QStringList>& rows) mutable {
                    if (next >= exercises.size())
                        return false;
                    const classwork::Generated& g = exercises[next++];
                    // An exercise is solved when the table reaches it, so the class's records
                    // aren't held in memory together. Its list may be empty, and the answer is
                    // still true, or the table would end at the first exercise without such rows.
                    rows = rowsOf(g, recordOf(g, count));
                    return true;
                };
            };
            using Kind = KeyPages::Column::Kind;
            const bool named = hasRoster(exercises);
            // Takes a pointer to a member of the task, so the same test serves the list of new
            // points and the list of values, which differ in type.
            const auto has = [&](auto member) {
                return std::any_of(exercises.begin(), exercises.end(), [&](const auto& g) {
                    return !(tasks::task(g.exercise.task).*member).empty();
                });
            };
            // The new points, then the computed values that are not points, each where
            // a task of the class gives them.
            if (has(&tasks::Task::newPoints)) {
                // Samples that set the widths, not data: the number has a sign, seven digits
                // before the point and four after it, as many decimals as the computed results
                // have.
                const QString word = QStringLiteral("hansen"),
                              number = QStringLiteral("-1234567.8901");
                pages.table(QCoreApplication::translate("classsheets", "Kľúč – výsledky cvičení"),
                            overviewHeader(),
                            {{Kind::Number, QString()},
                             {Kind::Name, QString()},
                             {Kind::Word, word},
                             {Kind::Word, word},
                             {Kind::Value, number},
                             {Kind::Value, number},
                             {Kind::Value, number},
                             {Kind::Value, number},
                             {Kind::Value, number}},
                            rowsBy(overviewRows), named);
            }
            if (has(&tasks::Task::values)) {
                // The longest key and label are looked for among all tasks of the program, not
                // just those of the class, so the columns are equally wide for any class. Length
                // is counted in characters; the width is measured later in the table's font.
                QString task, label;
                for (const tasks::Task& t : tasks::all()) {
                    if (QString::fromUtf8(t.stateKey).size() > task.size())
                        task = QString::fromUtf8(t.stateKey);
                    for (const tasks::Value& v : t.values)
                        if (QString::fromUtf8(v.label).size() > label.size())
                            label = QString::fromUtf8(v.label);
                }
                pages.table(QCoreApplication::translate("classsheets", "Kľúč – vypočítané hodnoty"),
                            valuesHeader(),
                            {{Kind::Number, QString()},
                             {Kind::Name, QString()},
                             {Kind::Word, task},
                             {Kind::Word, label},
                             {Kind::Value, QStringLiteral("399.999999 gon")},
                             {Kind::Value, QStringLiteral("399.999999 gon")}},
                            rowsBy(valueRows), named);
            }
            for (std::size_t i = 0; i < exercises.size(); ++i) {
                const auto [lead, protocol] = keyEntry(exercises[i], count);
                pages.entry(lead, protocol);
                // Reports how many protocols are on their pages; keyPdf passes an empty function,
                // which may not be called.
                if (drawn)
                    drawn(static_cast<int>(i + 1));
            }
        });
}

} // namespace

// The key in memory, from the same drawing as the file of a class but without reports of progress.
QByteArray keyPdf(const std::vector<classwork::Generated>& exercises, int count) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writeKey(buffer, exercises, count, {});
    return buffer.data();
}

// Decides by the names alone and doesn't look into the files. The pattern is anchored at both
// ends, so "moje-cvicenie-1.sur" isn't taken for a file of a class. This matters because
// writeClass deletes what is listed here; hidden and system files are looked at as well. A
// directory that doesn't exist gives an empty list.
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
                       const classwork::Settings&, const Output& output,
                       const progress::Callback& progress) {
    // Goes in this order: the directory and the files of an earlier class are checked, all outputs
    // are staged, the staged files are committed together, and the leftovers of the earlier class
    // are removed last. An exception on the way to the commit therefore comes before any earlier
    // file is deleted.
    QDir dir(output.directory);
    if (!dir.exists() && !QDir().mkpath(output.directory))
        throw files::FileError(
            QCoreApplication::translate("classsheets", "Priečinok „%1“ sa nedá vytvoriť.")
                .arg(output.directory));
    // Taken before anything is written, so the list holds files of the earlier class and none of
    // the new ones. Without leave to replace them the function ends here.
    const QStringList earlier = earlierClass(output.directory);
    if (!earlier.isEmpty() && !output.replace)
        throw files::FileError(
            QCoreApplication::translate("classsheets",
                                        "Priečinok „%1“ obsahuje súbory skoršej triedy: %2.")
                .arg(output.directory, earlier.join(QStringLiteral(", "))));
    const int count = static_cast<int>(exercises.size());
    // Three steps for the exercises, the key and its text; for the PDFs one per exercise and one
    // for closing them; one for the quiz. A class of 30 with everything has 3 + 31 + 1 = 35.
    const int steps = 3 + (output.pdf ? count + 1 : 0) + (output.moodle.isEmpty() ? 0 : 1);
    int done = 0;
    const auto step = [&] { progress::report(progress, ++done, steps); };
    files::StagedFiles staged;
    QStringList written;
    // Stages a file and notes its name together, because the clearing at the end deletes an
    // earlier file whose name isn't in `written`.
    const auto put = [&](const QString& name, const QByteArray& data) {
        staged.add(dir.filePath(name), data);
        written << name;
    };
    const std::vector<exercise::Exercise> students = studentExercises(exercises, output);
    if (output.oneFile) {
        put(QLatin1String(kAllExercises), exercisefile::toJson(students));
    } else {
        // students[i] is the copy of exercises[i], so the number for the file's name may come from
        // the original.
        for (std::size_t i = 0; i < students.size(); ++i)
            put(exerciseFileName(exercises[i].number, count), exercisefile::toJson({students[i]}));
    }
    step();
    put(QLatin1String(kKeyFile), exercisefile::toJson(keyExercises(exercises)));
    step();
    put(QLatin1String(kKeyText), QByteArray::fromStdString(keyText(exercises, count)));
    step();
    if (output.pdf) {
        // The assignment sheets on a thread of their own while the key's pages go out
        // here, each exercise's document made ahead by the workers of the key.
        QFile& sheets = staged.open(dir.filePath(QLatin1String(kAssignmentPdf)));
        QFile& key = staged.open(dir.filePath(QLatin1String(kKeyPdf)));
        written << QLatin1String(kAssignmentPdf) << QLatin1String(kKeyPdf);
        // An exception must not leave the function of a QThread, so it is kept here and thrown
        // again on this thread. It is read only after wait(), when the other thread can't write it
        // any more.
        std::exception_ptr sheetsFailure;
        std::atomic<bool> stop{false};
        // Taken on this thread and put in force inside the new one, which doesn't have it by
        // itself.
        const core::Context context = parallel::workerContext();
        // The function holds references to local variables of this block, so the thread has to be
        // waited for on every way out of it, the exceptional one included.
        const std::unique_ptr<QThread> sheetsThread(QThread::create([&] {
            const core::ScopedContext scope(context);
            try {
                writeAssignments(sheets, exercises, output, stop);
            } catch (...) {
                sheetsFailure = std::current_exception();
            }
        }));
        sheetsThread->start();
        try {
            // The progress follows the key's protocols alone, and the callback runs on this
            // thread. `done` is left unchanged meanwhile: with 3 steps done, the protocols of a
            // class of 30 report 4 to 33.
            writeKey(key, exercises, count,
                     [&](int drawn) { progress::report(progress, done + drawn, steps); });
        } catch (...) {
            // The stop comes before the wait, so that the sheets end at their next page instead of
            // being drawn to the end for nothing. Without the wait the thread would go on using
            // variables that the exception is about to destroy.
            stop.store(true);
            sheetsThread->wait();
            throw;
        }
        sheetsThread->wait();
        // A failure of the sheets comes out only when the key is drawn, and before either file is
        // finished, so the commit isn't reached.
        if (sheetsFailure)
            std::rethrow_exception(sheetsFailure);
        // Catches up with the steps that the callback reported without counting them: 3 + 30 = 33,
        // and the step below makes it 34.
        done += count;
        staged.finish(sheets);
        staged.finish(key);
        step();
    }
    if (!output.moodle.isEmpty()) {
        // The quiz goes to the path as given, not into the class's directory, and takes part in
        // the same commit.
        staged.add(output.moodle, moodlexml::quiz(exercises, output.course));
        written << output.moodle;
        step();
    }
    // From here on the new files are in place. Of an earlier class of 30, a new class of 25
    // replaces the files 01 to 25 under the same names, and 26 to 30 are then removed as not
    // written.
    staged.commit();
    // The earlier class's files that no new file replaced: none of them stays behind.
    for (const QString& name : earlier)
        if (!written.contains(name) && !dir.remove(name))
            throw files::FileError(
                QCoreApplication::translate("classsheets",
                                            "Súbor skoršej triedy „%1“ sa nedá odstrániť.")
                    .arg(dir.filePath(name)));
    // Names within the directory, in the order of staging; the quiz is listed by its path as
    // given.
    return written;
}

} // namespace classsheets
