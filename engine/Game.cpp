// SPDX-License-Identifier: GPL-3.0-or-later
#include "Game.h"

#include "Cards.h"
#include "DealNumber.h"
#include "MoveRule.h"
#include "ProgramState.h"
#include "Shell.h"
#include "WindowTitle.h"

namespace virsella {

Game::Game(ProgramState& program, Shell& shell, Clock& clock)
    : program_(program), shell_(shell), clock_(clock) {}

Game::Outcome Game::Main(Mode GO, std::string_view V1) {
    switch (GO) {
    case Mode::Stock:
    case Mode::Card: {
        // Back is hidden whenever no deal is in play; a stray stock click is ignored.
        if (program_.InPlay != 1) return Outcome::Ignored;
        const TableState before = table_;
        Outcome outcome = Outcome::Changed;
        if (GO == Mode::Stock) {
            outcome = dealStep(1);
        } else {
            const MoveRule::Result move = MoveRule::apply(table_, program_, shell_, V1);
            if (move != MoveRule::Result::Moved) return move == MoveRule::Result::Refused ? Outcome::Refused : Outcome::Ignored;
        }
        // A step is what changed the table or ended the deal; the deal's record
        // is whole before anyone hears of its end.
        if (outcome != Outcome::Changed || !(table_ == before)) {
            history_.push_back(before);
            steps_.push_back(GO == Mode::Stock ? std::string("S") : std::string(V1));
            if (!redoing_) redo_.clear();  // a step of the player's own: the steps taken back are gone
        }
        return outcome;
    }
    case Mode::New:
    case Mode::NextNew:
        break;
    }
    // A new game, in any mode but a click.
    newGame();
    return dealStep(3);
}

Game::Outcome Game::NewG() {
    program_.DealNo = dealNumberFromClock(clock_);
    return startDeal();
}

Game::Outcome Game::startDeal() {
    if (program_.HasDealt == 1) return Main(Mode::NextNew, "");
    return Main(Mode::New, "New");
}

void Game::newGame() {
    // Clearing an empty table changes nothing, so every mode clears; a mode 0
    // arriving after a deal would otherwise deal onto the old piles.
    table_.reset();
    history_.clear();
    steps_.clear();
    redo_.clear();
    ++dealSerial_;
    program_.HasDealt = 1;
    program_.InPlay = 1;
    program_.Deck = generator_.Tus(program_.DealNo, shell_);
    program_.DealNoText = dealNumberText(program_.DealNo);
}

Game::Outcome Game::dealStep(int times) {
    for (int i = 0; i < times; ++i) {
        if (table_.DeckPos == kCardCount + 1) return endDeal(table_.PileSize[1] + table_.PileSize[2] == kCardCount);
        const char symbol = program_.Deck[static_cast<std::size_t>(table_.DeckPos - 1)];
        const int k = table_.NextSlot;
        table_.PileCards[static_cast<std::size_t>(k)] += symbol;
        ++table_.PileSize[static_cast<std::size_t>(k)];
        if (program_.SoundOn == 1) shell_.playSound(Sound::sndMove);
        const std::string code = codeOfSymbol(symbol);
        shell_.moveCard(code, slotLeft(k), slotTop(k));
        shell_.cardToFront(code);
        ++table_.NextSlot;
        if (table_.NextSlot == kSlotCount + 1) return endDeal(false);
        ++table_.DeckPos;
        shell_.setTitle(playTitle(program_.DealNoText, kCardCount + 1 - table_.DeckPos));
    }
    return Outcome::Changed;
}

bool Game::canUndo() const { return program_.InPlay == 1 && !history_.empty(); }

bool Game::undo() {
    if (!canUndo()) return false;
    const std::string undone = steps_.back();
    rewind(history_.size());
    redo_.push_back(undone);
    return true;
}

bool Game::canRedo() const { return program_.InPlay == 1 && !redo_.empty(); }

Game::Outcome Game::redo() {
    if (!canRedo()) return Outcome::Ignored;
    const std::string step = redo_.back();
    redo_.pop_back();
    redoing_ = true;
    const Outcome outcome = takeStep(step);
    redoing_ = false;
    return outcome;
}

bool Game::returnToStep(std::size_t step) {
    if (step < 1 || step > history_.size()) return false;
    rewind(step);
    redo_.clear();
    return true;
}

void Game::rewind(std::size_t step) {
    table_ = history_[step - 1];
    history_.resize(step - 1);
    steps_.resize(step - 1);
    if (program_.InPlay != 1) {
        // The deal goes on: its stock is back and cards can be clicked again.
        program_.InPlay = 1;
        shell_.showBack();
    }
    layOutPictures();
    shell_.setTitle(playTitle(program_.DealNoText, kCardCount + 1 - table_.DeckPos));
}

void Game::layOutPictures() {
    // The stock, its next card frontmost, then the piles bottom card first.
    for (int i = kCardCount; i >= table_.DeckPos && i >= 1; --i) {
        const std::string code = codeOfSymbol(program_.Deck[static_cast<std::size_t>(i - 1)]);
        shell_.moveCard(code, kStockLeft, kStockTop);
        shell_.cardToFront(code);
    }
    for (int k = 1; k < table_.NextSlot && k <= kSlotCount; ++k)
        for (const char symbol : table_.PileCards[static_cast<std::size_t>(k)]) {
            const std::string code = codeOfSymbol(symbol);
            shell_.moveCard(code, slotLeft(k), slotTop(k));
            shell_.cardToFront(code);
        }
    shell_.backToFront();
}

Game::Outcome Game::endDeal(bool won) {
    // Card clicks stop and the stock goes; Win or lose does the rest.
    program_.InPlay = 0;
    shell_.hideBack();
    return won ? Outcome::Won : Outcome::Lost;
}

}  // namespace virsella
