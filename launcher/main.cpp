// SPDX-License-Identifier: GPL-3.0-or-later
// The installed command "virsella" (built as virsella-launcher): gives the
// installed game a folder of its own. It makes the
// per-user game folder ($XDG_DATA_HOME/virsella, by default
// ~/.local/share/virsella), copies in every data file that is missing there
// (never replacing the player's own files, never touching "Virsella.hi"), and
// starts the game with that folder as its current folder. A file it cannot
// copy is reported and skipped: the game copes with a missing file.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "GameFolder.h"

namespace fs = std::filesystem;

int main() {
    std::error_code error;
    const fs::path self = fs::read_symlink("/proc/self/exe", error);
    if (error) {
        std::cerr << "virsella: cannot find where it is installed: " << error.message() << '\n';
        return 1;
    }
    // Installed as games/virsella, with the game in lib/games/virsella and its
    // data in share/games/virsella under the same prefix.
    const fs::path game = (self.parent_path() / VIRSELLA_GAME_FROM_LAUNCHER).lexically_normal();
    const fs::path data = (self.parent_path() / VIRSELLA_DATA_FROM_LAUNCHER).lexically_normal();

    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const auto folder = virsella::gameFolder(xdgDataHome ? xdgDataHome : "", home ? home : "");
    if (!folder) {
        std::cerr << "virsella: neither XDG_DATA_HOME nor HOME is set\n";
        return 1;
    }
    const virsella::FolderPreparation prepared = virsella::prepareGameFolder(*folder, data);
    for (const std::string& skipped : prepared.skipped) std::cerr << "virsella: skipped: " << skipped << '\n';
    if (prepared.failure) {
        std::cerr << "virsella: " << *prepared.failure << '\n';
        return 1;
    }
    if (chdir(folder->c_str()) != 0) {
        std::cerr << "virsella: cannot enter " << *folder << '\n';
        return 1;
    }
    // No shell: the program and its one argument go to the system as they are.
    const std::string program = game.string();
    char* const arguments[] = {const_cast<char*>("virsella"), nullptr};
    execv(program.c_str(), arguments);
    std::cerr << "virsella: cannot start " << program << '\n';
    return 1;
}
