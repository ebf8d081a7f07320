// SPDX-License-Identifier: GPL-3.0-or-later
// A check of an installation, for the install test: with the environment variable
// SURADNICE_CHECK_PICTURES set, the program creates its main window without showing it,
// turns the scheme panel on and selects the six tasks one after the other, so that each
// loads and decodes its scheme picture, and ends. Every message box it would have shown is written
// to the standard error output instead, its informative text (a reason) indented on a line of its
// own under it; the exit code is 0 when there was none, 1 otherwise.
#pragma once

namespace picturecheck {

/// Whether the check was asked for.
bool requested();

/// Runs the check; returns the program's exit code.
int run();

} // namespace picturecheck
