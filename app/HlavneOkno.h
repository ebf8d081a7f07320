// The main window: the input grid of the given points and the measured values, the
// result grid, the Compute button, the scheme picture of the current task and the
// menu. It owns the task state.
#pragma once

#include <QMainWindow>
#include <QPalette>
#include <memory>
#include <string>
#include <vector>

#include "geodesy/taskstate.h"
#include "model/compute.h"
#include "plan/plansource.h"

class QAction;
class QLineEdit;
class HelpWindow;

namespace Ui {
class THlavne;
}

class THlavne : public QMainWindow, public PlanSource {
    Q_OBJECT

public:
    explicit THlavne(QWidget* parent = nullptr);
    ~THlavne() override;

    const TaskState& taskState() const { return st_; }
    TaskState& taskState() { return st_; }

    /// The edit field of that objectName (every input and result field is one); an
    /// unknown name is a programming error (std::logic_error).
    QLineEdit* field(const char* objectName) const;

    /// What the last Compute did (its stage, messages and traces).
    const computation::Outcome& lastOutcome() const { return lastOutcome_; }

    /// The window that "Nakresli situáciu" shows.
    void setPlanWindow(QWidget* plan) { plan_ = plan; }

    // PlanSource
    const TaskState& planState() const override { return st_; }
    QString planPointName(int index) const override;

    // Menu commands and the Compute button; each is what its control runs.
    void mn_rajonClick();
    void mn_zorientClick();
    void mn_zuhlovClick();
    void mn_zdlzokClick();
    void mn_nazadClick();
    void mn_hansenovaClick();
    void mn_presnostClick();
    void mn_planClick();
    void mn_pozadieClick();
    void mn_schemaClick();
    void Oprograme1Click();
    void bt_ratajClick();
    void mn_kopirujClick();
    void mn_pomocnikClick();

    /// Whether a result field shows a value of earlier inputs (greyed, with a note in its
    /// tooltip): after an input changed, the task changed or a Compute failed.
    bool isStale(const char* objectName) const;
    /// The help window, once "Pomocník" has opened it.
    QWidget* helpWindow() const;

    /// The light colours the window is designed in (light grey face, white fields, black
    /// writing); it keeps them under any desktop theme.
    static QPalette designedPalette();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void selectTask(int task);
    void showErrorFields();
    void layoutSingleResult();
    void layoutTwoResults();

    /// Puts the stored background picture into Image2 (hidden until switched on).
    void setUpBackground();

    /// Connects a menu item to its command, run through the default error display.
    /// A checkable item's own toggling is undone first: its command sets the mark.
    void connectCommand(QAction* action, void (THlavne::*command)());

    // Guidance (app/guidance.cpp): colours, Enter, tooltips, stale results.
    void setUpGuidance();
    void updateTooltips();
    void markResultsStale();
    void setStale(QLineEdit* field, bool stale);
    /// After a Compute: the fields it wrote are fresh, the others stale when it failed;
    /// the focus goes to the field a box was about; a visible plan refreshes.
    void afterCompute(const std::vector<std::string>& shown, const std::string& focus);

    std::unique_ptr<Ui::THlavne> ui;
    TaskState st_;
    computation::Outcome lastOutcome_;
    QWidget* plan_ = nullptr;
    HelpWindow* help_ = nullptr;
};
