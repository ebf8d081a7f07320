// SPDX-License-Identifier: GPL-3.0-or-later
// A named pipe for the tests that a program must refuse without opening it.
//
// A reader that opens a named pipe waits in open() until a writer comes. So that a
// program that does open it fails its test instead of hanging, a thread keeps trying to
// open the pipe's writing end without waiting (which succeeds only while a reader has
// it open) and closes it at once: such a reader then gets an empty file. The thread
// stops with the pipe, whether or not anyone opened it, and whether or not the test has
// removed it.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class NamedPipe {
public:
    explicit NamedPipe(const QString& path) : path_(QFile::encodeName(path)) {
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        if (made_)
            writer_ = std::thread([this] {
                while (!stop_) {
                    const int fd = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                    if (fd >= 0)
                        ::close(fd);
                    else
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
            });
    }
    ~NamedPipe() {
        if (!made_)
            return;
        stop_ = true;
        writer_.join();
        ::unlink(path_.constData());
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    /// Whether the pipe could be made.
    bool made() const { return made_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> stop_{false};
    std::thread writer_;
};
