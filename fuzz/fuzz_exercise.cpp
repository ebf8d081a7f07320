// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the exercise file's reader on any bytes. It either gives exercises
// that the writer writes and the reader reads back to the same texts, or refuses the
// document with a message; it never crashes, hangs or leaks.
#include <cstddef>
#include <cstdint>

#include "files/exercisefile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    std::vector<exercise::Exercise> exercises;
    try {
        exercises = exercisefile::fromJson(bytes);
    } catch (const exercisefile::FileError& e) {
        if (e.problem().isEmpty())
            __builtin_trap(); // every refusal says why
        return 0;
    }
    if (exercises.empty())
        __builtin_trap();
    // What was read is written and read again unchanged.
    const std::vector<exercise::Exercise> again =
        exercisefile::fromJson(exercisefile::toJson(exercises));
    if (again.size() != exercises.size())
        __builtin_trap();
    for (std::size_t i = 0; i < again.size(); ++i)
        if (!exercise::sameInputs(again[i], exercises[i]))
            __builtin_trap();
    return 0;
}
