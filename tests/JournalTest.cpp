// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "GameFixture.h"
#include "Journal.h"
#include "JournalSummary.h"

namespace virsella::test {
namespace {

using Result = JournalEntry::Result;

QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

TEST(Journal, LinesRoundTripAndNothingElseParses) {
    const JournalEntry entries[] = {
        {"2026-12-13 14:05:31", "1998", Result::Lost, 12, 30, false, 0u, 95},
        {"2026-01-01 00:00:00", "31.13", Result::Won, 40, 34, true, JournalEntry::Undo | JournalEntry::Demo, 412},
        {"2026-02-28 23:59:59", "0", Result::Abandoned, 0, 0, true,
         JournalEntry::Undo | JournalEntry::Hint | JournalEntry::Demo | JournalEntry::Return, 0},
        {"2026-12-13 14:05:31", "13", Result::Won, 34, 34, true, 0u, 245, "3f2a9c0d1b7e4a55"},
    };
    for (const JournalEntry& entry : entries) {
        const std::string line = Journal::formatLine(entry);
        ASSERT_EQ(line.back(), '\n');
        EXPECT_EQ(Journal::parseLine(std::string_view(line).substr(0, line.size() - 1)), entry) << line;
    }
    EXPECT_EQ(Journal::formatLine(entries[0]), "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\tнет\t95\n");
    EXPECT_EQ(Journal::formatLine(entries[1]), "2026-01-01 00:00:00\t31.13\tвыигрыш\t40\t34\tда\tотмена,решение\t412\n");
    EXPECT_EQ(Journal::formatLine(entries[3]), "2026-12-13 14:05:31\t13\tвыигрыш\t34\t34\tда\tнет\t245\t3f2a9c0d1b7e4a55\n");
    // Lines of earlier versions, without the help or without the time, read
    // with what they do not say unknown.
    const auto old = Journal::parseLine("2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет");
    ASSERT_TRUE(old);
    EXPECT_FALSE(old->helps.has_value());
    EXPECT_FALSE(old->seconds.has_value());
    EXPECT_EQ(old->moves, 12);
    const auto untimed = Journal::parseLine("2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\tподсказка");
    ASSERT_TRUE(untimed);
    EXPECT_EQ(untimed->helps, static_cast<unsigned>(JournalEntry::Hint));
    EXPECT_FALSE(untimed->seconds.has_value());
    // A deal left open longer than the field holds is written as its longest.
    JournalEntry day = entries[0];
    day.seconds = 200000;
    EXPECT_EQ(Journal::parseLine(Journal::formatLine(day).substr(0, Journal::formatLine(day).size() - 1))->seconds, 99999);
    const char* bad[] = {
        "",
        "garbage",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\textra",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\t",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\tрешение,отмена",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\tотмена,отмена",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\tотмена,",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\tнет,отмена",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\tнет\tнет",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\tнет\t-5",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\tнет\t",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\tнет\t95\tXYZ",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\tнет\t95\t",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\tнет\t95\tab\tcd",
        "2026-13-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет",
        "2026-12-13 24:05:31\t1998\tпроигрыш\t12\t30\tнет",
        "2026-12-13T14:05:31\t1998\tпроигрыш\t12\t30\tнет",
        "2026-12-13 14:05:31\t\tпроигрыш\t12\t30\tнет",
        "2026-12-13 14:05:31\t19 98\tпроигрыш\t12\t30\tнет",
        "2026-12-13 14:05:31\t1998\tlost\t12\t30\tнет",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t012\t30\tнет",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t-1\t30\tнет",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t123456\t30\tнет",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tyes",
        "2026-12-13 14:05:31\t1998\tпроигрыш\t12\t30\tнет\r",
    };
    for (const char* line : bad) EXPECT_FALSE(Journal::parseLine(line)) << line;
}

TEST(Journal, CutAndGarbageLinesAreSkippedAndCounted) {
    const std::string good = Journal::formatLine({"2026-12-13 14:05:31", "13", Result::Won, 1, 2, true, 0u, std::nullopt});
    const std::string text = good + "garbage\n" + good + "\n" + good + "2026-12-13 14:0";
    const Journal::Reading reading = Journal::parse(text);
    EXPECT_EQ(reading.entries.size(), 3u);
    EXPECT_EQ(reading.skipped, 3) << "the garbage, the empty line and the line cut short";
    EXPECT_FALSE(reading.partial);

    QTemporaryDir dir;
    EXPECT_TRUE(Journal(QDir(dir.path()).filePath("Virsella.log")).read().missing);
}

TEST(Journal, AVeryLongJournalIsReadFromItsEnd) {
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath("Virsella.log");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    const std::string old = Journal::formatLine({"2025-01-01 10:00:00", "7", Result::Lost, 3, 29, false, 0u, std::nullopt});
    const std::string last = Journal::formatLine({"2026-12-13 14:05:31", "13", Result::Won, 30, 34, true, 0u, std::nullopt});
    QByteArray block;
    for (int i = 0; i < 10000; ++i) block += QByteArray::fromStdString(old);
    while (file.size() <= Journal::kReadLimit) file.write(block);
    file.write(QByteArray::fromStdString(last));
    file.close();
    const Journal::Reading reading = Journal(path).read();
    EXPECT_TRUE(reading.partial);
    EXPECT_EQ(reading.skipped, 0) << "the line the read began in is not counted at all";
    ASSERT_FALSE(reading.entries.empty());
    EXPECT_EQ(reading.entries.back().result, Result::Won);
}

TEST(JournalSummary, CountsRunsAndMissedWins) {
    const auto entry = [](Result result, bool winnable) { return JournalEntry{"2026-12-13 14:05:31", "1", result, 0, 0, winnable, 0u, std::nullopt}; };
    std::vector<JournalEntry> entries = {
        entry(Result::Lost, true),  entry(Result::Lost, false), entry(Result::Abandoned, false), entry(Result::Lost, false),
        entry(Result::Won, true),   entry(Result::Won, true),   entry(Result::Lost, true),       entry(Result::Abandoned, true),
    };
    JournalSummary summary = JournalSummary::of(entries);
    EXPECT_EQ(summary.played, 8);
    EXPECT_EQ(summary.won, 2);
    EXPECT_EQ(summary.lost, 4);
    EXPECT_EQ(summary.abandoned, 2);
    EXPECT_EQ(summary.longestLosses, 3) << "an abandoned deal does not break a run";
    EXPECT_EQ(summary.longestWins, 2);
    EXPECT_EQ(summary.missedWins, 2);
    EXPECT_DOUBLE_EQ(summary.shareWon(), 0.25);
    EXPECT_EQ(summary.recent.size(), 8u);
    for (int i = 0; i < 150; ++i) entries.push_back(entry(Result::Won, true));
    summary = JournalSummary::of(entries);
    EXPECT_EQ(summary.recent.size(), 100u);
    EXPECT_EQ(summary.longestWins, 150) << "the loss before them ended the earlier run";
    EXPECT_EQ(JournalSummary::of({}).shareWon(), 0.0);
}

TEST(JournalSummary, TheCurrentRunAndCleanWins) {
    const auto entry = [](Result result, std::optional<unsigned> helps) {
        return JournalEntry{"2026-12-13 14:05:31", "1", result, 0, 0, true, helps, std::nullopt};
    };
    struct Case {
        std::vector<JournalEntry> entries;
        int run;
        Result of;
        int clean;
    };
    const Case cases[] = {
        {{}, 0, Result::Won, 0},
        {{entry(Result::Abandoned, 0u)}, 0, Result::Won, 0},
        {{entry(Result::Won, 0u), entry(Result::Lost, 0u), entry(Result::Abandoned, 0u), entry(Result::Lost, 0u)},
         2, Result::Lost, 1},
        // Help of any kind, or a line that does not say, is no clean win.
        {{entry(Result::Lost, 0u), entry(Result::Won, JournalEntry::Hint), entry(Result::Won, std::nullopt),
          entry(Result::Won, 0u)},
         3, Result::Won, 1},
    };
    for (const Case& c : cases) {
        const JournalSummary summary = JournalSummary::of(c.entries);
        EXPECT_EQ(summary.currentRun, c.run) << c.entries.size();
        if (c.run > 0) {
            EXPECT_EQ(summary.currentRunOf, c.of) << c.entries.size();
        }
        EXPECT_EQ(summary.cleanWins, c.clean) << c.entries.size();
    }
}

class JournalGameTest : public GameFixture {
protected:
    Journal::Reading reading() const { return journal.read(); }
};

TEST_F(JournalGameTest, EveryKindOfEndIsRecorded) {
    startDeal(13);
    play(kWinLine13);
    stock();  // won
    startDeal(1998);
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S S");  // lost
    startDeal(31.13);
    play("S S");
    results.noteHelp(JournalEntry::Hint);
    results.abandon();  // left for another deal
    startDeal(525.252);
    results.abandon();  // not a click yet: never played, not journaled
    program.InPlay = 0;
    results.abandon();  // no deal in play: nothing
    const Journal::Reading read = reading();
    ASSERT_EQ(read.entries.size(), 3u);
    EXPECT_EQ(read.skipped, 0);
    const JournalEntry& won = read.entries[0];
    EXPECT_EQ(won.deal, "13");
    EXPECT_EQ(won.result, Result::Won);
    EXPECT_EQ(won.moves, 34);
    EXPECT_EQ(won.stockClicks, 34) << "33 cards dealt and the judging click";
    EXPECT_TRUE(won.winnable);
    EXPECT_EQ(won.helps, 0u);
    const JournalEntry& lost = read.entries[1];
    EXPECT_EQ(lost.deal, "1998");
    EXPECT_EQ(lost.result, Result::Lost);
    EXPECT_EQ(lost.moves, 0);
    EXPECT_EQ(lost.stockClicks, 29);
    EXPECT_FALSE(lost.winnable);
    const JournalEntry& abandoned = read.entries[2];
    EXPECT_EQ(abandoned.deal, "31.13");
    EXPECT_EQ(abandoned.result, Result::Abandoned);
    EXPECT_EQ(abandoned.stockClicks, 2);
    EXPECT_TRUE(abandoned.winnable);
    EXPECT_EQ(abandoned.helps, static_cast<unsigned>(JournalEntry::Hint));
    EXPECT_EQ(QDateTime::fromString(QString::fromStdString(won.when), "yyyy-MM-dd HH:mm:ss").isValid(), true);
    EXPECT_TRUE(shell.informations.empty());
}

TEST_F(JournalGameTest, AJournalThatCannotBeWrittenIsToldOnceAndTheGameGoesOn) {
    ASSERT_TRUE(QDir(dir.path()).mkdir("Virsella.log"));
    for (int deal = 0; deal < 3; ++deal) {
        startDeal(1998);
        play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    }
    ASSERT_EQ(shell.informations.size(), 1u);
    EXPECT_NE(shell.informations[0].find("Virsella.log"), std::string::npos);
    EXPECT_EQ(shell.questions.size(), 3u) << "each lost deal still asks for the next";
    EXPECT_EQ(file.read().text, "3") << "the count is kept all the same";
    EXPECT_TRUE(QFileInfo(journal.path()).isDir());
}

TEST_F(JournalGameTest, TheJournalIsOnlyAppendedTo) {
    QFile existing(journal.path());
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("a line of the player's own\n2026-12-13 14:0");  // and one cut short
    existing.close();
    startDeal(1998);
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    const QByteArray after = contents(journal.path());
    EXPECT_TRUE(after.startsWith("a line of the player's own\n2026-12-13 14:0\n"));
    const Journal::Reading read = reading();
    EXPECT_EQ(read.entries.size(), 1u);
    EXPECT_EQ(read.skipped, 2);
}

TEST(JournalSummary, TheAverageTimeAndTheFastestWin) {
    const auto entry = [](Result result, std::optional<int> seconds, const char* deal,
                          std::optional<unsigned> helps = 0u) {
        return JournalEntry{"2026-12-13 14:05:31", deal, result, 0, 0, true, helps, seconds};
    };
    struct Case {
        std::vector<JournalEntry> entries;
        std::optional<int> average;
        std::optional<int> fastest;
        std::string fastestDeal;
    };
    const Case cases[] = {
        {{}, std::nullopt, std::nullopt, ""},
        {{entry(Result::Won, std::nullopt, "13")}, std::nullopt, std::nullopt, ""},  // lines of earlier versions
        {{entry(Result::Lost, 100, "1998"), entry(Result::Won, 301, "13"), entry(Result::Abandoned, 5, "7")}, 201, 301, "13"},
        {{entry(Result::Won, 300, "13"), entry(Result::Won, 120, "31.13"), entry(Result::Won, 120, "40")}, 180, 120, "31.13"},
        // Only a clean win is a record: not one the demo finished, nor one
        // with a hint, an undo or a return, nor a line that does not say.
        {{entry(Result::Won, 300, "13"), entry(Result::Won, 20, "40", JournalEntry::Demo),
          entry(Result::Won, 30, "41", JournalEntry::Hint), entry(Result::Won, 40, "42", JournalEntry::Undo | JournalEntry::Return),
          entry(Result::Won, 50, "43", std::nullopt)},
         88, 300, "13"},
    };
    for (const Case& c : cases) {
        const JournalSummary summary = JournalSummary::of(c.entries);
        EXPECT_EQ(summary.averageSeconds, c.average) << c.entries.size();
        EXPECT_EQ(summary.fastestWinSeconds, c.fastest) << c.entries.size();
        EXPECT_EQ(summary.fastestWinDeal, c.fastestDeal) << c.entries.size();
    }
}

// The time of a deal runs from its first step to its end; a deal put back
// after a crash goes on from the seconds it had been played.
TEST_F(JournalGameTest, TheTimeOfADealFromItsFirstStepToItsEnd) {
    qint64 ms = 7'000;
    results.setClock([&ms] { return ms; });
    startDeal(1998);
    ms += 60'000;  // looking at the opening cards is not playing yet
    stock();
    results.keepInPlay();  // as the window does after every step: the first starts the clock
    ms += 95'400;
    play("S S S S S S S S S S S S S S S S S S S S S S S S S S S S");
    const auto entries = journal.read().entries;
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].seconds, 95);

    startDeal(13);
    stock();
    results.restoreSeconds(40);  // put back after a crash, 40 s played
    ms += 10'000;
    EXPECT_EQ(results.secondsPlayed(), 50);
    EXPECT_EQ(results.dealInPlay().seconds, 50);
}

}  // namespace
}  // namespace virsella::test
