// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>

#include "CountText.h"
#include "FileBytes.h"
#include "GameFixture.h"
#include "StatisticsFile.h"

namespace virsella::test {
namespace {



TEST(CountText, FirstField) {
    struct Case { const char* text; const char* field; };
    const Case cases[] = {{" 7 \r\n", "7"}, {"7", "7"}, {"  12,5\n", "12"}, {"\t3\t4", "3"},
                          {"", ""},         {"\r\n7", ""}, {"abc def", "abc"}, {" 99 junk\r\n8", "99"}};
    for (const Case& c : cases) EXPECT_EQ(firstField(c.text), c.field) << c.text;
}

TEST(CountText, IncrementWithoutLimit) {
    struct Case { const char* before; const char* after; };
    const Case cases[] = {{"0", "1"},   {"7", "8"},   {"9", "10"},   {"199", "200"},
                          {"007", "8"}, {"000", "1"}, {"99999999999999999999", "100000000000000000000"}};
    for (const Case& c : cases) EXPECT_EQ(incrementDecimal(c.before), c.after) << c.before;
    EXPECT_EQ(countLine("7"), std::string(" 7 \r\n"));
}

TEST(CountText, WordAfterTheCount) {
    struct Case { const char* count; const char* word; };
    const Case cases[] = {
        {"1", "раз"},   {"2", "разa"},  {"3", "разa"},  {"4", "разa"},  {"5", "раз"},   {"0", "раз"},
        {"10", "раз"},  {"11", "раз"},  {"12", "раз"},  {"14", "раз"},  {"19", "раз"},  {"20", "раз"},
        {"21", "раз"},  {"22", "разa"}, {"104", "разa"}, {"111", "раз"}, {"112", "раз"}, {"113", "раз"},
        {"114", "раз"}, {"120", "раз"}, {"122", "разa"}, {"abc", ""},   {"", ""},       {"1x", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(timesWord(c.count), c.word) << c.count;
    EXPECT_EQ(std::string(timesWord("2")).back(), 'a') << "the last letter is the Latin a";
}

class StatisticsTest : public GameFixture {
protected:
    void loseADeal() {
        startDeal(1998);
        play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
        ASSERT_FALSE(shell.questions.empty());
        ASSERT_EQ(shell.questions.back(), kLoseText);
    }
    QString path() const { return file.path(); }
};

TEST_F(StatisticsTest, LostGamesAreCountedInTheFileFormat) {
    loseADeal();
    EXPECT_EQ(readAll(path()), QByteArray(" 1 \r\n"));
    writeAll(path(), " 6 \r\n");
    loseADeal();
    EXPECT_EQ(readAll(path()), QByteArray(" 7 \r\n"));
    EXPECT_EQ(QByteArray(" 7 \r\n").toHex(' '), QByteArray("20 37 20 0d 0a"));
    EXPECT_TRUE(shell.informations.empty());
}

TEST_F(StatisticsTest, UnusableFilesCountFromZero) {
    struct Case { QByteArray content; QByteArray after; };
    const Case cases[] = {
        {"", " 1 \r\n"},
        {"garbage\r\n", " 1 \r\n"},
        {"-5", " 1 \r\n"},
        {"3.5", " 1 \r\n"},
        {" 41 and more\r\nlines\r\n", " 42 \r\n"},
        {" 99999999999999999999 \r\n", " 100000000000000000000 \r\n"},
    };
    for (const Case& c : cases) {
        writeAll(path(), c.content);
        loseADeal();
        EXPECT_EQ(readAll(path()), c.after) << c.content.constData();
    }
    QFile::remove(path());
    loseADeal();
    EXPECT_EQ(readAll(path()), QByteArray(" 1 \r\n"));
}

TEST_F(StatisticsTest, ShowingTheCount) {
    struct Case { QByteArray content; const char* count; const char* word; };
    const Case cases[] = {{" 7 \r\n", "7", "раз"}, {" 22 \r\n", "22", "разa"}, {"abc", "abc", ""}, {"", "0", "раз"}};
    for (const Case& c : cases) {
        writeAll(path(), c.content);
        shell.clearLog();
        results.Hi_Click();
        ASSERT_EQ(shell.informations.size(), 1u);
        EXPECT_EQ(shell.informations[0], std::string("За время существования данной версии файла\n\r\r"
                                                     "            пасьянс НЕ сошёлся ") +
                                             c.count + " " + c.word);
        EXPECT_EQ(readAll(path()), c.content) << "showing changes nothing";
    }
}

TEST_F(StatisticsTest, ShowingAMissingFileCreatesNothing) {
    results.Hi_Click();
    EXPECT_EQ(shell.informations.back(), GameResults::statisticsText("0"));
    EXPECT_FALSE(QFile::exists(path()));
}

TEST_F(StatisticsTest, AnAbandonedOrWonDealIsNotCounted) {
    startDeal(13);
    play(kWinLine13);
    stock();
    startDeal(1998);
    startDeal(1998);
    EXPECT_FALSE(QFile::exists(path()));
}

// A write that fails (here: the file size limit, as a full disk would) keeps the
// old count whole and tells the player.
TEST_F(StatisticsTest, FailedWriteKeepsTheOldFileAndIsReported) {
    writeAll(path(), " 7 \r\n");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit tiny = saved;
    tiny.rlim_cur = 2;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    shell.answers = {true};
    loseADeal();
    setrlimit(RLIMIT_FSIZE, &saved);

    EXPECT_EQ(readAll(path()), QByteArray(" 7 \r\n"));
    ASSERT_EQ(shell.informations.size(), 2u) << "the count, then the journal";
    EXPECT_NE(shell.informations[0].find("Virsella.hi"), std::string::npos) << shell.informations[0];
    EXPECT_NE(shell.informations[1].find("Virsella.log"), std::string::npos) << shell.informations[1];
    EXPECT_EQ(shell.questions.back(), kLoseText) << "the game goes on";
    EXPECT_EQ(program.InPlay, 1) << "Yes still starts a new deal";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"Virsella.hi", "Virsella.log"}))
        << "no stray temporary file";
}

TEST_F(StatisticsTest, AFolderInTheFilesPlaceIsReported) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Virsella.hi"));
    loseADeal();
    ASSERT_EQ(shell.informations.size(), 1u);
    EXPECT_NE(shell.informations[0].find("Virsella.hi"), std::string::npos);
    EXPECT_TRUE(QFileInfo(path()).isDir());
}

}  // namespace
}  // namespace virsella::test
