// SPDX-License-Identifier: GPL-3.0-or-later
// The main window and the list of coordinates: the list's window, the completers of the
// given points' number fields, and the new points of a Compute going into the list.
#include <QAbstractItemView>
#include <QCompleter>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>
#include <functional>

#include "app/Hlavne.h"
#include "app/Zoznam.h"
#include "core/numtext.h"
#include "platform/qt/messages.h"
#include "tasks/pointlist.h"
#include "tasks/tasks.h"
#include "ui_Hlavne.h"

namespace {

// A value as a field shows it: every digit it has (the shortest text that reads back as
// it), with the user's decimal separator.
QString fieldText(double v) {
    QString text = QString::number(v, 'g', QLocale::FloatingPointShortest);
    text.replace(QLatin1Char('.'), QLatin1Char(numtext::decimalSeparator()));
    return text;
}

// The completer of a given point's number field. Enter on an offer chooses it and does no
// more: the field's own Enter, which computes, waits for the coordinates to be complete.
// Enter with no offer chosen is the field's.
class PointCompleter : public QCompleter {
public:
    using QCompleter::QCompleter;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The popup, made when first asked for, is at least wide enough for a point's
        // number and its coordinates' start, however narrow the field.
        if (event->type() == QEvent::Show)
            if (auto* view = qobject_cast<QAbstractItemView*>(watched))
                view->setMinimumWidth(120);
        // Only a key press asks for the popup: asked during its making, it would be made
        // again.
        if (event->type() == QEvent::KeyPress && watched == popup()) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            const QModelIndex chosen = popup()->currentIndex();
            if ((key == Qt::Key_Return || key == Qt::Key_Enter) && chosen.isValid()) {
                popup()->hide();
                emit activated(chosen.data(completionRole()).toString());
                return true;
            }
        }
        return QCompleter::eventFilter(watched, event);
    }
};

// Gives a given point's number field its completer when the field first takes the focus
// or a key, not at the start (three completers cost about a millisecond of it). Made
// before the field's own handling of that event, the completer works from it on as one
// set at the start.
class FirstUse : public QObject {
public:
    FirstUse(QLineEdit* field, std::function<void(QLineEdit*)> make)
        : QObject(field), make_(std::move(make)) {
        field->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::FocusIn && event->type() != QEvent::KeyPress)
            return false;
        auto* field = static_cast<QLineEdit*>(watched);
        field->removeEventFilter(this);
        make_(field);
        // A field that has the focus joined the completer to itself on taking it; its
        // focus-in joins them again.
        if (event->type() == QEvent::FocusIn)
            disconnect(field->completer(), nullptr, field, nullptr);
        deleteLater();
        return false;
    }

private:
    std::function<void(QLineEdit*)> make_;
};

// The editor of a table's point-number cells: a line with the list's points offered, a
// point chosen filling its row.
class PointCellDelegate : public QStyledItemDelegate {
public:
    PointCellDelegate(QAbstractItemModel* numbers, std::function<void(int, const QString&)> chosen,
                      QObject* parent)
        : QStyledItemDelegate(parent), numbers_(numbers), chosen_(std::move(chosen)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& index) const override {
        auto* edit = new QLineEdit(parent);
        auto* completer = new PointCompleter(numbers_, edit);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::PopupCompletion);
        completer->setObjectName(QStringLiteral("completerRiadku"));
        edit->setCompleter(completer);
        const int row = index.row();
        const auto chosen = chosen_;
        connect(completer, qOverload<const QString&>(&QCompleter::activated), edit,
                [chosen, row](const QString& number) { chosen(row, number); });
        return edit;
    }

private:
    QAbstractItemModel* numbers_;
    std::function<void(int, const QString&)> chosen_;
};

QString described(const pointlist::Point& p) {
    return QStringLiteral("Y %1, X %2")
        .arg(QString::fromStdString(numtext::FormatFloat("0.000", p.Y)),
             QString::fromStdString(numtext::FormatFloat("0.000", p.X)));
}

} // namespace

void THlavne::setUpPointList() {
    connectCommand(ui->mn_zoznam, &THlavne::mn_zoznamClick);
    pointNumbers_ = new QStringListModel(this);
    const std::vector<tasks::GivenPoint>& given = tasks::givenPoints();
    for (std::size_t i = 0; i < given.size(); ++i) {
        const int index = static_cast<int>(i);
        new FirstUse(field(given[i].nameField), [this, index](QLineEdit* name) {
            auto* completer = new PointCompleter(pointNumbers_, this);
            completer->setCaseSensitivity(Qt::CaseInsensitive);
            completer->setCompletionMode(QCompleter::PopupCompletion);
            completer->setObjectName(QStringLiteral("completer%1").arg(index + 1));
            name->setCompleter(completer);
            // Only a point chosen from the list fills the coordinates; a number typed by
            // hand leaves them as they are.
            connect(completer, qOverload<const QString&>(&QCompleter::activated), this,
                    [this, index](const QString& number) { fillGivenPoint(index, number); });
        });
    }
    // The number cells of the tables whose rows carry coordinates.
    for (const tasks::Task& t : tasks::all()) {
        if (!t.hasTable() || !tasks::column(t.table, "Y") || !tasks::column(t.table, "X"))
            continue;
        auto* table = findChild<QTableWidget*>(QLatin1String(t.table.objectName));
        if (!table)
            continue;
        const tasks::Table* declared = &t.table;
        for (std::size_t c = 0; c < t.table.columns.size(); ++c)
            if (t.table.columns[c].kind == tasks::ColumnKind::Name)
                table->setItemDelegateForColumn(
                    static_cast<int>(c), new PointCellDelegate(
                                             pointNumbers_,
                                             [this, declared](int row, const QString& number) {
                                                 fillTableRow(*declared, row, number);
                                             },
                                             table));
    }
}

bool THlavne::fillTableRow(const tasks::Table& table, int row, const QString& number) {
    auto* widget = findChild<QTableWidget*>(QLatin1String(table.objectName));
    const pointlist::Point* p = document_.pointList().find(number.toStdString());
    if (!widget || !p || row < 0 || row >= widget->rowCount())
        return false;
    const auto set = [&](const char* key, double value) {
        if (const tasks::Column* c = tasks::column(table, key))
            if (QTableWidgetItem* item =
                    widget->item(row, static_cast<int>(c - table.columns.data())))
                item->setText(fieldText(value));
    };
    for (std::size_t c = 0; c < table.columns.size(); ++c)
        if (table.columns[c].kind == tasks::ColumnKind::Name) {
            if (QTableWidgetItem* item = widget->item(row, static_cast<int>(c)))
                item->setText(number);
            break;
        }
    set("Y", p->Y);
    set("X", p->X);
    if (ui->mn_presnost->isChecked() && p->mXY)
        set("mXY", *p->mXY);
    updateModified();
    return true;
}

void THlavne::mn_zoznamClick() {
    if (!zoznam_) {
        zoznam_ = new TZoznam(this);
        zoznam_->setAttribute(Qt::WA_QuitOnClose, false);
        zoznam_->showList(document_.pointList());
        connect(zoznam_, &TZoznam::listChanged, this, [this](const pointlist::PointList& list) {
            document_.setPointList(list);
            pointListChanged();
            updateModified();
        });
    }
    zoznam_->show();
    zoznam_->raise();
    zoznam_->activateWindow();
}

void THlavne::pointListChanged() {
    const pointlist::PointList& list = document_.pointList();
    if (zoznam_ && !(zoznam_->list() == list))
        zoznam_->showList(list);
    if (!pointNumbers_)
        return;
    std::vector<std::string> numbers;
    for (const pointlist::Point& p : list.points())
        numbers.push_back(p.number);
    std::sort(numbers.begin(), numbers.end(), [](const std::string& a, const std::string& b) {
        return pointlist::compareNumbers(a, b) < 0;
    });
    QStringList texts;
    for (const std::string& n : numbers)
        texts << QString::fromStdString(n);
    if (pointNumbers_->stringList() != texts)
        pointNumbers_->setStringList(texts);
}

bool THlavne::fillGivenPoint(int index, const QString& number) {
    const std::vector<tasks::GivenPoint>& given = tasks::givenPoints();
    if (index < 0 || static_cast<std::size_t>(index) >= given.size())
        return false;
    const pointlist::Point* p = document_.pointList().find(number.toStdString());
    if (!p)
        return false;
    const tasks::GivenPoint& g = given[static_cast<std::size_t>(index)];
    field(g.nameField)->setText(number);
    field(g.y.field)->setText(fieldText(p->Y));
    field(g.x.field)->setText(fieldText(p->X));
    if (ui->mn_presnost->isChecked() && p->mXY)
        field(g.meanError.field)->setText(fieldText(*p->mXY));
    updateModified();
    return true;
}

void THlavne::takeNewPoints() {
    if (opening_ || (document_.pointList().empty() && !(zoznam_ && zoznam_->isVisible())))
        return;
    pointlist::PointList list = document_.pointList();
    const pointlist::Taken taken = pointlist::takeComputed(
        list, pointlist::computedPoints(st_, lastInputs_),
        [this](const pointlist::Point& inList, const pointlist::Point& computed) {
            platform::MessageRequest question;
            question.parent = this;
            question.title = platform::applicationTitle();
            question.text = QCoreApplication::translate(
                                "HlavneZoznam", "Bod „%1“ už je v zozname súradníc. Nahradiť ho "
                                                "novým výsledkom?")
                                .arg(QString::fromStdString(inList.number));
            question.informativeText =
                QCoreApplication::translate("HlavneZoznam",
                                            "V zozname: %1 (%2).\nNový výsledok: %3 (%4).")
                    .arg(described(inList), QString::fromStdString(pointlist::originText(inList)),
                         described(computed),
                         QString::fromStdString(pointlist::originText(computed)));
            question.icon = QMessageBox::Question;
            question.buttons = QMessageBox::Yes | QMessageBox::No;
            question.defaultButton = QMessageBox::Yes;
            question.buttonTexts = {
                {QMessageBox::Yes, QCoreApplication::translate("HlavneZoznam", "Nahradiť")},
                {QMessageBox::No, QCoreApplication::translate("HlavneZoznam", "Ponechať")}};
            return platform::showMessage(question) == QMessageBox::Yes;
        });
    if (taken.added.empty() && taken.replaced.empty())
        return;
    document_.setPointList(list);
    pointListChanged();
    updateModified();
}
