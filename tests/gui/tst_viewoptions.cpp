// SPDX-License-Identifier: GPL-3.0-or-later
// The view options of the main window: the background picture, the scheme panel with
// its window sizes, the About box, and the background picture stored in the program.
#include <QtTest>

#include <QAction>
#include <QFile>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>

#include "app/Hlavne.h"
#include "gui/jpegheader.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"

namespace {

// The Qt window's own sizes (the outer sizes of the form less its frame and caption).
constexpr int kNarrowWidth = 455;
constexpr int kWideWidth = 718;
constexpr int kHeight = 383;

struct Box {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
};

QString picturesDir() {
    return qEnvironmentVariable("SURADNICE_SOURCE_DIR") + QStringLiteral("/resources/pictures");
}

} // namespace

class TestViewOptions : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void backgroundToggles();
    void backgroundThenScheme();
    void schemeThenBackground();
    void resizedByHandThenSchemeOff();
    void maximisedSchemeDoesNothing_data();
    void maximisedSchemeDoesNothing();
    void aboutBox();
    void backgroundStaysBehindEverything();
    void storedPictures();
    void programIcon_data();
    void programIcon();
    void picturesDecodedWhenFirstSeen();

private:
    template <class T = QWidget> T* w(const char* name) const {
        T* widget = win->findChild<T*>(QString::fromLatin1(name));
        if (!widget)
            qFatal("no control %s", name);
        return widget;
    }
    QAction* action(const char* name) const { return w<QAction>(name); }
    bool backgroundShown() const { return !w<QLabel>("Image2")->isHidden(); }
    void turnSchemeOn() {
        action("mn_schema")->trigger();
        QVERIFY(action("mn_schema")->isChecked());
    }

    QScopedPointer<THlavne> win;
    QList<Box> boxes;
};

void TestViewOptions::initTestCase() {
    platform::setPictureFolders({picturesDir()});
    platform::setMessageInterceptor([this](const platform::MessageRequest& r) {
        boxes << Box{r.title, r.text, r.icon, r.buttons};
        return QMessageBox::Ok;
    });
}

void TestViewOptions::init() {
    boxes.clear();
    win.reset(new THlavne);
    win->show();
    QVERIFY(QTest::qWaitForWindowExposed(win.data()));
    QVERIFY2(boxes.isEmpty(), qPrintable(boxes.value(0).text));
}

void TestViewOptions::cleanup() { win.reset(); }

void TestViewOptions::backgroundToggles() {
    QVERIFY(!backgroundShown());
    QVERIFY(!action("mn_pozadie")->isChecked());
    const QRect before = win->frameGeometry();

    action("mn_pozadie")->trigger();
    QVERIFY(backgroundShown());
    QVERIFY(action("mn_pozadie")->isChecked());
    QCOMPARE(w<QLabel>("Image2")->geometry(), w("Panel1")->rect());

    action("mn_pozadie")->trigger();
    QVERIFY(!backgroundShown());
    QVERIFY(!action("mn_pozadie")->isChecked());
    // Neither the scheme nor the window is touched.
    QVERIFY(!action("mn_schema")->isChecked());
    QCOMPARE(win->frameGeometry(), before);
}

void TestViewOptions::backgroundThenScheme() {
    QCOMPARE(win->size(), QSize(kNarrowWidth, kHeight));
    const int top = win->frameGeometry().top();
    action("mn_pozadie")->trigger();
    QVERIFY(backgroundShown());

    action("mn_schema")->trigger();
    QVERIFY(!backgroundShown());
    QVERIFY(!action("mn_pozadie")->isChecked());
    QVERIFY(action("mn_schema")->isChecked());
    QCOMPARE(win->size(), QSize(kWideWidth, kHeight));
    QCOMPARE(win->frameGeometry().left(), 50);
    QCOMPARE(win->frameGeometry().top(), top);
    // The scheme picture is now inside the panel, right of the input grid.
    const QRect scheme = w<QLabel>("Image1")->geometry();
    QVERIFY(w("Panel1")->rect().contains(scheme));
    QVERIFY(!w<QLabel>("Image1")->pixmap().isNull());
}

void TestViewOptions::schemeThenBackground() {
    turnSchemeOn();
    const QRect wide = win->frameGeometry();

    action("mn_pozadie")->trigger();
    QVERIFY(backgroundShown());
    QVERIFY(action("mn_pozadie")->isChecked());
    QVERIFY(action("mn_schema")->isChecked());
    QCOMPARE(win->frameGeometry(), wide);
    // The background covers the whole widened panel.
    QCOMPARE(w<QLabel>("Image2")->geometry(), w("Panel1")->rect());
}

void TestViewOptions::resizedByHandThenSchemeOff() {
    turnSchemeOn();
    action("mn_pozadie")->trigger(); // on again, after the scheme
    // The user moves the window and makes it taller.
    win->move(120, 140);
    win->resize(kWideWidth, 450);
    QTRY_COMPARE(win->size(), QSize(kWideWidth, 450));
    const QPoint moved = win->frameGeometry().topLeft();

    action("mn_schema")->trigger();
    QVERIFY(!action("mn_schema")->isChecked());
    QCOMPARE(win->size(), QSize(kNarrowWidth, 450));
    QCOMPARE(win->frameGeometry().topLeft(), moved);
    // The background stays as it was.
    QVERIFY(backgroundShown());
    QVERIFY(action("mn_pozadie")->isChecked());
}

void TestViewOptions::maximisedSchemeDoesNothing_data() {
    QTest::addColumn<bool>("schemeOn");
    QTest::newRow("scheme off") << false;
    QTest::newRow("scheme on") << true;
}

void TestViewOptions::maximisedSchemeDoesNothing() {
    QFETCH(bool, schemeOn);
    if (schemeOn)
        turnSchemeOn();
    action("mn_pozadie")->trigger();
    win->showMaximized();
    if (!win->isMaximized())
        QSKIP("this platform does not maximise the window");
    QTest::qWait(20);
    const QRect maximised = win->frameGeometry();

    action("mn_schema")->trigger();
    QCOMPARE(action("mn_schema")->isChecked(), schemeOn);
    QVERIFY(backgroundShown());
    QVERIFY(action("mn_pozadie")->isChecked());
    QCOMPARE(win->frameGeometry(), maximised);
    QVERIFY(win->isMaximized());

    // The background toggle still works.
    action("mn_pozadie")->trigger();
    QVERIFY(!backgroundShown());
    QVERIFY(!action("mn_pozadie")->isChecked());
}

void TestViewOptions::aboutBox() {
    const QRect before = win->frameGeometry();
    const QString caption = win->windowTitle();
    const int task = win->taskState().task;

    action("Oprograme1")->trigger();
    QCOMPARE(boxes.size(), 1);
    const Box& box = boxes.first();
    QCOMPARE(box.title, QStringLiteral("O programe"));
    QCOMPARE(box.icon, QMessageBox::NoIcon);
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));

    // Seven lines joined by CR LF, and no other line breaks.
    QCOMPARE(box.text.count(QStringLiteral("\r\n")), 6);
    QCOMPARE(box.text.count(QLatin1Char('\n')), 6);
    const QStringList lines = box.text.split(QStringLiteral("\r\n"));
    QCOMPARE(lines.size(), 7);
    QVERIFY(!lines[0].trimmed().isEmpty());
    QVERIFY(lines[1].startsWith(QStringLiteral("    ")) && !lines[1].trimmed().isEmpty());
    QCOMPARE(lines[2], QStringLiteral("*  Kontakt:"));
    QVERIFY(lines[3].startsWith(QStringLiteral("    ")) && !lines[3].trimmed().isEmpty());
    QCOMPARE(lines[4], QStringLiteral("*  Verzia: 0.91 (beta)"));
    QCOMPARE(lines[5], QStringLiteral("*  Dátum : 4.4.2001"));
    QCOMPARE(lines[6], QString());

    // Nothing else changes.
    QCOMPARE(win->frameGeometry(), before);
    QCOMPARE(win->windowTitle(), caption);
    QCOMPARE(win->taskState().task, task);
    QVERIFY(!backgroundShown());
    QVERIFY(!action("mn_pozadie")->isChecked());
    QVERIFY(!action("mn_schema")->isChecked());
}

// The background is the lowest control of the panel: the edit fields, the button, the
// labels and the scheme picture are all drawn in front of it.
void TestViewOptions::backgroundStaysBehindEverything() {
    action("mn_pozadie")->trigger();
    QWidget* panel = w("Panel1");
    QList<QWidget*> stack;
    for (QObject* child : panel->children())
        if (auto* widget = qobject_cast<QWidget*>(child))
            stack << widget;
    QVERIFY(stack.size() > 1);
    QCOMPARE(stack.first(), static_cast<QWidget*>(w<QLabel>("Image2")));

    // What is seen at a field's place is the field, not the background.
    for (const char* name : {"Edit01", "Label31", "bt_rataj", "LabelVysledky"}) {
        QWidget* control = w(name);
        const QPoint centre = control->geometry().center();
        QCOMPARE(panel->childAt(centre), control);
    }
}

void TestViewOptions::storedPictures() {
    // THlavne has registered the program's resources.
    QFile file(QStringLiteral(":/background.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray data = file.readAll();
    const QImage image = platform::decodeJpeg(data, QStringLiteral("background.jpg"));
    QCOMPARE(image.size(), QSize(768, 512));

    const JpegHeader h = readJpegHeader(data);
    QCOMPARE(h.jfifMajor, 1);
    QCOMPARE(h.jfifMinor, 1);
    QCOMPARE(h.frameMarker, 0xC0); // baseline
    QCOMPARE(h.components, 3);
    QCOMPARE(QSize(h.width, h.height), QSize(768, 512));
    QVERIFY2(data.size() > 45000 && data.size() < 65000, qPrintable(QString::number(data.size())));

    // And it is the picture of Image2, once shown.
    action("mn_pozadie")->trigger();
    QCOMPARE(w<QLabel>("Image2")->pixmap().toImage().convertToFormat(QImage::Format_RGB888), image);

    // The window icon is stored beside it, in two sizes.
    QCOMPARE(QImage(QStringLiteral(":/suradnice.png")).size(), QSize(256, 256));
    QCOMPARE(QImage(QStringLiteral(":/suradnice-48.png")).size(), QSize(48, 48));
}

void TestViewOptions::programIcon_data() {
    // The size asked for, the size given and the file it comes from.
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("given");
    QTest::addColumn<QString>("file");
    QTest::newRow("16, from the small one") << 16 << 16 << ":/suradnice-48.png";
    QTest::newRow("48, the small one") << 48 << 48 << ":/suradnice-48.png";
    QTest::newRow("64, from the large one") << 64 << 64 << ":/suradnice.png";
    QTest::newRow("256, the large one") << 256 << 256 << ":/suradnice.png";
    QTest::newRow("512, the large one") << 512 << 256 << ":/suradnice.png";
}

void TestViewOptions::programIcon() {
    QFETCH(int, asked);
    QFETCH(int, given);
    QFETCH(QString, file);
    const QIcon icon = THlavne::programIcon();
    QVERIFY(!icon.isNull());
    // What the window manager is handed with every window: the small one only.
    QCOMPARE(icon.availableSizes(), QList<QSize>{QSize(48, 48)});
    QCOMPARE(icon.actualSize(QSize(asked, asked)), QSize(given, given));
    const QImage pixmap = icon.pixmap(QSize(asked, asked)).toImage();
    QCOMPARE(pixmap.size(), QSize(given, given));
    const QImage source = QImage(file).convertToFormat(pixmap.format());
    if (given == source.width())
        QCOMPARE(pixmap, source);
    else // scaled down: the same picture, smaller
        QCOMPARE(pixmap.pixelColor(given / 2, given / 2),
                 source.scaled(given, given, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                     .pixelColor(given / 2, given / 2));
}

// What is not seen at start is decoded when it is first seen: the background when it is
// switched on, the scheme picture when the window is wide enough for it. A selection
// while the scheme is hidden reads only the header of its picture.
void TestViewOptions::picturesDecodedWhenFirstSeen() {
    const auto scheme = [this] { return w<QLabel>("Image1")->pixmap().toImage(); };
    const auto picture = [](const char* name) {
        return QPixmap::fromImage(platform::loadPicture(QString::fromLatin1(name))).toImage();
    };
    QVERIFY(w<QLabel>("Image2")->pixmap().isNull());
    QVERIFY(scheme().isNull());

    action("mn_pozadie")->trigger();
    QCOMPARE(w<QLabel>("Image2")->pixmap().size(), QSize(768, 512));
    turnSchemeOn();
    QCOMPARE(scheme(), picture("Rajon.jpg"));
    // Shown: a selection decodes its picture at once.
    action("mn_zorient")->trigger();
    QCOMPARE(scheme(), picture("PretNsmerov.jpg"));
    // Hidden: not before the scheme is turned on again.
    action("mn_schema")->trigger();
    action("mn_hansenova")->trigger();
    QCOMPARE(scheme(), picture("PretNsmerov.jpg"));
    turnSchemeOn();
    QCOMPARE(scheme(), picture("Hansen.jpg"));

    // Widened by hand instead: the picture follows once the resize is through.
    action("mn_schema")->trigger();
    action("mn_nazad")->trigger();
    QCOMPARE(scheme(), picture("Hansen.jpg"));
    win->resize(kWideWidth, kHeight);
    QTRY_COMPARE(scheme(), picture("PretNazad.jpg"));
    QVERIFY(boxes.isEmpty());
}

QTEST_MAIN(TestViewOptions)
#include "tst_viewoptions.moc"
