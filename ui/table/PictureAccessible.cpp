// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureAccessible.h"

#include "CardTable.h"
#include "PictureBox.h"

namespace virsella::ui {

PictureAccessible::PictureAccessible(PictureBox* picture) : QAccessibleWidget(picture, QAccessible::Button) {}

PictureBox* PictureAccessible::picture() const { return static_cast<PictureBox*>(widget()); }

QString PictureAccessible::text(QAccessible::Text t) const {
    auto* table = qobject_cast<CardTable*>(picture()->parentWidget());
    if (table == nullptr || (t != QAccessible::Name && t != QAccessible::Description)) return QAccessibleWidget::text(t);
    // On the table a picture is what it stands for now. One that stands for
    // nothing now (a covered card, the stock once the deal ended) keeps the
    // name it last had, for a reader that asks of a focus it was told earlier.
    const CardTable::Target* target = table->targetOf(picture());
    if (target == nullptr) return t == QAccessible::Name ? table->lastName(picture()) : QString();
    return t == QAccessible::Name ? target->name : target->description;
}

QAccessible::State PictureAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    auto* table = qobject_cast<CardTable*>(picture()->parentWidget());
    if (table == nullptr) return state;
    state.focusable = true;
    state.focused = table->hasFocus() && table->keyboardMarked() == picture();
    if (!table->offered().contains(picture())) state.invisible = true;
    return state;
}

QStringList PictureAccessible::actionNames() const { return {pressAction()}; }

void PictureAccessible::doAction(const QString& actionName) {
    if (actionName == pressAction()) picture()->click();
}

}  // namespace virsella::ui
