#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on a real Wayland compositor (sway, headless): it starts, its
# window carries its desktop entry's app id, deal 13 is dealt by keys, the heart
# in the title bar Qt draws turns with nothing pressed, a box opens and closes,
# and F5 quits it with exit code 0 and nothing on standard error.
#   smoke_test.py GAME_PROGRAM DESKTOP_ENTRY
# sway refuses to run as root: as root it runs as "nobody".

import hashlib
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

DEAL_13 = "Пасьянс  ''Вирселлы'':  расклад  13, осталось:  33 карты"


def fail(message):
    raise SystemExit("FAIL: " + message)


def waits_of(pid):
    """Where each thread of a process waits, as the kernel tells."""
    found = []
    try:
        for task in os.listdir("/proc/%d/task" % pid):
            with open("/proc/%d/task/%s/wchan" % (pid, task)) as wchan, open("/proc/%d/task/%s/comm" % (pid, task)) as comm:
                found.append("%s:%s" % (comm.read().strip(), wchan.read().strip()))
    except OSError as error:
        found.append(str(error))
    return ", ".join(found)


def wait_for(predicate, what, timeout=30.0):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = predicate()
        if found:
            return found
        time.sleep(0.1)
    fail("timed out waiting for " + what)


class Sway:
    def __init__(self, work):
        self.runtime = os.path.join(work, "sway-runtime")
        os.makedirs(self.runtime)
        config = os.path.join(work, "sway.conf")
        with open(config, "w") as out:
            # Windows draw their own title bars, so Qt draws the heart.
            out.write("output HEADLESS-1 resolution 1280x1024\nxwayland disable\n"
                      "for_window [app_id=\".*\"] border csd\n")
        as_user = []
        if os.getuid() == 0:
            shutil.chown(self.runtime, "nobody")
            os.chmod(work, 0o755)
            as_user = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups"]
        os.chmod(self.runtime, 0o700)
        env = {"PATH": "/usr/bin:/bin", "HOME": self.runtime, "XDG_RUNTIME_DIR": self.runtime,
               "WLR_BACKENDS": "headless", "WLR_LIBINPUT_NO_DEVICES": "1", "WLR_RENDERER": "pixman"}
        self.log = open(os.path.join(work, "sway.log"), "w")
        self.process = subprocess.Popen(as_user + ["sway", "-c", config], env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)
        self.display = wait_for(lambda: self._socket("wayland-"), "sway's display")
        self.ipc = wait_for(lambda: self._socket("sway-ipc."), "sway's IPC socket")

    def _socket(self, prefix):
        for name in os.listdir(self.runtime):
            if name.startswith(prefix) and not name.endswith(".lock"):
                return os.path.join(self.runtime, name)
        return None

    def windows(self):
        """(app id, title, focused) of every window on the output."""
        tree = json.loads(subprocess.run(["swaymsg", "-s", self.ipc, "-t", "get_tree"], capture_output=True,
                                         check=True).stdout)
        found = []

        def walk(node):
            if node.get("app_id") is not None:
                found.append((node["app_id"], node.get("name"), node.get("focused", False)))
            for child in node.get("nodes", []) + node.get("floating_nodes", []):
                walk(child)
        walk(tree)
        return found

    def client_env(self):
        return dict(os.environ, WAYLAND_DISPLAY=self.display)

    def keys(self, *arguments):
        # A virtual keyboard of its own for each call: the game binds to it
        # first, so the keys come after a pause.
        subprocess.run(["wtype", "-s", "600"] + list(arguments) + ["-s", "200"], env=self.client_env(), check=True)

    def strip(self):
        """The top of the screen, where the window's title bar is."""
        shot = subprocess.run(["grim", "-g", "0,0 1280x90", "-t", "ppm", "-"], env=self.client_env(),
                              capture_output=True, check=True).stdout
        return hashlib.sha1(shot).hexdigest()

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


def main():
    game_program, entry = os.path.abspath(sys.argv[1]), sys.argv[2]
    app_id = os.path.basename(entry)[:-len(".desktop")]
    work = tempfile.mkdtemp(prefix="virsella-wayland.")
    sway = None
    game = None
    try:
        sway = Sway(work)
        runtime = os.path.join(work, "game-runtime")
        os.makedirs(runtime, mode=0o700)
        folder = os.path.join(work, "game")
        shutil.copytree(os.path.join(os.path.dirname(game_program), "..", "game"), folder)
        env = dict(sway.client_env(), QT_QPA_PLATFORM="wayland", XDG_RUNTIME_DIR=runtime,
                   XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_DATA_HOME=os.path.join(work, "data"),
                   XDG_STATE_HOME=os.path.join(work, "state"))
        env.pop("DISPLAY", None)
        errors = open(os.path.join(work, "game.err"), "w+")
        game = subprocess.Popen([game_program], cwd=folder, env=env, stdout=subprocess.DEVNULL, stderr=errors)

        windows = wait_for(lambda: sway.windows(), "the game's window")
        if windows[0][0] != app_id:
            fail("the window's app id is %r, the desktop entry is %r" % (windows[0][0], app_id))
        print("app id:", windows[0][0])

        def dealt():
            return any(title == DEAL_13 for _, title, _ in sway.windows())
        # F3, the number field (after OK in the tab order), 13, Enter.
        sway.keys("-k", "F3", "-s", "800", "-k", "Tab", "-s", "200", "13", "-s", "200", "-k", "Return")
        wait_for(dealt, "deal 13")
        print("dealt:", DEAL_13)

        # The heart turns by itself: the title bar changes with nothing pressed.
        seen = {sway.strip()}
        end = time.monotonic() + 20
        while len(seen) < 3 and time.monotonic() < end:
            time.sleep(0.2)
            seen.add(sway.strip())
        if len(seen) < 3:
            fail("the heart in the title bar does not turn")
        print("the heart turns")

        # A box opens over the window and closes. Each key goes once the
        # window it is for has the keyboard: the box, then the game's window.
        def focused(count):
            windows = sway.windows()
            return len(windows) == count and windows[-1][2]
        sway.keys("-k", "F4")
        wait_for(lambda: focused(2), "the statistics box, with the keyboard")
        print("box:", sway.windows()[1][1])
        sway.keys("-k", "Return")
        wait_for(lambda: focused(1), "the box to close and the window to have the keyboard again")

        # F5 asks first, a deal being in play; Enter says yes. A key of wtype's
        # keyboard, made anew for each call, now and then never arrives (sway
        # may hand the client the new keymap with it): while the question
        # stands after a Return, Return is sent again, and said so.
        sway.keys("-k", "F5")
        wait_for(lambda: focused(2), "F5's question, with the keyboard")
        for attempt in range(3):
            sway.keys("-k", "Return")
            end = time.monotonic() + 5
            while game.poll() is None and len(sway.windows()) == 2 and time.monotonic() < end:
                time.sleep(0.1)
            if game.poll() is not None or len(sway.windows()) != 2:
                break
            print("Return did not reach the question; sent again")
        try:
            status = game.wait(timeout=30)
        except subprocess.TimeoutExpired:
            fail("the question closed, yet the game did not quit; its windows: %s; its threads wait in: %s"
                 % (sway.windows(), waits_of(game.pid)))
        errors.seek(0)
        said = errors.read()
        if status != 0:
            fail("the game ended with exit code %d" % status)
        if said:
            fail("the game printed on standard error:\n" + said)
        print("quit with exit code 0, nothing on standard error")
        print("wayland smoke test passed")
        return 0
    finally:
        if game is not None and game.poll() is None:
            game.kill()
        if sway is not None:
            sway.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
