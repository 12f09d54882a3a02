// SPDX-License-Identifier: GPL-3.0-or-later
#include "DealAnalysis.h"

#include "Cards.h"
#include "MoveRule.h"
#include "ProgramState.h"
#include "Shell.h"
#include "Solver.h"

namespace virsella {

namespace {

bool wonTable(const TableState& table) { return table.PileSize[1] + table.PileSize[2] == kCardCount; }

}  // namespace

TableState DealAnalyser::afterStep(const TableState& table, const std::string& deck, const std::string& step,
                                   bool& ended) {
    TableState next = table;
    ended = false;
    if (step != "S") {
        ProgramState inPlay;
        inPlay.InPlay = 1;
        Shell quiet;
        MoveRule::apply(next, inPlay, quiet, step);
        return next;
    }
    if (next.DeckPos == kCardCount + 1) {
        ended = true;  // the click that judges the deal
        return next;
    }
    const auto k = static_cast<std::size_t>(next.NextSlot);
    next.PileCards[k] += deck[static_cast<std::size_t>(next.DeckPos - 1)];
    ++next.PileSize[k];
    ++next.NextSlot;
    if (next.NextSlot == kSlotCount + 1)
        ended = true;
    else
        ++next.DeckPos;
    return next;
}

std::vector<std::string> DealAnalyser::possibleSteps(const TableState& table) {
    std::vector<std::string> steps = {"S"};
    for (const int k : MoveRule::movableSlots(table)) steps.push_back(table.topCard(k));
    return steps;
}

DealAnalysis DealAnalyser::analyse(const std::string& deck, const std::vector<TableState>& before,
                                   const std::vector<std::string>& steps, const TableState& now, bool ended,
                                   const std::atomic<bool>* cancel) {
    DealAnalysis analysis;
    const std::size_t n = steps.size();
    DeckSolver solver(deck, cancel);
    // The position after i steps: winnable? After the step that ended the deal,
    // only a won table is.
    const auto winnable = [&](std::size_t i) {
        if (i == n) return ended ? wonTable(now) : solver.winnable(now);
        return solver.winnable(before[i]);
    };
    const auto stopped = [&] {
        analysis.cancelled = cancel != nullptr && cancel->load(std::memory_order_relaxed);
        return analysis.cancelled;
    };
    analysis.winnableFromStart = solver.winnableFromStart();
    if (stopped() || !analysis.winnableFromStart) return analysis;
    analysis.winnableNow = winnable(n);
    if (stopped() || analysis.winnableNow) return analysis;
    // Winnable after `good` steps, lost after `bad`: halve until they meet.
    std::size_t good = 0;
    std::size_t bad = n;
    while (bad - good > 1) {
        const std::size_t middle = good + (bad - good) / 2;
        (winnable(middle) ? good : bad) = middle;
        if (stopped()) return analysis;
    }
    analysis.losingStep = bad;
    analysis.losingAction = steps[bad - 1];
    const TableState& there = before[bad - 1];
    analysis.choices = possibleSteps(there);
    for (const std::string& choice : analysis.choices) {
        bool choiceEnded = false;
        const TableState next = afterStep(there, deck, choice, choiceEnded);
        const bool keeps = choiceEnded ? wonTable(next) : solver.winnable(next);
        if (stopped()) return analysis;
        if (keeps) analysis.winningChoices.push_back(choice);
    }
    return analysis;
}

}  // namespace virsella
