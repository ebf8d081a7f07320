// SPDX-License-Identifier: GPL-3.0-or-later
// The marks of a checked class as files: a one-page PDF table (a line per student with
// the points, the per cent and the first slip, and the step most students got wrong),
// and two CSV files, per student and per quantity (files/classcheck.h).
//
// The PDF needs a QGuiApplication (fonts); the offscreen platform will do.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <vector>

#include "core/progress.h"
#include "files/classcheck.h"
#include "teaching/marks.h"

namespace markssheet {

/// The table's heading: the course and the date as the teacher writes them (optional).
struct Heading {
    QString course;
    QString date;
};

/// The PDF table of the class on one A4 page: its lines made smaller for a large class,
/// down to a size still read; a class beyond that goes on to further pages.
QByteArray pdf(const std::vector<classcheck::StudentReport>& reports, const marks::Points& points,
               const Heading& heading = {});

/// The files of the marks for `path`: "znamky.pdf" for "znamky" or "znamky.pdf", and
/// beside it "znamky-studenti.csv" and "znamky-veliciny.csv".
QStringList fileNames(const QString& path);

/// Writes the three files (each first under a temporary name, all renamed at the end:
/// a failure leaves none of them half written) and returns their paths. The CSVs'
/// fields are separated by `separator`, their numbers have the thread's decimal
/// separator. Throws files::FileError.
QStringList write(const QString& path, const std::vector<classcheck::StudentReport>& reports,
                  const marks::Points& points, const Heading& heading = {},
                  QChar separator = QLatin1Char(','));

} // namespace markssheet
