// SPDX-License-Identifier: GPL-3.0-or-later
// Big cards: at 150 % and 200 % every place and size of the table and the
// dialogs is the game's own times the factor, the pictures are drawn from a
// master at least as fine as the screen needs, and the choice is remembered.

#include <sys/stat.h>

#include <functional>

#include <QMenuBar>
#include <QScreen>

#include "WindowFixture.h"
#include "settings/Preferences.h"
#include "dialogs/AboutBox.h"
#include "dialogs/BackChooser.h"
#include "dialogs/DealDialog.h"
#include "table/Artwork.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

class ScaleTest : public WindowFixture {
protected:
    ~ScaleTest() override { ui::Preferences::setScalePercent(100); }
};

// The game's own size in pixels times the factor, as a whole pixel.
int times(int pixels, double factor) { return static_cast<int>(pixels * factor); }

TEST_F(ScaleTest, EveryPlaceAndSizeGrowsByTheFactor) {
    startDeal(1998);
    for (int i = 0; i < 28; ++i) clickStock();  // slots 1 to 31 hold a card each
    struct Case {
        int percent;
        ui::Command command;
        QPoint slot1, slot8, slot9, slot31;  // the top cards' places
        QSize card, eightOfDiamonds;  // a pixel narrower at the game's own size
    };
    const Case cases[] = {
        {150, ui::Command::Scale150, {0, 12}, {840, 12}, {0, 168}, {720, 480}, {108, 144}, {106, 144}},
        {200, ui::Command::Scale200, {0, 16}, {1120, 16}, {0, 224}, {960, 640}, {144, 192}, {142, 192}},
        {100, ui::Command::Scale100, {0, 8}, {560, 8}, {0, 112}, {480, 320}, {72, 96}, {71, 96}},
    };
    const auto top = [this](int slot) { return card(QString::fromStdString(window->play()->game().table().topCard(slot))); };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.percent);
        const double f = c.percent / 100.0;
        window->action(c.command)->trigger();
        EXPECT_TRUE(window->action(c.command)->isChecked());
        EXPECT_EQ(ui::Preferences::scalePercent(), c.percent) << "remembered for the next run";
        EXPECT_EQ(table()->tableSize(), QSize(times(639, f), times(429, f)));
        EXPECT_EQ(top(1)->pos(), c.slot1);
        EXPECT_EQ(top(8)->pos(), c.slot8);
        EXPECT_EQ(top(9)->pos(), c.slot9);
        EXPECT_EQ(top(31)->pos(), c.slot31);
        for (int k = 1; k <= 31; ++k)
            EXPECT_EQ(top(k)->size(), top(k)->objectName() == "B_8" ? c.eightOfDiamonds : c.card) << k;
        EXPECT_EQ(table()->stock()->geometry(), QRect(times(560, f), times(320, f), times(74, f), times(98, f)));
        // The window grows to fit, as far as the screen lets it.
        const QSize available = window->screen()->availableGeometry().size();
        EXPECT_TRUE(window->width() >= table()->tableSize().width() || window->width() >= available.width() - 50);
        EXPECT_LE(window->width(), std::max(available.width(), times(639, f)));

        ui::DealDialog deal(program, window.get(), f);
        EXPECT_EQ(deal.size(), QSize(times(217, f), times(135, f)));
        EXPECT_EQ(deal.entry()->geometry(), QRect(times(64, f), times(57, f), times(84, f), times(26, f)));
        ui::BackChooser chooser(program, [](const QPixmap&) {}, window.get(), f);
        EXPECT_EQ(chooser.size(), QSize(times(318, f), times(298, f)));
        EXPECT_EQ(chooser.back(6)->size(), QSize(times(72, f), times(96, f)));
        ui::AboutBox about(program, window.get(), f);
        EXPECT_EQ(about.size(), QSize(times(309, f), times(203, f)));
    }
    EXPECT_EQ(table()->size(), QSize(639, 429)) << "100 % is the game's own window again";
}

// Fitted, the table fills the window the player sizes, proportions kept and
// never below the game's own size, and stands in its middle; the dialogs keep
// their own size.
TEST_F(ScaleTest, FitToTheWindow) {
    startDeal(1998);
    window->action(ui::Command::ScaleFit)->trigger();
    EXPECT_TRUE(window->action(ui::Command::ScaleFit)->isChecked());
    EXPECT_EQ(ui::Preferences::scalePercent(), ui::Preferences::kFit) << "remembered for the next run";
    const int bar = window->menuBar()->height();
    struct Case {
        QSize room;  // the window's client area below the menu bar
        QSize card;
        QPoint slot2;
    };
    const Case cases[] = {
        {{959, 644}, {108, 144}, {120, 12}},
        {{1278, 1000}, {144, 192}, {160, 87}},  // as wide as 200 %, higher than needed: in the middle, 71 down
        {{1500, 644}, {108, 144}, {390, 12}},   // wider than the table needs: in the middle, 270 across
        {{400, 300}, {72, 96}, {80, 8}},        // smaller than the game's own: it scrolls
    };
    ui::PictureBox* second = card(QString::fromStdString(window->play()->game().table().topCard(2)));
    // A window system may size the window later than asked: waited for, not slept on.
    const auto resizeTo = [&](QSize room) {
        const QSize size = room + QSize(0, bar);
        window->resize(size);
        (void)QTest::qWaitFor([&] { return window->size() == size; });  // a miss shows in the checks below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.room.width());
        resizeTo(c.room);
        EXPECT_EQ(second->size(), c.card);
        EXPECT_EQ(second->pos(), c.slot2);
    }
    resizeTo({1278, 858});
    answerer.press(QMessageBox::Yes).then([](QWidget* dialog) {
        EXPECT_EQ(dialog->size(), QSize(217, 135)) << "the deal dialog at its own size";
        dialog->close();
    });
    window->action(ui::Command::ChangeR)->trigger();
    settle();

    window->action(ui::Command::Scale100)->trigger();
    EXPECT_EQ(table()->size(), QSize(639, 429)) << "back at the game's own window";
}

// The four-colour deck: diamonds blue and clubs green on every face, hearts and
// spades as they were; remembered for the next run.
TEST_F(ScaleTest, TheFourColourDeck) {
    struct Sample {
        const char* code;
        bool (*classic)(QColor);
        bool (*fourColour)(QColor);
    };
    const auto red = [](QColor c) { return c.red() > 150 && c.green() < 80 && c.blue() < 80; };
    const auto black = [](QColor c) { return c.red() < 60 && c.green() < 60 && c.blue() < 60; };
    const auto blue = [](QColor c) { return c.blue() > 150 && c.red() < 80; };
    const auto green = [](QColor c) { return c.green() > 100 && c.red() < 60 && c.blue() < 80; };
    const Sample samples[] = {{"B6", red, blue}, {"T6", black, green}, {"H6", red, red}, {"P6", black, black}};
    // The centre of the top left pip, and of the index's suit below the rank.
    const QPoint pip(22, 20), index(7, 22);
    const auto colourAt = [this](const char* code, QPoint at) {
        table()->grab();
        return QColor(card(code)->drawn().toImage().pixel(at));
    };
    for (const bool on : {true, false}) {
        SCOPED_TRACE(on);
        if (window->action(ui::Command::FourColour)->isChecked() != on) window->action(ui::Command::FourColour)->trigger();
        EXPECT_EQ(ui::Preferences::switchOn("fourColour"), on) << "remembered for the next run";
        for (const Sample& s : samples) {
            for (const QPoint at : {pip, index}) {
                const QColor colour = colourAt(s.code, at);
                EXPECT_TRUE(on ? s.fourColour(colour) : s.classic(colour)) << s.code << " " << colour.name().toStdString();
            }
        }
    }
    // The next run starts as the player left it.
    ui::Preferences::setSwitch("fourColour", true);
    ProgramState secondProgram;
    ui::MainWindow second(secondProgram, clock);
    second.applyPreferences();
    EXPECT_TRUE(second.action(ui::Command::FourColour)->isChecked());
    EXPECT_TRUE(second.table()->fourColour());
    ui::Preferences::setSwitch("fourColour", false);
}

TEST_F(ScaleTest, PicturesComeFromAMasterAsFineAsTheScreen) {
    struct Case {
        int pixelsWide;
        int masterWide;
    };
    const Case cases[] = {{72, 72}, {73, 144}, {108, 144}, {144, 144}, {216, 288}, {288, 288}, {432, 288}};
    for (const Case& c : cases)
        EXPECT_EQ(ui::Artwork::masterFor(ui::Artwork::cardFace("HQ"), QSize(c.pixelsWide, 0)).width(), c.masterWide)
            << c.pixelsWide;

    // Drawn at 200 %, a card and the stock fill their pixels from a finer master.
    window->setScalePercent(200);
    startDeal(1998);
    QTest::qWait(20);
    table()->grab();
    ui::PictureBox* first = card(QString::fromStdString(window->play()->game().table().topCard(1)));
    const qreal ratio = first->devicePixelRatioF();
    EXPECT_EQ(first->drawn().size(), (QSizeF(144, 192) * ratio).toSize());
    EXPECT_EQ(table()->stock()->drawn().size(), (QSizeF(144, 192) * ratio).toSize());
    // A player's own back is scaled smoothly to the card.
    QPixmap own(72, 96);
    own.fill(Qt::red);
    table()->setStockPixmap(own);
    table()->grab();
    EXPECT_EQ(table()->stock()->drawn().size(), (QSizeF(144, 192) * ratio).toSize());
}

TEST(Preferences, OnlyTheThreeScalesAreKept) {
    for (const int stored : {150, 200, 100}) {
        ui::Preferences::setScalePercent(stored);
        EXPECT_EQ(ui::Preferences::scalePercent(), stored);
    }
    ui::Preferences::setScalePercent(175);
    EXPECT_EQ(ui::Preferences::scalePercent(), 100) << "anything else is the game's own size";
    ui::Preferences::setScalePercent(100);
}

// A settings file the game must not open: it starts at its own size at once,
// and the file stays as it was.
TEST(Preferences, ASettingsFileThatIsNoSensibleFileIsLeftAlone) {
    const QString path = ui::Preferences::filePath();
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile::remove(path);
    struct Case {
        const char* name;
        std::function<void()> make;
    };
    const Case cases[] = {
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0); }},
        {"a sparse file of 2 GB", [&] {
             QFile file(path);
             ASSERT_TRUE(file.open(QIODevice::WriteOnly));
             ASSERT_TRUE(file.write("[table]\nscale=200\n") > 0);
             ASSERT_TRUE(file.resize(2LL << 30));
         }},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkdir(path)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.make();
        const QFileInfo before(path);
        EXPECT_EQ(ui::Preferences::scalePercent(), 100);
        ui::Preferences::setScalePercent(150);
        const QFileInfo after(path);
        EXPECT_EQ(after.size(), before.size());
        EXPECT_EQ(after.isFile(), before.isFile());
        EXPECT_EQ(ui::Preferences::scalePercent(), 100);
        QFileInfo(path).isDir() ? QDir(path).removeRecursively() : QFile::remove(path);
    }
    ui::Preferences::setScalePercent(100);
}

}  // namespace
}  // namespace virsella::test
