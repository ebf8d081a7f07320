// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the header facts of a JPEG file that the program's pictures are made to: the
// JFIF version, the coding process of the frame and the number of components. Makes
// valid JPEG files of any size cheaply: uniform grey ones.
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

/// A complete baseline JPEG file of width x height points (each 1 to 65535), all of grey
/// 128. Its one component's Huffman tables hold a single one-bit code each (DC difference
/// 0, end of block), so every 8 x 8 block takes two zero bits: the file is about
/// width * height / 256 bytes, made at once for any size.
inline QByteArray uniformJpeg(int width, int height) {
    QByteArray f;
    auto u8 = [&f](int v) { f.append(static_cast<char>(v & 0xFF)); };
    auto u16 = [&u8](int v) {
        u8(v >> 8);
        u8(v);
    };
    u16(0xFFD8); // SOI
    u16(0xFFDB); // DQT: table 0, all ones
    u16(67);
    u8(0);
    for (int i = 0; i < 64; ++i)
        u8(1);
    u16(0xFFC0); // SOF0: 8 bits, one component, 1 x 1 sampling, quantisation table 0
    u16(11);
    u8(8);
    u16(height);
    u16(width);
    u8(1);
    u8(1);
    u8(0x11);
    u8(0);
    u16(0xFFC4); // DHT: DC table 0 and AC table 0, one code of length 1 each
    u16(2 + 2 * 18);
    for (int tableClass : {0x00, 0x10}) {
        u8(tableClass);
        u8(1);
        for (int length = 2; length <= 16; ++length)
            u8(0);
        u8(0x00); // DC: difference category 0; AC: end of block
    }
    u16(0xFFDA); // SOS: the component with tables 0 and 0, full spectrum
    u16(8);
    u8(1);
    u8(1);
    u8(0x00);
    u8(0);
    u8(63);
    u8(0);
    const qsizetype blocks =
        static_cast<qsizetype>((width + 7) / 8) * static_cast<qsizetype>((height + 7) / 8);
    f.append(QByteArray((2 * blocks + 7) / 8, '\0'));
    u16(0xFFD9); // EOI
    return f;
}
