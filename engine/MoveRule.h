// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's one move: a pile whose neighbours' top cards share a suit or a
// rank is laid onto its left neighbour, and the later piles close up.

#include <string_view>
#include <vector>

namespace virsella {

class Shell;
struct ProgramState;
struct TableState;

inline constexpr std::string_view kIllegalMoveText = "Этот ход недопустим!";

class MoveRule {
public:
    // The slot whose pile the clicked card tops, or 0 when there is none.
    static int clickedSlot(const TableState& table, std::string_view code);
    // Whether clicking the top card of slot k is a legal move.
    static bool isLegal(const TableState& table, int k);
    // Every slot whose top card may move now, left to right.
    static std::vector<int> movableSlots(const TableState& table);
    enum class Result {
        Ignored,  // no deal in play, or an empty table: nothing, not even a message
        Refused,  // the player is to be told kIllegalMoveText; nothing changed
        Moved,    // merged and closed up, pictures moved
    };
    // Mode 2 of Main: merge and close up, or say why not.
    static Result apply(TableState& table, const ProgramState& program, Shell& shell, std::string_view V1);
};

}  // namespace virsella
