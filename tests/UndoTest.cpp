#include <gtest/gtest.h>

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

}  // namespace
}  // namespace virsella::test
