#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows build under Wine, with an X server and a Wine prefix of its own:
# the engine's and the results' tests, virsella-cli against the Linux
# virsella-cli on a table of deals, and the real window from the zip.
#   run_under_wine.sh BUILD_WIN LINUX_CLI ZIP
set -euo pipefail
build=$1 linux_cli=$2 zip=$3
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d "${TMPDIR:-/tmp}/virsella-wine.XXXXXX")
pids=()
finish() {
    local status=$?
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
    exit "$status"
}
trap finish EXIT

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
exec 4>"$work/display"
Xvfb -displayfd 4 -noreset -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do [[ -s $work/display ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
echo "== a Wine prefix of its own"
wineboot --init >"$work/wineboot.log" 2>&1
wineserver -w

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
