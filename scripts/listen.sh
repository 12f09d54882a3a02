#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game as a blind player hears it: the real screen reader (Orca) on the real
# window, under a display, session bus, accessibility bus, window manager and
# speech server of its own. Speech goes to the sound card where there is one;
# either way Orca's debug log records every word, and the script prints them.
#   scripts/listen.sh            plays deal 13 to a win by keys, then prints what Orca said
#   scripts/listen.sh --keep     the same, then leaves everything running until Enter
# Installs what is missing (orca, openbox, speech-dispatcher, espeak-ng, Xvfb,
# the accessibility bus, xdotool, the Russian locale) and builds the game.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
source "$root/scripts/lib/packages.sh"

if [[ ${1:-} != --inside ]]; then
    install_packages orca openbox speech-dispatcher speech-dispatcher-espeak-ng espeak-ng xvfb dbus-daemon x11-utils \
        at-spi2-core python3-pyatspi xdotool locales
    # Orca and the speech server speak Russian only where the locale exists.
    if ! locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$'; then
        if [[ $(id -u) -eq 0 ]]; then
            sed -i 's/^# *ru_RU.UTF-8 UTF-8/ru_RU.UTF-8 UTF-8/' /etc/locale.gen
            locale-gen >/dev/null
        else
            echo "No ru_RU.UTF-8 locale: Orca will speak its own words in English." >&2
        fi
    fi
    "$root/scripts/setup.sh" build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    exec dbus-run-session -- "$0" --inside "$@"
fi
shift
keep=${1:-}

lang=C.UTF-8
locale -a 2>/dev/null | grep -qi '^ru_RU\.utf-\?8$' && lang=ru_RU.UTF-8
export LANG=$lang LANGUAGE=ru
work=$(mktemp -d "${TMPDIR:-/tmp}/virsella-listen.XXXXXX")
# Sockets of its own: another speech server of this user is never used.
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

source "$root/scripts/lib/desktop.sh"
start_desktop "$work"

# A speech server of its own: espeak-ng in Russian through libao, which finds
# the sound card or, without one, fails at once instead of hanging; its
# settings in the work folder.
mkdir -p "$work/config/speech-dispatcher" "$work/orca"
cat >"$work/config/speech-dispatcher/speechd.conf" <<'CONF'
LogLevel 3
AudioOutputMethod "libao"
AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"
DefaultModule espeak-ng
DefaultLanguage "ru"
CONF
XDG_CONFIG_HOME="$work/config" speech-dispatcher -s -t 0 >"$work/speech-dispatcher.log" 2>&1 &
pids+=($!)
sleep 1
# Orca writes its debug log through a buffer, and a shutdown that hangs ends
# in a kill that loses it; opened line-buffered, every word said is on disk.
mkdir -p "$work/python"
cat >"$work/python/sitecustomize.py" <<'PY'
import builtins
_open = builtins.open
def _line_buffered_log(file, mode="r", buffering=-1, *args, **kwargs):
    if isinstance(file, str) and file.endswith("orca.log") and "w" in mode:
        buffering = 1
    return _open(file, mode, buffering, *args, **kwargs)
builtins.open = _line_buffered_log
PY
PYTHONPATH="$work/python" orca --replace -u "$work/orca" --debug-file="$work/orca.log" >"$work/orca.out" 2>&1 &
orca=$!
pids+=($orca)
sleep 5

mkdir -p "$work/game"
(cd "$work/game" && QT_ACCESSIBILITY=1 QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" \
    exec "$root/build/bin/virsella" >"$work/game.log" 2>&1) &
pids+=($!)

# Deal 13's winning line, as the solver finds it, played by keys.
line=$("$root/build/bin/virsella-cli" solve 13 | head -n1 | cut -d' ' -f4-)
/usr/bin/python3 "$root/scripts/lib/play_by_ear.py" "$line"
# Orca may still be speaking what it heard last (on a busy machine, seconds
# behind): wait until its log has been still for three seconds.
last=-1
for _ in $(seq 120); do
    size=$(stat -c %s "$work/orca.log")
    [[ $size == "$last" ]] && break
    last=$size
    sleep 3
done
if [[ $keep == --keep ]]; then
    echo "--- DISPLAY=$DISPLAY; everything runs until Enter."
    read -r
fi
# Orca writes its log out in full as it ends, which can take it a while.
kill -TERM "$orca" 2>/dev/null || true
for _ in $(seq 300); do kill -0 "$orca" 2>/dev/null || break; sleep 0.1; done

echo "--- Orca said (from its debug log, $work/orca.log):"
grep -a "SPEECH OUTPUT:" "$work/orca.log" | sed -e "s/^.*SPEECH OUTPUT: '//" -e "s/' *{.*$//" -e "s/'$//"
