// SPDX-License-Identifier: GPL-3.0-or-later
// The game's boxes keep their short lines as written: the win box's
// congratulation on one line and its question set under it by its blanks, at
// any font; long prose still wraps. A box keeps the keyboard: the focus given
// to the window it blocks comes back to it, and its key answers it.

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWindow>

#include "SpelledOnPurpose.h"
#include "WindowFixture.h"
#include "dialogs/MessageBoxes.h"
#include "platform/DisplayChoice.h"
#include "window/MenuTable.h"

namespace virsella::test {
namespace {

class BoxesTest : public WindowFixture {
protected:
    // The box's text label as the box stands on the screen, then Yes or OK.
    QLabel* open(const QString& text) {
        QLabel* shown = nullptr;
        int boxWidth = 0;
        answerer.then([&](QWidget* box) {
            shown = box->findChild<QLabel*>("qt_msgbox_label");
            labelWidth = shown->width();
            boxWidth = box->width();
            labelFont = shown->font();
            qobject_cast<QMessageBox*>(box)->buttons().front()->click();
        });
        ui::MessageBoxes::question(window.get(), text);
        EXPECT_LE(boxWidth, window->screen()->availableGeometry().width());
        return shown;
    }
    int labelWidth = 0;
    QFont labelFont;
};

// Here at the test screen's 800 pixels; desktop_tests holds the same at a
// 14 pt font and at twice the screen scale, on screens wide enough.
TEST_F(BoxesTest, TheWinBoxKeepsItsCongratulationOnOneLine) {
    const QString win = QString::fromUtf8(kWinText.data(), kWinText.size());
    const QString congratulation = win.section(QLatin1Char('\n'), 0, 0);
    for (const double points : {0.0, 11.0}) {
        SCOPED_TRACE(points);
        const QFont before = QApplication::font();
        if (points > 0) {
            QFont large = before;
            large.setPointSizeF(points);
            QApplication::setFont(large);
        }
        open(win);
        QApplication::setFont(before);
        EXPECT_GE(labelWidth, QFontMetrics(labelFont).horizontalAdvance(congratulation)) << "one line, not wrapped";
    }
}

TEST_F(BoxesTest, LongProseStillWraps) {
    const QString prose = QStringLiteral("Не удалось записать партию в журнал ") + QString(200, QLatin1Char('x')) +
                          QStringLiteral(": нет доступа. Игра продолжается.");
    open(prose);
    EXPECT_LT(labelWidth, QFontMetrics(labelFont).horizontalAdvance(prose));
}

// As a Wayland compositor told nothing of the box does after a click on the
// game's window: the focus goes to the window the box blocks. It comes back
// to the box, and Return answers the box (its default, No), not the table.
TEST_F(BoxesTest, TheFocusGivenToTheBlockedWindowComesBackToTheBox) {
    startDeal(13);
    bool answered = false;
    answerer.then([&](QWidget* box) {
        ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == box->windowHandle(); }, 2000));
        window->windowHandle()->requestActivate();
        QCoreApplication::processEvents();
        EXPECT_EQ(QGuiApplication::focusWindow(), window->windowHandle()) << "the desktop gave the focus away";
        EXPECT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == box->windowHandle(); }, 2000))
            << "and the box took it back";
        QTest::keyClick(QGuiApplication::focusWindow(), Qt::Key_Return);
        answered = !box->isVisible();
    });
    window->action(ui::Command::New)->trigger();  // "Закончить текущюю игру?", No the default
    settle();
    EXPECT_TRUE(answered);
    EXPECT_EQ(program.InPlay, 1) << "No: the deal goes on";
    EXPECT_TRUE(answerer.unexpected().empty());
}

// The display server the game asks for: through Xwayland on GNOME and KDE
// with a Qt that cannot tell them a box is modal; Qt's own choice elsewhere;
// the player's always.
TEST(DisplayChoice, XwaylandOnlyWhereBoxesNeedIt) {
    using Env = ui::DisplayChoice::Environment;
    const struct {
        const char* name;
        Env environment;
        bool qtTellsModal;
        const char* platform;  // nullptr: Qt's own choice
    } cases[] = {
        {"GNOME on Wayland, Qt 6.4", {"", "wayland-0", ":0", "GNOME"}, false, "xcb;wayland"},
        {"Ubuntu's GNOME", {"", "wayland-0", ":0", "ubuntu:GNOME"}, false, "xcb;wayland"},
        {"KDE on Wayland, Qt 6.4", {"", "wayland-0", ":1", "KDE"}, false, "xcb;wayland"},
        {"GNOME, Qt 6.8", {"", "wayland-0", ":0", "GNOME"}, true, nullptr},
        {"sway", {"", "wayland-1", ":0", "sway"}, false, nullptr},
        {"no Xwayland", {"", "wayland-0", "", "GNOME"}, false, nullptr},
        {"an X11 session", {"", "", ":0", "GNOME"}, false, nullptr},
        {"the player's choice", {"wayland", "wayland-0", ":0", "GNOME"}, false, nullptr},
        {"a desktop named like one", {"", "wayland-0", ":0", "GNOMEish"}, false, nullptr},
    };
    for (const auto& c : cases) {
        const auto chosen = ui::DisplayChoice::platformFor(c.environment, c.qtTellsModal);
        EXPECT_EQ(chosen.has_value(), c.platform != nullptr) << c.name;
        if (chosen && c.platform) {
            EXPECT_EQ(*chosen, QByteArray(c.platform)) << c.name;
        }
    }
}

}  // namespace
}  // namespace virsella::test
