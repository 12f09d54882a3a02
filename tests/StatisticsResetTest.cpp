// SPDX-License-Identifier: GPL-3.0-or-later
// Starting the statistics afresh loses nothing: the old journal and count are
// kept byte for byte under the dated names told, a second reset the same day
// keeps both generations, a line or a count another window writes during a
// reset lands whole in the old files or in the new ones, files that are links
// are kept as the files they lead to, and a reset stopped anywhere, by a kill
// or a full disk, is whole or never happened.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <atomic>
#include <csignal>
#include <thread>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileAccess.h"
#include "FileBytes.h"
#include "Journal.h"
#include "StatisticsFile.h"
#include "StatisticsReset.h"

namespace virsella::test {
namespace {

const QByteArray kOldJournal = "2026-12-13 14:05:31\t13\tвыигрыш\t34\t34\tда\tнет\t245\n"
                               "2026-12-13 14:10:00\t7\tпроигрыш\t2\t29\tнет\tнет\t12\n";
const QByteArray kOtherLine = "2026-12-13 15:00:00\t9\tпроигрыш\t0\t29\tнет\tнет\t5\tbeef\n";

class StatisticsResetTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return folder.filePath(name); }
    StatisticsReset::Result reset(const QDate& day = QDate(2026, 12, 13)) {
        return StatisticsReset::reset(path("Virsella.log"), path("Virsella.hi"), day);
    }
    // Every name in the folder, hidden ones too.
    QStringList names() const { return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System); }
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

// The game's files as links to files elsewhere (on this file system and on
// another): the dated names hold the old bytes as files of their own, and the
// files the links lead to start afresh, the links still links.
TEST_F(StatisticsResetTest, LinkedFilesAreKeptAsTheFilesTheyLeadTo) {
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/virsella-reset-XXXXXX"));
    for (const QString& real : {folder.filePath("real"), elsewhere.path()}) {
        SCOPED_TRACE(real.toStdString());
        for (const QString& name : names()) QFile::remove(path(name));
        QDir().mkpath(real);
        writeAll(real + "/count.hi", " 7 \r\n");
        writeAll(real + "/journal.log", kOldJournal);
        ASSERT_TRUE(QFile::link(real + "/count.hi", path("Virsella.hi")));
        ASSERT_TRUE(QFile::link(real + "/journal.log", path("Virsella.log")));
        const StatisticsReset::Result result = reset();
        ASSERT_TRUE(result.done) << result.reason.toStdString();
        EXPECT_EQ(result.kept, QStringList({"Virsella-2026-12-13.log", "Virsella-2026-12-13.hi"}));
        EXPECT_FALSE(QFileInfo(path("Virsella-2026-12-13.hi")).isSymLink());
        EXPECT_FALSE(QFileInfo(path("Virsella-2026-12-13.log")).isSymLink());
        EXPECT_EQ(readAll(path("Virsella-2026-12-13.hi")), QByteArray(" 7 \r\n"));
        EXPECT_EQ(readAll(path("Virsella-2026-12-13.log")), kOldJournal);
        EXPECT_EQ(readAll(real + "/count.hi"), QByteArray(" 0 \r\n"));
        EXPECT_EQ(readAll(real + "/journal.log"), QByteArray());
        EXPECT_TRUE(QFileInfo(path("Virsella.hi")).isSymLink());
        EXPECT_TRUE(QFileInfo(path("Virsella.log")).isSymLink());
    }
}

// A reset killed after each of its steps; then another window, which was
// waiting for the locks, ends a lost deal; then a start. Before the new count
// is in place nothing has changed; from then on the reset is whole, and the
// other window's line and count are in the new files. Either way nothing is
// left behind, and a reset after it keeps every line once.
TEST_F(StatisticsResetTest, AResetKilledAtAnyStepIsWholeOrNeverHappened) {
    using Step = StatisticsReset::Step;
    const struct {
        const char* name;
        Step step;
        bool happened;
    } kSteps[] = {
        {"count staged", Step::CountStaged, false},   {"planned", Step::Planned, false},
        {"old kept", Step::OldKept, false},           {"count in place", Step::CountInPlace, true},
        {"old named", Step::OldNamed, true},          {"journal in place", Step::JournalInPlace, true},
    };
    // The files here, kept as second names; or on another file system through
    // links, kept as copies.
    QTemporaryDir elsewhere(QStringLiteral("/dev/shm/virsella-reset-XXXXXX"));
    for (const auto& [name, step, happened] : kSteps) {
        for (const bool here : {true, false}) {
            SCOPED_TRACE(std::string(name) + (here ? ", here" : ", elsewhere"));
            for (const QString& file : names()) QFile::remove(path(file));
            for (const QString& file : QDir(elsewhere.path()).entryList(QDir::Files | QDir::Hidden))
                QFile::remove(elsewhere.filePath(file));
            const QString real = here ? folder.path() : elsewhere.path();
            writeAll(real + "/Virsella.hi", " 7 \r\n");
            writeAll(real + "/Virsella.log", kOldJournal);
            if (!here) {
                ASSERT_TRUE(QFile::link(real + "/Virsella.hi", path("Virsella.hi")));
                ASSERT_TRUE(QFile::link(real + "/Virsella.log", path("Virsella.log")));
            }
            const pid_t child = fork();
            if (child == 0) {
                StatisticsReset::reset(path("Virsella.log"), path("Virsella.hi"), QDate(2026, 12, 13), [&](Step reached) {
                    if (reached == step) raise(SIGKILL);
                });
                _exit(3);
            }
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "killed at its step";
            // The other window: its line and its loss.
            ASSERT_FALSE(FileAccess::appendLine(path("Virsella.log"), kOtherLine));
            ASSERT_EQ(StatisticsFile(path("Virsella.hi")).addOne().status, StatisticsFile::Update::Status::Written);
            StatisticsReset::recover(path("Virsella.log"), path("Virsella.hi"));
            if (happened) {
                EXPECT_EQ(names(), QStringList({"Virsella-2026-12-13.hi", "Virsella-2026-12-13.log", "Virsella.hi", "Virsella.log"}));
                EXPECT_EQ(readAll(path("Virsella-2026-12-13.hi")), QByteArray(" 7 \r\n"));
                EXPECT_EQ(readAll(path("Virsella-2026-12-13.log")), kOldJournal);
                EXPECT_EQ(readAll(path("Virsella.hi")), QByteArray(" 1 \r\n"));
                EXPECT_EQ(readAll(path("Virsella.log")), kOtherLine);
            } else {
                EXPECT_EQ(names(), QStringList({"Virsella.hi", "Virsella.log"}));
                EXPECT_EQ(readAll(path("Virsella.hi")), QByteArray(" 8 \r\n"));
                EXPECT_EQ(readAll(path("Virsella.log")), kOldJournal + kOtherLine);
            }
            if (!here) {
                EXPECT_EQ(QDir(real).entryList(QDir::Files | QDir::Hidden), QStringList({"Virsella.hi", "Virsella.log"}));
            }
            // The next reset keeps what is there, once.
            const StatisticsReset::Result next = reset();
            ASSERT_TRUE(next.done);
            int lines = 0;
            for (const QString& file : names())
                if (file.endsWith(".log")) lines += static_cast<int>(Journal(path(file)).read().entries.size());
            EXPECT_EQ(lines, 3);
        }
    }
}

// A disk too full for the reset's plan: refused, with nothing changed and
// nothing left behind; tried again with room, it keeps the files under the
// day's first names.
TEST_F(StatisticsResetTest, AResetRefusedLeavesNothingBehind) {
    writeAll(path("Virsella.hi"), " 7 \r\n");
    writeAll(path("Virsella.log"), kOldJournal);
    const pid_t child = fork();
    if (child == 0) {
        // Writes past 64 bytes fail as on a full disk; the count's 5 bytes fit, the plan does not.
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{64, 64};
        setrlimit(RLIMIT_FSIZE, &small);
        const StatisticsReset::Result refused = reset();
        _exit(!refused.done && !refused.reason.isEmpty() && refused.kept.isEmpty() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "refused and said why";
    EXPECT_EQ(names(), QStringList({"Virsella.hi", "Virsella.log"}));
    EXPECT_EQ(readAll(path("Virsella.hi")), QByteArray(" 7 \r\n"));
    EXPECT_EQ(readAll(path("Virsella.log")), kOldJournal);
    const StatisticsReset::Result retried = reset();
    ASSERT_TRUE(retried.done);
    EXPECT_EQ(retried.kept, QStringList({"Virsella-2026-12-13.log", "Virsella-2026-12-13.hi"}));
}

}  // namespace
}  // namespace virsella::test
