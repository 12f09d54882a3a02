// Starting the statistics afresh loses nothing: the old journal and count are
// kept byte for byte under the dated names told, a second reset the same day
// keeps both generations, and a line or a count another window writes during a
// reset lands whole in the old files or in the new ones.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <thread>

#include "FileAccess.h"
#include "FileBytes.h"
#include "Journal.h"
#include "StatisticsFile.h"
#include "StatisticsReset.h"

namespace virsella::test {
namespace {



class StatisticsResetTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    StatisticsReset::Result reset(const QDate& day = QDate(2026, 12, 13)) {
        return StatisticsReset::reset(path("Virsella.log"), path("Virsella.hi"), day);
    }
    QTemporaryDir folder;
};

TEST_F(StatisticsResetTest, TheOldFilesAreKeptByteForByteUnderTheNamesTold) {
    const QByteArray journal = "2026-12-13 14:05:31\t13\tвыигрыш\t34\t34\tда\tнет\t245\nнечитаемая строка";
    const QByteArray count = " 41 junk after\r\n";
    writeAll(path("Virsella.log"), journal);
    writeAll(path("Virsella.hi"), count);
    const StatisticsReset::Result first = reset();
    ASSERT_TRUE(first.done) << first.reason.toStdString();
    EXPECT_EQ(first.kept, QStringList({"Virsella-2026-12-13.log", "Virsella-2026-12-13.hi"}));
    EXPECT_EQ(readAll(path("Virsella-2026-12-13.log")), journal);
    EXPECT_EQ(readAll(path("Virsella-2026-12-13.hi")), count);
    EXPECT_EQ(readAll(path("Virsella.hi")), QByteArray(" 0 \r\n")) << "the count in its own format";
    EXPECT_EQ(readAll(path("Virsella.log")), QByteArray());

    // A second reset that day keeps both: three generations in all.
    const QByteArray laterJournal = "2026-12-13 15:00:00\t7\tпроигрыш\t2\t29\tнет\tнет\t12\n";
    writeAll(path("Virsella.log"), laterJournal);
    writeAll(path("Virsella.hi"), " 1 \r\n");
    const StatisticsReset::Result second = reset();
    ASSERT_TRUE(second.done);
    EXPECT_EQ(second.kept, QStringList({"Virsella-2026-12-13-2.log", "Virsella-2026-12-13-2.hi"}));
    EXPECT_EQ(readAll(path("Virsella-2026-12-13.log")), journal) << "never overwritten";
    EXPECT_EQ(readAll(path("Virsella-2026-12-13.hi")), count);
    EXPECT_EQ(readAll(path("Virsella-2026-12-13-2.log")), laterJournal);
    EXPECT_EQ(readAll(path("Virsella-2026-12-13-2.hi")), QByteArray(" 1 \r\n"));

    // A name of the player's in the way is passed over, not written over.
    writeAll(path("Virsella-2026-12-14.hi"), "the player's own");
    writeAll(path("Virsella.log"), laterJournal);
    const StatisticsReset::Result third = reset(QDate(2026, 12, 14));
    ASSERT_TRUE(third.done);
    EXPECT_EQ(third.kept, QStringList({"Virsella-2026-12-14-2.log", "Virsella-2026-12-14-2.hi"}));
    EXPECT_EQ(readAll(path("Virsella-2026-12-14.hi")), QByteArray("the player's own"));
}

TEST_F(StatisticsResetTest, NothingPlayedYetIsNothingToKeep) {
    const StatisticsReset::Result result = reset();
    ASSERT_TRUE(result.done);
    EXPECT_TRUE(result.kept.isEmpty());
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList({"Virsella.hi", "Virsella.log"}));
}

// A folder where the count should be: the player is told, and the journal stays as it was.
TEST_F(StatisticsResetTest, ACountThatCannotBeWrittenIsToldAndTheJournalStays) {
    writeAll(path("Virsella.log"), "line\n");
    ASSERT_TRUE(QDir(folder.path()).mkdir("Virsella.hi"));
    const StatisticsReset::Result result = reset();
    EXPECT_FALSE(result.done);
    EXPECT_FALSE(result.reason.isEmpty());
    EXPECT_EQ(readAll(path("Virsella.log")), QByteArray("line\n"));
}

// Another window ends deals while this one starts afresh, again and again:
// every line it journals and every loss it counts is in the old files or the
// new ones, whole.
TEST_F(StatisticsResetTest, AnotherWindowsLinesAndCountsAreNeverLost) {
    const Journal journal(path("Virsella.log"));
    const StatisticsFile count(path("Virsella.hi"));
    // The other window ends deals all along; this one starts afresh a set number
    // of times, once the other has ended its first: no pace of either is assumed.
    constexpr int kResets = 12;
    std::atomic<bool> stop{false};
    std::atomic<int> deals{0};
    std::thread other([&] {
        while (!stop) {
            JournalEntry entry{"2026-12-13 14:05:31", std::to_string(deals.load()), JournalEntry::Result::Lost, 1, 29, false, 0u, 5};
            EXPECT_FALSE(journal.append(entry));
            EXPECT_EQ(count.addOne().status, StatisticsFile::Update::Status::Written);
            ++deals;
        }
    });
    while (deals == 0) std::this_thread::yield();
    for (int i = 0; i < kResets; ++i) {
        EXPECT_TRUE(reset().done);
        // Room for the other window between resets, as a player's clicks leave it.
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
    stop = true;
    other.join();
    int lines = 0;
    long long counted = 0;
    for (const QString& name : QDir(folder.path()).entryList(QDir::Files)) {
        if (name.endsWith(".log")) {
            const Journal::Reading reading = Journal(path(name)).read();
            EXPECT_EQ(reading.skipped, 0) << name.toStdString();
            lines += static_cast<int>(reading.entries.size());
        } else if (name.endsWith(".hi")) {
            counted += StatisticsFile(path(name)).read().text.empty() ? 0 : std::stoll(StatisticsFile(path(name)).read().text);
        }
    }
    EXPECT_EQ(lines, deals.load());
    EXPECT_EQ(counted, deals.load());
}

}  // namespace
}  // namespace virsella::test
