// The deal in play kept on disk: its text reads back, and anything else in its
// place is no deal at all.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "KeptDeal.h"
#include "QtPrinters.h"

namespace virsella {
namespace {

TEST(KeptDeal, ReadsBackWhatIsKept) {
    QTemporaryDir dir;
    DealKeeper keeper(QDir(dir.path()).filePath("data/virsella/deal-in-play"));
    EXPECT_FALSE(keeper.read()) << "nothing kept yet";
    const KeptDeal deals[] = {
        {"1998", 0, {"S"}},
        {"31.13", 6, {"S", "S", "H8", "S"}},
        {"525.252", 15, {}},
        {"0", 1, {"S", "PA"}},
    };
    for (const KeptDeal& deal : deals) {
        ASSERT_FALSE(keeper.keep(deal));
        EXPECT_EQ(keeper.read(), deal) << DealKeeper::format(deal);
    }
    EXPECT_EQ(DealKeeper::format(deals[1]), "virsella deal in play 1\ndeal 31.13\nhelps 6\nsteps S S H8 S\n");
    keeper.forget();
    EXPECT_FALSE(QFile::exists(keeper.path()));
}

// A second window finds the first one's deal kept, but the first still runs:
// it neither offers nor touches it, until the first is gone.
TEST(KeptDeal, ARunningWindowsDealIsNotAnotherWindows) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("deal-in-play");
    auto first = std::make_unique<DealKeeper>(path);
    ASSERT_FALSE(first->keep({"13", 0, {"S"}}));
    DealKeeper second(path);
    EXPECT_FALSE(second.read());
    EXPECT_TRUE(second.keep({"40", 0, {"S", "S"}}).has_value());
    second.forget();
    EXPECT_EQ(DealKeeper(path).read(), std::nullopt);
    first.reset();  // as a kill ends the process, the lock goes; the file stays
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(second.read(), (KeptDeal{"13", 0, {"S"}}));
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
    };
    for (const char* text : bad) EXPECT_FALSE(DealKeeper::parse(text)) << text;

    // A FIFO, a folder or a huge file in its place is not read, and is left alone.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("deal-in-play");
    DealKeeper keeper(path);
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0);
    EXPECT_FALSE(keeper.read());
    keeper.forget();
    EXPECT_TRUE(QFileInfo(path).exists());
    QFile::remove(path);
    QFile big(path);
    ASSERT_TRUE(big.open(QIODevice::WriteOnly));
    ASSERT_TRUE(big.resize(DealKeeper::kFileLimit + 1));
    big.close();
    EXPECT_FALSE(keeper.read());
}

}  // namespace
}  // namespace virsella
