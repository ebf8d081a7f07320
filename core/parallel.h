// SPDX-License-Identifier: GPL-3.0-or-later
// Independent pieces of work on several threads, with the progress told and a stop
// honoured on the calling thread.
//
// Each worker runs with the caller's context (core/context.h: its decimal separator,
// and its domain handler, which the workers call one at a time). An exception of a
// piece stops the others and is thrown again on the calling thread, the first one
// thrown; a callback that asks to stop makes the call throw progress::Cancelled once
// the workers have ended.
//
// Nothing here knows about Qt.
#pragma once

#include <functional>

#include "core/context.h"
#include "core/progress.h"

namespace parallel {

/// The threads used: the machine's cores, at most 8, at least 1.
int threads();

/// The caller's context for a worker: its separator, and its domain handler called by one
/// worker at a time.
core::Context workerContext();

/// Runs work(0) … work(count − 1), each once, on up to threads() threads, and tells
/// `progress` (on this thread) how many are done after each. Returns when all are done.
void forEach(int count, const std::function<void(int index)>& work,
             const progress::Callback& progress = {});

} // namespace parallel
