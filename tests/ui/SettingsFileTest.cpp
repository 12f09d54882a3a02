// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file the game writes itself, as players and desktops leave it:
// a byte-order mark, comments after values, CR LF lines, a file the player
// made read-only, another user's, one with a second name, a dangling link, a
// file near the size the game reads; two windows saving at once; and a choice
// that cannot be kept, told once while it holds for the run.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
#include <thread>

#include <sys/stat.h>
#include <unistd.h>

#include "WindowFixture.h"
#include "FileBytes.h"
#include "settings/Preferences.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {



class SettingsFileTest : public ::testing::Test {
protected:
    SettingsFileTest() {
        EXPECT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        clear();
    }
    ~SettingsFileTest() override { clear(); }
    void clear() const {
        ::chmod(QFile::encodeName(path).constData(), 0644);
        QFile::remove(path);
    }
    const QString path = ui::Preferences::filePath();
};

TEST_F(SettingsFileTest, WhatPlayersAndDesktopsWriteIsReadAndKept) {
    const QByteArray mark = "\xEF\xBB\xBF";
    struct Case {
        const char* name;
        QByteArray before;
        int scale;          // read from it
        bool fourColour;
        QByteArray after;   // once four colours are chosen
    };
    const Case cases[] = {
        {"a byte-order mark", mark + "[table]\nscale=150\n", 150, false, mark + "[table]\nscale=150\nfourColour=true\n"},
        {"comments after values", "[table]\nfourColour=false ; blue and green please\nscale=150 # big\n", 150, false,
         "[table]\nfourColour=true ; blue and green please\nscale=150 # big\n"},
        {"a value with # inside", "[table]\nscale=150#x\n", 100, false, "[table]\nscale=150#x\nfourColour=true\n"},
        {"CR LF lines", "[table]\r\nscale=200\r\n", 200, false, "[table]\r\nscale=200\r\nfourColour=true\r\n"},
        {"CR LF, no section yet", "; mine\r\n", 100, false, "; mine\r\n\r\n[table]\r\nfourColour=true\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeAll(path, c.before);
        EXPECT_EQ(ui::Preferences::scalePercent(), c.scale);
        EXPECT_EQ(ui::Preferences::switchOn("fourColour"), c.fourColour);
        EXPECT_EQ(ui::Preferences::setSwitch("fourColour", true), std::nullopt);
        EXPECT_EQ(readAll(path), c.after);
        EXPECT_TRUE(ui::Preferences::switchOn("fourColour"));
    }
}

// Files the game leaves as they are: each choice is refused with a reason,
// and not a byte of the file changes.
TEST_F(SettingsFileTest, FilesTheGameMustNotChangeAreLeftAndSaidWhy) {
    const QByteArray mine = "[table]\nscale=150\n";
    QTemporaryDir elsewhere;
    const QString target = QDir(elsewhere.path()).filePath("virsella.conf");
    struct Case {
        const char* name;
        std::function<bool()> make;  // false: this case cannot be made here
        QString kept;                // the file that must stay as it was
    };
    const Case cases[] = {
        {"made read-only by the player", [&] {
             writeAll(path, mine);
             return ::chmod(QFile::encodeName(path).constData(), 0444) == 0;
         }, path},
        {"a link to another user's file", [&] {
             writeAll(target, mine);
             QFile::remove(path);
             return ::geteuid() == 0 && ::chown(QFile::encodeName(target).constData(), 65534, 65534) == 0 &&
                    QFile::link(target, path);
         }, target},
        {"a file near the size the game reads", [&] {
             writeAll(path, mine + "; " + QByteArray(ui::Preferences::kFileLimit - mine.size() - 4, 'x') + "\n");
             return true;
         }, path},
        {"a file larger than the game reads", [&] {
             writeAll(path, mine + QByteArray(ui::Preferences::kFileLimit, '\n'));
             return true;
         }, path},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        if (!c.make()) continue;
        struct stat before {};
        ASSERT_EQ(::stat(QFile::encodeName(c.kept).constData(), &before), 0);
        const QByteArray bytes = readAll(c.kept);
        const auto refused = ui::Preferences::setSwitch("fourColour", true);
        EXPECT_TRUE(refused.has_value());
        EXPECT_EQ(readAll(c.kept), bytes);
        struct stat after {};
        ASSERT_EQ(::stat(QFile::encodeName(c.kept).constData(), &after), 0);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(after.st_uid, before.st_uid);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_LE(QFileInfo(path).size(), qMax<qint64>(bytes.size(), ui::Preferences::kFileLimit));
    }
    clear();
    // A dangling link: nothing made, and said why.
    ASSERT_TRUE(QFile::link(QDir(elsewhere.path()).filePath("gone.conf"), path));
    EXPECT_TRUE(ui::Preferences::setSwitch("fourColour", true).has_value());
    EXPECT_FALSE(QFile::exists(QDir(elsewhere.path()).filePath("gone.conf")));
}

// A settings file with a second name (a hard link) is written in place: both names see the choice.
TEST_F(SettingsFileTest, ASecondNameSeesTheChoiceToo) {
    QTemporaryDir elsewhere;
    const QString second = QDir(elsewhere.path()).filePath("shared.conf");
    writeAll(path, "[table]\nscale=150\n");
    if (::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()) != 0)
        GTEST_SKIP() << "no hard links between these folders";
    EXPECT_EQ(ui::Preferences::setSwitch("fourColour", true), std::nullopt);
    EXPECT_EQ(readAll(second), QByteArray("[table]\nscale=150\nfourColour=true\n"));
    EXPECT_EQ(readAll(path), readAll(second));
}

// Two windows saving different choices at the same moment: both stay.
TEST_F(SettingsFileTest, TwoWindowsSavingAtOnceKeepBothChoices) {
    writeAll(path, "; two windows\n");
    constexpr int kRounds = 25;
    std::thread other([] {
        for (int i = 0; i < kRounds; ++i) EXPECT_EQ(ui::Preferences::setSwitch("smoothMoves", i % 2 == 0), std::nullopt);
    });
    for (int i = 0; i < kRounds; ++i) EXPECT_EQ(ui::Preferences::setSwitch("statusLine", i % 2 == 0), std::nullopt);
    other.join();
    // The last of each: round 24 is even.
    EXPECT_TRUE(ui::Preferences::switchOn("smoothMoves"));
    EXPECT_TRUE(ui::Preferences::switchOn("statusLine"));
    EXPECT_TRUE(readAll(path).startsWith("; two windows\n"));
}

// In the window: a choice that cannot be kept holds for the run, and the
// player is told once, not at every choice.
class UnkeptChoiceTest : public WindowFixture {
protected:
    ~UnkeptChoiceTest() override {
        ::chmod(QFile::encodeName(ui::Preferences::filePath()).constData(), 0644);
        QFile::remove(ui::Preferences::filePath());
    }
};

TEST_F(UnkeptChoiceTest, AChoiceThatCannotBeKeptHoldsAndIsToldOnce) {
    const QString path = ui::Preferences::filePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    writeAll(path, "[table]\n");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0444), 0);
    answerer.press(QMessageBox::Ok);
    window->action(ui::Command::FourColour)->trigger();
    window->action(ui::Command::SmoothMoves)->trigger();
    window->action(ui::Command::Scale150)->trigger();
    settle();
    ASSERT_EQ(answerer.boxes().size(), 1u);
    EXPECT_TRUE(answerer.boxes()[0].text.contains("не сохранён")) << answerer.boxes()[0].text.toStdString();
    EXPECT_TRUE(answerer.unexpected().empty());
    EXPECT_TRUE(table()->fourColour()) << "the choice holds for the run";
    EXPECT_TRUE(table()->smoothMoves());
    EXPECT_EQ(table()->scale(), 1.5);
    EXPECT_EQ(readAll(path), QByteArray("[table]\n"));
    window->setScalePercent(100);
}

// A settings file the game cannot take is told once at the start, and left.
TEST(UnreadableSettings, AreToldAtTheStartAndLeft) {
    const QString path = ui::Preferences::filePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    const QByteArray huge = "[table]\nscale=200\n" + QByteArray(ui::Preferences::kFileLimit, '#');
    writeAll(path, huge);
    QTemporaryDir folder;
    const QString before = QDir::currentPath();
    QDir::setCurrent(folder.path());
    {
        ProgramState program;
        FakeClock clock;
        ModalAnswerer answerer;
        answerer.press(QMessageBox::Ok);
        ui::MainWindow window(program, clock);
        window.applyPreferences();
        window.show();
        EXPECT_TRUE(QTest::qWaitFor([&] { return answerer.done(); }, 5000));
        QTest::qWait(50);
        ASSERT_EQ(answerer.boxes().size(), 1u);
        EXPECT_TRUE(answerer.boxes()[0].text.contains("не прочитан"));
        EXPECT_EQ(window.table()->scale(), 1.0);
    }
    QDir::setCurrent(before);
    EXPECT_EQ(readAll(path), huge);
    QFile::remove(path);
}

}  // namespace
}  // namespace virsella::test
