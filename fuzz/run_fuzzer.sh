#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs one fuzz target for a bounded time from a copy of its seed corpus, so the
# committed corpus stays as it is:
#   run_fuzzer.sh FUZZER SEED_CORPUS SECONDS [LIBFUZZER_OPTIONS...]
# A crash or a failed check leaves its input in the work folder and fails.
set -euo pipefail
fuzzer=$1 seeds=$2 seconds=$3
shift 3
work=$(mktemp -d "${TMPDIR:-/tmp}/virsella-fuzz-XXXXXX")
trap 'rm -rf "$work"' EXIT
cp -r "$seeds/." "$work/corpus"
cd "$work"
if ! "$fuzzer" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 -print_final_stats=1 \
        "$@" corpus 2> log; then
    tail -n 40 log
    for crash in crash-* leak-* timeout-* oom-*; do
        [[ -e $crash ]] && { echo "input $crash:"; od -c "$crash" | head -n 20; }
    done
    exit 1
fi
grep -E '^stat::number_of_executed_units|^Done' log || true
