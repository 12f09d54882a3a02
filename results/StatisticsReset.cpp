#include "StatisticsReset.h"

#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <optional>

#include "CountText.h"
#include "FileAccess.h"

namespace virsella {

namespace {

bool exists(const QString& path) {
    struct stat info {};
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

bool hasContents(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

// The file's bytes under a new name that must not exist yet: a second link
// to the same file where the file system allows, else a synced copy.
std::optional<QString> keep(const QString& from, const QString& to) {
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::link(source.constData(), target.constData()) == 0) return std::nullopt;
    if (errno == EEXIST) return FileAccess::reasonOf(EEXIST);
    const FileAccess::Read file = FileAccess::read(from, std::numeric_limits<qint64>::max());
    if (!file.ok()) return file.reason;
    const int fd = ::open(target.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return FileAccess::reasonOf(errno);
    const char* data = file.bytes.constData();
    qint64 left = file.bytes.size();
    int error = 0;
    while (left > 0 && error == 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno != EINTR) error = errno;
        if (written > 0) {
            data += written;
            left -= written;
        }
    }
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    ::close(fd);
    if (error != 0) {
        ::unlink(target.constData());
        return FileAccess::reasonOf(error);
    }
    return std::nullopt;
}

}  // namespace

QString StatisticsReset::keptName(const QString& fileName, const QDate& day, int number) {
    const QFileInfo info(fileName);
    QString name = info.completeBaseName() + QLatin1Char('-') + day.toString(QStringLiteral("yyyy-MM-dd"));
    if (number > 1) name += QStringLiteral("-%1").arg(number);
    return name + QLatin1Char('.') + info.suffix();
}

StatisticsReset::Result StatisticsReset::reset(const QString& journalPath, const QString& countPath, const QDate& today) {
    Result result;
    const QString journalFolder = QFileInfo(journalPath).path() + QLatin1Char('/');
    const QString countFolder = QFileInfo(countPath).path() + QLatin1Char('/');
    const auto failure = FileAccess::whileLocked(countPath, [&]() -> std::optional<QString> {
        return FileAccess::whileLocked(journalPath, [&]() -> std::optional<QString> {
            // The first number of the day whose names are both free.
            int number = 1;
            while (exists(journalFolder + keptName(QFileInfo(journalPath).fileName(), today, number)) ||
                   exists(countFolder + keptName(QFileInfo(countPath).fileName(), today, number)))
                ++number;
            for (const QString& path : {journalPath, countPath}) {
                if (!hasContents(path)) continue;
                const QString name = keptName(QFileInfo(path).fileName(), today, number);
                if (auto failed = keep(path, QFileInfo(path).path() + QLatin1Char('/') + name)) return failed;
                result.kept << name;
            }
            // Afresh, each replaced whole, so a window waiting for a lock finds the new file.
            const std::string zero = countLine("0");
            if (auto failed = FileAccess::replace(countPath, QByteArray(zero.data(), static_cast<qsizetype>(zero.size()))))
                return failed;
            return FileAccess::replace(journalPath, QByteArray());
        });
    });
    result.done = !failure;
    if (failure) result.reason = *failure;
    return result;
}

}  // namespace virsella
