// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The per-user game folder and the copying of the game's data files into it.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace virsella {

// $XDG_DATA_HOME/virsella when that is an absolute path, else $HOME/.local/share/virsella.
std::optional<std::filesystem::path> gameFolder(const std::string& xdgDataHome, const std::string& home);

struct FolderPreparation {
    // The folder itself cannot be made: the game has nowhere to run.
    std::optional<std::string> failure;
    // Data files (or folders) that could not be copied, each with why; the
    // game copes with a missing file, so they only get reported.
    std::vector<std::string> skipped;
};

// Creates the folder and copies every file of data (with its subfolders) that is
// missing there. Files already there, and "Virsella.hi", are left alone, as
// is any file of the data folder's top that `leaveOut` names (on Windows the
// programs and texts that lie beside the data).
using LeaveOut = std::function<bool(const std::filesystem::path& name)>;
FolderPreparation prepareGameFolder(const std::filesystem::path& folder, const std::filesystem::path& data,
                                    const LeaveOut& leaveOut = {});

}  // namespace virsella
