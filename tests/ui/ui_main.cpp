// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>

#include "UserFolders.h"
#include "app/Translations.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const virsella::test::UserFolders folders;
    QApplication app(argc, argv);
    // As the game starts: Qt's own texts in Russian.
    virsella::ui::Translations::install(app);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
