// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which of the desktop's display servers the game asks Qt for, decided before
// the application starts. A Qt older than 6.8 cannot tell a Wayland
// compositor that a box is modal: GNOME and KDE then open the game's boxes
// where they like (GNOME beside or below the window, partly off a small
// screen), let them be minimised away while the game waits for them, and
// give the keyboard to the window the box blocks; KDE's menus lose the
// keyboard too. Through Xwayland both hold a box over its window, so on
// those desktops, with that Qt, the game goes through it. Everywhere else Qt
// chooses as it always does, and a platform the player names
// (QT_QPA_PLATFORM) is always taken as named.

#include <QByteArray>
#include <optional>

namespace virsella::ui {

class DisplayChoice {
public:
    struct Environment {
        QByteArray platform;        // QT_QPA_PLATFORM
        QByteArray waylandDisplay;  // WAYLAND_DISPLAY
        QByteArray x11Display;      // DISPLAY: Xwayland is there to take the game
        QByteArray desktop;         // XDG_CURRENT_DESKTOP, a list separated by colons
    };

    // The platforms to ask Qt for, in order ("xcb;wayland": Wayland should
    // Xwayland fail to answer), or nothing to leave the choice to Qt.
    static std::optional<QByteArray> platformFor(const Environment& environment, bool qtTellsModal);
    // The choice for this process, from its environment, set where it applies.
    static void apply();
};

}  // namespace virsella::ui
