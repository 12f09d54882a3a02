// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The Вид menu's switches and where each is kept: every one off unless the
// player turned it on, and remembered from one run to the next.

#include <QString>
#include <optional>
#include <span>

#include "MenuTable.h"
#include "settings/Preferences.h"

namespace virsella::ui {

struct ViewSwitch {
    Command command;
    bool Preferences::Choices::*stored;
    std::optional<QString> (*store)(bool on);  // why it could not be kept, if it could not
};

std::span<const ViewSwitch> viewSwitches();

}  // namespace virsella::ui
