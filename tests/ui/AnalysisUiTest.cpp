// SPDX-License-Identifier: GPL-3.0-or-later
// Разбор партии and Подробная статистика in the real window.

#include <QLabel>

#include "GameFixture.h"
#include "GameResults.h"
#include "WindowFixture.h"
#include "dialogs/AnalysisDialog.h"
#include "dialogs/JournalDialog.h"
#include "dialogs/ResultsChart.h"
#include "play/BackgroundTask.h"
#include "play/DemoPlayer.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

class AnalysisUiTest : public WindowFixture {
protected:
    const TableState& state() const { return window->play()->game().table(); }
    // Runs the analysis and hands its dialog to `steps`.
    void analyse(std::function<void(ui::AnalysisDialog*)> steps) {
        answerer.then([steps](QWidget* modal) {
            auto* dialog = qobject_cast<ui::AnalysisDialog*>(modal);
            ASSERT_NE(dialog, nullptr) << modal->objectName().toStdString();
            steps(dialog);
        });
        window->action(ui::Command::Analysis)->trigger();
        EXPECT_TRUE(QTest::qWaitFor([this] { return answerer.done(); }, 10000));
    }
    QString journalText() {
        QString text;
        answerer.then([&text](QWidget* modal) {
            auto* dialog = qobject_cast<ui::JournalDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            text = dialog->fullText();
            EXPECT_EQ(dialog->findChild<ui::ResultsChart*>() != nullptr, !text.startsWith("Ещё не"));
            dialog->reject();
        });
        window->action(ui::Command::Journal)->trigger();
        settle();
        return text;
    }
};

TEST_F(AnalysisUiTest, Deal13LostByOneStockClickTooManyIsAnalysedToThatStepAndWonFromThere) {
    startDeal(13);
    answerer.press(QMessageBox::No);
    for (int i = 0; i < 29; ++i) clickStock();  // the 29th fills slot 32: lost
    settle();
    ASSERT_EQ(program.InPlay, 0);
    EXPECT_TRUE(window->action(ui::Command::Analysis)->isEnabled());

    analyse([](ui::AnalysisDialog* dialog) {
        EXPECT_EQ(dialog->windowTitle(), "Разбор партии");
        const QString text = dialog->label()->text();
        EXPECT_TRUE(text.contains("Выигрыш упущен на шаге 29 из 29: щелчок по колоде.")) << text.toStdString();
        EXPECT_TRUE(text.contains("Проигрыш уже записан в статистику")) << text.toStdString();
        ASSERT_TRUE(dialog->returnButton()->isVisible());
        EXPECT_EQ(dialog->returnButton()->text(), "&Вернуться к этому месту");
        dialog->returnButton()->click();
    });
    EXPECT_EQ(program.InPlay, 1);
    EXPECT_EQ(state().NextSlot, 32) << "just before the stock click that lost";
    EXPECT_TRUE(table()->stock()->isVisible());
    EXPECT_TRUE(window->action(ui::Command::Hint)->isEnabled() && window->action(ui::Command::Undo)->isEnabled());
    // The deal that goes on is a deal of its own: kept under an id other than
    // its journaled loss's, so a kill now leaves it to be offered back.
    const Journal::Reading lost = window->play()->readJournal();
    ASSERT_EQ(lost.entries.size(), 1u);
    QFile keptFile(DealKeeper::defaultPath());
    ASSERT_TRUE(keptFile.open(QIODevice::ReadOnly));
    const std::optional<KeptDeal> kept = DealKeeper::parse(keptFile.readAll().toStdString());
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->id.empty());
    EXPECT_NE(kept->id, lost.entries[0].id);
    EXPECT_FALSE(kept->end);

    // The solver's line from there wins; the loss stays counted once.
    window->play()->demoPlayer()->timer()->setInterval(1);
    answerer.press(QMessageBox::No);
    window->action(ui::Command::Demo)->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return program.InPlay != 1; }, 20000));
    settle();
    EXPECT_EQ(answerer.boxes().back().text, QString::fromUtf8(kWinText.data(), kWinText.size()));
    QFile count("Virsella.hi");
    ASSERT_TRUE(count.open(QIODevice::ReadOnly));
    EXPECT_EQ(count.readAll(), QByteArray(" 1 \r\n"));
    const Journal::Reading both = window->play()->readJournal();
    ASSERT_EQ(both.entries.size(), 2u) << "the loss, then the win of the deal taken up again";
    EXPECT_EQ(both.entries[1].result, JournalEntry::Result::Won);
    EXPECT_EQ(both.entries[1].id, kept->id);
    EXPECT_TRUE(answerer.unexpected().empty());
}

TEST_F(AnalysisUiTest, ANeverWinnableDealSaysSoAndAWonOneToo) {
    startDeal(1998);
    clickStock();
    analyse([](ui::AnalysisDialog* dialog) {
        EXPECT_TRUE(dialog->label()->text().contains("не сходился с самого начала: никакая игра не привела бы его к победе"));
        EXPECT_FALSE(dialog->returnButton()->isVisible());
        dialog->closeButton()->click();
    });
    EXPECT_EQ(state().NextSlot, 5) << "the deal goes on as it was";

    startDeal(31.13);
    analyse([](ui::AnalysisDialog* dialog) {
        EXPECT_TRUE(dialog->label()->text().contains("его всё ещё можно выиграть"));
        dialog->closeButton()->click();
    });
}

TEST_F(AnalysisUiTest, AMoveCancelsTheAnalysisAsItCancelsAHint) {
    startDeal(13);
    window->action(ui::Command::Analysis)->trigger();
    clickStock();
    EXPECT_FALSE(window->play()->task()->running());
    QTest::qWait(300);
    EXPECT_TRUE(answerer.unexpected().empty()) << "no dialog for a position that is gone";
}

TEST_F(AnalysisUiTest, TheJournalDialogSummarisesEveryEndedDeal) {
    EXPECT_EQ(journalText(), "Ещё не записано ни одной партии.");
    startDeal(13);
    play(kWinLine13);
    answerer.press(QMessageBox::No);
    clickStock();  // won
    settle();
    startDeal(1998);
    answerer.press(QMessageBox::No);
    for (int i = 0; i < 29; ++i) clickStock();  // lost
    settle();
    key(Qt::Key_F2);  // nothing in play: no question
    answerer.press(QMessageBox::Yes);
    key(Qt::Key_F2);  // leaves a deal not yet played: not journaled
    settle();
    clickStock();
    answerer.press(QMessageBox::Yes);
    key(Qt::Key_F2);  // abandons the deal in play
    settle();
    const QString text = journalText();
    EXPECT_TRUE(text.contains("Сыграно партий: 3")) << text.toStdString();
    EXPECT_TRUE(text.contains("Выиграно: 1 (33,3 %)")) << text.toStdString();
    EXPECT_TRUE(text.contains("Проиграно: 1")) << text.toStdString();
    EXPECT_TRUE(text.contains("Брошено: 1")) << text.toStdString();
    EXPECT_TRUE(text.contains("Упущенные победы: 0")) << text.toStdString();

    // Quitting with a deal in play adds it as abandoned.
    clickStock();
    window->close();
    EXPECT_EQ(Journal(QStringLiteral("Virsella.log")).read().entries.size(), 4u);
}

// Lines of an earlier version (six fields) and of this one (seven) side by side.
TEST_F(AnalysisUiTest, TheTableOfASmallJournalWithOldAndNewLines) {
    QFile journal("Virsella.log");
    ASSERT_TRUE(journal.open(QIODevice::WriteOnly));
    journal.write("2026-12-01 10:00:00\t13\tвыигрыш\t34\t34\tда\n"
                  "2026-12-01 10:05:00\t1998\tпроигрыш\t2\t29\tнет\n"
                  "2026-12-02 09:00:00\t31.13\tвыигрыш\t30\t34\tда\tнет\n"
                  "2026-12-02 09:10:00\t40\tпроигрыш\t5\t29\tда\tподсказка\n"
                  "2026-12-02 09:20:00\t7\tброшена\t1\t3\tнет\tнет\n"
                  "2026-12-02 09:30:00\t525.252\tвыигрыш\t31\t34\tда\tотмена,решение\n"
                  "2026-12-02 09:40:00\t13\tвыигрыш\t34\t34\tда\tнет\t245\n"
                  "2026-12-02 09:50:00\t1998\tпроигрыш\t2\t29\tнет\tнет\t63\n"
                  "2026-12-02 09:55:00\t40\tброшена\t1\t1\tда\tнет\t4\n");
    journal.close();
    QList<ui::JournalDialog::Row> rows;
    answerer.then([&rows](QWidget* modal) {
        rows = ui::JournalDialog::rows(Journal(QStringLiteral("Virsella.log")).read());
        auto* dialog = qobject_cast<ui::JournalDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        for (int i = 0; i < rows.size(); ++i) {
            auto* value = dialog->findChild<QLabel*>(QStringLiteral("JournalValue%1").arg(i));
            ASSERT_NE(value, nullptr);
            EXPECT_EQ(value->text(), rows[i].second);
            EXPECT_TRUE(value->alignment() & Qt::AlignRight) << "numbers stand aligned";
        }
        EXPECT_TRUE(dialog->accessibleDescription().contains("Чистые победы: 2"));
        dialog->reject();
    });
    window->action(ui::Command::Journal)->trigger();
    settle();
    const QList<ui::JournalDialog::Row> expected = {
        {"Сыграно партий", "9"},
        {"Выиграно", "4 (44,4 %)"},
        {"Чистые победы", "2"},
        {"Проиграно", "3"},
        {"Брошено", "2"},
        {"Текущая серия", "1 проигрыш подряд"},
        {"Самая длинная серия выигрышей", "2"},
        {"Самая длинная серия проигрышей", "1"},
        {"Упущенные победы", "1"},
        {"Среднее время партии", "2 мин 34 с"},  // of the deals played to their end whose time is known
        {"Самая быстрая чистая победа", "4 мин 05 с (расклад 13)"},
    };
    EXPECT_EQ(rows, expected);
}

}  // namespace
}  // namespace virsella::test
