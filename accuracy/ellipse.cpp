#include "accuracy/ellipse.h"

#include "platform/fpu.h"

using fpu::Real;

void errorEllipse(double qXX, double qYY, double qXY, double& a, double& b, double& rot) {
    const Real xx = qXX, yy = qYY, xy = qXY;
    const Real diff = xx - yy;
    const Real w = fpu::sqrt(diff * diff + 4.0 * (xy * xy));
    const Real sum = xx + yy;
    const Real A = fpu::sqrt((sum + w) * 0.5);
    Real radicandB = (sum - w) * 0.5;
    if (radicandB < 0.0)
        radicandB = 0.0;
    const Real B = fpu::sqrt(radicandB);

    Real r;
    if (diff == 0.0) {
        r = xy >= 0.0 ? 50.0 : 150.0;
    } else {
        // Half of the double angle, from radians into gons: 100/π.
        const Real t = fpu::atan(2.0 * xy / diff) * 31.830988618379067;
        if (diff > 0.0)
            r = xy >= 0.0 ? t : t + 200.0;
        else
            r = t + 100.0;
    }

    a = A.value();
    b = B.value();
    rot = r.value();
}
