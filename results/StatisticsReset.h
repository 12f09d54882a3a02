#pragma once
// Starts the statistics afresh and loses nothing: the journal and the count of
// lost games are kept beside them, byte for byte, under names with the day's
// date ("Virsella-2026-12-13.log", "Virsella-2026-12-13.hi"; a second reset
// that day "Virsella-2026-12-13-2.log", and so on: a kept file is never
// overwritten), and the game's own files start from nothing, the count in its
// own format (" 0 \r\n"). Both files are held under their locks meanwhile, so
// another window's line or count goes either into the kept files, whole, or
// into the new ones.

#include <QDate>
#include <QString>
#include <QStringList>

namespace virsella {

class StatisticsReset {
public:
    struct Result {
        bool done = false;
        QStringList kept;  // the names the old files are kept under, in their folder
        QString reason;    // why not, unless done
    };

    static Result reset(const QString& journalPath, const QString& countPath, const QDate& today);

    // "Virsella-2026-12-13.log" for "Virsella.log" on that day; with `number` above 1, "...-2.log".
    static QString keptName(const QString& fileName, const QDate& day, int number);
};

}  // namespace virsella
