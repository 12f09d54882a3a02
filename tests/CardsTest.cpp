// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Cards.h"
#include "TableState.h"

namespace virsella {
namespace {

TEST(Cards, SymbolTableFollowsDeckOrder) {
    struct Row { int number; char symbol; const char* code; };
    const Row rows[] = {{1, '1', "B6"},  {5, '5', "B0"},  {9, '9', "BA"},  {10, 'A', "H6"},
                        {18, 'I', "HA"}, {19, 'J', "T6"}, {25, 'P', "TQ"}, {27, 'R', "TA"},
                        {28, 'S', "P6"}, {32, 'W', "P0"}, {35, 'Z', "PK"}, {36, '0', "PA"}};
    for (const Row& row : rows) {
        EXPECT_EQ(symbolOfCard(row.number), row.symbol);
        EXPECT_EQ(codeOfCard(row.number), row.code);
        EXPECT_EQ(codeOfSymbol(row.symbol), row.code);
        EXPECT_EQ(cardNumberOfSymbol(row.symbol), row.number);
        EXPECT_EQ(cardNumberOfCode(row.code), row.number);
    }
    for (int n = 1; n <= kCardCount; ++n) {
        const std::string code = codeOfCard(n);
        EXPECT_EQ(n, 9 * static_cast<int>(kSuitLetters.find(code[0])) + static_cast<int>(kRankChars.find(code[1])) + 1);
    }
}

TEST(Cards, OtherTextsAreNoCard) {
    for (const char c : {'a', 'z', '#', ' ', '\0'}) EXPECT_FALSE(cardNumberOfSymbol(c)) << int(c);
    for (const char* code : {"", "B", "B10", "b6", "X6", "B1", "New"}) EXPECT_FALSE(cardNumberOfCode(code)) << code;
}

TEST(Cards, Karta) {
    struct Case { const char* pile; int n; const char* code; };
    const Case cases[] = {
        {"", 0, ""},   {"", 1, ""},      {"", 5, ""},     {"1", 1, "B6"},  {"0", 1, "PA"},
        {"123P", 4, "TQ"}, {"12", 3, ""}, {"1a", 2, ""},  {"a", 1, ""},    {"12", 0, ""},
        {"12", -1, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Karta(c.pile, c.n), c.code) << c.pile << " at " << c.n;
}

TEST(Cards, SlotPlaces) {
    struct Case { int slot, left, top; };
    const Case cases[] = {{1, 0, 120}, {8, 8400, 120}, {9, 0, 1680}, {17, 0, 3240}, {24, 8400, 3240},
                          {25, 0, 4800}, {32, 8400, 4800}};
    for (const Case& c : cases) {
        EXPECT_EQ(slotLeft(c.slot), c.left) << c.slot;
        EXPECT_EQ(slotTop(c.slot), c.top) << c.slot;
    }
    EXPECT_EQ(slotLeft(32), kStockLeft);
    EXPECT_EQ(slotTop(32), kStockTop);
}

TEST(TableState, ResetEmptiesEverySlot) {
    TableState table;
    table.PileCards[3] = "ABC";
    table.PileSize[3] = 3;
    table.NextSlot = 9;
    table.DeckPos = 20;
    table.reset();
    EXPECT_EQ(table, TableState{});
    for (int k = 1; k <= kSlotCount; ++k) {
        EXPECT_EQ(table.PileCards[k], "");
        EXPECT_EQ(table.PileSize[k], 0);
    }
    EXPECT_EQ(table.NextSlot, 1);
    EXPECT_EQ(table.DeckPos, 1);
}

}  // namespace
}  // namespace virsella
