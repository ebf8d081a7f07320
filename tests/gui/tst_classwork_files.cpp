// SPDX-License-Identifier: GPL-3.0-or-later
// A class's files and the checks: the same seed writes byte-identical exercise and key
// files; the PDF sheets have a page per student; `check` of a small class with one wrong
// student flags that student's row and sums up each student; the check window judges
// what is typed into it, the values go into the saved file and the protocol; the dialog
// writes a class.
#include <QtTest>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/CheckWindow.h"
#include "app/GenerateDialog.h"
#include "files/classcheck.h"
#include "files/exercisefile.h"
#include "gui/mainwindow_driver.h"
#include "platform/numtext.h"
#include "render/classsheets.h"

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}

int generate(const QStringList& args, QString* output = nullptr) {
    QString out, err;
    QTextStream o(&out), e(&err);
    const int rc = classsheets::runGenerate(args, o, e);
    o.flush();
    e.flush();
    if (output)
        *output = out + err;
    return rc;
}

/// Every row's value of the exercise as the program computes it.
std::map<std::string, std::string> exactValues(const exercise::Exercise& e) {
    const exercise::Computed c = exercise::compute(e);
    std::map<std::string, std::string> values;
    for (const check::Row& r : check::rowsOf(c.state, c.outcome, e))
        values[r.id] = check::valueText(r, r.expected);
    return values;
}

QList<QStringList> csvLines(const QString& text) {
    QList<QStringList> lines;
    for (const QString& line : text.split(QLatin1Char('\n')))
        lines << line.split(QLatin1Char(','));
    return lines;
}

} // namespace

class TestClassworkOutput : public QObject {
    Q_OBJECT

private slots:
    void init() { numtext::setDecimalSeparator('.'); }

    void sameSeedSameFiles() {
        QTemporaryDir a, b, c;
        const QStringList options{
            "--task",  "rajon=2,nazad=2,hansen=1", "--accuracy", "--perturb", "--area", "national",
            "--no-pdf"};
        QCOMPARE(generate(QStringList{"--out", a.path(), "--seed", "77"} + options), 0);
        QCOMPARE(generate(QStringList{"--out", b.path(), "--seed", "77"} + options), 0);
        QCOMPARE(generate(QStringList{"--out", c.path(), "--seed", "78"} + options), 0);
        const QStringList names{"cvicenie-01.sur", "cvicenie-02.sur", "cvicenie-03.sur",
                                "cvicenie-04.sur", "cvicenie-05.sur", "kluc.sur",
                                "kluc.txt"};
        for (const QString& name : names) {
            const QByteArray first = bytesOf(QDir(a.path()).filePath(name));
            QVERIFY2(!first.isEmpty(), qPrintable(name));
            QCOMPARE(bytesOf(QDir(b.path()).filePath(name)), first);
            QVERIFY(bytesOf(QDir(c.path()).filePath(name)) != first);
        }
        // The students' files carry no results; the key carries them.
        QVERIFY(!bytesOf(QDir(a.path()).filePath("cvicenie-01.sur")).contains("vysledky"));
        const std::vector<exercise::Exercise> key =
            exercisefile::load(QDir(a.path()).filePath("kluc.sur"));
        QCOMPARE(key.size(), std::size_t(5));
        QCOMPARE(bytesOf(QDir(a.path()).filePath("kluc.sur")).count("\"vysledky\""), 5);
        // One file with all: the same exercises.
        QTemporaryDir d;
        QCOMPARE(generate(QStringList{"--out", d.path(), "--seed", "77", "--one-file"} + options),
                 0);
        const std::vector<exercise::Exercise> all =
            exercisefile::load(QDir(d.path()).filePath("cvicenia.sur"));
        QCOMPARE(all.size(), std::size_t(5));
        for (std::size_t i = 0; i < all.size(); ++i)
            QVERIFY(exercise::sameInputs(all[i], key[i]));
    }

    void wrongCommandLines_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addRow("no folder") << QStringList{"--task", "rajon=1"};
        QTest::addRow("no tasks") << QStringList{"--out", "x"};
        QTest::addRow("unknown task") << QStringList{"--out", "x", "--task", "kruh=1"};
        QTest::addRow("bad range") << QStringList{"--out", "x", "--task", "1=1", "--y", "5"};
        QTest::addRow("angles to 10 mgon")
            << QStringList{"--out", "x", "--task", "1=1", "--angles", "10"};
        QTest::addRow("unknown option") << QStringList{"--out", "x", "--task", "1=1", "--fast"};
        QTest::addRow("negative mXY limit")
            << QStringList{"--out", "x", "--task", "1=1", "--max-mxy", "-0.1"};
    }
    void wrongCommandLines() {
        QFETCH(QStringList, args);
        QString said;
        QCOMPARE(generate(args, &said), 2);
        QVERIFY(said.contains("generate") || said.contains("Použitie"));
    }

    void impossibleSettingsWriteNothing() {
        QTemporaryDir dir;
        QString said;
        QCOMPARE(generate({"--out", dir.path(), "--task", "dlzky=1", "--distances", "100:50",
                           "--no-pdf"},
                          &said),
                 1);
        QVERIFY(said.contains("Rozsah dĺžok"));
        QVERIFY(QDir(dir.path()).entryList(QDir::Files).isEmpty());
    }

    void pdfSheets() {
        QTemporaryDir dir;
        QCOMPARE(generate({"--out", dir.path(), "--task", "uhly=2,hansen=1", "--accuracy"}), 0);
        const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
        if (pdfinfo.isEmpty())
            QSKIP("pdfinfo (poppler-utils) is not installed");
        const auto pages = [&](const QString& name) {
            QProcess p;
            p.start(pdfinfo, {QDir(dir.path()).filePath(name)});
            p.waitForFinished(30000);
            const QString info = QString::fromUtf8(p.readAllStandardOutput());
            const qsizetype at = info.indexOf("Pages:");
            return at < 0 ? -1 : info.mid(at + 6).section('\n', 0, 0).trimmed().toInt();
        };
        QCOMPARE(pages("zadania.pdf"), 3); // one per student
        QVERIFY(pages("kluc.pdf") > 3);    // the results, then a protocol per exercise
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (!pdftotext.isEmpty()) {
            QProcess p;
            p.start(pdftotext, {QDir(dir.path()).filePath("zadania.pdf"), "-"});
            p.waitForFinished(30000);
            const QString text = QString::fromUtf8(p.readAllStandardOutput());
            for (const char* s : {"Cvičenie č. 1", "Cvičenie č. 3", "Náčrt", "beta 2"})
                QVERIFY2(text.contains(QString::fromUtf8(s)), s);
        }
    }

    void checkOfAClass() {
        // Three students: one exact, one with a wrong σ12, one with a file that is not
        // from the key; the CSV flags the wrong row and sums each student up.
        QTemporaryDir dir;
        QCOMPARE(generate({"--out", dir.path(), "--task", "uhly=3", "--seed", "4", "--no-pdf"}), 0);
        const QDir d(dir.path());
        std::vector<exercise::Exercise> exercises;
        for (int i = 1; i <= 3; ++i)
            exercises.push_back(
                exercisefile::load(d.filePath(QString("cvicenie-0%1.sur").arg(i))).front());
        exercises[0].studentValues = exactValues(exercises[0]);
        exercises[1].studentValues = exactValues(exercises[1]);
        const double s12 = numtext::StrToFloat(exercises[1].studentValues["sigma12"]);
        exercises[1].studentValues["sigma12"] = numtext::FormatFloat("0.0000", s12 + 0.01);
        exercises[2].studentValues = exactValues(exercises[2]);
        exercises[2].texts["Edit01"] = "1.00"; // not the exercise handed out
        const QStringList files{d.filePath("anna.sur"), d.filePath("boris.sur"),
                                d.filePath("cyril.sur")};
        for (int i = 0; i < 3; ++i)
            exercisefile::save(files[i], {exercises[static_cast<std::size_t>(i)]});

        QString out, err;
        QTextStream o(&out), e(&err);
        QCOMPARE(classcheck::runCheck(QStringList{d.filePath("kluc.sur")} + files, o, e), 1);
        o.flush();
        e.flush();
        QVERIFY(err.contains("cyril.sur"));
        const QStringList parts = out.split("\n\n");
        QCOMPARE(parts.size(), 2);
        const QList<QStringList> rows = csvLines(parts[0].trimmed());
        const QList<QStringList> summary = csvLines(parts[1].trimmed());
        QCOMPARE(rows.front().at(0), QString("subor"));
        const int rowsPerStudent = static_cast<int>(exercises[0].studentValues.size());
        QCOMPARE(rows.size(), 1 + 2 * rowsPerStudent);
        int wrongLines = 0;
        for (const QStringList& r : rows.mid(1)) {
            QCOMPARE(r.size(), 13);
            if (r[0] == files[0])
                QCOMPARE(r[11], QString("správne"));
            if (r[11] == "chybné") {
                ++wrongLines;
                QCOMPARE(r[0], files[1]);
                QCOMPARE(r[4], QString("sigma12"));
                QCOMPARE(r[12], QString("áno"));
                QCOMPARE(r[1], QString("2")); // the key's exercise 2
            }
        }
        QCOMPARE(wrongLines, 1);
        QCOMPARE(summary.size(), 4);
        QCOMPARE(summary[1].mid(0, 5),
                 (QStringList{files[0], "1", "uhly", QString::number(rowsPerStudent), "0"}));
        QCOMPARE(summary[2][4], QString("1"));
        QVERIFY(summary[2][7].startsWith("σ12"));
        QVERIFY(!summary[3][8].isEmpty()); // cyril: not in the key
        // The summary into a file of its own.
        QString out2, err2;
        QTextStream o2(&out2), e2(&err2);
        QCOMPARE(
            classcheck::runCheck(
                {d.filePath("kluc.sur"), files[0], "--summary", d.filePath("suhrn.csv")}, o2, e2),
            0);
        QVERIFY(bytesOf(d.filePath("suhrn.csv")).startsWith("subor,cvicenie,uloha,spravne"));
    }

    void checkWindowJudgesTypedValues() {
        guitest::MainWindowDriver ui;
        QVERIFY(ui.open());
        ui.selectTask(5);
        ui.type({"Edit01=1000", "Edit02=2000", "Edit11=1300", "Edit12=2050", "Edit21=1450",
                 "Edit22=1800", "Edit31=55.2929", "Edit41=53.7405"});
        ui.compute();
        ui.trigger("mn_skontroluj");
        TKontrola* w = ui.window().checkWindow();
        QVERIFY(w && w->isVisible());
        auto* table = w->findChild<QTableWidget*>("tw_kontrola");
        QCOMPARE(table->item(0, TKontrola::Symbol)->text(), QString("σ12"));
        const auto rowOf = [&](const std::string& id) {
            for (int i = 0; i < table->rowCount(); ++i)
                if (table->item(i, TKontrola::Student)->data(Qt::UserRole).toString() ==
                    QString::fromStdString(id))
                    return i;
            return -1;
        };
        // The worked example's published values; δ wrong by 0.01 gon, H computed from it.
        w->typeValue(rowOf("sigma12"), "89.4863087");
        w->typeValue(rowOf("delta"), "123.9004826");
        w->typeValue(rowOf("H"), "83.5330587");
        QCOMPARE(w->result().rows[static_cast<std::size_t>(rowOf("sigma12"))].status,
                 check::Status::Right);
        QCOMPARE(w->result().firstFault, rowOf("delta"));
        QVERIFY(table->item(rowOf("delta"), TKontrola::Verdict)->text().contains("pokazil"));
        QCOMPARE(w->result().rows[static_cast<std::size_t>(rowOf("H"))].status,
                 check::Status::Consequence);
        QVERIFY(w->findChild<QLabel*>("LabelStav")->text().contains("kroku 6"));
        QCOMPARE(ui.window().studentValues().at("delta"), std::string("123.9004826"));

        // Saved with the exercise and read back; printed with the protocol.
        QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("student.sur");
        QVERIFY(ui.window().saveFile(path));
        QCOMPARE(exercisefile::load(path).front().studentValues.size(), std::size_t(3));
        const protocol::Document doc = protocol::build(ui.window().protocolRecord());
        QVERIFY(protocol::toText(doc).find("Hodnoty študenta") != std::string::npos);
        QVERIFY(protocol::toText(doc).find("tu sa výpočet pokazil") != std::string::npos);
        // A value typed makes the exercise differ from its file.
        w->typeValue(rowOf("mu"), "50.6724689");
        QVERIFY(ui.window().hasUnsavedChanges());
        ui.window().mn_novyClick();
    }

    void generateDialogWritesAClass() {
        guitest::MainWindowDriver ui;
        QVERIFY(ui.open());
        ui.trigger("mn_novecvicenia");
        TNoveCvicenia* dialog = ui.window().generateDialog();
        QVERIFY(dialog && dialog->isVisible());
        QTemporaryDir dir;
        ui.clearBoxes();
        dialog->findChild<QSpinBox*>("sb_pocet2")->setValue(2);
        dialog->findChild<QSpinBox*>("sb_pocet6")->setValue(1);
        dialog->findChild<QLineEdit*>("EditPriecinok")->setText(dir.path());
        dialog->findChild<QLineEdit*>("EditSemeno")->setText("12");
        QTest::mouseClick(dialog->findChild<QPushButton*>("bt_vytvorit"), Qt::LeftButton);
        QVERIFY2(ui.boxes().isEmpty(), qPrintable(ui.boxTexts().join(" | ")));
        QVERIFY(dialog->resultText().contains("3"));
        for (const char* name : {"cvicenie-01.sur", "cvicenie-03.sur", "kluc.sur", "kluc.txt",
                                 "zadania.pdf", "kluc.pdf"})
            QVERIFY2(QFile::exists(QDir(dir.path()).filePath(name)), name);
        // The dialog's class is the command line's class of the same settings.
        QTemporaryDir again;
        QCOMPARE(generate({"--out", again.path(), "--task", "smery=2,hansen=1", "--seed", "12",
                           "--no-pdf"}),
                 0);
        QCOMPARE(bytesOf(QDir(again.path()).filePath("kluc.sur")),
                 bytesOf(QDir(dir.path()).filePath("kluc.sur")));
    }

    void mxyLimitOfDialogAndCommandLine() {
        // The teacher's limit of mXY draws the same class from the dialog and from the
        // command line, and another than the default limit does.
        guitest::MainWindowDriver ui;
        QVERIFY(ui.open());
        ui.trigger("mn_novecvicenia");
        TNoveCvicenia* dialog = ui.window().generateDialog();
        QVERIFY(dialog);
        QTemporaryDir dir;
        ui.clearBoxes();
        dialog->findChild<QSpinBox*>("sb_pocet1")->setValue(4);
        dialog->findChild<QLineEdit*>("EditPriecinok")->setText(dir.path());
        dialog->findChild<QLineEdit*>("EditSemeno")->setText("12");
        dialog->findChild<QLineEdit*>("EditHranica")->setText("0.03");
        QCOMPARE(dialog->settings().mxyLimit, 0.03);
        // The mean errors judge every figure, also of exercises without accuracy.
        QVERIFY(!dialog->findChild<QCheckBox*>("cb_presnost")->isChecked());
        QVERIFY(dialog->findChild<QLineEdit*>("EditMuhol")->isEnabled());
        QTest::mouseClick(dialog->findChild<QPushButton*>("bt_vytvorit"), Qt::LeftButton);
        QVERIFY2(ui.boxes().isEmpty(), qPrintable(ui.boxTexts().join(" | ")));
        QTemporaryDir limited, plain;
        const QStringList options{"--task", "rajon=4", "--seed", "12", "--no-pdf"};
        QCOMPARE(generate(QStringList{"--out", limited.path(), "--max-mxy", "0.03"} + options), 0);
        QCOMPARE(generate(QStringList{"--out", plain.path()} + options), 0);
        const QByteArray key = bytesOf(QDir(dir.path()).filePath("kluc.sur"));
        QVERIFY(!key.isEmpty());
        QCOMPARE(bytesOf(QDir(limited.path()).filePath("kluc.sur")), key);
        QVERIFY(bytesOf(QDir(plain.path()).filePath("kluc.sur")) != key);
    }
};

QTEST_MAIN(TestClassworkOutput)
#include "tst_classwork_files.moc"
