// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/fpu.h"

#include <cstdio>

#include "core/context.h"

namespace fpu {

namespace {

// Turns arithmetic faults into exceptions and domain errors into reports. The raise functions,
// called by Real's checked operators, throw a FloatError carrying the text chosen here. sqrt and
// acos instead call the handler in the thread's context, or write to stderr when it is empty, and
// return NaN if the handler returns.
const char* messageFor(FloatError::Kind kind) {
    switch (kind) {
    case FloatError::Kind::Invalid:
        return "Invalid floating point operation";
    case FloatError::Kind::DivideByZero:
        return "Floating point division by zero";
    case FloatError::Kind::Overflow:
        return "Floating point overflow";
    }
    // Reached only by a value outside the three enumerators.
    return "Invalid floating point operation";
}

void reportToStderr(const char* function, const char* kind) {
    std::fprintf(stderr, "%s: %s error\n", function, kind);
}

} // namespace

FloatError::FloatError(Kind kind) : PlatformError(messageFor(kind)), kind_(kind) {}

void raiseInvalid() { throw FloatError(FloatError::Kind::Invalid); }
void raiseDivideByZero() { throw FloatError(FloatError::Kind::DivideByZero); }
void raiseOverflow() { throw FloatError(FloatError::Kind::Overflow); }

void setDomainReporter(DomainReporter reporter) {
    if (reporter)
        core::currentContext().domainHandler = reporter;
    else
        core::currentContext().domainHandler = nullptr;
}

void reportDomainError(const char* function) {
    const core::DomainHandler& handler = core::currentContext().domainHandler;
    if (handler)
        handler(function, "DOMAIN");
    else
        reportToStderr(function, "DOMAIN");
}

Real sqrt(Real x) {
    const double v = x.value();
    // Compared as plain doubles, since Real's operators would throw on NaN; here a NaN fails the
    // test and passes through unreported.
    if (v < 0.0) {
        reportDomainError("sqrt");
        return Real(std::nan(""));
    }
    return Real(std::sqrt(v));
}

Real acos(Real x) {
    const double v = x.value();
    // There is no tolerance: a cosine rounded to 1.0000000000000002 is reported too.
    if (v < -1.0 || v > 1.0) {
        reportDomainError("acos");
        return Real(std::nan(""));
    }
    return Real(std::acos(v));
}

} // namespace fpu
