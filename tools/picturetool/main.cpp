// SPDX-License-Identifier: GPL-3.0-or-later
// picturetool: draws the program's pictures and writes them into a resources folder.
//
//   picturetool [--preview DIR] RESOURCES
//
// writes RESOURCES/pictures/{Rajon,PretNsmerov,PretNzuhlov,PretNzdlzok,PretNazad,
// Hansen}.jpg (the scheme pictures, 241 x 300), RESOURCES/background.jpg (768 x 512,
// quality chosen for a file of about 55 kB) and RESOURCES/icons/suradnice-{48,256}.png.
// With --preview, a PNG copy of every decoded JPEG goes into DIR as well, for looking at.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#include <cstdio>

#include "drawing.h"
#include "jpegwriter.h"
#include "tasks/tasks.h"

namespace {

// Draws each picture in memory, encodes the scheme pictures and the background as JPEG byte
// arrays, and writes those bytes out; the icons skip that path and are saved straight as PNG. A
// failed write is reported on stderr and remembered, but the remaining pictures are still made,
// and the exit status tells the outcome at the end.
constexpr int kSchemeQuality = 92;
constexpr long kBackgroundBytes = 55000;

bool writeFile(const QString& path, const QByteArray& data) {
    QFile file(path);
    // The size comparison makes a short write count as a failure, as does the -1 that write
    // returns on error.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size()) {
        std::fprintf(stderr, "picturetool: cannot write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

void preview(const QString& dir, const QString& name, const QByteArray& jpeg) {
    if (dir.isEmpty())
        return;
    // Decodes the encoded bytes instead of taking the drawn image, so the copy shows the losses of
    // the JPEG compression.
    QImage decoded = QImage::fromData(jpeg, "JPEG");
    // The suffix is appended, not swapped: background.jpg becomes background.jpg.png.
    decoded.save(QDir(dir).filePath(name + QStringLiteral(".png")));
}

} // namespace

int main(int argc, char* argv[]) {
    // Must run before the application object is built, which picks its platform plugin then.
    // Offscreen needs no display; a value already set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    QStringList args = QCoreApplication::arguments().mid(1);
    QString previewDir;
    if (args.size() >= 2 && args.first() == QStringLiteral("--preview")) {
        previewDir = args.at(1);
        args = args.mid(2);
        QDir().mkpath(previewDir);
    }
    // Exit status 2 means wrong arguments, 1 a failed write.
    if (args.size() != 1) {
        std::fprintf(stderr, "usage: picturetool [--preview DIR] RESOURCES\n");
        return 2;
    }
    const QDir out(args.first());
    // mkpath also creates missing parents, so the resources folder itself exists before
    // background.jpg is written.
    out.mkpath(QStringLiteral("pictures"));
    out.mkpath(QStringLiteral("icons"));

    bool ok = true;
    for (int task = 1; task <= tasks::kTaskCount; ++task) {
        const QByteArray jpeg =
            picturetool::encodeJpeg(picturetool::drawScheme(task, 1), kSchemeQuality);
        const QString name = picturetool::schemeFileName(task);
        // writeFile stands left of && so that it still runs after an earlier failure.
        ok = writeFile(out.filePath(QStringLiteral("pictures/") + name), jpeg) && ok;
        preview(previewDir, name, jpeg);
        std::printf("pictures/%s: %lld bytes\n", qPrintable(name),
                    static_cast<long long>(jpeg.size()));
    }

    int quality = 0;
    const QByteArray background =
        picturetool::encodeJpegNearSize(picturetool::drawLandscape(), kBackgroundBytes, &quality);
    ok = writeFile(out.filePath(QStringLiteral("background.jpg")), background) && ok;
    preview(previewDir, QStringLiteral("background.jpg"), background);
    std::printf("background.jpg: %lld bytes at quality %d\n",
                static_cast<long long>(background.size()), quality);

    for (int size : {48, 256}) {
        const QString name = QStringLiteral("icons/suradnice-%1.png").arg(size);
        const QImage icon = picturetool::drawIcon(size);
        if (!icon.save(out.filePath(name), "PNG")) {
            std::fprintf(stderr, "picturetool: cannot write %s\n", qPrintable(name));
            ok = false;
        }
        if (!previewDir.isEmpty())
            icon.save(QDir(previewDir).filePath(QStringLiteral("suradnice-%1.png").arg(size)));
        std::printf("%s\n", qPrintable(name));
    }
    return ok ? 0 : 1;
}
