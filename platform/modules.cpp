// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/modules.h"

#include <dlfcn.h>

#include <map>
#include <mutex>

namespace platform {

ModuleEntry openModule(const char* fileName, const char* entry) {
    static std::mutex mutex;
    static std::map<std::string, ModuleEntry> opened;
    const std::lock_guard<std::mutex> lock(mutex);
    const std::string key = std::string(fileName) + '\n' + entry;
    const auto known = opened.find(key);
    if (known != opened.end())
        return known->second;

    ModuleEntry result;
    // A bare name: dlopen searches the run path of the object that calls it, which is
    // the executable this file is linked into.
    if (void* module = dlopen(fileName, RTLD_NOW | RTLD_LOCAL)) {
        using Entry = const void* (*)();
        // POSIX guarantees that a function's address from dlsym converts to its type.
        if (const auto function = reinterpret_cast<Entry>(dlsym(module, entry))) {
            result.table = function();
            if (!result.table)
                result.error = std::string(fileName) + ": " + entry + " gave nothing";
        } else {
            result.error = dlerror();
        }
    } else {
        const char* reason = dlerror();
        result.error = reason ? reason : fileName;
    }
    opened.emplace(key, result);
    return result;
}

} // namespace platform
