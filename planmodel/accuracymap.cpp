// SPDX-License-Identifier: GPL-3.0-or-later
#include "planmodel/accuracymap.h"
#include "core/translate.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "accuracy/accuracy.h"
#include "core/context.h"
#include "core/numtext.h"
#include "core/pool.h"
#include "planmodel/accuracybands.h"
#include "tasks/diagnostics.h"
#include "tasks/tasks.h"

namespace accuracymap {

namespace {

// Evaluates the new point's mean coordinate error at the nodes of a grid and gathers the smallest
// value, the value at the state's own point 4 and, for tasks that have one, the danger circle.
// compute() builds one evaluator from the state, hands bands of rows to the pool, then merges the
// bands' minima on the calling thread. NaN marks a node without a value throughout, so minima are
// searched with explicit NaN tests. Cache sits on top and recomputes only when sameFigure() or the
// grid comparison reports a change.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// A domain handler that drops the report.
void silent(const char*, const char*) {}

/// The values of row j (all nx nodes) into `out`.
void computeRow(const PointFourAccuracy& p, const Grid& g, int j, double* out) {
    const double X = g.X(j);
    for (int i = 0; i < g.nx; ++i)
        out[i] = p.at(g.Y(i), X);
}

/// Rows [first, last) into the map's values, on the calling thread.
void computeRows(const PointFourAccuracy& p, const Grid& g, int first, int last, double* values) {
    const core::ScopedDomainHandler quiet(silent);
    for (int j = first; j < last; ++j)
        computeRow(p, g, j, values + static_cast<std::size_t>(j) * static_cast<std::size_t>(g.nx));
}

/// The state's point 4 at many places; none has a value when the task has no map.
PointFourAccuracy pointFour(const TaskState& s) {
    static const observation::Network none;
    // supported() checks the range of the task code first, so the catalogue is not asked for a
    // code outside it.
    return PointFourAccuracy(s, supported(s.task) ? tasks::task(s.task).network : none);
}

std::string millimetres(double metres) { return numtext::FormatFloat("0.0", metres * 1000.0); }

} // namespace

bool sameFigure(const TaskState& a, const TaskState& b) {
    // Cache relies on this list: a field that starts to influence the map must be added here, or a
    // stale map is returned after it changes.
    const double TaskState::*fields[] = {
        &TaskState::Y1,   &TaskState::X1,   &TaskState::Y2,   &TaskState::X2,  &TaskState::Y3,
        &TaskState::X3,   &TaskState::Y4,   &TaskState::X4,   &TaskState::Y5,  &TaskState::X5,
        &TaskState::mXY1, &TaskState::mXY2, &TaskState::mXY3, &TaskState::m31, &TaskState::m32,
        &TaskState::m41,  &TaskState::m42};
    if (a.task != b.task)
        return false;
    // Written as a negated equality, so a NaN field counts as different even from itself; a state
    // holding NaN is therefore recomputed on each request.
    for (const auto f : fields)
        if (!(a.*f == b.*f))
            return false;
    return true;
}

bool Grid::operator==(const Grid& o) const {
    return originY == o.originY && originX == o.originX && step == o.step && nx == o.nx &&
           ny == o.ny;
}

Grid gridForRegion(const PlanTransform& t, double left, double top, double width, double height,
                   double pixelStep) {
    Grid g;
    g.step = pixelStep * t.metresPerPixel;
    // The extra one turns intervals into nodes: a width of 100 pixels at a step of 8 gives
    // ceil(12.5) + 1 = 14 nodes, the last at 104 pixels.
    g.nx = static_cast<int>(std::ceil(width / pixelStep)) + 1;
    g.ny = static_cast<int>(std::ceil(height / pixelStep)) + 1;
    // Y grows to the left: the first node of a row lies at the rectangle's right edge.
    g.originY = t.Y(left + width);
    g.originX = t.X(top);
    return g;
}

bool supported(int task) {
    // A map of the mean error a new point would have: only tasks with new points.
    return task >= 1 && task <= tasks::kTaskCount && !tasks::task(task).newPoints.empty();
}

Grid figureGrid(const TaskState& s) {
    Grid g;
    if (!supported(s.task))
        return g;
    // fmin and fmax pass over NaN coordinates. If no slot has a number, the extremes stay infinite
    // the wrong way round, the side is negative infinity, and the test below returns the empty
    // grid.
    double minY = std::numeric_limits<double>::infinity(), maxY = -minY, minX = minY, maxX = -minY;
    for (const tasks::PlanSlot& slot : tasks::task(s.task).planSlots) {
        minY = std::fmin(minY, s.*slot.y);
        maxY = std::fmax(maxY, s.*slot.y);
        minX = std::fmin(minX, s.*slot.x);
        maxX = std::fmax(maxX, s.*slot.x);
    }
    const double side = std::fmax(maxY - minY, maxX - minX);
    if (!(side > 0) || !std::isfinite(side))
        return g;
    // 49 nodes span 48 steps. With Y from 100 to 196 and X from 10 to 50, the side is 96, the step
    // 2 and originX (10 + 50 − 96)/2 = −18, so X runs to 78, centred on 30.
    g.step = side / (kFigureNodes - 1);
    g.nx = g.ny = kFigureNodes;
    g.originY = (minY + maxY - side) / 2;
    g.originX = (minX + maxX - side) / 2;
    return g;
}

double nodeValue(const TaskState& state, double Y, double X) { return pointFour(state).at(Y, X); }

Map compute(const TaskState& s, const Grid& grid, unsigned threads) {
    Map map;
    map.task = s.task;
    map.grid = grid;
    const int nx = std::max(grid.nx, 0), ny = std::max(grid.ny, 0);
    map.grid.nx = nx;
    map.grid.ny = ny;
    map.mXY.assign(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny), kNaN);

    if (threads == 0)
        threads = pool::hardwareThreads();
    // The inner maximum keeps at least one thread for a grid without rows.
    threads = std::min(threads, static_cast<unsigned>(std::max(ny, 1)));
    double* values = map.mXY.data();
    const PointFourAccuracy point = pointFour(s);
    // Interleaved bands of a few rows, so that the slow rows (near a danger circle or a
    // given point) are shared out; each thread takes the next band when it is done.
    const int band =
        threads <= 1 ? std::max(ny, 1) : std::max(1, ny / static_cast<int>(threads * 8));
    // Rounds up so that a short last band is kept: 200 rows on 4 threads give bands of 200/32 = 6
    // rows and 34 bands, the last holding only rows 198 and 199.
    const int bands = (ny + band - 1) / band;
    // Each band's smallest value, its first node in row order.
    struct Best {
        double value = kNaN;
        int i = 0, j = 0;
    };
    std::vector<Best> best(static_cast<std::size_t>(bands));
    // Each call writes only its own rows and its own entry of best, so the workers need no lock.
    pool::run(bands, threads, [&](int k) {
        const int first = k * band, last = std::min((k + 1) * band, ny);
        computeRows(point, map.grid, first, last, values);
        Best& b = best[static_cast<std::size_t>(k)];
        for (int j = first; j < last; ++j)
            for (int i = 0; i < nx; ++i) {
                const double v = map.at(i, j);
                // A comparison with NaN is false, so the first number has to be admitted by the
                // isnan test; the strict comparison then keeps the earliest node among equals.
                if (!std::isnan(v) && (std::isnan(b.value) || v < b.value))
                    b = {v, i, j};
            }
    });
    // Bands are merged in row order, again strictly, so ties go to the same node whichever thread
    // finished first.
    for (const Best& b : best) {
        if (std::isnan(b.value) || (map.hasBest && !(b.value < map.bestMXY)))
            continue;
        map.hasBest = true;
        map.bestMXY = b.value;
        map.bestY = grid.Y(b.i);
        map.bestX = grid.X(b.j);
    }

    {
        const core::ScopedDomainHandler quiet(silent);
        map.computedMXY = point.at(s.Y4, s.X4);
    }

    if (supported(s.task) && tasks::task(s.task).dangerCircle) {
        diagnostics::Circle c;
        // Without a circle through the three points, present stays false.
        if (diagnostics::circleThrough(s.Y1, s.X1, s.Y2, s.X2, s.Y3, s.X3, c))
            map.circle = {true, c.centreY, c.centreX, c.radius};
    }
    return map;
}

const Map& Cache::get(const TaskState& s, const Grid& grid, unsigned threads) {
    if (!valid_ || !sameFigure(s, state_) || grid != map_.grid) {
        // Cleared before computing, so that an exception in compute() cannot leave an old map
        // paired with a valid flag. The returned reference is to the member, whose contents the
        // next recomputation replaces.
        valid_ = false;
        map_ = compute(s, grid, threads);
        state_ = s;
        valid_ = true;
    }
    return map_;
}

const std::vector<double>& Cache::levels(const TaskState& s, unsigned threads) {
    // Levels keep their own state and flag because they do not depend on the requested grid: a new
    // grid for the same figure recomputes the map but not the levels.
    if (!levelsValid_ || !sameFigure(s, levelsState_)) {
        levelsValid_ = false;
        levels_ = figureLevels(s, threads);
        levelsState_ = s;
        levelsValid_ = true;
    }
    return levels_;
}

std::vector<std::string> protocolLines(const Map& map, const std::string& pointName) {
    std::vector<std::string> lines;
    lines.push_back(i18n::translate("accuracymap", "mXY vo vypočítanom bode ") + pointName + ": " +
                    (std::isnan(map.computedMXY)
                         ? std::string(i18n::translate("accuracymap", "nedá sa určiť"))
                         : millimetres(map.computedMXY) + i18n::translate("accuracymap", " mm")));
    if (map.hasBest)
        lines.push_back(
            i18n::translate("accuracymap", "najmenšia mXY na mape: ") + millimetres(map.bestMXY) +
            i18n::translate("accuracymap", " mm v bode Y = ") +
            numtext::FormatFloat("0.00", map.bestY) + i18n::translate("accuracymap", " m, X = ") +
            numtext::FormatFloat("0.00", map.bestX) + i18n::translate("accuracymap", " m"));
    else
        lines.push_back(
            i18n::translate("accuracymap", "najmenšia mXY na mape: mapa nemá žiadnu hodnotu"));
    return lines;
}

} // namespace accuracymap
