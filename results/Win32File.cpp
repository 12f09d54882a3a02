// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32File.h"

#include <QDir>
#include <QFileInfo>
#include <cerrno>

#include "FileAccess.h"

namespace virsella::win32 {

std::wstring wide(const QString& path) {
    QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (native.startsWith(QLatin1String("\\\\?\\"))) return native.toStdWString();
    if (native.startsWith(QLatin1String("\\\\"))) return (QStringLiteral("\\\\?\\UNC\\") + native.mid(2)).toStdWString();
    return (QStringLiteral("\\\\?\\") + native).toStdWString();
}

QString plain(const std::wstring& path) {
    QString text = QString::fromStdWString(path);
    if (text.startsWith(QLatin1String("\\\\?\\UNC\\"))) text = QStringLiteral("\\\\") + text.mid(8);
    else if (text.startsWith(QLatin1String("\\\\?\\"))) text = text.mid(4);
    return QDir::fromNativeSeparators(text);
}

HANDLE openFile(const QString& path, DWORD access, DWORD disposition, DWORD flags) {
    return CreateFileW(wide(path).c_str(), access, kShareAll, nullptr, disposition, flags, nullptr);
}

QString reasonOfLast(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND: return FileAccess::reasonOf(ENOENT);
    case ERROR_ACCESS_DENIED: return FileAccess::reasonOf(EACCES);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return FileAccess::reasonOf(ENOSPC);
    case ERROR_WRITE_PROTECT: return FileAccess::reasonOf(EROFS);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return FileAccess::reasonOf(EEXIST);
    case ERROR_FILE_TOO_LARGE: return FileAccess::reasonOf(EFBIG);
    case ERROR_DIRECTORY: return FileAccess::reasonOf(EISDIR);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return QStringLiteral("файл занят: его держит открытым другая программа");
    default: {
        wchar_t* text = nullptr;
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                       error, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
        const QString said = text != nullptr ? QString::fromWCharArray(text).trimmed() : QString();
        LocalFree(text);
        return QStringLiteral("системная ошибка %1 (%2)").arg(error).arg(said);
    }
    }
}

}  // namespace virsella::win32
