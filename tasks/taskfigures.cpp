// SPDX-License-Identifier: GPL-3.0-or-later
#include "tasks/taskfigures.h"

#include <cmath>
#include <string>

#include "geodesy/angles.h"
#include "geodesy/taskstate.h"
#include "geodesy/traversetask.h"

namespace taskfigures {

namespace {

using geodesy::kGonToRad;
using P = FigurePoint;

// Bearings are in gon and count from the x axis towards y, so the sine goes to y: bearing 100 and
// d = 50 add 50 to y and nothing to x. Sums past 400 need no reduction, as sine and cosine repeat.
P polar(P from, double bearing, double d) {
    return {from.y + d * std::sin(bearing * kGonToRad), from.x + d * std::cos(bearing * kGonToRad)};
}

double length(P a, P b) { return std::hypot(b.y - a.y, b.x - a.x); }

/// A given point's coordinates to the centimetre they are listed with.
P rounded(P p) { return {std::round(p.y * 100) / 100, std::round(p.x * 100) / 100}; }

} // namespace

bool polarFigure(FigureDraw& d, FigurePoint p[6]) {
    // Point 1 is rounded before the others are set off from it, so that they fit the coordinates
    // as listed. Point 4, the one to be found, stays unrounded.
    p[1] = rounded(d.inRange());
    p[2] = rounded(polar(p[1], d.uniform(0, 400), d.distance()));
    p[4] = polar(p[1], d.uniform(0, 400), d.distance());
    return d.inside(p[2]) && d.inside(p[4]);
}

bool intersectionFigure(FigureDraw& d, FigurePoint p[6]) {
    // polarFigure must run first, as it fills the points. It drew the length 1–4 from the range,
    // which leaves 2–4 to test.
    return polarFigure(d, p) && d.fits(length(p[2], p[4]));
}

bool resectionFigure(FigureDraw& d, FigurePoint p[6]) {
    // The standpoint first, then the three given points around it clockwise.
    p[4] = d.inRange();
    const double b1 = d.uniform(0, 400);
    // The two angles add up to 340 gon at most, so point 3 stays at least 60 gon short of point 1.
    // With b1 = 350, w1 = 100 and w2 = 120 the bearings are 350, 50 and 170.
    const double w1 = d.uniform(30, 170);
    const double w2 = d.uniform(30, 170);
    p[1] = rounded(polar(p[4], b1, d.distance()));
    p[2] = rounded(polar(p[4], b1 + w1, d.distance()));
    p[3] = rounded(polar(p[4], b1 + w1 + w2, d.distance()));
    return d.inside(p[1]) && d.inside(p[2]) && d.inside(p[3]) && d.inside(p[4]);
}

bool hansenFigure(FigureDraw& d, FigurePoint p[6]) {
    p[1] = rounded(d.inRange());
    p[2] = rounded(polar(p[1], d.uniform(0, 400), d.distance()));
    p[4] = polar(p[1], d.uniform(0, 400), d.distance());
    p[5] = polar(p[4], d.uniform(0, 400), d.distance());
    // The lengths 1–4 and 4–5 were drawn with distance(); the other three follow from the figure
    // and can fall outside the range.
    return d.inside(p[2]) && d.inside(p[4]) && d.inside(p[5]) && d.fits(length(p[2], p[4])) &&
           d.fits(length(p[1], p[5])) && d.fits(length(p[2], p[5]));
}

bool inverseFigure(FigureDraw& d, FigurePoint p[6]) {
    p[1] = rounded(d.inRange());
    p[2] = rounded(polar(p[1], d.uniform(0, 400), d.distance()));
    return d.inside(p[2]);
}

bool areaFigure(FigureDraw& d, FigurePoint p[6]) {
    // Corners at increasing bearings from a centre (clockwise), each at half a length of
    // the range or more from it, so that no two sides cross and none is very short.
    const P centre = d.inRange();
    const int corners = static_cast<int>(d.uniform(4, 7));
    const double start = d.uniform(0, 400);
    d.rows.clear();
    for (int i = 0; i < corners && i < 6; ++i) {
        // Each corner keeps to the middle of its own sector. With four corners a sector is 100
        // gon, so neighbours are 40 to 160 gon apart and stay in clockwise order.
        const double bearing = start + (i + d.uniform(0.2, 0.8)) * 400.0 / corners;
        const P corner = rounded(polar(centre, bearing, d.distance() / 2));
        if (!d.inside(corner))
            return false;
        d.rows.push_back(corner);
    }
    p[0] = centre;
    return true;
}

bool traverseFigure(FigureDraw& d, FigurePoint p[6]) {
    const int sides = static_cast<int>(d.uniform(4, 10));
    const double heading = d.uniform(0, 400);
    d.rows.clear();
    const P A = rounded(d.inRange());
    d.rows.push_back(rounded(polar(A, d.uniform(0, 400), d.uniform(300, 1000))));
    d.rows.push_back(A);
    for (int i = 0; i < sides; ++i) {
        // The turn is taken from the fixed heading, not from the last side, so turns do not add up
        // and the traverse cannot curl back on itself.
        const P next = rounded(polar(d.rows.back(), heading + d.uniform(-60, 60), d.distance()));
        if (!d.inside(next))
            return false;
        d.rows.push_back(next);
    }
    d.rows.push_back(rounded(polar(d.rows.back(), d.uniform(0, 400), d.uniform(300, 1000))));
    p[0] = A;
    return d.inside(d.rows.front()) && d.inside(d.rows.back());
}

void traverseTruth(const std::vector<FigurePoint>& drawn, TaskState& truth) {
    const double nan = std::nan("");
    const std::size_t n = drawn.size();
    truth.rows.assign(n, std::vector<double>(kTravCount, nan));
    truth.rowNames.assign(n, std::string());
    truth.opt1 = truth.opt2 = truth.opt3 = 0;
    const auto bearingOf = [](P a, P b) { return bearing(a.y, a.x, b.y, b.x); };
    for (std::size_t i = 0; i < n; ++i) {
        std::vector<double>& row = truth.rows[i];
        truth.rowNames[i] = i == 0 ? "9001" : i == n - 1 ? "9002" : std::to_string(5000 + i);
        // With seven rows, 0 and 1 (P, A) and 5 and 6 (B, K) are given; angles go to rows 1 to 5
        // and lengths to rows 1 to 4, as the side from B to K is not measured. Other cells stay
        // NaN.
        const bool given = i <= 1 || i >= n - 2;
        if (given) {
            row[kTravY] = drawn[i].y;
            row[kTravX] = drawn[i].x;
        }
        if (i >= 1 && i <= n - 2) // a station: the left angle from behind to ahead
            row[kTravAngle] =
                gonInTurn(bearingOf(drawn[i], drawn[i + 1]) - bearingOf(drawn[i], drawn[i - 1]));
        if (i >= 1 && i < n - 2)
            row[kTravLength] = length(drawn[i], drawn[i + 1]);
    }
}

} // namespace taskfigures
