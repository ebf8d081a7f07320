// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/moodlexml.h"

#include <QCoreApplication>
#include <QLocale>
#include <QXmlStreamWriter>
#include <cmath>

#include "core/htmltext.h"
#include "tasks/compute.h"
#include "tasks/tasks.h"
#include "teaching/check.h"

namespace moodlexml {

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }
// For text placed inside HTML. Plain fields, such as a question's name, take q() instead, or the
// reader would see the escapes.
QString h(const std::string& s) { return q(htmltext::escaped(s)); }

/// A number as Moodle reads it: a point, and the digits that give the value back.
QString number(double v) { return QString::number(v, 'g', QLocale::FloatingPointShortest); }

// Writes the value into a <text> element inside `element`, the form Moodle expects for names,
// texts and feedback. The writer escapes the value for XML, so the HTML passed in arrives as text:
// "<p>" is stored as "&lt;p&gt;" and becomes markup again only when Moodle shows it.
void text(QXmlStreamWriter& xml, const QString& element, const QString& value, bool html = false) {
    xml.writeStartElement(element);
    if (html)
        xml.writeAttribute(QStringLiteral("format"), QStringLiteral("html"));
    xml.writeTextElement(QStringLiteral("text"), value);
    xml.writeEndElement();
}

/// The exercise's data as the question shows it: whose it is, the task, the given points
/// and the measured values with their units.
QString exerciseHtml(const classwork::Generated& g) {
    const exercise::Exercise& e = g.exercise;
    const tasks::Task& t = tasks::task(e.task);
    // The <p> and <b> opened here are closed after the optional student's name, so both branches
    // give whole markup.
    QString html = QCoreApplication::translate("moodlexml", "<p><b>Cvičenie č. %1").arg(g.number);
    if (!g.student.name.empty())
        html += QStringLiteral(" – %1").arg(h(roster::displayName(g.student)));
    html += QStringLiteral("</b><br>%1</p>").arg(h(tasks::sheetCaption(t)));
    html += QCoreApplication::translate(
        "moodlexml", "<p>Dané body:</p><table border=\"1\" cellpadding=\"3\"><tr><th>č. "
                     "b.</th><th>Y [m]</th><th>X [m]</th>");
    // The heading and the rows below test the same flag; if only one of them did, the cells would
    // no longer stand under their headings. The table of measured values does the same.
    if (e.accuracy)
        html += QStringLiteral("<th>mXY [m]</th>");
    html += QStringLiteral("</tr>");
    // givenPoints() is one list for all the tasks, and a task uses its first givenPointCount
    // entries.
    for (int i = 0; i < t.givenPointCount; ++i) {
        const tasks::GivenPoint& p = tasks::givenPoints()[static_cast<std::size_t>(i)];
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3</td>")
                    .arg(h(e.text(p.nameField)), h(e.text(p.y.field)), h(e.text(p.x.field)));
        if (e.accuracy)
            html += QStringLiteral("<td>%1</td>").arg(h(e.text(p.meanError.field)));
        html += QStringLiteral("</tr>");
    }
    html += QCoreApplication::translate(
        "moodlexml", "</table><p>Merané hodnoty:</p><table border=\"1\" "
                     "cellpadding=\"3\"><tr><th>veličina</th><th>čo sa meralo</th>"
                     "<th>hodnota</th>");
    if (e.accuracy)
        html += QCoreApplication::translate("moodlexml", "<th>stredná chyba</th>");
    html += QStringLiteral("</tr>");
    for (const tasks::Measured& m : t.measured) {
        // One unit serves both the value and its mean error: an angle and its error are in gon,
        // all other quantities in metres.
        const QString unit =
            m.quantity == tasks::Quantity::Angle ? QStringLiteral("gon") : QStringLiteral("m");
        html += QStringLiteral("<tr><td>%1</td><td>%2</td><td>%3 %4</td>")
                    .arg(h(m.label), h(m.meaning), h(e.text(m.value.field)), unit);
        if (e.accuracy)
            html += QStringLiteral("<td>%1 %2</td>").arg(h(e.text(m.meanError.field)), unit);
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

// The category comes first, since Moodle puts the questions that follow it there. Then each
// exercise is computed once, and each row it asks becomes one numerical question. The XML is built
// in memory and returned whole.
QByteArray quiz(const std::vector<classwork::Generated>& exercises, const QString& category,
                const marks::Points& points) {
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(QStringLiteral("quiz"));
    xml.writeStartElement(QStringLiteral("question"));
    xml.writeAttribute(QStringLiteral("type"), QStringLiteral("category"));
    // "$course$/top/" is Moodle's path to the top category of the course the file is imported
    // into.
    text(xml, QStringLiteral("category"),
         QStringLiteral("$course$/top/") +
             (category.isEmpty() ? QCoreApplication::translate("moodlexml", "Súradnice")
                                 : category));
    xml.writeEndElement();
    for (const classwork::Generated& g : exercises) {
        const exercise::Computed c = exercise::compute(g.exercise);
        // Built once for the exercise and repeated in the text of each of its questions, so that a
        // question can be answered without seeing the others.
        const QString data = exerciseHtml(g);
        const QString who = g.student.name.empty()
                                ? QString()
                                : QStringLiteral(" – ") + q(roster::displayName(g.student));
        for (const check::Row& row : check::rowsOf(c.state, c.outcome, g.exercise)) {
            if (!row.asked)
                continue;
            const check::Tolerance t = check::toleranceOf(row.category);
            // The wider of the two tolerances holds. With an absolute one of 0.01, a relative one
            // of 0.001 and an expected value of -500, it is the larger of 0.01 and 0.5, so 0.5.
            // fabs() keeps the relative part from going negative, and for an expected 0 the
            // absolute one remains.
            const double tolerance = std::fmax(t.absolute, t.relative * std::fabs(row.expected));
            const QString unit = q(row.unit);
            xml.writeStartElement(QStringLiteral("question"));
            xml.writeAttribute(QStringLiteral("type"), QStringLiteral("numerical"));
            // The name and the symbol go in with a single arg() call, which replaces both places
            // at once; in separate calls, a "%3" within a student's name would be taken for a
            // place to fill.
            text(xml, QStringLiteral("name"),
                 QCoreApplication::translate("moodlexml", "Cvičenie %1%2 – %3")
                     .arg(g.number)
                     .arg(who, q(row.symbol)));
            QString ask = QCoreApplication::translate("moodlexml", "<p>Vypočítajte %1 (%2)")
                              .arg(h(row.symbol), h(row.description));
            if (!unit.isEmpty())
                ask += QStringLiteral(" v %1").arg(unit);
            // rfind() with position 0 looks only at the start of the id, so this is a prefix test.
            // An ellipse's axis has the same direction after half a turn, 200 gon, so the question
            // has to say which of the equal angles is wanted.
            if (row.id.rfind("rot", 0) == 0)
                ask += QCoreApplication::translate("moodlexml", ", od 0 do 200 gon");
            ask += QStringLiteral(".</p>");
            text(xml, QStringLiteral("questiontext"), data + ask, true);
            text(xml, QStringLiteral("generalfeedback"), QString(), true);
            // Goes through number() as the answer and the tolerance do: a decimal separator from
            // the thread's settings would not be read by Moodle.
            xml.writeTextElement(QStringLiteral("defaultgrade"), number(marks::worth(row, points)));
            xml.writeTextElement(QStringLiteral("penalty"), QStringLiteral("0"));
            xml.writeTextElement(QStringLiteral("hidden"), QStringLiteral("0"));
            xml.writeStartElement(QStringLiteral("answer"));
            xml.writeAttribute(QStringLiteral("fraction"), QStringLiteral("100"));
            xml.writeAttribute(QStringLiteral("format"), QStringLiteral("moodle_auto_format"));
            // The answer's value stands directly in <answer>, without an element of its own around
            // it, so text() cannot be used here; the feedback after it does have one.
            xml.writeTextElement(QStringLiteral("text"), number(row.expected));
            text(xml, QStringLiteral("feedback"), QString(), true);
            xml.writeTextElement(QStringLiteral("tolerance"), number(tolerance));
            xml.writeEndElement();
            // The unit may be typed after the number; it is not graded.
            xml.writeTextElement(QStringLiteral("unitgradingtype"), QStringLiteral("0"));
            xml.writeTextElement(QStringLiteral("unitpenalty"), QStringLiteral("0"));
            xml.writeTextElement(QStringLiteral("showunits"), QStringLiteral("3"));
            xml.writeTextElement(QStringLiteral("unitsleft"), QStringLiteral("0"));
            // A multiplier of 1 takes the typed number as it is, in the unit named in the
            // question. A quantity without a unit gets no <units> element.
            if (!unit.isEmpty()) {
                xml.writeStartElement(QStringLiteral("units"));
                xml.writeStartElement(QStringLiteral("unit"));
                xml.writeTextElement(QStringLiteral("multiplier"), QStringLiteral("1"));
                xml.writeTextElement(QStringLiteral("unit_name"), unit);
                xml.writeEndElement();
                xml.writeEndElement();
            }
            xml.writeEndElement();
        }
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes;
}

} // namespace moodlexml
