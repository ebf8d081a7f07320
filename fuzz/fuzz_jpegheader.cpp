// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the program's reader of plain JPEG headers (platform/jpegheader.h)
// against libjpeg on any bytes. Whenever the reader gives a size, libjpeg's header read
// with the program's error handling (warnings count as errors) must succeed with the
// same size; a size beyond libjpeg's limit, or one it did not read, is a fault.
#include <QByteArray>

#include <cstddef>
#include <cstdint>

#include "platform/jpegheader.h"
#include "tests/gui/jpegheader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto plain = platform::plainJpegSize(data, size);
    if (!plain)
        return 0;
    const LibjpegHeader lib = libjpegHeader(
        QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!lib.ok || lib.width != plain->width || lib.height != plain->height)
        __builtin_trap();
    return 0;
}
