// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// After the deal: could it be won from its start, and if it could, at which
// step did it stop being winnable, and which steps would have kept the win.
// Whether a position can be won never grows back once lost, so the first
// losing step is found by halving the history: a handful of solver calls.

#include <atomic>
#include <string>
#include <vector>

#include "TableState.h"

namespace virsella {

// Where a deal stands when it is analysed.
enum class DealStand { InPlay, Won, Lost };

struct DealAnalysis {
    bool cancelled = false;
    bool winnableFromStart = false;
    bool winnableNow = false;  // the position now (after the last step) can still be won, or was won
    // The first step after which the deal could no longer be won (1-based), 0
    // when there is none; the step itself ("S" or a card code).
    std::size_t losingStep = 0;
    std::string losingAction;
    // Just before that step: every step the player could take there, and those
    // of them that kept the deal winnable.
    std::vector<std::string> choices;
    std::vector<std::string> winningChoices;
};

class DealAnalyser {
public:
    // The deal's deck, the table before each step, the steps, and the table now;
    // `ended` when the last step ended the deal.
    static DealAnalysis analyse(const std::string& deck, const std::vector<TableState>& before,
                                const std::vector<std::string>& steps, const TableState& now, bool ended,
                                const std::atomic<bool>* cancel = nullptr);
    // The table after one step from a position of a deal in play; `ended` says
    // the step ended the deal (the judging click, or a card into slot 32).
    static TableState afterStep(const TableState& table, const std::string& deck, const std::string& step, bool& ended);
    // Every step the player could take in a position: the stock, and each legal move.
    static std::vector<std::string> possibleSteps(const TableState& table);
};

}  // namespace virsella
