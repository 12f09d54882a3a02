#include <QAction>
#include <QMenu>
#include <QLabel>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTimer>
#include <set>

#include "DealGenerator.h"
#include "GameFixture.h"
#include "GameResults.h"
#include "MoveRule.h"
#include "SoundBoard.h"
#include "SoundPlayer.h"
#include "WindowFixture.h"
#include "WindowTitle.h"

namespace virsella::test {
namespace {

using ui::pxPoint;

class MainWindowTest : public WindowFixture {};

const QString kConfirm = QStringLiteral("Закончить текущюю игру?");

TEST_F(MainWindowTest, MenuTree) {
    struct Item { const char* menu; const char* name; const char* caption; QKeySequence shortcut; };
    const Item items[] = {
        {"File", "New", "&Новая игра", QKeySequence(Qt::Key_F2)},
        {"File", "ChangeR", "&Расклад...", QKeySequence(Qt::Key_F3)},
        {"File", "bar4", "", {}},
        {"File", "Hi", "С&татистика...", QKeySequence(Qt::Key_F4)},
        {"File", "bar", "", {}},
        {"File", "Options", "&Параметры", {}},
        {"File", "bar2", "", {}},
        {"File", "Exit", "В&ыход", QKeySequence(Qt::Key_F5)},
        {"Options", "ChDesk", "Руб&ашка...", {}},
        {"Options", "mnuSound", "&Звук", {}},
        {"mnuPlay", "mnuUndo", "&Отменить ход", QKeySequence(Qt::CTRL | Qt::Key_Z)},
        {"mnuPlay", "mnuHint", "&Подсказка", QKeySequence(Qt::CTRL | Qt::Key_H)},
        {"mnuPlay", "mnuDemo", "Показать &решение", {}},
        {"mnuPlay", "bar6", "", {}},
        {"mnuPlay", "mnuWinnable", "&Сходящиеся расклады...", {}},
        {"mnuPlay", "bar7", "", {}},
        {"mnuPlay", "mnuAnalysis", "Р&азбор партии", {}},
        {"mnuPlay", "mnuJournal", "Подробная стат&истика...", {}},
        {"mnuView", "mnuScale", "&Масштаб", {}},
        {"mnuScale", "mnuScale100", "&100 %", {}},
        {"mnuScale", "mnuScale150", "1&50 %", {}},
        {"mnuScale", "mnuScale200", "&200 %", {}},
        {"mnuHelp", "Help", "&Вызов справки", QKeySequence(Qt::Key_F1)},
        {"mnuHelp", "Story", "&History", {}},
        {"mnuHelp", "bar3", "", {}},
        {"mnuHelp", "mnuAbout", "&О программе...", {}},
    };
    const QList<QAction*> bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), 4);
    EXPECT_EQ(bar[0]->text(), QStringLiteral("&Игра"));
    EXPECT_EQ(bar[1]->text(), QStringLiteral("&Ход"));
    EXPECT_EQ(bar[2]->text(), QStringLiteral("&Вид"));
    EXPECT_EQ(bar[3]->text(), QStringLiteral("&?"));
    std::map<std::string, int> position;
    for (const Item& item : items) {
        auto* menu = window->findChild<QMenu*>(QString::fromLatin1(item.menu));
        ASSERT_NE(menu, nullptr) << item.menu;
        const QList<QAction*> actions = menu->actions();
        const int index = position[item.menu]++;
        ASSERT_LT(index, actions.size()) << item.name;
        QAction* action = actions[index];
        EXPECT_EQ(action->objectName(), QString::fromLatin1(item.name));
        EXPECT_EQ(action->isSeparator(), std::string(item.caption).empty()) << item.name;
        if (!action->isSeparator()) {
            EXPECT_EQ(action->text(), QString::fromUtf8(item.caption)) << item.name;
        }
        EXPECT_EQ(action->shortcut(), item.shortcut) << item.name;
        EXPECT_TRUE(action->isVisible()) << item.name;
    }
    for (const auto& [menu, count] : position)
        EXPECT_EQ(window->findChild<QMenu*>(QString::fromStdString(menu))->actions().size(), count) << menu;
    QAction* sound = window->action("mnuSound");
    EXPECT_TRUE(sound->isCheckable());
    EXPECT_FALSE(sound->isChecked());
    EXPECT_TRUE(window->action("mnuScale100")->isChecked());

    // Every command of every menu, and every menu on the bar, has an access
    // letter of its own.
    std::vector<QList<QAction*>> groups = {bar};
    for (QMenu* menu : window->findChildren<QMenu*>()) groups.push_back(menu->actions());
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

// The game's own commands are always there; the added ones are
// greyed out exactly while they cannot act.
TEST_F(MainWindowTest, CommandsAreEnabledWhileTheyCanAct) {
    const auto enabled = [this](const char* name) { return window->action(name)->isEnabled(); };
    for (const char* name : {"New", "ChangeR", "Hi", "ChDesk", "mnuSound", "Exit", "Help", "Story", "mnuAbout",
                             "mnuWinnable", "mnuJournal"})
        EXPECT_TRUE(enabled(name)) << name;
    const auto expect = [&](bool undo, bool inPlay, const char* when) {
        EXPECT_EQ(enabled("mnuUndo"), undo) << when;
        EXPECT_EQ(enabled("mnuHint"), inPlay) << when;
        EXPECT_EQ(enabled("mnuDemo"), inPlay) << when;
        EXPECT_EQ(enabled("mnuAnalysis"), program.HasDealt == 1) << when;
    };
    expect(false, false, "before the first deal");
    EXPECT_FALSE(enabled("mnuAnalysis"));
    key(Qt::Key_F2);
    expect(false, true, "three opening cards");
    clickStock();
    expect(true, true, "after a stock click");
    key(Qt::Key_Z, Qt::ControlModifier);
    expect(false, true, "back at the opening cards");
    key(Qt::Key_Z, Qt::ControlModifier);  // a greyed-out key does nothing
    EXPECT_EQ(window->game().table().NextSlot, 4);
    clickStock();
    answerer.press(QMessageBox::No);
    for (int i = 0; i < 28; ++i) clickStock();
    settle();
    ASSERT_EQ(program.InPlay, 0);
    expect(false, false, "after a lost deal");
    EXPECT_TRUE(enabled("mnuAnalysis")) << "a deal that has ended can still be analysed";
    window->action("New")->trigger();
    expect(false, true, "a new deal");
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
    const TableState before = window->game().table();
    const int k = MoveRule::clickedSlot(before, "H8");
    ASSERT_TRUE(MoveRule::isLegal(before, k));
    const QString last = QString::fromStdString(before.topCard(before.NextSlot - 1));
    clickSlot(k);
    EXPECT_TRUE(answerer.boxes().empty());
    EXPECT_EQ(card("H8")->pos(), pxPoint(slotLeft(k - 1), slotTop(k - 1)));
    EXPECT_EQ(table()->childAt(card("H8")->pos() + QPoint(30, 40)), card("H8"));
    EXPECT_EQ(card(last)->pos(), pxPoint(slotLeft(before.NextSlot - 2), slotTop(before.NextSlot - 2)));
    EXPECT_EQ(window->game().table().NextSlot, before.NextSlot - 1);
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
    const TableState table = window->game().table();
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
        EXPECT_EQ(window->game().table(), table);
        EXPECT_EQ(window->windowTitle(), title);
        EXPECT_TRUE(window->isVisible());
        EXPECT_TRUE(answerer.unexpected().empty()) << "no dialog after No";
    }
    // Yes abandons the deal uncounted.
    answerer.press(QMessageBox::Yes);
    key(Qt::Key_F2);
    settle();
    EXPECT_EQ(window->game().table().NextSlot, 4);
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
    const TableState after = window->game().table();
    for (int slot = 1; slot <= 5; ++slot) clickSlot(slot);
    clickStock();
    EXPECT_EQ(window->game().table(), after);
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

TEST_F(MainWindowTest, SoundSwitchAndRequests) {
    QAction* sound = window->action("mnuSound");
    sound->trigger();
    EXPECT_TRUE(sound->isChecked());
    EXPECT_EQ(program.SoundOn, 1);
    startDeal(1998);
    // No wave files in this folder: the requests are made, heard as silence.
    EXPECT_EQ(window->sounds()->player(Sound::sndMove)->requests(), 3);
    clickStock();
    EXPECT_EQ(window->sounds()->player(Sound::sndMove)->requests(), 4);
    sound->trigger();
    EXPECT_FALSE(sound->isChecked());
    EXPECT_EQ(program.SoundOn, 0);
    clickStock();
    EXPECT_EQ(window->sounds()->player(Sound::sndMove)->requests(), 4);
    EXPECT_EQ(window->windowTitle(), QString::fromStdString(playTitle(" 1998", 31)));
}

TEST_F(MainWindowTest, SoundWithItsFilesNeverBlocks) {
    copyData({"Whoosh.wav", "Chimes.wav", "Applause.wav", "Glass.wav"});
    window->action("mnuSound")->trigger();
    startDeal(13);
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    EXPECT_EQ(window->sounds()->player(Sound::sndMove)->requests(), 31);
    EXPECT_LE(window->sounds()->player(Sound::sndMove)->waiting(), 8);
    EXPECT_EQ(window->game().table().NextSlot, 32);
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
    window->action("Story")->trigger();
    ASSERT_NE(window->helpWindow(), nullptr);
    EXPECT_TRUE(window->helpWindow()->isVisible());
    EXPECT_FALSE(window->helpWindow()->isModal());
    EXPECT_TRUE(window->helpWindow()->browser()->toPlainText().contains("Версия 2.5"));
    // The game goes on while help is open.
    clickStock();
    EXPECT_EQ(window->game().table().NextSlot, 5);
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
