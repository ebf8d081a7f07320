// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/readablefile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#if defined(_WIN32)
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace platform {

namespace {

// Opens a path and keeps the descriptor only for a regular file. openReadable opens first, asks
// the open descriptor for its mode and lets kindOf turn that into a FileKind; another kind is
// closed again and reported with error still 0. When opening or a later system call fails, its
// errno goes into the result and fd stays -1.
FileKind kindOf(unsigned mode) {
    // The type is one value within the S_IFMT bits, not a flag of its own, so it is masked and
    // compared whole: 0100644 gives 0100000, a regular file.
    if ((mode & S_IFMT) == S_IFREG)
        return FileKind::Regular;
    if ((mode & S_IFMT) == S_IFDIR)
        return FileKind::Folder;
#if defined(_WIN32)
    if ((mode & S_IFMT) == _S_IFIFO)
        return FileKind::Pipe;
    if ((mode & S_IFMT) == S_IFCHR)
        return FileKind::Device;
#else
    if (S_ISFIFO(mode))
        return FileKind::Pipe;
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return FileKind::Device;
    if (S_ISSOCK(mode))
        return FileKind::Socket;
#endif
    return FileKind::Other;
}

} // namespace

ReadableFile openReadable(const std::string& path) {
    ReadableFile r;
#if defined(_WIN32)
    // The first call only measures. The length passed excludes a terminator, so none is counted;
    // the wstring adds its own.
    const int length =
        ::MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, path.data(), static_cast<int>(path.size()), wide.data(),
                          length);
    // A named pipe without a server fails to open at once here; a folder opens as none.
    struct _stat64 named {};
    // A failed look is not reported here: _wopen below then gives the reason.
    if (::_wstat64(wide.c_str(), &named) == 0 && (named.st_mode & S_IFMT) == S_IFDIR) {
        r.kind = FileKind::Folder;
        return r;
    }
    const int fd = ::_wopen(wide.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
    if (fd < 0) {
        r.error = errno;
        return r;
    }
    struct _stat64 status {};
    if (::_fstat64(fd, &status) != 0) {
        r.error = errno;
        ::_close(fd);
        return r;
    }
    r.kind = kindOf(static_cast<unsigned>(status.st_mode));
    if (r.kind != FileKind::Regular) {
        ::_close(fd);
        return r;
    }
    r.fd = fd;
#else
    // Without waiting: a named pipe opens at once this way, and is then refused.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        r.error = errno;
        return r;
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // Kept before close, which may set errno itself.
        r.error = errno;
        ::close(fd);
        return r;
    }
    r.kind = kindOf(status.st_mode);
    if (r.kind != FileKind::Regular) {
        ::close(fd);
        return r;
    }
    // Only O_NONBLOCK is cleared; the other status flags go back as they were read.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags == -1 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1) {
        r.error = errno;
        ::close(fd);
        return r;
    }
    r.fd = fd;
#endif
    return r;
}

void closeReadable(int fd) {
#if defined(_WIN32)
    ::_close(fd);
#else
    ::close(fd);
#endif
}

} // namespace platform
