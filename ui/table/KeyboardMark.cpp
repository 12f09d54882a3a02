// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyboardMark.h"

#include <QAccessible>
#include <QKeyEvent>

#include "CardTable.h"
#include "PictureBox.h"

namespace virsella::ui {

KeyboardMark::KeyboardMark(CardTable& table) : table_(table), report_(QAccessible::updateAccessibility) {}

void KeyboardMark::setTargets(const QList<TableTarget>& targets, bool newDeal) {
    const TableTarget old = mark_ >= 0 ? targets_.at(mark_) : TableTarget{};
    const bool hadMark = mark_ >= 0;
    targets_ = targets;
    for (const TableTarget& target : targets_) lastNames_.insert(table_.pictureOf(target), target.name);
    int mark = -1;
    if (!targets_.isEmpty()) {
        const int stock = stockIndex();
        const int lastPile = lastPileIndex();
        if (newDeal || !hadMark || old.isStock()) {
            mark = stock >= 0 ? stock : lastPile;
        } else {
            for (int i = 0; i < targets_.size() && mark < 0; ++i)
                if (targets_.at(i).code == old.code) mark = i;
            if (mark < 0) mark = lastPile >= 0 ? std::min(old.slot - 1, lastPile) : stock;
        }
        mark = std::max(mark, 0);
    }
    mark_ = mark;
    showMark();
    // Names and places are read afresh whenever a picture gets the focus (a
    // screen reader clears what it knew of an object when it takes it as its
    // focus), so nothing is told as they change: what a step changed is heard
    // in the words the game says for it. Told, the stock's new count would be
    // read out again at every click, beside those words.
}

const TableTarget* KeyboardMark::targetOf(const PictureBox* picture) const {
    for (const TableTarget& target : targets_)
        if (table_.pictureOf(target) == picture) return &target;
    return nullptr;
}

PictureBox* KeyboardMark::marked() const { return mark_ >= 0 ? table_.pictureOf(targets_.at(mark_)) : nullptr; }

int KeyboardMark::indexOfSlot(int slot) const {
    for (int i = 0; i < targets_.size(); ++i)
        if (!targets_.at(i).isStock() && targets_.at(i).slot == slot) return i;
    return -1;
}

int KeyboardMark::stockIndex() const {
    return !targets_.isEmpty() && targets_.back().isStock() ? static_cast<int>(targets_.size()) - 1 : -1;
}

int KeyboardMark::lastPileIndex() const { return static_cast<int>(targets_.size()) - (stockIndex() >= 0 ? 2 : 1); }

// The target a row up (rows -1) or down (rows 1) from the mark: the pile eight
// slots away, or the last pile or the stock when the row below runs out.
int KeyboardMark::stepVertically(int rows) const {
    const int slot = targets_.at(mark_).slot + 8 * rows;
    if (slot < 1) return mark_;
    const int stock = stockIndex();
    const int lastPile = lastPileIndex();
    if (lastPile < 0) return mark_;
    if (slot > targets_.at(lastPile).slot) return rows > 0 && stock >= 0 ? stock : lastPile;
    return indexOfSlot(slot);
}

bool KeyboardMark::key(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    const int last = static_cast<int>(targets_.size()) - 1;
    int mark = mark_;
    switch (event.key()) {
    case Qt::Key_Left: mark = std::max(0, mark_ - 1); break;
    case Qt::Key_Right: mark = std::min(last, mark_ + 1); break;
    case Qt::Key_Up: mark = mark_ >= 0 ? stepVertically(-1) : mark_; break;
    case Qt::Key_Down: mark = mark_ >= 0 ? stepVertically(1) : mark_; break;
    case Qt::Key_Home: mark = last >= 0 ? 0 : -1; break;
    case Qt::Key_End: mark = last; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        keyboardUsed_ = true;
        showMark();
        if (PictureBox* picture = marked()) picture->click();
        return true;
    default: return false;
    }
    keyboardUsed_ = true;
    if (mark_ < 0) mark = last >= 0 ? std::max(stockIndex(), 0) : -1;
    setMark(mark);
    return true;
}

void KeyboardMark::setMark(int index) {
    const bool moved = index != mark_;
    mark_ = index;
    showMark();
    if (moved) speakMark();
}

void KeyboardMark::showMark() {
    PictureBox* markedPicture = marked();
    for (PictureBox* picture : table_.cards()) picture->setFocusMarked(keyboardUsed_ && picture == markedPicture);
    table_.stock()->setFocusMarked(keyboardUsed_ && table_.stock() == markedPicture);
    if (keyboardUsed_ && markedPicture != nullptr) emit table_.markMoved(markedPicture);
}

void KeyboardMark::speakMark() {
    PictureBox* picture = marked();
    if (!table_.hasFocus() || picture == nullptr) return;
    if (picture != focusReported_ || !speak_) {
        reportFocus();
        return;
    }
    const TableTarget* target = targetOf(picture);
    speak_(target->description.isEmpty() ? target->name : target->name + QStringLiteral(", ") + target->description);
}

void KeyboardMark::reportFocus() {
    PictureBox* picture = marked();
    if (!table_.hasFocus() || picture == nullptr) return;
    QAccessibleEvent focus(picture, QAccessible::Focus);
    report_(&focus);
    focusReported_ = picture;
}

}  // namespace virsella::ui
