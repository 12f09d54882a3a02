#pragma once
// Sends what the window has asked of the display server at once. On X11 Qt
// buffers a request such as a new window icon until the next input event
// arrives, so an icon turned by a timer alone would stand still while the
// player only watches.

namespace virsella::ui {

void flushDisplay();

}  // namespace virsella::ui
