// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the window's document, which opens a file by its index (where each
// exercise stands, the first one parsed, the others when shown), against the whole
// document's reader (exercisefile::documentFromJson) on the same bytes:
// - a file the whole reader reads opens, with as many exercises, each the same when shown,
//   and a save writes a document the whole reader reads back as the same exercises;
// - a file the whole reader refuses is refused in the same words, or opens by its index
//   with some exercise that cannot be shown (a broken exercise other than the first).
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "files/exercisedocument.h"
#include "files/exercisefile.h"

namespace {

bool same(const exercise::Exercise& a, const exercise::Exercise& b) {
    return exercise::sameInputs(a, b) && a.scheme == b.scheme && a.background == b.background &&
           a.studentValues == b.studentValues;
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "fuzz_exercisedocument: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.sur"));
    const QString copy = dir.filePath(QStringLiteral("b.sur"));
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            fail("cannot write the file");
    }
    std::optional<exercisefile::Document> whole;
    QString wholeProblem;
    try {
        whole = exercisefile::documentFromJson(bytes);
    } catch (const exercisefile::FileError& e) {
        wholeProblem = e.problem();
    }
    exercisefile::ExerciseDocument document;
    try {
        document.load(path);
    } catch (const exercisefile::FileError& e) {
        if (whole)
            fail("the whole reader reads a file the document does not open");
        if (e.problem() != wholeProblem)
            fail("a file refused in other words");
        return 0;
    }
    if (whole) {
        if (document.exerciseCount() != whole->exercises.size())
            fail("another number of exercises");
        for (std::size_t i = 0; i < whole->exercises.size(); ++i)
            if (!same(document.show(i), whole->exercises[i]))
                fail("another exercise");
        const std::size_t shown = document.exerciseCount() - 1;
        document.save(copy, document.show(shown));
        const std::vector<exercise::Exercise> back = exercisefile::load(copy);
        if (back.size() != whole->exercises.size())
            fail("a save lost exercises");
        for (std::size_t i = 0; i < back.size(); ++i)
            if (!same(back[i], whole->exercises[i]))
                fail("a save changed an exercise");
        return 0;
    }
    bool broken = false;
    for (std::size_t i = 1; i < document.exerciseCount() && !broken; ++i) {
        try {
            document.show(i);
        } catch (const exercisefile::FileError&) {
            broken = true;
        }
    }
    if (!broken)
        fail("a file opened whose every exercise is read, which the whole reader refuses");
    return 0;
}
