// SPDX-License-Identifier: GPL-3.0-or-later
// What other patience games taught players to expect, in this one: redo,
// playing the deal again, a winnable deal on request, cards that glide and
// can be dragged. With its settings as they come, the game is as it was.

#include <QCursor>
#include <QMouseEvent>
#include <QSignalSpy>

#include "Journal.h"
#include "KeptDeal.h"
#include "MoveRule.h"
#include "SpeakingWindowFixture.h"
#include "settings/Preferences.h"
#include "play/WinnableDeals.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

class ComfortsTest : public SpeakingWindowFixture {
protected:
    const TableState& now() const { return window->play()->game().table(); }
    QAction* command(ui::Command c) const { return window->action(c); }
    static std::optional<KeptDeal> kept() {
        QFile file(DealKeeper::defaultPath());
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        return DealKeeper::parse(file.readAll().toStdString());
    }
    std::vector<JournalEntry> journal() const { return Journal(folder.filePath("Virsella.log")).read().entries; }
    void smooth(bool on) {
        if (command(ui::Command::SmoothMoves)->isChecked() != on) command(ui::Command::SmoothMoves)->trigger();
    }
    // Every card stands where the table says, none in flight.
    bool atRest() const {
        for (int k = 1; k < now().NextSlot; ++k)
            for (const char symbol : now().PileCards[static_cast<std::size_t>(k)])
                if (card(QString::fromStdString(codeOfSymbol(symbol)))->pos() != ui::pxPoint(slotLeft(k), slotTop(k)))
                    return false;
        return true;
    }
};

TEST_F(ComfortsTest, RedoTakesBackWhatUndoTookInOrderByEitherKey) {
    EXPECT_FALSE(command(ui::Command::Redo)->isEnabled());
    startDeal(13);
    play("S S S");
    const TableState three = now();
    take();
    key(Qt::Key_Z, Qt::ControlModifier);
    key(Qt::Key_Z, Qt::ControlModifier);
    ASSERT_TRUE(command(ui::Command::Redo)->isEnabled());
    take();
    key(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(take(), QStringList({"Повторено: семёрка треф, место 5; в колоде 31"}));
    key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(take(), QStringList({"Повторено: восьмёрка червей, место 6; в колоде 30"}));
    EXPECT_EQ(now(), three);
    EXPECT_FALSE(command(ui::Command::Redo)->isEnabled()) << "nothing left to redo";
    // The kept deal holds the steps in play; the help taken is the undo alone.
    ASSERT_TRUE(kept());
    EXPECT_EQ(kept()->steps, (std::vector<std::string>{"S", "S", "S"}));
    EXPECT_EQ(kept()->helps, static_cast<unsigned>(JournalEntry::Undo));
    // A new step clears what could be redone.
    key(Qt::Key_Z, Qt::ControlModifier);
    clickStock();
    EXPECT_FALSE(command(ui::Command::Redo)->isEnabled());
    EXPECT_FALSE(QFile::exists("Virsella.hi"));
}

TEST_F(ComfortsTest, TheDealPlayedAgainFromItsOpeningCards) {
    EXPECT_FALSE(command(ui::Command::Replay)->isEnabled()) << "no deal yet";
    startDeal(1998);
    const TableState opening = now();
    play("S S S");
    // In play: asked first; No leaves the deal as it is.
    answerer.press(QMessageBox::No);
    command(ui::Command::Replay)->trigger();
    settle();
    EXPECT_EQ(now().DeckPos, 7);
    answerer.press(QMessageBox::Yes);
    command(ui::Command::Replay)->trigger();
    settle();
    EXPECT_EQ(now(), opening);
    ASSERT_EQ(journal().size(), 1u);
    EXPECT_EQ(journal()[0].result, JournalEntry::Result::Abandoned);
    EXPECT_EQ(answerer.boxes().back().text, "Закончить текущюю игру?");
    // Ended, it is simply dealt again.
    answerer.press(QMessageBox::No);
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    settle();
    ASSERT_EQ(program.InPlay, 0);
    answerer.clear();
    command(ui::Command::Replay)->trigger();
    EXPECT_TRUE(answerer.boxes().empty());
    EXPECT_EQ(now(), opening);
    EXPECT_EQ(program.InPlay, 1);
}

TEST_F(ComfortsTest, AWinnableDealOnRequestNeverTheOneJustPlayed) {
    const QList<int> winnable = ui::WinnableDeals::all();
    ASSERT_EQ(winnable.size(), 40);
    command(ui::Command::WinnableGame)->trigger();  // no deal yet: no question
    EXPECT_TRUE(answerer.boxes().empty());
    EXPECT_TRUE(winnable.contains(static_cast<int>(program.DealNo))) << program.DealNo;
    for (int i = 0; i < 30; ++i) {
        const double last = program.DealNo;
        answerer.press(QMessageBox::Yes);  // a deal in play is left only when the player says so
        command(ui::Command::WinnableGame)->trigger();
        settle();
        EXPECT_TRUE(winnable.contains(static_cast<int>(program.DealNo))) << program.DealNo;
        EXPECT_NE(program.DealNo, last);
        EXPECT_EQ(program.InPlay, 1);
    }
    answerer.press(QMessageBox::No);
    const double playing = program.DealNo;
    command(ui::Command::WinnableGame)->trigger();
    settle();
    EXPECT_EQ(program.DealNo, playing) << "declined, the deal goes on";
}

TEST_F(ComfortsTest, SmoothMovesAreOffUnlessChosenAndRemembered) {
    EXPECT_FALSE(command(ui::Command::SmoothMoves)->isChecked());
    startDeal(13);
    clickStock();
    EXPECT_FALSE(table()->gliding()) << "off, a card jumps as it always did";
    EXPECT_TRUE(atRest());
    smooth(true);
    EXPECT_TRUE(ui::Preferences::switchOn("smoothMoves"));
    smooth(false);
    EXPECT_FALSE(ui::Preferences::switchOn("smoothMoves"));
}

// A click or a key in the middle of a glide ends it first, then acts on the
// table as it now stands: nothing is lost, nothing hits a card in flight.
TEST_F(ComfortsTest, AClickOrAKeyMidGlideFinishesItAndThenActs) {
    smooth(true);
    startDeal(13);
    QCoreApplication::processEvents();
    table()->finishGlide();
    clickStock();
    QCoreApplication::processEvents();
    ASSERT_TRUE(table()->gliding()) << "the dealt card is on its way";
    const QString dealt = QString::fromStdString(now().topCard(4));
    EXPECT_NE(card(dealt)->pos(), ui::pxPoint(slotLeft(4), slotTop(4)));
    clickStock();  // the stock is where it always is: this click deals the next card
    EXPECT_EQ(now().NextSlot, 6);
    QCoreApplication::processEvents();
    ASSERT_TRUE(table()->gliding());
    QTest::keyClick(table(), Qt::Key_Return);  // the mark is on the stock
    EXPECT_EQ(now().NextSlot, 7);
    table()->finishGlide();
    EXPECT_TRUE(atRest());

    // A move glides a pile left and the piles to its right close up. Pressed
    // on the card just leaving slot 8, the release goes to the card that
    // lies at that point once all stand still: the one from slot 9.
    play("S S S S S S S S S S S S S S S S S S S S S S S S S");
    table()->finishGlide();
    const int from = MoveRule::clickedSlot(now(), "H8");
    ASSERT_LT(from, 8);
    const QString leaving = QString::fromStdString(now().topCard(8));
    const QString arriving = QString::fromStdString(now().topCard(9));
    clickCard("H8");
    ASSERT_TRUE(table()->gliding());
    QSignalSpy clicked(table(), &ui::CardTable::cardClicked);
    const QPoint point = ui::pxPoint(slotLeft(8), slotTop(8)) + QPoint(30, 40);
    ui::PictureBox* under = qobject_cast<ui::PictureBox*>(table()->childAt(point));
    ASSERT_EQ(under, card(leaving)) << "the pointer is on the card in flight";
    QTest::mousePress(under, Qt::LeftButton, {}, under->mapFrom(table(), point));
    EXPECT_FALSE(table()->gliding());
    EXPECT_TRUE(atRest());
    QTest::mouseRelease(under, Qt::LeftButton, {}, under->mapFrom(table(), point));
    ASSERT_EQ(clicked.size(), 1);
    EXPECT_EQ(clicked.at(0).at(0).toString(), arriving);
    answerer.resetSteps();
}

TEST_F(ComfortsTest, ABoxOrTheWindowClosingMidGlideLeavesTheTableRight) {
    smooth(true);
    startDeal(1998);
    answerer.then([this](QWidget* box) {
        EXPECT_TRUE(atRest()) << "the box stands over a table at rest";
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
    });
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    settle();
    startDeal(13);
    clickStock();
    window.reset();  // closed mid-glide: nothing left running
    QCoreApplication::processEvents();
}

// A card that may move can be dragged onto its left neighbour's pile: the
// same move, words and sound as a click. Dropped anywhere else it goes back,
// and nothing is done, said or kept.
TEST_F(ComfortsTest, DragACardOntoItsLeftNeighbourOrAnywhereElse) {
    startDeal(13);
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    const int from = MoveRule::clickedSlot(now(), "H8");
    ui::PictureBox* eight = card("H8");
    EXPECT_EQ(eight->cursor().shape(), Qt::OpenHandCursor) << "the hand shows it can be dragged";
    EXPECT_EQ(card(QString::fromStdString(now().topCard(1)))->cursor().shape(), Qt::PointingHandCursor);
    const QPoint grip(20, 20);
    // The pointer held down on the card, moved in four steps to a point of
    // the table, let go; the card, which follows it, gets each event at the
    // pointer's place on itself as it stands then.
    const auto drag = [&](QPoint to) {
        const QPoint from = eight->mapTo(table(), grip);
        QTest::mousePress(eight, Qt::LeftButton, {}, grip);
        for (int i = 1; i <= 4; ++i) {
            const QPoint at = eight->mapFrom(table(), from + (to - from) * i / 4);
            QMouseEvent move(QEvent::MouseMove, at, eight->mapToGlobal(at), Qt::NoButton, Qt::LeftButton, {});
            QApplication::sendEvent(eight, &move);
        }
        QTest::mouseRelease(eight, Qt::LeftButton, {}, eight->mapFrom(table(), to));
    };
    const TableState before = now();
    const KeptDeal keptBefore = *kept();
    take();
    // Far off, below the table: back to its place, nothing done or said.
    drag(eight->mapTo(table(), grip) + QPoint(0, 300));
    EXPECT_EQ(now(), before);
    EXPECT_EQ(eight->pos(), ui::pxPoint(slotLeft(from), slotTop(from)));
    EXPECT_TRUE(take().isEmpty());
    EXPECT_EQ(*kept(), keptBefore);
    // Onto the pile on its left: the move.
    drag(card(QString::fromStdString(now().topCard(from - 1)))->geometry().center());
    EXPECT_EQ(now().topCard(from - 1), "H8");
    EXPECT_EQ(take(), QStringList({QStringLiteral("восьмёрка червей на место %1").arg(from - 1)}));
    EXPECT_EQ(eight->pos(), ui::pxPoint(slotLeft(from - 1), slotTop(from - 1)));
    EXPECT_EQ(kept()->steps.back(), "H8");
}

}  // namespace
}  // namespace virsella::test
