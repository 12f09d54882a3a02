// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse on the table, as the window system delivers it. Every press takes
// one path whether cards glide or jump: a glide under way ends first, the
// press belongs to what lies under the pointer at rest, and a release acts on
// nothing but what was pressed. A drop counts by how much the card covers its
// neighbour, which is lit while it would count. Whatever changes the table
// during a drag takes the card out of the hand first.

#include <QApplication>
#include <QMenuBar>

#include "PointerFixture.h"
#include "play/DemoPlayer.h"
#include "settings/Preferences.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

// Deal 13 after four stock clicks and one more: H6 P7 PA TA T7 H8 T0 P8 in
// slots 1 to 8. The eight of hearts (slot 6) may move onto the seven of clubs
// (slot 5): its neighbours are both clubs. The seven of spades (slot 2) may
// not: a heart and a spade, a six and an ace.
constexpr int kMovable = 6;
constexpr int kNeighbour = 5;
constexpr int kUnmovable = 2;
constexpr int kDealt = 8;    // the card the last stock click dealt: it glides there when cards glide
constexpr int kBareSlot = 20;  // a stretch of green in the third row

enum class Gesture { Click, DoubleClick, DoubleTap, DragToNeighbour, DragFarOff, PressHereReleaseThere };
enum class Place { Movable, Neighbour, Unmovable, NextRight, Stock, Green, Dealt };
enum class Effect { Nothing, Moved, Refused, Dealt };

struct PressCase {
    const char* name;
    Gesture gesture;
    Place press;
    Place release;  // for PressHereReleaseThere
    Effect effect;
};

const PressCase kPressCases[] = {
    {"ClickOnACardThatMayMove", Gesture::Click, Place::Movable, Place::Movable, Effect::Moved},
    {"DragOntoItsNeighbour", Gesture::DragToNeighbour, Place::Movable, Place::Movable, Effect::Moved},
    {"DragFarOff", Gesture::DragFarOff, Place::Movable, Place::Movable, Effect::Nothing},
    {"ClickOnACardThatCannotMove", Gesture::Click, Place::Unmovable, Place::Unmovable, Effect::Refused},
    {"DragACardThatCannotMove", Gesture::DragToNeighbour, Place::Unmovable, Place::Unmovable, Effect::Nothing},
    {"PressOneThatCannotMoveLetGoOverOneThatCan", Gesture::PressHereReleaseThere, Place::Unmovable, Place::Movable, Effect::Nothing},
    {"PressOneThatMayMoveLetGoOverTheNext", Gesture::PressHereReleaseThere, Place::Movable, Place::NextRight, Effect::Nothing},
    {"PressTheStockLetGoOnACard", Gesture::PressHereReleaseThere, Place::Stock, Place::Movable, Effect::Nothing},
    {"ClickOnTheStock", Gesture::Click, Place::Stock, Place::Stock, Effect::Dealt},
    {"ClickOnTheGreen", Gesture::Click, Place::Green, Place::Green, Effect::Nothing},
    {"PressTheGreenLetGoOnACard", Gesture::PressHereReleaseThere, Place::Green, Place::Movable, Effect::Nothing},
    // Where the dealt card lands: the green while it is on its way, the card at rest.
    {"ClickWhereTheDealtCardLands", Gesture::Click, Place::Dealt, Place::Dealt, Effect::Refused},
    // A double click is one click. Under the second press lies the ten of
    // clubs, which closed up into slot 6 and may move onto the eight of hearts:
    // it stays. On the stock one card is dealt, not two; on a card that may
    // not move the refusal is told once.
    {"DoubleClickOnACardThatMayMove", Gesture::DoubleClick, Place::Movable, Place::Movable, Effect::Moved},
    {"DoubleClickOnTheStock", Gesture::DoubleClick, Place::Stock, Place::Stock, Effect::Dealt},
    {"DoubleClickOnACardThatCannotMove", Gesture::DoubleClick, Place::Unmovable, Place::Unmovable, Effect::Refused},
    {"DoubleClickOnTheGreen", Gesture::DoubleClick, Place::Green, Place::Green, Effect::Nothing},
    {"DoubleTapOnACardThatMayMove", Gesture::DoubleTap, Place::Movable, Place::Movable, Effect::Moved},
    {"DoubleTapOnTheStock", Gesture::DoubleTap, Place::Stock, Place::Stock, Effect::Dealt},
};

class PressTest : public PointerFixture, public ::testing::WithParamInterface<std::tuple<PressCase, bool>> {
protected:
    QPoint pointOf(Place place) const {
        switch (place) {
        case Place::Movable: return slotPoint(kMovable);
        case Place::Neighbour: return slotPoint(kNeighbour);
        case Place::Unmovable: return slotPoint(kUnmovable);
        case Place::NextRight: return slotPoint(kMovable + 1);
        case Place::Stock: return stockPoint();
        case Place::Green: return slotPoint(kBareSlot);
        case Place::Dealt: return slotPoint(kDealt);
        }
        return {};
    }
};

TEST_P(PressTest, ThePressBelongsToWhatLiesUnderThePointerAtRest) {
    const auto& [pressCase, gliding] = GetParam();
    startDeal(13);
    play("S S S S");
    if (gliding) window->action(ui::Command::SmoothMoves)->trigger();
    click(stockPoint());
    if (gliding) {
        ASSERT_TRUE(table()->gliding()) << "the dealt card is on its way";
    }
    ASSERT_EQ(now().topCard(kDealt), "P8");
    const TableState before = now();
    answerer.clear();
    const QPoint at = pointOf(pressCase.press);
    switch (pressCase.gesture) {
    case Gesture::Click: click(at); break;
    case Gesture::DoubleClick: doubleClick(at); break;
    case Gesture::DoubleTap: doubleTap(at); break;
    case Gesture::DragToNeighbour: drag(at, slotPoint(kNeighbour)); break;
    case Gesture::DragFarOff: drag(at, slotPoint(kBareSlot) + QPoint(0, 150)); break;
    case Gesture::PressHereReleaseThere:
        press(at);
        release(pointOf(pressCase.release));
        break;
    }
    QTest::qWait(20);  // a box the release opened is answered
    table()->finishGlide();
    QStringList boxes;
    for (const SeenBox& box : answerer.boxes()) boxes << box.text;
    switch (pressCase.effect) {
    case Effect::Nothing:
        EXPECT_EQ(now(), before);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(", ").toStdString();
        break;
    case Effect::Moved:
        EXPECT_EQ(now().topCard(kNeighbour), "H8");
        EXPECT_EQ(now().PileSize[kNeighbour], 2);
        EXPECT_EQ(now().NextSlot, before.NextSlot - 1);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(", ").toStdString();
        break;
    case Effect::Refused:
        EXPECT_EQ(now(), before);
        EXPECT_EQ(boxes, QStringList({"Этот ход недопустим!"}));
        break;
    case Effect::Dealt:
        EXPECT_EQ(now().DeckPos, before.DeckPos + 1);
        EXPECT_TRUE(boxes.isEmpty()) << boxes.join(", ").toStdString();
        break;
    }
    EXPECT_TRUE(atRest());
    EXPECT_FALSE(table()->dragging());
    EXPECT_TRUE(litPiles().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the closed hand is gone";
}

INSTANTIATE_TEST_SUITE_P(AtRestAndMidGlide, PressTest,
                         ::testing::Combine(::testing::ValuesIn(kPressCases), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "MidGlide" : "AtRest");
                         });

class DropTest : public PointerFixture, public ::testing::WithParamInterface<int> {
protected:
    DropTest() {
        window->setScalePercent(GetParam());
        // The whole table in view, whatever the size of the test's screen.
        window->resize(table()->tableSize() + QSize(0, window->menuBar()->height()));
        QCoreApplication::processEvents();
    }
    ~DropTest() override { ui::Preferences::setScalePercent(100); }
};

// Let go covering its neighbour more than any other pile, the card is laid
// there, wherever the pointer is; the neighbour is lit while that holds, and
// nothing else ever is. A screen reader hears nothing until the move.
TEST_P(DropTest, ACardCoveringItsNeighbourMostIsLaidThere) {
    startDeal(13);
    for (int i = 0; i < 5; ++i) click(stockPoint());
    ASSERT_EQ(now().topCard(kMovable), "H8");
    int reported = 0;
    table()->setAccessibilityReport([&](QAccessibleEvent*) { ++reported; });
    take();
    const double scale = table()->scale();
    // Held near its right edge, the card is taken left until it covers two
    // thirds of the seven of clubs: the pointer is beyond that pile's edge.
    const QPoint grip = slotPoint(kMovable) + QPoint(25, 0) * scale;
    const QPoint covering = grip - QPoint(qRound(80 * scale) - qRound(24 * scale), 0);
    ASSERT_FALSE(card("T7")->geometry().contains(covering)) << "the pointer is off the neighbour";
    press(grip);
    moveTo(grip + QPoint(0, 12));
    ASSERT_TRUE(table()->dragging());
    EXPECT_TRUE(litPiles().isEmpty()) << "not yet over it";
    moveTo(covering);
    EXPECT_EQ(litPiles(), QStringList({"T7"}));
    EXPECT_EQ(table()->dropLit(), card("T7"));
    // Over the ten of clubs more than over the seven: nothing lit.
    moveTo(grip + QPoint(qRound(60 * scale), 0));
    EXPECT_TRUE(litPiles().isEmpty());
    // Below the table: nothing lit, for a card is laid only on its neighbour.
    moveTo(slotPoint(kBareSlot));
    EXPECT_TRUE(litPiles().isEmpty());
    moveTo(covering);
    EXPECT_EQ(litPiles(), QStringList({"T7"}));
    EXPECT_TRUE(take().isEmpty());
    EXPECT_EQ(reported, 0) << "the drag is silent";
    release(covering);
    EXPECT_EQ(now().topCard(kNeighbour), "H8");
    EXPECT_EQ(take(), QStringList({"восьмёрка червей на место 5"}));
    EXPECT_TRUE(litPiles().isEmpty());
    EXPECT_TRUE(atRest());
}

// The lit pile reads without colour: darker than it was, inside a white band.
TEST_P(DropTest, TheLitPileIsDarkenedInsideAWhiteBand) {
    startDeal(13);
    play("S S S S S");
    ui::PictureBox* seven = card("T7");
    const QImage plain = seven->grab().toImage();
    seven->setDropLit(true);
    const QImage lit = seven->grab().toImage();
    seven->setDropLit(false);
    const auto brightness = [](const QImage& image) {
        long long sum = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) sum += qGray(image.pixel(x, y));
        return sum / (image.width() * image.height());
    };
    EXPECT_LT(brightness(lit), brightness(plain) - 40);
    const int unit = std::max(1, lit.width() / 72);
    EXPECT_EQ(lit.pixelColor(2 * unit, lit.height() / 2), QColor(Qt::white));
    EXPECT_EQ(lit.pixelColor(0, lit.height() / 2), QColor(Qt::black));
}

INSTANTIATE_TEST_SUITE_P(Scales, DropTest, ::testing::Values(100, 150, 200));

// What changes the table while a card is in the hand: the card is back where
// the table now puts it, the hand is empty, and the release does nothing.
enum class Change { UndoTwice, Redo, EnterOnTheStock, NewGameDeclined, Statistics, Demo, NewDealTyped };

struct ChangeCase {
    const char* name;
    Change change;
};

const ChangeCase kChanges[] = {
    {"UndoTwice", Change::UndoTwice},
    {"Redo", Change::Redo},
    {"EnterOnTheStock", Change::EnterOnTheStock},
    {"NewGameDeclined", Change::NewGameDeclined},
    {"Statistics", Change::Statistics},
    {"Demo", Change::Demo},
    {"NewDealTyped", Change::NewDealTyped},
};

class DragInterruptedTest : public PointerFixture, public ::testing::WithParamInterface<std::tuple<ChangeCase, bool>> {};

TEST_P(DragInterruptedTest, TheCardLeavesTheHandAndTheReleaseDoesNothing) {
    const auto& [changeCase, smooth] = GetParam();
    if (smooth) window->action(ui::Command::SmoothMoves)->trigger();
    startDeal(13);
    play("S S S S S");
    key(Qt::Key_Z, Qt::ControlModifier);  // so there is a step to redo
    table()->finishGlide();
    press(slotPoint(kMovable));
    moveTo(slotPoint(kMovable) - QPoint(20, 0));
    moveTo(slotPoint(kNeighbour));
    ASSERT_TRUE(table()->dragging());
    ASSERT_EQ(litPiles(), QStringList({"T7"}));
    switch (changeCase.change) {
    case Change::UndoTwice:
        windowKey(Qt::Key_Z, Qt::ControlModifier);
        windowKey(Qt::Key_Z, Qt::ControlModifier);
        break;
    case Change::Redo: windowKey(Qt::Key_Y, Qt::ControlModifier); break;
    case Change::EnterOnTheStock:
        windowKey(Qt::Key_Return);
        break;
    case Change::NewGameDeclined:
        answerer.then([this](QWidget* box) {
            EXPECT_TRUE(atRest()) << "the box stands over a table at rest";
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::No)->click();
        });
        windowKey(Qt::Key_F2);
        break;
    case Change::Statistics:
        answerer.then([this](QWidget* box) {
            EXPECT_TRUE(atRest()) << "the box stands over a table at rest";
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        windowKey(Qt::Key_F4);
        break;
    case Change::Demo:
        window->action(ui::Command::Demo)->trigger();
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->play()->demoPlayer()->playing(); }, 5000));
        window->play()->demoPlayer()->stop();
        break;
    case Change::NewDealTyped:
        answerer.press(QMessageBox::Yes).typeDeal("1998");
        windowKey(Qt::Key_F3);
        break;
    }
    settle();
    EXPECT_FALSE(table()->dragging());
    EXPECT_TRUE(litPiles().isEmpty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    table()->finishGlide();
    EXPECT_TRUE(atRest()) << "every card where the table now puts it";
    const TableState changed = now();
    release(slotPoint(kNeighbour));
    EXPECT_EQ(now(), changed) << "the release does nothing";
    table()->finishGlide();
    EXPECT_TRUE(atRest());
    EXPECT_TRUE(answerer.unexpected().empty());
}

INSTANTIATE_TEST_SUITE_P(Changes, DragInterruptedTest, ::testing::Combine(::testing::ValuesIn(kChanges), ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Gliding" : "Jumping");
                         });

}  // namespace
}  // namespace virsella::test
