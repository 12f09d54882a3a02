#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Plays deal 13 by keys as a blind player would: the deal dialog, then the
# winning line step by step, each step once its words were said and a pause
# for the reader to speak them; after the first move an undo, a redo and a
# hint; then the answer to the win question and a look at the table (F6).
# Between the keys of one step it waits as a player who listens does, so the
# reader has told where the mark is before the step is taken.
#   play_by_ear.py "S S ... H8 S ..."   (DISPLAY and the accessibility bus set)

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from a11y import Bus, activate_game, game_frame, key, keys_for_step, type_text  # noqa: E402

PAUSE = float(os.environ.get("LISTEN_PAUSE", "1.2"))


def main():
    steps = sys.argv[1].split()
    bus = Bus()
    frame = bus.wait_for(game_frame, "the game's window")
    activate_game()
    bus.pump(2.0)
    key("F3")
    bus.pump(PAUSE)
    key("Tab")
    type_text("13")
    bus.pump(PAUSE)
    start = len(bus.events)
    key("Return")
    bus.wait_to_say(start, r"Расклад 13:.*", "deal 13")
    bus.pump(3 * PAUSE)

    def say_after(keys, what):
        start = len(bus.events)
        for k in keys:
            key(k)
            bus.pump(PAUSE / 2 if k != keys[-1] else 0.05)
        bus.wait_for(lambda: bus.spoken(start), what)
        bus.pump(PAUSE)

    moved = False
    for step in steps[:-1]:
        say_after(keys_for_step(frame, step), "the words of step " + step)
        if step != "S" and not moved:
            moved = True
            say_after(["ctrl+z"], "the words of the undo")
            say_after(["ctrl+y"], "the words of the redo")
            say_after(["ctrl+h"], "the words of the hint")
    # The last, judging click wins; the question is answered No by Escape.
    keys = keys_for_step(frame, steps[-1])
    for k in keys:
        key(k)
        bus.pump(PAUSE)
    bus.pump(2 * PAUSE)
    start = len(bus.events)
    key("Escape")
    bus.wait_to_say(start, r"Расклад окончен.*", "the end of the deal")
    bus.pump(3 * PAUSE)
    key("F6")
    bus.pump(3 * PAUSE)


if __name__ == "__main__":
    main()
