// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileAccess.h"

#include "FileLock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace virsella {

namespace {

using Status = FileAccess::Read::Status;

// Closes a descriptor when it goes out of scope.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
    int release() {
        const int kept = fd;
        fd = -1;
        return kept;
    }
};

// Writes every byte, at `offset` or (with -1) where the file stands; a write
// that stops short without an error is told as the disk being full.
bool writeAll(int fd, const char* data, qint64 size, qint64 offset = -1) {
    while (size > 0) {
        const ssize_t written = offset < 0 ? ::write(fd, data, static_cast<size_t>(size))
                                           : ::pwrite(fd, data, static_cast<size_t>(size), offset);
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        data += written;
        size -= written;
        if (offset >= 0) offset += written;
    }
    return true;
}

bool syncFolder(const QByteArray& folder) {
    Descriptor dir{::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    return dir.fd >= 0 && ::fsync(dir.fd) == 0;
}

// Where a write really goes: the file itself, or the regular file a symbolic
// link names. Anything else is refused with the reason.
struct Target {
    QByteArray path;
    QByteArray folder;
    QByteArray name;
    bool exists = false;
    mode_t mode = 0;
    QString refusal;
};

Target writeTarget(const QString& path) {
    Target target;
    target.path = QFile::encodeName(path);
    struct stat link {};
    if (::lstat(target.path.constData(), &link) != 0) {
        if (errno != ENOENT) target.refusal = FileAccess::reasonOf(errno);
    } else if (S_ISLNK(link.st_mode)) {
        char* real = ::realpath(target.path.constData(), nullptr);
        if (real == nullptr) {
            target.refusal = errno == ENOENT ? QStringLiteral("это ссылка на файл, которого нет")
                                             : FileAccess::reasonOf(errno);
            return target;
        }
        target.path = real;
        std::free(real);
        struct stat file {};
        if (::stat(target.path.constData(), &file) != 0 || !S_ISREG(file.st_mode)) {
            target.refusal = QStringLiteral("это ссылка не на обычный файл");
            return target;
        }
        target.exists = true;
        target.mode = file.st_mode;
    } else if (!S_ISREG(link.st_mode)) {
        target.refusal = S_ISDIR(link.st_mode) ? QStringLiteral("на его месте папка")
                                                : QStringLiteral("это не обычный файл");
        return target;
    } else {
        target.exists = true;
        target.mode = link.st_mode;
    }
    const qsizetype slash = target.path.lastIndexOf('/');
    target.folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : target.path.left(slash);
    target.name = target.path.mid(slash + 1);
    if (target.refusal.isEmpty() && S_ISLNK(link.st_mode) && ::access(target.folder.constData(), W_OK) != 0)
        target.refusal = QStringLiteral("ссылка ведёт в папку, куда нельзя писать");
    return target;
}

// The file opened and locked is still the one at the path: not replaced
// (renamed over) while its lock was waited for.
bool stillThere(const QByteArray& path, const struct stat& opened) {
    struct stat now {};
    return ::stat(path.constData(), &now) == 0 && now.st_dev == opened.st_dev && now.st_ino == opened.st_ino;
}

// A new file is made with 0666 and the kernel takes the umask off: the umask
// is never read, so no other thread's new file is made with a wrong one.
constexpr mode_t kNewFileMode = 0666;

// Six letters or digits, as mkstemp would choose them.
QByteArray randomLetters() {
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray letters(6, '0');
    for (char& letter : letters) letter = kLetters[QRandomGenerator::global()->bounded(62)];
    return letters;
}

// Makes a new file of this name, never one already there.
int createNew(const QByteArray& path) {
    return ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, kNewFileMode);
}

// The contents written in full and synced beside the target, under a name of
// their own, not yet in its place: the temporary prefix and six random
// letters, or the prefix of `suffix` when one is given.
std::optional<QString> stageAt(const Target& target, const QByteArray& contents, FileAccess::Staged& staged,
                               const QString& suffix = {}) {
    const QByteArray prefix = target.folder + '/' + QFile::encodeName(FileAccess::temporaryPrefix(QFile::decodeName(target.name)));
    QByteArray temporary;
    Descriptor file;
    if (!suffix.isEmpty()) {
        temporary = target.folder + '/' + QFile::encodeName(FileAccess::stagedName(QFile::decodeName(target.name), suffix));
        file.fd = createNew(temporary);
    } else {
        for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
            temporary = prefix + randomLetters();
            file.fd = createNew(temporary);
            if (file.fd < 0 && errno != EEXIST) break;
        }
    }
    if (file.fd < 0) return FileAccess::reasonOf(errno);
    int error = 0;
    if ((target.exists && ::fchmod(file.fd, target.mode & 0777) != 0) || !writeAll(file.fd, contents.constData(), contents.size()) ||
        ::fsync(file.fd) != 0 || ::close(file.release()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        return FileAccess::reasonOf(error);
    }
    staged.temporary = temporary;
    staged.target = target.path;
    staged.folder = target.folder;
    return std::nullopt;
}

}  // namespace

FileAccess::Read FileAccess::read(const QString& path, qint64 limit, Part part) {
    Read result;
    Descriptor file{::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) {
        result.status = errno == ENOENT ? Status::Missing : Status::Failed;
        result.reason = reasonOf(errno);
        return result;
    }
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) {
        result.reason = reasonOf(errno);
        return result;
    }
    if (!S_ISREG(info.st_mode)) {
        result.status = Status::NotRegular;
        result.reason = S_ISDIR(info.st_mode) ? QStringLiteral("на его месте папка") : QStringLiteral("это не обычный файл");
        return result;
    }
    result.size = info.st_size;
    if ((part == Part::Whole || part == Part::Nothing) && result.size > limit) {
        result.status = Status::TooLarge;
        result.reason = tooLarge(limit);
        return result;
    }
    if (part != Part::Nothing) {
        const qint64 count = std::min(result.size, limit);
        qint64 offset = part == Part::Tail ? result.size - count : 0;
        result.bytes.resize(count);
        qint64 got = 0;
        while (got < count) {
            const ssize_t n = ::pread(file.fd, result.bytes.data() + got, static_cast<size_t>(count - got), offset);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                result.bytes.clear();
                result.reason = reasonOf(errno);
                return result;
            }
            if (n == 0) break;  // the file shrank meanwhile
            got += n;
            offset += n;
        }
        result.bytes.truncate(got);
    }
    result.status = Status::Ok;
    return result;
}

std::optional<QString> FileAccess::replace(const QString& path, const QByteArray& contents, Links links, Keep keep) {
    const Target target = writeTarget(path);
    if (!target.refusal.isEmpty()) return target.refusal;
    if (links == Links::Refuse && target.path != QFile::encodeName(path)) return QStringLiteral("это ссылка");
    if (keep == Keep::PlayersFile && target.exists) {
        struct stat info {};
        if (::stat(target.path.constData(), &info) != 0) return reasonOf(errno);
        if ((info.st_mode & S_IWUSR) == 0) return QStringLiteral("файл только для чтения");
        if (info.st_uid != ::geteuid()) return QStringLiteral("файл принадлежит другому пользователю");
        if (info.st_nlink > 1) return overwrite(target.path, contents);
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
    if (::rename(staged.temporary.constData(), staged.target.constData()) != 0) {
        const int error = errno;
        if (failure == Failure::RemoveStaged) ::unlink(staged.temporary.constData());
        return reasonOf(error);
    }
    // The rename is durable only once the folder is synced too. The new file is
    // in place either way, so a folder that cannot be synced is no failure.
    syncFolder(staged.folder);
    return std::nullopt;
}

void FileAccess::discard(const Staged& staged) { ::unlink(staged.temporary.constData()); }

QString FileAccess::Staged::name() const { return QFile::decodeName(temporary.mid(temporary.lastIndexOf('/') + 1)); }

bool FileAccess::isStaged(const QString& path, const QString& name) {
    const Target target = writeTarget(path);
    if (!target.refusal.isEmpty() || name.contains(QLatin1Char('/'))) return false;
    struct stat info {};
    return ::lstat((target.folder + '/' + QFile::encodeName(name)).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

QString FileAccess::stagedNameFor(const QString& path, const QString& suffix) {
    const Target target = writeTarget(path);
    return target.refusal.isEmpty() ? stagedName(QFile::decodeName(target.name), suffix) : QString();
}

QStringList FileAccess::stagedFiles(const QString& path, const QString& suffixPattern) {
    const Target target = writeTarget(path);
    if (!target.refusal.isEmpty()) return {};
    const QRegularExpression staged(QStringLiteral("^%1(?:%2)$")
                                        .arg(QRegularExpression::escape(stagedName(QFile::decodeName(target.name), QString())),
                                             suffixPattern));
    QStringList found;
    const QDir folder(QFile::decodeName(target.folder));
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        struct stat info {};
        if (staged.match(entry).hasMatch() && ::lstat(QFile::encodeName(folder.filePath(entry)).constData(), &info) == 0 &&
            S_ISREG(info.st_mode) && info.st_uid == ::geteuid())
            found << entry;
    }
    return found;
}

void FileAccess::removeStaged(const QString& path, const QString& name) {
    const Target target = writeTarget(path);
    if (target.refusal.isEmpty() && !name.contains(QLatin1Char('/'))) ::unlink((target.folder + '/' + QFile::encodeName(name)).constData());
}

std::optional<QString> FileAccess::rename(Staged& staged, const QString& name) {
    if (name.contains(QLatin1Char('/'))) return reasonOf(EINVAL);
    const QByteArray renamed = staged.folder + '/' + QFile::encodeName(name);
    if (::rename(staged.temporary.constData(), renamed.constData()) != 0) {
        const int error = errno;
        ::unlink(staged.temporary.constData());
        return reasonOf(error);
    }
    staged.temporary = renamed;
    return std::nullopt;
}

std::optional<QString> FileAccess::overwrite(const QByteArray& path, const QByteArray& contents) {
    Descriptor file{::open(path.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY)};
    if (file.fd < 0) return reasonOf(errno);
    struct stat info {};
    if (::fstat(file.fd, &info) != 0) return reasonOf(errno);
    if (!S_ISREG(info.st_mode)) return QStringLiteral("это не обычный файл");
    // A shorter text is written first over the old one's whole length, its end
    // filled with blank lines, and synced; only then is the file cut. A crash
    // between the two leaves blank lines after the new text, never a stray
    // piece of the old one that could read as a line of its own.
    QByteArray padded = contents;
    if (info.st_size > contents.size()) padded.append(QByteArray(info.st_size - contents.size(), '\n'));
    // A longer text gets its room first, so a full disk leaves the old text whole.
    if (padded.size() > info.st_size) {
        const int error = ::posix_fallocate(file.fd, 0, padded.size());
        if (error != 0 && error != EOPNOTSUPP && error != EINVAL) return reasonOf(error);
    }
    if (!writeAll(file.fd, padded.constData(), padded.size(), 0) || ::fsync(file.fd) != 0) return reasonOf(errno);
    if (padded.size() != contents.size() && (::ftruncate(file.fd, contents.size()) != 0 || ::fsync(file.fd) != 0))
        return reasonOf(errno);
    return std::nullopt;
}

std::optional<QString> FileAccess::whileLocked(const QString& path, const Change& change) {
    // The lock is the file's own, so it holds whatever the folder's mode (a
    // folder the player may write but not read cannot be opened to lock). The
    // file is replaced by a rename, so a lock won on a file that has since
    // been replaced locks nothing: it is taken again on the file now in place.
    for (;;) {
        const Target target = writeTarget(path);
        // A file that cannot be written is refused by the change itself, with its reason.
        if (!target.refusal.isEmpty()) return change();
        Descriptor file{::open(target.path.constData(), O_RDONLY | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY,
                               kNewFileMode)};
        if (file.fd < 0 && errno == EACCES) {
            // A file the player may write but not read is locked through writing.
            file.fd = ::open(target.path.constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY);
            if (file.fd < 0 && errno == ENOENT) errno = EACCES;  // missing, and no file may be made there
        }
        if (file.fd < 0) return reasonOf(errno);
        struct stat locked {};
        if (::fstat(file.fd, &locked) != 0) return reasonOf(errno);
        if (!S_ISREG(locked.st_mode)) return QStringLiteral("это не обычный файл");
        if (auto busy = FileLock::lock(file.fd)) return busy;
        if (stillThere(target.path, locked)) return change();
        // Replaced while this waited: the next lock is on the new file.
    }
}

std::optional<QString> FileAccess::appendLine(const QString& path, const QByteArray& line) {
    for (;;) {
        const Target target = writeTarget(path);
        if (!target.refusal.isEmpty()) return target.refusal;
        Descriptor file{::open(target.path.constData(),
                               O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, kNewFileMode)};
        if (file.fd < 0) return reasonOf(errno);
        struct stat info {};
        if (::fstat(file.fd, &info) != 0) return reasonOf(errno);
        if (!S_ISREG(info.st_mode)) return QStringLiteral("это не обычный файл");
        // Another window appending now must not be seen half-way.
        if (auto busy = FileLock::lock(file.fd)) return busy;
        // A file replaced while this waited (the statistics started afresh)
        // takes the line in its new place.
        if (!stillThere(target.path, info)) continue;
        if (::fstat(file.fd, &info) != 0) return reasonOf(errno);
        QByteArray data = line;
        char last = '\n';
        if (info.st_size > 0 && ::pread(file.fd, &last, 1, info.st_size - 1) == 1 && last != '\n') data.prepend('\n');
        if (!writeAll(file.fd, data.constData(), data.size()) || ::fsync(file.fd) != 0) return reasonOf(errno);
        // The line is written; syncing a new file's folder only makes it more durable.
        if (!target.exists) syncFolder(target.folder);
        return std::nullopt;
    }
}

std::optional<QString> FileAccess::keepAs(const QString& from, const QString& to, qint64 limit) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    // Through a link to the file it names: a link to the link would be written through later.
    if (::linkat(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), AT_SYMLINK_FOLLOW) == 0) {
        syncFolder(target.left(std::max<qsizetype>(target.lastIndexOf('/'), 1)));
        return std::nullopt;
    }
    if (errno == EEXIST) return reasonOf(EEXIST);
    const Read file = read(from, limit, Part::Head);
    if (!file.ok()) return file.reason;
    Descriptor copy{createNew(target)};
    if (copy.fd < 0) return reasonOf(errno);
    if (!writeAll(copy.fd, file.bytes.constData(), file.bytes.size()) || ::fsync(copy.fd) != 0) {
        const int error = errno;
        ::unlink(target.constData());
        return reasonOf(error);
    }
    return std::nullopt;
}

std::optional<QString> FileAccess::renameToNew(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) != 0) {
        // A file system that cannot rename so: a second name, then the first one gone.
        if (errno != EINVAL && errno != ENOSYS) return reasonOf(errno);
        if (::link(source.constData(), target.constData()) != 0) return reasonOf(errno);
        ::unlink(source.constData());
    }
    syncFolder(target.left(std::max<qsizetype>(target.lastIndexOf('/'), 1)));
    return std::nullopt;
}

std::optional<FileAccess::Identity> FileAccess::identity(const QString& path) {
    struct stat info {};
    if (::stat(QFile::encodeName(path).constData(), &info) != 0) return std::nullopt;
    return Identity{static_cast<quint64>(info.st_dev), static_cast<quint64>(info.st_ino)};
}

std::optional<QString> FileAccess::cut(const QString& path, qint64 size) {
    Descriptor file{::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY)};
    struct stat info {};
    if (file.fd < 0 || ::fstat(file.fd, &info) != 0) return reasonOf(errno);
    if (!S_ISREG(info.st_mode)) return QStringLiteral("это не обычный файл");
    if (::ftruncate(file.fd, size) != 0 || ::fsync(file.fd) != 0) return reasonOf(errno);
    return std::nullopt;
}

bool FileAccess::exists(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool FileAccess::isLink(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISLNK(info.st_mode);
}

int FileAccess::removeStaleTemporaries(const QString& path) {
    const Target target = writeTarget(path);
    if (!target.refusal.isEmpty()) return 0;
    const QRegularExpression temporary(QStringLiteral("^%1[A-Za-z0-9]{6}$")
                                           .arg(QRegularExpression::escape(temporaryPrefix(QFile::decodeName(target.name)))));
    const QDir folder(QFile::decodeName(target.folder));
    const std::time_t oldEnough = std::time(nullptr) - 60;
    int removed = 0;
    for (const QString& entry : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (!temporary.match(entry).hasMatch()) continue;
        const QByteArray full = QFile::encodeName(folder.filePath(entry));
        struct stat info {};
        if (::lstat(full.constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
            info.st_mtime <= oldEnough && ::unlink(full.constData()) == 0)
            ++removed;
    }
    return removed;
}

}  // namespace virsella
