// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game controller: Main is the one entry for every action on the table. It
// changes the table and its pictures and tells what happened; it never asks the
// player anything. Whoever called it shows a refusal and ends a deal (Win,
// lose) once it has returned.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "DealGenerator.h"
#include "TableState.h"

namespace virsella {

class Clock;
class Shell;
struct ProgramState;

class Game {
public:
    // What a call of Main did.
    enum class Outcome {
        Ignored,  // a click while no deal is in play: nothing at all
        Refused,  // a move that is not allowed: nothing changed, the player is to be told
        Changed,  // a card dealt, a pile laid, a new deal
        Won,      // the deal came out: InPlay is 0 and Back hidden
        Lost,     // the deal did not: InPlay is 0 and Back hidden
    };

    // What a call of Main is asked to do, as the numbers the game has always
    // used: 0 the first new game of a run ("New"), 4 every later one (""), 1
    // a click on the stock, 2 a click on a card (its code). Any other number
    // deals a new game too.
    enum class Mode : std::int16_t { New = 0, Stock = 1, Card = 2, NextNew = 4 };

    Game(ProgramState& program, Shell& shell, Clock& clock);

    Outcome Main(Mode GO, std::string_view V1);

    // One step as steps() records it: "S" the stock, else a card's code.
    Outcome takeStep(std::string_view step) { return step == "S" ? Main(Mode::Stock, "") : Main(Mode::Card, step); }

    // A new game with the deal number from the clock.
    Outcome NewG();
    // Starts a deal with the current DealNo, in the mode HasDealt calls for.
    Outcome startDeal();

    const TableState& table() const { return table_; }
    // Grows by one with every new deal.
    unsigned dealSerial() const { return dealSerial_; }
    // Puts the table back as it was at an earlier moment of the same deal.
    void restoreTable(const TableState& table) { table_ = table; }

    // Takes back the last move or stock click of the deal in play, down to the
    // three opening cards, and lays the pictures as they were. False when there
    // is nothing to take back (no deal in play, or nothing done yet).
    bool undo();
    bool canUndo() const;
    // Takes again the steps taken back, the last taken back first, as the
    // steps they were. Any other step, a new deal or a return to a step
    // clears them.
    Outcome redo();
    bool canRedo() const;
    // The step redo() takes next, or "" when there is none.
    std::string nextRedo() const { return redo_.empty() ? std::string() : redo_.back(); }

    // The steps of the current or last deal since its three opening cards, in
    // order: "S" for a stock click, a card code for a move; the step that ended
    // the deal is the last. Kept after the end, until the next deal starts.
    const std::vector<std::string>& steps() const { return steps_; }
    // The table just before each of those steps.
    const std::vector<TableState>& tablesBefore() const { return history_; }
    // Puts the deal back to just before step `step` (1-based) and plays on from
    // there, also after the deal has ended. False when there is no such step.
    bool returnToStep(std::size_t step);
    // Lays every picture where the table state puts it.
    void layOutPictures();
    ProgramState& program() { return program_; }
    const ProgramState& program() const { return program_; }
    Shell& shell() { return shell_; }

private:
    void newGame();
    // Back to just before step `step`, the later steps dropped.
    void rewind(std::size_t step);
    Outcome dealStep(int times);
    Outcome endDeal(bool won);

    ProgramState& program_;
    Shell& shell_;
    Clock& clock_;
    TableState table_;
    DealGenerator generator_;
    std::vector<TableState> history_;  // the table before each step of this deal
    std::vector<std::string> steps_;   // the steps themselves
    std::vector<std::string> redo_;    // steps taken back, the last taken back at the end
    bool redoing_ = false;
    unsigned dealSerial_ = 0;          // counts new deals
};

}  // namespace virsella
