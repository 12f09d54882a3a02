// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lays the pictures of a pile onto the place of the slot to the left of Np.

#include <string_view>

namespace virsella {

class Shell;
struct ProgramState;

void CardGo(Shell& shell, const ProgramState& program, int Np, std::string_view Stopka, int KolVo);

}  // namespace virsella
