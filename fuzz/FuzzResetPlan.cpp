// SPDX-License-Identifier: GPL-3.0-or-later
// A statistics reset's plan, as a start finds it after a kill, on any text:
// finishing or taking it back never touches a file but the game's own and the
// dated names it may make, never writes over a kept file of the player's, and
// never loses a line of the journal or the count. "@" in the text stands for
// which file the journal is, so the plans that name it are tried too.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QStringList>
#include <cstdint>
#include <cstdlib>

#include <sys/stat.h>

#include "StatisticsReset.h"

namespace {

const QByteArray kJournal = "2026-12-13 14:05:31\t13\tвыигрыш\t34\t34\tда\tнет\t245\n"
                            "2026-12-13 14:10:00\t7\tпроигрыш\t2\t29\tнет\tнет\t12\n";
const QByteArray kPlayers = "the player's own\n";

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const QString base = [] {
        const QString made = QStringLiteral("/dev/shm/virsella-fuzz-reset-%1").arg(::getpid());
        QDir().mkpath(made + QStringLiteral("/game"));
        put(made + QStringLiteral("/outside"), kPlayers);
        return made;
    }();
    const QDir game(base + QStringLiteral("/game"));
    for (const QString& name : game.entryList(QDir::Files | QDir::Hidden | QDir::System)) QFile::remove(game.filePath(name));
    put(game.filePath(QStringLiteral("Virsella.hi")), " 7 \r\n");
    put(game.filePath(QStringLiteral("Virsella.log")), kJournal);
    put(game.filePath(QStringLiteral("Virsella-2026-12-13.log")), kPlayers);
    put(game.filePath(QStringLiteral("Virsella-2026-12-13.hi")), kPlayers);
    // A kept journal not yet named, as a kill leaves it.
    QFile::link(game.filePath(QStringLiteral("Virsella.log")), game.filePath(QStringLiteral("lnk")));
    ::link(QFile::encodeName(game.filePath(QStringLiteral("Virsella.log"))).constData(),
           QFile::encodeName(game.filePath(QStringLiteral(".Virsella-2026-12-14.log.virsella-reset-AbC123"))).constData());
    struct stat journal {};
    ::stat(QFile::encodeName(game.filePath(QStringLiteral("Virsella.log"))).constData(), &journal);
    QByteArray plan(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    plan.replace('@', QByteArray::number(static_cast<qulonglong>(journal.st_dev)) + ' ' +
                          QByteArray::number(static_cast<qulonglong>(journal.st_ino)));
    put(game.filePath(QStringLiteral(".Virsella.hi.virsella-reset")), plan);

    virsella::StatisticsReset::recover(game.filePath(QStringLiteral("Virsella.log")), game.filePath(QStringLiteral("Virsella.hi")));

    if (bytesOf(base + QStringLiteral("/outside")) != kPlayers) std::abort();
    if (bytesOf(game.filePath(QStringLiteral("Virsella-2026-12-13.log"))) != kPlayers) std::abort();
    if (bytesOf(game.filePath(QStringLiteral("Virsella-2026-12-13.hi"))) != kPlayers) std::abort();
    if (bytesOf(game.filePath(QStringLiteral("Virsella.hi"))) != " 7 \r\n") std::abort();
    // The journal's bytes: in the journal, or kept whole under one name, or
    // (a reset finished with lines appended after its plan) its head kept
    // under a dated name and its tail in the journal.
    const QByteArray now = bytesOf(game.filePath(QStringLiteral("Virsella.log")));
    bool kept = now == kJournal;
    for (const QString& name : game.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name == QStringLiteral("lnk")) continue;
        const QByteArray bytes = bytesOf(game.filePath(name));
        kept = kept || bytes == kJournal || (!name.startsWith(QLatin1Char('.')) && bytes + now == kJournal);
    }
    if (!kept) std::abort();
    return 0;
}
