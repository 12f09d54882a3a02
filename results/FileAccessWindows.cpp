// SPDX-License-Identifier: GPL-3.0-or-later
// The game's file access with Windows' own means, through the wide-character
// API only (a Russian player's folder is C:\Users\Пользователь\...): paths
// are made absolute and given as \\?\ paths, so they may be longer than 260
// characters. Every file is opened sharing reading, writing and deleting, so
// two windows of the game use the count and the journal as on Linux, and a
// file replaced by a rename stays readable to whoever holds it open. A
// replacement is written in full beside its target, flushed to the disk, then
// moved over it with write-through; links and junctions (reparse points) are
// treated as the Linux code treats symbolic links.

#include "FileAccess.h"

#include "FileLock.h"
#include "Win32File.h"

#include <windows.h>

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <string>
#include <functional>
#include <thread>

namespace virsella {

using namespace win32;

namespace {

using Status = FileAccess::Read::Status;

bool writeAll(HANDLE file, const char* data, qint64 size) {
    while (size > 0) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(std::min<qint64>(size, 1 << 30));
        if (!WriteFile(file, data, chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_DISK_FULL);
            return false;
        }
        data += written;
        size -= written;
    }
    return true;
}

bool seek(HANDLE file, qint64 offset) {
    LARGE_INTEGER at;
    at.QuadPart = offset;
    return SetFilePointerEx(file, at, nullptr, FILE_BEGIN) != 0;
}

struct Identity {
    DWORD volume = 0;
    quint64 index = 0;
    DWORD links = 0;
};

std::optional<Identity> identityOf(HANDLE file) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(file, &info)) return std::nullopt;
    return Identity{info.dwVolumeSerialNumber, (quint64(info.nFileIndexHigh) << 32) | info.nFileIndexLow, info.nNumberOfLinks};
}

std::optional<Identity> identityOf(const QString& path) {
    Handle file(openFile(path, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
    return file.valid() ? identityOf(file.h) : std::nullopt;
}

// Where a write really goes: the file itself, or the regular file a link or
// junction names. Anything else is refused with the reason.
struct Target {
    QString path;
    QString folder;
    QString name;
    bool exists = false;
    bool readOnly = false;
    bool link = false;
    QString refusal;
};

Target writeTarget(const QString& path) {
    Target target;
    target.path = QFileInfo(path).absoluteFilePath();
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        const DWORD error = GetLastError();
        if (error != ERROR_FILE_NOT_FOUND) target.refusal = reasonOfLast(error);
    } else if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        target.link = true;
        Handle file(openFile(path, 0, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS));
        if (!file.valid()) {
            target.refusal = GetLastError() == ERROR_FILE_NOT_FOUND ? QStringLiteral("это ссылка на файл, которого нет")
                                                                    : reasonOfLast();
            return target;
        }
        std::wstring final(32768, L'\0');
        const DWORD length = GetFinalPathNameByHandleW(file.h, final.data(), static_cast<DWORD>(final.size()), 0);
        if (length == 0 || length >= final.size()) {
            target.refusal = reasonOfLast();
            return target;
        }
        final.resize(length);
        target.path = plain(final);
        const DWORD pointed = GetFileAttributesW(final.c_str());
        if (pointed == INVALID_FILE_ATTRIBUTES || (pointed & FILE_ATTRIBUTE_DIRECTORY)) {
            target.refusal = QStringLiteral("это ссылка не на обычный файл");
            return target;
        }
        target.exists = true;
        target.readOnly = pointed & FILE_ATTRIBUTE_READONLY;
    } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        target.refusal = QStringLiteral("на его месте папка");
        return target;
    } else {
        target.exists = true;
        target.readOnly = attributes & FILE_ATTRIBUTE_READONLY;
    }
    const QFileInfo info(target.path);
    target.folder = info.absolutePath();
    target.name = info.fileName();
    return target;
}

QString randomLetters() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString letters;
    for (int i = 0; i < 6; ++i) letters += QLatin1Char(kLetters[QRandomGenerator::global()->bounded(62)]);
    return letters;
}

// A file another program holds for a moment (a virus scanner) gives way soon.
bool moveFile(const QString& from, const QString& to, DWORD flags) {
    for (int attempt = 0;; ++attempt) {
        if (MoveFileExW(wide(from).c_str(), wide(to).c_str(), flags | MOVEFILE_WRITE_THROUGH)) return true;
        const DWORD error = GetLastError();
        if ((error != ERROR_SHARING_VIOLATION && error != ERROR_ACCESS_DENIED) || attempt == 20) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        SetLastError(error);
    }
}

// The contents written in full and flushed beside the target, under a name
// of their own, not yet in its place.
std::optional<QString> stageAt(const Target& target, const QByteArray& contents, FileAccess::Staged& staged,
                               const QString& suffix = {}) {
    QString temporary;
    Handle file;
    for (int attempt = 0; attempt < 100 && !file.valid(); ++attempt) {
        const QString name = FileAccess::stagedName(target.name, suffix.isEmpty() ? QStringLiteral("new-") + randomLetters() : suffix);
        temporary = target.folder + QLatin1Char('/') + name;
        file.h = openFile(temporary, GENERIC_WRITE, CREATE_NEW);
        if (!file.valid() && (GetLastError() != ERROR_FILE_EXISTS || !suffix.isEmpty())) break;
    }
    if (!file.valid()) return reasonOfLast();
    if (!writeAll(file.h, contents.constData(), contents.size()) || !FlushFileBuffers(file.h)) {
        const DWORD error = GetLastError();
        CloseHandle(file.h);
        file.h = INVALID_HANDLE_VALUE;
        DeleteFileW(wide(temporary).c_str());
        return reasonOfLast(error);
    }
    staged.temporary = temporary.toUtf8();
    staged.target = target.path.toUtf8();
    staged.folder = target.folder.toUtf8();
    return std::nullopt;
}

}  // namespace

FileAccess::Read FileAccess::read(const QString& path, qint64 limit, Part part) {
    Read result;
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) &&
        !(attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        result.status = Status::NotRegular;
        result.reason = QStringLiteral("на его месте папка");
        return result;
    }
    Handle file(openFile(path, GENERIC_READ, OPEN_EXISTING));
    if (!file.valid()) {
        const DWORD error = GetLastError();
        result.status = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Status::Missing : Status::Failed;
        result.reason = reasonOfLast(error);
        return result;
    }
    LARGE_INTEGER size{};
    if (GetFileType(file.h) != FILE_TYPE_DISK || !GetFileSizeEx(file.h, &size)) {
        result.status = Status::NotRegular;
        result.reason = QStringLiteral("это не обычный файл");
        return result;
    }
    result.size = size.QuadPart;
    if ((part == Part::Whole || part == Part::Nothing) && result.size > limit) {
        result.status = Status::TooLarge;
        result.reason = tooLarge(limit);
        return result;
    }
    if (part != Part::Nothing) {
        const qint64 count = std::min(result.size, limit);
        if (!seek(file.h, part == Part::Tail ? result.size - count : 0)) {
            result.reason = reasonOfLast();
            return result;
        }
        result.bytes.resize(count);
        qint64 got = 0;
        while (got < count) {
            DWORD n = 0;
            if (!ReadFile(file.h, result.bytes.data() + got, static_cast<DWORD>(std::min<qint64>(count - got, 1 << 30)), &n,
                          nullptr)) {
                result.bytes.clear();
                result.reason = reasonOfLast();
                return result;
            }
            if (n == 0) break;  // the file shrank meanwhile
            got += n;
        }
        result.bytes.truncate(got);
    }
    result.status = Status::Ok;
    return result;
}

std::optional<QString> FileAccess::replace(const QString& path, const QByteArray& contents, Links links, Keep keep) {
    const Target target = writeTarget(path);
    if (!target.refusal.isEmpty()) return target.refusal;
    if (links == Links::Refuse && target.link) return QStringLiteral("это ссылка");
    if (keep == Keep::PlayersFile && target.exists) {
        if (target.readOnly) return QStringLiteral("файл только для чтения");
        const auto identity = identityOf(target.path);
        if (identity && identity->links > 1) return overwrite(target.path.toUtf8(), contents);
    }
    Staged staged;
    if (auto failed = stageAt(target, contents, staged)) return failed;
    return commit(staged);
}

std::optional<QString> FileAccess::stage(const QString& path, const QByteArray& contents, Staged& staged, const QString& suffix) {
    const Target target = writeTarget(path);
    if (!target.refusal.isEmpty()) return target.refusal;
    return stageAt(target, contents, staged, suffix);
}

std::optional<QString> FileAccess::commit(const Staged& staged, Failure failure) {
    const QString temporary = QString::fromUtf8(staged.temporary);
    const QString target = QString::fromUtf8(staged.target);
    // As a rename on Linux replaces a read-only file and the new one keeps its
    // mode: Windows refuses to move over a read-only file, so its flag goes
    // for the move and the new file takes it.
    const DWORD attributes = GetFileAttributesW(wide(target).c_str());
    const bool readOnly = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY);
    if (readOnly) SetFileAttributesW(wide(target).c_str(), attributes & ~DWORD(FILE_ATTRIBUTE_READONLY));
    const bool moved = moveFile(temporary, target, MOVEFILE_REPLACE_EXISTING);
    if (readOnly) SetFileAttributesW(wide(target).c_str(), (moved ? FILE_ATTRIBUTE_NORMAL : attributes) | FILE_ATTRIBUTE_READONLY);
    if (!moved) {
        const DWORD error = GetLastError();
        if (failure == Failure::RemoveStaged) DeleteFileW(wide(temporary).c_str());
        return reasonOfLast(error);
    }
    return std::nullopt;
}

void FileAccess::discard(const Staged& staged) { DeleteFileW(wide(QString::fromUtf8(staged.temporary)).c_str()); }

QString FileAccess::Staged::name() const { return QFileInfo(QString::fromUtf8(temporary)).fileName(); }

bool FileAccess::isStaged(const QString& path, const QString& name) {
    const Target target = writeTarget(path);
    if (!target.refusal.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return false;
    const DWORD attributes = GetFileAttributesW(wide(target.folder + QLatin1Char('/') + name).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
}

QString FileAccess::stagedNameFor(const QString& path, const QString& suffix) {
    const Target target = writeTarget(path);
    return target.refusal.isEmpty() ? stagedName(target.name, suffix) : QString();
}

QStringList FileAccess::stagedFiles(const QString& path, const QString& suffixPattern) {
    const Target target = writeTarget(path);
    if (!target.refusal.isEmpty()) return {};
    const QRegularExpression staged(
        QStringLiteral("^%1(?:%2)$").arg(QRegularExpression::escape(stagedName(target.name, QString())), suffixPattern));
    QStringList found;
    const QDir folder(target.folder);
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System))
        if (staged.match(entry).hasMatch() && !QFileInfo(folder.filePath(entry)).isSymLink()) found << entry;
    return found;
}

void FileAccess::removeStaged(const QString& path, const QString& name) {
    const Target target = writeTarget(path);
    if (target.refusal.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\')))
        DeleteFileW(wide(target.folder + QLatin1Char('/') + name).c_str());
}

std::optional<QString> FileAccess::rename(Staged& staged, const QString& name) {
    if (name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))) return reasonOf(EINVAL);
    const QString from = QString::fromUtf8(staged.temporary);
    const QString renamed = QString::fromUtf8(staged.folder) + QLatin1Char('/') + name;
    if (!moveFile(from, renamed, MOVEFILE_REPLACE_EXISTING)) {
        const DWORD error = GetLastError();
        DeleteFileW(wide(from).c_str());
        return reasonOfLast(error);
    }
    staged.temporary = renamed.toUtf8();
    return std::nullopt;
}

std::optional<QString> FileAccess::overwrite(const QByteArray& path, const QByteArray& contents) {
    const QString file = QString::fromUtf8(path);
    Handle handle(openFile(file, GENERIC_READ | GENERIC_WRITE, OPEN_EXISTING));
    if (!handle.valid()) return reasonOfLast();
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle.h, &size)) return reasonOfLast();
    // As on Linux: room first, a shorter text padded with blank lines and
    // flushed before the file is cut.
    QByteArray padded = contents;
    if (size.QuadPart > contents.size()) padded.append(QByteArray(size.QuadPart - contents.size(), '\n'));
    if (padded.size() > size.QuadPart && (!seek(handle.h, padded.size()) || !SetEndOfFile(handle.h))) {
        const DWORD error = GetLastError();
        seek(handle.h, size.QuadPart);
        SetEndOfFile(handle.h);
        return reasonOfLast(error);
    }
    if (!seek(handle.h, 0) || !writeAll(handle.h, padded.constData(), padded.size()) || !FlushFileBuffers(handle.h))
        return reasonOfLast();
    if (padded.size() != contents.size() && (!seek(handle.h, contents.size()) || !SetEndOfFile(handle.h) ||
                                             !FlushFileBuffers(handle.h)))
        return reasonOfLast();
    return std::nullopt;
}

namespace {

// Runs `run` holding the lock of the file at `target`: on Windows a lock file
// of its own beside it (".Virsella.hi.virsella-lock"), for Windows will not
// rename a new file over one that is held open, as the file's own lock would
// hold it. Every window of the game takes the same lock file.
std::optional<QString> holdingLock(const Target& target, const std::function<std::optional<QString>()>& run) {
    const QString lockPath = target.folder + QLatin1Char('/') + FileAccess::stagedName(target.name, QStringLiteral("lock"));
    Handle lock(openFile(lockPath, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS));
    if (!lock.valid() && GetLastError() == ERROR_ACCESS_DENIED) lock.h = openFile(lockPath, GENERIC_READ, OPEN_EXISTING);
    // A folder that cannot hold a lock file: a lone window goes on, as on a file system without locks.
    if (!lock.valid()) return run();
    if (auto busy = FileLock::lock(reinterpret_cast<FileLock::Native>(lock.h))) return busy;
    return run();
}

}  // namespace

std::optional<QString> FileAccess::whileLocked(const QString& path, const Change& change) {
    const Target target = writeTarget(path);
    // A file that cannot be written is refused by the change itself, with its reason.
    if (!target.refusal.isEmpty()) return change();
    return holdingLock(target, change);
}

std::optional<QString> FileAccess::appendLine(const QString& path, const QByteArray& line) {
    const Target target = writeTarget(path);
    if (!target.refusal.isEmpty()) return target.refusal;
    return holdingLock(target, [&]() -> std::optional<QString> {
        Handle file(openFile(target.path, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS));
        if (!file.valid()) return reasonOfLast();
        if (GetFileType(file.h) != FILE_TYPE_DISK) return QStringLiteral("это не обычный файл");
        LARGE_INTEGER size{};
        if (!GetFileSizeEx(file.h, &size)) return reasonOfLast();
        QByteArray data = line;
        char last = '\n';
        DWORD got = 0;
        if (size.QuadPart > 0 && seek(file.h, size.QuadPart - 1) && ReadFile(file.h, &last, 1, &got, nullptr) && got == 1 &&
            last != '\n')
            data.prepend('\n');
        if (!seek(file.h, size.QuadPart) || !writeAll(file.h, data.constData(), data.size()) || !FlushFileBuffers(file.h))
            return reasonOfLast();
        return std::nullopt;
    });
}

int FileAccess::removeStaleTemporaries(const QString& path) {
    const Target target = writeTarget(path);
    if (!target.refusal.isEmpty()) return 0;
    const QRegularExpression temporary(
        QStringLiteral("^%1[A-Za-z0-9]{6}$").arg(QRegularExpression::escape(temporaryPrefix(target.name))));
    const QDir folder(target.folder);
    const QDateTime oldEnough = QDateTime::currentDateTime().addSecs(-60);
    int removed = 0;
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const QFileInfo info(folder.filePath(entry));
        if (temporary.match(entry).hasMatch() && !info.isSymLink() && info.lastModified() <= oldEnough &&
            DeleteFileW(wide(info.filePath()).c_str()))
            ++removed;
    }
    return removed;
}

std::optional<QString> FileAccess::keepAs(const QString& from, const QString& to, qint64 limit) {
    // Through a link to the file it names: a second name of the link would be written through later.
    const Target source = writeTarget(from);
    if (source.refusal.isEmpty() && source.exists && CreateHardLinkW(wide(to).c_str(), wide(source.path).c_str(), nullptr))
        return std::nullopt;
    if (GetLastError() == ERROR_ALREADY_EXISTS || GetFileAttributesW(wide(to).c_str()) != INVALID_FILE_ATTRIBUTES)
        return reasonOf(EEXIST);
    const Read file = read(from, limit, Part::Head);
    if (!file.ok()) return file.reason;
    Handle copy(openFile(to, GENERIC_WRITE, CREATE_NEW));
    if (!copy.valid()) return reasonOfLast();
    if (!writeAll(copy.h, file.bytes.constData(), file.bytes.size()) || !FlushFileBuffers(copy.h)) {
        const DWORD error = GetLastError();
        CloseHandle(copy.h);
        copy.h = INVALID_HANDLE_VALUE;
        DeleteFileW(wide(to).c_str());
        return reasonOfLast(error);
    }
    return std::nullopt;
}

std::optional<QString> FileAccess::renameToNew(const QString& from, const QString& to) {
    if (!moveFile(from, to, 0)) return reasonOfLast();
    return std::nullopt;
}

std::optional<FileAccess::Identity> FileAccess::identity(const QString& path) {
    const auto found = identityOf(path);
    if (!found) return std::nullopt;
    return Identity{found->volume, found->index};
}

std::optional<QString> FileAccess::cut(const QString& path, qint64 size) {
    Handle file(openFile(path, GENERIC_WRITE, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT));
    if (!file.valid()) return reasonOfLast();
    if (GetFileType(file.h) != FILE_TYPE_DISK) return QStringLiteral("это не обычный файл");
    if (!seek(file.h, size) || !SetEndOfFile(file.h) || !FlushFileBuffers(file.h)) return reasonOfLast();
    return std::nullopt;
}

bool FileAccess::exists(const QString& path) { return GetFileAttributesW(wide(path).c_str()) != INVALID_FILE_ATTRIBUTES; }

bool FileAccess::isLink(const QString& path) {
    const DWORD attributes = GetFileAttributesW(wide(path).c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
}

}  // namespace virsella
