// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How the game touches the files in its folder. It reads only regular files,
// opened without blocking (a FIFO never freezes it) and never more than a
// bound that fits the file's purpose. It writes only regular files, or
// symbolic links to regular files in a folder the player can write: a link to
// a device, FIFO, socket or folder is never opened for writing. A replaced file
// is written in full beside its target, synced, renamed over it, and the folder
// synced, so a crash or power loss leaves the old file or the new one. Its
// temporary has a name no player gives a file (".Virsella.hi.virsella-new-" and
// six letters), and only such leftovers are ever removed. A file another
// thread makes meanwhile gets the process's umask: it is never changed here.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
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
    // is as it was, and the reason is returned. Once the new file is renamed
    // into place it counts as written, even where the folder cannot be synced.
    // A symbolic link is written through (the player's count may live
    // elsewhere), or refused where the file is the game's own.
    enum class Links { Follow, Refuse };
    // A file the player keeps by hand (the settings) is left as the player
    // made it: one made read-only, or another user's, is refused; one with
    // other names (hard links) is written in place, so every name sees it.
    enum class Keep { Anything, PlayersFile };
    static std::optional<QString> replace(const QString& path, const QByteArray& contents, Links links = Links::Follow,
                                          Keep keep = Keep::Anything);

    // replace() in two halves: the new contents written and synced beside the
    // file under a name of their own (staged), then renamed over it
    // (committed). Between the two a start after a kill can tell which half
    // was done: the staged name is there until the commit.
    struct Staged {
        QByteArray temporary;  // the staged file
        QByteArray target;     // the file it replaces (a link's file)
        QByteArray folder;
        // Its name in the target's folder.
        QString name() const;
    };
    // With a `suffix`, the staged file is named by it (stagedName()) instead
    // of by six random letters, so a start can tell whose it is; a file of
    // that name already there is never replaced.
    static std::optional<QString> stage(const QString& path, const QByteArray& contents, Staged& staged,
                                        const QString& suffix = {});
    // On failure the staged file is removed, or with Failure::KeepStaged left
    // where it is (a start after a kill then tells it was never put in place).
    enum class Failure { RemoveStaged, KeepStaged };
    static std::optional<QString> commit(const Staged& staged, Failure failure = Failure::RemoveStaged);
    static void discard(const Staged& staged);
    // Whether the staged file named so still waits beside the file at `path`
    // (or the file its link leads to); removes it.
    static bool isStaged(const QString& path, const QString& name);
    // The names of the files staged beside the file at `path` (or the file its
    // link leads to) whose suffix `suffixPattern` (a regular expression) fits
    // whole: regular files of this user.
    static QStringList stagedFiles(const QString& path, const QString& suffixPattern);
    // Removes the file staged under `name` beside the file at `path`.
    static void removeStaged(const QString& path, const QString& name);
    // The staged file takes another staged name in its folder (replacing a file there).
    static std::optional<QString> rename(Staged& staged, const QString& name);

    // Runs `change` (a read and a replace(), say) holding the file's own lock
    // (a missing file is made empty to hold it), so two game windows never
    // interleave their changes. Gives the reason when the lock cannot be had
    // (in time, or at all), else what `change` gave.
    using Change = std::function<std::optional<QString>()>;
    static std::optional<QString> whileLocked(const QString& path, const Change& change);

    // Appends one line (its own "\n" included) and syncs it, holding the file's
    // lock. A file whose last line was cut short gets a line break first, so
    // the new line stands whole.
    static std::optional<QString> appendLine(const QString& path, const QByteArray& line);

    // The name of a temporary of replace() beside the file named `name`, less
    // its last six letters.
    static QString temporaryPrefix(const QString& name);
    // The name of a file staged beside the file named `name` with `suffix`.
    static QString stagedName(const QString& name, const QString& suffix);
    // ... beside the file at `path`, or the file its link leads to ("" when
    // nothing may be written there).
    static QString stagedNameFor(const QString& path, const QString& suffix);
    // Removes the temporaries that replace() leaves only when killed mid-write,
    // in the folder it writes them in: regular files of this user, named by
    // temporaryPrefix() and six letters or digits, older than a minute (another
    // window may be writing one now). Nothing else is touched.
    static int removeStaleTemporaries(const QString& path);

    // The bytes of the file at `from` (or of the file its link leads to) under
    // the new name `to`, which must not exist yet: a second hard link where the
    // file system allows, else a synced copy of its first `limit` bytes.
    static std::optional<QString> keepAs(const QString& from, const QString& to, qint64 limit);
    // Renames a file to a name that must not exist yet; never replaces one.
    static std::optional<QString> renameToNew(const QString& from, const QString& to);
    // Which file a name stands for (through a link): two names of one file
    // have the same identity.
    struct Identity {
        quint64 device = 0;
        quint64 file = 0;
        bool operator==(const Identity&) const = default;
    };
    static std::optional<Identity> identity(const QString& path);
    // Cuts a regular file to `size` bytes, synced.
    static std::optional<QString> cut(const QString& path, qint64 size);
    // Anything at all is there under this name (a link is not followed).
    static bool exists(const QString& path);
    // A symbolic link (on Windows any reparse point: a link or a junction) is there under this name.
    static bool isLink(const QString& path);

    // A short Russian reason for an errno value.
    static QString reasonOf(int error);
    // "файл больше 4 МБ": why a file over the limit is not read.
    static QString tooLarge(qint64 limit);

private:
    // Writes a regular file's contents in place (for a file with other names).
    static std::optional<QString> overwrite(const QByteArray& path, const QByteArray& contents);
};

}  // namespace virsella
