// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as the GUI tests drive it: made with the scheme pictures of the source
// tree, its message boxes recorded in place of shown, texts typed into fields by their
// objectName, tasks chosen through the menu actions and the Compute button pressed.
#pragma once

#include <QtTest>

#include <QAction>
#include <QLineEdit>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <memory>

#include "app/Hlavne.h"
#include "core/fpu.h"
#include "platform/qt/messages.h"
#include "platform/qt/pictures.h"

namespace guitest {

/// A message box as the program asked for it.
struct Box {
    QString title;
    QString text;
    QMessageBox::Icon icon;
    QString informativeText;
};

inline QStringList texts(const QList<Box>& boxes) {
    QStringList out;
    for (const Box& box : boxes)
        out << box.text;
    return out;
}

/// The scheme pictures of the source tree.
inline QString pictureFolder() {
    return qEnvironmentVariable("SURADNICE_SOURCE_DIR") + QStringLiteral("/resources/pictures");
}

/// The menu actions of tasks 1 to 6.
inline const char* taskAction(int task) {
    static const char* const actions[] = {"mn_rajon",  "mn_zorient", "mn_zuhlov",
                                          "mn_zdlzok", "mn_nazad",   "mn_hansenova"};
    if (task < 1 || task > 6)
        qFatal("no task %d", task);
    return actions[task - 1];
}

class MainWindowDriver {
public:
    /// Looks for the scheme pictures in the source tree and records every box from now
    /// on, the maths library's domain reports too. No window yet: open() makes one.
    MainWindowDriver() {
        platform::setPictureFolders({pictureFolder()});
        platform::installDomainErrorBox();
        platform::setMessageInterceptor([this](const platform::MessageRequest& request) {
            boxes_ << Box{request.title, request.text, request.icon, request.informativeText};
            return QMessageBox::Ok;
        });
    }
    ~MainWindowDriver() {
        window_.reset();
        platform::setMessageInterceptor({});
        fpu::setDomainReporter(nullptr);
    }
    MainWindowDriver(const MainWindowDriver&) = delete;
    MainWindowDriver& operator=(const MainWindowDriver&) = delete;

    /// A new window in place of the last one, not shown yet.
    THlavne& make() {
        window_.reset();
        window_ = std::make_unique<THlavne>();
        return *window_;
    }
    /// A new window, shown; false when it does not appear.
    [[nodiscard]] bool open() {
        make().show();
        return QTest::qWaitForWindowExposed(window_.get());
    }
    THlavne& window() const {
        if (!window_)
            qFatal("no main window: open() first");
        return *window_;
    }

    /// The child of that objectName; the test ends when there is none.
    template <class T = QWidget> T* find(const QString& name) const {
        T* child = window().findChild<T*>(name);
        if (!child)
            qFatal("no control %s", qPrintable(name));
        return child;
    }
    QLineEdit* field(const QString& name) const { return find<QLineEdit>(name); }
    QString text(const QString& name) const { return field(name)->text(); }
    void set(const QString& name, const QString& text) const { field(name)->setText(text); }
    /// Types "name=text" pairs into the fields, in order.
    void type(const QStringList& assignments) const {
        for (const QString& assignment : assignments) {
            const qsizetype eq = assignment.indexOf(QLatin1Char('='));
            if (eq < 0)
                qFatal("no field name in %s", qPrintable(assignment));
            set(assignment.left(eq), assignment.mid(eq + 1));
        }
    }

    void trigger(const QString& action) const { find<QAction>(action)->trigger(); }
    /// Chooses task 1 to 6 through its menu action.
    void selectTask(int task) const { trigger(QLatin1String(taskAction(task))); }

    /// Clicks Compute; the boxes it showed.
    QList<Box> compute() {
        const qsizetype before = boxes_.size();
        QTest::mouseClick(find<QPushButton>(QStringLiteral("bt_rataj")), Qt::LeftButton);
        return boxes_.mid(before);
    }

    /// The boxes since the driver was made or last cleared.
    const QList<Box>& boxes() const { return boxes_; }
    QStringList boxTexts() const { return texts(boxes_); }
    void clearBoxes() { boxes_.clear(); }
    /// Shows the real boxes from now on.
    void stopRecording() const { platform::setMessageInterceptor({}); }

private:
    std::unique_ptr<THlavne> window_;
    QList<Box> boxes_;
};

} // namespace guitest
