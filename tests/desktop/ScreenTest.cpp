// SPDX-License-Identifier: GPL-3.0-or-later
// The window on a real screen, framed by a window manager: at every screen
// scale the table fits the window the game makes for it, a scale remembered
// from a larger screen gives way to one that fits, and a dense screen gets
// pictures drawn for it.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextDocument>
#include <functional>

#include "SpelledOnPurpose.h"
#include "WindowFixture.h"
#include "dialogs/MessageBoxes.h"
#include "dialogs/AboutBox.h"
#include "help/HelpBrowser.h"
#include "help/HelpWindow.h"
#include "settings/Preferences.h"
#include "table/Artwork.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

QScrollArea* scrollArea(ui::MainWindow& window) { return window.findChild<QScrollArea*>(); }

// Until the window manager has framed the window.
void waitForFrame(ui::MainWindow& window) {
    (void)QTest::qWaitFor([&] { return window.frameGeometry().size() != window.geometry().size(); }, 5000);
}

// The window manager answers a new size in its own time: waited for, not
// slept on (a miss shows in the checks that follow).
void waitUntil(const std::function<bool()>& done) { (void)QTest::qWaitFor(done, 5000); }

bool wholeTableShown(ui::MainWindow& window) {
    QScrollArea* area = scrollArea(window);
    return !area->horizontalScrollBar()->isVisible() && !area->verticalScrollBar()->isVisible() &&
           QRect(QPoint(), area->viewport()->size()).contains(window.table()->stock()->geometry());
}

// The table the game sized its window for shows whole: no scroll bar, every
// card and the stock inside the window.
void expectWholeTable(ui::MainWindow& window, const char* what) {
    SCOPED_TRACE(what);
    waitUntil([&] { return wholeTableShown(window); });
    QScrollArea* area = scrollArea(window);
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(area->verticalScrollBar()->isVisible());
    const QRect stock = window.table()->stock()->geometry();
    const QRect shown(QPoint(), area->viewport()->size());
    EXPECT_TRUE(shown.contains(stock)) << "the stock at " << stock.x() << "," << stock.y();
}

using AnyScale = WindowFixture;

TEST_F(AnyScale, TheTableFitsTheWindowMadeForIt) {
    waitForFrame(*window);
    const QSize available = window->screen()->availableGeometry().size();
    for (const int percent : {100, 150, 200}) {
        window->setScalePercent(percent);
        const QSize framed = window->frameGeometry().size();
        if (framed.width() > available.width() || framed.height() > available.height()) continue;
        expectWholeTable(*window, QStringLiteral("%1 %").arg(percent).toUtf8().constData());
        startDeal(13);
        window->table()->setFocus();
        QTest::keyClick(window->table(), Qt::Key_End);
        expectWholeTable(*window, "after End");
    }
    window->setScalePercent(ui::Preferences::kFit);
    window->resize(1000, 700);
    expectWholeTable(*window, "fitted");
}

// A window made smaller than the cards need scrolls to every one of them.
TEST_F(AnyScale, ASmallWindowScrollsToTheStock) {
    window->setScalePercent(100);
    window->resize(300, 200);
    QScrollArea* area = scrollArea(*window);
    waitUntil([&] { return area->horizontalScrollBar()->isVisible() && area->verticalScrollBar()->isVisible(); });
    EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    area->ensureWidgetVisible(window->table()->stock(), 0, 0);
    const QRect stock(window->table()->stock()->mapTo(area->viewport(), QPoint()), window->table()->stock()->size());
    EXPECT_TRUE(QRect(QPoint(), area->viewport()->size()).contains(stock));
}

// Twice the pixels on a dense screen: the help's pictures from their @2x
// masters, the about box's beacon from a master as fine as its size there.
TEST_F(AnyScale, ADenseScreenGetsPicturesDrawnForIt) {
    if (window->devicePixelRatioF() < 2.0) GTEST_SKIP() << "not a dense screen";
    QDir().mkpath("help");
    for (const char* name : {"help/won.png", "help/won@2x.png"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(VIRSELLA_DATA_DIR "/") + name, name));
    QFile html("Game.html");
    ASSERT_TRUE(html.open(QIODevice::WriteOnly));
    html.write("<html><body><img src=\"help/won.png\"></body></html>");
    html.close();
    window->action(ui::Command::Help)->trigger();
    auto* browser = window->helpWindow()->findChild<ui::HelpBrowser*>();
    const QImage shown = browser->document()->resource(QTextDocument::ImageResource, QUrl("help/won.png")).value<QImage>();
    EXPECT_EQ(shown.size(), QImage("help/won@2x.png").size());
    EXPECT_EQ(shown.devicePixelRatio(), 2.0);
    window->helpWindow()->close();

    for (const int percent : {100, 200}) {
        ui::AboutBox about(program, window.get(), percent / 100.0);
        about.show();
        waitUntil([&] { return about.shownCell() >= 0; });
        const QSize size(60 * percent / 100, 45 * percent / 100);
        EXPECT_EQ(about.picture()->size(), size);
        const QPixmap cell = about.picture()->pixmap();
        EXPECT_EQ(cell.deviceIndependentSize().toSize(), size);
        EXPECT_EQ(cell.size(), size * window->devicePixelRatioF());
    }
}

// The win box's congratulation on one line at a large font too, at any screen scale.
TEST_F(AnyScale, TheWinBoxKeepsItsLinesAtALargeFont) {
    const QString win = QString::fromUtf8(kWinText.data(), kWinText.size());
    const QFont before = QApplication::font();
    QFont large = before;
    large.setPointSizeF(14);
    QApplication::setFont(large);
    int labelWidth = 0;
    int needed = 0;
    answerer.then([&](QWidget* box) {
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        labelWidth = label->width();
        needed = QFontMetrics(label->font()).horizontalAdvance(win.section(QLatin1Char('\n'), 0, 0));
        qobject_cast<QMessageBox*>(box)->buttons().front()->click();
    });
    ui::MessageBoxes::question(window.get(), win);
    QApplication::setFont(before);
    EXPECT_GE(labelWidth, needed);
}

// A scale remembered from a larger screen: the window steps down to the
// largest scale whose framed window fits this screen, for this run; the
// choice stays remembered.
TEST(SmallScreen, ARememberedScaleGivesWayToOneThatFits) {
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    ui::Preferences::setScalePercent(200);
    ProgramState program;
    FakeClock clock;
    ui::MainWindow window(program, clock);
    window.applyPreferences();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    waitForFrame(window);
    const QRect available = window.screen()->availableGeometry();
    waitUntil([&] { return available.contains(window.frameGeometry()) && window.table()->scale() == 1.5; });
    EXPECT_TRUE(available.contains(window.frameGeometry()))
        << window.frameGeometry().width() << "x" << window.frameGeometry().height() << " on " << available.width() << "x"
        << available.height();
    EXPECT_EQ(window.table()->scale(), 1.5);
    EXPECT_TRUE(window.action(ui::Command::Scale150)->isChecked());
    EXPECT_EQ(ui::Preferences::scalePercent(), 200) << "the choice stays";
    expectWholeTable(window, "150 %");
    // Chosen now, it stands, and the table scrolls.
    window.action(ui::Command::Scale200)->trigger();
    waitUntil([&] { return available.contains(window.frameGeometry()); });
    EXPECT_EQ(window.table()->scale(), 2.0);
    EXPECT_TRUE(available.contains(window.frameGeometry()));
}

// Full screen remembered with 200 %: the whole screen is the room, no frame
// around it, and the table steps down to the largest scale it holds; out of
// full screen the framed window does the same.
TEST(SmallScreen, FullScreenTooGivesWayToAScaleThatFits) {
    QTemporaryDir folder;
    QDir::setCurrent(folder.path());
    ui::Preferences::setScalePercent(200);
    ui::Preferences::setSwitch("fullScreen", true);
    ProgramState program;
    FakeClock clock;
    ui::MainWindow window(program, clock);
    window.applyPreferences();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    waitUntil([&] { return window.isFullScreen() && window.geometry() == window.screen()->geometry(); });
    EXPECT_TRUE(window.isFullScreen());
    EXPECT_EQ(window.table()->scale(), 1.5);
    EXPECT_TRUE(window.action(ui::Command::Scale150)->isChecked());
    expectWholeTable(window, "full screen at 150 %");
    window.action(ui::Command::FullScreen)->trigger();
    waitForFrame(window);
    const QRect available = window.screen()->availableGeometry();
    waitUntil([&] { return !window.isFullScreen() && available.contains(window.frameGeometry()); });
    EXPECT_EQ(window.table()->scale(), 1.5);
    expectWholeTable(window, "framed at 150 %");
    EXPECT_EQ(ui::Preferences::scalePercent(), 200) << "the choice stays";
    ui::Preferences::setSwitch("fullScreen", false);
}

}  // namespace
}  // namespace virsella::test
