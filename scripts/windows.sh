#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The game for Windows, cross-built here: installs what is missing (Debian's
# MinGW-w64, Wine, GoogleTest's source), builds once a static Qt 6.4.2 from
# Debian's own source of it (scripts/windows-qt.sh; kept in
# ${XDG_CACHE_HOME:-~/.cache}/virsella-windows, outside the clone, and reused),
# then the game, virsella-cli and the tests, and packs
# build-win/virsella-VERSION-windows-x64.zip.
#   scripts/windows.sh            build and pack
#   scripts/windows.sh --test     ... then run under Wine, with an Xvfb and a
#                                 WINEPREFIX of its own: the engine's and the
#                                 results' tests, virsella-cli against the
#                                 Linux one, and the real window from the zip
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
test=false
[[ ${1:-} == --test ]] && test=true
source scripts/lib/packages.sh

packages=(cmake ninja-build g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
          dpkg-dev googletest qt6-translations-l10n)
$test && packages+=(wine wine64 xvfb xdotool x11-utils imagemagick python3 unzip)
install_packages "${packages[@]}"

# The Linux build gives the programs the cross-build runs on this machine:
# the faces' pixels and the icon.
scripts/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo

cache=${XDG_CACHE_HOME:-$HOME/.cache}/virsella-windows
mkdir -p "$cache"
qt=$(scripts/windows-qt.sh "$cache" | tail -n1)

mkdir -p build-win
build/bin/virsella-artgen --windows-icon build-win/virsella.ico packaging/icons/{16,24,32,48,64,256}.png
if [[ ! -f build-win/CMakeCache.txt ]]; then
    "$qt/bin/qt-cmake" -S . -B build-win -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DVIRSELLA_HOST_RAWFACES="$root/build/bin/virsella-rawfaces" \
        -DVIRSELLA_WINDOWS_ICON="$root/build-win/virsella.ico"
fi
cmake --build build-win --parallel "$(nproc)"
cmake --build build-win --target windows_zip
zip=$(ls build-win/virsella-*-windows-x64.zip)
echo "== $zip: $(du -k "$zip" | cut -f1) KB"
$test || exit 0

exec tests/windows/run_under_wine.sh "$root/build-win" "$root/build/bin/virsella-cli" "$zip"
