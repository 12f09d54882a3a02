// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cards.h"

namespace virsella {

std::optional<int> cardNumberOfSymbol(char symbol) {
    const auto pos = kDeckSymbols.find(symbol);
    if (pos == std::string_view::npos) return std::nullopt;
    return static_cast<int>(pos) + 1;
}

char symbolOfCard(int cardNumber) {
    return kDeckSymbols.at(static_cast<std::size_t>(cardNumber - 1));
}

std::string codeOfCard(int cardNumber) {
    const int index = cardNumber - 1;
    return {kSuitLetters.at(static_cast<std::size_t>(index / 9)),
            kRankChars.at(static_cast<std::size_t>(index % 9))};
}

std::string codeOfSymbol(char symbol) {
    const auto n = cardNumberOfSymbol(symbol);
    return n ? codeOfCard(*n) : std::string();
}

std::optional<int> cardNumberOfCode(std::string_view code) {
    if (code.size() != 2) return std::nullopt;
    const auto suit = kSuitLetters.find(code[0]);
    const auto rank = kRankChars.find(code[1]);
    if (suit == std::string_view::npos || rank == std::string_view::npos) return std::nullopt;
    return static_cast<int>(suit * 9 + rank) + 1;
}

std::string Karta(std::string_view Krt, int N) {
    if (Krt.empty() || N < 1 || static_cast<std::size_t>(N) > Krt.size()) return {};
    return codeOfSymbol(Krt[static_cast<std::size_t>(N - 1)]);
}

int slotLeft(int k) { return 1200 * ((k - 1) % 8); }
int slotTop(int k) { return 120 + 1560 * ((k - 1) / 8); }

}  // namespace virsella
