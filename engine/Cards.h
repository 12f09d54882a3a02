// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 36 cards in their two textual forms: the card code ("B6") and the deck
// symbol ('1'), plus the table slots' places in twips.

#include <optional>
#include <string>
#include <string_view>

namespace virsella {

inline constexpr int kCardCount = 36;
inline constexpr int kSlotCount = 32;
inline constexpr std::string_view kDeckSymbols = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0";
inline constexpr std::string_view kSuitLetters = "BHTP";
inline constexpr std::string_view kRankChars = "67890JQKA";

// Card number 1..36 of a deck symbol, or nullopt for any other character.
std::optional<int> cardNumberOfSymbol(char symbol);
// Deck symbol of card number 1..36.
char symbolOfCard(int cardNumber);
// Card code ("B6") of card number 1..36.
std::string codeOfCard(int cardNumber);
// Card code of a deck symbol, or "" for a character that is no card.
std::string codeOfSymbol(char symbol);
// Card number of a card code, or nullopt when the text is no card code.
std::optional<int> cardNumberOfCode(std::string_view code);

// Card code of symbol N (1-based) of pile Krt; "" for an empty pile, a position
// outside the pile or a character that is no deck symbol.
std::string Karta(std::string_view Krt, int N);

// Place of slot k (1..32) in twips.
int slotLeft(int k);
int slotTop(int k);

// The stock picture's place: the place of slot 32.
inline constexpr int kStockLeft = 8400;
inline constexpr int kStockTop = 4800;

}  // namespace virsella
