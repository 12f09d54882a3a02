// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "Virsella.hi": the count of lost games, one line " N \r\n" in the current folder.

#include <QString>
#include <functional>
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
    struct Update {
        enum class Status { Written, Unreadable, Failed, Left };
        Status status = Status::Written;
        QString reason;       // unless Written
        std::string written;  // the new count, when Written
    };
    // Counts one more lost game: reads the count and writes it plus one, under
    // the file's lock, so another window's update waits its turn and none is
    // lost. A missing file or one without a whole number counts from 0; a
    // count that cannot be read is left as it is, never written over smaller.
    // `before`, if given, is called under the lock once the raised count is
    // staged beside the file (FileAccess::stage), with the count about to be
    // raised and the staged file's name; when it says no, the count is left as
    // it is (Left).
    // With a `suffix` (lossSuffix()), the raise is staged under a name of its
    // own that a start can find without a kept deal naming it.
    using Before = std::function<bool(const std::string& current, const QString& staged)>;
    Update addOne(const Before& before = {}, const QString& suffix = {}) const;
    // The suffix of a lost deal's staged raise: its id.
    static QString lossSuffix(const std::string& id);
    // A raise a kill cut short between its two halves: while its staged file
    // is still there it was never put in place, and the count is raised now
    // (Written); gone, it was (Left).
    Update finishStaged(const QString& staged) const;
    // The raises of lost deals that a kill cut short, each staged under its
    // deal's id (lossSuffix()), whichever window staged them: under the
    // count's lock no window is between staging and putting in place, so each
    // found is a dead window's. One whose deal `journaled` says is in the
    // journal is counted now; one whose deal is not was cut short before its
    // line, so its deal never ended for the player, and it is removed.
    // `spare` names one to leave for later (a kept end that waits). Gives the
    // losses counted.
    int finishLosses(const std::function<bool(const std::string& id)>& journaled, const QString& spare = {}) const;
    // Clears away what an update killed mid-way left beside the file.
    void removeStaleTemporaries() const;

private:
    // Under the lock: the count raised by one into the staged file's place.
    std::optional<QString> raiseInto(const QString& staged, Update& update) const;

    QString path_;
};

}  // namespace virsella
