// SPDX-License-Identifier: GPL-3.0-or-later
// The deal in play kept on disk: its text reads back, it belongs to the window
// that wrote it, and anything else in its place is no deal at all.

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "KeptDeal.h"
#include "QtPrinters.h"

namespace virsella {
namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

const KeptDeal kThirteen{"13", 0, {"S"}, std::nullopt};

TEST(KeptDeal, ReadsBackWhatIsKept) {
    QTemporaryDir dir;
    DealKeeper keeper(QDir(dir.path()).filePath("data/virsella/deal-in-play"));
    EXPECT_FALSE(keeper.read().deal) << "nothing kept yet";
    const KeptDeal deals[] = {
        {"1998", 0, {"S"}, std::nullopt},
        {"31.13", 6, {"S", "S", "H8", "S"}, std::nullopt},
        {"525.252", 15, {}, std::nullopt},
        {"0", 1, {"S", "PA"}, std::nullopt},
        {"1998", 0, {"S"}, DealEnd{JournalEntry::Result::Lost, std::nullopt, "2026-12-13 14:05:31", "41"}, 95},
        {"1998", 0, {"S"}, DealEnd{JournalEntry::Result::Lost, ".Virsella.hi.virsella-new-Ab12Cd", "2026-12-13 14:05:31"}, 95,
         "3f2a9c0d1b7e4a55"},
        {"1998", 2, {"S"}, DealEnd{JournalEntry::Result::Lost, std::nullopt, "2026-12-13 14:05:31"}},
        {"13", 0, {"S"}, DealEnd{JournalEntry::Result::Won, std::nullopt, "2026-01-02 03:04:05"}},
        {"13", 0, {"S"}, DealEnd{JournalEntry::Result::Abandoned, std::nullopt, "2026-01-02 03:04:05"}},
    };
    for (const KeptDeal& deal : deals) {
        ASSERT_FALSE(keeper.keep(deal));
        EXPECT_EQ(keeper.read().deal, deal) << DealKeeper::format(deal);
    }
    EXPECT_EQ(DealKeeper::format(deals[1]), "virsella deal in play 1\ndeal 31.13\nhelps 6\nsteps S S H8 S\nseconds 0\n");
    EXPECT_EQ(DealKeeper::format(deals[4]),
              "virsella deal in play 1\ndeal 1998\nhelps 0\nsteps S\nseconds 95\nend lost 41 2026-12-13 14:05:31\n");
    EXPECT_EQ(DealKeeper::format(deals[5]),
              "virsella deal in play 1\ndeal 1998\nhelps 0\nsteps S\nseconds 95\nid 3f2a9c0d1b7e4a55\n"
              "end lost .Virsella.hi.virsella-new-Ab12Cd 2026-12-13 14:05:31\n");
    // Seconds beyond what the file holds are written as the most it holds, and read back.
    KeptDeal long_ = deals[0];
    long_.seconds = 2000000000;
    ASSERT_TRUE(DealKeeper::parse(DealKeeper::format(long_)));
    EXPECT_EQ(DealKeeper::parse(DealKeeper::format(long_))->seconds, KeptDeal::kMostSeconds);
    // A file of an earlier version, without the seconds, still reads.
    EXPECT_EQ(DealKeeper::parse("virsella deal in play 1\ndeal 13\nhelps 0\nsteps S\n"), kThirteen);
    keeper.forget();
    EXPECT_FALSE(QFile::exists(keeper.path()));
}

// A second window finds the first one's deal kept while the first still runs:
// it neither offers nor touches it. Once the first is killed the deal is
// still not the second's: it stays for the next start to offer.
TEST(KeptDeal, OnlyTheWindowThatWroteItRemovesOrReplacesIt) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("deal-in-play");
    auto first = std::make_unique<DealKeeper>(path);
    ASSERT_FALSE(first->keep(kThirteen));
    DealKeeper second(path);
    EXPECT_FALSE(second.read().deal);
    EXPECT_TRUE(second.keep({"40", 0, {"S", "S"}, std::nullopt}).has_value());
    second.forget();
    first.reset();  // as a kill ends the process, the lock goes; the file stays
    const QByteArray left = contents(path);
    EXPECT_TRUE(second.keep({"40", 0, {"S", "S", "S"}, std::nullopt}).has_value()) << "a dead window's deal is no one's";
    second.forget();
    EXPECT_EQ(contents(path), left);
    DealKeeper third(path);
    EXPECT_EQ(third.read().deal, kThirteen) << "offered at the next start";
    EXPECT_TRUE(second.keep({"40", 0, {"S"}, std::nullopt}).has_value()) << "the start that offers it holds it";
    third.adopt();
    ASSERT_FALSE(third.keep({"13", 0, {"S", "S"}, std::nullopt})) << "taken over, it is the new window's";
    third.forget();
    EXPECT_FALSE(QFile::exists(path));
}

TEST(KeptDeal, AnythingElseIsNoDeal) {
    const char* bad[] = {
        "",
        "virsella deal in play 1\ndeal 1998\nhelps 0\nsteps S",        // cut short
        "virsella deal in play 2\ndeal 1998\nhelps 0\nsteps S\n",      // another form
        "virsella deal in play 1\ndeal 1998.0\nhelps 0\nsteps S\n",    // not as the title writes it
        "virsella deal in play 1\ndeal -1\nhelps 0\nsteps S\n",
        "virsella deal in play 1\ndeal nan\nhelps 0\nsteps S\n",
        "virsella deal in play 1\ndeal 1998\nhelps 16\nsteps S\n",
        "virsella deal in play 1\ndeal 1998\nhelps x\nsteps S\n",
        "virsella deal in play 1\ndeal 1998\nhelps 0\nsteps S X1\n",
        "virsella deal in play 1\ndeal 1998\nhelps 0\nsteps S  S\n",
        "virsella deal in play 1\ndeal 1998\nhelps 0\nsteps S\nmore\n",
        "virsella deal in play 1\nhelps 0\ndeal 1998\nsteps S\n",
        "virsella deal in play 1\ndeal 1998\nhelps 0\nsteps S\nid XYZ\n",
        "virsella deal in play 1\ndeal 1998\nhelps 0\nsteps S\nend won - 2026-12-13 14:05:31\nid 12\n",
        "virsella deal in play 1\ndeal 1998\nhelps 0\nsteps S\nseconds -1\n",
        "virsella deal in play 1\ndeal 1998\nhelps 0\nsteps S\nseconds 9x\n",
        "virsella deal in play 1\ndeal 1998\nhelps 0\nsteps S\nend won - 2026-12-13 14:05:31\nseconds 5\n",  // out of order
        "virsella deal in play 1\ndeal 1998\nhelps 0\nsteps S\nseconds 5\nseconds 5\n",
    };
    for (const char* text : bad) EXPECT_FALSE(DealKeeper::parse(text)) << text;

    // A damaged end line: the deal is kept without it, and it is said to be left out.
    const char* damagedEnds[] = {
        "end lost 4x 2026-12-13 14:05:31",
        "end won 4 2026-12-13 14:05:31",  // a win counts nothing
        "end lost .Virsella.hi.virsella-new-/etc/x 2026-12-13 14:05:31",
        "end drawn - 2026-12-13 14:05:31",
        "end lost 4 2026-13-13 14:05:31",
        "end lost 4",
        "endless",
    };
    for (const char* end : damagedEnds) {
        const auto deal = DealKeeper::parse(std::string("virsella deal in play 1\ndeal 1998\nhelps 0\nsteps S\n") + end + "\n");
        ASSERT_TRUE(deal) << end;
        EXPECT_FALSE(deal->end) << end;
        EXPECT_TRUE(deal->endUnreadable) << end;
        EXPECT_EQ(deal->steps, std::vector<std::string>{"S"});
    }

    // A regular file of another form is found unusable; a FIFO, a folder or a
    // huge file in its place is not read, and is left alone.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("deal-in-play");
    DealKeeper keeper(path);
    write(path, "virsella deal in play 1\ndeal 1998\n");
    EXPECT_TRUE(keeper.read().unusable);
    QFile::remove(path);
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    EXPECT_FALSE(keeper.read().deal);
    keeper.adopt();
    keeper.forget();
    EXPECT_TRUE(QFileInfo(path).exists());
    QFile::remove(path);
    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(DealKeeper::kFileLimit + 1));
    big.close();
    const DealKeeper::Found found = keeper.read();
    EXPECT_FALSE(found.deal);
    EXPECT_FALSE(found.unusable);
}

// A link in the kept deal's place, or in its lock's, is never followed: the
// player's file it leads to is neither read as a deal, written nor removed,
// and the link stays.
TEST(KeptDeal, ALinkIsIgnoredAndLeftInPlace) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("deal-in-play");
    const QString players = QDir(dir.path()).filePath("my-notes.txt");
    const QByteArray mine = QByteArray::fromStdString(DealKeeper::format(kThirteen));
    struct Case {
        const char* name;
        QString link;
    };
    for (const Case& c : {Case{"the kept deal", path}, Case{"its lock", path + ".lock"}}) {
        SCOPED_TRACE(c.name);
        write(players, mine);
        ASSERT_TRUE(QFile::link(players, c.link));
        DealKeeper keeper(path);
        EXPECT_FALSE(keeper.read().deal);
        keeper.adopt();
        EXPECT_TRUE(keeper.keep({"13", 0, {"S", "S"}, std::nullopt}).has_value());
        keeper.forget();
        EXPECT_EQ(contents(players), mine);
        EXPECT_TRUE(QFileInfo(c.link).isSymLink());
        QFile::remove(path);
        QFile::remove(path + ".lock");
    }
}

// In a state folder the player can read but not write, a deal left there is
// still offered (it can be put back, though not kept any further).
TEST(KeptDeal, AReadOnlyFolderStillOffersItsDeal) {
    QTemporaryDir dir;
    const QString folder = QDir(dir.path()).filePath("state");
    const QString path = QDir(folder).filePath("deal-in-play");
    ASSERT_FALSE(DealKeeper(path).keep(kThirteen));
    QFile::remove(path + ".lock");
    const QByteArray name = QFile::encodeName(folder);
    // Root writes anywhere; the player here is nobody.
    constexpr uid_t kNobody = 65534;
    if (geteuid() == 0) {
        ASSERT_EQ(chown(QFile::encodeName(dir.path()).constData(), kNobody, kNobody), 0);
        ASSERT_EQ(chown(name.constData(), kNobody, kNobody), 0);
        ASSERT_EQ(chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(chmod(name.constData(), 0555), 0);
    const pid_t child = fork();
    if (child == 0) {
        if (geteuid() == 0 && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(3);
        DealKeeper keeper(path);
        _exit(keeper.read().deal == kThirteen ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    chmod(name.constData(), 0755);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(KeptDeal, StaleTemporariesOfTheKeptDealGoAndNothingElse) {
    QTemporaryDir dir;
    const QDir folder(dir.path());
    const QString path = folder.filePath("deal-in-play");
    const QStringList names = {".deal-in-play.virsella-new-A1b2C3", "deal-in-play.backup", ".deal-in-play.virsella-new-x"};
    for (const QString& name : names) {
        write(folder.filePath(name), "x");
        QFile aged(folder.filePath(name));
        ASSERT_TRUE(aged.open(QIODevice::ReadWrite));
        aged.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    DealKeeper(path).removeStaleTemporaries();
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({".deal-in-play.virsella-new-x", "deal-in-play.backup"}));
}

// Only deals the game deals, with steps of that deal, can be put back.
TEST(KeptDeal, OnlyADealTheGameDealsCanBePutBack) {
    struct Case {
        KeptDeal deal;
        std::optional<double> number;
    };
    const Case cases[] = {
        {{"13", 0, {"S", "S"}, std::nullopt}, 13},
        {{"31.13", 0, {"S"}, std::nullopt}, 31.13},
        {{"525.252", 0, {}, std::nullopt}, 525.252},
        {{"3600", 0, {"S"}, std::nullopt}, 3600},
        {{"3601", 0, {"S"}, std::nullopt}, std::nullopt},
        {{"1e+308", 0, {"S"}, std::nullopt}, std::nullopt},
        {{"0.5", 0, {"S"}, std::nullopt}, std::nullopt},
        {{"31.13000001", 0, {"S"}, std::nullopt}, std::nullopt},
        {{"-0", 0, {"S"}, std::nullopt}, std::nullopt},
        {{"13", 0, {"PA"}, std::nullopt}, std::nullopt},  // no move at the opening cards
        {{"13", 0, {"S", "H8"}, std::nullopt}, std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(replayableNumber(c.deal), c.number) << DealKeeper::format(c.deal);
}

}  // namespace
}  // namespace virsella
