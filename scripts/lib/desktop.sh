# SPDX-License-Identifier: GPL-3.0-or-later
# A desktop of its own for the screen-reader tests and scripts: a free X display
# (Xvfb), the accessibility bus and a window manager. Run inside a session bus
# of its own (dbus-run-session).
#   source scripts/lib/desktop.sh; start_desktop WORK_FOLDER [SCREEN_SIZE]
# SCREEN_SIZE is the screen's width and height in pixels (1280x1024 unless given).
# Exports DISPLAY; adds the processes it starts to the array `pids`.
start_desktop() {
    local work=$1 size=${2:-1280x1024}
    exec 4>"$work/display"  # Xvfb tells the display it took through this descriptor
    # Without -noreset the server starts afresh each time its last client
    # leaves (here each xprop below), and drops a client connecting meanwhile:
    # the window manager then "failed to open the display".
    Xvfb -displayfd 4 -noreset -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 300); do [[ -s $work/display ]] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$work/display")"
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
    pids+=($!)
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    # Ready once the window manager has said so on the root window; on a busy
    # machine that can take a while, and activating a window before then fails.
    for _ in $(seq 300); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
        sleep 0.1
    done
    sleep 0.5
}
