// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's commands, in this order: the task modes, Compute, what is seen (the
// background, the scheme panel, the About box), the guidance, the menu "Súbor" with the
// exercise document, and class work.
#include "app/Hlavne.h"

#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QBrush>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateTime>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QStyle>
#include <QStyleFactory>
#include <QTableWidget>
#include <QUrl>
#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <unordered_set>

#include "app/HelpWindow.h"
#include "app/Kontrola.h"
#include "app/NoveCvicenia.h"
#include "app/Protokol.h"
#include "core/fpu.h"
#include "files/language.h"
#include "plan/ObsPlan.h"
#include "platform/qt/lazyicon.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"
#include "tasks/diagnostics.h"
#include "tasks/explain.h"
#include "tasks/tasks.h"
#include "ui_Hlavne.h"

namespace {

/// Makes a combo box's list as wide as a box that shows its longest choice, where the
/// form's box is narrower, when the box is first shown: measuring the choices and making
/// the list cost about 6 % of the start, and the boxes of a task not shown need neither.
class ListAsWideAsItsChoices : public QObject {
public:
    explicit ListAsWideAsItsChoices(QComboBox* box) : QObject(box) {
        box->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show)
            return false;
        auto* box = static_cast<QComboBox*>(watched);
        box->removeEventFilter(this);
        box->view()->setMinimumWidth(box->sizeHint().width());
        deleteLater();
        return false;
    }
};

/// The Compute command's view of the window: the texts of its edit fields, and the
/// result fields and message boxes it shows. Each box keeps the command's message and
/// gains an informative text that explains it (model/explain.h).
class WindowFields : public computation::FieldReader, public computation::Sink {
public:
    explicit WindowFields(const THlavne& window) : window_(window) {}

    std::string text(const char* name) const override {
        return window_.inputText(name).toStdString();
    }
    void show(const char* name, const std::string& text) override {
        const_cast<THlavne&>(window_).setInputText(name, QString::fromStdString(text));
        shown_.emplace_back(name);
    }
    void message(const computation::Message& m) override {
        explain::Situation situation;
        situation.state = &window_.taskState();
        situation.resultsShown = !window_.field("EditV11")->text().isEmpty();
        if (!m.field.empty()) {
            situation.fieldText = window_.inputText(m.field).toStdString();
            const auto* edit = window_.findChild<const QLineEdit*>(QString::fromStdString(m.field));
            situation.fieldShown = !edit || edit->isVisibleTo(&window_);
        }
        if (m.kind == computation::Message::Kind::Domain)
            situation.domainIndex = ++domainReports_;
        const explain::Explanation e = explain::explain(m, situation);
        if (!e.focus.empty())
            focus_ = e.focus;

        platform::MessageRequest request;
        request.parent = QApplication::activeWindow();
        request.title = platform::applicationTitle();
        request.text = QString::fromStdString(m.text);
        request.informativeText = QString::fromStdString(e.text);
        // A mean error that cannot be estimated ends no computation: a warning, no error.
        request.icon = m.kind == computation::Message::Kind::Notice ? QMessageBox::Warning
                                                                    : QMessageBox::Critical;
        request.buttons = QMessageBox::Ok;
        platform::showMessage(request);
    }

    const std::vector<std::string>& shown() const { return shown_; }
    const std::string& focus() const { return focus_; }

private:
    const THlavne& window_;
    std::vector<std::string> shown_;
    std::string focus_;
    int domainReports_ = 0;
};

} // namespace

THlavne::THlavne(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::THlavne>()) {
    // The window's font, 11 pixels high, set before the controls are made.
    QFont windowFont = font();
    windowFont.setPixelSize(11);
    setFont(windowFont);
    // Likewise the designed light colours, whatever the desktop's theme.
    setPalette(designedPalette());
    ui->setupUi(this);
    QFont captionFont = windowFont;
    captionFont.setPixelSize(12);
    ui->Label40->setFont(captionFont);

    resize(455, 383);
    move(189, 90);
    ui->Panel1->installEventFilter(this);

    // Each task's menu item selects it.
    for (const tasks::Task& t : tasks::all()) {
        auto* action = findChild<QAction*>(QLatin1String(t.menuAction));
        if (!action)
            throw std::logic_error(std::string("no menu item ") + t.menuAction);
        const int code = t.code;
        connect(action, &QAction::triggered, this, [this, code] {
            platform::guarded([this, code] { selectTask(code); });
            updateModified();
        });
    }
    connectCommand(ui->mn_presnost, &THlavne::mn_presnostClick);
    connectCommand(ui->mn_pozadie, &THlavne::mn_pozadieClick);
    connectCommand(ui->mn_schema, &THlavne::mn_schemaClick);
    connectCommand(ui->mn_plan, &THlavne::mn_planClick);
    connectCommand(ui->mn_exportplan, &THlavne::mn_exportplanClick);
    connectCommand(ui->mn_tlacplan, &THlavne::mn_tlacplanClick);
    connectCommand(ui->mn_protokol, &THlavne::mn_protokolClick);
    connectCommand(ui->mn_mapa, &THlavne::mn_mapaClick);
    connectCommand(ui->Oprograme1, &THlavne::Oprograme1Click);
    connectCommand(ui->mn_kopiruj, &THlavne::mn_kopirujClick);
    connectCommand(ui->mn_pomocnik, &THlavne::mn_pomocnikClick);
    setUpLanguageMenu();
    connect(ui->bt_rataj, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_ratajClick(); }); });
    connect(ui->bt_pridajbod, &QPushButton::clicked, this, [this] {
        platform::guarded([this] { bt_pridajbodClick(); });
        updateModified();
    });
    connect(ui->bt_odoberbod, &QPushButton::clicked, this, [this] {
        platform::guarded([this] { bt_odoberbodClick(); });
        updateModified();
    });
    setUpTables();

    registerStoredResources();
    ui->Image2->hide(); // its picture is decoded when it is first shown
    setUpGuidance();

    // The creation handler: the selection of task 1. An error in it (a missing scheme
    // picture) is shown and creation goes on.
    st_.task = 1;
    platform::guarded([this] { mn_rajonClick(); });
    setUpFileMenu();
    setUpClasswork();
    setUpPointList();
}

THlavne::~THlavne() = default;

void THlavne::connectCommand(QAction* action, void (THlavne::*command)()) {
    connect(action, &QAction::triggered, this, [this, action, command] {
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        platform::guarded([this, command] { (this->*command)(); });
        updateModified();
    });
}

bool THlavne::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->Panel1 && event->type() == QEvent::Resize) {
        ui->Image2->setGeometry(ui->Panel1->rect());
        // Widened by hand or maximised: the scheme picture comes into view. Decoded after
        // the resize, so that a failure's box does not open inside it.
        if (!schemeData_.isEmpty() && schemeInView())
            QMetaObject::invokeMethod(
                this, [this] { platform::guarded([this] { decodeSchemePicture(); }); },
                Qt::QueuedConnection);
    }
    return QMainWindow::eventFilter(watched, event);
}

QString THlavne::planPointName(int index) const {
    const std::vector<const char*>& names = tasks::pointNameFields();
    if (index < 0 || index >= static_cast<int>(names.size()))
        return QString();
    return field(names[static_cast<std::size_t>(index)])->text();
}

QString THlavne::planRowName(int row) const {
    const tasks::Task& t = tasks::task(st_.task);
    if (!t.hasTable())
        return QString();
    for (const tasks::Column& c : t.table.columns)
        if (c.kind == tasks::ColumnKind::Name)
            return inputText(tasks::cellField(t.table, row + 1, c));
    return QString();
}

QLineEdit* THlavne::field(const char* objectName) const {
    auto* edit = findChild<QLineEdit*>(QLatin1String(objectName));
    if (!edit)
        throw std::logic_error(std::string("no field ") + objectName);
    return edit;
}

// ---- Task modes -------------------------------------------------------------------

void THlavne::showErrorFields() {
    const bool on = st_.accuracyOn != 0;
    errorFieldsShown_ = on;
    for (QWidget* w : {static_cast<QWidget*>(ui->Edit03), static_cast<QWidget*>(ui->Label13),
                       static_cast<QWidget*>(ui->Edit13), static_cast<QWidget*>(ui->Edit31m),
                       static_cast<QWidget*>(ui->Edit41m), static_cast<QWidget*>(ui->EditV13),
                       static_cast<QWidget*>(ui->LabelV13)})
        w->setVisible(on);
}

void THlavne::layoutSingleResult() {
    showErrorFields();
    for (QWidget* w : {static_cast<QWidget*>(ui->Edit20), static_cast<QWidget*>(ui->Edit21),
                       static_cast<QWidget*>(ui->Edit22), static_cast<QWidget*>(ui->Edit23),
                       static_cast<QWidget*>(ui->Edit32), static_cast<QWidget*>(ui->Edit32m),
                       static_cast<QWidget*>(ui->Edit42), static_cast<QWidget*>(ui->Edit42m),
                       static_cast<QWidget*>(ui->Label32), static_cast<QWidget*>(ui->Label42),
                       static_cast<QWidget*>(ui->EditV20), static_cast<QWidget*>(ui->EditV21),
                       static_cast<QWidget*>(ui->EditV22), static_cast<QWidget*>(ui->EditV23)})
        w->hide();
}

void THlavne::layoutTwoResults() {
    showErrorFields();
    for (QWidget* w : {static_cast<QWidget*>(ui->Edit20), static_cast<QWidget*>(ui->Edit21),
                       static_cast<QWidget*>(ui->Edit22), static_cast<QWidget*>(ui->Edit23)})
        w->hide();
    for (QWidget* w : {static_cast<QWidget*>(ui->Edit32), static_cast<QWidget*>(ui->Edit42),
                       static_cast<QWidget*>(ui->Label32), static_cast<QWidget*>(ui->Label42),
                       static_cast<QWidget*>(ui->EditV20), static_cast<QWidget*>(ui->EditV21),
                       static_cast<QWidget*>(ui->EditV22)})
        w->show();
    const bool on = st_.accuracyOn != 0;
    ui->Edit32m->setVisible(on);
    ui->Edit42m->setVisible(on);
    ui->EditV23->setVisible(on);
}

void THlavne::selectTask(int task) {
    const tasks::Task& mode = tasks::task(task);
    // Results of another task are no answer to this one.
    if (task != st_.task)
        markResultsStale();
    // 1. Visibility: one or two new points, two or three given points.
    if (mode.newPoints.size() > 1) {
        layoutTwoResults();
    } else {
        layoutSingleResult();
        if (mode.givenPointCount > 2) {
            ui->Edit20->show();
            ui->Edit22->show();
            ui->Edit21->show();
            ui->Edit23->setVisible(st_.accuracyOn != 0);
        }
    }
    showTaskControls(mode);
    // 2. Labels, 3. caption.
    for (const tasks::Value& v : mode.values)
        findChild<QLabel*>(QLatin1String(v.labelField))->setText(QString::fromUtf8(v.label));
    for (const tasks::Measured& m : mode.measured)
        findChild<QLabel*>(QLatin1String(m.labelField))->setText(QString::fromUtf8(m.label));
    // The task code is stored before the picture is loaded, so that Compute always
    // computes the task the screen shows, also when its picture is missing.
    st_.task = task;
    updateTitle();
    updateTooltips();
    // 4. The scheme picture: found and its header read now, so that a missing or
    // unreadable file is said at the selection; a failure leaves the previous picture. It
    // is decoded when it is seen: now when the scheme is shown, else when it is turned on.
    platform::PictureFile picture = platform::findPicture(QString::fromUtf8(mode.picture));
    schemeFile_ = picture.fileName;
    schemeData_ = std::move(picture.data);
    updateWarningLine();
    if (schemeInView())
        decodeSchemePicture();
}

void THlavne::mn_rajonClick() { selectTask(1); }
void THlavne::mn_zorientClick() { selectTask(2); }
void THlavne::mn_zuhlovClick() { selectTask(3); }
void THlavne::mn_zdlzokClick() { selectTask(4); }
void THlavne::mn_nazadClick() { selectTask(5); }
void THlavne::mn_hansenovaClick() { selectTask(6); }

// ---- The controls of a task: tables, options, computed values ------------------------

namespace {

std::vector<tasks::NewPoint> allNewPoints();

/// The task whose table has that control's name, or nullptr.
const tasks::Task* taskOfTable(const std::string& name) {
    for (const tasks::Task& t : tasks::all())
        if (t.hasTable() && tasks::cellOf(t.table, name).row > 0)
            return &t;
    for (const tasks::Task& t : tasks::all())
        if (t.hasTable() && name == tasks::rowCountField(t.table))
            return &t;
    return nullptr;
}

const tasks::Option* optionOf(const std::string& name) {
    for (const tasks::Task& t : tasks::all())
        for (const tasks::Option& o : t.options)
            if (name == o.field)
                return &o;
    return nullptr;
}

} // namespace

QTableWidget* THlavne::taskTable() const {
    const tasks::Task& t = tasks::task(st_.task);
    return t.hasTable() ? findChild<QTableWidget*>(QLatin1String(t.table.objectName)) : nullptr;
}

QString THlavne::inputText(const std::string& name) const {
    if (const tasks::Task* t = taskOfTable(name)) {
        const auto* table = findChild<QTableWidget*>(QLatin1String(t->table.objectName));
        if (name == tasks::rowCountField(t->table))
            return QString::number(table->rowCount());
        const tasks::Cell cell = tasks::cellOf(t->table, name);
        const QTableWidgetItem* item =
            cell.row <= table->rowCount() ? table->item(cell.row - 1, static_cast<int>(cell.column))
                                          : nullptr;
        return item ? item->text() : QString();
    }
    if (const tasks::Option* o = optionOf(name))
        if (const auto* box = findChild<QComboBox*>(QLatin1String(o->field)))
            return QString::number(std::max(0, box->currentIndex()));
    return field(name.c_str())->text();
}

void THlavne::setInputText(const std::string& name, const QString& text) {
    if (const tasks::Task* t = taskOfTable(name)) {
        auto* table = findChild<QTableWidget*>(QLatin1String(t->table.objectName));
        if (name == tasks::rowCountField(t->table)) {
            const int rows = std::clamp(text.toInt(), 0, 10000);
            const int before = table->rowCount();
            table->setRowCount(rows);
            for (int r = before; r < rows; ++r)
                for (std::size_t c = 0; c < t->table.columns.size(); ++c) {
                    const tasks::Column& column = t->table.columns[c];
                    auto* item = new QTableWidgetItem(
                        column.kind == tasks::ColumnKind::Name ? QString::number(r + 1)
                        : column.kind == tasks::ColumnKind::Computed || column.optional
                            ? QString()
                            : QStringLiteral("0"));
                    if (column.kind == tasks::ColumnKind::Computed)
                        item->setFlags(item->flags() & ~Qt::ItemIsEditable);
                    item->setToolTip(QString::fromUtf8(column.meaning));
                    table->setItem(r, static_cast<int>(c), item);
                }
            return;
        }
        const tasks::Cell cell = tasks::cellOf(t->table, name);
        if (cell.row > table->rowCount())
            setInputText(tasks::rowCountField(t->table), QString::number(cell.row));
        if (QTableWidgetItem* item = table->item(cell.row - 1, static_cast<int>(cell.column)))
            item->setText(text);
        return;
    }
    if (const tasks::Option* o = optionOf(name)) {
        if (auto* box = findChild<QComboBox*>(QLatin1String(o->field)))
            box->setCurrentIndex(text.toInt());
        return;
    }
    field(name.c_str())->setText(text);
}

void THlavne::setUpTables() {
    for (const tasks::Task& t : tasks::all()) {
        if (!t.hasTable())
            continue;
        auto* table = findChild<QTableWidget*>(QLatin1String(t.table.objectName));
        if (!table)
            throw std::logic_error(std::string("no table ") + t.table.objectName);
        // Hidden with its table (showTaskControls): a header that is not hidden measures
        // all its sections anew at every change of the table's columns or size.
        table->horizontalHeader()->hide();
        table->setColumnCount(static_cast<int>(t.table.columns.size()));
        for (std::size_t c = 0; c < t.table.columns.size(); ++c) {
            const tasks::Column& column = t.table.columns[c];
            auto* header = new QTableWidgetItem(QString::fromUtf8(column.header));
            header->setToolTip(QString::fromUtf8(column.meaning));
            table->setHorizontalHeaderItem(static_cast<int>(c), header);
            const int width[] = {44, 76, 52, 70}; // by ColumnKind
            table->setColumnWidth(static_cast<int>(c), width[static_cast<int>(column.kind)]);
        }
        table->verticalHeader()->setDefaultSectionSize(20);
        table->verticalHeader()->setVisible(false);
        // Enter on a cell that is not being edited computes, as in the fields.
        connect(table, &QTableWidget::activated, this,
                [this] { platform::guarded([this] { bt_ratajClick(); }); });
        const std::string count = tasks::rowCountField(t.table);
        setInputText(count, QString::fromStdString(exercise::startTexts().at(count)));
        // A typed cell makes the results shown an answer to something else; the cells the
        // start fills in do not.
        connect(table, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
            if (item->flags() & Qt::ItemIsEditable)
                markResultsStale();
        });
    }
    // The options' lists, from the catalogue; a new choice makes the results stale.
    for (const tasks::Task& t : tasks::all())
        for (const tasks::Option& o : t.options) {
            auto* box = findChild<QComboBox*>(QLatin1String(o.field));
            if (!box)
                throw std::logic_error(std::string("no combo box ") + o.field);
            box->clear();
            for (const char* choice : o.choices)
                box->addItem(QString::fromUtf8(choice));
            box->setToolTip(QString::fromUtf8(o.meaning));
            new ListAsWideAsItsChoices(box);
            connect(box, &QComboBox::currentIndexChanged, this, [this] { markResultsStale(); });
        }
}

void THlavne::showTaskControls(const tasks::Task& task) {
    const bool on = st_.accuracyOn != 0;
    const auto show = [this](const char* name, bool visible) {
        if (QWidget* w = name ? findChild<QWidget*>(QLatin1String(name)) : nullptr)
            w->setVisible(visible);
    };
    // The given points: the rows of those the task has, their mean errors with accuracy.
    const std::vector<tasks::GivenPoint>& given = tasks::givenPoints();
    for (std::size_t i = 0; i < given.size(); ++i) {
        const bool has = static_cast<int>(i) < task.givenPointCount;
        show(given[i].nameField, has);
        show(given[i].y.field, has);
        show(given[i].x.field, has);
        show(given[i].meanError.field, has && on);
    }
    for (const char* label : {"Label10", "Label11", "Label12"})
        show(label, task.givenPointCount > 0);
    show("Label13", task.givenPointCount > 0 && on);
    // The caption beside the measured values, which a table covers.
    show("Label40", !task.hasTable());
    // The measured values and options of this task only.
    for (const tasks::Task& other : tasks::all())
        for (const tasks::Measured& m : other.measured) {
            const bool has = std::any_of(
                task.measured.begin(), task.measured.end(), [&](const tasks::Measured& n) {
                    return std::string_view(n.value.field) == m.value.field;
                });
            show(m.value.field, has);
            show(m.labelField, has);
            show(m.meanError.field, has && on);
        }
    for (const tasks::Task& other : tasks::all())
        for (const tasks::Option& o : other.options) {
            show(o.field, &other == &task);
            show(o.labelField, &other == &task);
            if (o.labelField && &other == &task)
                findChild<QLabel*>(QLatin1String(o.labelField))
                    ->setText(QString::fromUtf8(o.label));
        }
    // The new points' results, and the computed values'.
    for (const char* label : {"LabelV10", "LabelV11", "LabelV12"})
        show(label, !task.newPoints.empty());
    show("LabelV13", !task.newPoints.empty() && on);
    const std::vector<tasks::NewPoint> points = allNewPoints();
    for (const tasks::NewPoint& p : points) {
        const bool has = std::any_of(
            task.newPoints.begin(), task.newPoints.end(),
            [&](const tasks::NewPoint& n) { return std::string_view(n.nameField) == p.nameField; });
        show(p.nameField, has);
        show(p.y.field, has);
        show(p.x.field, has);
        show(p.meanError.field, has && on);
    }
    show("LabelH0", !task.values.empty());
    show("LabelH0m", !task.values.empty() && on);
    for (const tasks::Task& other : tasks::all())
        for (const tasks::Value& v : other.values) {
            const bool has =
                std::any_of(task.values.begin(), task.values.end(), [&](const tasks::Value& w) {
                    return std::string_view(w.field) == v.field;
                });
            show(v.field, has);
            show(v.labelField, has);
            if (v.errorField)
                show(
                    v.errorField, has && on && [&] {
                        for (const tasks::Value& w : task.values)
                            if (std::string_view(w.field) == v.field)
                                return w.errorField != nullptr;
                        return false;
                    }());
        }
    // The tables: this task's, its mean errors with accuracy.
    for (const tasks::Task& other : tasks::all())
        if (other.hasTable()) {
            auto* table = findChild<QTableWidget*>(QLatin1String(other.table.objectName));
            const bool shown = &other == &task;
            for (std::size_t c = 0; c < other.table.columns.size(); ++c)
                table->setColumnHidden(static_cast<int>(c), (other.table.columns[c].kind ==
                                                                 tasks::ColumnKind::MeanError ||
                                                             other.table.columns[c].accuracy) &&
                                                                !on);
            table->horizontalHeader()->setVisible(shown);
            table->setVisible(shown);
        }
    ui->bt_pridajbod->setVisible(task.hasTable());
    ui->bt_odoberbod->setVisible(task.hasTable());
}

void THlavne::bt_pridajbodClick() {
    QTableWidget* table = taskTable();
    if (!table)
        return;
    const tasks::Table& t = tasks::task(st_.task).table;
    const int at = table->currentRow() >= 0 ? table->currentRow() + 1 : table->rowCount();
    // A row at the end, then the rows after `at` moved down by one.
    const int rows = table->rowCount();
    setInputText(tasks::rowCountField(t), QString::number(rows + 1));
    for (int r = rows; r > at; --r)
        for (int c = 0; c < table->columnCount(); ++c)
            table->item(r, c)->setText(table->item(r - 1, c)->text());
    for (std::size_t c = 0; c < t.columns.size(); ++c)
        table->item(at, static_cast<int>(c))
            ->setText(t.columns[c].kind == tasks::ColumnKind::Name ||
                              t.columns[c].kind == tasks::ColumnKind::Computed ||
                              t.columns[c].optional
                          ? QString()
                          : QStringLiteral("0"));
    table->setCurrentCell(at, 0);
    markResultsStale();
}

void THlavne::bt_odoberbodClick() {
    QTableWidget* table = taskTable();
    if (!table || table->rowCount() == 0)
        return;
    table->removeRow(table->currentRow() >= 0 ? table->currentRow() : table->rowCount() - 1);
    markResultsStale();
}

void THlavne::mn_presnostClick() {
    if (ui->mn_presnost->isChecked()) {
        ui->mn_presnost->setChecked(false);
        st_.accuracyOn = 0;
    } else {
        ui->mn_presnost->setChecked(true);
        st_.accuracyOn = 1;
    }
    updateWarningLine();
}

void THlavne::showFigureWarning() {
    // A weak figure and given points that look swapped are said without a box, beside
    // the results, until a Compute without them (a failed Compute says more than enough
    // by itself).
    figureWarnings_.clear();
    swapBrief_.clear();
    swapHint_.clear();
    if (lastOutcome_.ok()) {
        figureWarnings_ = diagnostics::assess(st_).warnings();
        std::vector<std::string> names;
        for (const tasks::GivenPoint& g : tasks::givenPoints())
            names.push_back(field(g.nameField)->text().toStdString());
        const diagnostics::SwapHint swap = diagnostics::swappedCoordinates(st_, names);
        swapBrief_ = swap.brief;
        swapHint_ = swap.text;
    }
    warningsStale_ = false;
    updateWarningLine();
}

protocol::Record THlavne::protocolRecord() const {
    protocol::Record r = protocol::makeRecord(lastInputs_, st_, lastOutcome_);
    r.program = QStringLiteral("%1 %2")
                    .arg(QStringLiteral("Súradnice"), QCoreApplication::applicationVersion())
                    .trimmed()
                    .toStdString();
    r.dateTime = lastComputeTime_.toStdString();
    if (!filePath().isEmpty())
        r.fileName = document_.fileName().toStdString();
    // The accuracy map the plan shows, when it is on.
    if (const auto* plan = qobject_cast<const TObsPlan*>(plan_))
        if (plan->accuracyMap() && plan->drawnMap() && lastOutcome_.ok())
            r.mapLines = accuracymap::protocolLines(
                *plan->drawnMap(),
                field(tasks::task(st_.task).newPoints.front().nameField)->text().toStdString());
    r.inputs.studentValues = studentValues_;
    return r;
}

void THlavne::mn_protokolClick() {
    if (!mayCompute())
        return;
    if (!protocol_) {
        protocol_ = std::make_unique<TProtokol>([this] { return protocolRecord(); });
        protocol_->resize(720, 640);
        connect(this, &THlavne::computed, protocol_.get(), [this] {
            if (protocol_->isVisible())
                protocol_->refresh();
        });
    }
    protocol_->refresh();
    protocol_->show();
    protocol_->raise();
    protocol_->activateWindow();
}

void THlavne::mn_mapaClick() {
    if (!mayCompute())
        return;
    const bool on = !ui->mn_mapa->isChecked();
    ui->mn_mapa->setChecked(on);
    if (on && (!plan_ || !plan_->isVisible()))
        mn_planClick();
    if (auto* plan = qobject_cast<TObsPlan*>(plan_))
        plan->setAccuracyMap(on);
}

void THlavne::mn_planClick() {
    if (!mayCompute())
        return;
    // The plan window is built when it is first shown: nothing of it costs at start.
    if (!plan_) {
        auto plan = std::make_unique<TObsPlan>(*this, this);
        // Its pop-up menu and "Výstup" switch the accuracy map alike.
        plan->setAccuracyMap(ui->mn_mapa->isChecked());
        connect(plan.get(), &TObsPlan::accuracyMapChanged, ui->mn_mapa, &QAction::setChecked);
        ownPlan_ = std::move(plan);
        plan_ = ownPlan_.get();
    }
    plan_->show();
    plan_->raise();
    plan_->activateWindow();
}

void THlavne::mn_exportplanClick() {
    if (!mayCompute())
        return;
    if (!plan_)
        mn_planClick();
    if (auto* plan = qobject_cast<TObsPlan*>(plan_))
        plan->mm_exportClick();
}

void THlavne::mn_tlacplanClick() {
    if (!mayCompute())
        return;
    if (!plan_)
        mn_planClick();
    if (auto* plan = qobject_cast<TObsPlan*>(plan_))
        plan->mm_tlacPlanClick();
}

QString THlavne::planFileName() const { return document_.fileName(); }

// ---- Compute ----------------------------------------------------------------------

bool THlavne::mayCompute() {
    if (!document_.assignment().handIn)
        return true;
    platform::MessageRequest note;
    note.parent = this;
    note.title = platform::applicationTitle();
    note.text = tr("Cvičenie je na odovzdanie: program ho nevypočíta a jeho výsledky neukáže.");
    note.informativeText = tr("Svoje hodnoty zapíšte v okne Výstup → Skontrolovať výpočet a "
                              "súbor uložte; správnosť posúdi učiteľ s kľúčom. Súbor → Nový "
                              "začne cvičenie, ktoré program vypočíta.");
    note.icon = QMessageBox::Information;
    platform::showMessage(note);
    return false;
}

void THlavne::bt_ratajClick() {
    if (!mayCompute()) {
        // Nothing of an earlier Compute stays to be shown with this exercise.
        hasComputedInputs_ = false;
        lastOutcome_ = computation::Outcome{};
        if (plan_)
            plan_->hide();
        if (protocol_)
            protocol_->hide();
        emit computed();
        return;
    }
    WindowFields fields(*this);
    lastInputs_ = currentExercise();
    lastComputeTime_ = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    lastOutcome_ = computation::run(st_, fields, fields);
    hasComputedInputs_ = lastOutcome_.ok();
    if (hasComputedInputs_)
        computedInputs_ = lastInputs_;
    afterCompute(fields.shown(), fields.focus());
    showFigureWarning();
    if (hasComputedInputs_)
        takeNewPoints();
    emit computed();
}

// ---- What is seen -------------------------------------------------------------------
// The commands that change only what is seen: the background picture, the scheme
// panel and the About box. None of them touches the task state.

// The resources live in a static library; registering them here keeps the linker from
// dropping them. (Q_INIT_RESOURCE must be used outside any namespace.)
static void registerResources() { Q_INIT_RESOURCE(resources); }

void THlavne::registerStoredResources() { registerResources(); }

QIcon THlavne::programIcon() {
    registerResources();
    // The window's own icon, in the title bar, the task bar and the window list, is the
    // 48-pixel one; a desktop showing a larger one takes it from the installed icon theme
    // (the menu entry's icon). The 256-pixel picture is read only when a pixmap that large
    // is asked for, not handed to the window manager with every window.
    return platform::lazyIcon({{QSize(48, 48), QStringLiteral(":/suradnice-48.png")},
                               {QSize(256, 256), QStringLiteral(":/suradnice.png"), false}});
}

void THlavne::decodeBackground() {
    // The background is stored inside the program and decoded like every other picture,
    // when it is first shown. Image2 is the first child of Panel1, so everything else on
    // the panel (the edit fields and the button, and also the labels and the scheme
    // picture) is drawn in front of it.
    if (backgroundDecoded_)
        return;
    QFile file(QStringLiteral(":/background.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        throw fpu::PlatformError("Cannot open file background.jpg");
    ui->Image2->setPixmap(
        QPixmap::fromImage(platform::decodeJpeg(file.readAll(), QStringLiteral("background.jpg"))));
    backgroundDecoded_ = true;
}

bool THlavne::schemeInView() const {
    // The panel spans the window's width; at the narrow width the picture lies just
    // beyond its right edge.
    return ui->Image1->x() < width();
}

void THlavne::decodeSchemePicture() {
    if (schemeData_.isEmpty())
        return;
    // Taken out first: a picture that fails is said once, not at every resize.
    const QByteArray bytes = std::move(schemeData_);
    schemeData_.clear();
    ui->Image1->setPixmap(QPixmap::fromImage(platform::decodeJpeg(bytes, schemeFile_)));
}

void THlavne::mn_pozadieClick() {
    if (!ui->mn_pozadie->isChecked()) {
        decodeBackground();
        ui->Image2->show();
        ui->mn_pozadie->setChecked(true);
    } else {
        ui->Image2->hide();
        ui->mn_pozadie->setChecked(false);
    }
}

// The window sizes are the Qt window's own: the outer 726 x 410 and 463 of the form
// less a 4-pixel border on each side and the 23-pixel caption. The left edge is that of
// the frame.
void THlavne::mn_schemaClick() {
    if (isMaximized())
        return;
    if (!ui->mn_schema->isChecked()) {
        ui->mn_pozadie->setChecked(false);
        ui->Image2->hide();
        ui->mn_schema->setChecked(true);
        const int top = frameGeometry().top();
        resize(718, 383);
        move(50, top);
        // The window is wide whatever the picture: a damaged one is said now, and the
        // picture before stays.
        decodeSchemePicture();
    } else {
        ui->mn_schema->setChecked(false);
        resize(455, height());
    }
}

void THlavne::Oprograme1Click() {
    platform::MessageRequest request;
    request.parent = this;
    request.title = tr("O programe");
    request.text = QStringList{QStringLiteral("*  Súradnice"),
                               tr("    výpočty súradníc bodov v rovinnej geodézii"),
                               tr("*  Kontakt:"),
                               tr("    projekt Súradnice, zdrojové kódy a README"),
                               tr("*  Verzia: 0.91 (beta)"),
                               tr("*  Dátum : 4.4.2001"),
                               QString()}
                       .join(QStringLiteral("\r\n"));
    request.icon = QMessageBox::NoIcon;
    request.buttons = QMessageBox::Ok;
    platform::showMessage(request);
}

// ---- The language -------------------------------------------------------------------
// "Nastavenia → Jazyk": the user's language or one of the program's three. The texts
// are installed at the start (app/main.cpp), so another choice shows at the next one.

void THlavne::setUpLanguageMenu() {
    auto* group = new QActionGroup(this);
    const QString current = language::stored();
    for (QAction* item : {ui->mn_jazyk_system, ui->mn_jazyk_sk, ui->mn_jazyk_cs, ui->mn_jazyk_en}) {
        const QString choice = item->objectName().mid(QStringLiteral("mn_jazyk_").size());
        group->addAction(item);
        item->setChecked(choice == current);
        connect(item, &QAction::triggered, this,
                [this, choice] { platform::guarded([this, choice] { chooseLanguage(choice); }); });
    }
}

void THlavne::chooseLanguage(const QString& choice) {
    if (choice == language::stored())
        return;
    language::store(choice);
    for (QAction* item : {ui->mn_jazyk_system, ui->mn_jazyk_sk, ui->mn_jazyk_cs, ui->mn_jazyk_en})
        item->setChecked(item->objectName().endsWith(QLatin1Char('_') + choice));
    if (language::resolve(choice) == language::installed())
        return;
    platform::MessageRequest note;
    note.parent = this;
    note.title = platform::applicationTitle();
    note.text = tr("Jazyk sa zmení pri ďalšom spustení programu.");
    note.icon = QMessageBox::Information;
    platform::showMessage(note);
}

// ---- Guidance ---------------------------------------------------------------------
// What helps the user read the main window: its fixed light colours, Enter as Compute,
// the tooltips of the fields, the marking of results that belong to earlier inputs,
// copying the results and the help window. None of it touches the task state.

namespace {

/// The new points of all tasks, each once, in the order of the tasks.
std::vector<tasks::NewPoint> allNewPoints() {
    std::vector<tasks::NewPoint> points;
    for (const tasks::Task& t : tasks::all())
        for (const tasks::NewPoint& p : t.newPoints)
            if (std::none_of(points.begin(), points.end(), [&](const tasks::NewPoint& q) {
                    return std::string_view(q.nameField) == p.nameField;
                }))
                points.push_back(p);
    return points;
}

/// The result fields: coordinates and mean coordinate errors of the new points.
std::vector<const char*> resultFields() {
    std::vector<const char*> names;
    for (const tasks::NewPoint& p : allNewPoints())
        for (const char* name : {p.y.field, p.x.field, p.meanError.field})
            names.push_back(name);
    // The computed values' fields, each once.
    for (const tasks::Task& t : tasks::all())
        for (const tasks::Value& v : t.values)
            for (const char* name : {v.field, v.errorField})
                if (name && std::none_of(names.begin(), names.end(),
                                         [name](const char* n) { return qstrcmp(n, name) == 0; }))
                    names.push_back(name);
    return names;
}

/// Every field whose text a computation reads: coordinates, measured values and mean
/// errors of all tasks.
std::vector<const char*> inputFields() {
    std::vector<const char*> names;
    for (const tasks::GivenPoint& g : tasks::givenPoints())
        for (const char* name : {g.y.field, g.x.field, g.meanError.field})
            names.push_back(name);
    for (const tasks::Task& t : tasks::all())
        for (const tasks::Measured& m : t.measured)
            for (const char* name : {m.value.field, m.meanError.field})
                if (std::find_if(names.begin(), names.end(), [name](const char* n) {
                        return qstrcmp(n, name) == 0;
                    }) == names.end())
                    names.push_back(name);
    return names;
}

} // namespace

QPalette THlavne::designedPalette() {
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    QPalette colours = fusion ? fusion->standardPalette() : QPalette(QColor(240, 240, 240));
    colours.setColor(QPalette::Window, QColor(240, 240, 240));
    colours.setColor(QPalette::Button, QColor(240, 240, 240));
    colours.setColor(QPalette::Base, Qt::white);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Active, role, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        colours.setColor(QPalette::Inactive, role, Qt::black);
    return colours;
}

namespace {

/// Grey writing for a result of earlier inputs: 4.9 : 1 on the white field.
const QColor kStaleColour(0x70, 0x70, 0x70);
/// The warnings beside the results, and their grey once the results are stale (5.5 : 1
/// on the window's face).
const QColor kWarningColour(0xb0, 0, 0), kStaleWarningColour(0x60, 0x60, 0x60);

/// Writing of that colour on the widget; its other colours stay the window's.
void setWriting(QWidget* widget, const QColor& colour) {
    QPalette p;
    p.setResolveMask(0);
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        p.setColor(group, widget->foregroundRole(), colour);
    widget->setPalette(p);
}

} // namespace

void THlavne::setUpGuidance() {
    // The coloured controls: blue results and their caption, olive point numbers of the
    // new points (darkened from #808000, which has only 3.9 : 1 on white). The colours
    // are palette colours, not style sheets: a style sheet ties its control to the
    // desktop's palette, and under a dark desktop would put the blue on a dark field.
    const QColor blue(0, 0, 0xff), olive(0x70, 0x70, 0);
    setWriting(ui->LabelVysledky, blue);
    setWriting(ui->LabelVarovanie, kWarningColour); // the warning line
    for (const char* name : resultFields()) {
        setWriting(field(name), blue);
        field(name)->setProperty("freshColour", blue);
    }
    for (const tasks::NewPoint& p : allNewPoints())
        setWriting(field(p.nameField), olive);

    // Enter computes: in any edit field, and on the button, which is the default one.
    ui->bt_rataj->setDefault(true);
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (edit->isReadOnly())
            continue;
        connect(edit, &QLineEdit::returnPressed, this,
                [this] { platform::guarded([this] { bt_ratajClick(); }); });
    }

    for (const char* name : resultFields())
        field(name)->setProperty("stale", false);
    // A changed input makes the results shown an answer to something else.
    for (const char* name : inputFields())
        connect(field(name), &QLineEdit::textChanged, this, [this] { markResultsStale(); });
}

void THlavne::updateTooltips() {
    const int task = st_.task;
    auto set = [task](QLineEdit* edit) {
        QString tip =
            QString::fromStdString(explain::tooltip(task, edit->objectName().toStdString()));
        if (edit->property("stale").toBool())
            tip += QStringLiteral("\n\n") + QString::fromStdString(explain::staleNote());
        edit->setToolTip(tip);
    };
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        set(edit);
}

void THlavne::setStale(QLineEdit* edit, bool stale) {
    if (edit->property("stale").toBool() == stale)
        return;
    edit->setProperty("stale", stale);
    setWriting(edit, stale ? kStaleColour : edit->property("freshColour").value<QColor>());
    QString tip =
        QString::fromStdString(explain::tooltip(st_.task, edit->objectName().toStdString()));
    if (stale)
        tip += QStringLiteral("\n\n") + QString::fromStdString(explain::staleNote());
    edit->setToolTip(tip);
}

void THlavne::setComputedCellsStale(const std::vector<std::string>* written, bool othersStale) {
    // Once all are grey, each further typed input or cell (a whole table as a file opens)
    // costs nothing here.
    if (!written && computedCellsStale_)
        return;
    bool anyFresh = false;
    const std::unordered_set<std::string> fresh =
        written ? std::unordered_set<std::string>(written->begin(), written->end())
                : std::unordered_set<std::string>();
    for (const tasks::Task& t : tasks::all()) {
        if (!t.hasTable())
            continue;
        auto* table = findChild<QTableWidget*>(QLatin1String(t.table.objectName));
        for (std::size_t c = 0; c < t.table.columns.size(); ++c) {
            const tasks::Column& column = t.table.columns[c];
            if (column.kind != tasks::ColumnKind::Computed)
                continue;
            for (int r = 0; r < table->rowCount(); ++r) {
                QTableWidgetItem* item = table->item(r, static_cast<int>(c));
                if (!item)
                    continue;
                bool stale = othersStale && !item->text().isEmpty();
                if (written && fresh.count(tasks::cellField(t.table, r + 1, column))) {
                    stale = false;
                    anyFresh = true;
                } else if (written && !othersStale) {
                    continue; // as it is
                }
                // A stale cell has the grey foreground, a fresh one the table's.
                if (item->data(Qt::ForegroundRole).isValid() != stale)
                    item->setData(Qt::ForegroundRole,
                                  stale ? QVariant(QBrush(kStaleColour)) : QVariant());
            }
        }
    }
    computedCellsStale_ = othersStale && !anyFresh;
}

void THlavne::markResultsStale() {
    for (const char* name : resultFields())
        setStale(field(name), true);
    setComputedCellsStale(nullptr, true);
    // What was said about the figure belongs to those results.
    if (!warningsStale_) {
        warningsStale_ = true;
        updateWarningLine();
    }
}

void THlavne::updateWarningLine() {
    QStringList lines, tips;
    if (!figureWarnings_.empty()) {
        lines << tr("Slabý útvar – pozri protokol (F7)");
        tips << QString::fromStdString(figureWarnings_);
    }
    if (!swapBrief_.empty()) {
        lines << QString::fromStdString(swapBrief_);
        tips << QString::fromStdString(swapHint_);
    }
    const bool warned = !lines.isEmpty();
    if (warned && warningsStale_)
        tips << QString::fromStdString(explain::staleNote());
    // F9 changes what the next Compute does; the mean-error fields follow at the next
    // task selection.
    if (errorFieldsShown_ != (st_.accuracyOn != 0)) {
        const bool on = st_.accuracyOn != 0;
        lines << (on ? tr("Presnosť: pri ďalšom Rataj, polia pri výbere úlohy")
                     : tr("Bez presnosti pri ďalšom Rataj, polia pri výbere úlohy"));
        tips << (on ? tr("Presnosť je zapnutá: ďalší výpočet (Rataj) ju už počíta. "
                         "Polia stredných chýb sa ukážu pri najbližšom výbere "
                         "úlohy (F1 až F6).")
                    : tr("Presnosť je vypnutá: ďalší výpočet (Rataj) ju už "
                         "nepočíta. Polia stredných chýb sa skryjú pri najbližšom "
                         "výbere úlohy (F1 až F6)."));
    }
    QLabel* label = ui->LabelVarovanie;
    label->setText(lines.join(QLatin1Char('\n')));
    label->setToolTip(tips.join(QStringLiteral("\n\n")));
    setWriting(label, !warned          ? QColor(Qt::black)
                      : warningsStale_ ? kStaleWarningColour
                                       : kWarningColour);
    label->setVisible(!lines.isEmpty());
}

bool THlavne::isStale(const char* objectName) const {
    return field(objectName)->property("stale").toBool();
}

void THlavne::afterCompute(const std::vector<std::string>& shown, const std::string& focus) {
    for (const char* name : resultFields()) {
        const bool written = std::find(shown.begin(), shown.end(), name) != shown.end();
        if (written)
            setStale(field(name), false);
        else if (!lastOutcome_.ok())
            setStale(field(name), true);
    }
    setComputedCellsStale(&shown, !lastOutcome_.ok());
    QTableWidget* table = taskTable();
    const tasks::Cell cell =
        table ? tasks::cellOf(tasks::task(st_.task).table, focus) : tasks::Cell{};
    if (cell.row > 0 && cell.row <= table->rowCount()) {
        table->setCurrentCell(cell.row - 1, static_cast<int>(cell.column));
        table->setFocus(Qt::OtherFocusReason);
    } else if (!focus.empty() && findChild<QLineEdit*>(QString::fromStdString(focus))) {
        QLineEdit* edit = field(focus.c_str());
        if (edit->isVisibleTo(this)) {
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        }
    }
    // The plan takes its data from this window at each of its refreshes.
    if (plan_ && plan_->isVisible())
        plan_->update();
}

void THlavne::mn_kopirujClick() {
    if (!mayCompute())
        return;
    QStringList rows;
    for (const tasks::NewPoint& p : tasks::task(st_.task).newPoints) {
        const QLineEdit* meanError = field(p.meanError.field);
        rows << QStringList{field(p.nameField)->text(), field(p.y.field)->text(),
                            field(p.x.field)->text(),
                            meanError->isVisibleTo(this) ? meanError->text() : QString()}
                    .join(QLatin1Char('\t'));
    }
    for (const tasks::Value& v : tasks::task(st_.task).values) {
        const QLineEdit* meanError = v.errorField ? field(v.errorField) : nullptr;
        rows << QStringList{QString::fromUtf8(v.label), field(v.field)->text(),
                            meanError && meanError->isVisibleTo(this) ? meanError->text()
                                                                      : QString()}
                    .join(QLatin1Char('\t'));
    }
    QApplication::clipboard()->setText(rows.join(QLatin1Char('\n')) + QLatin1Char('\n'));
}

void THlavne::mn_pomocnikClick() {
    if (!help_) {
        help_ = new HelpWindow(this);
        // Beside the main window, so that both can be read together.
        help_->move(frameGeometry().topRight() + QPoint(8, 0));
    }
    help_->show();
    help_->raise();
    help_->activateWindow();
}

QWidget* THlavne::helpWindow() const { return help_; }

// ---- The menu "Súbor" --------------------------------------------------------------
// The menu "Súbor": new, open, save, save as, the recent files, the worked examples and
// the end of the program; and the exercise files dropped on the window.

// The examples live in a static library; registering them here keeps the linker from
// dropping them. (Q_INIT_RESOURCE must be used outside any namespace.)
static void registerExamples() { Q_INIT_RESOURCE(examples); }

namespace {

QString fileFilter() {
    return QCoreApplication::translate("THlavne", "Cvičenia Súradníc (*.%1);;Všetky súbory (*)")
        .arg(QLatin1String(exercisefile::kExtension));
}

} // namespace

void THlavne::setUpFileMenu() {
    registerExamples();
    connectCommand(ui->mn_novy, &THlavne::mn_novyClick);
    connectCommand(ui->mn_otvor, &THlavne::mn_otvorClick);
    connectCommand(ui->mn_uloz, &THlavne::mn_ulozClick);
    connectCommand(ui->mn_ulozako, &THlavne::mn_ulozakoClick);
    connectCommand(ui->mn_koniec, &THlavne::mn_koniecClick);
    for (const tasks::Task& t : tasks::all()) {
        QAction* example = ui->mn_priklady->addAction(QString::fromUtf8(t.name));
        example->setObjectName(QStringLiteral("mn_priklad%1").arg(t.code));
        const int code = t.code;
        connect(example, &QAction::triggered, this,
                [this, code] { platform::guarded([this, code] { openExample(code); }); });
    }
    rebuildRecentMenu();
    // Whatever is typed into an input field may make the exercise differ from its file.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (!edit->isReadOnly())
            connect(edit, &QLineEdit::textEdited, this, [this] { updateModified(); });
    setAcceptDrops(true);
    document_.setFile(QString(), currentExercise());
}

exercise::Exercise THlavne::currentExercise() const {
    exercise::Exercise e;
    e.task = st_.task;
    e.accuracy = ui->mn_presnost->isChecked();
    e.scheme = ui->mn_schema->isChecked();
    e.background = ui->mn_pozadie->isChecked();
    for (const std::string& name : exercise::taskFields(st_.task))
        e.texts[name] = inputText(name).toStdString();
    for (const std::string& name : exercise::cellFields(e))
        e.texts[name] = inputText(name).toStdString();
    e.studentValues = studentValues_;
    return e;
}

bool THlavne::hasUnsavedChanges() const { return document_.hasUnsavedChanges(currentExercise()); }

void THlavne::updateModified() { setWindowModified(document_.showsModified(currentExercise())); }

void THlavne::updateTitle() {
    setWindowTitle(document_.title(QString::fromUtf8(tasks::task(st_.task).caption)));
    if (filePath().isEmpty())
        setWindowModified(false);
    else
        updateModified();
}

void THlavne::setCurrentFile(const QString& path) {
    document_.setFile(path, currentExercise());
    pointListChanged();
    if (!path.isEmpty())
        rebuildRecentMenu();
    updateTitle();
}

QString THlavne::chooseFile(FileDialog kind, const QString& suggested) {
    if (chooseFile_)
        return chooseFile_(kind, suggested);
    if (kind == FileDialog::Open)
        return QFileDialog::getOpenFileName(this, tr("Otvoriť cvičenie"), suggested, fileFilter());
    return QFileDialog::getSaveFileName(this, tr("Uložiť cvičenie"), suggested, fileFilter());
}

bool THlavne::maybeSave() {
    if (!hasUnsavedChanges())
        return true;
    platform::MessageRequest question;
    question.parent = this;
    question.title = platform::applicationTitle();
    question.text = tr("Uložiť zmeny?");
    question.informativeText =
        filePath().isEmpty()
            ? tr("Zadané hodnoty ešte nie sú uložené v súbore.")
            : tr("Cvičenie „%1“ sa od uloženia zmenilo.").arg(document_.fileName());
    question.icon = QMessageBox::Question;
    question.buttons = QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel;
    question.defaultButton = QMessageBox::Save;
    question.buttonTexts = {{QMessageBox::Save, tr("Uložiť")},
                            {QMessageBox::Discard, tr("Neuložiť")},
                            {QMessageBox::Cancel, tr("Zrušiť")}};
    switch (platform::showMessage(question)) {
    case QMessageBox::Save:
        if (filePath().isEmpty()) {
            mn_ulozakoClick();
            return !hasUnsavedChanges();
        }
        return saveFile(filePath());
    case QMessageBox::Discard:
        return true;
    default:
        return false;
    }
}

void THlavne::applyExercise(const exercise::Exercise& e) {
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        const auto start = exercise::startTexts().find(edit->objectName().toStdString());
        edit->setText(start != exercise::startTexts().end() ? QString::fromStdString(start->second)
                                                            : QString());
    }
    // The tables at their start rows, then the exercise's count of rows before its cells.
    for (const tasks::Task& t : tasks::all())
        if (t.hasTable()) {
            const std::string count = tasks::rowCountField(t.table);
            setInputText(count, QStringLiteral("0"));
            setInputText(count, QString::fromStdString(exercise::startTexts().at(count)));
            for (int r = 1; r <= t.table.startRows; ++r)
                for (const tasks::Column& c : t.table.columns) {
                    const auto start = exercise::startTexts().find(tasks::cellField(t.table, r, c));
                    if (start != exercise::startTexts().end())
                        setInputText(start->first, QString::fromStdString(start->second));
                }
        }
    if (e.task >= 1 && e.task <= tasks::kTaskCount && tasks::task(e.task).hasTable())
        setInputText(tasks::rowCountField(tasks::task(e.task).table),
                     QString::number(e.rowCount()));
    for (const auto& [name, text] : e.texts)
        setInputText(name, QString::fromStdString(text));
    studentValues_ = e.studentValues;
    // The switches as their menu commands set them; the accuracy before the task, whose
    // selection shows or hides the mean-error fields.
    if (ui->mn_presnost->isChecked() != e.accuracy)
        mn_presnostClick();
    if (ui->mn_schema->isChecked() != e.scheme)
        platform::guarded([this] { mn_schemaClick(); });
    if (ui->mn_pozadie->isChecked() != e.background)
        mn_pozadieClick();
    // The task as its menu command selects it (a missing scheme picture is said and
    // passes).
    platform::guarded([this, &e] { selectTask(e.task); });
}

bool THlavne::openFile(const QString& path) { return maybeSave() && loadFile(path); }

bool THlavne::loadFile(const QString& path) {
    const exercise::Exercise* first = nullptr;
    try {
        first = &document_.load(path);
    } catch (const exercisefile::FileError& error) {
        platform::showErrorBox(
            tr("Súbor „%1“ sa nepodarilo otvoriť.").arg(QFileInfo(path).fileName()),
            error.problem(), this);
        return false;
    }
    applyExercise(*first);
    setCurrentFile(QFileInfo(path).absoluteFilePath());
    if (fileExerciseCount() > 1) {
        platform::MessageRequest note;
        note.parent = this;
        note.title = platform::applicationTitle();
        note.text =
            tr("Súbor obsahuje %1 cvičení; otvorené je prvé z nich.").arg(fileExerciseCount());
        note.informativeText = tr("Uloženie zapíše otvorené cvičenie na jeho "
                                  "miesto a ostatné ponechá v súbore, ako sú. "
                                  "Všetky cvičenia súboru vypočíta nástroj "
                                  "suradnice-batch.");
        note.icon = QMessageBox::Information;
        platform::showMessage(note);
    }
    // The results shown always belong to the inputs shown: the exercise is computed.
    opening_ = true;
    ui->bt_rataj->click();
    opening_ = false;
    return true;
}

void THlavne::openExample(int task) {
    if (!maybeSave())
        return;
    const QString path = QStringLiteral(":/examples/%1.%2")
                             .arg(QLatin1String(tasks::task(task).stateKey),
                                  QLatin1String(exercisefile::kExtension));
    applyExercise(exercisefile::load(path).front());
    // A read-only copy: it has no file of its own until it is saved as one.
    document_.clear();
    setCurrentFile(QString());
    opening_ = true;
    ui->bt_rataj->click();
    opening_ = false;
}

bool THlavne::saveFile(const QString& path) {
    exercise::Exercise e = currentExercise();
    if (hasComputedInputs_ && lastOutcome_.ok() && exercise::sameInputs(e, computedInputs_)) {
        e.results = exercise::resultsOf(st_, e);
        e.values = exercise::valuesOf(st_);
    }
    // The file's other exercises stay as they were read.
    try {
        document_.save(path, e);
    } catch (const exercisefile::FileError& error) {
        platform::showErrorBox(
            tr("Cvičenie sa nepodarilo uložiť do súboru „%1“.").arg(QFileInfo(path).fileName()),
            error.problem() + tr(" Predchádzajúci obsah súboru ostal "
                                 "nezmenený."),
            this);
        return false;
    }
    setCurrentFile(QFileInfo(path).absoluteFilePath());
    return true;
}

void THlavne::mn_novyClick() {
    if (!maybeSave())
        return;
    st_ = TaskState{};
    hasComputedInputs_ = false;
    lastOutcome_ = computation::Outcome{};
    applyExercise(exercise::Exercise{});
    document_.clear();
    setCurrentFile(QString());
}

void THlavne::mn_otvorClick() {
    if (!maybeSave())
        return;
    const QString path = chooseFile(FileDialog::Open, document_.openFolder());
    if (!path.isEmpty())
        loadFile(path); // the changes have been asked about already
}

void THlavne::mn_ulozClick() {
    if (filePath().isEmpty())
        mn_ulozakoClick();
    else
        saveFile(filePath());
}

void THlavne::mn_ulozakoClick() {
    const QString path = chooseFile(FileDialog::Save, document_.saveSuggestion());
    if (!path.isEmpty())
        saveFile(exercisefile::ExerciseDocument::withExtension(path));
}

void THlavne::mn_koniecClick() { close(); }

void THlavne::closeEvent(QCloseEvent* event) {
    if (maybeSave())
        event->accept();
    else
        event->ignore();
}

void THlavne::dragEnterEvent(QDragEnterEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() == 1 && urls.first().isLocalFile())
        event->acceptProposedAction();
}

void THlavne::dropEvent(QDropEvent* event) {
    const QList<QUrl> urls = event->mimeData()->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return;
    event->acceptProposedAction();
    const QString path = urls.first().toLocalFile();
    platform::guarded([this, path] { openFile(path); });
}

void THlavne::rebuildRecentMenu() {
    ui->mn_posledne->clear();
    const QStringList recent = document_.recentFiles();
    for (int i = 0; i < recent.size(); ++i) {
        const QString path = recent.at(i);
        QAction* item = ui->mn_posledne->addAction(
            QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        item->setObjectName(QStringLiteral("mn_posledny%1").arg(i + 1));
        item->setToolTip(path);
        connect(item, &QAction::triggered, this,
                [this, path] { platform::guarded([this, path] { openFile(path); }); });
    }
    ui->mn_posledne->setEnabled(!recent.isEmpty());
}

// ---- Class work -------------------------------------------------------------------
// Class work in the main window: "Nové cvičenia…" in the menu "Súbor" opens the
// teacher's dialog, "Skontrolovať výpočet" in the menu "Výstup" the check of a student's
// values; the student's values live with the exercise (saved, printed in the protocol).

void THlavne::setUpClasswork() {
    connectCommand(ui->mn_novecvicenia, &THlavne::mn_novecviceniaClick);
    connectCommand(ui->mn_skontroluj, &THlavne::mn_skontrolujClick);
}

void THlavne::mn_novecviceniaClick() {
    if (!generate_) {
        generate_ = new TNoveCvicenia(this);
        generate_->setAttribute(Qt::WA_QuitOnClose, false);
    }
    generate_->show();
    generate_->raise();
    generate_->activateWindow();
}

void THlavne::mn_skontrolujClick() {
    if (!check_) {
        check_ = new TKontrola(
            [this] { return checkRecord(); },
            [this](const std::string& id, const std::string& text) { setStudentValue(id, text); },
            this);
        check_->resize(900, 600);
        check_->setAssignment([this] { return document_.assignment(); });
        connect(this, &THlavne::computed, check_, [this] {
            if (check_->isVisible())
                check_->refresh();
        });
    }
    check_->refresh();
    check_->show();
    check_->raise();
    check_->activateWindow();
}

protocol::Record THlavne::checkRecord() const {
    if (!document_.assignment().handIn)
        return protocolRecord();
    const exercise::Exercise e = currentExercise();
    const exercise::Computed c = exercise::compute(e);
    protocol::Record r = protocol::makeRecord(e, c.state, c.outcome);
    r.inputs.studentValues = studentValues_;
    return r;
}

void THlavne::setStudentValue(const std::string& id, const std::string& text) {
    if (text.empty())
        studentValues_.erase(id);
    else
        studentValues_[id] = text;
    updateModified();
}
