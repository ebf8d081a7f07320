// SPDX-License-Identifier: GPL-3.0-or-later
// The calculation protocol: the whole computation of one Compute laid out like a
// computation form — the given values, every intermediate quantity in the order of the
// computation, the result, a check computed back from the result, the matrices of the
// propagation, the diagnostics and a tolerance verdict.
//
// The protocol computes nothing itself. A Record holds what one Compute produced (the
// task state, the command's outcome with its traces) together with the back computation
// and the diagnostics of model/diagnostics.h; build() turns it into a Document by one
// section function per part, and toText()/toHtml() write the document. The texts of the
// quantities (symbols, descriptions, units) live in one table in protocol.cpp.
//
// Numbers are written with the decimal separator of the thread's context. Nothing here
// knows about Qt.
#pragma once

#include <string>
#include <vector>

#include "geodesy/taskstate.h"
#include "tasks/compute.h"
#include "tasks/diagnostics.h"
#include "tasks/exercise.h"

namespace protocol {

struct Table {
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::vector<bool> rightAligned; ///< per column; numbers are right-aligned
};

struct Block {
    enum class Kind { Paragraph, Table, Warning };
    Kind kind = Kind::Paragraph;
    std::string text; ///< a paragraph, a warning, or the caption of a table
    Table table;
};

struct Section {
    std::string title;
    std::vector<Block> blocks;
};

struct Document {
    std::string title;
    std::vector<Section> sections;
};

/// Everything one Compute gives its protocol.
struct Record {
    std::string program;          ///< "Súradnice 0.91"
    std::string dateTime;         ///< as the header shows it
    std::string fileName;         ///< the exercise file's name, or empty
    exercise::Exercise inputs;    ///< the field texts of the Compute (point numbers)
    TaskState state;              ///< the task state after it
    computation::Outcome outcome; ///< its stage, messages and traces
    std::vector<diagnostics::BackValue> back;
    diagnostics::Report report;
    /// With the accuracy map on in the plan: what it says (accuracymap::protocolLines).
    std::vector<std::string> mapLines;
    bool hasTolerance = false; ///< a limit for mXY is set
    double tolerance = 0;      ///< that limit, m
};

/// A record of a Compute: the back computation and the diagnostics are taken from the
/// state when the Compute succeeded.
Record makeRecord(const exercise::Exercise& inputs, const TaskState& state,
                  const computation::Outcome& outcome);

Document build(const Record& record);

/// The protocol of an exercise that could not be read, so was not computed: the
/// record's program, date and file, the exercise's number in its file (from 1) and the
/// problem that kept it from being read.
Document unreadable(const Record& record, int number, const std::string& problem);

/// A table as the pages show it: a matrix wider than a page (a column of labels, then
/// columns of numbers only) in parts of its columns, each with the labels, about equally
/// wide; any other table whole. The caption of a part after the first says that it goes on.
struct TablePart {
    std::string caption;
    Table table;
};
std::vector<TablePart> tableParts(const Block& block);

/// Plain UTF-8 text with columns aligned by spaces; the same document gives the same bytes.
std::string toText(const Document& document);
/// A complete HTML page (UTF-8).
std::string toHtml(const Document& document);
/// The style sheet of that page (CSS), for the pages that show protocols among other
/// text.
std::string styleSheet();

/// The symbol and the description of a traced quantity (e.g. "sigma12" → "σ12",
/// "smerník z bodu 1 na bod 2"); an unknown id is its own symbol with no description.
struct Quantity {
    std::string symbol;
    std::string description;
};
Quantity quantity(int task, const std::string& id);

/// A number in exponent form with seven significant digits ("1,234568E-04") in the
/// thread's decimal separator; 0 as "0".
std::string exponentText(double value);

/// The unit the protocol writes a traced value in ("gon", "m", "mm²" for a variance,
/// nothing for a number).
std::string unitOf(trace::Kind kind);

} // namespace protocol
