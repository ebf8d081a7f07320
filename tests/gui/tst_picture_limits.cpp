// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures beyond the size the program reads: refused from the header, before anything
// of their size is allocated, with the picture's own "Cannot open file" box and the
// reason under it. The fixtures are complete, valid JPEG files of uniform grey.
#include <QtTest>

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <sys/resource.h>

#include "app/Hlavne.h"
#include "jpegheader.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"

namespace {

/// The largest resident size the process has had so far, in MB.
long peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024; // kB on Linux
}

bool writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QString refusal(int width, int height) {
    return QStringLiteral("Obrázok má %1 \u00D7 %2 bodov; program číta obrázky najviac do "
                          "4096 \u00D7 4096 bodov.")
        .arg(width)
        .arg(height);
}

} // namespace

class TestPictureLimits : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void decodesUpToTheLimit_data();
    void decodesUpToTheLimit();
    void refusesLargerPictures_data();
    void refusesLargerPictures();
    void windowShowsTheRefusal();

private:
    QTemporaryDir dir;
    QString startDir;
};

void TestPictureLimits::initTestCase() {
    QVERIFY(dir.isValid());
    startDir = QDir::currentPath();
}

void TestPictureLimits::cleanup() {
    platform::setMessageInterceptor({});
    QDir::setCurrent(startDir);
}

void TestPictureLimits::decodesUpToTheLimit_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("small, not whole blocks") << 13 << 21;
    QTest::newRow("widest") << 4096 << 8;
    QTest::newRow("tallest") << 8 << 4096;
}

void TestPictureLimits::decodesUpToTheLimit() {
    // Also shows that the fixture is a picture libjpeg reads.
    QFETCH(int, width);
    QFETCH(int, height);
    const QImage image = platform::decodeJpeg(uniformJpeg(width, height), "grey.jpg");
    QCOMPARE(image.size(), QSize(width, height));
    QCOMPARE(image.pixel(0, 0), qRgb(128, 128, 128));
    QCOMPARE(image.pixel(width - 1, height - 1), qRgb(128, 128, 128));
}

void TestPictureLimits::refusesLargerPictures_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::newRow("one point too wide") << 4097 << 8;
    QTest::newRow("one point too tall") << 8 << 4097;
    // Decoded, these would take 2.7 GB and 12.9 GB twice over.
    QTest::newRow("30000 x 30000") << 30000 << 30000;
    QTest::newRow("65500 x 65500") << 65500 << 65500;
}

void TestPictureLimits::refusesLargerPictures() {
    QFETCH(int, width);
    QFETCH(int, height);
    const QByteArray data = uniformJpeg(width, height);
    QVERIFY(writeFile(dir.filePath("Rajon.jpg"), data));
    platform::setPictureFolders({dir.path()});
    const long peakBefore = peakResidentMb();
    try {
        platform::loadPicture("Rajon.jpg");
        QFAIL("decoded");
    } catch (const platform::DetailedError& e) {
        QCOMPARE(QString::fromUtf8(e.what()), QStringLiteral("Cannot open file Rajon.jpg"));
        QCOMPARE(e.detail(), refusal(width, height));
    }
    // Reading the file (at most 17 MB here) is all the memory the refusal takes.
    const long grown = peakResidentMb() - peakBefore;
    QVERIFY2(grown < 64, qPrintable(QStringLiteral("%1 MB").arg(grown)));
}

void TestPictureLimits::windowShowsTheRefusal() {
    // The real box: "Cannot open file" with the reason as its informative text; the
    // task's picture before stays. The refusal comes from the header, at the selection,
    // also while the scheme is hidden and nothing is decoded.
    QTemporaryDir current;
    QVERIFY(current.isValid());
    QDir::setCurrent(current.path());
    platform::setPictureFolders(
        {qEnvironmentVariable("SURADNICE_SOURCE_DIR") + QStringLiteral("/resources/pictures")});
    THlavne win;
    win.findChild<QAction*>("mn_schema")->trigger(); // decodes the picture of task 1
    win.findChild<QAction*>("mn_schema")->trigger();
    const QImage before = win.findChild<QLabel*>("Image1")->pixmap().toImage();
    QVERIFY(!before.isNull());
    QVERIFY(writeFile(current.filePath("Hansen.jpg"), uniformJpeg(30000, 30000)));

    QString text, informative;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text();
        informative = box->informativeText();
        icon = box->icon();
        box->accept();
    });
    win.findChild<QAction*>("mn_hansenova")->trigger();
    QCOMPARE(text, QStringLiteral("Cannot open file Hansen.jpg."));
    QCOMPARE(informative, refusal(30000, 30000));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(win.findChild<QLabel*>("Image1")->pixmap().toImage(), before);
}

QTEST_MAIN(TestPictureLimits)
#include "tst_picture_limits.moc"
