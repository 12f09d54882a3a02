// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "WindowTitle.h"

namespace virsella {
namespace {

TEST(WindowTitle, WordForEveryCountLeft) {
    for (int n = 0; n <= 35; ++n) {
        const char* expected = "карт";
        if (n == 1 || n == 21 || n == 31) expected = "карта";
        if ((n >= 2 && n <= 4) || (n >= 22 && n <= 24) || (n >= 32 && n <= 34)) expected = "карты";
        EXPECT_EQ(cardsWord(n), expected) << n;
        EXPECT_EQ(playTitle(" 7", n),
                  "Пасьянс  ''Вирселлы'':  расклад  7, осталось:  " + std::to_string(n) + " " + expected);
    }
}

TEST(WindowTitle, ExactText) {
    EXPECT_EQ(playTitle(" 1998", 33), "Пасьянс  ''Вирселлы'':  расклад  1998, осталось:  33 карты");
    EXPECT_EQ(playTitle(" 31.13", 0), "Пасьянс  ''Вирселлы'':  расклад  31.13, осталось:  0 карт");
    EXPECT_EQ(kCaptionAtLoad, "Пасьянс  ''Вирселлы''");
}

}  // namespace
}  // namespace virsella
