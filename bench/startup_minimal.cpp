// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick: a minimal Qt Widgets program with a main window, a menu bar and
// 37 pictures.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>
#include <QPixmap>

#include "StartupProbe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("&New"));
    window.menuBar()->addMenu(QStringLiteral("&?"))->addAction(QStringLiteral("&About"));
    auto* table = new QWidget;
    QPixmap picture(72, 96);
    picture.fill(Qt::white);
    for (int i = 0; i < 37; ++i) {
        auto* label = new QLabel(table);
        label->setPixmap(picture);
        label->move(48 * (i % 9 + 1), 8 + 104 * (i / 9));
    }
    window.setCentralWidget(table);
    window.resize(639, 450);
    StartupProbe probe(&window);
    window.show();
    return app.exec();
}
