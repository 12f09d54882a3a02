// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive technology sees of the table: a pane named "Стол" whose
// children are only the pictures a click can act on (the top cards of the
// piles and the stock), in slot order; covered cards and cards in the stock are
// not offered. The child under the keyboard mark has the focus.

#include <QAccessibleWidget>

namespace virsella::ui {

class CardTable;

class TableAccessible : public QAccessibleWidget {
public:
    explicit TableAccessible(CardTable* table);

    // Registers the game's accessible interfaces with Qt, once.
    static void install();

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;

private:
    CardTable* table() const;
};

}  // namespace virsella::ui
