// SPDX-License-Identifier: GPL-3.0-or-later
#include "DisplayChoice.h"

#include <QList>

#include "QtFeatures.h"

namespace virsella::ui {

std::optional<QByteArray> DisplayChoice::platformFor(const Environment& environment, bool qtTellsModal) {
    if (qtTellsModal || !environment.platform.isEmpty() || environment.waylandDisplay.isEmpty() ||
        environment.x11Display.isEmpty())
        return std::nullopt;
    for (const QByteArray& desktop : environment.desktop.split(':'))
        if (desktop == "GNOME" || desktop == "KDE") return QByteArray("xcb;wayland");
    return std::nullopt;
}

void DisplayChoice::apply() {
#ifdef Q_OS_LINUX
    const Environment environment{qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY"),
                                  qgetenv("XDG_CURRENT_DESKTOP")};
    if (const auto platform = platformFor(environment, VIRSELLA_QT_6_8)) qputenv("QT_QPA_PLATFORM", *platform);
#endif
}

}  // namespace virsella::ui
