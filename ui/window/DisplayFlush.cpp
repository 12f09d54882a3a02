// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayFlush.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace virsella::ui {

void flushDisplay(QWidget& window) {
#if QT_CONFIG(xcb)
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        if (xcb_connection_t* connection = x11->connection()) xcb_flush(connection);
        return;
    }
#endif
    // A frame of one pixel is enough for Qt to draw its title bar again.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) window.update(0, 0, 1, 1);
}

}  // namespace virsella::ui
