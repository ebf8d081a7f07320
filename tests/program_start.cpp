// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into every test program: what the program's main does first, done here before
// any test's main runs, so that the work a test runs on worker threads ends on Windows as
// the program's does (platform/regexthreads.h).
#include "platform/regexthreads.h"

namespace {

const bool kRegexWithoutJit = (platform::matchRegularExpressionsWithoutJit(), true);

} // namespace
