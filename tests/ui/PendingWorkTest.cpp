// SPDX-License-Identifier: GPL-3.0-or-later
// Every command of the window while the solver is still working for a hint, a
// demo or an analysis: the command comes first, and the old answer never acts
// afterwards, never plays the demo and never opens a box over another.

#include <QApplication>
#include <QThreadPool>

#include "WindowFixture.h"
#include "settings/Preferences.h"
#include "play/DemoPlayer.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

enum class Pending { Hint, Demo, Analysis };

const char* nameOf(Pending pending) {
    switch (pending) {
    case Pending::Hint: return "hint";
    case Pending::Demo: return "demo";
    case Pending::Analysis: return "analysis";
    }
    return "";
}

class PendingWorkTest : public WindowFixture, public ::testing::WithParamInterface<Pending> {
protected:
    ~PendingWorkTest() override { ui::Preferences::setScalePercent(100); }

    // Answers whatever a command opens, as a player who declines would, and
    // notes any window that opens while another modal one is still shown.
    void answerAnything() {
        for (int i = 0; i < 4; ++i)
            answerer.then([this](QWidget* modal) {
                opened << modal->objectName();
                int shown = 0;
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (top->isVisible() && top->isModal()) ++shown;
                if (shown > 1) stacked << modal->objectName();
                if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                    QAbstractButton* no = box->button(QMessageBox::No);
                    (no != nullptr ? no : box->buttons().front())->click();
                } else {
                    modal->close();
                }
            });
    }
    void startPending() {
        switch (GetParam()) {
        case Pending::Hint: window->play()->hint(); break;
        case Pending::Demo: window->play()->demo(); break;
        case Pending::Analysis: window->play()->analyse(); break;
        }
    }
    // Until the solver is done and anything it sent has arrived, and a demo
    // wrongly started would have stepped.
    void drain() {
        QThreadPool::globalInstance()->waitForDone();
        QTest::qWait(100);
    }

    QStringList opened;
    QStringList stacked;
};

TEST_P(PendingWorkTest, EveryCommandComesBeforeTheAnswerForTheOldPosition) {
    QFile help("Game.html");  // the help window opens beside the game
    ASSERT_TRUE(help.open(QIODevice::WriteOnly));
    help.write("<html><body>Справка</body></html>");
    help.close();
    window->play()->demoPlayer()->timer()->setInterval(1);
    // Counted as they start: a demo of a few steps a millisecond apart may
    // well be over by the time the solver's work has drained.
    int demosStarted = 0;
    QObject::connect(window->play(), &ui::Play::happened, window.get(), [&](const ui::Happening& happening) {
        if (happening.kind == ui::Happening::Kind::DemoStarted) ++demosStarted;
    });
    for (int c = 0; c < ui::kCommandCount; ++c) {
        const auto command = static_cast<ui::Command>(c);
        if (command == ui::Command::Exit) continue;  // below, once
        SCOPED_TRACE(window->action(command)->text().toStdString());
        startDeal(13);
        clickStock();
        clickStock();
        window->play()->undo();  // so that every command of Ход can act, redo too
        opened.clear();
        stacked.clear();
        answerer.clear();
        startPending();
        answerAnything();
        demosStarted = 0;
        window->action(command)->trigger();
        const TableState afterCommand = window->play()->game().table();
        drain();
        answerer.resetSteps();
        EXPECT_TRUE(stacked.isEmpty()) << stacked.join(", ").toStdString();
        EXPECT_TRUE(answerer.unexpected().empty());
        EXPECT_EQ(demosStarted, command == ui::Command::Demo ? 1 : 0);
        window->play()->demoPlayer()->stop();
        if (command != ui::Command::Demo) {
            EXPECT_EQ(window->play()->game().table(), afterCommand) << "nothing played for the old position";
        }
        if (command != ui::Command::Hint) {
            EXPECT_EQ(table()->marked(), nullptr) << "no hint for the old position";
        }
        EXPECT_EQ(opened.contains("AnalysisDialog"), command == ui::Command::Analysis) << opened.join(", ").toStdString();
        if (window->helpWindow()) window->helpWindow()->close();
        if (command == ui::Command::Sound) window->action(command)->trigger();
    }

    // Exit, declined: the game goes on, with nothing from before.
    startDeal(13);
    opened.clear();
    startPending();
    answerAnything();
    window->action(ui::Command::Exit)->trigger();
    drain();
    answerer.resetSteps();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(window->play()->demoPlayer()->playing());
    EXPECT_EQ(opened, QStringList({""})) << "only the question";
}

INSTANTIATE_TEST_SUITE_P(Pending, PendingWorkTest, ::testing::Values(Pending::Hint, Pending::Demo, Pending::Analysis),
                         [](const auto& info) { return std::string(nameOf(info.param)); });

}  // namespace
}  // namespace virsella::test
