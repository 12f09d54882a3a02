#pragma once
// Under X11 the window names its desktop entry in the properties KDE's and
// GNOME's window managers read (_KDE_NET_WM_DESKTOP_FILE,
// _GTK_APPLICATION_ID), so their window rules and task bars know it by more
// than a guess from its class. Qt 6.4 sets neither. Nothing elsewhere.

#include <QByteArray>

class QWidget;

namespace virsella::ui {

void nameDesktopEntry(QWidget& window, const QByteArray& entry);

}  // namespace virsella::ui
