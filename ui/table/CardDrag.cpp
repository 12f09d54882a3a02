// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardDrag.h"

#include <QApplication>
#include <QCursor>

#include "CardGlide.h"
#include "CardTable.h"
#include "PictureBox.h"

namespace virsella::ui {

namespace {

int area(const QRect& rect) { return rect.isEmpty() ? 0 : rect.width() * rect.height(); }

}  // namespace

CardDrag::CardDrag(CardTable& table, CardGlide& glide) : table_(table), glide_(glide) {}

void CardDrag::press(QPoint at, Qt::MouseButton button, Press kind) {
    if (kind == Press::SecondOfDouble) {
        // The first press and its release were the click; this one neither
        // stops a glide nor gives its release anything to act on.
        if (!dragging_) pressed_ = nullptr;
        return;
    }
    // Cards in flight stand still first, so the press meets what the player sees settle.
    glide_.finish();
    if (button != Qt::LeftButton || dragging_) return;
    pressed_ = table_.pictureAt(at);
    pressedAt_ = at;
}

bool CardDrag::move(QPoint at, Qt::MouseButtons buttons) {
    if (pressed_ == nullptr || !(buttons & Qt::LeftButton)) return false;
    const TableTarget* target = table_.targetOf(pressed_);
    if (target == nullptr || !target->movable) return false;
    if (!dragging_) {
        if ((at - pressedAt_).manhattanLength() < QApplication::startDragDistance()) return false;
        dragging_ = true;
        pressed_->raise();
        table_.stock()->raise();  // the stock stays above every card
        QApplication::setOverrideCursor(Qt::ClosedHandCursor);
    }
    pressed_->move(table_.homeOf(pressed_) + at - pressedAt_);
    light(dropTarget());
    return true;
}

void CardDrag::release(QPoint at, Qt::MouseButton button) {
    if (button != Qt::LeftButton) return;
    const bool laid = dragging_ && dropTarget() != nullptr;
    PictureBox* picture = pressed_;
    pressed_ = nullptr;
    if (picture == nullptr) return;
    if (!dragging_) {
        if (table_.pictureAt(at) == picture) picture->click();
        return;
    }
    endDrag();
    // Laid on its neighbour, the card goes on from where it was let go, as the
    // move puts it; anywhere else it goes back to its place, nothing done.
    if (laid)
        picture->click();
    else
        glide_.sendHome(picture);
}

void CardDrag::cancel() {
    PictureBox* picture = pressed_;
    pressed_ = nullptr;
    if (!dragging_) return;
    endDrag();
    if (picture != nullptr) glide_.jumpHome(picture);
}

void CardDrag::endDrag() {
    dragging_ = false;
    light(nullptr);
    QApplication::restoreOverrideCursor();
}

PictureBox* CardDrag::dropTarget() const {
    const TableTarget* dragged = table_.targetOf(pressed_);
    if (dragged == nullptr) return nullptr;
    const QRect card = pressed_->geometry();
    PictureBox* neighbour = nullptr;
    int neighbourArea = 0;
    int otherArea = 0;
    for (const TableTarget& pile : table_.targets()) {
        if (pile.isStock() || pile.slot == dragged->slot) continue;
        PictureBox* picture = table_.pictureOf(pile);
        const int covered = area(card.intersected(picture->geometry()));
        if (pile.slot == dragged->slot - 1) {
            neighbour = picture;
            neighbourArea = covered;
        } else {
            otherArea = std::max(otherArea, covered);
        }
    }
    return neighbourArea > otherArea ? neighbour : nullptr;
}

void CardDrag::light(PictureBox* pile) {
    if (pile == lit_) return;
    if (lit_) lit_->setDropLit(false);
    lit_ = pile;
    if (lit_) lit_->setDropLit(true);
}

}  // namespace virsella::ui
