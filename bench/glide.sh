#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The table's answer in a real X window (Xvfb), at 100 %, 200 %, fitted to a
# large window, and at 100 % with the status line and its verdict: the median
# and slowest time from a click to the frame that shows its result, and the
# frames of a glide (median and longest time between frames, frames per glide).
#   bench/glide.sh
# Builds the Release benchmarks in build-bench/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
scripts/setup.sh build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target bench-glide >/dev/null
display=:$((80 + RANDOM % 9))
# -noreset: else the server starts afresh as each game leaves, under the next one.
Xvfb "$display" -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null; rm -rf "$work"' EXIT
# The game keeps its journal and count in its folder: one of its own, never the clone.
mkdir -p "$work/game" && cp -r data/. "$work/game/"
bench=$PWD/build-bench/bin/bench-glide
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done

stats() {  # name < numbers -> "median max"
    sort -n | awk -v name="$1" '{ v[NR] = $1 } END { printf "%s median %.1f ms, slowest %.1f ms (%d)\n", name, v[int((NR + 1) / 2)], v[NR], NR }'
}
for run in 100 200 0 "100 status"; do
    read -r scale extra <<<"$run"
    label=$([[ $scale == 0 ]] && echo "fitted 1260x980" || echo "$scale %")
    [[ -n $extra ]] && label+=" with the status line"
    (cd "$work/game" && DISPLAY=$display QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" \
        XDG_STATE_HOME="$work/state" "$bench" $scale $extra >"$work/out")
    echo "== $label"
    grep '^click_ms' "$work/out" | cut -d' ' -f2 | stats "click to frame:"
    grep '^frame_ms' "$work/out" | cut -d' ' -f2 | stats "glide frame to frame:"
    grep '^glide_frames' "$work/out" | cut -d' ' -f2 | sort -n | awk '{ v[NR] = $1 } END { printf "frames a glide: median %d, fewest %d\n", v[int((NR + 1) / 2)], v[1] }'
done
