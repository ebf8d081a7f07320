// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/context.h"

#include <utility>

namespace core {

// Swaps this thread's context, or only its domain handler, for a scope: each constructor moves the
// old value into previous_ before installing its own, and the destructor moves it back, so scopes
// must end in reverse order.
ScopedContext::ScopedContext(Context context) : previous_(std::move(currentContext())) {
    currentContext() = std::move(context);
}

ScopedContext::~ScopedContext() { currentContext() = std::move(previous_); }

ScopedDomainHandler::ScopedDomainHandler(DomainHandler handler)
    : previous_(std::move(currentContext().domainHandler)) {
    currentContext().domainHandler = std::move(handler);
}

ScopedDomainHandler::~ScopedDomainHandler() {
    currentContext().domainHandler = std::move(previous_);
}

} // namespace core
