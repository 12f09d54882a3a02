#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build needs (only those missing), then
# configures and builds one build folder.
#   scripts/setup.sh BUILD_DIR [CMAKE_ARGUMENTS...]
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build_dir=${1:?usage: scripts/setup.sh BUILD_DIR [CMAKE_ARGUMENTS...]}
shift
source "$root/scripts/lib/packages.sh"

packages=(
    cmake g++ ninja-build pkg-config libxcb1-dev
    qt6-base-dev qt6-multimedia-dev
    libgtest-dev libgmock-dev
    fonts-dejavu-core fonts-comic-neue qt6-translations-l10n
    desktop-file-utils appstream
    dpkg-dev debhelper lintian
    xvfb dbus-daemon at-spi2-core python3-pyatspi xdotool x11-utils openbox
    qt6-wayland sway wtype grim
)
# The desktops the desktop tests drive: Debian 12's GNOME 43 and KWin 5.27.
[[ $(. /etc/os-release && echo "${VERSION_CODENAME:-}") == bookworm ]] &&
    packages+=(gnome-shell kwin-wayland breeze xwayland libwayland-dev plasma-wayland-protocols python3-gi)
# The fuzz build needs clang and its libFuzzer runtime.
[[ " $* " == *" -DVIRSELLA_FUZZ=ON "* ]] && packages+=(clang libclang-rt-dev)
install_packages "${packages[@]}"

cd "$root"
if [[ ! -f "$build_dir/CMakeCache.txt" ]]; then
    cmake -S . -B "$build_dir" -G Ninja "$@"
elif (($#)); then
    cmake "$build_dir" "$@" >/dev/null  # the options given take effect in a folder built before
fi
cmake --build "$build_dir" --parallel "$(nproc)"
