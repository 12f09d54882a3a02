#include "X11Identity.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace virsella::ui {

void nameDesktopEntry(QWidget& window, const QByteArray& entry) {
#if QT_CONFIG(xcb)
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) return;
    const auto atom = [connection](const char* name) {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t found = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        free(reply);
        return found;
    };
    const xcb_atom_t utf8 = atom("UTF8_STRING");
    const auto id = static_cast<xcb_window_t>(window.winId());
    for (const char* property : {"_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID"})
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, id, atom(property), utf8, 8,
                            static_cast<uint32_t>(entry.size()), entry.constData());
    xcb_flush(connection);
#else
    Q_UNUSED(window);
    Q_UNUSED(entry);
#endif
}

}  // namespace virsella::ui
