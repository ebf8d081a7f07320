// SPDX-License-Identifier: GPL-3.0-or-later
// Random figures of the tasks, for the exercises of a class (model/classwork.h): each
// task's entry names the function that draws its figure from the class's generator and
// ranges.
//
// Nothing here knows about Qt.
#pragma once

#include <vector>

struct TaskState;

namespace taskfigures {

/// A point of a figure being drawn, and what a task's figure is drawn with: the class's
/// generator and ranges. The figure functions below, which the task entries name, fill
/// the figure's points 1 to 5 (index 1 to 5) and say whether it keeps to the ranges.
struct FigurePoint {
    double y = 0, x = 0;
};
class FigureDraw {
public:
    virtual ~FigureDraw() = default;
    virtual double uniform(double from, double to) = 0;
    virtual FigurePoint inRange() = 0; ///< anywhere in the class's Y and X ranges
    virtual double distance() = 0;     ///< a length in the class's range
    virtual bool inside(FigurePoint p) const = 0;
    virtual bool fits(double length) const = 0;
    /// The rows of a figure with a table (the corners of a parcel), in order.
    std::vector<FigurePoint> rows;
};
/// The given points 1 and 2 and point 4 at a random bearing and length from point 1.
bool polarFigure(FigureDraw& d, FigurePoint p[6]);
/// The same, with point 4 also at a length in the range from point 2.
bool intersectionFigure(FigureDraw& d, FigurePoint p[6]);
/// The standpoint 4 and three given points around it clockwise.
bool resectionFigure(FigureDraw& d, FigurePoint p[6]);
/// The given points 1 and 2 and the new points 4 and 5.
bool hansenFigure(FigureDraw& d, FigurePoint p[6]);
/// The given points 1 and 2 at a length in the range.
bool inverseFigure(FigureDraw& d, FigurePoint p[6]);
/// Four to six corners of a parcel around a centre, clockwise, as the rows.
bool areaFigure(FigureDraw& d, FigurePoint p[6]);
/// A traverse oriented at both ends as the rows: its orientation point P, its stations
/// from A to B (4 to 9 sides of lengths in the range, each turning at most 60 gon from a
/// general direction) and the orientation point K.
bool traverseFigure(FigureDraw& d, FigurePoint p[6]);
/// The true table of such a traverse (geodesy/traversetask.h; left angles, kind 0): the
/// given rows' coordinates, the stations' angles and lengths, the point numbers 9001
/// (P), 5001 … (the stations) and 9002 (K).
void traverseTruth(const std::vector<FigurePoint>& drawn, TaskState& truth);

} // namespace taskfigures
