// SPDX-License-Identifier: GPL-3.0-or-later
#include "DealVerdict.h"

#include "BackgroundTask.h"
#include "Cards.h"
#include "Game.h"
#include "ProgramState.h"
#include "solver/Solver.h"

namespace virsella::ui {

DealVerdict::DealVerdict(QObject* parent) : QObject(parent), task_(new BackgroundTask(this)) {}

std::optional<DealVerdict::Stand> DealVerdict::plain(const Game& game) {
    if (game.program().HasDealt != 1) return Stand::NoDeal;
    if (game.program().InPlay == 1) return std::nullopt;
    const TableState& table = game.table();
    return table.PileSize[1] + table.PileSize[2] == kCardCount ? Stand::Won : Stand::Lost;
}

bool DealVerdict::following(const Game& game) const {
    return deal_ == game.dealSerial() && inPlay_ == (game.program().InPlay == 1) && deck_ == game.program().Deck &&
           table_ == game.table();
}

void DealVerdict::follow(const Game& game) {
    if (following(game) && (stand_ || task_->running())) return;
    deal_ = game.dealSerial();
    inPlay_ = game.program().InPlay == 1;
    deck_ = game.program().Deck;
    table_ = game.table();
    stand_ = plain(game);
    if (stand_) {
        task_->cancel();
        emit changed();
        return;
    }
    emit changed();  // the old answer no longer holds
    task_->start<bool>(
        [table = table_, deck = deck_](const std::atomic<bool>* cancel) {
            return Solver::solvePosition(table, deck, cancel).winnable;
        },
        [this](const bool& winnable) {
            stand_ = winnable ? Stand::CanComeOut : Stand::CannotComeOut;
            emit changed();
        });
}

DealVerdict::Stand DealVerdict::standNow(const Game& game) {
    if (const auto known = plain(game)) return *known;
    if (following(game) && stand_) return *stand_;
    return Solver::solvePosition(game.table(), game.program().Deck).winnable ? Stand::CanComeOut : Stand::CannotComeOut;
}

QString DealVerdict::words(Stand stand) {
    switch (stand) {
    case Stand::NoDeal: return {};
    case Stand::CanComeOut: return QStringLiteral("может сойтись");
    case Stand::CannotComeOut: return QStringLiteral("уже не сойдётся");
    case Stand::Won: return QStringLiteral("сошёлся");
    case Stand::Lost: return QStringLiteral("не сошёлся");
    }
    return {};
}

}  // namespace virsella::ui
