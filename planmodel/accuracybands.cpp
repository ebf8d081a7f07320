// SPDX-License-Identifier: GPL-3.0-or-later
#include "planmodel/accuracybands.h"
#include "core/translate.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <limits>

#include "core/numtext.h"
#include "core/pool.h"

namespace accuracymap {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int kLightest = 240; // the best band
constexpr int kDarkest = 150;  // the worst closed band: black lines stay readable on it
constexpr int kHatch = 110;    // the hatching of the saturated band

/// The k-th round value 1, 2, 5 · 10ⁿ mm in metres: k = 0 is 1 mm, k = 3 10 mm, k = −3
/// 0.1 mm.
/// The round values of a decade, in millimetres: 1, 2, 5, and the finer series for a
/// map whose values span little.
struct Series {
    const double* mantissa;
    int count;
};
constexpr double kCoarse[] = {1, 2, 5};
constexpr double kFine[] = {1, 1.5, 2, 3, 4, 5, 6, 8};

double roundValue(int k, const Series& s) {
    const int e = k >= 0 ? k / s.count : -((-k + s.count - 1) / s.count);
    const int m = k - s.count * e;
    return s.mantissa[m] * std::pow(10.0, e - 3);
}

/// The index of the largest round value not above v (> 0).
int roundIndexBelow(double v, const Series& s) {
    int k = s.count * static_cast<int>(std::floor(std::log10(v * 1000.0))) + s.count - 1;
    // The logarithm is near enough; step to the exact neighbour.
    while (roundValue(k, s) > v * (1 + 1e-12))
        --k;
    while (roundValue(k + 1, s) <= v * (1 + 1e-12))
        ++k;
    return k;
}

std::vector<double> levelsOf(double smallest, double high, const Series& s) {
    int k = roundIndexBelow(smallest, s);
    std::vector<double> levels{roundValue(k, s)};
    while (static_cast<int>(levels.size()) < kMaxLevels &&
           (levels.size() < 2 || levels.back() < high))
        levels.push_back(roundValue(++k, s));
    return levels;
}

/// A vertex of the triangulation: position, value and id (grid node or cell centre).
struct Vertex {
    double Y, X, v;
};

/// The point where the value is `level` on the edge p–q, computed the same way whichever
/// way round the edge is taken, so that neighbouring pieces meet exactly.
Vertex crossing(const Vertex& p, const Vertex& q, double level) {
    const bool swap = q.v < p.v || (q.v == p.v && (q.Y < p.Y || (q.Y == p.Y && q.X < p.X)));
    const Vertex& a = swap ? q : p;
    const Vertex& b = swap ? p : q;
    const double t = (level - a.v) / (b.v - a.v);
    return {a.Y + t * (b.Y - a.Y), a.X + t * (b.X - a.X), level};
}

/// Sutherland–Hodgman against one side of a level: keeps v ≥ level (keepAbove) or v < level.
void clip(const std::vector<Vertex>& in, double level, bool keepAbove, std::vector<Vertex>& out) {
    out.clear();
    const std::size_t n = in.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vertex& p = in[i];
        const Vertex& q = in[(i + 1) % n];
        const bool pIn = (p.v >= level) == keepAbove;
        const bool qIn = (q.v >= level) == keepAbove;
        if (pIn)
            out.push_back(p);
        if (pIn != qIn)
            out.push_back(crossing(p, q, level));
    }
}

bool samePlace(const Vertex& a, const Vertex& b) { return a.Y == b.Y && a.X == b.X; }

/// Whether polygons a and b share an edge, a's a[i] → a[i + 1] being b's b[j + 1] → b[j];
/// edges of no length do not count.
bool sharedEdge(const std::vector<Vertex>& a, const std::vector<Vertex>& b, std::size_t& i,
                std::size_t& j) {
    for (i = 0; i < a.size(); ++i) {
        const Vertex& from = a[i];
        const Vertex& to = a[(i + 1) % a.size()];
        if (samePlace(from, to))
            continue;
        for (j = 0; j < b.size(); ++j)
            if (samePlace(b[j], to) && samePlace(b[(j + 1) % b.size()], from))
                return true;
    }
    return false;
}

/// The outline of a and b joined along their shared edge (sharedEdge's i and j): a up to
/// a[i], then b round from the vertex after a[i]'s twin to a[i + 1]'s, then the rest of a.
void splice(const std::vector<Vertex>& a, std::size_t i, const std::vector<Vertex>& b,
            std::size_t j, std::vector<Vertex>& out) {
    out.clear();
    out.insert(out.end(), a.begin(), a.begin() + static_cast<std::ptrdiff_t>(i + 1));
    // When a's edge is its closing one, a[i + 1] is a[0], already first.
    const std::size_t last = i + 1 == a.size() ? b.size() - 1 : b.size();
    for (std::size_t m = 2; m <= last; ++m)
        out.push_back(b[(j + m) % b.size()]);
    out.insert(out.end(), a.begin() + static_cast<std::ptrdiff_t>(std::min(i + 2, a.size())),
               a.end());
}

/// Adds a band's piece of a cell to the cell's first `count` polygons of that band,
/// joining it to each one it shares an edge with. The triangles of a cell go round the
/// same way and their common edges are cut at the same points (crossing), so a band's
/// pieces meet edge to edge in opposite directions and the joined outline covers what
/// they cover, pixel for pixel, with fewer edges to fill. A piece that goes all round
/// the cell's centre keeps the edge where it closes, twice, in opposite directions.
void mergeInto(std::vector<std::vector<Vertex>>& polygons, std::size_t& count,
               const std::vector<Vertex>& piece, std::vector<Vertex>& spliced) {
    if (polygons.size() <= count)
        polygons.resize(count + 1);
    std::size_t at = count; // the joined outline, after polygons [0, at)
    polygons[at].assign(piece.begin(), piece.end());
    for (std::size_t m = 0; m < at;) {
        std::size_t i = 0, j = 0;
        if (!sharedEdge(polygons[m], polygons[at], i, j)) {
            ++m;
            continue;
        }
        splice(polygons[m], i, polygons[at], j, spliced);
        polygons[m].swap(spliced);
        // Polygon m is part of the outline now: the outline moves to the end of the
        // others, the last of them into m's place, and the others are looked at again.
        --at;
        polygons[m].swap(polygons[at]);
        m = 0;
    }
    count = at + 1;
}

/// An isoline segment between two triangle edges, each named by its two vertex ids.
struct Segment {
    std::array<std::uint64_t, 2> key;
    std::array<Point, 2> p;
};

std::uint64_t edgeKey(std::uint32_t a, std::uint32_t b) {
    if (a > b)
        std::swap(a, b);
    return (std::uint64_t{a} << 32) | b;
}

/// The segments at each triangle edge an isoline crosses (two, or one at the grid's
/// border): a table of open addressing, as a map's isoline crosses tens of thousands.
class EdgeEnds {
public:
    explicit EdgeEnds(std::size_t keys) {
        std::size_t size = 16;
        int bits = 4;
        for (; size < 2 * keys; size *= 2)
            ++bits;
        shift_ = 64 - bits;
        entries_.assign(size, Entry{});
    }
    /// The segments at the edge `key`, {-1, -1} when it is new.
    std::array<int, 2>& slot(std::uint64_t key) {
        const std::size_t mask = entries_.size() - 1;
        for (std::size_t k = (key * 0x9E3779B97F4A7C15ULL) >> shift_;; k = (k + 1) & mask) {
            Entry& entry = entries_[k];
            if (entry.key == key)
                return entry.segments;
            if (entry.key == kEmpty) {
                entry.key = key;
                return entry.segments;
            }
        }
    }

private:
    // No edge has it: an edge's key holds the smaller vertex id above the larger one.
    static constexpr std::uint64_t kEmpty = ~std::uint64_t{0};
    struct Entry {
        std::uint64_t key = kEmpty;
        std::array<int, 2> segments{-1, -1};
    };
    std::vector<Entry> entries_;
    int shift_ = 0;
};

/// The segments joined into polylines at their shared edges: open lines first (from a
/// free end), then the closed ones, each repeating its first point.
std::vector<Polyline> join(const std::vector<Segment>& segments) {
    EdgeEnds ends(segments.size() * 2);
    for (std::size_t s = 0; s < segments.size(); ++s)
        for (int e = 0; e < 2; ++e) {
            std::array<int, 2>& slot = ends.slot(segments[s].key[static_cast<std::size_t>(e)]);
            slot[slot[0] < 0 ? 0 : 1] = static_cast<int>(s);
        }
    std::vector<bool> used(segments.size(), false);
    const auto other = [&](std::uint64_t key, int s) {
        const std::array<int, 2>& slot = ends.slot(key);
        return slot[0] == s ? slot[1] : slot[0];
    };
    const auto walk = [&](int s, std::size_t start) {
        Polyline line{segments[static_cast<std::size_t>(s)].p[start]};
        std::size_t e = 1 - start;
        for (;;) {
            const Segment& seg = segments[static_cast<std::size_t>(s)];
            used[static_cast<std::size_t>(s)] = true;
            line.push_back(seg.p[e]);
            const int next = other(seg.key[e], s);
            if (next < 0 || used[static_cast<std::size_t>(next)])
                break;
            const Segment& n = segments[static_cast<std::size_t>(next)];
            e = n.key[0] == seg.key[e] ? 1 : 0;
            s = next;
        }
        return line;
    };
    std::vector<Polyline> lines;
    for (std::size_t s = 0; s < segments.size(); ++s)
        for (std::size_t e = 0; e < 2 && !used[s]; ++e)
            if (other(segments[s].key[e], static_cast<int>(s)) < 0)
                lines.push_back(walk(static_cast<int>(s), e));
    for (std::size_t s = 0; s < segments.size(); ++s)
        if (!used[s])
            lines.push_back(walk(static_cast<int>(s), 0));
    return lines;
}

} // namespace

std::vector<double> chooseLevels(const Map& map) {
    std::vector<double> values;
    values.reserve(map.mXY.size());
    for (const double v : map.mXY)
        if (std::isfinite(v) && v > 0)
            values.push_back(v);
    if (values.empty())
        return {};
    const double smallest = *std::min_element(values.begin(), values.end());
    const auto p90 = values.begin() + static_cast<std::ptrdiff_t>((values.size() - 1) * 9 / 10);
    std::nth_element(values.begin(), p90, values.end());
    const double high = *p90;

    std::vector<double> levels = levelsOf(smallest, high, {kCoarse, 3});
    // A map of little spread would show one band or two: the finer series.
    if (levels.size() < 4)
        levels = levelsOf(smallest, high, {kFine, 8});
    return levels;
}

std::vector<double> figureLevels(const TaskState& s, unsigned threads) {
    const Grid grid = figureGrid(s);
    if (grid.nx == 0)
        return {};
    return chooseLevels(compute(s, grid, threads));
}

int bandOf(double value, const std::vector<double>& levels) {
    if (std::isnan(value) || levels.empty())
        return -1;
    const auto above = std::upper_bound(levels.begin(), levels.end(), value);
    return std::max(0, static_cast<int>(above - levels.begin()) - 1);
}

std::string levelText(double metres) {
    const double mm = metres * 1000.0;
    int decimals = 0;
    while (decimals < 6 && std::fabs(mm * std::pow(10.0, decimals) -
                                     std::round(mm * std::pow(10.0, decimals))) > 1e-6)
        ++decimals;
    return numtext::FormatFloat("0." + std::string(static_cast<std::size_t>(decimals), '0'), mm);
}

namespace {

/// What the cells of a run of rows give: per band its pieces, per level its isoline
/// segments, in the order the cells come.
struct RowsPart {
    std::vector<std::vector<Polyline>> polygons;
    std::vector<std::vector<Segment>> segments;
};

/// The cells of rows [first, last) of the grid (row j lies between nodes j and j + 1).
void contourRows(const Map& map, const std::vector<double>& levels, int first, int last,
                 RowsPart& part) {
    const std::size_t bandCount = levels.size(); // the last one saturated
    // The band edges of band k: below at levels[k] (none for band 0, which also takes
    // the values under the first level), above at levels[k + 1] (none when saturated).
    const auto lower = [&](std::size_t k) { return k == 0 ? -kInfinity : levels[k]; };
    const auto upper = [&](std::size_t k) {
        return k + 1 == bandCount ? kInfinity : levels[k + 1];
    };
    const Grid& g = map.grid;
    const int nx = g.nx;
    const auto node = [&](int i, int j) {
        return static_cast<std::size_t>(j) * static_cast<std::size_t>(nx) +
               static_cast<std::size_t>(i);
    };
    const auto nodeCount = static_cast<std::uint32_t>(map.mXY.size());

    part.polygons.assign(bandCount, {});
    part.segments.assign(levels.size(), {});
    std::vector<Vertex> piece, clipped;
    // A mixed cell's pieces of each band, joined where they meet (mergeInto); they keep
    // their memory from cell to cell.
    std::vector<std::vector<std::vector<Vertex>>> cellPieces(bandCount);
    std::vector<std::size_t> cellCount(bandCount, 0);
    std::vector<Vertex> spliced;
    // The bands of the nodes of the row above the cells and of the row below them.
    std::vector<int> above(static_cast<std::size_t>(nx)), below(static_cast<std::size_t>(nx));
    const auto bandsOfRow = [&](int j, std::vector<int>& out) {
        for (int i = 0; i < nx; ++i)
            out[static_cast<std::size_t>(i)] = bandOf(map.mXY[node(i, j)], levels);
    };
    if (first < last)
        bandsOfRow(first, above);
    for (int j = first; j < last; ++j) {
        if (j > first)
            above.swap(below);
        bandsOfRow(j + 1, below);
        // A run of whole cells of one band along the row, from cell `runStart`.
        int runStart = -1, runBand = -1;
        const auto flush = [&](int end) {
            if (runStart < 0)
                return;
            const double X0 = g.X(j), X1 = g.X(j + 1), Y0 = g.Y(runStart), Y1 = g.Y(end);
            part.polygons[static_cast<std::size_t>(runBand)].push_back(
                {{Y0, X0}, {Y1, X0}, {Y1, X1}, {Y0, X1}});
            runStart = -1;
        };
        for (int i = 0; i + 1 < nx; ++i) {
            const std::array<std::size_t, 4> corner{node(i, j), node(i + 1, j), node(i + 1, j + 1),
                                                    node(i, j + 1)};
            const auto ui = static_cast<std::size_t>(i);
            const std::array<int, 4> cornerBand{above[ui], above[ui + 1], below[ui + 1], below[ui]};
            int lo = cornerBand[0], hi = lo;
            for (const int b : cornerBand) {
                lo = std::min(lo, b);
                hi = std::max(hi, b);
            }
            if (lo < 0) { // a corner without a value: blank
                flush(i);
                continue;
            }
            if (lo == hi) {
                if (runStart >= 0 && runBand != lo)
                    flush(i);
                if (runStart < 0) {
                    runStart = i;
                    runBand = lo;
                }
                continue;
            }
            flush(i);

            const std::array<Vertex, 4> v{Vertex{g.Y(i), g.X(j), map.mXY[corner[0]]},
                                          Vertex{g.Y(i + 1), g.X(j), map.mXY[corner[1]]},
                                          Vertex{g.Y(i + 1), g.X(j + 1), map.mXY[corner[2]]},
                                          Vertex{g.Y(i), g.X(j + 1), map.mXY[corner[3]]}};
            const Vertex centre{(v[0].Y + v[1].Y) / 2, (v[1].X + v[2].X) / 2,
                                (v[0].v + v[1].v + v[2].v + v[3].v) / 4};
            const std::uint32_t centreId = nodeCount + static_cast<std::uint32_t>(j * (nx - 1) + i);
            for (int k = lo; k <= hi; ++k)
                cellCount[static_cast<std::size_t>(k)] = 0;
            for (std::size_t t = 0; t < 4; ++t) {
                const std::size_t u = (t + 1) % 4;
                const std::array<Vertex, 3> tri{v[t], v[u], centre};
                const std::array<std::uint32_t, 3> id{static_cast<std::uint32_t>(corner[t]),
                                                      static_cast<std::uint32_t>(corner[u]),
                                                      centreId};
                const int bc = bandOf(centre.v, levels);
                const int tlo = std::min({cornerBand[t], cornerBand[u], bc});
                const int thi = std::max({cornerBand[t], cornerBand[u], bc});
                for (int k = tlo; k <= thi; ++k) {
                    const auto kk = static_cast<std::size_t>(k);
                    piece.assign(tri.begin(), tri.end());
                    if (k > tlo) {
                        clip(piece, lower(kk), true, clipped);
                        piece.swap(clipped);
                    }
                    if (k < thi) {
                        clip(piece, upper(kk), false, clipped);
                        piece.swap(clipped);
                    }
                    if (piece.size() < 3)
                        continue;
                    mergeInto(cellPieces[kk], cellCount[kk], piece, spliced);
                }
                // The isolines crossing the triangle: levels (tlo, thi].
                for (int k = tlo + 1; k <= thi; ++k) {
                    const double level = levels[static_cast<std::size_t>(k)];
                    Segment seg{};
                    int found = 0;
                    for (std::size_t e = 0; e < 3 && found < 2; ++e) {
                        const std::size_t f = (e + 1) % 3;
                        if ((tri[e].v >= level) == (tri[f].v >= level))
                            continue;
                        const Vertex x = crossing(tri[e], tri[f], level);
                        seg.key[static_cast<std::size_t>(found)] = edgeKey(id[e], id[f]);
                        seg.p[static_cast<std::size_t>(found)] = {x.Y, x.X};
                        ++found;
                    }
                    if (found == 2)
                        part.segments[static_cast<std::size_t>(k)].push_back(seg);
                }
            }
            for (int k = lo; k <= hi; ++k) {
                const auto kk = static_cast<std::size_t>(k);
                for (std::size_t m = 0; m < cellCount[kk]; ++m) {
                    const std::vector<Vertex>& merged = cellPieces[kk][m];
                    Polyline polygon;
                    polygon.reserve(merged.size());
                    for (const Vertex& p : merged)
                        polygon.push_back({p.Y, p.X});
                    part.polygons[kk].push_back(std::move(polygon));
                }
            }
        }
        flush(nx - 1);
    }
}

/// The parts' vectors `of` one after another into `out`, in the parts' order.
template <class T>
void concatenate(std::vector<RowsPart>& parts, std::vector<std::vector<T>> RowsPart::*of,
                 std::size_t k, std::vector<T>& out) {
    std::size_t size = out.size();
    for (const RowsPart& p : parts)
        size += (p.*of)[k].size();
    out.reserve(size);
    for (RowsPart& p : parts)
        std::move((p.*of)[k].begin(), (p.*of)[k].end(), std::back_inserter(out));
}

} // namespace

Contours contour(const Map& map, std::vector<double> levels, unsigned threads) {
    Contours result;
    if (levels.empty())
        levels = chooseLevels(map);
    result.levels = levels;
    if (levels.empty())
        return result;
    if (threads == 0)
        threads = pool::hardwareThreads();

    const std::size_t bandCount = levels.size(); // the last one saturated
    for (std::size_t k = 0; k < bandCount; ++k) {
        Band b;
        b.from = levels[k];
        b.saturated = k + 1 == bandCount;
        b.to = b.saturated ? kInfinity : levels[k + 1];
        if (b.saturated) {
            b.grey = kHatch;
            b.legend = "≥ " + levelText(b.from) + i18n::translate("accuracybands", " mm");
        } else {
            const int closed = static_cast<int>(bandCount) - 1;
            b.grey = closed > 1
                         ? kLightest - static_cast<int>(k) * (kLightest - kDarkest) / (closed - 1)
                         : kLightest;
            b.legend = levelText(b.from) + " – " + levelText(b.to) +
                       i18n::translate("accuracybands", " mm");
        }
        result.bands.push_back(std::move(b));
    }

    const Grid& g = map.grid;
    const int nx = g.nx, ny = g.ny;
    if (nx < 2 || ny < 2)
        return result;
    // Runs of rows, a few per thread so that the rows of many pieces are shared out; the
    // parts are put together in row order, so the result is that of one pass over the
    // rows whatever the number of threads.
    const int cellRows = ny - 1;
    const int parts = threads <= 1 ? 1 : std::min(cellRows, static_cast<int>(threads) * 4);
    const auto rowOf = [&](int k) {
        return static_cast<int>(static_cast<long long>(cellRows) * k / parts);
    };
    std::vector<RowsPart> rows(static_cast<std::size_t>(parts));
    pool::run(parts, threads, [&](int k) {
        contourRows(map, levels, rowOf(k), rowOf(k + 1), rows[static_cast<std::size_t>(k)]);
    });
    // The isolines joined and the parts' pieces moved into their bands, at once, the
    // joins first as they take longest. Nothing lies below the first level's band, so
    // its isoline is never crossed.
    const int lineCount = static_cast<int>(levels.size()) - 1;
    result.isolines.resize(static_cast<std::size_t>(lineCount));
    std::vector<std::vector<std::size_t>> start(bandCount); // of each part's pieces
    for (std::size_t k = 0; k < bandCount; ++k) {
        std::size_t size = 0;
        for (const RowsPart& part : rows) {
            start[k].push_back(size);
            size += part.polygons[k].size();
        }
        result.bands[k].polygons.resize(size);
    }
    pool::run(lineCount + static_cast<int>(bandCount) * parts, threads, [&](int job) {
        if (job < lineCount) {
            const auto k = static_cast<std::size_t>(job);
            std::vector<Segment> segments;
            concatenate(rows, &RowsPart::segments, k + 1, segments);
            Isoline& line = result.isolines[k];
            line.level = levels[k + 1];
            line.lines = join(segments);
            return;
        }
        const auto k = static_cast<std::size_t>((job - lineCount) / parts);
        const auto part = static_cast<std::size_t>((job - lineCount) % parts);
        std::vector<Polyline>& from = rows[part].polygons[k];
        std::move(from.begin(), from.end(),
                  result.bands[k].polygons.begin() + static_cast<std::ptrdiff_t>(start[k][part]));
    });
    return result;
}

} // namespace accuracymap
