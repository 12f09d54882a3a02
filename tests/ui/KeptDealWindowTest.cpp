// The deal in play kept after every step, and offered back when the game
// starts after it was killed. (The real program killed by SIGKILL is
// tests/a11y/crash_test.py.)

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
    void startAgain(std::function<void(QWidget*)> answer) {
        answerer.then(std::move(answer));
        ProgramState secondProgram;
        ui::MainWindow second(secondProgram, clock);
        second.show();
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

TEST_F(KeptDealWindowTest, StepsThatAreNoDealArePutAside) {
    window.reset();
    // Well formed, but H8 is no move at the three opening cards of deal 13.
    ASSERT_FALSE(DealKeeper(DealKeeper::defaultPath()).keep({"13", 0, {"S", "H8"}}));
    startAgain([](QWidget* box) { qobject_cast<QMessageBox*>(box)->button(QMessageBox::Yes)->click(); });
    EXPECT_EQ(secondTable.NextSlot, 1) << "nothing dealt";
    EXPECT_FALSE(kept());
}

}  // namespace
}  // namespace virsella::test
