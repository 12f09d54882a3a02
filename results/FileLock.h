// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An exclusive advisory lock on an open file, held until the file is closed.
// Two windows of the game in one folder take turns with it; neither waits for
// ever. Who holds it is not known: another window of the game, or any other
// program. On Linux a flock; on Windows a LockFileEx of one byte far beyond
// any data, so that reading and writing the file stay free to everyone.

#include <QString>
#include <chrono>
#include <cstdint>
#include <optional>

namespace virsella {

class FileLock {
public:
    // A descriptor (Linux) or a HANDLE (Windows).
    using Native = std::intptr_t;
    static constexpr Native kNone = -1;

    // Long enough for another window to finish a synced write on a busy disk,
    // short enough that the player never sees a hang.
    static constexpr std::chrono::milliseconds kWait{3000};

    // Locks `file`, trying again until `wait` has passed. A file system that
    // cannot lock at all is let through, as a lone window always was; a lock
    // held elsewhere for longer than `wait` gives the reason to tell.
    static std::optional<QString> lock(Native file, std::chrono::milliseconds wait = kWait);
};

// A lock file of its own (made where missing), held while this lives: the sign
// that this window is the one keeping something beside it.
class LockFile {
public:
    enum class State {
        Held,     // this window holds it now
        Busy,     // a running window holds it
        Refused,  // a link, a folder or something else in its place: no lock
        NoneCan,  // a folder the player cannot write, with no lock file: no window could hold one
    };

    LockFile() = default;
    ~LockFile() { release(); }
    LockFile(const LockFile&) = delete;
    LockFile& operator=(const LockFile&) = delete;

    // Without waiting.
    State take(const QString& path);
    void release();

private:
    FileLock::Native native_ = FileLock::kNone;
};

}  // namespace virsella
