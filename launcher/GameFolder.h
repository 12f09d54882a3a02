#pragma once
// The per-user game folder and the copying of the game's data files into it.

#include <filesystem>
#include <optional>
#include <string>

namespace virsella {

// $XDG_DATA_HOME/virsella when that is an absolute path, else $HOME/.local/share/virsella.
std::optional<std::filesystem::path> gameFolder(const std::string& xdgDataHome, const std::string& home);

// Creates the folder and copies every file of data (with its subfolders) that is
// missing there. Files already there, and "Virsella.hi", are left alone.
// Returns what went wrong, if anything.
std::optional<std::string> prepareGameFolder(const std::filesystem::path& folder, const std::filesystem::path& data);

}  // namespace virsella
