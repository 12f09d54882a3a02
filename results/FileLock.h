#pragma once
// An exclusive advisory lock (flock) on an open file, held until the
// descriptor is closed. Two windows of the game in one folder take turns with
// it; neither waits for ever. Who holds it is not known: another window of
// the game, or any other program.

#include <QString>
#include <chrono>
#include <optional>

namespace virsella {

class FileLock {
public:
    // Long enough for another window to finish a synced write on a busy disk,
    // short enough that the player never sees a hang.
    static constexpr std::chrono::milliseconds kWait{3000};

    // Locks `fd`, trying again until `wait` has passed. A file system that
    // cannot lock at all is let through, as a lone window always was; a lock
    // held elsewhere for longer than `wait` gives the reason to tell.
    static std::optional<QString> lock(int fd, std::chrono::milliseconds wait = kWait);
};

}  // namespace virsella
