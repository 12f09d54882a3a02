// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The table: 32 piles of deck symbols, packed from slot 1, and the stock position.

#include <array>
#include <cstdint>
#include <string>

namespace virsella {

struct TableState {
    // Index 0 is unused so that slot k is element k.
    std::array<std::string, 33> PileCards{};
    std::array<std::int16_t, 33> PileSize{};
    std::int16_t NextSlot = 1;
    std::int16_t DeckPos = 1;

    void reset();
    // Top card code of slot k, "" for an empty slot.
    std::string topCard(int k) const;
    bool operator==(const TableState&) const = default;
};

}  // namespace virsella
