// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileAccess.h"

#include <cerrno>
#include <cstring>

// What the game's file access says and names the same way on every system.

namespace virsella {

namespace {

QString sizeText(qint64 bytes) {
    if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0) return QStringLiteral("%1 МБ").arg(bytes / (1024 * 1024));
    if (bytes >= 1024 && bytes % 1024 == 0) return QStringLiteral("%1 КБ").arg(bytes / 1024);
    return QStringLiteral("%1 байт").arg(bytes);
}

}  // namespace

QString FileAccess::tooLarge(qint64 limit) { return QStringLiteral("файл больше %1").arg(sizeText(limit)); }

QString FileAccess::reasonOf(int error) {
    switch (error) {
    case ENOENT: return QStringLiteral("файл или папка не найдены");
    case EACCES:
    case EPERM: return QStringLiteral("нет доступа");
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return QStringLiteral("на диске нет места");
    case EFBIG: return QStringLiteral("файл стал бы слишком велик");
    case EROFS: return QStringLiteral("диск доступен только для чтения");
    case EISDIR: return QStringLiteral("на его месте папка");
    case ENOTDIR: return QStringLiteral("путь к нему проходит не через папку");
#ifdef ELOOP
    case ELOOP: return QStringLiteral("ссылки замкнуты в круг");
#endif
    case ENXIO: return QStringLiteral("это не обычный файл");
    case EIO: return QStringLiteral("ошибка чтения или записи на диске");
    default: return QStringLiteral("системная ошибка %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
    }
}

QString FileAccess::temporaryPrefix(const QString& name) { return stagedName(name, QStringLiteral("new-")); }

QString FileAccess::stagedName(const QString& name, const QString& suffix) {
    return QLatin1Char('.') + name + QStringLiteral(".virsella-") + suffix;
}

}  // namespace virsella
