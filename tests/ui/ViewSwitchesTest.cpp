// SPDX-License-Identifier: GPL-3.0-or-later
// What the Вид menu adds beyond the game's own window, each off until the
// player turns it on and remembered: the status line with its exact verdict,
// a refusal without a box, full screen; and Ctrl+R, and the statistics
// started afresh from Подробная статистика.

#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>

#include "SpeakingWindowFixture.h"
#include "dialogs/JournalDialog.h"
#include "play/DealVerdict.h"
#include "settings/Preferences.h"
#include "solver/Solver.h"
#include "MoveRule.h"
#include "window/StatusLine.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

using Stand = ui::DealVerdict::Stand;

class ViewSwitchesTest : public SpeakingWindowFixture {
protected:
    ~ViewSwitchesTest() override {
        for (const auto command : {ui::Command::StatusLine, ui::Command::QuietRefusal, ui::Command::FullScreen})
            if (window && window->action(command)->isChecked()) window->action(command)->trigger();
    }
    const Game& game() const { return window->play()->game(); }
    ui::StatusLine* line() const { return window->statusLine(); }
    // The verdict the line shows once it has been worked out.
    Stand shownStand() const {
        EXPECT_TRUE(QTest::qWaitFor([this] { return line()->verdict()->stand().has_value(); }, 5000));
        return line()->verdict()->stand().value_or(Stand::NoDeal);
    }
    Stand solverStand() const {
        if (game().program().InPlay != 1)
            return game().table().PileSize[1] + game().table().PileSize[2] == kCardCount ? Stand::Won : Stand::Lost;
        return Solver::solvePosition(game().table(), game().program().Deck).winnable ? Stand::CanComeOut : Stand::CannotComeOut;
    }
};

TEST_F(ViewSwitchesTest, TheStatusLineIsOffUntilChosenAndThenTheWindowGrowsByIt) {
    EXPECT_FALSE(line()->isVisible());
    EXPECT_FALSE(window->action(ui::Command::StatusLine)->isChecked());
    const QSize spec = window->size();
    EXPECT_EQ(spec, table()->tableSize() + QSize(0, window->menuBar()->height())) << "the game's own window, to the pixel";
    window->action(ui::Command::StatusLine)->trigger();
    EXPECT_TRUE(line()->isVisible());
    EXPECT_TRUE(ui::Preferences::switchOn("statusLine"));
    QTest::qWait(20);  // laid out
    EXPECT_EQ(window->size(), spec + QSize(0, line()->sizeHint().height()));
    EXPECT_EQ(window->findChild<QScrollArea*>()->viewport()->size(), table()->tableSize()) << "the table keeps its room";
    EXPECT_EQ(line()->text(), "");
    startDeal(13);
    EXPECT_EQ(shownStand(), Stand::CanComeOut);
    EXPECT_EQ(line()->text(), "Расклад 13 · 0:00 · шагов: 0 · может сойтись");
    window->action(ui::Command::StatusLine)->trigger();
    EXPECT_FALSE(line()->isVisible());
    EXPECT_EQ(window->size(), spec);
    EXPECT_FALSE(ui::Preferences::switchOn("statusLine"));
}

// After every step, undo and redo the line says exactly what the solver says:
// on deal 13's winning line, then on a line of stock clicks that loses it.
TEST_F(ViewSwitchesTest, TheVerdictAgreesWithTheSolverAtEveryStep) {
    window->action(ui::Command::StatusLine)->trigger();
    startDeal(13);
    const Solution winning = Solver::solveDeck(game().program().Deck);
    ASSERT_TRUE(winning.winnable);
    answerer.press(QMessageBox::No);
    for (const std::string& step : winning.line) {
        window->play()->click(step == "S" ? Game::Mode::Stock : Game::Mode::Card, step == "S" ? "" : step);
        ASSERT_EQ(shownStand(), solverStand()) << "after " << step;
    }
    EXPECT_EQ(shownStand(), Stand::Won);
    EXPECT_TRUE(line()->text().endsWith("сошёлся"));

    // Off the winning line: the first move that loses the win, undone and redone.
    startDeal(13);
    bool lostTheWin = false;
    for (const std::string& step : winning.line) {
        for (int k = 2; k < game().table().NextSlot && !lostTheWin; ++k) {
            const std::string other = game().table().topCard(k);
            if (other == step || !MoveRule::isLegal(game().table(), k)) continue;
            window->play()->click(Game::Mode::Card, other);
            const Stand stand = shownStand();
            ASSERT_EQ(stand, solverStand()) << "after " << other;
            if (stand == Stand::CannotComeOut) {
                lostTheWin = true;
                window->play()->undo();
                EXPECT_EQ(shownStand(), Stand::CanComeOut) << "undone, it can come out again";
                window->play()->redo();
                EXPECT_EQ(shownStand(), Stand::CannotComeOut);
            } else {
                window->play()->undo();
            }
        }
        if (lostTheWin) break;
        window->play()->click(step == "S" ? Game::Mode::Stock : Game::Mode::Card, step == "S" ? "" : step);
    }
    ASSERT_TRUE(lostTheWin);
    // Played out from there, it is lost.
    answerer.press(QMessageBox::No);
    while (game().program().InPlay == 1) {
        window->play()->click(Game::Mode::Stock, "");
        ASSERT_EQ(shownStand(), solverStand());
    }
    EXPECT_EQ(shownStand(), Stand::Lost);
}

// F6 adds the verdict only while the line is on: a player who turned it on by ear hears it.
TEST_F(ViewSwitchesTest, F6SaysTheVerdictWhenTheLineIsOn) {
    startDeal(13);
    take();
    window->action(ui::Command::Position)->trigger();
    const QStringList plain = take();
    ASSERT_EQ(plain.size(), 1);
    EXPECT_FALSE(plain[0].contains("сойтись"));
    window->action(ui::Command::StatusLine)->trigger();
    window->action(ui::Command::Position)->trigger();
    EXPECT_EQ(take(), QStringList({plain[0] + " Расклад может сойтись."}));
}

TEST_F(ViewSwitchesTest, ARefusalWithoutABoxOnRequest) {
    startDeal(13);
    const TableState before = game().table();
    const QString first = QString::fromStdString(before.topCard(1));
    // As the game always did: the box.
    answerer.press(QMessageBox::Ok);
    clickSlot(1);
    settle();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].text, "Этот ход недопустим!");
    answerer.clear();
    // Words are said once the table has the keyboard again after the box.
    window->activateWindow();
    table()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([this] { return !window->announcer()->holding(); }, 5000));
    take();
    window->action(ui::Command::QuietRefusal)->trigger();
    EXPECT_TRUE(ui::Preferences::switchOn("quietRefusal"));
    clickSlot(1);
    EXPECT_TRUE(card(first)->refusalCued()) << "a cue on the card";
    QTest::qWait(30);  // a box, were there one, would be seen by now
    EXPECT_TRUE(answerer.boxes().empty());
    EXPECT_TRUE(answerer.unexpected().empty());
    EXPECT_EQ(take(), QStringList({"Этот ход недопустим!"})) << "a screen reader hears the same words";
    EXPECT_EQ(game().table(), before);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !card(first)->refusalCued(); }, 2000)) << "for a moment only";
    // By keyboard too.
    QTest::keyClick(table(), Qt::Key_Home);
    take();
    QTest::keyClick(table(), Qt::Key_Return);
    EXPECT_TRUE(answerer.boxes().empty());
    EXPECT_EQ(take(), QStringList({"Этот ход недопустим!"}));
}

TEST_F(ViewSwitchesTest, FullScreenByF11AndBack) {
    startDeal(13);
    EXPECT_EQ(table()->origin(), QPoint());
    key(Qt::Key_F11);
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_TRUE(window->action(ui::Command::FullScreen)->isChecked());
    EXPECT_TRUE(ui::Preferences::switchOn("fullScreen"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return table()->origin() != QPoint(); }, 2000)) << "the table in the middle";
    key(Qt::Key_F11);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_FALSE(ui::Preferences::switchOn("fullScreen"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return table()->origin() == QPoint(); }, 2000));
}

TEST_F(ViewSwitchesTest, CtrlRPlaysTheDealAgain) {
    EXPECT_EQ(window->action(ui::Command::Replay)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_R));
    startDeal(13);
    const TableState opening = game().table();
    play("S S S");
    answerer.press(QMessageBox::Yes);
    key(Qt::Key_R, Qt::ControlModifier);
    settle();
    EXPECT_EQ(game().table(), opening);
}

// Started afresh from its dialog: asked first, No the default, and told where the old files are.
TEST_F(ViewSwitchesTest, TheStatisticsStartAfreshFromTheirDialog) {
    answerer.press(QMessageBox::No);
    startDeal(1998);
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    settle();
    const QByteArray journal = [] {
        QFile file("Virsella.log");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ASSERT_FALSE(journal.isEmpty());
    answerer.clear();
    answerer.then([](QWidget* dialog) { dialog->findChild<QPushButton*>("ResetStatistics")->click(); })
        .press(QMessageBox::Yes)
        .press(QMessageBox::Ok);
    window->action(ui::Command::Journal)->trigger();
    settle();
    ASSERT_EQ(answerer.boxes().size(), 2u);
    EXPECT_EQ(answerer.boxes()[0].defaultButton, QMessageBox::No);
    const QString told = answerer.boxes()[1].text;
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_TRUE(told.contains("Virsella-" + day + ".log")) << told.toStdString();
    EXPECT_TRUE(told.contains("Virsella-" + day + ".hi"));
    QFile kept("Virsella-" + day + ".log");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), journal);
    EXPECT_TRUE(Journal("Virsella.log").read().entries.empty());
}

// Enter closes Подробная статистика, wherever the focus stands in it: the
// reset is asked for by its own button only.
TEST_F(ViewSwitchesTest, EnterClosesTheStatisticsWithoutAskingToReset) {
    answerer.press(QMessageBox::No);
    startDeal(1998);
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    settle();
    for (const bool focusOnReset : {false, true}) {
        SCOPED_TRACE(focusOnReset ? "the reset button focused" : "as it opens");
        answerer.clear();
        answerer.then([focusOnReset](QWidget* dialog) {
            if (focusOnReset) dialog->findChild<QPushButton*>("ResetStatistics")->setFocus();
            QTest::keyClick(dialog, Qt::Key_Return);
        });
        window->action(ui::Command::Journal)->trigger();
        settle();
        EXPECT_TRUE(answerer.done());
        EXPECT_TRUE(answerer.boxes().empty()) << "no question";
        EXPECT_EQ(Journal("Virsella.log").read().entries.size(), 1u);
    }
}

}  // namespace
}  // namespace virsella::test
