// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "Cards.h"
#include "DealGenerator.h"
#include "DealNumber.h"
#include "GameFixture.h"
#include "WindowTitle.h"

namespace virsella::test {
namespace {

using Place = RecordingShell::Place;

// Stock clicks that deal cards 4 to 31, filling slots up to 31 when no move is made.
const std::string k28StockClicks = "S S S S S S S S S S S S S S S S S S S S S S S S S S S S";

class GameTest : public GameFixture {};

TEST_F(GameTest, NewGameLaysThreeCards) {
    startDeal(1998);
    EXPECT_EQ(piles(), (std::vector<std::string>{"L", "7", "Q"}));
    EXPECT_EQ(table().NextSlot, 4);
    EXPECT_EQ(table().DeckPos, 4);
    EXPECT_EQ(program.Deck, "L7QKHBADPV304M6FY2RSZT8GUIOENCWX5J91");
    EXPECT_EQ(program.InPlay, 1);
    EXPECT_EQ(program.HasDealt, 1);
    EXPECT_EQ(program.DealNoText, " 1998");
    EXPECT_EQ(shell.title, "Пасьянс  ''Вирселлы'':  расклад  1998, осталось:  33 карты");
    EXPECT_EQ(shell.places["T8"], (Place{0, 120}));
    EXPECT_EQ(shell.places["BQ"], (Place{1200, 120}));
    EXPECT_EQ(shell.places["TK"], (Place{2400, 120}));
    EXPECT_EQ(shell.frontmostAt({2400, 120}), "TK");
    EXPECT_TRUE(shell.backVisible);
    EXPECT_EQ(shell.count("title"), 3);
}

TEST_F(GameTest, EachStockClickDealsOneCardIntoTheNextSlot) {
    startDeal(1998);
    for (int dealt = 4; dealt <= 31; ++dealt) {
        stock();
        const int k = dealt;
        const char symbol = program.Deck[static_cast<std::size_t>(dealt - 1)];
        EXPECT_EQ(table().PileCards[k], std::string(1, symbol));
        EXPECT_EQ(table().NextSlot, k + 1);
        EXPECT_EQ(table().DeckPos, dealt + 1);
        EXPECT_EQ(shell.places[codeOfSymbol(symbol)], (Place{slotLeft(k), slotTop(k)}));
        EXPECT_EQ(shell.frontmostAt({slotLeft(k), slotTop(k)}), codeOfSymbol(symbol));
        EXPECT_EQ(shell.title, playTitle(" 1998", 36 - dealt));
    }
}

TEST_F(GameTest, FillingSlot32LosesAtOnce) {
    startDeal(1998);
    play(k28StockClicks);
    ASSERT_EQ(table().NextSlot, 32);
    const std::string titleBefore = shell.title;
    shell.clearLog();
    stock();
    EXPECT_EQ(table().NextSlot, 33);
    EXPECT_EQ(table().DeckPos, 32);  // not advanced
    EXPECT_EQ(shell.title, titleBefore);
    EXPECT_EQ(program.InPlay, 0);
    EXPECT_FALSE(shell.backVisible);
    EXPECT_EQ(shell.questions, (std::vector<std::string>{std::string(kLoseText)}));
    EXPECT_EQ(file.read().text, "1");
    // Card and stray stock clicks after the end change nothing.
    const TableState after = table();
    shell.clearLog();
    click("B6");
    click(table().topCard(5));
    stock();
    EXPECT_EQ(table(), after);
    EXPECT_TRUE(shell.events.empty());
}

TEST_F(GameTest, WinningLinesOfTheFixedDecks) {
    struct Case { double dealNo; const char* line; };
    for (const Case& c : {Case{13, kWinLine13}, Case{31.13, kWinLine3113}, Case{525.252, kWinLine525252}}) {
        startDeal(c.dealNo);
        play(c.line);
        ASSERT_EQ(table().DeckPos, 37);
        ASSERT_EQ(table().NextSlot, 3) << c.dealNo;
        EXPECT_EQ(shell.title, playTitle(dealNumberText(c.dealNo), 0));
        shell.clearLog();
        stock();
        EXPECT_EQ(shell.questions, (std::vector<std::string>{std::string(kWinText)}));
        EXPECT_EQ(program.InPlay, 0);
        EXPECT_FALSE(shell.backVisible);
        EXPECT_EQ(shell.count("title"), 0);
    }
    EXPECT_EQ(file.read().status, StatisticsFile::Count::Status::Missing) << "a won game leaves the statistics alone";
}

TEST_F(GameTest, EmptyStockWithMorePilesLoses) {
    startDeal(13);
    // The winning line up to its last move leaves three piles.
    std::string line = kWinLine13;
    line.erase(line.rfind(' '));
    play(line);
    ASSERT_EQ(table().NextSlot, 4);
    stock();
    EXPECT_EQ(shell.questions.back(), kLoseText);
    EXPECT_EQ(file.read().text, "1");
}

TEST_F(GameTest, YesStartsTheNextDealFromInsideTheEnd) {
    clock.minuteValue = 7;
    clock.secondValue = 6;
    startDeal(13);
    play(kWinLine13);
    shell.answers = {true};
    stock();
    EXPECT_EQ(program.DealNo, 42);
    EXPECT_EQ(program.InPlay, 1);
    EXPECT_TRUE(shell.backVisible);
    EXPECT_EQ(table().NextSlot, 4);
    EXPECT_EQ(table().DeckPos, 4);
    EXPECT_EQ(piles().size(), 3u);
    EXPECT_EQ(program.Deck, DealGenerator().deckOrder(42));
    EXPECT_EQ(shell.title, playTitle(" 42", 33));

    // The same from a loss at slot 32: the new deal stays as laid out.
    play(k28StockClicks);
    shell.answers = {true};
    stock();
    EXPECT_EQ(table().NextSlot, 4);
    EXPECT_EQ(table().DeckPos, 4);
    EXPECT_EQ(program.InPlay, 1);
    EXPECT_EQ(file.read().text, "1");
}

TEST_F(GameTest, CardClicksBeforeTheFirstDealDoNothing) {
    click("B6");
    click("");
    stock();
    EXPECT_TRUE(shell.events.empty());
    EXPECT_EQ(table(), TableState{});
}

class UnlistedMode : public GameFixture, public ::testing::WithParamInterface<std::int16_t> {};

TEST_P(UnlistedMode, StartsANewGameAsModeZeroDoes) {
    program.DealNo = 1998;
    game.Main(static_cast<Game::Mode>(GetParam()), "whatever");
    EXPECT_EQ(piles(), (std::vector<std::string>{"L", "7", "Q"}));
    EXPECT_EQ(program.HasDealt, 1);
    EXPECT_EQ(program.InPlay, 1);
    EXPECT_EQ(shell.title, playTitle(" 1998", 33));
}

INSTANTIATE_TEST_SUITE_P(Modes, UnlistedMode, ::testing::Values<std::int16_t>(0, 3, 5, -1, 32767));

TEST_F(GameTest, NewDealClearsTheTableInAnyMode) {
    startDeal(1998);
    play("S S S S S");
    for (const std::int16_t mode : {4, 0, 3}) {
        program.DealNo = 31;
        game.Main(static_cast<Game::Mode>(mode), mode == 0 ? "New" : "");
        EXPECT_EQ(piles(), (std::vector<std::string>{"R", "7", "5"})) << mode;
        EXPECT_EQ(table().PileCards[4], "");
        EXPECT_EQ(table().PileSize[4], 0);
    }
}

TEST_F(GameTest, StartDealChoosesTheMode) {
    EXPECT_EQ(program.HasDealt, 0);
    startDeal(0);  // a dialog closed unanswered before any number deals 0
    EXPECT_EQ(program.Deck, "SD3Q1JM9FZ0HPN8A7OR4B5YGW2TLIUEV6KXC");
    EXPECT_EQ(program.DealNoText, " 0");
    play("S S");
    startDeal(0);
    EXPECT_EQ(table().NextSlot, 4);
}

TEST_F(GameTest, SoundRequests) {
    struct Case { std::int16_t soundOn; int moves; int wins; };
    for (const Case& c : {Case{1, 3, 1}, Case{0, 0, 0}, Case{2, 0, 0}}) {
        program.SoundOn = c.soundOn;
        shell.clearLog();
        startDeal(13);
        EXPECT_EQ(shell.sounds[Sound::sndMove], c.moves);
        stock();
        EXPECT_EQ(shell.sounds[Sound::sndMove], c.moves * 4 / 3);
        std::string rest = kWinLine13;
        play(rest.substr(2));
        shell.clearLog();
        stock();
        EXPECT_EQ(shell.sounds[Sound::sndWin], c.wins);
        EXPECT_EQ(shell.sounds[Sound::sndMove], 0);
        // The win sound comes before the question.
        if (c.wins) {
            EXPECT_LT(std::find(shell.events.begin(), shell.events.end(), "sound sndWin"),
                              std::find(shell.events.begin(), shell.events.end(), "question"));
        }
    }
}

TEST_F(GameTest, LoseCountsBeforeSoundAndQuestion) {
    program.SoundOn = 1;
    startDeal(1998);
    play(k28StockClicks);
    shell.clearLog();
    stock();
    EXPECT_EQ(shell.sounds[Sound::sndLose], 1);
    EXPECT_EQ(shell.events, (std::vector<std::string>{"sound sndMove", "move PJ", "front PJ", "hideBack",
                                                      "sound sndLose", "question"}));
    EXPECT_EQ(file.read().text, "1");
}

}  // namespace
}  // namespace virsella::test
