#pragma once
// A window that a modal box blocks is never told to a screen reader as the
// active one. As a box opens, Qt 6.8 tells its owner window as activated for
// a moment, then the box (the window manager hands the focus over through no
// window at all); Orca then reads the window, the table and the box again, so
// every box would be heard twice. Installed once; every other accessibility
// event passes on to Qt's bridge as before.

namespace virsella::ui {

class BlockedWindows {
public:
    static void install();
};

}  // namespace virsella::ui
