// SPDX-License-Identifier: GPL-3.0-or-later
#include "Play.h"

#include <QApplication>
#include <algorithm>

#include "BackgroundTask.h"
#include "CardNames.h"
#include "Cards.h"
#include "DemoPlayer.h"
#include "MoveRule.h"
#include "ProgramState.h"
#include "TableShell.h"
#include "Utf8.h"
#include "solver/Solver.h"
#include "sound/SoundBoard.h"
#include "table/CardTable.h"
#include "table/PictureBox.h"

namespace virsella::ui {

Play::Play(ProgramState& program, Clock& clock, CardTable& table, Messages& boxes, QObject& owner)
    : QObject(&owner),
      program_(program),
      table_(table),
      boxes_(boxes),
      sounds_(new SoundBoard(this)),
      shell_(std::make_unique<TableShell>(table, *sounds_, [this](const QString& title) { emit titleChanged(title); })),
      game_(program, *shell_, clock),
      keeper_(DealKeeper::defaultPath()),
      results_(game_, statistics_, journal_, keeper_, *this),
      task_(new BackgroundTask(this)),
      demo_(new DemoPlayer([this](const std::string& step) { this->step(step == "S" ? Game::Mode::Stock : Game::Mode::Card, step == "S" ? "" : step); },
                           this)) {
    connect(demo_, &DemoPlayer::ended, this, [this] { emit happened({Happening::Kind::DemoEnded}); });
    // The players are bound to their files now; the audio system behind them
    // starts when sound is first switched on.
    program_.SoundOn = 0;
    // A replacement killed mid-way leaves its temporary file: they are
    // cleared away once a deal's end cut short, which may name one, is finished
    // (interruptedDeal()).
    connect(&table_, &CardTable::cardClicked, this, [this](const QString& code) { click(Game::Mode::Card, code.toStdString()); });
    connect(&table_, &CardTable::stockClicked, this, [this] { click(Game::Mode::Stock, ""); });
}

// A game that ends by its own way ended its deal: only a kill, a crash or a
// power failure leaves one to offer back.
Play::~Play() { keeper_.forget(); }

bool Play::inPlay() const { return program_.InPlay == 1; }
bool Play::hasDealt() const { return program_.HasDealt == 1; }

void Play::begin() {
    demo_->stop();
    task_->cancel();
    table_.clearMarks();
    // Nothing acts on a card in flight or in the player's hand.
    table_.settle();
}

void Play::click(Game::Mode GO, const std::string& code) {
    begin();
    step(GO, code);
}

void Play::step(Game::Mode GO, const std::string& code) {
    // What was worked out for the old position means nothing for the new one.
    task_->cancel();
    table_.clearMarks();
    table_.settle();  // the demo's next step starts from cards in their places
    const Game::Outcome outcome = game_.Main(GO, code);
    if (outcome == Game::Outcome::Refused && quietRefusal_) {
        refuseQuietly(code);
        return;
    }
    run(outcome, afterStep(GO == Game::Mode::Stock ? std::string("S") : code));
}

void Play::refuseQuietly(const std::string& code) {
    table_.cueRefusal(QString::fromStdString(code));
    if (program_.SoundOn == 1) QApplication::beep();
    emit happened({Happening::Kind::Refused, code});
}

Happening Play::afterStep(const std::string& step) const {
    const TableState& table = game_.table();
    if (step == "S") return {Happening::Kind::Dealt, table.topCard(table.NextSlot - 1), table.NextSlot - 1};
    return {Happening::Kind::Laid, step, MoveRule::clickedSlot(table, step)};
}

void Play::redo() {
    begin();
    if (!game_.canRedo()) return;
    const std::string step = game_.nextRedo();
    const Game::Outcome outcome = game_.redo();
    Happening change = afterStep(step);
    change.redone = true;
    run(outcome, change);
}

void Play::run(Game::Outcome outcome, const Happening& change) {
    if (outcome == Game::Outcome::Ignored || outcome == Game::Outcome::Refused) {
        results_.settle(outcome);
        return;
    }
    // The window shows the new position before any box is asked over it.
    showPosition();
    if (outcome == Game::Outcome::Changed) {
        keepDeal();
        emit happened(change);
        return;
    }
    // The end is kept with the deal, counted and journaled before the kept
    // deal is forgotten, all in settle().
    const unsigned deal = game_.dealSerial();
    results_.settle(outcome);
    if (game_.dealSerial() != deal) {
        // The player asked for the next deal.
        showPosition();
        emit happened({Happening::Kind::NewDeal});
    } else {
        emit happened({Happening::Kind::Ended, {}, 0, outcome == Game::Outcome::Won});
    }
}

void Play::NewG() {
    begin();
    results_.abandon();
    run(game_.NewG(), {Happening::Kind::NewDeal});
}

void Play::startDeal() {
    begin();
    results_.abandon();
    run(game_.startDeal(), {Happening::Kind::NewDeal});
}

void Play::undo() {
    begin();
    if (!game_.canUndo()) return;
    const std::string undone = game_.steps().back();
    game_.undo();
    results_.noteHelp(JournalEntry::Undo);
    keepDeal();
    showPosition();
    // A stock click took back puts its card back on top of the stock.
    const TableState& table = game_.table();
    if (undone == "S")
        emit happened({Happening::Kind::TookBack, codeOfSymbol(program_.Deck[static_cast<std::size_t>(table.DeckPos - 1)]), 0});
    else
        emit happened({Happening::Kind::TookBack, undone, MoveRule::clickedSlot(table, undone)});
}

void Play::returnToStep(std::size_t step) {
    begin();
    const bool ended = !inPlay();
    if (!game_.returnToStep(step)) return;
    if (ended) results_.continueEnded();
    results_.noteHelp(JournalEntry::Return);
    keepDeal();
    showPosition();
    emit happened({Happening::Kind::Returned, {}, static_cast<int>(step)});
}

void Play::hint() { askSolver(false); }
void Play::demo() { askSolver(true); }

void Play::askSolver(bool forDemo) {
    begin();
    if (!inPlay()) return;
    task_->start<Solution>(
        [table = game_.table(), deck = program_.Deck](const std::atomic<bool>* cancel) {
            return Solver::solvePosition(table, deck, cancel);
        },
        [this, forDemo](const Solution& solution) { solved(solution, forDemo); });
}

void Play::solved(const Solution& solution, bool forDemo) {
    if (!nothingElseOpen()) return;
    if (!solution.winnable) {
        information("Этот расклад уже не сойдётся.");
        return;
    }
    results_.noteHelp(forDemo ? JournalEntry::Demo : JournalEntry::Hint);
    keepDeal();
    if (forDemo) {
        emit happened({Happening::Kind::DemoStarted});
        demo_->play(solution.line);
        return;
    }
    const std::string& first = solution.line.front();
    if (first == "S")
        table_.markStock();
    else
        table_.markCard(QString::fromStdString(first));
    emit happened({Happening::Kind::Hint, first, first == "S" ? 0 : MoveRule::clickedSlot(game_.table(), first)});
}

void Play::analyse() {
    begin();
    if (!hasDealt()) return;
    const TableState& now = game_.table();
    const DealStand stand = inPlay() ? DealStand::InPlay
                            : now.PileSize[1] + now.PileSize[2] == kCardCount ? DealStand::Won
                                                                              : DealStand::Lost;
    task_->start<DealAnalysis>(
        [deck = program_.Deck, before = game_.tablesBefore(), steps = game_.steps(), now,
         ended = stand != DealStand::InPlay](const std::atomic<bool>* cancel) {
            return DealAnalyser::analyse(deck, before, steps, now, ended, cancel);
        },
        [this, stand](const DealAnalysis& analysis) {
            if (!nothingElseOpen()) return;
            emit happened({Happening::Kind::AnalysisEnded});
            emit analysed(analysis, stand);
        });
    emit happened({Happening::Kind::AnalysisStarted});
}

void Play::Hi_Click() { results_.Hi_Click(); }

StatisticsReset::Result Play::resetStatistics() {
    begin();
    return StatisticsReset::reset(journal_.path(), statistics_.path(), QDate::currentDate());
}

void Play::setSoundOn(bool on) {
    if (on && !soundsOpened_) {
        sounds_->open();
        soundsOpened_ = true;
    }
    program_.SoundOn = on ? 1 : 0;
}

void Play::leave() {
    begin();
    results_.abandon();
    keeper_.forget();
}

void Play::keepDeal() { results_.keepInPlay(); }

std::optional<KeptDeal> Play::interruptedDeal() { return results_.takeInterrupted(); }

bool Play::resume(const KeptDeal& deal) {
    begin();
    const auto number = replayableNumber(deal);
    if (!number) return false;
    keeper_.adopt();
    program_.DealNo = *number;
    game_.startDeal();
    for (const std::string& step : deal.steps) game_.takeStep(step);
    results_.restoreHelps(deal.helps);
    results_.restoreSeconds(deal.seconds);
    if (!deal.id.empty()) results_.restoreId(deal.id);
    showPosition();
    emit happened({Happening::Kind::Resumed});
    keepDeal();
    return true;
}

void Play::declineInterrupted(const KeptDeal& deal) { results_.abandonKept(deal); }

bool Play::nothingElseOpen() {
    return QApplication::activeModalWidget() == nullptr && QApplication::activePopupWidget() == nullptr;
}

void Play::showPosition() {
    // The title the engine set during its call, once: a deal of three cards
    // is one change of the title, not three.
    shell_->showTitle();
    updateTargets();
    emit changed();
}

void Play::updateTargets() {
    QList<CardTable::Target> targets;
    const TableState& table = game_.table();
    const std::vector<int> movable = MoveRule::movableSlots(table);
    for (int k = 1; k < table.NextSlot && k <= kSlotCount; ++k) {
        const std::string code = table.topCard(k);
        if (code.empty()) continue;
        targets.append(CardTable::Target{QString::fromStdString(code), k, fromUtf8(cardName(code)),
                                         QStringLiteral("место %1, карт в стопке: %2")
                                             .arg(k)
                                             .arg(table.PileSize[static_cast<std::size_t>(k)]),
                                         program_.InPlay == 1 && std::find(movable.begin(), movable.end(), k) != movable.end()});
    }
    if (!table_.stock()->isHidden())
        targets.append(CardTable::Target{QString(), CardTable::kStockSlot, fromUtf8(stockName(kCardCount + 1 - table.DeckPos)),
                                         QString(), false});
    const bool newDeal = game_.dealSerial() != markedDeal_;
    markedDeal_ = game_.dealSerial();
    table_.setTargets(targets, newDeal);
}

// A box stands over a table at rest.
void Play::information(const std::string& text) {
    table_.settle();
    boxes_.information(text);
}

bool Play::question(const std::string& text) {
    table_.settle();
    return boxes_.question(text);
}

}  // namespace virsella::ui
