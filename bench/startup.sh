#!/usr/bin/env bash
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
    Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb=$!
    trap 'kill $xvfb 2>/dev/null' EXIT
    export DISPLAY=$display
    for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
    platform=xcb
fi
export QT_QPA_PLATFORM=$platform

measure() {  # program -> "milliseconds rss_kb"
    local start output painted rss
    start=$(date +%s%N)
    output=$(cd build-bench/game && "../bin/$1" 2>/dev/null)
    painted=$(awk '/^painted_ns/ {print $2}' <<<"$output")
    rss=$(awk '/^rss_kb/ {print $2}' <<<"$output")
    echo "$(( (painted - start) / 1000000 )) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

game_ms=() minimal_ms=() game_kb=() minimal_kb=()
for ((i = 0; i < runs; i++)); do
    read -r ms kb < <(measure bench-startup-minimal); minimal_ms+=("$ms"); minimal_kb+=("$kb")
    read -r ms kb < <(measure bench-startup-game); game_ms+=("$ms"); game_kb+=("$kb")
done

g=$(printf '%s\n' "${game_ms[@]}" | median)
m=$(printf '%s\n' "${minimal_ms[@]}" | median)
gk=$(printf '%s\n' "${game_kb[@]}" | median)
mk=$(printf '%s\n' "${minimal_kb[@]}" | median)
echo "runs: $runs (platform $platform)"
echo "start to first paint, median: game ${g} ms, minimal window ${m} ms, ratio $(awk -v g="$g" -v m="$m" 'BEGIN {printf "%.2f", g / m}') (goal at most 1.5)"
echo "resident memory after start, median: game $((gk / 1024)) MB, minimal window $((mk / 1024)) MB (goal at most 50 MB)"
