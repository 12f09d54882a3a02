// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile things in the game folder: the game never blocks on them, never
// writes through them to anything but a regular file, reads only a bounded part
// of them, tells the player, and never lets the count go down.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <csignal>
#include <functional>

#include "CountText.h"
#include "FileAccess.h"
#include "GameFixture.h"

namespace virsella::test {
namespace {

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(1 << 20) : QByteArray("<unreadable>");
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

long maxResidentKb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// What a hazard looks like: how to make it, and what must still be true of it.
struct Hazard {
    const char* name;
    std::function<void(const QString& path)> make;
    std::function<bool(const QString& path)> unchanged;
    bool readsAsMissing = false;  // a link to nothing: shown as no count yet
};

std::vector<Hazard> hazards() {
    const auto isFifo = [](const QString& path) {
        struct stat info {};
        return lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISFIFO(info.st_mode);
    };
    const auto sizeIs = [](qint64 size) { return [size](const QString& path) { return QFileInfo(path).size() == size; }; };
    return {
        {"a FIFO", [](const QString& path) { ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0644), 0); }, isFifo},
        {"a folder", [](const QString& path) { ASSERT_TRUE(QDir().mkdir(path)); },
         [](const QString& path) { return QFileInfo(path).isDir(); }},
        {"a link to /dev/zero", [](const QString& path) { ASSERT_TRUE(QFile::link("/dev/zero", path)); },
         [](const QString& path) {
             struct stat info {};
             return QFileInfo(path).symLinkTarget() == "/dev/zero" && stat("/dev/zero", &info) == 0 &&
                    S_ISCHR(info.st_mode);
         }},
        {"a link to a folder", [](const QString& path) { ASSERT_TRUE(QFile::link(QFileInfo(path).absolutePath(), path)); },
         [](const QString& path) { return QFileInfo(path).isSymLink() && QFileInfo(path).isDir(); }},
        {"a link to nothing", [](const QString& path) { ASSERT_TRUE(QFile::link(path + ".gone", path)); },
         [](const QString& path) { return QFileInfo(path).isSymLink() && !QFile::exists(path + ".gone"); }, true},
        {"a sparse file of 1 GB", [](const QString& path) {
             write(path, {});
             ASSERT_EQ(truncate(QFile::encodeName(path).constData(), 1LL << 30), 0);
         }, sizeIs(1LL << 30)},
        {"a count of 70,000 digits", [](const QString& path) { write(path, " " + QByteArray(70000, '7') + " \r\n"); },
         [](const QString& path) { return contents(path) == " " + QByteArray(70000, '7') + " \r\n"; }},
    };
}

class FileHazardsTest : public GameFixture {
protected:
    void loseADeal() {
        startDeal(1998);
        play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
        ASSERT_EQ(shell.questions.back(), kLoseText) << "the game goes on to its question";
    }
    QString path() const { return file.path(); }
    // The folder's entries but the journal, which every lost deal adds to.
    QStringList folderEntries() const {
        QStringList entries = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        entries.removeAll("Virsella.log");
        return entries;
    }
};

TEST_F(FileHazardsTest, TheCountFileIsNeverWrittenThroughAnythingButARegularFile) {
    const long residentBefore = maxResidentKb();
    for (const Hazard& hazard : hazards()) {
        SCOPED_TRACE(hazard.name);
        hazard.make(path());
        const QStringList before = folderEntries();
        shell.clearLog();
        loseADeal();
        ASSERT_EQ(shell.informations.size(), 1u);
        EXPECT_NE(shell.informations[0].find("Virsella.hi"), std::string::npos) << shell.informations[0];
        EXPECT_TRUE(hazard.unchanged(path()));
        EXPECT_EQ(folderEntries(), before) << "nothing new in the folder";

        // Showing the statistics says what is wrong instead of a count.
        shell.clearLog();
        results.Hi_Click();
        ASSERT_EQ(shell.informations.size(), 1u);
        if (hazard.readsAsMissing)
            EXPECT_EQ(shell.informations[0], GameResults::statisticsText("0"));
        else
            EXPECT_NE(shell.informations[0].find("Virsella.hi"), std::string::npos) << shell.informations[0];
        EXPECT_TRUE(hazard.unchanged(path()));

        QFileInfo(path()).isDir() && !QFileInfo(path()).isSymLink() ? QDir(path()).removeRecursively()
                                                                     : QFile::remove(path());
    }
    EXPECT_LT(maxResidentKb() - residentBefore, 32 * 1024) << "a bounded part of each file was read";
}

TEST_F(FileHazardsTest, ALinkToARegularFileIsWrittenThroughAndStaysALink) {
    const QString target = QDir(dir.path()).filePath("elsewhere.txt");
    write(target, " 41 \r\n");
    ASSERT_TRUE(QFile::link(target, path()));
    loseADeal();
    EXPECT_TRUE(shell.informations.empty());
    EXPECT_TRUE(QFileInfo(path()).isSymLink());
    EXPECT_EQ(contents(target), QByteArray(" 42 \r\n"));
}

TEST_F(FileHazardsTest, CountsThatCannotBeShownAsTheyAreAreShownReadably) {
    struct Case {
        QByteArray content;
        std::string shown;
    };
    const Case cases[] = {
        {" 12 \r\n", "12 раз"},
        {QByteArray("\x01\x02\x7f", 3), "\uFFFD\uFFFD\uFFFD "},
        {"\xff\xfe""9", "\uFFFD\uFFFD9 раз"},
        {QByteArray(10000, '3'), std::string(19, '3') + "\u2026" + std::string(20, '3') + " разa"},
        {"счёт", "счёт "},
    };
    for (const Case& c : cases) {
        write(path(), c.content);
        shell.clearLog();
        results.Hi_Click();
        ASSERT_EQ(shell.informations.size(), 1u);
        EXPECT_EQ(shell.informations[0], GameResults::statisticsText("").substr(0, GameResults::statisticsText("").size() - 1) + c.shown)
            << c.content.left(20).toHex().constData();
    }
}

// Makes the files, all but those named in `fresh` an hour old.
void makeAged(const QDir& folder, const QStringList& names, const QStringList& fresh = {}) {
    for (const QString& name : names) {
        write(folder.filePath(name), "x");
        if (fresh.contains(name)) continue;
        QFile aged(folder.filePath(name));
        ASSERT_TRUE(aged.open(QIODevice::ReadWrite));
        ASSERT_TRUE(aged.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime));
    }
}

// Sorted by code point, as the expected lists are.
QStringList entriesOf(const QDir& folder) {
    QStringList entries = folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    entries.sort();
    return entries;
}

TEST_F(FileHazardsTest, OnlyTheGamesOwnStaleTemporariesAreRemoved) {
    write(path(), " 5 \r\n");
    const QString ours = FileAccess::temporaryPrefix("Virsella.hi");
    const QStringList players = {"Virsella.hi.backup", "Virsella.hi.old123", "Virsella.hi.A1b2C3", "Virsella.hi.AbC1234",
                                 ours + "AbC1234", ours + "AbC12", "Other.hi.AbC123",
                                 FileAccess::temporaryPrefix("Other.hi") + "AbC123"};
    makeAged(dir.path(), players + QStringList{ours + "AbC123", ours + "fresh1"}, {ours + "fresh1"});
    file.removeStaleTemporaries();
    QStringList left = players + QStringList{"Virsella.hi", ours + "fresh1"};
    left.sort();
    EXPECT_EQ(entriesOf(dir.path()), left) << "only an old temporary of ours goes; one just made may be another window's";
    EXPECT_EQ(contents(path()), QByteArray(" 5 \r\n"));
    // The kill test removes the real temporaries its kills leave.
}

TEST_F(FileHazardsTest, ThroughALinkOnlyTheTemporariesOfTheLinkedFileGo) {
    QTemporaryDir elsewhere;
    const QDir other(elsewhere.path());
    write(other.filePath("count"), " 5 \r\n");
    ASSERT_TRUE(QFile::link(other.filePath("count"), path()));
    const QStringList players = {"Virsella.hi.backup", "Virsella.hi.A1b2C3", "count.A1b2C3",
                                 FileAccess::temporaryPrefix("Virsella.hi") + "A1b2C3"};
    const QString stale = FileAccess::temporaryPrefix("count") + "A1b2C3";
    makeAged(other, players + QStringList{stale});
    file.removeStaleTemporaries();
    QStringList left = players + QStringList{"count"};
    left.sort();
    EXPECT_EQ(entriesOf(other), left);
}

TEST_F(FileHazardsTest, ACountLockedTooLongIsToldAsABusyFileNotAHang) {
    write(path(), " 5 \r\n");
    const int count = open(QFile::encodeName(path()).constData(), O_RDONLY);
    ASSERT_GE(count, 0);
    ASSERT_EQ(flock(count, LOCK_EX), 0) << "another window, or any program, holds it";
    loseADeal();
    close(count);
    ASSERT_EQ(shell.informations.size(), 1u);
    EXPECT_NE(shell.informations[0].find("файл занят: его запер другой процесс"), std::string::npos)
        << shell.informations[0];
    EXPECT_EQ(contents(path()), QByteArray(" 5 \r\n"));
}

TEST(FileAccess, AppendingStartsANewLineAfterACutOne) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("Virsella.log");
    EXPECT_FALSE(FileAccess::appendLine(path, "one\n"));
    write(path, contents(path) + "cut sho");
    EXPECT_FALSE(FileAccess::appendLine(path, "two\n"));
    EXPECT_EQ(contents(path), QByteArray("one\ncut sho\ntwo\n"));
}

TEST(FileAccess, AppendingRefusesWhatIsNoRegularFile) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("Virsella.log");
    for (const Hazard& hazard : hazards()) {
        SCOPED_TRACE(hazard.name);
        if (QByteArray(hazard.name).contains("GB") || QByteArray(hazard.name).contains("digits")) continue;
        hazard.make(path);
        const auto refusal = FileAccess::appendLine(path, "line\n");
        ASSERT_TRUE(refusal.has_value());
        EXPECT_FALSE(refusal->isEmpty());
        EXPECT_TRUE(hazard.unchanged(path));
        QFileInfo(path).isDir() && !QFileInfo(path).isSymLink() ? QDir(path).removeRecursively() : QFile::remove(path);
    }
}

TEST(FileAccess, ReadingIsBoundedAndTold) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("file");
    write(path, "0123456789");
    struct Case {
        FileAccess::Part part;
        qint64 limit;
        FileAccess::Read::Status status;
        QByteArray bytes;
    };
    using S = FileAccess::Read::Status;
    const Case cases[] = {
        {FileAccess::Part::Whole, 10, S::Ok, "0123456789"}, {FileAccess::Part::Whole, 9, S::TooLarge, ""},
        {FileAccess::Part::Head, 4, S::Ok, "0123"},         {FileAccess::Part::Tail, 4, S::Ok, "6789"},
        {FileAccess::Part::Nothing, 10, S::Ok, ""},         {FileAccess::Part::Nothing, 9, S::TooLarge, ""},
    };
    for (const Case& c : cases) {
        const FileAccess::Read read = FileAccess::read(path, c.limit, c.part);
        EXPECT_EQ(read.status, c.status) << c.limit;
        EXPECT_EQ(read.bytes, c.bytes) << c.limit;
        EXPECT_EQ(read.size, 10);
        EXPECT_EQ(read.reason.isEmpty(), c.status == S::Ok);
    }
    EXPECT_EQ(FileAccess::read(path + ".missing", 10).status, S::Missing);
}

// A file the player keeps with a second name is written in place: longer or
// shorter, both names see exactly the new text; a write the disk cannot hold
// (here a file size limit) is told as what stopped it, never as written, and
// leaves the old text whole.
TEST(FileAccess, AFileWithASecondNameIsWrittenInPlaceWholeOrToldWhy) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("virsella.conf");
    const QString second = QDir(dir.path()).filePath("shared.conf");
    write(path, "[table]\nscale=200\nsound=1\n");
    ASSERT_EQ(::link(QFile::encodeName(path).constData(), QFile::encodeName(second).constData()), 0);
    for (const QByteArray& text : {QByteArray("[table]\nscale=200\nsound=1\nfourColour=true\n"), QByteArray("[table]\n")}) {
        EXPECT_EQ(FileAccess::replace(path, text, FileAccess::Links::Follow, FileAccess::Keep::PlayersFile), std::nullopt);
        EXPECT_EQ(contents(second), text);
    }
    const pid_t child = fork();
    if (child == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit small{16, 16};
        setrlimit(RLIMIT_FSIZE, &small);
        const auto failed = FileAccess::replace(path, QByteArray(64, 'x'), FileAccess::Links::Follow, FileAccess::Keep::PlayersFile);
        _exit(failed == FileAccess::reasonOf(EFBIG) ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "told as a file grown too large";
    EXPECT_EQ(contents(second), QByteArray("[table]\n")) << "the old text whole";
}

}  // namespace
}  // namespace virsella::test
