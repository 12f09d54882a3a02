// SPDX-License-Identifier: GPL-3.0-or-later
#include <random>

#include "GameFixture.h"
#include "GameResults.h"
#include "WindowFixture.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

class EndToEndTest : public WindowFixture {};

// Deal 13 typed into the dialog and played to a win with real clicks.
TEST_F(EndToEndTest, Deal13ToAWin) {
    answerer.typeDeal("13");
    window->action(ui::Command::ChangeR)->trigger();
    settle();
    ASSERT_EQ(program.Deck, "AT0RKCNU2EFLXWMJ8HOPBQ6I9Z4Y7S5G1D3V");
    play(kWinLine13);
    ASSERT_EQ(window->play()->game().table().NextSlot, 3);
    answerer.press(QMessageBox::No);
    clickStock();
    settle();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_EQ(answerer.boxes()[0].text, QString::fromUtf8(kWinText.data(), kWinText.size()));
    EXPECT_EQ(answerer.boxes()[0].title, "Пасьянс");
    EXPECT_EQ(answerer.boxes()[0].icon, QMessageBox::Question);
    EXPECT_EQ(answerer.boxes()[0].defaultButton, QMessageBox::Yes);
    EXPECT_FALSE(table()->stock()->isVisible());
    EXPECT_EQ(program.InPlay, 0);
    EXPECT_FALSE(QFile::exists("Virsella.hi"));
}

// Any text in the deal dialog, then clicks and commands in any order: the
// window never breaks and the table stays sound.
TEST_F(EndToEndTest, RandomInputNeverBreaksTheGame) {
    std::mt19937 random(4242);
    const QStringList texts = {"", "abc", "  1 2 ", "1e3", "-60", "-60.5", "3600.5", "nan", "1e400",
                               QString(10000, '7'), "31.13", "525.252", "\t\n", "ёжик", "0x1F"};
    const std::vector<ui::Command> commands = {ui::Command::New,   ui::Command::ChangeR, ui::Command::Hi,
                                               ui::Command::Sound, ui::Command::About,   ui::Command::ChDesk};
    for (int step = 0; step < 300; ++step) {
        const unsigned kind = random() % 10;
        if (kind == 0) {
            const ui::Command command = commands[random() % commands.size()];
            // Whatever comes up is answered at random.
            for (int i = 0; i < 4; ++i)
                answerer.then([&random, &texts](QWidget* modal) {
                    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                        const QList<QAbstractButton*> buttons = box->buttons();
                        buttons[static_cast<int>(random() % buttons.size())]->click();
                    } else if (auto* entry = modal->findChild<QLineEdit*>("RSKL")) {
                        entry->setText(texts[static_cast<int>(random() % texts.size())]);
                        modal->findChild<QPushButton*>("OK1")->click();
                    } else {
                        modal->close();
                    }
                });
            window->action(command)->trigger();
            QTest::qWait(20);
            answerer.resetSteps();
        } else {
            answerer.press(QMessageBox::Ok).press(random() % 2 ? QMessageBox::Yes : QMessageBox::No);
            if (kind < 5)
                clickStock();
            else
                clickTableAt(QPoint(static_cast<int>(random() % 639), static_cast<int>(random() % 429)));
            QTest::qWait(1);
            answerer.resetSteps();
        }
        const TableState& table = window->play()->game().table();
        if (program.InPlay == 1) {
            int total = 0;
            for (int k = 1; k <= kSlotCount; ++k) total += table.PileSize[k];
            ASSERT_EQ(total, table.DeckPos - 1) << step;
            ASSERT_TRUE(table.NextSlot >= 1 && table.NextSlot <= 32) << step;
        }
    }
}

}  // namespace
}  // namespace virsella::test
