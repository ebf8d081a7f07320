// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' long work on a thread of its own: a class's exercises and sheets, the
// check of a class's returned files. The window stays responsive meanwhile; the job
// reports its progress, which reaches the window's thread as progressed(), and between
// its steps asks whether the user cancelled it.
//
// The job runs with a copy of the starting thread's context (core/context.h: the decimal
// separator of the texts and sheets); a domain report of the maths goes to the starting
// thread's handler, on that thread. What the job throws is kept and comes back on the
// window's thread with finished(), where rethrowFailure() hands it to the same catch
// clauses as a call made there; progress::Cancelled (core/progress.h), which the core's
// long operations throw when their callback says stop, ends the work as cancelled.
#pragma once

#include <QObject>
#include <atomic>
#include <exception>
#include <functional>

class QThread;

class BackgroundWork : public QObject {
    Q_OBJECT

public:
    /// What the job is given.
    class Progress {
    public:
        /// `done` of `total` steps (0 of 0: an amount not known); false once the work
        /// is cancelled, when the job should stop.
        bool report(int done, int total);

    private:
        friend class BackgroundWork;
        explicit Progress(BackgroundWork& work) : work_(work) {}
        BackgroundWork& work_;
    };
    using Job = std::function<void(Progress&)>;

    explicit BackgroundWork(QObject* parent = nullptr);
    /// Cancels a job still running and waits for it.
    ~BackgroundWork() override;

    /// Starts the job on a thread of its own; false when a job is running.
    bool start(Job job);
    bool running() const { return thread_ != nullptr; }
    /// Asks the job to stop at its next step.
    void cancel() { cancelled_ = true; }
    /// Waits for the job to end and delivers its finished() at once.
    void wait();

    /// Of the last job ended: whether it stopped for a cancel (a cancel after its last
    /// report came too late), and rethrows what it threw.
    bool wasCancelled() const { return stopped_; }
    void rethrowFailure() const;

signals:
    void progressed(int done, int total);
    /// The job has ended (finished, failed or cancelled), on the window's thread.
    void finished();

private:
    void end(int generation);

    QThread* thread_ = nullptr;
    std::atomic<bool> cancelled_{false};
    bool stopped_ = false; ///< the job was told to stop, on its thread
    std::exception_ptr failure_;
    int generation_ = 0; ///< of the job started last
};
