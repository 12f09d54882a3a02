// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileLock.h"

#include <QFile>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

namespace virsella {

std::optional<QString> FileLock::lock(Native file, std::chrono::milliseconds wait) {
    const int fd = static_cast<int>(file);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return std::nullopt;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return std::nullopt;  // no locks here (ENOLCK, EINVAL, ...)
        if (std::chrono::steady_clock::now() >= deadline)
            return QStringLiteral("файл занят: его запер другой процесс");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

LockFile::State LockFile::take(const QString& path) {
    if (native_ != FileLock::kNone) return State::Held;
    const QByteArray name = QFile::encodeName(path);
    constexpr int kFlags = O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY;
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd < 0 && (errno == EROFS || errno == EACCES)) {
        // A folder the player cannot write: a lock already there is taken
        // through reading; where there is none, no window could hold one.
        fd = ::open(name.constData(), O_RDONLY | kFlags);
        if (fd < 0 && errno == ENOENT) return State::NoneCan;
    }
    if (fd < 0) return State::Refused;
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return State::Refused;
    }
    if (FileLock::lock(fd, std::chrono::milliseconds(0))) {
        ::close(fd);
        return State::Busy;
    }
    native_ = fd;
    return State::Held;
}

void LockFile::release() {
    if (native_ != FileLock::kNone) ::close(static_cast<int>(native_));
    native_ = FileLock::kNone;
}

}  // namespace virsella
