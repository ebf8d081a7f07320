// SPDX-License-Identifier: GPL-3.0-or-later
// What helps the user read the main window: its fixed light colours, Enter as Compute,
// the tooltips of the fields, the marking of results that belong to earlier inputs,
// copying the results and the help window. None of it touches the task state.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleFactory>
#include <algorithm>
#include <memory>

#include "app/HlavneOkno.h"
#include "app/helpwindow.h"
#include "model/explain.h"
#include "model/tasks.h"
#include "platform/qt/messages.h"
#include "ui_HlavneOkno.h"

namespace {

/// The result fields: coordinates and mean coordinate errors of points 4 and 5.
std::vector<const char*> resultFields() {
    std::vector<const char*> names;
    for (const tasks::NewPoint& p : tasks::task(6).newPoints)
        for (const char* name : {p.y.field, p.x.field, p.meanError.field})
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
    for (const tasks::NewPoint& p : tasks::task(6).newPoints)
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

void THlavne::markResultsStale() {
    for (const char* name : resultFields())
        setStale(field(name), true);
    // What was said about the figure belongs to those results.
    if (!warningsStale_) {
        warningsStale_ = true;
        updateWarningLine();
    }
}

void THlavne::updateWarningLine() {
    QStringList lines, tips;
    if (!figureWarnings_.empty()) {
        lines << QStringLiteral("Slabý útvar – pozri protokol (F7)");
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
        lines << (on ? QStringLiteral("Presnosť: pri ďalšom Rataj, polia pri výbere úlohy")
                     : QStringLiteral("Bez presnosti pri ďalšom Rataj, polia pri výbere úlohy"));
        tips << (on ? QStringLiteral("Presnosť je zapnutá: ďalší výpočet (Rataj) ju už počíta. "
                                     "Polia stredných chýb sa ukážu pri najbližšom výbere "
                                     "úlohy (F1 až F6).")
                    : QStringLiteral("Presnosť je vypnutá: ďalší výpočet (Rataj) ju už "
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
    if (!focus.empty()) {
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
    QStringList rows;
    for (const tasks::NewPoint& p : tasks::task(st_.task).newPoints) {
        const QLineEdit* meanError = field(p.meanError.field);
        rows << QStringList{field(p.nameField)->text(), field(p.y.field)->text(),
                            field(p.x.field)->text(),
                            meanError->isVisibleTo(this) ? meanError->text() : QString()}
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
