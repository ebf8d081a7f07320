// SPDX-License-Identifier: GPL-3.0-or-later
// The task catalogue: everything the program knows about each of its tasks, in one
// table with one entry per task code (1 polar point, 2 forward intersection from
// bearings, 3 from angles, 4 from distances, 5 resection, 6 Hansen's problem, 7 the
// bearing and distance between two points, 8 the area of a polygon).
//
// An entry says what the task is called and which scheme picture it shows; which
// fields it reads, in the order of the Compute command's parse step, and which member
// of the task state each fills; which solution it runs and what each measured value
// observes (from which the accuracy step, the back computation and the protocol's rows
// follow); which result
// fields show which computed values; and what the situation plan draws and lists: the
// plan's point slots, the lines with their styles, the ellipses, the labels and the
// listing rows. A task may also compute values that are not points (a bearing, a
// distance, an area, with their mean errors) and read a table of rows (the corners of a
// parcel) whose columns it declares, typed ones and computed ones alike, and options
// chosen from a list. The main window, the Compute command, the plan model, the exercise
// files and the picture tool read it instead of switching on the task code.
//
// Fields are named by the objectName of the main window's control. Coordinates in
// metres, Y before X; angles and bearings in gon; mean errors in the unit of their value.
//
// Nothing here knows about Qt.
#pragma once

#include <string>
#include <vector>

#include "accuracy/observation.h"
#include "core/trace.h"
#include "core/translate.h"
#include "geodesy/steps.h"
#include "geodesy/taskstate.h"

namespace diagnostics {
struct Report;
}
namespace taskfigures {
struct FigurePoint;
class FigureDraw;
} // namespace taskfigures

namespace tasks {

using Member = double TaskState::*;

/// A field of the main window whose number goes into a member of the task state.
struct Input {
    const char* field;
    Member member;
};

/// One of the given points 1 to 3: its point-number, coordinate and mean-error fields.
struct GivenPoint {
    const char* nameField;
    Input y, x, meanError;
};

/// What a measured value is: an angle or bearing (gon) or a distance (m).
enum class Quantity { Angle, Distance };

/// A measured value of a task: the field of the value, the field of its mean error, the
/// label the window shows beside it, its key in the exercise files and its unit.
struct Measured {
    Input value;
    Input meanError;
    const char* labelField; ///< the label control beside the value
    const char* label;
    const char* key;
    Quantity quantity;
    /// What it is, for the field's tooltip ("Uhol na bode 1 od bodu 2 k novému bodu 4");
    /// an angle's or a bearing's tooltip adds how it is counted.
    const char* meaning = "";
};

/// A computed point: its point-number field, the fields of Y and X ("0.00") and of its
/// mean coordinate error ("0.0000", with accuracy on).
struct NewPoint {
    const char* nameField;
    Input y, x, meanError;
    /// The mean error ellipse's semi-axes (m) and rotation (gon) in the task state.
    Member ellA, ellB, ellRot;
};

/// What a computed value that is not a point measures: its unit and its digits.
enum class ValueKind {
    Bearing, ///< gon, four decimals
    Length,  ///< m, two decimals
    Area,    ///< m², two decimals
    Offset,  ///< m, three decimals (a misclosure)
};

/// A computed value that is not a point: the result field that shows it and the field of
/// its mean error (with accuracy on), the label control beside them, the member of the
/// task state the solution writes (its step names the same member) and the mean error's
/// member.
struct Value {
    const char* key;   ///< in the results record and the batch tool's lines: "sigma12"
    const char* label; ///< the label the window shows: "σ12 [gon]"
    const char* field; ///< the result field: "EditH1"
    const char* errorField;
    const char* labelField;
    Member member;
    Member meanError; ///< nullptr: the task gives no mean error of it
    ValueKind kind;
    const char* meaning = ""; ///< for the tooltip and the protocol: "smerník z bodu 1 na bod 2"
    /// Its mean error from the mean errors of the given points or of the table's points
    /// (first-order propagation); nullptr: none.
    double (*propagate)(const TaskState&) = nullptr;
    /// The formula of the mean error, for the protocol.
    const char* errorFormula = "";
};

/// What a column of a task's table holds.
enum class ColumnKind {
    Name,      ///< a point number, free text
    Number,    ///< a typed number, read by the parse step
    MeanError, ///< a typed mean error, read by the accuracy step; shown with accuracy on
    Computed,  ///< written by the Compute command from the solution's row values
};

/// A column of a task's table. A row's cell is the field cellField(table, row, column):
/// the window's table cell, an exercise's text and a message's field alike.
struct Column {
    const char* key;    ///< in the exercise file's rows and in the cell's field name: "Y"
    const char* header; ///< the table's column header: "Y [m]"
    ColumnKind kind;
    const char* meaning = "";    ///< for the tooltip of its cells
    const char* format = "0.00"; ///< a computed column's text (core/numtext.h)
    /// A typed cell that may stay empty: it reads as NaN, starts empty and is left out of
    /// the exercise file's row (a traverse's back length, a given point's Y).
    bool optional = false;
    /// What a typed number is, for a class's random errors and rounding: a coordinate
    /// (the given points' error, two decimals), an angle or a distance (the measured
    /// values' errors and decimals), or something the class leaves empty (a mean error).
    enum class Measure { Coordinate, Angle, Distance, None } measure = Measure::Coordinate;
    /// A computed mean error: the window shows the column with accuracy on only.
    bool accuracy = false;
};

/// A table of rows: the corners of a parcel, the stations of a traverse.
struct Table {
    /// The window's table control (a QTableWidget of that objectName); nullptr: the task
    /// has no table.
    const char* objectName = nullptr;
    /// The key of the rows in the exercise files: a list of objects by column key.
    const char* key = "";
    std::vector<Column> columns;
    int startRows = 0;        ///< the rows of a new exercise
    const char* caption = ""; ///< its caption in the protocol: "Body polygónu"
    /// The plan draws the rows as a closed polygon (else as a line through them).
    bool closed = false;
    /// The mean errors of the rows' computed points, run in the accuracy step: it writes
    /// the table's computed mean-error columns and TaskState::rowEllipses, which the plan
    /// draws magnified at the rows' points; nullptr: the rows have none.
    void (*rowAccuracy)(TaskState&) = nullptr;
    /// The misclosure vector the plan draws magnified at a row's point: the members of its
    /// Y and X parts (given less computed, m) and of the row (from 0, below 0: none this
    /// time); nullptr: the table has none.
    Member closureY = nullptr, closureX = nullptr, closureRow = nullptr;
    /// The computed columns of a row's new point (a traverse's adjusted station), which a
    /// Compute puts into the list of coordinates: Y, X and mXY by key; nullptr: the rows
    /// compute no points. A row with its "Y" typed, or with the number of such a row, is a
    /// given point.
    const char* newY = nullptr;
    const char* newX = nullptr;
    const char* newMXY = nullptr;
};

/// A choice from a list of options (the kind of a traverse): the window's combo box, its
/// key in the exercise files, and the member that gets the index of the choice (from 0).
/// Read with the measured values, as a number text of the index.
struct Option {
    const char* field;
    const char* key;
    const char* label;
    std::vector<const char*> choices;
    Member member;
    const char* meaning = "";
    const char* labelField = nullptr; ///< the label control beside it, which shows `label`
};

/// Line styles of the plan.
enum class LineStyle { Solid, Dash, Dot, DashDot };

/// A line of the plan between two slots, drawn in the order of the list.
struct PlanLine {
    int from, to;
    LineStyle style;
    int width; ///< pixels
};

/// A plan slot: the task-state point it shows, and the point-number field (0 to 4: the
/// names of points 1, 2, 3 and the new points 4, 5) that labels and lists it.
struct PlanSlot {
    Member y, x;
    int name;
};

/// A magnified mean error ellipse of the plan: the slot it is drawn at and the new
/// point (index into Task::newPoints) whose elements it shows.
struct PlanEllipse {
    int slot;
    int newPoint;
};

/// A row of the plan's ellipse listing: the listing row (slot) whose name it takes and
/// the new point whose elements it lists.
struct EllipseRow {
    int slot;
    int newPoint;
};

using SolveStep = void (*)(TaskState&, trace::Record*);
/// Adds the findings that judge a figure of the task (model/diagnostics.h).
using FigureFindings = void (*)(const TaskState&, diagnostics::Report&);

/// Why a solution fails, in words, and the field to correct; empty when nothing in the
/// figure explains it (model/explain.h).
struct FaultCause {
    std::string text;
    std::string focus;
};
using SolveFault = FaultCause (*)(const TaskState&);
/// Why the solution reported its n-th domain error (n from 1).
using DomainFault = FaultCause (*)(const TaskState&, int n);

struct Task {
    int code;
    const char* name;       ///< the task's name in text ("Rajón", ...)
    const char* caption;    ///< the main window's caption
    const char* picture;    ///< bare file name of the scheme picture
    const char* stateKey;   ///< the task's key in the exercise files
    const char* menuAction; ///< objectName of the menu item that selects the task
    int givenPointCount;    ///< 0, 2 or 3
    std::vector<Measured> measured;
    std::vector<NewPoint> newPoints;
    SolveStep solve;
    /// The named steps that `solve` runs (geodesy/steps.h): the protocol's texts of the
    /// intermediate values and the check's recomputation read them.
    const steps::Solution& (*solution)();
    /// What each measured value measures, in the order of the propagation's rows, with
    /// the order of the new and the given points in its columns (accuracy/observation.h).
    observation::Network network;
    /// The plan: slots 0 … n − 1 (marks, listing rows and labels in this order), lines,
    /// ellipses and ellipse rows in drawing and listing order.
    std::vector<PlanSlot> planSlots;
    std::vector<PlanLine> planLines;
    std::vector<PlanEllipse> planEllipses;
    std::vector<EllipseRow> ellipseRows;
    /// The task's title on the sheets and in the protocol when it is not the window's
    /// caption (whose spelling the window keeps).
    const char* sheetCaption = nullptr;
    /// Why the rows of the figure's single new point are parallel, in the notice that no
    /// mean error can be estimated.
    const char* parallelRows =
        SUR_TRANSLATE_NOOP("tasks", "podmienky merania sú v bode 4 rovnobežné.");
    /// The figure has a danger circle through the given points 1, 2 and 3.
    bool dangerCircle = false;
    /// The findings that judge the figure; nullptr: it has no critical position.
    FigureFindings figureFindings = nullptr;
    /// Why a solution fails, and why it reports a domain error (nullptr: the general
    /// words).
    SolveFault solveFault = nullptr;
    DomainFault domainFault = nullptr;
    /// What parallel rows of the single new point mean in the figure, for the
    /// explanation of the notice.
    const char* parallelRowsCause = SUR_TRANSLATE_NOOP(
        "tasks", "priamky z bodov 1 a 2 sa v bode 4 pretínajú pod uhlom 0 alebo 200 gon");
    /// The roles of the given points 1, 2, … for their tooltips (the last one stands for
    /// the rest); none: every given point is " – daný bod".
    std::vector<const char*> givenRoles = {};
    /// Draws a random figure of the task for a class (model/taskfigures.h).
    bool (*drawFigure)(taskfigures::FigureDraw&, taskfigures::FigurePoint*) = nullptr;
    /// The computed values that are not points, in the order the window, the protocol,
    /// the files and the batch tool show them.
    std::vector<Value> values = {};
    /// The task's table of rows; without an objectName, none.
    Table table = {};
    /// The options the task reads with its measured values.
    std::vector<Option> options = {};
    /// The computation form the protocol lays out for the task besides its steps
    /// (teaching/protocol.cpp knows each by this key); empty: none.
    const char* form = "";
    /// A class's figure with a table: the true table rows and their point numbers from the
    /// rows the figure drew (taskfigures::FigureDraw::rows); nullptr: the rows are those
    /// points' coordinates in the columns "Y" and "X".
    void (*tableTruth)(const std::vector<taskfigures::FigurePoint>& drawn,
                       TaskState& truth) = nullptr;
    /// The key of its menu item when it is not F and the code ("Ctrl+7"), for the texts
    /// that say how to select it.
    const char* shortcut = nullptr;
    bool hasTable() const { return table.objectName != nullptr; }
};

/// The title of the task on the hand-outs and in the protocol.
const char* sheetCaption(const Task& t);
/// The key that selects the task: its shortcut, else "F" and its code.
std::string shortcutOf(const Task& t);

/// The catalogue's size: all().size().
constexpr int kTaskCount = 9;

/// The entry of task 1 to kTaskCount; any other code is a programming error
/// (std::out_of_range).
const Task& task(int code);
/// All tasks, in code order.
const std::vector<Task>& all();

/// The field of a table's cell: "TabulkaVymery:3:Y" for the column "Y" of row 3 (rows
/// from 1).
std::string cellField(const Table& table, int row, const Column& column);
/// The table row (from 1) and column (index) of a cell's field of that table; row 0 when
/// it is none of its cells.
struct Cell {
    int row = 0;
    std::size_t column = 0;
};
Cell cellOf(const Table& table, const std::string& field);
/// The column of that kind first in the table (a Name, a Number "Y", …) by key, or
/// nullptr.
const Column* column(const Table& table, const char* key);
/// The index of the column of that key; throws std::out_of_range when there is none.
std::size_t columnIndex(const Table& table, const char* key);

/// The field that holds a table's count of rows in an exercise's texts and for the
/// Compute command: "TabulkaVymery:n".
std::string rowCountField(const Table& table);

/// Given points 1 to 3 (index 0 to 2).
const std::vector<GivenPoint>& givenPoints();

/// The point-number fields in the plan's order: points 1, 2, 3, then the new points 4, 5.
const std::vector<const char*>& pointNameFields();

/// The parse step of the Compute command for a task: the coordinates of its given
/// points, then its measured values, in field order, then its options (the table's
/// rows follow them, tasks/compute.h).
std::vector<Input> parseOrder(const Task& t);

/// The mean-error fields of the accuracy step, in the order it reads them; the same for
/// every task (hidden fields included).
const std::vector<Input>& errorInputs();

} // namespace tasks
