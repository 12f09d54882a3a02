#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build under Wine, with an X server and a Wine prefix of its own:
# the engine's and the results' tests, virsella-cli against the Linux
# virsella-cli on a table of deals, and the real window from the zip.
#   run_under_wine.sh BUILD_WIN LINUX_CLI ZIP
set -euo pipefail
build=$1 linux_cli=$2 zip=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/../../scripts/lib/wine.sh"
work=$(mktemp -d "${TMPDIR:-/tmp}/virsella-wine.XXXXXX")
pids=()
finish() {
    local status=$?
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    stop_wine
    wait 2>/dev/null || true
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT

echo "== a Wine prefix of its own"
start_wine "$work"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)

echo "== the engine's and the results' tests"
(cd "$build/bin" && wine engine_tests.exe)

echo "== virsella-cli.exe against the Linux virsella-cli"
for deal in 13 1998 525.252 31.13 0 1 2 77 100 2026 3600 -60; do
    for command in deal solve; do
        windows=$(wine "$build/bin/virsella-cli.exe" "$command" "$deal" | tr -d '\r' | head -n1)
        linux=$("$linux_cli" "$command" "$deal" | head -n1)
        if [[ $windows != "$linux" ]]; then
            echo "FAIL: virsella-cli $command $deal: Windows says \"$windows\", Linux \"$linux\""
            exit 1
        fi
    done
done
echo "the same deck and the same verdict for every deal"

echo "== the real window from the zip"
python3 "$here/wine_window_test.py" "$zip" "$linux_cli" "$work"
