// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/backgroundwork.h"

#include <QThread>

#include "core/context.h"
#include "core/progress.h"

// Runs one job at a time on a thread of its own and brings its progress, its end and its exception
// back. start() resets the flags and launches the thread, and report() turns a cancel into a false
// return. The end comes through end(), queued by the thread or called directly by wait(). stopped_
// and failure_ are written on the job's thread; end() joins it before finished(), so a slot of
// finished() reads settled values.
bool BackgroundWork::Progress::report(int done, int total) {
    emit work_.progressed(done, total);
    if (!work_.cancelled_)
        return true;
    work_.stopped_ = true;
    return false;
}

BackgroundWork::BackgroundWork(QObject* parent) : QObject(parent) {}

BackgroundWork::~BackgroundWork() {
    if (thread_) {
        cancel();
        thread_->wait();
        delete thread_;
    }
}

bool BackgroundWork::start(Job job) {
    if (thread_)
        return false;
    cancelled_ = false;
    stopped_ = false;
    failure_ = nullptr;
    // Tells this job's queued end from a later one's: if wait() ends job 1 and start() makes job
    // 2, the late end(1) finds 2 and does nothing.
    const int generation = ++generation_;
    core::Context context = core::currentContext();
    if (core::DomainHandler handler = context.domainHandler)
        context.domainHandler = [this, handler](const char* function, const char* kind) {
            // The names are the maths functions' literals: they outlive the call.
            QMetaObject::invokeMethod(
                this, [handler, function, kind] { handler(function, kind); }, Qt::QueuedConnection);
        };
    thread_ =
        QThread::create([this, generation, job = std::move(job), context = std::move(context)] {
            const core::ScopedContext scope(context);
            Progress progress(*this);
            try {
                job(progress);
            } catch (...) {
                failure_ = std::current_exception();
            }
            // Queued, so that end() runs on this object's thread; called on the job's thread, it
            // would wait for itself.
            QMetaObject::invokeMethod(
                this, [this, generation] { end(generation); }, Qt::QueuedConnection);
        });
    thread_->start();
    return true;
}

void BackgroundWork::wait() {
    if (!thread_)
        return;
    thread_->wait();
    end(generation_);
}

void BackgroundWork::end(int generation) {
    // The queued end of a job that wait() has ended already is not that of a later job.
    if (!thread_ || generation != generation_)
        return;
    thread_->wait();
    delete thread_;
    thread_ = nullptr;
    emit finished();
}

void BackgroundWork::rethrowFailure() const {
    if (failure_)
        std::rethrow_exception(failure_);
}
