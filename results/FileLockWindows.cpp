// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileLock.h"

#include <windows.h>

#include "Win32File.h"

#include <QDir>
#include <QFileInfo>
#include <thread>

namespace virsella {

namespace {

// One byte far beyond any data the game writes: a lock there keeps no one
// from reading or writing the file, as an advisory lock on Linux does not.
constexpr DWORD kLockedHigh = 0x7FFFFFFF;
constexpr DWORD kLockedLow = 0xFFFFFFFE;

}  // namespace

std::optional<QString> FileLock::lock(Native file, std::chrono::milliseconds wait) {
    const auto handle = reinterpret_cast<HANDLE>(file);
    const auto deadline = std::chrono::steady_clock::now() + wait;
    for (;;) {
        OVERLAPPED at{};
        at.Offset = kLockedLow;
        at.OffsetHigh = kLockedHigh;
        if (LockFileEx(handle, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &at)) return std::nullopt;
        if (GetLastError() != ERROR_LOCK_VIOLATION && GetLastError() != ERROR_IO_PENDING)
            return std::nullopt;  // no locks here
        if (std::chrono::steady_clock::now() >= deadline) return QStringLiteral("файл занят: его запер другой процесс");
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

LockFile::State LockFile::take(const QString& path) {
    if (native_ != FileLock::kNone) return State::Held;
    const std::wstring name = win32::wide(path);
    const DWORD attributes = GetFileAttributesW(name.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
        return State::Refused;
    HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, win32::kShareAll, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_ACCESS_DENIED) {
        // A folder the player cannot write: a lock already there is taken
        // through reading; where there is none, no window could hold one.
        handle = CreateFileW(name.c_str(), GENERIC_READ, win32::kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_FILE_NOT_FOUND) return State::NoneCan;
    }
    if (handle == INVALID_HANDLE_VALUE) return State::Refused;
    if (FileLock::lock(reinterpret_cast<FileLock::Native>(handle), std::chrono::milliseconds(0))) {
        CloseHandle(handle);
        return State::Busy;
    }
    native_ = reinterpret_cast<FileLock::Native>(handle);
    return State::Held;
}

void LockFile::release() {
    if (native_ != FileLock::kNone) CloseHandle(reinterpret_cast<HANDLE>(native_));
    native_ = FileLock::kNone;
}

}  // namespace virsella
