// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starts the statistics afresh and loses nothing: the journal and the count of
// lost games are kept beside them, byte for byte, under names with the day's
// date ("Virsella-2026-12-13.log", "Virsella-2026-12-13.hi"; a second reset
// that day "Virsella-2026-12-13-2.log", and so on: a kept file is never
// overwritten), and the game's own files start from nothing, the count in its
// own format (" 0 \r\n"). Both files are held under their locks meanwhile, so
// another window's line or count goes either into the kept files, whole, or
// into the new ones.
//
// A reset is all or nothing, whatever stops it. Its plan is written first,
// beside the count (".Virsella.hi.virsella-reset"); the old files are kept
// under hidden names and the new ones staged, and the count put in place
// decides: until then a start after a kill (or a refusal) takes every hidden
// file away again and nothing has changed; from then on it finishes the
// reset. The journal's lines that another window appended after the count
// was put in place, before the reset was finished, go into the new journal.

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>

namespace virsella {

class StatisticsReset {
public:
    struct Result {
        bool done = false;
        QStringList kept;  // the names the old files are kept under, in their folder
        QString reason;    // why not, unless done
    };

    // Where a reset has got to, for a test that stops it there.
    enum class Step { CountStaged, Planned, OldKept, CountInPlace, OldNamed, JournalInPlace };
    using Observer = std::function<void(Step)>;

    static Result reset(const QString& journalPath, const QString& countPath, const QDate& today,
                        const Observer& observer = {});
    // Finishes or takes back a reset that a kill cut short (nothing when none
    // was). Run at every start and before every reset.
    static void recover(const QString& journalPath, const QString& countPath);

    // "Virsella-2026-12-13.log" for "Virsella.log" on that day; with `number` above 1, "...-2.log".
    static QString keptName(const QString& fileName, const QDate& day, int number);
};

}  // namespace virsella
