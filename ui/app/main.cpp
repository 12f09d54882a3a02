// SPDX-License-Identifier: GPL-3.0-or-later
// Пасьянс «Вирселлы»: the game's window. It reads and writes its files in the
// current folder.

#include <QApplication>

#include "Clock.h"
#include "ExitWatch.h"
#include "ProgramState.h"
#include "GameHome.h"
#include "Translations.h"
#include "platform/DisplayChoice.h"
#include "window/MainWindow.h"

int main(int argc, char** argv) {
    // Before Qt picks its display server.
    virsella::ui::DisplayChoice::apply();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("virsella"));
    // The window belongs to the desktop entry: its Wayland app id is the
    // entry's name, and under X11 its class ("virsella") is the entry's
    // StartupWMClass. Under X11 the window names no desktop file
    // (_KDE_NET_WM_DESKTOP_FILE, _GTK_APPLICATION_ID): KDE's window manager
    // would then show the entry's still icon in the title bar instead of the
    // window's own, and the heart would stop turning there.
    QApplication::setDesktopFileName(QStringLiteral("org.virsella.Virsella"));
    if (!virsella::ui::GameHome::enter()) return 1;
    virsella::ui::Translations::install(app);
    int status = 0;
    {
        virsella::ProgramState program;
        virsella::SystemClock clock;
        virsella::ui::MainWindow window(program, clock);
        window.applyPreferences();
        window.show();
        status = app.exec();
    }
    // The game is over and its files closed; Qt's own teardown may not hang.
    virsella::ui::ExitWatch::start(status);
    return status;
}
