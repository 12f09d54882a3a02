// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTitle.h"

namespace virsella {

std::string_view cardsWord(int n) {
    const int lastTwo = n % 100;
    if (lastTwo >= 11 && lastTwo <= 19) return "карт";
    switch (n % 10) {
    case 1: return "карта";
    case 2:
    case 3:
    case 4: return "карты";
    default: return "карт";
    }
}

std::string dealTitle(std::string_view dealNoText) {
    std::string title(kPlayTitleStart);
    title += dealNoText;
    return title;
}

std::string playTitle(std::string_view dealNoText, int cardsLeft) {
    std::string title = dealTitle(dealNoText);
    title += ", осталось: ";
    title += ' ';
    title += std::to_string(cardsLeft);
    title += ' ';
    title += cardsWord(cardsLeft);
    return title;
}

}  // namespace virsella
