// SPDX-License-Identifier: GPL-3.0-or-later
// What a blind player hears: the words for each action, said once, and the
// controls a screen reader must be able to name and read. The bus-side test
// (tests/a11y/) checks the same against the real accessibility bus.

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTextEdit>

#include "CardNames.h"
#include "GameFixture.h"
#include "MoveRule.h"
#include "SpeakingWindowFixture.h"
#include "dialogs/WinnableDealsDialog.h"
#include "play/WinnableDeals.h"
#include "play/DemoPlayer.h"
#include "speech/Announcer.h"
#include "speech/Narrator.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

using Kind = ui::Happening::Kind;

ui::Happening redone(ui::Happening happening) {
    happening.redone = true;
    return happening;
}

// The engine alone, told through the narrator.
class NarratorTest : public GameFixture {
protected:
    std::string tell(const ui::Happening& happening) { return ui::Narrator::tell(happening, game).toStdString(); }
    std::string position() { return ui::Narrator::position(game).toStdString(); }
};

TEST_F(NarratorTest, EachHappeningInShortRussianWords) {
    EXPECT_EQ(position(), "Расклада ещё нет. Новая игра: F2, выбор расклада: F3");
    startDeal(13);
    EXPECT_EQ(tell({Kind::NewDeal}), "Расклад 13: шестёрка червей, семёрка пик, туз пик; в колоде 33");
    stock();
    struct Case {
        ui::Happening happening;
        const char* words;
    };
    const Case cases[] = {
        {{Kind::Dealt, "TA", 4}, "туз треф, место 4; в колоде 32"},
        {{Kind::Laid, "PQ", 4}, "дама пик на место 4"},
        {redone({Kind::Dealt, "TA", 4}), "Повторено: туз треф, место 4; в колоде 32"},
        {redone({Kind::Laid, "PQ", 4}), "Повторено: дама пик на место 4"},
        {{Kind::TookBack, "B8", 0}, "Отменено: восьмёрка бубен снова в колоде; в колоде 32"},
        {{Kind::TookBack, "PQ", 5}, "Отменено: дама пик снова на месте 5"},
        {{Kind::Returned, "", 29}, "Возврат к шагу 29; в колоде 32"},
        {{Kind::Resumed}, "Прерванная партия продолжается: расклад 13; в колоде 32"},
        {{Kind::Ended, "", 0, true}, "Расклад окончен: пасьянс сошёлся"},
        {{Kind::Ended, "", 0, false}, "Расклад окончен: пасьянс не сошёлся"},
        {{Kind::Hint, "S", 0}, "Подсказка: щелчок по колоде"},
        {{Kind::Hint, "H8", 6}, "Подсказка: восьмёрка червей, место 6"},
        {{Kind::DemoStarted}, "Показываю решение"},
        {{Kind::DemoEnded}, "Показ решения окончен"},
        {{Kind::AnalysisStarted}, "Разбор партии начат"},
        {{Kind::AnalysisEnded}, "Разбор партии готов"},
    };
    for (const Case& c : cases) EXPECT_EQ(tell(c.happening), c.words);
}

TEST_F(NarratorTest, ThePositionTellsWhatCanBePlayedOrThatTheStockIsNext) {
    startDeal(13);
    EXPECT_EQ(position(), "В колоде 33, на столе 3 стопки. Ходов нет: щёлкните по колоде");
    std::istringstream line(kWinLine13);
    std::string step;
    for (int i = 0; i < 28 && line >> step; ++i) play(step);
    const std::string now = position();
    EXPECT_EQ(now.rfind("В колоде 5, на столе 31 стопка. Можно сыграть: восьмёрка червей, место 6; ", 0), 0u) << now;
    while (table().NextSlot > 3 && line >> step) play(step);  // all but the judging click
    ASSERT_EQ(table().DeckPos, 37);
    EXPECT_EQ(position(), "Колода пуста, на столе 2 стопки. Ходов нет: щелчок по колоде подведёт итог");
    stock();  // won
    EXPECT_EQ(position(), "Расклад окончен, на столе 2 стопки. Новая игра: F2");
}

// The window: every action's words, caught where they go to the bridge.
class SpeechTest : public SpeakingWindowFixture {
protected:
    void press(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(table(), k, modifiers); }
};

TEST_F(SpeechTest, EveryActionIsSaidOnce) {
    startDeal(13);
    EXPECT_EQ(take(), QStringList({"Расклад 13: шестёрка червей, семёрка пик, туз пик; в колоде 33"}));
    press(Qt::Key_Return);  // the mark is on the stock
    EXPECT_EQ(take(), QStringList({"туз треф, место 4; в колоде 32"}));
    press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(take(), QStringList({"Отменено: туз треф снова в колоде; в колоде 33"}));
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    take();
    const int from = MoveRule::clickedSlot(window->play()->game().table(), "H8");
    clickCard("H8");
    EXPECT_EQ(take(), QStringList({QStringLiteral("восьмёрка червей на место %1").arg(from - 1)}));

    // A refused move has its box and no words; the box says it.
    answerer.press(QMessageBox::Ok);
    clickSlot(1);
    settle();
    EXPECT_TRUE(take().isEmpty());

    // The end of a deal is said once the question is answered.
    startDeal(1998);
    take();
    answerer.press(QMessageBox::No);
    for (int i = 0; i < 29; ++i) clickStock();
    settle();
    window->activateWindow();  // as the window system does once the box is gone
    ASSERT_TRUE(QTest::qWaitFor([this] { return said.contains("Расклад окончен: пасьянс не сошёлся"); }, 5000));
    const QStringList last = take();
    ASSERT_FALSE(last.isEmpty());
    EXPECT_EQ(last.back(), "Расклад окончен: пасьянс не сошёлся");
    EXPECT_EQ(last.count("Расклад окончен: пасьянс не сошёлся"), 1);
}

TEST_F(SpeechTest, TheHintTheDemoAndTheAnalysisSayWhenTheyStartAndEnd) {
    startDeal(13);
    take();
    window->action(ui::Command::Hint)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return !said.isEmpty(); }, 10000));
    EXPECT_EQ(take(), QStringList({"Подсказка: щелчок по колоде"}));

    window->play()->demoPlayer()->timer()->setInterval(1);
    window->action(ui::Command::Demo)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return said.size() >= 3; }, 10000));
    press(Qt::Key_Escape);  // any key stops it
    const QStringList demo = take();
    EXPECT_EQ(demo.front(), "Показываю решение");
    EXPECT_EQ(demo.back(), "Показ решения окончен");
    EXPECT_TRUE(demo.at(1).endsWith("; в колоде 32")) << demo.at(1).toStdString();

    answerer.then([](QWidget* dialog) { dialog->close(); });
    window->action(ui::Command::Analysis)->trigger();
    settle();
    EXPECT_EQ(take(), QStringList({"Разбор партии начат", "Разбор партии готов"}));
}

TEST_F(SpeechTest, ThePositionKeySpeaksTheTable) {
    QTest::keyClick(window.get(), Qt::Key_F6);
    EXPECT_EQ(take(), QStringList({"Расклада ещё нет. Новая игра: F2, выбор расклада: F3"}));
    startDeal(13);
    take();
    QTest::keyClick(window.get(), Qt::Key_F6);
    EXPECT_EQ(take(), QStringList({"В колоде 33, на столе 3 стопки. Ходов нет: щёлкните по колоде"}));
}

// Words that come while a box has the player wait until the game's window is
// back and its mark told; a reader would cut them short otherwise.
TEST_F(SpeechTest, WordsWaitForTheWindowAfterABox) {
    startDeal(13);
    take();
    bool heldInTheBox = false;
    answerer.then([&](QWidget* box) {
        EXPECT_TRUE(QTest::qWaitFor([box] { return box->isActiveWindow(); }, 5000));
        window->announcer()->say("слово");
        heldInTheBox = said.isEmpty();
        qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    window->action(ui::Command::Hi)->trigger();
    settle();
    EXPECT_TRUE(heldInTheBox);
    window->activateWindow();  // as the window system does once the box is gone
    EXPECT_TRUE(QTest::qWaitFor([this] { return !said.isEmpty(); }, 5000));
    EXPECT_EQ(take(), QStringList({"слово"}));
}

// A key that brings the mark back to the picture a reader already holds as its
// focus says the picture in words, for a reader ignores that focus.
TEST_F(SpeechTest, TheMarkIsSaidInWordsWhereAFocusWouldBeIgnored) {
    std::vector<QObject*> focused;
    table()->setAccessibilityReport([&](QAccessibleEvent* event) {
        if (event->type() == QAccessible::Focus) focused.push_back(event->object());
    });
    startDeal(13);
    press(Qt::Key_Home);  // the six of hearts, told as the focus
    ASSERT_EQ(focused.size(), 1u);
    take();
    // A new deal puts the mark on the stock without a focus of its own.
    startDeal(13);
    take();
    press(Qt::Key_Home);
    EXPECT_EQ(focused.size(), 1u) << "the reader holds the six of hearts already";
    EXPECT_EQ(take(), QStringList({"шестёрка червей, место 1, карт в стопке: 1"}));
}

TEST_F(SpeechTest, ControlsAReaderNamesAndReads) {
    // The deal dialog's field has a name.
    answerer.then([](QWidget* dialog) {
        auto* entry = dialog->findChild<QLineEdit*>("RSKL");
        EXPECT_EQ(QAccessible::queryAccessibleInterface(entry)->text(QAccessible::Name), "Номер расклада");
        dialog->close();
    });
    window->action(ui::Command::ChangeR)->trigger();
    settle();

    // The help is a read-only text with a caret, not one label.
    QFile help("Game.html");
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write("<html><head><title>Справка</title></head><body><p>Первая строка</p><p>Вторая строка</p></body></html>");
    help.close();
    window->action(ui::Command::Help)->trigger();
    QTextEdit* text = window->helpWindow()->browser();
    QAccessibleInterface* view = QAccessible::queryAccessibleInterface(text);
    EXPECT_EQ(view->role(), QAccessible::EditableText);
    EXPECT_TRUE(view->state().readOnly);
    ASSERT_NE(view->textInterface(), nullptr);
    EXPECT_TRUE(view->textInterface()->text(0, view->textInterface()->characterCount()).contains("Вторая строка"));
    EXPECT_EQ(view->textInterface()->cursorPosition(), 0);
    QTest::keyClick(text, Qt::Key_Down);
    EXPECT_GT(view->textInterface()->cursorPosition(), 0) << "the caret moves by line";
    window->helpWindow()->close();

    // F10 opens the menu bar.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F10);
    auto* open = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->title(), "&Игра");
    open->close();
}

TEST_F(SpeechTest, EnterStartsTheSelectedWinnableDeal) {
    answerer.then([](QWidget* dialog) {
        auto* list = dialog->findChild<QListWidget*>("Deals");
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->currentRow(), 0) << "the first number is selected";
        EXPECT_TRUE(QTest::qWaitFor([list] { return list->hasFocus(); }, 5000)) << "the list has the keyboard";
        QTest::keyClick(list, Qt::Key_Down);
        QTest::keyClick(list, Qt::Key_Return);
    });
    window->action(ui::Command::Winnable)->trigger();
    settle();
    EXPECT_EQ(program.DealNo, ui::WinnableDeals::all().at(1));
    EXPECT_EQ(program.InPlay, 1);
}

}  // namespace
}  // namespace virsella::test
