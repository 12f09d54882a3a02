#include "Game.h"

#include "Cards.h"
#include "DealNumber.h"
#include "GameEnd.h"
#include "MoveRule.h"
#include "ProgramState.h"
#include "Shell.h"
#include "WindowTitle.h"

namespace virsella {

Game::Game(ProgramState& program, Shell& shell, Clock& clock)
    : program_(program), shell_(shell), clock_(clock) {}

void Game::Main(std::int16_t GO, std::string_view V1) {
    switch (GO) {
    case 1:
    case 2: {
        // Back is hidden whenever no deal is in play; a stray stock click is ignored.
        if (program_.InPlay != 1) return;
        pending_ = Pending{table_, GO == 1 ? std::string("S") : std::string(V1)};
        const unsigned serial = dealSerial_;
        if (GO == 1)
            dealStep(1);
        else
            MoveRule::apply(table_, program_, shell_, V1);
        // A step is what changed the table; the step that ends the deal was kept
        // as it ended it. A refused move is no step.
        if (serial == dealSerial_ && pending_ && !(table_ == pending_->before)) keepPendingStep();
        pending_.reset();
        break;
    }
    default:
        newGame();
        dealStep(3);
        break;
    }
    shell_.stateChanged();
}

void Game::NewG() {
    program_.DealNo = dealNumberFromClock(clock_);
    startDeal();
}

void Game::startDeal() {
    if (program_.HasDealt == 1)
        Main(4, "");
    else
        Main(0, "New");
}

void Game::newGame() {
    // Clearing an empty table changes nothing, so every mode clears; a mode 0
    // arriving after a deal would otherwise deal onto the old piles.
    table_.reset();
    history_.clear();
    steps_.clear();
    pending_.reset();
    ++dealSerial_;
    program_.HasDealt = 1;
    program_.InPlay = 1;
    program_.Deck = generator_.Tus(program_.DealNo, shell_);
    program_.DealNoText = dealNumberText(program_.DealNo);
}

void Game::dealStep(int times) {
    for (int i = 0; i < times; ++i) {
        if (table_.DeckPos == kCardCount + 1) {
            endDeal(table_.PileSize[1] + table_.PileSize[2] == kCardCount);
            return;  // the end of a deal may have laid out the next one already
        }
        const char symbol = program_.Deck[static_cast<std::size_t>(table_.DeckPos - 1)];
        const int k = table_.NextSlot;
        table_.PileCards[static_cast<std::size_t>(k)] += symbol;
        ++table_.PileSize[static_cast<std::size_t>(k)];
        if (program_.SoundOn == 1) shell_.playSound(Sound::sndMove);
        const std::string code = codeOfSymbol(symbol);
        shell_.moveCard(code, slotLeft(k), slotTop(k));
        shell_.cardToFront(code);
        ++table_.NextSlot;
        if (table_.NextSlot == kSlotCount + 1) {
            endDeal(false);
            return;
        }
        ++table_.DeckPos;
        shell_.setTitle(playTitle(program_.DealNoText, kCardCount + 1 - table_.DeckPos));
    }
}

bool Game::canUndo() const { return program_.InPlay == 1 && !history_.empty(); }

bool Game::undo() {
    if (!canUndo()) return false;
    return returnToStep(history_.size());
}

bool Game::returnToStep(std::size_t step) {
    if (step < 1 || step > history_.size()) return false;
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
    shell_.stateChanged();
    return true;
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

void Game::keepPendingStep() {
    if (!pending_) return;
    history_.push_back(pending_->before);
    steps_.push_back(pending_->step);
    pending_.reset();
}

void Game::endDeal(bool won) {
    // The deal's record is whole before its end is told.
    keepPendingStep();
    if (end_ == nullptr) {
        program_.InPlay = 0;
        shell_.hideBack();
        return;
    }
    if (won)
        end_->Win();
    else
        end_->lose();
}

}  // namespace virsella
