// SPDX-License-Identifier: GPL-3.0-or-later
// Regular expressions on the worker threads, as the operating system's C++ runtime bears.
//
// Qt keeps the stack of its compiled (JIT) regular expressions in a thread_local object
// of every thread that matches one. MinGW's runtime destroys such objects at a thread's
// end while it holds the lock of its thread keys, and there the destructor of that
// stack faults now and then (an access violation in pcre2_jit_stack_free): the thread
// ends with the lock held, and the program, closed after the work of a class in the
// background, never ended (its C++ library waits for that lock when it unloads).
// Without the JIT Qt keeps no such object; the expressions match alike.
// Nothing here knows about Qt.
#pragma once

namespace platform {

/// Called first in main(), before any regular expression is used: on Windows, Qt's
/// expressions without the JIT (QT_ENABLE_REGEXP_JIT=0) unless the user set it; nothing
/// to do on Linux.
void matchRegularExpressionsWithoutJit();

} // namespace platform
