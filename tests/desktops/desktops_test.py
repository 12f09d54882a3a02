#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The real game on the desktops Debian players have, each compositor run
# headless: GNOME Shell (mutter) and KWin, on Wayland. The game is started
# from its desktop entry as the desktop starts it; windows are read from the
# compositor's own view of them (GNOME Shell's Eval, KWin's scripting) and
# keys and clicks go through the compositor's own virtual devices (Clutter's
# virtual input, KWin's fake input), so focus and activation happen as they
# do for a player. What must hold on each:
#   - the window belongs to its desktop entry;
#   - a refused move's box opens over the game's window, cannot be minimised
#     away (or, where the desktop lets it, comes back when the game's window
#     is touched), and after a click on the game's window still answers Return;
#   - the menus walk by keyboard: F10, Right, Right opens Вид, and 150 % from
#     Масштаб grows the window;
#   - F5 and Return quit the game with exit code 0.
# And on GNOME at a screen scale of 2 (1366 x 768 logical), a remembered
# 200 % steps down so the window fits.
#   desktops_test.py DESKTOP GAME_PROGRAM GAME_FOLDER DESKTOP_ENTRY FAKE_INPUT [SCREENSHOT]
# DESKTOP: gnome, gnome-scale-2 or kwin. With SCREENSHOT, a picture of the
# game and its box is written there.

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Gio", "2.0")
gi.require_version("GLib", "2.0")
from gi.repository import Gio, GLib  # noqa: E402

TITLE = "Пасьянс  ''Вирселлы''"
BOX = "Пасьянс"
APP_ID = "org.virsella.Virsella"

# Linux key codes (linux/input-event-codes.h).
KEY = {"Escape": 1, "Return": 28, "Shift": 42, "F2": 60, "F5": 63, "F10": 68, "Home": 102, "Up": 103, "Left": 105,
       "Right": 106, "Down": 108}


def words(title):
    """A title as KWin shows it: runs of blanks made one."""
    return " ".join((title or "").split())


def fail(message):
    raise SystemExit("FAIL: " + message)


def wait_for(predicate, what, timeout=30.0, seen=None):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        found = predicate()
        if found:
            return found
        time.sleep(0.1)
    fail("timed out waiting for " + what + ("; the windows: %s" % (seen(),) if seen else ""))


def within(predicate, seconds):
    """Whether the predicate comes true within the time."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if predicate():
            return True
        time.sleep(0.1)
    return False


def session_bus():
    return Gio.bus_get_sync(Gio.BusType.SESSION, None)


def private_runtime(work, name):
    runtime = os.path.join(work, name)
    os.makedirs(runtime, mode=0o700)
    return runtime


class Desktop:
    """What the scenario needs of a compositor."""

    def __init__(self, work, entry, game_program, game_folder):
        self.work = work
        self.data = os.path.join(work, "data")
        # The entry is installed before the desktop starts: a running Shell
        # only sees entries that were there when it started.
        applications = os.path.join(self.data, "applications")
        os.makedirs(applications)
        with open(entry) as source, open(os.path.join(applications, os.path.basename(entry)), "w") as out:
            for line in source:
                if line.startswith("Exec="):
                    line = "Exec=%s\n" % game_program
                elif line.startswith("TryExec="):
                    continue
                out.write(line)
            out.write("Path=%s\n" % game_folder)
        self.game_env = {"XDG_CONFIG_HOME": os.path.join(work, "config"), "XDG_STATE_HOME": os.path.join(work, "state")}

    def main_window(self):
        for window in self.windows():
            if words(window["title"]).startswith(words(TITLE)):
                return window
        return None

    def box(self):
        for window in self.windows():
            if words(window["title"]) == BOX:
                return window
        return None


class GnomeShell(Desktop):
    """GNOME Shell 43 as a headless Wayland compositor, with Xwayland."""

    EXTENSION = "unsafe-mode@tests.virsella.org"

    def __init__(self, work, entry, game_program, game_folder, scale=1):
        super().__init__(work, entry, game_program, game_folder)
        home = os.path.join(work, "home")
        runtime = private_runtime(work, "runtime")
        # Eval answers only in unsafe mode, which an extension of the test's sets.
        extension = os.path.join(self.data, "gnome-shell", "extensions", self.EXTENSION)
        os.makedirs(extension)
        with open(os.path.join(extension, "metadata.json"), "w") as out:
            json.dump({"uuid": self.EXTENSION, "name": "unsafe mode", "description": "for tests",
                       "shell-version": ["43", "44", "45", "46", "47", "48"]}, out)
        with open(os.path.join(extension, "extension.js"), "w") as out:
            out.write("function init() {\n  return {enable() { global.context.unsafe_mode = true; },\n"
                      "          disable() { global.context.unsafe_mode = false; }};\n}\n")
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime, XDG_DATA_HOME=self.data,
                        XDG_CONFIG_HOME=os.path.join(work, "config"), XDG_SESSION_TYPE="wayland",
                        XDG_CURRENT_DESKTOP="GNOME", GSETTINGS_BACKEND="keyfile")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"):
            self.env.pop(name, None)
        self.env["PATH"] = "/usr/games:" + self.env.get("PATH", "/usr/bin:/bin")
        # The settings the Shell starts with: the extension on, and the scale.
        settings = os.path.join(self.env["XDG_CONFIG_HOME"], "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as out:
            out.write("[org/gnome/shell]\nenabled-extensions=['%s']\n" % self.EXTENSION)
            out.write("[org/gnome/desktop/interface]\nscaling-factor=uint32 %d\n" % scale)
        # GNOME Shell asks the system bus for logind: a bus of its own answers.
        self.system_bus = os.path.join(runtime, "system_bus")
        self.bus_process = subprocess.Popen(["dbus-daemon", "--config-file=/usr/share/dbus-1/session.conf",
                                             "--address=unix:path=" + self.system_bus, "--nofork"],
                                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.env["DBUS_SYSTEM_BUS_ADDRESS"] = "unix:path=" + self.system_bus
        size = "2732x1536" if scale == 2 else "1366x768"
        self.log = open(os.path.join(work, "gnome-shell.log"), "w")
        self.process = subprocess.Popen(["gnome-shell", "--headless", "--wayland", "--virtual-monitor", size],
                                        env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.bus = session_bus()
        wait_for(lambda: self._eval_ok("1"), "GNOME Shell to answer in unsafe mode", 60)
        # The Shell starts into its overview once its start is over; a game
        # launched before that would find the overview over it, holding the keys.
        wait_for(lambda: self.eval("!imports.ui.main.layoutManager._startingUp"), "GNOME Shell's start to end", 60)
        # The virtual devices are made once, before the game starts: a key
        # sent through a keyboard made a moment before may be lost.
        self.eval("""(() => { const Clutter = imports.gi.Clutter;
            const seat = Clutter.get_default_backend().get_default_seat();
            global.virsellaKeyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE);
            global.virsellaPointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE);
            return true; })()""")

    def _call(self, script):
        try:
            reply = self.bus.call_sync("org.gnome.Shell", "/org/gnome/Shell", "org.gnome.Shell", "Eval",
                                       GLib.Variant("(s)", (script,)), GLib.VariantType("(bs)"),
                                       Gio.DBusCallFlags.NONE, 10000, None)
        except GLib.Error:
            return False, ""
        return reply.unpack()

    def _eval_ok(self, script):
        ok, _ = self._call(script)
        return ok

    def eval(self, script):
        ok, result = self._call(script)
        if not ok:
            fail("GNOME Shell's Eval failed: %s\n%s" % (result, script))
        return json.loads(result) if result else None

    def launch(self):
        self.eval("""(() => {
            const Shell = imports.gi.Shell;
            const app = Shell.AppSystem.get_default().lookup_app('%s.desktop');
            if (!app) throw new Error('no entry');
            const context = global.create_app_launch_context(global.get_current_time(), -1);
            for (const [name, value] of Object.entries(%s)) context.setenv(name, value);
            app.app_info.launch([], context);
            return true; })()""" % (APP_ID, json.dumps(self.game_env)))
        # As a start from the overview's search or grid leaves it: the overview
        # closed, and no longer holding the keys.
        wait_for(lambda: self.eval("""(() => { const Main = imports.ui.main;
            if (Main.overview.visible && !Main.overview.animationInProgress) Main.overview.hide();
            return !Main.overview.visible && Main.modalCount === 0; })()"""), "the overview to close", 30)

    def windows(self):
        return self.eval("""(() => {
            const Shell = imports.gi.Shell;
            const tracker = Shell.WindowTracker.get_default();
            return global.get_window_actors().map(actor => {
                const w = actor.meta_window;
                const r = w.get_frame_rect();
                const app = tracker.get_window_app(w);
                return {title: w.get_title() || '', x: r.x, y: r.y, w: r.width, h: r.height,
                        minimized: w.minimized, minimizable: w.can_minimize(), focused: w.has_focus(),
                        app: app ? app.get_id() : '', x11: w.get_client_type() === 1};
            }); })()""")

    def x_focus(self):
        env = dict(os.environ, DISPLAY=self.eval("imports.gi.GLib.getenv('DISPLAY')"),
                   XAUTHORITY=self.eval("imports.gi.GLib.getenv('XAUTHORITY')") or "")
        return subprocess.run(["sh", "-c", "xdotool getwindowfocus getwindowname; xprop -root _NET_ACTIVE_WINDOW"],
                              env=env, capture_output=True, text=True).stdout

    def work_area(self):
        return self.eval("""(() => { const r = global.workspace_manager.get_active_workspace()
            .get_work_area_for_monitor(global.display.get_primary_monitor());
            return {x: r.x, y: r.y, w: r.width, h: r.height}; })()""")

    def minimize(self, title):
        self.eval("""(() => { for (const a of global.get_window_actors())
            if (a.meta_window.get_title() === %s) a.meta_window.minimize(); return true; })()""" % json.dumps(title))

    def unminimize(self, title):
        self.eval("""(() => { for (const a of global.get_window_actors())
            if (a.meta_window.get_title().split(/ +/).join(' ') === %s) a.meta_window.unminimize(); return true; })()"""
                  % json.dumps(title))

    def keys(self, *names):
        for name in names:
            self.eval("""(() => {
                const Clutter = imports.gi.Clutter, GLib = imports.gi.GLib;
                const now = GLib.get_monotonic_time();
                global.virsellaKeyboard.notify_key(now, %d, Clutter.KeyState.PRESSED);
                global.virsellaKeyboard.notify_key(now + 20000, %d, Clutter.KeyState.RELEASED);
                return true; })()""" % (KEY[name], KEY[name]))
            time.sleep(0.3)

    def click(self, x, y):
        self.eval("""(() => {
            const Clutter = imports.gi.Clutter, GLib = imports.gi.GLib;
            const now = GLib.get_monotonic_time();
            global.virsellaPointer.notify_absolute_motion(now, %d, %d);
            global.virsellaPointer.notify_button(now + 20000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.PRESSED);
            global.virsellaPointer.notify_button(now + 40000, Clutter.BUTTON_PRIMARY, Clutter.ButtonState.RELEASED);
            return true; })()""" % (x, y))
        time.sleep(0.3)

    def screenshot(self, path):
        # Without the Shell's banner of its unsafe mode.
        self.eval("""(() => { for (const source of imports.ui.main.messageTray.getSources()) source.destroy();
            return true; })()""")
        time.sleep(1)
        self.bus.call_sync("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                           "Screenshot", GLib.Variant("(bbs)", (False, False, path)), None, Gio.DBusCallFlags.NONE,
                           10000, None)

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=20)
        self.bus_process.terminate()
        self.bus_process.wait(timeout=10)


class KWin(Desktop):
    """KWin 5.27 as a headless Wayland compositor, with Xwayland."""

    def __init__(self, work, entry, game_program, game_folder, fake_input):
        super().__init__(work, entry, game_program, game_folder)
        self.fake_input = fake_input
        runtime = private_runtime(work, "runtime")
        # A copy without the file capability the installed program carries,
        # which a process without that privilege cannot run.
        kwin = os.path.join(work, "kwin_wayland")
        shutil.copy("/usr/bin/kwin_wayland", kwin)
        self.log_path = os.path.join(work, "kwin.log")
        # The game as KWin starts its session's programs, with KWin's displays.
        self.game_started = os.path.join(work, "game-started")
        start = os.path.join(work, "start-game.sh")
        with open(start, "w") as out:
            out.write("#!/bin/sh\nenv > %s.env\ncd %s || exit 1\n%s\n"
                      "exec %s\n" % (self.game_started, game_folder,
                                     " ".join("export %s=%s" % item for item in self.game_env.items()), game_program))
        os.chmod(start, 0o755)
        self.env = dict(os.environ, HOME=os.path.join(work, "home"), XDG_RUNTIME_DIR=runtime,
                        XDG_DATA_HOME=self.data, XDG_CONFIG_HOME=os.path.join(work, "config"),
                        XDG_CURRENT_DESKTOP="KDE", XDG_SESSION_TYPE="wayland", KWIN_WAYLAND_NO_PERMISSION_CHECKS="1", KWIN_SCREENSHOT_NO_PERMISSION_CHECKS="1",
                        QT_LOGGING_RULES="kwin_scripting.debug=true", WAYLAND_DISPLAY="wayland-virsella")
        for name in ("DISPLAY", "QT_QPA_PLATFORM", "XAUTHORITY"):
            self.env.pop(name, None)
        self.start_script = start
        self.process = None
        self.bus = None
        self.scripts = 0

    def launch(self):
        self.log = open(self.log_path, "w")
        self.process = subprocess.Popen([os.path.join(self.work, "kwin_wayland"), "--virtual", "--width", "1366",
                                         "--height", "768", "--xwayland", "--no-lockscreen",
                                         "--socket", self.env["WAYLAND_DISPLAY"], self.start_script],
                                        env=self.env, stdout=self.log, stderr=subprocess.STDOUT)
        self.bus = session_bus()

    def _probe(self, body):
        """Runs a KWin script and gives what it printed as JSON."""
        self.scripts += 1
        marker = "VIRSELLA%d" % self.scripts
        path = os.path.join(self.work, "probe%d.js" % self.scripts)
        with open(path, "w") as out:
            out.write("print('%s ' + JSON.stringify((() => { %s })()));\n" % (marker, body))
        try:
            number = self.bus.call_sync("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "loadScript",
                                        GLib.Variant("(ss)", (path, marker)), GLib.VariantType("(i)"),
                                        Gio.DBusCallFlags.NONE, 10000, None).unpack()[0]
            self.bus.call_sync("org.kde.KWin", "/%d" % number, "org.kde.kwin.Script", "run", None, None,
                               Gio.DBusCallFlags.NONE, 10000, None)
        except GLib.Error as error:
            # Not answering yet, at its start.
            return None if "ServiceUnknown" in str(error) or "UnknownObject" in str(error) else fail("KWin scripting: %s" % error)

        def printed():
            with open(self.log_path) as log:
                for line in log:
                    at = line.find(marker + " ")
                    if at >= 0:
                        return line[at + len(marker) + 1:].strip()
            return None
        found = wait_for(printed, "KWin's script to print", 10)
        self.bus.call_sync("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", "unloadScript",
                           GLib.Variant("(s)", (marker,)), None, Gio.DBusCallFlags.NONE, 10000, None)
        return json.loads(found)

    def windows(self):
        return self._probe("""return workspace.clientList().map(c => ({
            title: c.caption, x: c.frameGeometry.x, y: c.frameGeometry.y, w: c.frameGeometry.width,
            h: c.frameGeometry.height, minimized: c.minimized, minimizable: c.minimizable, focused: c.active,
            app: c.desktopFileName || c.resourceClass, x11: c.windowId > 0}));""") or []

    def work_area(self):
        return self._probe("""const r = workspace.clientArea(KWin.MaximizeArea, workspace.activeScreen, 1);
            return {x: r.x, y: r.y, w: r.width, h: r.height};""")

    def minimize(self, title):
        self._probe("""for (const c of workspace.clientList()) if (c.caption === %s) c.minimized = true;
            return true;""" % json.dumps(title))

    def unminimize(self, title):
        self._probe("""for (const c of workspace.clientList()) if (c.caption === %s) c.minimized = false;
            return true;""" % json.dumps(title))

    def _input(self, *steps):
        subprocess.run([self.fake_input] + [str(step) for step in steps], env=self.env, check=True)

    def keys(self, *names):
        for name in names:
            self._input("key", KEY[name], "wait", 250)

    def click(self, x, y):
        self._input("click", x, y, "wait", 250)

    def screenshot(self, path):
        # KWin hands the screen's pixels through a pipe, then says their shape.
        reading, writing = os.pipe()
        fds = Gio.UnixFDList.new()
        fds.append(writing)
        os.close(writing)
        reply, _ = self.bus.call_with_unix_fd_list_sync(
            "org.kde.KWin", "/org/kde/KWin/ScreenShot2", "org.kde.KWin.ScreenShot2", "CaptureActiveScreen",
            GLib.Variant("(a{sv}h)", ({}, 0)), GLib.VariantType("(a{sv})"), Gio.DBusCallFlags.NONE, 10000, fds, None)
        shape = reply.unpack()[0]
        for fd in fds.steal_fds():  # the list's own copy of the pipe's end, or it never ends
            os.close(fd)
        pixels = b""
        with os.fdopen(reading, "rb") as pipe:
            pixels = pipe.read()
        write_png(path, pixels, shape["width"], shape["height"], shape["stride"])

    def stop(self):
        if self.process is not None:
            self.process.terminate()
            self.process.wait(timeout=20)


def write_png(path, pixels, width, height, stride):
    """Pixels as Qt's 32-bit ARGB (blue, green, red, alpha in memory) into a PNG."""
    import struct
    import zlib
    rows = b"".join(b"\0" + bytes(v for px in range(width) for v in (
        pixels[y * stride + px * 4 + 2], pixels[y * stride + px * 4 + 1], pixels[y * stride + px * 4]))
        for y in range(height))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xffffffff)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def centre_inside(box, window):
    cx, cy = box["x"] + box["w"] / 2, box["y"] + box["h"] / 2
    return window["x"] <= cx <= window["x"] + window["w"] and window["y"] <= cy <= window["y"] + window["h"]


def inside(window, area):
    return (window["x"] >= area["x"] and window["y"] >= area["y"] and window["x"] + window["w"] <= area["x"] + area["w"]
            and window["y"] + window["h"] <= area["y"] + area["h"])


def game_process(program):
    found = subprocess.run(["pgrep", "-f", "-x", program], capture_output=True, text=True).stdout.split()
    return int(found[0]) if found else None


def focused(desktop):
    """The game's window with the keyboard. A headless desktop has had no
    input yet, so the time its start carries may be too old to give an X11
    window the keyboard, though the desktop counts it focused: the player's
    first click on the green gives it, as it would. Then one Shift: the first
    key of a virtual keyboard makes Xwayland compile its keymap anew, and a
    key meanwhile may be lost."""
    window = wait_for(desktop.main_window, "the game's window", 60)
    desktop.click(window["x"] + window["w"] // 2, window["y"] + window["h"] // 2)
    window = wait_for(lambda: (lambda w: w if w and w["focused"] else None)(desktop.main_window()),
                      "the game's window, with the keyboard", 30, lambda: desktop.windows())
    desktop.keys("Shift")
    time.sleep(0.5)
    return window


def play(desktop, program, screenshot):
    desktop.launch()
    wait_for(desktop.main_window, "the game's window", 60)
    window = focused(desktop)
    print("window:", window)
    # Its entry by name (GNOME's tracker, a Wayland app id) or by the entry's
    # StartupWMClass (KWin, for an X11 window).
    if window["app"] not in (APP_ID, APP_ID + ".desktop", "virsella"):
        fail("the window belongs to %r, not to its desktop entry" % window["app"])
    pid = wait_for(lambda: game_process(program), "the game's process")

    # A refused move: F2 deals, Home marks the first card, Enter clicks it.
    def dealt():
        return words((desktop.main_window() or {}).get("title")).startswith(words(TITLE) + ":")
    # Now and then (1 start in 10 here) the first key after the start never
    # reaches the X11 window through the headless desktop's virtual keyboard:
    # F2 is sent again while nothing is dealt (no deal in play, so it only deals).
    for _ in range(3):
        desktop.keys("F2")
        if within(dealt, 3):
            break
    wait_for(dealt, "a deal", 30, lambda: (desktop.windows(), desktop.x_focus() if hasattr(desktop, "x_focus") else ""))
    desktop.keys("Home", "Return")
    box = wait_for(desktop.box, "the refusal's box")
    window = desktop.main_window()
    print("box:", box)
    if not centre_inside(box, window):
        fail("the box opens at %d,%d %dx%d, not over the window at %d,%d %dx%d"
             % (box["x"], box["y"], box["w"], box["h"], window["x"], window["y"], window["w"], window["h"]))
    if screenshot:
        desktop.screenshot(screenshot)
    if box["minimizable"]:
        # Where the desktop lets a box be minimised, it is never lost: the
        # game's window goes with it and both come back together (KWin), or
        # it comes back the moment the game's window is touched.
        desktop.minimize(BOX)
        wait_for(lambda: (desktop.box() or {}).get("minimized"), "the box minimised")
        if desktop.main_window()["minimized"]:
            desktop.unminimize(words(desktop.main_window()["title"]))
            print("the box could be minimised; the game's window went with it and both came back")
        else:
            desktop.click(window["x"] + window["w"] // 2, window["y"] + window["h"] - 40)
            print("the box could be minimised; it came back when the window was touched")
        wait_for(lambda: not (desktop.box() or {"minimized": True})["minimized"], "the box to come back")
    else:
        print("the box cannot be minimised")
    # A click on the game's window, then Return: the box answers.
    desktop.click(window["x"] + window["w"] // 2, window["y"] + window["h"] - 40)
    desktop.keys("Return")
    wait_for(lambda: desktop.box() is None, "Return to close the box after a click on the window", 10)
    print("after a click on the window the box answered Return")

    # The menus by keyboard: F10 (Игра), Right (Ход), Right (Вид), Return
    # (Масштаб), Down (150 %), Return. The window grows.
    before = desktop.main_window()
    desktop.keys("F10", "Right", "Right", "Return", "Down", "Return")
    grown = wait_for(lambda: (lambda w: w if w and w["w"] >= before["w"] * 1.4 else None)(desktop.main_window()),
                     "150 % from the menu to grow the window", 10)
    print("150 %% from the menu by keys: %dx%d -> %dx%d" % (before["w"], before["h"], grown["w"], grown["h"]))
    desktop.keys("F10", "Right", "Right", "Return", "Return")  # back to 100 %

    # F5 asks first, a deal being in play; Return says yes.
    desktop.keys("F5")
    wait_for(desktop.box, "F5's question")
    desktop.keys("Return")
    wait_for(lambda: game_process(program) != pid, "the game to quit", 15)
    print("F5 and Return quit the game")


def fits_at_scale_2(desktop, program):
    # What GNOME's settings daemon tells X11 programs of the scale: their
    # fonts' resolution, from which Qt takes its scale.
    env = dict(os.environ, DISPLAY=desktop.eval("imports.gi.GLib.getenv('DISPLAY')"),
               XAUTHORITY=desktop.eval("imports.gi.GLib.getenv('XAUTHORITY')") or "")
    subprocess.run(["xprop", "-root", "-f", "RESOURCE_MANAGER", "8s", "-set", "RESOURCE_MANAGER", "Xft.dpi:\t192\n"],
                   env=env, check=True)
    desktop.launch()
    wait_for(desktop.main_window, "the game's window", 60)
    focused(desktop)
    area = desktop.work_area()
    window = wait_for(lambda: (lambda w: w if w and inside(w, area) else None)(desktop.main_window()),
                      "the window to fit the work area %s" % area, 15)
    print("at scale 2 a remembered 200 %% fits: %s in %s" % (window, area))
    desktop.keys("F5")
    wait_for(lambda: game_process(program) is None, "the game to quit", 15)


# The versions whose ways of scripting and input this test speaks: Debian 12's.
SPOKEN = {"gnome": ("gnome-shell", "43."), "kwin": ("kwin-wayland", "4:5.27.")}


def spoken(kind):
    package, prefix = SPOKEN["kwin" if kind == "kwin" else "gnome"]
    version = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", package], capture_output=True, text=True).stdout
    if version.startswith(prefix):
        return True
    print("SKIP: %s is %r; this test speaks %s*" % (package, version or "not installed", prefix))
    return False


def main():
    kind, program, folder, entry, fake_input = sys.argv[1:6]
    if not spoken(kind):
        return 77
    screenshot = os.path.abspath(sys.argv[6]) if len(sys.argv) > 6 else None
    program = os.path.abspath(program)
    work = tempfile.mkdtemp(prefix="virsella-desktop.")
    game_folder = os.path.join(work, "game")
    shutil.copytree(folder, game_folder)
    desktop = None
    try:
        if kind == "kwin":
            desktop = KWin(work, entry, program, game_folder, os.path.abspath(fake_input))
        else:
            scale = 2 if kind == "gnome-scale-2" else 1
            if scale == 2:
                config = os.path.join(work, "config", "virsella")
                os.makedirs(config)
                with open(os.path.join(config, "virsella.conf"), "w") as out:
                    out.write("[table]\nscale=200\n")
            desktop = GnomeShell(work, entry, program, game_folder, scale)
        if kind == "gnome-scale-2":
            fits_at_scale_2(desktop, program)
        else:
            play(desktop, program, screenshot)
        print("desktop test on %s passed" % kind)
        return 0
    finally:
        pid = game_process(program)
        if pid:
            os.kill(pid, 9)
        if desktop is not None:
            desktop.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
