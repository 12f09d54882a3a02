// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableState.h"

#include "Cards.h"

namespace virsella {

void TableState::reset() {
    for (auto& pile : PileCards) pile.clear();
    PileSize.fill(0);
    NextSlot = 1;
    DeckPos = 1;
}

std::string TableState::topCard(int k) const {
    if (k < 1 || k > kSlotCount) return {};
    return Karta(PileCards[static_cast<std::size_t>(k)], PileSize[static_cast<std::size_t>(k)]);
}

}  // namespace virsella
