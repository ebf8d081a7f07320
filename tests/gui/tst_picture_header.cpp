// SPDX-License-Identifier: GPL-3.0-or-later
// The check of a picture's header, as findPicture makes it before anything is decoded:
// libjpeg reads the header with the program's error handling, so that its errors and
// also its warnings end the read with libjpeg's message; a picture beyond the size the
// program reads is refused; any other gives its size. The fixtures are the pictures the
// program ships and variants of one of them.
#include <QtTest>

#include <functional>

#include "jpegheader.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"
#include "tasks/tasks.h"

namespace {

// An unreadable or missing file gives an empty array, the same as an empty file. Segments::of
// reads bytes 2 to 5 at once, so a wrong path shows up there rather than here.
QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The root comes from the environment; when the variable is unset, the path begins with the slash
// and points at the root of the file system.
QString sourcePath(const QString& relative) {
    return qEnvironmentVariable("SURADNICE_SOURCE_DIR") + QLatin1Char('/') + relative;
}

// Each value keeps only its low eight bits, which joined() relies on when it passes a whole length
// as the low byte.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b.append(static_cast<char>(v));
    return b;
}

// A JPEG file as its segments up to and with the SOS, and the rest (the coded data and
// the EOI). Made from a file whose segments follow each other plainly.
struct Segment {
    // The code after the FF, such as 0xC0 for the frame header or 0xDA for the scan header.
    int marker;
    QByteArray body; // after the length field
};

struct Segments {
    QList<Segment> list;
    QByteArray rest;

    // Walks from segment to segment by their length fields, starting after the two bytes of SOI,
    // and stops only at the SOS. The input must therefore have an SOS, a length in every segment
    // before it and no fill bytes between them; the bounds are not checked.
    static Segments of(const QByteArray& jpeg) {
        Segments s;
        qsizetype at = 2;
        for (;;) {
            const int marker = static_cast<unsigned char>(jpeg.at(at + 1));
            // The length is big-endian and counts its own two bytes but not the marker's. Bytes 00
            // 43 give 67: the body is 65 bytes and the next segment starts 69 bytes after this
            // one's FF.
            const int length = static_cast<unsigned char>(jpeg.at(at + 2)) << 8 |
                               static_cast<unsigned char>(jpeg.at(at + 3));
            s.list.append({marker, jpeg.mid(at + 4, length - 2)});
            at += 2 + length;
            if (marker == 0xDA)
                break;
        }
        s.rest = jpeg.mid(at);
        return s;
    }

    // Gives the first match only, since tables may be spread over several segments with the same
    // marker, and -1 when there is none.
    qsizetype indexOf(int marker) const {
        for (qsizetype i = 0; i < list.size(); ++i)
            if (list.at(i).marker == marker)
                return i;
        return -1;
    }
    // The marker must be present, as -1 is not a valid index. The reference lets an edit change
    // the segment in place, but inserting into the list may invalidate it.
    Segment& first(int marker) { return list[indexOf(marker)]; }

    // Where the segment of that index starts in the joined file (its FF).
    qsizetype offsetOf(qsizetype index) const {
        // Starts after SOI and adds, for each earlier segment, its body and four bytes for the FF,
        // the marker and the length. This must match the layout joined() writes, or cuts and
        // insertions land in the wrong place.
        qsizetype at = 2;
        for (qsizetype i = 0; i < index; ++i)
            at += 4 + list.at(i).body.size();
        return at;
    }
    // Where the header ends: the first byte after the SOS segment.
    qsizetype headerEnd() const { return offsetOf(list.size()); }

    QByteArray joined() const {
        QByteArray f = bytes({0xFF, 0xD8});
        for (const Segment& s : list) {
            // The length is worked out anew from the body, so an edit that adds or removes bytes
            // still gives a segment that ends where it says. A body of 257 bytes gives 259,
            // written as 01 03. A body may have at most 65533 bytes to fit the field.
            const auto length = s.body.size() + 2;
            f += bytes({0xFF, s.marker, static_cast<int>(length >> 8), static_cast<int>(length)});
            f += s.body;
        }
        return f + rest;
    }
};

QByteArray rajon() { return readFile(sourcePath(QStringLiteral("resources/pictures/Rajon.jpg"))); }

// Reads the shipped picture afresh on each call, so the edits of one variant never reach another.
QByteArray edited(const std::function<void(Segments&)>& edit) {
    Segments s = Segments::of(rajon());
    edit(s);
    return s.joined();
}

// Writes a side big-endian into the body of a frame header, where byte 0 is the precision, bytes 1
// and 2 the height and bytes 3 and 4 the width. 4097 becomes 10 01.
void setSide(QByteArray& sof, int offset, int value) {
    sof[offset] = static_cast<char>(value >> 8);
    sof[offset + 1] = static_cast<char>(value);
}

} // namespace

class TestPictureHeader : public QObject {
    Q_OBJECT

private slots:
    void shippedPicturesAreRead_data();
    void shippedPicturesAreRead();
    void variants_data();
    void variants();
    void everyTruncation();
};

namespace {

// What checkJpegHeader on some data is expected to give: the size of a picture it reads,
// the size of one it refuses as too large, or libjpeg's message.
struct Outcome {
    QSize size; ///< read, or refused when tooLarge
    bool tooLarge = false;
    QString message; ///< libjpeg's, when it cannot read the header
};

Outcome read(int width, int height) { return {QSize(width, height), false, QString()}; }
Outcome refused(int width, int height) { return {QSize(width, height), true, QString()}; }
Outcome failed(const char* message) { return {QSize(), false, QString::fromUtf8(message)}; }

// Checks the header of data as the program does, and compares with what is expected.
void expect(const QByteArray& data, const Outcome& expected) {
    try {
        const QSize size = platform::checkJpegHeader(data, QStringLiteral("Rajon.jpg"));
        QVERIFY2(expected.message.isEmpty(),
                 qPrintable(QStringLiteral("read, not: ") + expected.message));
        QVERIFY(!expected.tooLarge);
        QCOMPARE(size, expected.size);
    } catch (const platform::DetailedError& e) {
        QVERIFY2(expected.tooLarge, qPrintable(e.detail()));
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Cannot open file Rajon.jpg"));
        // Compares the text up to the semicolon, which covers the picture's own size but not the
        // limit named after it.
        QVERIFY2(e.detail().startsWith(QStringLiteral("Obrázok má %1 \u00D7 %2 bodov;")
                                           .arg(expected.size.width())
                                           .arg(expected.size.height())),
                 qPrintable(e.detail()));
    } catch (const fpu::PlatformError& e) {
        // When a read or a refusal was expected, the expected message is empty, so libjpeg's text
        // fails the comparison and appears in the output.
        QCOMPARE(QString::fromUtf8(e.what()), expected.message);
    }
}

} // namespace

// Lets QtTest keep an Outcome in a data column and fetch it again. The macro must stand at global
// scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Outcome)

void TestPictureHeader::shippedPicturesAreRead_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Outcome>("outcome");
    // The scheme pictures and the background, as the picture tool writes them.
    const QStringList schemes =
        QDir(sourcePath(QStringLiteral("resources/pictures"))).entryList({"*.jpg"}, QDir::Files);
    // A folder that is not found lists no files and would just add no rows; the comparison with
    // the number of tasks makes that a failure.
    QCOMPARE(schemes.size(), tasks::kTaskCount);
    for (const QString& name : schemes)
        QTest::newRow(qPrintable(name))
            << readFile(sourcePath(QStringLiteral("resources/pictures/") + name)) << read(241, 300);
    QTest::newRow("background.jpg")
        << readFile(sourcePath(QStringLiteral("resources/background.jpg"))) << read(768, 512);
    // The tests' grey pictures: one component, no JFIF segment.
    QTest::newRow("grey 13 x 21") << uniformJpeg(13, 21) << read(13, 21);
    QTest::newRow("grey 30000 x 30000") << uniformJpeg(30000, 30000) << refused(30000, 30000);
}

void TestPictureHeader::shippedPicturesAreRead() {
    QFETCH(QByteArray, data);
    QFETCH(Outcome, outcome);
    expect(data, outcome);
}

void TestPictureHeader::variants_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Outcome>("outcome");

    const QByteArray shipped = rajon();
    const Segments s = Segments::of(shipped);
    // Offsets in the shipped file, for variants that cut it or insert stray bytes between
    // segments, which a list of segments cannot express.
    const qsizetype sof = s.offsetOf(s.indexOf(0xC0));
    const qsizetype dht = s.offsetOf(s.indexOf(0xC4));
    auto withSegment = [](int before, int marker, QByteArray body) {
        return edited([=](Segments& t) { t.list.insert(t.indexOf(before), {marker, body}); });
    };
    auto jfifVersion = [](int major, int minor) {
        return edited([=](Segments& t) {
            // The identifier "JFIF" and its zero take bytes 0 to 4, so the major version is byte 5
            // and the minor one byte 6.
            t.first(0xE0).body[5] = static_cast<char>(major);
            t.first(0xE0).body[6] = static_cast<char>(minor);
        });
    };
    // Only the marker changes; the tables and the coded data stay as they were. That is enough
    // here because the check ends with the header.
    auto frameMarker = [](int marker) {
        return edited([=](Segments& t) { t.first(0xC0).marker = marker; });
    };

    QTest::newRow("as shipped") << shipped << read(241, 300);
    QTest::newRow("JFIF 1.02") << jfifVersion(1, 2) << read(241, 300);
    QTest::newRow("JFIF 2.0") << jfifVersion(2, 0)
                              << failed("Warning: unknown JFIF revision number 2.00");
    QTest::newRow("Exif APP1 and a comment") << edited([](Segments& t) {
        // The explicit length is needed because the text has zeros inside, at which the array
        // would otherwise end.
        t.list.insert(1, {0xE1, QByteArray("Exif\0\0MM\0*", 10)});
        t.list.insert(2, {0xFE, QByteArray("made by hand")});
    }) << read(241, 300);
    QTest::newRow("Adobe APP14") << withSegment(0xDB, 0xEE,
                                                QByteArray("Adobe\0\x64\0\0\0\0\x01", 12))
                                 << read(241, 300);
    QTest::newRow("restart interval") << withSegment(0xDA, 0xDD, bytes({0, 4})) << read(241, 300);
    QTest::newRow("restart interval of 3 bytes")
        << withSegment(0xDA, 0xDD, bytes({0, 4, 0})) << failed("Bogus marker length");
    // After a segment libjpeg expects an FF. It skips the zero, counts it and warns, and a warning
    // ends the read here. An extra FF in the same place, as in the next row, is permitted fill and
    // is not counted, while FF 00 is no marker, so both its bytes are.
    QTest::newRow("garbage before a marker")
        << QByteArray(shipped).insert(sof, '\0')
        << failed("Corrupt JPEG data: 1 extraneous bytes before marker 0xc0");
    QTest::newRow("fill byte before a marker")
        << QByteArray(shipped).insert(sof, '\xFF') << read(241, 300);
    QTest::newRow("stuffed zero before a marker")
        << QByteArray(shipped).insert(sof, QByteArray("\xFF\0", 2))
        << failed("Corrupt JPEG data: 2 extraneous bytes before marker 0xc0");
    QTest::newRow("ends after SOI") << shipped.left(2) << failed("Premature end of JPEG file");
    // Ten bytes are the marker, the length and six bytes of the body, too few even for the sixteen
    // code counts.
    QTest::newRow("ends inside a DHT")
        << shipped.left(dht + 10) << failed("Premature end of JPEG file");
    QTest::newRow("ends inside the SOS header")
        << shipped.left(s.headerEnd() - 1) << failed("Premature end of JPEG file");
    QTest::newRow("ends right after the SOS header")
        << shipped.left(s.headerEnd()) << read(241, 300);
    QTest::newRow("SOF1") << frameMarker(0xC1) << read(241, 300);
    QTest::newRow("SOF2, a DC scan") << edited([](Segments& t) {
        // With three components the SOS body is a count, three pairs and then the spectral range,
        // so its end is byte 1 + 6 + 1 = 8. A progressive DC scan must have 0 there.
        t.first(0xC0).marker = 0xC2;
        t.first(0xDA).body[8] = 0; // Se
    }) << read(241, 300);
    QTest::newRow("SOF3") << frameMarker(0xC3) << failed("Unsupported JPEG process: SOF type 0xc3");
    QTest::newRow("SOF9, arithmetic") << frameMarker(0xC9) << read(241, 300);
    QTest::newRow("two SOFs") << edited([](Segments& t) {
        // Copied by value, because a reference into the list might not survive the insertion.
        const Segment frame = t.first(0xC0);
        t.list.insert(t.indexOf(0xC4), frame);
    }) << failed("Invalid JPEG file structure: two SOF markers");
    // The length field grows with the body, so the next marker is still found; the fault is the
    // byte left over once the tables are read.
    QTest::newRow("DHT one byte longer")
        << edited([](Segments& t) { t.first(0xC4).body.append('\0'); })
        << failed("Bogus marker length");
    QTest::newRow("DHT table 4") << edited([](Segments& t) { t.first(0xC4).body[0] = 4; })
                                 << failed("Bogus DHT index 4");
    // The high four bits are the class and the low four the table number. libjpeg tests only the
    // bit 0x10 for an AC table, so 0x20 is taken whole as the number of a DC table, hence 32 in
    // the message.
    QTest::newRow("DHT class 2") << edited([](Segments& t) { t.first(0xC4).body[0] = 0x20; })
                                 << failed("Bogus DHT index 32");
    QTest::newRow("DQT table 4") << edited([](Segments& t) { t.first(0xDB).body[0] = 4; })
                                 << failed("Bogus DQT index 4");
    QTest::newRow("DQT one byte shorter")
        << edited([](Segments& t) { t.first(0xDB).body.chop(1); }) << failed("Bogus marker length");
    QTest::newRow("DQT of 16-bit values") << edited([](Segments& t) {
        QByteArray& q = t.first(0xDB).body;
        // The high four bits set to 1 announce two-byte values, here for table 0. Each old value
        // gets a zero high byte, so a body of 65 bytes becomes 1 + 64 * 2 = 129.
        QByteArray wide(1, '\x10');
        for (qsizetype i = 1; i < q.size(); ++i)
            wide += bytes({0, static_cast<unsigned char>(q.at(i))});
        q = wide;
    }) << read(241, 300);
    QTest::newRow("4 components") << edited([](Segments& t) {
        // The count, the added component's three bytes and the scan header must change together,
        // since libjpeg checks both segment lengths against their counts.
        t.first(0xC0).body[5] = 4;
        t.first(0xC0).body += bytes({4, 0x11, 0});
        t.first(0xDA).body = bytes({4, 1, 0, 2, 0x11, 3, 0x11, 4, 0x11, 0, 63, 0});
    }) << read(241, 300);
    QTest::newRow("scan components out of frame order") << edited([](Segments& t) {
        t.first(0xDA).body = bytes({3, 2, 0x11, 1, 0, 3, 0x11, 0, 63, 0});
    }) << failed("Invalid component ID 1 in SOS");
    QTest::newRow("component id twice in the frame")
        << edited([](Segments& t) { t.first(0xC0).body[9] = 1; })
        << failed("Invalid component ID 2 in SOS");
    QTest::newRow("sequential scan of part of the spectrum")
        << edited([](Segments& t) { t.first(0xDA).body[8] = 5; }) << read(241, 300);
    QTest::newRow("SOS before SOF") << edited([](Segments& t) {
        const Segment scan = t.first(0xDA);
        t.list.insert(t.indexOf(0xC0), scan);
    }) << failed("Invalid JPEG file structure: SOS before SOF");
    // The cut falls after the frame header, and the message depends on that: libjpeg has seen a
    // frame but no scan when it meets the EOI.
    QTest::newRow("EOI before SOS") << shipped.left(dht) + bytes({0xFF, 0xD9})
                                    << failed("Invalid JPEG file structure: missing SOS marker");
    QTest::newRow("12-bit samples") << edited([](Segments& t) { t.first(0xC0).body[0] = 12; })
                                    << failed("Unsupported JPEG data precision 12");
    QTest::newRow("width 0") << edited([](Segments& t) { setSide(t.first(0xC0).body, 3, 0); })
                             << failed("Empty JPEG image (DNL not supported)");
    QTest::newRow("4096 wide, the widest read")
        << edited([](Segments& t) { setSide(t.first(0xC0).body, 3, 4096); }) << read(4096, 300);
    QTest::newRow("4097 wide, refused by size")
        << edited([](Segments& t) { setSide(t.first(0xC0).body, 3, 4097); }) << refused(4097, 300);
    // 65500 is the largest side libjpeg itself accepts, so the program's own limit refuses it. At
    // 65535, two rows down, libjpeg fails first and its message is expected instead.
    QTest::newRow("65500 wide, refused by size")
        << edited([](Segments& t) { setSide(t.first(0xC0).body, 3, 65500); })
        << refused(65500, 300);
    QTest::newRow("65500 tall, refused by size")
        << edited([](Segments& t) { setSide(t.first(0xC0).body, 1, 65500); })
        << refused(241, 65500);
    QTest::newRow("65535 wide") << edited([](Segments& t) {
        setSide(t.first(0xC0).body, 3, 65535);
    }) << failed("Maximum supported image dimension is 65500 pixels");
    QTest::newRow("a PNG file") << QByteArray("\x89PNG\r\n\x1a\n", 8)
                                << failed("Not a JPEG file: starts with 0x89 0x50");
    QTest::newRow("empty") << QByteArray() << failed("Empty input file");
}

void TestPictureHeader::variants() {
    QFETCH(QByteArray, data);
    QFETCH(Outcome, outcome);
    expect(data, outcome);
}

void TestPictureHeader::everyTruncation() {
    // Every prefix of a shipped picture up to the end of its header and a little beyond:
    // refused with libjpeg's message until the whole SOS header is there, read from then
    // on.
    const QByteArray shipped = rajon();
    const qsizetype end = Segments::of(shipped).headerEnd();
    // Starts from the empty prefix. The limit is exact: end - 1 bytes must fail and end bytes must
    // be read, even with no coded data after them.
    for (qsizetype length = 0; length <= end + 16; ++length) {
        const QByteArray prefix = shipped.left(length);
        try {
            const QSize size = platform::checkJpegHeader(prefix, QStringLiteral("Rajon.jpg"));
            QVERIFY2(length >= end, qPrintable(QString::number(length)));
            QCOMPARE(size, QSize(241, 300));
        } catch (const fpu::PlatformError& e) {
            QVERIFY2(length < end, qPrintable(QString::number(length)));
            // The message differs with the place of the cut, so it is only required not to be
            // empty; variants_data gives the exact texts for chosen cuts.
            QVERIFY(e.what()[0] != '\0');
        }
    }
}

QTEST_MAIN(TestPictureHeader)
#include "tst_picture_header.moc"
