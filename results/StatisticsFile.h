#pragma once
// "Virsella.hi": the count of lost games, one line " N \r\n" in the current folder.

#include <QString>
#include <optional>
#include <string>

namespace virsella {

class StatisticsFile {
public:
    // A count never needs more; a first field longer than this is no count.
    static constexpr qint64 kFieldLimit = 64 * 1024;

    struct Count {
        enum class Status { Missing, Ok, Unreadable };
        Status status = Status::Missing;
        std::string text;  // the first field as read, when Ok
        QString reason;    // why it cannot be read, when Unreadable
    };

    explicit StatisticsFile(QString path = QStringLiteral("Virsella.hi"));

    const QString& path() const { return path_; }
    Count read() const;
    // What the first bytes of a file of `fileSize` bytes hold.
    static Count interpret(const QByteArray& head, qint64 fileSize);
    // Replaces the file atomically with the given count: either the old file
    // or the new one is there afterwards, never a part. On failure returns why.
    std::optional<QString> writeCount(const std::string& digits) const;
    // Clears away what an update killed mid-way left beside the file.
    void removeStaleTemporaries() const;

private:
    QString path_;
};

}  // namespace virsella
