// The window tests that need a real X server and its window manager: run by
// run.sh on a screen of a given size, with the screen scale the environment
// sets (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS).

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/Translations.h"

int main(int argc, char** argv) {
    // The tests' settings and kept deals never touch the player's own.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(data.path() + QStringLiteral("/state")));
    QApplication app(argc, argv);
    virsella::ui::Translations::install(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
