#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a screen reader meets it on the accessibility bus: deal 13 dealt
# and played by keys, each action heard once, in a handful of events, and the
# focus back on the marked card after a box.
#   run.sh bus_test.py GAME_PROGRAM

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "lib"))
from a11y import Bus, activate_game, find, game_frame, key, start_game, table_buttons, type_text  # noqa: E402

bus = None
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)


# What a window that closes or comes back sends of itself, not of the game's play.
def window_switch(event):
    kind, name, role, _ = event
    return kind.startswith("window:") or kind == "object:state-changed:active" or role == "?" \
        or kind in ("focus:", "object:state-changed:focused")


def act(keys, expected, label, handful=5):
    """Presses keys, waits for the words, then for quiet; checks they came once
    and that the action sent no more than a handful of events."""
    start = len(bus.events)
    key(*keys)
    words = bus.wait_to_say(start, expected, label + ": " + expected)
    bus.pump(0.6)  # anything else the action sends
    said = bus.spoken(start)
    check(len(said) == 1, "%s: said %d times: %r" % (label, len(said), said))
    caused = [e for e in bus.events[start:] if not window_switch(e)]
    print("%s: %r, %d events" % (label, said[0] if said else None, len(caused)), flush=True)
    check(len(caused) <= handful, "%s: %d events, a flood: %r" % (label, len(caused), caused))
    unnamed = [e for e in caused if e[0].startswith("object:property-change") and not e[1]]
    check(not unnamed, "%s: changes of unnamed objects: %r" % (label, unnamed))
    return words


def main():
    global bus
    bus = Bus()
    start_game()
    frame = bus.wait_for(game_frame, "the game's window on the bus")
    activate_game()
    bus.pump(1.0)

    # The deal dialog: its field has a name.
    start = len(bus.events)
    key("F3")
    bus.wait_for(lambda: [e for e in bus.events[start:] if e[0] == "window:activate" and "рсклада" in e[1]],
                 "the deal dialog")
    app = frame.getApplication()
    bus.wait_for(lambda: find(app, lambda o: o.getRoleName() == "text" and o.name == "Номер расклада"),
                 "a field named Номер расклада")
    key("Tab")
    type_text("13")
    bus.pump(0.3)
    act(["Return"], r"Расклад 13: шестёрка червей, семёрка пик, туз пик; в колоде 33", "deal 13")

    # 28 stock clicks by Enter: each names the card, its place and the stock.
    for slot in range(4, 32):
        words = act(["Return"], r"\S+ \S+, место %d; в колоде %d" % (slot, 36 - slot), "stock click %d" % slot)
        check(table_buttons(frame)[slot - 1] == words.split(",")[0],
              "stock click %d: the new pile is the card said: %r" % (slot, words))

    # A move by keys: the mark to the eight of hearts, then Enter.
    buttons = table_buttons(frame)
    index = buttons.index("восьмёрка червей")
    start = len(bus.events)
    key("Home")
    for _ in range(index):
        key("Right")
    bus.wait_for(lambda: [e for e in bus.events[start:] if e[0] == "focus:" and e[1] == "восьмёрка червей"],
                 "the focus on the eight of hearts")
    act(["Return"], r"восьмёрка червей на место %d" % index, "the move")

    # A refused move: its box, and after it the marked card has the focus again.
    start = len(bus.events)
    key("Home")
    first = bus.wait_for(lambda: [e[1] for e in bus.events[start:] if e[0] == "focus:"], "the focus on slot 1")[-1]
    start = len(bus.events)
    key("Return")
    bus.wait_for(lambda: [e for e in bus.events[start:] if e[0] == "window:activate" and e[1] == "Пасьянс"],
                 "the refusal box")
    bus.pump(0.5)
    # The window under the box is never told as active while the box is up:
    # a reader would read the window and then the box a second time.
    bounced = [e for e in bus.events[start:] if e[0] == "window:activate" and e[2] == "frame"]
    check(not bounced, "the game's window was told active as the box opened: %r" % bounced)
    start = len(bus.events)
    key("Return")
    bus.wait_for(lambda: [e for e in bus.events[start:] if e[0] == "focus:" and e[1] == first],
                 "the focus back on " + first)
    bus.pump(0.6)
    focuses = [e[1] for e in bus.events[start:] if e[0] == "focus:"]
    check(focuses[-1] == first, "after the box the last focus is the marked card: %r" % focuses)

    # The position, the hint, undo.
    act(["F6"], r"В колоде \d+, на столе \d+ стоп\S*\. .*", "the position")
    act(["ctrl+h"], r"Подсказка: .*", "the hint")
    act(["ctrl+z"], r"Отменено: восьмёрка червей снова на месте %d" % (index + 1), "undo")

    if failures:
        print("%d failures" % len(failures))
        return 1
    print("bus test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
