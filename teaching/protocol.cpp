// SPDX-License-Identifier: GPL-3.0-or-later
#include "teaching/protocol.h"
#include "core/translate.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>

#include "accuracy/accuracy.h"
#include "accuracy/ellipse.h"
#include "core/htmltext.h"
#include "core/numtext.h"
#include "geodesy/traversetask.h"
#include "tasks/explain.h"
#include "tasks/tasks.h"
#include "teaching/check.h"
#include "teaching/traverseform.h"

namespace protocol {

namespace {

// ---- The texts of the quantities ------------------------------------------------------

/// The texts of the covariances of a point, the same in every task; those of the
/// solution's quantities, of the mean coordinate error and of the ellipse are their
/// steps'.
struct Text {
    // elementText() compares steps::key() of this id with the key of a traced value.
    steps::Id id;
    const char* symbol;
    const char* description;
};

// The descriptions stay untranslated here and go through i18n::translate() in elementText(), at
// the time of each lookup, so the table does not fix the language when the program starts.
const Text kTexts[] = {
    {steps::Id::qXX, "qXX", SUR_TRANSLATE_NOOP("protocol", "rozptyl súradnice X")},
    {steps::Id::qYY, "qYY", SUR_TRANSLATE_NOOP("protocol", "rozptyl súradnice Y")},
    {steps::Id::qXY, "qXY", SUR_TRANSLATE_NOOP("protocol", "kovariancia X a Y")},
};

// ---- Numbers ---------------------------------------------------------------------------

std::string fixed(double value, int decimals) {
    // The format is cut from the string of zeros: 4 decimals take six characters, "0.0000", and 0
    // decimals take "0.". The string holds ten decimals, so a request for more would silently get
    // ten.
    static const std::string kZeros = "0.0000000000";
    return numtext::FormatFloat(kZeros.substr(0, static_cast<std::size_t>(decimals + 2)), value);
}

// The text goes beside the unit that unitOf() gives for the same kind, so a change of scale here
// needs the same change there.
std::string valueText(const trace::Value& v) {
    switch (v.kind) {
    case trace::Kind::Angle:
        return fixed(v.value, 6);
    case trace::Kind::Length:
    case trace::Kind::Coordinate:
        return fixed(v.value, 4);
    case trace::Kind::Variance:
        // The value is kept in m², and 1 m² is 10⁶ mm²: a variance of 0.000004 m² is printed as
        // 4.0000.
        return fixed(v.value * 1e6, 4); // in mm²
    case trace::Kind::Area:
        return fixed(v.value, 4);
    case trace::Kind::Number:
        break;
    }
    // Eight fixed decimals would leave a value below 0.001 few significant digits and make a large
    // one very long, so both go to the exponent form. Zero also fails the lower bound and is
    // handled by exponentText().
    return std::fabs(v.value) >= 1e-3 && std::fabs(v.value) < 1e6 ? fixed(v.value, 8)
                                                                  : exponentText(v.value);
}

std::string unitText(tasks::Quantity q) { return q == tasks::Quantity::Angle ? "gon" : "m"; }

Block paragraph(const std::string& text) { return {Block::Kind::Paragraph, text, {}}; }
Block warning(const std::string& text) { return {Block::Kind::Warning, text, {}}; }
Block table(const std::string& caption, Table t) {
    return {Block::Kind::Table, caption, std::move(t)};
}

const tasks::Task& taskOf(const Record& r) { return tasks::task(r.state.task); }

// ---- The labels of the propagation's rows and columns --------------------------------

struct MatrixLabels {
    std::vector<std::string> rows;    ///< the measured values, in the order of A's rows
    std::vector<std::string> sought;  ///< A's columns
    std::vector<std::string> givenXY; ///< B's columns
};

// Builds the labels from the task's observation network. They are matched to the matrices by
// position alone, so the observations have to stand in the order of A's rows and the points in the
// order of the columns, X before Y: sought points 4 and 5 give X4, Y4, X5, Y5.
MatrixLabels matrixLabels(int task) {
    const observation::Network& net = tasks::task(task).network;
    MatrixLabels labels;
    for (const observation::Observation& o : net.observations)
        labels.rows.push_back(o.label);
    for (const auto& [points, to] :
         {std::pair{&net.sought, &labels.sought}, std::pair{&net.given, &labels.givenXY}})
        for (const int p : *points) {
            to->push_back("X" + std::to_string(p));
            to->push_back("Y" + std::to_string(p));
        }
    return labels;
}

// A row or column beyond the given labels gets its number counted from 1 instead. The first column
// is left-aligned and the others right-aligned, which is the pattern by which columnParts()
// recognises a table it may split.
Table matrixTable(const trace::MatrixValue& m, const std::vector<std::string>& rows,
                  const std::vector<std::string>& cols) {
    Table t;
    t.header.push_back("");
    t.rightAligned.push_back(false);
    for (int j = 0; j < m.cols; ++j) {
        t.header.push_back(j < static_cast<int>(cols.size()) ? cols[static_cast<std::size_t>(j)]
                                                             : std::to_string(j + 1));
        t.rightAligned.push_back(true);
    }
    for (int i = 0; i < m.rows; ++i) {
        std::vector<std::string> row{i < static_cast<int>(rows.size())
                                         ? rows[static_cast<std::size_t>(i)]
                                         : std::to_string(i + 1)};
        for (int j = 0; j < m.cols; ++j)
            row.push_back(exponentText(m.m[i][j]));
        t.rows.push_back(row);
    }
    return t;
}

// ---- Sections ----------------------------------------------------------------------

Section header(const Record& r) {
    // The two header names are empty on purpose: toText() and htmlTable() leave out a header row
    // whose names are all empty, but toText() still takes the number of columns from it.
    Section s{i18n::translate("protocol", "Údaje o výpočte"), {}};
    Table t{{"", ""}, {}, {false, false}};
    t.rows.push_back({"Program", r.program});
    t.rows.push_back({i18n::translate("protocol", "Dátum a čas"), r.dateTime});
    if (!r.fileName.empty())
        t.rows.push_back({i18n::translate("protocol", "Súbor"), r.fileName});
    t.rows.push_back({i18n::translate("protocol", "Úloha"), tasks::sheetCaption(taskOf(r))});
    t.rows.push_back({i18n::translate("protocol", "Presnosť"),
                      r.state.accuracyOn != 0 ? i18n::translate("protocol", "počíta sa")
                                              : i18n::translate("protocol", "nepočíta sa")});
    s.blocks.push_back(table("", t));
    return s;
}

// Prints the input texts as they were typed, not numbers formatted again, so the reader sees the
// decimals that were entered. The mean error columns appear only with the accuracy on, and each
// header added for them needs its cell in the rows.
Section givenValues(const Record& r) {
    const tasks::Task& task = taskOf(r);
    const bool accuracy = r.state.accuracyOn != 0;
    Section s{i18n::translate("protocol", "Dané hodnoty"), {}};
    Table points{{i18n::translate("protocol", "č. b."), "Y [m]", "X [m]"}, {}, {false, true, true}};
    if (accuracy) {
        points.header.push_back(i18n::translate("protocol", "mXY [m]"));
        points.rightAligned.push_back(true);
    }
    // The given points are shared by the tasks, and a task uses the first givenPointCount of them.
    for (int i = 0; i < task.givenPointCount; ++i) {
        const tasks::GivenPoint& p = tasks::givenPoints()[static_cast<std::size_t>(i)];
        std::vector<std::string> row{r.inputs.text(p.nameField), r.inputs.text(p.y.field),
                                     r.inputs.text(p.x.field)};
        if (accuracy)
            row.push_back(r.inputs.text(p.meanError.field));
        points.rows.push_back(row);
    }
    if (task.givenPointCount > 0)
        s.blocks.push_back(table(i18n::translate("protocol", "Dané body"), points));
    if (task.hasTable()) {
        // The table's typed columns, its mean errors with accuracy.
        Table rows;
        // The chosen columns are remembered once, so that the header and the cells of each row
        // follow the same selection in the same order. Computed columns are left out here and
        // appear in intermediates().
        std::vector<const tasks::Column*> shown;
        for (const tasks::Column& c : task.table.columns)
            if (c.kind == tasks::ColumnKind::Name || c.kind == tasks::ColumnKind::Number ||
                (accuracy && c.kind == tasks::ColumnKind::MeanError)) {
                shown.push_back(&c);
                rows.header.push_back(c.header);
                rows.rightAligned.push_back(c.kind != tasks::ColumnKind::Name);
            }
        // Rows are numbered from 1 in cellField(), hence the inclusive upper bound.
        for (int row = 1; row <= r.inputs.rowCount(); ++row) {
            std::vector<std::string> cells;
            for (const tasks::Column* c : shown)
                cells.push_back(r.inputs.text(tasks::cellField(task.table, row, *c)));
            rows.rows.push_back(cells);
        }
        s.blocks.push_back(table(task.table.caption, rows));
    }
    if (task.measured.empty())
        return s;
    Table measured{{i18n::translate("protocol", "meraná veličina"), "hodnota", "jednotka"},
                   {},
                   {false, true, false}};
    if (accuracy) {
        measured.header.push_back(i18n::translate("protocol", "stredná chyba"));
        measured.rightAligned.push_back(true);
    }
    for (const tasks::Measured& m : task.measured) {
        std::vector<std::string> row{m.label, r.inputs.text(m.value.field), unitText(m.quantity)};
        if (accuracy)
            row.push_back(r.inputs.text(m.meanError.field));
        measured.rows.push_back(row);
    }
    s.blocks.push_back(table(i18n::translate("protocol", "Merané hodnoty"), measured));
    return s;
}

// Lists the traced values in the order they were recorded. The symbol and meaning come from
// quantity() by the value's id, the number and unit from its kind; the table serves both the
// solution and the propagation.
Table traceTable(int task, const trace::Record& record) {
    Table t{{i18n::translate("protocol", "veličina"), i18n::translate("protocol", "význam"),
             i18n::translate("protocol", "hodnota"), i18n::translate("protocol", "jednotka")},
            {},
            {false, false, true, false}};
    for (const trace::Value& v : record.values()) {
        const Quantity q = quantity(task, v.id);
        t.rows.push_back({q.symbol, q.description, valueText(v), unitOf(v.kind)});
    }
    return t;
}

// Also used for a failed computation, where the values traced before the stop show how far it got.
// The table of rows is added only after a successful outcome, because only then are its computed
// columns filled.
Section intermediates(const Record& r) {
    Section s{i18n::translate("protocol", "Medzivýsledky"), {}};
    const tasks::Task& task = taskOf(r);
    if (r.outcome.solution.values().empty())
        s.blocks.push_back(paragraph(
            i18n::translate("protocol", "Výpočet sa zastavil pred prvým medzivýsledkom.")));
    else
        s.blocks.push_back(table(i18n::translate("protocol", "V poradí výpočtu"),
                                 traceTable(r.state.task, r.outcome.solution)));
    // The table's rows with their computed columns, after a Compute that filled them.
    if (task.hasTable() && r.outcome.ok()) {
        Table rows;
        for (const tasks::Column& c : task.table.columns)
            if (c.kind != tasks::ColumnKind::MeanError) {
                rows.header.push_back(c.header);
                rows.rightAligned.push_back(c.kind != tasks::ColumnKind::Name);
            }
        for (std::size_t row = 0; row < r.state.rows.size(); ++row) {
            std::vector<std::string> cells;
            // The index c runs over the table's columns including those skipped, because
            // state.rows[row] is addressed by the same position. Counting only the printed columns
            // would shift the numbers under the wrong headers.
            for (std::size_t c = 0; c < task.table.columns.size(); ++c) {
                const tasks::Column& column = task.table.columns[c];
                // A name is text and comes from the inputs, whose rows count from 1, while
                // state.rows counts from 0; hence row + 1 in the cell's field.
                if (column.kind == tasks::ColumnKind::Name)
                    cells.push_back(r.inputs.text(
                        tasks::cellField(task.table, static_cast<int>(row + 1), column)));
                else if (column.kind != tasks::ColumnKind::MeanError)
                    cells.push_back(fixed(r.state.rows[row][c], 4));
            }
            rows.rows.push_back(cells);
        }
        s.blocks.push_back(table(i18n::translate("protocol", "Po bodoch"), rows));
    }
    return s;
}

// The results are read from the state through the member pointers of the task's description, so a
// task with new points, with computed values or with both needs no code of its own here. A table
// is added only when the task has something for it.
Section result(const Record& r) {
    const bool accuracy = r.state.accuracyOn != 0;
    Section s{i18n::translate("protocol", "Výsledok"), {}};
    Table t{{i18n::translate("protocol", "č. b."), "Y [m]", "X [m]"}, {}, {false, true, true}};
    if (accuracy) {
        t.header.push_back(i18n::translate("protocol", "mXY [m]"));
        t.rightAligned.push_back(true);
    }
    for (const tasks::NewPoint& p : taskOf(r).newPoints) {
        std::vector<std::string> row{r.inputs.text(p.nameField), fixed(r.state.*p.y.member, 4),
                                     fixed(r.state.*p.x.member, 4)};
        if (accuracy)
            row.push_back(computation::meanErrorText(r.state.*p.meanError.member));
        t.rows.push_back(row);
    }
    if (!taskOf(r).newPoints.empty())
        s.blocks.push_back(table(i18n::translate("protocol", "Nové body"), t));
    if (!taskOf(r).values.empty()) {
        Table values{{i18n::translate("protocol", "veličina"),
                      i18n::translate("protocol", "význam"), "hodnota"},
                     {},
                     {false, false, true}};
        if (accuracy) {
            values.header.push_back(i18n::translate("protocol", "stredná chyba"));
            values.rightAligned.push_back(true);
        }
        for (const tasks::Value& v : taskOf(r).values) {
            std::vector<std::string> row{v.label, v.meaning,
                                         computation::valueText(v.kind, r.state.*v.member)};
            // A value without a mean error still gets an empty cell, which keeps the row as long
            // as the header.
            if (accuracy)
                row.push_back(
                    v.meanError ? computation::valueErrorText(v.kind, r.state.*v.meanError) : "");
            values.rows.push_back(row);
        }
        s.blocks.push_back(table(i18n::translate("protocol", "Vypočítané hodnoty"), values));
    }
    return s;
}

// Uses r.back, which makeRecord() fills only after a successful outcome; build() returns before
// this section otherwise.
Section backCheck(const Record& r) {
    Section s{i18n::translate("protocol", "Kontrola výpočtom späť"), {}};
    s.blocks.push_back(paragraph(
        i18n::translate("protocol", "Merané hodnoty vypočítané znova z výsledku a daných bodov; "
                                    "rozdiel je zadaná mínus vypočítaná hodnota.")));
    Table t{{i18n::translate("protocol", "meraná veličina"), i18n::translate("protocol", "zadaná"),
             i18n::translate("protocol", "vypočítaná"), i18n::translate("protocol", "rozdiel"),
             i18n::translate("protocol", "jednotka")},
            {},
            {false, true, true, true, false}};
    for (const diagnostics::BackValue& v : r.back) {
        const bool angle = v.measured->quantity == tasks::Quantity::Angle;
        // Six decimals of a gon and four of a metre, the same as valueText() uses for angles and
        // lengths, so the values can be compared with the intermediate results digit by digit. An
        // unavailable value gives dashes in both computed columns.
        const int decimals = angle ? 6 : 4;
        t.rows.push_back({v.measured->label, fixed(v.typed, decimals),
                          v.available ? fixed(v.computed, decimals) : "—",
                          v.available ? fixed(v.difference, decimals) : "—",
                          unitText(v.measured->quantity)});
    }
    s.blocks.push_back(table("", t));
    return s;
}

/// The mean errors of the computed values that are not points: the model, and each
/// value's formula and mean error.
Section valuePropagation(const Record& r) {
    Section s{i18n::translate("protocol", "Presnosť"), {}};
    s.blocks.push_back(paragraph(i18n::translate(
        "protocol",
        "Stredné chyby vypočítaných hodnôt sa šíria v prvom ráde zo stredných súradnicových "
        "chýb bodov: mXY bodu je stredná chyba jeho Y aj X, chyby nie sú korelované; "
        "m² = Σ ((∂f/∂Yi)² + (∂f/∂Xi)²) · mXYi².")));
    Table t{{i18n::translate("protocol", "veličina"), "vzorec",
             i18n::translate("protocol", "stredná chyba")},
            {},
            {false, false, true}};
    // Values without a mean error are left out here, whereas result() lists them with an empty
    // cell.
    for (const tasks::Value& v : taskOf(r).values)
        if (v.meanError)
            t.rows.push_back({v.label, v.errorFormula,
                              computation::valueErrorText(v.kind, r.state.*v.meanError)});
    s.blocks.push_back(table("", t));
    return s;
}

// Takes one of three ways: a task without new points gets the formulas of its values, a degenerate
// figure gets the notice and its explanation, and otherwise the matrices are printed, followed by
// the elements of accuracy. build() calls it only with the accuracy on and only for tasks without
// a form.
Section propagation(const Record& r) {
    if (taskOf(r).newPoints.empty())
        return valuePropagation(r);
    Section s{i18n::translate("protocol", "Presnosť"), {}};
    // A figure without a first-order mean error: the notice and why, no matrices.
    if (r.outcome.condition.degenerate()) {
        // Only notices are printed here; messages of another kind are passed over.
        for (const computation::Message& m : r.outcome.messages)
            if (m.kind == computation::Message::Kind::Notice) {
                s.blocks.push_back(warning(m.text));
                explain::Situation situation;
                situation.state = &r.state;
                const std::string why = explain::explain(m, situation).text;
                // Splits the explanation at blank lines into paragraphs. The last piece finds no
                // separator, so its end is the text's size, and from = end + 2 then passes the
                // size and stops the loop. In "ab", blank line, "cd" the pieces start at 0 and 4.
                // An empty explanation adds nothing.
                for (std::size_t from = 0; from < why.size();) {
                    const std::size_t end = std::min(why.find("\n\n", from), why.size());
                    s.blocks.push_back(paragraph(why.substr(from, end - from)));
                    from = end + 2;
                }
            }
        return s;
    }
    // The matrix list below holds references to these vectors, so labels has to live as long as
    // the list.
    const MatrixLabels labels = matrixLabels(r.state.task);
    const trace::Record& p = r.outcome.propagation;
    struct M {
        const char* id;
        const char* caption;
        const std::vector<std::string>& rows;
        const std::vector<std::string>& cols;
    };
    const M matrices[] = {
        {matrixid::kA,
         i18n::translate("protocol",
                         "Matica A (derivácie meraných veličín podľa hľadaných súradníc)"),
         labels.rows, labels.sought},
        {matrixid::kB, i18n::translate("protocol", "Matica B (derivácie podľa daných súradníc)"),
         labels.rows, labels.givenXY},
        {matrixid::kQl, i18n::translate("protocol", "Kovariančná matica meraných veličín Ql"),
         labels.rows, labels.rows},
        {matrixid::kQc, i18n::translate("protocol", "Kovariančná matica daných súradníc Qc"),
         labels.givenXY, labels.givenXY},
        {matrixid::kQ,
         i18n::translate("protocol",
                         "Kovariančná matica nových bodov Q = A⁻¹·Ql·A⁻ᵀ + T·Qc·Tᵀ, T = −A⁻¹·B"),
         labels.sought, labels.sought},
    };
    s.blocks.push_back(paragraph(
        i18n::translate("protocol", "Riadky uhlov sú v radiánoch na meter, ich rozptyly v "
                                    "radiánoch na druhú; ostatné v metroch.")));
    // A matrix the propagation did not record is skipped together with its caption.
    for (const M& m : matrices)
        if (const trace::MatrixValue* value = p.findMatrix(m.id))
            s.blocks.push_back(table(m.caption, matrixTable(*value, m.rows, m.cols)));
    Table values = traceTable(r.state.task, p);
    s.blocks.push_back(table(i18n::translate("protocol", "Prvky presnosti"), values));
    return s;
}

// The hint about swapped coordinates is independent of the findings, so each of the three ways out
// adds it when swap.point is not 0. Without findings, the paragraph depends on whether the task
// has measured values.
Section diagnosticsSection(const Record& r) {
    Section s{i18n::translate("protocol", "Diagnostika útvaru"), {}};
    // The names are collected in the order of tasks::givenPoints(), for the hint to name the
    // points as the user typed them.
    std::vector<std::string> names;
    for (const tasks::GivenPoint& g : tasks::givenPoints())
        names.push_back(r.inputs.text(g.nameField));
    const diagnostics::SwapHint swap = diagnostics::swappedCoordinates(r.state, names);
    if (r.report.findings.empty() && taskOf(r).measured.empty()) {
        s.blocks.push_back(paragraph(
            i18n::translate("protocol", "Úloha počíta len zo súradníc; útvar sa neposudzuje.")));
        if (swap.point != 0)
            s.blocks.push_back(warning(swap.text));
        return s;
    }
    if (r.report.findings.empty()) {
        s.blocks.push_back(paragraph(
            i18n::translate("protocol", "Rajón nemá kritickú polohu; útvar sa neposudzuje.")));
        if (swap.point != 0)
            s.blocks.push_back(warning(swap.text));
        return s;
    }
    Table t{{i18n::translate("protocol", "ukazovateľ"), i18n::translate("protocol", "hodnota"),
             i18n::translate("protocol", "hranice"), i18n::translate("protocol", "posúdenie")},
            {},
            {false, true, false, false}};
    // A finding without a unit is printed with 3 decimals, one with a unit with 4 and the unit
    // behind the number in the same cell. The warnings of the weak findings follow the table, so
    // the full list is read first.
    for (const diagnostics::Finding& f : r.report.findings)
        t.rows.push_back(
            {f.description,
             fixed(f.value, f.unit.empty() ? 3 : 4) + (f.unit.empty() ? "" : " " + f.unit),
             f.limits,
             f.weak ? i18n::translate("protocol", "slabý") : i18n::translate("protocol", "dobrý")});
    s.blocks.push_back(table("", t));
    for (const diagnostics::Finding& f : r.report.findings)
        if (f.weak)
            s.blocks.push_back(warning(f.warning));
    if (swap.point != 0)
        s.blocks.push_back(warning(swap.text));
    return s;
}

// Compares with the unrounded mean error from the state, while the table shows rounded texts. A
// value just above the limit can therefore look equal to it and still not comply.
Section toleranceSection(const Record& r) {
    Section s{"Tolerancia", {}};
    s.blocks.push_back(paragraph(
        i18n::translate("protocol", "Stredná súradnicová chyba mXY = √((qXX + qYY)/2) sa porovnáva "
                                    "s hranicou ") +
        fixed(r.tolerance, 4) + " m."));
    Table t{{i18n::translate("protocol", "č. b."), i18n::translate("protocol", "mXY [m]"),
             i18n::translate("protocol", "hranica [m]"), i18n::translate("protocol", "posúdenie")},
            {},
            {false, true, true, false}};
    for (const tasks::NewPoint& p : taskOf(r).newPoints) {
        const double m = r.state.*p.meanError.member;
        // NaN has to be tested first: a comparison with NaN is false, so a mean error that could
        // not be computed would otherwise be reported as exceeding the limit. A value equal to the
        // limit complies.
        t.rows.push_back({r.inputs.text(p.nameField), computation::meanErrorText(m),
                          fixed(r.tolerance, 4),
                          std::isnan(m)      ? i18n::translate("protocol", "nedá sa posúdiť")
                          : m <= r.tolerance ? i18n::translate("protocol", "vyhovuje")
                                             : i18n::translate("protocol", "nevyhovuje")});
    }
    s.blocks.push_back(table("", t));
    return s;
}

/// The computation form of a task that has one (tasks::Task::form), by its key.
std::vector<Section> formSections(const Record& r) {
    // The form's key is a C string, so it is turned into a std::string to compare the characters
    // and not the pointers. A key not known here gives no sections.
    if (std::string(taskOf(r).form) == "tah") {
        // The traverse is solved again from the state, since its form needs the full result and
        // verdict, which the record does not carry as such. The same tolerance goes into the
        // verdict, the form and the accuracy, so the three agree.
        const traverse::Input in = traverseInput(r.state);
        const traverse::Result result = traverse::solve(in);
        const traverse::Tolerance tolerance = traverseTolerance(r.state);
        const traverse::Verdict verdict = traverse::judge(in, result, tolerance);
        return traverseForm(in, result, verdict, tolerance,
                            r.state.accuracyOn != 0 ? traverse::accuracy(in, result, tolerance)
                                                    : std::vector<traverse::PointAccuracy>{});
    }
    return {};
}

// Prints the messages of the outcome without regard to their kind, and the field at fault when the
// outcome names one.
Section failure(const Record& r) {
    Section s{i18n::translate("protocol", "Výpočet sa nepodaril"), {}};
    s.blocks.push_back(paragraph(
        i18n::translate("protocol", "Posledný výpočet skončil chybou; protokol preto neuvádza "
                                    "výsledok. Program ohlásil:")));
    for (const computation::Message& m : r.outcome.messages)
        s.blocks.push_back(warning(m.text));
    if (!r.outcome.failedField.empty())
        s.blocks.push_back(paragraph(i18n::translate("protocol", "Chybný text je v poli ") +
                                     r.outcome.failedField + "."));
    return s;
}

// Evaluates the student's values anew from the record, so the section depends on the state,
// outcome and inputs belonging to the same computation.
Section studentSection(const Record& r) {
    Section s{i18n::translate("protocol", "Hodnoty študenta"), {}};
    const check::Result c = check::evaluate(r.state, r.outcome, r.inputs, r.inputs.studentValues);
    std::string legend = i18n::translate(
        "protocol", "Hodnoty, ktoré zapísal študent, porovnané s hodnotami programu. "
                    "Tolerancie: ");
    // The last category is found by its value, so the categories in the list have to be distinct;
    // it closes the sentence with a full stop where the others get a semicolon.
    for (const check::Category k : check::kCategories)
        legend += check::categoryName(k) + " " + check::toleranceText(k) +
                  (k == std::end(check::kCategories)[-1] ? "." : "; ");
    s.blocks.push_back(paragraph(legend));
    Table t{{"krok", i18n::translate("protocol", "veličina"),
             i18n::translate("protocol", "študent"), i18n::translate("protocol", "program"),
             i18n::translate("protocol", "rozdiel"), i18n::translate("protocol", "jednotka"),
             i18n::translate("protocol", "posúdenie")},
            {},
            {true, false, true, true, true, false, false}};
    for (std::size_t i = 0; i < c.rows.size(); ++i) {
        const check::Row& row = c.rows[i];
        // A row left empty or unreadable has no number to compare, so its difference stays blank.
        // The finite test does the same for a readable row whose difference has no finite value.
        const bool judged =
            row.status != check::Status::Empty && row.status != check::Status::Unreadable;
        std::string verdict = check::statusText(row.status);
        if (row.firstFault)
            verdict += i18n::translate("protocol", " – tu sa výpočet pokazil");
        // Steps are numbered from 1 in the table, while c.firstFault counts from 0. The sentence
        // below adds 1 as well, so it points to the same row: a first fault of 2 is step 3.
        t.rows.push_back(
            {std::to_string(i + 1), row.symbol, row.typed, check::valueText(row, row.expected),
             judged && std::isfinite(row.difference) ? check::valueText(row, row.difference) : "",
             row.unit, verdict});
    }
    s.blocks.push_back(table("", t));
    if (c.firstFault >= 0)
        s.blocks.push_back(warning(i18n::translate("protocol", "Výpočet sa pokazil v kroku ") +
                                   std::to_string(c.firstFault + 1) + ": " +
                                   c.rows[static_cast<std::size_t>(c.firstFault)].symbol + "."));
    return s;
}

// ---- Writing -----------------------------------------------------------------------

/// The width of a UTF-8 text in characters.
std::size_t width(const std::string& s) {
    std::size_t n = 0;
    for (const char c : s)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++n;
    return n;
}

std::string padded(const std::string& s, std::size_t w, bool right) {
    // The sizes are unsigned, so the comparison has to come before the subtraction: a text wider
    // than w would otherwise ask for an enormous filling. Such a text is returned whole, never
    // cut.
    const std::string fill(w > width(s) ? w - width(s) : 0, ' ');
    return right ? fill + s : s + fill;
}

using htmltext::escaped;

/// The most columns of numbers in exponent form that an A4 page holds beside a column
/// of labels: a wider matrix is laid out in parts of its columns, each with the labels
/// of its rows, so that no number is broken across lines.
constexpr std::size_t kPageNumberColumns = 4;

/// A matrix (a column of labels, then columns of numbers only) wider than a page in
/// parts of about equal width; any other table whole.
std::vector<Table> columnParts(const Table& t) {
    const std::size_t n = t.header.size();
    bool matrix = n > 1 + kPageNumberColumns && !t.rightAligned.empty() && !t.rightAligned[0];
    for (std::size_t j = 1; matrix && j < n; ++j)
        matrix = j < t.rightAligned.size() && t.rightAligned[j];
    if (!matrix)
        return {t};
    const std::size_t columns = n - 1;
    // Both divisions round up: first the number of parts, then the columns in each. Five columns
    // need (5 + 3) / 4 = 2 parts of at most (5 + 1) / 2 = 3, so they split as 3 and 2 and not as 4
    // and 1; eight split as 4 and 4.
    const std::size_t count = (columns + kPageNumberColumns - 1) / kPageNumberColumns;
    const std::size_t each = (columns + count - 1) / count;
    std::vector<Table> parts;
    // Starts at 1 because column 0 holds the labels and is repeated in each part.
    for (std::size_t from = 1; from < n; from += each) {
        const std::size_t to = std::min(n, from + each);
        Table part;
        part.header.push_back(t.header[0]);
        part.rightAligned.push_back(false);
        for (std::size_t j = from; j < to; ++j) {
            part.header.push_back(t.header[j]);
            part.rightAligned.push_back(true);
        }
        for (const auto& row : t.rows) {
            // A short row is filled with empty cells, so that each part has as many cells in its
            // rows as in its header.
            std::vector<std::string> cells{row.empty() ? std::string() : row[0]};
            for (std::size_t j = from; j < to; ++j)
                cells.push_back(j < row.size() ? row[j] : std::string());
            part.rows.push_back(cells);
        }
        parts.push_back(part);
    }
    return parts;
}

// Appends to out and writes the table whole; splitting is done before, in tableParts(). The
// caption, header names and cells are escaped here, so they have to be passed as plain text, or
// entities would be escaped twice.
void htmlTable(std::string& out, const std::string& caption, const Table& table) {
    if (!caption.empty())
        out += "<p><b>" + escaped(caption) + "</b></p>\n";
    out += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"2\">\n";
    bool hasHeader = false;
    for (const std::string& h : table.header)
        hasHeader = hasHeader || !h.empty();
    if (hasHeader) {
        out += "<tr>";
        for (const std::string& h : table.header)
            out += "<th style=\"padding: 2px 6px\">" + escaped(h) + "</th>";
        out += "</tr>\n";
    }
    for (const auto& row : table.rows) {
        out += "<tr>";
        // A cell without an alignment flag is written left-aligned. Right-aligned cells get the
        // class "n", which the style sheet sets in a fixed-width font without line breaks.
        for (std::size_t j = 0; j < row.size(); ++j)
            out += (j < table.rightAligned.size() && table.rightAligned[j]
                        ? "<td class=\"n\" style=\"padding: 2px 6px\">"
                        : "<td style=\"padding: 2px 6px\">") +
                   escaped(row[j]) + "</td>";
        out += "</tr>\n";
    }
    out += "</table>\n";
}

} // namespace

namespace {

/// The texts of a propagation's quantity by its key without the point's number.
std::optional<Quantity> elementText(const std::string& id) {
    for (const Text& t : kTexts)
        if (id == steps::key(t.id))
            return Quantity{t.symbol, i18n::translate("protocol", t.description)};
    for (const steps::Solution* s : {&meanErrorSteps(), &ellipseSteps()})
        if (const steps::Step* step = steps::find(*s, id))
            return Quantity{step->symbol, step->description};
    return std::nullopt;
}

} // namespace

// The unit of the number as valueText() prints it, not as it is stored: variances are kept in m²
// and shown in mm². A dimensionless number has an empty unit.
std::string unitOf(trace::Kind kind) {
    switch (kind) {
    case trace::Kind::Angle:
        return "gon";
    case trace::Kind::Length:
    case trace::Kind::Coordinate:
        return "m";
    case trace::Kind::Variance:
        return "mm²";
    case trace::Kind::Area:
        return "m²";
    case trace::Kind::Number:
        break;
    }
    return "";
}

std::string exponentText(double value) {
    // Zero has no meaningful exponent and is common in the matrices, so it is written short, which
    // also makes their zero entries easy to see.
    return value == 0 ? fixed(0, 0) : numtext::exponentText(value, 6);
}

// Tries the most specific source first: the task's own solution steps, then the mean errors of its
// computed values, then the elements of accuracy, and last those with a point's number. An id
// found nowhere is shown as its own symbol with no description, so the value is still printed.
Quantity quantity(int task, const std::string& id) {
    // A task number outside 1 to kTaskCount skips the task's own texts and leaves the elements of
    // accuracy, which do not depend on the task.
    if (task >= 1 && task <= tasks::kTaskCount)
        if (const steps::Step* step = steps::find(tasks::task(task).solution(), id))
            return {step->symbol, step->description};
    // The mean error of a computed value that is not a point: "m" and its key.
    if (task >= 1 && task <= tasks::kTaskCount)
        for (const tasks::Value& v : tasks::task(task).values)
            if (v.meanError && id == std::string("m") + v.key) {
                // The symbol comes from the step that computes the value, with the key in its
                // place when the solution has no such step.
                const steps::Step* step = steps::find(tasks::task(task).solution(), v.key);
                return {std::string("m") + (step ? step->symbol : v.key),
                        std::string(i18n::translate("protocol", "stredná chyba: ")) +
                            v.errorFormula};
            }
    if (const std::optional<Quantity> t = elementText(id))
        return *t;
    // Quantities of Hansen's two points carry the point's number after the id.
    if (id.size() > 1 && (id.back() == '4' || id.back() == '5'))
        if (const std::optional<Quantity> t = elementText(id.substr(0, id.size() - 1))) {
            const std::string point = id.substr(id.size() - 1);
            return {t->symbol + " (" + point + ")",
                    t->description + i18n::translate("protocol", ", bod ") + point};
        }
    return {id, ""};
}

// Stores copies, so the record does not change when the caller's inputs or state do. The program,
// date, file name, tolerance and map lines are not set here; the caller has to fill in those it
// wants printed before build().
Record makeRecord(const exercise::Exercise& inputs, const TaskState& state,
                  const computation::Outcome& outcome) {
    Record r;
    r.inputs = inputs;
    r.state = state;
    r.outcome = outcome;
    // The back computation and the diagnostics work from the computed result in the state, which
    // only a successful outcome provides. Otherwise both stay empty.
    if (outcome.ok()) {
        r.back = diagnostics::backComputation(state);
        r.report = diagnostics::assess(state);
    }
    return r;
}

// Fixes the order of the sections. A task with a form gets the form's sections in place of the
// given values, intermediate results, result, back check and propagation; the diagnostics, map,
// tolerance and student sections are common to both ways.
Document build(const Record& r) {
    Document d;
    d.title = std::string(i18n::translate("protocol", "Protokol výpočtu – ")) + taskOf(r).name;
    d.sections.push_back(header(r));
    if (!*taskOf(r).form) // a form lists its given values itself
        d.sections.push_back(givenValues(r));
    // A failed computation ends the document here, so no result, diagnostics or student values are
    // printed beside the error. The intermediate section is added only when something was traced
    // before the stop.
    if (!r.outcome.ok()) {
        if (!r.outcome.solution.values().empty())
            d.sections.push_back(intermediates(r));
        d.sections.push_back(failure(r));
        return d;
    }
    if (*taskOf(r).form) {
        // The sections are a temporary that the loop keeps alive to its end, so they can be moved
        // out instead of copied.
        for (Section& s : formSections(r))
            d.sections.push_back(std::move(s));
    } else {
        d.sections.push_back(intermediates(r));
        d.sections.push_back(result(r));
        if (!taskOf(r).measured.empty())
            d.sections.push_back(backCheck(r));
        if (r.state.accuracyOn != 0)
            d.sections.push_back(propagation(r));
    }
    d.sections.push_back(diagnosticsSection(r));
    if (!r.mapLines.empty()) {
        Section map{i18n::translate("protocol", "Mapa presnosti"), {}};
        for (const std::string& line : r.mapLines)
            map.blocks.push_back(paragraph(line));
        d.sections.push_back(map);
    }
    // Needs a tolerance, the accuracy switched on so that there are mean errors to compare, and
    // new points to compare them for.
    if (r.hasTolerance && r.state.accuracyOn != 0 && !taskOf(r).newPoints.empty())
        d.sections.push_back(toleranceSection(r));
    if (!r.inputs.studentValues.empty())
        d.sections.push_back(studentSection(r));
    return d;
}

// Reads only the program, date and file name from the record, so it works with a record whose
// inputs and state were never filled. The problem text is printed as a warning in the place of
// values.
Document unreadable(const Record& r, int number, const std::string& problem) {
    Document d;
    d.title =
        i18n::translate("protocol", "Protokol výpočtu – cvičenie č. ") + std::to_string(number);
    Section s{i18n::translate("protocol", "Údaje o výpočte"), {}};
    Table t{{"", ""}, {}, {false, false}};
    t.rows.push_back({"Program", r.program});
    t.rows.push_back({i18n::translate("protocol", "Dátum a čas"), r.dateTime});
    if (!r.fileName.empty())
        t.rows.push_back({i18n::translate("protocol", "Súbor"), r.fileName});
    t.rows.push_back({i18n::translate("protocol", "Cvičenie"), std::to_string(number)});
    s.blocks.push_back(table("", t));
    d.sections.push_back(s);
    Section f{i18n::translate("protocol", "Cvičenie sa nedá prečítať"), {}};
    f.blocks.push_back(paragraph(
        i18n::translate("protocol", "Cvičenie sa zo súboru nedá prečítať, preto sa nepočítalo a "
                                    "protokol neuvádza hodnoty ani výsledok. Program ohlásil:")));
    f.blocks.push_back(warning(problem));
    d.sections.push_back(f);
    return d;
}

// Tables are written whole, without the division into page-wide parts that toHtml() uses. Widths
// are counted in characters, so the underlines and columns fit for texts with diacritics.
std::string toText(const Document& d) {
    std::string out = d.title + "\n" + std::string(width(d.title), '=') + "\n";
    for (const Section& s : d.sections) {
        out += "\n" + s.title + "\n" + std::string(width(s.title), '-') + "\n";
        for (const Block& b : s.blocks) {
            if (b.kind == Block::Kind::Paragraph) {
                out += b.text + "\n";
            } else if (b.kind == Block::Kind::Warning) {
                out += "! " + b.text + "\n";
            } else {
                if (!b.text.empty())
                    out += b.text + ":\n";
                const Table& t = b.table;
                // The header decides how many columns are printed: a cell beyond it is dropped,
                // and a shorter row simply ends early. Each width is the largest of the column's
                // header and cells.
                std::vector<std::size_t> w(t.header.size(), 0);
                for (std::size_t j = 0; j < t.header.size(); ++j) {
                    w[j] = width(t.header[j]);
                    for (const auto& row : t.rows)
                        if (j < row.size())
                            w[j] = std::max(w[j], width(row[j]));
                }
                // Reads one alignment flag for each printed cell, so a table needs as many flags
                // as header names, also when those names are empty.
                const auto line = [&](const std::vector<std::string>& row) {
                    std::string l;
                    for (std::size_t j = 0; j < row.size() && j < w.size(); ++j)
                        l += "  " + padded(row[j], w[j], t.rightAligned[j]);
                    // The filling of a left-aligned last column would leave spaces at the end of
                    // the line; they are cut off.
                    while (!l.empty() && l.back() == ' ')
                        l.pop_back();
                    return l + "\n";
                };
                bool hasHeader = false;
                for (const std::string& h : t.header)
                    hasHeader = hasHeader || !h.empty();
                if (hasHeader)
                    out += line(t.header);
                for (const auto& row : t.rows)
                    out += line(row);
            }
        }
    }
    return out;
}

// The class names "n" and "warning" are written by htmlTable() and toHtml(), so a rename has to be
// made in both places. The nowrap rule keeps a number in exponent form on one line.
std::string styleSheet() {
    return "body { font-family: sans-serif; font-size: 10pt; }\n"
           "table { border-collapse: collapse; margin: 4pt 0 8pt 0; }\n"
           "th, td { border: 1px solid #999; padding: 2pt 5pt; }\n"
           "th { background: #eee; }\n"
           "td.n { text-align: right; font-family: monospace; white-space: nowrap; }\n"
           "p.warning { color: #a00000; font-weight: bold; }\n";
}

// A table that is not split comes back as a single part with its own caption. Later parts repeat
// the caption with a note of continuation, but a table without a caption stays without one, so no
// note stands alone.
std::vector<TablePart> tableParts(const Block& b) {
    std::vector<TablePart> parts;
    const std::vector<Table> tables = columnParts(b.table);
    for (std::size_t k = 0; k < tables.size(); ++k)
        parts.push_back({k == 0 || b.text.empty()
                             ? b.text
                             : b.text + i18n::translate("protocol", " – pokračovanie"),
                         tables[k]});
    return parts;
}

// Titles, paragraphs and warnings are escaped here, and captions and cells in htmlTable(). The
// opening markup is itself a translated text, so a translation can set the lang attribute to its
// own language, but has to keep the tags up to the open title element.
std::string toHtml(const Document& d) {
    std::string out =
        i18n::translate("protocol",
                        "<!DOCTYPE html>\n<html lang=\"sk\">\n<head>\n<meta charset=\"utf-8\">\n"
                        "<title>") +
        escaped(d.title) + "</title>\n<style>\n" + styleSheet() +
        "</style>\n</head>\n<body>\n<h1>" + escaped(d.title) + "</h1>\n";
    for (const Section& s : d.sections) {
        out += "<h2>" + escaped(s.title) + "</h2>\n";
        for (const Block& b : s.blocks) {
            if (b.kind == Block::Kind::Paragraph) {
                out += "<p>" + escaped(b.text) + "</p>\n";
            } else if (b.kind == Block::Kind::Warning) {
                out += "<p class=\"warning\">" + escaped(b.text) + "</p>\n";
            } else {
                for (const TablePart& part : tableParts(b))
                    htmlTable(out, part.caption, part.table);
            }
        }
    }
    return out + "</body>\n</html>\n";
}

} // namespace protocol
