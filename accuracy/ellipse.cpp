// SPDX-License-Identifier: GPL-3.0-or-later
#include "accuracy/ellipse.h"
#include "core/translate.h"

#include "core/fpu.h"
#include "geodesy/angles.h"

using fpu::Real;
using steps::Id;
using steps::Values;
using trace::Kind;

namespace {

// Evaluates a point's mean coordinate error and its error ellipse as tables of named steps, in
// which each formula declares the ids it reads. errorEllipse seeds the three covariance elements,
// runs the ellipse table and copies out the two axes and the bearing. Order matters: w comes
// before the semi-axes that use it, and t before rot. The same difference decides the branch and
// the quadrant, so the two cannot disagree.
Real difference(const Values& v) { return v[Id::qXX] - v[Id::qYY]; }

} // namespace

const steps::Solution& meanErrorSteps() {
    static const steps::Solution s{
        {{Id::mXY,
          Kind::Length,
          {Id::qXX, Id::qYY},
          [](const Values& v) { return fpu::sqrt((v[Id::qXX] + v[Id::qYY]) * 0.5); },
          "mXY",
          i18n::translate("ellipse", "stredná súradnicová chyba √((qXX + qYY)/2)")}},
        {},
        nullptr};
    return s;
}

// The last lambda picks the branch: 0 runs t and then rot, 1 runs rot alone. Branch 1 covers every
// qXX = qYY, where the quotient in t would divide by zero. With qXX = qYY = 2 and qXY = −1 it is
// no circle, and the axis lies at 150.
const steps::Solution& ellipseSteps() {
    static const steps::Solution s{
        {{Id::w,
          Kind::Variance,
          {Id::qXX, Id::qYY, Id::qXY},
          [](const Values& v) {
              const Real diff = difference(v), xy = v[Id::qXY];
              return fpu::sqrt(diff * diff + 4.0 * (xy * xy));
          },
          "w",
          i18n::translate("ellipse", "√((qXX − qYY)² + 4·qXY²)")},
         {Id::a,
          Kind::Length,
          {Id::qXX, Id::qYY, Id::w},
          [](const Values& v) { return fpu::sqrt(((v[Id::qXX] + v[Id::qYY]) + v[Id::w]) * 0.5); },
          "A",
          i18n::translate("ellipse", "veľká polos strednej elipsy chýb √((qXX + qYY + w)/2)")},
         {Id::b,
          Kind::Length,
          {Id::qXX, Id::qYY, Id::w},
          [](const Values& v) {
              // For qXX = 1, qYY = 4, qXY = 2, w is 5 and the radicand is exactly 0, so rounding
              // alone can push such a case below zero.
              Real radicand = ((v[Id::qXX] + v[Id::qYY]) - v[Id::w]) * 0.5;
              if (radicand < 0.0)
                  radicand = 0.0;
              return fpu::sqrt(radicand);
          },
          "B",
          i18n::translate("ellipse", "malá polos strednej elipsy chýb √((qXX + qYY − w)/2)")}},
        {{{Id::t,
           Kind::Angle,
           {Id::qXX, Id::qYY, Id::qXY},
           [](const Values& v) {
               // Half of the double angle, from radians into gons: 100/π.
               return fpu::atan(2.0 * v[Id::qXY] / difference(v)) * (geodesy::kRadToGon / 2);
           },
           "2θ",
           i18n::translate("ellipse", "dvojnásobný uhol atg(2·qXY / (qXX − qYY))")},
          {Id::rot,
           Kind::Angle,
           {Id::t, Id::qXX, Id::qYY, Id::qXY},
           [](const Values& v) {
               const Real t = v[Id::t];
               // t lies between −50 and 50, so the sign of the difference must choose the axis.
               // For qXX = 1, qYY = 3, qXY = 1, t is −25 and rot becomes 75.
               if (difference(v) > 0.0)
                   return v[Id::qXY] >= 0.0 ? t : t + 200.0;
               return t + 100.0;
           },
           "ROT",
           i18n::translate("ellipse", "smerník veľkej polosi elipsy")}},
         // A circle.
         {{Id::rot,
           Kind::Angle,
           {Id::qXX, Id::qYY, Id::qXY},
           [](const Values& v) { return Real(v[Id::qXY] >= 0.0 ? 50.0 : 150.0); },
           "ROT",
           i18n::translate("ellipse", "smerník veľkej polosi elipsy")}}},
        [](const Values& v) -> std::size_t { return difference(v) == 0.0 ? 1 : 0; }};
    return s;
}

void errorEllipse(double qXX, double qYY, double qXY, double& a, double& b, double& rot,
                  trace::Record* trace, const char* suffix) {
    // steps::run takes a task state, but these formulas read only the seeded values, so a default
    // one will do.
    TaskState none;
    const steps::Computed c = steps::run(ellipseSteps(), none, trace,
                                         {{Id::qXX, qXX}, {Id::qYY, qYY}, {Id::qXY, qXY}}, suffix);
    a = c[Id::a];
    b = c[Id::b];
    rot = c[Id::rot];
}
