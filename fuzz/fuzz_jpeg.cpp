// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: platform::decodeJpeg on any bytes. It returns a picture within the
// size limit or raises one of its two errors, and does nothing the sanitizers object to.
#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/fpu.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    try {
        const QImage image = platform::decodeJpeg(bytes, QStringLiteral("fuzz.jpg"));
        if (image.isNull() || image.format() != QImage::Format_RGB888 ||
            image.width() > platform::kMaxPictureSide || image.height() > platform::kMaxPictureSide)
            __builtin_trap();
    } catch (const platform::DetailedError& e) {
        // The refusal of a large picture, or no memory: named, with the reason.
        if (std::strcmp(e.what(), "Cannot open file fuzz.jpg") != 0 || e.detail().isEmpty())
            __builtin_trap();
    } catch (const fpu::PlatformError& e) {
        // libjpeg's message.
        if (e.what()[0] == '\0')
            __builtin_trap();
    }
    return 0;
}
