// SPDX-License-Identifier: GPL-3.0-or-later
// SIGKILL at random moments of the count's update never leaves the file empty,
// cut or lower: it holds the old count or the new one. The journal loses at
// most the line being written. VIRSELLA_KILLS sets how many kills (300 here;
// scripts/kill-soak.sh runs 10,000). Two loops at once in one folder lose
// nothing either.

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <random>
#include <set>

#include "Journal.h"
#include "QtPrinters.h"
#include "StatisticsFile.h"

namespace virsella::test {
namespace {

int kills() {
    const QByteArray wanted = qgetenv("VIRSELLA_KILLS");
    return wanted.isEmpty() ? 300 : wanted.toInt();
}

// The player the loops run as: root writes into any folder whatever its mode,
// so as root they run as nobody.
constexpr uid_t kNobody = 65534;
bool asNobody() { return geteuid() == 0; }

// Starts the count loop (as the player: nobody, when this runs as root);
// returns its pid and, once it has counted its first deal, nothing else: the
// read end of its output tells when.
pid_t startLoop(const QString& folder, const char* deals, int* output, const QByteArray& program = VIRSELLA_COUNT_LOOP,
                bool player = false) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        if (player && asNobody() && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(126);
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        const QByteArray path = folder.toLocal8Bit();
        execl(program.constData(), "virsella-count-loop", path.constData(), deals, nullptr);
        _exit(127);
    }
    close(pipeEnds[1]);
    *output = pipeEnds[0];
    return child;
}

// Blocks until the loop has counted its first deal; false if it ended first.
bool waitForFirstCount(int output) {
    char byte = 0;
    ssize_t got = 0;
    do got = read(output, &byte, 1);
    while (got < 0 && errno == EINTR);
    return got == 1;
}

TEST(KillTest, AKillAnywhereLeavesTheOldOrTheNewCountAndLosesAtMostTheLineBeingWritten) {
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath("Virsella.hi");
    const QRegularExpression line(QStringLiteral("^ (\\d+) \\r\\n$"));
    std::mt19937 random(20261213);
    qulonglong last = 0;
    for (int kill = 0; kill < kills(); ++kill) {
        int output = -1;
        const pid_t child = startLoop(folder.path(), nullptr, &output);
        ASSERT_GE(child, 0);
        // However slow the disk, the kill lands after a whole update, somewhere
        // in the ones that follow it.
        const bool counted = waitForFirstCount(output);
        close(output);
        ASSERT_TRUE(counted) << "the loop ended before its first count, kill " << kill;
        usleep(static_cast<useconds_t>(random() % 15000));
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the loop ended by itself: " << status;

        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "after kill " << kill;
        const QString text = QString::fromLatin1(file.readAll());
        const auto match = line.match(text);
        ASSERT_TRUE(match.hasMatch()) << "after kill " << kill << ": " << text.toStdString();
        const qulonglong count = match.captured(1).toULongLong();
        ASSERT_GT(count, last) << "the first count of this run is kept, kill " << kill;
        const qulonglong before = last;
        last = count;

        // Every deal counted since the last kill is in the journal, in order,
        // but for the one being written when this kill came.
        const Journal::Reading journal = Journal(QDir(folder.path()).filePath("Virsella.log")).read();
        ASSERT_LE(journal.skipped, kill + 1) << "only lines cut by a kill are unreadable";
        std::set<qulonglong> lines;
        for (std::size_t i = 0; i < journal.entries.size(); ++i) {
            lines.insert(static_cast<qulonglong>(journal.entries[i].moves));
            if (i > 0 && count < 100000) {
                ASSERT_GT(journal.entries[i].moves, journal.entries[i - 1].moves);
            }
        }
        for (qulonglong deal = before + 1; deal < count && count < 100000; ++deal)
            ASSERT_TRUE(lines.count(deal)) << "the line of deal " << deal << " is missing after kill " << kill;
    }

    // What the kills left beside the file goes at the next start of the game.
    QDir dir(folder.path());
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        QFile left(dir.filePath(name));
        ASSERT_TRUE(left.open(QIODevice::ReadWrite));
        left.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    }
    StatisticsFile(path).removeStaleTemporaries();
    EXPECT_EQ(dir.entryList(QDir::Files | QDir::Hidden), QStringList({"Virsella.hi", "Virsella.log"}));
}

// Two windows in one folder, each losing deal after deal: every loss of either
// is counted, and every one has its whole line in the journal; also in a
// folder the player may write but not read (mode 333), where the folder
// itself cannot be opened to lock it.
class TwoWindowsTest : public testing::TestWithParam<mode_t> {};

INSTANTIATE_TEST_SUITE_P(Folders, TwoWindowsTest, testing::Values(0700, 0333),
                         [](const auto& mode) { return mode.param == 0700 ? "readable" : "writeOnly"; });

TEST_P(TwoWindowsTest, EveryLossOfEitherIsCountedAndJournaled) {
    constexpr int kDeals = 150;
    QTemporaryDir folder;
    const QByteArray path = QFile::encodeName(folder.path());
    if (asNobody()) {
        ASSERT_EQ(chown(path.constData(), kNobody, kNobody), 0);
    }
    ASSERT_EQ(chmod(path.constData(), GetParam()), 0);
    // The loop's program where the player can run it: a build folder may lie in root's home.
    QTemporaryDir programs;
    const QString program = QDir(programs.path()).filePath("virsella-count-loop");
    ASSERT_TRUE(QFile::copy(VIRSELLA_COUNT_LOOP, program));
    ASSERT_EQ(chmod(QFile::encodeName(programs.path()).constData(), 0755), 0);
    int outputs[2] = {-1, -1};
    pid_t children[2];
    const std::string deals = std::to_string(kDeals);
    for (int i = 0; i < 2; ++i) {
        children[i] = startLoop(folder.path(), deals.c_str(), &outputs[i], QFile::encodeName(program), true);
        ASSERT_GE(children[i], 0);
    }
    for (int i = 0; i < 2; ++i) {
        int status = 0;
        ASSERT_EQ(waitpid(children[i], &status, 0), children[i]);
        close(outputs[i]);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "loop " << i << " failed: " << status;
    }
    ASSERT_EQ(chmod(path.constData(), 0700), 0);
    const StatisticsFile::Count count = StatisticsFile(QDir(folder.path()).filePath("Virsella.hi")).read();
    EXPECT_EQ(count.text, std::to_string(2 * kDeals));
    const Journal::Reading journal = Journal(QDir(folder.path()).filePath("Virsella.log")).read();
    EXPECT_EQ(journal.skipped, 0) << "no empty, cut or merged line";
    std::set<int> counts;
    for (const JournalEntry& entry : journal.entries) counts.insert(entry.moves);
    EXPECT_EQ(journal.entries.size(), static_cast<std::size_t>(2 * kDeals));
    EXPECT_EQ(counts.size(), static_cast<std::size_t>(2 * kDeals)) << "each count written once, by one of the two";
}

}  // namespace
}  // namespace virsella::test
