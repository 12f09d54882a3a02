#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The window icon turns by itself during a deal: read from the X server's own
# property (_NET_WM_ICON) of the real window, with no key or mouse used after
# the deal is dealt, until all four pictures of the heart have been seen.
#   run.sh icon_test.py GAME_PROGRAM

import hashlib
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib"))
from a11y import key, start_game, window_id  # noqa: E402


def icon(window):
    shown = subprocess.run(["xprop", "-id", window, "_NET_WM_ICON"], capture_output=True, check=True).stdout
    return hashlib.sha1(shown).hexdigest()


def main():
    game = start_game()
    window = window_id()
    subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
    time.sleep(1.0)
    key("F2")
    # Watched with nothing pressed: the heart turns, every 500 ms, through its
    # four pictures. Waited for, not timed: a busy machine may be slow to it.
    seen = []
    end = time.monotonic() + 60.0
    while time.monotonic() < end and len(set(seen)) < 4:
        picture = icon(window)
        if not seen or seen[-1] != picture:
            seen.append(picture)
        time.sleep(0.05)
    game.terminate()
    print("the icon changed %d times, %d pictures" % (len(seen) - 1, len(set(seen))))
    if len(set(seen)) < 4:
        print("FAIL: the icon does not turn by itself")
        return 1
    print("icon test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
