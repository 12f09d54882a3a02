// SPDX-License-Identifier: GPL-3.0-or-later
// The game killed while it ends a lost deal, at chosen points: while it waits
// for the count's lock, and while it waits for the journal's (its raised count
// staged beside the count and named in its kept end, not yet in place).
// Whatever the point, and whatever another window counts meanwhile, the next
// start finds either the deal to offer back with nothing counted, or the loss
// counted once and journaled once. The points are held by the test taking
// those locks itself, so no kill depends on timing.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <chrono>
#include <thread>

#include "GameFixture.h"

namespace virsella::test {
namespace {

// One run of the game in a folder, its state folder inside it.
struct GameRun : GameOnDisk {
    explicit GameRun(const QTemporaryDir& folder)
        : GameOnDisk(folder.path(), QDir(folder.path()).filePath(QStringLiteral("state"))) {}

    // As the window does after each step: a step that changed the table is kept.
    void step() {
        const Game::Outcome outcome = game.Main(Game::Mode::Stock, "");
        if (outcome == Game::Outcome::Changed) results.keepInPlay();
        results.settle(outcome);
    }
};

// Holds a file's lock as another program would.
struct HeldLock {
    explicit HeldLock(const QString& path) : fd(open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT, 0644)) {
        EXPECT_EQ(flock(fd, LOCK_EX), 0);
    }
    ~HeldLock() { close(fd); }
    int fd;
};

enum class Point { WaitingForTheCount, WaitingForTheJournal };

class EndKill : public testing::Test {
protected:
    QString path(const char* name) const { return QDir(folder.path()).filePath(name); }
    QByteArray count() const {
        QFile file(path("Virsella.hi"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The raise staged and named in the kept end: the child waits for the journal now.
    bool raiseStaged() const {
        QFile kept(QDir(folder.path()).filePath("state/deal-in-play"));
        return !QDir(folder.path()).entryList({".Virsella.hi.virsella-lost-*"}, QDir::Files | QDir::Hidden).isEmpty() &&
               kept.open(QIODevice::ReadOnly) && kept.readAll().contains("\nend lost .Virsella.hi.virsella-lost-");
    }

    // Deals 1998 and clicks the stock 28 times, then, once the parent knows,
    // makes the 29th click that loses the deal; the parent kills it at the point.
    void killWhileLosing(Point point) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            GameRun run(folder);
            run.program.DealNo = 1998;
            run.results.settle(run.game.startDeal());
            for (int i = 0; i < 28; ++i) run.step();
            if (write(ready[1], "1", 1) != 1) _exit(1);
            run.step();  // lost: waits here for the lock the parent holds
            _exit(0);
        }
        close(ready[1]);
        {
            const HeldLock held(path(point == Point::WaitingForTheCount ? "Virsella.hi" : "Virsella.log"));
            char byte = 0;
            ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the child ended before its last click";
            if (point == Point::WaitingForTheJournal)
                // The raise is staged and kept before the journal is written; then the child waits.
                for (int i = 0; i < 6000 && !raiseStaged(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the child was to be killed waiting for the lock: " << status;
        }
        close(ready[0]);
    }

    QTemporaryDir folder;
};

class EndKillTest : public EndKill, public testing::WithParamInterface<Point> {};

INSTANTIATE_TEST_SUITE_P(Points, EndKillTest, testing::Values(Point::WaitingForTheCount, Point::WaitingForTheJournal),
                         [](const auto& point) {
                             return point.param == Point::WaitingForTheCount ? "waitingForTheCount" : "waitingForTheJournal";
                         });

TEST_P(EndKillTest, TheNextStartFindsTheDealOrItsWholeEnd) {
    QFile seven(path("Virsella.hi"));
    ASSERT_TRUE(seven.open(QIODevice::WriteOnly));
    seven.write(" 7 \r\n");
    seven.close();
    ASSERT_NO_FATAL_FAILURE(killWhileLosing(GetParam()));
    if (GetParam() == Point::WaitingForTheJournal) {
        EXPECT_EQ(count(), QByteArray(" 7 \r\n")) << "not raised yet";
    }

    GameRun next(folder);
    const std::optional<KeptDeal> offered = next.results.takeInterrupted();
    const Journal::Reading journal = next.journal.read();
    if (GetParam() == Point::WaitingForTheCount) {
        ASSERT_TRUE(offered) << "the deal is offered back";
        EXPECT_EQ(offered->steps.size(), 28u) << "just before the click that lost it";
        EXPECT_EQ(count(), QByteArray(" 7 \r\n"));
        EXPECT_TRUE(journal.entries.empty());
        return;
    }
    EXPECT_FALSE(offered) << "its end is finished instead";
    EXPECT_EQ(count(), QByteArray(" 8 \r\n")) << "counted once";
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0].result, JournalEntry::Result::Lost);
    EXPECT_EQ(journal.entries[0].stockClicks, 29);
    EXPECT_FALSE(QFile::exists(next.keeper.path()));
    EXPECT_TRUE(next.shell.informations.empty());
}

// Window 1 is killed with its loss kept and staged; window 2, open all along
// in another process, loses a deal of its own meanwhile. The next start counts
// window 1's loss too: two losses journaled, the count two higher.
TEST_F(EndKill, AnotherWindowsLossMeanwhileDoesNotHideThisOne) {
    QFile seven(path("Virsella.hi"));
    ASSERT_TRUE(seven.open(QIODevice::WriteOnly));
    seven.write(" 7 \r\n");
    seven.close();
    ASSERT_NO_FATAL_FAILURE(killWhileLosing(Point::WaitingForTheJournal));
    // Window 2: a state folder of its own, the same game folder.
    const pid_t other = fork();
    if (other == 0) {
        GameOnDisk second(folder.path(), QDir(folder.path()).filePath(QStringLiteral("state2")));
        second.program.DealNo = 1998;
        second.results.settle(second.game.startDeal());
        for (int i = 0; i < 29; ++i) {
            const Game::Outcome outcome = second.game.Main(Game::Mode::Stock, "");
            if (outcome == Game::Outcome::Changed) second.results.keepInPlay();
            second.results.settle(outcome);
        }
        _exit(second.program.InPlay == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(other, &status, 0), other);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(count(), QByteArray(" 8 \r\n")) << "window 2's loss";

    GameRun next(folder);
    EXPECT_FALSE(next.results.takeInterrupted());
    EXPECT_EQ(count(), QByteArray(" 9 \r\n")) << "window 1's loss counted too";
    const Journal::Reading journal = next.journal.read();
    ASSERT_EQ(journal.entries.size(), 2u);
    EXPECT_NE(journal.entries[0].id, journal.entries[1].id);
    EXPECT_TRUE(QDir(folder.path()).entryList({".Virsella.hi.virsella-lost-*"}, QDir::Files | QDir::Hidden).isEmpty());
    // And a start after that adds nothing.
    GameRun later(folder);
    EXPECT_FALSE(later.results.takeInterrupted());
    EXPECT_EQ(count(), QByteArray(" 9 \r\n"));
    EXPECT_EQ(later.journal.read().entries.size(), 2u);
}

// A second window keeps no deal (the first, alive, keeps its own), so no kept
// end names its loss: the raise is staged under the deal's id instead. Killed
// with it staged, before its journal line or (the line written as the kill
// would have found it) after: a start while the first window still plays
// counts the loss exactly when its line is there, and clears the raise away.
TEST_F(EndKill, AWindowThatKeepsNoDealLeavesItsEndWhereAStartFindsIt) {
    for (const bool journaled : {false, true}) {
        SCOPED_TRACE(journaled ? "after its line" : "before its line");
        QFile seven(path("Virsella.hi"));
        ASSERT_TRUE(seven.open(QIODevice::WriteOnly));
        seven.write(" 7 \r\n");
        seven.close();
        QFile::remove(path("Virsella.log"));
        GameRun first(folder);
        first.program.DealNo = 13;
        first.results.settle(first.game.startDeal());
        first.step();
        ASSERT_TRUE(QFile::exists(first.keeper.path())) << "the first window keeps its deal";
        const QStringList staged = {".Virsella.hi.virsella-lost-*"};
        const auto stagedNow = [&] { return QDir(folder.path()).entryList(staged, QDir::Files | QDir::Hidden); };
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(ready[0]);
            GameRun second(folder);
            second.program.DealNo = 1998;
            second.results.settle(second.game.startDeal());
            for (int i = 0; i < 28; ++i) second.step();
            if (write(ready[1], "1", 1) != 1) _exit(1);
            second.step();  // lost: waits for the journal's lock
            _exit(0);
        }
        close(ready[1]);
        {
            const HeldLock held(path("Virsella.log"));
            char byte = 0;
            ASSERT_EQ(read(ready[0], &byte, 1), 1);
            for (int i = 0; i < 6000 && stagedNow().isEmpty(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
            kill(child, SIGKILL);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status));
        }
        close(ready[0]);
        ASSERT_EQ(stagedNow().size(), 1);
        const std::string id = stagedNow()[0].section('-', -1).toStdString();
        if (journaled) {
            JournalEntry line{"2026-12-13 14:05:31", "1998", JournalEntry::Result::Lost, 0, 29, false, 0u, 3, id};
            ASSERT_FALSE(first.journal.append(line));
        }
        {
            GameRun next(folder);
            EXPECT_FALSE(next.results.takeInterrupted()) << "the first window's deal is its own";
            EXPECT_EQ(count(), journaled ? QByteArray(" 8 \r\n") : QByteArray(" 7 \r\n"));
            EXPECT_EQ(next.journal.read().entries.size(), journaled ? 1u : 0u);
            EXPECT_TRUE(stagedNow().isEmpty());
            EXPECT_TRUE(QFile::exists(first.keeper.path())) << "and left alone";
        }
        GameRun later(folder);
        later.results.takeInterrupted();
        EXPECT_EQ(count(), journaled ? QByteArray(" 8 \r\n") : QByteArray(" 7 \r\n")) << "once";
        first.keeper.forget();
    }
}

// A lost deal taken up again from one of its steps, then the window killed:
// the next start offers it back, for its id is its own, not its journaled
// loss's. Lost again, it gets a second line under that id.
TEST(EndKillStateTest, ALostDealTakenUpAgainIsOfferedBackAfterAKill) {
    QTemporaryDir folder;
    std::string lostId;
    {
        GameRun first(folder);
        first.program.DealNo = 13;
        first.results.settle(first.game.startDeal());
        for (int i = 0; i < 29; ++i) first.step();
        ASSERT_EQ(first.program.InPlay, 0);
        lostId = first.journal.read().entries.at(0).id;
        ASSERT_TRUE(first.game.returnToStep(29));
        first.results.continueEnded();
        first.results.keepInPlay();
    }  // killed: the kept deal stays
    GameRun next(folder);
    const std::optional<KeptDeal> offered = next.results.takeInterrupted();
    ASSERT_TRUE(offered);
    EXPECT_NE(offered->id, lostId);
    EXPECT_EQ(offered->steps.size(), 28u);
    // Put back as the window does, then lost again.
    next.keeper.adopt();
    next.program.DealNo = *replayableNumber(*offered);
    next.game.startDeal();
    for (const std::string& step : offered->steps) next.game.takeStep(step);
    next.results.restoreId(offered->id);
    next.step();
    const Journal::Reading journal = next.journal.read();
    ASSERT_EQ(journal.entries.size(), 2u);
    EXPECT_EQ(journal.entries[1].id, offered->id);
    EXPECT_EQ(next.file.read().text, "2");
}

// Killed after its journal line, just before the kept deal is forgotten: the
// next start adds nothing.
TEST(EndKillStateTest, AnEndAlreadyCountedAndJournaledIsNotDoneTwice) {
    QTemporaryDir folder;
    {
        GameRun first(folder);
        first.program.DealNo = 1998;
        first.results.settle(first.game.startDeal());
        for (int i = 0; i < 29; ++i) first.step();
        const Journal::Reading lost = first.journal.read();
        ASSERT_EQ(lost.entries.size(), 1u);
        // The kept deal as it stood just before it was forgotten; then the kill.
        KeptDeal ended = first.results.dealInPlay();
        ended.end = DealEnd{JournalEntry::Result::Lost, std::nullopt, lost.entries[0].when, "0"};
        ASSERT_FALSE(first.keeper.keep(ended));
    }
    GameRun next(folder);
    EXPECT_FALSE(next.results.takeInterrupted());
    EXPECT_EQ(next.file.read().text, "1");
    EXPECT_EQ(next.journal.read().entries.size(), 1u);
    EXPECT_FALSE(QFile::exists(next.keeper.path()));
}

}  // namespace
}  // namespace virsella::test
