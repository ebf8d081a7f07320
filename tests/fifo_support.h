// SPDX-License-Identifier: GPL-3.0-or-later
// A named pipe for the tests that a program must refuse without opening it.
//
// A reader that opens a named pipe waits in open() until a writer comes. So that a
// program that does open it fails its test instead of hanging, a thread opens the
// pipe's writing end at once and closes it again: such a reader then gets an empty
// file. The thread's own open waits for a reader; at the end the pipe opens its reading
// end itself, without waiting, which lets that thread go.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

class NamedPipe {
public:
    explicit NamedPipe(const QString& path) : path_(QFile::encodeName(path)) {
        made_ = ::mkfifo(path_.constData(), 0600) == 0;
        if (made_)
            writer_ = std::thread([name = path_] {
                const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC);
                if (fd >= 0)
                    ::close(fd);
            });
    }
    ~NamedPipe() {
        if (!made_)
            return;
        const int fd = ::open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        writer_.join();
        if (fd >= 0)
            ::close(fd);
        ::unlink(path_.constData());
    }
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    /// Whether the pipe could be made.
    bool made() const { return made_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::thread writer_;
};
