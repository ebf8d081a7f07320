// SPDX-License-Identifier: GPL-3.0-or-later
// The worked examples of the six tasks, in one table for every test that checks them:
// the inputs as a user types them, and the published results and intermediate values,
// each with the tolerance it is published to.
//
// An input is the objectName of a main-window field and its text, with '.' as the
// decimal separator; an example lists every field its task shows, mean errors too when
// it needs the accuracy estimation. A published quantity is named by its trace id
// (model/trace.h) when it is an intermediate value of a solve or accuracy step
// ("sigma12", "qXX"), and by the task-state member (geodesy/taskstate.h) when it is a
// result ("Y4", "mXY4", "ellRot4"). Its tolerance is half a unit in the last digit
// published (decimals for coordinates, lengths and angles, significant digits for the
// variances), widened by a hair for the binary value of the decimal; an exact figure
// has tolerance 0. Results shown in a field also carry the text the field shows.
//
// Plain C++ only, so that the core tests, the window tests and batch tools can all
// read it.
#pragma once

#include <cmath>
#include <vector>

namespace reference {

/// A field as the user types it.
struct Typed {
    const char* field; ///< objectName of the main window's field ("Edit01")
    const char* text;  ///< the text typed, '.' as the decimal separator
};

/// A published value.
struct Quantity {
    const char* id; ///< trace id or task-state member
    double value;
    double tolerance;
    const char* shown; ///< the text of the result field, or nullptr
};

/// One worked example.
struct Example {
    const char* name;
    int task;      ///< task code 1 to 6
    bool accuracy; ///< with the accuracy estimation switched on
    std::vector<Typed> typed;
    std::vector<Quantity> intermediate; ///< trace values of the solve and accuracy steps
    std::vector<Quantity> results;      ///< computed fields of the task state
};

namespace detail {

/// Half a unit of the n-th decimal.
inline double halfDecimal(int n) { return 0.5 * std::pow(10.0, -n) * (1.0 + 1e-9); }

/// Given to n decimals.
inline Quantity dec(const char* id, double value, int n, const char* shown = nullptr) {
    return {id, value, halfDecimal(n), shown};
}
/// Given to n significant digits.
inline Quantity sig(const char* id, double value, int n = 7) {
    const int exponent = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    return {id, value, halfDecimal(n - 1 - exponent), nullptr};
}
/// Exact.
inline Quantity exact(const char* id, double value, const char* shown = nullptr) {
    return {id, value, 0.0, shown};
}
/// Derived from published values by hand: within the given tolerance.
inline Quantity within(const char* id, double value, double tolerance) {
    return {id, value, tolerance, nullptr};
}

inline std::vector<Typed> base(std::vector<Typed> more) {
    std::vector<Typed> t{
        {"Edit01", "1000"}, {"Edit02", "2000"}, {"Edit11", "1300"}, {"Edit12", "2050"}};
    t.insert(t.end(), more.begin(), more.end());
    return t;
}

inline std::vector<Typed> concat(std::vector<Typed> a, const std::vector<Typed>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The figures of the accuracy examples: given points, measured values, mean errors.
inline std::vector<Typed> errorsOf(const char* m1, const char* m2, const char* m31,
                                   const char* m41) {
    return {{"Edit03", m1}, {"Edit13", m2}, {"Edit31m", m31}, {"Edit41m", m41}};
}

inline std::vector<Quantity> point4(double Y4, double X4, int decimals, const char* shownY,
                                    const char* shownX) {
    return {dec("Y4", Y4, decimals, shownY), dec("X4", X4, decimals, shownX)};
}

/// The mean coordinate error (shown with four decimals) and the ellipse of point 4.
inline std::vector<Quantity> ellipse4(std::vector<Quantity> point, double mXY4, const char* shown,
                                      double a, double b, double rot) {
    point.push_back(dec("mXY4", mXY4, 4, shown));
    point.push_back(dec("ellA4", a, 6));
    point.push_back(dec("ellB4", b, 6));
    point.push_back(dec("ellRot4", rot, 4));
    return point;
}

inline std::vector<Quantity> ellipse5(std::vector<Quantity> point, double mXY5, const char* shown,
                                      double a, double b, double rot) {
    point.push_back(dec("mXY5", mXY5, 4, shown));
    point.push_back(dec("ellA5", a, 6));
    point.push_back(dec("ellB5", b, 6));
    point.push_back(dec("ellRot5", rot, 4));
    return point;
}

inline std::vector<Example> makeExamples() {
    std::vector<Example> e;

    // ---- Task 1, the polar point --------------------------------------------------
    const std::vector<Typed> polarPoints{
        {"Edit01", "1000"}, {"Edit02", "2000"}, {"Edit11", "1250"}, {"Edit12", "2300"}};
    e.push_back({"polar, worked example",
                 1,
                 false,
                 concat(polarPoints, {{"Edit31", "123.45"}, {"Edit41", "85.4321"}}),
                 {dec("sigma12", 44.2284123, 7), dec("sigma14", 129.6605123, 7)},
                 point4(1110.2921, 1944.5422, 4, "1110.29", "1944.54")});
    e.push_back({"polar, angle past a turn",
                 1,
                 false,
                 concat(polarPoints, {{"Edit31", "123.45"}, {"Edit41", "375"}}),
                 {dec("sigma12", 44.2284123, 7), dec("sigma14", 19.2284123, 7)},
                 point4(1036.7224, 2117.8617, 4, "1036.72", "2117.86")});
    e.push_back({"polar, negative length",
                 1,
                 false,
                 concat(polarPoints, {{"Edit31", "-123.45"}, {"Edit41", "85.4321"}}),
                 {dec("sigma14", 129.6605123, 7)},
                 point4(889.7079, 2055.4578, 4, "889.71", "2055.46")});
    e.push_back({"polar, zero length",
                 1,
                 false,
                 concat(polarPoints, {{"Edit31", "0"}, {"Edit41", "85.4321"}}),
                 {dec("sigma14", 129.6605123, 7)},
                 {exact("Y4", 1000.0, "1000.00"), exact("X4", 2000.0, "2000.00")}});

    // ---- Task 2, forward intersection from bearings ---------------------------------
    // The examples of tasks 2 to 4 share points 1 and 2 and observations rounded from
    // the point (1150, 2250).
    e.push_back({"bearings, worked example",
                 2,
                 false,
                 base({{"Edit31", "34.4042"}, {"Edit41", "359.0334"}}),
                 {dec("t1", 0.6000006, 7), dec("t2", -0.7500012, 7), dec("k", 249.99973, 5)},
                 point4(1150.0000, 2249.9997, 4, "1150.00", "2250.00")});
    e.push_back({"bearings, opposite bearing at point 2",
                 2,
                 false,
                 base({{"Edit31", "34.4042"}, {"Edit41", "159.0334"}}),
                 {},
                 point4(1150.0000, 2249.9997, 4, "1150.00", "2250.00")});

    // ---- Task 3, forward intersection from angles -----------------------------------
    e.push_back({"angles, worked example",
                 3,
                 false,
                 base({{"Edit31", "344.9179"}, {"Edit41", "69.5471"}}),
                 {dec("sigma21", 289.4863087, 7), dec("sigma24", 359.0334087, 7),
                  dec("sigma12", 89.4863087, 7), dec("sigma14", 34.4042087, 7)},
                 point4(1150.0000, 2249.9997, 4, "1150.00", "2250.00")});

    // ---- Task 4, forward intersection from distances --------------------------------
    // σ24 and σ14 are published as sums of a bearing and an angle that were each
    // rounded to 7 decimals: within two half units.
    e.push_back({"distances, worked example",
                 4,
                 false,
                 base({{"Edit31", "291.548"}, {"Edit41", "250"}}),
                 {dec("s12", 304.138127, 6), dec("omega1", 55.0820987, 7),
                  dec("omega2", 69.5472498, 7), within("sigma24", 359.0335585, 2 * halfDecimal(7)),
                  within("sigma14", 34.4042100, 2 * halfDecimal(7))},
                 point4(1150.0004, 2250.0003, 4, "1150.00", "2250.00")});
    // The points exchanged: the angles of the triangle swap places, the bearings are
    // those of the worked example's base (89.4863087, 289.4863087) turned by them, and
    // the other intersection comes out.
    e.push_back(
        {"distances, points exchanged",
         4,
         false,
         {{"Edit01", "1300"},
          {"Edit02", "2050"},
          {"Edit11", "1000"},
          {"Edit12", "2000"},
          {"Edit31", "250"},
          {"Edit41", "291.548"}},
         {dec("s12", 304.138127, 6), dec("omega1", 69.5472498, 7), dec("omega2", 55.0820987, 7),
          within("sigma24", 89.4863087 + 55.0820987, 2 * halfDecimal(7)),
          within("sigma14", 289.4863087 - 69.5472498, 2 * halfDecimal(7))},
         point4(1222.9734, 1812.1620, 4, "1222.97", "1812.16")});

    // ---- Task 5, resection ----------------------------------------------------------
    e.push_back(
        {"resection, worked example",
         5,
         false,
         base({{"Edit21", "1450"},
               {"Edit22", "1800"},
               {"Edit31", "55.2929"},
               {"Edit41", "53.7405"}}),
         {dec("sigma12", 89.4863087, 7), dec("sigma23", 165.5958261, 7), dec("s12", 304.138127, 6),
          dec("s23", 291.547595, 6), dec("sigma32", 365.5958261, 7), dec("delta", 123.8904826, 7),
          dec("H", 83.5380587, 7), dec("mu", 50.6724689, 7), dec("m", 100.6724689, 7),
          dec("Delta", -2.5411075, 7), dec("phi", 80.9969512, 7), dec("eps", 63.7101488, 7),
          dec("s14", 335.410529, 6), dec("sigma14", 170.4832599, 7)},
         point4(1150.0002, 1699.9997, 4, "1150.00", "1700.00")});
    e.push_back({"resection, opposite order",
                 5,
                 false,
                 {{"Edit01", "1450"},
                  {"Edit02", "1800"},
                  {"Edit11", "1300"},
                  {"Edit12", "2050"},
                  {"Edit21", "1000"},
                  {"Edit22", "2000"},
                  {"Edit31", "346.2595"},
                  {"Edit41", "344.7071"}},
                 {},
                 point4(1150.0002, 1699.9997, 4, "1150.00", "1700.00")});

    // ---- Task 6, Hansen's problem ---------------------------------------------------
    // alfa 1 in Edit31, alfa 2 in Edit32, beta 1 in Edit41, beta 2 in Edit42.
    e.push_back(
        {"hansen, worked example",
         6,
         false,
         base({{"Edit31", "102.0529"},
               {"Edit32", "52.0529"},
               {"Edit41", "54.3835"},
               {"Edit42", "107.9167"}}),
         {dec("cotA1", -0.0322581, 7), dec("cotA2", 0.9375000, 7), dec("cotB1", 0.8709689, 7),
          dec("cotB2", -0.1250002, 7), dec("S", 0.8124998, 7), dec("u", -3.8463479, 7),
          dec("v", -119.2307978, 7), exact("dY", 300.0), exact("dX", 50.0), dec("p", -0.5000039, 7),
          dec("q", -2.4999985, 7), dec("c", 123.0769584, 7)},
         {dec("Y4", 1350.0004, 4, "1350.00"), dec("X4", 1750.0006, 4, "1750.00"),
          dec("Y5", 1100.0006, 4, "1100.00"), dec("X5", 1700.0002, 4, "1700.00")}});
    e.push_back({"hansen, points 4 and 5 exchanged",
                 6,
                 false,
                 base({{"Edit31", "345.6165"},
                       {"Edit32", "292.0833"},
                       {"Edit41", "297.9471"},
                       {"Edit42", "347.9471"}}),
                 {},
                 {dec("Y4", 1100.0006, 4, "1100.00"), dec("X4", 1700.0002, 4, "1700.00"),
                  dec("Y5", 1350.0004, 4, "1350.00"), dec("X5", 1750.0006, 4, "1750.00")}});

    // ---- Accuracy, tasks 1 to 4 -----------------------------------------------------
    const std::vector<Typed> accuracyPoints{
        {"Edit01", "1000"}, {"Edit02", "2000"}, {"Edit11", "1350"}, {"Edit12", "2600"}};
    const std::vector<Typed> polarObs{{"Edit31", "250"}, {"Edit41", "137.25"}};
    const std::vector<Quantity> polarPoint = point4(1110.4491, 1775.7212, 4, "1110.45", "1775.72");
    e.push_back({"polar accuracy, measured errors only",
                 1,
                 true,
                 concat(concat(accuracyPoints, polarObs), errorsOf("0", "0", "0.01", "0.002")),
                 {dec("sigma14", 170.868264, 6), sig("qXX", 9.252152e-5), sig("qYY", 6.916350e-5),
                  sig("qXY", -1.518585e-5)},
                 // The axes: the distance error along the line 1–4, and 250 · 0.002 · π/200
                 // across it; the rotation is the bearing 1–4.
                 ellipse4(polarPoint, 0.0090, "0.0090", 0.010000, 0.007854, 170.8683)});
    e.push_back(
        {"polar accuracy, with point errors",
         1,
         true,
         concat(concat(accuracyPoints, polarObs), errorsOf("0.02", "0.03", "0.01", "0.002")),
         {sig("qXX", 4.612945e-4), sig("qYY", 8.278062e-4), sig("qXY", 4.141846e-5)},
         ellipse4(polarPoint, 0.0254, "0.0254", 0.028852, 0.021370, 92.9246)});
    e.push_back({"polar accuracy, 50 gon from +X",
                 1,
                 true,
                 {{"Edit01", "0"},
                  {"Edit02", "0"},
                  {"Edit11", "0"},
                  {"Edit12", "100"},
                  {"Edit31", "100"},
                  {"Edit41", "50"},
                  {"Edit03", "0"},
                  {"Edit13", "0"},
                  {"Edit31m", "0.01"},
                  {"Edit41m", "0.001"}},
                 {},
                 ellipse4(point4(70.710678, 70.710678, 6, "70.71", "70.71"), 0.0072, "0.0072", 0.01,
                          0.001571, 50.0)});
    e.push_back({"polar accuracy, all errors 0",
                 1,
                 true,
                 concat(concat(accuracyPoints, polarObs), errorsOf("0", "0", "0", "0")),
                 {exact("qXX", 0.0), exact("qYY", 0.0), exact("qXY", 0.0)},
                 {dec("Y4", 1110.4491, 4, "1110.45"), dec("X4", 1775.7212, 4, "1775.72"),
                  exact("mXY4", 0.0, "0.0000"), exact("ellA4", 0.0), exact("ellB4", 0.0),
                  exact("ellRot4", 50.0)}});
    const std::vector<Typed> pairErrors = errorsOf("0.02", "0.03", "0.002", "0.003");
    const std::vector<Quantity> pairQ{sig("qXX", 1.277265e-3), sig("qYY", 1.951041e-3),
                                      sig("qXY", -8.494919e-5)};
    const std::vector<Quantity> pairResult =
        ellipse4(point4(1583.1101, 2029.1673, 4, "1583.11", "2029.17"), 0.0402, "0.0402", 0.044290,
                 0.035591, 107.8625);
    e.push_back(
        {"angles accuracy", 3, true,
         concat(concat(accuracyPoints, {{"Edit31", "63.2"}, {"Edit41", "341.7"}}), pairErrors),
         pairQ, pairResult});
    // The bearings of the same point 4 give the same accuracy.
    e.push_back({"bearings accuracy", 2, true,
                 concat(concat(accuracyPoints, {{"Edit31", "96.818264"}, {"Edit41", "175.318264"}}),
                        pairErrors),
                 pairQ, pairResult});
    e.push_back({"distances accuracy",
                 4,
                 true,
                 concat(concat(accuracyPoints, {{"Edit31", "600"}, {"Edit41", "450"}}),
                        errorsOf("0.02", "0.03", "0.01", "0.015")),
                 {sig("qXX", 5.429444e-4), sig("qYY", 1.118521e-3), sig("qXY", 1.793659e-4)},
                 ellipse4(point4(900.0780, 2591.6212, 4, "900.08", "2591.62"), 0.0288, "0.0288",
                          0.034203, 0.022173, 82.2592)});

    // ---- Accuracy, task 5 -----------------------------------------------------------
    // The figure is the exact point (1450, 1500); its angles, typed to 1e-6 gon, put
    // the solved point 37 µm off, which moves the covariance in its seventh digit: at
    // the solved point the variances hold to six digits (to seven at the exact point).
    const std::vector<Typed> resectionTyped{
        {"Edit01", "1000"}, {"Edit02", "2000"}, {"Edit11", "1400"},      {"Edit12", "2300"},
        {"Edit21", "1900"}, {"Edit22", "1950"}, {"Edit31", "42.678753"}, {"Edit41", "53.973705"}};
    e.push_back(
        {"resection accuracy, measured errors only",
         5,
         true,
         concat(resectionTyped, {{"Edit03", "0"},
                                 {"Edit13", "0"},
                                 {"Edit23", "0"},
                                 {"Edit31m", "0.002"},
                                 {"Edit41m", "0.003"}}),
         {sig("qXX", 7.320752e-4, 6), sig("qYY", 3.890993e-2, 6), sig("qXY", 1.527803e-3, 6)},
         ellipse4(point4(1450.0, 1500.0, 4, "1450.00", "1500.00"), 0.1408, "0.1408", 0.197411,
                  0.025904, 97.4578)});
    e.push_back({"resection accuracy, with point errors",
                 5,
                 true,
                 concat(resectionTyped, {{"Edit03", "0.02"},
                                         {"Edit13", "0.03"},
                                         {"Edit23", "0.05"},
                                         {"Edit31m", "0.002"},
                                         {"Edit41m", "0.003"}}),
                 {},
                 ellipse4(point4(1450.0, 1500.0, 4, "1450.00", "1500.00"), 0.3100, "0.3100",
                          0.436222, 0.043431, 96.7756)});

    // ---- Accuracy, task 6 -----------------------------------------------------------
    const std::vector<Typed> hansenTyped{{"Edit01", "1000"},       {"Edit02", "2000"},
                                         {"Edit11", "1600"},       {"Edit12", "2100"},
                                         {"Edit31", "345.405921"}, {"Edit32", "293.437621"},
                                         {"Edit41", "281.248595"}, {"Edit42", "337.937319"}};
    auto hansenErrors = [](const char* m1, const char* m2, const char* m31, const char* m32,
                           const char* m41, const char* m42) {
        return std::vector<Typed>{{"Edit03", m1},   {"Edit13", m2},   {"Edit31m", m31},
                                  {"Edit32m", m32}, {"Edit41m", m41}, {"Edit42m", m42}};
    };
    const std::vector<Quantity> hansenPoints{
        dec("Y4", 1150.0, 4, "1150.00"), dec("X4", 1400.0, 4, "1400.00"),
        dec("Y5", 1500.0, 4, "1500.00"), dec("X5", 1450.0, 4, "1450.00")};
    auto hansenResults = [&](double mXY4, const char* shown4, double a4, double b4, double rot4,
                             double mXY5, const char* shown5, double a5, double b5, double rot5) {
        return ellipse5(ellipse4(hansenPoints, mXY4, shown4, a4, b4, rot4), mXY5, shown5, a5, b5,
                        rot5);
    };
    e.push_back({"hansen accuracy, equal angle errors",
                 6,
                 true,
                 concat(hansenTyped, hansenErrors("0", "0", "0.002", "0.002", "0.002", "0.002")),
                 {sig("qXX4", 1.632826e-3), sig("qYY4", 1.302715e-2), sig("qXY4", -3.313853e-3),
                  sig("qXX5", 1.369566e-3), sig("qYY5", 1.347990e-2), sig("qXY5", 2.831437e-3)},
                 hansenResults(0.0856, "0.0856", 0.117987, 0.027187, 116.7695, 0.0862, "0.0862",
                               0.118782, 0.027208, 86.0772)});
    // The errors of the given points add the same amount to qXX and qYY of each point
    // and leave qXY alone: the rotations stay.
    e.push_back(
        {"hansen accuracy, equal angle errors, point errors",
         6,
         true,
         concat(hansenTyped, hansenErrors("0.02", "0.03", "0.002", "0.002", "0.002", "0.002")),
         {},
         hansenResults(0.0949, "0.0949", 0.124900, 0.049175, 116.7695, 0.0961, "0.0961", 0.126177,
                       0.050515, 86.0772)});
    e.push_back({"hansen accuracy, each angle its own error",
                 6,
                 true,
                 concat(hansenTyped, hansenErrors("0", "0", "0.001", "0.002", "0.003", "0.004")),
                 {},
                 hansenResults(0.1193, "0.1193", 0.166419, 0.027817, 127.2295, 0.1086, "0.1086",
                               0.151484, 0.025176, 98.5908)});
    e.push_back(
        {"hansen accuracy, each angle its own error, point errors",
         6,
         true,
         concat(hansenTyped, hansenErrors("0.02", "0.03", "0.001", "0.002", "0.003", "0.004")),
         {},
         hansenResults(0.1261, "0.1261", 0.171389, 0.049526, 127.2295, 0.1166, "0.1166", 0.157350,
                       0.049450, 98.5908)});
    {
        std::vector<Quantity> zero = hansenPoints;
        for (const char* id : {"mXY4", "mXY5"})
            zero.push_back(exact(id, 0.0, "0.0000"));
        for (const char* id : {"ellA4", "ellB4", "ellA5", "ellB5"})
            zero.push_back(exact(id, 0.0));
        zero.push_back(exact("ellRot4", 50.0));
        zero.push_back(exact("ellRot5", 50.0));
        e.push_back({"hansen accuracy, all errors 0",
                     6,
                     true,
                     concat(hansenTyped, hansenErrors("0", "0", "0", "0", "0", "0")),
                     {exact("qXX4", 0.0), exact("qYY4", 0.0), exact("qXY4", 0.0),
                      exact("qXX5", 0.0), exact("qYY5", 0.0), exact("qXY5", 0.0)},
                     zero});
    }
    return e;
}

} // namespace detail

/// Every worked example, tasks 1 to 6 without accuracy first, then with.
inline const std::vector<Example>& examples() {
    static const std::vector<Example> all = detail::makeExamples();
    return all;
}

} // namespace reference
