// SPDX-License-Identifier: GPL-3.0-or-later
#include "TableAccessible.h"

#include "CardTable.h"
#include "PictureAccessible.h"
#include "PictureBox.h"

namespace virsella::ui {

namespace {

QAccessibleInterface* gameInterfaces(const QString&, QObject* object) {
    if (auto* table = qobject_cast<CardTable*>(object)) return new TableAccessible(table);
    if (auto* picture = qobject_cast<PictureBox*>(object)) return new PictureAccessible(picture);
    return nullptr;
}

}  // namespace

TableAccessible::TableAccessible(CardTable* table) : QAccessibleWidget(table, QAccessible::Pane) {}

void TableAccessible::install() {
    static const bool installed = [] {
        QAccessible::installFactory(gameInterfaces);
        return true;
    }();
    (void)installed;
}

CardTable* TableAccessible::table() const { return static_cast<CardTable*>(widget()); }

int TableAccessible::childCount() const { return static_cast<int>(table()->offered().size()); }

QAccessibleInterface* TableAccessible::child(int index) const {
    const QList<PictureBox*> pictures = table()->offered();
    if (index < 0 || index >= pictures.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(pictures.at(index));
}

int TableAccessible::indexOfChild(const QAccessibleInterface* child) const {
    if (child == nullptr) return -1;
    return static_cast<int>(table()->offered().indexOf(qobject_cast<PictureBox*>(child->object())));
}

QAccessibleInterface* TableAccessible::focusChild() const {
    PictureBox* marked = table()->keyboardMarked();
    return table()->hasFocus() && marked != nullptr ? QAccessible::queryAccessibleInterface(marked) : nullptr;
}

QAccessibleInterface* TableAccessible::childAt(int x, int y) const {
    // The frontmost offered picture under the point, as a click would find it.
    QWidget* under = table()->childAt(table()->mapFromGlobal(QPoint(x, y)));
    auto* picture = qobject_cast<PictureBox*>(under);
    return picture != nullptr && table()->offered().contains(picture) ? QAccessible::queryAccessibleInterface(picture)
                                                                      : nullptr;
}

}  // namespace virsella::ui
