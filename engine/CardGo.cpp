// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardGo.h"

#include "Cards.h"
#include "ProgramState.h"
#include "Shell.h"

namespace virsella {

void CardGo(Shell& shell, const ProgramState& program, int Np, std::string_view Stopka, int KolVo) {
    if (Stopka.empty()) return;
    const int left = slotLeft(Np - 1);
    const int top = slotTop(Np - 1);
    for (int i = 1; i <= KolVo && static_cast<std::size_t>(i) <= Stopka.size(); ++i) {
        const std::string code = codeOfSymbol(Stopka[static_cast<std::size_t>(i - 1)]);
        if (program.SoundOn == 1 && KolVo >= 7) shell.playSound(Sound::sndShuh);
        shell.moveCard(code, left, top);
        shell.cardToFront(code);
    }
}

}  // namespace virsella
