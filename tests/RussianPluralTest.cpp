// SPDX-License-Identifier: GPL-3.0-or-later
// The Russian noun after a number, the one rule the title, the screen
// reader's words and the dialogs share.

#include <gtest/gtest.h>

#include "RussianPlural.h"

namespace virsella {
namespace {

TEST(RussianPlural, TheNounAfterEveryKindOfNumber) {
    const NounForms cards{"карта", "карты", "карт"};
    const struct {
        long long n;
        const char* word;
    } cases[] = {
        {0, "карт"},   {1, "карта"},   {2, "карты"},   {4, "карты"},   {5, "карт"},    {11, "карт"},
        {12, "карт"},  {14, "карт"},   {15, "карт"},   {19, "карт"},   {20, "карт"},   {21, "карта"},
        {22, "карты"}, {25, "карт"},   {33, "карты"},  {101, "карта"}, {111, "карт"},  {112, "карт"},
        {121, "карта"}, {1000, "карт"}, {-1, "карта"}, {-3, "карты"},
    };
    for (const auto& c : cases) EXPECT_EQ(pluralOf(c.n, cards), c.word) << c.n;
    EXPECT_EQ(countOf(3, {"стопка", "стопки", "стопок"}), "3 стопки");
    EXPECT_EQ(countOf(11, {"шаг", "шага", "шагов"}), "11 шагов");
}

}  // namespace
}  // namespace virsella
