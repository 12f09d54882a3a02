// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows a new window icon at once, whatever draws the title bar. On X11 Qt
// buffers a request such as a new window icon until the next input event
// arrives, so an icon turned by a timer alone would stand still while the
// player only watches. On Wayland, where Qt draws the title bar itself, it
// redraws the bar only with the window's next frame; a frame is asked for.
// Where the compositor draws it, the icon goes to it as Qt can send it.

class QWidget;

namespace virsella::ui {

void flushDisplay(QWidget& window);

}  // namespace virsella::ui
