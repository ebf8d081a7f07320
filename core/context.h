// SPDX-License-Identifier: GPL-3.0-or-later
// The process-wide settings of the computations, gathered in one small context: the
// decimal separator of the number texts and the receiver of the maths functions'
// domain reports. The program installs its context once at start; a test or a batch
// run scopes its own with ScopedContext and gets the previous one back when it ends.
//
// The current context belongs to the thread (each thread starts with the default:
// separator '.', domain reports to stderr), so a computation on a worker thread never
// sees another thread's settings.
//
// Nothing here knows about Qt.
#pragma once

#include <functional>

namespace core {

/// Receives "acos" and "DOMAIN" when acos (or sqrt) gets an argument outside its domain.
using DomainHandler = std::function<void(const char* function, const char* kind)>;

struct Context {
    char decimalSeparator = '.'; ///< of StrToFloat and FormatFloat
    DomainHandler domainHandler; ///< empty: the report goes to stderr
};

/// The context in force on this thread (kept by platform/contextstorage.cpp).
Context& currentContext();

/// Installs a context for the lifetime of the scope, then restores the one before.
class ScopedContext {
public:
    explicit ScopedContext(Context context);
    ~ScopedContext();
    ScopedContext(const ScopedContext&) = delete;
    ScopedContext& operator=(const ScopedContext&) = delete;

private:
    Context previous_;
};

/// Replaces only the domain handler for the lifetime of the scope.
class ScopedDomainHandler {
public:
    explicit ScopedDomainHandler(DomainHandler handler);
    ~ScopedDomainHandler();
    ScopedDomainHandler(const ScopedDomainHandler&) = delete;
    ScopedDomainHandler& operator=(const ScopedDomainHandler&) = delete;

private:
    DomainHandler previous_;
};

} // namespace core
