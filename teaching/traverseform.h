// SPDX-License-Identifier: GPL-3.0-or-later
// The traverse form of the protocol: the classical computation form of a traverse laid
// out from its computed result (geodesy/traverse.h), as sections of a protocol document
// (teaching/protocol.h).
//
// One line per station with every column (the measured angle, its correction and the
// adjusted angle, the bearing, the length and the difference of the lengths there and
// back, the coordinate differences and their corrections, the adjusted coordinates), the
// sums, the misclosures, the checks (Σ of the corrections equals the misclosure, the
// closing point reproduced), the verdict against the limits and, given them, the mean
// errors of the new points. Angles in gon to 4 decimals, lengths and coordinates in
// metres to 3, in the thread's decimal separator. The form computes nothing itself.
//
// Nothing here knows about Qt.
#pragma once

#include <vector>

#include "accuracy/traverseaccuracy.h"
#include "geodesy/traverse.h"
#include "teaching/protocol.h"

namespace protocol {

/// The name of a kind of traverse, as the form and the window say it.
std::string traverseKindText(traverse::Kind kind, bool orientedAtStart, bool orientedAtEnd);

/// The sections of the form; `accuracy` may be empty (accuracy off).
std::vector<Section> traverseForm(const traverse::Input& input, const traverse::Result& result,
                                  const traverse::Verdict& verdict,
                                  const traverse::Tolerance& tolerance,
                                  const std::vector<traverse::PointAccuracy>& accuracy);

} // namespace protocol
