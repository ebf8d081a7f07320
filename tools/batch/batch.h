// SPDX-License-Identifier: GPL-3.0-or-later
// suradnice-batch: the window's Compute command over every exercise of exercise files,
// without a window (docs/suradnice-batch.1 is its manual page).
//
// Each exercise is computed as a freshly started window computes it when the file is
// opened: a zeroed task state with the exercise's task and accuracy switch, the field
// texts of the exercise, and computation::run, the command behind the "Rataj" button.
// The texts of a file have a point for the decimal separator, and the computation runs
// with a point too, so the numbers read and the messages given are those of a window
// whose separator is a point.
//
// One line goes to the output per computed exercise. A failed one writes
//   ERROR: FILE#N: message – explanation; message – explanation; ...
// to the error output instead (N from 1), with every message the window would have shown
// in its boxes, in their order, each with the informative text under it in the box; an exercise
// that cannot be read writes its problem the same way, and a file that cannot be read or followed
// writes "ERROR: FILE: problem". The run goes on after each. Exit status (the rule of
// every command, tools/batch/commandline.h): 2 after a usage error, a file that could not
// be read or an output that would overwrite an input, else 1 when any exercise or an
// output of it failed, else 0.
//
// Outputs (the numbers of a window with a point separator, the separator replaced):
//   text  FILE#N, the task's key, then per new point its number, Y and X with two
//         decimals and, with accuracy, mXY, the ellipse's A and B (m) and its rotation
//         (gon) with four; then "warning: ..." per warning. Tab-separated.
//   csv   a header row, then subor, poradie, uloha, presnost and the same values per
//         point (two point groups, empty when not there) in full precision, and the
//         warnings; the field separator is ';' when the decimal separator is ','.
//   jsonl one JSON object per line, keys as in the exercise file's "vysledky", numbers
//         in full precision with a point.
// A warning is a message of an exercise that was computed all the same (a domain report
// of the maths functions, the notice of a mean error that cannot be estimated, whose mXY
// and ellipse show the mark, empty CSV cells or null), or a weak figure found by the
// diagnostics (model/diagnostics.h).
//
// --protocol DIR writes the calculation protocol of every exercise, computed or failed,
// into DIR as FILE-N.txt (or .html, .pdf with --protocol-format), as the window's
// protocol window shows it; an exercise that cannot be read gets a protocol that says
// why (protocol::unreadable).
#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>
#include <string>
#include <utility>
#include <vector>

#include "geodesy/taskstate.h"
#include "render/planexport.h"
#include "render/protocolwriter.h"
#include "tasks/compute.h"
#include "tasks/exercise.h"
#include "tools/batch/commandline.h"

namespace batch {

enum class Format { Text, Csv, JsonLines };

struct Options {
    Format format = Format::Text;
    char separator = '.'; ///< the decimal separator of the text and CSV outputs
    QStringList files;    ///< "-" is the standard input
    QString protocolDir;  ///< --protocol: a calculation protocol per exercise
    /// --protocol-format; the files are FILE-N.txt, .html or .pdf (FILE without its
    /// extension, N from 1; "stdin" for the standard input)
    protocolwriter::Format protocolFormat = protocolwriter::Format::Text;
    QString protocolDate; ///< --protocol-date: the date the protocols state
    QString planDir;      ///< --plan: a situation plan per exercise
    /// --plan-format, --plan-paper, --plan-landscape, --plan-scale, --plan-ellipse-factor,
    /// --plan-dpi, --plan-plain-axes: the plan's file.
    planexport::Options plan;
};

/// Whether the run lays anything out with fonts (--plan, or PDF protocols): it then
/// needs a QGuiApplication, on the offscreen platform unless a platform is asked for.
bool needsFonts(const Options& options);

/// What the command line asks for, as generate's and check's (tools/batch/generate.h,
/// tools/batch/check.h).
struct RunCommand {
    cli::Kind kind = cli::Kind::Run;
    QString text; ///< the help, or the usage error
    Options options;
};

/// Reads the arguments after the program's name; the help and the usage errors are
/// Slovak (tools/batch/commandline.h). Needs no application object.
RunCommand parseRun(const QStringList& arguments);

/// One exercise computed as the window computes it.
struct Computed {
    computation::Outcome outcome;
    TaskState state;
    /// The result fields' texts as the window shows them, in the order shown.
    std::vector<std::pair<std::string, std::string>> shown;

    const std::string& shownText(const char* field) const;
    /// The informative text of each message, as the window's box shows it under the
    /// message; empty where it adds nothing.
    std::vector<std::string> explanations;

    /// The messages of a computed exercise; of a failed one, all its messages.
    std::vector<std::string> messageTexts() const;
    /// The messages each followed by " – " and its informative text on the same line.
    std::vector<std::string> explainedMessages() const;
};

/// Computes one exercise. The thread's decimal separator must be that of its texts.
Computed compute(const exercise::Exercise& e);

/// Reads and computes every exercise of the files in order, writing to `out` and `err`;
/// "-" reads `input`. Returns the exit status (0, 1 or 2). With --plan, each computed
/// exercise's plan goes to DIR/NAME-N.EXT (NAME: the file's name without its extension,
/// "stdin" for -; N from 1), written atomically; a plan that cannot be made or written
/// is an ERROR line of its exercise ("plán: " and the reason), which counts as failed.
int run(const Options& options, QIODevice& input, QIODevice& out, QIODevice& err);

} // namespace batch
