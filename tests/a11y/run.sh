#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one of the tests here against the real game: its own X display (Xvfb),
# session bus, accessibility bus and window manager. The test starts the game
# itself (scripts/lib/a11y.py: start_game), in a folder of its own.
#   run.sh TEST.py GAME_PROGRAM
set -euo pipefail
# A session bus of its own, which ends with the test.
[[ ${1:-} == --inside ]] || exec dbus-run-session -- "$0" --inside "$@"
script=$2
export VIRSELLA_GAME=$3
work=$(mktemp -d "${TMPDIR:-/tmp}/virsella-a11y.XXXXXX")
export VIRSELLA_WORK=$work
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

source "$(dirname "$0")/../../scripts/lib/desktop.sh"
start_desktop "$work"
status=0
/usr/bin/python3 "$script" || status=$?
if ((status != 0)); then
    for log in "$work"/game*.log "$work/openbox.log" "$work/xvfb.log"; do
        [[ -s $log ]] && { echo "--- $(basename "$log"):"; cat "$log"; }
    done
    echo "--- the display: $DISPLAY; its window manager: $(xprop -root _NET_SUPPORTING_WM_CHECK 2>&1)"
fi
exit "$status"
