// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's figure as a DXF drawing (AutoCAD 2000, dxflib) in real coordinates, metres
// (the header says so: $INSUNITS and $MEASUREMENT): a layer each for the given points,
// the new points, the base lines, the sight lines (their dashes and dots at the sheet's
// scale), the magnified error ellipses (their factor in the layer's name and in a text)
// and the point numbers.
//
// The axes: CAD x = −Y and CAD y = −X by default. The plan window draws +X downward and
// +Y to the left; a CAD program draws its x to the right and its y upward, so the
// drawing opens turned as the window shows it. With plain axes, CAD x = Y and y = X.
#pragma once

#include <QByteArray>
#include <QString>
#include <string>

#include "planmodel/plan.h"

namespace dxfwriter {

struct Options {
    double ellipseFactor = 0; ///< the magnification of the ellipses; 0: no ellipses drawn
    double vectorFactor = 0;  ///< of a misclosure vector; 0: none drawn
    double textHeight = 2.5;  ///< of the point numbers, metres
    double markRadius = 1.0;  ///< of the point marks, metres
    bool plainAxes = false;
};

/// The layers, in the order they are written.
inline constexpr char kGivenPointsLayer[] = "BODY_DANE";
inline constexpr char kNewPointsLayer[] = "BODY_URCOVANE";
inline constexpr char kBaseLinesLayer[] = "ZAKLADNICE";
inline constexpr char kSightLinesLayer[] = "ZAMERY";
inline constexpr char kLabelsLayer[] = "CISLA_BODOV";
/// "ELIPSY_x5000": the layer of the ellipses magnified by that factor.
std::string ellipseLayer(double factor);
/// "ODCHYLKA_x1000": the layer of a misclosure vector magnified by that factor.
std::string vectorLayer(double factor);

/// The drawing file's bytes, written by the program's DXF part (modules/dxfdrawing.h),
/// which is opened on the first drawing. Throws files::FileError when they cannot be
/// made, that part missing included.
QByteArray bytes(const plan::Ground& ground, const Options& options);

/// Writes the drawing atomically; throws files::FileError with the reason.
void save(const QString& path, const plan::Ground& ground, const Options& options);

} // namespace dxfwriter
