// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExitWatch.h"

#include <cstdio>
#include <cstdlib>
#include <thread>

namespace virsella::ui {

void ExitWatch::start(int status, std::chrono::milliseconds grace) {
    // Detached: a quit that ends in time ends this thread with it.
    std::thread([status, grace] {
        std::this_thread::sleep_for(grace);
        std::fflush(nullptr);
        std::_Exit(status);
    }).detach();
}

}  // namespace virsella::ui
