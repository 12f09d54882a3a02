#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds, once, the static Qt for Windows the Windows build links: Qt 6.4.2 (the
# release Debian 12 builds against) from Debian's own source of it, fetched
# through apt with a deb-src entry of bookworm's in a configuration of its own
# (the system's sources are never touched) and checked as apt checks what it
# fetches, then cross-built with Debian's MinGW-w64: Core, Gui, Widgets, the
# Windows platform plugin and styles, the GIF and JPEG readers. A later run
# finds it and does nothing.
#   scripts/windows-qt.sh CACHE      (prints the Qt's folder on its last line)
set -euo pipefail
cache=${1:?usage: windows-qt.sh CACHE}
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
qt=$cache/qt-6.4.2-mingw-w64-static
stamp=$qt/.virsella-built
if [[ -f $stamp ]]; then
    echo "$qt"
    exit 0
fi

# Qt's source, as Debian 12 ships it.
apt_dir=$cache/apt
mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$cache/src"
echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${DEBIAN_MIRROR:-http://deb.debian.org/debian} bookworm main" \
    > "$apt_dir/sources.list"
apt=(apt-get -o "Dir::Etc::SourceList=$apt_dir/sources.list" -o Dir::Etc::SourceParts=/dev/null
     -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o APT::Sandbox::User=root)
source_dir=$(find "$cache/src" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' | head -n1)
if [[ -z $source_dir ]]; then
    "${apt[@]}" update
    # apt checks every file against the signed index before it unpacks it.
    (cd "$cache/src" && "${apt[@]}" source qt6-base)
    source_dir=$(find "$cache/src" -maxdepth 1 -type d -name 'qt6-base-6.4.2*' | head -n1)
fi
[[ -n $source_dir ]] || { echo "windows-qt.sh: no Qt 6.4.2 source was unpacked" >&2; exit 1; }

# Only what the game uses. Debian's source leaves out wintab, so tablet events
# are off (a pen acts as a mouse); UI Automation, for screen readers, stays.
build=$cache/qt-build
rm -rf "$build" "$qt"
mkdir -p "$build"
cd "$build"
"$source_dir/configure" -prefix "$qt" -release -static -static-runtime \
    -qt-host-path /usr \
    -xplatform win32-g++ -nomake examples -nomake tests \
    -no-opengl -no-dbus -no-feature-sql -no-feature-network -no-feature-testlib -no-feature-printsupport \
    -no-feature-concurrent -no-feature-xml -no-feature-tabletevent \
    -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre \
    -- -DCMAKE_TOOLCHAIN_FILE="$root/packaging/windows/toolchain.cmake" -G Ninja \
    -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake"
cmake --build . --parallel "$(nproc)"
cmake --install .
touch "$stamp"
rm -rf "$build"
echo "$qt"
