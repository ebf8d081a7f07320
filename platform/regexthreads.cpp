// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/regexthreads.h"

#if defined(_WIN32)
#include <cstdlib>
#endif

namespace platform {

// On Windows, sets the variable only when it is absent, so the user's own value stays.
void matchRegularExpressionsWithoutJit() {
#if defined(_WIN32)
    if (!std::getenv("QT_ENABLE_REGEXP_JIT"))
        _putenv_s("QT_ENABLE_REGEXP_JIT", "0");
#endif
}

} // namespace platform
