// SPDX-License-Identifier: GPL-3.0-or-later
#include "fifo_support.h"

#include <QByteArray>
#include <QFile>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// Shared with the thread by reference: path and made are set before it starts, so only stop needs
// to be atomic.
struct NamedPipe::Writer {
    QByteArray path;
    bool made = false;
    std::atomic<bool> stop{false};
    std::thread thread;
};

NamedPipe::NamedPipe(const QString& path) : writer_(std::make_unique<Writer>()) {
    Writer& w = *writer_;
    w.path = QFile::encodeName(path);
    w.made = ::mkfifo(w.path.constData(), 0600) == 0;
    if (w.made)
        w.thread = std::thread([&w] {
            while (!w.stop) {
                // With no reader, O_NONBLOCK makes this fail at once (ENXIO), so the loop gets
                // back to checking stop and join() cannot hang.
                const int fd = ::open(w.path.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
                else
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
}

NamedPipe::~NamedPipe() {
    // No thread was started, and a file that made mkfifo() fail with EEXIST must not be unlinked.
    if (!writer_->made)
        return;
    writer_->stop = true;
    // Must finish before writer_ is freed, since the thread still reads it.
    writer_->thread.join();
    ::unlink(writer_->path.constData());
}

bool NamedPipe::supported() { return true; }

bool NamedPipe::made() const { return writer_->made; }
