#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The window belongs to its desktop entry under X11: a dock or task switcher
# ties a window to its entry by the window's class (WM_CLASS) and the entry's
# StartupWMClass. The game names no desktop file itself
# (_KDE_NET_WM_DESKTOP_FILE, _GTK_APPLICATION_ID): KDE's window manager would
# then show the entry's still icon in the title bar instead of the window's
# turning heart. Qt from 6.5 on names it on its own, and then it must be the
# entry's. Read from the real window on the X server
# (VIRSELLA_QT_VERSION: the Qt the game is built with).
#   run.sh entry_test.py GAME_PROGRAM   (VIRSELLA_DESKTOP_ENTRY: the entry's file)

import configparser
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib"))
from a11y import start_game, window_id  # noqa: E402


def main():
    entry = configparser.ConfigParser(interpolation=None)
    entry.optionxform = str
    entry.read(os.environ["VIRSELLA_DESKTOP_ENTRY"], encoding="utf-8")
    wanted = entry["Desktop Entry"].get("StartupWMClass")
    if not wanted:
        print("FAIL: the desktop entry names no StartupWMClass")
        return 1
    game = start_game()
    try:
        window = window_id()
        shown = subprocess.run(["xprop", "-id", window, "WM_CLASS"], capture_output=True, text=True, check=True).stdout
        named = subprocess.run(["xprop", "-id", window, "_KDE_NET_WM_DESKTOP_FILE", "_GTK_APPLICATION_ID"],
                               capture_output=True, text=True).stdout
    finally:
        game.terminate()
        game.wait()
    names = re.findall(r'"([^"]*)"', shown)
    print("WM_CLASS:", names, "StartupWMClass:", wanted)
    if len(names) != 2 or names[1] != wanted:
        print("FAIL: the window's class is not the entry's StartupWMClass")
        return 1
    qt = tuple(int(part) for part in os.environ.get("VIRSELLA_QT_VERSION", "6.4.2").split(".")[:2])
    names_given = re.findall(r'"([^"]*)"', named)
    entry_name = os.path.basename(os.environ["VIRSELLA_DESKTOP_ENTRY"])[:-len(".desktop")]
    print("desktop file named:", names_given, "Qt", ".".join(map(str, qt)))
    if qt < (6, 5) and names_given:
        print("FAIL: the window names a desktop file, and KDE would stop its heart turning:", named.strip())
        return 1
    if qt >= (6, 5) and any(name != entry_name for name in names_given):
        print("FAIL: Qt named a desktop file other than the entry's:", named.strip())
        return 1
    print("entry test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
