// virsella-launcher: gives the installed game a folder of its own. It makes the
// per-user game folder ($XDG_DATA_HOME/virsella, by default
// ~/.local/share/virsella), copies in every data file that is missing there
// (never replacing the player's own files, never touching "Virsella.hi"), and
// starts the game with that folder as its current folder.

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
        std::cerr << "virsella-launcher: cannot find where it is installed: " << error.message() << '\n';
        return 1;
    }
    const fs::path prefix = self.parent_path().parent_path();
    const fs::path game = prefix / "bin" / "virsella";
    const fs::path data = prefix / "share" / "virsella" / "data";

    const char* xdgDataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const auto folder = virsella::gameFolder(xdgDataHome ? xdgDataHome : "", home ? home : "");
    if (!folder) {
        std::cerr << "virsella-launcher: neither XDG_DATA_HOME nor HOME is set\n";
        return 1;
    }
    if (const auto problem = virsella::prepareGameFolder(*folder, data)) {
        std::cerr << "virsella-launcher: " << *problem << '\n';
        return 1;
    }
    if (chdir(folder->c_str()) != 0) {
        std::cerr << "virsella-launcher: cannot enter " << *folder << '\n';
        return 1;
    }
    // No shell: the program and its one argument go to the system as they are.
    const std::string program = game.string();
    char* const arguments[] = {const_cast<char*>("virsella"), nullptr};
    execv(program.c_str(), arguments);
    std::cerr << "virsella-launcher: cannot start " << program << '\n';
    return 1;
}
