// SPDX-License-Identifier: GPL-3.0-or-later
#include "planmodel/accuracymap.h"
#include "core/translate.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <mutex>
#include <thread>

#include "accuracy/accuracy.h"
#include "core/context.h"
#include "core/fpu.h"
#include "core/numtext.h"
#include "planmodel/accuracybands.h"
#include "tasks/diagnostics.h"
#include "tasks/tasks.h"

namespace accuracymap {

namespace {

using fpu::Real;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

/// A domain handler that drops the report.
void silent(const char*, const char*) {}

bool diagonal(const Matrix& m, int n) {
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j)
            if (i != j && m[i][j] != 0.0)
                return false;
    return true;
}

/// Q[k][k] and Q[k + 1][k + 1] of propagateCovariance, the only elements of Q that mXY
/// needs. With Ql and Qc diagonal every other term of the products is a zero, which
/// leaves each sum as it is; so these elements are formed by the same operations in the
/// same order as the full products form them, and come out the same to the bit:
///   R = A⁻¹·B (sums over m in order), T = R·(−1),
///   Q[i][i] = Σj (A⁻¹[i][j]·Ql[j][j])·A⁻¹[i][j] + Σj (T[i][j]·Qc[j][j])·T[i][j].
/// Other conditions go through the full propagation.
void pointVariances(Conditions& c, int k, double& qXX, double& qYY) {
    if (!diagonal(c.Ql, c.n) || !diagonal(c.Qc, c.g)) {
        Matrix Q;
        propagateCovariance(c.A, c.B, c.Ql, c.Qc, c.n, c.g, Q);
        qXX = Q[k][k];
        qYY = Q[k + 1][k + 1];
        return;
    }
    Matrix inv;
    matInverse(c.A, inv, c.n);
    double q[2] = {};
    for (int r = 0; r < 2; ++r) {
        const int i = k + r;
        Real measured = 0.0;
        for (int j = 0; j < c.n; ++j)
            measured = Real((Real(inv[i][j]) * c.Ql[j][j]).value()) * inv[i][j] + measured;
        Real given = 0.0;
        for (int j = 0; j < c.g; ++j) {
            Real sum = 0.0;
            for (int m = 0; m < c.n; ++m)
                sum = Real(inv[i][m]) * c.B[m][j] + sum;
            const Real t = sum * -1.0;
            given = Real((t * c.Qc[j][j]).value()) * t + given;
        }
        q[r] = (measured + given).value();
    }
    qXX = q[0];
    qYY = q[1];
}

/// The values of row j (all nx nodes) into `out`.
void computeRow(const TaskState& s, const Grid& g, int j, double* out) {
    const double X = g.X(j);
    for (int i = 0; i < g.nx; ++i)
        out[i] = nodeValue(s, g.Y(i), X);
}

/// Rows [first, last) into the map's values, on the calling thread.
void computeRows(const TaskState& s, const Grid& g, int first, int last, double* values) {
    const core::ScopedDomainHandler quiet(silent);
    for (int j = first; j < last; ++j)
        computeRow(s, g, j, values + static_cast<std::size_t>(j) * static_cast<std::size_t>(g.nx));
}

std::string millimetres(double metres) { return numtext::FormatFloat("0.0", metres * 1000.0); }

} // namespace

bool sameFigure(const TaskState& a, const TaskState& b) {
    const double TaskState::*fields[] = {
        &TaskState::Y1,   &TaskState::X1,   &TaskState::Y2,   &TaskState::X2,  &TaskState::Y3,
        &TaskState::X3,   &TaskState::Y4,   &TaskState::X4,   &TaskState::Y5,  &TaskState::X5,
        &TaskState::mXY1, &TaskState::mXY2, &TaskState::mXY3, &TaskState::m31, &TaskState::m32,
        &TaskState::m41,  &TaskState::m42};
    if (a.task != b.task)
        return false;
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
    g.step = side / (kFigureNodes - 1);
    g.nx = g.ny = kFigureNodes;
    g.originY = (minY + maxY - side) / 2;
    g.originX = (minX + maxX - side) / 2;
    return g;
}

double nodeValue(const TaskState& state, double Y, double X) {
    TaskState s = state;
    s.Y4 = Y;
    s.X4 = X;
    try {
        if (!supported(s.task))
            return kNaN;
        const observation::Network& net = tasks::task(s.task).network;
        Conditions c;
        conditionsOf(s, net, c);
        // The block of point 4 in Q.
        const int k = static_cast<int>(
            2 * (std::find(net.sought.begin(), net.sought.end(), 4) - net.sought.begin()));
        // Where the Compute command would run no accuracy step, the node stays blank.
        if (figureCondition(s, net, c).degenerate())
            return kNaN;
        double qXX = 0, qYY = 0;
        pointVariances(c, k, qXX, qYY);
        // As the accuracy step forms mXY4.
        const double m = fpu::sqrt((fpu::Real(qXX) + qYY) * 0.5).value();
        return std::isfinite(m) ? m : kNaN;
    } catch (const fpu::FloatError&) {
        return kNaN;
    }
}

Map compute(const TaskState& s, const Grid& grid, unsigned threads) {
    Map map;
    map.task = s.task;
    map.grid = grid;
    const int nx = std::max(grid.nx, 0), ny = std::max(grid.ny, 0);
    map.grid.nx = nx;
    map.grid.ny = ny;
    map.mXY.assign(static_cast<std::size_t>(nx) * static_cast<std::size_t>(ny), kNaN);

    if (threads == 0)
        threads = std::max(1u, std::thread::hardware_concurrency());
    threads = std::min(threads, static_cast<unsigned>(std::max(ny, 1)));
    double* values = map.mXY.data();
    if (threads <= 1) {
        computeRows(s, map.grid, 0, ny, values);
    } else {
        // Interleaved bands of a few rows, so that the slow rows (near a danger circle or
        // a given point) are shared out; each worker takes the next band when it is done.
        const int band = std::max(1, ny / static_cast<int>(threads * 8));
        int next = 0;
        std::mutex lock;
        std::exception_ptr failure;
        const auto work = [&] {
            const core::ScopedDomainHandler quiet(silent);
            try {
                for (;;) {
                    int first = 0;
                    {
                        const std::lock_guard<std::mutex> guard(lock);
                        if (next >= ny || failure)
                            return;
                        first = next;
                        next += band;
                    }
                    computeRows(s, map.grid, first, std::min(first + band, ny), values);
                }
            } catch (...) {
                const std::lock_guard<std::mutex> guard(lock);
                if (!failure)
                    failure = std::current_exception();
            }
        };
        std::vector<std::thread> workers;
        workers.reserve(threads - 1);
        for (unsigned t = 1; t < threads; ++t)
            workers.emplace_back(work);
        work();
        for (std::thread& w : workers)
            w.join();
        if (failure)
            std::rethrow_exception(failure);
    }

    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i) {
            const double v = map.at(i, j);
            if (std::isnan(v) || (map.hasBest && !(v < map.bestMXY)))
                continue;
            map.hasBest = true;
            map.bestMXY = v;
            map.bestY = grid.Y(i);
            map.bestX = grid.X(j);
        }

    {
        const core::ScopedDomainHandler quiet(silent);
        map.computedMXY = nodeValue(s, s.Y4, s.X4);
    }

    if (supported(s.task) && tasks::task(s.task).dangerCircle) {
        diagnostics::Circle c;
        if (diagnostics::circleThrough(s.Y1, s.X1, s.Y2, s.X2, s.Y3, s.X3, c))
            map.circle = {true, c.centreY, c.centreX, c.radius};
    }
    return map;
}

const Map& Cache::get(const TaskState& s, const Grid& grid, unsigned threads) {
    if (!valid_ || !sameFigure(s, state_) || grid != map_.grid) {
        valid_ = false;
        map_ = compute(s, grid, threads);
        state_ = s;
        valid_ = true;
    }
    return map_;
}

const std::vector<double>& Cache::levels(const TaskState& s, unsigned threads) {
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
