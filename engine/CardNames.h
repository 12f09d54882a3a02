// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The cards and the stock in Russian words, as a screen reader speaks them.

#include <string>
#include <string_view>

namespace virsella {

// "дама пик", "десятка бубен"; "" for a text that is no card code.
std::string cardName(std::string_view code);
// "Колода, осталось 12 карт"; with no card left, what a click on it does.
std::string stockName(int cardsLeft);

}  // namespace virsella
