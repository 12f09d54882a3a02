#include "DisplayFlush.h"

#include <QGuiApplication>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace virsella::ui {

void flushDisplay() {
#if QT_CONFIG(xcb)
    // Only under X11; elsewhere (offscreen, Wayland) there is nothing to flush.
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
        if (xcb_connection_t* connection = x11->connection()) xcb_flush(connection);
#endif
}

}  // namespace virsella::ui
