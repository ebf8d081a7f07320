// SPDX-License-Identifier: GPL-3.0-or-later
// Checking a student's traverse form column by column: every cell of the form
// (teaching/traverseform.h) that the student filled in is compared with the program's
// value, and a wrong cell is told apart from the consequences of a wrong cell before it.
//
// The cells are keyed "COLUMN.STATION" by the station's point number, e.g. "sigma.5002"
// for the bearing of the side from 5002, and "Oomega", "OY", "OX", "Os", "eps", "q" for
// the misclosures and the rotation and scale of a connected traverse:
//   vomega, omega'   the correction of the angle and the adjusted angle (gon)
//   sigma            the bearing of the side from the station (gon)
//   dY, dX           the side's coordinate differences (m)
//   vY, vX           their corrections (m)
//   Y, X             the station's adjusted coordinates (m)
// A comma or a point is the decimal separator. A cell is right within ±0.0001 gon (an
// angle or bearing, written to four decimals) or ±0.001 m.
//
// Each cell has its formula of the cells before it (ω' = ω + vω; σ = σ before + 200 ± ω';
// ΔY = s·sin σ, ΔX = s·cos σ; vω = ±Oω/n; vY = OY·s/[s] (or the rotation's and scale's
// share on a connected traverse); Y = Y before + ΔY before + vY before; OY = ΔY of the
// given ends − ΣΔY; …). A cell off the program's value that this formula gives from the
// student's own values (the program's where the student wrote none; within the tolerance
// once for each value it is computed from and once more, for their rounding) is right
// when those values are right (a rounding carried on), and a consequence of the wrong
// ones otherwise. Any other cell off the program's value is a fault, and the first fault
// is where the computation went wrong.
//
// Nothing here knows about Qt.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "geodesy/traverse.h"
#include "teaching/check.h"

namespace traversecheck {

struct Cell {
    std::string id;      ///< "sigma.5002"
    std::string column;  ///< "sigma"
    std::string station; ///< "5002", empty for a misclosure
    bool angle = false;  ///< gon, else m (q: a number)
    double expected = 0;
    std::string typed;
    double student = 0;
    check::Status status = check::Status::Empty;
    double difference = 0;
    bool firstFault = false;
    std::vector<std::string> causes; ///< ids of the wrong cells it follows from
};

struct Result {
    /// in the order of the computation: Oω; per station vω, ω', σ, ΔY, ΔX; OY, OX, Os
    /// (ε, q); per station vY, vX; per station Y, X
    std::vector<Cell> cells;
    int firstFault = -1;
    int count(check::Status status) const;
};

/// The cells of a computed traverse, with the program's values and no student's.
std::vector<Cell> cellsOf(const traverse::Input& input, const traverse::Result& result);

Result evaluate(const traverse::Input& input, const traverse::Result& result,
                const std::map<std::string, std::string>& studentValues);

} // namespace traversecheck
