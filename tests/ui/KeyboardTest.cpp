// SPDX-License-Identifier: GPL-3.0-or-later
// The whole game by keyboard: the mark over the pictures a click can act on,
// Enter or Space for the click, and the boxes answered by keys.

#include "CardNames.h"
#include "GameFixture.h"
#include "GameResults.h"
#include "WindowFixture.h"

namespace virsella::test {
namespace {

class KeyboardTest : public WindowFixture {
protected:
    // A key as the player presses it: to whatever has the keyboard focus.
    void press(Qt::Key k) {
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), k);
    }
    int markIndex() const {
        const QList<ui::PictureBox*> offered = table()->offered();
        return static_cast<int>(offered.indexOf(table()->keyboardMarked()));
    }
    // Moves the mark with the arrow keys onto a card code, or "S" for the stock.
    void markStep(const std::string& step) {
        const QList<ui::CardTable::Target>& targets = table()->targets();
        int wanted = -1;
        for (int i = 0; i < targets.size(); ++i)
            if (step == "S" ? targets[i].isStock() : targets[i].code.toStdString() == step) wanted = i;
        ASSERT_GE(wanted, 0) << step << " is not a picture the mark may reach";
        while (markIndex() != wanted) press(markIndex() < wanted ? Qt::Key_Right : Qt::Key_Left);
    }
    const TableState& state() const { return window->play()->game().table(); }
};

TEST_F(KeyboardTest, Deal13IsWonWithKeysOnly) {
    EXPECT_EQ(QApplication::focusWidget(), table()) << "the table takes the keys from the start";
    // F3, then Tab to the number, type 13 and Enter.
    answerer.then([](QWidget* dialog) {
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
        QWidget* entry = dialog->focusWidget();
        EXPECT_EQ(entry->objectName(), "RSKL");
        QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(entry, "13");
        QTest::keyClick(entry, Qt::Key_Return);
    });
    press(Qt::Key_F3);
    settle();
    ASSERT_EQ(program.Deck, DealGenerator::fixedDeck(13));
    EXPECT_EQ(table()->keyboardMarked(), table()->stock()) << "a new deal puts the mark on the stock";

    std::istringstream line(kWinLine13);
    for (std::string step; line >> step;) {
        markStep(step);
        const int piles = state().NextSlot - 1;
        press(step == "S" ? Qt::Key_Return : Qt::Key_Space);
        if (step == "S") {
            EXPECT_EQ(table()->keyboardMarked(), table()->stock()) << "after a deal the mark stays on the stock";
        } else {
            ASSERT_EQ(state().NextSlot - 1, piles - 1) << step << " was a legal move";
            EXPECT_EQ(table()->keyboardMarked(), card(QString::fromStdString(step))) << "on the merged pile";
        }
        ASSERT_TRUE(table()->offered().contains(table()->keyboardMarked())) << "never on a covered card";
    }
    ASSERT_EQ(state().NextSlot, 3);
    // The deal-ending box, answered by a key too: Escape says No.
    answerer.then([](QWidget* box) { QTest::keyClick(box, Qt::Key_Escape); });
    markStep("S");
    press(Qt::Key_Return);
    settle();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].text, QString::fromUtf8(kWinText.data(), kWinText.size()));
    EXPECT_EQ(program.InPlay, 0);
    EXPECT_EQ(table()->offered().size(), 2) << "the two piles; the stock is gone";
    EXPECT_TRUE(answerer.unexpected().empty());
}

TEST_F(KeyboardTest, TheMarkShowsOnceAKeyIsUsedAndMovesAsTheKeysSay) {
    startDeal(1998);
    for (int i = 0; i < 12; ++i) clickStock();  // 15 piles: two rows less one
    const auto anyMarked = [this] {
        for (ui::PictureBox* picture : table()->findChildren<ui::PictureBox*>())
            if (picture->isFocusMarked()) return true;
        return false;
    };
    EXPECT_FALSE(anyMarked()) << "a mouse player's table looks as it always did";
    struct Case {
        Qt::Key key;
        int slot;  // 32: the stock
    };
    const Case cases[] = {
        {Qt::Key_Home, 1}, {Qt::Key_Left, 1},  {Qt::Key_Right, 2}, {Qt::Key_Down, 10},
        {Qt::Key_Down, 32}, {Qt::Key_Down, 32}, {Qt::Key_Up, 15}, {Qt::Key_Up, 7},
        {Qt::Key_Up, 7},    {Qt::Key_End, 32},  {Qt::Key_Left, 15}, {Qt::Key_Right, 32},
    };
    for (const Case& c : cases) {
        press(c.key);
        ui::PictureBox* marked = table()->keyboardMarked();
        ASSERT_NE(marked, nullptr);
        EXPECT_TRUE(marked->isFocusMarked());
        const ui::PictureBox* expected =
            c.slot == 32 ? table()->stock() : card(QString::fromStdString(state().topCard(c.slot)));
        EXPECT_EQ(marked, expected) << "key " << c.key << " should mark slot " << c.slot;
    }
    // Enter on a pile that cannot move is refused as a click would be.
    answerer.press(QMessageBox::Ok);
    press(Qt::Key_Home);
    press(Qt::Key_Return);
    settle();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].text, "Этот ход недопустим!");
    EXPECT_EQ(table()->keyboardMarked(), card(QString::fromStdString(state().topCard(1))));
}

TEST_F(KeyboardTest, TheMarkFollowsTheGameWhateverMovesIt) {
    startDeal(13);
    press(Qt::Key_Left);  // onto the last pile
    const QString third = QString::fromStdString(state().topCard(3));
    EXPECT_EQ(table()->keyboardMarked(), card(third));
    clickStock();  // a mouse click deals; the mark stays on its card
    EXPECT_EQ(table()->keyboardMarked(), card(third));
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(table()->keyboardMarked(), card(third));
    // A lost deal hides the stock: the mark goes to the last pile.
    answerer.press(QMessageBox::No);
    press(Qt::Key_End);
    for (int i = 0; i < 29; ++i) press(Qt::Key_Return);
    settle();
    ASSERT_EQ(program.InPlay, 0);
    EXPECT_EQ(table()->keyboardMarked(), card(QString::fromStdString(state().topCard(state().NextSlot - 1))));
    // A new deal puts it on the stock.
    key(Qt::Key_F2);
    EXPECT_EQ(table()->keyboardMarked(), table()->stock());
}

TEST_F(KeyboardTest, KeysOfTheMenusKeepTheirMeaning) {
    startDeal(1998);
    press(Qt::Key_Right);
    answerer.press(QMessageBox::Yes);
    press(Qt::Key_F2);  // a new deal, asked first
    settle();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].text, "Закончить текущюю игру?");
    EXPECT_EQ(state().NextSlot, 4);
}

}  // namespace
}  // namespace virsella::test
