// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <unordered_map>
#include <random>
#include <set>

#include "Cards.h"
#include "DealGenerator.h"
#include "GameFixture.h"
#include "solver/Solver.h"

namespace virsella::test {
namespace {

std::string join(const std::vector<std::string>& line) {
    std::string text;
    for (const std::string& step : line) text += (text.empty() ? "" : " ") + step;
    return text;
}

class SolverTest : public GameFixture {
protected:
    // Plays a solver's line through Main and tells whether it ended in a win.
    bool replayWins(const std::vector<std::string>& line) {
        shell.clearLog();
        play(join(line));
        return shell.questions == std::vector<std::string>{std::string(kWinText)};
    }
};

TEST_F(SolverTest, FixedDecksAreWonByTheirLines) {
    for (const double dealNo : {13.0, 31.13, 525.252}) {
        const Solution solution = Solver::solveDeck(DealGenerator().deckOrder(dealNo));
        ASSERT_TRUE(solution.winnable) << dealNo;
        EXPECT_EQ(solution.line.back(), "S");
        startDeal(dealNo);
        EXPECT_TRUE(replayWins(solution.line)) << dealNo;
    }
}

TEST_F(SolverTest, LinesOfRandomWinnableDealsWin) {
    DealGenerator generator;
    int found = 0;
    for (int dealNo = 0; dealNo <= 3600 && found < 5; dealNo += 7) {
        const Solution solution = Solver::solveDeck(generator.deckOrder(dealNo));
        if (!solution.winnable) continue;
        ++found;
        startDeal(dealNo);
        EXPECT_TRUE(replayWins(solution.line)) << dealNo;
    }
    EXPECT_GT(found, 0);
}

TEST_F(SolverTest, PositionsInPlay) {
    startDeal(13);
    // 31 piles down: the next deal would lose, so the line must start with a move.
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    ASSERT_EQ(table().NextSlot, 32);
    Solution solution = Solver::solvePosition(table(), program.Deck);
    ASSERT_TRUE(solution.winnable);
    EXPECT_NE(solution.line.front(), "S");

    // Play on to three piles on an empty stock: one move and the judging click.
    std::string line = kWinLine13;
    play(line.substr(2 * 28, line.rfind(' ') - 2 * 28));
    ASSERT_EQ(table().DeckPos, 37);
    solution = Solver::solvePosition(table(), program.Deck);
    ASSERT_TRUE(solution.winnable);
    EXPECT_EQ(solution.line, (std::vector<std::string>{"B8", "S"}));
    click("B8");
    solution = Solver::solvePosition(table(), program.Deck);
    EXPECT_EQ(solution.line, (std::vector<std::string>{"S"}));
    EXPECT_TRUE(replayWins(solution.line));
}

// The table of a position: the cards dealt so far, the given ones on top; every
// other dealt card lies under the next top card to its right.
TableState positionOf(const std::string& deck, int dealt, const std::vector<int>& topsAt) {
    TableState table;
    int k = 1;
    for (int i = 0; i < dealt; ++i) {
        table.PileCards[static_cast<std::size_t>(k)] += deck[static_cast<std::size_t>(i)];
        if (std::find(topsAt.begin(), topsAt.end(), i) != topsAt.end()) ++k;
    }
    for (int slot = 1; slot < k; ++slot)
        table.PileSize[static_cast<std::size_t>(slot)] = static_cast<std::int16_t>(table.PileCards[static_cast<std::size_t>(slot)].size());
    table.NextSlot = static_cast<std::int16_t>(k);
    table.DeckPos = static_cast<std::int16_t>(dealt + 1);
    return table;
}

TEST_F(SolverTest, LostPositions) {
    const std::string deck(kDeckSymbols);
    // Three piles on an empty stock; TQ and PA share neither suit nor rank.
    EXPECT_FALSE(Solver::solvePosition(positionOf(deck, 36, {24, 34, 35}), deck).winnable);
    // PQ and PA share a suit: one move, then the judging click.
    const Solution won = Solver::solvePosition(positionOf(deck, 36, {33, 34, 35}), deck);
    EXPECT_TRUE(won.winnable);
    EXPECT_EQ(won.line, (std::vector<std::string>{"PK", "S"}));
    // Deal 1998 cannot be won at all.
    EXPECT_FALSE(Solver::solveDeck(DealGenerator().deckOrder(1998)).winnable);
}

// A plain search with no shortcuts, for small positions.
class PlainSearch {
public:
    explicit PlainSearch(std::vector<int> deck) : deck_(std::move(deck)) {}
    bool wins(const std::vector<int>& tops, std::size_t dealt) {
        if (dealt == deck_.size() && tops.size() == 2) return true;
        std::string key(tops.begin(), tops.end());
        key += static_cast<char>(dealt);
        if (const auto it = memo_.find(key); it != memo_.end()) return it->second;
        bool won = false;
        if (dealt < deck_.size() && tops.size() < 31) {
            std::vector<int> next = tops;
            next.push_back(deck_[dealt]);
            won = wins(next, dealt + 1);
        }
        for (std::size_t j = 0; !won && j + 2 < tops.size(); ++j) {
            const int a = tops[j], b = tops[j + 2];
            if (a / 9 != b / 9 && a % 9 != b % 9) continue;
            std::vector<int> next = tops;
            next.erase(next.begin() + static_cast<long>(j));
            won = wins(next, dealt);
        }
        memo_[key] = won;
        return won;
    }

private:
    std::vector<int> deck_;
    std::unordered_map<std::string, bool> memo_;
};

// Random small positions: the solver agrees with the plain search, and its
// lines win when played.
TEST_F(SolverTest, AgreesWithAPlainSearch) {
    std::mt19937 random(36);
    int winnable = 0;
    for (int round = 0; round < 400; ++round) {
        std::string deck(kDeckSymbols);
        std::shuffle(deck.begin(), deck.end(), random);
        // Some cards dealt, a few of them still on top, at most 12 cards in play.
        const int dealt = 22 + static_cast<int>(random() % 15);
        std::vector<int> topsAt;
        for (int i = std::max(0, dealt - 14); i < dealt; ++i)
            if (i == dealt - 1 || random() % 3 != 0) topsAt.push_back(i);
        if (topsAt.size() < 2) continue;
        const TableState table = positionOf(deck, dealt, topsAt);
        std::vector<int> tops;
        std::vector<int> deckCards;
        for (char c : deck) deckCards.push_back(*cardNumberOfSymbol(c) - 1);
        for (int i : topsAt) tops.push_back(deckCards[static_cast<std::size_t>(i)]);
        const bool expected = PlainSearch(deckCards).wins(tops, static_cast<std::size_t>(dealt));
        const Solution solution = Solver::solvePosition(table, deck);
        ASSERT_EQ(solution.winnable, expected) << "round " << round << " deck " << deck << " dealt " << dealt;
        if (!solution.winnable) continue;
        ++winnable;
        program = ProgramState{};
        program.InPlay = 1;
        program.HasDealt = 1;
        program.Deck = deck;
        // Replay on a game whose table is this position.
        Game replay(program, shell, clock);
        GameResults replayResults(replay, file, journal, keeper, shell);
        replay.restoreTable(table);
        shell.clearLog();
        for (const std::string& step : solution.line)
            replayResults.settle(replay.takeStep(step));
        EXPECT_EQ(shell.questions, std::vector<std::string>{std::string(kWinText)}) << "round " << round;
    }
    EXPECT_GT(winnable, 5);
}

// One solver kept for a deck answers every position of it, in any order, as a
// fresh search of that position alone does.
TEST_F(SolverTest, ADeckSolverRemembersOnlyWhatHoldsForEveryPosition) {
    std::mt19937 random(17);
    for (const double dealNo : {13.0, 31.13, 525.252, 1453.0, 719.0}) {
        const std::string deck = DealGenerator().deckOrder(dealNo);
        DeckSolver solver(deck);
        EXPECT_EQ(solver.winnableFromStart(), Solver::solveDeck(deck).winnable) << dealNo;
        for (int round = 0; round < 150; ++round) {
            const int dealt = 3 + static_cast<int>(random() % 34);
            std::vector<int> topsAt;
            for (int i = std::max(0, dealt - 20); i < dealt; ++i)
                if (i == dealt - 1 || random() % 4 != 0) topsAt.push_back(i);
            if (topsAt.size() < 2 || topsAt.size() > 31) continue;
            const TableState table = positionOf(deck, dealt, topsAt);
            ASSERT_EQ(solver.winnable(table), Solver::solvePosition(table, deck).winnable)
                << "deal " << dealNo << " round " << round;
        }
    }
}

}  // namespace
}  // namespace virsella::test
