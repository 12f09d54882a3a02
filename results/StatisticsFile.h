#pragma once
// "Virsella.hi": the count of lost games, one line " N \r\n" in the current folder.

#include <QString>
#include <optional>
#include <string>

namespace virsella {

class StatisticsFile {
public:
    explicit StatisticsFile(QString path = QStringLiteral("Virsella.hi"));

    const QString& path() const { return path_; }
    // The first field as text; nullopt when the file is missing or cannot be read.
    std::optional<std::string> readCountText() const;
    // The count a lost game adds to: 0 unless the first field is a whole number.
    std::string currentCount() const;
    // Replaces the file atomically with the given count: either the old file
    // or the new one is there afterwards, never a part. On failure returns why.
    std::optional<QString> writeCount(const std::string& digits) const;

private:
    QString path_;
};

}  // namespace virsella
