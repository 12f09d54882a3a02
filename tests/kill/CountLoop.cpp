// SPDX-License-Identifier: GPL-3.0-or-later
// Ends deals the way the game does when a deal is lost: counts one more lost
// game, then appends the deal to the journal (with the new count as its number
// of moves, so a test can follow the lines). It writes one byte to standard
// output once its first deal is counted, so the kill test knows it is under
// way. Without DEALS it runs until killed.
//   virsella-count-loop FOLDER [DEALS]

#include <QDir>
#include <cstdio>
#include <string>

#include "Journal.h"
#include "StatisticsFile.h"

int main(int argc, char** argv) {
    if (argc != 2 && argc != 3) return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const long deals = argc == 3 ? std::stol(argv[2]) : -1;
    const virsella::StatisticsFile file(folder.filePath(QStringLiteral("Virsella.hi")));
    const virsella::Journal journal(folder.filePath(QStringLiteral("Virsella.log")));
    for (long deal = 0; deals < 0 || deal < deals; ++deal) {
        const auto update = file.addOne();
        if (update.status != virsella::StatisticsFile::Update::Status::Written) return 1;
        if (deal == 0 && (std::fputc('1', stdout) == EOF || std::fflush(stdout) != 0)) return 1;
        virsella::JournalEntry entry{"2026-12-13 14:05:31", "1998", virsella::JournalEntry::Result::Lost,
                                     std::stoi(update.written) % 100000, 29, false, 0u, 12};
        if (journal.append(entry)) return 1;
    }
    return 0;
}
