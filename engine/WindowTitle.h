// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's caption: at load, and during play with the cards left.

#include <string>
#include <string_view>

#include "SpelledOnPurpose.h"

namespace virsella {

// "карт", "карта" or "карты" for n cards.
std::string_view cardsWord(int n);
// Title while a deal is in play; dealNoText carries its own leading blank.
std::string playTitle(std::string_view dealNoText, int cardsLeft);
// The same without the cards left: the title as far as it stays the same
// through a deal.
std::string dealTitle(std::string_view dealNoText);

}  // namespace virsella
