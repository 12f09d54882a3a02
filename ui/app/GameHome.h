// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the game keeps its files and finds its data: its current folder. On
// Linux the launcher (or run-game.sh) starts it there. On Windows the game
// chooses for itself, as the launcher does on Linux: beside virsella.exe when
// that folder can be written (an unzipped, portable copy), else
// %LOCALAPPDATA%\Virsella, into which the data files that lie beside the
// program (card backs, sounds, help) are copied where missing (a copy under
// Program Files).

namespace virsella::ui {

class GameHome {
public:
    // Enters the game's folder; false, with the reason on standard error, when there is none.
    static bool enter();
};

}  // namespace virsella::ui
