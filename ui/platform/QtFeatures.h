// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the Qt the game is built with can do beyond the oldest one it supports
// (Qt 6.4, Debian 12), in one place: code that needs a newer Qt asks here.

#include <QtGlobal>

// Qt 6.8 (Debian 13): announcements to a screen reader
// (QAccessibleAnnouncementEvent), and a modal dialog told to a Wayland
// compositor (xdg-dialog-v1), which GNOME and KDE then hold over its window.
#define VIRSELLA_QT_6_8 (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))
