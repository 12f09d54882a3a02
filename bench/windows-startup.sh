#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build's start to first paint under Wine: the game's window
# against a minimal static Qt window with a menu bar and 37 pictures, built the
# same way, side by side in one run (Wine's own start is in both), and the zip's
# size:
#   bench/windows-startup.sh [RUNS]      (after scripts/windows.sh)
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
runs=${1:-15}
cmake --build build-win --target bench-startup-game bench-startup-minimal >/dev/null
work=$(mktemp -d)
pids=()
source scripts/lib/wine.sh
trap 'stop_wine; kill "${pids[@]}" 2>/dev/null; rm -rf "$work"' EXIT
start_wine "$work" 1280x800
# The wine server stays up between runs, as it does on a desktop.
wineserver -p
mkdir -p "$work/game" && cp -r data/. "$work/game/"

measure() {  # program -> milliseconds
    local start painted
    start=$(date +%s%N)
    painted=$(cd "$work/game" && wine "$OLDPWD/build-win/bin/$1.exe" 2>/dev/null | tr -d '\r' | awk '/^painted_ns/ {print $2}')
    echo $(( (painted - start) / 1000000 ))
}
median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

measure bench-startup-minimal >/dev/null  # the first start of a prefix loads more
game=() minimal=()
for ((i = 0; i < runs; i++)); do
    minimal+=("$(measure bench-startup-minimal)")
    game+=("$(measure bench-startup-game)")
done
m=$(printf '%s\n' "${minimal[@]}" | median)
g=$(printf '%s\n' "${game[@]}" | median)
echo "runs: $runs under Wine; minimal window ${m} ms; game ${g} ms; ratio $(awk -v g="$g" -v m="$m" 'BEGIN {printf "%.2f", g / m}') (goal at most 1.15)"
echo "zip: $(du -k build-win/virsella-*-windows-x64.zip | cut -f1) KB (goal at most 15 MB)"
