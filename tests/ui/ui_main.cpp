#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryDir>

#include "app/Translations.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The tests' settings and kept deals never touch the player's own.
    QTemporaryDir settings;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(settings.path()));
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", QFile::encodeName(data.path()));
    qputenv("XDG_STATE_HOME", QFile::encodeName(data.path() + QStringLiteral("/state")));
    QApplication app(argc, argv);
    // As the game starts: Qt's own texts in Russian.
    virsella::ui::Translations::install(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
