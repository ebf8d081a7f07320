// SPDX-License-Identifier: GPL-3.0-or-later
// The progress of a long piece of work (drawing a class, writing its files, checking many
// students' files) and the way to stop it.
//
// The work calls the callback from the thread that started it, after each step, with the
// steps done and the steps in all; a callback that returns false asks the work to stop,
// and the work then ends by throwing Cancelled once it has removed what it had begun to
// write (no half file stays, and the files it would have replaced are as they were).
//
// Nothing here knows about Qt.
#pragma once

#include <exception>
#include <functional>

#include "core/translate.h"

namespace progress {

/// `done` of `total` steps are done; returns false to stop the work.
using Callback = std::function<bool(int done, int total)>;

/// The work was stopped by its callback.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override {
        return i18n::translate("progress", "Práca bola zrušená.");
    }
};

/// Tells the callback, when there is one; throws Cancelled when it asks to stop.
inline void report(const Callback& callback, int done, int total) {
    if (callback && !callback(done, total))
        throw Cancelled();
}

} // namespace progress
