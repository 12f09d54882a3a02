# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by the install tests: a work folder whose path has blanks and Russian
# letters, cleaned up at the end, and a check that a launched game keeps running.

work=$(mktemp -d "${TMPDIR:-/tmp}/virsella проверка XXXXXX")
game_pid=
cleanup() {
    [[ -n $game_pid ]] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts a launcher with a clean environment and the given home, offscreen; checks
# that the game is still running after a few seconds in the expected folder.
# What the launcher says on standard error goes to $work/launcher.err.
as_player=()  # a command that runs the launcher as another user, if set
run_launcher() {  # launcher home expected_folder
    "${as_player[@]}" env -i HOME="$2" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$1" >/dev/null 2>"$work/launcher.err" &
    game_pid=$!
    sleep 3
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended by itself; it said: $(cat "$work/launcher.err")"
    [[ $(readlink "/proc/$game_pid/exe") == */lib/games/virsella/virsella ]] || fail "the launcher did not start the game"
    [[ $(readlink "/proc/$game_pid/cwd") == "$3" ]] || fail "the game runs in $(readlink "/proc/$game_pid/cwd"), not $3"
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
}
