// SPDX-License-Identifier: GPL-3.0-or-later
// Traces: the named intermediate values of one computation, in the order in which the
// computation produced them.
//
// Every solution and accuracy step takes an optional Record and, when it is given one,
// adds each quantity it has computed under a fixed identifier ("sigma12", "omega1",
// "H", ...) right after computing it, without changing its own order of operations.
// A step that fails part-way leaves the values it had already recorded. The record only
// stores numbers; their symbols, descriptions and units for people are the protocol's.
//
// Nothing here knows about Qt.
#pragma once

#include <string>
#include <vector>

#include "core/matrix.h"

namespace trace {

/// What a value measures, which decides its unit and the tolerance it is checked with.
enum class Kind {
    Angle,      ///< an angle or a bearing, gon
    Length,     ///< a distance, m
    Coordinate, ///< a coordinate or a coordinate difference, m
    Number,     ///< dimensionless (a tangent, a ratio)
    Variance,   ///< an element of a covariance, m²
    Area,       ///< an area, m²
};

struct Value {
    std::string id;
    Kind kind = Kind::Number;
    double value = 0;
};

/// A matrix of the propagation, with its size; element (i, j) is m[i][j].
struct MatrixValue {
    std::string id;
    int rows = 0, cols = 0;
    Matrix m;
};

class Record {
public:
    void add(const char* id, Kind kind, double value) { values_.push_back({id, kind, value}); }
    void addMatrix(const char* id, const Matrix& m, int rows, int cols) {
        matrices_.push_back({id, rows, cols, m});
    }
    void clear() {
        values_.clear();
        matrices_.clear();
    }

    const std::vector<Value>& values() const { return values_; }
    const std::vector<MatrixValue>& matrices() const { return matrices_; }

    /// The last value recorded under that identifier, or nullptr.
    const Value* find(const std::string& id) const {
        for (auto it = values_.rbegin(); it != values_.rend(); ++it)
            if (it->id == id)
                return &*it;
        return nullptr;
    }
    const MatrixValue* findMatrix(const std::string& id) const {
        for (auto it = matrices_.rbegin(); it != matrices_.rend(); ++it)
            if (it->id == id)
                return &*it;
        return nullptr;
    }

private:
    std::vector<Value> values_;
    std::vector<MatrixValue> matrices_;
};

} // namespace trace
