// SPDX-License-Identifier: GPL-3.0-or-later
// Traverses for a class: a true traverse drawn at random, its angles and lengths computed
// from the truth, disturbed by random errors of the stated mean errors when asked and
// rounded as a field book has them; drawn again until its misclosures are within the
// limits (geodesy/traverse.h, judge), so every student gets a traverse that passes.
//
// The stations run in a general direction with each side turning by at most 60 gon from
// it (a closed loop goes round a circle, its vertices a little off it); each side's
// length is drawn from the range of lengths; the orientation points lie 300 to 1000 m
// from their ends. Every point lies in the coordinate range. Numbers: the start is 5001
// and the stations follow (5002, …), the orientation points are 9001 (at the start) and
// 9002 (at the end); a closed loop's last station is 5001 again.
//
// Coordinates in metres with two decimals, angles in gon. Nothing here knows about Qt.
#pragma once

#include <vector>

#include "core/random.h"
#include "geodesy/traverse.h"
#include "teaching/classwork.h"

namespace traverseclass {

struct Settings {
    traverse::Kind kind = traverse::Kind::BothOriented;
    traverse::AngleSide side = traverse::AngleSide::Left;
    bool orientedAtStart = true; ///< Connected: an orientation at the start
    bool orientedAtEnd = false;  ///< Connected: at the end (not both)
    int sides = 6;               ///< 2 to 30
    classwork::Range Y = classwork::kLocalY, X = classwork::kLocalX;
    classwork::Range lengths{100, 300}; ///< of the sides, m
    double angleError = 0.0010;         ///< mean error of an angle, gon
    double lengthError = 0.005;         ///< mean error of a length, m
    int angleDecimals = 4;
    int lengthDecimals = 3;
    bool perturb = true;
    double coefficient = 2; ///< of the limits (Tolerance::coefficient)
};

struct Drawn {
    traverse::Input input;              ///< as the student gets it
    std::vector<traverse::Point> truth; ///< the true stations, 0 … n
    int draws = 0;
};

/// A traverse within its limits. Throws classwork::SettingsError for settings that give
/// none (the ranges too small for the sides, or no draw passing within kMaxDraws).
Drawn draw(rng::Generator& random, const Settings& settings);

} // namespace traverseclass
