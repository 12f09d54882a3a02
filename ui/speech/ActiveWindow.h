// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which window a screen reader believes active. Two things would mislead it:
// - As a box opens, Qt 6.8 tells its owner window as activated for a moment,
//   then the box (the window manager hands the focus over through no window
//   at all); Orca then reads the window, the table and the box again, so
//   every box would be heard twice. A window that a modal box blocks is never
//   told as active.
// - A reader that starts after the game, or a bridge that comes up after the
//   window was activated (Qt starts it when it learns a reader runs), hears
//   of no activation at all and may take no window of the game as active. So
//   when the bridge comes up, the active window is told again.
// Every other accessibility event passes on to Qt's bridge as before.

#include <QAccessible>
#include <QPointer>

class QWidget;

namespace virsella::ui {

class ActiveWindow : public QAccessible::ActivationObserver {
public:
    // Installed once, for the game's main window.
    static void install(QWidget& window);

    void accessibilityActiveChanged(bool active) override;

private:
    explicit ActiveWindow(QWidget& window);
    QPointer<QWidget> window_;
};

}  // namespace virsella::ui
