// SPDX-License-Identifier: GPL-3.0-or-later
// A quit whose last step hangs ends anyway, with the game's own status.

#include <gtest/gtest.h>

#include <thread>

#include "app/ExitWatch.h"

using namespace std::chrono_literals;

TEST(ExitWatch, AHungQuitEndsWithTheGamesStatus) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const int status : {0, 1, 7}) {
        EXPECT_EXIT(
            {
                virsella::ui::ExitWatch::start(status, 50ms);
                std::this_thread::sleep_for(1h);  // as Qt's teardown waiting on itself
            },
            testing::ExitedWithCode(status), "")
            << status;
    }
}
