// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pool.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace pool {

unsigned hardwareThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

void run(int count, unsigned threads, const std::function<void(int index)>& work) {
    if (count <= 0)
        return;
    if (threads == 0)
        threads = hardwareThreads();
    const int workers = std::min(count, static_cast<int>(threads));
    if (workers <= 1) {
        for (int k = 0; k < count; ++k)
            work(k);
        return;
    }
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex lock;
    std::exception_ptr failure;
    const auto take = [&] {
        try {
            for (int k = next++; k < count && !failed; k = next++)
                work(k);
        } catch (...) {
            const std::lock_guard<std::mutex> guard(lock);
            if (!failure)
                failure = std::current_exception();
            failed = true;
        }
    };
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<std::size_t>(workers - 1));
    for (int w = 1; w < workers; ++w)
        helpers.emplace_back(take);
    take();
    for (std::thread& t : helpers)
        t.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace pool
