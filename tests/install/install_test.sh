#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs into a temporary root, runs the installed launcher twice with a
# temporary home, and checks the per-user game folder.
#   install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source_dir=$2
source "$(dirname "$0")/common.sh"

root="$work/корень с пробелом"
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
launcher="$root/usr/games/virsella"
home="$work/дом игрока"
mkdir -p "$home"
folder="$home/.local/share/virsella"

run_launcher "$launcher" "$home" "$folder"
(cd "$source_dir/data" && find . -type f | sort) > "$work/expected"
(cd "$folder" && find . -type f | sort) > "$work/found"
diff -u "$work/expected" "$work/found" || fail "the game folder does not hold the data files"
cmp -s "$source_dir/data/Back.gif" "$folder/Back.gif" || fail "Back.gif was not copied whole"
[[ ! -e $folder/Virsella.hi ]] || fail "the launcher made a statistics file"

# The player's files stay; a missing data file comes back.
printf ' 41 \r\n' > "$folder/Virsella.hi"
printf 'my own back' > "$folder/Back.gif"
rm "$folder/Chimes.wav" "$folder/help/won.png"
run_launcher "$launcher" "$home" "$folder"
printf ' 41 \r\n' > "$work/statistics"
cmp -s "$work/statistics" "$folder/Virsella.hi" || fail "Virsella.hi was changed"
[[ $(cat "$folder/Back.gif") == 'my own back' ]] || fail "a player's file was overwritten"
cmp -s "$source_dir/data/Chimes.wav" "$folder/Chimes.wav" || fail "a missing data file was not restored"
[[ -f $folder/help/won.png ]] || fail "a missing help picture was not restored"

# XDG_DATA_HOME, when set, is where the folder goes.
xdg="$work/данные xdg"
env -i HOME="$home" XDG_DATA_HOME="$xdg" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$launcher" >/dev/null 2>&1 &
game_pid=$!
sleep 3
kill -0 "$game_pid" 2>/dev/null || fail "the game ended by itself under XDG_DATA_HOME"
[[ $(readlink "/proc/$game_pid/cwd") == "$xdg/virsella" ]] || fail "XDG_DATA_HOME was not used"
kill "$game_pid"; wait "$game_pid" 2>/dev/null || true; game_pid=

# A file the launcher cannot copy is reported and skipped: the game starts all
# the same. Here "help" is a file of the player's, and the folder is read-only
# with a card back missing.
rm -r "$folder/help" "$folder/Back3.jpg"
printf 'mine' > "$folder/help"
chmod a-w "$folder"
if [[ $(id -u) -eq 0 ]]; then
    # root writes anywhere; the player is nobody, who owns the home.
    chmod 755 "$work"
    chown -R nobody:nogroup "$home"
    as_player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
run_launcher "$launcher" "$home" "$folder"
as_player=()
grep -q 'help' "$work/launcher.err" || fail "the help file that could not be copied was not reported"
grep -q 'Back3.jpg' "$work/launcher.err" || fail "the card back that could not be copied was not reported"
[[ $(cat "$folder/help") == mine ]] || fail "the player's file named help was changed"
chmod u+w "$folder"

# Files where the policy for games puts them, and nothing on the PATH but the commands.
for file in usr/games/virsella usr/games/virsella-cli usr/lib/games/virsella/virsella usr/lib/games/virsella/virsella-audio.so \
    usr/share/games/virsella/Game.html usr/share/man/man6/virsella.6 usr/share/man/man6/virsella-cli.6; do
    [[ -f $root/$file ]] || fail "$file is not installed"
done
[[ ! -e $root/usr/bin ]] || fail "something was installed into /usr/bin: $(ls "$root/usr/bin")"

if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/usr/share/applications/org.virsella.Virsella.desktop" || fail "desktop entry"
fi
if command -v appstreamcli >/dev/null; then
    # No error and no warning, but the one thing the project cannot truthfully
    # give: it has no web homepage (appstream 1.0 asks for one).
    said=$(appstreamcli validate --no-net "$root/usr/share/metainfo/org.virsella.Virsella.metainfo.xml" 2>&1) || true
    faults=$(grep -E '^[EW]: ' <<<"$said" | grep -v -E ':~: url-homepage-missing$' || true)
    [[ -z $faults ]] || fail "metainfo: $faults"
fi
for size in 16 24 32 48 64 128 256; do
    [[ -f $root/usr/share/icons/hicolor/${size}x${size}/apps/org.virsella.Virsella.png ]] || fail "icon $size"
done
echo "1 passed, 0 failed"
