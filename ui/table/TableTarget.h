// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A picture of the table a click can act on: the top card of a pile, or the
// stock (code "", at the place of slot 32). What the keyboard mark rests on,
// what a screen reader is offered, and what a drag may start from.

#include <QString>

namespace virsella::ui {

struct TableTarget {
    static constexpr int kStockSlot = 32;

    QString code;
    int slot = 0;
    QString name;         // what a screen reader says
    QString description;  // where it lies
    bool movable = false;  // a card whose click is a move: it may be dragged onto its left neighbour
    bool isStock() const { return code.isEmpty(); }
};

}  // namespace virsella::ui
