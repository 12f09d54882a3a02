// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pointer as the window system delivers it: presses, moves and releases
// go to the game's window at points of the table, and Qt itself decides which
// widget gets them (the one pressed keeps them until the release) and when two
// presses make a double click.

#include <QStyleHints>
#include <QWindow>

#include "SpeakingWindowFixture.h"
#include "table/CardTable.h"

Q_GUI_EXPORT void qt_handleMouseEvent(QWindow* window, const QPointF& local, const QPointF& global, Qt::MouseButtons state,
                                      Qt::MouseButton button, QEvent::Type type, Qt::KeyboardModifiers mods, int timestamp);

namespace virsella::test {

class PointerFixture : public SpeakingWindowFixture {
protected:
    const TableState& now() const { return window->play()->game().table(); }

    // Where the top card of slot k, the stock and a bare stretch of the green
    // lie on the table at its scale.
    QPoint slotPoint(int k) const {
        return ui::pxPoint(slotLeft(k), slotTop(k), table()->scale()) + table()->origin() + QPoint(30, 40) * table()->scale();
    }
    QPoint stockPoint() const {
        return ui::pxPoint(kStockLeft, kStockTop, table()->scale()) + table()->origin() + QPoint(30, 40) * table()->scale();
    }

    void press(QPoint at) { send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton); }
    void moveTo(QPoint at) { send(QEvent::MouseMove, at, Qt::LeftButton, Qt::NoButton); }
    void release(QPoint at) {
        send(QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton);
        // The next press is a press of its own, not the second of a double click.
        timestamp_ += QGuiApplication::styleHints()->mouseDoubleClickInterval() + 100;
    }
    // Held down at `from`, taken to `to` in four steps, let go there.
    void drag(QPoint from, QPoint to) {
        press(from);
        for (int i = 1; i <= 4; ++i) moveTo(from + (to - from) * i / 4);
        release(to);
    }
    void click(QPoint at) {
        press(at);
        release(at);
    }
    // Two clicks 30 ms apart, with whatever the first began (a glide) under
    // way in between: the second press reaches the table as a double click.
    void doubleClick(QPoint at) {
        press(at);
        send(QEvent::MouseButtonRelease, at, Qt::NoButton, Qt::LeftButton);
        QTest::qWait(30);
        timestamp_ += 30;
        press(at);
        release(at);
    }

    // Two taps of a finger, quick enough to be a double tap: Qt makes mouse
    // events of them, the second press a double click.
    void doubleTap(QPoint at) {
        static QPointingDevice* finger = QTest::createTouchDevice();
        QWindow* handle = window->windowHandle();
        const QPoint local = table()->mapTo(window.get(), at);
        for (int tap = 0; tap < 2; ++tap) {
            QTest::touchEvent(handle, finger).press(0, local, handle);
            QTest::touchEvent(handle, finger).release(0, local, handle);
            QCoreApplication::processEvents();
        }
    }

    // A key as the window system delivers it: to the widget with the keyboard,
    // through the window's shortcuts.
    void windowKey(Qt::Key k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        QTest::keyClick(window->windowHandle(), k, modifiers);
    }

    // Every card where the deal puts it: none in flight, none in the hand.
    bool atRest() const {
        for (int k = 1; k < now().NextSlot; ++k)
            for (const char symbol : now().PileCards[static_cast<std::size_t>(k)])
                if (card(QString::fromStdString(codeOfSymbol(symbol)))->pos() != slotPoint(k) - QPoint(30, 40) * table()->scale())
                    return false;
        return true;
    }
    // The pictures drawn lit as the pile a dragged card would be laid onto.
    QStringList litPiles() const {
        QStringList lit;
        for (auto it = table()->cards().cbegin(); it != table()->cards().cend(); ++it)
            if (it.value()->isDropLit()) lit << it.key();
        return lit;
    }

private:
    void send(QEvent::Type type, QPoint at, Qt::MouseButtons buttons, Qt::MouseButton button) {
        QWindow* handle = window->windowHandle();
        const QPoint local = table()->mapTo(window.get(), at);
        timestamp_ += 10;
        qt_handleMouseEvent(handle, local, handle->mapToGlobal(local), buttons, button, type, {}, timestamp_);
        QCoreApplication::processEvents();
    }

    int timestamp_ = 100000;
};

}  // namespace virsella::test
