// SPDX-License-Identifier: GPL-3.0-or-later
#include "JournalSummary.h"

#include <algorithm>

namespace virsella {

JournalSummary JournalSummary::of(const std::vector<JournalEntry>& entries) {
    using Result = JournalEntry::Result;
    JournalSummary summary;
    int wins = 0;
    int losses = 0;
    long long timedSeconds = 0;
    int timed = 0;
    for (const JournalEntry& entry : entries) {
        ++summary.played;
        if (entry.seconds && entry.result != Result::Abandoned) {
            timedSeconds += *entry.seconds;
            ++timed;
        }
        // A record is the player's own: a clean win, as cleanWins counts them.
        if (entry.seconds && entry.result == Result::Won && entry.helps == 0u &&
            (!summary.fastestWinSeconds || *entry.seconds < *summary.fastestWinSeconds)) {
            summary.fastestWinSeconds = entry.seconds;
            summary.fastestWinDeal = entry.deal;
        }
        switch (entry.result) {
        case Result::Won:
            ++summary.won;
            losses = 0;
            summary.longestWins = std::max(summary.longestWins, ++wins);
            if (entry.helps == 0u) ++summary.cleanWins;
            break;
        case Result::Lost:
            ++summary.lost;
            wins = 0;
            summary.longestLosses = std::max(summary.longestLosses, ++losses);
            if (entry.winnable) ++summary.missedWins;
            break;
        case Result::Abandoned:
            ++summary.abandoned;
            break;
        }
    }
    if (timed > 0) summary.averageSeconds = static_cast<int>((timedSeconds + timed / 2) / timed);
    summary.currentRun = std::max(wins, losses);
    summary.currentRunOf = losses > 0 ? Result::Lost : Result::Won;
    const std::size_t first = entries.size() > static_cast<std::size_t>(kRecent) ? entries.size() - kRecent : 0;
    for (std::size_t i = first; i < entries.size(); ++i) summary.recent.push_back(entries[i].result);
    return summary;
}

}  // namespace virsella
