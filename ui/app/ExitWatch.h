// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>

namespace virsella::ui {

// The last guard of a quit. Once the game's windows are gone and its files
// closed, what is left is Qt taking its display connection down, and that can
// hang for good: Qt's Wayland client has two reading threads, and one may leave
// a read pending that the other then waits on forever. A process that lingers
// unseen after a quit is a game the player cannot start cleanly again, so past
// a grace time the process ends itself with the game's own exit status.
class ExitWatch {
public:
    static void start(int status, std::chrono::milliseconds grace = std::chrono::seconds(3));
};

}  // namespace virsella::ui
