// SPDX-License-Identifier: GPL-3.0-or-later
// The task state: the one record of numbers that the main window owns and that the
// solutions, the accuracy estimation and the plan read and write.
//
// Coordinates in metres, Y before X; angles and bearings in gons (400 to the turn);
// mean errors in metres, or in gons for an angle or a bearing. Created zeroed with
// task 1; nothing clears it afterwards: a field keeps its value until the step that
// writes it runs again, also across task changes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TaskState {
    double Y1 = 0, X1 = 0; ///< given point 1
    double Y2 = 0, X2 = 0; ///< given point 2
    double Y3 = 0, X3 = 0; ///< given point 3 (resection only)
    double Y4 = 0, X4 = 0; ///< first computed point
    double Y5 = 0, X5 = 0; ///< second computed point (Hansen's problem)

    /// Observations; which field holds which value depends on the task:
    ///   obs1  task 1 distance, task 4 distance 1, task 6 beta 1
    ///   obs2  task 4 distance 2, task 6 beta 2
    ///   obs3  task 1 angle, task 2 bearing 1, tasks 3 and 5 angle 1, task 6 alfa 1
    ///   obs4  task 2 bearing 2, tasks 3 and 5 angle 2, task 6 alfa 2
    double obs1 = 0, obs2 = 0, obs3 = 0, obs4 = 0;

    double mXY1 = 0, mXY2 = 0, mXY3 = 0;       ///< mean coordinate errors of the given points
    double mXY4 = 0, mXY5 = 0;                 ///< mean coordinate errors of the computed points
    double m31 = 0, m32 = 0, m41 = 0, m42 = 0; ///< mean errors of the observations

    double ellA4 = 0, ellB4 = 0, ellRot4 = 0; ///< mean error ellipse of point 4 (m, m, gon)
    double ellA5 = 0, ellB5 = 0, ellRot5 = 0; ///< mean error ellipse of point 5

    /// Computed values that are not points (a bearing, a distance, an area, a perimeter)
    /// and their mean errors; the task's catalogue entry says which is which.
    double val1 = 0, val2 = 0, val3 = 0, val4 = 0;
    double mVal1 = 0, mVal2 = 0, mVal3 = 0, mVal4 = 0;

    /// The rows of the task's table (the corners of a parcel, the stations of a
    /// traverse): one number per column of the table in the catalogue, NaN in a point
    /// number's column and in a column not read or computed yet. The parse step sets
    /// the rows' count.
    std::vector<std::vector<double>> rows;
    /// The point numbers of the table's rows, as typed (the rows' first Name column).
    std::vector<std::string> rowNames;
    /// The task's options: the index of each choice, in the catalogue's order.
    double opt1 = 0, opt2 = 0, opt3 = 0;

    std::int32_t task = 1;       ///< the task's code in the catalogue (1 polar point, ...)
    std::int32_t accuracyOn = 0; ///< 1 when the accuracy estimation is switched on
};
