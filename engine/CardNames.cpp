// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardNames.h"

#include <array>

#include "Cards.h"
#include "WindowTitle.h"

namespace virsella {

std::string cardName(std::string_view code) {
    static constexpr std::array<std::string_view, 9> kRanks = {"шестёрка", "семёрка", "восьмёрка", "девятка", "десятка",
                                                               "валет",    "дама",    "король",    "туз"};
    static constexpr std::array<std::string_view, 4> kSuits = {"бубен", "червей", "треф", "пик"};
    const auto number = cardNumberOfCode(code);
    if (!number) return {};
    const int index = *number - 1;
    std::string name(kRanks[static_cast<std::size_t>(index % 9)]);
    name += ' ';
    name += kSuits[static_cast<std::size_t>(index / 9)];
    return name;
}

std::string stockName(int cardsLeft) {
    if (cardsLeft <= 0) return "Колода пуста: щелчок по ней подводит итог расклада";
    std::string name = "Колода, осталось " + std::to_string(cardsLeft) + ' ';
    name += cardsWord(cardsLeft);
    return name;
}

}  // namespace virsella
