// SPDX-License-Identifier: GPL-3.0-or-later
#include "DealGenerator.h"

#include <array>

#include "Cards.h"
#include "Shell.h"

namespace virsella {

std::string DealGenerator::fixedDeck(double dealNumber) {
    if (dealNumber == 525.252) return "A6BP7LC3FKUMSGJWHQZIR0TON2E94X1Y5V8D";
    if (dealNumber == 13) return "AT0RKCNU2EFLXWMJ8HOPBQ6I9Z4Y7S5G1D3V";
    if (dealNumber == 31.13) return "CDW158N7OPMQ6V2X9Z4YHTR0J3SIKFEBUGLA";
    return {};
}

std::string DealGenerator::deckOrder(double dealNumber) {
    Shell silent;
    return Tus(dealNumber, silent);
}

std::string DealGenerator::Tus(double isOnlyWin, Shell& shell) {
    std::string deck = fixedDeck(isOnlyWin);
    const bool fixed = !deck.empty();
    if (!fixed) {
        rng_.seed(isOnlyWin);
        shell.hideBack();
        std::array<bool, kCardCount + 1> used{};
        while (deck.size() < kCardCount) {
            const int r = rng_.drawBelow37();
            if (r == 0 || used[static_cast<std::size_t>(r)]) continue;  // each rejected draw is used up
            used[static_cast<std::size_t>(r)] = true;
            deck += symbolOfCard(r);
        }
    }
    // Each gathered picture goes to the back, so the first card dealt lies on top under Back.
    for (const char symbol : deck) {
        const std::string code = codeOfSymbol(symbol);
        shell.moveCard(code, kStockLeft, kStockTop);
        shell.cardToBack(code);
    }
    shell.backToFront();
    shell.showBack();
    return deck;
}

}  // namespace virsella
