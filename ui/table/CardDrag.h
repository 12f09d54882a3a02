// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mouse on the table. Every press on a card, on the stock or on the
// green takes one path: a glide under way ends first, and the press then
// belongs to the picture under the pointer with every card at rest. The
// second press of a double click does nothing at all, nor does its release:
// one double click is one click, whatever has moved under the pointer. Let go over that same picture it is the picture's click; a card that
// may move can be dragged instead, and it is laid onto its left neighbour
// when it is let go covering that pile more than any other (the pile is lit
// while it would be). A release never acts on a picture that was not pressed.

#include <QPoint>
#include <QPointer>

namespace virsella::ui {

class CardGlide;
class CardTable;
class PictureBox;

class CardDrag {
public:
    CardDrag(CardTable& table, CardGlide& glide);

    // A button went down, the pointer moved, a button came up: at a point of the table.
    enum class Press { Single, SecondOfDouble };
    void press(QPoint at, Qt::MouseButton button, Press kind = Press::Single);
    // True while the event moves a dragged card.
    bool move(QPoint at, Qt::MouseButtons buttons);
    void release(QPoint at, Qt::MouseButton button);
    // The table is about to change (a key, a command, a box, a new deal): a
    // dragged card is back in its place at once, and the release does nothing.
    void cancel();

    bool dragging() const { return dragging_; }
    // The pile a dragged card would be laid onto if let go now, lit; or nullptr.
    PictureBox* lit() const { return lit_; }

private:
    // The card's left neighbour when the card covers it more than any other pile.
    PictureBox* dropTarget() const;
    void light(PictureBox* pile);
    // The drag is over: the pile unlit, the hand open again.
    void endDrag();

    CardTable& table_;
    CardGlide& glide_;
    QPointer<PictureBox> pressed_;  // the picture the button went down on, while it is down
    QPoint pressedAt_;              // where, on the table
    bool dragging_ = false;
    QPointer<PictureBox> lit_;
};

}  // namespace virsella::ui
