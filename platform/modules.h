// SPDX-License-Identifier: GPL-3.0-or-later
// The program's parts that are opened when first used, not at every start: shared
// modules of the program's own (DXF drawings with dxflib, printing with Qt's print
// support), each with one entry function that returns its table of functions.
//
// Linked, each part and the libraries it needs were loaded, relocated and initialised at
// every start (dxflib's stream set-up alone pages in a third of a megabyte of the C++
// library), for work that most sessions never do. On Linux a part is looked for by its
// file name where the dynamic linker looks for the executable's libraries, its run path
// included: the build tree's module folder when built, the installed one ($ORIGIN/../lib/
// …/suradnice) when installed (CMakeLists.txt, suradnice_opens_modules). On Windows it is
// looked for in the executable's own folder first, where the build and the installation
// put it, then where Windows looks for DLLs (PATH among them). It is opened once and
// stays open.
//
// Nothing here knows about Qt.
#pragma once

#include <string>

/// The file name of the part `name` on this platform: "libsuradnice-dxf.so" on Linux,
/// "suradnice-dxf.dll" on Windows.
#if defined(_WIN32)
#define SURADNICE_MODULE_FILE(name) name ".dll"
#else
#define SURADNICE_MODULE_FILE(name) "lib" name ".so"
#endif

/// Marks a part's entry function as the one the part exports.
#if defined(_WIN32)
#define SURADNICE_MODULE_ENTRY extern "C" __declspec(dllexport)
#else
#define SURADNICE_MODULE_ENTRY extern "C" __attribute__((visibility("default")))
#endif

namespace platform {

/// What opening a part gives: its entry function's result, or why there is none.
struct ModuleEntry {
    const void* table = nullptr; ///< what the entry function returned; null on failure
    std::string error;           ///< the loader's reason when table is null
};

/// Opens the part `fileName` (SURADNICE_MODULE_FILE("suradnice-dxf")) on the first call and calls
/// its entry function `entry` (extern "C", no arguments, returning a pointer to a table that lives
/// as long as the part); later calls give the same result, the failure included. Thread-safe.
ModuleEntry openModule(const char* fileName, const char* entry);

} // namespace platform
