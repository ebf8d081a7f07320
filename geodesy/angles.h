// SPDX-License-Identifier: GPL-3.0-or-later
// Angles, bearings and distances: the conventions of every computation.
//
// Plane rectangular coordinates in metres, Y first, X second. A bearing σAB is the
// direction of the line from A to B, counted from +X toward +Y ("clockwise") in gons,
// normally in [0, 400). The clockwise angle at S from A to B is σSB − σSA reduced into
// [0, 400). Gons become radians by π/200 only as arguments of sin, cos and tan.
//
// Faults follow fpu.h: the routines raise fpu::FloatError at the first invalid
// operation, division by zero or overflow, and write their outputs only after the last
// operation that can fail.
#pragma once

#include "core/fpu.h"

namespace geodesy {
/// π, the one definition of the program, in extended precision for the plan's curves and
/// as a double for everything else (the same double as the decimal literal).
inline constexpr long double kPiExtended = 3.141592653589793238462643383279502884L;
inline constexpr double kPi = static_cast<double>(kPiExtended);
/// π/200 and 200/π: gon to radian and back.
inline constexpr double kGonToRad = kPi / 200.0;
inline constexpr double kRadToGon = 200.0 / kPi;
} // namespace geodesy

/// Bearing of the line from A (Ya, Xa) to B (Yb, Xb), in gon: 0 toward +X (never 400),
/// 100 toward +Y, 200 toward −X, 300 toward −Y. Coincident points divide 0 by 0:
/// "Invalid floating point operation".
double bearing(double Ya, double Xa, double Yb, double Xb);

/// Length of AB in metres.
double distance(double Ya, double Xa, double Yb, double Xb);

/// Reduces an angle by at most one turn: x ≥ 400 gives x − 400, x < 0 gives x + 400.
/// So [−400, 800) comes into [0, 400), while 800 gives 400 and −500 gives −100.
/// Comparing a NaN is an invalid operation.
double normalizeGon(double x);

/// An angle brought into [0, 400) however many turns away it is, in one step: the
/// remainder of a division by the full turn is exact. An infinity or a NaN gives NaN.
/// (normalizeGon, which the solutions use, reduces by one turn at most.)
double gonInTurn(double x);

/// An angle difference brought into (−period/2, period/2] in one step: a period of 400
/// gives (−200, 200]; 200 (an axis, which points both ways) gives (−100, 100]. An
/// infinity or a NaN gives NaN.
double reducedGon(double difference, double period = 400);

/// The point at bearing `sigma` (gon, not normalised) and length `d` (m; negative means
/// the opposite bearing) from the station (Y, X). Writes Y' then X'.
void polarPoint(double Y, double X, double sigma, double d, double& Yout, double& Xout);

namespace geodesy {
// The same routines over trapping reals, for the solutions to compute with.
fpu::Real bearing(fpu::Real Ya, fpu::Real Xa, fpu::Real Yb, fpu::Real Xb);
fpu::Real distance(fpu::Real Ya, fpu::Real Xa, fpu::Real Yb, fpu::Real Xb);
fpu::Real normalizeGon(fpu::Real x);
/// sin, cos and tan of an angle in gon.
fpu::Real sinGon(fpu::Real g);
fpu::Real cosGon(fpu::Real g);
fpu::Real tanGon(fpu::Real g);
} // namespace geodesy
