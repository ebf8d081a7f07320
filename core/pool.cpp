// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace pool {

namespace {

/// One call's pieces: each thread that takes part takes the next index until none is left
/// or a piece has failed.
struct Run {
    const std::function<void(int)>* work = nullptr;
    int count = 0;
    std::atomic<int> next{0};
    std::atomic<bool> failed{false};
    std::mutex lock;
    std::exception_ptr failure;

    void take() {
        try {
            for (int k = next++; k < count && !failed; k = next++)
                (*work)(k);
        } catch (...) {
            const std::lock_guard<std::mutex> guard(lock);
            if (!failure)
                failure = std::current_exception();
            failed = true;
        }
    }
};

/// The helper threads, started at the first call that wants them and kept, waiting, for
/// the program's life (a refresh of the map makes several calls, and starting a dozen
/// threads for each costs more than a call's smaller pieces). One call at a time has them;
/// a call made meanwhile (on another thread, or from a piece) starts threads of its own.
class Helpers {
public:
    static Helpers& instance() {
        // Never destroyed: the helpers wait until the process ends.
        static Helpers* helpers = new Helpers(static_cast<int>(hardwareThreads()) - 1);
        return *helpers;
    }

    /// Runs `run` on the calling thread and up to `wanted` helpers; false, having done
    /// nothing, when another call has them.
    bool tryRun(Run& run, int wanted) {
        std::unique_lock<std::mutex> own(busy_, std::try_to_lock);
        if (!own.owns_lock())
            return false;
        {
            const std::lock_guard<std::mutex> guard(lock_);
            run_ = &run;
            wanted_ = std::min(wanted, count_);
            joined_ = 0;
            ++generation_;
        }
        wake_.notify_all();
        run.take();
        std::unique_lock<std::mutex> guard(lock_);
        wanted_ = joined_; // every piece has been taken: no helper joins any more
        done_.wait(guard, [&] { return active_ == 0; });
        run_ = nullptr;
        return true;
    }

private:
    explicit Helpers(int count) : count_(std::max(count, 0)) {
        for (int k = 0; k < count_; ++k)
            std::thread([this] { serve(); }).detach();
    }

    void serve() {
        std::uint64_t seen = 0;
        std::unique_lock<std::mutex> guard(lock_);
        for (;;) {
            wake_.wait(guard, [&] { return generation_ != seen; });
            seen = generation_;
            if (joined_ >= wanted_)
                continue;
            ++joined_;
            ++active_;
            Run* run = run_;
            guard.unlock();
            run->take();
            guard.lock();
            if (--active_ == 0)
                done_.notify_all();
        }
    }

    const int count_;
    std::mutex busy_; ///< held by the call that has the helpers
    std::mutex lock_;
    std::condition_variable wake_, done_;
    std::uint64_t generation_ = 0;
    Run* run_ = nullptr;
    int wanted_ = 0, joined_ = 0, active_ = 0;
};

} // namespace

unsigned hardwareThreads() { return std::max(1u, std::thread::hardware_concurrency()); }

void run(int count, unsigned threads, const std::function<void(int index)>& work) {
    if (count <= 0)
        return;
    if (threads == 0)
        threads = hardwareThreads();
    const int workers = std::min(count, static_cast<int>(std::min(threads, 1024u)));
    if (workers <= 1) {
        for (int k = 0; k < count; ++k)
            work(k);
        return;
    }
    Run run;
    run.work = &work;
    run.count = count;
    if (!Helpers::instance().tryRun(run, workers - 1)) {
        std::vector<std::thread> own;
        own.reserve(static_cast<std::size_t>(workers - 1));
        for (int w = 1; w < workers; ++w)
            own.emplace_back([&run] { run.take(); });
        run.take();
        for (std::thread& t : own)
            t.join();
    }
    if (run.failure)
        std::rethrow_exception(run.failure);
}

} // namespace pool
