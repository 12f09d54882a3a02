// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's texts that look like slips but are spelled so on purpose: players
// have always seen them exactly like this. Keep every letter, blank and line
// break as it stands; tests/SpelledOnPurposeTest.cpp holds a second copy.

#include <string_view>

namespace virsella {

// "текущюю", not "текущую": the question before a deal in play is left.
inline constexpr std::string_view kConfirmAbandonText = "Закончить текущюю игру?";

// "рсклада", not "расклада": the deal dialog's caption.
inline constexpr std::string_view kDealDialogCaption = "Выбор рсклада";

// 18 blanks between the two parts, so "от 1 до 3600" wraps onto a line of its own.
inline constexpr std::string_view kDealDialogPrompt = "Выберите номер расклада                  от 1 до 3600";

// "прграмме", not "программе": the about box's caption (its menu item is spelled right).
inline constexpr std::string_view kAboutCaption = "О прграмме";

// The word after a count ending in 2, 3 or 4 ends in a Latin small a (U+0061),
// not the Cyrillic а.
inline constexpr std::string_view kTimesFew = "раз\x61";

// Two blanks after "Пасьянс", two apostrophes (not a quote) on each side of the name.
inline constexpr std::string_view kCaptionAtLoad = "Пасьянс  ''Вирселлы''";
// The same, then two blanks after the colon, before the deal number.
inline constexpr std::string_view kPlayTitleStart = "Пасьянс  ''Вирселлы'':  расклад ";

// A line feed before the carriage return, then 44 blanks before the question.
inline constexpr std::string_view kWinText =
    "Поздравляем, пасьянс сошёлся! Это действительно большая редкость!\n\r"
    "                                            Начать новую игру?";

// A line feed and two carriage returns, then 12 blanks; the count follows the last blank.
inline constexpr std::string_view kStatisticsStart =
    "За время существования данной версии файла\n\r\r            пасьянс НЕ сошёлся ";

}  // namespace virsella
