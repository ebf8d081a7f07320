// SPDX-License-Identifier: GPL-3.0-or-later
// The main window with the tasks of computed values: "Smerník a dĺžka" from the given
// points' fields and "Výmera" from the table TabulkaVymery, their menu items, which
// controls each task shows, the table's rows and computed columns under a decimal comma,
// and an area exercise saved and opened again.
//
// The expected values are those of tst_fromcoordinates, computed there independently.
#include <QtTest>

#include <QAction>
#include <QBrush>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <memory>

#include "app/Hlavne.h"
#include "core/numtext.h"
#include "mainwindow_driver.h"
#include "plan/ObsPlan.h"
#include "tasks/tasks.h"

namespace {

// Drives the main window through tasks 7 (mn_smernik) and 8 (mn_vymera) and compares fields, table
// cells, stale marks, the plan and a reopened file with fixed figures. areaTable() gives the
// catalogue's description of task 8's table, from which the tests take column positions by key,
// the header, the start rows and the row count's field. init() sets the decimal comma before the
// window opens, and cleanup() sets the point back after it is gone. Most area tests fill the table
// by typeParcel(), which needs task 8 selected, then call compute() and read the results.
const tasks::Table& areaTable() { return tasks::task(8).table; }

// Builds the name under which inputText() knows a cell's value. The row counts from 0, and the key
// must be one of the table's columns, as the result of column() is dereferenced unchecked.
std::string cell(int row, const char* key) {
    return tasks::cellField(areaTable(), row, *tasks::column(areaTable(), key));
}

} // namespace

class TestTableTasks : public QObject {
    Q_OBJECT

private slots:
    // Runs before each test function and each of its data rows, so a selected task or typed value
    // does not carry over.
    void init() {
        numtext::setDecimalSeparator(',');
        ui = std::make_unique<guitest::MainWindowDriver>();
        QVERIFY(ui->open());
    }
    // The window goes first, while the comma it was opened with still holds; the separator is a
    // setting outside the window and would outlast it.
    void cleanup() {
        ui.reset();
        numtext::setDecimalSeparator('.');
    }

    void menuItemsSelectTheTasks_data();
    void menuItemsSelectTheTasks();
    void controlsFollowTheTask();
    void inverseUnderAComma();
    void areaFromTheTable();
    void rowsAddedAndRemoved();
    void refusedPolygonKeepsTheResultsStale();
    void savedAreaOpensAsItWas();

private:
    // Finds the table at each call instead of keeping a pointer, since savedAreaOpensAsItWas()
    // goes through ui->open() a second time.
    QTableWidget* table() const { return ui->find<QTableWidget>(QStringLiteral("TabulkaVymery")); }
    /// Types the worked example's parcel into the table's four start rows.
    void typeParcel() const {
        // Each row is Y, X and the mean error. The order follows the perimeter, which the task
        // requires: with two points exchanged it refuses the polygon.
        const char* rows[4][3] = {{"1000", "2000", "0,02"},
                                  {"1010", "2060", "0,02"},
                                  {"1070", "2055", "0,02"},
                                  {"1065", "1995", "0,02"}};
        // Column 0, the point's number, is skipped by c + 1 and keeps what it has. The rows must
        // already exist, since item() is dereferenced.
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 3; ++c)
                table()->item(r, c + 1)->setText(QString::fromLatin1(rows[r][c]));
    }
    std::unique_ptr<guitest::MainWindowDriver> ui;
};

void TestTableTasks::menuItemsSelectTheTasks_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("shortcut");
    QTest::addColumn<int>("task");
    QTest::newRow("Smerník a dĺžka") << "mn_smernik" << QStringLiteral("&Smerník a dĺžka")
                                     << QKeySequence(QStringLiteral("Ctrl+7")) << 7;
    QTest::newRow("Výmera") << "mn_vymera" << QStringLiteral("&Výmera")
                            << QKeySequence(QStringLiteral("Ctrl+8")) << 8;
}

void TestTableTasks::menuItemsSelectTheTasks() {
    QFETCH(QString, action);
    QFETCH(QString, text);
    QFETCH(QKeySequence, shortcut);
    QFETCH(int, task);
    auto* item = ui->find<QAction>(action);
    QCOMPARE(item->text(), text);
    QCOMPARE(item->shortcut(), shortcut);
    QVERIFY(ui->find<QMenu>(QStringLiteral("ulohy"))->actions().contains(item));
    // A shortcut reaches its action only in the active window, so the key sequence must wait for
    // the activation.
    ui->window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&ui->window()));
    QTest::keySequence(&ui->window(), shortcut);
    // The task was selected by the keys alone; the action itself is never triggered here.
    QCOMPARE(ui->window().taskState().task, task);
    QVERIFY(ui->window().windowTitle().startsWith(QString::fromUtf8(tasks::task(task).caption)));
    QVERIFY(ui->boxes().isEmpty());
}

void TestTableTasks::controlsFollowTheTask() {
    ui->trigger(QStringLiteral("mn_presnost"));
    const auto shown = [this](const char* name) {
        // isVisibleTo() asks whether the control would show along with the window, so a control
        // inside a hidden parent counts as hidden.
        return ui->find(QLatin1String(name))->isVisibleTo(&ui->window());
    };
    // The table's column header is shown with it, above its first row.
    const auto headerShown = [this] {
        // Being visible is not enough: the header needs a height, and the rows' viewport has to
        // begin below its bottom edge, or it would cover the first row.
        const QHeaderView* header = table()->horizontalHeader();
        return header->isVisibleTo(&ui->window()) && header->height() > 0 &&
               table()->viewport()->geometry().top() >= header->geometry().bottom() &&
               table()->horizontalHeaderItem(0)->text() ==
                   QString::fromUtf8(areaTable().columns[0].header);
    };
    ui->trigger(QStringLiteral("mn_vymera"));
    QVERIFY(shown("TabulkaVymery") && shown("bt_pridajbod") && shown("EditH1") &&
            shown("EditH1m") && shown("EditH2"));
    QVERIFY(headerShown());
    // EditH2m stays hidden although accuracy is on: in this task only the first result, EditH1,
    // has a mean error.
    QVERIFY(!shown("Edit01") && !shown("Edit31") && !shown("EditV11") && !shown("EditH2m"));
    QVERIFY(!table()->isColumnHidden(static_cast<int>(tasks::columnIndex(areaTable(), "mXY"))));
    ui->trigger(QStringLiteral("mn_smernik"));
    QVERIFY(shown("Edit01") && shown("Edit13") && shown("EditH1") && shown("EditH2m"));
    QVERIFY(!shown("TabulkaVymery") && !shown("Edit31") && !shown("Edit21") && !shown("EditV11"));
    // Back at Hansen's problem the six tasks' layout is whole again.
    ui->trigger(QStringLiteral("mn_hansenova"));
    QVERIFY(shown("Edit01") && shown("Edit31") && shown("Edit42m") && shown("EditV21") &&
            shown("Label40") && shown("LabelV11"));
    QVERIFY(!shown("TabulkaVymery") && !shown("EditH1") && !shown("Edit21") &&
            !shown("bt_pridajbod"));
    // Without accuracy, the table's mean errors are hidden at the next selection.
    ui->trigger(QStringLiteral("mn_presnost"));
    ui->trigger(QStringLiteral("mn_vymera"));
    QVERIFY(table()->isColumnHidden(static_cast<int>(tasks::columnIndex(areaTable(), "mXY"))));
    QVERIFY(!shown("EditH1m"));
    QVERIFY(headerShown());
}

void TestTableTasks::inverseUnderAComma() {
    ui->trigger(QStringLiteral("mn_presnost"));
    ui->trigger(QStringLiteral("mn_smernik"));
    // Differences 350 and 600 give the distance √(350² + 600²) = 694.62 and the bearing
    // atan(350/600) = 33.6183 gon. The mean error of the distance is √(0.02² + 0.03²) = 0.0361;
    // divided by the distance and turned into gon it is 0.0033 for the bearing.
    ui->type(
        {"Edit01=1000", "Edit02=2000", "Edit03=0,02", "Edit11=1350", "Edit12=2600", "Edit13=0,03"});
    QVERIFY(ui->compute().isEmpty());
    QCOMPARE(ui->text("EditH1"), QStringLiteral("33,6183"));
    QCOMPARE(ui->text("EditH1m"), QStringLiteral("0,0033"));
    QCOMPARE(ui->text("EditH2"), QStringLiteral("694,62"));
    QCOMPARE(ui->text("EditH2m"), QStringLiteral("0,0361"));
    QCOMPARE(ui->find<QLabel>(QStringLiteral("LabelH1"))->text(), QStringLiteral("σ12 [gon]"));
    QVERIFY(!ui->window().isStale("EditH1"));
    // One changed input is enough to make the result stale, without a new Compute.
    ui->set("Edit01", "1001");
    QVERIFY(ui->window().isStale("EditH1"));
}

void TestTableTasks::areaFromTheTable() {
    ui->trigger(QStringLiteral("mn_presnost"));
    ui->trigger(QStringLiteral("mn_vymera"));
    QCOMPARE(table()->rowCount(), areaTable().startRows);
    QCOMPARE(table()->horizontalHeaderItem(0)->text(), QStringLiteral("Číslo"));
    typeParcel();
    // By hand, taking 1000 and 2000 off the coordinates: twice the area is |10·55 − 70·60 +
    // 70·(−5) − 65·55| = 7575, so P = 3787.50. The sides 60.83 + 60.21 + 60.21 + 65.19 make the
    // perimeter 246.44.
    QVERIFY(ui->compute().isEmpty());
    QCOMPARE(ui->text("EditH1"), QStringLiteral("3787,50"));
    QCOMPARE(ui->text("EditH1m"), QStringLiteral("1,74"));
    QCOMPARE(ui->text("EditH2"), QStringLiteral("246,44"));
    // The computed columns: Y of the next point less Y of the one before, the side.
    const int dY = static_cast<int>(tasks::columnIndex(areaTable(), "dY"));
    const int side = static_cast<int>(tasks::columnIndex(areaTable(), "s"));
    // The neighbours wrap round: for the first row the point before is the fourth, 1010 − 1065 =
    // −55. Likewise the last row's side runs back to the first point, √(65² + 5²) = 65.19.
    QCOMPARE(table()->item(0, dY)->text(), QStringLiteral("-55,00"));
    QCOMPARE(table()->item(3, side)->text(), QStringLiteral("65,19"));
    QVERIFY(!(table()->item(0, dY)->flags() & Qt::ItemIsEditable));
    // The plan window draws the polygon of the rows, named by their numbers, and lists the
    // values under the coordinates.
    ui->window().mn_planClick();
    auto* plan = qobject_cast<TObsPlan*>(ui->window().planWindow());
    QVERIFY(plan && QTest::qWaitForWindowExposed(plan));
    plan->refreshPlan();
    const plan::Ground g = plan->planModel().ground();
    QCOMPARE(g.points.size(), std::size_t(4));
    // As many lines as points: the side closing the polygon is drawn too.
    QCOMPARE(g.lines.size(), std::size_t(4));
    QCOMPARE(g.points[2].name, std::string("3"));
    const std::string listing = plan->planModel().listing();
    QVERIFY2(listing.find("P [m²] = 3787,50 ± 1,74") != std::string::npos, listing.c_str());
}

void TestTableTasks::rowsAddedAndRemoved() {
    ui->trigger(QStringLiteral("mn_vymera"));
    typeParcel();
    // The current row decides where the new one goes: with row 1 current it comes in at row 2, and
    // 1070 moves from row 2 to row 3.
    table()->setCurrentCell(1, 1);
    QTest::mouseClick(ui->find<QPushButton>(QStringLiteral("bt_pridajbod")), Qt::LeftButton);
    QCOMPARE(table()->rowCount(), 5);
    // The new row after the current one, empty number and zeros; the rest moved down.
    QCOMPARE(table()->item(2, 0)->text(), QString());
    QCOMPARE(table()->item(2, 1)->text(), QStringLiteral("0"));
    QCOMPARE(table()->item(3, 1)->text(), QStringLiteral("1070"));
    // The last point keeps its number 4 although it is now the fifth row; adding a row does not
    // renumber the others.
    QCOMPARE(table()->item(4, 0)->text(), QStringLiteral("4"));
    // The number of rows is an input of its own beside the cells and has to follow the table.
    QCOMPARE(ui->window().inputText(tasks::rowCountField(areaTable())), QStringLiteral("5"));
    QTest::mouseClick(ui->find<QPushButton>(QStringLiteral("bt_odoberbod")), Qt::LeftButton);
    QCOMPARE(table()->rowCount(), 4);
    QCOMPARE(table()->item(2, 1)->text(), QStringLiteral("1070"));
    // Enter on a cell computes, as in the fields.
    table()->setFocus();
    table()->setCurrentCell(0, 1);
    QTest::keyClick(table(), Qt::Key_Return);
    // This area also shows which row was removed. Had row 1 gone instead of the new one, 1070
    // would still stand in row 2, but the parcel would have lost a corner.
    QCOMPARE(ui->text("EditH1"), QStringLiteral("3787,50"));
    QVERIFY(ui->boxes().isEmpty());
}

void TestTableTasks::refusedPolygonKeepsTheResultsStale() {
    ui->trigger(QStringLiteral("mn_vymera"));
    typeParcel();
    QVERIFY(ui->compute().isEmpty());
    // The computed cells are written as the result fields are: in the table's colour
    // after the Compute, in the fields' stale grey from a changed input on.
    const int side = static_cast<int>(tasks::columnIndex(areaTable(), "s"));
    const auto staleCells = [this, side] {
        // Read at each call, so the cells are compared with the colour the result field has at
        // that moment. A cell without ForegroundRole data is written in the table's own colour and
        // is not counted.
        const QColor grey = ui->field(QStringLiteral("EditH1"))->palette().color(QPalette::Text);
        int count = 0;
        for (int r = 0; r < table()->rowCount(); ++r) {
            const QVariant writing = table()->item(r, side)->data(Qt::ForegroundRole);
            count += writing.isValid() && writing.value<QBrush>().color() == grey;
        }
        return count;
    };
    QCOMPARE(staleCells(), 0);
    // Points 2 and 3 exchanged: sides 1–2 and 3–4 cross.
    table()->item(1, 1)->setText(QStringLiteral("1070"));
    table()->item(1, 2)->setText(QStringLiteral("2055"));
    table()->item(2, 1)->setText(QStringLiteral("1010"));
    table()->item(2, 2)->setText(QStringLiteral("2060"));
    QVERIFY(ui->window().isStale("EditH1"));
    // All four rows turn stale together, also the side of a row that was not edited.
    QCOMPARE(staleCells(), 4);
    // The exchanged order makes sides 1–2 and 3–4 the diagonals of the parcel; they cross near
    // 1036.5, 2028.7.
    const QList<guitest::Box> boxes = ui->compute();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes[0].text.startsWith(QStringLiteral("Výmeru nemožno vypočítať: strany")),
             qPrintable(boxes[0].text));
    QVERIFY(boxes[0].informativeText.contains(QStringLiteral("v poradí po jeho obvode")));
    // A refused Compute neither clears nor replaces the earlier area; it stays readable and stays
    // marked as stale.
    QCOMPARE(ui->text("EditH1"), QStringLiteral("3787,50"));
    QVERIFY(ui->window().isStale("EditH1"));
    QCOMPARE(staleCells(), 4);
    // The parcel as it was: every result fresh again.
    typeParcel();
    QVERIFY(ui->compute().isEmpty());
    QVERIFY(!ui->window().isStale("EditH1"));
    QCOMPARE(staleCells(), 0);
}

void TestTableTasks::savedAreaOpensAsItWas() {
    ui->trigger(QStringLiteral("mn_presnost"));
    ui->trigger(QStringLiteral("mn_vymera"));
    typeParcel();
    // Row 4 exists only after this click; the three lines below would otherwise dereference a null
    // item.
    QTest::mouseClick(ui->find<QPushButton>(QStringLiteral("bt_pridajbod")), Qt::LeftButton);
    table()->item(4, 0)->setText(QStringLiteral("5a"));
    table()->item(4, 1)->setText(QStringLiteral("1030,5"));
    table()->item(4, 2)->setText(QStringLiteral("1980"));
    QVERIFY(ui->compute().isEmpty());
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("parcela.sur"));
    QVERIFY(ui->window().saveFile(path));
    // Kept as text before the window is opened again, to compare the reopened result with what was
    // shown at saving.
    const QString area = ui->text("EditH1");

    QVERIFY(ui->open());
    QVERIFY(ui->window().openFile(path));
    QCOMPARE(ui->window().taskState().task, 8);
    QCOMPARE(table()->rowCount(), 5);
    QCOMPARE(table()->item(4, 0)->text(), QStringLiteral("5a"));
    QCOMPARE(table()->item(4, 1)->text(), QStringLiteral("1030,5"));
    // The mean error of this row was not typed after the row was added; the value is read from the
    // inputs by field name, not from the cell.
    QCOMPARE(ui->window().inputText(cell(4, "mXY")), QStringLiteral("0,02"));
    QCOMPARE(ui->text("EditH1"), area);
    // Filling the table from the file must not count as a change, while the single edit below
    // must.
    QVERIFY(!ui->window().hasUnsavedChanges());
    table()->item(0, 1)->setText(QStringLiteral("999"));
    QVERIFY(ui->window().hasUnsavedChanges());
    QVERIFY(ui->boxes().isEmpty());
}

QTEST_MAIN(TestTableTasks)
#include "tst_tabletasks.moc"
