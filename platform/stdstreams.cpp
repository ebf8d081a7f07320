// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/stdstreams.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#endif

namespace platform {

// On Windows, switches the descriptors under the three C streams, so neither line ends nor Ctrl-Z
// are interpreted.
void useBinaryStandardStreams() {
#if defined(_WIN32)
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
#endif
}

} // namespace platform
