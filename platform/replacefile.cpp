// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/replacefile.h"
#include "core/translate.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#if defined(_WIN32)
#include <windows.h>
#endif

namespace platform {

namespace {

#if defined(_WIN32)
// Renames a file over another with the system's own call and turns a failure into readable text.
// On Windows both paths go through wide() first and the error number is looked up as a message;
// elsewhere rename and strerror do the work.
std::wstring wide(const std::string& path) {
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), w.data(), length);
    return w;
}
#endif

} // namespace

std::string replaceFile(const std::string& from, const std::string& to) {
#if defined(_WIN32)
    // rename() of the C library refuses a name that is taken.
    if (::MoveFileExW(wide(from).c_str(), wide(to).c_str(),
                      MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return {};
    char* text = nullptr;
    const DWORD error = ::GetLastError();
    ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                         FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    // text stays null when the system has no message for the number; the number itself is then the
    // reason.
    std::string reason =
        text ? text : i18n::translate("replacefile", "chyba ") + std::to_string(error);
    // FormatMessageA allocated this buffer, and reason already holds a copy.
    if (text)
        ::LocalFree(text);
    // System messages end in a line break, which would trail the reason.
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r'))
        reason.pop_back();
    return reason;
#else
    if (std::rename(from.c_str(), to.c_str()) == 0)
        return {};
    return std::strerror(errno);
#endif
}

} // namespace platform
