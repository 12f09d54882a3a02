// SIGKILL at random moments of the count's update never leaves the file empty,
// cut or lower: it holds the old count or the new one. The journal loses at
// most the line being written. VIRSELLA_KILLS sets how many kills (300 here;
// scripts/kill-soak.sh runs 10,000).

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <random>
#include <set>

#include "QtPrinters.h"
#include "Journal.h"
#include "StatisticsFile.h"

namespace virsella::test {
namespace {

int kills() {
    const QByteArray wanted = qgetenv("VIRSELLA_KILLS");
    return wanted.isEmpty() ? 300 : wanted.toInt();
}

TEST(KillTest, AKillAnywhereLeavesTheOldOrTheNewCountAndLosesAtMostTheLineBeingWritten) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("Virsella.hi");
    const QRegularExpression line(QStringLiteral("^ (\\d+) \\r\\n$"));
    std::mt19937 random(20261213);
    qulonglong last = 0;
    for (int kill = 0; kill < kills(); ++kill) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            execl(VIRSELLA_COUNT_LOOP, "virsella-count-loop", folder.path().toLocal8Bit().constData(), nullptr);
            _exit(127);
        }
        usleep(static_cast<useconds_t>(2000 + random() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the loop ended by itself: " << status;

        QFile file(path);
        if (!file.exists() && last == 0) continue;  // killed before its first write
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "after kill " << kill;
        const QString text = QString::fromLatin1(file.readAll());
        const auto match = line.match(text);
        ASSERT_TRUE(match.hasMatch()) << "after kill " << kill << ": " << text.toStdString();
        const qulonglong count = match.captured(1).toULongLong();
        ASSERT_GE(count, last) << "after kill " << kill;
        const qulonglong before = last;
        last = count;

        // Every deal counted since the last kill is in the journal, in order,
        // but for the one being written when this kill came.
        const Journal::Reading journal = Journal(QDir(folder.path()).filePath("Virsella.log")).read();
        ASSERT_LE(journal.skipped, kill + 1) << "only lines cut by a kill are unreadable";
        std::set<qulonglong> lines;
        for (std::size_t i = 0; i < journal.entries.size(); ++i) {
            lines.insert(static_cast<qulonglong>(journal.entries[i].moves));
            if (i > 0 && count < 100000) ASSERT_GT(journal.entries[i].moves, journal.entries[i - 1].moves);
        }
        for (qulonglong deal = before + 1; deal < count && count < 100000; ++deal)
            ASSERT_TRUE(lines.count(deal)) << "the line of deal " << deal << " is missing after kill " << kill;
    }
    EXPECT_GT(last, static_cast<qulonglong>(kills())) << "the loop made progress between kills";

    // What the kills left beside the file goes at the next start of the game.
    QDir dir(folder.path());
    for (const QString& name : dir.entryList(QDir::Files)) {
        QFile left(dir.filePath(name));
        ASSERT_TRUE(left.open(QIODevice::ReadWrite));
        left.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    StatisticsFile(path).removeStaleTemporaries();
    EXPECT_EQ(dir.entryList(QDir::Files), QStringList({"Virsella.hi", "Virsella.log"}));
}

}  // namespace
}  // namespace virsella::test
