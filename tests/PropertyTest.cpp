// SPDX-License-Identifier: GPL-3.0-or-later
// Random sequences of Main calls keep the table's invariants and never crash.

#include <gtest/gtest.h>

#include <random>

#include "Cards.h"
#include "GameFixture.h"

namespace virsella::test {
namespace {

void expectInvariants(const TableState& table, const ProgramState& program, const std::string& context) {
    ASSERT_GE(table.NextSlot, 1) << context;
    ASSERT_LE(table.NextSlot, 33) << context;
    ASSERT_GE(table.DeckPos, 1) << context;
    ASSERT_LE(table.DeckPos, 37) << context;
    if (program.InPlay != 1) return;
    ASSERT_LE(table.NextSlot, 32) << context;  // slot 32 fills only as a deal is lost
    int total = 0;
    std::string seen;
    for (int k = 1; k <= kSlotCount; ++k) {
        ASSERT_EQ(static_cast<std::size_t>(table.PileSize[k]), table.PileCards[k].size()) << context << " slot " << k;
        ASSERT_EQ(k < table.NextSlot, table.PileSize[k] > 0) << context << " slot " << k;
        total += table.PileSize[k];
        seen += table.PileCards[k];
    }
    ASSERT_EQ(total, table.DeckPos - 1) << context;
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(total)) << context;
    std::sort(seen.begin(), seen.end());
    ASSERT_EQ(std::adjacent_find(seen.begin(), seen.end()), seen.end()) << context << ": a card twice";
    ASSERT_EQ(program.Deck.size(), 36u) << context;
}

class PropertyTest : public GameFixture {};

TEST_F(PropertyTest, RandomCallSequencesKeepTheInvariants) {
    std::mt19937 random(20261213);
    const std::vector<std::string> garbage = {"", "New", "b6", "X9", "B", "B66", "\xff\xfe", "PA "};
    const double numbers[] = {0, 1, 13, 31.13, 525.252, 1998, 3600, 3600.5, -0.0, 1e300};
    for (int run = 0; run < 3000; ++run) {
        std::string context = "run " + std::to_string(run) + ":";
        for (int call = 0; call < 60; ++call) {
            shell.answers = {random() % 4 == 0};
            const unsigned kind = random() % 100;
            std::int16_t mode = 2;
            std::string code;
            if (kind < 3) {
                mode = static_cast<std::int16_t>(random() % 7);
                program.DealNo = random() % 2 ? numbers[random() % std::size(numbers)]
                                              : static_cast<double>(random() % 3601);
            } else if (kind < 40) {
                mode = 1;
            } else if (kind < 95) {
                // A top card now and then, or any card.
                const int slot = 1 + static_cast<int>(random() % 31);
                code = random() % 2 ? table().topCard(slot) : codeOfCard(1 + static_cast<int>(random() % 36));
            } else {
                code = garbage[random() % garbage.size()];
            }
            game.Main(static_cast<Game::Mode>(mode), code);
            context += " " + std::to_string(mode) + code;
            ASSERT_NO_FATAL_FAILURE(expectInvariants(table(), program, context));
            if (context.size() > 400) context.erase(0, context.size() - 400);
        }
    }
}

}  // namespace
}  // namespace virsella::test
