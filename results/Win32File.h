// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Windows file code shares: paths as Windows takes them beyond 260
// characters, handles that close themselves, files opened sharing everything,
// and a failure's reason as the Linux code says it.

#include <windows.h>

#include <QString>
#include <string>

namespace virsella::win32 {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

// The path as Windows takes it beyond 260 characters: absolute, behind \\?\.
std::wstring wide(const QString& path);
// A path Windows gave back, without its \\?\.
QString plain(const std::wstring& path);

struct Handle {
    HANDLE h = INVALID_HANDLE_VALUE;
    Handle() = default;
    explicit Handle(HANDLE handle) : h(handle) {}
    ~Handle() {
        if (valid()) CloseHandle(h);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    bool valid() const { return h != INVALID_HANDLE_VALUE; }
};

HANDLE openFile(const QString& path, DWORD access, DWORD disposition, DWORD flags = FILE_ATTRIBUTE_NORMAL);

// Why a call failed, in the words the Linux code uses.
QString reasonOfLast(DWORD error = GetLastError());

}  // namespace virsella::win32
