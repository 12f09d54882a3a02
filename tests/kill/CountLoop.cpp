// Counts lost games as fast as it can, the way the game does: read the count,
// write it plus one. The kill test stops it with SIGKILL at random moments.
//   virsella-count-loop FOLDER

#include <QDir>

#include "CountText.h"
#include "StatisticsFile.h"

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    const virsella::StatisticsFile file(QDir(QString::fromLocal8Bit(argv[1])).filePath(QStringLiteral("Virsella.hi")));
    for (;;) {
        const auto count = file.read();
        if (count.status == virsella::StatisticsFile::Count::Status::Unreadable) return 1;
        const std::string current = virsella::isWholeNumber(count.text) ? count.text : "0";
        if (file.writeCount(virsella::incrementDecimal(current))) return 1;
    }
}
