// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/modules.h"

#include <dlfcn.h>
#include <link.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

namespace {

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
    if (void* module = openPart(fileName, &result.error)) {
        using Entry = const void* (*)();
        // POSIX guarantees that a function's address from dlsym converts to its type.
        if (const auto function = reinterpret_cast<Entry>(dlsym(module, entry))) {
            result.table = function();
            if (!result.table)
                result.error = std::string(fileName) + ": " + entry + " gave nothing";
        } else {
            const char* reason = dlerror();
            result.error = reason ? reason : entry;
        }
    }
    opened.emplace(key, result);
    return result;
}

} // namespace platform
