// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal in short Russian words for a screen reader: what each step did,
// and, on the player's asking, what lies on the table.

#include <QString>

#include "play/Happening.h"

namespace virsella {
class Game;
}

namespace virsella::ui {

class Narrator {
public:
    // "восьмёрка бубен, место 11; в колоде 31", "дама пик на место 4", ...
    static QString tell(const Happening& happening, const Game& game);
    // Cards in the stock, piles on the table, and the cards that can be played
    // now with their places, or that none can and the stock is next.
    static QString position(const Game& game);
};

}  // namespace virsella::ui
