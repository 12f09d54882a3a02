// SPDX-License-Identifier: GPL-3.0-or-later
// A kept deal found at start is checked, not trusted: an end is honoured only
// when the deal's steps play out to it, a damaged end is left out with the
// deal kept and the player told, a count that cannot be raised now keeps the
// end for the next start, and a deal already journaled (an answered offer in
// a state folder the player cannot write) is not offered again.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "GameFixture.h"
#include "FileBytes.h"
#include "solver/Solver.h"

namespace virsella::test {
namespace {



// The steps of deal 1998 to its loss: 29 stock clicks, the last one losing it.
std::string losingSteps(int clicks) {
    std::string steps;
    for (int i = 0; i < clicks; ++i) steps += i == 0 ? "S" : " S";
    return steps;
}

class KeptEndTest : public ::testing::Test {
protected:
    KeptEndTest() { writeAll(path("Virsella.hi"), " 7 \r\n"); }
    QString path(const QString& name) const { return QDir(folder.path()).filePath(name); }
    QString keptPath() const { return path("state/deal-in-play"); }
    void keep(const std::string& body) {
        writeAll(keptPath(), QByteArray::fromStdString("virsella deal in play 1\n" + body));
    }
    GameOnDisk start() { return GameOnDisk(folder.path(), path("state")); }
    QTemporaryDir folder;
};

// Files with an end line, each found at start: what is counted, journaled,
// offered and told.
TEST_F(KeptEndTest, AnEndIsHonouredOnlyWhenTheStepsPlayOutToIt) {
    const std::string won = [] {
        std::string line;
        for (const std::string& step : Solver::solveDeck(DealGenerator().deckOrder(13)).line)
            line += (line.empty() ? "" : " ") + step;
        return line;
    }();
    struct Case {
        const char* name;
        std::string body;
        const char* count;   // afterwards
        int journaled;       // lines
        bool offered;
        bool told;
    };
    const Case cases[] = {
        {"a loss played out", "deal 1998\nhelps 0\nsteps " + losingSteps(29) + "\nend lost - 2026-12-13 14:05:31\n",
         " 7 \r\n", 1, false, false},
        {"a loss with a staged raise gone: counted already",
         "deal 1998\nhelps 0\nsteps " + losingSteps(29) + "\nid 0a1b\nend lost .Virsella.hi.virsella-new-Ab12Cd 2026-12-13 14:05:31\n",
         " 7 \r\n", 1, false, false},
        {"a win played out", "deal 13\nhelps 0\nsteps " + won + "\nend won - 2026-12-13 14:05:31\n", " 7 \r\n", 1, false,
         false},
        {"a loss with no steps", "deal 1998\nhelps 0\nsteps\nend lost 5 2026-12-13 14:05:31\n", " 7 \r\n", 0, false, true},
        {"a loss whose steps are still in play",
         "deal 1998\nhelps 0\nsteps " + losingSteps(5) + "\nend lost 7 2026-12-13 14:05:31\n", " 7 \r\n", 0, true, true},
        {"a win whose steps are no moves", "deal 13\nhelps 0\nsteps S H6 H6\nend won - 2026-12-13 14:05:31\n", " 7 \r\n", 0,
         false, true},
        {"a win that is a loss", "deal 1998\nhelps 0\nsteps " + losingSteps(29) + "\nend won - 2026-12-13 14:05:31\n",
         " 7 \r\n", 0, false, true},
        {"a damaged end", "deal 1998\nhelps 0\nsteps " + losingSteps(5) + "\nseconds 12\nend lost 4x\n", " 7 \r\n", 0, true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(path("Virsella.log"));
        writeAll(path("Virsella.hi"), " 7 \r\n");
        keep(c.body);
        GameOnDisk game = start();
        const std::optional<KeptDeal> offered = game.results.takeInterrupted();
        EXPECT_EQ(offered.has_value(), c.offered);
        EXPECT_EQ(readAll(path("Virsella.hi")), QByteArray(c.count));
        EXPECT_EQ(static_cast<int>(game.journal.read().entries.size()), c.journaled);
        EXPECT_EQ(!game.shell.informations.empty(), c.told);
        if (!c.offered) {
            EXPECT_FALSE(QFile::exists(keptPath())) << "finished or put aside";
        } else {
            EXPECT_FALSE(offered->end) << "offered as a deal in play, its end left out";
            game.keeper.forget();
        }
    }
}

// The count held by another program longer than the game waits: the loss is
// not lost. Told, the end stays kept with its staged count (however old: the
// start that leaves it does not clear it away), and the next start counts it.
TEST_F(KeptEndTest, ACountLockedAtStartKeepsTheEndForTheNextStart) {
    for (const char* staged : {".Virsella.hi.virsella-lost-0a1b", ".Virsella.hi.virsella-new-Ab12Cd"}) {
        SCOPED_TRACE(staged);
        writeAll(path("Virsella.hi"), " 7 \r\n");
        QFile::remove(path("Virsella.log"));
        keep("deal 1998\nhelps 0\nsteps " + losingSteps(29) + "\nid 0a1b\nend lost " + staged + " 2026-12-13 14:05:31\n");
        writeAll(path(staged), " 8 \r\n");  // staged, never put in place
        QFile(path(staged)).setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
        {
            const int held = ::open(QFile::encodeName(path("Virsella.hi")).constData(), O_RDWR);
            ASSERT_EQ(::flock(held, LOCK_EX), 0);
            GameOnDisk game = start();
            EXPECT_FALSE(game.results.takeInterrupted());
            ::close(held);
            ASSERT_EQ(game.shell.informations.size(), 1u);
            EXPECT_NE(game.shell.informations[0].find("Проигрыш будет записан при следующем запуске."), std::string::npos);
            EXPECT_EQ(readAll(path("Virsella.hi")), QByteArray(" 7 \r\n"));
            EXPECT_TRUE(game.journal.read().entries.empty());
            EXPECT_TRUE(QFile::exists(keptPath())) << "kept for the next start";
            EXPECT_TRUE(QFile::exists(path(staged))) << "as the player was told";
        }
        GameOnDisk next = start();
        EXPECT_FALSE(next.results.takeInterrupted());
        EXPECT_TRUE(next.shell.informations.empty());
        EXPECT_EQ(readAll(path("Virsella.hi")), QByteArray(" 8 \r\n"));
        ASSERT_EQ(next.journal.read().entries.size(), 1u);
        EXPECT_EQ(next.journal.read().entries[0].id, "0a1b");
        EXPECT_FALSE(QFile::exists(keptPath()));
        EXPECT_FALSE(QFile::exists(path(staged)));
    }
}

// A state folder the player cannot write: the deal in play cannot be removed,
// but once answered "Нет" it is journaled once and not offered again.
TEST_F(KeptEndTest, AnAnsweredOfferIsNotMadeAgainWhereTheDealCannotBeRemoved) {
    keep("deal 1998\nhelps 0\nsteps " + losingSteps(5) + "\nseconds 30\nid 0a1b\n");
    // The player is not root, whom no folder refuses: the starts run as "nobody" when this test is root's.
    for (const QString& name : {QString(), QStringLiteral("state")}) ::chmod(QFile::encodeName(path(name)).constData(), 0777);
    ::chmod(QFile::encodeName(path("Virsella.hi")).constData(), 0666);
    ::chmod(QFile::encodeName(keptPath()).constData(), 0644);
    ASSERT_EQ(::chmod(QFile::encodeName(path("state")).constData(), 0555), 0);
    const pid_t child = fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(3);
        int offers = 0;
        for (int start = 0; start < 3; ++start) {
            GameOnDisk game(folder.path(), path("state"));
            if (const auto deal = game.results.takeInterrupted()) {
                ++offers;
                game.results.abandonKept(*deal);  // "Нет"
            }
        }
        _exit(offers == 1 ? 0 : 10 + offers);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ::chmod(QFile::encodeName(path("state")).constData(), 0755);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "offered at one start of three";
    const Journal::Reading journal = Journal(path("Virsella.log")).read();
    ASSERT_EQ(journal.entries.size(), 1u);
    EXPECT_EQ(journal.entries[0].result, JournalEntry::Result::Abandoned);
    EXPECT_TRUE(QFile::exists(keptPath())) << "the folder kept it";
}

}  // namespace
}  // namespace virsella::test
