// SPDX-License-Identifier: GPL-3.0-or-later
// Marks of a checked computation: points per kind of quantity, chosen by the teacher,
// and the summaries per student and per quantity.
//
// A right value earns its kind's points; a wrong one, an unreadable one and an empty one
// earn none. A value that is wrong only as a consequence of an earlier slip (computed
// right from the student's own wrong values, check::Status::Consequence, or following
// from them where the program cannot recompute it, Status::Follows) earns its points:
// the slip is counted once, at the step where it was made. A later wrong value that is
// no consequence is a slip of its own.
//
// Nothing here knows about Qt.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "teaching/check.h"

namespace marks {

/// The kinds of quantity with points of their own: the check's kinds, and the new
/// points' coordinates (the results asked for) apart from the other coordinates.
enum class Kind {
    Angle,         ///< angles and bearings of the solution
    Length,        ///< lengths
    Coordinate,    ///< coordinate differences and other coordinates of the solution
    Number,        ///< dimensionless quantities
    Accuracy,      ///< covariances, mean errors and semi-axes
    AccuracyAngle, ///< the angles of the ellipse
    NewPoint,      ///< the coordinates of a new point
    Area,          ///< areas
};
inline constexpr int kKindCount = 8;
inline constexpr Kind kKinds[kKindCount] = {Kind::Angle,    Kind::Length,   Kind::Coordinate,
                                            Kind::Number,   Kind::Accuracy, Kind::AccuracyAngle,
                                            Kind::NewPoint, Kind::Area};

/// The points of each kind, by Kind's order.
struct Points {
    std::array<double, kKindCount> of{};
    double operator[](Kind k) const { return of[static_cast<std::size_t>(k)]; }
    double& operator[](Kind k) { return of[static_cast<std::size_t>(k)]; }
};

/// One point for every intermediate quantity and element of accuracy, two for each
/// coordinate of a new point.
Points defaultPoints();

/// The key of a kind on the command line and in the CSV: "uhol", "dlzka", "suradnica",
/// "cislo", "presnost", "uhol_elipsy", "novy_bod"; and its name in words.
std::string kindKey(Kind kind);
std::string kindName(Kind kind);

/// Points over the defaults from a text "novy_bod=3,uhol=0.5" (a point or a comma for the
/// decimals is not allowed: a point only). Returns false with a Slovak error for an
/// unknown kind, a value that is no number, negative or above 100.
bool parsePoints(const std::string& text, Points& points, std::string& error);

/// The kind of a row.
Kind kindOf(const check::Row& row);

/// The points a row earns and the points it is worth.
double earned(const check::Row& row, const Points& points);
double worth(const check::Row& row, const Points& points);

/// One student's marks.
struct StudentMarks {
    double points = 0, maximum = 0;
    int right = 0;        ///< right rows
    int wrong = 0;        ///< slips: wrong or unreadable rows that are no consequence
    int consequences = 0; ///< wrong rows that follow from an earlier slip
    int empty = 0;        ///< rows left empty
    int firstFault = -1;  ///< index of the first slip, or −1
    /// points/maximum in per cent, 0 when nothing is worth a point.
    double percent() const;
};
StudentMarks ofStudent(const check::Result& result, const Points& points);

/// One quantity across the class: the students whose exercise has that row (the task and
/// the row's id name it) and what they did with it.
struct QuantityMarks {
    int task = 0;
    std::string id, symbol, description;
    int students = 0, right = 0, wrong = 0, consequences = 0, empty = 0;
    int firstFaults = 0; ///< students whose first slip was this step
};
/// The quantities of the results in the order of first appearance (a task's rows in the
/// protocol's order); results that have no rows (not checked) count nowhere.
std::vector<QuantityMarks>
ofQuantities(const std::vector<std::pair<int, const check::Result*>>& results);

/// The index of the quantity most students got wrong as a slip of their own (ties: the
/// earlier), or −1 when nobody slipped.
int mostMissed(const std::vector<QuantityMarks>& quantities);

} // namespace marks
