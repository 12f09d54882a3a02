// SPDX-License-Identifier: GPL-3.0-or-later
#include "StatisticsFile.h"

#include "CountText.h"
#include "FileAccess.h"

#include <QRegularExpression>

namespace virsella {

StatisticsFile::StatisticsFile(QString path) : path_(std::move(path)) {}

StatisticsFile::Count StatisticsFile::read() const {
    // One byte past the limit tells a field that runs on from one that ends there.
    const FileAccess::Read file = FileAccess::read(path_, kFieldLimit + 1, FileAccess::Part::Head);
    if (file.status == FileAccess::Read::Status::Missing) return {};
    if (!file.ok()) return {Count::Status::Unreadable, {}, file.reason};
    return interpret(file.bytes, file.size);
}

StatisticsFile::Count StatisticsFile::interpret(const QByteArray& head, qint64 fileSize) {
    const std::string_view bytes(head.constData(), static_cast<std::size_t>(head.size()));
    const std::size_t end = firstFieldEnd(bytes);
    // A field still going at the end of what was read may be longer than any
    // count; cut, it would be written back smaller.
    if (end == bytes.size() && (end > static_cast<std::size_t>(kFieldLimit) || fileSize > head.size()))
        return {Count::Status::Unreadable, {}, QStringLiteral("счёт в нём длиннее %1 знаков").arg(kFieldLimit)};
    return {Count::Status::Ok, firstField(bytes), {}};
}

namespace {

QByteArray lineOf(const std::string& digits) {
    const std::string line = countLine(digits);
    return QByteArray(line.data(), static_cast<qsizetype>(line.size()));
}

// Runs `change` under the count's lock; a failure is told in the update.
StatisticsFile::Update locked(const QString& path, const std::function<std::optional<QString>(StatisticsFile::Update&)>& change) {
    using Status = StatisticsFile::Update::Status;
    StatisticsFile::Update update;
    const auto failure = FileAccess::whileLocked(path, [&] { return change(update); });
    if (failure && update.status == Status::Written) update.status = Status::Failed;
    if (failure) {
        update.reason = *failure;
        update.written.clear();
    }
    return update;
}

}  // namespace

QString StatisticsFile::lossSuffix(const std::string& id) { return QStringLiteral("lost-") + QString::fromStdString(id); }

StatisticsFile::Update StatisticsFile::addOne(const Before& before, const QString& suffix) const {
    return locked(path_, [&](Update& update) -> std::optional<QString> {
        const Count count = read();
        if (count.status == Count::Status::Unreadable) {
            update.status = Update::Status::Unreadable;
            return count.reason;
        }
        const std::string current = count.status == Count::Status::Ok && isWholeNumber(count.text) ? count.text : "0";
        update.written = incrementDecimal(current);
        FileAccess::Staged staged;
        if (auto failed = FileAccess::stage(path_, lineOf(update.written), staged, suffix)) return failed;
        if (before && !before(current, staged.name())) {
            FileAccess::discard(staged);
            update.status = Update::Status::Left;
            return std::nullopt;
        }
        return FileAccess::commit(staged);
    });
}

StatisticsFile::Update StatisticsFile::finishStaged(const QString& staged) const {
    return locked(path_, [&](Update& update) -> std::optional<QString> {
        if (!FileAccess::isStaged(path_, staged)) {
            update.status = Update::Status::Left;
            return std::nullopt;
        }
        return raiseInto(staged, update);
    });
}

std::optional<QString> StatisticsFile::raiseInto(const QString& staged, Update& update) const {
    // Raised afresh from the count as it stands (other windows may have
    // raised it meanwhile): the new count takes the staged file's name,
    // then its place, so the raise and the name's going are one step.
    const Count count = read();
    if (count.status == Count::Status::Unreadable) {
        update.status = Update::Status::Unreadable;
        return count.reason;
    }
    update.written = incrementDecimal(count.status == Count::Status::Ok && isWholeNumber(count.text) ? count.text : "0");
    FileAccess::Staged fresh;
    if (auto failed = FileAccess::stage(path_, lineOf(update.written), fresh)) return failed;
    if (auto failed = FileAccess::rename(fresh, staged)) return failed;
    return FileAccess::commit(fresh);
}

int StatisticsFile::finishLosses(const std::function<bool(const std::string& id)>& journaled, const QString& spare) const {
    const QString prefix = lossSuffix({});
    const QString pattern = QRegularExpression::escape(prefix) + QStringLiteral("[0-9a-f]{1,32}");
    // Only a start that finds one takes the lock (which would make a missing count file).
    const QStringList found = FileAccess::stagedFiles(path_, pattern);
    if (found.isEmpty() || (found.size() == 1 && found.front() == spare)) return 0;
    int counted = 0;
    locked(path_, [&](Update& update) -> std::optional<QString> {
        for (const QString& name : FileAccess::stagedFiles(path_, pattern)) {
            if (name == spare) continue;
            const std::string id = name.mid(name.lastIndexOf(prefix) + prefix.size()).toStdString();
            if (!journaled(id)) {
                FileAccess::removeStaged(path_, name);
                continue;
            }
            if (auto failed = raiseInto(name, update)) return failed;
            ++counted;
        }
        return std::nullopt;
    });
    return counted;
}

void StatisticsFile::removeStaleTemporaries() const { FileAccess::removeStaleTemporaries(path_); }

}  // namespace virsella
