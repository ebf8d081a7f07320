// SPDX-License-Identifier: GPL-3.0-or-later
#include "geodesy/angles.h"

#include <cmath>

using fpu::Real;

namespace geodesy {

// The arctangent of |dY / dX| gives only an acute angle s, so the signs of dY and dX place it in
// its quadrant. With dY = −1 and dX = 1, s is 50 and the bearing 400 − 50 = 350.
Real bearing(Real Ya, Real Xa, Real Yb, Real Xb) {
    const Real dY = Yb - Ya;
    const Real dX = Xb - Xa;
    // A line along the Y axis is settled before the division, which would otherwise divide by
    // zero. When dY is zero too, neither test matches and the quotient below raises.
    if (dX == 0.0 && dY > 0.0)
        return 100.0;
    if (dX == 0.0 && dY < 0.0)
        return 300.0;
    const Real s = fpu::atan(fpu::fabs(dY / dX)) * geodesy::kRadToGon;
    // dY = 0 belongs to this case and the next, so the +X direction gives 0, not 400, and −X gives
    // 200.
    if (dY >= 0.0 && dX > 0.0)
        return s;
    if (dY >= 0.0 && dX < 0.0)
        return 200.0 - s;
    if (dY < 0.0 && dX < 0.0)
        return 200.0 + s;
    return 400.0 - s; // dY < 0, dX > 0
}

Real distance(Real Ya, Real Xa, Real Yb, Real Xb) {
    const Real dY = Ya - Yb;
    const Real dX = Xa - Xb;
    return fpu::sqrt(dY * dY + dX * dX);
}

Real normalizeGon(Real x) {
    if (x >= 400.0)
        return x - 400.0;
    if (x < 0.0)
        return x + 400.0;
    return x;
}

Real sinGon(Real g) { return fpu::sin(g * geodesy::kGonToRad); }
Real cosGon(Real g) { return fpu::cos(g * geodesy::kGonToRad); }
Real tanGon(Real g) { return fpu::tan(g * geodesy::kGonToRad); }

} // namespace geodesy

double bearing(double Ya, double Xa, double Yb, double Xb) {
    return geodesy::bearing(Ya, Xa, Yb, Xb).value();
}

double distance(double Ya, double Xa, double Yb, double Xb) {
    return geodesy::distance(Ya, Xa, Yb, Xb).value();
}

double normalizeGon(double x) { return geodesy::normalizeGon(x).value(); }

double gonInTurn(double x) {
    if (!std::isfinite(x))
        return std::nan("");
    const double r = std::fmod(x, 400.0); // exact, in (−400, 400)
    if (r >= 0)
        return r;
    const double t = r + 400.0; // a hair below 0 rounds to the full turn
    return t < 400.0 ? t : 0.0;
}

double reducedGon(double difference, double period) {
    if (!std::isfinite(difference))
        return std::nan("");
    // fmod is exact, and so is the one subtraction or addition of a period after it.
    double r = std::fmod(difference, period);
    // The upper end stays and the lower one moves up: with a period of 400, 200 remains 200, −200
    // becomes 200 and 300 becomes −100.
    if (r > period / 2)
        r -= period;
    else if (r <= -period / 2)
        r += period;
    return r;
}

void polarPoint(double Y, double X, double sigma, double d, double& Yout, double& Xout) {
    // Y and X are copies, so the caller may pass the same variables as the outputs.
    const Real y = Real(Y) + Real(d) * geodesy::sinGon(sigma);
    const Real x = Real(X) + Real(d) * geodesy::cosGon(sigma);
    Yout = y.value();
    Xout = x.value();
}
