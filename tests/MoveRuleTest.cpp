// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Cards.h"
#include "MoveRule.h"
#include "ProgramState.h"
#include "RecordingShell.h"
#include "TableState.h"

namespace virsella {
namespace {

// A table in play with one pile per card code (a pile may be several codes joined by '+').
TableState tableOf(const std::vector<std::string>& piles) {
    TableState table;
    int deckPos = 1;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        std::string symbols;
        std::size_t start = 0;
        while (start < piles[i].size()) {
            symbols += symbolOfCard(*cardNumberOfCode(piles[i].substr(start, 2)));
            start += 3;
        }
        table.PileCards[i + 1] = symbols;
        table.PileSize[i + 1] = static_cast<std::int16_t>(symbols.size());
        deckPos += static_cast<int>(symbols.size());
    }
    table.NextSlot = static_cast<std::int16_t>(piles.size() + 1);
    table.DeckPos = static_cast<std::int16_t>(deckPos);
    return table;
}

std::vector<std::string> topCards(const TableState& table) {
    std::vector<std::string> tops;
    for (int k = 1; k < table.NextSlot; ++k) tops.push_back(table.topCard(k));
    return tops;
}

class MoveRuleTest : public ::testing::Test {
protected:
    MoveRuleTest() { program.InPlay = 1; }
    void click(const std::string& code) { result = MoveRule::apply(table, program, shell, code); }
    bool refused() const { return result == MoveRule::Result::Refused; }

    ProgramState program;
    test::RecordingShell shell;
    TableState table;
    MoveRule::Result result = MoveRule::Result::Ignored;
};

TEST_F(MoveRuleTest, WorkedExample) {
    table = tableOf({"H7", "B0", "T7", "P9"});
    click("B0");
    EXPECT_EQ(result, MoveRule::Result::Moved);
    EXPECT_EQ(table.PileCards[1], tableOf({"H7+B0"}).PileCards[1]);
    EXPECT_EQ(table.PileSize[1], 2);
    EXPECT_EQ(topCards(table), (std::vector<std::string>{"B0", "T7", "P9"}));
    EXPECT_EQ(table.PileCards[4], "");
    EXPECT_EQ(table.PileSize[4], 0);
    EXPECT_EQ(table.NextSlot, 4);
    EXPECT_EQ(shell.places["B0"], (test::RecordingShell::Place{0, 120}));
    EXPECT_EQ(shell.places["T7"], (test::RecordingShell::Place{1200, 120}));
    EXPECT_EQ(shell.places["P9"], (test::RecordingShell::Place{2400, 120}));
    EXPECT_EQ(shell.frontmostAt({0, 120}), "B0");

    const TableState before = table;
    click("T7");
    EXPECT_TRUE(refused());
    EXPECT_EQ(table, before);
}

// Which piles may move now, the query the screen reader's words, the table's
// marks and the analysis share: neither the first pile nor the last, and
// every one between whose neighbours match.
TEST_F(MoveRuleTest, TheMovableSlotsOfAPosition) {
    const struct {
        std::vector<std::string> tops;
        std::vector<int> movable;
    } cases[] = {
        {{"H6", "P7", "PA", "TA", "T7", "H8", "T0", "P8"}, {6, 7}},  // deal 13 after five stock clicks
        {{"H7", "B0", "T7", "P9"}, {2}},
        {{"H7", "B0", "T7"}, {2}},
        {{"H7", "B0"}, {}},
        {{"B6", "B7", "B8", "B9", "B0"}, {2, 3, 4}},
    };
    for (const auto& c : cases) EXPECT_EQ(MoveRule::movableSlots(tableOf(c.tops)), c.movable) << c.tops.size();
}

TEST_F(MoveRuleTest, Refusals) {
    struct Case { std::vector<std::string> piles; const char* click; const char* why; };
    const Case cases[] = {
        {{"H7", "H8", "H9"}, "H7", "slot 1 has no left neighbour"},
        {{"H7", "B0", "T7", "H9"}, "H9", "the last pile"},
        {{"H7", "B0"}, "B0", "two piles: the last"},
        {{"H7", "B0"}, "H7", "two piles: slot 1"},
        {{"H7+B6", "B0", "T7"}, "H7", "a covered card"},
        {{"H7", "B0", "T7"}, "PA", "a card still in the stock"},
        {{"H7", "B0", "T8", "P9"}, "B0", "neither suit nor rank"},
        {{"H7", "B0", "T7"}, "b0", "codes are case-sensitive"},
        {{"H7", "B0", "T7"}, "", "no card"},
    };
    for (const Case& c : cases) {
        table = tableOf(c.piles);
        shell.clearLog();
        const TableState before = table;
        click(c.click);
        EXPECT_TRUE(refused()) << c.why;
        EXPECT_EQ(table, before) << c.why;
    }
}

TEST_F(MoveRuleTest, MatchesBySuitOrRank) {
    struct Case { const char* left; const char* right; bool legal; };
    const Case cases[] = {{"H7", "HK", true},  {"H7", "T7", true},  {"B0", "H0", true},
                          {"PA", "PA", true},  {"T6", "B7", false}, {"HJ", "PQ", false}};
    for (const Case& c : cases) {
        table = tableOf({c.left, "B9", c.right});
        EXPECT_EQ(MoveRule::isLegal(table, 2), c.legal) << c.left << " " << c.right;
    }
}

TEST_F(MoveRuleTest, SilentWithoutADealInPlayOrAnEmptyFirstSlot) {
    table = tableOf({"H7", "B0", "T7"});
    const TableState before = table;
    for (const std::int16_t inPlay : {0, 2, -1}) {
        program.InPlay = inPlay;
        click("B0");
        EXPECT_EQ(result, MoveRule::Result::Ignored) << "not even refused";
    }
    EXPECT_EQ(table, before);
    program.InPlay = 1;
    table = TableState{};
    click("B0");
    EXPECT_EQ(result, MoveRule::Result::Ignored);
    EXPECT_EQ(table, TableState{});
    EXPECT_TRUE(shell.events.empty());
}

TEST_F(MoveRuleTest, MergedPileMovesAsAUnitAndLaterPilesCloseUp) {
    table = tableOf({"P6", "H7", "B0", "T7", "HK", "T6", "B6"});
    click("B0");  // H7 | T7 by rank
    ASSERT_EQ(topCards(table), (std::vector<std::string>{"P6", "B0", "T7", "HK", "T6", "B6"}));
    click("T7");  // B0 | HK: no
    EXPECT_TRUE(refused());
    shell.clearLog();
    click("HK");  // T7 | T6 by suit
    ASSERT_EQ(topCards(table), (std::vector<std::string>{"P6", "B0", "HK", "T6", "B6"}));
    click("B0");  // P6 | HK: no
    click("T6");  // HK | B6: no
    shell.clearLog();
    table = tableOf({"P6", "H7+B0", "P7", "B6"});
    click("P7");  // B0 | B6 by suit; the three-card pile keeps its order
    EXPECT_EQ(table.PileSize[2], 3);
    EXPECT_EQ(Karta(table.PileCards[2], 1), "H7");
    EXPECT_EQ(Karta(table.PileCards[2], 2), "B0");
    EXPECT_EQ(Karta(table.PileCards[2], 3), "P7");
    EXPECT_EQ(table.NextSlot, 4);
    EXPECT_EQ(shell.frontmostAt({1200, 120}), "P7");
    EXPECT_EQ(shell.places["B6"], (test::RecordingShell::Place{2400, 120}));
}

TEST_F(MoveRuleTest, ThreePilesBecomeTwo) {
    table = tableOf({"H7", "B0", "T7"});
    click("B0");
    EXPECT_EQ(table.NextSlot, 3);
    EXPECT_EQ(table.PileSize[1] + table.PileSize[2], 3);
}

TEST_F(MoveRuleTest, CardGoAcrossRowsAndItsChimes) {
    // 20 piles; the pile in slot 10 (7 cards) is shifted to slot 9, the start of row 2.
    std::vector<std::string> piles = {"P6", "H7", "B0", "T7", "P7", "P8", "P9", "P0",
                                      "PJ", "B6+B7+B8+B9+BJ+BQ+BK", "BA", "H6"};
    table = tableOf(piles);
    program.SoundOn = 1;
    click("B0");
    EXPECT_EQ(shell.sounds[Sound::sndShuh], 7);
    EXPECT_EQ(shell.places["BK"], (test::RecordingShell::Place{0, 1680}));
    EXPECT_EQ(shell.places["B6"], (test::RecordingShell::Place{0, 1680}));
    EXPECT_EQ(shell.places["PJ"], (test::RecordingShell::Place{8400, 120}));
    EXPECT_EQ(shell.frontmostAt({0, 1680}), "BK");

    table = tableOf({"P6", "H7", "B0", "T7", "B6+B7+B8+B9+BJ+BQ"});
    shell.clearLog();
    click("B0");
    EXPECT_EQ(shell.sounds[Sound::sndShuh], 0) << "six cards move silently";

    table = tableOf(piles);
    program.SoundOn = 0;
    shell.clearLog();
    click("B0");
    EXPECT_EQ(shell.sounds[Sound::sndShuh], 0);
}

}  // namespace
}  // namespace virsella
