// SPDX-License-Identifier: GPL-3.0-or-later
// For scripts/bench.sh: with SURADNICE_BENCH_QUIT_AT_START=1 in the environment the
// program prints, at the first turn of its event loop, the monotonic clock in
// nanoseconds (the C++ steady clock, which is CLOCK_MONOTONIC on Linux) as "first-turn
// <ns>" on the standard output and quits. tools/bench/benchrun.cpp takes the clock
// before it starts the program and subtracts. Nothing happens without the variable.
#pragma once

#include <QCoreApplication>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace platform {

/// Called just before the event loop runs.
inline void quitAtFirstTurnIfAsked() {
    if (qEnvironmentVariableIntValue("SURADNICE_BENCH_QUIT_AT_START") != 1)
        return;
    QTimer::singleShot(0, QCoreApplication::instance(), [] {
        const auto now = std::chrono::duration_cast<std::chrono::nanoseconds>(
            std::chrono::steady_clock::now().time_since_epoch());
        std::printf("first-turn %lld\n", static_cast<long long>(now.count()));
        std::fflush(stdout);
        QCoreApplication::quit();
    });
}

} // namespace platform
