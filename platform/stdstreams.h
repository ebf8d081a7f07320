// SPDX-License-Identifier: GPL-3.0-or-later
// The standard streams of a command-line tool as plain bytes on every platform.
//
// Windows' C library opens them in text mode: a line end written becomes CR LF and a
// CR LF read becomes a line end, so the batch tool's tables and files would differ from
// those written on Linux, and a file read from standard input would not be the file.
// Nothing here knows about Qt.
#pragma once

namespace platform {

/// Switches standard input, output and error to binary mode (nothing to do on Linux).
/// Called before anything is read or written.
void useBinaryStandardStreams();

} // namespace platform
