# SPDX-License-Identifier: GPL-3.0-or-later
# Wine with a prefix and an X server of its own, for the Windows build's tests
# and benchmark:
#   source scripts/lib/wine.sh; start_wine WORK_FOLDER [SCREEN_SIZE]
# SCREEN_SIZE is the screen's width and height in pixels (1280x1024 unless given).
# Exports WINEPREFIX, DISPLAY and Wine's quiet settings (no Mono or Gecko to
# offer); adds the X server to the array `pids`. stop_wine ends the prefix's
# Wine server.
start_wine() {
    local work=$1 size=${2:-1280x1024}
    export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" WINEARCH=win64
    exec 4>"$work/display"  # Xvfb tells the display it took through this descriptor
    Xvfb -displayfd 4 -noreset -screen 0 "${size}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 300); do [[ -s $work/display ]] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$work/display")"
    wineboot --init >"$work/wineboot.log" 2>&1
    wineserver -w
}

stop_wine() {
    [[ -z ${WINEPREFIX:-} ]] || wineserver -k 2>/dev/null || true
}
