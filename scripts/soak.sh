#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Random input on the real window, for a given number of minutes:
#   scripts/soak.sh [MINUTES]       (default 10)
# Runs the sanitizer build (build-asan) under its own Xvfb, from a fresh game
# folder, and gives it random clicks on the table and the menu bar, menu
# commands by their access letters, F1 to F5, Escape, Enter, Ctrl+Z, Ctrl+H, the
# table's keys and random text, answering whatever box comes up at random. It
# reports sanitizer findings, crashes, any time the window stopped answering
# for over 5 s, and the game's memory every 30 s. Not part of the test command.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
minutes=${1:-10}
repo=$PWD
source scripts/lib/packages.sh
install_packages xvfb xdotool x11-utils
scripts/setup.sh build-asan -DCMAKE_BUILD_TYPE=Debug -DVIRSELLA_SANITIZE=ON >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/virsella-soak-XXXXXX")
game="$work/game"
mkdir -p "$game"
cp -r data/. "$game/"
printf ' 0 \r\n' > "$game/Virsella.hi"
report="$work/report.txt"

display=:$((70 + RANDOM % 20))
# -noreset: else the server starts afresh as each game leaves, under the next one.
Xvfb "$display" -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
export DISPLAY=$display
for _ in $(seq 50); do [[ -e /tmp/.X11-unix/X${display#:} ]] && break; sleep 0.1; done
export QT_QPA_PLATFORM=xcb
# A small quarantine, so the resident memory shows what the game holds, not what
# AddressSanitizer keeps back (256 MB by default).
export ASAN_OPTIONS="log_path=$work/asan:detect_leaks=1:quarantine_size_mb=16"
export UBSAN_OPTIONS="log_path=$work/ubsan:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$repo/scripts/lib/lsan.supp"
# The player's own settings and kept deal are never touched.
export XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state"

pid=
cleanup() {
    [[ -n $pid ]] && kill "$pid" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT

say() { echo "[$(date +%T)] $*" | tee -a "$report"; }

starts=0 crashes=0 stalls=0 actions=0
launch() {
    (cd "$game" && exec "$repo/build-asan/bin/virsella" >>"$work/game.log" 2>&1) &
    pid=$!
    starts=$((starts + 1))
    for _ in $(seq 100); do
        main=$(xdotool search --pid "$pid" --name 'Пасьянс' 2>/dev/null | head -n 1 || true)
        [[ -n $main ]] && break
        sleep 0.1
    done
    [[ -n $main ]] || { say "the window did not appear"; exit 1; }
}

# The latest time any window of the game took user input (Qt keeps it in
# _NET_WM_USER_TIME); an answering window moves it on after a key.
user_time() {
    local latest=0 window time
    for window in $(xdotool search --pid "$pid" 2>/dev/null); do
        time=$(xprop -id "$window" _NET_WM_USER_TIME 2>/dev/null | awk '/=/ {print $3}')
        [[ -n $time && $time -gt $latest ]] && latest=$time
    done
    echo "$latest"
}

focus_game() {
    local focused
    focused=$(xdotool getwindowfocus 2>/dev/null || echo 0)
    xdotool search --pid "$pid" 2>/dev/null | grep -qx "$focused" || xdotool windowfocus "$main" 2>/dev/null || true
}

probe() {
    # A game on its way out (its windows gone, the sanitizer checking for leaks) has
    # nothing to answer with; the main loop starts it again.
    [[ -n $(xdotool search --onlyvisible --pid "$pid" 2>/dev/null) ]] || return 0
    focus_game
    local before waited=0
    before=$(user_time)
    x key shift
    while [[ $(user_time) == "$before" ]]; do
        kill -0 "$pid" 2>/dev/null || return 0
        sleep 0.25
        waited=$((waited + 1))
        if ((waited >= 20)); then
            stalls=$((stalls + 1))
            say "no answer for over 5 s (screenshot stall-$stalls.png)"
            import -window root "$work/stall-$stalls.png" 2>/dev/null || true
            return
        fi
    done
}

# Input may land while windows come and go; a failed send is no finding.
x() { xdotool "$@" >/dev/null 2>&1 || true; }

random_action() {
    local r=$((RANDOM % 100))
    local keys=(F1 F2 F3 F4 Escape Return ctrl+z ctrl+h space Left Right Up Down Home End Tab)
    local menus=(alt+Cyrillic_i alt+Cyrillic_ha alt+question)
    local texts=(1998 13 31.13 -60 3600.5 1e999 abc "" 525.252 0)
    if ((r < 35)); then
        x mousemove --window "$main" $((RANDOM % 640)) $((RANDOM % 460)) click 1
    elif ((r < 55)); then
        x key "${keys[RANDOM % ${#keys[@]}]}"
    elif ((r < 65)); then
        x key "${menus[RANDOM % ${#menus[@]}]}"
        sleep 0.1
        for _ in $(seq $((RANDOM % 6))); do x key Down; done
        x key Return
    elif ((r < 66)); then
        x key F5
    elif ((r < 90)); then
        local answers=(Return Escape "Tab Return" "Right Return")
        x key ${answers[RANDOM % ${#answers[@]}]}
    else
        x key ctrl+a
        printf '%s' "${texts[RANDOM % ${#texts[@]}]}" | x type --delay 5 --file -
        x key Return
    fi
    actions=$((actions + 1))
}

rss_kb() { awk '/^VmRSS/ {print $2}' "/proc/$pid/status" 2>/dev/null || echo 0; }

say "soak of $minutes min in $work (display $display)"
launch
end=$((SECONDS + minutes * 60))
next_probe=$((SECONDS + 5)) next_memory=$SECONDS
while ((SECONDS < end)); do
    if ! kill -0 "$pid" 2>/dev/null; then
        wait "$pid" && status=0 || status=$?
        if ((status == 0)); then
            say "the game was closed by the input (start $starts); starting it again"
        else
            crashes=$((crashes + 1))
            say "the game ended with status $status"
        fi
        launch
    fi
    random_action
    sleep "0.0$((RANDOM % 9 + 1))"
    if ((SECONDS >= next_probe)); then
        probe
        next_probe=$((SECONDS + 5))
    fi
    if ((SECONDS >= next_memory)); then
        say "memory: $(( $(rss_kb) / 1024 )) MB resident after $actions actions"
        next_memory=$((SECONDS + 30))
    fi
done
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
pid=

findings=$(cat "$work"/asan.* "$work"/ubsan.* 2>/dev/null | grep -c -E 'ERROR: (Address|Leak)Sanitizer|runtime error' || true)
say "done: $actions actions, $starts starts, $crashes crashes, $stalls stalls over 5 s, $findings sanitizer findings"
for log in "$work"/asan.* "$work"/ubsan.*; do
    [[ -e $log ]] && grep -q -E 'ERROR:|runtime error' "$log" && { say "sanitizer log $log:"; head -n 30 "$log" | tee -a "$report"; }
done
((crashes == 0 && stalls == 0 && findings == 0))
