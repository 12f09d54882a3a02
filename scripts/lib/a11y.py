# SPDX-License-Identifier: GPL-3.0-or-later
# The game seen from the accessibility bus, as a screen reader sees it: its
# events, its window and table, and keys pressed as a player presses them.
# Shared by tests/a11y/bus_test.py and scripts/listen.sh.

import os
import re
import subprocess
import time

import pyatspi
from gi.repository import GLib

RANKS = {"6": "шестёрка", "7": "семёрка", "8": "восьмёрка", "9": "девятка", "0": "десятка",
         "J": "валет", "Q": "дама", "K": "король", "A": "туз"}
SUITS = {"B": "бубен", "H": "червей", "T": "треф", "P": "пик"}


def card_name(code):
    """"PQ" -> "дама пик", as the game names its cards."""
    return RANKS[code[1]] + " " + SUITS[code[0]]


class Bus:
    def __init__(self):
        self.events = []
        pyatspi.Registry.registerEventListener(self._on_event, "object", "focus", "window")

    def _on_event(self, event):
        try:
            # An announcement carries its words; any other event names its source.
            name = str(event.any_data) if event.type.startswith("object:announcement") else event.source.name or ""
            role = event.source.getRoleName()
        except Exception:
            name, role = "?", "?"
        self.events.append((event.type, name, role, event.detail1))

    @staticmethod
    def _iterate():
        context = GLib.MainContext.default()
        while context.iteration(False):
            pass

    def pump(self, seconds):
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            self._iterate()
            time.sleep(0.01)

    def wait_for(self, predicate, what, timeout=30.0):
        end = time.monotonic() + timeout
        while time.monotonic() < end:
            self._iterate()
            found = predicate()
            if found:
                return found
            time.sleep(0.01)
        raise SystemExit("FAIL: timed out waiting for " + what)

    def spoken(self, since):
        """The words the game said since event number `since`: announcements
        (Qt 6.8 and later) or notifications shown (Qt 6.4)."""
        return [e[1] for e in self.events[since:]
                if e[0].startswith("object:announcement")
                or (e[0] == "object:state-changed:showing" and e[2] == "notification" and e[3] == 1)]

    def wait_to_say(self, since, pattern, what):
        regex = re.compile(pattern)
        return self.wait_for(lambda: [w for w in self.spoken(since) if regex.fullmatch(w)], what)[0]


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(keys), check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", text], check=True)


def find(root, predicate):
    if root is None:
        return None
    if predicate(root):
        return root
    for i in range(root.childCount):
        found = find(root.getChildAtIndex(i), predicate)
        if found is not None:
            return found
    return None


def game_frame():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == "virsella":
            for window in app:
                if window is not None and window.getRoleName() == "frame":
                    return window
    return None


def table_buttons(frame):
    """The names of the table's buttons: the top cards in slot order, then the stock."""
    table = find(frame, lambda o: o.getRoleName() == "panel" and o.name == "Стол")
    return [table.getChildAtIndex(i).name for i in range(table.childCount)]


def window_id():
    """The X window of the game, once it is there."""
    found = subprocess.run(["xdotool", "search", "--sync", "--name", "Вирселлы"], capture_output=True, text=True,
                           timeout=60).stdout.split()
    return found[0]


def activate_game():
    subprocess.run(["xdotool", "search", "--sync", "--name", "Вирселлы", "windowactivate", "--sync"], check=False)


def start_game(program=None, folder=None, log="game.log"):
    """Starts the game as a player with a screen reader would have it, in a game
    folder of its own, its settings and data under the work folder."""
    work = os.environ["VIRSELLA_WORK"]
    folder = folder or os.path.join(work, "game")
    os.makedirs(folder, exist_ok=True)
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
               XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_DATA_HOME=os.path.join(work, "data"), XDG_STATE_HOME=os.path.join(work, "state"))
    return subprocess.Popen([program or os.environ["VIRSELLA_GAME"]], cwd=folder, env=env,
                            stdout=open(os.path.join(work, log), "w"), stderr=subprocess.STDOUT)


def keys_for_step(frame, step):
    """The keys that take one step of a line ("S" or a card code) on the table."""
    if step == "S":
        return ["End", "Return"]
    index = table_buttons(frame).index(card_name(step))
    return ["Home"] + ["Right"] * index + ["Return"]
