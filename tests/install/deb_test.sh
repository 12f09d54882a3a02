#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package with scripts/package.sh (dpkg-buildpackage, then
# lintian with no error and no warning), checks its files and dependencies,
# starts the game from the extracted package, and, run as root on a machine
# without the game installed, installs and purges it and looks for leftovers.
#   deb_test.sh OUTPUT_DIR SOURCE_DIR
set -euo pipefail
out=$1
source_dir=$2
source "$(dirname "$0")/common.sh"

"$source_dir/scripts/package.sh" "$out"
deb=$(find "$out" -maxdepth 1 -name 'virsella_*.deb' | head -n 1)
[[ -n $deb ]] || fail "no .deb was built"
listing=$(dpkg-deb -c "$deb")
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for needed in libqt6widgets6 libqt6multimedia6 fonts-comic-neue qt6-translations-l10n; do
    [[ $depends == *$needed* ]] || fail "$needed is missing from Depends"
done
[[ $depends != *-dev* ]] || fail "a -dev package in Depends"
for file in ./usr/games/virsella ./usr/games/virsella-cli ./usr/lib/games/virsella/virsella ./usr/lib/games/virsella/virsella-audio.so \
    ./usr/share/games/virsella/Game.html ./usr/share/man/man6/virsella.6.gz ./usr/share/man/man6/virsella-cli.6.gz \
    ./usr/share/doc/virsella/copyright ./usr/share/doc/virsella/changelog.gz \
    ./usr/share/applications/org.virsella.Virsella.desktop; do
    grep -q " $file\$" <<<"$listing" || fail "$file is not in the package"
done
! grep -q ' ./usr/bin/' <<<"$listing" || fail "the package puts programs into /usr/bin"

root="$work/распакованный корень"
dpkg-deb -x "$deb" "$root"
home="$work/дом"
mkdir -p "$home"
run_launcher "$root/usr/games/virsella" "$home" "$home/.local/share/virsella"
[[ -f $home/.local/share/virsella/Game.html ]] || fail "the extracted game's folder lacks its data"

if [[ $(id -u) -eq 0 ]] && ! dpkg-query -W -f='${Status}' virsella 2>/dev/null | grep -q 'install ok'; then
    files=$(dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\.||' | grep -v '/$')
    dpkg -i "$deb" >/dev/null || fail "the package does not install"
    [[ -x /usr/games/virsella ]] || fail "the installed game is not in /usr/games"
    dpkg --purge virsella >/dev/null || fail "the package does not purge"
    while read -r file; do
        [[ ! -e $file ]] || fail "$file is left behind after purge"
    done <<<"$files"
    for folder in /usr/lib/games/virsella /usr/share/games/virsella /usr/share/doc/virsella; do
        [[ ! -e $folder ]] || fail "$folder is left behind after purge"
    done
    echo "installed and purged cleanly"
fi
echo "1 passed, 0 failed"
