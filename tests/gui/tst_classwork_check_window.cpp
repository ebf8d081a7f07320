// SPDX-License-Identifier: GPL-3.0-or-later
// "Skontrolovať výpočet" on a class's files: a student's file of a self-study class
// shows everything as before; one of a hand-in class never the program's values (no
// cell holds them, no box shows them) and the verdicts only when the class allows
// self-checking. "Skontrolovať triedu…" checks returned files against the key in one
// step, in the background, and writes the marks of the same reports as the core does,
// or says the core's problem.
#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/Kontrola.h"
#include "files/classcheck.h"
#include "files/exercisefile.h"
#include "gui/mainwindow_driver.h"
#include "render/classsheets.h"
#include "render/markssheet.h"
#include "tasks/compute.h"
#include "teaching/classwork.h"

namespace {

/// A class of three polar points and a Hansen's problem, named, for hand-in or not.
classsheets::Output writeClass(const QString& folder, bool handIn, bool selfCheck) {
    classwork::Settings s;
    s.counts = {{1, 3}, {6, 1}};
    s.seed = 77;
    s.roster = {{"Anna", "1"}, {"Boris", "2"}, {"Cyril", "3"}, {"Dana", "4"}};
    classsheets::Output o;
    o.directory = folder;
    o.pdf = false;
    o.handIn = handIn;
    o.selfCheck = selfCheck;
    classsheets::writeClass(classwork::generate(s), s, o);
    return o;
}

/// The program's value of every row of the exercise, as the table writes it.
std::map<std::string, std::string> programValues(const exercise::Exercise& e) {
    const exercise::Computed c = exercise::compute(e);
    std::map<std::string, std::string> values;
    for (const check::Row& r : check::rowsOf(c.state, c.outcome, e))
        values[r.id] = check::valueText(r, r.expected);
    return values;
}

/// The student's file with those values typed in.
void answer(const QString& path, const std::map<std::string, std::string>& values) {
    std::vector<exercise::Exercise> e = exercisefile::load(path);
    e[0].studentValues = values;
    exercisefile::save(path, e);
}

QString textOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

} // namespace

class TestClassworkCheckWindow : public QObject {
    Q_OBJECT

private slots:
    void whatTheCheckShows_data() {
        QTest::addColumn<bool>("handIn");
        QTest::addColumn<bool>("selfCheck");
        QTest::newRow("self-study") << false << false;
        QTest::newRow("hand-in") << true << false;
        QTest::newRow("hand-in with self-checking") << true << true;
    }
    void whatTheCheckShows() {
        // Anna's file opened in the main window, her first value right and the second
        // wrong: the program's values and the verdicts only as the class allows.
        QFETCH(bool, handIn);
        QFETCH(bool, selfCheck);
        QTemporaryDir dir;
        writeClass(dir.path(), handIn, selfCheck);
        const QString file = QDir(dir.path()).filePath("cvicenie-01.sur");
        const std::map<std::string, std::string> program =
            programValues(exercisefile::load(QDir(dir.path()).filePath("kluc.sur"))[0]);
        guitest::MainWindowDriver ui;
        QVERIFY(ui.open());
        QVERIFY(ui.window().openFile(file));
        ui.trigger("mn_skontroluj");
        TKontrola* w = ui.window().checkWindow();
        QVERIFY(w && w->isVisible());
        auto* table = w->findChild<QTableWidget*>("tw_kontrola");
        auto* values = w->findChild<QCheckBox*>("cb_hodnoty");
        QVERIFY(table->rowCount() > 2);
        const auto idOf = [&](int row) {
            return table->item(row, TKontrola::Student)
                ->data(Qt::UserRole)
                .toString()
                .toStdString();
        };
        w->typeValue(0, QString::fromStdString(program.at(idOf(0))));
        w->typeValue(1, "1");
        values->setChecked(true);

        QCOMPARE(values->isVisibleTo(w), !handIn);
        QCOMPARE(table->isColumnHidden(TKontrola::Program), handIn);
        QCOMPARE(table->isColumnHidden(TKontrola::Verdict), handIn && !selfCheck);
        const QString state = w->findChild<QLabel*>("LabelStav")->text();
        QCOMPARE(state.contains("pokazil"), !handIn || selfCheck);
        // No cell of a hand-in's table holds a value of the program but the one typed.
        int programCells = 0;
        for (int i = 0; i < table->rowCount(); ++i)
            for (int c = 0; c < TKontrola::Columns; ++c)
                if (c != TKontrola::Student &&
                    table->item(i, c)->text() == QString::fromStdString(program.at(idOf(i))))
                    ++programCells;
        QCOMPARE(programCells, handIn ? 0 : table->rowCount());
        if (!handIn || selfCheck)
            QVERIFY(table->item(1, TKontrola::Verdict)->text().contains("pokazil"));
    }

    void classOfFilesInOneStep() {
        // Four returned files of a hand-in class: all right, one slip, empty, and one
        // whose file is no exercise. The window asks for the key, the files and the marks
        // file, checks them in the background and writes the marks of the core's reports
        // with the points typed.
        QTemporaryDir dir;
        const QDir d(dir.path());
        writeClass(dir.path(), true, false);
        const std::vector<exercise::Exercise> key = exercisefile::load(d.filePath("kluc.sur"));
        answer(d.filePath("cvicenie-01.sur"), programValues(key[0]));
        std::map<std::string, std::string> slip = programValues(key[1]);
        slip.begin()->second = "1";
        answer(d.filePath("cvicenie-02.sur"), slip);
        QFile broken(d.filePath("cvicenie-04.sur"));
        QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("{") == 1);
        broken.close();
        const QStringList students{d.filePath("cvicenie-01.sur"), d.filePath("cvicenie-02.sur"),
                                   d.filePath("cvicenie-03.sur"), d.filePath("cvicenie-04.sur")};
        const QString marks = d.filePath("znamky.pdf");

        guitest::MainWindowDriver ui;
        QVERIFY(ui.open());
        ui.trigger("mn_skontroluj");
        TKontrola* w = ui.window().checkWindow();
        QList<TKontrola::Choice> asked;
        w->setFileChooser([&](TKontrola::Choice what, const QString&) {
            asked << what;
            switch (what) {
            case TKontrola::Choice::Key:
                return QStringList{d.filePath("kluc.sur")};
            case TKontrola::Choice::Students:
                return students;
            case TKontrola::Choice::Marks:
                return QStringList{marks};
            }
            return QStringList();
        });
        w->findChild<QLineEdit*>("EditBody")->setText("novy_bod=3,uhol=0.5");
        ui.clearBoxes();
        QTest::mouseClick(w->findChild<QPushButton*>("bt_trieda"), Qt::LeftButton);
        QVERIFY(w->working());
        QVERIFY(w->findChild<QProgressBar*>("pb_priebeh")->isVisibleTo(w));
        w->waitForWork();
        QCOMPARE(asked,
                 (QList<TKontrola::Choice>{TKontrola::Choice::Key, TKontrola::Choice::Students,
                                           TKontrola::Choice::Marks}));

        // What the core writes of the same reports and points, into a folder of its own:
        // the window writes the same files, or says the core's problem and writes none.
        marks::Points points = marks::defaultPoints();
        std::string error;
        QVERIFY(marks::parsePoints("novy_bod=3,uhol=0.5", points, error));
        const std::vector<classcheck::StudentReport> reports =
            classcheck::checkFiles(d.filePath("kluc.sur"), students);
        QTemporaryDir core;
        const QString coreMarks = QDir(core.path()).filePath("znamky.pdf");
        QString coreProblem;
        try {
            markssheet::write(coreMarks, reports, points);
        } catch (const files::FileError& e) {
            coreProblem = e.problem();
        }
        const QStringList files = markssheet::fileNames(marks);
        if (!coreProblem.isEmpty()) {
            QCOMPARE(ui.boxes().size(), 1);
            QCOMPARE(ui.boxes()[0].informativeText, coreProblem);
            for (const QString& f : files)
                QVERIFY(!QFile::exists(f));
            return;
        }
        QVERIFY2(ui.boxes().isEmpty(), qPrintable(ui.boxTexts().join(" | ")));
        QVERIFY(w->classText().contains("4"));
        QString perStudent, perQuantity;
        QTextStream s(&perStudent), q(&perQuantity);
        classcheck::writeStudentMarks(reports, points, s);
        classcheck::writeQuantityMarks(reports, q);
        s.flush();
        q.flush();
        QCOMPARE(textOf(files[1]), perStudent);
        QCOMPARE(textOf(files[2]), perQuantity);
        QVERIFY(perStudent.contains("Anna") && perStudent.contains("Boris"));
        QVERIFY(QFile(files[0]).size() > 0);
    }

    void pointsThatAreNone() {
        // Points that cannot be read: a box saying why, no file asked for.
        guitest::MainWindowDriver ui;
        QVERIFY(ui.open());
        ui.trigger("mn_skontroluj");
        TKontrola* w = ui.window().checkWindow();
        int asked = 0;
        w->setFileChooser([&](TKontrola::Choice, const QString&) {
            ++asked;
            return QStringList();
        });
        w->findChild<QLineEdit*>("EditBody")->setText("kruh=2");
        ui.clearBoxes();
        QTest::mouseClick(w->findChild<QPushButton*>("bt_trieda"), Qt::LeftButton);
        QCOMPARE(asked, 0);
        QCOMPARE(ui.boxes().size(), 1);
        QVERIFY(ui.boxes()[0].informativeText.contains("kruh"));
    }
};

QTEST_MAIN(TestClassworkCheckWindow)
#include "tst_classwork_check_window.moc"
