// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile files in the game folder, met through the window: every command
// answers at once, tells the player what is wrong, and the game goes on.

#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QElapsedTimer>

#include "FileAccess.h"
#include "WindowFixture.h"
#include "dialogs/BackChooser.h"
#include "sound/SoundBoard.h"
#include "sound/SoundPlayer.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

class FileHazardsWindowTest : public WindowFixture {
protected:
    static void makeFifo(const QString& name) { ASSERT_EQ(mkfifo(QFile::encodeName(name).constData(), 0644), 0); }
    static void makeSparse(const QString& name, qint64 size) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_TRUE(file.resize(size));
    }
    // The text of the one box a command shows, answered with OK.
    QString boxOf(const std::function<void()>& command) {
        answerer.clear();
        answerer.press(QMessageBox::Ok);
        QElapsedTimer clock;
        clock.start();
        command();
        settle();
        EXPECT_LT(clock.elapsed(), 3000) << "nothing blocks";
        EXPECT_EQ(answerer.boxes().size(), 1u);
        return answerer.boxes().empty() ? QString() : answerer.boxes().back().text;
    }
};

TEST_F(FileHazardsWindowTest, StatisticsAnswerAtOnceOnAnyFile) {
    const auto f4 = [this] { key(Qt::Key_F4); };
    makeFifo("Virsella.hi");
    EXPECT_TRUE(boxOf(f4).contains("не обычный файл"));
    QFile::remove("Virsella.hi");
    makeSparse("Virsella.hi", 1LL << 30);
    EXPECT_TRUE(boxOf(f4).contains("длиннее"));
    QFile::remove("Virsella.hi");
    QFile count("Virsella.hi");
    ASSERT_TRUE(count.open(QIODevice::WriteOnly));
    count.write(QByteArray(10000, '9'));
    count.close();
    const QString shown = boxOf(f4);
    EXPECT_TRUE(shown.contains(QChar(0x2026))) << "the middle of a long count is left out";
    EXPECT_LT(shown.size(), 200);
}

TEST_F(FileHazardsWindowTest, HelpRefusesWhatIsNoHelpDocument) {
    const auto f1 = [this] { key(Qt::Key_F1); };
    makeSparse("Game.html", 200LL << 20);
    EXPECT_EQ(boxOf(f1), "Файл справки \"Game.html\" не открыт: файл больше 4 МБ.");
    QFile::remove("Game.html");
    makeFifo("Game.html");
    EXPECT_EQ(boxOf(f1), "Файл справки \"Game.html\" не открыт: это не обычный файл.");
    EXPECT_TRUE(window->helpWindow() == nullptr || !window->helpWindow()->isVisible());

    // A picture in a document is read only when it is a regular file.
    QFile::remove("Game.html");
    copyData({"Game.html"});
    QDir().mkpath("help");
    makeFifo("help/move-before.png");
    window->action(ui::Command::Help)->trigger();
    ASSERT_NE(window->helpWindow(), nullptr);
    EXPECT_TRUE(window->helpWindow()->isVisible());
}

TEST_F(FileHazardsWindowTest, SoundsThatCannotBePlayedAreSilence) {
    makeFifo("Whoosh.wav");
    makeSparse("Glass.wav", 200LL << 20);
    ASSERT_TRUE(QFile::link("/dev/zero", "Chimes.wav"));
    copyData({"Applause.wav"});
    window->action(ui::Command::Sound)->trigger();
    const auto player = [this](Sound sound) { return window->play()->sounds()->player(sound); };
    EXPECT_FALSE(player(Sound::sndMove)->bound());
    EXPECT_FALSE(player(Sound::sndShuh)->bound());
    EXPECT_FALSE(player(Sound::sndLose)->bound());
    EXPECT_TRUE(player(Sound::sndWin)->bound());
    startDeal(1998);
    answerer.press(QMessageBox::No);
    for (int i = 0; i < 29; ++i) clickStock();
    settle();
    EXPECT_EQ(player(Sound::sndMove)->requests(), 32);
    EXPECT_EQ(player(Sound::sndLose)->requests(), 1);
}

TEST_F(FileHazardsWindowTest, CardBacksThatAreNoPicturesShowEmpty) {
    copyData({"Back.gif"});
    makeFifo("Back1.jpg");
    makeSparse("Back2.jpg", 200LL << 20);
    ASSERT_TRUE(QFile::link("/dev/zero", "Back3.jpg"));
    answerer.then([](QWidget* modal) {
        auto* chooser = qobject_cast<ui::BackChooser*>(modal);
        ASSERT_NE(chooser, nullptr);
        EXPECT_FALSE(chooser->back(1)->pixmap().isNull());
        for (int choice = 2; choice <= 6; ++choice) EXPECT_TRUE(chooser->back(choice)->pixmap().isNull()) << choice;
        chooser->cancelButton()->click();
    });
    window->action(ui::Command::ChDesk)->trigger();
    settle();
}

TEST(FileHazardsAtStart, TheWindowClearsOldTemporariesOfTheCount) {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const QString old = FileAccess::temporaryPrefix("Virsella.hi") + "q1W2e3";
    const QString fresh = FileAccess::temporaryPrefix("Virsella.hi") + "r4T5y6";
    for (const QString& name : {QStringLiteral("Virsella.hi"), old, fresh, QStringLiteral("Virsella.hi.q1W2e3")}) {
        QFile file(name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(" 3 \r\n");
        file.flush();
        if (name != fresh) {
            ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTime().addSecs(-600), QFileDevice::FileModificationTime));
        }
    }
    {
        // At its start, once any deal's end a kill cut short (which may name
        // a temporary of its own) is finished.
        ProgramState program;
        FakeClock clock;
        ui::MainWindow window(program, clock);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QTest::qWait(20);
    }
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden), QStringList({fresh, "Virsella.hi", "Virsella.hi.q1W2e3"}))
        << "only the old temporary goes; a player's own file of any name stays";
    QDir::setCurrent(previous);
}

}  // namespace
}  // namespace virsella::test
