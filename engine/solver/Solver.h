// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decides exactly whether a position can still be won, and finds a winning line.
//
// Only the top cards of the piles and the rest of the stock matter for the
// future, and the top cards always keep the order in which they were dealt, so
// a position is a set of deck positions: the dealt cards that are still top
// cards. Dealing never spoils a move (it only appends at the end of the row), so
// the search deals whenever the row has room and chooses moves only with 31
// piles down or the stock empty. Whether a card can go never depends on the
// cards to its left, so a row can only be won if the row without its first pile
// can be won as well; that test, memoised, cuts the search down to thousands of
// positions. Positions found lost or won are remembered; the memory is those
// sets, 8 bytes a position.

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace virsella {

struct TableState;

struct Solution {
    bool winnable = false;
    bool cancelled = false;
    // The Main calls that win: "S" clicks the stock, a card code clicks that card.
    // The last step is the stock click that judges the deal.
    std::vector<std::string> line;
    long long states = 0;  // positions visited
};

class Solver {
public:
    // A deal from its start (the three opening cards dealt).
    static Solution solveDeck(const std::string& deck, const std::atomic<bool>* cancel = nullptr);
    // A position in play: the table and the deck it is being dealt from.
    static Solution solvePosition(const TableState& table, const std::string& deck,
                                  const std::atomic<bool>* cancel = nullptr);
};

// Answers many positions of one deck, remembering between them what it found,
// so a whole history is decided for little more than its hardest position.
// Not for positions of another deck; a cancelled solver is thrown away.
class DeckSolver {
public:
    explicit DeckSolver(const std::string& deck, const std::atomic<bool>* cancel = nullptr);
    ~DeckSolver();

    bool winnableFromStart();
    bool winnable(const TableState& table);

private:
    class Memory;
    std::string deck_;
    std::unique_ptr<Memory> memory_;
};

}  // namespace virsella
