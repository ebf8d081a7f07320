// SPDX-License-Identifier: GPL-3.0-or-later
// Runs programs one after the other, RUNS rounds of each, and reports for each its median
// time from the start of the process to the first turn of its event loop, and its median
// peak resident memory, and both as ratios to the first program's:
//
//   benchrun RUNS REFERENCE PROGRAM...
//
// Each program runs with SURADNICE_BENCH_QUIT_AT_START=1 (platform/qt/benchstart.h): it
// prints the monotonic clock at its first turn and quits. The time is that clock less the
// clock just before fork(); the memory is the child's ru_maxrss from wait4(). The rounds
// alternate the programs, so that a slow spell of the machine falls on all of them; one
// round before them, not counted, fills the file cache. Pin it to a core with taskset.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

long long monotonicNs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

struct Sample {
    double ms = 0;
    double mib = 0;
};

/// One run of the program; false (with a message) when it did not report its first turn.
bool runOnce(const char* program, Sample* sample) {
    int out[2];
    if (pipe(out) != 0) {
        std::perror("pipe");
        return false;
    }
    const long long start = monotonicNs();
    const pid_t child = fork();
    if (child < 0) {
        std::perror("fork");
        return false;
    }
    if (child == 0) {
        close(out[0]);
        dup2(out[1], STDOUT_FILENO);
        close(out[1]);
        setenv("SURADNICE_BENCH_QUIT_AT_START", "1", 1);
        execl(program, program, static_cast<char*>(nullptr));
        std::perror(program);
        _exit(127);
    }
    close(out[1]);
    std::string text;
    char buffer[256];
    ssize_t n;
    while ((n = read(out[0], buffer, sizeof buffer)) > 0)
        text.append(buffer, static_cast<std::size_t>(n));
    close(out[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        std::perror("wait4");
        return false;
    }
    const std::size_t at = text.find("first-turn ");
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || at == std::string::npos) {
        std::fprintf(stderr, "%s: no first turn reported (status %d)\n", program, status);
        return false;
    }
    const long long turn = std::atoll(text.c_str() + at + std::strlen("first-turn "));
    sample->ms = static_cast<double>(turn - start) / 1e6;
    sample->mib = static_cast<double>(usage.ru_maxrss) / 1024.0; // kB on Linux
    return true;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

const char* baseName(const char* path) {
    const char* slash = std::strrchr(path, '/');
    return slash ? slash + 1 : path;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS REFERENCE [PROGRAM...]\n", argv[0]);
        return 2;
    }
    const int runs = std::atoi(argv[1]);
    if (runs < 1) {
        std::fprintf(stderr, "RUNS must be at least 1\n");
        return 2;
    }
    const int programs = argc - 2;
    std::vector<std::vector<double>> ms(static_cast<std::size_t>(programs));
    std::vector<std::vector<double>> mib(static_cast<std::size_t>(programs));
    for (int round = -1; round < runs; ++round)
        for (int p = 0; p < programs; ++p) {
            Sample s;
            if (!runOnce(argv[2 + p], &s))
                return 1;
            if (round < 0)
                continue;
            ms[static_cast<std::size_t>(p)].push_back(s.ms);
            mib[static_cast<std::size_t>(p)].push_back(s.mib);
        }

    const double refMs = median(ms[0]), refMib = median(mib[0]);
    std::printf("%-24s %14s %8s %16s %8s\n", "program", "first turn ms", "ratio", "peak memory MiB",
                "ratio");
    for (int p = 0; p < programs; ++p) {
        const double m = median(ms[static_cast<std::size_t>(p)]);
        const double r = median(mib[static_cast<std::size_t>(p)]);
        std::printf("%-24s %14.1f %8.3f %16.2f %8.3f\n", baseName(argv[2 + p]), m, m / refMs, r,
                    r / refMib);
    }
    std::printf("(medians of %d runs each)\n", runs);
    return 0;
}
