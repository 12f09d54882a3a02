#pragma once
// How the game touches the files in its folder. It reads only regular files,
// opened without blocking (a FIFO never freezes it) and never more than a
// bound that fits the file's purpose. It writes only regular files, or
// symbolic links to regular files in a folder the player can write: a link to
// a device, FIFO, socket or folder is never opened for writing. A replaced file
// is written in full beside its target, synced, renamed over it, and the folder
// synced, so a crash or power loss leaves the old file or the new one.

#include <QByteArray>
#include <QString>
#include <optional>

namespace virsella {

class FileAccess {
public:
    enum class Part { Whole, Head, Tail, Nothing };

    struct Read {
        enum class Status { Ok, Missing, NotRegular, TooLarge, Failed };
        Status status = Status::Failed;
        QByteArray bytes;
        qint64 size = 0;  // the whole file's size
        QString reason;   // in Russian, for the player, unless Ok

        bool ok() const { return status == Status::Ok; }
    };

    // Whole: the file, refused (TooLarge) beyond `limit` bytes. Head and Tail:
    // at most `limit` bytes from its start or its end. Nothing: the checks of
    // Whole without reading.
    static Read read(const QString& path, qint64 limit, Part part = Part::Whole);

    // Replaces the file's contents atomically and durably. On failure the file
    // is as it was, and the reason is returned.
    static std::optional<QString> replace(const QString& path, const QByteArray& contents);

    // Appends one line (its own "\n" included) and syncs it. A file whose last
    // line was cut short gets a line break first, so the new line stands whole.
    static std::optional<QString> appendLine(const QString& path, const QByteArray& line);

    // Removes the temporary files that replace() leaves only when killed
    // mid-write ("Virsella.hi.AbC123" beside "Virsella.hi"), if they are older
    // than a minute (a second game running now may be writing one).
    static int removeStaleTemporaries(const QString& path);

    // A short Russian reason for an errno value.
    static QString reasonOf(int error);
};

}  // namespace virsella
