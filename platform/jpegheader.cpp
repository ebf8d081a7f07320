// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/jpegheader.h"

#include <cstring>

namespace platform {

namespace {

// The marker codes read here.
constexpr int kSof0 = 0xC0, kSof1 = 0xC1, kSof2 = 0xC2, kDht = 0xC4, kSoi = 0xD8, kSos = 0xDA,
              kDqt = 0xDB, kDri = 0xDD, kApp0 = 0xE0, kApp14 = 0xEE, kApp15 = 0xEF, kCom = 0xFE;

// libjpeg's limit of either side (JPEG_MAX_DIMENSION).
constexpr unsigned kMaxSide = 65500;

unsigned be16(const unsigned char* p) { return static_cast<unsigned>(p[0] << 8 | p[1]); }

// The body of one segment: the bytes after its length field.
struct Body {
    const unsigned char* data;
    std::size_t size;
};

struct Frame {
    bool seen = false;
    bool progressive = false;
    unsigned width = 0, height = 0;
    int components = 0;
    int ids[3] = {};
};

// An APPn or COM segment, which libjpeg skips: only a JFIF APP0 of another major
// version (a warning) and an Adobe APP14 (which decides the colour space, with a warning
// for an unknown transform) are not plain. A JFIF APP0 too short for libjpeg to see it
// as one is declined as well.
bool plainApplication(int marker, Body b) {
    const bool starts = b.size >= 5;
    if (marker == kApp0 && starts && std::memcmp(b.data, "JFIF\0", 5) == 0)
        return b.size >= 14 && b.data[5] == 1;
    if (marker == kApp14 && starts && std::memcmp(b.data, "Adobe", 5) == 0)
        return false;
    return true;
}

// DQT: one or more 8-bit tables (Pq 0) numbered 0..3, 1 + 64 bytes each, that fill the
// body exactly.
bool plainQuantisation(Body b) {
    if (b.size == 0)
        return false;
    for (std::size_t i = 0; i < b.size; i += 65)
        if (b.size - i < 65 || b.data[i] > 3)
            return false;
    return true;
}

// DHT: one or more tables, each its class and number (DC or AC, 0..3), sixteen counts
// of at most 256 codes in all, and that many values; together they fill the body exactly
// (libjpeg reads tables while more than 16 bytes are left and fails on a rest).
bool plainHuffman(Body b) {
    if (b.size == 0)
        return false;
    std::size_t i = 0;
    while (i < b.size) {
        if (b.size - i < 17)
            return false;
        const unsigned index = b.data[i];
        if ((index & 0xEFu) > 3)
            return false;
        std::size_t count = 0;
        for (std::size_t k = 1; k <= 16; ++k)
            count += b.data[i + k];
        if (count > 256 || count > b.size - i - 17)
            return false;
        i += 17 + count;
    }
    return true;
}

// SOF0, SOF1, SOF2: 8-bit samples, sides 1..65500, one or three components of distinct
// ids with sampling factors 1..4 and tables 0..3.
bool plainFrame(int marker, Body b, Frame* frame) {
    if (b.size < 6)
        return false;
    const unsigned precision = b.data[0];
    const unsigned height = be16(b.data + 1);
    const unsigned width = be16(b.data + 3);
    const int components = b.data[5];
    if (precision != 8 || height < 1 || height > kMaxSide || width < 1 || width > kMaxSide ||
        (components != 1 && components != 3) ||
        b.size != 6 + 3 * static_cast<std::size_t>(components))
        return false;
    for (int c = 0; c < components; ++c) {
        const unsigned char* entry = b.data + 6 + 3 * c;
        const unsigned h = entry[1] >> 4, v = entry[1] & 15u;
        if (h < 1 || h > 4 || v < 1 || v > 4 || entry[2] > 3)
            return false;
        for (int other = 0; other < c; ++other)
            if (frame->ids[other] == entry[0])
                return false;
        frame->ids[c] = entry[0];
    }
    frame->seen = true;
    frame->progressive = marker == kSof2;
    frame->width = width;
    frame->height = height;
    frame->components = components;
    return true;
}

// SOS: 1..Nf components of the frame, named in the frame's order (libjpeg's search
// for a scan's component does not allow every other order), with tables 0..3; a
// sequential frame's scan covers the whole spectrum at full precision, a progressive
// one's is a band of it.
bool plainScan(Body b, const Frame& frame) {
    if (b.size < 1)
        return false;
    const int n = b.data[0];
    if (n < 1 || n > frame.components || b.size != 4 + 2 * static_cast<std::size_t>(n))
        return false;
    int next = 0; // the first frame component the scan may still name
    for (int i = 0; i < n; ++i) {
        const unsigned char* entry = b.data + 1 + 2 * i;
        int c = next;
        while (c < frame.components && frame.ids[c] != entry[0])
            ++c;
        if (c == frame.components || (entry[1] >> 4) > 3 || (entry[1] & 15u) > 3)
            return false;
        next = c + 1;
    }
    const unsigned char* tail = b.data + 1 + 2 * n;
    const unsigned ss = tail[0], se = tail[1], ah = tail[2] >> 4, al = tail[2] & 15u;
    if (!frame.progressive)
        return ss == 0 && se == 63 && ah == 0 && al == 0;
    return ss <= se && se <= 63 && ah <= 13 && al <= 13;
}

} // namespace

std::optional<JpegSize> plainJpegSize(const unsigned char* data, std::size_t size) {
    if (size < 2 || data[0] != 0xFF || data[1] != kSoi)
        return std::nullopt;
    Frame frame;
    std::size_t at = 2;
    for (;;) {
        // FF, the marker and the length, then the body, all inside the data: libjpeg
        // warns when it reads past the end.
        if (size - at < 4 || data[at] != 0xFF)
            return std::nullopt;
        const int marker = data[at + 1];
        const std::size_t length = be16(data + at + 2);
        if (length < 2 || length > size - at - 2)
            return std::nullopt;
        const Body body{data + at + 4, length - 2};
        bool plain = false;
        if ((marker >= kApp0 && marker <= kApp15) || marker == kCom)
            plain = plainApplication(marker, body);
        else if (marker == kDqt)
            plain = plainQuantisation(body);
        else if (marker == kDht)
            plain = plainHuffman(body);
        else if (marker == kDri)
            plain = length == 4;
        else if (marker == kSof0 || marker == kSof1 || marker == kSof2)
            plain = !frame.seen && plainFrame(marker, body, &frame);
        else if (marker == kSos) {
            if (frame.seen && plainScan(body, frame))
                return JpegSize{static_cast<int>(frame.width), static_cast<int>(frame.height)};
            return std::nullopt;
        }
        if (!plain)
            return std::nullopt;
        at += 2 + length;
    }
}

} // namespace platform
