// SPDX-License-Identifier: GPL-3.0-or-later
// The texts spelled so on purpose stay exactly as players have always seen
// them: a second copy, so that "correcting" one of them fails here.

#include <gtest/gtest.h>

#include <string_view>

#include "SpelledOnPurpose.h"

namespace virsella {
namespace {

TEST(SpelledOnPurpose, EveryLetterBlankAndLineBreakStays) {
    struct Case {
        std::string_view kept;
        std::string_view spelled;
        const char* why;
    };
    const Case cases[] = {
        {kConfirmAbandonText, "Закончить текущюю игру?", "текущюю"},
        {kDealDialogCaption, "Выбор рсклада", "рсклада"},
        {kDealDialogPrompt, "Выберите номер расклада" "                  " "от 1 до 3600", "18 blanks"},
        {kAboutCaption, "О прграмме", "прграмме"},
        {kTimesFew, "\xD1\x80\xD0\xB0\xD0\xB7" "a", "раз and a Latin a"},
        {kCaptionAtLoad, "Пасьянс  ''Вирселлы''", "two blanks, two apostrophes"},
        {kPlayTitleStart, "Пасьянс  ''Вирселлы'':  расклад ", "two blanks after the colon"},
        {kWinText,
         "Поздравляем, пасьянс сошёлся! Это действительно большая редкость!\n\r"
         "                                            Начать новую игру?",
         "LF before CR, 44 blanks"},
        {kStatisticsStart, "За время существования данной версии файла\n\r\r            пасьянс НЕ сошёлся ",
         "LF CR CR, 12 blanks"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.kept, c.spelled) << c.why;
    EXPECT_EQ(kTimesFew.back(), 'a') << "a Latin a, U+0061";
    EXPECT_EQ(kDealDialogPrompt.size(), 53u + 25u) << "53 characters, 25 of them Cyrillic: two bytes in UTF-8";
}

}  // namespace
}  // namespace virsella
