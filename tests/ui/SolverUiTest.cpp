// SPDX-License-Identifier: GPL-3.0-or-later
#include <QListWidget>
#include <random>

#include "GameFixture.h"
#include "GameResults.h"
#include "WindowFixture.h"
#include "WindowTitle.h"
#include "dialogs/WinnableDealsDialog.h"
#include "play/WinnableDeals.h"
#include "play/BackgroundTask.h"
#include "play/DemoPlayer.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

class SolverUiTest : public WindowFixture {
protected:
    void waitForSolver() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return !window->play()->task()->running(); }, 10000));
    }
    const TableState& state() const { return window->play()->game().table(); }
};

TEST_F(SolverUiTest, HintMarksTheNextStepOfAWinningLine) {
    startDeal(13);
    key(Qt::Key_H, Qt::ControlModifier);
    waitForSolver();
    EXPECT_EQ(table()->marked(), table()->stock()) << "deal 13 begins with stock clicks";
    clickStock();
    EXPECT_EQ(table()->marked(), nullptr) << "a move drops the old hint";

    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    window->action(ui::Command::Hint)->trigger();
    waitForSolver();
    ASSERT_NE(table()->marked(), nullptr);
    EXPECT_EQ(table()->marked()->objectName(), "H_8") << "31 piles: a move must come first";
    EXPECT_TRUE(answerer.boxes().empty());
}

TEST_F(SolverUiTest, HintOnALostDealSaysSo) {
    startDeal(1998);
    answerer.press(QMessageBox::Ok);
    window->action(ui::Command::Hint)->trigger();
    waitForSolver();
    settle();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].title, "Пасьянс");
    EXPECT_EQ(answerer.boxes()[0].text, "Этот расклад уже не сойдётся.");
    EXPECT_EQ(answerer.boxes()[0].icon, QMessageBox::Information);
    EXPECT_EQ(state().NextSlot, 4) << "the game goes on unchanged";
}

TEST_F(SolverUiTest, DemoPlaysToTheWin) {
    answerer.press(QMessageBox::No);
    startDeal(31.13);
    window->play()->demoPlayer()->timer()->setInterval(1);
    window->action(ui::Command::Demo)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return program.InPlay != 1; }, 20000));
    settle();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].text, QString::fromUtf8(kWinText.data(), kWinText.size()));
    EXPECT_FALSE(window->play()->demoPlayer()->playing());
}

TEST_F(SolverUiTest, ClickOrKeyStopsTheDemo) {
    startDeal(13);
    window->action(ui::Command::Demo)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return state().NextSlot >= 6; }, 10000));
    QTest::mouseClick(table(), Qt::LeftButton, {}, QPoint(5, 420));
    EXPECT_FALSE(window->play()->demoPlayer()->playing());
    const TableState stopped = state();
    QTest::qWait(3 * ui::DemoPlayer::kStepMilliseconds);
    EXPECT_EQ(state(), stopped);

    window->action(ui::Command::Demo)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return window->play()->demoPlayer()->playing(); }, 10000));
    QTest::keyClick(window.get(), Qt::Key_Space);
    EXPECT_FALSE(window->play()->demoPlayer()->playing());
}

TEST_F(SolverUiTest, UndoBackToTheOpeningCards) {
    startDeal(1998);
    const TableState opening = state();
    const QPoint firstPlace = card("T8")->pos();
    clickStock();
    clickStock();
    clickStock();
    for (int i = 0; i < 3; ++i) key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state(), opening);
    EXPECT_EQ(card("T8")->pos(), firstPlace);
    const QString fourth = QString::fromStdString(codeOfSymbol(program.Deck[3]));
    EXPECT_EQ(card(fourth)->pos(), ui::pxPoint(kStockLeft, kStockTop));
    EXPECT_EQ(window->windowTitle(), QString::fromStdString(playTitle(" 1998", 33)));
    key(Qt::Key_Z, Qt::ControlModifier);  // nothing more to take back
    EXPECT_EQ(state(), opening);

    // After the end of a deal there is nothing to undo.
    answerer.press(QMessageBox::No);
    for (int i = 0; i < 29; ++i) clickStock();
    settle();
    const TableState ended = state();
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(state(), ended);
    EXPECT_FALSE(table()->stock()->isVisible());
}

TEST_F(SolverUiTest, WinnableDealsStartFromTheList) {
    const QList<int> deals = ui::WinnableDeals::all();
    ASSERT_FALSE(deals.isEmpty());
    EXPECT_TRUE(deals.contains(13));
    startDeal(1998);
    answerer
        .then([](QWidget* dialog) {
            auto* list = dialog->findChild<QListWidget*>("Deals");
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(list->count(), ui::WinnableDeals::all().size());
            const auto items = list->findItems("13", Qt::MatchExactly);
            ASSERT_EQ(items.size(), 1);
            emit list->itemDoubleClicked(items[0]);
        })
        .press(QMessageBox::Yes);
    window->action(ui::Command::Winnable)->trigger();
    settle();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].text, "Закончить текущюю игру?");
    EXPECT_EQ(program.DealNo, 13);
    EXPECT_EQ(program.Deck, DealGenerator().deckOrder(13));
    EXPECT_EQ(state().NextSlot, 4);
}

// Hints and undos at random moments of random games never break the game.
TEST_F(SolverUiTest, HintsAndUndosAnywhere) {
    std::mt19937 random(99);
    for (int round = 0; round < 3; ++round) {
        startDeal(static_cast<double>(random() % 3601));
        for (int step = 0; step < 40 && program.InPlay == 1; ++step) {
            answerer.press(QMessageBox::Ok).press(QMessageBox::No);
            switch (random() % 4) {
            case 0: window->action(ui::Command::Hint)->trigger(); break;
            case 1: window->action(ui::Command::Undo)->trigger(); break;
            case 2: clickStock(); break;
            default: clickSlot(2 + static_cast<int>(random() % 5)); break;
            }
            QTest::qWait(random() % 2 ? 0 : 20);
            answerer.resetSteps();
            if (program.InPlay == 1) {
                int total = 0;
                for (int k = 1; k <= kSlotCount; ++k) total += state().PileSize[k];
                ASSERT_EQ(total, state().DeckPos - 1);
            }
        }
        waitForSolver();
    }
}

}  // namespace
}  // namespace virsella::test
