// SPDX-License-Identifier: GPL-3.0-or-later
#include "ActiveWindow.h"

#include <QApplication>
#include <QTimer>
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

ActiveWindow::ActiveWindow(QWidget& window) : window_(&window) {}

void ActiveWindow::install(QWidget& window) {
    static ActiveWindow* installed = [&window] {
        QAccessible::installUpdateHandler(passOn);
        auto* observer = new ActiveWindow(window);
        QAccessible::installActivationObserver(observer);
        return observer;
    }();
    installed->window_ = &window;
}

void ActiveWindow::accessibilityActiveChanged(bool active) {
    if (!active || window_ == nullptr) return;
    // Told once the bridge has come up, after Qt's own first look at the windows.
    QTimer::singleShot(0, window_, [window = window_] {
        QWidget* shown = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : window.data();
        if (shown == nullptr || !shown->isActiveWindow()) return;
        QAccessible::State changed;
        changed.active = true;
        // A reader then asks the window what has the focus within it.
        QAccessibleStateChangeEvent activated(shown, changed);
        QAccessible::updateAccessibility(&activated);
    });
}

}  // namespace virsella::ui
