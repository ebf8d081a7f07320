// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/modules.h"

#include <map>
#include <mutex>

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <vector>
#endif

namespace platform {

namespace {

#if defined(_WIN32)

// Windows' message for the error code, in the ANSI code page, without its line end.
std::string systemMessage(DWORD code) {
    char* text = nullptr;
    const DWORD length = FormatMessageA(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, code, 0, reinterpret_cast<char*>(&text), 0, nullptr);
    std::string message = length && text ? std::string(text, length) : std::string();
    LocalFree(text);
    while (!message.empty() && (message.back() == '\n' || message.back() == '\r' ||
                                message.back() == ' ' || message.back() == '.'))
        message.pop_back();
    if (message.empty())
        message = "error " + std::to_string(code);
    return message;
}

// The executable's own folder, with its separator at the end; empty when unknown.
std::wstring executableFolder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0)
            return std::wstring();
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

// The part from the executable's folder when it is there, else from where Windows looks
// for DLLs. No error box: a part that is missing or damaged is told in the reason.
HMODULE openPart(const char* fileName, std::string* error) {
    const UINT previousMode = SetErrorMode(SEM_FAILCRITICALERRORS | SEM_NOOPENFILEERRORBOX);
    HMODULE module = nullptr;
    std::wstring path = executableFolder();
    for (const char* c = fileName; *c; ++c)
        path += static_cast<wchar_t>(static_cast<unsigned char>(*c)); // the names are ASCII
    if (GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES)
        module = LoadLibraryExW(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    else
        module = LoadLibraryA(fileName);
    const DWORD code = GetLastError();
    SetErrorMode(previousMode);
    if (!module)
        *error = std::string(fileName) + ": " + systemMessage(code);
    return module;
}

// The entry function of an open part, or null with the reason.
const void* callEntry(HMODULE module, const char* entry, std::string* error) {
    const FARPROC function = GetProcAddress(module, entry);
    if (!function) {
        *error = std::string(entry) + ": " + systemMessage(GetLastError());
        return nullptr;
    }
    using Entry = const void* (*)();
    // A function's address from GetProcAddress is called by its own type.
    return reinterpret_cast<Entry>(reinterpret_cast<void (*)()>(function))();
}

#else

// The folders the dynamic linker searches for the executable's own libraries, in its
// order: LD_LIBRARY_PATH, the executable's run path with $ORIGIN expanded, the system's.
// A bare name given to dlopen would be searched along the run path of the object that
// calls dlopen, which is not always the executable (the sanitizers' runtime intercepts
// dlopen), so the part is looked for along the executable's path and opened by its full
// name.
std::vector<std::string> executableSearchPath() {
    std::vector<std::string> folders;
    void* self = dlopen(nullptr, RTLD_LAZY);
    if (!self)
        return folders;
    Dl_serinfo size{};
    if (dlinfo(self, RTLD_DI_SERINFOSIZE, &size) == 0 && size.dls_size >= sizeof(Dl_serinfo)) {
        const std::unique_ptr<Dl_serinfo, decltype(&std::free)> info(
            static_cast<Dl_serinfo*>(std::malloc(size.dls_size)), &std::free);
        if (info && dlinfo(self, RTLD_DI_SERINFOSIZE, info.get()) == 0 &&
            dlinfo(self, RTLD_DI_SERINFO, info.get()) == 0)
            for (unsigned i = 0; i < info->dls_cnt; ++i) {
                const char* name = info->dls_serpath[i].dls_name;
                if (name && *name)
                    folders.emplace_back(name);
            }
    }
    dlclose(self);
    return folders;
}

void* openPart(const char* fileName, std::string* error) {
    for (const std::string& folder : executableSearchPath()) {
        const std::string path = folder + '/' + fileName;
        if (access(path.c_str(), F_OK) != 0)
            continue;
        if (void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
            return module;
        const char* reason = dlerror();
        *error = reason ? reason : path;
        return nullptr;
    }
    // Not found there: the dynamic linker's own search, and its reason.
    if (void* module = dlopen(fileName, RTLD_NOW | RTLD_LOCAL))
        return module;
    const char* reason = dlerror();
    *error = reason ? reason : fileName;
    return nullptr;
}

// The entry function of an open part, or null with the reason.
const void* callEntry(void* module, const char* entry, std::string* error) {
    using Entry = const void* (*)();
    // POSIX guarantees that a function's address from dlsym converts to its type.
    if (const auto function = reinterpret_cast<Entry>(dlsym(module, entry)))
        return function();
    const char* reason = dlerror();
    *error = reason ? reason : entry;
    return nullptr;
}

#endif

} // namespace

ModuleEntry openModule(const char* fileName, const char* entry) {
    static std::mutex mutex;
    static std::map<std::string, ModuleEntry> opened;
    const std::lock_guard<std::mutex> lock(mutex);
    const std::string key = std::string(fileName) + '\n' + entry;
    const auto known = opened.find(key);
    if (known != opened.end())
        return known->second;

    ModuleEntry result;
    if (const auto module = openPart(fileName, &result.error)) {
        std::string reason;
        result.table = callEntry(module, entry, &reason);
        if (!result.table)
            result.error =
                reason.empty() ? std::string(fileName) + ": " + entry + " gave nothing" : reason;
    }
    opened.emplace(key, result);
    return result;
}

} // namespace platform
