// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <jpeglib.h>
// After jpeglib.h, which it needs.
#include <jerror.h>

#include "core/fpu.h"
#include "platform/qt/messages.h"

// The installed data folder, as configured, and the same folder seen from the folder of
// the installed executable, which finds it also when the installation was moved or made
// into another prefix than the configured one.
#ifndef SURADNICE_DATADIR
#define SURADNICE_DATADIR "../share/suradnice"
#endif
#ifndef SURADNICE_DATADIR_FROM_BIN
#define SURADNICE_DATADIR_FROM_BIN "../share/suradnice"
#endif

namespace platform {

namespace {

// libjpeg reports errors by calling error_exit, which must not return: it jumps back to
// the decoding frame. That frame holds no C++ objects with destructors, so the jump
// skips nothing; everything it allocates is released on both paths.
struct JpegError {
    jpeg_error_mgr mgr;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void onJpegError(j_common_ptr info) {
    auto* err = reinterpret_cast<JpegError*>(info->err);
    (*info->err->format_message)(info, err->message);
    std::longjmp(err->jump, 1);
}

// A warning means the data is damaged (a truncated file, for one): treated as failure.
void onJpegMessage(j_common_ptr info, int level) {
    if (level < 0)
        onJpegError(info);
}

enum class Decoded { Ok, Damaged, TooLarge, NoMemory };

// Decodes to packed RGB rows (malloc'ed, released by the caller with free). The size is
// known from the header on: TooLarge and NoMemory come with it. Damaged comes with
// libjpeg's message in `message`. With headerOnly it stops after the header and its size
// check: Ok then means a header libjpeg reads, of a size within the limit.
Decoded decodeRgb(const unsigned char* data, unsigned long size, bool headerOnly,
                  unsigned char** pixels, int* width, int* height, char* message,
                  std::size_t messageSize) {
    jpeg_decompress_struct info;
    JpegError err;
    unsigned char* volatile buffer = nullptr;
    info.err = jpeg_std_error(&err.mgr);
    err.mgr.error_exit = onJpegError;
    err.mgr.emit_message = onJpegMessage;
    err.message[0] = '\0';
    if (setjmp(err.jump)) {
        const bool noMemory = err.mgr.msg_code == JERR_OUT_OF_MEMORY;
        jpeg_destroy_decompress(&info);
        std::free(buffer);
        std::snprintf(message, messageSize, "%s", err.message);
        return noMemory ? Decoded::NoMemory : Decoded::Damaged;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, size);
    jpeg_read_header(&info, TRUE);
    // Nothing of the picture's size is allocated before this point.
    *width = static_cast<int>(info.image_width);
    *height = static_cast<int>(info.image_height);
    if (*width > kMaxPictureSide || *height > kMaxPictureSide) {
        jpeg_destroy_decompress(&info);
        return Decoded::TooLarge;
    }
    if (headerOnly) {
        jpeg_destroy_decompress(&info);
        return Decoded::Ok;
    }
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 3u;
    buffer = static_cast<unsigned char*>(std::malloc(stride * info.output_height));
    if (!buffer) {
        jpeg_destroy_decompress(&info);
        return Decoded::NoMemory;
    }
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = buffer + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    *width = static_cast<int>(info.output_width);
    *height = static_cast<int>(info.output_height);
    jpeg_destroy_decompress(&info);
    *pixels = buffer;
    return Decoded::Ok;
}

QStringList& folders() {
    static QStringList list;
    static bool initialised = false;
    if (!initialised) {
        initialised = true;
        const QString appDir = QCoreApplication::applicationDirPath();
        const QDir app(appDir);
        // Beside the executable (the build tree), then the data folder of the prefix the
        // executable is installed in, then the configured data folder.
        for (const QString& folder :
             {QStringLiteral("pictures"),
              QDir(QString::fromUtf8(SURADNICE_DATADIR_FROM_BIN))
                  .filePath(QStringLiteral("pictures")),
              QDir(QString::fromUtf8(SURADNICE_DATADIR)).filePath(QStringLiteral("pictures"))}) {
            const QString path = QDir::cleanPath(app.filePath(folder)); // keeps absolute ones
            if (!list.contains(path))
                list << path;
        }
    }
    return list;
}

// Throws what a result other than Ok means for the picture of that name.
void throwFor(Decoded result, const char* message, int width, int height, const QString& fileName) {
    const std::string cannotOpen = "Cannot open file " + fileName.toStdString();
    switch (result) {
    case Decoded::Ok:
        return;
    case Decoded::Damaged:
        throw fpu::PlatformError(message);
    case Decoded::TooLarge:
        throw DetailedError(
            cannotOpen,
            QCoreApplication::translate("platform", "Obrázok má %1 \u00D7 %2 bodov; program číta "
                                                    "obrázky najviac do %3 \u00D7 %3 bodov.")
                .arg(width)
                .arg(height)
                .arg(kMaxPictureSide));
    case Decoded::NoMemory:
        throw DetailedError(
            cannotOpen, QCoreApplication::translate("platform", "Na obrázok nie je dosť pamäte."));
    }
}

} // namespace

QImage decodeJpeg(const QByteArray& data, const QString& fileName) {
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    char message[JMSG_LENGTH_MAX + 1];
    const Decoded result = decodeRgb(reinterpret_cast<const unsigned char*>(data.constData()),
                                     static_cast<unsigned long>(data.size()), false, &pixels,
                                     &width, &height, message, sizeof message);
    throwFor(result, message, width, height, fileName);
    QImage image(width, height, QImage::Format_RGB888);
    if (image.isNull()) { // no memory for it: scanLine() would be null
        std::free(pixels);
        throwFor(Decoded::NoMemory, message, width, height, fileName);
    }
    const std::size_t stride = static_cast<std::size_t>(width) * 3u;
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), pixels + stride * static_cast<std::size_t>(y), stride);
    std::free(pixels);
    return image;
}

QSize checkJpegHeader(const QByteArray& data, const QString& fileName) {
    int width = 0, height = 0;
    char message[JMSG_LENGTH_MAX + 1];
    const Decoded result = decodeRgb(reinterpret_cast<const unsigned char*>(data.constData()),
                                     static_cast<unsigned long>(data.size()), true, nullptr, &width,
                                     &height, message, sizeof message);
    throwFor(result, message, width, height, fileName);
    return QSize(width, height);
}

QStringList pictureFolders() { return folders(); }

void setPictureFolders(const QStringList& list) { folders() = list; }

PictureFile findPicture(const QString& fileName) {
    QStringList candidates{fileName};
    for (const QString& folder : folders())
        candidates << QDir(folder).filePath(fileName);
    for (const QString& path : candidates) {
        // Only a regular file: a named pipe would wait for a writer, a device never ends.
        if (!QFileInfo(path).isFile())
            continue;
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            PictureFile picture{fileName, file.readAll()};
            checkJpegHeader(picture.data, fileName);
            return picture;
        }
    }
    throw fpu::PlatformError("Cannot open file " + fileName.toStdString());
}

QImage loadPicture(const QString& fileName) {
    const PictureFile picture = findPicture(fileName);
    return decodeJpeg(picture.data, picture.fileName);
}

} // namespace platform
