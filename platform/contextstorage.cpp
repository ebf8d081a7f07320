// SPDX-License-Identifier: GPL-3.0-or-later
// Where each thread's context (core/context.h) lives: the operating system's business.
#include "core/context.h"

#if defined(_WIN32)
#include <windows.h>
#endif

namespace core {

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

} // namespace core
