// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowTitle.h"

#include "RussianPlural.h"

namespace virsella {

std::string_view cardsWord(int n) { return pluralOf(n, {"карта", "карты", "карт"}); }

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
