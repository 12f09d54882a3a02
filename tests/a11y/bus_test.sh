#!/usr/bin/env bash
# Runs bus_test.py against the real game: its own X display (Xvfb), session bus,
# accessibility bus and window manager, the game in a temporary game folder.
#   bus_test.sh GAME_PROGRAM
set -euo pipefail
# A session bus of its own, which ends with the test.
[[ ${1:-} == --inside ]] || exec dbus-run-session -- "$0" --inside "$@"
game=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/virsella-a11y.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# A free display, told through a descriptor.
exec 4>"$work/display"
Xvfb -displayfd 4 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
pids+=($!)
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1
mkdir -p "$work/game"
(cd "$work/game" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" \
    exec "$game" >"$work/game.log" 2>&1) &
pids+=($!)
status=0
/usr/bin/python3 "$here/bus_test.py" || status=$?
if ((status != 0)); then
    echo "--- the game said:"
    cat "$work/game.log"
fi
exit "$status"
