// SPDX-License-Identifier: GPL-3.0-or-later
// The accuracy map drawn as filled bands and isolines of mXY at round values.
//
// Levels. They are chosen from the map of the figure over a square around its points
// (figureLevels), not from the region a window happens to show. The levels are the round
// values 1, 2, 5 · 10ⁿ mm. The first is the largest
// one not above the smallest mXY on the map; the levels go up the sequence until one
// reaches the 90th percentile of the map's values (so at most a tenth of the map lies
// above the top level), but there are at least two levels and at most kMaxLevels. When
// that gives fewer than four levels (a map of little spread), the finer series
// 1, 1.5, 2, 3, 4, 5, 6, 8 · 10ⁿ mm is taken by the same rule.
// Between two neighbouring levels lies a band [L(k), L(k+1)); values at or above the top
// level form the saturated band, drawn hatched instead of filled.
//
// Contouring. Marching squares over the grid's cells, each cell whose corners do not all
// lie in one band split into four triangles around its centre (the centre taking the
// mean of the four corner values, which also decides the saddle cells). On the
// triangles mXY is interpolated linearly: a band's polygons are the triangles clipped to
// the band's interval, an isoline's segments are where the triangles cross its level,
// joined into polylines. Cells wholly inside one band go in as rectangles, joined along
// each row. A cell with a corner without a value (NaN) is left blank.
//
// Shades. The bands run from a light grey (the best accuracy) to a mid grey, evenly in
// lightness, so that they stay apart on the white plan and in grey print and the black
// figure stays readable over the darkest of them.
//
// Coordinates in metres, Y before X; levels in metres. Nothing here knows about Qt.
#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "planmodel/accuracymap.h"

namespace accuracymap {

inline constexpr int kMaxLevels = 8;

/// The levels for a map by the rule above; empty when the map has no positive value.
std::vector<double> chooseLevels(const Map& map);

/// The levels of a figure: chooseLevels of its map over figureGrid. They depend on the
/// figure alone, so that a plan shows the same bands at any size of its window and on
/// its sheets.
std::vector<double> figureLevels(const TaskState& s, unsigned threads = 0);

struct Point {
    double Y, X;
};
/// A line's points, as a std::vector of them holds them; up to five, all that a band's
/// piece has, are kept in place, so that the many small pieces of a map cost no memory
/// of their own to make and to free.
class Polyline {
public:
    using value_type = Point;
    using size_type = std::size_t;
    using iterator = Point*;
    using const_iterator = const Point*;

    Polyline() = default;
    Polyline(std::initializer_list<Point> points) {
        reserve(points.size());
        for (const Point& p : points)
            push_back(p);
    }
    Polyline(const Polyline& other) { assign(other); }
    Polyline(Polyline&& other) noexcept { take(other); }
    Polyline& operator=(const Polyline& other) {
        if (this != &other) {
            size_ = 0;
            assign(other);
        }
        return *this;
    }
    Polyline& operator=(Polyline&& other) noexcept {
        if (this != &other) {
            release();
            take(other);
        }
        return *this;
    }
    ~Polyline() { release(); }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    Point* data() { return heap_ ? heap_ : local_; }
    const Point* data() const { return heap_ ? heap_ : local_; }
    Point& operator[](std::size_t k) { return data()[k]; }
    const Point& operator[](std::size_t k) const { return data()[k]; }
    Point& front() { return data()[0]; }
    const Point& front() const { return data()[0]; }
    Point& back() { return data()[size_ - 1]; }
    const Point& back() const { return data()[size_ - 1]; }
    Point* begin() { return data(); }
    Point* end() { return data() + size_; }
    const Point* begin() const { return data(); }
    const Point* end() const { return data() + size_; }

    void reserve(std::size_t capacity) {
        if (capacity <= capacity_)
            return;
        Point* grown = new Point[capacity];
        std::copy(begin(), end(), grown);
        delete[] heap_;
        heap_ = grown;
        capacity_ = capacity;
    }
    void push_back(Point p) {
        if (size_ == capacity_)
            reserve(2 * capacity_);
        data()[size_++] = p;
    }

private:
    static constexpr std::size_t kLocal = 5;
    void assign(const Polyline& other) {
        reserve(other.size_);
        std::copy(other.begin(), other.end(), data());
        size_ = other.size_;
    }
    void take(Polyline& other) noexcept {
        if (other.heap_) {
            heap_ = other.heap_;
            capacity_ = other.capacity_;
        } else {
            heap_ = nullptr;
            capacity_ = kLocal;
            std::copy(other.local_, other.local_ + other.size_, local_);
        }
        size_ = other.size_;
        other.heap_ = nullptr;
        other.capacity_ = kLocal;
        other.size_ = 0;
    }
    void release() {
        delete[] heap_;
        heap_ = nullptr;
        capacity_ = kLocal;
        size_ = 0;
    }
    Point* heap_ = nullptr; ///< the points when there are more than kLocal
    std::size_t size_ = 0, capacity_ = kLocal;
    Point local_[kLocal];
};

struct Band {
    double from = 0, to = 0;        ///< metres; to is +∞ for the saturated band
    bool saturated = false;         ///< at or above the top level: drawn hatched
    int grey = 255;                 ///< fill (or hatch) shade, 0 black … 255 white
    std::string legend;             ///< "2 – 5 mm", "≥ 50 mm"
    std::vector<Polyline> polygons; ///< closed, not repeating the first point
};

struct Isoline {
    double level = 0;
    std::vector<Polyline> lines; ///< a closed one repeats its first point at the end
};

struct Contours {
    std::vector<double> levels;
    std::vector<Band> bands;       ///< in level order, the saturated band last
    std::vector<Isoline> isolines; ///< of levels 1 … n − 1 (the first bounds nothing)
};

/// The band of a value for the levels: k for L(k) ≤ v < L(k+1) (a value below the first
/// level in band 0), levels.size() − 1 for the saturated band, −1 for NaN or no levels.
int bandOf(double value, const std::vector<double>& levels);

/// The bands and isolines of the map at the levels (chooseLevels when left empty), on
/// `threads` threads (0: one per hardware thread); the result does not depend on their
/// number.
Contours contour(const Map& map, std::vector<double> levels = {}, unsigned threads = 1);

/// A level in millimetres as the legend writes it: "0.5", "2", "100" (the thread's
/// decimal separator).
std::string levelText(double metres);

} // namespace accuracymap
