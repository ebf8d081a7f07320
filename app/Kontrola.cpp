// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/Kontrola.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QTableWidget>

#include "platform/qt/messages.h"
#include "tasks/tasks.h"
#include "ui_Kontrola.h"

namespace {

QString q(const std::string& s) { return QString::fromStdString(s); }

/// The colours of the verdicts, light enough to read black writing on.
QColor colourOf(check::Status s) {
    switch (s) {
    case check::Status::Right:
        return QColor(0xd8, 0xf0, 0xd8);
    case check::Status::Wrong:
    case check::Status::Unreadable:
        return QColor(0xf8, 0xd0, 0xd0);
    case check::Status::Consequence:
    case check::Status::Follows:
        return QColor(0xfa, 0xec, 0xc8);
    case check::Status::Empty:
        break;
    }
    return QColor(Qt::white);
}

QTableWidgetItem* fixedItem(const QString& text, bool right = false) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (right)
        item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

} // namespace

TKontrola::TKontrola(std::function<protocol::Record()> record,
                     std::function<void(const std::string&, const std::string&)> setValue,
                     QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TKontrola>()), record_(std::move(record)),
      setValue_(std::move(setValue)) {
    ui->setupUi(this);
    setWindowFlag(Qt::Window);
    setAttribute(Qt::WA_QuitOnClose, false);
    QTableWidget* t = ui->tw_kontrola;
    t->setColumnCount(Columns);
    t->setHorizontalHeaderLabels({tr("Krok"), tr("Veličina"), tr("Význam"), tr("Vaša hodnota"),
                                  tr("Jednotka"), tr("Tolerancia"), tr("Posúdenie"),
                                  tr("Program")});
    t->verticalHeader()->hide();
    t->setWordWrap(false);
    t->horizontalHeader()->setSectionResizeMode(Meaning, QHeaderView::Stretch);
    t->setColumnHidden(Program, true);

    QString legend = QCoreApplication::translate("Kontrola", "<b>Tolerancie:</b> ");
    QStringList parts;
    for (const check::Category k : check::kCategories)
        parts << q(check::categoryName(k)) + QStringLiteral(" ") + q(check::toleranceText(k));
    legend += parts.join(QStringLiteral("; ")) +
              tr(".<br><b>Následok</b>: hodnota sa líši od hodnoty programu, ale je "
                 "správne vypočítaná z vašich chybných hodnôt vyššie (program ju "
                 "prepočítal z nich). <b>Nasleduje z chyby vyššie</b>: hodnota sa "
                 "líši a počíta sa z chybnej hodnoty vyššie; program ju z vašich "
                 "hodnôt prepočítať nevie.");
    ui->LabelVysvetlivky->setText(legend);

    connect(t, &QTableWidget::cellChanged, this,
            [this](int row, int column) { cellChanged(row, column); });
    connect(ui->cb_hodnoty, &QCheckBox::toggled, this,
            [this](bool on) { ui->tw_kontrola->setColumnHidden(Program, !on); });
    connect(ui->bt_vymazat, &QPushButton::clicked, this,
            [this] { platform::guarded([this] { bt_vymazatClick(); }); });
    connect(ui->bt_zavriet, &QPushButton::clicked, this, &QWidget::close);
}

TKontrola::~TKontrola() = default;

void TKontrola::refresh() {
    const protocol::Record r = record_();
    result_ = check::evaluate(r.state, r.outcome, r.inputs, r.inputs.studentValues);
    filling_ = true;
    QTableWidget* t = ui->tw_kontrola;
    t->setRowCount(static_cast<int>(result_.rows.size()));
    for (int i = 0; i < t->rowCount(); ++i) {
        const check::Row& row = result_.rows[static_cast<std::size_t>(i)];
        t->setItem(i, Step, fixedItem(QString::number(i + 1), true));
        t->setItem(i, Symbol, fixedItem(q(row.symbol)));
        t->setItem(i, Meaning, fixedItem(q(row.description)));
        auto* value = new QTableWidgetItem(q(row.typed));
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setData(Qt::UserRole, q(row.id));
        t->setItem(i, Student, value);
        t->setItem(i, Unit, fixedItem(q(row.unit)));
        t->setItem(i, Tolerance, fixedItem(q(check::toleranceBrief(row.category))));
        t->setItem(i, Verdict, fixedItem(QString()));
        t->setItem(i, Program, fixedItem(q(check::valueText(row, row.expected)), true));
    }
    filling_ = false;
    showVerdicts();
    t->resizeColumnToContents(Step);
    t->resizeColumnToContents(Symbol);
    t->resizeColumnToContents(Unit);
    t->resizeColumnToContents(Tolerance);
    t->setColumnWidth(Student, 110);
    t->setColumnWidth(Verdict, 260);
    t->setColumnWidth(Program, 110);
    t->resizeRowsToContents();
    setWindowTitle(tr("Kontrola výpočtu – %1")
                       .arg(r.outcome.task > 0 ? QString::fromUtf8(tasks::task(r.outcome.task).name)
                                               : QString()));
}

void TKontrola::showVerdicts() {
    filling_ = true;
    QTableWidget* t = ui->tw_kontrola;
    for (int i = 0; i < t->rowCount() && i < static_cast<int>(result_.rows.size()); ++i) {
        const check::Row& row = result_.rows[static_cast<std::size_t>(i)];
        QString verdict = q(check::statusText(row.status));
        if (row.firstFault)
            verdict = tr("◀ tu sa výpočet pokazil: ") + verdict;
        else if (!row.causes.empty())
            verdict += QStringLiteral(" (") + q(row.causes.front()) + QStringLiteral(")");
        QTableWidgetItem* v = t->item(i, Verdict);
        v->setText(verdict);
        QFont f = t->font();
        f.setBold(row.firstFault);
        v->setFont(f);
        for (int c = 0; c < Columns; ++c)
            if (QTableWidgetItem* item = t->item(i, c))
                item->setBackground(colourOf(row.status));
    }
    filling_ = false;
    if (result_.rows.empty()) {
        ui->LabelStav->setText(
            tr("Úloha nie je vypočítaná: vypočítajte ju tlačidlom Rataj; potom sa tu ukážu jej "
               "veličiny."));
    } else if (result_.firstFault >= 0) {
        const check::Row& f = result_.rows[static_cast<std::size_t>(result_.firstFault)];
        ui->LabelStav->setText(
            tr("<b>Výpočet sa pokazil v kroku %1 (%2).</b> Správnych hodnôt: %3, "
               "chybných: %4, následkov: %5, nevyplnených: %6.")
                .arg(result_.firstFault + 1)
                .arg(q(f.symbol).toHtmlEscaped())
                .arg(result_.count(check::Status::Right))
                .arg(result_.count(check::Status::Wrong) + result_.count(check::Status::Unreadable))
                .arg(result_.count(check::Status::Consequence) +
                     result_.count(check::Status::Follows))
                .arg(result_.count(check::Status::Empty)));
    } else {
        const int right = result_.count(check::Status::Right);
        ui->LabelStav->setText(right == 0 ? tr("Zatiaľ nie je zapísaná žiadna hodnota.")
                                          : tr("Všetkých %1 zapísaných hodnôt je "
                                               "správnych.")
                                                .arg(right));
    }
}

void TKontrola::cellChanged(int row, int column) {
    if (filling_ || column != Student)
        return;
    QTableWidgetItem* item = ui->tw_kontrola->item(row, column);
    setValue_(item->data(Qt::UserRole).toString().toStdString(),
              item->text().trimmed().toStdString());
    const protocol::Record r = record_();
    result_ = check::evaluate(r.state, r.outcome, r.inputs, r.inputs.studentValues);
    showVerdicts();
}

void TKontrola::typeValue(int row, const QString& text) {
    ui->tw_kontrola->item(row, Student)->setText(text);
}

void TKontrola::bt_vymazatClick() {
    for (const check::Row& row : result_.rows)
        if (!row.typed.empty())
            setValue_(row.id, std::string());
    refresh();
}
