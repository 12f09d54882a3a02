// SPDX-License-Identifier: GPL-3.0-or-later
#include "MoveRule.h"

#include <string>

#include "CardGo.h"
#include "Cards.h"
#include "ProgramState.h"
#include "Shell.h"
#include "TableState.h"

namespace virsella {

int MoveRule::clickedSlot(const TableState& table, std::string_view code) {
    for (int k = 1; k <= kSlotCount - 1; ++k)
        if (table.topCard(k) == code) return k;
    return 0;
}

bool MoveRule::isLegal(const TableState& table, int k) {
    if (k < 2 || k > kSlotCount - 2) return false;  // slot 1 has no left neighbour; 31 is always last
    const std::string left = table.topCard(k - 1);
    const std::string right = table.topCard(k + 1);
    if (left.empty() || right.empty()) return false;
    return left[0] == right[0] || left[1] == right[1];
}

std::vector<int> MoveRule::movableSlots(const TableState& table) {
    std::vector<int> slots;
    for (int k = 1; k < table.NextSlot && k <= kSlotCount; ++k)
        if (isLegal(table, k)) slots.push_back(k);
    return slots;
}

MoveRule::Result MoveRule::apply(TableState& table, const ProgramState& program, Shell& shell, std::string_view V1) {
    if (program.InPlay != 1 || table.PileCards[1].empty()) return Result::Ignored;
    const std::string clicked(V1);
    const int k = clickedSlot(table, clicked);
    if (k == 0 || !isLegal(table, k)) return Result::Refused;
    const auto at = [](int slot) { return static_cast<std::size_t>(slot); };
    CardGo(shell, program, k, table.PileCards[at(k)], table.PileSize[at(k)]);
    table.PileSize[at(k - 1)] = static_cast<std::int16_t>(table.PileSize[at(k - 1)] + table.PileSize[at(k)]);
    table.PileCards[at(k - 1)] += table.PileCards[at(k)];
    --table.NextSlot;
    for (int j = k + 1; j <= kSlotCount; ++j) {
        CardGo(shell, program, j, table.PileCards[at(j)], table.PileSize[at(j)]);
        table.PileSize[at(j - 1)] = table.PileSize[at(j)];
        table.PileCards[at(j - 1)] = table.PileCards[at(j)];
    }
    return Result::Moved;
}

}  // namespace virsella
