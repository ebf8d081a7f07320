// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' long work in the background: the job runs on a thread of its own while
// the window's event loop goes on turning, with the window thread's decimal separator;
// its progress, its failure and a cancel reach the window. "Nové cvičenia…" makes a
// class so: the window answers while a large class is drawn, "Zrušiť" leaves the folder
// as it was, a failure is a message box, and a finished class has the files of the
// synchronous call of the same settings.
#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSemaphore>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <stdexcept>

#include "app/NoveCvicenia.h"
#include "app/backgroundwork.h"
#include "core/context.h"
#include "core/numtext.h"
#include "files/fileerror.h"
#include "platform/qt/messages.h"
#include "render/classsheets.h"
#include "teaching/classwork.h"

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

/// Every file under a folder, hidden ones too, by its path from there, with its bytes.
QMap<QString, QByteArray> contentsOf(const QString& folder) {
    QMap<QString, QByteArray> out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        out[QDir(folder).relativeFilePath(path)] = bytesOf(path);
    }
    return out;
}

/// A PDF with its creation time blanked: the one thing two writings of it differ in.
QByteArray timeless(QByteArray pdf) {
    static const QRegularExpression date(QStringLiteral("/CreationDate \\(D:[0-9]+Z\\)"));
    return QString::fromLatin1(pdf).replace(date, QStringLiteral("/CreationDate ()")).toLatin1();
}

/// The text of a PDF as pdftotext reads it; empty when it cannot.
QString pdfText(const QString& path) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty())
        return {};
    QProcess p;
    p.start(pdftotext, {path, "-"});
    if (!p.waitForFinished(60000))
        return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

/// The dialog with a class of that many polar points into the folder.
void fill(TNoveCvicenia& dialog, const QString& folder, int polar, int hansen = 0) {
    dialog.findChild<QSpinBox*>("sb_pocet1")->setValue(polar);
    dialog.findChild<QSpinBox*>("sb_pocet6")->setValue(hansen);
    dialog.findChild<QLineEdit*>("EditPriecinok")->setText(folder);
    dialog.findChild<QLineEdit*>("EditSemeno")->setText("2027");
}

} // namespace

class TestClassworkBackground : public QObject {
    Q_OBJECT

    QList<platform::MessageRequest> boxes_;

private slots:
    void init() {
        boxes_.clear();
        platform::setMessageInterceptor([this](const platform::MessageRequest& r) {
            boxes_ << r;
            return QMessageBox::Yes;
        });
    }
    void cleanup() { platform::setMessageInterceptor({}); }

    void jobRunsBesideTheEventLoop() {
        // The job waits until a posted event of the window's thread has run: it can end
        // only while the loop goes on turning. It sees the window thread's separator on
        // another thread, and its progress and failure come back on the window's thread.
        const core::ScopedContext comma(core::Context{',', {}});
        BackgroundWork work;
        QSemaphore posted;
        QList<int> seen;
        bool progressOnWindowThread = true;
        connect(&work, &BackgroundWork::progressed, this, [&](int done, int) {
            seen << done;
            progressOnWindowThread &= QThread::currentThread() == thread();
        });
        std::string text;
        bool otherThread = false, turned = false;
        QVERIFY(work.start([&](BackgroundWork::Progress& progress) {
            otherThread = QThread::currentThread() != thread();
            progress.report(1, 2);
            QTimer::singleShot(0, this, [&posted] { posted.release(); });
            turned = posted.tryAcquire(1, 60000);
            text = numtext::FormatFloat("0.00", 1.5);
            progress.report(2, 2);
            throw files::FileError("zlyhalo");
        }));
        QVERIFY(work.running());
        QVERIFY(!work.start([](BackgroundWork::Progress&) {}));
        QSignalSpy finished(&work, &BackgroundWork::finished);
        QVERIFY(finished.wait(60000));
        QVERIFY(!work.running());
        QVERIFY(otherThread);
        QVERIFY(turned);
        QCOMPARE(text, std::string("1,50"));
        QCOMPARE(seen, (QList<int>{1, 2}));
        QVERIFY(progressOnWindowThread);
        QVERIFY(!work.wasCancelled());
        QVERIFY_THROWS_EXCEPTION(files::FileError, work.rethrowFailure());
    }

    void cancelStopsTheJob() {
        // The job goes on until it is cancelled; its report says so, and the work ends
        // as cancelled without a failure.
        BackgroundWork work;
        int steps = 0;
        QVERIFY(work.start([&steps](BackgroundWork::Progress& progress) {
            while (progress.report(steps, 0))
                ++steps;
        }));
        QTRY_VERIFY(steps > 0);
        work.cancel();
        work.wait();
        QVERIFY(!work.running());
        QVERIFY(work.wasCancelled());
        work.rethrowFailure();
    }

    void windowAnswersAndCancelLeavesTheFolder() {
        // A class of a thousand into a folder with an earlier class and a note: while it
        // is drawn the progress bar moves and a timer of the window ticks; "Zrušiť"
        // leaves the earlier class, the note and nothing else. Closing the dialog while a
        // class goes into a folder not yet there leaves no file.
        QTemporaryDir dir;
        const QDir d(dir.path());
        {
            TNoveCvicenia first;
            fill(first, dir.path(), 2);
            first.bt_vytvoritClick();
            first.waitForWork();
        }
        QFile note(d.filePath("poznamky.txt"));
        QVERIFY(note.open(QIODevice::WriteOnly) && note.write("moje") == 4);
        note.close();
        const QMap<QString, QByteArray> before = contentsOf(dir.path());
        QVERIFY(before.contains("kluc.sur") && before.contains("cvicenie-02.sur"));

        for (const QString& folder : {dir.path(), d.filePath("nova/trieda")}) {
            TNoveCvicenia dialog;
            fill(dialog, folder, 1000);
            auto* bar = dialog.findChild<QProgressBar*>("pb_priebeh");
            auto* cancel = dialog.findChild<QPushButton*>("bt_zrusit");
            QVERIFY(bar && cancel);
            QVERIFY(!bar->isVisibleTo(&dialog) && !cancel->isVisibleTo(&dialog));
            int ticks = 0;
            QTimer timer;
            connect(&timer, &QTimer::timeout, this, [&ticks] { ++ticks; });
            timer.start(0);
            QTest::mouseClick(dialog.findChild<QPushButton*>("bt_vytvorit"), Qt::LeftButton);
            QVERIFY(dialog.working());
            QVERIFY(bar->isVisibleTo(&dialog) && cancel->isVisibleTo(&dialog));
            while (bar->value() < 5)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            QVERIFY(dialog.working());
            QVERIFY(ticks > 0);
            if (folder == dir.path())
                QTest::mouseClick(cancel, Qt::LeftButton);
            else
                dialog.reject();
            dialog.waitForWork();
            QVERIFY(!dialog.working());
            QVERIFY(!bar->isVisibleTo(&dialog));
            // Only the question whether the earlier class may go.
            for (const platform::MessageRequest& box : std::as_const(boxes_))
                QVERIFY2(box.icon == QMessageBox::Question, qPrintable(box.informativeText));
            boxes_.clear();
            QVERIFY(dialog.resultText().contains("zrušené"));
        }
        QCOMPARE(contentsOf(dir.path()), before);
    }

    void failureIsAMessage() {
        // A folder that cannot be made, under a file: the box of the synchronous call,
        // with the reason, after the work.
        QTemporaryDir dir;
        QFile file(QDir(dir.path()).filePath("subor"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        TNoveCvicenia dialog;
        fill(dialog, QDir(dir.path()).filePath("subor/trieda"), 2);
        dialog.bt_vytvoritClick();
        dialog.waitForWork();
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes_[0].text, QString("Cvičenia sa nepodarilo zapísať."));
        QVERIFY(boxes_[0].informativeText.contains("subor/trieda"));
        QVERIFY(dialog.findChild<QPushButton*>("bt_vytvorit")->isEnabled());
    }

    void finishedClassIsTheSynchronousOne() {
        // With a decimal comma, accuracy and random errors, one file and several: the
        // dialog's files are those of generate() and writeClass() called here, byte for
        // byte; the PDFs but for their creation time (the assignments) and their text
        // (the key, whose embedded fonts differ from one writing to the next).
        const core::ScopedContext comma(core::Context{',', {}});
        for (const bool oneFile : {false, true}) {
            QTemporaryDir dir, direct;
            TNoveCvicenia dialog;
            fill(dialog, dir.path(), 3, 2);
            dialog.findChild<QCheckBox*>("cb_presnost")->setChecked(true);
            dialog.findChild<QCheckBox*>("cb_chyby")->setChecked(true);
            dialog.findChild<QCheckBox*>("cb_jedensubor")->setChecked(oneFile);
            dialog.bt_vytvoritClick();
            dialog.waitForWork();
            QVERIFY2(boxes_.isEmpty(), qPrintable(boxes_.value(0).informativeText));

            const classwork::Settings s = dialog.settings();
            classsheets::Output o = dialog.output();
            o.directory = direct.path();
            const QStringList written = classsheets::writeClass(classwork::generate(s), s, o);
            const QMap<QString, QByteArray> got = contentsOf(dir.path()),
                                            want = contentsOf(direct.path());
            QCOMPARE(got.keys(), want.keys());
            QCOMPARE(QStringList(got.keys()), [&] {
                QStringList sorted = written;
                sorted.sort();
                return sorted;
            }());
            for (const QString& name : got.keys()) {
                if (name == "kluc.pdf")
                    QCOMPARE(pdfText(dir.filePath(name)), pdfText(direct.filePath(name)));
                else if (name.endsWith(".pdf"))
                    QCOMPARE(timeless(got[name]), timeless(want[name]));
                else
                    QVERIFY2(got[name] == want[name], qPrintable(name));
            }
            QVERIFY(got["kluc.txt"].contains("Y = "));
            QVERIFY(QString::fromUtf8(got["kluc.txt"]).contains(QRegularExpression("[0-9],[0-9]")));
        }
    }
};

QTEST_MAIN(TestClassworkBackground)
#include "tst_classwork_background.moc"
