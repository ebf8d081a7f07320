// SPDX-License-Identifier: GPL-3.0-or-later
// The reference of the start-up benchmark: a bare Qt window of the main window's shape,
// with nothing of the program in it. A QMainWindow of 455 x 383 at 189, 90 with a menu
// bar of the same six menus and as many items, and a panel holding 36 edit fields of
// the form's three widths, in nine rows. It starts, shows itself and runs its event loop
// like the program (see platform/qt/benchstart.h).
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/benchstart.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));

    // The program's menus and the number of items in each.
    const struct {
        const char* title;
        int items;
    } menus[] = {{"Súbor", 7}, {"Úlohy", 6}, {"Nastavenia", 3}, {"Výstup", 3}, {"Pomoc", 1}};
    for (const auto& m : menus) {
        QMenu* menu = window.menuBar()->addMenu(QString::fromUtf8(m.title));
        for (int i = 0; i < m.items; ++i)
            menu->addAction(QStringLiteral("Položka %1").arg(i + 1));
    }
    window.menuBar()->addAction(QStringLiteral("O programe"));

    auto* panel = new QFrame;
    panel->setFrameShape(QFrame::Panel);
    panel->setFrameShadow(QFrame::Raised);
    window.setCentralWidget(panel);
    const int lefts[] = {24, 96, 216, 352};
    const int widths[] = {41, 105, 105, 81};
    for (int row = 0; row < 9; ++row)
        for (int column = 0; column < 4; ++column) {
            auto* edit = new QLineEdit(panel);
            edit->setGeometry(lefts[column], 16 + 36 * row, widths[column], 21);
        }

    window.resize(455, 383);
    window.move(189, 90);
    window.show();
    platform::quitAtFirstTurnIfAsked();
    return app.exec();
}
