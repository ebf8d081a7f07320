// SPDX-License-Identifier: GPL-3.0-or-later
// Many small pieces of one computation on all the machine's threads: the accuracy map's
// grid, its contouring and its strips.
//
// The calling thread works too, and a call returns when every piece is done. Each
// thread takes the next piece when it has finished one, so that slow pieces are shared
// out. The helper threads, one fewer than the hardware threads, are started at the first
// call and then wait for the next one for the program's life; a call made while another
// has them starts threads of its own. A helper runs in the default context
// (core/context.h); a piece that needs another sets it up itself. Unlike
// parallel::forEach this tells no progress and takes as many threads as it is given.
//
// Nothing here knows about Qt.
#pragma once

#include <functional>

namespace pool {

/// One per hardware thread, at least 1.
unsigned hardwareThreads();

/// Runs work(0) … work(count − 1), each once, on up to `threads` threads (0: one per
/// hardware thread; never more than count), the calling thread among them. The first
/// exception a piece throws is thrown again here once the others have stopped; after it
/// no piece starts.
void run(int count, unsigned threads, const std::function<void(int index)>& work);

} // namespace pool
