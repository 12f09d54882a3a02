// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>

#include "GameFixture.h"
#include "MoveRule.h"
#include "solver/DealAnalysis.h"
#include "solver/Solver.h"

namespace virsella::test {
namespace {

class DealAnalysisTest : public GameFixture {
protected:
    DealAnalysis analyse() {
        return DealAnalyser::analyse(program.Deck, game.tablesBefore(), game.steps(), table(), program.InPlay != 1);
    }
    // A random line of play: a legal move now and then, else the stock.
    void playRandomly(std::mt19937& random, int steps) {
        for (int step = 0; step < steps && program.InPlay == 1; ++step) {
            const std::vector<std::string> choices = DealAnalyser::possibleSteps(table());
            const std::string& chosen = choices[random() % choices.size()];
            chosen == "S" ? stock() : click(chosen);
        }
    }
};

TEST_F(DealAnalysisTest, AStockClickTooManyLosesDeal13AtThatStep) {
    startDeal(13);
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S");  // the winning line so far
    stock();                                                             // the 32nd slot: lost
    ASSERT_EQ(program.InPlay, 0);
    ASSERT_EQ(game.steps().size(), 29u) << "the step that ended the deal is kept";
    const DealAnalysis analysis = analyse();
    EXPECT_TRUE(analysis.winnableFromStart);
    EXPECT_FALSE(analysis.winnableNow);
    EXPECT_EQ(analysis.losingStep, 29u);
    EXPECT_EQ(analysis.losingAction, "S");
    // Any of nine moves would have kept the win; the stock could not.
    EXPECT_EQ(analysis.winningChoices,
              (std::vector<std::string>{"H8", "T0", "T8", "H7", "HA", "PK", "PQ", "BQ", "P6"}));
    EXPECT_EQ(analysis.choices.size(), 11u);
    EXPECT_EQ(analysis.choices.front(), "S");
}

TEST_F(DealAnalysisTest, WonNeverWinnableAndStillWinnableDeals) {
    startDeal(13);
    play(kWinLine13);
    stock();
    DealAnalysis analysis = analyse();
    EXPECT_TRUE(analysis.winnableFromStart && analysis.winnableNow);
    EXPECT_EQ(analysis.losingStep, 0u);

    startDeal(1998);
    ASSERT_FALSE(Solver::solveDeck(program.Deck).winnable);
    play("S S S");
    analysis = analyse();
    EXPECT_FALSE(analysis.winnableFromStart);
    EXPECT_EQ(analysis.losingStep, 0u);

    startDeal(31.13);
    play("S S S S S");
    analysis = analyse();
    EXPECT_TRUE(analysis.winnableFromStart && analysis.winnableNow);
    EXPECT_EQ(analysis.losingStep, 0u);
}

// The step found by halving is the first one a plain scan finds, and every
// winning choice really keeps the win.
TEST_F(DealAnalysisTest, HalvingFindsTheFirstLosingStepOfRandomGames) {
    std::mt19937 random(11);
    const std::vector<double> winnable = {13, 31.13, 525.252, 67, 268, 333, 539};
    for (int round = 0; round < 30; ++round) {
        startDeal(winnable[static_cast<std::size_t>(round) % winnable.size()]);
        if (!Solver::solveDeck(program.Deck).winnable) continue;
        playRandomly(random, 10 + static_cast<int>(random() % 60));
        const DealAnalysis analysis = analyse();
        ASSERT_TRUE(analysis.winnableFromStart);
        std::size_t firstLost = 0;
        for (std::size_t i = 1; i <= game.steps().size() && firstLost == 0; ++i) {
            const bool after = i < game.steps().size() ? Solver::solvePosition(game.tablesBefore()[i], program.Deck).winnable
                                                       : (program.InPlay == 1 ? Solver::solvePosition(table(), program.Deck).winnable
                                                                             : table().PileSize[1] + table().PileSize[2] == 36);
            if (!after) firstLost = i;
        }
        EXPECT_EQ(analysis.losingStep, firstLost) << "round " << round;
        if (firstLost != 0) {
            EXPECT_EQ(analysis.losingAction, game.steps()[firstLost - 1]);
            EXPECT_EQ(std::find(analysis.winningChoices.begin(), analysis.winningChoices.end(), analysis.losingAction),
                      analysis.winningChoices.end());
            EXPECT_FALSE(analysis.winningChoices.empty()) << "the position before it could be won some way";
        }
    }
}

// A step as the analysis plays it is the step as the game plays it.
TEST_F(DealAnalysisTest, AfterStepMatchesTheGame) {
    std::mt19937 random(5);
    for (int round = 0; round < 20; ++round) {
        startDeal(static_cast<double>(random() % 3601));
        while (program.InPlay == 1) {
            const std::vector<std::string> choices = DealAnalyser::possibleSteps(table());
            const std::string step = choices[random() % choices.size()];
            bool ended = false;
            const TableState expected = DealAnalyser::afterStep(table(), program.Deck, step, ended);
            step == "S" ? stock() : click(step);
            EXPECT_EQ(ended, program.InPlay != 1);
            EXPECT_EQ(table(), expected);
        }
    }
}

TEST_F(DealAnalysisTest, ReturningBeforeTheLosingStepPlaysOnAndCountsOnlyANewLoss) {
    startDeal(13);
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    ASSERT_EQ(program.InPlay, 0);
    ASSERT_EQ(file.read().text, "1");
    const DealAnalysis analysis = analyse();
    ASSERT_TRUE(game.returnToStep(analysis.losingStep));
    EXPECT_EQ(program.InPlay, 1);
    EXPECT_TRUE(shell.backVisible);
    EXPECT_EQ(table().NextSlot, 32);
    EXPECT_EQ(game.steps().size(), 28u);
    EXPECT_TRUE(game.canUndo());
    // The rest of the winning line wins; the loss stays counted once.
    std::string rest = kWinLine13;
    rest = rest.substr(std::string("S ").size() * 28);
    play(rest);
    shell.answers = {false};
    stock();
    EXPECT_EQ(shell.questions.back(), kWinText);
    EXPECT_EQ(file.read().text, "1");
    // Back once more, lost again: counted again.
    ASSERT_TRUE(game.returnToStep(29));
    stock();
    EXPECT_EQ(program.InPlay, 0);
    EXPECT_EQ(file.read().text, "2");
    EXPECT_FALSE(game.returnToStep(0));
    EXPECT_FALSE(game.returnToStep(game.steps().size() + 1));
}

}  // namespace
}  // namespace virsella::test
