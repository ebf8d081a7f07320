// SPDX-License-Identifier: GPL-3.0-or-later
// The figures the accuracy map's benchmarks time: a worked figure of each task with its
// new points computed and typical mean errors, and the plan's mapping of a window of a
// given size onto it.
#pragma once

#include <algorithm>

#include "geodesy/taskstate.h"
#include "planmodel/accuracymap.h"

namespace mapbench {

inline TaskState figure(int task) {
    TaskState s;
    s.task = task;
    s.Y1 = 1000;
    s.X1 = 2000;
    s.Y2 = 1400;
    s.X2 = 2300;
    s.Y3 = 1900;
    s.X3 = 1950;
    s.Y4 = 1300;
    s.X4 = 1700;
    s.Y5 = 1600;
    s.X5 = 1800;
    s.mXY1 = s.mXY2 = s.mXY3 = 0.02;
    s.m31 = s.m32 = s.m41 = s.m42 = task == 1 || task == 4 ? 0.01 : 0.002;
    if (task == 1 || task == 4)
        s.m41 = task == 1 ? 0.002 : 0.01;
    return s;
}

/// The plan's mapping for a window of width × height pixels: Y 900 … 2000 and
/// X 1600 … 2400 fitted into it.
inline accuracymap::PlanTransform transformFor(double width, double height) {
    accuracymap::PlanTransform t;
    t.marginLeft = t.marginTop = 0;
    t.drawWidth = width;
    t.drawHeight = height;
    t.metresPerPixel = std::max(1100 / width, 800 / height);
    t.minY = 900;
    t.minX = 1600;
    return t;
}

} // namespace mapbench
