#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The solver's speed and memory on one core, in a Release build:
#   bench/solver.sh
# Prints the time for every deal from 0 to 3600, the slowest single deals with
# their peak memory, and the median time of a single deal.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

scripts/setup.sh build-bench -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cli=build-bench/bin/virsella-cli
one_core=(taskset -c 0)
command -v taskset >/dev/null || one_core=()

out=$(mktemp)
trap 'rm -f "$out"' EXIT
/usr/bin/time -f "%e %M" -o "$out.time" "${one_core[@]}" "$cli" solve 0 3600 > "$out"
read -r seconds peak < "$out.time"
echo "solve 0 3600: $(tail -n 1 "$out"); wall ${seconds} s, peak memory $((peak / 1024)) MB (goals: 30 s, 256 MB)"

echo "slowest deals (by positions visited):"
for deal in $(sort -k3 -n -r "$out" | grep -v '^winnable' | head -n 3 | cut -d' ' -f1); do
    /usr/bin/time -f "%e %M" -o "$out.time" "${one_core[@]}" "$cli" solve "$deal" >/dev/null
    read -r seconds peak < "$out.time"
    echo "  deal $deal: ${seconds} s, peak memory $((peak / 1024)) MB (goal: 0.5 s)"
done

# A typical deal: the median over every 36th deal, timed one by one.
times=()
for ((deal = 0; deal <= 3600; deal += 36)); do
    start=$(date +%s%N)
    "${one_core[@]}" "$cli" solve "$deal" >/dev/null
    times+=($(( ($(date +%s%N) - start) / 1000 )))
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
echo "typical deal (median of ${#times[@]}, including process start): $((median / 1000)).$(( (median % 1000) / 100 )) ms"
rm -f "$out.time"
