// Пасьянс «Вирселлы»: the game's window. It reads and writes its files in the
// current folder.

#include <QApplication>

#include "Clock.h"
#include "ProgramState.h"
#include "Translations.h"
#include "window/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("virsella"));
    virsella::ui::Translations::install(app);
    virsella::ProgramState program;
    virsella::SystemClock clock;
    virsella::ui::MainWindow window(program, clock);
    window.applyPreferences();
    window.show();
    return app.exec();
}
