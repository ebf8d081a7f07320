// SPDX-License-Identifier: GPL-3.0-or-later
// A class as a Moodle XML quiz: a category named after the course, and for every
// student's exercise and every quantity it asks (check::Row::asked: the new points'
// coordinates, with accuracy their mXY and the ellipse's A, B and ROT) one numerical
// question. Its text names the student and gives the exercise's data; its one answer is
// the program's value with the check's tolerance of the quantity's kind (a relative
// tolerance taken of that value), its unit the quantity's, its grade the marks' points
// of its kind. Moodle reads it under Question bank → Import → "Moodle XML format".
//
// The numbers of the answers and tolerances have a point, as Moodle reads them; those
// of the question texts the thread's decimal separator.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "teaching/classwork.h"
#include "teaching/marks.h"

namespace moodlexml {

/// The quiz of the class, UTF-8. `category` names the questions' category (the course,
/// or "Súradnice" when empty).
QByteArray quiz(const std::vector<classwork::Generated>& exercises, const QString& category,
                const marks::Points& points = marks::defaultPoints());

} // namespace moodlexml
