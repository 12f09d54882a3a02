#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The work from exec to the first painted window, counted in instructions under
# callgrind (the same on a busy machine as on an idle one), for the game's
# window at 100 % and for a minimal Qt window, in one real X server (Xvfb):
#   bench/startup-instructions.sh
# Builds the Release benchmarks in build-bench/ (bench/startup.sh times the same).
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target bench-startup-game bench-startup-minimal >/dev/null
mkdir -p build-bench/game && cp -r data/. build-bench/game/
command -v valgrind >/dev/null || { echo "startup-instructions.sh: needs valgrind" >&2; exit 2; }

work=$(mktemp -d)
display=:$((70 + RANDOM % 9))
Xvfb "$display" -noreset -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
mkdir -p "$work/config/virsella" && printf '[table]\nscale=100\n' > "$work/config/virsella/virsella.conf"

count() {  # program -> instructions to its first paint
    (cd build-bench/game && DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" \
        XDG_STATE_HOME="$work/state" VIRSELLA_BENCH_QUIT_AT_PAINT=1 \
        valgrind --tool=callgrind --callgrind-out-file="$work/$1.%p" "../bin/$1" >/dev/null 2>&1) || true
    # The dump made at the paint: its trigger names it.
    grep -l 'first paint' "$work/$1".* | head -n1 | xargs awk '/^(summary|totals):/ {print $2; exit}'
    rm -f "$work/$1".*
}

minimal=$(count bench-startup-minimal)
game=$(count bench-startup-game)
awk -v g="$game" -v m="$minimal" 'BEGIN {
    printf "minimal window: %.1f million instructions to its first paint\n", m / 1e6
    printf "game at 100 %%: %.1f million, ratio %.2f (goal at most 1.15)\n", g / 1e6, g / m }'
