// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/lazyicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace platform {

namespace {

// Keeps the icon's files as entries sorted by area, each with a pixmap that stays empty until it
// is needed. Painting and pixmap requests both go through pixmap(), which picks an entry with
// bestFor(), reads its file once and scales the result down. Sizes are answered from the listed
// data alone, without reading a file.
class LazyIconEngine : public QIconEngine {
public:
    explicit LazyIconEngine(QList<IconFile> files) {
        // bestFor() takes the first entry that fits, so this order is what makes it the smallest
        // by area.
        std::sort(files.begin(), files.end(), [](const IconFile& a, const IconFile& b) {
            return a.size.width() * a.size.height() < b.size.width() * b.size.height();
        });
        for (const IconFile& f : files)
            entries_.push_back({f, QPixmap(), false});
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        const QPixmap pm = pixmap(rect.size(), mode, state);
        if (pm.isNull())
            return;
        // The pixmap may be smaller than the rectangle, so it is centred in it and not stretched.
        QRect target(QPoint(), pm.size());
        target.moveCenter(rect.center());
        painter->drawPixmap(target, pm);
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const Entry* e = bestFor(size);
        // Never larger than the file: a 48 x 48 file asked for 100 x 20 is bounded to 48 x 20 and
        // gives 20 x 20.
        return e ? e->file.size.scaled(size.boundedTo(e->file.size), Qt::KeepAspectRatio) : QSize();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        Entry* e = bestFor(size);
        if (!e)
            return QPixmap();
        if (!e->loaded) {
            e->pixmap = QPixmap(e->file.path);
            // Set even when the read failed, so that an unreadable file is not tried again at
            // every paint.
            e->loaded = true;
        }
        // Pictures are never scaled up: with files of 16 and 32, a request for 24 shrinks the 32,
        // and one for 64 returns the 32 as it is.
        if (e->pixmap.isNull() ||
            (e->pixmap.width() <= size.width() && e->pixmap.height() <= size.height()))
            return e->pixmap;
        return e->pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const Entry& e : entries_)
            if (e.file.listed)
                sizes << e.file.size;
        return sizes;
    }

    QIconEngine* clone() const override { return new LazyIconEngine(*this); }
    QString key() const override { return QStringLiteral("suradnice.lazy"); }
    bool isNull() override { return entries_.isEmpty(); }

private:
    struct Entry {
        IconFile file;
        QPixmap pixmap;
        bool loaded;
    };

    Entry* bestFor(const QSize& size) {
        for (Entry& e : entries_)
            if (e.file.size.width() >= size.width() && e.file.size.height() >= size.height())
                return &e;
        return entries_.isEmpty() ? nullptr : &entries_.last();
    }

    QList<Entry> entries_;
};

} // namespace

QIcon lazyIcon(const QList<IconFile>& files) { return QIcon(new LazyIconEngine(files)); }

} // namespace platform
