#include "BlockedWindows.h"

#include <QAccessible>
#include <QApplication>
#include <QWidget>

namespace virsella::ui {

namespace {

// A change of a window's active state while a modal box that is not that
// window stands over it: the window cannot really be active then.
bool activatesABlockedWindow(QAccessibleEvent* event) {
    if (event->type() != QAccessible::StateChanged) return false;
    if (!static_cast<QAccessibleStateChangeEvent*>(event)->changedStates().active) return false;
    auto* window = qobject_cast<QWidget*>(event->object());
    const QWidget* modal = QApplication::activeModalWidget();
    return window != nullptr && window->isWindow() && modal != nullptr && window != modal;
}

void passOn(QAccessibleEvent* event) {
    if (activatesABlockedWindow(event)) return;
    // Without a handler, Qt hands the event to its bridge.
    QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(passOn);
}

}  // namespace

void BlockedWindows::install() {
    static const bool installed = [] {
        QAccessible::installUpdateHandler(passOn);
        return true;
    }();
    (void)installed;
}

}  // namespace virsella::ui
