// SPDX-License-Identifier: GPL-3.0-or-later
#include "jpegwriter.h"

#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>

namespace picturetool {

QByteArray encodeJpeg(const QImage& image, int quality) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct info;
    jpeg_error_mgr err;
    info.err = jpeg_std_error(&err); // a failure ends the tool with libjpeg's message
    jpeg_create_compress(&info);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);               // JFIF marker, version 1.01, YCbCr with 2x2 chroma
    jpeg_set_quality(&info, quality, TRUE); // baseline quantisation tables
    info.optimize_coding = TRUE;            // still sequential baseline (SOF0)
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    info.density_unit = 1; // dots per inch
    info.X_density = 96;
    info.Y_density = 96;

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        // libjpeg takes non-const rows but does not write to them.
        JSAMPROW row =
            const_cast<JSAMPROW>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    QByteArray data(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return data;
}

QByteArray encodeJpegNearSize(const QImage& image, long targetBytes, int* chosenQuality) {
    QByteArray best;
    int bestQuality = 0;
    long bestMiss = 0;
    // The size grows with the quality, so a bisection finds the two neighbours of the
    // target; the nearer of them wins.
    int low = 1, high = 100;
    while (low <= high) {
        const int quality = (low + high) / 2;
        QByteArray data = encodeJpeg(image, quality);
        const long miss = std::labs(static_cast<long>(data.size()) - targetBytes);
        if (best.isEmpty() || miss < bestMiss) {
            best = data;
            bestQuality = quality;
            bestMiss = miss;
        }
        if (static_cast<long>(data.size()) < targetBytes)
            low = quality + 1;
        else
            high = quality - 1;
    }
    if (chosenQuality)
        *chosenQuality = bestQuality;
    return best;
}

} // namespace picturetool
