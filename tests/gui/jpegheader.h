// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the header facts of a JPEG file that the program's pictures are made to: the
// JFIF version, the coding process of the frame and the number of components.
#pragma once

#include <QByteArray>

struct JpegHeader {
    int jfifMajor = -1;
    int jfifMinor = -1;
    int frameMarker = -1; // 0xC0 baseline, 0xC1 extended, 0xC2 progressive ...
    int components = -1;
    int width = -1;
    int height = -1;
};

inline JpegHeader readJpegHeader(const QByteArray& data) {
    JpegHeader h;
    auto byte = [&data](qsizetype i) { return static_cast<unsigned char>(data.at(i)); };
    qsizetype i = 2; // after SOI
    if (data.size() < 4 || byte(0) != 0xFF || byte(1) != 0xD8)
        return h;
    while (i + 4 <= data.size() && byte(i) == 0xFF) {
        const int marker = byte(i + 1);
        const qsizetype length = byte(i + 2) << 8 | byte(i + 3);
        const qsizetype body = i + 4;
        if (body + 7 > data.size())
            break;
        if (marker == 0xE0 && data.mid(body, 5) == QByteArray("JFIF\0", 5)) {
            h.jfifMajor = byte(body + 5);
            h.jfifMinor = byte(body + 6);
        } else if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 &&
                   marker != 0xCC) {
            h.frameMarker = marker;
            h.height = byte(body + 1) << 8 | byte(body + 2);
            h.width = byte(body + 3) << 8 | byte(body + 4);
            h.components = byte(body + 5);
            break;
        }
        i += 2 + length;
    }
    return h;
}
