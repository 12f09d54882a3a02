// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program-wide record shared by the main window and its dialogs.

#include <cstdint>
#include <string>

namespace virsella {

struct ProgramState {
    double DealNo = 0.0;  // a run whose first deal comes from a dialog closed unanswered deals 0
    std::string DealNoText;
    std::string Deck;
    std::int16_t InPlay = 0;
    std::int16_t HasDealt = 0;
    std::int16_t SoundOn = 0;
    std::int16_t IconFrame = 0;
    std::int16_t BackChoice = 0;
    std::int16_t AboutFrame = 0;
};

}  // namespace virsella
