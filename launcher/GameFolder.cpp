// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFolder.h"

#include <system_error>

namespace fs = std::filesystem;

namespace virsella {

std::optional<fs::path> gameFolder(const std::string& xdgDataHome, const std::string& home) {
    // A relative XDG_DATA_HOME is not to be used; fall back to the home folder.
    if (!xdgDataHome.empty() && fs::path(xdgDataHome).is_absolute()) return fs::path(xdgDataHome) / "virsella";
    if (!home.empty()) return fs::path(home) / ".local" / "share" / "virsella";
    return std::nullopt;
}

namespace {

// Copies what is missing of `from` into `to`; what cannot be copied is noted
// and the rest goes on.
void copyMissing(const fs::path& from, const fs::path& to, bool top, const LeaveOut& leaveOut, FolderPreparation& out) {
    std::error_code error;
    fs::directory_iterator it(from, error);
    if (error) {
        out.skipped.push_back("cannot read " + from.string() + ": " + error.message());
        return;
    }
    for (const fs::directory_iterator end; it != end; it.increment(error)) {
        if (error) {
            out.skipped.push_back("cannot read " + from.string() + ": " + error.message());
            return;
        }
        const fs::path name = it->path().filename();
        if (top && (name == "Virsella.hi" || (leaveOut && leaveOut(name)))) continue;
        const fs::path target = to / name;
        std::error_code problem;
        if (it->is_directory(problem)) {
            fs::create_directories(target, problem);
            if (!problem && !fs::is_directory(target, problem))
                problem = std::make_error_code(std::errc::not_a_directory);
            if (problem) {
                out.skipped.push_back("cannot make the folder " + target.string() + ": " + problem.message());
                continue;
            }
            copyMissing(it->path(), target, false, leaveOut, out);
        } else if (!fs::exists(fs::symlink_status(target, problem))) {
            fs::copy_file(it->path(), target, fs::copy_options::skip_existing, problem);
            if (problem) out.skipped.push_back("cannot copy " + it->path().string() + " to " + target.string() + ": " +
                                               problem.message());
        }
    }
}

}  // namespace

FolderPreparation prepareGameFolder(const fs::path& folder, const fs::path& data, const LeaveOut& leaveOut) {
    FolderPreparation result;
    std::error_code error;
    fs::create_directories(folder, error);
    if (!error && !fs::is_directory(folder, error)) error = std::make_error_code(std::errc::not_a_directory);
    if (error) {
        result.failure = "cannot create " + folder.string() + ": " + error.message();
        return result;
    }
    copyMissing(data, folder, true, leaveOut, result);
    return result;
}

}  // namespace virsella
