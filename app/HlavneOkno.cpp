#include "app/HlavneOkno.h"

#include <QEvent>
#include <QPixmap>

#include "geodesy/solutions.h"
#include "platform/numtext.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"
#include "ui_HlavneOkno.h"

namespace {

struct TaskMode {
    const char* caption;
    const char* label31;
    const char* label41;
    const char* label32; // task 6 only
    const char* label42;
    const char* picture;
};

const TaskMode kModes[6] = {
    {"Výpočet súradnic bodu riešením rajónu", "dĺžka", "uhol", nullptr, nullptr, "Rajon.jpg"},
    {"Pretínanie napred z orientovaných smerov", "smernik 1", "smerník 2", nullptr, nullptr,
     "PretNsmerov.jpg"},
    {"Pretínanie napred z uhlov", "uhol 1", "uhol 2", nullptr, nullptr, "PretNzuhlov.jpg"},
    {"Pretínanie napred z dĺžok", "dlzka 1", "dlzka 2", nullptr, nullptr, "PretNzdlzok.jpg"},
    {"Pretínanie nazad", "uhol 1", "uhol 2", nullptr, nullptr, "PretNazad.jpg"},
    {"Riešenie Hansenovej úlohy", "alfa 1", "beta 1", "alfa 2", "beta 2", "Hansen.jpg"},
};

} // namespace

THlavne::THlavne(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::THlavne>()) {
    // The window's font, 11 pixels high, set before the controls are made: those with a
    // style sheet of their own (the coloured ones) take their font when they are created.
    QFont windowFont = font();
    windowFont.setPixelSize(11);
    setFont(windowFont);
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
    connectCommand(ui->Oprograme1, &THlavne::Oprograme1Click);
    connect(ui->bt_rataj, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_ratajClick(); }); });

    ui->Image2->hide();
    setUpBackground();

    // The creation handler: the selection of task 1. An error in it (a missing scheme
    // picture) is shown and creation goes on.
    st_.task = 1;
    platform::guarded([this] { mn_rajonClick(); });
}

THlavne::~THlavne() = default;

void THlavne::connectCommand(QAction* action, void (THlavne::*command)()) {
    connect(action, &QAction::triggered, this, [this, action, command] {
        if (action->isCheckable())
            action->setChecked(!action->isChecked());
        platform::guarded([this, command] { (this->*command)(); });
    });
}

bool THlavne::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->Panel1 && event->type() == QEvent::Resize)
        ui->Image2->setGeometry(ui->Panel1->rect());
    return QMainWindow::eventFilter(watched, event);
}

QString THlavne::planPointName(int index) const {
    switch (index) {
    case Name1:
        return ui->Edit00->text();
    case Name2:
        return ui->Edit10->text();
    case Name3:
        return ui->Edit20->text();
    case Name4:
        return ui->EditV10->text();
    case Name5:
        return ui->EditV20->text();
    default:
        return QString();
    }
}

// ---- Task modes -------------------------------------------------------------------

void THlavne::showErrorFields() {
    const bool on = st_.accuracyOn != 0;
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
    const TaskMode& mode = kModes[task - 1];
    // 1. Visibility.
    if (task == 6) {
        layoutTwoResults();
    } else {
        layoutSingleResult();
        if (task == 5) {
            ui->Edit20->show();
            ui->Edit22->show();
            ui->Edit21->show();
            ui->Edit23->setVisible(st_.accuracyOn != 0);
        }
    }
    // 2. Labels, 3. caption.
    ui->Label31->setText(QString::fromUtf8(mode.label31));
    if (mode.label32)
        ui->Label32->setText(QString::fromUtf8(mode.label32));
    ui->Label41->setText(QString::fromUtf8(mode.label41));
    if (mode.label42)
        ui->Label42->setText(QString::fromUtf8(mode.label42));
    setWindowTitle(QString::fromUtf8(mode.caption));
    // The task code is stored before the picture is loaded, so that Compute always
    // computes the task the screen shows, also when its picture is missing.
    st_.task = task;
    // 4. The scheme picture; a failure leaves the previous picture.
    ui->Image1->setPixmap(
        QPixmap::fromImage(platform::loadPicture(QString::fromUtf8(mode.picture))));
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
}

void THlavne::mn_planClick() {
    if (!plan_)
        return;
    plan_->show();
    plan_->raise();
    plan_->activateWindow();
}

// ---- Compute ----------------------------------------------------------------------

double THlavne::parseField(const QLineEdit* field) const {
    return numtext::StrToFloat(field->text().toStdString());
}

void THlavne::readPolarInputs() {
    st_.Y1 = parseField(ui->Edit01);
    st_.X1 = parseField(ui->Edit02);
    st_.Y2 = parseField(ui->Edit11);
    st_.X2 = parseField(ui->Edit12);
    st_.obs1 = parseField(ui->Edit31);
    st_.obs3 = parseField(ui->Edit41);
}

void THlavne::readPairInputs() {
    st_.Y1 = parseField(ui->Edit01);
    st_.X1 = parseField(ui->Edit02);
    st_.Y2 = parseField(ui->Edit11);
    st_.X2 = parseField(ui->Edit12);
    st_.obs3 = parseField(ui->Edit31);
    st_.obs4 = parseField(ui->Edit41);
}

void THlavne::readDistanceInputs() {
    st_.Y1 = parseField(ui->Edit01);
    st_.X1 = parseField(ui->Edit02);
    st_.Y2 = parseField(ui->Edit11);
    st_.X2 = parseField(ui->Edit12);
    st_.obs1 = parseField(ui->Edit31);
    st_.obs2 = parseField(ui->Edit41);
}

void THlavne::readResectionInputs() {
    st_.Y1 = parseField(ui->Edit01);
    st_.X1 = parseField(ui->Edit02);
    st_.Y2 = parseField(ui->Edit11);
    st_.X2 = parseField(ui->Edit12);
    st_.Y3 = parseField(ui->Edit21);
    st_.X3 = parseField(ui->Edit22);
    st_.obs3 = parseField(ui->Edit31);
    st_.obs4 = parseField(ui->Edit41);
}

void THlavne::readHansenInputs() {
    st_.Y1 = parseField(ui->Edit01);
    st_.X1 = parseField(ui->Edit02);
    st_.Y2 = parseField(ui->Edit11);
    st_.X2 = parseField(ui->Edit12);
    st_.obs3 = parseField(ui->Edit31);
    st_.obs4 = parseField(ui->Edit32);
    st_.obs1 = parseField(ui->Edit41);
    st_.obs2 = parseField(ui->Edit42);
}

void THlavne::showPoint4() {
    ui->EditV11->setText(QString::fromStdString(numtext::FormatFloat("0.00", st_.Y4)));
    ui->EditV12->setText(QString::fromStdString(numtext::FormatFloat("0.00", st_.X4)));
}

void THlavne::showPoints45() {
    showPoint4();
    ui->EditV21->setText(QString::fromStdString(numtext::FormatFloat("0.00", st_.Y5)));
    ui->EditV22->setText(QString::fromStdString(numtext::FormatFloat("0.00", st_.X5)));
}

void THlavne::bt_ratajClick() {
    switch (st_.task) {
    case 1:
        readPolarInputs();
        solvePolar(st_);
        showPoint4();
        break;
    case 2:
        readPairInputs();
        solveBearings(st_);
        showPoint4();
        break;
    case 3:
        readPairInputs();
        solveAngles(st_);
        showPoint4();
        break;
    case 4:
        readDistanceInputs();
        solveDistances(st_);
        showPoint4();
        break;
    case 5:
        readResectionInputs();
        solveResection(st_);
        showPoint4();
        break;
    case 6:
        readHansenInputs();
        solveHansen(st_);
        showPoints45();
        break;
    default:
        return;
    }
    if (st_.accuracyOn != 0)
        runAccuracyStep();
}

void THlavne::readErrors() {
    st_.mXY1 = parseField(ui->Edit03);
    st_.mXY2 = parseField(ui->Edit13);
    st_.mXY3 = parseField(ui->Edit23);
    st_.m31 = parseField(ui->Edit31m);
    st_.m32 = parseField(ui->Edit32m);
    st_.m41 = parseField(ui->Edit41m);
    st_.m42 = parseField(ui->Edit42m);
}
