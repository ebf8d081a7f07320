// SPDX-License-Identifier: GPL-3.0-or-later
// Floating-point faults, the way the calculator reports them.
//
// The computations of the program stop at the first arithmetic fault, with one of
// three messages:
//   "Invalid floating point operation"  -- 0/0, inf - inf, 0 * inf, an ordered
//                                          comparison with NaN, ...
//   "Floating point division by zero"   -- x / 0 with x finite and not 0
//   "Floating point overflow"           -- a finite operation whose result is infinite
// Underflow, denormals and inexact results pass silently, and a quiet NaN that is
// already there propagates through arithmetic without a fault (only comparing it
// faults), exactly like an x87 unit with those three exceptions unmasked.
//
// Rather than reading the FPU's sticky flags (which the compiler is free to reorder
// around), every operation that can fault is checked explicitly: `Real` is a double
// whose arithmetic operators and comparisons raise `FloatError` on a fault. Code
// written with `Real` reads like the formula and faults where the formula faults.
//
// The maths functions below take and return `Real`. sqrt and acos outside their domain
// do not fault: they report "<name>: DOMAIN error" through the domain reporter (which
// the program connects to a message box) and return NaN; the computation goes on
// until something compares or displays that NaN.
//
// Nothing here knows about Qt.
#pragma once

#include <cmath>
#include <stdexcept>
#include <string>

namespace fpu {

/// Base of every error the program raises and shows to the user. what() is the
/// message without a final full stop; the error display adds it.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An arithmetic fault (invalid operation, division by zero, overflow).
class FloatError : public PlatformError {
public:
    enum class Kind { Invalid, DivideByZero, Overflow };
    explicit FloatError(Kind kind);
    Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

[[noreturn]] void raiseInvalid();
[[noreturn]] void raiseDivideByZero();
[[noreturn]] void raiseOverflow();

/// Called with the function name and the error kind ("DOMAIN") when sqrt or acos get
/// an argument outside their domain. The default writes "acos: DOMAIN error" to stderr.
/// The reporter is the domain handler of the thread's context (platform/context.h);
/// setDomainReporter replaces it there (nullptr restores the default).
using DomainReporter = void (*)(const char* function, const char* kind);
void setDomainReporter(DomainReporter reporter);
void reportDomainError(const char* function);

/// A double with trapping arithmetic. Made implicitly from a double; turned back with
/// value() (or an explicit cast), so that no expression silently drops to plain double
/// arithmetic.
class Real {
public:
    constexpr Real() = default;
    constexpr Real(double v) : v_(v) {} // NOLINT(google-explicit-constructor)
    constexpr explicit operator double() const { return v_; }
    constexpr double value() const { return v_; }

    Real& operator+=(Real o);
    Real& operator-=(Real o);
    Real& operator*=(Real o);
    Real& operator/=(Real o);

private:
    double v_ = 0.0;
};

namespace detail {
// The result r of a binary operation on a and b: a new NaN is invalid, a new
// infinity is an overflow.
inline Real checked(double r, double a, double b) {
    if (std::isnan(r)) {
        if (!std::isnan(a) && !std::isnan(b))
            raiseInvalid();
    } else if (std::isinf(r) && std::isfinite(a) && std::isfinite(b)) {
        raiseOverflow();
    }
    return Real(r);
}
inline void ordered(double a, double b) {
    if (std::isnan(a) || std::isnan(b))
        raiseInvalid();
}
} // namespace detail

inline Real operator+(Real a, Real b) {
    return detail::checked(a.value() + b.value(), a.value(), b.value());
}
inline Real operator-(Real a, Real b) {
    return detail::checked(a.value() - b.value(), a.value(), b.value());
}
inline Real operator*(Real a, Real b) {
    return detail::checked(a.value() * b.value(), a.value(), b.value());
}
inline Real operator/(Real a, Real b) {
    const double x = a.value(), y = b.value();
    if (std::isnan(x) || std::isnan(y))
        return Real(x / y);
    if (y == 0.0) {
        if (x == 0.0)
            raiseInvalid();
        if (std::isfinite(x))
            raiseDivideByZero();
        return Real(x / y); // inf / 0 stays infinite without a fault
    }
    return detail::checked(x / y, x, y);
}
inline Real operator-(Real a) { return Real(-a.value()); }

// Mixed forms, so that `2 * r` and `r - 200` need no casts.
inline Real operator+(Real a, double b) { return a + Real(b); }
inline Real operator+(double a, Real b) { return Real(a) + b; }
inline Real operator-(Real a, double b) { return a - Real(b); }
inline Real operator-(double a, Real b) { return Real(a) - b; }
inline Real operator*(Real a, double b) { return a * Real(b); }
inline Real operator*(double a, Real b) { return Real(a) * b; }
inline Real operator/(Real a, double b) { return a / Real(b); }
inline Real operator/(double a, Real b) { return Real(a) / b; }

inline Real& Real::operator+=(Real o) { return *this = *this + o; }
inline Real& Real::operator-=(Real o) { return *this = *this - o; }
inline Real& Real::operator*=(Real o) { return *this = *this * o; }
inline Real& Real::operator/=(Real o) { return *this = *this / o; }

// Ordered comparisons: a NaN on either side is an invalid operation.
inline bool operator<(Real a, Real b) {
    detail::ordered(a.value(), b.value());
    return a.value() < b.value();
}
inline bool operator<=(Real a, Real b) {
    detail::ordered(a.value(), b.value());
    return a.value() <= b.value();
}
inline bool operator>(Real a, Real b) {
    detail::ordered(a.value(), b.value());
    return a.value() > b.value();
}
inline bool operator>=(Real a, Real b) {
    detail::ordered(a.value(), b.value());
    return a.value() >= b.value();
}
inline bool operator==(Real a, Real b) {
    detail::ordered(a.value(), b.value());
    return a.value() == b.value();
}
inline bool operator!=(Real a, Real b) {
    detail::ordered(a.value(), b.value());
    return a.value() != b.value();
}
#define FPU_MIXED_COMPARISON(op)                                                                   \
    inline bool operator op(Real a, double b) { return a op Real(b); }                             \
    inline bool operator op(double a, Real b) { return Real(a) op b; }
FPU_MIXED_COMPARISON(<)
FPU_MIXED_COMPARISON(<=)
FPU_MIXED_COMPARISON(>)
FPU_MIXED_COMPARISON(>=)
FPU_MIXED_COMPARISON(==)
FPU_MIXED_COMPARISON(!=)
#undef FPU_MIXED_COMPARISON

// The maths library. sin, cos, tan and atan of a finite argument cannot fault; a NaN
// argument gives NaN silently.
inline Real sin(Real x) { return Real(std::sin(x.value())); }
inline Real cos(Real x) { return Real(std::cos(x.value())); }
inline Real tan(Real x) { return Real(std::tan(x.value())); }
inline Real atan(Real x) { return Real(std::atan(x.value())); }
inline Real fabs(Real x) { return Real(std::fabs(x.value())); }
/// Square root; a negative argument reports "sqrt: DOMAIN error" and gives NaN.
Real sqrt(Real x);
/// Arc cosine; an argument outside [-1, 1] reports "acos: DOMAIN error" and gives NaN.
Real acos(Real x);

} // namespace fpu
