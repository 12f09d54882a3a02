#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a window test program on a real X server of a given size, with a window
# manager that frames its windows, as a desktop does.
#   run.sh SCREEN_SIZE PROGRAM [ARGUMENTS...]     (SCREEN_SIZE as 1366x768)
# The environment passes on: QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, ...
set -euo pipefail
[[ ${1:-} == --inside ]] || exec dbus-run-session -- "$0" --inside "$@"
size=$2
shift 2
work=$(mktemp -d "${TMPDIR:-/tmp}/virsella-desktop.XXXXXX")
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
source "$(dirname "$0")/../../scripts/lib/desktop.sh"
start_desktop "$work" "$size"
QT_QPA_PLATFORM=xcb "$@"
