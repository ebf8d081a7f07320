// SPDX-License-Identifier: GPL-3.0-or-later
// The list of coordinates in the windows, under the decimal comma: a file imported
// through its preview, given points taken from the list by their number fields' completer
// (a number typed by hand leaving the coordinates alone), the new point of a Compute in
// the list, a point of the same number replaced only after asking, the list exported and
// kept in the exercise file, and a window that does not use the list behaving as before.
#include <QtTest>

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QHeaderView>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTemporaryDir>

#include "app/ImportBodov.h"
#include "app/Zoznam.h"
#include "core/numtext.h"
#include "mainwindow_driver.h"
#include "tasks/pointlist.h"
#include "tasks/tasks.h"

using guitest::MainWindowDriver;

namespace {

// Three given points of a parcel, as a Slovak spreadsheet writes them.
const QByteArray kFile = "číslo;Y;X;Z\r\n"
                         "501;1000,00;2000,00;250,1\r\n"
                         "502;1200,00;2000,00;251,2\r\n"
                         "503;1100,00;2300,00;\r\n";

QString write(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QStringList rows(TZoznam* list) {
    auto* t = list->findChild<QTableWidget*>(QStringLiteral("TabulkaBodov"));
    QStringList out;
    for (int r = 0; r < t->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < t->columnCount(); ++c)
            cells << (t->item(r, c) ? t->item(r, c)->text() : QString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

// Chooses a number in a field's completer as the user does: typing its start, then the
// first offer of the popup.
void choose(QLineEdit* edit, const QString& start) {
    edit->setFocus();
    edit->clear();
    QTest::keyClicks(edit, start);
    QAbstractItemView* popup = edit->completer()->popup();
    QTRY_VERIFY(popup->isVisible());
    QVERIFY(popup->width() >= 120);
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
}

} // namespace

class TestPointListGui : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        QCoreApplication::setOrganizationName(QStringLiteral("suradnice-test"));
        QCoreApplication::setApplicationName(QStringLiteral("tst_pointlist_gui"));
        QStandardPaths::setTestModeEnabled(true);
    }
    void init() {
        QSettings().clear();
        numtext::setDecimalSeparator(',');
    }
    void cleanup() {
        platform::setMessageInterceptor({});
        numtext::setDecimalSeparator('.');
    }

    void importComputeExportAndSave();
    void typedNumberStaysAsTyped();
    void computedPointReplacedAfterAsking();
    void importAsksAboutADuplicate();
    void cellsKeepNumbersUnique();
    void windowWithoutListAsBefore();
    void tableRowsFromTheListAndIntoIt();
};

void TestPointListGui::importComputeExportAndSave() {
    MainWindowDriver d;
    QVERIFY(d.open());
    QTemporaryDir dir;
    const QString file = write(dir, QStringLiteral("body.txt"), kFile);

    d.trigger(QStringLiteral("mn_zoznam"));
    TZoznam* list = d.window().listWindow();
    QVERIFY(list && list->isVisible());
    // The preview starts with the reading of the file: semicolons, the decimal comma and a
    // header, and offers all three points.
    list->setPreviewRunner([](TImportBodov& preview) {
        const pointfile::Format f = preview.format();
        return f.separator == ';' && f.decimal == ',' && f.header && preview.reading().ok() &&
               preview.reading().points.size() == 3 &&
               preview.findChild<QTableWidget*>(QStringLiteral("TabulkaNahladu"))->rowCount() == 4;
    });
    QVERIFY(list->importFile(file));
    QCOMPARE(rows(list), (QStringList{"501|1000,000|2000,000|250,100|||importovaný",
                                      "502|1200,000|2000,000|251,200|||importovaný",
                                      "503|1100,000|2300,000||||importovaný"}));
    QVERIFY(d.window().hasUnsavedChanges());

    // The forward intersection from bearings from 501 and 502 without typing a
    // coordinate: σ = 50 gon from 501 and 350 gon from 502 meet at (1100, 2100), as
    // Y = 1000 + 100, X = 2000 + 100 by hand.
    d.selectTask(2);
    choose(d.field(QStringLiteral("Edit00")), QStringLiteral("50"));
    QCOMPARE(d.text(QStringLiteral("Edit00")), QStringLiteral("501"));
    QCOMPARE(d.text(QStringLiteral("Edit01")), QStringLiteral("1000"));
    QCOMPARE(d.text(QStringLiteral("Edit02")), QStringLiteral("2000"));
    d.field(QStringLiteral("Edit10"))->setText(QStringLiteral("502"));
    QVERIFY(d.window().fillGivenPoint(1, QStringLiteral("502")));
    QCOMPARE(d.text(QStringLiteral("Edit11")), QStringLiteral("1200"));
    d.type(
        {QStringLiteral("Edit31=50"), QStringLiteral("Edit41=350"), QStringLiteral("EditV10=P4")});
    QVERIFY(d.compute().isEmpty());
    QCOMPARE(d.text(QStringLiteral("EditV11")), QStringLiteral("1100,00"));
    QCOMPARE(
        rows(list).last(),
        QStringLiteral("P4|1100,000|2100,000||||%1").arg(QString::fromUtf8(tasks::task(2).name)));

    // Out as CSV for a spreadsheet, Y before X as the header says.
    QVERIFY(list->exportFile(dir.filePath(QStringLiteral("zoznam")), TZoznam::Form::Csv));
    QFile csv(dir.filePath(QStringLiteral("zoznam.csv")));
    QVERIFY(csv.open(QIODevice::ReadOnly));
    const QByteArray exported = csv.readAll();
    QVERIFY(exported.startsWith("\xEF\xBB\xBF"
                                "číslo;Y;X;Z;kód\n501;1000,000;2000,000;250,100;\n"));
    QVERIFY(exported.endsWith("P4;1100,000;2100,000;;\n"));

    // Saved with the exercise and opened again as it was.
    const QString sur = dir.filePath(QStringLiteral("parcela.sur"));
    QVERIFY(d.window().saveFile(sur));
    QVERIFY(!d.window().hasUnsavedChanges());
    MainWindowDriver again;
    QVERIFY(again.open());
    QVERIFY(again.window().openFile(sur));
    QVERIFY(again.window().document().pointList() == list->list());
    QVERIFY(!again.window().hasUnsavedChanges());
}

void TestPointListGui::typedNumberStaysAsTyped() {
    MainWindowDriver d;
    QVERIFY(d.open());
    pointlist::PointList points;
    pointlist::Point p;
    p.number = "501";
    p.Y = 1000.125;
    p.X = 2000.5;
    p.mXY = 0.02;
    points.add(p);
    d.trigger(QStringLiteral("mn_zoznam"));
    d.window().listWindow()->showList(points);
    emit d.window().listWindow()->listChanged(points);

    // Typed by hand, even the whole number: the coordinates stay as they are.
    QLineEdit* number = d.field(QStringLiteral("Edit00"));
    number->setFocus();
    number->clear();
    QTest::keyClicks(number, QStringLiteral("501"));
    number->completer()->popup()->hide();
    QCOMPARE(d.text(QStringLiteral("Edit01")), QStringLiteral("0"));
    QCOMPARE(d.text(QStringLiteral("Edit02")), QStringLiteral("0"));

    // Chosen: Y and X with every digit; the mean error only with accuracy on. Enter on the
    // offer chooses it and computes nothing.
    choose(number, QStringLiteral("5"));
    QCOMPARE(d.window().lastOutcome().task, 0); // no Compute has run
    QVERIFY(d.boxTexts().isEmpty());
    QCOMPARE(d.text(QStringLiteral("Edit01")), QStringLiteral("1000,125"));
    QCOMPARE(d.text(QStringLiteral("Edit02")), QStringLiteral("2000,5"));
    QCOMPARE(d.text(QStringLiteral("Edit03")), QStringLiteral("0"));
    d.trigger(QStringLiteral("mn_presnost"));
    d.selectTask(1);
    choose(number, QStringLiteral("5"));
    QCOMPARE(d.text(QStringLiteral("Edit03")), QStringLiteral("0,02"));
    QVERIFY(!d.window().fillGivenPoint(0, QStringLiteral("999")));
}

void TestPointListGui::computedPointReplacedAfterAsking() {
    MainWindowDriver d;
    QVERIFY(d.open());
    pointlist::PointList points;
    pointlist::Point old;
    old.number = "4";
    old.Y = 1;
    old.X = 2;
    points.add(old);
    d.trigger(QStringLiteral("mn_zoznam"));
    TZoznam* list = d.window().listWindow();
    list->showList(points);
    emit list->listChanged(points);

    QStringList asked;
    QMessageBox::StandardButton answer = QMessageBox::No;
    platform::setMessageInterceptor([&](const platform::MessageRequest& r) {
        asked << r.text;
        return answer;
    });
    // The polar point of the README's worked figure: (1110.449, 1775.721) by hand.
    d.type({QStringLiteral("Edit01=1000"), QStringLiteral("Edit02=2000"),
            QStringLiteral("Edit11=1350"), QStringLiteral("Edit12=2600"),
            QStringLiteral("Edit31=250"), QStringLiteral("Edit41=137,25")});
    d.compute();
    QCOMPARE(asked, QStringList{"Bod „4“ už je v zozname súradníc. Nahradiť ho novým výsledkom?"});
    QCOMPARE(rows(list), QStringList{"4|1,000|2,000||||zadaný"});

    answer = QMessageBox::Yes;
    d.compute();
    QCOMPARE(rows(list), QStringList{"4|1110,449|1775,721||||Rajón"});
    // The same result again: nothing to ask.
    asked.clear();
    d.compute();
    QVERIFY(asked.isEmpty());
}

void TestPointListGui::importAsksAboutADuplicate() {
    MainWindowDriver d;
    QVERIFY(d.open());
    QTemporaryDir dir;
    d.trigger(QStringLiteral("mn_zoznam"));
    TZoznam* list = d.window().listWindow();
    list->setPreviewRunner([](TImportBodov&) { return true; });
    QVERIFY(list->importFile(write(dir, QStringLiteral("a.txt"), "1 10 20\n")));

    QList<platform::MessageRequest> asked;
    platform::setMessageInterceptor([&](const platform::MessageRequest& r) {
        asked << r;
        return QMessageBox::Apply;
    });
    QVERIFY(list->importFile(write(dir, QStringLiteral("b.txt"), "1 30 40\n2 50 60\n")));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].text, QStringLiteral("Bod „1“ už je v zozname súradníc."));
    QCOMPARE(asked[0].buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Apply);
    QCOMPARE(asked[0].buttonTexts.value(QMessageBox::Apply), QStringLiteral("Premenovať na „1_2“"));
    QCOMPARE(rows(list),
             (QStringList{"1|10,000|20,000||||importovaný", "1_2|30,000|40,000||||importovaný",
                          "2|50,000|60,000||||importovaný"}));

    // A file with a line that cannot be read imports nothing, whatever is chosen.
    list->setPreviewRunner([](TImportBodov& preview) {
        return !preview.findChild<QPushButton*>(QStringLiteral("bt_importovat"))->isEnabled();
    });
    QVERIFY(!list->importFile(write(dir, QStringLiteral("c.txt"), "7 1 2\n8 x 2\n")));
    QCOMPARE(list->list().size(), std::size_t(3));
}

void TestPointListGui::cellsKeepNumbersUnique() {
    MainWindowDriver d;
    QVERIFY(d.open());
    d.trigger(QStringLiteral("mn_zoznam"));
    TZoznam* list = d.window().listWindow();
    list->bt_pridajClick();
    list->bt_pridajClick();
    auto* t = list->findChild<QTableWidget*>(QStringLiteral("TabulkaBodov"));
    QCOMPARE(t->rowCount(), 2);
    t->item(0, TZoznam::Y)->setText(QStringLiteral("12,5"));
    t->item(1, TZoznam::Number)->setText(QStringLiteral("1")); // the first one's
    t->item(1, TZoznam::X)->setText(QStringLiteral("abc"));
    QCOMPARE(d.boxTexts(), (QStringList{"Bod „1“ už je v zozname.", "„abc“ nie je číslo."}));
    QCOMPARE(rows(list), (QStringList{"1|12,500|0,000||||zadaný", "2|0,000|0,000||||zadaný"}));
    QVERIFY(d.window().document().pointList() == list->list());

    // Sorted by a click on a column's head, then the other way.
    QHeaderView* header = t->horizontalHeader();
    const QPoint yHead(header->sectionViewportPosition(TZoznam::Y) + 5, header->height() / 2);
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, yHead);
    QCOMPARE(list->list().at(0).number, std::string("2"));
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, yHead);
    QCOMPARE(list->list().at(0).number, std::string("1"));
}

void TestPointListGui::windowWithoutListAsBefore() {
    MainWindowDriver d;
    QVERIFY(d.open());
    d.type({QStringLiteral("Edit01=1000"), QStringLiteral("Edit02=2000"),
            QStringLiteral("Edit11=1350"), QStringLiteral("Edit12=2600"),
            QStringLiteral("Edit31=250"), QStringLiteral("Edit41=137,25")});
    QVERIFY(d.compute().isEmpty());
    QVERIFY(d.window().document().pointList().empty());
    QVERIFY(!d.window().listWindow());

    // An opened file computes without touching its list, and is not changed by it.
    QTemporaryDir dir;
    const QString sur = dir.filePath(QStringLiteral("a.sur"));
    QVERIFY(d.window().saveFile(sur));
    QVERIFY(d.window().openFile(sur));
    QVERIFY(d.window().document().pointList().empty());
    QVERIFY(!d.window().hasUnsavedChanges());
    QFile f(sur);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.readAll().contains("\"version\": 1,"));
}

// The traverse's given points from the list by the number cells of its table, and its
// new stations into the list after a Compute, its given points left as they were. The
// figure is the both-oriented traverse of the core's tests (the stations 2 … 5 adjusted
// to 1180.357, 2095.408 … by an independent script there).
void TestPointListGui::tableRowsFromTheListAndIntoIt() {
    MainWindowDriver d;
    QVERIFY(d.open());
    QTemporaryDir dir;
    const QString file = write(dir, QStringLiteral("dane.txt"),
                               "P 905,12 2310,44\n1 1000,00 2000,00\n6 1890,11 2402,55\n"
                               "K 2120,70 2150,33\n");
    d.trigger(QStringLiteral("mn_zoznam"));
    TZoznam* list = d.window().listWindow();
    list->setPreviewRunner([](TImportBodov& preview) { return preview.reading().ok(); });
    QVERIFY(list->importFile(file));
    d.trigger(QLatin1String(tasks::task(9).menuAction));
    auto* table = d.window().findChild<QTableWidget*>(QStringLiteral("TabulkaTahu"));
    QVERIFY(table && table->isVisible());
    const tasks::Table& declared = tasks::task(9).table;
    const auto col = [&](const char* key) {
        return static_cast<int>(tasks::columnIndex(declared, key));
    };
    while (table->rowCount() < 8)
        d.find<QPushButton>(QStringLiteral("bt_pridajbod"))->click();
    // The first row's number chosen in its cell's completer fills its Y and X.
    table->setCurrentCell(0, col("cislo"));
    table->editItem(table->item(0, col("cislo")));
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    QVERIFY(editor && editor->completer());
    choose(editor, QStringLiteral("P"));
    QCOMPARE(table->item(0, col("Y"))->text(), QStringLiteral("905,12"));
    QCOMPARE(table->item(0, col("X"))->text(), QStringLiteral("2310,44"));
    table->closePersistentEditor(table->item(0, col("cislo")));
    // A number the list does not have fills nothing.
    QVERIFY(!d.window().fillTableRow(declared, 2, QStringLiteral("3")));
    QVERIFY(d.window().fillTableRow(declared, 1, QStringLiteral("1")));
    QVERIFY(d.window().fillTableRow(declared, 6, QStringLiteral("6")));
    QVERIFY(d.window().fillTableRow(declared, 7, QStringLiteral("K")));
    const QStringList angles{"87,9073", "242,6407", "153,9685", "181,9318", "228,9182", "276,3686"};
    const QStringList lengths{"204,038", "193,688", "215,057", "217,299", "200,712"};
    for (int i = 0; i < 6; ++i) {
        if (i > 0 && i < 5)
            table->item(i + 1, col("cislo"))->setText(QString::number(i + 1));
        table->item(i + 1, col("uhol"))->setText(angles[i]);
        table->item(i + 1, col("dlzka"))->setText(i < 5 ? lengths[i] : QString());
    }
    QCOMPARE(d.compute().size(), 0);
    const pointlist::PointList& points = d.window().document().pointList();
    QCOMPARE(points.size(), std::size_t(8));
    const pointlist::Point* two = points.find("2");
    QVERIFY(two && two->origin == pointlist::Origin::Computed);
    QVERIFY(std::fabs(two->Y - 1180.3573) <= 0.0005 && std::fabs(two->X - 2095.4079) <= 0.0005);
    QCOMPARE(points.find("6")->origin, pointlist::Origin::Imported);
}

QTEST_MAIN(TestPointListGui)
#include "tst_pointlist_gui.moc"
