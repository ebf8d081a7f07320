// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file for reading only when it is a regular file: a named pipe, a device or a
// folder given where a file is expected is refused before anything waits on it.
//
// Nothing here knows about Qt.
#pragma once

#include <string>

namespace platform {

/// What the path names when it is not a regular file.
enum class FileKind { Regular, Folder, Pipe, Device, Socket, Other };

/// A file opened for reading: a descriptor of the C library, or -1 with the system's
/// error number, or with the kind of what the path names when that is no regular file.
struct ReadableFile {
    int fd = -1;
    int error = 0;
    FileKind kind = FileKind::Regular;
};

/// Opens `path` (UTF-8) for reading without waiting
/// for a writer, and keeps it only when it is a regular file; what it names is judged
/// from the opened file, not from a look at the name before, which a swap could outrun.
/// The descriptor, blocking again, is the caller's to close.
ReadableFile openReadable(const std::string& path);

/// Closes a descriptor that openReadable gave.
void closeReadable(int fd);

} // namespace platform
