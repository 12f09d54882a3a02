// SPDX-License-Identifier: GPL-3.0-or-later
#include <QAction>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTimer>
#include <functional>
#include <set>

#include "DealGenerator.h"
#include "GameFixture.h"
#include "GameResults.h"
#include "MoveRule.h"
#include "WindowFixture.h"
#include "WindowTitle.h"
#include "settings/Preferences.h"
#include "play/DemoPlayer.h"
#include "sound/SoundBoard.h"
#include "sound/SoundPlayer.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

using ui::pxPoint;

class MainWindowTest : public WindowFixture {};

const QString kConfirm = QStringLiteral("Закончить текущюю игру?");

// A menu as the player reads it: each item's caption and key, "-" for a
// separator, ">" after a submenu.
QString readMenu(const QMenu* menu) {
    QStringList items;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator())
            items << "-";
        else
            items << action->text() + (action->menu() ? ">" : "") +
                         (action->shortcut().isEmpty() ? "" : " " + action->shortcut().toString());
    }
    return items.join(" | ");
}

// Игра and ? are exactly the game's own menus; Ход and Вид hold what it adds.
TEST_F(MainWindowTest, TheGamesOwnMenusAreAsTheyAlwaysWere) {
    QStringList bar;
    for (const QAction* action : window->menuBar()->actions()) bar << action->text();
    EXPECT_EQ(bar, QStringList({"&Игра", "&Ход", "&Вид", "&?"}));
    const auto menu = [this](const char* name) { return readMenu(window->findChild<QMenu*>(name)); };
    EXPECT_EQ(menu("File"), "&Новая игра F2 | &Расклад... F3 | - | С&татистика... F4 | - | &Параметры> | - | В&ыход F5");
    EXPECT_EQ(menu("Options"), "Руб&ашка... | &Звук");
    EXPECT_EQ(menu("mnuHelp"), "&Вызов справки F1 | &History | - | &О программе...");
    for (const char* name : {"New", "ChangeR", "bar4", "Hi", "bar", "Options", "ChDesk", "mnuSound", "bar2", "Exit",
                             "Help", "Story", "bar3", "mnuAbout"})
        EXPECT_NE(window->findChild<QAction*>(name), nullptr) << name;
    QAction* sound = window->action(ui::Command::Sound);
    EXPECT_TRUE(sound->isCheckable());
    EXPECT_FALSE(sound->isChecked());
    EXPECT_TRUE(window->action(ui::Command::Scale100)->isChecked());

    // Every command of every menu, and every menu on the bar, has an access
    // letter of its own.
    std::vector<QList<QAction*>> groups = {window->menuBar()->actions()};
    for (QMenu* each : window->findChildren<QMenu*>()) groups.push_back(each->actions());
    for (const QList<QAction*>& group : groups) {
        std::set<QChar> letters;
        for (QAction* action : group) {
            if (action->isSeparator()) continue;
            const qsizetype amp = action->text().indexOf('&');
            ASSERT_GE(amp, 0) << action->text().toStdString();
            EXPECT_TRUE(letters.insert(action->text().at(amp + 1).toLower()).second) << action->text().toStdString();
        }
    }
}

// Presses an action's access letter, Russian letters too.
void pressAccessLetter(QWidget* widget, const QAction* action, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QChar letter = action->text().at(action->text().indexOf('&') + 1).toLower();
    const auto key = static_cast<Qt::Key>(letter.toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, widget, key, QString(letter), modifiers);
    QTest::sendKeyEvent(QTest::Release, widget, key, QString(letter), modifiers);
}

// The keys a player presses for an action: its own key, or Alt and the access
// letters down the menus to it.
void pressKeysFor(QMainWindow& window, QAction* action) {
    if (!action->shortcut().isEmpty()) {
        QTest::keySequence(&window, action->shortcut());
        return;
    }
    QList<QAction*> path = {action};
    for (auto* menu = qobject_cast<QMenu*>(action->parent()); menu != nullptr; menu = qobject_cast<QMenu*>(menu->parent()))
        path.prepend(menu->menuAction());
    pressAccessLetter(&window, path.front(), Qt::AltModifier);
    for (qsizetype i = 1; i < path.size(); ++i) {
        QWidget* popup = QApplication::activePopupWidget();
        ASSERT_NE(popup, nullptr) << "no menu open for " << path[i]->text().toStdString();
        pressAccessLetter(popup, path[i]);
    }
}

// Each command, reached by its key or its access letters, does what it says.
TEST_F(MainWindowTest, EveryCommandsKeysDoWhatTheCommandSays) {
    QString opened;  // the object name of the dialog a command opened
    const auto noteDialog = [&](QWidget* modal) {
        opened = modal->objectName();
        modal->close();
    };
    const auto box = [this] { return answerer.boxes().empty() ? QString() : answerer.boxes().back().text; };
    struct Case {
        ui::Command command;
        std::function<void()> arrange;
        std::function<void()> check;
    };
    const Case cases[] = {
        {ui::Command::New, [] {}, [&] { EXPECT_EQ(program.DealNo, 13); }},
        {ui::Command::Undo, [&] { clickStock(); }, [&] { EXPECT_EQ(window->play()->game().table().NextSlot, 4); }},
        {ui::Command::Hint, [] {}, [&] { EXPECT_TRUE(QTest::qWaitFor([&] { return table()->marked() != nullptr; }, 10000)); }},
        {ui::Command::Demo, [] {},
         [&] {
             EXPECT_TRUE(QTest::qWaitFor([&] { return window->play()->demoPlayer()->playing(); }, 10000));
             QTest::keyClick(window.get(), Qt::Key_Escape);  // any key stops it
         }},
        {ui::Command::Hi, [&] { answerer.press(QMessageBox::Ok); }, [&] { EXPECT_TRUE(box().endsWith("0 раз")) << box().toStdString(); }},
        {ui::Command::ChDesk, [&] { answerer.then(noteDialog); }, [&] { EXPECT_EQ(opened, "frmSelest"); }},
        {ui::Command::Sound, [] {}, [&] { EXPECT_EQ(program.SoundOn, 1); }},
        {ui::Command::Winnable, [&] { answerer.then(noteDialog); }, [&] { EXPECT_EQ(opened, "WinnableDeals"); }},
        {ui::Command::Analysis, [&] { answerer.then(noteDialog); },
         [&] { EXPECT_TRUE(QTest::qWaitFor([&] { return opened == "AnalysisDialog"; }, 10000)) << opened.toStdString(); }},
        {ui::Command::Journal, [&] { answerer.then(noteDialog); }, [&] { EXPECT_EQ(opened, "JournalDialog"); }},
        {ui::Command::Scale150, [] {}, [&] { EXPECT_EQ(table()->tableSize(), QSize(958, 643)); }},
        {ui::Command::Scale200, [] {}, [&] { EXPECT_EQ(table()->tableSize(), QSize(1278, 858)); }},
        {ui::Command::Scale100, [] {}, [&] { EXPECT_EQ(table()->tableSize(), QSize(639, 429)); }},
        {ui::Command::Help, [&] { answerer.press(QMessageBox::Ok); }, [&] { EXPECT_TRUE(box().contains("Game.html")); }},
        {ui::Command::Story, [&] { answerer.press(QMessageBox::Ok); }, [&] { EXPECT_TRUE(box().contains("Histr.html")); }},
        {ui::Command::About, [&] { answerer.then(noteDialog); }, [&] { EXPECT_EQ(opened, "frmAbout"); }},
        {ui::Command::ChangeR, [&] { answerer.press(QMessageBox::Yes).typeDeal("31.13"); },
         [&] { EXPECT_EQ(program.DealNo, 31.13); }},
        {ui::Command::Exit, [&] { answerer.press(QMessageBox::Yes); }, [&] { EXPECT_FALSE(window->isVisible()); }},
    };
    clock.minuteValue = 0;
    clock.secondValue = 13;  // F2 deals 13, which the hint and the demo can win
    for (const Case& c : cases) {
        SCOPED_TRACE(window->action(c.command)->text().toStdString());
        opened.clear();
        c.arrange();
        // Offscreen, a closed menu may stay the active window.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
        pressKeysFor(*window, window->action(c.command));
        c.check();
        settle();
    }
    ui::Preferences::setScalePercent(100);
    EXPECT_TRUE(answerer.unexpected().empty());
}

// The game's own commands are always there; the added ones are
// greyed out exactly while they cannot act.
TEST_F(MainWindowTest, CommandsAreEnabledWhileTheyCanAct) {
    using ui::Command;
    const auto enabled = [this](Command command) { return window->action(command)->isEnabled(); };
    for (const Command command : {Command::New, Command::ChangeR, Command::Hi, Command::ChDesk, Command::Sound,
                                  Command::Exit, Command::Help, Command::Story, Command::About, Command::Winnable,
                                  Command::Journal})
        EXPECT_TRUE(enabled(command));
    struct State {
        bool undo, hint, demo, analysis;
        bool operator==(const State&) const = default;
    };
    const auto now = [&] {
        return State{enabled(Command::Undo), enabled(Command::Hint), enabled(Command::Demo), enabled(Command::Analysis)};
    };
    EXPECT_EQ(now(), (State{false, false, false, false})) << "before the first deal";
    key(Qt::Key_F2);
    EXPECT_EQ(now(), (State{false, true, true, true})) << "three opening cards";
    clickStock();
    EXPECT_EQ(now(), (State{true, true, true, true})) << "after a stock click";
    key(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(now(), (State{false, true, true, true})) << "back at the opening cards";
    key(Qt::Key_Z, Qt::ControlModifier);  // a greyed-out key does nothing
    EXPECT_EQ(window->play()->game().table().NextSlot, 4);
    clickStock();
    answerer.press(QMessageBox::No);
    for (int i = 0; i < 28; ++i) clickStock();
    settle();
    ASSERT_EQ(program.InPlay, 0);
    EXPECT_EQ(now(), (State{false, false, false, true})) << "after a lost deal, which can still be analysed";
    window->action(Command::New)->trigger();
    EXPECT_EQ(now(), (State{false, true, true, true})) << "a new deal";
}

TEST_F(MainWindowTest, OpeningLayoutAndCaption) {
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Пасьянс  ''Вирселлы''"));
    EXPECT_EQ(table()->size(), QSize(639, 429));
    EXPECT_EQ(table()->palette().color(QPalette::Window), QColor(0, 128, 0));
    const char* suits = "BHTP";
    const char* ranks = "67890JQKA";
    for (int s = 0; s < 4; ++s)
        for (int r = 0; r < 9; ++r) {
            const QString code = QString(QLatin1Char(suits[s])) + QLatin1Char(ranks[r]);
            ui::PictureBox* picture = card(code);
            ASSERT_NE(picture, nullptr);
            EXPECT_EQ(picture->objectName(), QString(code.at(0)) + "_" + code.at(1));
            EXPECT_EQ(picture->pos(), pxPoint(720 * (r + 1), 120 + 1560 * s)) << code.toStdString();
            EXPECT_EQ(picture->size(), code == "B8" ? QSize(71, 96) : QSize(72, 96));
            EXPECT_TRUE(picture->isVisible());
        }
    EXPECT_FALSE(table()->stock()->isVisible());
    EXPECT_EQ(table()->stock()->geometry(), QRect(560, 320, 74, 98));
    EXPECT_EQ(program.SoundOn, 0);
    EXPECT_EQ(program.BackChoice, 0);
    EXPECT_EQ(program.IconFrame, 0);

    // Card clicks before the first game change nothing.
    clickCard("B6");
    clickCard("PA");
    EXPECT_TRUE(answerer.boxes().empty());
    EXPECT_EQ(card("B6")->pos(), pxPoint(720, 120));
}

TEST_F(MainWindowTest, NewGameByF2TakesTheClock) {
    clock.minuteValue = 7;
    clock.secondValue = 6;
    key(Qt::Key_F2);
    EXPECT_EQ(program.DealNo, 42);
    EXPECT_EQ(window->windowTitle(), QString::fromStdString(playTitle(" 42", 33)));
    const std::string deck = DealGenerator().deckOrder(42);
    for (int k = 1; k <= 3; ++k) {
        const QString code = QString::fromStdString(codeOfSymbol(deck[k - 1]));
        EXPECT_EQ(card(code)->pos(), pxPoint(slotLeft(k), slotTop(k))) << k;
    }
    EXPECT_TRUE(table()->stock()->isVisible());
    // Every picture not dealt lies under the stock.
    const QString next = QString::fromStdString(codeOfSymbol(deck[3]));
    EXPECT_EQ(card(next)->pos(), pxPoint(kStockLeft, kStockTop));
    EXPECT_EQ(table()->childAt(pxPoint(kStockLeft, kStockTop) + QPoint(30, 40)), table()->stock());
}

TEST_F(MainWindowTest, NewGameByF3WithTypedText) {
    answerer.typeDeal("25.9");
    key(Qt::Key_F3);
    settle();
    EXPECT_EQ(program.DealNo, 25);
    EXPECT_EQ(window->windowTitle(), QString::fromStdString(playTitle(" 25", 33)));

    // Turned down: the dialog stays open with "1998"; Enter then deals 1998.
    answerer.press(QMessageBox::Yes)
        .typeDeal("5000")
        .then([](QWidget* dialog) {
            EXPECT_EQ(dialog->findChild<QLineEdit*>("RSKL")->text(), "1998");
            QTest::keyClick(dialog, Qt::Key_Return);
        });
    key(Qt::Key_F3);
    settle();
    EXPECT_EQ(program.DealNo, 1998);
    EXPECT_EQ(program.Deck, DealGenerator().deckOrder(1998));

    // Escape presses OK too.
    answerer.press(QMessageBox::Yes).then([](QWidget* dialog) {
        dialog->findChild<QLineEdit*>("RSKL")->setText("31.13");
        QTest::keyClick(dialog, Qt::Key_Escape);
    });
    key(Qt::Key_F3);
    settle();
    EXPECT_EQ(program.DealNo, 31.13);

    // The close button deals the previous number again, also after numbers
    // were turned down: nothing above 3600 is ever dealt.
    answerer.press(QMessageBox::Yes).closeWindow();
    key(Qt::Key_F3);
    settle();
    EXPECT_EQ(program.DealNo, 31.13);
    EXPECT_EQ(window->windowTitle(), QString::fromStdString(playTitle(" 31.13", 33)));
    answerer.press(QMessageBox::Yes).typeDeal("3600.5").typeDeal("1e999").typeDeal("99999").closeWindow();
    key(Qt::Key_F3);
    settle();
    EXPECT_EQ(program.DealNo, 31.13);
    EXPECT_EQ(program.Deck, DealGenerator().deckOrder(31.13));
    EXPECT_EQ(window->windowTitle(), QString::fromStdString(playTitle(" 31.13", 33)));
    EXPECT_TRUE(answerer.unexpected().empty());
}

TEST_F(MainWindowTest, DealDialogLooksAsItShould) {
    answerer.then([](QWidget* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Выбор рсклада"));
        EXPECT_EQ(dialog->size(), QSize(217, 135));
        auto* entry = dialog->findChild<QLineEdit*>("RSKL");
        EXPECT_EQ(entry->text(), "1998");
        EXPECT_EQ(entry->geometry(), QRect(64, 57, 84, 26));
        auto* ok = dialog->findChild<QPushButton*>("OK1");
        EXPECT_EQ(ok->text(), "OK");
        EXPECT_EQ(dialog->focusWidget(), ok);
        EXPECT_TRUE(ok->isDefault());
        auto* label = dialog->findChild<QLabel*>("Label2");
        EXPECT_EQ(label->text().size(), 53);
        EXPECT_TRUE(label->text().startsWith("Выберите номер расклада" + QString(18, ' ') + "от 1 до 3600"));
        QTest::keyClick(dialog, Qt::Key_Return);  // Enter at once deals 1998
    });
    key(Qt::Key_F3);
    settle();
    EXPECT_EQ(program.DealNo, 1998);
    EXPECT_EQ(program.HasDealt, 1);
}

TEST_F(MainWindowTest, StockClickDealsIntoTheNextSlot) {
    startDeal(1998);
    for (int slot = 4; slot <= 12; ++slot) {
        clickStock();
        const QString code = QString::fromStdString(codeOfSymbol(program.Deck[slot - 1]));
        EXPECT_EQ(card(code)->pos(), pxPoint(slotLeft(slot), slotTop(slot))) << slot;
        EXPECT_EQ(table()->childAt(card(code)->pos() + QPoint(30, 40)), card(code));
    }
    EXPECT_EQ(window->windowTitle(), QString::fromStdString(playTitle(" 1998", 24)));
}

TEST_F(MainWindowTest, LegalClickMovesThePilesPictures) {
    startDeal(13);
    // The winning line of deal 13 starts with 28 stock clicks, then H8 is legal.
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    const TableState before = window->play()->game().table();
    const int k = MoveRule::clickedSlot(before, "H8");
    ASSERT_TRUE(MoveRule::isLegal(before, k));
    const QString last = QString::fromStdString(before.topCard(before.NextSlot - 1));
    clickSlot(k);
    EXPECT_TRUE(answerer.boxes().empty());
    EXPECT_EQ(card("H8")->pos(), pxPoint(slotLeft(k - 1), slotTop(k - 1)));
    EXPECT_EQ(table()->childAt(card("H8")->pos() + QPoint(30, 40)), card("H8"));
    EXPECT_EQ(card(last)->pos(), pxPoint(slotLeft(before.NextSlot - 2), slotTop(before.NextSlot - 2)));
    EXPECT_EQ(window->play()->game().table().NextSlot, before.NextSlot - 1);
}

TEST_F(MainWindowTest, IllegalClickIsRefused) {
    startDeal(1998);
    answerer.press(QMessageBox::Ok);
    clickSlot(1);
    settle();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    const SeenBox& box = answerer.boxes()[0];
    EXPECT_EQ(box.title, "Пасьянс");
    EXPECT_EQ(box.text, "Этот ход недопустим!");
    EXPECT_EQ(box.icon, QMessageBox::Information);
    EXPECT_EQ(box.buttons, QMessageBox::Ok);
}

TEST_F(MainWindowTest, ConfirmationBeforeAbandoningADeal) {
    startDeal(1998);
    clickStock();
    const TableState table = window->play()->game().table();
    const QString title = window->windowTitle();
    for (const Qt::Key k : {Qt::Key_F2, Qt::Key_F3, Qt::Key_F5}) {
        answerer.clear();
        answerer.press(QMessageBox::No);
        key(k);
        settle();
        ASSERT_EQ(answerer.boxes().size(), 1u) << k;
        const SeenBox& box = answerer.boxes()[0];
        EXPECT_EQ(box.text, kConfirm);
        EXPECT_EQ(box.title, "Пасьянс");
        EXPECT_EQ(box.icon, QMessageBox::Question);
        EXPECT_EQ(box.buttons, QMessageBox::Yes | QMessageBox::No);
        EXPECT_EQ(box.defaultButton, QMessageBox::Yes);
        EXPECT_EQ(window->play()->game().table(), table);
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(answerer.unexpected().empty()) << "no dialog after No";
    }
    // Yes abandons the deal uncounted.
    answerer.press(QMessageBox::Yes);
    key(Qt::Key_F2);
    settle();
    EXPECT_EQ(window->play()->game().table().NextSlot, 4);
    EXPECT_FALSE(QFile::exists("Virsella.hi"));
}

TEST_F(MainWindowTest, LostGameAnsweredNoLeavesEverythingDead) {
    startDeal(1998);
    answerer.press(QMessageBox::No);
    for (int i = 0; i < 29; ++i) clickStock();
    settle();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].text, QString::fromUtf8(kLoseText.data(), kLoseText.size()));
    EXPECT_EQ(answerer.boxes()[0].icon, QMessageBox::Question);
    EXPECT_FALSE(table()->stock()->isVisible());
    const TableState after = window->play()->game().table();
    for (int slot = 1; slot <= 5; ++slot) clickSlot(slot);
    clickStock();
    EXPECT_EQ(window->play()->game().table(), after);
    EXPECT_EQ(answerer.boxes().size(), 1u);
    QFile file("Virsella.hi");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(" 1 \r\n"));

    // F4 shows the count; the menus still work, and without a question.
    answerer.press(QMessageBox::Ok);
    key(Qt::Key_F4);
    settle();
    EXPECT_EQ(answerer.boxes().back().text,
              QStringLiteral("За время существования данной версии файла\n\r\r            пасьянс НЕ сошёлся 1 раз"));
    EXPECT_EQ(answerer.boxes().back().icon, QMessageBox::Information);
    key(Qt::Key_F2);
    EXPECT_TRUE(table()->stock()->isVisible());
}

TEST_F(MainWindowTest, IconTurnsOnlyWhileInPlay) {
    window->iconTimer()->setInterval(5);
    QTest::qWait(60);
    EXPECT_EQ(program.IconFrame, 0);
    startDeal(1998);
    ASSERT_TRUE(window->iconTimer()->isActive());
    std::vector<int> frames;
    QObject::connect(window->iconTimer(), &QTimer::timeout, [&] { frames.push_back(program.IconFrame); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return frames.size() >= 6; }, 2000));
    for (std::size_t i = 1; i < frames.size(); ++i) EXPECT_EQ(frames[i], (frames[i - 1] + 1) % 4);

    // After the end the icon stands still and the timer stops working.
    answerer.press(QMessageBox::No);
    for (int i = 0; i < 29; ++i) clickStock();
    settle();
    const int still = program.IconFrame;
    EXPECT_TRUE(QTest::qWaitFor([this] { return !window->iconTimer()->isActive(); }, 5000));
    QTest::qWait(30);
    EXPECT_EQ(program.IconFrame, still);
}

TEST_F(MainWindowTest, HelpOpensBesideTheGameOrSaysWhatIsMissing) {
    startDeal(1998);
    answerer.press(QMessageBox::Ok);
    key(Qt::Key_F1);
    settle();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_TRUE(answerer.boxes()[0].text.contains("Game.html"));
    EXPECT_EQ(answerer.boxes()[0].title, "Пасьянс");

    QFile help("Histr.html");
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write("<html><head><title>История</title></head><body><p>Версия 2.5</p></body></html>");
    help.close();
    window->action(ui::Command::Story)->trigger();
    ASSERT_NE(window->helpWindow(), nullptr);
    EXPECT_TRUE(window->helpWindow()->isVisible());
    EXPECT_FALSE(window->helpWindow()->isModal());
    EXPECT_TRUE(window->helpWindow()->browser()->toPlainText().contains("Версия 2.5"));
    // The game goes on while help is open.
    clickStock();
    EXPECT_EQ(window->play()->game().table().NextSlot, 5);
}

// The help names every command of every menu, with its key.
TEST_F(MainWindowTest, HelpDescribesEveryCommand) {
    QFile file(QStringLiteral(VIRSELLA_DATA_DIR "/Game.html"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString help = QString::fromUtf8(file.readAll());
    for (QMenu* menu : window->findChildren<QMenu*>())
        for (QAction* action : menu->actions()) {
            if (action->isSeparator() || action->menu() != nullptr) continue;
            const QString caption = action->text().remove('&');
            const QString keys = action->shortcut().toString(QKeySequence::PortableText);
            EXPECT_TRUE(help.contains(caption + "</td><td>" + keys + "</td>"))
                << caption.toStdString() << " " << keys.toStdString();
        }
}

TEST_F(MainWindowTest, ExitWithoutADealEndsAtOnce) {
    key(Qt::Key_F5);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(answerer.boxes().empty());
}

}  // namespace
}  // namespace virsella::test
