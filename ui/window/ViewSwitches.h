// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Вид menu's switches, one row each: the command, the key the settings
// file keeps it under, whether it is on before the player chooses, and what it
// does to the window. Every one is remembered from one run to the next.

#include <QByteArray>
#include <span>

#include "MenuTable.h"

namespace virsella::ui {

class CardTable;
class MainWindow;
class Play;
class StatusLine;
class WindowScale;

// What a switch may act on.
struct SwitchTargets {
    MainWindow& window;
    CardTable& table;
    Play& play;
    StatusLine& statusLine;
    WindowScale& scale;
};

struct ViewSwitch {
    Command command;
    const char* key;  // in the settings file's [table] section
    bool onByDefault;
    void (*apply)(SwitchTargets& targets, bool on);
};

std::span<const ViewSwitch> viewSwitches();
// The switch a command turns, or nullptr for any other command.
const ViewSwitch* viewSwitch(Command command);

}  // namespace virsella::ui
