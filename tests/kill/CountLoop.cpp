// Ends deals as fast as it can, the way the game does when a deal is lost:
// read the count, write it plus one, append the deal to the journal (with the
// new count as its number of moves, so the test can follow the lines). The kill
// test stops it with SIGKILL at random moments.
//   virsella-count-loop FOLDER

#include <QDir>

#include "CountText.h"
#include "Journal.h"
#include "StatisticsFile.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const virsella::StatisticsFile file(folder.filePath(QStringLiteral("Virsella.hi")));
    const virsella::Journal journal(folder.filePath(QStringLiteral("Virsella.log")));
    for (;;) {
        const auto count = file.read();
        if (count.status == virsella::StatisticsFile::Count::Status::Unreadable) return 1;
        const std::string next = virsella::incrementDecimal(virsella::isWholeNumber(count.text) ? count.text : "0");
        if (file.writeCount(next)) return 1;
        virsella::JournalEntry entry{"2026-12-13 14:05:31", "1998", virsella::JournalEntry::Result::Lost,
                                     std::stoi(next) % 100000, 29, false};
        if (journal.append(entry)) return 1;
    }
}
