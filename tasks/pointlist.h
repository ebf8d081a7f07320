// SPDX-License-Identifier: GPL-3.0-or-later
// The list of coordinates ("Zoznam súradníc"): the points of the work, each with its
// number, Y and X (m), the height Z and the mean coordinate error mXY when known, a code
// and where it came from (typed into the list, imported from a file, or computed by a
// task, named by the task's name). Point numbers are unique in a list: free texts
// compared exactly.
//
// The list keeps the order its points were added in until it is sorted. Taking the new
// points of a Compute into the list (takeComputed) and the points of a file
// (takeImported) never replaces a point silently: a point of the same number is left,
// replaced or (on import) added under another number as the caller's question answers.
//
// Nothing here knows about Qt.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geodesy/taskstate.h"

namespace exercise {
struct Exercise;
struct PointResult;
} // namespace exercise

namespace pointlist {

/// Where a point came from.
enum class Origin {
    Typed,    ///< typed or edited in the list
    Imported, ///< read from a text file
    Computed, ///< a new point of a task's Compute (Point::task names it)
};

struct Point {
    std::string number;
    double Y = 0, X = 0; ///< m
    std::optional<double> Z;
    std::optional<double> mXY; ///< the mean coordinate error, m
    std::string code;
    Origin origin = Origin::Typed;
    std::string task; ///< the name of the task that computed it ("Rajón"), else empty
};

/// Whether two points hold the same number, coordinates, height, mean error and code
/// (their origin aside).
bool sameValues(const Point& a, const Point& b);

/// The point's origin in words, as the list shows it: "zadaný", "importovaný" or the name
/// of the task that computed it.
std::string originText(const Point& p);

/// Orders point numbers as people read them: runs of digits by their value ("2" before
/// "10", "7a" before "7b" before "8"), everything else by its bytes. Negative for a
/// before b, 0 for equal texts, positive after.
int compareNumbers(const std::string& a, const std::string& b);

/// The columns a list is sorted by.
enum class SortKey { Number, Y, X, Z, MXY, Code, Origin };

class PointList {
public:
    const std::vector<Point>& points() const { return points_; }
    std::size_t size() const { return points_.size(); }
    bool empty() const { return points_.empty(); }
    const Point& at(std::size_t index) const { return points_.at(index); }

    /// The point of that number, or nullptr.
    const Point* find(const std::string& number) const;
    /// Its index, or -1.
    int indexOf(const std::string& number) const;

    /// Adds a point after the last; false (and the list unchanged) when its number is
    /// empty or already in the list.
    bool add(const Point& p);
    /// Puts the point in place of the one of its number (keeping that one's place), or
    /// after the last when there is none; false for an empty number.
    bool replace(const Point& p);
    /// Sets the point at an index (its number may change); false when the index is out of
    /// range, the number empty or that of another point of the list.
    bool set(std::size_t index, const Point& p);
    /// Gives a point another number; false when there is no point `from`, or `to` is empty
    /// or the number of another point.
    bool rename(const std::string& from, const std::string& to);
    /// Removes the point of that number; false when there is none.
    bool remove(const std::string& number);
    void clear() { points_.clear(); }

    /// Sorts by a column (stable: equal keys keep their order); numbers in the order of
    /// compareNumbers, missing Z and mXY after every known one, origins as typed,
    /// imported, then by the task's name.
    void sort(SortKey key, bool descending = false);

    /// A number that is not in the list, made from `number`: "7_2", "7_3", … (the number
    /// itself when it is free).
    std::string freeNumber(const std::string& number) const;

    bool operator==(const PointList& other) const;
    bool operator!=(const PointList& other) const { return !(*this == other); }

private:
    std::vector<Point> points_;
};

/// What became of the points offered to a list.
struct Taken {
    std::vector<std::string> added;    ///< new numbers in the list
    std::vector<std::string> replaced; ///< points of the list replaced
    std::vector<std::string> kept;     ///< points of the list left as they were
    std::vector<std::pair<std::string, std::string>> renamed; ///< offered, added as
};

/// Whether a computed point may replace the list's point of its number (true: replace).
using AskReplace = std::function<bool(const Point& inList, const Point& computed)>;

/// Takes the new points of a Compute into the list: a new number is added; a point of the
/// list with the same number and the same values (a Compute repeated) is left without a
/// question; any other of the same number is replaced only when `ask` says so. Without
/// `ask` such points are kept.
Taken takeComputed(PointList& list, const std::vector<Point>& computed, const AskReplace& ask);

/// The new points of a successful Compute of a state, as the list takes them: numbers
/// as typed in the exercise's fields, Y and X, mXY when the accuracy was computed (and
/// could be estimated), origin Computed with the task's name.
std::vector<Point> computedPoints(const TaskState& state, const exercise::Exercise& inputs);
/// The same from the results of an exercise, computed by the named task.
std::vector<Point> computedPoints(const std::vector<exercise::PointResult>& results,
                                  const std::string& taskName);

/// The answer for a point of a file whose number is in the list already.
enum class Duplicate {
    Keep,    ///< leave the list's point, skip the file's
    Replace, ///< put the file's point in its place
    Rename,  ///< add the file's point under a free number (PointList::freeNumber)
};
using AskDuplicate = std::function<Duplicate(const Point& inList, const Point& incoming)>;

/// Takes the points of a file into the list, asking for each number that is there
/// already; the points come in as given (their origin as they have it).
Taken takeImported(PointList& list, const std::vector<Point>& incoming, const AskDuplicate& ask);

} // namespace pointlist
