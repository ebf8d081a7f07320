// SPDX-License-Identifier: GPL-3.0-or-later
#include "accuracy/traverseaccuracy.h"

#include <cmath>

#include "accuracy/ellipse.h"
#include "core/matrix.h"
#include "geodesy/angles.h"

namespace traverse {

namespace {

// Propagates the mean errors of angles, sides and given points into a covariance and an ellipse
// for each new station. Stations and orientation points first become nodes, which own two columns
// of A, two of B, or none. Each angle and side then adds one weighted row, the rows are summed
// into the normal matrix, and its inverse gains the share of the given points. All nodes must
// exist before the first row is made, because rows are sized by the final column counts. X comes
// before Y in each pair of columns.
struct Node {
    double Y = 0, X = 0;
    int unknown = -1; ///< its first column of A (X, then Y), or −1
    int given = -1;   ///< its first column of B, or −1 (a fixed or an errorless point)
    double meanError = 0;
};

// One linearised observation. No misclosure is kept, because the covariance depends only on the
// coefficients and the weights.
struct Row {
    std::vector<double> a; ///< over the unknowns
    std::vector<double> b; ///< over the given coordinates with a mean error
    double weight = 0;
};

/// The packed square buffers of core/matrix, released however the scope is left.
struct Square {
    explicit Square(int n) : data(allocSquare(n)) {}
    ~Square() { freeSquare(data); }
    // A copy would share the pointer, and the buffer would be freed twice.
    Square(const Square&) = delete;
    Square& operator=(const Square&) = delete;
    double* data;
};

} // namespace

std::vector<PointAccuracy> accuracy(const Input& in, const Result& result,
                                    const Tolerance& defaults) {
    const int n = static_cast<int>(result.lines.size()) - 1;
    std::vector<Node> nodes;
    int unknowns = 0, givens = 0;
    // Each call makes a separate node, so a point passed in two roles counts as two independent
    // ones. An errorless point gets no columns and so adds nothing to the covariance.
    auto addGiven = [&](const Point& p) {
        Node node{p.Y, p.X, -1, -1, p.meanError};
        if (p.meanError > 0) {
            node.given = givens;
            givens += 2;
        }
        nodes.push_back(node);
        return static_cast<int>(nodes.size()) - 1;
    };
    // The stations' nodes; a closed loop's last station is its first.
    std::vector<int> stationNode(static_cast<std::size_t>(n + 1));
    for (int i = 0; i <= n; ++i) {
        const Line& l = result.lines[static_cast<std::size_t>(i)];
        if (in.kind == Kind::Closed && i == n) {
            // Sharing the node index makes the closing side and angle act on the start point
            // itself, not on a second copy of it.
            stationNode[static_cast<std::size_t>(i)] = stationNode.front();
        } else if (i == 0) {
            stationNode[0] = addGiven(in.start);
        } else if (l.given) {
            stationNode[static_cast<std::size_t>(i)] = addGiven(*in.end);
        } else {
            nodes.push_back({l.Y, l.X, unknowns, -1, 0});
            unknowns += 2;
            stationNode[static_cast<std::size_t>(i)] = static_cast<int>(nodes.size()) - 1;
        }
    }
    // −1 stands for no orientation and is not a valid node index, so an angle at an end of the
    // traverse presupposes the orientation point it is measured to.
    const int startOrientation = in.startOrientation ? addGiven(*in.startOrientation) : -1;
    const int endOrientation = in.endOrientation ? addGiven(*in.endOrientation) : -1;

    std::vector<Row> rows;
    auto newRow = [&](double meanError) {
        Row row;
        row.a.assign(static_cast<std::size_t>(unknowns), 0.0);
        row.b.assign(static_cast<std::size_t>(givens), 0.0);
        // The mean error must not be zero. A length with 0.01 m gets the weight 10000.
        row.weight = 1.0 / (meanError * meanError);
        return row;
    };
    // Adds factor · (∂/∂X, ∂/∂Y) of a node to the row.
    auto put = [&](Row& row, int node, double dX, double dY) {
        const Node& p = nodes[static_cast<std::size_t>(node)];
        if (p.unknown >= 0) {
            // Added, not assigned: the station of an angle occurs in both of its bearings, and the
            // two contributions must sum.
            row.a[static_cast<std::size_t>(p.unknown)] += dX;
            row.a[static_cast<std::size_t>(p.unknown + 1)] += dY;
        } else if (p.given >= 0) {
            row.b[static_cast<std::size_t>(p.given)] += dX;
            row.b[static_cast<std::size_t>(p.given + 1)] += dY;
        }
    };
    // The bearing S → T, in radians, times `factor`.
    auto bearingRow = [&](Row& row, int s, int t, double factor) {
        const Node& S = nodes[static_cast<std::size_t>(s)];
        const Node& T = nodes[static_cast<std::size_t>(t)];
        // The bearing is counted from +X, so its derivative at T is (−dY, dX)/d². For dX = 3, dY =
        // 4 that is −0.16 and 0.12 per metre, with opposite signs at S. The points must not
        // coincide.
        const double dY = T.Y - S.Y, dX = T.X - S.X, d2 = dY * dY + dX * dX;
        put(row, t, -factor * dY / d2, factor * dX / d2);
        put(row, s, factor * dY / d2, -factor * dX / d2);
    };

    for (int i = 0; i <= n; ++i) {
        const Line& l = result.lines[static_cast<std::size_t>(i)];
        const Station& st = in.stations[static_cast<std::size_t>(i)];
        if (l.hasAngle) {
            const int at = stationNode[static_cast<std::size_t>(i)];
            const int behind =
                i == 0 ? startOrientation : stationNode[static_cast<std::size_t>(i - 1)];
            // On a closed loop the last row's angle is the one at the start point, between the
            // last side and the first, so the point ahead is station 1.
            const int aheadNode = i < n ? stationNode[static_cast<std::size_t>(i + 1)]
                                  : in.kind == Kind::Closed ? stationNode[1]
                                                            : endOrientation;
            // Converted to radians because the bearing derivatives are in radians; the weight must
            // be in the same unit.
            const double m = (st.angleMeanError ? *st.angleMeanError : defaults.angleMeanError) *
                             geodesy::kGonToRad;
            Row row = newRow(m);
            const bool left = in.side == AngleSide::Left;
            // The angle is the bearing to one target less the bearing to the other. Right angles
            // swap the targets, which only flips the sign of the row and leaves the covariance as
            // it is.
            bearingRow(row, at, left ? aheadNode : behind, 1.0);
            bearingRow(row, at, left ? behind : aheadNode, -1.0);
            rows.push_back(std::move(row));
        }
        if (l.hasSide) {
            const int s = stationNode[static_cast<std::size_t>(i)];
            const int t = stationNode[static_cast<std::size_t>(i + 1)];
            const Node& S = nodes[static_cast<std::size_t>(s)];
            const Node& T = nodes[static_cast<std::size_t>(t)];
            const double dY = T.Y - S.Y, dX = T.X - S.X, d = std::hypot(dY, dX);
            Row row = newRow(st.lengthMeanError ? *st.lengthMeanError : defaults.lengthMeanError);
            // A length changes along the unit vector of its side: for dX = 3, dY = 4 the
            // coefficients are 0.6 and 0.8 at the far end, negated at the near one.
            put(row, t, dX / d, dY / d);
            put(row, s, -dX / d, -dY / d);
            rows.push_back(std::move(row));
        }
    }

    // N = AᵀPA and its inverse.
    const int u = unknowns;
    // Stored row by row. The observations are uncorrelated, so summing each row's products with
    // its own weight gives the whole of AᵀPA.
    std::vector<double> N(static_cast<std::size_t>(u * u), 0.0);
    for (const Row& row : rows)
        for (int j = 0; j < u; ++j)
            for (int k = 0; k < u; ++k)
                N[static_cast<std::size_t>(j * u + k)] += row.a[static_cast<std::size_t>(j)] *
                                                          row.weight *
                                                          row.a[static_cast<std::size_t>(k)];
    Square work(u), inverse(u);
    for (int j = 0; j < u * u; ++j)
        work.data[j] = N[static_cast<std::size_t>(j)];
    gaussJordanInverse(work.data, inverse.data, u);
    std::vector<double> Q(inverse.data, inverse.data + u * u);

    // The given points' errors: T = −N⁻¹AᵀPB, Q += T·Qc·Tᵀ, Qc diagonal.
    if (givens > 0) {
        std::vector<double> AtPB(static_cast<std::size_t>(u * givens), 0.0);
        for (const Row& row : rows)
            for (int j = 0; j < u; ++j)
                for (int k = 0; k < givens; ++k)
                    AtPB[static_cast<std::size_t>(j * givens + k)] +=
                        row.a[static_cast<std::size_t>(j)] * row.weight *
                        row.b[static_cast<std::size_t>(k)];
        // Q still holds N⁻¹ alone here, so T must be finished before the given points' share is
        // added to Q below.
        std::vector<double> T(static_cast<std::size_t>(u * givens), 0.0);
        for (int j = 0; j < u; ++j)
            for (int k = 0; k < givens; ++k) {
                double sum = 0;
                for (int m = 0; m < u; ++m)
                    sum += Q[static_cast<std::size_t>(j * u + m)] *
                           AtPB[static_cast<std::size_t>(m * givens + k)];
                T[static_cast<std::size_t>(j * givens + k)] = -sum;
            }
        std::vector<double> qc(static_cast<std::size_t>(givens), 0.0);
        for (const Node& p : nodes)
            if (p.given >= 0)
                qc[static_cast<std::size_t>(p.given)] = qc[static_cast<std::size_t>(p.given + 1)] =
                    p.meanError * p.meanError;
        for (int j = 0; j < u; ++j)
            for (int k = 0; k < u; ++k) {
                double sum = 0;
                for (int m = 0; m < givens; ++m)
                    sum += T[static_cast<std::size_t>(j * givens + m)] *
                           qc[static_cast<std::size_t>(m)] *
                           T[static_cast<std::size_t>(k * givens + m)];
                // Q can be updated in place because the sum reads only T and qc. The minus sign in
                // T cancels in this product.
                Q[static_cast<std::size_t>(j * u + k)] += sum;
            }
    }

    std::vector<PointAccuracy> out;
    for (int i = 0; i <= n; ++i) {
        const Node& p = nodes[static_cast<std::size_t>(stationNode[static_cast<std::size_t>(i)])];
        if (p.unknown < 0 || (in.kind == Kind::Closed && i == n))
            continue;
        PointAccuracy pa;
        // Given stations are skipped, so the position in the result is not the station number;
        // callers need this field.
        pa.station = i;
        pa.name = result.lines[static_cast<std::size_t>(i)].name;
        const int c = p.unknown;
        // The station's 2 × 2 block on the diagonal of Q. With six unknowns and c = 2, the
        // elements are Q[14] for qXX, Q[21] for qYY and Q[15] for qXY.
        pa.qXX = Q[static_cast<std::size_t>(c * u + c)];
        pa.qYY = Q[static_cast<std::size_t>((c + 1) * u + c + 1)];
        pa.qXY = Q[static_cast<std::size_t>(c * u + c + 1)];
        pa.mXY = std::sqrt((pa.qXX + pa.qYY) / 2);
        errorEllipse(pa.qXX, pa.qYY, pa.qXY, pa.a, pa.b, pa.rot);
        out.push_back(pa);
    }
    return out;
}

} // namespace traverse
