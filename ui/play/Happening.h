// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What happened in the deal, as Play tells it for a screen reader to put into
// words: each step, each start and end, each hint.

#include <string>
#include <utility>

namespace virsella::ui {

struct Happening {
    enum class Kind {
        NewDeal,          // a deal is laid out: its three opening cards
        Dealt,            // `card` came from the stock into `slot`
        Laid,             // the pile topped by `card` was laid onto `slot`
        TookBack,         // undo took back `card` ("S": a stock click)
        Returned,         // back to just before step `slot` of the deal
        Resumed,          // a deal nobody ended, put back as it was
        Ended,            // the deal is over, `won` or not, and no new one began
        Refused,          // a click on `card` was no move, told without a box
        Hint,             // the next step of a winning line: `card`, in `slot` ("S": the stock)
        DemoStarted,
        DemoEnded,
        AnalysisStarted,
        AnalysisEnded,
    };
    Happening() = default;
    Happening(Kind kind, std::string card = {}, int slot = 0, bool won = false)
        : kind(kind), card(std::move(card)), slot(slot), won(won) {}

    Kind kind = Kind::NewDeal;
    std::string card;
    int slot = 0;
    bool won = false;
    bool redone = false;  // a step taken back, taken again (Dealt, Laid)
};

}  // namespace virsella::ui
