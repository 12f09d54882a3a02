// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The deal in play, kept on disk after every step so that it survives the game
// being killed, crashing or the power failing: its number, the help taken, its
// steps, and, once it has ended, how it ended, written before its count and
// journal line so that an end cut short by a kill is finished at the next
// start. The file is replaced atomically; it is removed once the deal's end is
// counted and journaled, or when the player leaves it, so a file found at
// start is a deal nobody finished.
//   virsella deal in play 1
//   deal 1998
//   helps 0
//   steps S S H8 S
//   seconds 37                          (played so far; files of earlier versions lack it)
//   id 3f2a9c0d1b7e4a55                 (the deal's own, as its journal line
//                                        names it; earlier versions lack it)
//   end lost .Virsella.hi.virsella-lost-3f2a9c0d1b7e4a55 2026-12-13 14:05:31
//                                       (only once it has ended: for a loss,
//                                        the count's raise as staged beside
//                                        Virsella.hi, named by the deal's id
//                                        (earlier versions: by six random
//                                        letters), "-" when there is none;
//                                        older versions wrote the count
//                                        before the loss instead)
//
// The kept deal belongs to the window that wrote it (or took it over at its
// start): no other window removes or replaces it, even once its window has
// died. A window holds a lock beside it ("deal-in-play.lock") while it keeps a
// deal, so a window started meanwhile neither offers nor touches it; a kill
// lets the lock go with the process, and the next start offers the deal.
// Neither file is ever followed through a symbolic link: a link in either
// place is ignored and left as it is.

#include <QString>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FileLock.h"
#include "Journal.h"

namespace virsella {

// How a kept deal ended, written just before its end is counted and journaled.
struct DealEnd {
    JournalEntry::Result result = JournalEntry::Result::Lost;
    // A loss: the raised count staged beside the count file under this name,
    // before it was put in place. While that name is there, the count was not raised.
    std::optional<std::string> staged = {};
    std::string when = {};  // the journal line's time, "YYYY-MM-DD HH:MM:SS"
    // Files of earlier versions: the count just before the loss, as read under its lock.
    std::optional<std::string> countBefore = {};

    bool operator==(const DealEnd&) const = default;
};

struct KeptDeal {
    std::string number;  // as the title shows it, without the blank: "1998", "31.13"
    unsigned helps = 0;  // JournalEntry::Help bits
    std::vector<std::string> steps;  // "S" or a card code
    std::optional<DealEnd> end;      // set once the deal has ended
    int seconds = 0;                 // played from its first step to its last kept one
    std::string id = {};             // the deal's own, as its journal line names it; "" in earlier files
    bool endUnreadable = false;      // read: its end line was damaged and is left out

    static constexpr int kMostSeconds = 999999999;  // what the file holds; longer is written as this

    bool operator==(const KeptDeal&) const = default;
};

// The number a kept deal is dealt under, when the deal dialog deals that
// number (written as the title writes it) and every step is a step of that
// deal in play; else nothing.
std::optional<double> replayableNumber(const KeptDeal& deal);
// Whether a kept deal's steps, played again, end as its end says: won or lost
// by its last step, or abandoned in play after at least one.
bool endReplays(const KeptDeal& deal);

class DealKeeper {
public:
    // A kept deal's file is small; anything larger is no kept deal.
    static constexpr qint64 kFileLimit = 64 * 1024;

    explicit DealKeeper(QString path);
    ~DealKeeper();
    DealKeeper(const DealKeeper&) = delete;
    DealKeeper& operator=(const DealKeeper&) = delete;

    // Where the game keeps it: "deal-in-play" in the user's state folder
    // ($XDG_STATE_HOME/virsella, by default ~/.local/state/virsella).
    static QString defaultPath();
    const QString& path() const { return path_; }

    // Keeps the deal when it is this window's to keep: this keeper holds the
    // lock and the file is its own, or there is none. Otherwise says why not.
    std::optional<QString> keep(const KeptDeal& deal);
    // Removes this window's kept deal; anything else is left alone.
    void forget();

    // What a window that no longer runs left behind.
    struct Found {
        std::optional<KeptDeal> deal;
        bool unusable = false;  // a regular file that is no kept deal
    };
    // Nothing when there is no file, a running window's, a link, or a file
    // that is not regular or too large (those are left alone).
    Found read();
    // This window takes over what read() found, to put it back, finish it or
    // remove it; from now on it is this window's to keep and to forget.
    void adopt();
    // ... or leaves it for a later start, neither keeping nor forgetting it.
    void leave();

    // Clears away what a replacement killed mid-way left beside the file.
    void removeStaleTemporaries() const;

    static std::string format(const KeptDeal& deal);
    static std::optional<KeptDeal> parse(std::string_view text);

private:
    // Takes the lock if it is free; true while this keeper holds it (or no
    // lock can exist there: a read-only folder nobody could have locked).
    bool claim();
    void release();

    QString path_;
    LockFile lock_;
    bool held_ = false;
    bool owned_ = false;  // the file at path_, if any, is this window's
};

}  // namespace virsella
