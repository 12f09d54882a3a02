// The game's own main window, started as the game starts it, with a probe.

#include <QApplication>

#include "Clock.h"
#include "ProgramState.h"
#include "StartupProbe.h"
#include "app/Preferences.h"
#include "app/Translations.h"
#include "window/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    virsella::ui::Translations::install(app);
    virsella::ProgramState program;
    virsella::SystemClock clock;
    virsella::ui::MainWindow window(program, clock);
    window.setScalePercent(virsella::ui::Preferences::scalePercent());
    window.setFourColour(virsella::ui::Preferences::fourColour());
    StartupProbe probe(&window);
    window.show();
    return app.exec();
}
