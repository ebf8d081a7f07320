// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own reader of plain JPEG headers (platform/jpegheader.h) against
// libjpeg: the pictures the program ships are judged by it, with the size libjpeg reads;
// every header it judges, libjpeg reads without error or warning, to the same size; and
// checkJpegHeader gives what libjpeg alone gave, its messages included, for the rest.
#include <QtTest>

#include <functional>
#include <optional>

#include "jpegheader.h"
#include "platform/jpegheader.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"

namespace {

std::optional<platform::JpegSize> plainSize(const QByteArray& data) {
    return platform::plainJpegSize(reinterpret_cast<const unsigned char*>(data.constData()),
                                   static_cast<std::size_t>(data.size()));
}

QByteArray readFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString sourcePath(const QString& relative) {
    return qEnvironmentVariable("SURADNICE_SOURCE_DIR") + QLatin1Char('/') + relative;
}

QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values)
        b.append(static_cast<char>(v));
    return b;
}

// A JPEG file as its segments up to and with the SOS, and the rest (the coded data and
// the EOI). Made from a file whose segments follow each other plainly.
struct Segment {
    int marker;
    QByteArray body; // after the length field
};

struct Segments {
    QList<Segment> list;
    QByteArray rest;

    static Segments of(const QByteArray& jpeg) {
        Segments s;
        qsizetype at = 2;
        for (;;) {
            const int marker = static_cast<unsigned char>(jpeg.at(at + 1));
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

    qsizetype indexOf(int marker) const {
        for (qsizetype i = 0; i < list.size(); ++i)
            if (list.at(i).marker == marker)
                return i;
        return -1;
    }
    Segment& first(int marker) { return list[indexOf(marker)]; }

    // Where the segment of that index starts in the joined file (its FF).
    qsizetype offsetOf(qsizetype index) const {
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
            const auto length = s.body.size() + 2;
            f += bytes({0xFF, s.marker, static_cast<int>(length >> 8), static_cast<int>(length)});
            f += s.body;
        }
        return f + rest;
    }
};

QByteArray rajon() { return readFile(sourcePath(QStringLiteral("resources/pictures/Rajon.jpg"))); }

QByteArray edited(const std::function<void(Segments&)>& edit) {
    Segments s = Segments::of(rajon());
    edit(s);
    return s.joined();
}

void setSide(QByteArray& sof, int offset, int value) {
    sof[offset] = static_cast<char>(value >> 8);
    sof[offset + 1] = static_cast<char>(value);
}

} // namespace

class TestPictureHeader : public QObject {
    Q_OBJECT

private slots:
    void shippedPicturesAreJudged_data();
    void shippedPicturesAreJudged();
    void variantsAgreeWithLibjpeg_data();
    void variantsAgreeWithLibjpeg();
    void everyTruncationAgrees();
};

void TestPictureHeader::shippedPicturesAreJudged_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");
    // The scheme pictures and the background, as the picture tool writes them.
    const QStringList schemes =
        QDir(sourcePath(QStringLiteral("resources/pictures"))).entryList({"*.jpg"}, QDir::Files);
    QCOMPARE(schemes.size(), 6);
    for (const QString& name : schemes)
        QTest::newRow(qPrintable(name))
            << readFile(sourcePath(QStringLiteral("resources/pictures/") + name))
            << QSize(241, 300);
    QTest::newRow("background.jpg")
        << readFile(sourcePath(QStringLiteral("resources/background.jpg"))) << QSize(768, 512);
    // The tests' grey pictures: one component, no JFIF segment.
    QTest::newRow("grey 13 x 21") << uniformJpeg(13, 21) << QSize(13, 21);
    QTest::newRow("grey 30000 x 30000") << uniformJpeg(30000, 30000) << QSize(30000, 30000);
}

void TestPictureHeader::shippedPicturesAreJudged() {
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    const LibjpegHeader lib = libjpegHeader(data);
    QVERIFY2(lib.ok, lib.message.c_str());
    QCOMPARE(QSize(lib.width, lib.height), size);
    const std::optional<platform::JpegSize> plain = plainSize(data);
    QVERIFY(plain);
    QCOMPARE(QSize(plain->width, plain->height), size);
}

void TestPictureHeader::variantsAgreeWithLibjpeg_data() {
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("plain");      // judged by the program's own reader
    QTest::addColumn<QString>("message"); // libjpeg's, where the row checks it

    const QByteArray shipped = rajon();
    const Segments s = Segments::of(shipped);
    const qsizetype sof = s.offsetOf(s.indexOf(0xC0));
    const qsizetype dht = s.offsetOf(s.indexOf(0xC4));
    auto withSegment = [](int before, int marker, QByteArray body) {
        return edited([=](Segments& t) { t.list.insert(t.indexOf(before), {marker, body}); });
    };
    auto jfifVersion = [](int major, int minor) {
        return edited([=](Segments& t) {
            t.first(0xE0).body[5] = static_cast<char>(major);
            t.first(0xE0).body[6] = static_cast<char>(minor);
        });
    };
    auto frameMarker = [](int marker) {
        return edited([=](Segments& t) { t.first(0xC0).marker = marker; });
    };

    QTest::newRow("as shipped") << shipped << true << QString();
    QTest::newRow("JFIF 1.02") << jfifVersion(1, 2) << true << QString();
    QTest::newRow("JFIF 2.0") << jfifVersion(2, 0) << false
                              << QStringLiteral("Warning: unknown JFIF revision number 2.00");
    QTest::newRow("Exif APP1 and a comment") << edited([](Segments& t) {
        t.list.insert(1, {0xE1, QByteArray("Exif\0\0MM\0*", 10)});
        t.list.insert(2, {0xFE, QByteArray("made by hand")});
    }) << true << QString();
    QTest::newRow("Adobe APP14") << withSegment(0xDB, 0xEE,
                                                QByteArray("Adobe\0\x64\0\0\0\0\x01", 12))
                                 << false << QString();
    QTest::newRow("restart interval")
        << withSegment(0xDA, 0xDD, bytes({0, 4})) << true << QString();
    QTest::newRow("restart interval of 3 bytes") << withSegment(0xDA, 0xDD, bytes({0, 4, 0}))
                                                 << false << QStringLiteral("Bogus marker length");
    QTest::newRow("garbage before a marker")
        << QByteArray(shipped).insert(sof, '\0') << false
        << QStringLiteral("Corrupt JPEG data: 1 extraneous bytes before marker 0xc0");
    QTest::newRow("fill byte before a marker")
        << QByteArray(shipped).insert(sof, '\xFF') << false << QString();
    QTest::newRow("stuffed zero before a marker")
        << QByteArray(shipped).insert(sof, QByteArray("\xFF\0", 2)) << false << QString();
    QTest::newRow("ends after SOI")
        << shipped.left(2) << false << QStringLiteral("Premature end of JPEG file");
    QTest::newRow("ends inside a DHT") << shipped.left(dht + 10) << false << QString();
    QTest::newRow("ends inside the SOS header")
        << shipped.left(s.headerEnd() - 1) << false << QString();
    QTest::newRow("ends right after the SOS header")
        << shipped.left(s.headerEnd()) << true << QString();
    QTest::newRow("SOF1") << frameMarker(0xC1) << true << QString();
    QTest::newRow("SOF2, a DC scan") << edited([](Segments& t) {
        t.first(0xC0).marker = 0xC2;
        t.first(0xDA).body[8] = 0; // Se
    }) << true << QString();
    QTest::newRow("SOF3") << frameMarker(0xC3) << false
                          << QStringLiteral("Unsupported JPEG process: SOF type 0xc3");
    QTest::newRow("SOF9, arithmetic") << frameMarker(0xC9) << false << QString();
    QTest::newRow("two SOFs") << edited([](Segments& t) {
        const Segment frame = t.first(0xC0);
        t.list.insert(t.indexOf(0xC4), frame);
    }) << false << QStringLiteral("Invalid JPEG file structure: two SOF markers");
    QTest::newRow("DHT one byte longer")
        << edited([](Segments& t) { t.first(0xC4).body.append('\0'); }) << false
        << QStringLiteral("Bogus marker length");
    QTest::newRow("DHT table 4") << edited([](Segments& t) { t.first(0xC4).body[0] = 4; }) << false
                                 << QStringLiteral("Bogus DHT index 4");
    QTest::newRow("DHT class 2") << edited([](Segments& t) { t.first(0xC4).body[0] = 0x20; })
                                 << false << QString();
    QTest::newRow("DQT one byte shorter")
        << edited([](Segments& t) { t.first(0xDB).body.chop(1); }) << false << QString();
    QTest::newRow("DQT table 4") << edited([](Segments& t) { t.first(0xDB).body[0] = 4; }) << false
                                 << QString();
    QTest::newRow("DQT of 16-bit values") << edited([](Segments& t) {
        QByteArray& q = t.first(0xDB).body;
        QByteArray wide(1, '\x10');
        for (qsizetype i = 1; i < q.size(); ++i)
            wide += bytes({0, static_cast<unsigned char>(q.at(i))});
        q = wide;
    }) << false << QString();
    QTest::newRow("4 components") << edited([](Segments& t) {
        t.first(0xC0).body[5] = 4;
        t.first(0xC0).body += bytes({4, 0x11, 0});
        t.first(0xDA).body = bytes({4, 1, 0, 2, 0x11, 3, 0x11, 4, 0x11, 0, 63, 0});
    }) << false << QString();
    QTest::newRow("scan components out of frame order") << edited([](Segments& t) {
        t.first(0xDA).body = bytes({3, 2, 0x11, 1, 0, 3, 0x11, 0, 63, 0});
    }) << false << QStringLiteral("Invalid component ID 1 in SOS");
    QTest::newRow("component id twice in the frame")
        << edited([](Segments& t) { t.first(0xC0).body[9] = 1; }) << false << QString();
    QTest::newRow("sequential scan of part of the spectrum")
        << edited([](Segments& t) { t.first(0xDA).body[8] = 5; }) << false << QString();
    QTest::newRow("SOS before SOF") << edited([](Segments& t) {
        const Segment scan = t.first(0xDA);
        t.list.insert(t.indexOf(0xC0), scan);
    }) << false << QStringLiteral("Invalid JPEG file structure: SOS before SOF");
    QTest::newRow("EOI before SOS")
        << shipped.left(dht) + bytes({0xFF, 0xD9}) << false << QString();
    QTest::newRow("12-bit samples")
        << edited([](Segments& t) { t.first(0xC0).body[0] = 12; }) << false << QString();
    QTest::newRow("width 0") << edited([](Segments& t) { setSide(t.first(0xC0).body, 3, 0); })
                             << false << QStringLiteral("Empty JPEG image (DNL not supported)");
    QTest::newRow("65500 wide, refused by size")
        << edited([](Segments& t) { setSide(t.first(0xC0).body, 3, 65500); }) << true << QString();
    QTest::newRow("65535 wide") << edited([](Segments& t) {
        setSide(t.first(0xC0).body, 3, 65535);
    }) << false << QStringLiteral("Maximum supported image dimension is 65500 pixels");
    QTest::newRow("a PNG file") << QByteArray("\x89PNG\r\n\x1a\n", 8) << false
                                << QStringLiteral("Not a JPEG file: starts with 0x89 0x50");
    QTest::newRow("empty") << QByteArray() << false << QStringLiteral("Empty input file");
}

void TestPictureHeader::variantsAgreeWithLibjpeg() {
    QFETCH(QByteArray, data);
    QFETCH(bool, plain);
    QFETCH(QString, message);
    const LibjpegHeader lib = libjpegHeader(data);
    if (!message.isEmpty())
        QCOMPARE(QString::fromStdString(lib.message), message);

    const std::optional<platform::JpegSize> judged = plainSize(data);
    QCOMPARE(judged.has_value(), plain);
    if (judged) {
        QVERIFY2(lib.ok, lib.message.c_str());
        QCOMPARE(QSize(judged->width, judged->height), QSize(lib.width, lib.height));
    }

    // The program's check gives what libjpeg alone gives: the size, the refusal of a
    // picture too large, or libjpeg's message.
    const bool tooLarge =
        lib.width > platform::kMaxPictureSide || lib.height > platform::kMaxPictureSide;
    try {
        const QSize size = platform::checkJpegHeader(data, QStringLiteral("Rajon.jpg"));
        QVERIFY(lib.ok && !tooLarge);
        QCOMPARE(size, QSize(lib.width, lib.height));
    } catch (const platform::DetailedError& e) {
        QVERIFY(lib.ok && tooLarge);
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Cannot open file Rajon.jpg"));
        QVERIFY(e.detail().startsWith(
            QStringLiteral("Obrázok má %1 \u00D7 %2 bodov;").arg(lib.width).arg(lib.height)));
    } catch (const fpu::PlatformError& e) {
        QVERIFY(!lib.ok);
        QCOMPARE(QString::fromUtf8(e.what()), QString::fromStdString(lib.message));
    }
}

void TestPictureHeader::everyTruncationAgrees() {
    // Every prefix of a shipped picture up to the end of its header and a little beyond:
    // declined until the whole SOS header is there, judged from then on, and libjpeg
    // reads each judged prefix.
    const QByteArray shipped = rajon();
    const qsizetype end = Segments::of(shipped).headerEnd();
    for (qsizetype length = 0; length <= end + 16; ++length) {
        const QByteArray prefix = shipped.left(length);
        const std::optional<platform::JpegSize> judged = plainSize(prefix);
        QCOMPARE(judged.has_value(), length >= end);
        const LibjpegHeader lib = libjpegHeader(prefix);
        QCOMPARE(lib.ok, length >= end);
        if (judged)
            QCOMPARE(QSize(judged->width, judged->height), QSize(lib.width, lib.height));
    }
}

QTEST_MAIN(TestPictureHeader)
#include "tst_picture_header.moc"
