// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the game's own scales lets the whole window, with the frame the
// desktop draws around it, stand on the screen: a scale remembered on a large
// screen may not fit a laptop's.

#include <QSize>
#include <functional>

namespace virsella::ui {

class ScreenFit {
public:
    // The window's size (without its frame) at a scale in percent.
    using WindowSize = std::function<QSize(int percent)>;

    // The largest scale, `chosen` or one below it among 200, 150 and 100,
    // whose framed window fits `available`; 100 when none does. Fitting the
    // table to the window (0) always fits.
    static int largest(int chosen, const QSize& available, const QSize& frame, const WindowSize& windowSize);

    // A frame as desktops draw them, for a window not framed yet: a title bar
    // and thin borders.
    static QSize likelyFrame(int titleHeight);
};

}  // namespace virsella::ui
