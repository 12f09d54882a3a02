// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "GameFixture.h"
#include "MoveRule.h"
#include "WindowTitle.h"

namespace virsella::test {
namespace {

class UndoTest : public GameFixture {
protected:
    // What a player sees: every picture's place, and the top picture of every slot.
    std::pair<std::map<std::string, RecordingShell::Place>, std::vector<std::string>> pictures() {
        std::vector<std::string> fronts;
        for (int k = 1; k <= kSlotCount; ++k) fronts.push_back(shell.frontmostAt({slotLeft(k), slotTop(k)}));
        return {shell.places, fronts};
    }
};

TEST_F(UndoTest, RandomPlayUndoneToTheStart) {
    std::mt19937 random(7);
    for (int round = 0; round < 40; ++round) {
        startDeal(static_cast<double>(random() % 3601));
        const TableState opening = table();
        const auto openingPictures = pictures();
        std::vector<TableState> seen = {opening};
        std::vector<decltype(pictures())> seenPictures = {openingPictures};
        for (int step = 0; step < 60 && program.InPlay == 1; ++step) {
            // A legal move when there is one, else the stock.
            int legal = 0;
            for (int k = 2; k < table().NextSlot - 1; ++k)
                if (MoveRule::isLegal(table(), k) && random() % 2) legal = k;
            if (legal != 0)
                click(table().topCard(legal));
            else
                stock();
            if (program.InPlay != 1) break;
            seen.push_back(table());
            seenPictures.push_back(pictures());
        }
        if (program.InPlay != 1) {
            EXPECT_FALSE(game.undo()) << "nothing to undo once the deal has ended";
            continue;
        }
        // Back one step at a time, through every table seen on the way.
        for (std::size_t i = seen.size() - 1; i > 0; --i) {
            ASSERT_TRUE(game.undo());
            EXPECT_EQ(table(), seen[i - 1]) << "round " << round;
            EXPECT_EQ(pictures(), seenPictures[i - 1]) << "round " << round;
        }
        EXPECT_FALSE(game.undo());
        EXPECT_EQ(table(), opening);
        EXPECT_EQ(shell.title, playTitle(program.DealNoText, 33));
        EXPECT_TRUE(shell.backVisible);
    }
}

TEST_F(UndoTest, RefusedMovesAndNewDealsLeaveNothingToUndo) {
    startDeal(1998);
    click(table().topCard(1));  // refused
    EXPECT_FALSE(game.canUndo());
    stock();
    EXPECT_TRUE(game.canUndo());
    startDeal(1998);
    EXPECT_FALSE(game.canUndo());
}

// Redo takes the steps taken back again, the last taken back first, to the
// very table and pictures they made.
TEST_F(UndoTest, RedoTakesTheStepsTakenBackAgainInOrder) {
    std::mt19937 random(11);
    for (int round = 0; round < 30; ++round) {
        startDeal(static_cast<double>(random() % 3601));
        for (int step = 0; step < 40 && program.InPlay == 1; ++step) {
            int legal = 0;
            for (int k = 2; k < table().NextSlot - 1; ++k)
                if (MoveRule::isLegal(table(), k) && random() % 2) legal = k;
            legal != 0 ? click(table().topCard(legal)) : stock();
        }
        if (program.InPlay != 1 || game.steps().empty()) continue;
        const TableState last = table();
        const auto lastPictures = pictures();
        const std::vector<std::string> steps = game.steps();
        const std::size_t back = 1 + random() % steps.size();
        for (std::size_t i = 0; i < back; ++i) ASSERT_TRUE(game.undo());
        for (std::size_t i = 0; i < back; ++i) {
            ASSERT_TRUE(game.canRedo());
            EXPECT_EQ(game.nextRedo(), steps[steps.size() - back + i]);
            EXPECT_EQ(game.redo(), Game::Outcome::Changed);
        }
        EXPECT_FALSE(game.canRedo());
        EXPECT_EQ(table(), last) << "round " << round;
        EXPECT_EQ(pictures(), lastPictures) << "round " << round;
        EXPECT_EQ(game.steps(), steps);
    }
}

TEST_F(UndoTest, ANewStepADealOrAReturnClearsWhatCanBeRedone) {
    struct Case {
        const char* name;
        std::function<void()> act;
        bool cleared;
    };
    const Case cases[] = {
        {"a stock click", [this] { stock(); }, true},
        {"a new deal", [this] { startDeal(1998); }, true},
        {"a return to a step", [this] { game.returnToStep(1); }, true},
        {"a refused move", [this] { click(table().topCard(1)); }, false},
        {"another undo", [this] { game.undo(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startDeal(1998);
        play("S S S");
        ASSERT_TRUE(game.undo());
        ASSERT_TRUE(game.canRedo());
        c.act();
        EXPECT_EQ(game.canRedo(), !c.cleared);
    }
}

}  // namespace
}  // namespace virsella::test
