#include "FileLock.h"

#include <sys/file.h>

#include <cerrno>
#include <thread>

namespace virsella {

std::optional<QString> FileLock::lock(int fd, std::chrono::milliseconds wait) {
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

}  // namespace virsella
