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

std::optional<std::string> prepareGameFolder(const fs::path& folder, const fs::path& data) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return "cannot create " + folder.string() + ": " + error.message();
    fs::recursive_directory_iterator it(data, error);
    if (error) return "cannot read " + data.string() + ": " + error.message();
    for (const fs::recursive_directory_iterator end; it != end; it.increment(error)) {
        if (error) return "cannot read " + data.string() + ": " + error.message();
        const fs::path relative = fs::relative(it->path(), data, error);
        if (error || relative == "Virsella.hi") continue;
        const fs::path target = folder / relative;
        if (it->is_directory()) {
            fs::create_directories(target, error);
        } else if (!fs::exists(fs::symlink_status(target))) {
            fs::copy_file(it->path(), target, fs::copy_options::skip_existing, error);
        }
        if (error) return "cannot copy " + relative.string() + " into " + folder.string() + ": " + error.message();
    }
    return std::nullopt;
}

}  // namespace virsella
