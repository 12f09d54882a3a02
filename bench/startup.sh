#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Start to first painted window, and resident memory then, for the game's window
# and for a minimal Qt window, side by side in one run:
#   bench/startup.sh [RUNS]
# Uses one real X server (Xvfb) for all runs when it is installed, else Qt's
# offscreen platform. Builds the Release benchmarks in build-bench/.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
runs=${1:-15}

scripts/setup.sh build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench --target bench-startup-game bench-startup-minimal >/dev/null
mkdir -p build-bench/game && cp -r data/. build-bench/game/

platform=offscreen
if command -v Xvfb >/dev/null; then
    display=:$((90 + RANDOM % 9))
    # -noreset: else the server starts afresh as each game leaves, under the next one.
    Xvfb "$display" -noreset -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    export DISPLAY=$display
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
    platform=xcb
fi
export QT_QPA_PLATFORM=$platform

# The game reads its scale from the user's settings: a folder of its own for each.
settings=$(mktemp -d)
trap 'rm -rf "$settings"; [[ -n ${xvfb:-} ]] && kill $xvfb 2>/dev/null' EXIT
for percent in 100 200; do
    mkdir -p "$settings/$percent/virsella"
    printf '[table]\nscale=%s\n' "$percent" > "$settings/$percent/virsella/virsella.conf"
done

measure() {  # program [scale] -> "milliseconds rss_kb"
    local start output painted rss
    start=$(date +%s%N)
    output=$(cd build-bench/game && XDG_CONFIG_HOME="$settings/${2:-100}" XDG_STATE_HOME="$settings/state" "../bin/$1" 2>/dev/null)
    painted=$(awk '/^painted_ns/ {print $2}' <<<"$output")
    rss=$(awk '/^rss_kb/ {print $2}' <<<"$output")
    echo "$(( (painted - start) / 1000000 )) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

game_ms=() big_ms=() minimal_ms=() game_kb=() big_kb=() minimal_kb=()
for ((i = 0; i < runs; i++)); do
    read -r ms kb < <(measure bench-startup-minimal); minimal_ms+=("$ms"); minimal_kb+=("$kb")
    read -r ms kb < <(measure bench-startup-game 100); game_ms+=("$ms"); game_kb+=("$kb")
    read -r ms kb < <(measure bench-startup-game 200); big_ms+=("$ms"); big_kb+=("$kb")
done

m=$(printf '%s\n' "${minimal_ms[@]}" | median)
mk=$(printf '%s\n' "${minimal_kb[@]}" | median)
ratio() { awk -v g="$1" -v m="$m" 'BEGIN {printf "%.2f", g / m}'; }
echo "runs: $runs (platform $platform); minimal window: ${m} ms, $((mk / 1024)) MB"
g=$(printf '%s\n' "${game_ms[@]}" | median)
gk=$(printf '%s\n' "${game_kb[@]}" | median)
echo "game at 100 %: start to first paint ${g} ms, ratio $(ratio "$g") (goal at most 1.10); resident $((gk / 1024)) MB (goal at most 50 MB)"
b=$(printf '%s\n' "${big_ms[@]}" | median)
bk=$(printf '%s\n' "${big_kb[@]}" | median)
echo "game at 200 %: start to first paint ${b} ms, ratio $(ratio "$b") (goal at most 1.5); resident $((bk / 1024)) MB (goal at most 60 MB)"
