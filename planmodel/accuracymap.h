// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy map: the mean coordinate error mXY the new point would have at every
// node of a grid over the plan, for the current task, given points and mean errors.
//
// At each node the new point (point 4; in Hansen's problem point 4 with point 5 held
// where the last Compute put it) is placed on the node and the task's covariance step
// (accuracy/accuracy.h) runs on that figure. The covariance recomputes every bearing and
// distance from the coordinates, so the observations need not be recomputed: the value
// at a node is exactly the mXY4 the accuracy step would give for a new point computed
// there, mXY = √((qXX + qYY)/2). PointFourAccuracy forms once what does not move with
// the node and gives that value bit for bit without allocating. A node where the figure
// has no first-order mean error (figureCondition, accuracy/accuracy.h: the new point
// within rounding of a given point, on the danger circle, …), where the step faults or
// where it gives no number holds NaN.
//
// The nodes are independent, so the grid is split into bands of rows computed on
// worker threads (core/pool.h); the values do not depend on the number of threads. Each
// worker silences the maths functions' domain reports for its own thread (the reports of
// a map are no message for the user), and so does the calling thread while it computes.
//
// Coordinates in metres, Y before X; mXY in metres. Nothing here knows about Qt.
#pragma once

#include <string>
#include <vector>

#include "geodesy/taskstate.h"

namespace accuracymap {

/// The plan's metres-to-pixels mapping: columns grow toward −Y, rows toward +X, so
///   col = drawWidth − (Y − minY)/metresPerPixel + marginLeft,
///   row = (X − minX)/metresPerPixel + marginTop.
struct PlanTransform {
    double metresPerPixel = 1;
    double minY = 0, minX = 0;
    double drawWidth = 0, drawHeight = 0; ///< the drawing region, pixels
    double marginLeft = 0, marginTop = 0;

    double col(double Y) const { return drawWidth - (Y - minY) / metresPerPixel + marginLeft; }
    double row(double X) const { return (X - minX) / metresPerPixel + marginTop; }
    double Y(double col) const { return minY + (drawWidth + marginLeft - col) * metresPerPixel; }
    double X(double row) const { return minX + (row - marginTop) * metresPerPixel; }
};

/// Nodes (i, j), i = 0 … nx − 1 and j = 0 … ny − 1, at Y = originY + i·step and
/// X = originX + j·step.
struct Grid {
    double originY = 0, originX = 0;
    double step = 1; ///< metres, > 0
    int nx = 0, ny = 0;

    double Y(int i) const { return originY + i * step; }
    double X(int j) const { return originX + j * step; }
    bool operator==(const Grid& o) const;
    bool operator!=(const Grid& o) const { return !(*this == o); }
};

/// The grid that covers the pixel rectangle (left, top, width, height) of the plan with
/// one node every `pixelStep` pixels in both directions, corners included (the last node
/// of a row or column may lie up to a step beyond the rectangle).
Grid gridForRegion(const PlanTransform& t, double left, double top, double width, double height,
                   double pixelStep);

/// The circle on which the task has no unique point (resection: the circle through the
/// given points 1, 2 and 3).
struct DangerCircle {
    bool present = false;
    double centreY = 0, centreX = 0, radius = 0;
};

struct Map {
    int task = 0;
    Grid grid;
    std::vector<double> mXY; ///< row by row: node (i, j) at j·nx + i; NaN where none

    double at(int i, int j) const {
        return mXY[static_cast<std::size_t>(j) * static_cast<std::size_t>(grid.nx) +
                   static_cast<std::size_t>(i)];
    }

    /// The smallest value on the map and its node (the first node of the smallest
    /// value in row order); hasBest is false when no node has a value.
    bool hasBest = false;
    double bestMXY = 0, bestY = 0, bestX = 0;

    /// mXY at the computed point of the state (point 4 where it is), NaN when the step
    /// fails there.
    double computedMXY = 0;

    DangerCircle circle;
};

/// Whether the map is defined for the task: those with new points.
bool supported(int task);

/// mXY of the new point placed at (Y, X), the rest of the figure from the state; NaN
/// where the covariance step faults or gives no number. Domain reports go to the
/// thread's domain handler as in any other computation.
double nodeValue(const TaskState& s, double Y, double X);

/// The map of the state's task over the grid. `threads` 0 takes one per hardware
/// thread (at most one per row); 1 computes on the calling thread.
Map compute(const TaskState& s, const Grid& grid, unsigned threads = 0);

/// The grid from which the levels of a figure are chosen, whatever region shows it: a
/// square of kFigureNodes × kFigureNodes nodes over the square around the figure's
/// points (the task's plan points), centred on them. No nodes when the points have no
/// extent.
inline constexpr int kFigureNodes = 49;
Grid figureGrid(const TaskState& s);

/// Whether two states give the same map: the fields it depends on are equal (the task,
/// the given points, the computed points — the value at point 4, point 5 held in
/// Hansen's problem — and the mean errors).
bool sameFigure(const TaskState& a, const TaskState& b);

/// Keeps the last map and computes a new one only when the figure or the grid changed
/// (a repaint of an unchanged plan costs nothing); so too the figure's levels.
class Cache {
public:
    const Map& get(const TaskState& s, const Grid& grid, unsigned threads = 0);
    /// figureLevels (model/accuracybands.h) of the state's figure.
    const std::vector<double>& levels(const TaskState& s, unsigned threads = 0);

private:
    bool valid_ = false;
    TaskState state_;
    Map map_;
    bool levelsValid_ = false;
    TaskState levelsState_;
    std::vector<double> levels_;
};

/// The lines the protocol adds about the map: the mXY at the computed point (named
/// `pointName`) and the smallest mXY on the map with its position, in millimetres, in
/// the decimal separator of the thread's context.
std::vector<std::string> protocolLines(const Map& map, const std::string& pointName);

} // namespace accuracymap
