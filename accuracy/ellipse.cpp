// SPDX-License-Identifier: GPL-3.0-or-later
#include "accuracy/ellipse.h"

#include <string>

#include "platform/fpu.h"

using fpu::Real;

namespace {

void note(trace::Record* trace, const char* id, const char* suffix, trace::Kind kind, Real value) {
    if (trace)
        trace->add((id + std::string(suffix)).c_str(), kind, value.value());
}

} // namespace

void errorEllipse(double qXX, double qYY, double qXY, double& a, double& b, double& rot,
                  trace::Record* trace, const char* suffix) {
    const Real xx = qXX, yy = qYY, xy = qXY;
    const Real diff = xx - yy;
    const Real w = fpu::sqrt(diff * diff + 4.0 * (xy * xy));
    note(trace, "w", suffix, trace::Kind::Variance, w);
    const Real sum = xx + yy;
    const Real A = fpu::sqrt((sum + w) * 0.5);
    note(trace, "a", suffix, trace::Kind::Length, A);
    Real radicandB = (sum - w) * 0.5;
    if (radicandB < 0.0)
        radicandB = 0.0;
    const Real B = fpu::sqrt(radicandB);
    note(trace, "b", suffix, trace::Kind::Length, B);

    Real r;
    if (diff == 0.0) {
        r = xy >= 0.0 ? 50.0 : 150.0;
    } else {
        // Half of the double angle, from radians into gons: 100/π.
        const Real t = fpu::atan(2.0 * xy / diff) * 31.830988618379067;
        note(trace, "t", suffix, trace::Kind::Angle, t);
        if (diff > 0.0)
            r = xy >= 0.0 ? t : t + 200.0;
        else
            r = t + 100.0;
    }

    note(trace, "rot", suffix, trace::Kind::Angle, r);
    a = A.value();
    b = B.value();
    rot = r.value();
}
