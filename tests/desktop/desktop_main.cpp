// SPDX-License-Identifier: GPL-3.0-or-later
// The window tests that need a real X server and its window manager: run by
// run.sh on a screen of a given size, with the screen scale the environment
// sets (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS).

#include <gtest/gtest.h>

#include <QApplication>

#include "UserFolders.h"
#include "app/Translations.h"

int main(int argc, char** argv) {
    const virsella::test::UserFolders folders;
    QApplication app(argc, argv);
    virsella::ui::Translations::install(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
