// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's choice of the game folder, on any pair of environment values
// (split at the first NUL byte): exactly the documented rule.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "GameFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    const std::string xdg = input.substr(0, split);
    const std::string home = split == std::string::npos ? std::string() : input.substr(split + 1);
    const auto folder = virsella::gameFolder(xdg, home);

    if (!xdg.empty() && xdg.front() == '/') {
        if (!folder || *folder != std::filesystem::path(xdg) / "virsella") std::abort();
    } else if (!home.empty()) {
        if (!folder || *folder != std::filesystem::path(home) / ".local" / "share" / "virsella") std::abort();
    } else if (folder) {
        std::abort();
    }
    if (folder && folder->filename() != "virsella") std::abort();
    return 0;
}
