// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/context.h"

#include <utility>

#if defined(_WIN32)
#include <windows.h>
#endif

namespace platform {

#if defined(_WIN32)

// MinGW's thread_local objects with a destructor may be destroyed after their storage is
// gone when a thread ends (the accuracy map's workers crashed in ~Context so). Each
// thread's context lives on the heap instead, in a fiber-local slot whose callback
// deletes it when the thread ends.
namespace {

void WINAPI releaseContext(void* context) { delete static_cast<Context*>(context); }

DWORD contextSlot() {
    static const DWORD slot = FlsAlloc(releaseContext);
    return slot;
}

} // namespace

Context& currentContext() {
    const DWORD slot = contextSlot();
    auto* context = static_cast<Context*>(FlsGetValue(slot));
    if (!context) {
        context = new Context;
        FlsSetValue(slot, context);
    }
    return *context;
}

#else

Context& currentContext() {
    thread_local Context context;
    return context;
}

#endif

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

} // namespace platform
