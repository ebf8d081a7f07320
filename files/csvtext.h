// SPDX-License-Identifier: GPL-3.0-or-later
// Cells of the CSV files the program writes (the batch tool's results and the check of
// a class): the one quoter of them all.
#pragma once

#include <QChar>
#include <QString>

namespace csvtext {

/// Whether a text cell that a spreadsheet would run as a formula is written as text.
enum class Formulas { AsWritten, AsText };

/// One cell: quoted ("…", a quote doubled) when it holds the field separator, a quote or
/// a line break. With Formulas::AsText, a cell that begins with = + - @, a tab or a
/// carriage return and is no plain number ("-12.5", "1.031272E-05") gets a leading
/// apostrophe first, so that a spreadsheet shows it as text.
QString cell(QString text, QChar separator, Formulas formulas = Formulas::AsWritten);

} // namespace csvtext
