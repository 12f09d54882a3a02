// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tus: the deck order of a deal number, with the gathering of the card
// pictures onto the stock's place.

#include <string>

#include "Lcg24.h"

namespace virsella {

class Shell;

class DealGenerator {
public:
    // The deck order alone, without touching any picture.
    std::string deckOrder(double dealNumber);
    // The deck order, gathering every card picture under the stock picture.
    std::string Tus(double isOnlyWin, Shell& shell);

    // The fixed deck of 525.252, 13 or 31.13 (exact match), or "" for any other number.
    static std::string fixedDeck(double dealNumber);

private:
    Lcg24 rng_;
};

}  // namespace virsella
