// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the record of play says over time.

#include <optional>
#include <string>
#include <vector>

#include "Journal.h"

namespace virsella {

struct JournalSummary {
    static constexpr int kRecent = 100;

    int played = 0;
    int won = 0;
    int lost = 0;
    int abandoned = 0;
    // The longest runs of won and of lost deals; an abandoned deal neither
    // breaks nor extends a run.
    int longestWins = 0;
    int longestLosses = 0;
    // The run the journal ends in: so many won (or lost) deals in a row, 0 before any.
    int currentRun = 0;
    JournalEntry::Result currentRunOf = JournalEntry::Result::Won;
    int cleanWins = 0;   // won with no help at all (lines that say which help was taken)
    int missedWins = 0;  // lost, though they could be won from their start
    std::vector<JournalEntry::Result> recent;  // the last 100 results, oldest first
    // Over the deals played to their end (won or lost) whose time is known.
    std::optional<int> averageSeconds;
    // The clean win (no help at all) played fastest: its time and number.
    std::optional<int> fastestWinSeconds;
    std::string fastestWinDeal;

    double shareWon() const { return played == 0 ? 0.0 : static_cast<double>(won) / played; }

    static JournalSummary of(const std::vector<JournalEntry>& entries);
};

}  // namespace virsella
