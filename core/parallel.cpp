// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/parallel.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "core/context.h"

namespace parallel {

// Hands out indices through one atomic counter to threads made for the call, while the calling
// thread does no piece itself but sleeps until the finished count changes. One mutex guards that
// count, the number of running workers and the first exception. The workers are joined before a
// failure or cancellation is thrown.
int threads() {
    const unsigned cores = std::thread::hardware_concurrency();
    return static_cast<int>(std::clamp(cores, 1u, 8u));
}

core::Context workerContext() {
    core::Context context = core::currentContext();
    if (context.domainHandler) {
        // Shared ownership lets every copy of the handler lock the same mutex.
        auto guard = std::make_shared<std::mutex>();
        context.domainHandler = [guard, handler = context.domainHandler](const char* f,
                                                                         const char* k) {
            const std::lock_guard<std::mutex> lock(*guard);
            handler(f, k);
        };
    }
    return context;
}

void forEach(int count, const std::function<void(int index)>& work,
             const progress::Callback& progress) {
    if (count <= 0)
        return;
    const core::Context context = workerContext();
    std::atomic<int> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable changed;
    int done = 0, running = 0;
    std::exception_ptr failure;

    const auto worker = [&] {
        const core::ScopedContext scope(context);
        for (;;) {
            if (stop.load())
                break;
            // The counter passes count: 3 pieces on 2 threads leave it at 5.
            const int i = next.fetch_add(1);
            if (i >= count)
                break;
            try {
                work(i);
            } catch (...) {
                const std::lock_guard<std::mutex> lock(mutex);
                if (!failure)
                    failure = std::current_exception();
                stop.store(true);
            }
            // A failed piece is counted too; the catch block has released the mutex by now.
            const std::lock_guard<std::mutex> lock(mutex);
            ++done;
            changed.notify_all();
        }
        const std::lock_guard<std::mutex> lock(mutex);
        --running;
        changed.notify_all();
    };

    const int n = std::min(threads(), count);
    std::vector<std::thread> pool;
    // Set before the first thread starts, since a worker may end and decrement it at once.
    running = n;
    for (int t = 0; t < n; ++t)
        pool.emplace_back(worker);
    bool cancelled = false;
    {
        std::unique_lock<std::mutex> lock(mutex);
        int told = 0;
        while (running > 0) {
            changed.wait(lock, [&] { return done != told || running == 0; });
            if (done != told && !stop.load() && progress) {
                told = done;
                // Released so that workers can go on counting pieces during the callback.
                lock.unlock();
                const bool go = progress(told, count);
                lock.lock();
                if (!go) {
                    cancelled = true;
                    stop.store(true);
                }
            } else {
                // Without this the wait's condition would stay true and the loop would spin.
                told = done;
            }
        }
    }
    // A worker that has counted itself out may still be using these locals.
    for (std::thread& t : pool)
        t.join();
    // A piece's exception takes precedence over a cancellation.
    if (failure)
        std::rethrow_exception(failure);
    if (cancelled)
        throw progress::Cancelled();
}

} // namespace parallel
