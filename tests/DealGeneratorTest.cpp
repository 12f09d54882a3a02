// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>

#include "Cards.h"
#include "DealGenerator.h"
#include "RecordingShell.h"

namespace virsella {
namespace {

bool isPermutation(std::string deck) {
    std::string all(kDeckSymbols);
    std::sort(deck.begin(), deck.end());
    std::sort(all.begin(), all.end());
    return deck == all;
}

TEST(DealGenerator, KnownDecks) {
    struct Case { double dealNo; const char* deck; };
    const Case cases[] = {
        {525.252, "A6BP7LC3FKUMSGJWHQZIR0TON2E94X1Y5V8D"},
        {13, "AT0RKCNU2EFLXWMJ8HOPBQ6I9Z4Y7S5G1D3V"},
        {31.13, "CDW158N7OPMQ6V2X9Z4YHTR0J3SIKFEBUGLA"},
        {1998, "L7QKHBADPV304M6FY2RSZT8GUIOENCWX5J91"},
        {0, "SD3Q1JM9FZ0HPN8A7OR4B5YGW2TLIUEV6KXC"},
        {1, "S3MY491RP78HIBZ2JX0WTN5KDAO6CQVFLUEG"},
        {31, "R75QHSEKP4X8ZOI0T3MW291GCJNYBLAV6DUF"},
    };
    DealGenerator generator;
    // Twice over, in different orders: a deck never depends on what was dealt before.
    for (int round = 0; round < 2; ++round)
        for (const Case& c : cases) EXPECT_EQ(generator.deckOrder(c.dealNo), c.deck) << c.dealNo;
    for (auto it = std::rbegin(cases); it != std::rend(cases); ++it)
        EXPECT_EQ(generator.deckOrder(it->dealNo), it->deck) << it->dealNo;
}

TEST(DealGenerator, FixedDecksSpelledInCardCodes) {
    const auto codes = [](const std::string& deck) {
        return std::vector<std::string>{codeOfSymbol(deck[0]), codeOfSymbol(deck[1]), codeOfSymbol(deck[34]),
                                        codeOfSymbol(deck[35])};
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(codes(DealGenerator::fixedDeck(525.252)), (V{"H6", "BJ", "BK", "H9"}));
    EXPECT_EQ(codes(DealGenerator::fixedDeck(13)), (V{"H6", "P7", "B8", "P9"}));
    EXPECT_EQ(codes(DealGenerator::fixedDeck(31.13)), (V{"H8", "H9", "T8", "H6"}));
    EXPECT_EQ(DealGenerator::fixedDeck(31.130000000001), "");
    EXPECT_EQ(DealGenerator::fixedDeck(13.5), "");
}

TEST(DealGenerator, EveryDeckIsAPermutation) {
    DealGenerator generator;
    for (int d = -100; d <= 4000; ++d) ASSERT_TRUE(isPermutation(generator.deckOrder(d))) << d;
    for (double d : {0.5, -0.0, 1e300, -1e300, 3600.5, 1e-300, 525.252, 31.13, 1.0 / 0.0})
        ASSERT_TRUE(isPermutation(generator.deckOrder(d))) << d;
}

class Gathering : public ::testing::TestWithParam<double> {};

TEST_P(Gathering, AllPicturesUnderTheShownStock) {
    test::RecordingShell shell;
    DealGenerator generator;
    const std::string deck = generator.Tus(GetParam(), shell);
    for (int n = 1; n <= kCardCount; ++n)
        EXPECT_EQ(shell.places[codeOfCard(n)], (test::RecordingShell::Place{kStockLeft, kStockTop}));
    EXPECT_TRUE(shell.backVisible);
    ASSERT_GE(shell.events.size(), 2u);
    EXPECT_EQ(shell.events[shell.events.size() - 2], "backToFront");
    EXPECT_EQ(shell.events.back(), "showBack");
    // Each gathered picture went to the back, so the first card dealt lies on top.
    EXPECT_EQ(shell.order.back(), codeOfSymbol(deck[0]));
    EXPECT_EQ(shell.order.front(), codeOfSymbol(deck[35]));
}

INSTANTIATE_TEST_SUITE_P(FixedAndRandom, Gathering, ::testing::Values(13.0, 31.13, 525.252, 1998.0, 31.0));

TEST(DealGenerator, OnlyRandomDealsHideTheStockWhileGathering) {
    for (const double dealNo : {13.0, 1998.0}) {
        test::RecordingShell shell;
        DealGenerator generator;
        generator.Tus(dealNo, shell);
        EXPECT_EQ(shell.count("hideBack"), dealNo == 13.0 ? 0 : 1) << dealNo;
        if (dealNo != 13.0) {
            EXPECT_EQ(shell.events.front(), "hideBack");
        }
    }
}

}  // namespace
}  // namespace virsella
