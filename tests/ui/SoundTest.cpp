// SPDX-License-Identifier: GPL-3.0-or-later
// The four sound players in the real window: the Sound switch, requests that
// never block, and every request heard in full and in order.

#include <QAction>
#include <QTimer>
#include <functional>

#include "WindowFixture.h"
#include "WindowTitle.h"
#include "sound/SoundBoard.h"
#include "sound/SoundPlayer.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

using SoundTest = WindowFixture;

TEST_F(SoundTest, SoundSwitchAndRequests) {
    QAction* sound = window->action(ui::Command::Sound);
    sound->trigger();
    EXPECT_TRUE(sound->isChecked());
    EXPECT_EQ(program.SoundOn, 1);
    startDeal(1998);
    // No wave files in this folder: the requests are made, heard as silence.
    EXPECT_EQ(window->play()->sounds()->player(Sound::sndMove)->requests(), 3);
    clickStock();
    EXPECT_EQ(window->play()->sounds()->player(Sound::sndMove)->requests(), 4);
    sound->trigger();
    EXPECT_FALSE(sound->isChecked());
    EXPECT_EQ(program.SoundOn, 0);
    clickStock();
    EXPECT_EQ(window->play()->sounds()->player(Sound::sndMove)->requests(), 4);
    EXPECT_EQ(window->windowTitle(), QString::fromStdString(playTitle(" 1998", 31)));
}

TEST_F(SoundTest, SoundWithItsFilesNeverBlocks) {
    copyData({"Whoosh.wav", "Chimes.wav", "Applause.wav", "Glass.wav"});
    window->action(ui::Command::Sound)->trigger();
    startDeal(13);
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    EXPECT_EQ(window->play()->sounds()->player(Sound::sndMove)->requests(), 31);
    EXPECT_EQ(window->play()->game().table().NextSlot, 32);
}

// A voice that plays until the test says it has stopped.
struct HeldVoice : ui::Voice {
    static inline std::vector<HeldVoice*> made;
    explicit HeldVoice(std::function<void()> stopped) : stopped(std::move(stopped)) { made.push_back(this); }
    bool failed() const override { return false; }
    bool playing() const override { return sounding; }
    void start() override {
        sounding = true;
        ++starts;
    }
    void stop() {
        sounding = false;
        stopped();
    }
    std::function<void()> stopped;
    bool sounding = false;
    int starts = 0;
};

// However quickly they come, every request is heard in full, one after another.
TEST_F(SoundTest, EverySoundRequestIsHeardInFullAndInOrder) {
    copyData({"Chimes.wav"});
    HeldVoice::made.clear();
    ui::SoundPlayer player(QStringLiteral("Chimes.wav"));
    player.openWith([](const QString&, std::function<void()> stopped) -> ui::Voice* { return new HeldVoice(std::move(stopped)); });
    ASSERT_EQ(HeldVoice::made.size(), 1u);
    HeldVoice& voice = *HeldVoice::made.front();
    for (int i = 0; i < 20; ++i) player.play();  // a pile of twenty cards
    EXPECT_EQ(voice.starts, 1) << "the first plays; the others wait, none cut short";
    for (int heard = 1; heard < 20; ++heard) {
        voice.stop();
        EXPECT_EQ(voice.starts, heard + 1);
    }
    voice.stop();
    EXPECT_EQ(voice.starts, 20);
    EXPECT_EQ(player.waiting(), 0);
}

}  // namespace
}  // namespace virsella::test
