// SPDX-License-Identifier: GPL-3.0-or-later
// "Nové cvičenia…" with a class's roster: a roster file or typed names give one exercise
// per student, named in the student's file and in the key, the chosen tasks sharing the
// class; a class for hand-in gives files without results; a roster that cannot be read
// is a message naming why, and nothing is written.
#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

#include "app/NoveCvicenia.h"
#include "files/exercisefile.h"
#include "platform/qt/messages.h"

namespace {

// Stops the whole run through qFatal when the file cannot be opened or takes fewer bytes than
// given, so that no test goes on with half a roster.
void write(const QString& path, const QByteArray& data) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(data) != data.size())
        qFatal("cannot write %s", qPrintable(path));
}

// A file that cannot be opened gives an empty array, so a check that some text is absent means
// something only after the file is known to exist.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Each test fills in the dialog through its widgets' object names, clicks, and then reads either
// the files written or the messages collected in boxes_.
class TestClassworkRoster : public QObject {
    Q_OBJECT

    QList<platform::MessageRequest> boxes_;

private slots:
    // Qt Test runs this before each test function and data row, so the box counts start from zero.
    // The interceptor records the request and answers OK itself, leaving nobody to click.
    void init() {
        boxes_.clear();
        platform::setMessageInterceptor([this](const platform::MessageRequest& r) {
            boxes_ << r;
            return QMessageBox::Ok;
        });
    }
    // The interceptor holds a pointer to this object, so it is taken away again after each test.
    void cleanup() { platform::setMessageInterceptor({}); }

    void rosterOfThirtyForHandIn() {
        // Thirty students in a CSV with a header, polar points and Hansen's problem
        // chosen (1 and 1): fifteen of each, in the roster's order, student i getting
        // exercise i; every student's file holds their name and id, is for hand-in with
        // self-checking, and holds no results; the key names the students too.
        QTemporaryDir dir;
        QByteArray csv = "meno;id\n";
        // The ids run from 1001 to 1030, so an id that slipped to a neighbouring student would
        // show.
        for (int i = 1; i <= 30; ++i)
            csv += QStringLiteral("Študent Číslo %1;%2\n").arg(i).arg(1000 + i).toUtf8();
        const QString rosterPath = QDir(dir.path()).filePath("trieda.csv");
        write(rosterPath, csv);
        TNoveCvicenia dialog;
        // Stands in for the file dialog and returns the path at once. The path is declared before
        // the dialog and so outlives the reference held here.
        dialog.setFileChooser([&](const QString&, const QString&) { return rosterPath; });
        QTest::mouseClick(dialog.findChild<QPushButton*>("bt_zoznam"), Qt::LeftButton);
        QCOMPARE(dialog.findChild<QLineEdit*>("EditZoznam")->text(), rosterPath);
        // A chosen roster file locks the typed names, so the two sources cannot both be filled in
        // by hand.
        QVERIFY(!dialog.findChild<QPlainTextEdit*>("te_mena")->isEnabled());
        auto* selfCheck = dialog.findChild<QCheckBox*>("cb_samokontrola");
        // Self-checking can be ticked only with hand-in, so the order of the next steps matters.
        QVERIFY(!selfCheck->isEnabled());
        dialog.findChild<QCheckBox*>("cb_odovzdanie")->setChecked(true);
        QVERIFY(selfCheck->isEnabled());
        selfCheck->setChecked(true);
        dialog.findChild<QSpinBox*>("sb_pocet1")->setValue(1);
        dialog.findChild<QSpinBox*>("sb_pocet6")->setValue(1);
        const QString out = QDir(dir.path()).filePath("trieda");
        dialog.findChild<QLineEdit*>("EditPriecinok")->setText(out);
        dialog.findChild<QLineEdit*>("EditPredmet")->setText("Geodézia 1");
        dialog.findChild<QLineEdit*>("EditDatum")->setText("12. 3. 2027");
        const classsheets::Output o = dialog.output();
        QVERIFY(o.handIn && o.selfCheck);
        QCOMPARE(o.course, QString("Geodézia 1"));
        QCOMPARE(o.date, QString("12. 3. 2027"));
        // The two counts of 1 act as shares here: 30 students over 1 + 1 give 15 exercises of each
        // task.
        QCOMPARE(dialog.settings().counts, (std::vector<std::pair<int, int>>{{1, 15}, {6, 15}}));
        dialog.bt_vytvoritClick();
        // The files may be read only after this wait, since the work can go on after the click
        // returns.
        dialog.waitForWork();
        // value(0) gives an empty request when the list is empty, where [0] would be out of range;
        // the message may be built even if the check passes.
        QVERIFY2(boxes_.isEmpty(), qPrintable(boxes_.value(0).informativeText));

        const std::vector<exercise::Exercise> key =
            exercisefile::load(QDir(out).filePath("kluc.sur"));
        QCOMPARE(key.size(), std::size_t(30));
        // The key does hold this word, which gives its absence from the students' files below a
        // meaning.
        QVERIFY(bytesOf(QDir(out).filePath("kluc.sur")).contains("vysledky"));
        // Students count from 1 and the file number is padded to two digits, so i = 7 reads
        // cvicenie-07.sur and is compared with key[6].
        for (int i = 1; i <= 30; ++i) {
            const QString file = QDir(out).filePath(
                QStringLiteral("cvicenie-%1.sur").arg(i, 2, 10, QLatin1Char('0')));
            const std::vector<exercise::Exercise> own = exercisefile::load(file);
            QCOMPARE(own.size(), std::size_t(1));
            const exercise::Assignment& a = own[0].assignment;
            QCOMPARE(QString::fromStdString(a.student), QStringLiteral("Študent Číslo %1").arg(i));
            QCOMPARE(a.studentId, std::to_string(1000 + i));
            QVERIFY(a.handIn && a.selfCheck);
            QCOMPARE(own[0].task, i <= 15 ? 1 : 6);
            QVERIFY(own[0].results.empty());
            QVERIFY(!bytesOf(file).contains("vysledky"));
            QCOMPARE(key[static_cast<std::size_t>(i - 1)].assignment.student, a.student);
        }
    }

    void typedNamesWithoutHandIn() {
        // Three names typed, counts that add up to them kept (2 and 1): self-study
        // files named after their students, self-checking off without hand-in.
        QTemporaryDir dir;
        TNoveCvicenia dialog;
        // The blank line makes no student, so these four lines give three; the 7 after the
        // semicolon is Boris's id.
        dialog.findChild<QPlainTextEdit*>("te_mena")->setPlainText("Anna\nBoris;7\n\nCyril\n");
        dialog.findChild<QSpinBox*>("sb_pocet2")->setValue(2);
        dialog.findChild<QSpinBox*>("sb_pocet5")->setValue(1);
        // setChecked works on a disabled box too, so the tick is there and output() has to drop it
        // because hand-in is off.
        dialog.findChild<QCheckBox*>("cb_samokontrola")->setChecked(true);
        dialog.findChild<QLineEdit*>("EditPriecinok")->setText(dir.path());
        QVERIFY(!dialog.output().handIn && !dialog.output().selfCheck);
        dialog.bt_vytvoritClick();
        dialog.waitForWork();
        QVERIFY2(boxes_.isEmpty(), qPrintable(boxes_.value(0).informativeText));
        const QStringList names{"Anna", "Boris", "Cyril"};
        for (int i = 0; i < 3; ++i) {
            const std::vector<exercise::Exercise> own = exercisefile::load(
                QDir(dir.path()).filePath(QStringLiteral("cvicenie-0%1.sur").arg(i + 1)));
            QCOMPARE(QString::fromStdString(own[0].assignment.student), names[i]);
            // The counts 2 and 1 are dealt out in order: Anna and Boris get task 2, Cyril task 5.
            QCOMPARE(own[0].task, i < 2 ? 2 : 5);
            QVERIFY(!own[0].assignment.handIn && !own[0].assignment.selfCheck);
        }
        QCOMPARE(exercisefile::load(QDir(dir.path()).filePath("cvicenie-02.sur"))[0]
                     .assignment.studentId,
                 std::string("7"));
    }

    // A row gives a roster file name or typed names, and a piece of text that the message must
    // contain.
    void rosterThatCannotBeRead_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("said");
        QTest::newRow("no such file") << "chyba.csv"
                                      << ""
                                      << "chyba.csv";
        // In this row and the next the second line is the one at fault, and the message has to
        // contain a 2.
        QTest::newRow("two students alike") << ""
                                            << "Anna\nAnna\n"
                                            << "2";
        QTest::newRow("quote not closed") << ""
                                          << "Anna\n\"Boris;7\n"
                                          << "2";
    }
    void rosterThatCannotBeRead() {
        QFETCH(QString, file);
        QFETCH(QString, typed);
        QFETCH(QString, said);
        QTemporaryDir dir;
        TNoveCvicenia dialog;
        // With no file name the roster field stays empty and the typed names are used.
        if (!file.isEmpty())
            dialog.findChild<QLineEdit*>("EditZoznam")->setText(QDir(dir.path()).filePath(file));
        dialog.findChild<QPlainTextEdit*>("te_mena")->setPlainText(typed);
        dialog.findChild<QSpinBox*>("sb_pocet1")->setValue(2);
        const QString out = QDir(dir.path()).filePath("trieda");
        dialog.findChild<QLineEdit*>("EditPriecinok")->setText(out);
        dialog.bt_vytvoritClick();
        // Checked without a wait: the refusal comes within the click, before any work is started.
        QVERIFY(!dialog.working());
        QCOMPARE(boxes_.size(), 1);
        QCOMPARE(boxes_[0].icon, QMessageBox::Warning);
        QCOMPARE(boxes_[0].text, QString("Cvičenia sa nevytvorili."));
        QVERIFY2(boxes_[0].informativeText.contains(said), qPrintable(boxes_[0].informativeText));
        // Even the output folder must be absent, not just the files in it.
        QVERIFY(!QFileInfo::exists(out));
    }
};

// The moc include below is needed because the class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestClassworkRoster)
#include "tst_classwork_roster.moc"
