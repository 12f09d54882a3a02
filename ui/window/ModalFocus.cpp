// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalFocus.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

namespace virsella::ui {

ModalFocus::ModalFocus(QObject* parent) : QObject(parent) {
    connect(qApp, &QGuiApplication::focusWindowChanged, this, &ModalFocus::focusMoved);
}

void ModalFocus::focusMoved(QWindow* now) {
    QWidget* box = QApplication::activeModalWidget();
    if (now == nullptr || box == nullptr || box->windowHandle() == now) return;
    // A menu, a tip or a window the box opened itself stays where it is.
    for (const QWindow* window = now; window != nullptr; window = window->transientParent())
        if (window == box->windowHandle() || window->type() == Qt::Popup || window->type() == Qt::ToolTip) return;
    // Once the desktop has finished giving the focus away.
    QTimer::singleShot(0, box, [box = QPointer<QWidget>(box)] {
        if (box == nullptr || !box->isVisible() || QApplication::activeModalWidget() != box) return;
        box->raise();
        box->activateWindow();
    });
}

}  // namespace virsella::ui
