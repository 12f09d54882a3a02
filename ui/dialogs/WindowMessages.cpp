// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowMessages.h"

#include "MessageBoxes.h"
#include "Utf8.h"

namespace virsella::ui {

void WindowMessages::information(const std::string& text) { MessageBoxes::information(&owner_, fromUtf8(text)); }

bool WindowMessages::question(const std::string& text) { return MessageBoxes::question(&owner_, fromUtf8(text)); }

}  // namespace virsella::ui
