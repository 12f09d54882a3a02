// SPDX-License-Identifier: GPL-3.0-or-later
#include "Solver.h"

#include <array>
#include <bit>
#include <optional>
#include <utility>

#include "Cards.h"
#include "FlatSet64.h"
#include "TableState.h"

namespace virsella {

namespace {

constexpr int kMaxPiles = 31;  // a deal onto 31 piles fills slot 32 and loses
constexpr std::uint64_t kAll = (std::uint64_t{1} << kCardCount) - 1;

bool sameSuitOrRank(int a, int b) { return a / 9 == b / 9 || a % 9 == b % 9; }

// The search over positions of one deck. A position is the set of deck
// positions still on top (bit i: the i-th card dealt), together with how many
// cards have been dealt.
class Search {
public:
    Search(const std::string& deck, const std::atomic<bool>* cancel) : cancel_(cancel) {
        for (int i = 0; i < kCardCount; ++i) card_[i] = *cardNumberOfSymbol(deck[static_cast<std::size_t>(i)]) - 1;
        for (int i = 0; i < kCardCount; ++i)
            for (int j = 0; j < kCardCount; ++j)
                if (sameSuitOrRank(card_[i], card_[j])) matches_[i] |= std::uint64_t{1} << j;
    }

    // Wins from (tops, dealt)? With `record`, the winning line is left in reverse
    // order.
    bool wins(std::uint64_t tops, int dealt, bool record = true) {
        if (cancelled()) return false;
        ++states_;
        int piles = 0;
        for (std::uint64_t m = tops; m != 0; m &= m - 1) ++piles;
        int deals = 0;
        while (dealt < kCardCount && piles < kMaxPiles) {
            tops |= std::uint64_t{1} << dealt++;
            ++piles;
            ++deals;
        }
        const bool won = wins(tops, dealt, piles, kAll + 1, record);
        if (won && record)
            for (int i = 0; i < deals; ++i) reversedLine_.push_back("S");
        return won;
    }

    std::vector<std::string> line() const { return {reversedLine_.rbegin(), reversedLine_.rend()}; }
    long long states() const { return states_; }
    bool cancelled() const { return cancel_ != nullptr && cancel_->load(std::memory_order_relaxed); }

private:
    // `below`: the card just taken away; cards right of it keep their hope.
    bool wins(std::uint64_t tops, int dealt, int piles, std::uint64_t below, bool record) {
        if (dealt == kCardCount && piles == 2) {
            if (record) reversedLine_.push_back("S");  // the stock click that judges the deal
            return true;
        }
        if (lost_.contains(tops)) return false;
        if (!record && won_.contains(tops)) return true;
        if (!hopeful(tops, dealt, below)) {
            lost_.insert(tops);
            return false;
        }
        std::array<int, kCardCount> at{};
        int n = 0;
        for (std::uint64_t m = tops; m != 0; m &= m - 1) at[static_cast<std::size_t>(n++)] = std::countr_zero(m);
        // Taking away the first pile's top changes what no other pile sees, so when
        // it can go, nothing is lost by letting it go at once.
        const bool firstCanGo = n >= 3 && sameSuitOrRank(card_[at[0]], card_[at[2]]);
        // What a card can do never depends on the cards left of it, so a row can
        // only be won if the same row without its first pile can be won too.
        if (!firstCanGo && n >= 3 && !wins(tops & (tops - 1), dealt, false)) {
            lost_.insert(tops);
            return false;
        }
        const int end = firstCanGo ? 1 : n - 2;
        for (int j = 0; j < end; ++j) {
            if (!sameSuitOrRank(card_[at[static_cast<std::size_t>(j)]], card_[at[static_cast<std::size_t>(j + 2)]]))
                continue;
            const std::uint64_t gone = std::uint64_t{1} << at[static_cast<std::size_t>(j)];
            const std::uint64_t child = tops & ~gone;
            // A row that needs no dealing first is looked up at once.
            const bool dealsFirst = dealt < kCardCount && piles - 1 < kMaxPiles;
            if (!dealsFirst && lost_.contains(child)) continue;
            if (dealsFirst ? wins(child, dealt, record) : (++states_, wins(child, dealt, piles - 1, gone, record))) {
                // Clicking the pile right of the one taken away lays it there.
                if (record) reversedLine_.push_back(codeOfCard(card_[at[static_cast<std::size_t>(j + 1)]] + 1));
                won_.insert(tops);
                return true;
            }
            if (cancelled()) return false;
        }
        lost_.insert(tops);
        return false;
    }

    // Every top card but the last two of the finished row must at some time find
    // a card of its suit or rank two places to its right: among the cards on the
    // table or still to come, past its right neighbour.
    // Only cards left of `below` are looked at: taking a card away changes what
    // cards to its right can find, never, and dealing changes nothing here.
    bool hopeful(std::uint64_t tops, int dealt, std::uint64_t below = kAll + 1) const {
        const std::uint64_t coming = kAll & ~((std::uint64_t{1} << dealt) - 1);
        const std::uint64_t present = tops | coming;
        for (std::uint64_t m = tops & (below - 1); m != 0; m &= m - 1) {
            const int j = std::countr_zero(m);
            const std::uint64_t after = present & ~((std::uint64_t{2} << j) - 1);
            if (after == 0) break;
            const int next = std::countr_zero(after);
            const std::uint64_t beyond = present & ~((std::uint64_t{2} << next) - 1);
            if (beyond == 0) break;
            if ((beyond & matches_[j]) == 0) return false;
        }
        return true;
    }

    std::array<int, kCardCount> card_{};
    std::array<std::uint64_t, kCardCount> matches_{};
    FlatSet64 lost_;
    FlatSet64 won_;
    std::vector<std::string> reversedLine_;
    long long states_ = 0;
    const std::atomic<bool>* cancel_;
};

Solution finish(Search& search, bool won) {
    Solution solution;
    solution.cancelled = search.cancelled();
    solution.winnable = won && !solution.cancelled;
    if (solution.winnable) solution.line = search.line();
    solution.states = search.states();
    return solution;
}

}  // namespace

namespace {

// The position of a table as the search sees it: its piles' top cards as deck
// positions and the number of cards dealt; nothing when the table has lost.
std::optional<std::pair<std::uint64_t, int>> positionOf(const TableState& table, const std::string& deck) {
    std::uint64_t tops = 0;
    for (int k = 1; k < table.NextSlot && k <= kSlotCount; ++k) {
        const std::string& pile = table.PileCards[static_cast<std::size_t>(k)];
        if (pile.empty()) return std::nullopt;
        const auto position = deck.find(pile.back());
        if (position == std::string::npos) return std::nullopt;
        tops |= std::uint64_t{1} << position;
    }
    // A row of 32 piles has already lost.
    if (table.NextSlot > kMaxPiles + 1) return std::nullopt;
    return std::make_pair(tops, table.DeckPos - 1);
}

}  // namespace

Solution Solver::solveDeck(const std::string& deck, const std::atomic<bool>* cancel) {
    Search search(deck, cancel);
    const bool won = search.wins(0b111, 3);
    return finish(search, won);
}

Solution Solver::solvePosition(const TableState& table, const std::string& deck, const std::atomic<bool>* cancel) {
    Search search(deck, cancel);
    const auto position = positionOf(table, deck);
    if (!position) return finish(search, false);
    const bool won = search.wins(position->first, position->second);
    return finish(search, won);
}

// What one search has found of a deck holds for every position of it: a
// position is its top cards, and the number dealt is the last of them.
class DeckSolver::Memory : public Search {
public:
    using Search::Search;
};

DeckSolver::DeckSolver(const std::string& deck, const std::atomic<bool>* cancel)
    : deck_(deck), memory_(std::make_unique<Memory>(deck, cancel)) {}

DeckSolver::~DeckSolver() = default;

bool DeckSolver::winnableFromStart() { return memory_->wins(0b111, 3, false); }

bool DeckSolver::winnable(const TableState& table) {
    const auto position = positionOf(table, deck_);
    return position && memory_->wins(position->first, position->second, false);
}

}  // namespace virsella
