// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the two readers of exercise files on the same bytes. The window reads
// a file whole (exercisefile::fromJson), suradnice-batch as a stream (ExerciseStream);
// one file must mean one thing in both:
// - the window opens it exactly when the stream reads every exercise without a problem,
// - and then both read the same exercises, in the same order;
// - a file with one broken exercise (the stream's only problem, the file otherwise whole)
//   is refused by the window with that exercise's message;
// - a file that the stream cannot follow, with no broken exercise before, is refused by
//   the window with the stream's words when they are a syntax error (where else the
//   window may find an earlier fault: a key twice, the head).
#include <QBuffer>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "files/exercisefile.h"
#include "files/exercisestream.h"

namespace {

/// A pipe: no seeking, 509 bytes at a time (chunks end anywhere in a document).
class Pipe : public QIODevice {
public:
    explicit Pipe(const QByteArray& data) : data_(data) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* out, qint64 max) override {
        const qint64 n = std::min({max, qint64(509), qint64(data_.size()) - at_});
        std::memcpy(out, data_.constData() + at_, static_cast<std::size_t>(n));
        at_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    const QByteArray& data_;
    qint64 at_ = 0;
};

struct Streamed {
    std::vector<exercise::Exercise> exercises;
    QStringList problems;
    int firstProblem = -1; ///< the index of the first exercise with a problem
    bool broken = false;   ///< the document could not be followed
};

Streamed stream(QIODevice& device) {
    Streamed r;
    try {
        exercisefile::ExerciseStream stream(device);
        exercisefile::ExerciseStream::Item item;
        while (stream.next(item)) {
            if (item.exercise)
                r.exercises.push_back(*item.exercise);
            else {
                if (r.problems.isEmpty())
                    r.firstProblem = item.index;
                r.problems << item.problem;
            }
        }
    } catch (const exercisefile::FileError& e) {
        r.problems << e.problem();
        r.broken = true;
    }
    return r;
}

bool same(const exercise::Exercise& a, const exercise::Exercise& b) {
    return exercise::sameInputs(a, b) && a.scheme == b.scheme && a.background == b.background &&
           a.studentValues == b.studentValues;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    std::vector<exercise::Exercise> whole;
    QString refusal;
    try {
        whole = exercisefile::fromJson(bytes);
    } catch (const exercisefile::FileError& e) {
        refusal = e.problem();
    }

    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    const Streamed file = stream(device);
    // From a pipe (the head after the exercises is then kept aside) the same.
    Pipe pipe(bytes);
    const Streamed piped = stream(pipe);
    if (piped.problems != file.problems || piped.broken != file.broken ||
        piped.exercises.size() != file.exercises.size())
        __builtin_trap();
    for (std::size_t i = 0; i < file.exercises.size(); ++i)
        if (!same(piped.exercises[i], file.exercises[i]))
            __builtin_trap();
    const std::vector<exercise::Exercise>& streamed = file.exercises;
    const QStringList& problems = file.problems;
    const bool broken = file.broken;

    const bool opened = refusal.isEmpty();
    if (opened != problems.isEmpty())
        __builtin_trap(); // one reader takes what the other refuses
    if (opened) {
        if (streamed.size() != whole.size())
            __builtin_trap();
        for (std::size_t i = 0; i < whole.size(); ++i)
            if (!same(streamed[i], whole[i]))
                __builtin_trap();
    } else if (problems.size() == 1 && problems.front() != refusal &&
               // The window numbers an exercise of a file of several.
               (file.firstProblem < 0 ||
                exercisefile::exerciseProblem(file.firstProblem, problems.front()) != refusal) &&
               (!broken ||
                problems.front().startsWith(QLatin1String("Súbor nie je platný JSON")))) {
        __builtin_trap(); // one fault, said in other words
    }
    return 0;
}
