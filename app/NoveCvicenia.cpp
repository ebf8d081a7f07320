// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/NoveCvicenia.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QSpinBox>
#include <QStandardPaths>

#include "core/numtext.h"
#include "platform/qt/messages.h"
#include "tasks/tasks.h"
#include "ui_NoveCvicenia.h"

namespace {

QString number(double v, int decimals) {
    return QString::fromStdString(
        numtext::FormatFloat("0." + std::string(static_cast<std::size_t>(decimals), '0'), v));
}

/// The number of a field; a bad text names the field's label in the error.
double read(const QLineEdit* edit, const QString& what) {
    try {
        return numtext::StrToFloat(edit->text().toStdString());
    } catch (const fpu::PlatformError&) {
        throw fpu::PlatformError(
            QCoreApplication::translate("TNoveCvicenia", "Pole „%1“ nemá číslo: „%2“")
                .arg(what, edit->text().left(40))
                .toStdString());
    }
}

} // namespace

TNoveCvicenia::TNoveCvicenia(QWidget* parent)
    : QDialog(parent), ui(std::make_unique<Ui::TNoveCvicenia>()) {
    ui->setupUi(this);
    for (const tasks::Task& t : tasks::all()) {
        findChild<QLabel*>(QStringLiteral("lb_uloha%1").arg(t.code))
            ->setText(QString::fromUtf8(t.name));
        findChild<QLabel*>(QStringLiteral("lb_uloha%1").arg(t.code))->setWordWrap(true);
    }
    ui->cmb_uhly->addItems({number(0.1, 1) + QStringLiteral(" mgon"), QStringLiteral("1 mgon")});
    const classwork::Settings defaults;
    ui->EditDmin->setText(number(defaults.distances.min, 0));
    ui->EditDmax->setText(number(defaults.distances.max, 0));
    ui->EditMxy->setText(number(defaults.pointError, 3));
    ui->EditMuhol->setText(number(defaults.angleError, 4));
    ui->EditMdlzka->setText(number(defaults.distanceError, 3));
    ui->EditSemeno->setText(QString::number(QDate::currentDate().toJulianDay()));
    ui->EditPriecinok->setText(
        QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
            .filePath(QStringLiteral("cvicenia")));
    areaChanged();
    connect(ui->rb_miestne, &QRadioButton::toggled, this, [this] { areaChanged(); });
    connect(ui->bt_vytvorit, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_vytvoritClick(); }); });
    connect(ui->bt_priecinok, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_priecinokClick(); }); });
    connect(ui->bt_zavriet, &QPushButton::clicked, this, &QDialog::reject);
}

TNoveCvicenia::~TNoveCvicenia() = default;

void TNoveCvicenia::areaChanged() {
    const bool local = ui->rb_miestne->isChecked();
    const classwork::Range y = local ? classwork::kLocalY : classwork::kNationalY;
    const classwork::Range x = local ? classwork::kLocalX : classwork::kNationalX;
    ui->EditYmin->setText(number(y.min, 0));
    ui->EditYmax->setText(number(y.max, 0));
    ui->EditXmin->setText(number(x.min, 0));
    ui->EditXmax->setText(number(x.max, 0));
}

classwork::Settings TNoveCvicenia::settings() const {
    classwork::Settings s;
    for (const tasks::Task& t : tasks::all()) {
        const int n = findChild<QSpinBox*>(QStringLiteral("sb_pocet%1").arg(t.code))->value();
        if (n > 0)
            s.counts.emplace_back(t.code, n);
    }
    s.Y = {read(ui->EditYmin, ui->LabelY->text()), read(ui->EditYmax, ui->LabelY->text())};
    s.X = {read(ui->EditXmin, ui->LabelX->text()), read(ui->EditXmax, ui->LabelX->text())};
    s.distances = {read(ui->EditDmin, ui->LabelD->text()), read(ui->EditDmax, ui->LabelD->text())};
    s.accuracy = ui->cb_presnost->isChecked();
    s.perturb = ui->cb_chyby->isChecked();
    s.pointError = read(ui->EditMxy, ui->LabelMxy->text());
    s.angleError = read(ui->EditMuhol, ui->LabelMuhol->text());
    s.distanceError = read(ui->EditMdlzka, ui->LabelMdlzka->text());
    // An empty limit is the default one.
    if (!ui->EditHranica->text().trimmed().isEmpty())
        s.mxyLimit = read(ui->EditHranica, ui->LabelHranica->text());
    s.angleDecimals = ui->cmb_uhly->currentIndex() == 1 ? 3 : 4;
    bool ok = false;
    s.seed = ui->EditSemeno->text().trimmed().toULongLong(&ok);
    if (!ok)
        throw fpu::PlatformError(tr("Semeno má byť celé nezáporné číslo: „%1“")
                                     .arg(ui->EditSemeno->text().left(40))
                                     .toStdString());
    return s;
}

classsheets::Output TNoveCvicenia::output() const {
    classsheets::Output o;
    o.directory = ui->EditPriecinok->text();
    o.oneFile = ui->cb_jedensubor->isChecked();
    return o;
}

QString TNoveCvicenia::resultText() const { return ui->LabelVysledok->text(); }

void TNoveCvicenia::bt_priecinokClick() {
    const QString suggested = ui->EditPriecinok->text();
    const QString folder =
        chooseFolder_
            ? chooseFolder_(suggested)
            : QFileDialog::getExistingDirectory(this, tr("Priečinok pre cvičenia"), suggested);
    if (!folder.isEmpty())
        ui->EditPriecinok->setText(folder);
}

void TNoveCvicenia::bt_vytvoritClick() {
    const auto problem = [this](const QString& text, const QString& why) {
        platform::MessageRequest box;
        box.parent = this;
        box.title = platform::applicationTitle();
        box.text = text;
        box.informativeText = why;
        box.icon = QMessageBox::Warning;
        platform::showMessage(box);
    };
    const classwork::Settings s = settings();
    classsheets::Output o = output();
    if (o.directory.trimmed().isEmpty()) {
        problem(tr("Cvičenia sa nevytvorili."), tr("Zvoľte priečinok."));
        return;
    }
    if (const std::string p = classwork::problem(s); !p.empty()) {
        problem(tr("Cvičenia sa nevytvorili."), QString::fromStdString(p));
        return;
    }
    // A folder with an earlier class: its files go only when the teacher says so.
    if (const QStringList earlier = classsheets::earlierClass(o.directory); !earlier.isEmpty()) {
        platform::MessageRequest box;
        box.parent = this;
        box.title = platform::applicationTitle();
        box.text = tr("Priečinok už obsahuje súbory skoršej triedy. Nahradiť ich?");
        box.informativeText =
            tr("Súbory %1 nahradí nová trieda; tie, ktoré neprepíše, sa odstránia, "
               "aby v priečinku nezostalo staré zadanie. Ostatné súbory priečinka "
               "zostanú.")
                .arg(earlier.join(QStringLiteral(", ")));
        box.icon = QMessageBox::Question;
        box.buttons = QMessageBox::Yes | QMessageBox::Cancel;
        box.defaultButton = QMessageBox::Cancel;
        box.buttonTexts = {{QMessageBox::Yes, tr("Nahradiť")}, {QMessageBox::Cancel, tr("Zrušiť")}};
        if (platform::showMessage(box) != QMessageBox::Yes)
            return;
        o.replace = true;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        const std::vector<classwork::Generated> exercises = classwork::generate(s);
        const QStringList written = classsheets::writeClass(exercises, s, o);
        QApplication::restoreOverrideCursor();
        ui->LabelVysledok->setText(
            tr("Vytvorených %1 cvičení (semeno %2) v priečinku %3: %4.")
                .arg(exercises.size())
                .arg(s.seed)
                .arg(QDir::toNativeSeparators(o.directory), written.join(QStringLiteral(", "))));
    } catch (const classwork::SettingsError& e) {
        QApplication::restoreOverrideCursor();
        problem(tr("Cvičenia sa nevytvorili."), QString::fromStdString(e.what()));
    } catch (const files::FileError& e) {
        QApplication::restoreOverrideCursor();
        problem(tr("Cvičenia sa nepodarilo zapísať."), e.problem());
    }
}
