// SPDX-License-Identifier: GPL-3.0-or-later
// The deal in play kept after every step, and offered back when the game
// starts after it was killed. (The real program killed by SIGKILL is
// tests/a11y/crash_test.py.)

#include "Journal.h"
#include "KeptDeal.h"
#include "WindowFixture.h"

#include <functional>

namespace virsella::test {
namespace {

class KeptDealWindowTest : public WindowFixture {
protected:
    // What the file says, read past the lock the running window holds.
    static std::optional<KeptDeal> kept() {
        QFile file(DealKeeper::defaultPath());
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return DealKeeper::parse(file.readAll().toStdString());
    }
    // The window is killed: its process, and with it its lock, goes; the file stays.
    void kill() {
        QFile file(DealKeeper::defaultPath());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray left = file.readAll();
        file.close();
        window.reset();
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(left);
    }
    // A second window started now, as the game starts after a kill.
    void startAgain(std::function<void(QWidget*)> answer = {}) {
        if (answer) answerer.then(std::move(answer));
        ProgramState secondProgram;
        ui::MainWindow second(secondProgram, clock);
        second.show();
        QCoreApplication::processEvents();  // the offer comes once the window stands
        settle();
        secondTable = second.play()->game().table();
        secondTitle = second.windowTitle();
        secondDeck = secondProgram.Deck;
    }

    TableState secondTable;
    QString secondTitle;
    std::string secondDeck;
};

TEST_F(KeptDealWindowTest, EveryStepIsKeptAndAnEndedDealIsNot) {
    EXPECT_FALSE(kept());
    startDeal(13);
    EXPECT_FALSE(kept()) << "nothing played yet";
    clickStock();
    clickStock();
    ASSERT_TRUE(kept());
    EXPECT_EQ(kept()->number, "13");
    EXPECT_EQ(kept()->steps, (std::vector<std::string>{"S", "S"}));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(kept()->steps, (std::vector<std::string>{"S"}));
    EXPECT_EQ(kept()->helps, static_cast<unsigned>(JournalEntry::Undo));

    startDeal(1998);
    answerer.press(QMessageBox::No);
    for (int i = 0; i < 29; ++i) clickStock();
    settle();
    EXPECT_FALSE(kept()) << "a lost deal is over";
}

TEST_F(KeptDealWindowTest, AKilledDealIsOfferedBackExactlyAsItWas) {
    startDeal(13);
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S H8 S");
    const TableState table = window->play()->game().table();
    const QString title = window->windowTitle();
    const std::string deck = program.Deck;
    const KeptDeal deal = *kept();
    kill();
    startAgain([](QWidget* box) {
        EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text(), "Продолжить прерванную партию?");
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(secondTable, table);
    EXPECT_EQ(secondTitle, title);
    EXPECT_EQ(secondDeck, deck);

    ASSERT_FALSE(DealKeeper(DealKeeper::defaultPath()).keep(deal));
    startAgain([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); });
    EXPECT_EQ(secondTable.NextSlot, 1) << "no deal";
    EXPECT_FALSE(kept()) << "declined once, never offered again";
}

// A kept deal the game cannot put back is never offered: it is put aside at
// once, and the game starts with an empty table and no question.
TEST_F(KeptDealWindowTest, ADealThatCannotBePutBackIsNeverOffered) {
    window.reset();
    const KeptDeal cannot[] = {
        {"13", 0, {"S", "H8"}, std::nullopt},  // H8 is no move at the three opening cards of deal 13
        {"13", 0, {"PA"}, std::nullopt},
        {"3601", 0, {"S"}, std::nullopt},       // numbers the deal dialog never deals
        {"0.5", 0, {"S"}, std::nullopt},
        {"-0", 0, {"S"}, std::nullopt},
        {"31.13000001", 0, {"S"}, std::nullopt},
    };
    for (const KeptDeal& deal : cannot) {
        SCOPED_TRACE(DealKeeper::format(deal));
        ASSERT_FALSE(DealKeeper(DealKeeper::defaultPath()).keep(deal));
        startAgain();
        EXPECT_TRUE(answerer.boxes().empty()) << "asked: " << answerer.boxes().front().text.toStdString();
        answerer.clear();
        EXPECT_EQ(secondTable.NextSlot, 1) << "nothing dealt";
        EXPECT_FALSE(kept());
    }
}

// Declined, the deal nobody ended is journaled as abandoned.
TEST_F(KeptDealWindowTest, ADeclinedDealIsJournaledAsAbandoned) {
    startDeal(13);
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S H8");
    kill();
    startAgain([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click(); });
    const Journal::Reading journal = Journal(folder.filePath("Virsella.log")).read();
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0].deal, "13");
    EXPECT_EQ(journal.entries[0].result, JournalEntry::Result::Abandoned);
    EXPECT_EQ(journal.entries[0].stockClicks, 28);
    EXPECT_EQ(journal.entries[0].moves, 1);
    EXPECT_TRUE(journal.entries[0].winnable);
    EXPECT_FALSE(kept());
}

// A window started while another plays keeps its hands off the other's deal,
// also once the other has been killed: neither a new deal, nor steps, nor
// leaving remove or replace it, and the next start offers it.
TEST_F(KeptDealWindowTest, AnotherWindowsDealOutlivesItsWindow) {
    startDeal(13);
    play("S S S S");
    const KeptDeal first = *kept();
    ProgramState secondProgram;
    auto second = std::make_unique<ui::MainWindow>(secondProgram, clock);
    second->show();
    settle();
    EXPECT_TRUE(answerer.boxes().empty()) << "the running window's deal is not offered";
    kill();
    secondProgram.DealNo = 1998;
    second->play()->startDeal();
    second->play()->click(Game::Mode::Stock, "");
    second->play()->click(Game::Mode::Stock, "");
    EXPECT_EQ(kept(), first);
    second->play()->NewG();
    second->play()->click(Game::Mode::Stock, "");
    second->play()->leave();
    second.reset();
    EXPECT_EQ(kept(), first);
    startAgain([](QWidget* box) {
        EXPECT_EQ(qobject_cast<QMessageBox*>(box)->text(), "Продолжить прерванную партию?");
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click();
    });
    EXPECT_EQ(secondTable.NextSlot, 8);
}

}  // namespace
}  // namespace virsella::test
