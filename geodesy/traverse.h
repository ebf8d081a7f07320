// SPDX-License-Identifier: GPL-3.0-or-later
// The traverse (polygónový ťah): a chain of stations with measured angles and lengths,
// computed the way a course teaches it, with its misclosures, their distribution and the
// checks.
//
// This module owns the classical solution of every kind of traverse and the a-priori
// standard deviations of its misclosures, from which the limits are drawn. The mean
// errors of the adjusted points (least squares on the same observations) are in
// accuracy/traverseaccuracy.h, the traverse form of the protocol in teaching/.
//
// Units and conventions are those of geodesy/angles.h: coordinates in metres, Y before
// X; bearings σ from +X toward +Y in gon, in [0, 400); angles in gon. The stations are
// numbered 0 … n along the traverse: station 0 is the start A, station n the end B; side
// i runs from station i to station i + 1 (n sides).
//
//   A left angle ω at station i is the clockwise angle from the point behind (i − 1, or
//   the start's orientation point) to the point ahead (i + 1, or the end's orientation
//   point): σ(i, i+1) = σ(i, i−1) + ω. A right angle is the clockwise angle from the
//   point ahead to the point behind: σ(i, i+1) = σ(i, i−1) − ω.
//
// The kinds and what each needs (n ≥ 2 sides always):
//   BothOriented  A and B given, an orientation point P at A and K at B; angles at
//                 stations 0 … n (n + 1 angles). The angular misclosure
//                 Oω = σBK − σ'BK (given less computed, reduced into (−200, 200]) is
//                 distributed in equal parts, vω = Oω/(n + 1) on every left angle
//                 (−Oω/(n + 1) on a right one). Then the coordinate misclosures
//                 OY = (YB − YA) − ΣΔY, OX = (XB − XA) − ΣΔX are distributed in
//                 proportion to the lengths: vYi = OY · si/[s], vXi = OX · si/[s].
//   Connected     A and B given, oriented at A alone, at B alone or at neither; angles at
//                 the oriented ends and at stations 1 … n − 1. The classical solution
//                 through a provisional bearing: the traverse is computed from A with
//                 the bearing of the first side taken from the orientation (at A; at B
//                 carried back from there; 0 without one), which ends at B'. The
//                 closing line AB' is rotated by ε = σAB − σAB' and scaled by
//                 q = sAB / sAB' about A onto AB, and every station with it. The
//                 corrections of each side are its transformed less its provisional
//                 coordinate differences. The check: with an orientation the coordinate
//                 misclosures OY, OX (B less B') and Os = √(OY² + OX²); without one the
//                 rotation is free and only the length misclosure Os = sAB − sAB' is a
//                 check. No angular misclosure is known (ε is reported, not judged).
//   Closed        a loop: station n is station 0 again (the same number); A given and
//                 oriented on P. The angle at station 0 connects the loop (from P to
//                 station 1) and is not corrected; the angles at stations 1 … n (the
//                 last at A, from n − 1 to 1) are the loop's n angles, whose misclosure
//                 Oω = σA1 − σ'A1 is distributed like a both-oriented traverse's; the
//                 coordinate misclosures are those of returning to A.
//   Open          A given and oriented on P; angles at stations 0 … n − 1. No end is
//                 known: there is no misclosure and no check, which the result says.
//
// A length is the mean of the length forward and, when given, the length measured back.
//
// Bad input is refused with an Error naming the row (the station, from 0) and the column:
// fewer than two sides, a missing angle or length, a station number repeated (a closed
// loop's last number excepted, which must be its first), a length of zero or below, an
// end not connected as the kind requires (B missing or coinciding with A, a missing
// orientation point, a closed loop not returning to its start), a closing line of zero
// length to rotate. The arithmetic traps like the rest of the program (core/fpu.h).
//
// Nothing here knows about Qt.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/fpu.h"

namespace traverse {

enum class Kind { BothOriented, Connected, Closed, Open };
enum class AngleSide { Left, Right };

struct Point {
    std::string name;
    double Y = 0;
    double X = 0;
    double meanError = 0; ///< mXY of the given point, m (0: errorless)
};

/// One row of the traverse's table: a station, the angle measured at it and the lengths
/// of the side to the next station.
struct Station {
    std::string name;
    std::optional<double> angle;           ///< gon; where the kind measures none, ignored
    std::optional<double> length;          ///< m, to the next station; the last row has none
    std::optional<double> backLength;      ///< m, the same side measured from the next station
    std::optional<double> angleMeanError;  ///< gon, for this angle; else the default
    std::optional<double> lengthMeanError; ///< m, for this side; else the default
};

struct Input {
    Kind kind = Kind::BothOriented;
    AngleSide side = AngleSide::Left;
    std::vector<Station> stations;         ///< 0 … n; station 0 is A, station n is B
    Point start;                           ///< A (its name is station 0's)
    std::optional<Point> end;              ///< B (BothOriented, Connected)
    std::optional<Point> startOrientation; ///< P
    std::optional<Point> endOrientation;   ///< K
};

/// The columns of the table, for an Error to point at.
enum class Column { Station, Angle, Length, BackLength, Given };

class Error : public fpu::PlatformError {
public:
    Error(const std::string& message, int row, Column column)
        : fpu::PlatformError(message), row_(row), column_(column) {}
    int row() const noexcept { return row_; }
    Column column() const noexcept { return column_; }

private:
    int row_;
    Column column_;
};

/// One line of the traverse form.
struct Line {
    std::string name;
    bool hasAngle = false;       ///< an angle measured at this station enters the computation
    double angle = 0;            ///< measured, gon
    double angleCorrection = 0;  ///< vω, gon
    double adjustedAngle = 0;    ///< gon
    bool hasSide = false;        ///< a side starts here (every station but the last)
    double length = 0;           ///< the mean length to the next station, m
    double lengthDifference = 0; ///< forward less back, m (0 without a back length)
    bool hasBackLength = false;
    double bearing = 0;    ///< of the side to the next station, gon
    double dY = 0, dX = 0; ///< the side's coordinate differences before the correction
    double vY = 0, vX = 0; ///< their corrections
    double Y = 0, X = 0;   ///< the adjusted coordinates of the station
    bool given = false;    ///< station 0 and a connected end are given points
};

struct Result {
    Kind kind = Kind::BothOriented;
    AngleSide side = AngleSide::Left;
    std::vector<Line> lines;                 ///< one per station, 0 … n
    int angleCount = 0;                      ///< the angles the angular misclosure is shared among
    bool hasAngularCheck = false;            ///< an angular misclosure is known
    bool hasLinearCheck = false;             ///< a coordinate misclosure is known
    double startBearing = 0;                 ///< σAP (oriented at A), else the provisional σA1
    double endBearing = 0;                   ///< σBK (oriented at B), else 0
    double angleSum = 0;                     ///< Σ measured angles that enter, gon
    double angularMisclosure = 0;            ///< Oω, gon (BothOriented, Closed)
    double lengthSum = 0;                    ///< [s], m
    double sumDY = 0, sumDX = 0;             ///< ΣΔY, ΣΔX before the correction
    double misclosureY = 0, misclosureX = 0; ///< OY, OX
    double linearMisclosure = 0; ///< Os = √(OY² + OX²), or sAB − sAB' without orientation
    double rotation = 0;         ///< ε, gon (Connected)
    double scale = 1;            ///< q (Connected)
    double sumVY = 0, sumVX = 0; ///< Σ of the corrections (the check: = OY, OX)
    double closingY = 0, closingX = 0; ///< the last station's adjusted coordinates
};

/// The classical solution. Throws Error for bad input (above), fpu::FloatError for an
/// arithmetic fault.
Result solve(const Input& input);

/// Whether the kind has an orientation at A, at B.
bool orientedAtStart(const Input& input);
bool orientedAtEnd(const Input& input);

/// The limits of the misclosures, and what they are drawn from: the limit deviation is
/// `coefficient` times the a-priori standard deviation of the misclosure, which the mean
/// errors of the angles and lengths (a row's own, else these defaults) give to first
/// order through the same solution.
struct Tolerance {
    double coefficient = 2;         ///< the limit deviation in standard deviations
    double angleMeanError = 0.0020; ///< gon, of one angle
    double lengthMeanError = 0.010; ///< m, of one mean length
};

struct Verdict {
    bool hasAngular = false;
    double angularLimit = 0; ///< gon
    bool angularWithin = true;
    bool hasLinear = false;
    double linearLimit = 0; ///< m
    bool linearWithin = true;
    double sigmaAngular = 0; ///< a-priori standard deviation of Oω, gon
    double sigmaLinear = 0;  ///< of the linear misclosure, m
};

/// Judges the result's misclosures: the a-priori standard deviation of Oω is
/// mω·√(angleCount) (equal mean errors; with a row's own, the root of their sum of
/// squares); that of the linear misclosure is propagated from every angle's and length's
/// mean error through the solution by central differences (its derivatives by the
/// observations), √(σOY² + σOX²) for a coordinate misclosure, σOs for the length
/// misclosure. An open traverse has neither.
Verdict judge(const Input& input, const Result& result, const Tolerance& tolerance);

} // namespace traverse
