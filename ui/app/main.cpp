// Пасьянс «Вирселлы»: the game's window. It reads and writes its files in the
// current folder.

#include <QApplication>

#include "Clock.h"
#include "ProgramState.h"
#include "Translations.h"
#include "platform/DisplayChoice.h"
#include "platform/X11Identity.h"
#include "window/MainWindow.h"

int main(int argc, char** argv) {
    // Before Qt picks its display server.
    virsella::ui::DisplayChoice::apply();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("virsella"));
    // The window belongs to the desktop entry: its Wayland app id is the
    // entry's name, and under X11 its class ("virsella") is the entry's
    // StartupWMClass.
    QApplication::setDesktopFileName(QStringLiteral("org.virsella.Virsella"));
    virsella::ui::Translations::install(app);
    virsella::ProgramState program;
    virsella::SystemClock clock;
    virsella::ui::MainWindow window(program, clock);
    window.applyPreferences();
    window.show();
    virsella::ui::nameDesktopEntry(window, QGuiApplication::desktopFileName().toUtf8());
    return app.exec();
}
