// SPDX-License-Identifier: GPL-3.0-or-later
// The game on the desktops players set up: a larger interface font, a dark
// palette, a screen smaller than a remembered scale, the game's own 200 %.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>

#include "WindowFixture.h"
#include "dialogs/AboutBox.h"
#include "dialogs/DealDialog.h"
#include "table/Artwork.h"
#include "window/ScreenFit.h"

namespace virsella::test {
namespace {

using DesktopLookTest = WindowFixture;

// A larger font grows the deal dialog with it; its prompt keeps the player's font.
TEST_F(DesktopLookTest, ALargerFontGrowsTheDealDialog) {
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(14);
    QApplication::setFont(large);
    {
        ui::DealDialog dialog(program, window.get());
        const double factor = 14 / ui::DealDialog::kDrawnForPoints;
        EXPECT_EQ(dialog.size(), ui::pxSize(3255, 2025, factor));
        EXPECT_GE(dialog.findChild<QLabel*>("Label2")->font().pointSizeF(), 12.0) << "not shrunk back";
        EXPECT_GT(dialog.entry()->font().pointSizeF(), 12.0);
    }
    QApplication::setFont(before);
    ui::DealDialog plain(program, window.get());
    EXPECT_EQ(plain.size(), QSize(217, 135)) << "the default font: the dialog's own size";
}

// The first digit stands clear of the entry's frame.
TEST_F(DesktopLookTest, TheTypedNumberStandsClearOfTheFrame) {
    ui::DealDialog dialog(program, window.get());
    dialog.show();
    QLineEdit* entry = dialog.entry();
    entry->setText("1111");
    entry->setCursorPosition(0);
    entry->clearFocus();
    const QImage image = entry->grab().toImage();
    const QColor base = entry->palette().color(QPalette::Base);
    // Inward from the frame's inner edge: how far to the first ink of the text.
    const int frame = entry->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, entry);
    int firstInk = -1;
    for (int x = frame; x < image.width() / 2 && firstInk < 0; ++x)
        for (int y = frame; y < image.height() - frame; ++y)
            if (qGray(image.pixel(x, y)) < qGray(base.rgb()) - 80) {
                firstInk = x;
                break;
            }
    ASSERT_GE(firstInk, 0);
    EXPECT_GE(firstInk - frame, 4) << "the text touches the frame";
}

// The table is a picture, not a themed widget: a dark palette leaves its colours.
TEST_F(DesktopLookTest, ADarkPaletteLeavesTheTableAsItIs) {
    startDeal(13);
    const QImage light = table()->stock()->grab().toImage();
    const QPalette before = QApplication::palette();
    QPalette dark = before;
    dark.setColor(QPalette::Window, QColor(40, 40, 40));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    QApplication::setPalette(dark);
    QCoreApplication::processEvents();
    ASSERT_EQ(table()->stock()->palette().color(QPalette::WindowText), QColor(230, 230, 230)) << "the palette reached it";
    const QImage darkened = table()->stock()->grab().toImage();
    const QColor green = table()->palette().color(QPalette::Window);
    QApplication::setPalette(before);
    EXPECT_EQ(darkened, light);
    EXPECT_EQ(QColor(darkened.pixel(0, darkened.height() / 2)), QColor(Qt::black)) << "the stock's frame";
    EXPECT_EQ(green, QColor(0, 128, 0));
}

// At 100 % too, a window smaller than the cards need scrolls to every card.
TEST_F(DesktopLookTest, ASmallWindowScrollsAtTheGamesOwnSize) {
    window->resize(300, 200);
    QTest::qWait(50);
    auto* area = window->findChild<QScrollArea*>();
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_EQ(table()->size(), ui::CardTable::reachSize(1.0));
}

// The about box's beacon grows with the box, drawn from the master of its size.
TEST_F(DesktopLookTest, TheBeaconGrowsWithTheAboutBox) {
    ui::AboutBox about(program, window.get(), 2.0);
    about.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return about.shownCell() >= 3; }, 2000));
    const int cell = about.shownCell();
    EXPECT_EQ(about.picture()->size(), QSize(120, 90));
    const QImage shown = about.picture()->pixmap().toImage();
    const QImage master = QImage(":/beacon@2x.png").copy(cell * 120, 0, 120, 90);
    EXPECT_EQ(shown.convertToFormat(QImage::Format_RGB32), master.convertToFormat(QImage::Format_RGB32));
}

// The about box's text stands inside the box, every line whole, at the
// default font (the box its own size) and at a wide one (the box grows).
TEST_F(DesktopLookTest, TheAboutBoxTextStandsInsideItsBox) {
    const QFont before = QApplication::font();
    for (const double points : {0.0, 16.0}) {
        SCOPED_TRACE(points);
        if (points > 0) {
            QFont wide = before;
            wide.setPointSizeF(points);
            QApplication::setFont(wide);
        }
        ui::AboutBox about(program, window.get());
        const QLabel* label = about.findChild<QLabel*>("Label1");
        ASSERT_NE(label, nullptr);
        EXPECT_LE(label->geometry().right(), about.width() - 1);
        for (const QString& line : label->text().split("\r\n"))
            EXPECT_LE(label->fontMetrics().horizontalAdvance(line), label->width()) << line.toStdString();
        if (points == 0) {
            EXPECT_EQ(about.size(), ui::pxSize(4635, 3045));
        }
    }
    QApplication::setFont(before);
}

// The largest of the game's scales whose framed window a screen holds.
TEST(ScreenFit, TheLargestScaleThatFits) {
    const auto window = [](int percent) { return QSize(639 * percent / 100, 452 * percent / 100); };
    const QSize frame(8, 40);
    struct Case {
        int chosen;
        QSize available;
        int fits;
    } cases[] = {
        {200, {1920, 1080}, 200}, {200, {1366, 768}, 150}, {200, {1024, 600}, 100}, {150, {1366, 768}, 150},
        {150, {800, 600}, 100},   {100, {640, 480}, 100},  {200, {640, 400}, 100},  {0, {640, 400}, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ui::ScreenFit::largest(c.chosen, c.available, frame, window), c.fits)
            << c.chosen << " on " << c.available.width() << "x" << c.available.height();
}

}  // namespace
}  // namespace virsella::test
