#!/usr/bin/python3
# The game as a screen reader meets it on the accessibility bus: deal 13 dealt
# and played by keys, each action heard once, in a handful of events, and the
# focus back on the marked card after a box.
#   bus_test.py  (DISPLAY and the accessibility bus set up by bus_test.sh)

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

events = []
failures = []


def on_event(event):
    try:
        name = event.source.name or ""
        role = event.source.getRoleName()
    except Exception:
        name, role = "?", "?"
    events.append((event.type, name, role, event.detail1))


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(predicate, what, timeout=30.0):
    context = GLib.MainContext.default()
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        found = predicate()
        if found:
            return found
        time.sleep(0.01)
    raise SystemExit("FAIL: timed out waiting for " + what)


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL: " + message, flush=True)


def key(*keys):
    subprocess.run(["xdotool", "key", "--clearmodifiers"] + list(keys), check=True)


def spoken(since):
    return [e[1] for e in events[since:] if e[0] == "object:state-changed:showing" and e[2] == "notification" and e[3] == 1]


# What a window that closes or comes back sends of itself, not of the game's play.
def window_switch(event):
    kind, name, role, _ = event
    return kind.startswith("window:") or kind == "object:state-changed:active" or role == "?" \
        or kind in ("focus:", "object:state-changed:focused")


def act(keys, expected, label, handful=5):
    """Presses keys, waits for the words, then for quiet; checks they came once
    and that the action sent no more than a handful of events."""
    start = len(events)
    key(*keys)
    pattern = re.compile(expected)
    words = wait_for(lambda: [w for w in spoken(start) if pattern.fullmatch(w)], label + ": " + expected)
    pump(0.6)  # anything else the action sends
    said = spoken(start)
    check(len(said) == 1, "%s: said %d times: %r" % (label, len(said), said))
    caused = [e for e in events[start:] if not window_switch(e)]
    print("%s: %r, %d events" % (label, said[0] if said else None, len(caused)), flush=True)
    check(len(caused) <= handful, "%s: %d events, a flood: %r" % (label, len(caused), caused))
    unnamed = [e for e in caused if e[0].startswith("object:property-change") and not e[1]]
    check(not unnamed, "%s: changes of unnamed objects: %r" % (label, unnamed))
    return words[0]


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
    table = find(frame, lambda o: o.getRoleName() == "panel" and o.name == "Стол")
    return [table.getChildAtIndex(i).name for i in range(table.childCount)]


def main():
    pyatspi.Registry.registerEventListener(on_event, "object", "focus", "window")
    frame = wait_for(game_frame, "the game's window on the bus")
    subprocess.run(["xdotool", "search", "--sync", "--name", "Вирселлы", "windowactivate", "--sync"], check=False)
    pump(1.0)

    # The deal dialog: its field has a name.
    start = len(events)
    key("F3")
    dialog = wait_for(lambda: next((e for e in events[start:] if e[0] == "window:activate" and "рсклада" in e[1]), None),
                      "the deal dialog")
    app = frame.getApplication()
    field = wait_for(lambda: find(app, lambda o: o.getRoleName() == "text" and o.name == "Номер расклада"),
                     "a field named Номер расклада")
    check(field is not None, "the deal field is named")
    key("Tab")
    subprocess.run(["xdotool", "type", "13"], check=True)
    pump(0.3)
    words = act(["Return"], r"Расклад 13: шестёрка червей, семёрка пик, туз пик; в колоде 33", "deal 13")

    # 28 stock clicks by Enter: each names the card, its place and the stock.
    for slot in range(4, 32):
        words = act(["Return"], r"\S+ \S+, место %d; в колоде %d" % (slot, 36 - slot), "stock click %d" % slot)
        check(table_buttons(frame)[slot - 1] == words.split(",")[0],
              "stock click %d: the new pile is the card said: %r" % (slot, words))

    # A move by keys: the mark to the eight of hearts, then Enter.
    buttons = table_buttons(frame)
    index = buttons.index("восьмёрка червей")
    start = len(events)
    key("Home")
    for _ in range(index):
        key("Right")
    wait_for(lambda: [e for e in events[start:] if e[0] == "focus:" and e[1] == "восьмёрка червей"],
             "the focus on the eight of hearts")
    act(["Return"], r"восьмёрка червей на место %d" % index, "the move")

    # A refused move: its box, and after it the marked card has the focus again.
    start = len(events)
    key("Home")
    first = wait_for(lambda: [e[1] for e in events[start:] if e[0] == "focus:"], "the focus on slot 1")[-1]
    start = len(events)
    key("Return")
    wait_for(lambda: [e for e in events[start:] if e[0] == "window:activate" and e[1] == "Пасьянс"], "the refusal box")
    pump(0.5)
    start = len(events)
    key("Return")
    wait_for(lambda: [e for e in events[start:] if e[0] == "focus:" and e[1] == first], "the focus back on " + first)
    pump(0.6)
    focuses = [e[1] for e in events[start:] if e[0] == "focus:"]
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
