// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own main window, started as the game starts it, with a probe.

#include <QApplication>

#include "Clock.h"
#include "ProgramState.h"
#include "StartupProbe.h"
#include "app/Translations.h"
#include "window/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    virsella::ui::Translations::install(app);
    virsella::ProgramState program;
    virsella::SystemClock clock;
    virsella::ui::MainWindow window(program, clock);
    window.applyPreferences();
    StartupProbe probe(&window);
    window.show();
    return app.exec();
}
