#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A deal in play survives the game being killed: the real program, killed with
# SIGKILL in the middle of deal 13, offers the deal back at its next start, and
# on "Да" the table and the title are as they were. A deal the player left by
# the exit question is never offered again.
#   run.sh crash_test.py GAME_PROGRAM

import os
import signal
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib"))
from a11y import (Bus, activate_game, find, game_frame, key, keys_for_step, start_game,  # noqa: E402
                  table_buttons, type_text)

QUESTION = "Продолжить прерванную партию?"


def window_title():
    """The game window's title as the X server has it."""
    return subprocess.run(["xdotool", "search", "--name", "Вирселлы", "getwindowname"], capture_output=True,
                          text=True).stdout.strip()


def started(bus, log):
    game = start_game(log=log)
    frame = bus.wait_for(game_frame, "the game's window")
    activate_game()
    bus.pump(1.0)
    return game, frame


def question_shown(bus):
    for app in bus_apps():
        if find(app, lambda o: o.name == QUESTION) is not None:
            return True
    return False


def bus_apps():
    import pyatspi
    return [a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == "virsella"]


def main():
    bus = Bus()
    game, frame = started(bus, "game-1.log")
    start = len(bus.events)
    key("F3")
    bus.pump(1.0)
    key("Tab")
    type_text("13")
    key("Return")
    bus.wait_to_say(start, r"Расклад 13:.*", "deal 13")
    for step in ["S"] * 28 + ["H8", "S"]:
        start = len(bus.events)
        key(*keys_for_step(frame, step))
        bus.wait_for(lambda: bus.spoken(start), "the words of step " + step)
    bus.pump(1.0)
    title = window_title()
    table = table_buttons(frame)
    print("before the kill: %r, %d piles" % (title, len(table) - 1), flush=True)

    game.send_signal(signal.SIGKILL)
    game.wait()
    bus.pump(1.0)

    game, frame = started(bus, "game-2.log")
    bus.wait_for(lambda: question_shown(bus), "the question " + QUESTION)
    start = len(bus.events)
    key("Return")  # "Да" is the default
    bus.wait_to_say(start, r"Прерванная партия продолжается: расклад 13; в колоде \d+", "the deal back")
    bus.pump(1.0)
    failures = []
    if window_title() != title:
        failures.append("the title is %r, was %r" % (window_title(), title))
    if frame.name != "Пасьянс  ''Вирселлы'':  расклад  13":
        failures.append("the window's name for a screen reader is %r" % frame.name)
    if table_buttons(frame) != table:
        failures.append("the table is %r, was %r" % (table_buttons(frame), table))

    # Left by the exit question: never offered again.
    key("F5")
    bus.wait_for(lambda: [e for e in bus.events if e[0] == "window:activate" and e[1] == "Пасьянс"], "the exit question")
    bus.pump(0.5)
    key("Return")
    if game.wait(timeout=30) != 0:
        failures.append("the game did not end by its exit")
    game, frame = started(bus, "game-3.log")
    bus.pump(3.0)
    if question_shown(bus):
        failures.append("a deal left by the exit question was offered again")
    game.terminate()
    game.wait()

    for failure in failures:
        print("FAIL: " + failure)
    if failures:
        return 1
    print("killed deal test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
