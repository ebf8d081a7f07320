// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/userlocale.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <clocale>
#endif

namespace platform {

char userDecimalSeparator() {
#if defined(_WIN32)
    // Windows keeps the user's number format in the regional settings, not in the C
    // library's locale (which Qt leaves at "C" there).
    wchar_t separator[8] = {};
    if (GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separator, 8) == 2 &&
        separator[0] > 0x20 && separator[0] < 0x7F)
        return static_cast<char>(separator[0]);
    return '.';
#else
    const lconv* conv = std::localeconv();
    if (conv && conv->decimal_point && conv->decimal_point[0] != '\0' &&
        conv->decimal_point[1] == '\0')
        return conv->decimal_point[0];
    return '.';
#endif
}

} // namespace platform
