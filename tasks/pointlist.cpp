// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/pointlist.h"
#include "core/translate.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "tasks/exercise.h"
#include "tasks/tasks.h"

namespace pointlist {

namespace {

// Two absent values match, an absent and a present one do not. Two NaNs count as the same here
// although == would say they differ, so a point whose mean error is NaN still equals its own copy.
bool sameOptional(const std::optional<double>& a, const std::optional<double>& b) {
    if (a.has_value() != b.has_value())
        return false;
    if (!a)
        return true;
    return *a == *b || (std::isnan(*a) && std::isnan(*b));
}

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Gives the origins an explicit sort order, so that PointList::sort does not depend on the order
// of the enumerators. The final return covers a value outside the enum.
int originRank(Origin o) {
    switch (o) {
    case Origin::Typed:
        return 0;
    case Origin::Imported:
        return 1;
    case Origin::Computed:
        return 2;
    }
    return 3;
}

// Compares two optional values with the missing ones last.
int compareOptional(const std::optional<double>& a, const std::optional<double>& b) {
    // With at least one side missing, the known one comes first: (5, none) gives -1, (none, 5)
    // gives 1, and two missing ones tie.
    if (!a || !b)
        return a ? -1 : (b ? 1 : 0);
    return *a < *b ? -1 : (*b < *a ? 1 : 0);
}

int compareValues(double a, double b) { return a < b ? -1 : (b < a ? 1 : 0); }

} // namespace

// Y and X are compared exactly, with no tolerance, so a difference in the last bit already makes
// two points different. This decides whether takeComputed asks its question.
bool sameValues(const Point& a, const Point& b) {
    return a.number == b.number && a.Y == b.Y && a.X == b.X && sameOptional(a.Z, b.Z) &&
           sameOptional(a.mXY, b.mXY) && a.code == b.code;
}

std::string originText(const Point& p) {
    switch (p.origin) {
    case Origin::Typed:
        return i18n::translate("pointlist", "zadaný");
    case Origin::Imported:
        return i18n::translate("pointlist", "importovaný");
    case Origin::Computed:
        // A computed point without a task name falls back to the general word, so the text is not
        // left blank.
        return p.task.empty() ? std::string(i18n::translate("pointlist", "vypočítaný")) : p.task;
    }
    return std::string();
}

// Walks both texts in step, taking a whole run of digits at once where both have one and a single
// byte otherwise. The first difference decides: "7a" against "10" compares 7 with 10 and gives -1
// before the letter is reached.
int compareNumbers(const std::string& a, const std::string& b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (isDigit(a[i]) && isDigit(b[j])) {
            std::size_t ei = i, ej = j;
            while (ei < a.size() && isDigit(a[ei]))
                ++ei;
            while (ej < b.size() && isDigit(b[ej]))
                ++ej;
            // The values of the runs: leading zeros aside, a longer run is larger.
            std::size_t si = i, sj = j;
            // Stops one digit before the end of the run, so "000" keeps a single "0" as its value
            // instead of becoming empty.
            while (si + 1 < ei && a[si] == '0')
                ++si;
            while (sj + 1 < ej && b[sj] == '0')
                ++sj;
            // The runs are never converted to integers, so a number of any length cannot overflow.
            // Without leading zeros the count of digits settles the size: "12" against "9" is 2
            // digits against 1.
            if (ei - si != ej - sj)
                return ei - si < ej - sj ? -1 : 1;
            // Both runs now have the same length, so comparing them as text gives the same order
            // as comparing their values.
            const int c = a.compare(si, ei - si, b, sj, ej - sj);
            if (c != 0)
                return c < 0 ? -1 : 1;
            // Equal values: the run with fewer leading zeros first, so that the order
            // stays total.
            if (ei - i != ej - j)
                return ei - i < ej - j ? -1 : 1;
            i = ei;
            j = ej;
        } else {
            // Compared as unsigned so that bytes of UTF-8 letters, 0x80 and above, sort after
            // ASCII whether or not plain char is signed.
            const auto ca = static_cast<unsigned char>(a[i]);
            const auto cb = static_cast<unsigned char>(b[j]);
            if (ca != cb)
                return ca < cb ? -1 : 1;
            ++i;
            ++j;
        }
    }
    // Everything up to here was equal, so the text with something left is the later one: "7" comes
    // before "7a".
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

// The pointer leads into the list's own vector, so it must not be kept across a call that adds,
// removes or sorts points.
const Point* PointList::find(const std::string& number) const {
    const int i = indexOf(number);
    return i < 0 ? nullptr : &points_[static_cast<std::size_t>(i)];
}

// A linear search by exact text: "07" and "7" are different numbers here, although compareNumbers
// gives both runs the same value.
int PointList::indexOf(const std::string& number) const {
    for (std::size_t i = 0; i < points_.size(); ++i)
        if (points_[i].number == number)
            return static_cast<int>(i);
    return -1;
}

bool PointList::add(const Point& p) {
    if (p.number.empty() || find(p.number))
        return false;
    points_.push_back(p);
    return true;
}

bool PointList::replace(const Point& p) {
    if (p.number.empty())
        return false;
    const int i = indexOf(p.number);
    if (i < 0)
        points_.push_back(p);
    else
        points_[static_cast<std::size_t>(i)] = p;
    return true;
}

bool PointList::set(std::size_t index, const Point& p) {
    if (index >= points_.size() || p.number.empty())
        return false;
    // Finding the number at the index itself is fine, as this is how a point is edited without
    // renumbering. Only a match at another index would break uniqueness.
    const int other = indexOf(p.number);
    if (other >= 0 && static_cast<std::size_t>(other) != index)
        return false;
    points_[index] = p;
    return true;
}

bool PointList::rename(const std::string& from, const std::string& to) {
    const int i = indexOf(from);
    if (i < 0 || to.empty())
        return false;
    // Checked before the search for `to`, which would otherwise find the point itself and refuse a
    // rename that changes nothing.
    if (from == to)
        return true;
    if (find(to))
        return false;
    // Only the number changes; the origin and the task name stay with the point.
    points_[static_cast<std::size_t>(i)].number = to;
    return true;
}

bool PointList::remove(const std::string& number) {
    const int i = indexOf(number);
    if (i < 0)
        return false;
    points_.erase(points_.begin() + i);
    return true;
}

void PointList::sort(SortKey key, bool descending) {
    const auto compare = [key](const Point& a, const Point& b) {
        switch (key) {
        case SortKey::Number:
            return compareNumbers(a.number, b.number);
        case SortKey::Y:
            return compareValues(a.Y, b.Y);
        case SortKey::X:
            return compareValues(a.X, b.X);
        case SortKey::Z:
            return compareOptional(a.Z, b.Z);
        case SortKey::MXY:
            return compareOptional(a.mXY, b.mXY);
        case SortKey::Code:
            return a.code.compare(b.code) < 0 ? -1 : (b.code.compare(a.code) < 0 ? 1 : 0);
        case SortKey::Origin: {
            // Origins are ordered by rank first; the task name only separates points of equal
            // rank.
            const int r = compareValues(originRank(a.origin), originRank(b.origin));
            if (r != 0)
                return r;
            return a.task < b.task ? -1 : (b.task < a.task ? 1 : 0);
        }
        }
        return 0;
    };
    // Descending order flips the test instead of reversing the sorted list, so points with equal
    // keys keep their earlier order in both directions. The test must stay strict, since
    // std::stable_sort requires that equal elements are not "less" than each other.
    std::stable_sort(points_.begin(), points_.end(), [&](const Point& a, const Point& b) {
        const int c = compare(a, b);
        return descending ? c > 0 : c < 0;
    });
}

std::string PointList::freeNumber(const std::string& number) const {
    if (!find(number))
        return number;
    // Ends because the list is finite. With "7" and "7_2" present, "7" yields "7_3".
    for (int n = 2;; ++n) {
        std::string candidate = number + "_" + std::to_string(n);
        if (!find(candidate))
            return candidate;
    }
}

// Order counts: the same points in another sequence make a different list. Origin and task are
// compared too, which sameValues leaves out.
bool PointList::operator==(const PointList& other) const {
    if (points_.size() != other.points_.size())
        return false;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const Point& a = points_[i];
        const Point& b = other.points_[i];
        if (!sameValues(a, b) || a.origin != b.origin || a.task != b.task)
            return false;
    }
    return true;
}

Taken takeComputed(PointList& list, const std::vector<Point>& computed, const AskReplace& ask) {
    Taken taken;
    for (const Point& p : computed) {
        if (p.number.empty())
            continue;
        // Looked up afresh for each point, so a number occurring twice in `computed` meets its own
        // first occurrence the second time and goes through the same comparison and question.
        const Point* there = list.find(p.number);
        if (!there) {
            list.add(p);
            taken.added.push_back(p.number);
        } else if (sameValues(*there, p) && there->origin == p.origin && there->task == p.task) {
            taken.kept.push_back(p.number);
        } else if (ask && ask(*there, p)) {
            list.replace(p);
            taken.replaced.push_back(p.number);
        } else {
            taken.kept.push_back(p.number);
        }
    }
    return taken;
}

std::vector<Point> computedPoints(const std::vector<exercise::PointResult>& results,
                                  const std::string& taskName) {
    std::vector<Point> points;
    for (const exercise::PointResult& r : results) {
        Point p;
        p.number = r.name;
        p.Y = r.Y;
        p.X = r.X;
        // A mean error that is not finite is left absent, so the list shows it as unknown instead
        // of holding NaN or infinity.
        if (r.hasAccuracy && std::isfinite(r.mXY))
            p.mXY = r.mXY;
        p.origin = Origin::Computed;
        p.task = taskName;
        points.push_back(p);
    }
    return points;
}

std::vector<Point> computedPoints(const TaskState& state, const exercise::Exercise& inputs) {
    const tasks::Task& task = tasks::task(state.task);
    std::vector<Point> points = computedPoints(exercise::resultsOf(state, inputs), task.name);
    const tasks::Table& t = task.table;
    // Only a table with columns for the new coordinates and a "Y" column for given ones can yield
    // further points; the column lookups below rely on this check.
    if (!task.hasTable() || !t.newY || !t.newX || !tasks::column(t, "Y"))
        return points;
    const std::size_t y = tasks::columnIndex(t, t.newY), x = tasks::columnIndex(t, t.newX);
    const std::size_t given = tasks::columnIndex(t, "Y");
    const long m = t.newMXY ? static_cast<long>(tasks::columnIndex(t, t.newMXY)) : -1;
    // Names with a finite given Y in any row are collected in a pass of their own, because the row
    // that gives a point may come after another row of the same name. Such points are known
    // already and must not be offered as new.
    std::set<std::string> givenNumbers;
    for (std::size_t r = 0; r < state.rows.size() && r < state.rowNames.size(); ++r)
        if (std::isfinite(state.rows[r][given]))
            givenNumbers.insert(state.rowNames[r]);
    for (std::size_t r = 0; r < state.rows.size() && r < state.rowNames.size(); ++r) {
        const std::vector<double>& row = state.rows[r];
        if (state.rowNames[r].empty() || givenNumbers.count(state.rowNames[r]) ||
            !std::isfinite(row[y]) || !std::isfinite(row[x]))
            continue;
        Point p;
        p.number = state.rowNames[r];
        p.Y = row[y];
        p.X = row[x];
        if (state.accuracyOn != 0 && m >= 0 && std::isfinite(row[std::size_t(m)]))
            p.mXY = row[std::size_t(m)];
        p.origin = Origin::Computed;
        p.task = task.name;
        points.push_back(p);
    }
    return points;
}

Taken takeImported(PointList& list, const std::vector<Point>& incoming, const AskDuplicate& ask) {
    Taken taken;
    for (const Point& p : incoming) {
        if (p.number.empty())
            continue;
        const Point* there = list.find(p.number);
        if (!there) {
            list.add(p);
            taken.added.push_back(p.number);
            continue;
        }
        // Without a question to ask, the list's point wins and nothing is overwritten.
        switch (ask ? ask(*there, p) : Duplicate::Keep) {
        case Duplicate::Keep:
            taken.kept.push_back(p.number);
            break;
        case Duplicate::Replace:
            list.replace(p);
            taken.replaced.push_back(p.number);
            break;
        case Duplicate::Rename: {
            Point renamed = p;
            // The free number is sought at this moment, with earlier points of the same import
            // already in the list, so two renamed duplicates of "7" become "7_2" and "7_3".
            renamed.number = list.freeNumber(p.number);
            list.add(renamed);
            taken.renamed.emplace_back(p.number, renamed.number);
            break;
        }
        }
    }
    return taken;
}

} // namespace pointlist
