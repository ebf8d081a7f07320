// SPDX-License-Identifier: GPL-3.0-or-later
// The size of a picture read from a plain JPEG header, without libjpeg.
//
// The program checks every scheme picture's header when a task is chosen, the first at
// start. Calling into libjpeg for it pages in libjpeg's code and tables; this reader
// judges the headers the program's pictures have (baseline JFIF files, as the picture
// tool writes them) on its own, and says "not judged" for everything else, which then
// goes to libjpeg as before.
//
// What it owns: the rule that ties it to libjpeg. Whenever it gives a size, libjpeg's
// jpeg_read_header(&info, TRUE) on the same bytes, with the program's error handling
// (errors end the read, and so does every warning), succeeds with that image_width and
// image_height. It declines whatever it does not know to be so: it may decline headers
// libjpeg reads, never the other way round.
//
// Nothing here knows about Qt.
#pragma once

#include <cstddef>
#include <optional>

namespace platform {

struct JpegSize {
    int width = 0;
    int height = 0;
};

/// The width and height of the JPEG image in data[0..size), when its header is plain:
///   FF D8, then segments each of FF, the marker and a length that fits in the data:
///   APP0..APP15 and COM (a JFIF APP0 of version 1.x; no Adobe APP14), DQT (8-bit
///   tables 0..3), DHT (Huffman tables 0..3), DRI, and one SOF0, SOF1 or SOF2 (8 bits,
///   1 or 3 components of distinct ids, sampling 1..4, tables 0..3, sides 1..65500);
///   then a SOS after the frame that names its components in frame order, wholly
///   inside the data (a full-spectrum scan for a sequential frame).
/// Every table and segment is consumed exactly by its length. Anything else (another
/// marker, fill or stray bytes between segments, truncation, a header libjpeg would
/// warn about) gives no value. The sides are not checked against the program's limit.
std::optional<JpegSize> plainJpegSize(const unsigned char* data, std::size_t size);

} // namespace platform
