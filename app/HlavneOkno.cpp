// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/HlavneOkno.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLocale>
#include <stdexcept>

#include "app/ProtokolOkno.h"
#include "model/diagnostics.h"
#include "model/explain.h"
#include "model/tasks.h"
#include "plan/ObservacnyPlan.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"
#include "ui_HlavneOkno.h"

namespace {

/// The Compute command's view of the window: the texts of its edit fields, and the
/// result fields and message boxes it shows. Each box keeps the command's message and
/// gains an informative text that explains it (model/explain.h).
class WindowFields : public computation::FieldReader, public computation::Sink {
public:
    explicit WindowFields(const THlavne& window) : window_(window) {}

    std::string text(const char* name) const override {
        return window_.field(name)->text().toStdString();
    }
    void show(const char* name, const std::string& text) override {
        window_.field(name)->setText(QString::fromStdString(text));
        shown_.emplace_back(name);
    }
    void message(const computation::Message& m) override {
        explain::Situation situation;
        situation.state = &window_.taskState();
        situation.resultsShown = !window_.field("EditV11")->text().isEmpty();
        if (!m.field.empty()) {
            const QLineEdit* edit = window_.field(m.field.c_str());
            situation.fieldText = edit->text().toStdString();
            situation.fieldShown = edit->isVisibleTo(&window_);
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

    connectCommand(ui->mn_rajon, &THlavne::mn_rajonClick);
    connectCommand(ui->mn_zorient, &THlavne::mn_zorientClick);
    connectCommand(ui->mn_zuhlov, &THlavne::mn_zuhlovClick);
    connectCommand(ui->mn_zdlzok, &THlavne::mn_zdlzokClick);
    connectCommand(ui->mn_nazad, &THlavne::mn_nazadClick);
    connectCommand(ui->mn_hansenova, &THlavne::mn_hansenovaClick);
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
    connect(ui->bt_rataj, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_ratajClick(); }); });

    registerStoredResources();
    ui->Image2->hide(); // its picture is decoded when it is first shown
    setUpGuidance();

    // The creation handler: the selection of task 1. An error in it (a missing scheme
    // picture) is shown and creation goes on.
    st_.task = 1;
    platform::guarded([this] { mn_rajonClick(); });
    setUpFileMenu();
    setUpClasswork();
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
    // 2. Labels, 3. caption.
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
    const bool on = !ui->mn_mapa->isChecked();
    ui->mn_mapa->setChecked(on);
    if (on && (!plan_ || !plan_->isVisible()))
        mn_planClick();
    if (auto* plan = qobject_cast<TObsPlan*>(plan_))
        plan->setAccuracyMap(on);
}

void THlavne::mn_planClick() {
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
    if (!plan_)
        mn_planClick();
    if (auto* plan = qobject_cast<TObsPlan*>(plan_))
        plan->mm_exportClick();
}

void THlavne::mn_tlacplanClick() {
    if (!plan_)
        mn_planClick();
    if (auto* plan = qobject_cast<TObsPlan*>(plan_))
        plan->mm_tlacPlanClick();
}

QString THlavne::planFileName() const { return document_.fileName(); }

// ---- Compute ----------------------------------------------------------------------

void THlavne::bt_ratajClick() {
    WindowFields fields(*this);
    lastInputs_ = currentExercise();
    lastComputeTime_ = QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat);
    lastOutcome_ = computation::run(st_, fields, fields);
    hasComputedInputs_ = lastOutcome_.ok();
    if (hasComputedInputs_)
        computedInputs_ = lastInputs_;
    afterCompute(fields.shown(), fields.focus());
    showFigureWarning();
    emit computed();
}
