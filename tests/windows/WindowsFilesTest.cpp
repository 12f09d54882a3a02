// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows file code keeps the promises the Linux code keeps, proven under
// Wine with real processes: two windows' worth of count loops in one folder
// count and journal every loss; a loop killed at random moments never leaves
// the count cut or lower; a folder with Cyrillic letters and blanks, deeper
// than 260 characters, holds the count, the journal and a statistics reset; a
// read-only count goes on as on Linux; a count held locked by another program
// is told as busy, not waited on for ever.

#include <gtest/gtest.h>

#include <windows.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <random>

#include "FileAccess.h"
#include "FileLock.h"
#include "Journal.h"
#include "StatisticsFile.h"
#include "StatisticsReset.h"

namespace virsella::test {
namespace {

// Beside this test program.
QString countLoop() {
    wchar_t self[32768];
    const DWORD length = GetModuleFileNameW(nullptr, self, 32768);
    return QFileInfo(QString::fromWCharArray(self, int(length))).absolutePath() + QStringLiteral("/virsella-count-loop.exe");
}

// The loop beside this program, started on the folder; running once it has counted its first deal.
void start(QProcess& loop, const QString& folder, const QString& deals = {}) {
    QStringList arguments{folder};
    if (!deals.isEmpty()) arguments << deals;
    loop.start(countLoop(), arguments);
    ASSERT_TRUE(loop.waitForStarted(20000)) << loop.errorString().toStdString();
}

long long countIn(const QString& folder) {
    const StatisticsFile::Count count = StatisticsFile(folder + QStringLiteral("/Virsella.hi")).read();
    return count.text.empty() ? 0 : std::stoll(count.text);
}

TEST(WindowsFiles, TwoProcessesCountAndJournalEveryLoss) {
    QTemporaryDir folder;
    QProcess first, second;
    start(first, folder.path(), QStringLiteral("150"));
    start(second, folder.path(), QStringLiteral("150"));
    ASSERT_TRUE(first.waitForFinished(300000) && second.waitForFinished(300000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(countIn(folder.path()), 300);
    const Journal::Reading journal = Journal(folder.filePath(QStringLiteral("Virsella.log"))).read();
    EXPECT_EQ(journal.entries.size(), 300u);
    EXPECT_EQ(journal.skipped, 0);
}

TEST(WindowsFiles, AKilledUpdateNeverLeavesTheCountCutOrLower) {
    QTemporaryDir folder;
    std::mt19937 random(20261214);
    long long last = 0;
    for (int kill = 0; kill < 25; ++kill) {
        QProcess loop;
        start(loop, folder.path());
        ASSERT_TRUE(loop.waitForReadyRead(20000)) << "the loop's first count";
        QThread::msleep(std::uniform_int_distribution<int>(0, 40)(random));
        loop.kill();
        ASSERT_TRUE(loop.waitForFinished(20000));
        const StatisticsFile::Count count = StatisticsFile(folder.filePath(QStringLiteral("Virsella.hi"))).read();
        ASSERT_EQ(count.status, StatisticsFile::Count::Status::Ok) << "kill " << kill;
        const long long now = std::stoll(count.text);
        EXPECT_GE(now, last + 1) << "kill " << kill;
        last = now;
    }
    EXPECT_EQ(Journal(folder.filePath(QStringLiteral("Virsella.log"))).read().skipped, 0) << "no line cut but the last";
}

TEST(WindowsFiles, ACyrillicFolderDeeperThan260Characters) {
    QTemporaryDir base;
    QString deep = base.path() + QStringLiteral("/Мои игры");
    while (deep.size() < 300) deep += QStringLiteral("/Пользователь с пробелом");
    ASSERT_TRUE(QDir().mkpath(deep));
    const StatisticsFile count(deep + QStringLiteral("/Virsella.hi"));
    for (int i = 0; i < 2; ++i) {
        const StatisticsFile::Update update = count.addOne();
        EXPECT_EQ(update.status, StatisticsFile::Update::Status::Written) << update.reason.toStdString();
    }
    EXPECT_EQ(count.read().text, "2");
    const Journal journal(deep + QStringLiteral("/Virsella.log"));
    EXPECT_FALSE(journal.append({"2026-12-14 10:00:00", "13", JournalEntry::Result::Lost, 0, 29, true, 0u, 5, "beef"}));
    EXPECT_EQ(journal.read().entries.size(), 1u);
    const StatisticsReset::Result reset = StatisticsReset::reset(journal.path(), count.path(), QDate(2026, 12, 14));
    ASSERT_TRUE(reset.done) << reset.reason.toStdString();
    EXPECT_EQ(reset.kept, QStringList({"Virsella-2026-12-14.log", "Virsella-2026-12-14.hi"}));
    EXPECT_EQ(count.read().text, "0");
    EXPECT_EQ(StatisticsFile(deep + QStringLiteral("/Virsella-2026-12-14.hi")).read().text, "2");
}

// As on Linux, where a rename replaces a read-only file and the new file
// keeps its mode: the count goes on and stays read-only.
TEST(WindowsFiles, AReadOnlyCountGoesOnAndStaysReadOnly) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Virsella.hi"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(" 7 \r\n");
    file.close();
    const std::wstring native = QDir::toNativeSeparators(path).toStdWString();
    ASSERT_TRUE(SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_READONLY));
    const StatisticsFile::Update update = StatisticsFile(path).addOne();
    EXPECT_EQ(update.status, StatisticsFile::Update::Status::Written) << update.reason.toStdString();
    EXPECT_EQ(StatisticsFile(path).read().text, "8");
    EXPECT_TRUE(GetFileAttributesW(native.c_str()) & FILE_ATTRIBUTE_READONLY);
    SetFileAttributesW(native.c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsFiles, ACountLockedTooLongIsToldAsBusy) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Virsella.hi"));
    const StatisticsFile count(path);
    ASSERT_EQ(count.addOne().status, StatisticsFile::Update::Status::Written);
    // Its lock, as another window holds it: the lock file beside it.
    const std::wstring lock = QDir::toNativeSeparators(folder.filePath(QStringLiteral(".Virsella.hi.virsella-lock"))).toStdWString();
    HANDLE held = CreateFileW(lock.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_ALWAYS, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    ASSERT_FALSE(FileLock::lock(reinterpret_cast<FileLock::Native>(held)));
    QElapsedTimer waited;
    waited.start();
    // Another handle is another holder, as another window's is.
    const StatisticsFile::Update update = count.addOne();
    EXPECT_EQ(update.status, StatisticsFile::Update::Status::Failed);
    EXPECT_TRUE(update.reason.contains(QStringLiteral("занят"))) << update.reason.toStdString();
    EXPECT_EQ(count.read().text, "1") << "readable while locked";
    CloseHandle(held);
    EXPECT_EQ(count.addOne().status, StatisticsFile::Update::Status::Written);
    EXPECT_EQ(count.read().text, "2");
}

}  // namespace
}  // namespace virsella::test
