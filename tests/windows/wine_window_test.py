#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows game from its zip, under Wine (DISPLAY and WINEPREFIX set by
# run_under_wine.sh): unzipped into a folder with Cyrillic letters and a
# blank in its path, it deals 13 by F3 and keys, is played by keys to a win
# (the win box answered), then deal 13 is lost by the stock (the loss box
# answered), and F5 quits with exit code 0; the journal and Virsella.hi are
# beside virsella.exe. Started again from a copy it cannot write into, it
# keeps its files in %LOCALAPPDATA%\Virsella, with the data copied there. A
# picture of the game under Wine is written to SCREENSHOT when given.
#   wine_window_test.py ZIP LINUX_CLI WORK [SCREENSHOT]

import os
import shutil
import subprocess
import sys
import time
import zipfile

SYMBOLS = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ0"
DEAL_13 = "Пасьянс  ''Вирселлы'':  расклад  13, осталось:  33 карты"


def fail(message):
    raise SystemExit("FAIL: " + message)


def wait_for(predicate, what, timeout=60.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = predicate()
        if found:
            return found
        time.sleep(0.2)
    fail("timed out waiting for " + what)


def code(symbol):
    index = SYMBOLS.index(symbol)
    return "BHTP"[index // 9] + "67890JQKA"[index % 9]


def keys_of_line(deck, line):
    """The keys that play a line on deal `deck`: the stock by End, a card by
    Home and Right to its pile, each taken by Enter."""
    piles = [[deck[0]], [deck[1]], [deck[2]]]
    dealt = 3
    keys = []
    for step in line:
        if step == "S":
            keys.append(["End", "Return"])
            if dealt < 36:
                piles.append([deck[dealt]])
                dealt += 1
            continue
        slot = [code(pile[-1]) for pile in piles].index(step)
        keys.append(["Home"] + ["Right"] * slot + ["Return"])
        piles[slot - 1] += piles[slot]
        del piles[slot]
    return keys


def xdotool(*arguments):
    return subprocess.run(["xdotool"] + list(arguments), capture_output=True, text=True).stdout.strip()


def windows_named(name):
    return [w for w in xdotool("search", "--name", name).split() if w]


def title_of(window):
    return xdotool("getwindowname", window)


def key(*names):
    for name in names:
        xdotool("key", "--clearmodifiers", name)
        time.sleep(0.08)


class Game:
    def __init__(self, exe, cwd):
        self.process = subprocess.Popen(["wine", exe], cwd=cwd, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = wait_for(lambda: self._main(), "the game's window", 120)
        xdotool("windowactivate", "--sync", self.window)
        time.sleep(1)

    def _main(self):
        for window in windows_named("Вирселлы"):
            return window
        return None

    def title(self):
        return title_of(self.window)

    def box(self):
        return [w for w in windows_named("^Пасьянс$")]

    def answer_box(self, keys, what):
        wait_for(lambda: self.box(), what, 30)
        xdotool("windowactivate", "--sync", self.box()[0])
        key(*keys)
        wait_for(lambda: not self.box(), what + " to close", 30)

    def deal_13(self):
        key("F3")
        time.sleep(1)
        key("Tab", "1", "3", "Return")
        wait_for(lambda: self.title() == DEAL_13, "deal 13")

    def quit(self):
        xdotool("windowactivate", "--sync", self.window)
        key("F5")
        return self.process.wait(timeout=60)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def main():
    zip_path, linux_cli, work = sys.argv[1:4]
    screenshot = sys.argv[4] if len(sys.argv) > 4 else os.environ.get("VIRSELLA_WINE_SCREENSHOT")
    folder = os.path.join(work, "Мои игры", "Пасьянс Вирселлы")
    os.makedirs(folder)
    with zipfile.ZipFile(zip_path) as archive:
        archive.extractall(folder)
    game_dir = os.path.join(folder, os.listdir(folder)[0])
    exe = os.path.join(game_dir, "virsella.exe")
    deck = subprocess.run([linux_cli, "deal", "13"], capture_output=True, text=True, check=True).stdout.strip()
    line = subprocess.run([linux_cli, "solve", "13"], capture_output=True, text=True,
                          check=True).stdout.splitlines()[0].split()[3:]

    game = Game(exe, work)
    game.deal_13()
    print("dealt:", game.title())
    for step_keys in keys_of_line(deck, line)[:-1]:
        key(*step_keys)
    key("End", "Return")  # the judging click: won
    wait_for(lambda: game.box(), "the win box", 30)
    if screenshot:
        subprocess.run(["import", "-window", "root", screenshot], check=True)
    game.answer_box(["Escape"], "the win box")
    print("deal 13 won by keys; the win box answered")
    # Lost by the stock: 29 clicks, the last fills slot 32.
    game.deal_13()
    for _ in range(28):
        key("End", "Return")
    key("End", "Return")
    game.answer_box(["Escape"], "the loss box")
    status = game.quit()
    if status != 0:
        fail("the game ended with exit code %d" % status)
    journal = read(os.path.join(game_dir, "Virsella.log")).decode("utf-8").splitlines()
    if len(journal) != 2 or "\t13\tвыигрыш\t" not in journal[0] or "\t13\tпроигрыш\t" not in journal[1]:
        fail("the journal beside virsella.exe says %r" % journal)
    if read(os.path.join(game_dir, "Virsella.hi")) != b" 1 \r\n":
        fail("Virsella.hi beside virsella.exe holds %r" % read(os.path.join(game_dir, "Virsella.hi")))
    print("F5 quit with exit code 0; the journal and Virsella.hi beside virsella.exe")

    # A copy the player cannot write into: the files go to %LOCALAPPDATA%\Virsella.
    locked = os.path.join(work, "Только для чтения")
    shutil.copytree(game_dir, locked)
    for name in ("Virsella.log", "Virsella.hi", "virsella.conf"):
        if os.path.exists(os.path.join(locked, name)):
            os.remove(os.path.join(locked, name))
    os.chmod(locked, 0o555)
    as_root = os.getuid() == 0
    if as_root:
        # Root writes anywhere whatever the mode: the folder is made read-only by its mount.
        subprocess.run(["mount", "--bind", locked, locked], check=True)
        subprocess.run(["mount", "-o", "remount,bind,ro", locked, locked], check=True)
    try:
        game = Game(os.path.join(locked, "virsella.exe"), work)
        game.deal_13()
        for _ in range(29):
            key("End", "Return")
        game.answer_box(["Escape"], "the loss box")
        status = game.quit()
    finally:
        if as_root:
            subprocess.run(["umount", locked], check=False)
    local = os.path.join(os.environ["WINEPREFIX"], "drive_c", "users", os.environ.get("USER", "root"), "AppData", "Local",
                         "Virsella")
    if not os.path.isdir(local):
        local = wait_for(lambda: next((os.path.join(dirpath) for dirpath, dirs, files in
                                       os.walk(os.path.join(os.environ["WINEPREFIX"], "drive_c", "users"))
                                       if os.path.basename(dirpath) == "Virsella"), None), "%LOCALAPPDATA%\\Virsella", 5)
    if status != 0 or read(os.path.join(local, "Virsella.hi")) != b" 1 \r\n" or not os.path.exists(
            os.path.join(local, "Chimes.wav")):
        fail("from a read-only copy the files are not in %s: %s" % (local, sorted(os.listdir(local))))
    if os.path.exists(os.path.join(locked, "Virsella.hi")):
        fail("a file was written into the read-only copy")
    print("from a read-only copy the files went to", local)
    print("Windows window test passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
