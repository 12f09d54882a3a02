#include "PictureAccessible.h"

#include "CardTable.h"
#include "PictureBox.h"

namespace virsella::ui {

PictureAccessible::PictureAccessible(PictureBox* picture) : QAccessibleWidget(picture, QAccessible::Button) {}

PictureBox* PictureAccessible::picture() const { return static_cast<PictureBox*>(widget()); }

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

QStringList PictureAccessible::keyBindingsForAction(const QString& actionName) const {
    return actionName == pressAction() ? QStringList{QStringLiteral("Return"), QStringLiteral("Space")} : QStringList();
}

}  // namespace virsella::ui
