// SPDX-License-Identifier: GPL-3.0-or-later
// A named pipe for the tests that a program must refuse without opening it.
//
// A reader that opens a named pipe waits in open() until a writer comes. So that a
// program that does open it fails its test instead of hanging, a thread keeps trying to
// open the pipe's writing end without waiting (which succeeds only while a reader has
// it open) and closes it at once: such a reader then gets an empty file. The thread
// stops with the pipe, whether or not anyone opened it, and whether or not the test has
// removed it.
// Named pipes are made where the system has them (fifo_support_posix.cpp); elsewhere
// (fifo_support_none.cpp) supported() is false and a test of them is skipped.
#pragma once

#include <QString>
#include <memory>

class NamedPipe {
public:
    explicit NamedPipe(const QString& path);
    ~NamedPipe();
    NamedPipe(const NamedPipe&) = delete;
    NamedPipe& operator=(const NamedPipe&) = delete;

    /// Whether this system has named pipes for the tests.
    static bool supported();
    /// Whether the pipe could be made.
    bool made() const;

private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
};

/// Skips the test where the system has no named pipes.
#define SKIP_WITHOUT_NAMED_PIPES()                                                                 \
    do {                                                                                           \
        if (!NamedPipe::supported())                                                               \
            QSKIP("this system has no named pipes");                                               \
    } while (false)
